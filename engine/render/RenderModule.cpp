/*
 * Keeps the registered renderers, lights and overlay passes, and draws them through the cameras
 * into a window or, when headless, into an off-screen surface. Render first tells objects whether
 * they came into or left the main camera's view, then rasterises if someone will see or read the
 * result. Rasterise sorts the renderers into one draw list, walks the cameras by depth, and runs
 * the overlays last. The SDL renderer, the cached textures and the camera targets belong together:
 * when the renderer goes, the textures must go before it. Screenshots and pixel queries read back
 * what was last drawn.
 */
#include "engine/render/RenderModule.h"

#include "engine/Runtime.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/RenderTexture.h"
#include "engine/object/Transform.h"
#include "engine/render/Light2D.h"
#include "engine/render/Material.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/storage/StorageFile.h"
#include "engine/time/Time.h"

#include <SDL.h>

#include <algorithm>
#include <set>

namespace engine {

namespace {
// A pixel coordinate from a float a camera rect of any size can give (1e30, NaN): casting those
// to int is undefined.
int Pixel(float value) {
    // NaN is unequal to itself, which is what this tests. It needs its own case because std::clamp
    // would pass it through, both of its comparisons being false.
    if (!(value == value)) return 0;
    return static_cast<int>(std::clamp(value, -1.0e6f, 1.0e6f));
}

constexpr int kMaxWindowWidth = 1280;

// Sets the draw colour and nothing more; the caller still has to clear or fill.
void ClearWith(SDL_Renderer* renderer, Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(renderer, ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}
} // namespace

// Each failure to get a window is logged and leaves the module headless with _window null and the
// video subsystem closed, so the destructor has nothing to undo for it. Drawing then goes to the
// surface that EnsureTarget makes.
RenderModule::RenderModule(Runtime& runtime, bool headless) : _runtime(runtime), _headless(headless) {
    RegisterSpriteLoaders(runtime.assets);
    const auto& raw = runtime.project.raw;
    if (raw.is_object() && raw.contains("sortingLayers") && raw["sortingLayers"].is_array()) {
        for (const auto& name : raw["sortingLayers"]) {
            if (name.is_string()) _sortingLayers.push_back(name.get<std::string>());
        }
    }
    // SortingLayerIndex falls back on "Default" without checking that it exists, so it must be in
    // the list. A project that leaves it out gets it as the lowest layer.
    if (std::find(_sortingLayers.begin(), _sortingLayers.end(), "Default") == _sortingLayers.end()) {
        _sortingLayers.insert(_sortingLayers.begin(), "Default");
    }
    _defaultMaterial = runtime.assets.Create<Material>("Sprites-Default");
    _width = std::max(1, static_cast<int>(runtime.project.referenceResolution.x));
    _height = std::max(1, static_cast<int>(runtime.project.referenceResolution.y));
    if (!_headless) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            runtime.log.Write(LogLevel::Error, std::string("cannot open a window: ") + SDL_GetError());
            _headless = true;
            return;
        }
        // Without a display SDL falls back to a driver that shows nothing: that is no window.
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        // Someone who names such a driver through SDL_VIDEODRIVER asked for it, so that case
        // carries on and makes a window on it.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            runtime.log.Write(LogLevel::Error, "cannot open a window: no display");
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            _headless = true;
            return;
        }
        // Shrinks a wide reference size in proportion and never enlarges: 2560 by 1440 gives scale
        // 0.5 and a 1280 by 720 window, while 640 by 360 stays as it is.
        float scale = std::min(1.0f, static_cast<float>(kMaxWindowWidth) / static_cast<float>(_width));
        _window =
            SDL_CreateWindow("platformer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(_width * scale), static_cast<int>(_height * scale), SDL_WINDOW_RESIZABLE);
        if (_window) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!_renderer) {
            runtime.log.Write(LogLevel::Error, std::string("cannot open a window: ") + SDL_GetError());
            if (_window) SDL_DestroyWindow(_window);
            _window = nullptr;
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            _headless = true;
            return;
        }
        // Everything draws at the reference resolution and is scaled to the window.
        SDL_RenderSetLogicalSize(_renderer, _width, _height);
    }
}

// The order matters: textures belong to the renderer, which frees its own when destroyed, and a
// software renderer draws into _surface, so the surface goes after it. A window that is still held
// means the video subsystem is still open and has to be closed here.
RenderModule::~RenderModule() {
    ReleaseTextures();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Must run while _renderer is alive. Cleared entries are made again when next drawn, so calling
// this costs fresh uploads but loses no pictures.
void RenderModule::ReleaseTextures() {
    for (auto& [serial, texture] : _textures) {
        if (texture) SDL_DestroyTexture(texture);
    }
    _textures.clear();
    for (auto& [owner, texture] : _targets) {
        if (texture) SDL_DestroyTexture(texture);
    }
    _targets.clear();
}

// Made on first need, so a headless run that draws nothing allocates no surface. With a window the
// renderer already exists and this returns at once.
void RenderModule::EnsureTarget() {
    if (_renderer) return;
    _surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer)
        _runtime.log.Write(LogLevel::Error, std::string("cannot make the off-screen target: ") + SDL_GetError());
}

// Works for headless runs alone and ignores sizes under 1. The old target is dropped here and the
// next Rasterise makes one in the new size; until then ReadPixel gives a clear colour and
// CountColors 0, because there is no renderer.
void RenderModule::SetTargetSize(int width, int height) {
    if (!_headless || width < 1 || height < 1) return;
    ReleaseTextures();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    _renderer = nullptr;
    _surface = nullptr;
    _width = width;
    _height = height;
}

// An unknown name gets the index of "Default", which the constructor makes sure is there.
int RenderModule::SortingLayerIndex(const std::string& name) const {
    auto it = std::find(_sortingLayers.begin(), _sortingLayers.end(), name);
    if (it == _sortingLayers.end()) it = std::find(_sortingLayers.begin(), _sortingLayers.end(), "Default");
    return static_cast<int>(it - _sortingLayers.begin());
}

// The index is kept on the renderer beside the name it was found for, so the list is searched
// again just when the name has changed or the index is still negative.
int RenderModule::LayerOf(Renderer& renderer) const {
    if (renderer._resolvedLayer < 0 || renderer._resolvedLayerName != renderer.sortingLayerName) {
        renderer._resolvedLayer = SortingLayerIndex(renderer.sortingLayerName);
        renderer._resolvedLayerName = renderer.sortingLayerName;
    }
    return renderer._resolvedLayer;
}

// The sequence number is the last tie-break in BuildDrawList: of two renderers equal in layer,
// order and z, the one registered later is drawn later, on top.
void RenderModule::Register(Renderer& renderer) {
    if (_renderers.Add(renderer, renderer._renderSlot)) renderer._order = _nextOrder++;
}

// A negative slot means not registered, so a second call does nothing. A renderer that was in view
// is remembered by handle, not pointer, because it may be destroyed before UpdateVisibility
// reports that it left.
void RenderModule::Unregister(Renderer& renderer) {
    if (renderer._renderSlot < 0) return;
    if (renderer._visible) _disabledWhileVisible.push_back(renderer.handle());
    renderer._visible = false;
    _renderers.Remove(renderer._renderSlot);
    if (renderer._drawn) {
        // Left as a hole, closed when the list is next read.
        renderer._drawn = false;
        // Nulling the entry keeps the list's length and positions, so a loop over it, as in
        // DrawCamera, can go on and skip the null. The _drawn flag spares this search for
        // renderers that are not in the list.
        std::replace(_drawList.begin(), _drawList.end(), &renderer, static_cast<Renderer*>(nullptr));
        _drawListHoles = true;
    }
}

// Closes the holes that Unregister left, keeping the order, so callers get no null entries.
const std::vector<Renderer*>& RenderModule::drawList() const {
    if (_drawListHoles) {
        std::erase(_drawList, nullptr);
        _drawListHoles = false;
    }
    return _drawList;
}

void RenderModule::Register(Light2D& light) { _lights.Add(light, light._renderSlot); }

void RenderModule::Unregister(Light2D& light) { _lights.Remove(light._renderSlot); }

int RenderModule::AddOverlay(int order, Overlay overlay) {
    int id = _nextOverlay++;
    // upper_bound places a new pass after those of equal order: adding order 10 to 0, 10, 20 gives
    // 0, 10, new, 20. Equal passes so run in the order they were added.
    auto at = std::upper_bound(_overlays.begin(), _overlays.end(), order,
                               [](int o, const OverlayEntry& e) { return o < e.order; });
    // Shared ownership lets Rasterise hold a pass while RemoveOverlay erases its entry, even from
    // inside that same pass.
    _overlays.insert(at, {id, order, std::make_shared<const Overlay>(std::move(overlay))});
    return id;
}

void RenderModule::RemoveOverlay(int id) {
    std::erase_if(_overlays, [id](const OverlayEntry& e) { return e.id == id; });
}

void RenderModule::PollEvents(Runtime& runtime) {
    if (!_window) return;
    // SDL_PeepEvents does not gather events itself, so they have to be pumped into the queue
    // first.
    SDL_PumpEvents();
    // Closing the window quits; the event stays queued for the input module, which owns events.
    SDL_Event event;
    if (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) runtime.Quit();
}

void RenderModule::Animate(Runtime&) {
    const float dt = Time::deltaTime();
    _renderers.ForEach([dt](Renderer& renderer) { renderer.Advance(dt); });
}

// Works in three steps: compare the bounds with the view, set the flags, then call the hooks.
// Without a main camera nothing counts as visible, so whatever was in view is reported as having
// left.
void RenderModule::UpdateVisibility(Runtime&) {
    Camera* main = Camera::main();
    auto& changes = _visibilityChanges;
    changes.clear();
    Bounds view = main ? main->viewBounds() : Bounds{};
    _renderers.ForEach([&](Renderer& renderer) {
        bool visible = main && renderer.bounds().Intersects(view);
        if (visible != renderer._visible) changes.emplace_back(&renderer, visible);
    });
    if (changes.empty() && _disabledWhileVisible.empty()) return;
    // Every flag changes before the first hook runs, so a hook that looks at another renderer
    // finds this pass's answer. The raw pointers in changes are good until then, and are swapped
    // for handles before any hook is called.
    for (auto& [renderer, visible] : changes) renderer->_visible = visible;
    // The hooks may enable, disable or destroy renderers: go by handles. A renderer switched off
    // while seen has left the view too, when its object is still active to hear of it.
    auto& owners = _visibilityOwners;
    owners.clear();
    for (auto& handle : _disabledWhileVisible) {
        auto* renderer = dynamic_cast<Renderer*>(handle->object);
        // A renderer that was switched on again and is back in view by now is not reported as
        // gone.
        if (renderer && !renderer->_visible && renderer->gameObject().activeInHierarchy())
            owners.emplace_back(handle, false);
    }
    _disabledWhileVisible.clear();
    for (auto& [renderer, visible] : changes) owners.emplace_back(renderer->handle(), visible);
    changes.clear();
    for (auto& [handle, visible] : owners) {
        // Looked up afresh for each entry, since a hook called for an earlier one may have
        // destroyed this renderer; dynamic_cast turns a null object into a null result, which is
        // skipped.
        auto* renderer = dynamic_cast<Renderer*>(handle->object);
        if (!renderer) continue;
        const bool seen = visible;
        renderer->gameObject().ForEachComponent<Behaviour>([seen](Behaviour& behaviour) {
            if (seen)
                behaviour.OnBecameVisible();
            else
                behaviour.OnBecameInvisible();
        });
    }
    owners.clear();
}

// Gathers each renderer's sort values once, so the comparisons need no transform or layer lookups,
// then rebuilds _drawList from the sorted keys.
void RenderModule::BuildDrawList() {
    auto& keys = _drawKeys;
    keys.clear();
    _renderers.ForEach([&](Renderer& r) {
        keys.push_back({LayerOf(r), r.sortingOrder, r.transform().position().z, r._order, &r});
    });
    // Back to front: lower layers and orders first; within them the farther (larger z) first.
    std::sort(keys.begin(), keys.end(), [](const DrawKey& a, const DrawKey& b) {
        // Layer 0 with order 5 draws before layer 1 with order 0, because the layer decides first.
        // With both equal, z 10 draws before z 2. The sequence number settles what remains, so
        // equal renderers do not swap places between frames though std::sort is not stable.
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    });
    // The flags are cleared through the old list, so this must come before the list is emptied.
    // Afterwards _drawn is set for exactly the renderers in the new list, which Unregister relies
    // on.
    for (Renderer* renderer : _drawList) {
        if (renderer) renderer->_drawn = false;
    }
    _drawList.clear();
    _drawListHoles = false;
    for (const DrawKey& k : keys) {
        k.renderer->_drawn = true;
        _drawList.push_back(k.renderer);
    }
}

// Global lights are summed and multiplied into the picture, then the other lights are added on
// top. The multiplying must come first, or it would darken the point lights as well. With no
// global light the picture keeps its full brightness.
void RenderModule::DrawLights(RenderContext& context) {
    Color global{0, 0, 0, 0};
    bool anyGlobal = false;
    _lights.ForEach([&](Light2D& light) {
        if (!light.isGlobal()) return;
        anyGlobal = true;
        global.r += light.color.r * light.intensity;
        global.g += light.color.g * light.intensity;
        global.b += light.color.b * light.intensity;
    });
    const auto& v = context.view();
    if (anyGlobal) {
        // The sum may pass 1 and is cut here: red 0.7 and 0.6 add up to 1.3 and are used as 1,
        // which leaves the picture's red unchanged.
        ClearWith(_renderer, {global.r, global.g, global.b, 1});
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_MOD);
        SDL_FRect all{v.px, v.py, v.pw, v.ph};
        SDL_RenderFillRectF(_renderer, &all);
    }
    _lights.ForEach([&](Light2D& light) {
        if (light.isGlobal()) return;
        Vector3 p = light.transform().position();
        Color c = light.color;
        // Intensity 1 gives a factor of 0.5, and anything from 4 upward gives 2. The product may
        // still pass 1; the context cuts it when it converts the colour.
        float k = std::clamp(light.intensity, 0.0f, 4.0f) * 0.5f;
        // Additive black adds nothing, so the light fades out exactly at its outer radius without
        // a visible edge.
        context.DrawDisc({p.x, p.y}, light.pointLightOuterRadius, {c.r * k, c.g * k, c.b * k, 1}, {0, 0, 0, 1}, true);
    });
}

// The camera's rect holds fractions of the target with y from the bottom, while pixels count from
// the top. At height 720, y 0.5 and height 0.5 give py 0 and ph 360, the upper half.
void RenderModule::DrawCamera(Camera& camera, int width, int height) {
    const ViewportRect& r = camera.rect;
    Vector3 p = camera.transform().position();
    RenderContext::View view{{p.x, p.y},      {camera.orthographicSize * camera.aspect(), camera.orthographicSize},
                             r.x * width,     (1.0f - r.y - r.height) * height,
                             r.width * width, r.height * height};
    // Sizes are rounded and origins cut: a width of 426.67 becomes 427, an x of 426.67 becomes
    // 426.
    SDL_Rect clip{Pixel(view.px), Pixel(view.py), Pixel(view.pw + 0.5f), Pixel(view.ph + 0.5f)};
    SDL_RenderSetClipRect(_renderer, &clip);
    // A camera that does not clear draws over what earlier cameras left, which is how pictures are
    // stacked. The fill is used because SDL_RenderClear ignores the clip and would wipe the whole
    // target; with blending off it replaces alpha too.
    if (camera.clearWithColor) {
        ClearWith(_renderer, camera.backgroundColor);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(_renderer, &clip);
    }
    RenderContext context(_renderer, _textures, view);
    Bounds seen = context.viewBounds();
    // The list holds renderers for all cameras, so each camera leaves out what lies outside its
    // own view.
    for (Renderer* renderer : _drawList) {
        if (renderer && renderer->bounds().Intersects(seen)) renderer->Draw(context);
    }
    DrawLights(context);
    // Lifted so that what is drawn next on this target, the overlay passes for one, is not cut to
    // this viewport.
    SDL_RenderSetClipRect(_renderer, nullptr);
}

const std::vector<Camera*>& RenderModule::Cameras() const {
    // Static, so that the reference returned without a brain stays valid after the call.
    static const std::vector<Camera*> none;
    auto* brain = _runtime.GetModule<CameraBrain>();
    return brain ? brain->cameras() : none;
}

void RenderModule::Rasterise() {
    EnsureTarget();
    if (!_renderer) return;
    BuildDrawList();
    std::vector<Camera*>& cameras = _sortedCameras;
    const std::vector<Camera*>& enabled = Cameras();
    // Sorted in a copy, which leaves the brain's own list in its order. Lower depths draw first
    // and higher ones over them; the stable sort keeps the brain's order among equals.
    cameras.assign(enabled.begin(), enabled.end());
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    SDL_SetRenderTarget(_renderer, nullptr);
    ClearWith(_renderer, Color::black());
    SDL_RenderClear(_renderer);
    for (Camera* camera : cameras) {
        if (RenderTexture* target = camera->targetTexture) {
            // One made in code skipped the load's size check.
            if (!target->CheckLoaded().empty()) continue;
            // A reference into the map, so the texture made below is stored for later frames. If
            // making it fails the entry stays null and is tried again next time.
            SDL_Texture*& texture = _targets[target];
            if (!texture) {
                texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            std::max(1, target->width), std::max(1, target->height));
            }
            if (!texture || SDL_SetRenderTarget(_renderer, texture) != 0) continue;
            DrawCamera(*camera, target->width, target->height);
            // The read takes from the current target, so it has to happen before the switch back
            // to the default one.
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(target->width * target->height));
            SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), target->width * 4);
            target->StorePixels(std::move(pixels));
            SDL_SetRenderTarget(_renderer, nullptr);
            continue;
        }
        DrawCamera(*camera, _width, _height);
    }
    if (!_overlays.empty()) {
        float w = static_cast<float>(_width), h = static_cast<float>(_height);
        // Centre and half size are both half the screen, so one world unit is one pixel with y
        // upward. At 1280 by 720, (0, 0) is the bottom-left corner and (0, 720) the top-left.
        RenderContext screen(_renderer, _textures, {{w * 0.5f, h * 0.5f}, {w * 0.5f, h * 0.5f}, 0, 0, w, h});
        // A pass may remove itself: the passes there were are held for the length of the loop.
        _overlayPass.clear();
        for (const OverlayEntry& overlay : _overlays) _overlayPass.push_back(overlay.draw);
        for (const auto& draw : _overlayPass) (*draw)(screen);
        _overlayPass.clear();
    }
    _rasterised = true;
}

// Visibility is updated even when nothing is drawn, so the hooks also run headless or minimised. A
// hidden window is still rasterised when a screenshot is due or a camera has a target texture, but
// it is not presented.
void RenderModule::Render(Runtime& runtime) {
    UpdateVisibility(runtime);
    bool wantsPicture = !_screenshotPath.empty();
    for (Camera* camera : Cameras()) wantsPicture = wantsPicture || camera->targetTexture != nullptr;
    bool shown = windowShown();
    if ((_window && shown) || wantsPicture) Rasterise();
    if (!_screenshotPath.empty()) {
        std::string error = WritePng(_screenshotPath);
        if (!error.empty()) runtime.log.Write(LogLevel::Error, error);
        // Cleared after a failure too, so the error is logged once and not on every frame.
        _screenshotPath.clear();
    }
    if (_window && _renderer && shown) SDL_RenderPresent(_renderer);
}

bool RenderModule::windowShown() const {
    return _window && !(SDL_GetWindowFlags(_window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

// Asks the renderer what it got, since the flag passed when creating it is a request that may not
// be met.
bool RenderModule::vsync() const {
    SDL_RendererInfo info;
    return _window && _renderer && SDL_GetRendererInfo(_renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

void RenderModule::RenderNow(Runtime&) { Rasterise(); }

// Draws afresh at once, where a path left in _screenshotPath waits for the next Render.
std::string RenderModule::SaveScreenshot(const std::string& path) {
    Rasterise();
    return WritePng(path);
}

std::string RenderModule::WritePng(const std::string& path) {
    if (!_renderer) return "screenshot '" + path + "': nothing to read pixels from";
    int width = _width, height = _height;
    if (_window) {
        // A window's picture is read at the size it is shown (its bars included when resized).
        SDL_RenderSetLogicalSize(_renderer, 0, 0);
        SDL_GetRendererOutputSize(_renderer, &width, &height);
    }
    // The format is the one EncodePng unpacks, alpha in the top byte. The surface's own pitch goes
    // along with it because rows may be padded.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return std::string("screenshot: ") + SDL_GetError();
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
    std::string error;
    // Puts back the scaling that the next Rasterise draws with.
    if (_window) SDL_RenderSetLogicalSize(_renderer, _width, _height);
    // Encoded in memory and written in one checked step, so a full disk is an error, not an empty file.
    std::string png;
    if (std::string encoding =
            EncodePng(static_cast<const std::uint32_t*>(shot->pixels), shot->w, shot->h, shot->pitch, png);
        !encoding.empty()) {
        error = "cannot write screenshot '" + path + "': " + encoding;
    } else if (std::string why; !StorageFile::Write(path, png, why)) {
        error = "cannot write screenshot '" + path + "': " + why;
    }
    SDL_FreeSurface(shot);
    return error;
}

// Gives a clear colour outside the target or before the first Rasterise. The channels are unpacked
// from ARGB: 0x80FF0000 gives red 1 and alpha 128 / 255, about 0.5.
Color RenderModule::ReadPixel(int x, int y) const {
    if (!_renderer || !_rasterised || x < 0 || y < 0 || x >= _width || y >= _height) return Color::clear();
    Uint32 pixel = 0;
    SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(_renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return {((pixel >> 16) & 0xFF) / 255.0f, ((pixel >> 8) & 0xFF) / 255.0f, (pixel & 0xFF) / 255.0f,
            ((pixel >> 24) & 0xFF) / 255.0f};
}

// Counts distinct ARGB values, so pixels that differ just in alpha count apart. Counting stops at
// the limit: with 2 it answers whether the picture is more than one flat colour without going
// through the rest.
int RenderModule::CountColors(int limit) const {
    if (!_renderer || !_rasterised) return 0;
    std::vector<Uint32> pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
    SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), _width * 4);
    std::set<Uint32> seen;
    for (Uint32 p : pixels) {
        seen.insert(p);
        if (static_cast<int>(seen.size()) >= limit) break;
    }
    return static_cast<int>(seen.size());
}

} // namespace engine

#pragma once

#include "engine/EngineModule.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/LiveList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Camera;
class Light2D;
class Material;
class RenderContext;
class Renderer;
class Runtime;
struct ObjectHandle;

// Draws the world each frame: the enabled renderers sorted by sorting layer, order in layer and
// depth, through every enabled camera, into a window or (headless) an off-screen software
// surface. Headless frames are rasterised only when a picture is asked for, so that tests and
// CI runs pay for pixels only when they look at them; visibility is tracked every frame.
class RenderModule final : public EngineModule {
public:
    RenderModule(Runtime& runtime, bool headless);
    ~RenderModule() override;

    bool headless() const { return _headless; }
    // A window that is hidden or minimised is not drawn into.
    bool windowShown() const;
    // The window's presents wait for the display's refresh (as the driver reports it).
    bool vsync() const;
    Material* defaultMaterial() const { return _defaultMaterial; }
    // Index of a sorting layer named in project.json "sortingLayers"; unknown names sort as "Default".
    int SortingLayerIndex(const std::string& name) const;
    const std::vector<std::string>& sortingLayers() const { return _sortingLayers; }

    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void Register(Light2D& light);
    void Unregister(Light2D& light);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    // The first enabled camera on an active object tagged "MainCamera".
    Camera* mainCamera() const;

    // Screen-space passes drawn over every camera's picture, in rising order (interface, fades).
    // The context's units are pixels of the reference resolution from the bottom-left corner.
    using Overlay = std::function<void(RenderContext& screen)>;
    int AddOverlay(int order, Overlay overlay);
    void RemoveOverlay(int id);

    // The renderers of the last picture drawn, in drawing order.
    const std::vector<Renderer*>& drawList() const;

    // Writes the picture of the coming frame's render as a PNG once it is drawn.
    void RequestScreenshot(std::string path) { _screenshotPath = std::move(path); }
    // Rasterises the current draw list now and writes it; empty string on success.
    std::string SaveScreenshot(const std::string& path);
    // Rasterises the current state now (for tests), then ReadPixel reads it (top-left origin).
    void RenderNow(Runtime& runtime);
    Color ReadPixel(int x, int y) const;
    int targetWidth() const { return _width; }
    int targetHeight() const { return _height; }
    // Distinct colours among the pixels of the last picture (counted up to `limit`).
    int CountColors(int limit = 16) const;

    void PollEvents(Runtime& runtime) override;
    void Animate(Runtime& runtime) override;
    void Render(Runtime& runtime) override;

private:
    void EnsureTarget();
    void UpdateVisibility(Runtime& runtime);
    void BuildDrawList();
    void Rasterise();
    void DrawCamera(Camera& camera, int width, int height);
    void DrawLights(class RenderContext& context);
    void ReleaseTextures();
    std::string WritePng(const std::string& path);

    Runtime& _runtime;
    bool _headless;
    std::vector<std::string> _sortingLayers;
    Material* _defaultMaterial = nullptr;
    int LayerOf(Renderer& renderer) const;

    LiveList<Renderer> _renderers;
    mutable std::vector<Renderer*> _drawList; // null where a renderer left since it was built
    mutable bool _drawListHoles = false;
    std::vector<std::shared_ptr<ObjectHandle>> _disabledWhileVisible;
    LiveList<Light2D> _lights;
    mutable LiveList<Camera> _cameras;
    mutable Camera* _mainCamera = nullptr; // found again when a camera comes or goes
    mutable bool _mainCameraKnown = false;
    // Per-frame scratch, kept for its room.
    std::vector<std::pair<Renderer*, bool>> _visibilityChanges;
    std::vector<std::pair<std::shared_ptr<ObjectHandle>, bool>> _visibilityOwners;
    struct DrawKey {
        int layer;
        int order;
        float z;
        std::uint64_t sequence;
        Renderer* renderer;
    };
    std::vector<DrawKey> _drawKeys;
    std::vector<Camera*> _sortedCameras;
    struct OverlayEntry {
        int id;
        int order;
        std::shared_ptr<const Overlay> draw;
    };
    std::vector<std::shared_ptr<const Overlay>> _overlayPass;
    std::vector<OverlayEntry> _overlays;
    int _nextOverlay = 1;
    std::uint64_t _nextOrder = 1;
    std::string _screenshotPath;

    int _width = 0;
    int _height = 0;
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr; // headless target
    SDL_Renderer* _renderer = nullptr;
    bool _rasterised = false;
    std::unordered_map<std::uint64_t, SDL_Texture*> _textures; // RenderContext::TextureCache
    std::unordered_map<const void*, SDL_Texture*> _targets;    // render textures' GPU side
};

} // namespace engine

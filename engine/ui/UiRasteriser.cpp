/*
 * Turns lists of draw commands into SDL render calls. Draw sets the renderer, DrawList brings
 * world-space rectangles into pixels, DrawCommand picks the texture, Fill cuts the rectangle by
 * clip and ellipse, and Blit draws each remaining piece. Textures are shared through
 * _frameTextures until EndDraw destroys them and resets _renderer, so the texture and drawing
 * methods must run between those two points. Text surfaces stay in _texts across calls.
 */
#include "engine/ui/UiRasteriser.h"

#include "engine/ui/FontCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Out-of-range values are clamped, and adding 0.5 rounds to the nearest step: 0.5 gives 127.5 +
// 0.5 = 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// Screen rects are kept with y the top edge; the ellipse test works in the same frame.
bool EllipseSpan(const Rect& e, float y, float& x0, float& x1) {
    const float cy = e.y + e.height * 0.5f, ry = e.height * 0.5f, rx = e.width * 0.5f;
    // An ellipse without area holds no row, so a normal mask hides everything and an inverted one
    // hides nothing. x0 and x1 are left as they were whenever the result is false.
    if (ry <= 0.0f || rx <= 0.0f) return false;
    const float dy = (y - cy) / ry;
    if (dy * dy > 1.0f) return false;
    // Half the chord at this height. For an ellipse at (0, 0) of 100 by 50 and y = 10, dy is -0.6,
    // half is 50 * 0.8 = 40, and the span runs from 10 to 90.
    const float half = rx * std::sqrt(1.0f - dy * dy);
    x0 = e.x + rx - half;
    x1 = e.x + rx + half;
    return true;
}

constexpr std::size_t TextCacheLimit = 512;
} // namespace

UiRasteriser::~UiRasteriser() {
    for (auto& [key, surface] : _texts) SDL_FreeSurface(surface);
}

void UiRasteriser::EndDraw() {
    // Textures belong to the renderer, so they go before it is forgotten. Emptying the map also
    // makes the next Draw upload pictures whose pixels have changed since.
    for (auto& [source, texture] : _frameTextures) SDL_DestroyTexture(texture);
    _frameTextures.clear();
    _renderer = nullptr;
}

SDL_Texture* UiRasteriser::SurfaceTexture(SDL_Surface* surface) {
    if (!surface) return nullptr;
    // A reference into the map, so the new texture is stored by assigning to it. After a failed
    // creation the slot stays null and the next use tries again.
    SDL_Texture*& texture = _frameTextures[surface];
    if (!texture) {
        texture = SDL_CreateTextureFromSurface(_renderer, surface);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

SDL_Texture* UiRasteriser::PixelsTexture(const std::shared_ptr<const PixelImage>& pixels) {
    // The buffer must hold four bytes for each pixel, or the upload below would read past its end.
    // The sizes are widened before multiplying so that large pictures do not overflow int.
    if (!pixels || pixels->width <= 0 || pixels->height <= 0 ||
        pixels->rgba.size() < static_cast<std::size_t>(pixels->width) * static_cast<std::size_t>(pixels->height) * 4) {
        return nullptr;
    }
    SDL_Texture*& texture = _frameTextures[pixels.get()];
    if (!texture) {
        // On a little-endian machine this packed format lies in memory as the bytes R, G, B, A,
        // the order of the rgba buffer.
        texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, pixels->width,
                                    pixels->height);
        if (!texture) return nullptr;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(texture, nullptr, pixels->rgba.data(), pixels->width * 4);
    }
    return texture;
}

SDL_Surface* UiRasteriser::TextSurface(const UiDrawCommand& command) {
    // Looked up through references, so that a hit copies no string.
    if (auto found = _texts.find(std::tie(command.fontPath, command.pixelSize, command.text)); found != _texts.end())
        return found->second;
    if (_texts.size() >= TextCacheLimit) {
        for (auto& [k, surface] : _texts) SDL_FreeSurface(surface);
        _texts.clear();
    }
    SDL_Surface* surface = nullptr;
    if (TTF_Font* font = _fonts.Get(command.fontPath, command.pixelSize)) {
        // Rendered white; the run's colour is applied as a modulation.
        surface = TTF_RenderUTF8_Blended(font, command.text.c_str(), SDL_Color{255, 255, 255, 255});
    }
    // A null surface is stored too, so a run that cannot be rendered is not attempted again on
    // each frame.
    _texts.emplace(std::make_tuple(command.fontPath, command.pixelSize, command.text), surface);
    return surface;
}

// Here dst is the piece to draw and whole the uncut rectangle that uv spans. The divisions below
// need whole to have a size; Fill ensures it by returning early on an empty area.
void UiRasteriser::Blit(const Rect& dst, SDL_Texture* texture, const float uv[4], const Rect& whole, Color color) {
    if (dst.width <= 0.0f || dst.height <= 0.0f) return;
    const SDL_FRect to = ToSdl(dst);
    if (!texture) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
        SDL_RenderFillRectF(_renderer, &to);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // The part of the texture under this piece of the whole rectangle.
    const float u0 = uv[0] + (uv[2] - uv[0]) * (dst.x - whole.x) / whole.width;
    // With whole starting at x = 100 and 200 wide, a piece from 150 to 200 under uv 0 to 1 takes u
    // from 0.25 to 0.5, which is texels 16 to 32 of a texture 64 wide.
    const float u1 = uv[0] + (uv[2] - uv[0]) * (dst.xMax() - whole.x) / whole.width;
    const float v0 = uv[1] + (uv[3] - uv[1]) * (dst.y - whole.y) / whole.height;
    const float v1 = uv[1] + (uv[3] - uv[1]) * (dst.yMax() - whole.y) / whole.height;
    SDL_Rect from{static_cast<int>(u0 * static_cast<float>(tw)), static_cast<int>(v0 * static_cast<float>(th)),
                  std::max(1, static_cast<int>((u1 - u0) * static_cast<float>(tw) + 0.5f)),
                  std::max(1, static_cast<int>((v1 - v0) * static_cast<float>(th) + 0.5f))};
    // Set before each copy, because commands with the same source share one texture and would
    // otherwise inherit the previous tint.
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    SDL_RenderCopyF(_renderer, texture, &from, &to);
}

void UiRasteriser::Fill(const Rect& rect, SDL_Texture* texture, const float uv[4], Color color,
                        const UiDrawCommand& command) {
    // Only area is cut; rect is still passed to Blit, so clipping crops the picture instead of
    // squeezing it.
    Rect area = rect;
    if (command.clipped) area = area.Intersect(command.clip);
    if (area.width <= 0.0f || area.height <= 0.0f) return;
    if (!command.masked) {
        Blit(area, texture, uv, rect, color);
        return;
    }
    // Row by row, only the spans inside (or outside) the ellipse.
    const float top = std::floor(area.y), bottom = std::ceil(area.yMax());
    for (float y = top; y < bottom; y += 1.0f) {
        // The first and last rows may be partial: an area from y = 10.25 to 12.5 gives rows 10.25
        // to 11, 11 to 12 and 12 to 12.5. Each is tested against the ellipse at its middle.
        const float y0 = std::max(y, area.y), y1 = std::min(y + 1.0f, area.yMax());
        if (y1 <= y0) continue;
        float e0 = 0.0f, e1 = 0.0f;
        const bool inside = EllipseSpan(command.mask, (y0 + y1) * 0.5f, e0, e1);
        // Trims a span to the visible area and drops it when nothing is left, so callers may pass
        // ellipse edges that lie outside.
        auto piece = [&](float x0, float x1) {
            x0 = std::max(x0, area.x);
            x1 = std::min(x1, area.xMax());
            if (x1 > x0) Blit({x0, y0, x1 - x0, y1 - y0}, texture, uv, rect, color);
        };
        if (!command.maskInverted) {
            if (inside) piece(e0, e1);
        } else if (!inside) {
            piece(area.x, area.xMax());
        } else {
            // The row crosses the ellipse of an inverted mask: draw what lies left and right of it
            // and leave the hole.
            piece(area.x, e0);
            piece(e1, area.xMax());
        }
    }
}

void UiRasteriser::DrawCommand(const UiDrawCommand& command, const Rect& rect) {
    const float full[4] = {0, 0, 1, 1};
    if (command.kind == UiDrawCommand::Kind::Text) {
        SDL_Texture* texture = SurfaceTexture(TextSurface(command));
        // Fill would paint a solid box for a null texture, so text without a picture has to stop
        // here.
        if (!texture) return;
        Fill(rect, texture, full, command.color, command);
        return;
    }
    // Usable pixels take precedence over a sprite; missing or malformed ones fall through to it.
    if (SDL_Texture* pixels = PixelsTexture(command.pixels)) {
        Fill(rect, pixels, full, command.color, command);
        return;
    }
    float uv[4] = {0, 0, 1, 1};
    // The callback also writes the sprite's part of the picture into uv, so this must come before
    // the Fill that reads it.
    SDL_Texture* sprite = command.sprite && spriteSurface ? SurfaceTexture(spriteSurface(command.sprite, uv)) : nullptr;
    Fill(rect, sprite, uv, command.color, command);
}

void UiRasteriser::DrawList(const UiDrawList& list, const std::function<Vector2(Vector2)>& worldToPixel) {
    if (list.worldSpace && !worldToPixel) return;
    for (const UiDrawCommand& command : list.commands) {
        if (!list.worldSpace) {
            DrawCommand(command, command.rect);
            continue;
        }
        // World rects have y up: map both corners and take the top-left one.
        UiDrawCommand mapped = command;
        // At 10 pixels a unit on a target 100 high, world corners (1, 2) and (3, 5) map to (10,
        // 80) and (30, 50), giving the rectangle at (10, 50) of 20 by 30.
        auto map = [&](const Rect& r) {
            const Vector2 a = worldToPixel(r.min()), b = worldToPixel(r.max());
            return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        };
        // Clip and mask are compared with the rectangle in Fill, so they have to be in the same
        // pixel space.
        if (mapped.clipped) mapped.clip = map(mapped.clip);
        if (mapped.masked) mapped.mask = map(mapped.mask);
        DrawCommand(mapped, map(command.rect));
    }
}

void UiRasteriser::Draw(SDL_Renderer* renderer, const UiDrawList& list,
                        const std::function<Vector2(Vector2)>& worldToPixel) {
    if (!renderer) return;
    _renderer = renderer;
    DrawList(list, worldToPixel);
    EndDraw();
}

void UiRasteriser::Draw(SDL_Renderer* renderer, const std::vector<UiDrawList>& lists,
                        const std::function<Vector2(Vector2)>& worldToPixel) {
    if (!renderer) return;
    _renderer = renderer;
    // All lists share the textures of this call, so a picture used by several of them is uploaded
    // once.
    for (const UiDrawList& list : lists) DrawList(list, worldToPixel);
    EndDraw();
}

} // namespace engine

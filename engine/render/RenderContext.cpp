/*
 * Turns world-space shapes into pixel-space triangles and hands them to SDL. Sprites and boxes go
 * through DrawQuad, discs through DrawTriangles, and both map their points with ToPixel, so the
 * current view must be set before drawing. SDL textures are made on first use and kept in a cache
 * shared by later draws. Calls paint in the order they are made, which is why a flash is drawn
 * after its sprite.
 */
#include "engine/render/RenderContext.h"

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <cmath>

namespace engine {

namespace {
// Clamps first, because tints can exceed 1 and an out-of-range float must not be cast to a byte.
// Adding 0.5 rounds to nearest: 0.5 becomes 128.
SDL_Color ToSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
} // namespace

// Maps the view to 0..1, then to its pixel rectangle, flipping y because world y grows upwards and
// pixel rows grow downwards. With centre 0, half width 8 and 1600 pixels, x = 4 gives 0.75, which
// is 1200 pixels from the left edge. A view of zero size maps everything to its middle. Points
// outside the view are not clamped.
Vector2 RenderContext::ToPixel(Vector2 world) const {
    float vx = _view.halfSize.x != 0 ? (world.x - _view.center.x) / (2 * _view.halfSize.x) + 0.5f : 0.5f;
    float vy = _view.halfSize.y != 0 ? (world.y - _view.center.y) / (2 * _view.halfSize.y) + 0.5f : 0.5f;
    return {_view.px + vx * _view.pw, _view.py + (1.0f - vy) * _view.ph};
}

SDL_Texture* RenderContext::TextureFor(const Texture& picture, bool silhouette) {
    // Each picture takes two neighbouring keys: serial 5 uses 10 for the picture and 11 for its
    // silhouette.
    std::uint64_t key = picture.serial() * 2 + (silhouette ? 1 : 0);
    auto it = _textures.find(key);
    if (it != _textures.end()) return it->second;
    SDL_Surface* surface = silhouette ? picture.silhouette() : picture.surface();
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, const_cast<SDL_Surface*>(surface));
    // SDL blends textured geometry by the texture's own mode, not the renderer's draw mode, so it
    // has to be set here.
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A null result is stored too, so a failed upload is not tried again on each draw. An entry
    // found is returned as it is, so later changes to a surface under the same serial do not show.
    _textures[key] = texture;
    return texture;
}

// A null texture gives a plain coloured quad. The uv values are fractions of the texture, not
// pixels.
void RenderContext::DrawQuad(const std::array<Vector2, 4>& corners, SDL_Texture* texture, const float uv[4],
                             Color color) {
    SDL_Vertex vertices[4];
    SDL_Color c = ToSdl(color);
    // uv: left, top, right, bottom; corners go bottom-left, bottom-right, top-right, top-left.
    const float us[4] = {uv[0], uv[2], uv[2], uv[0]};
    // The bottom corners take the bottom value, which is the larger one for an upright picture, as
    // v runs down from the top row.
    const float vs[4] = {uv[3], uv[3], uv[1], uv[1]};
    for (int i = 0; i < 4; ++i) {
        Vector2 p = ToPixel(corners[static_cast<std::size_t>(i)]);
        vertices[i] = {{p.x, p.y}, c, {us[i], vs[i]}};
    }
    // Used for quads without a texture. It is set each time because DrawTriangles may have left
    // additive blending on.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // SDL's software renderer redraws a quad that lines up with the pixels as a copy of the
    // picture, and turns one whose picture runs up the screen (a tile turned a quarter) the wrong
    // way; two triangles of their own are drawn as given.
    const float dx = vertices[1].position.x - vertices[0].position.x;
    const float dy = vertices[1].position.y - vertices[0].position.y;
    // True when the bottom edge runs more up or down the screen than across: a quarter turn from
    // (100, 100) to (100, 68) has dx 0 and dy -32. Plain quads have no picture to turn, so they
    // take the usual path.
    if (texture && std::abs(dy) > std::abs(dx)) {
        const SDL_Vertex first[3] = {vertices[0], vertices[1], vertices[2]};
        const SDL_Vertex second[3] = {vertices[0], vertices[2], vertices[3]};
        SDL_RenderGeometry(_renderer, texture, first, 3, nullptr, 0);
        SDL_RenderGeometry(_renderer, texture, second, 3, nullptr, 0);
        return;
    }
    // Both triangles share the diagonal from corner 0 to corner 2, the same split as above.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, texture, vertices, 4, indices, 6);
}

void RenderContext::DrawBox(const std::array<Vector2, 4>& corners, Color color) {
    const float uv[4] = {0, 0, 1, 1};
    DrawQuad(corners, nullptr, uv, color);
}

void RenderContext::DrawSprite(const std::array<Vector2, 4>& corners, const Sprite* sprite, Color color,
                               const Material* material) {
    // The material's tint multiplies the caller's colour, alpha included; without a material the
    // colour is used as given.
    Color tint = material ? Multiply(color, material->color) : color;
    const Texture* texture = sprite ? sprite->texture() : nullptr;
    if (!texture) {
        DrawBox(corners, tint);
        if (material && material->isFlash()) {
            Color flash = material->flashColor;
            // The flash fades with the caller's alpha: strength 0.8 on a half-transparent sprite
            // is drawn at 0.4. The alpha of the material's tint plays no part.
            DrawBox(corners, {flash.r, flash.g, flash.b, flash.a * color.a});
        }
        return;
    }
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // Converts the sprite's pixel rectangle to fractions: x 32 and width 32 in a 128-pixel texture
    // give 0.25 to 0.5. The rectangle's y counts from the top.
    const float uv[4] = {sprite->rect.x / w, sprite->rect.y / h, (sprite->rect.x + sprite->rect.width) / w,
                         (sprite->rect.y + sprite->rect.height) / h};
    DrawQuad(corners, TextureFor(*texture, false), uv, tint);
    if (material && material->isFlash()) {
        Color flash = material->flashColor;
        // Drawn over the tinted picture with the same corners and uv, so the two line up.
        DrawQuad(corners, TextureFor(*texture, true), uv, {flash.r, flash.g, flash.b, flash.a * color.a});
    }
}

// Indices come in threes and must refer to existing points. Points beyond the end of colors are
// drawn white, so a short or empty list is accepted.
void RenderContext::DrawTriangles(const std::vector<Vector2>& points, const std::vector<Color>& colors,
                                  const std::vector<int>& indices, bool additive) {
    if (points.empty() || indices.empty()) return;
    std::vector<SDL_Vertex> vertices(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vector2 p = ToPixel(points[i]);
        vertices[i] = {{p.x, p.y}, ToSdl(i < colors.size() ? colors[i] : Color::white()), {0, 0}};
    }
    // With no texture, the renderer's draw mode decides the blending.
    SDL_SetRenderDrawBlendMode(_renderer, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// A fan of 24 triangles around the centre; SDL blends the corner colours, which gives the fade
// from inner to outer.
void RenderContext::DrawDisc(Vector2 center, float radius, Color inner, Color outer, bool additive) {
    constexpr int kSegments = 24;
    std::vector<Vector2> points{center};
    std::vector<Color> colors{inner};
    std::vector<int> indices;
    // Point 0 is the centre, so rim point i is stored at i + 1. The first triangle is 0, 1, 2; at
    // i = 23 the remainder wraps to 0 and the last is 0, 24, 1.
    for (int i = 0; i < kSegments; ++i) {
        float angle = 2.0f * Mathf::PI * static_cast<float>(i) / kSegments;
        points.push_back(center + Vector2{std::cos(angle), std::sin(angle)} * radius);
        colors.push_back(outer);
        // The last triangle reuses the first rim point, so no sliver is lit twice.
        indices.insert(indices.end(), {0, i + 1, (i + 1) % kSegments + 1});
    }
    DrawTriangles(points, colors, indices, additive);
}

} // namespace engine

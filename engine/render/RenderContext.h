#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Material;
class Sprite;
class Texture;

// What a renderer draws with during one camera's pass: world-space quads and shapes, mapped to
// the target's pixels. Only the render module makes one.
class RenderContext {
public:
    struct View {
        Vector2 center;
        Vector2 halfSize;     // world units
        float px, py, pw, ph; // the viewport in target pixels, top-left origin
    };

    // GPU copies of pictures, by texture serial (doubled, plus one for the white silhouette).
    using TextureCache = std::unordered_map<std::uint64_t, SDL_Texture*>;

    RenderContext(SDL_Renderer* renderer, TextureCache& textures, View view)
        : _renderer(renderer), _textures(textures), _view(view) {}

    const View& view() const { return _view; }
    // For passes that draw with SDL themselves (text, for one).
    SDL_Renderer* sdl() const { return _renderer; }
    Bounds viewBounds() const { return {_view.center - _view.halfSize, _view.center + _view.halfSize}; }
    Vector2 ToPixel(Vector2 world) const;

    // Corners bottom-left, bottom-right, top-right, top-left. No sprite or no picture: a box.
    void DrawSprite(const std::array<Vector2, 4>& corners, const Sprite* sprite, Color color, const Material* material);
    void DrawBox(const std::array<Vector2, 4>& corners, Color color);
    // Triangles over world points with a colour per point.
    void DrawTriangles(const std::vector<Vector2>& points, const std::vector<Color>& colors,
                       const std::vector<int>& indices, bool additive = false);
    void DrawDisc(Vector2 center, float radius, Color inner, Color outer, bool additive);

private:
    SDL_Texture* TextureFor(const Texture& texture, bool silhouette);
    void DrawQuad(const std::array<Vector2, 4>& corners, SDL_Texture* texture, const float uv[4], Color color);

    SDL_Renderer* _renderer;
    TextureCache& _textures;
    View _view;
};

} // namespace engine

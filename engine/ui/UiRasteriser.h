#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UiDrawList.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class FontCache;

// Draws user-interface lists with an SDL renderer: filled and textured rectangles, video
// pictures, text runs, clip rectangles and ellipse masks. Rasterised text is kept between frames
// as plain surfaces; the textures made for a renderer live only for one Draw call, so nothing
// outlives the renderer whatever order the two are torn down in.
class UiRasteriser {
public:
    explicit UiRasteriser(FontCache& fonts) : _fonts(fonts) {}
    ~UiRasteriser();
    UiRasteriser(const UiRasteriser&) = delete;
    UiRasteriser& operator=(const UiRasteriser&) = delete;

    // World-space lists need the camera's mapping of a world point to target pixels; without one
    // they are skipped.
    void Draw(SDL_Renderer* renderer, const std::vector<UiDrawList>& lists,
              const std::function<Vector2(Vector2)>& worldToPixel = {});
    void Draw(SDL_Renderer* renderer, const UiDrawList& list, const std::function<Vector2(Vector2)>& worldToPixel = {});

    // The picture of a sprite asset and the part of it to show (u0, v0, u1, v1 from the top
    // left), when the renderer knows sprites; null draws a tinted box of the rectangle.
    std::function<SDL_Surface*(const Asset*, float uv[4])> spriteSurface;

private:
    void DrawCommand(const UiDrawCommand& command, const Rect& rect);
    void DrawList(const UiDrawList& list, const std::function<Vector2(Vector2)>& worldToPixel);
    void Fill(const Rect& rect, SDL_Texture* texture, const float uv[4], Color color, const UiDrawCommand& command);
    void Blit(const Rect& dst, SDL_Texture* texture, const float uv[4], const Rect& whole, Color color);
    SDL_Texture* PixelsTexture(const std::shared_ptr<const PixelImage>& pixels);
    SDL_Texture* SurfaceTexture(SDL_Surface* surface);
    SDL_Surface* TextSurface(const UiDrawCommand& command);
    void EndDraw();

    FontCache& _fonts;
    SDL_Renderer* _renderer = nullptr;
    std::map<const void*, SDL_Texture*> _frameTextures; // this Draw call's, by source
    std::map<std::tuple<std::string, int, std::string>, SDL_Surface*, std::less<>> _texts;
};

} // namespace engine

/*
 * Connects the interface to the render module by giving it a sprite lookup and an overlay
 * callback. On each overlay pass the callback draws world canvases through the main camera, then
 * screen canvases over them.
 */
#include "engine/ui/UiRenderBridge.h"

#include "engine/Runtime.h"
#include "engine/camera/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {
SDL_Surface* SpriteSurface(const Asset* asset, float uv[4]) {
    const auto* sprite = dynamic_cast<const Sprite*>(asset);
    const Texture* picture = sprite ? sprite->texture() : nullptr;
    // Checked before the divisions by width and height. Null leaves uv untouched, and the
    // rasteriser then draws a tinted box.
    if (!picture || picture->width() <= 0 || picture->height() <= 0) return nullptr;
    const float w = static_cast<float>(picture->width()), h = static_cast<float>(picture->height());
    // A sprite at (32, 0) of 16 by 16 in a 64 by 64 picture gives uv 0.5, 0, 0.75, 0.25.
    uv[0] = sprite->rect.x / w;
    uv[1] = sprite->rect.y / h;
    uv[2] = (sprite->rect.x + sprite->rect.width) / w;
    uv[3] = (sprite->rect.y + sprite->rect.height) / h;
    return picture->surface();
}
} // namespace

Vector2 UiRenderBridge::TargetSize(const Runtime& runtime) {
    if (const RenderModule* render = runtime.GetModule<RenderModule>()) {
        return {static_cast<float>(render->targetWidth()), static_cast<float>(render->targetHeight())};
    }
    return runtime.project.referenceResolution;
}

int UiRenderBridge::Attach(Runtime& runtime, UiModule& ui) {
    RenderModule* render = runtime.GetModule<RenderModule>();
    if (!render) return 0;
    ui.spriteSurface = SpriteSurface;
    // The render module outlives no frame of ours and is torn down with the runtime, so the
    // overlay is never removed.
    return render->AddOverlay(OverlayOrder, [&ui](RenderContext& screen) {
        const float height = ui.screenSize().y;
        // Without a main camera there is no mapping, so only the screen canvases are drawn.
        if (Camera* camera = Camera::main()) {
            ui.DrawWorld(screen.sdl(), [camera, height](Vector2 p) {
                const Vector3 s = camera->WorldToScreenPoint({p.x, p.y, 0.0f});
                // The camera's y is turned over for SDL, whose y grows downwards: with height 720,
                // 700 becomes 20.
                return Vector2{s.x, height - s.y};
            });
        }
        ui.DrawScreen(screen.sdl());
    });
}

} // namespace engine

/*
 * Converts points between world, viewport and screen space for an orthographic view, and keeps the
 * camera registered with the render module while it is enabled. The screen conversions build on
 * the viewport ones, which take the half height from orthographicSize and the half width from that
 * times aspect(). Only the transform's position enters the maths, not its rotation, and z is
 * carried as an offset from the camera.
 */
#include "engine/camera/Camera.h"

#include "engine/Runtime.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"

namespace engine {

void ViewportRect::Reflect(TypeBuilder<ViewportRect>& builder) {
    builder.Field("x", &ViewportRect::x)
        .Field("y", &ViewportRect::y)
        .Field("width", &ViewportRect::width)
        .Field("height", &ViewportRect::height);
}

void Camera::OnEnable() {
    if (auto* module = runtime().GetModule<RenderModule>()) module->Register(*this);
}

void Camera::OnDisable() {
    if (auto* module = runtime().GetModule<RenderModule>()) module->Unregister(*this);
}

// The render module's choice wins when there is one; otherwise the tagged objects are searched for
// their first enabled camera.
Camera* Camera::main() {
    Runtime* runtime = Runtime::Current();
    if (!runtime) return nullptr;
    if (auto* module = runtime->GetModule<RenderModule>()) return module->mainCamera();
    for (GameObject* object : runtime->FindGameObjectsWithTag("MainCamera")) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            if (camera->enabled()) return camera;
        }
    }
    return nullptr;
}

Vector2 Camera::screenSize() const {
    if (targetTexture) return {static_cast<float>(targetTexture->width), static_cast<float>(targetTexture->height)};
    return runtime().project.referenceResolution;
}

// On a 1920x1080 screen a rect of width 0.5 and height 1 gives 960 / 1080, about 0.89. A view
// without height yields 1 to avoid dividing by zero.
float Camera::aspect() const {
    Vector2 screen = screenSize();
    float h = screen.y * rect.height;
    return h > 0.0f ? screen.x * rect.width / h : 1.0f;
}

Bounds Camera::viewBounds() const {
    Vector3 p = transform().position();
    Vector2 half{orthographicSize * aspect(), orthographicSize};
    return {Vector2{p.x, p.y} - half, Vector2{p.x, p.y} + half};
}

// With the camera at x 10 and a half width of 8, world x 14 gives 4 / 16 + 0.5 = 0.75. Points
// outside the view fall outside 0..1, and an axis of zero size reports the centre.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 p = transform().position();
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    float vx = halfW != 0.0f ? (world.x - p.x) / (2.0f * halfW) + 0.5f : 0.5f;
    float vy = halfH != 0.0f ? (world.y - p.y) / (2.0f * halfH) + 0.5f : 0.5f;
    return {vx, vy, world.z - p.z};
}

// Inverse of the above: 0.75 gives 10 + 0.25 * 16 = 14.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector3 p = transform().position();
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    return {p.x + (viewport.x - 0.5f) * 2.0f * halfW, p.y + (viewport.y - 0.5f) * 2.0f * halfH, p.z + viewport.z};
}

// The rect places the view within the screen: at rect x 0.5 and width 0.5, the view's centre lands
// on pixel 0.75 * 1920 = 1440.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 screen = screenSize();
    Vector3 v = WorldToViewportPoint(world);
    return {(rect.x + v.x * rect.width) * screen.x, (rect.y + v.y * rect.height) * screen.y, v.z};
}

// Undoes the rect first: pixel 1440 gives (1440 - 960) / 960 = 0.5. A rect with no area maps to
// the view's centre.
Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    Vector2 screen = screenSize();
    float w = rect.width * screen.x, h = rect.height * screen.y;
    Vector3 v{w > 0 ? (screenPoint.x - rect.x * screen.x) / w : 0.5f,
              h > 0 ? (screenPoint.y - rect.y * screen.y) / h : 0.5f, screenPoint.z};
    return ViewportToWorldPoint(v);
}

void Camera::Reflect(TypeRegistry& registry) {
    registry.Add<Camera, Behaviour>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("rect", &Camera::rect)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearWithColor", &Camera::clearWithColor)
        .Field("depth", &Camera::depth)
        .Field("targetTexture", &Camera::targetTexture)
        .Method("SetOrthographicSize", &Camera::SetOrthographicSize);
}

} // namespace engine

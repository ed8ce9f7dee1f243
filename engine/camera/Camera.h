#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Bounds.h"

namespace engine {

class TypeRegistry;

class RenderTexture;
template <class T> class TypeBuilder;

// The part of the screen a camera draws into, 0..1 from the bottom-left corner.
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
    static void Reflect(TypeBuilder<ViewportRect>& builder);
};

// An orthographic camera looking down +z: `orthographicSize` is half the view's height in world
// units. Screen points are in pixels of the reference resolution, from the bottom-left corner.
class Camera : public Behaviour {
public:
    static void Reflect(TypeRegistry& registry);

    float orthographicSize = 5.0f;
    ViewportRect rect;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    bool clearWithColor = true;
    float depth = 0.0f;                     // cameras draw in rising depth
    float nearClipPlane = 0.3f;             // distance of the nearest plane drawn
    RenderTexture* targetTexture = nullptr; // draws there instead of the screen

    // The enabled camera on the active object tagged "MainCamera", or null.
    static Camera* main();

    void SetOrthographicSize(float size) { orthographicSize = size; }
    float aspect() const;       // width over height of the view
    Vector2 screenSize() const; // the reference resolution (or the target texture's size)
    Bounds viewBounds() const;  // the world area seen

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const; // screen z: distance in front of the camera
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderModule;
    int _renderSlot = -1; // place in the render module's list while enabled
};

} // namespace engine

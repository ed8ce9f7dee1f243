#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class TypeRegistry;

class RectTransform;

enum class AxisOptions { Both, Horizontal, Vertical };

// The on-screen stick: the finger's offset from the centre of the background, divided by the
// background's radius, gives Horizontal() and Vertical() in -1..1. Only the finger that pressed
// it steers it, so other fingers can hold buttons meanwhile.
class Joystick : public Behaviour,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler {
public:
    static void Reflect(TypeRegistry& registry);

    float handleRange = 1.0f;
    float deadZone = 0.0f;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;

    float Horizontal() const;
    float Vertical() const;
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    bool held() const { return _pointerId != NoPointer; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDisable() override { Release(); }

protected:
    static constexpr int NoPointer = -1000;
    // The stick's offset in the background's units before the dead zone; lets variants move the base.
    virtual void HandleInput(float magnitude, Vector2 normalised, Vector2 radius);
    virtual void Pressed(PointerEventData&) {}
    virtual void Released() {}
    void Release();
    Vector2 _input;
    int _pointerId = NoPointer;
};

// The stick stays where the layout put it.
class FixedJoystick final : public Joystick {
public:
    static void Reflect(TypeRegistry& registry);
};

// The stick appears under the finger wherever it lands in the joystick's area, and its base
// follows the finger once the stick is pulled past `moveThreshold`.
class DynamicJoystick final : public Joystick {
public:
    static void Reflect(TypeRegistry& registry);

    float moveThreshold = 1.0f;

    void Start() override;

protected:
    void HandleInput(float magnitude, Vector2 normalised, Vector2 radius) override;
    void Pressed(PointerEventData& e) override;
    void Released() override;
};

} // namespace engine

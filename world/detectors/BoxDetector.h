/*
 * Describes a detector set up by a layer mask, an offset and a size, which offers its results
 * through a code callback, events with and without the collider, and two optional game events.
 * Start copies the public box values into private ones that the physics step then uses, and
 * isColliding() exposes the state left by the latest step.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
} // namespace engine
class GameBoolEvent;
class GameEvent;

// A box overlap tested every physics step that reports when something on its layers enters and
// leaves it. Pickups, chests and flags see the hero through it.
class BoxDetector : public engine::Behaviour {
public:
    engine::LayerMask layerMask;
    engine::Vector2 boxPosition;
    float boxCastWidth = 1.0f;
    float boxCastHeight = 1.0f;
    engine::Color gizmoColorNotHitting{1, 0, 0, 1};
    engine::Color gizmoColorIsHitting{0, 1, 0, 1};
    bool showGizmo = true;
    engine::Callback<engine::GameObject*> OnCollision;
    GameBoolEvent* OnColliderGameEvent = nullptr;
    GameEvent* OnCollisionEvent = nullptr;
    engine::Event<> OnCollisionEnterEvent;
    engine::Event<> OnCollisionExitEvent;
    engine::Event<engine::Collider2D*> OnColliderEnterEvent;
    engine::Event<engine::Collider2D*> OnColliderExitEvent;

    bool isColliding() const { return _isColliding; }

    void Start() override;
    void FixedUpdate() override;
    // Clears the state without sending an exit. If something is still in the box when detection
    // resumes, the enter events are sent again.
    void OnDisable() override { _isColliding = false; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    // Room for one result: the detector tells occupied from empty and does not count overlaps.
    std::array<engine::Ref<engine::Collider2D>, 1> _colliders;
    engine::Ref<engine::Collider2D> _lastHit;
    engine::Vector3 _boxPosition;
    engine::Vector2 _boxSize;
    bool _isColliding = false;
};

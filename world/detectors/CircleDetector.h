/*
 * Holds the settings of both probes side by side: deltaPos and distance shape the cast, position
 * offsets the overlap, and the radius and layers serve either one. CanCollide switches detection
 * on and off from outside, isColliding shows the latest outcome, and overlapCentre() tells where
 * the overlap last looked.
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
#include "engine/physics/RaycastHit2D.h"

#include <array>

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
} // namespace engine

// A circle cast along the object's right, or a circle overlap, tested every physics step while
// detecting. The cast's events carry the collider it hit.
class CircleDetector : public engine::Behaviour {
public:
    bool collideOnStart = false;
    engine::LayerMask layerMask;
    bool isColliding = false;
    engine::Vector2 position;
    float collisionRadius = 3.0f;
    bool showGizmo = true;
    bool useCircleCast = false;
    engine::Vector3 deltaPos;
    float distance = 1.0f;
    // Invoked by the cast alone, just before OnColliderEnterEvent.
    engine::Callback<engine::GameObject*> OnCollision;
    engine::Color gizmoColorNotHitting{1, 0, 0, 1};
    engine::Color gizmoColorIsHitting{0, 1, 0, 1};
    engine::Event<> OnCollisionEnterEvent;
    engine::Event<> OnCollisionExitEvent;
    engine::Event<engine::Collider2D*> OnColliderEnterEvent;
    engine::Event<engine::Collider2D*> OnColliderExitEvent;

    // Changes the flag and nothing else: switching off in the middle of a contact leaves
    // isColliding true and sends no exit.
    void CanCollide(bool value) { _canCollide = value; }
    bool canCollide() const { return _canCollide; }
    // Where the overlap circle was last tested.
    engine::Vector2 overlapCentre() const { return _pos; }

    // Gives overlapCentre() the bare offset until the first overlap adds the object's position.
    void Awake() override { _pos = position; }
    void Start() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Cast();
    void Overlap();

    // The overlap's own record of what it last reported, needed because each test rewrites
    // isColliding.
    bool _hasCollided = false;
    std::array<engine::RaycastHit2D, 1> _castColliders;
    std::array<engine::Ref<engine::Collider2D>, 1> _colliders;
    engine::Ref<engine::Collider2D> _lastHit;
    bool _canCollide = false;
    engine::Vector2 _pos;
};

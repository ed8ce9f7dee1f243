#pragma once

#include "engine/object/Behaviour.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsEnums.h"

#include <string>

namespace engine {

class Collider2D;
class PhysicsMaterial2D;
class TypeRegistry;
struct BodyRecord;

// A simulated body: dynamic, kinematic or static. Colliders on its object and on children
// without a body of their own move with it. Everything is in game units, angles in degrees.
// Disabling the component works like switching `simulated` off.
class Rigidbody2D final : public Behaviour {
public:
    ~Rigidbody2D() override;
    static void Reflect(TypeRegistry& registry);

    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }
    bool simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // An explicit mass survives body-type switches; with useAutoMass it comes from density x area.
    float mass() const;
    void SetMass(float mass);
    bool useAutoMass() const { return _useAutoMass; }
    void SetUseAutoMass(bool autoMass);
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints2D constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool freezeRotation() const { return HasConstraint(_constraints, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode2D collisionDetectionMode() const { return _collisionDetection; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
    RigidbodySleepMode2D sleepMode() const { return _sleepMode; }
    void SetSleepMode(RigidbodySleepMode2D mode);
    PhysicsMaterial2D* sharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(PhysicsMaterial2D* material);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void Sleep();
    void WakeUp();

    // The body's pose; setting it teleports the body at once (the transform follows after the step).
    Vector2 position() const;
    void SetPosition(Vector2 position);
    float rotation() const;
    void SetRotation(float degrees);
    // Moves to the target during the next step, sweeping through what lies between (kinematic
    // bodies push dynamic ones on the way).
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsTouching(const Collider2D& collider) const;
    bool IsTouchingLayers(LayerMask mask = LayerMask{-1}) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Join();
    void Leave();
    void Refuse(const std::string& what) const;

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    float _mass = 1.0f;
    bool _useAutoMass = false;
    float _gravityScale = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    RigidbodyConstraints2D _constraints = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D _collisionDetection = CollisionDetectionMode2D::Discrete;
    RigidbodySleepMode2D _sleepMode = RigidbodySleepMode2D::StartAwake;
    PhysicsMaterial2D* _sharedMaterial = nullptr;
    Vector2 _velocity;             // kept while the body is not in the world
    float _angularVelocity = 0.0f; // degrees per second
    // A move asked for while the body is not in the world, taken on when it joins.
    bool _hasMoveTarget = false;
    bool _hasMoveRotation = false;
    Vector2 _moveTarget;
    float _moveRotation = 0.0f;

    BodyRecord* _record = nullptr; // the physics' record while in the world; it clears this
};

} // namespace engine

#include "engine/physics/Rigidbody2D.h"

#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderChecks.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/reflection/TypeBuilder.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {

namespace {
constexpr float kDegrees = 57.29577951308232f;
constexpr float kMinimumMass = 0.0001f;

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    case RigidbodyType2D::Dynamic:
        break;
    }
    return b2_dynamicBody;
}
} // namespace

Rigidbody2D::~Rigidbody2D() {
    if (_world) _world->RemoveBody(*this);
}

void Rigidbody2D::Reflect(TypeRegistry& registry) {
    registry.Add<Rigidbody2D, Behaviour>("Rigidbody2D")
        .Field("bodyType", &Rigidbody2D::_bodyType)
        .Field("simulated", &Rigidbody2D::_simulated)
        .Field("mass", &Rigidbody2D::_mass)
        .Field("useAutoMass", &Rigidbody2D::_useAutoMass)
        .Field("gravityScale", &Rigidbody2D::_gravityScale)
        .Field("drag", &Rigidbody2D::_drag)
        .Field("angularDrag", &Rigidbody2D::_angularDrag)
        .Field("constraints", &Rigidbody2D::_constraints)
        .Field("collisionDetectionMode", &Rigidbody2D::_collisionDetection)
        .Field("sleepMode", &Rigidbody2D::_sleepMode)
        .Field("sharedMaterial", &Rigidbody2D::_sharedMaterial)
        .Field("velocity", &Rigidbody2D::_velocity)
        .Method("SetIsKinematic", &Rigidbody2D::SetIsKinematic)
        .Method("SetSimulated", &Rigidbody2D::SetSimulated)
        .Method("SetGravityScale", &Rigidbody2D::SetGravityScale)
        .Method("SetVelocity", &Rigidbody2D::SetVelocity)
        .Method("WakeUp", &Rigidbody2D::WakeUp)
        .Method("Sleep", &Rigidbody2D::Sleep);
}

void Rigidbody2D::Refuse(const std::string& what) const {
    Log::Error("Rigidbody2D on '" + gameObject().name() + "': " + what);
}

void Rigidbody2D::Awake() {
    // Data from a scene is checked once; values set from code are checked by the setters.
    if (!(std::isfinite(_mass))) {
        Refuse("mass is not a finite number; 1 is used");
        _mass = 1.0f;
    }
    _mass = std::max(_mass, kMinimumMass);
    for (float* v : {&_gravityScale, &_drag, &_angularDrag}) {
        if (!std::isfinite(*v)) {
            Refuse("gravityScale, drag and angularDrag must be finite numbers; 0 is used");
            *v = 0.0f;
        }
    }
    if (!Finite(_velocity)) {
        Refuse("velocity is not a finite number; the body starts at rest");
        _velocity = {};
    }
    int type = static_cast<int>(_bodyType);
    if (type < 0 || type > 2) {
        Refuse("bodyType " + std::to_string(type) +
               " is not 0 (dynamic), 1 (kinematic) or 2 (static); dynamic is used");
        _bodyType = RigidbodyType2D::Dynamic;
    }
}

void Rigidbody2D::OnEnable() {
    if (_body) {
        _body->SetEnabled(_simulated);
        return;
    }
    if (PhysicsWorld2D* world = PhysicsWorld2D::Of(runtime())) world->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    // Switched off on an active object: its colliders stay with it, out of the simulation.
    if (_body && gameObject().activeInHierarchy() && !destructionRequested() && !gameObject().destructionRequested()) {
        _body->SetEnabled(false);
        return;
    }
    if (_world) _world->RemoveBody(*this);
}

void Rigidbody2D::OnDestroy() {
    if (_world) _world->RemoveBody(*this);
}

void Rigidbody2D::ApplySettings() {
    if (!_body) return;
    _body->SetType(ToBox2D(_bodyType));
    _body->SetGravityScale(_gravityScale);
    _body->SetLinearDamping(std::max(_drag, 0.0f));
    _body->SetAngularDamping(std::max(_angularDrag, 0.0f));
    _body->SetFixedRotation(freezeRotation());
    _body->SetBullet(_collisionDetection == CollisionDetectionMode2D::Continuous);
    _body->SetSleepingAllowed(_sleepMode != RigidbodySleepMode2D::NeverSleep);
    _body->SetEnabled(_simulated && enabled());
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    _body->ResetMassData();
    if (_useAutoMass) return;
    b2MassData data;
    _body->GetMassData(&data);
    if (data.mass > 0.0f) data.I *= _mass / data.mass;
    data.mass = _mass;
    _body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (_bodyType == type) return;
    _bodyType = type;
    if (!_body) return;
    if (type == RigidbodyType2D::Static) _velocity = {};
    _body->SetType(ToBox2D(type));
    // Box2D recomputes the mass from density on a type change; an explicit mass is kept.
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    _simulated = simulated;
    if (_body) _body->SetEnabled(simulated && enabled());
}

Vector2 Rigidbody2D::velocity() const {
    if (!_body) return _velocity;
    return _world->ToUnits(_body->GetLinearVelocity());
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!Finite(velocity))
        return Refuse("velocity " + checks::Text(velocity) + " is not a finite number; it is ignored");
    _velocity = velocity;
    if (!_body || _body->GetType() == b2_staticBody) return;
    _body->SetLinearVelocity(_world->ToMetres(velocity));
    if (velocity.sqrMagnitude() > 0.0f) _body->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const { return _body ? _body->GetAngularVelocity() * kDegrees : _angularVelocity; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return Refuse("angular velocity is not a finite number; it is ignored");
    _angularVelocity = degreesPerSecond;
    if (_body && _body->GetType() != b2_staticBody) {
        _body->SetAngularVelocity(degreesPerSecond / kDegrees);
        if (degreesPerSecond != 0.0f) _body->SetAwake(true);
    }
}

float Rigidbody2D::mass() const {
    if (_useAutoMass && _body && _body->GetType() == b2_dynamicBody) return _body->GetMass();
    return _mass;
}

void Rigidbody2D::SetMass(float mass) {
    if (!std::isfinite(mass)) return Refuse("mass is not a finite number; it is ignored");
    _mass = std::max(mass, kMinimumMass);
    ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool autoMass) {
    _useAutoMass = autoMass;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return Refuse("gravity scale is not a finite number; it is ignored");
    _gravityScale = scale;
    if (_body) {
        _body->SetGravityScale(scale);
        _body->SetAwake(true);
    }
}

void Rigidbody2D::SetDrag(float drag) {
    if (std::string problem = checks::NotNegative("drag", drag); !problem.empty()) return Refuse(problem);
    _drag = drag;
    if (_body) _body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (std::string problem = checks::NotNegative("angularDrag", drag); !problem.empty()) return Refuse(problem);
    _angularDrag = drag;
    if (_body) _body->SetAngularDamping(drag);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    _constraints = constraints;
    if (!_body) return;
    _body->SetFixedRotation(freezeRotation());
    _frozenPosition = position();
    if (HasConstraint(constraints, RigidbodyConstraints2D::FreezeRotation)) _body->SetAngularVelocity(0.0f);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    int bits = static_cast<int>(_constraints) & ~static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    if (freeze) bits |= static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    SetConstraints(static_cast<RigidbodyConstraints2D>(bits));
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    _collisionDetection = mode;
    if (_body) _body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    _sleepMode = mode;
    if (_body) _body->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

void Rigidbody2D::SetSharedMaterial(PhysicsMaterial2D* material) {
    _sharedMaterial = material;
    if (!_world) return;
    for (Collider2D* c : _world->_colliders) {
        if (c->_rigidbody == this) _world->ApplyMaterial(*c);
    }
}

bool Rigidbody2D::IsSleeping() const { return _body && !_body->IsAwake(); }

void Rigidbody2D::Sleep() {
    if (_body) _body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (_body) _body->SetAwake(true);
}

Vector2 Rigidbody2D::position() const {
    if (!_body) return {transform().position().x, transform().position().y};
    return _world->ToUnits(_body->GetPosition());
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (!Finite(position))
        return Refuse("position " + checks::Text(position) + " is not a finite number; it is ignored");
    if (!_body) return;
    _body->SetTransform(_world->ToMetres(position), _body->GetAngle());
    _frozenPosition = position;
    if (_body->GetType() != b2_staticBody)
        _body->SetAwake(true);
    else {
        Transform& t = transform();
        t.SetPosition({position.x, position.y, t.position().z});
        _writtenPosition = position;
        _syncedVersion = t.version();
    }
}

float Rigidbody2D::rotation() const { return _body ? _body->GetAngle() * kDegrees : transform().eulerAngles().z; }

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) return Refuse("rotation is not a finite number; it is ignored");
    if (!_body) return;
    _body->SetTransform(_body->GetPosition(), degrees / kDegrees);
    if (_body->GetType() != b2_staticBody) _body->SetAwake(true);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (!Finite(position))
        return Refuse("move target " + checks::Text(position) + " is not a finite number; it is ignored");
    _moveTarget = position;
    _hasMoveTarget = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) return Refuse("move rotation is not a finite number; it is ignored");
    _moveRotation = degrees;
    _hasMoveRotation = true;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!Finite(force)) return Refuse("force " + checks::Text(force) + " is not a finite number; it is ignored");
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    b2Vec2 f = _world->ToMetres(force);
    if (mode == ForceMode2D::Impulse)
        _body->ApplyLinearImpulseToCenter(f, true);
    else
        _body->ApplyForceToCenter(f, true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (!Finite(force) || !Finite(position))
        return Refuse("force or its position is not a finite number; it is ignored");
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    b2Vec2 f = _world->ToMetres(force), p = _world->ToMetres(position);
    if (mode == ForceMode2D::Impulse)
        _body->ApplyLinearImpulse(f, p, true);
    else
        _body->ApplyForce(f, p, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!std::isfinite(torque)) return Refuse("torque is not a finite number; it is ignored");
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    // Torque is mass x length squared per time squared: two factors of the scale.
    float t = torque / (_world->unitsPerMetre() * _world->unitsPerMetre());
    if (mode == ForceMode2D::Impulse)
        _body->ApplyAngularImpulse(t, true);
    else
        _body->ApplyTorque(t, true);
}

bool Rigidbody2D::IsTouching(const Collider2D& collider) const {
    if (!_world) return false;
    for (Collider2D* c : _world->_colliders) {
        if (c->_rigidbody == this && _world->IsTouching(*c, collider)) return true;
    }
    return false;
}

bool Rigidbody2D::IsTouchingLayers(LayerMask mask) const { return _world && _world->IsTouchingLayers(*this, mask); }

} // namespace engine

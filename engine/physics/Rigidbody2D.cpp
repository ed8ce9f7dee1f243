/*
 * Wraps a Box2D body that exists only while _record is set. Join creates the body and pushes the
 * stored settings, velocities and pending moves into it; Leave reads the velocities back and
 * removes it. Setters refuse non-finite numbers, store the setting in a field and, if there is a
 * record, pass it on to the body, so a value set outside the world takes effect on the next Join.
 * Getters for motion and pose ask the body first and fall back to the fields or the transform.
 * Lengths are converted by the simulation and angles by kDegrees at this border.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderChecks.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsSimulation.h"
#include "engine/reflection/TypeBuilder.h"

#include <cmath>

namespace engine {

namespace {
// Degrees in one radian. Box2D works in radians, so angles are divided by this on the way in and
// multiplied on the way out: 90 degrees becomes about 1.5708.
constexpr float kDegrees = 57.29577951308232f;
constexpr float kMinimumMass = 0.0001f;

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

} // namespace

// Leave returns at once without a record, so OnDisable, OnDestroy and the destructor can each call
// it.
Rigidbody2D::~Rigidbody2D() { Leave(); }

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

// Only reports; the caller decides what happens next. Awake puts a default in place of the bad
// value, while the setters return and keep the old one.
void Rigidbody2D::Refuse(const std::string& what) const { RefusePhysicsValue(*this, "Rigidbody2D", what); }

void Rigidbody2D::Awake() {
    // Data from a scene is checked once; values set from code are checked by the setters.
    if (!(std::isfinite(_mass))) {
        Refuse("mass is not a finite number; 1 is used");
        _mass = 1.0f;
    }
    // The finite check must come first, because std::max would hand back a NaN mass unchanged.
    // Zero or a negative mass ends up as 0.0001.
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
    // Scene data can put any integer into the enum, so the range is tested on the number itself.
    int type = static_cast<int>(_bodyType);
    if (type < 0 || type > 2) {
        Refuse("bodyType " + std::to_string(type) +
               " is not 0 (dynamic), 1 (kinematic) or 2 (static); dynamic is used");
        _bodyType = RigidbodyType2D::Dynamic;
    }
}

void Rigidbody2D::OnEnable() {
    // A record is still here when only the component had been switched off. The body is then
    // enabled again, unless `simulated` was turned off in the meantime, and keeps its state.
    if (_record) {
        _record->body->SetEnabled(_simulated);
        return;
    }
    Join();
}

void Rigidbody2D::OnDisable() {
    // Switched off on an active object: its colliders stay with it, out of the simulation.
    if (_record && gameObject().activeInHierarchy() && !destructionRequested() &&
        !gameObject().destructionRequested()) {
        _record->body->SetEnabled(false);
        return;
    }
    // The object went inactive or is being destroyed, so the body really leaves the world.
    Leave();
}

void Rigidbody2D::OnDestroy() { Leave(); }

void Rigidbody2D::Join() {
    PhysicsSimulation* simulation = PhysicsSimulation::Of(runtime());
    if (!simulation) return;
    simulation->AddBody(*this, _record);
    // Without a record the stored velocities and pending moves stay in the fields for a later
    // Join.
    if (!_record) return;
    simulation->ApplySettings(*_record);
    _record->body->SetLinearVelocity(simulation->ToMetres(_velocity));
    _record->body->SetAngularVelocity(_angularVelocity / kDegrees);
    // Has to follow the velocities: a non-zero velocity wakes a Box2D body. Falling asleep also
    // clears both velocities, so a body that starts asleep starts at rest.
    if (_sleepMode == RigidbodySleepMode2D::StartAsleep) _record->body->SetAwake(false);
    // Moves requested before joining are handed to the record, and the flags are then cleared so
    // that a later Join does not repeat them.
    _record->hasMoveTarget = _hasMoveTarget;
    _record->moveTarget = _moveTarget;
    _record->hasMoveRotation = _hasMoveRotation;
    _record->moveRotation = _moveRotation;
    _hasMoveTarget = _hasMoveRotation = false;
}

void Rigidbody2D::Leave() {
    if (!_record) return;
    // The velocity is kept for when the body joins again.
    _velocity = _record->simulation->ToUnits(_record->body->GetLinearVelocity());
    // Both velocities are read before RemoveBody, while the body can still be asked.
    _angularVelocity = _record->body->GetAngularVelocity() * kDegrees;
    _record->simulation->RemoveBody(*_record);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (_bodyType == type) return;
    _bodyType = type;
    if (!_record) return;
    // Box2D stops a body that turns static; the stored velocity is cleared to agree with it.
    if (type == RigidbodyType2D::Static) _velocity = {};
    _record->body->SetType(PhysicsSimulation::BodyTypeOf(type));
    // Box2D recomputes the mass from density on a type change; an explicit mass is kept.
    _record->simulation->ApplyMass(*_record);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    _simulated = simulated;
    // The body runs only if both the flag and the component are on. If the component is off,
    // OnEnable applies the stored flag later.
    if (_record) _record->body->SetEnabled(simulated && enabled());
}

Vector2 Rigidbody2D::velocity() const {
    // In the world the solver changes the velocity at each step, so _velocity is out of date there
    // and the body is asked instead.
    if (!_record) return _velocity;
    return _record->simulation->ToUnits(_record->body->GetLinearVelocity());
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!Finite(velocity))
        return Refuse("velocity " + checks::Text(velocity) + " is not a finite number; it is ignored");
    _velocity = velocity;
    // Box2D ignores velocities on static bodies. The field is still set, but velocity() goes on
    // reporting the body's own value.
    if (!_record || _record->body->GetType() == b2_staticBody) return;
    _record->body->SetLinearVelocity(_record->simulation->ToMetres(velocity));
    // Setting zero does not wake a sleeping body.
    if (velocity.sqrMagnitude() > 0.0f) _record->body->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
    return _record ? _record->body->GetAngularVelocity() * kDegrees : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return Refuse("angular velocity is not a finite number; it is ignored");
    _angularVelocity = degreesPerSecond;
    if (_record && _record->body->GetType() != b2_staticBody) {
        _record->body->SetAngularVelocity(degreesPerSecond / kDegrees);
        if (degreesPerSecond != 0.0f) _record->body->SetAwake(true);
    }
}

float Rigidbody2D::mass() const {
    // Box2D holds a computed mass for dynamic bodies only; kinematic and static ones report the
    // stored mass here.
    if (_useAutoMass && _record && _record->body->GetType() == b2_dynamicBody) return _record->body->GetMass();
    return _mass;
}

void Rigidbody2D::SetMass(float mass) {
    if (!std::isfinite(mass)) return Refuse("mass is not a finite number; it is ignored");
    // A finite mass below the floor is raised, not refused: SetMass(0) stores 0.0001.
    _mass = std::max(mass, kMinimumMass);
    if (_record) _record->simulation->ApplyMass(*_record);
}

void Rigidbody2D::SetUseAutoMass(bool autoMass) {
    _useAutoMass = autoMass;
    if (_record) _record->simulation->ApplyMass(*_record);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return Refuse("gravity scale is not a finite number; it is ignored");
    _gravityScale = scale;
    if (_record) {
        _record->body->SetGravityScale(scale);
        // Box2D does not apply gravity to sleeping bodies and does not wake them when the scale
        // changes, so a resting body would otherwise stay put.
        _record->body->SetAwake(true);
    }
}

void Rigidbody2D::SetDrag(float drag) {
    if (std::string problem = checks::NotNegative("drag", drag); !problem.empty()) return Refuse(problem);
    _drag = drag;
    if (_record) _record->body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (std::string problem = checks::NotNegative("angularDrag", drag); !problem.empty()) return Refuse(problem);
    _angularDrag = drag;
    if (_record) _record->body->SetAngularDamping(drag);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    _constraints = constraints;
    if (!_record) return;
    // freezeRotation() reads _constraints, so the field must be set before this line.
    _record->body->SetFixedRotation(freezeRotation());
    // The anchor for frozen axes is taken from where the body is now, and is renewed on each call.
    _record->frozenPosition = position();
    if (HasConstraint(constraints, RigidbodyConstraints2D::FreezeRotation)) _record->body->SetAngularVelocity(0.0f);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    // The bit is cleared and then set again if asked, which leaves the other constraints
    // untouched. Going through SetConstraints brings the change to the body.
    int bits = static_cast<int>(_constraints) & ~static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    if (freeze) bits |= static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    SetConstraints(static_cast<RigidbodyConstraints2D>(bits));
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    _collisionDetection = mode;
    // Box2D sweeps ordinary dynamic bodies against static and kinematic ones; the bullet flag adds
    // sweeping against other dynamic bodies.
    if (_record) _record->body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    _sleepMode = mode;
    // Only NeverSleep matters to a live body, and forbidding sleep also wakes it. StartAsleep is
    // acted on in Join, so setting it here does not put the body to sleep.
    if (_record) _record->body->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

void Rigidbody2D::SetSharedMaterial(PhysicsMaterial2D* material) {
    _sharedMaterial = material;
    if (_record) _record->simulation->ApplyBodyMaterial(*_record);
}

// A body outside the world counts as awake.
bool Rigidbody2D::IsSleeping() const { return _record && !_record->body->IsAwake(); }

void Rigidbody2D::Sleep() {
    // Box2D also drops the body's velocities and gathered forces when it is put to sleep.
    if (_record) _record->body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (_record) _record->body->SetAwake(true);
}

Vector2 Rigidbody2D::position() const {
    if (!_record) return {transform().position().x, transform().position().y};
    return _record->simulation->ToUnits(_record->body->GetPosition());
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (!Finite(position))
        return Refuse("position " + checks::Text(position) + " is not a finite number; it is ignored");
    if (!_record) return;
    _record->body->SetTransform(_record->simulation->ToMetres(position), _record->body->GetAngle());
    // The anchor moves along, so a frozen axis is held at the new place and not at the old one.
    _record->frozenPosition = position;
    if (_record->body->GetType() != b2_staticBody)
        _record->body->SetAwake(true);
    else {
        // For a static body the transform is written right here, keeping its z. The version is
        // read after the write, so the record matches the transform as this call left it.
        Transform& t = transform();
        t.SetPosition({position.x, position.y, t.position().z});
        _record->writtenPosition = position;
        _record->syncedVersion = t.version();
    }
}

float Rigidbody2D::rotation() const {
    return _record ? _record->body->GetAngle() * kDegrees : transform().eulerAngles().z;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) return Refuse("rotation is not a finite number; it is ignored");
    if (!_record) return;
    // Turns the body in place: Box2D sets position and angle together, so the current position is
    // passed back in.
    _record->body->SetTransform(_record->body->GetPosition(), degrees / kDegrees);
    if (_record->body->GetType() != b2_staticBody) _record->body->SetAwake(true);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (!Finite(position))
        return Refuse("move target " + checks::Text(position) + " is not a finite number; it is ignored");
    // In the world the target goes to the record, otherwise to the fields that Join hands over. A
    // second call before it is used replaces the first target. Position and rotation have separate
    // flags, so either can be requested alone.
    BodyRecord* record = _record;
    (record ? record->moveTarget : _moveTarget) = position;
    (record ? record->hasMoveTarget : _hasMoveTarget) = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) return Refuse("move rotation is not a finite number; it is ignored");
    BodyRecord* record = _record;
    (record ? record->moveRotation : _moveRotation) = degrees;
    (record ? record->hasMoveRotation : _hasMoveRotation) = true;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!Finite(force)) return Refuse("force " + checks::Text(force) + " is not a finite number; it is ignored");
    // Only dynamic bodies react to forces. Unlike a move target, a force given outside the world
    // is dropped and not kept for Join.
    if (!_record || _record->body->GetType() != b2_dynamicBody) return;
    b2Vec2 f = _record->simulation->ToMetres(force);
    if (mode == ForceMode2D::Impulse)
        _record->body->ApplyLinearImpulseToCenter(f, true);
    else
        _record->body->ApplyForceToCenter(f, true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (!Finite(force) || !Finite(position))
        return Refuse("force or its position is not a finite number; it is ignored");
    if (!_record || _record->body->GetType() != b2_dynamicBody) return;
    // The position is a point in the world, not relative to the body. A force whose line misses
    // the centre of mass also makes the body spin.
    b2Vec2 f = _record->simulation->ToMetres(force), p = _record->simulation->ToMetres(position);
    if (mode == ForceMode2D::Impulse)
        _record->body->ApplyLinearImpulse(f, p, true);
    else
        _record->body->ApplyForce(f, p, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!std::isfinite(torque)) return Refuse("torque is not a finite number; it is ignored");
    if (!_record || _record->body->GetType() != b2_dynamicBody) return;
    // Torque is mass x length squared per time squared: two factors of the scale.
    float t = torque / (_record->simulation->unitsPerMetre() * _record->simulation->unitsPerMetre());
    // With 100 units per metre a torque of 20000 arrives here as 2. The `true` wakes a sleeping
    // body, which would otherwise ignore the call.
    if (mode == ForceMode2D::Impulse)
        _record->body->ApplyAngularImpulse(t, true);
    else
        _record->body->ApplyTorque(t, true);
}

bool Rigidbody2D::IsTouching(const Collider2D& collider) const {
    // Without a record the answer is false.
    return _record && _record->simulation->IsTouching(*this, collider);
}

bool Rigidbody2D::IsTouchingLayers(LayerMask mask) const {
    return _record && _record->simulation->IsTouchingLayers(*this, mask);
}

} // namespace engine

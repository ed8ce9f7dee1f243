/*
 * Jitters objects at random around recorded start values for a set time, then puts them back, and
 * can place pooled debris along with the shake. Start records the values that the Shake routine
 * uses as its centre, so they must exist before its first step. StartShake replaces a running
 * shake, raises the event and, unless externalEventCall is set, places the debris. Read and Write
 * hide whether position or scale is shaken, so the routine is the same for both.
 */
#include "world/motion/ShakeTransform.h"

#include "core/effects/Particles.h"
#include "core/pools/Pool.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

void ShakeTransform::Start() {
    // Start can run twice, once from an early StartShake; clearing first keeps the entries in line
    // with shakeObjects.
    _startPos.clear();
    if (shakeObjects.empty()) {
        _startPos.push_back(Read(gameObject()));
        return;
    }
    // An empty reference still gets a zero entry, so that _startPos[i] belongs to shakeObjects[i].
    for (const auto& object : shakeObjects) _startPos.push_back(object ? Read(*object) : engine::Vector3{});
}

engine::Vector3 ShakeTransform::Read(engine::GameObject& object) const {
    return shakeScale ? object.transform().localScale() : object.transform().position();
}

void ShakeTransform::Write(engine::GameObject& object, engine::Vector3 value) const {
    if (shakeScale)
        object.transform().SetLocalScale(value);
    else
        object.transform().SetPosition(value);
}

engine::Vector3 ShakeTransform::RandomInsideUnitSphere() const {
    // Draws points in the cube from -1 to 1 and rejects those outside the sphere, which avoids
    // crowding toward the corners. About 52% of the cube lies inside, so two tries are usual.
    while (true) {
        engine::Vector3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                          engine::Random::Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

void ShakeTransform::StartShake() {
    // Debris still waiting on its delay is a routine too, so a new shake drops what an earlier one
    // had pending.
    StopAllRoutines();
    if (_startPos.empty()) Start(); // started before its first frame
    StartRoutine(Shake());
    OnShakeEvent.Invoke();
    if (!externalEventCall) RenderDebris();
}

void ShakeTransform::StopShake() {
    StopAllRoutines();
    _timer = 0.0f;
    _shaking = false;
}

engine::Routine ShakeTransform::Shake() {
    _shaking = true;
    _timer = 0.0f;
    // Checked before each pass, so a time of 0 goes straight to the restore below.
    while (_timer < time) {
        _timer += engine::Time::deltaTime();
        if (shakeObjects.empty()) {
            // The offset is taken from the recorded start and not from the last place, so it
            // cannot drift: with distance 0.1 the object stays within 0.1 of its start.
            Write(gameObject(), _startPos[0] + RandomInsideUnitSphere() * distance);
        } else {
            // The second bound covers objects added to the list after the starts were recorded;
            // they are left unshaken.
            for (std::size_t i = 0; i < shakeObjects.size() && i < _startPos.size(); ++i)
                if (shakeObjects[i]) Write(*shakeObjects[i], _startPos[i] + RandomInsideUnitSphere() * distance);
        }
        if (delayBetweenShakes > 0.0f)
            co_await engine::WaitForSeconds{delayBetweenShakes};
        else
            co_await engine::NextFrame{};
    }
    if (shakeObjects.empty()) {
        Write(gameObject(), _startPos[0]);
    } else {
        for (std::size_t i = 0; i < shakeObjects.size() && i < _startPos.size(); ++i)
            if (shakeObjects[i]) Write(*shakeObjects[i], _startPos[i]);
    }
    _shaking = false;
}

void ShakeTransform::RenderDebris() {
    if (shakeParticlesDebrisPrefabName.empty()) return;
    if (!useMultiplePoints) {
        PlaceDebris(transform().position());
        return;
    }
    for (const auto& point : particlePoints) {
        if (!point) continue;
        // The position is read before the delay, so debris appears where the point was when the
        // shake started, even if the point moves meanwhile.
        engine::Vector3 at = point->transform().position();
        if (delayParticles)
            StartRoutine(DelayedDebris(at, static_cast<float>(engine::Random::Range(delayStartTime, delayEndTime))));
        else
            PlaceDebris(at);
    }
}

engine::Routine ShakeTransform::DelayedDebris(engine::Vector3 at, float delay) {
    co_await engine::WaitForSeconds{delay};
    PlaceDebris(at);
}

void ShakeTransform::PlaceDebris(engine::Vector3 at) {
    Pool* pool = Pool::singleton.Get();
    engine::GameObject* debris = pool ? pool->Get(shakeParticlesDebrisPrefabName) : nullptr;
    if (!debris) return;
    // Placed before it is switched on and played, so that the effect starts at the new spot.
    debris->transform().SetPosition(at);
    debris->SetActive(true);
    if (auto* particles = debris->GetComponent<Particles>()) particles->PlayParticles();
}

void ShakeTransform::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ShakeTransform, engine::Behaviour>("ShakeTransform")
        .Field("shakeScale", &ShakeTransform::shakeScale)
        .Field("time", &ShakeTransform::time)
        .Field("distance", &ShakeTransform::distance)
        .Field("delayBetweenShakes", &ShakeTransform::delayBetweenShakes)
        .Field("shakeObjects", &ShakeTransform::shakeObjects)
        .Field("externalEventCall", &ShakeTransform::externalEventCall)
        .Field("useMultiplePoints", &ShakeTransform::useMultiplePoints)
        .Field("shakeParticlesDebrisPrefabName", &ShakeTransform::shakeParticlesDebrisPrefabName)
        .Field("particlePoints", &ShakeTransform::particlePoints)
        .Field("delayParticles", &ShakeTransform::delayParticles)
        .Field("delayStartTime", &ShakeTransform::delayStartTime)
        .Field("delayEndTime", &ShakeTransform::delayEndTime)
        .Field("OnShakeEvent", &ShakeTransform::OnShakeEvent)
        .Method("StartShake", &ShakeTransform::StartShake)
        .Method("StopShake", &ShakeTransform::StopShake);
}

/*
 * Jitters objects by writing a random offset from a remembered start value, so offsets do not add
 * up and the last step can put each object back. StartShake resets the timer, takes the first step
 * itself, fires the event and places or queues debris; Update then releases queued debris and
 * takes the later steps. The start values match shakeObjects by index, so the list must keep its
 * order after Start.
 */
#include "world/motion/ShakeTransform.h"

#include "core/effects/Particles.h"
#include "core/pools/Pool.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace {
// Frame times can fall just short of a due time: with due at 2.0, a now of 1.9999995 counts as
// reached.
constexpr double kDueSlack = 1e-6; // a wait that ends on a frame ends in that frame
} // namespace

void ShakeTransform::Start() {
    _startPos.clear();
    // StartShake empties the queue first and RenderDebris adds at most one entry per point, so
    // this room is enough while particlePoints does not grow.
    _pendingDebris.reserve(particlePoints.size());
    if (shakeObjects.empty()) {
        _startPos.push_back(Read(gameObject()));
        return;
    }
    // An unset object still gets a zero entry, which keeps the later indices matched; the writes
    // skip it.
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

// Draws points in the cube from -1 to 1 and keeps the first one inside the sphere, so no direction
// is favoured: (1, 1, 0) has squared length 2 and is drawn again.
engine::Vector3 ShakeTransform::RandomInsideUnitSphere() const {
    while (true) {
        engine::Vector3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                          engine::Random::Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

// With a time of 0 or less the first step ends the shake at once, yet the event and the debris
// still follow.
void ShakeTransform::StartShake() {
    _pendingDebris.clear();
    if (_startPos.empty()) Start(); // started before its first frame
    _shaking = true;
    _timer = 0.0f;
    ShakeStep(); // the first jitter at once
    OnShakeEvent.Invoke();
    if (!externalEventCall) RenderDebris();
}

void ShakeTransform::StopShake() {
    _pendingDebris.clear();
    _timer = 0.0f;
    _shaking = false;
}

// A step a frame, or one each delayBetweenShakes; no routine, so starting a shake allocates nothing.
void ShakeTransform::Update() {
    const double now = engine::Time::time();
    // Runs even when no shake is on, since debris may fall due after the last jitter.
    for (std::size_t i = 0; i < _pendingDebris.size();) {
        if (now + kDueSlack < _pendingDebris[i].due) {
            ++i;
            continue;
        }
        // Copied before the erase removes the entry; i then stands at the next one, so it is not
        // advanced.
        const engine::Vector3 at = _pendingDebris[i].at;
        _pendingDebris.erase(_pendingDebris.begin() + static_cast<std::ptrdiff_t>(i));
        PlaceDebris(at);
    }
    if (!_shaking || (delayBetweenShakes > 0.0f && now + kDueSlack < _nextStepAt)) return;
    ShakeStep();
}

void ShakeTransform::ShakeStep() {
    if (_timer >= time) {
        if (shakeObjects.empty()) {
            Write(gameObject(), _startPos[0]);
        } else {
            for (std::size_t i = 0; i < shakeObjects.size() && i < _startPos.size(); ++i)
                if (shakeObjects[i]) Write(*shakeObjects[i], _startPos[i]);
        }
        _shaking = false;
        return;
    }
    // Adds one frame's time per step, so spaced jitters stretch the shake: with time 1, frames of
    // 0.02 s and a delay of 0.1 s, about 50 steps take about 5 s.
    _timer += engine::Time::deltaTime();
    if (shakeObjects.empty()) {
        Write(gameObject(), _startPos[0] + RandomInsideUnitSphere() * distance);
    } else {
        for (std::size_t i = 0; i < shakeObjects.size() && i < _startPos.size(); ++i)
            if (shakeObjects[i]) Write(*shakeObjects[i], _startPos[i] + RandomInsideUnitSphere() * distance);
    }
    if (delayBetweenShakes > 0.0f) _nextStepAt = engine::Time::time() + delayBetweenShakes;
}

void ShakeTransform::RenderDebris() {
    if (shakeParticlesDebrisPrefabName.empty()) return;
    if (!useMultiplePoints) {
        PlaceDebris(transform().position());
        return;
    }
    for (const auto& point : particlePoints) {
        if (!point) continue;
        // Taken now, so delayed debris appears where the point was when the shake started.
        engine::Vector3 at = point->transform().position();
        if (delayParticles)
            _pendingDebris.push_back(
                {at, engine::Time::time() + static_cast<double>(engine::Random::Range(delayStartTime, delayEndTime))});
        else
            PlaceDebris(at);
    }
}

void ShakeTransform::PlaceDebris(engine::Vector3 at) {
    Pool* pool = Pool::singleton.Get();
    engine::GameObject* debris = pool ? pool->Get(shakeParticlesDebrisPrefabName) : nullptr;
    if (!debris) return;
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

/*
 * Runs a platform's break and rebuild cycle as a loop between this component and the state
 * behaviours on its animator. BreakObject sets the breaking look; when that clip has played,
 * CollapsePlatform starts a count that Update finishes by dropping the look and the collider. The
 * collapsed clip's end calls RespawnPlatform, whose count leads to the rebuilding look, and that
 * clip's end calls ReactivatePlatform. Both counts share one timer.
 */
#include "world/breakables/BreakablePlatform.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

namespace {
constexpr int kWhole = 0;
constexpr int kBreaking = 1;
constexpr int kCollapsed = 2;
constexpr int kRebuilding = 3;
} // namespace

void BreakablePlatform::Awake() {
    _animator = GetComponent<engine::Animator>();
    _box2d = GetComponent<engine::BoxCollider2D>();
}

void BreakablePlatform::Start() {
    if (!_animator) Awake(); // parts added after this one
    ReactivatePlatform();
}

void BreakablePlatform::OnEnable() {
    // The first enable comes before Start, which does the reset itself; later enables bring a
    // platform switched off mid-cycle back to its whole look.
    if (started()) ReactivatePlatform();
}

void BreakablePlatform::Look(int regular) {
    if (!_animator || environmentType == EnvironmentType::Swamp) return;
    // A Snow platform that is rebuilding gets 3 + 4 = 7.
    _animator->SetInteger("AnimState", environmentType == EnvironmentType::Snow ? regular + 4 : regular);
}

void BreakablePlatform::BreakObject() { Look(kBreaking); }

void BreakablePlatform::CollapsePlatform() {
    // The state behaviour calls this on each update after its clip has ended. Without the guard
    // the timer would go back to zero every time and never pass breakTime.
    if (_collapse) return;
    _timer = 0.0f;
    _collapse = true;
}

void BreakablePlatform::RespawnPlatform() {
    if (_rebuild) return;
    _timer = 0.0f;
    _rebuild = true;
}

void BreakablePlatform::ReactivatePlatform() {
    Look(kWhole);
    if (_box2d) _box2d->SetEnabled(true);
}

void BreakablePlatform::Collapse() {
    Look(kCollapsed);
    if (_box2d) _box2d->SetEnabled(false);
}

void BreakablePlatform::Update() {
    if (_collapse) {
        _timer += engine::Time::deltaTime();
        if (_timer > breakTime) {
            _timer = 0.0f;
            _collapse = false;
            Collapse();
        }
    }
    if (_rebuild) {
        _timer += engine::Time::deltaTime();
        if (_timer > respawnTime) {
            _timer = 0.0f;
            _rebuild = false;
            // The collider stays off while the rebuilding clip plays; ReactivatePlatform turns it
            // on.
            Look(kRebuilding);
        }
    }
}

void BreakablePlatform::Reflect(engine::TypeRegistry& registry) {
    registry.Add<BreakablePlatform, engine::Behaviour>("BreakablePlatform")
        .Field("environmentType", &BreakablePlatform::environmentType)
        .Field("breakTime", &BreakablePlatform::breakTime)
        .Field("respawnTime", &BreakablePlatform::respawnTime)
        .Method("BreakObject", &BreakablePlatform::BreakObject);
}

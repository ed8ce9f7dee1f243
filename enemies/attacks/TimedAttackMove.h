#pragma once

#include "core/values/References.h"
#include "enemies/movement/TimedLeg.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class Rigidbody2D;
class TypeRegistry;
} // namespace engine
class TrailEffect;

// What the dash and the two lunges share: the difficulty, the trail, the leg timed in game time,
// and the completion, reported at once or `delayTime` seconds later.
class TimedAttackMove : public engine::Behaviour {
public:
    StringReference gameDifficulty;
    bool delayAfterAttack = false;
    engine::Ref<TrailEffect> trail;
    float delayTime = 1.0f;
    engine::Event<> OnAttackCompleted;

    bool delayedCompletionArmed() const { return _delayAttackCompleted; }

    void Awake() override;
    // Reports the end at once.
    void DelayAttackCompleted() { OnAttackCompleted.Invoke(); }

    static void Reflect(engine::TypeRegistry& registry);

protected:
    bool Easy() const { return gameDifficulty.Variable && gameDifficulty.Value() == "easy"; }
    // Moves the body along the leg toward `end` and steps the trail; true once it is within
    // `arrival` (a squared distance) of the end.
    bool Advance(engine::Vector3 end, float speed, float arrivalSquared);
    // Reports the end now, or arms the delayed report.
    void Complete();
    void DisarmCompletion();
    // Runs the delayed report; called first in every frame.
    void RunDelayedCompletion();
    void SetAnimState(int state);
    // Finds the body and the animator on the own object, else (with `searchChildren`) below it.
    void FindParts(bool searchChildren);

    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Rigidbody2D> _rb2d;
    engine::Ref<engine::Animator> _animator;
    TimedLeg _leg;
    bool _delayAttackCompleted = false;
    float _timer = 0.0f;
};

// Arrival closer than 0.1 units.
inline constexpr float kArrivalSquared = 0.010000001f;

#pragma once

#include "enemies/ai/AIAbstractData.h"
#include "engine/math/Vector2.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

// An action the edge sensors can halt: a gap or a wall ahead stops it and sends the brain back to
// its default state; it re-arms 0.5 s later, or at once when the last blocking condition clears.
class EdgeStoppableAction : public AIAction {
protected:
    void StopOnGap(bool& stop, bool& onGap, bool& onWall, bool hittingGround);
    void StopOnWall(bool& stop, bool& onGap, bool& onWall, bool hittingWall);

    // Unit vector from own position toward the target (zero when they coincide).
    engine::Vector2 DirectionToTarget() const;
    engine::Vector2 PointOfInterest() const;
    void SetDirection(engine::Vector2 direction);

    engine::WaitForSeconds _stepWait{0.5f};

public:
    void Update() override;

private:
    void Halt(bool& stop);

    // The stop flag waiting to be re-armed, and when (game time). A timer rather than a routine:
    // edges come often and must not touch the heap.
    bool* _reArm = nullptr;
    float _reArmAt = 0.0f;
};

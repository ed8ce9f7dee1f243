#pragma once

#include "enemies/movement/PatrolBase.h"
#include "enemies/movement/TimedLeg.h"

// Glides the enemy from point to point by a time-based interpolation, easing into each point,
// with a new pause drawn at every point when set to.
class AgentSmoothPatrol : public PatrolBase {
public:
    int animationState = 0;
    bool playOnStart = false;
    float startTime = 0.0f;
    float journeyLength = 0.0f;

    float delayTime() const { return _delayWaitTime; }

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

    void CanPatrol(bool val);

    static void Reflect(engine::TypeRegistry& registry);

private:
    void StartLeg();
    void NextTarget();

    float _fractionOfJourney = 0.0f;
    float _delayWaitTime = 0.0f;
    float _timer = 0.0f;
};

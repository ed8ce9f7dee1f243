/*
 * Remembers a platform and where it was at boarding, then applies the difference to the agent's
 * root object on leaving.
 */
#include "hero/detectors/PlatformRide.h"

#include "core/data/AgentDataSO.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "hero/Agent.h"

void PlatformRide::Board(engine::Transform& on) {
    platform = &on;
    boardedAt = on.position();
}

void PlatformRide::Leave(Agent* agent) {
    engine::Transform* on = platform.Get();
    // A missing or inactive platform gives no carry, yet the ride is still cleared and gravity
    // restored.
    if (on && agent && on->gameObject().activeInHierarchy()) {
        const engine::Vector3 moved = on->position() - boardedAt;
        if (moved.x != 0.0f || moved.y != 0.0f) agent->RootObject().transform().Translate(moved);
    }
    platform.Reset();
    if (agent && agent->rb2d && agent->agentData) agent->rb2d->SetGravityScale(agent->agentData->playerGravity);
}

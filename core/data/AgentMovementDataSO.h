#pragma once

#include "engine/asset/Asset.h"

namespace engine {
class TypeRegistry;
}
class SimpleAudioEvent;

// Movement tuning of walking enemies. Their movement keeps the speed within 0..MaxSpeed.
class AgentMovementDataSO : public engine::DataAsset {
public:
    int AnimationState = 0;
    float MaxSpeed = 80;
    float NormalSpeed = 80;
    float WaterSpeed = 40;
    float SprintSpeed = 5;
    float Acceleration = 5;                     // per second while there is movement input
    float Decelartion = 5;                      // per second while there is none
    SimpleAudioEvent* WalkAudioEvent = nullptr; // nothing reads it

    static void Reflect(engine::TypeRegistry& registry);
};

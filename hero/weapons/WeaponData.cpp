#include "hero/weapons/WeaponData.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace WeaponSystem {

void WeaponData::Reflect(engine::TypeRegistry& registry) {
    registry.Add<WeaponData, engine::DataAsset>("WeaponData")
        .Field("weaponName", &WeaponData::weaponName)
        .Field("idleAnimationSpeed", &WeaponData::idleAnimationSpeed)
        .Field("moveAnimationSpeed", &WeaponData::moveAnimationSpeed)
        .Field("fallingAnimationSpeed", &WeaponData::fallingAnimationSpeed)
        .Field("crouchMoveAnimationSpeed", &WeaponData::crouchMoveAnimationSpeed)
        .Field("climbAnimationSpeed", &WeaponData::climbAnimationSpeed)
        .Field("doubleJumpAnimationSpeed", &WeaponData::doubleJumpAnimationSpeed)
        .Field("wallSlideAnimationSpeed", &WeaponData::wallSlideAnimationSpeed)
        .Field("hangAnimationSpeed", &WeaponData::hangAnimationSpeed)
        .Field("stepFramesData", &WeaponData::stepFramesData)
        .Field("crouchStepFramesData", &WeaponData::crouchStepFramesData)
        .Field("climbFramesData", &WeaponData::climbFramesData)
        .Field("idleSequence", &WeaponData::idleSequence)
        .Field("runSequence", &WeaponData::runSequence)
        .Field("fallSequence", &WeaponData::fallSequence)
        .Field("doubleJumpSequence", &WeaponData::doubleJumpSequence)
        .Field("crouchSequence", &WeaponData::crouchSequence)
        .Field("crouchMoveSequence", &WeaponData::crouchMoveSequence)
        .Field("jumpSequence", &WeaponData::jumpSequence)
        .Field("jumpAscendSequence", &WeaponData::jumpAscendSequence)
        .Field("wallSlideSequence", &WeaponData::wallSlideSequence)
        .Field("hangingSequence", &WeaponData::hangingSequence)
        .Field("ladderClimbSequence", &WeaponData::ladderClimbSequence);
}

std::string WeaponData::CheckSequences() const {
    const std::pair<const char*, const Sequence*> sequences[] = {
        {"idleSequence", &idleSequence},
        {"runSequence", &runSequence},
        {"fallSequence", &fallSequence},
        {"doubleJumpSequence", &doubleJumpSequence},
        {"crouchSequence", &crouchSequence},
        {"crouchMoveSequence", &crouchMoveSequence},
        {"jumpSequence", &jumpSequence},
        {"jumpAscendSequence", &jumpAscendSequence},
        {"wallSlideSequence", &wallSlideSequence},
        {"hangingSequence", &hangingSequence},
        {"ladderClimbSequence", &ladderClimbSequence},
    };
    for (const auto& [name, sequence] : sequences) {
        if (sequence->empty()) return std::string(name) + " has no frames";
        for (const engine::Sprite* sprite : *sequence) {
            if (!sprite) return std::string(name) + " has an empty frame";
        }
    }
    return {};
}

} // namespace WeaponSystem

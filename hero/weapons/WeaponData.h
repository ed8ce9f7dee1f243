#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
class TypeRegistry;
} // namespace engine

namespace WeaponSystem {

// A weapon of the hero. So far it carries what the hero's states need to draw the hero holding
// it: sprite sequences, their speeds and the frames that make a footstep. Two weapons are the same
// weapon when their names are equal.
class WeaponData : public engine::DataAsset {
public:
    using Sequence = std::vector<engine::Sprite*>;

    std::string weaponName;
    float idleAnimationSpeed = 1;
    float moveAnimationSpeed = 1;
    float fallingAnimationSpeed = 1;
    float crouchMoveAnimationSpeed = 1;
    float climbAnimationSpeed = 1;
    float doubleJumpAnimationSpeed = 1;
    float wallSlideAnimationSpeed = 1;
    float hangAnimationSpeed = 1;
    engine::Vector2 stepFramesData;
    engine::Vector2 crouchStepFramesData;
    // The two climb frames that make a climbing step's sound.
    engine::Vector2 climbFramesData;
    Sequence idleSequence;
    Sequence runSequence;
    Sequence fallSequence;
    Sequence doubleJumpSequence;
    Sequence crouchSequence;
    Sequence crouchMoveSequence;
    Sequence jumpSequence;
    Sequence jumpAscendSequence;
    Sequence wallSlideSequence;
    Sequence hangingSequence;
    Sequence ladderClimbSequence;

    bool Equals(const WeaponData* other) const { return other && other->weaponName == weaponName; }

    static void Reflect(engine::TypeRegistry& registry);
    // Empty when every sequence the states draw has a frame; else which one has none.
    std::string CheckSequences() const;
};

} // namespace WeaponSystem

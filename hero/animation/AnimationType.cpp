/*
 * Maps an animation type to the name of its animator state through a constant table, with the
 * type's numeric value as the index. The names are literals, so the returned pointer stays valid
 * for the whole run and nobody has to free it.
 */
#include "hero/animation/AnimationType.h"

#include <array>

namespace {
// The order must follow the enum: a value inserted there without its name here shifts the names
// after it by one. Too many names fail to compile, but too few do not, because the remaining
// entries are filled with nullptr.
constexpr std::array<const char*, kAnimationTypeCount> kStateNames = {
    "Player_Die",
    "Player_Knockback",
    "Player_Idle",
    "Player_Idle_Fire",
    "Player_Idle_Sword",
    "Player_Ground_Shoot",
    "Player_Ground_Shoot_Open_Fist",
    "Player_Jump_Shoot",
    "Player_Jump_Ascend_Sword_Attack",
    "Player_Jump_Shoot_Open_Fist",
    "Player_Jump_Forward_Shoot",
    "Player_Jump_Forward_Shoot_Open_Fist",
    "Player_Run",
    "Player_Run_Fire",
    "Player_Run_Sword",
    "Player_Jump",
    "Player_Jump_Fire",
    "Player_Jump_Ascend_with_Sword",
    "Player_Jump_Forward",
    "Player_Jump_Forward_Fire",
    "Player_Jump_Forward_with_Sword",
    "Player_Jump_Spin",
    "Player_Jump_Descend",
    "Player_Jump_Descend_Fire",
    "Player_Jump_Descend_with_Sword",
    "Player_Jump_Descend_Shoot",
    "Player_Jump_Descend_Sword_Attack",
    "Player_Jump_Descend_Shoot_Open_Fist",
    "Player_Climb",
    "Player_Climb_Descend",
    nullptr, // land plays nothing
    "Player_Crouch",
    "Player_Crouch_Fire",
    "Player_Crouch_with_Sword",
    "Player_Crouch_Walk",
    "Player_Crouch_Walk_Fire",
    "Player_Crouch_Walk_Sword",
    "Player_Crouch_Shoot",
    "Player_Crouch_Sword_Attack",
    "Player_Crouch_Shoot_Open_Fist",
    "Player_Pushing",
    "Player_Wall_Slide",
    "Player_Wall_Slide_Fire",
    "Player_Wall_Slide_with_Sword",
    "Player_Wall_Slide_Sword_Attack",
    "Player_Wall_Slide_Shoot",
    "Player_Wall_Slide_Shoot_Open_Fist",
    "Player_Switch_Hit",
    "Player_Sword_Attack_1",
    "Player_Sword_Attack_2",
    "Player_Sword_Attack_3",
    "Player_Dash",
    "Player_Win_Pose",
};
} // namespace

// Value 2 gives "Player_Idle". A null result means either a value outside the table or a type
// without a state, so test it before making a string from it.
const char* AnimatorStateName(AnimationType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kAnimationTypeCount) return nullptr;
    return kStateNames[static_cast<std::size_t>(index)];
}

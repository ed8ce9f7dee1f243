#pragma once

// The kinds of hero state the factory hands out.
enum class StateType {
    Idle = 0,
    Move = 1,
    Fall = 2,
    Climb = 3,
    Jump = 4,
    DoubleJump = 5,
    JumpPadJump = 6,
    GroundAttack = 7,
    Hit = 8,
    Die = 9,
    Crouch = 10,
    CrouchWalk = 11,
    CrouchAttack = 12,
    Dash = 13,
    WallSlide = 14,
    WallSlideAttack = 15,
    WallJump = 16,
    Pushing = 17,
    SwitchPressed = 18,
    AutoRun = 19,
    JumpAttack = 20,
    Ending = 21,
    Hanging = 22,
    HangingAttack = 23,
};

// The kind's name, or nullptr for a value outside the enumeration.
const char* StateTypeName(StateType type);

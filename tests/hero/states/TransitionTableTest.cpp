/*
 * Checks the hero's state changes as a table: each row names a starting state, the jumps used,
 * what the detectors report, an input and the state expected next. A single test body writes the
 * flags straight into the detectors, enters the starting state, delivers the input and compares
 * state names. It does not step the world in between, so the detectors get no frame in which to
 * replace the reported flags. The rows are split into ground, air and wall groups.
 */
#include "hero/detectors/CeilingDetector.h"
#include "hero/detectors/GroundDetector.h"
#include "hero/detectors/SideDetectors.h"
#include "hero/input/AgentInput.h"
#include "tests/hero/HeroWorld.h"

namespace {
// What the detectors report when the input arrives.
struct Flags {
    // The defaults describe a hero on open, solid ground, which is why kGround needs no values.
    bool grounded = true;
    bool oneWay = false;
    bool wallLeft = false;
    bool wallRight = false;
    bool pushable = false;
    bool ceiling = false;
};

// Frame: one state update with the flags as reported.
enum class Press { Move, Jump, Frame };

struct Row {
    // Also becomes part of the test's name through RowName, so two rows in one group must still
    // differ after every sign other than a letter or digit has turned into an underscore.
    const char* name;
    StateType from;
    // Jumps already used, not jumps left.
    int jumpCount;
    Flags flags;
    engine::Vector2 input;
    Press press;
    const char* expected;
};

constexpr Flags kGround{};
// The values follow the field order of Flags: grounded, one-way, wall left, wall right, pushable,
// ceiling. A field added in the middle would silently shift the meaning of these constants.
constexpr Flags kAir{false};
constexpr Flags kOneWay{true, true};
constexpr Flags kCeiling{true, false, false, false, false, true};
constexpr Flags kPushRight{true, false, false, true, true};
constexpr Flags kWallRightInAir{false, false, false, true};
constexpr Flags kPushRightInAir{false, false, false, true, true};

// Where an input is refused, the expected state is the starting one: a jump from Idle under a
// ceiling is expected to stay in Idle.
const Row kGroundRows[] = {
    {"idle runs", StateType::Idle, 0, kGround, {1, 0}, Press::Move, "Move"},
    {"idle crouches", StateType::Idle, 0, kGround, {0, -1}, Press::Move, "Crouch"},
    {"idle in the air does not crouch", StateType::Idle, 0, kAir, {0, -1}, Press::Move, "Idle"},
    {"idle jumps", StateType::Idle, 0, kGround, {0, 0}, Press::Jump, "Jump"},
    {"no jump under a ceiling", StateType::Idle, 0, kCeiling, {0, 0}, Press::Jump, "Idle"},
    {"no jump holding down", StateType::Idle, 0, kGround, {0, -1}, Press::Jump, "Idle"},
    {"down and jump on a one-way ledge drops", StateType::Idle, 0, kOneWay, {0, -1}, Press::Jump, "Idle"},
    {"run to crouch", StateType::Move, 0, kGround, {0, -1}, Press::Move, "Crouch"},
    {"run to crawl", StateType::Move, 0, kGround, {1, -1}, Press::Move, "CrouchWalk"},
    {"run into a crate pushes", StateType::Move, 0, kPushRight, {1, 0}, Press::Move, "Pushing"},
    {"run away from a crate", StateType::Move, 0, kPushRight, {-1, 0}, Press::Move, "Move"},
    {"run jumps", StateType::Move, 0, kGround, {1, 0}, Press::Jump, "Jump"},
    {"crouch stands up", StateType::Crouch, 0, kGround, {0, 0}, Press::Move, "Idle"},
    {"crouch under a ceiling stays", StateType::Crouch, 0, kCeiling, {0, 0}, Press::Move, "Crouch"},
    {"crouch crawls", StateType::Crouch, 0, kGround, {1, -1}, Press::Move, "CrouchWalk"},
    {"crouch under a ceiling crawls", StateType::Crouch, 0, kCeiling, {1, 0}, Press::Move, "CrouchWalk"},
    {"crawl stands up", StateType::CrouchWalk, 0, kGround, {0, 0}, Press::Move, "Idle"},
    {"crawl stops", StateType::CrouchWalk, 0, kGround, {0, -1}, Press::Move, "Crouch"},
    {"crawl under a ceiling stops", StateType::CrouchWalk, 0, kCeiling, {0, 0}, Press::Move, "Crouch"},
    {"push stops", StateType::Pushing, 0, kPushRight, {0, 0}, Press::Move, "Idle"},
    {"push to crawl", StateType::Pushing, 0, kPushRight, {1, -1}, Press::Move, "CrouchWalk"},
};

// The count decides: from Fall, 1 used jump allows a double jump, while 0 (walked off an edge) and
// 2 allow none. With the jumps used up, a wall still grants one and a crate does not.
const Row kAirRows[] = {
    {"second press double-jumps", StateType::Jump, 1, kAir, {0, 0}, Press::Jump, "DoubleJump"},
    {"jumps used up", StateType::DoubleJump, 3, kAir, {0, 0}, Press::Jump, "DoubleJump"},
    {"used up, a wall gives a jump that catches the wall",
     StateType::DoubleJump,
     3,
     kWallRightInAir,
     {0, 0},
     Press::Jump,
     "WallSlide"},
    {"a crate gives none", StateType::DoubleJump, 3, kPushRightInAir, {0, 0}, Press::Jump, "DoubleJump"},
    {"walked off an edge: no air jump", StateType::Fall, 0, kAir, {0, 0}, Press::Jump, "Fall"},
    {"falling after one jump double-jumps", StateType::Fall, 1, kAir, {0, 0}, Press::Jump, "DoubleJump"},
    {"falling with the jumps used up", StateType::Fall, 2, kAir, {0, 0}, Press::Jump, "Fall"},
    {"jump pad launch takes the double jump", StateType::JumpPadJump, 1, kAir, {0, 0}, Press::Jump, "DoubleJump"},
};

// The Frame rows have no input; the change comes from the state's own update reading the flags.
const Row kWallRows[] = {
    {"falling onto a wall slides", StateType::Fall, 1, kWallRightInAir, {0, 0}, Press::Frame, "WallSlide"},
    {"falling against a crate keeps falling", StateType::Fall, 1, kPushRightInAir, {0, 0}, Press::Frame, "Fall"},
    {"a slide jumps off the wall", StateType::WallSlide, 0, kWallRightInAir, {0, 0}, Press::Jump, "WallJump"},
    {"a slide that leaves the wall falls", StateType::WallSlide, 0, kAir, {0, 0}, Press::Frame, "Fall"},
    {"a slide reaching the ground stands", StateType::WallSlide, 0, kPushRight, {0, 0}, Press::Frame, "Idle"},
};

class TransitionTableTest : public HeroWorld, public ::testing::WithParamInterface<Row> {
protected:
    void Report(const Flags& f) {
        GroundDetector& ground = *agent->groundDetector;
        ground.isGrounded = f.grounded;
        ground.onOneWayPlatform = f.oneWay;
        SideDetectors& sides = *agent->sideDetectors;
        sides.isHittingLeftObject = f.wallLeft;
        sides.isHittingRightObject = f.wallRight;
        // Derived as follows: a crate counts as an object being hit but not as a wall. With
        // kPushRight, isHittingObject is true and onWall is false; with kWallRightInAir both are
        // true.
        sides.isHittingObject = f.wallLeft || f.wallRight;
        sides.onPushable = f.pushable;
        sides.onWall = sides.isHittingObject && !f.pushable;
        agent->ceilingDetector->isHittingCeiling = f.ceiling;
    }
};

TEST_P(TransitionTableTest, NextState) {
    const Row& row = GetParam();
    // Reported before the transition, so that the starting state sees the row's surroundings while
    // it is being entered.
    Report(row.flags);
    agent->TransitionToState(Kind(row.from));
    // Entering a state may lead straight on to another one. The assertion stops the row there,
    // because its result would then say nothing about the starting state.
    ASSERT_TRUE(In(row.from)) << row.name;
    // Set after the transition, since entering a jump state may change the count itself.
    Data().jumpCount = row.jumpCount;
    Report(row.flags); // entering may have changed them
    // A jump press carries no direction, so the held direction has to be in the input data
    // already; the rows that hold down while jumping need this.
    agent->agentInputData->MovementVector = row.input;
    AgentInput& input = *agent->agentInput;
    if (row.press == Press::Move)
        input.OnMovement(row.input);
    else if (row.press == Press::Jump)
        input.OnJumpPressed();
    else
        agent->currentState->StateUpdate();
    EXPECT_EQ(StateName(), row.expected) << row.name;
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name;
    // GoogleTest accepts only letters, digits and underscores here, so "run to crawl" becomes
    // "run_to_crawl". The cast is needed because isalnum is undefined for negative char values.
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// Each group has its own prefix, so row names need to be unique only within their group.
INSTANTIATE_TEST_SUITE_P(Ground, TransitionTableTest, ::testing::ValuesIn(kGroundRows), RowName);
INSTANTIATE_TEST_SUITE_P(Air, TransitionTableTest, ::testing::ValuesIn(kAirRows), RowName);
INSTANTIATE_TEST_SUITE_P(Wall, TransitionTableTest, ::testing::ValuesIn(kWallRows), RowName);
} // namespace

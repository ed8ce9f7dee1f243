#include "hero/input/AgentInput.h"
#include "hero/states/GroundAttackState.h"
#include "hero/states/JumpAttackState.h"
#include "hero/weapons/AgentWeaponManager.h"
#include "hero/weapons/WeaponData.h"
#include "tests/hero/HeroWorld.h"

namespace {
// The ground and jump attacks with the hero's weapon set up for each case; the weapon asset is
// shared by the whole run, so what a case changes is put back afterwards.
class AttackTest : public HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        const WeaponSystem::WeaponData& weapon = *agent->CurrentWeapon();
        _saved = {weapon.numberOfAttacks,      weapon.attackFramesData,     weapon.attackSpeedData,
                  weapon.soundEffectData,      weapon.secondAttackSequence, weapon.thirdAttackSequence,
                  weapon.fourthAttackSequence, weapon.pauseDuringAttack};
    }
    void TearDown() override {
        if (agent && agent->CurrentWeapon()) Restore(*agent->CurrentWeapon());
        HeroWorld::TearDown();
    }
    WeaponSystem::WeaponData& Weapon() { return *agent->CurrentWeapon(); }
    void Restore(WeaponSystem::WeaponData& weapon) const {
        weapon.numberOfAttacks = _saved.numberOfAttacks;
        weapon.attackFramesData = _saved.attackFramesData;
        weapon.attackSpeedData = _saved.attackSpeedData;
        weapon.soundEffectData = _saved.soundEffectData;
        weapon.secondAttackSequence = _saved.secondAttackSequence;
        weapon.thirdAttackSequence = _saved.thirdAttackSequence;
        weapon.fourthAttackSequence = _saved.fourthAttackSequence;
        weapon.pauseDuringAttack = _saved.pauseDuringAttack;
    }
    void PressAttack() { agent->agentInput->OnAttackMobile(); }

    struct Saved {
        int numberOfAttacks;
        std::vector<engine::Vector2> attackFramesData;
        std::vector<float> attackSpeedData;
        std::vector<int> soundEffectData;
        State::Sequence secondAttackSequence, thirdAttackSequence, fourthAttackSequence;
        bool pauseDuringAttack;
    } _saved;
};

// A chain goes on while presses come during each step, and stops at the weapon's count however
// many more presses follow; each step strikes once, the last of a real combo with the final voice.
TEST_F(AttackTest, AGroundComboStrikesOncePerStepUpToTheWeaponsCount) {
    for (int count = 1; count <= 4; ++count) {
        Load();
        WeaponSystem::WeaponData& weapon = Weapon();
        weapon.numberOfAttacks = count;
        weapon.attackFramesData.assign(static_cast<std::size_t>(count), {1, 0});
        weapon.attackSpeedData.assign(static_cast<std::size_t>(count), 1.0f);
        weapon.soundEffectData.assign(static_cast<std::size_t>(count), 0);
        weapon.secondAttackSequence = weapon.thirdAttackSequence = weapon.fourthAttackSequence =
            weapon.firstAttackSequence;
        auto& attack = *static_cast<GroundAttackState*>(Kind(StateType::GroundAttack));
        int strikes = 0;
        int finals = 0;
        attack.VoiceSoundEvent.AddListener(&attack, [&] { ++strikes; });
        attack.VoiceFinalSoundEvent.AddListener(&attack, [&] { ++finals; });
        PressAttack();
        ASSERT_EQ(StateName(), "GroundAttack") << count;
        for (int i = 0; i < 400 && In(StateType::GroundAttack); ++i) {
            PressAttack(); // every frame: the buffer takes one press per step
            world.Step();
        }
        EXPECT_EQ(StateName(), "Idle") << count;
        EXPECT_EQ(strikes + finals, count);
        EXPECT_EQ(finals, count >= 2 ? 1 : 0) << count;
        attack.VoiceSoundEvent.RemoveListener(&attack);
        attack.VoiceFinalSoundEvent.RemoveListener(&attack);
    }
}

struct FreezeRow {
    bool pause;
    bool held; // the hero stays put from the strike to the step's end
};

// A swap press during a strike is ignored; once the strike is over it swaps.
TEST_F(AttackTest, NoWeaponSwapWhileAttacking) {
    auto* sword = world.runtime().assets.Load<WeaponSystem::WeaponData>("data/weapons/Sword.json");
    ASSERT_NE(sword, nullptr);
    agent->agentWeaponManager->AddWeaponData(sword);
    ASSERT_EQ(agent->agentWeaponManager->WeaponCount(), 2);
    const WeaponSystem::WeaponData* held = agent->CurrentWeapon();
    PressAttack();
    world.Step();
    ASSERT_EQ(StateName(), "GroundAttack");
    Tap("q");
    EXPECT_EQ(agent->CurrentWeapon(), held) << "mid-strike";
    for (int i = 0; i < 400 && In(StateType::GroundAttack); ++i) world.Step();
    Tap("q");
    EXPECT_NE(agent->CurrentWeapon(), held) << "after the strike";
    Tap("q");
}

TEST_F(AttackTest, AJumpAttackWithTheFreezeHoldsTheHeroInTheAirFromTheStrike) {
    for (const FreezeRow row : {FreezeRow{true, true}, FreezeRow{false, false}}) {
        Load();
        Weapon().pauseDuringAttack = row.pause;
        Teleport({0, 150, 0});
        world.Step(5);
        auto& attack = *static_cast<JumpAttackState*>(Kind(StateType::JumpAttack));
        bool struck = false;
        attack.VoiceSoundEvent.AddListener(&attack, [&] { struck = true; });
        PressAttack();
        ASSERT_EQ(StateName(), "JumpAttack");
        for (int i = 0; i < 60 && !struck; ++i) world.Step();
        ASSERT_TRUE(struck);
        const engine::Vector3 atStrike = Position();
        world.Step(5);
        ASSERT_EQ(StateName(), "JumpAttack") << "the step is still playing";
        EXPECT_EQ(Position().y == atStrike.y, row.held) << row.pause;
        for (int i = 0; i < 60 && In(StateType::JumpAttack); ++i) world.Step();
        EXPECT_EQ(StateName(), "Fall");
        const float released = Position().y;
        world.Step(3);
        EXPECT_LT(Position().y, released) << "the fall goes on after the step";
        attack.VoiceSoundEvent.RemoveListener(&attack);
    }
}
} // namespace

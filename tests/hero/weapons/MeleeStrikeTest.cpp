/*
 * Lets the hero strike dummies placed at measured distances and checks who is hit, how hard and
 * with what effect; the last test hands him a further weapon. Dummy places the box, the test adds
 * a component with the interfaces it wants struck, and Strike calls PerformAttack on the current
 * weapon directly, with no input or attack state involved. Dummies that are new or switched on
 * again get a world step before the strike, so that the cast can find them.
 */
#include "core/interfaces/IGuardable.h"
#include "core/interfaces/IHittable.h"
#include "core/interfaces/IKnockBack.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "hero/detectors/HangDetector.h"
#include "hero/weapons/AgentWeaponManager.h"
#include "hero/weapons/AssignAgentWeapon.h"
#include "hero/weapons/MeleeWeaponData.h"
#include "tests/hero/HeroWorld.h"

#include <gtest/gtest.h>

namespace {

// A target that may guard, take hits and be knocked back, recording what reached it.
class Target : public engine::Behaviour, public IHittable, public IGuardable, public IKnockBack {
public:
    bool guard = false;
    int hits = 0, damage = 0, guardHits = 0, knockBacks = 0;
    engine::Vector2 knockDirection;

    // Both questions are answered with no, whatever was set, so a second strike in the same test
    // is not refused because of the first.
    bool IsHit() const override { return false; }
    void SetIsHit(bool) override {}
    bool IsInvincible() const override { return false; }
    void SetIsInvincible(bool) override {}
    void GetHit(engine::GameObject*, int weaponDamage, engine::Vector2) override {
        ++hits;
        damage += weaponDamage;
    }
    bool GuardActive() const override { return guard; }
    void SetGuardActive(bool value) override { guard = value; }
    void ActivateGuard() override { guard = true; }
    void DeactivateGuard() override { guard = false; }
    void RegisterGuardHit() override { ++guardHits; }
    void KnockBack(engine::Vector2 direction, float, float) override {
        ++knockBacks;
        knockDirection = direction;
    }
};

// Only takes hits.
class HitOnly : public engine::Behaviour, public IHittable {
public:
    int hits = 0;
    bool IsHit() const override { return false; }
    void SetIsHit(bool) override {}
    bool IsInvincible() const override { return false; }
    void SetIsInvincible(bool) override {}
    void GetHit(engine::GameObject*, int, engine::Vector2) override { ++hits; }
};

class MeleeStrikeTest : public HeroWorld {
protected:
    // Places a box 4 wide and 20 high, dx units along x from the weapon manager: a dx of 9 covers
    // 7 to 11. The layer stays "Enemy" even when the tag differs, because Strike's mask holds that
    // layer alone.
    engine::GameObject& Dummy(const char* name, float dx, const char* tag = "Enemy") {
        engine::Vector3 at = agent->agentWeaponManager->transform().position();
        engine::GameObject& o = world.Create(name);
        o.transform().SetPosition({at.x + dx, at.y, 0});
        o.SetLayer(engine::LayerMask::NameToLayer("Enemy"));
        o.SetTag(tag);
        o.AddComponent<engine::BoxCollider2D>()->SetSize({4, 20});
        return o;
    }
    // This is the weapon's own data, so a field changed through it counts for the next strike and
    // has to be put back by the test.
    WeaponSystem::WeaponData& Fists() { return *agent->CurrentWeapon(); }
    void Strike(int iteration = 1) {
        Fists().PerformAttack(agent, engine::LayerMask::GetMask({"Enemy"}), {1, 0, 0}, 0, iteration);
    }
};

} // namespace

TEST_F(MeleeStrikeTest, TheFirstTargetInTheCircleTakesGuardHitOrKnockBackByWhatItImplements) {
    ASSERT_TRUE(agent->IsGrounded());
    ASSERT_EQ(Fists().weaponName, "Fists");
    // Both boxes reach into the ground strike's 8 + 6 = 14 units, Far's beginning at 11. Far is
    // therefore spared because Near comes first, not because it is out of reach.
    Target* near = Dummy("Near", 9).AddComponent<Target>();
    HitOnly* far = Dummy("Far", 13).AddComponent<HitOnly>();
    world.Step();
    Strike();
    EXPECT_EQ(near->hits, 1);
    EXPECT_EQ(near->damage, Fists().weaponDamage);
    EXPECT_EQ(near->knockBacks, 1);
    EXPECT_EQ(near->knockDirection.x, agent->transform().localScale().x) << "pushed the way the hero faces";
    EXPECT_EQ(far->hits, 0) << "only the first target in the circle";

    near->guard = true;
    Strike(0); // a one-step weapon's ground attack counts from 0
    // The counters run on from the first strike: hits and knock-backs staying at 1 means that the
    // second one added nothing to them.
    EXPECT_EQ(near->guardHits, 1);
    EXPECT_EQ(near->hits, 1) << "a raised guard takes no damage";
    EXPECT_EQ(near->knockBacks, 1) << "and no knock-back";
}

// The cast takes the hang shape while a ledge is in reach, hanging or not; the damage is the
// weapon's own.
TEST_F(MeleeStrikeTest, TheHangShapeServesWhileALedgeIsInReachAndTheDamageIsTheWeapons) {
    WeaponSystem::WeaponData& fists = Fists();
    // The weapon is altered in place below, so its own numbers are kept here and restored at the
    // end.
    const float radius = fists.hangAttackRadius, range = fists.hangAttackRange;
    const int damage = fists.weaponDamage;
    fists.hangAttackRadius = 6;
    fists.hangAttackRange = 30; // well past the ground strike's 8 + 6
    fists.weaponDamage = 3;
    // Far covers 26 to 30, beyond the ground strike but within the hang shape, so a hit on it
    // tells which of the two shapes was cast.
    HitOnly* far = Dummy("Far", 28).AddComponent<HitOnly>();
    Target* counted = Dummy("Counted", 9).AddComponent<Target>();
    // Kept out of the way for now: at 9 it would be the first target and take the hits meant for
    // Far.
    counted->gameObject().SetActive(false);
    world.Step();
    struct Row {
        bool ledge;
        int hits;
    };
    // Without a ledge the cast ends near 14 and Far at 28 gets nothing; with one it reaches 30 and
    // Far is hit once.
    for (const Row& row : {Row{false, 0}, Row{true, 1}}) {
        SCOPED_TRACE(row.ledge);
        far->hits = 0;
        agent->hangDetector->canHang = row.ledge;
        // Checked in both rows, so the change of shape can only come from canHang and not from the
        // hero actually hanging.
        ASSERT_FALSE(agent->AgentIsHanging());
        Strike();
        EXPECT_EQ(far->hits, row.hits);
    }
    // Back to the ground shape, with Counted alone in reach. A single strike has to add exactly
    // the 3 set above.
    agent->hangDetector->canHang = false;
    far->gameObject().SetActive(false);
    counted->gameObject().SetActive(true);
    world.Step();
    Strike();
    EXPECT_EQ(counted->damage, 3);
    fists.hangAttackRadius = radius;
    fists.hangAttackRange = range;
    fists.weaponDamage = damage;
}

TEST_F(MeleeStrikeTest, ATargetAlreadyInsideTheCircleIsStruckAndBreakablesAllTakeTheHit) {
    // At a distance of 0 the box spans -2 to 2 around the weapon, so the cast begins within it
    // instead of running into it.
    HitOnly* inside = Dummy("Inside", 0).AddComponent<HitOnly>();
    world.Step();
    Strike();
    EXPECT_EQ(inside->hits, 1) << "the circle starts inside it";
    // Taken away before the tiles are struck, as it would otherwise still be the first target.
    inside->gameObject().SetActive(false);

    // Two boxes within the circle again, as with Near and Far, but the tag makes the difference:
    // here the second one is hit as well.
    HitOnly* first = Dummy("TileA", 8, "BreakableTile").AddComponent<HitOnly>();
    HitOnly* second = Dummy("TileB", 12, "BreakableTile").AddComponent<HitOnly>();
    world.Step();
    Strike();
    EXPECT_EQ(first->hits, 1);
    EXPECT_EQ(second->hits, 1) << "breakables in the circle all take the hit";
}

TEST_F(MeleeStrikeTest, StartingWeaponsAreGivenInOrderAndEquipped) {
    // Outlives the world, which puts the weapons away when it goes.
    static auto* sword = new WeaponSystem::MeleeWeaponData();
    sword->weaponName = "Sword";
    sword->SetName("Sword");
    auto* giver = agent->RootObject().AddComponent<AssignAgentWeapon>();
    giver->weaponData = {sword};
    // Filling the list gives the hero nothing yet; the weapons are handed over during this step,
    // behind the "Fists" he already has.
    world.Step();
    EXPECT_EQ(agent->agentWeaponManager->GetPlayerWeaponNames(), (std::vector<std::string>{"Fists", "Sword"}));
    EXPECT_TRUE(sword->weaponEquipped);
}

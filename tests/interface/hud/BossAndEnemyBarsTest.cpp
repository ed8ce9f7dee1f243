/*
 * Drives the boss title and defeat cards and the enemy health bar in a small simulated world, and
 * checks them by stepped time. Each fixture builds its objects switched off, fills in the
 * controller's references, then activates the object and steps once before a test starts. Boss
 * tests read the alphas and positions and a log of raised events; enemy bar tests read the fill's
 * alpha and the controller's shown state. Waits are stepped about 0.05 s past the expected moment,
 * so that frame rounding cannot decide a result.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/data/GameManagerDataSO.h"
#include "core/effects/HealthBar.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/hud/BossUIController.h"
#include "interface/hud/HealthBarController.h"

#include "core/data/EnemyDataSO.h"
#include "enemies/body/Enemy.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct BossCards : ::testing::Test {
    engine::testing::Harness harness{interfacetest::Options()};
    BossUIController* boss = nullptr;
    GameManagerDataSO* data = harness.runtime().assets.Create<GameManagerDataSO>("BossTestData");
    std::vector<std::string> events;

    // Makes one card part and hands back both halves of it: the image as the return value, the
    // rect through the reference. The image starts at alpha 0, so an alpha of 1 later can only
    // come from a fade.
    engine::Image* Card(const char* name, engine::Ref<engine::RectTransform>& rect) {
        engine::GameObject& object = harness.Create(name);
        rect = object.AddComponent<engine::RectTransform>();
        auto* image = object.AddComponent<engine::Image>();
        image->SetAlpha(0.0f);
        return image;
    }

    BossCards() {
        engine::GameObject& object = interfacetest::Dormant(harness, "BossUI");
        boss = object.AddComponent<BossUIController>();
        boss->gameManagerData = data;
        boss->bossTitle = Card("Title", boss->bossTitleTransform);
        boss->bossTitleLeftBar = Card("Left", boss->bossTitleLeftBarTransform);
        boss->bossTitleRightBar = Card("Right", boss->bossTitleRightBarTransform);
        boss->defeated = Card("Defeated", boss->defeatedTransform);
        // All six events write their name into one log in the order they are raised. Comparing the
        // whole vector therefore catches a missing, repeated or misplaced event as well as a wrong
        // one.
        for (auto [event, name] : {std::pair{&boss->OnBossTitleDelayEvent, "delay"},
                                   {&boss->OnBossTitleEndEvent, "end"},
                                   {&boss->OnBossTitleDefeatStartEvent, "defeat start"},
                                   {&boss->OnBossTitleDefeatDelayEvent, "defeat delay"},
                                   {&boss->OnBossTitleDefeatEndEvent, "defeat end"},
                                   {&boss->OnBossTitleBetaEndEvent, "beta end"}}) {
            event->AddListener(this, [this, n = std::string(name)] { events.push_back(n); });
        }
        // Activation comes after the references and listeners are in place, so the controller
        // already has them when it first runs.
        object.SetActive(true);
        harness.Step();
    }
};

} // namespace

TEST_F(BossCards, TitleCardFadesInWaitsAndLeaves) {
    boss->DisplayBossTitle(true);
    harness.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(boss->bossTitle->alpha(), 1.0f);
    EXPECT_TRUE(events.empty());
    harness.StepSeconds(1.0f); // the 1 s wait, then the card leaves
    EXPECT_EQ(events, std::vector<std::string>{"delay"});
    // The leaving part takes about half a second: "end" is logged by 2.6 s in all, and the side
    // bar has faded back to 0 by then.
    harness.StepSeconds(0.55f);
    EXPECT_EQ(events, (std::vector<std::string>{"delay", "end"}));
    EXPECT_FLOAT_EQ(boss->bossTitleLeftBar->alpha(), 0.0f);
}

TEST_F(BossCards, APauseFreezesTheWaitsButNotTheFadesAndSlides) {
    boss->uiSpeedIn = 1.0f;
    // At scale 0 game time stands still while the harness goes on stepping frames. The 3 s below
    // would cover both the fade and the 1 s wait if the wait ran on real time, so an empty log
    // shows that it does not.
    engine::Time::SetTimeScale(0.0f);
    boss->DisplayBossTitle(true);
    harness.StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(boss->bossTitle->alpha(), 1.0f);
    EXPECT_EQ(boss->bossTitleLeftBarTransform->anchoredPosition(), engine::Vector2(151.0f, 0.0f));
    EXPECT_TRUE(events.empty()); // the 1 s wait is game time
    engine::Time::SetTimeScale(1.0f);
    // Only now does the wait begin to count, and it needs its full second: nothing was credited
    // for the 3 s spent paused.
    harness.StepSeconds(1.05f);
    EXPECT_EQ(events, std::vector<std::string>{"delay"});
}

TEST_F(BossCards, DefeatCardEndsWithTheEditionsEvent) {
    // Both editions run on the same controller, so the second pass also shows that the defeat card
    // can be played again. The log has to be emptied first, or the first pass's three events would
    // still be in it.
    for (bool demo : {false, true}) {
        SCOPED_TRACE(demo);
        events.clear();
        data->DemoMode = demo;
        boss->InitiateBossTitleDefeat();
        harness.StepSeconds(2.05f);
        EXPECT_EQ(events, std::vector<std::string>{"defeat start"});
        // By about 8 s in all the delay event has been raised; the 0.6 s after it covers the
        // leaving fade and the final event.
        harness.StepSeconds(1.0f + 5.0f);
        harness.StepSeconds(0.6f);
        EXPECT_EQ(events, (std::vector<std::string>{"defeat start", "defeat delay", demo ? "beta end" : "defeat end"}));
        EXPECT_FLOAT_EQ(boss->defeated->alpha(), 0.0f);
    }
}

namespace {

// An enemy with a bar object as its child and a HealthBar on a slider below that. The bar's scale
// and visibility can then be tested against a parent that is mirrored or hit.
struct EnemyBar : ::testing::Test {
    engine::testing::Harness harness{interfacetest::Options()};
    engine::GameObject& enemy = harness.Create("Enemy");
    HealthBarController* bar = nullptr;
    engine::Image* fill = nullptr;
    HealthBar* health = nullptr;

    EnemyBar() {
        engine::GameObject& object = interfacetest::Dormant(harness, "HealthBar");
        object.transform().SetParent(&enemy.transform(), false);
        object.AddComponent<engine::RectTransform>();
        fill = object.AddComponent<engine::Image>();
        engine::GameObject& slider = harness.Create("Slider");
        slider.transform().SetParent(&object.transform(), false);
        health = slider.AddComponent<HealthBar>();
        bar = object.AddComponent<HealthBarController>();
        bar->parentTransform = &enemy.transform();
        bar->healthBarFill = fill;
        object.SetActive(true);
        harness.Step();
    }
};

} // namespace

TEST_F(EnemyBar, HiddenUntilHitAndTheTimeoutIsNotExtendedByFurtherHits) {
    EXPECT_FLOAT_EQ(fill->alpha(), 0.0f);
    bar->ActivateHealthBar(true);
    // Running clock: shown at 0 s, opaque by 2.05 s, hit again at 4.05 s, hidden by 5.15 s,
    // transparent by 7.2 s. Had the second hit restarted the 5 s, the bar would stay until about 9
    // s.
    harness.StepSeconds(2.05f);
    EXPECT_FLOAT_EQ(fill->alpha(), 1.0f);
    harness.StepSeconds(2.0f);
    bar->ActivateHealthBar(true); // a second hit at about 4 s
    harness.StepSeconds(1.1f);
    EXPECT_FALSE(bar->shown()); // hidden at about 5 s all the same
    harness.StepSeconds(2.05f);
    EXPECT_FLOAT_EQ(fill->alpha(), 0.0f);
    bar->ActivateHealthBar(true);
    EXPECT_TRUE(bar->shown());
    harness.StepSeconds(4.5f);
    EXPECT_TRUE(bar->shown()); // a new showing counts a new 5 s
}

TEST_F(EnemyBar, ShowsItselfWhenItsHealthBarChanges) {
    EXPECT_FALSE(bar->shown());
    health->SetMaxHealth(10);
    // Nobody calls ActivateHealthBar here; the change of value alone has to bring the bar up.
    health->SetHealth(7);
    EXPECT_TRUE(bar->shown());
}

// An enemy fills its bar when it spawns but does not show it: a hit does (the bar's own change).
TEST_F(EnemyBar, StaysHiddenWhenItsEnemySpawns) {
    engine::GameObject& body = interfacetest::Dormant(harness, "Frog");
    auto* frog = body.AddComponent<Enemy>();
    frog->EnemyData = harness.runtime().assets.Load<EnemyDataSO>("data/enemies/Frog.json");
    // The enemy gets the same HealthBar that the controller reacts to, so filling it at spawn
    // could show the bar by mistake.
    frog->healthBar = health;
    body.SetActive(true);
    harness.Step();
    EXPECT_GT(frog->Health, 0);
    EXPECT_FALSE(bar->shown());
}

TEST_F(EnemyBar, AMirroredEnemyKeepsTheBarReadingLeftToRight) {
    harness.Step();
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 0.01f);
    enemy.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    harness.Step();
    // The parent's -1 times the bar's own -0.01 gives +0.01 in the world, so the bar is not
    // mirrored. Only x changes sign; y stays at 0.01.
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, -0.01f);
    EXPECT_FLOAT_EQ(bar->transform().localScale().y, 0.01f);
}

/*
 * Moves a hero in and out of a secret area and follows the alpha of the tiles that cover it.
 * SecretAreaCollider does the fading, and its enter event makes SecretAreaController record the
 * location's name. The alpha checks rely on the fade carrying on from its present value when the
 * direction turns.
 */
#include "core/values/ListVariable.h"
#include "engine/render/Tilemap.h"
#include "tests/world/LevelObjectWorld.h"
#include "world/goals/SecretAreaCollider.h"
#include "world/goals/SecretAreaController.h"

#include <gtest/gtest.h>

TEST_F(LevelObjectWorld, ASecretAreaFadesItsTilesWhileTheHeroIsInsideAndIsRememberedAsFound) {
    auto& cover = world.Create("Cover");
    auto* tiles = cover.AddComponent<engine::Tilemap>();
    auto& area = Box("SecretArea", {0, 0, 0}, {10, 10}, "Triggers", true);
    auto* fade = area.AddComponent<SecretAreaCollider>();
    fade->tileMaps.emplace_back(tiles);
    // The tiles lose about a tenth of their alpha per 0.1 seconds, so a full fade takes about one
    // second and 0.55 seconds leaves about 0.5.
    fade->animationTime = 0.1f;
    auto* found = area.AddComponent<SecretAreaController>();
    found->locationName = "LevelTwoCave";
    found->secretAreaLocations = Make<ListVariable>("locations");
    fade->OnCollisionEnter.AddListener(found, &SecretAreaController::TriggerSecretLocation);

    auto& hero = Box("Hero", {40, 0, 0}, {1, 1}, "Player", false, true);
    hero.SetTag("Player");
    world.Step(2);
    hero.transform().SetPosition({0, 0, 0});
    world.StepSeconds(0.55f);
    EXPECT_TRUE(fade->isRevealed());
    EXPECT_NEAR(tiles->color.a, 0.5f, 0.051f);
    world.StepSeconds(1.0f);
    EXPECT_LT(tiles->color.a, 0.001f);

    // Out and back in before the tiles are whole again: each fade goes on from the other.
    hero.transform().SetPosition({40, 0, 0});
    world.StepSeconds(0.35f);
    EXPECT_FALSE(fade->isRevealed());
    EXPECT_NEAR(tiles->color.a, 0.3f, 0.051f);
    hero.transform().SetPosition({0, 0, 0});
    // Alpha had climbed from 0 to about 0.3 in the 0.35 seconds outside; 0.25 seconds inside takes
    // about 0.2 off again.
    world.StepSeconds(0.25f);
    EXPECT_NEAR(tiles->color.a, 0.1f, 0.051f);
    // The hero has entered twice by now, yet the name is stored once.
    EXPECT_EQ(*found->secretAreaLocations->Value, std::vector<std::string>{"LevelTwoCave"});
}

/*
 * Steps the world through the spinner's fade in, hold and fade out and compares its opacity with
 * the expected curve. A full fade takes one second and the hold lasts spinTime. The fixture links
 * a panel to the spinner before any request, since its alpha has to follow the opacity.
 */
#include "core/saves/SaveSpinner.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/core/saves/SaveWorld.h"

#include <gtest/gtest.h>

namespace {
struct SaveSpinnerTest : SaveWorld {
    engine::CanvasGroup& panel = Add<engine::CanvasGroup>("SavePanel");
    SaveSpinner& spinner = Add<SaveSpinner>("SaveSpinner");
    SaveSpinnerTest() {
        spinner.saveSpinnerPanel = &panel;
        panel.SetAlpha(0.0f);
    }
};
} // namespace

TEST_F(SaveSpinnerTest, FadesInHoldsThenFadesOutInRealTimeEvenWhilePaused) {
    // With game time stopped, only real time can move the fade.
    engine::Time::SetTimeScale(0.0f);
    spinner.ActivateSaveSpinner();
    world.StepSeconds(0.5f);
    EXPECT_NEAR(spinner.opacity(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(panel.alpha, spinner.opacity()) << "the panel's elements fade together";
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(spinner.opacity(), 1.0f);
    world.StepSeconds(spinner.spinTime);
    EXPECT_FLOAT_EQ(spinner.opacity(), 1.0f);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(spinner.opacity(), 0.5f, 0.02f);
    // Half a second is left; the extra 0.05 allows for rounding in the frame steps.
    world.StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(spinner.opacity(), 0.0f);
    EXPECT_FLOAT_EQ(panel.alpha, 0.0f);
}

TEST_F(SaveSpinnerTest, ASecondRequestRestartsFromTheCurrentOpacity) {
    spinner.spinTime = 0.25f;
    spinner.ActivateSaveSpinner();
    world.StepSeconds(1.0f);
    // The hold of 0.25 s passes first, then half of the fade out, which leaves about 0.5.
    world.StepSeconds(0.25f + 0.5f);
    float halfway = spinner.opacity();
    EXPECT_NEAR(halfway, 0.5f, 0.02f);
    spinner.ActivateSaveSpinner();
    // Rising from 0.5 to 1 still takes a full second, so half a second adds only 0.25 and gives
    // 0.75.
    world.StepSeconds(0.5f);
    EXPECT_NEAR(spinner.opacity(), 0.75f, 0.02f);
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(spinner.opacity(), 1.0f);
}

TEST_F(SaveSpinnerTest, HideAloneWaitsThenFades) {
    spinner.ActivateSaveSpinner();
    world.StepSeconds(1.0f);
    spinner.HideSpinner();
    world.StepSeconds(spinner.spinTime);
    EXPECT_FLOAT_EQ(spinner.opacity(), 1.0f);
    world.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(spinner.opacity(), 0.0f);
}

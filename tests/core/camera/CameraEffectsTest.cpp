/*
 * Exercises camera zoom and two kinds of shake by stepping a test world and reading the camera
 * back. CameraZoom writes the size of the FollowCamera it is linked to, CameraNoiseShake writes
 * that camera's noise amplitude and frequency, and CameraShake moves its holder's transform. The
 * fixture supplies a camera with a noise component; tests add the rest and step the world before
 * they use the static calls, so that the components have started. The timing checks rest on a step
 * of 1/60 s, so 30 steps are half a second.
 */
#include "../CoreWorld.h"

#include "core/camera/CameraNoiseShake.h"
#include "core/camera/CameraShake.h"
#include "core/camera/CameraZoom.h"
#include "core/values/IntVariable.h"
#include "engine/Runtime.h"
#include "engine/camera/FollowCamera.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::FollowCamera;
using engine::testing::Harness;

namespace {
class CameraEffectsTest : public ::testing::Test {
protected:
    // The noise component sits on the camera's own object, and the static shake calls reach it
    // without a reference. The size of 100 differs from the fallback of 90, so a test can tell
    // which of the two was applied.
    CameraEffectsTest() {
        engine::GameObject& rig = world.Create("Follow Camera");
        vcam = rig.AddComponent<FollowCamera>();
        vcam->orthographicSize = 100; // as set in the scene
        noise = rig.AddComponent<CameraNoiseShake>();
    }
    // The zoom takes effect at the next Step, so a test can still set its fields after this
    // returns.
    CameraZoom& MakeZoom() {
        auto* zoom = world.Create("Zoom").AddComponent<CameraZoom>();
        zoom->virtualCamera = vcam;
        return *zoom;
    }
    IntVariable* Setting(int value) {
        auto* setting = world.runtime().assets.Create<IntVariable>("zoom setting");
        setting->Value = value;
        return setting;
    }

    Harness world{CoreWorld()};
    FollowCamera* vcam = nullptr;
    CameraNoiseShake* noise = nullptr;
};
} // namespace

TEST_F(CameraEffectsTest, LevelStartsAtTheZoomSettingOrAtNinety) {
    struct Case {
        const char* name;
        bool hasSetting;
        int value;
        float size;
    };
    // Zero and negative settings fall back to 90 just as a missing one does, while 70 is used as
    // given.
    const Case cases[] = {{"no setting", false, 0, 90},
                          {"setting 0", true, 0, 90},
                          {"negative", true, -5, 90},
                          {"setting 70", true, 70, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A world for each row, so that the zoom meets a camera still at 100 and no earlier zoom
        // shares its world.
        Harness fresh(CoreWorld());
        auto* rig = fresh.Create("Follow Camera").AddComponent<FollowCamera>();
        rig->orthographicSize = 100;
        auto* zoom = fresh.Create("Zoom").AddComponent<CameraZoom>();
        zoom->virtualCamera = rig;
        if (c.hasSetting) {
            zoom->cameraZoomSetting = fresh.runtime().assets.Create<IntVariable>("setting");
            zoom->cameraZoomSetting->Value = c.value;
        }
        fresh.Step();
        EXPECT_FLOAT_EQ(rig->orthographicSize, c.size);
        // The scene's size has to be stored before the start overwrites it with 90 or 70.
        EXPECT_FLOAT_EQ(zoom->defaultCamSize(), 100);
        EXPECT_EQ(CameraZoom::instance(), zoom);
    }
}

TEST_F(CameraEffectsTest, SizeOperationsGuardAgainstZeroLikeTheStart) {
    CameraZoom& zoom = MakeZoom();
    zoom.cameraZoomSetting = Setting(60);
    world.Step();
    EXPECT_FLOAT_EQ(vcam->orthographicSize, 60);
    zoom.UpdateCameraSize(45);
    EXPECT_FLOAT_EQ(vcam->orthographicSize, 45);
    // A size of zero would give an orthographic view no height, so 90 is applied instead.
    zoom.UpdateCameraSize(0);
    EXPECT_FLOAT_EQ(vcam->orthographicSize, 90);
    zoom.cameraZoomSetting->Value = 75;
    zoom.ChangeCameraSize();
    EXPECT_FLOAT_EQ(vcam->orthographicSize, 75);
    zoom.cameraZoomSetting->Value = 0;
    zoom.ChangeCameraSize();
    EXPECT_FLOAT_EQ(vcam->orthographicSize, 90);
    zoom.cameraZoomSetting = nullptr;
    zoom.ChangeCameraSize();
    EXPECT_FLOAT_EQ(vcam->orthographicSize, 90);
}

TEST_F(CameraEffectsTest, ZoomInOnStartRunsAZoomOutFromTheFirstFrame) {
    CameraZoom& zoom = MakeZoom();
    zoom._zoomInOnStart = true;
    int finished = 0;
    zoom.CameraZoomOutFinished.AddListener(this, [&] { ++finished; });
    world.Step();
    EXPECT_TRUE(zoom.ZoomOut());
    EXPECT_LT(vcam->orthographicSize, 100.0f);
    float first = vcam->orthographicSize;
    EXPECT_FLOAT_EQ(first, 80); // the scene's 100 less 20; the first step has no blend yet
    EXPECT_EQ(zoom.zoomSoundsPlayed(), 1) << "the zoom-out plays its sound as the zoom-in does";
    world.Step(10);
    EXPECT_FALSE(zoom.ZoomOut());
    EXPECT_EQ(finished, 1);
    // A zoom moves only part of the way toward its target of 2 x 20 = 40.
    EXPECT_LT(vcam->orthographicSize, first);
    EXPECT_GT(vcam->orthographicSize, 40.0f);
}

TEST_F(CameraEffectsTest, ZoomSoundPlaysOncePerZoom) {
    CameraZoom& zoom = MakeZoom();
    int finished = 0;
    zoom.CameraZoomInFinished.AddListener(this, [&] { ++finished; });
    world.Step();
    zoom.ZoomOutCamera(); // starts the zoom-in
    world.Step(3);
    // Read in mid-zoom and again after the end. The count stays at 1, so the sound is not repeated
    // from frame to frame.
    EXPECT_EQ(zoom.zoomSoundsPlayed(), 1);
    EXPECT_TRUE(zoom.ZoomIn());
    world.Step(10);
    EXPECT_FALSE(zoom.ZoomIn());
    EXPECT_EQ(zoom.zoomSoundsPlayed(), 1);
    EXPECT_EQ(finished, 1);
    // Progress is back at 0, ready for the second zoom below, which must again add one sound and
    // one finish.
    EXPECT_FLOAT_EQ(zoom.progress(), 0);

    zoom.SetZoomIn(true);
    world.Step(10);
    EXPECT_EQ(zoom.zoomSoundsPlayed(), 2);
    EXPECT_EQ(finished, 2);
}

TEST_F(CameraEffectsTest, ZoomWithShakeShakesWhileRunningAndStopsAtTheEnd) {
    CameraZoom& zoom = MakeZoom();
    zoom.cameraShake = true;
    world.Step();
    zoom.SetZoomIn(true);
    world.Step();
    // The test sets no strength of its own: 0.5 and 20 come with the cameraShake switch.
    EXPECT_FLOAT_EQ(vcam->noiseAmplitude, 0.5f);
    EXPECT_FLOAT_EQ(vcam->noiseFrequency, 20);
    world.Step(10);
    EXPECT_FLOAT_EQ(vcam->noiseAmplitude, 0);
}

TEST_F(CameraEffectsTest, NoiseShakeEndsOnTheFirstFrameAfterItsTime) {
    world.Step();
    CameraNoiseShake::ShakeCamera(2, 7, 0.5f);
    EXPECT_FLOAT_EQ(vcam->noiseAmplitude, 2);
    // 29 steps are about 0.483 s, still short of 0.5; the thirtieth reaches it.
    world.Step(29);
    EXPECT_FLOAT_EQ(vcam->noiseAmplitude, 2);
    world.Step(); // game time has now moved on by half a second
    EXPECT_FLOAT_EQ(vcam->noiseAmplitude, 0);
    // The end of a shake clears the amplitude alone. That is enough to still the camera, so the
    // frequency keeps its last value.
    EXPECT_FLOAT_EQ(vcam->noiseFrequency, 7);
}

TEST_F(CameraEffectsTest, NoiseShakeRunsInGameTime) {
    world.Step();
    CameraNoiseShake::ShakeCamera(2, 7, 0.5f);
    world.runtime().time.timeScale = 0;
    // With timeScale at 0 these 60 frames add no game time, so the full half second is left for
    // the 30 steps after the pause.
    world.Step(60);
    EXPECT_FLOAT_EQ(vcam->noiseAmplitude, 2);
    world.runtime().time.timeScale = 1;
    world.Step(30);
    EXPECT_FLOAT_EQ(vcam->noiseAmplitude, 0);
}

TEST_F(CameraEffectsTest, PerFrameShakeLastsUntilStoppedAndStopKeepsTheTimer) {
    world.Step();
    CameraNoiseShake::ShakeCameraPerFrame(1, 3);
    // Two seconds pass without another call. A per-frame shake has no time limit, so its strength
    // holds until StopCamera.
    world.Step(120);
    EXPECT_FLOAT_EQ(vcam->noiseAmplitude, 1);
    CameraNoiseShake::StopCamera();
    EXPECT_FLOAT_EQ(vcam->noiseAmplitude, 0);

    // The newest shake replaces a running one: stop, then shake again.
    CameraNoiseShake::ShakeCamera(1, 3, 1);
    // Six steps use up 0.1 s of the 1 s and leave about 0.9. StopCamera clears the amplitude but
    // not that timer.
    world.Step(6);
    CameraNoiseShake::StopCamera();
    EXPECT_GT(noise->shakeTimer(), 0.8f);
    CameraNoiseShake::ShakeCamera(4, 5, 0.2f);
    EXPECT_FLOAT_EQ(vcam->noiseAmplitude, 4);
    // The new time replaces the 0.9 s left over; it is neither added to it nor dropped for being
    // shorter.
    EXPECT_FLOAT_EQ(noise->shakeTimer(), 0.2f);
}

TEST_F(CameraEffectsTest, ShakeCameraComponentUsesItsFixedValues) {
    auto* relay = world.Create("Relay").AddComponent<ShakeCamera>();
    relay->shakeIntensity = 3;
    relay->shakeFrequency = 9;
    relay->shakeTimer = 0.25f;
    world.Step();
    relay->ShakeCam();
    EXPECT_FLOAT_EQ(vcam->noiseAmplitude, 3);
    EXPECT_FLOAT_EQ(noise->shakeTimer(), 0.25f);
    relay->StopShake();
    EXPECT_FLOAT_EQ(vcam->noiseAmplitude, 0);
}

TEST_F(CameraEffectsTest, TransformShakeRestsWhereASecondShakeFoundIt) {
    engine::GameObject& holder = world.Create("Camera Holder");
    holder.transform().SetLocalPosition({1, 2, 0});
    holder.AddComponent<CameraShake>();
    world.Step();
    // Duration comes first here and strength second, whereas CameraNoiseShake::ShakeCamera takes
    // its time last.
    CameraShake::Shake(1, 0.5f);
    world.Step(3);
    engine::Vector3 displaced = holder.transform().localPosition();
    engine::Vector3 d = displaced - engine::Vector3{1, 2, 0};
    EXPECT_GT(d.x * d.x + d.y * d.y + d.z * d.z, 0.0f);
    // This is a squared length, so the limit is 0.5 * 0.5 = 0.25: the holder stays within the
    // shake's strength of its rest position.
    EXPECT_LE(d.x * d.x + d.y * d.y + d.z * d.z, 0.25f + 1e-6f);

    CameraShake::Shake(0.1f, 0.5f); // the running shake ends where it is
    // The rest position is taken from where the holder is now, so a shake begun during another
    // shifts it for good: it does not return to {1, 2, 0}.
    EXPECT_EQ(CameraShake::instance()->originalPosition(), displaced);
    // 12 steps are 0.2 s, twice the length of the second shake.
    world.Step(12);
    EXPECT_EQ(holder.transform().localPosition(), displaced);
}

TEST_F(CameraEffectsTest, TransformShakeStandsStillWhilePaused) {
    engine::GameObject& holder = world.Create("Camera Holder");
    holder.AddComponent<CameraShake>();
    world.Step();
    CameraShake::Shake(0.2f, 1);
    world.Step();
    world.runtime().time.timeScale = 0;
    engine::Vector3 frozen = holder.transform().localPosition();
    world.Step(30);
    EXPECT_EQ(holder.transform().localPosition(), frozen);
    world.runtime().time.timeScale = 1;
    // 20 steps are 0.33 s, more than what is left of the 0.2 s shake, so the holder is back where
    // it began.
    world.Step(20);
    EXPECT_EQ(holder.transform().localPosition(), (engine::Vector3{0, 0, 0}));
}

TEST_F(CameraEffectsTest, StaticInstancesReadAsNoneOnceTheirObjectIsGone) {
    engine::GameObject& holder = world.Create("Camera Holder");
    holder.AddComponent<CameraShake>();
    CameraZoom& zoom = MakeZoom();
    world.Step();
    ASSERT_NE(CameraNoiseShake::instance(), nullptr);
    ASSERT_NE(CameraShake::instance(), nullptr);
    ASSERT_EQ(CameraZoom::instance(), &zoom);

    world.runtime().Destroy(&vcam->gameObject());
    world.runtime().Destroy(&holder);
    world.runtime().Destroy(&zoom.gameObject());
    // The instances are read after a further step, not straight after Destroy.
    world.Step();
    EXPECT_EQ(CameraNoiseShake::instance(), nullptr);
    EXPECT_EQ(CameraShake::instance(), nullptr);
    EXPECT_EQ(CameraZoom::instance(), nullptr);
    // The static operations are then harmless.
    CameraNoiseShake::ShakeCamera(1, 1, 1);
    CameraNoiseShake::ShakeCameraPerFrame(1, 1);
    CameraNoiseShake::StopCamera();
    CameraShake::Shake(1, 1);
    world.Step();
}

TEST_F(CameraEffectsTest, MissingVirtualCameraIsReportedAndLeftAlone) {
    auto* zoom = world.Create("Zoom").AddComponent<CameraZoom>();
    world.Step();
    EXPECT_TRUE(world.LogContains("-- Virtual Camera Missing on CameraZoom script --"));
    zoom->SetZoomIn(true);
    world.Step(3);
    // This world does have a camera, but the zoom was not linked to it and must not pick it up by
    // itself: neither the start size of 90 nor the zoom is applied.
    EXPECT_FLOAT_EQ(vcam->orthographicSize, 100);
}

TEST_F(CameraEffectsTest, DisablingRestoresTheSceneSizeOnlyWithoutASetting) {
    CameraZoom& plain = MakeZoom();
    world.Step();
    EXPECT_FLOAT_EQ(vcam->orthographicSize, 90);
    plain.SetEnabled(false);
    EXPECT_FLOAT_EQ(vcam->orthographicSize, 100);

    // Sets the starting size again, so the second half does not depend on the restore checked
    // above.
    vcam->orthographicSize = 100;
    CameraZoom& set = MakeZoom();
    set.cameraZoomSetting = Setting(55);
    world.Step();
    EXPECT_FLOAT_EQ(vcam->orthographicSize, 55);
    set.SetEnabled(false);
    // With a setting assigned, the chosen size outlives the component and the scene's 100 does not
    // return.
    EXPECT_FLOAT_EQ(vcam->orthographicSize, 55);
}

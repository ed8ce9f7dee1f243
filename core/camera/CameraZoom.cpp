/*
 * Sets the follow camera's size at start and changes it in steps while a zoom flag is up. Update
 * calls ZoomCamera each frame until _t passes 0.1; that step lowers the flag, raises the matching
 * event and resets the state for the next zoom. Both directions share _t, so they run one after
 * the other. ShakeCamera, also here, hands its own values on to CameraNoiseShake.
 */
#include "core/camera/CameraZoom.h"

#include "core/camera/CameraNoiseShake.h"
#include "core/values/IntVariable.h"
#include "engine/camera/FollowCamera.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

namespace {
// A size of 0 or less would collapse the view: such settings fall back to the default size.
float UsableSize(float size) { return size > 0.0f ? size : CameraZoom::kFallbackSize; }
} // namespace

void CameraZoom::Start() {
    _instance = this;
    if (!virtualCamera) {
        engine::Log::Info("-- Virtual Camera Missing on CameraZoom script --");
        return;
    }
    // Tells OnDisable that _defaultCamSize holds a real camera size; without a camera it would
    // still be 0.
    _sizeTaken = true;
    // Read before SetSize overwrites it, since zooming in and OnDisable work from the camera's own
    // size.
    _defaultCamSize = virtualCamera->orthographicSize;
    // A missing option counts as 0, which UsableSize turns into 90.
    SetSize(UsableSize(cameraZoomSetting ? static_cast<float>(cameraZoomSetting->Value) : 0.0f));
    if (_zoomInOnStart) {
        // Replaces the option's size: a camera first at 90 with startZoomAmount 20 starts at 70,
        // and Update then runs the zoom-out.
        SetSize(_defaultCamSize - startZoomAmount);
        _zoomOut = true;
    }
}

void CameraZoom::SetSize(float size) {
    if (virtualCamera) virtualCamera->orthographicSize = size;
}

void CameraZoom::Update() {
    // With both flags up the zoom-in goes first and the zoom-out waits for it to end.
    if (_zoomIn)
        ZoomCamera("zoomIn", _defaultCamSize - zoomAmount, true, 0.0f, 0.0f);
    else if (_zoomOut)
        ZoomCamera("zoomOut", zoomAmount * 2.0f, true, 0.0f, 0.0f);
}

void CameraZoom::ZoomCamera(const std::string& zoomValue, float zoomSize, bool playSound, float offsetX,
                            float offsetY) {
    engine::FollowCamera* camera = virtualCamera.Get();
    if (!camera) return;
    float size = camera->orthographicSize;
    // Blends from the current size, not from the size at the zoom's start. At zoomLerpSpeed 1 and
    // frames of 0.03 s the fractions are 0, 0.03, 0.06 and 0.09, so the first step changes
    // nothing, and the fourth ends the zoom with _t at 0.12.
    camera->orthographicSize = size + (zoomSize - size) * engine::Mathf::Clamp01(_t);
    _t += engine::Time::deltaTime() * zoomLerpSpeed;
    engine::Vector3 offset{_t * offsetX, _t * offsetY, 0.0f};
    engine::Transform& t = camera->transform();
    // Update passes zero offsets, which leave the position as it is; other callers can shift the
    // camera here.
    t.SetPosition(zoomValue == "zoomIn" ? t.position() - offset : t.position() + offset);
    if (cameraShake) CameraNoiseShake::ShakeCameraPerFrame(cameraShakeIntensity, cameraShakeFrequency);
    if (playSound && !_playSoundEffect) {
        PlayZoomSound();
        _playSoundEffect = true;
    }
    if (_t > 0.1f) {
        if (zoomValue == "zoomIn") {
            // Lowered before the event, so that a listener can ask for another zoom-in without
            // having its request wiped.
            _zoomIn = false;
            CameraZoomInFinished.Invoke();
        } else if (zoomValue == "zoomOut") {
            _zoomOut = false;
            CameraZoomOutFinished.Invoke();
        }
        _t = 0.0f;
        _playSoundEffect = false;
        CameraNoiseShake::StopCamera();
    }
}

void CameraZoom::PlayZoomSound() {
    // Counts the request even when no sound event or source is set.
    ++_zoomSoundsPlayed;
    if (audioEvent && audioSource) audioEvent->Play(audioSource.Get());
}

void CameraZoom::ChangeCameraSize() {
    SetSize(UsableSize(cameraZoomSetting ? static_cast<float>(cameraZoomSetting->Value) : 0.0f));
}

void CameraZoom::UpdateCameraSize(int size) { SetSize(UsableSize(static_cast<float>(size))); }

void CameraZoom::OnDisable() {
    // With an option set, the camera keeps the size it has.
    if (_sizeTaken && !cameraZoomSetting) SetSize(_defaultCamSize);
}

void CameraZoom::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CameraZoom, engine::Behaviour>("CameraZoom")
        .Field("virtualCamera", &CameraZoom::virtualCamera)
        .Field("_followObject", &CameraZoom::_followObject)
        .Field("_zoomInOnStart", &CameraZoom::_zoomInOnStart)
        .Field("_zoomIn", &CameraZoom::_zoomIn)
        .Field("_zoomOut", &CameraZoom::_zoomOut)
        .Field("cameraShake", &CameraZoom::cameraShake)
        .Field("_zoomDirection", &CameraZoom::_zoomDirection)
        .Field("startZoomAmount", &CameraZoom::startZoomAmount)
        .Field("zoomAmount", &CameraZoom::zoomAmount)
        .Field("zoomLerpSpeed", &CameraZoom::zoomLerpSpeed)
        .Field("cameraShakeIntensity", &CameraZoom::cameraShakeIntensity)
        .Field("cameraShakeFrequency", &CameraZoom::cameraShakeFrequency)
        .Field("cameraShakeTimer", &CameraZoom::cameraShakeTimer)
        .Field("cameraZoomSetting", &CameraZoom::cameraZoomSetting)
        .Field("audioEvent", &CameraZoom::audioEvent)
        .Field("audioSource", &CameraZoom::audioSource)
        .Field("CameraZoomInFinished", &CameraZoom::CameraZoomInFinished)
        .Field("CameraZoomOutFinished", &CameraZoom::CameraZoomOutFinished)
        .Method("ZoomOutCamera", &CameraZoom::ZoomOutCamera)
        .Method("ChangeCameraSize", &CameraZoom::ChangeCameraSize)
        .Method("UpdateCameraSize", &CameraZoom::UpdateCameraSize)
        .Method("SetZoomInOnStart", &CameraZoom::SetZoomInOnStart)
        .Method("SetZoomIn", &CameraZoom::SetZoomIn)
        .Method("SetZoomOut", &CameraZoom::SetZoomOut);
}

// With the default shakeTimer of 0 no countdown runs, so the shake lasts until StopShake or the
// end of a later timer.
void ShakeCamera::ShakeCam() { CameraNoiseShake::ShakeCamera(shakeIntensity, shakeFrequency, shakeTimer); }

void ShakeCamera::StopShake() { CameraNoiseShake::StopCamera(); }

void ShakeCamera::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ShakeCamera, engine::Behaviour>("ShakeCamera")
        .Field("shakeIntensity", &ShakeCamera::shakeIntensity)
        .Field("shakeFrequency", &ShakeCamera::shakeFrequency)
        .Field("shakeTimer", &ShakeCamera::shakeTimer)
        .Method("ShakeCam", &ShakeCamera::ShakeCam)
        .Method("StopShake", &ShakeCamera::StopShake);
}

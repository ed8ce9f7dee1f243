#pragma once

#include "core/audio/SimpleAudioEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class FollowCamera;
class Transform;
class TypeRegistry;
} // namespace engine

class IntVariable;

enum class CameraZoomDirection { In = 0, Out = 1 };

// Sets the follow camera's size from the zoom option at level start and zooms it in or out on
// request, with an optional noise shake, a sound once per zoom and events when a zoom ends.
class CameraZoom : public engine::Behaviour {
public:
    // The size used when the zoom option is missing or not above 0.
    static constexpr float kFallbackSize = 90.0f;

    static CameraZoom* instance() { return _instance.Get(); }

    engine::Ref<engine::FollowCamera> virtualCamera;
    engine::Ref<engine::Transform> _followObject;
    bool _zoomInOnStart = false;
    bool _zoomIn = false;
    bool _zoomOut = false;
    bool cameraShake = false;
    CameraZoomDirection _zoomDirection = CameraZoomDirection::In;
    float startZoomAmount = 20.0f;
    float zoomAmount = 20.0f;
    float zoomLerpSpeed = 1.0f;
    float cameraShakeIntensity = 0.5f;
    float cameraShakeFrequency = 20.0f;
    float cameraShakeTimer = 1.0f;
    IntVariable* cameraZoomSetting = nullptr;
    SimpleAudioEvent* audioEvent = nullptr;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Event<> CameraZoomInFinished;
    engine::Event<> CameraZoomOutFinished;

    bool ZoomInOnStart() const { return _zoomInOnStart; }
    void SetZoomInOnStart(bool value) { _zoomInOnStart = value; }
    bool ZoomIn() const { return _zoomIn; }
    void SetZoomIn(bool value) { _zoomIn = value; }
    bool ZoomOut() const { return _zoomOut; }
    void SetZoomOut(bool value) { _zoomOut = value; }

    // One step of a running zoom toward `zoomSize`; "zoomIn" or "zoomOut" names which.
    void ZoomCamera(const std::string& zoomValue, float zoomSize, bool playSound, float offsetX, float offsetY);
    // Starts the zoom-in toward the scene's size less zoomAmount.
    void ZoomOutCamera() { _zoomIn = true; }
    void ChangeCameraSize();
    void UpdateCameraSize(int size);

    float defaultCamSize() const { return _defaultCamSize; }
    float progress() const { return _t; }
    int zoomSoundsPlayed() const { return _zoomSoundsPlayed; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void SetSize(float size);
    void PlayZoomSound();

    static inline engine::Ref<CameraZoom> _instance;
    float _t = 0.0f;
    float _defaultCamSize = 0.0f;
    bool _playSoundEffect = false;
    bool _sizeTaken = false;
    int _zoomSoundsPlayed = 0;
};

// Lets responses bound in the scene start and stop a noise shake with fixed values.
class ShakeCamera : public engine::Behaviour {
public:
    float shakeIntensity = 0.0f;
    float shakeFrequency = 0.0f;
    float shakeTimer = 0.0f;

    void ShakeCam();
    void StopShake();

    static void Reflect(engine::TypeRegistry& registry);
};

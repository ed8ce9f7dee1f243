#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class FollowCamera;
class GameObject;
class Transform;
class TypeRegistry;
} // namespace engine
class GameManagerDataSO;
class SequenceGameEvent;

// The camera rig of a switch sequence: the follow camera on the hero is switched off, so the
// secondary camera (lower priority) is live at once, pans to the switch's target, reports its
// arrival with the action, and when asked pans back to the hero and hands over again.
class CameraSequenceController : public engine::Behaviour {
public:
    static constexpr float kArrivedSquared = 0.010000001f;

    GameManagerDataSO* gameData = nullptr;
    engine::Ref<engine::FollowCamera> mainVirtualCamera;
    engine::Ref<engine::FollowCamera> secondaryVirtualCamera;
    engine::Ref<engine::Transform> followTarget;
    SequenceGameEvent* GameSequenceEvent = nullptr;
    engine::Event<std::string> destinationReached;

    bool animating() const { return _animateCamera; }
    bool returning() const { return _returnToTarget; }

    void Start() override;
    void Update() override;
    void StartCameraSequence(engine::GameObject* target, const std::string& action);
    void ReturnToOriginalTarget();

    static void Reflect(engine::TypeRegistry& registry);

private:
    float JourneyTo(const engine::Transform* target) const;
    void Arrive();

    bool _animateCamera = false;
    engine::Ref<engine::Transform> _sequenceTarget;
    std::string _sequenceAction;
    bool _returnToTarget = false;
    float startTime = 0.0f;
    float journeyLength = 0.0f;
    float _speed = 0.0f;
    float _distance = 0.0f;
    float _distCovered = 0.0f;
    float _fractionOfJourney = 0.0f;
    engine::Vector3 _newCamPosition;
};

#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

class SpriteRenderer;
class StateMachineBehaviour;

// Where an animator stands: the state, how far into it, and its clip's length.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f; // passes 1 at the end of each loop
    float length = 0.0f;         // seconds of the clip
    bool loop = false;
    bool IsName(const std::string& state) const { return name == state; }
};

// Plays its controller's states on the sprite renderer of its object during the animate phase:
// transitions on parameters, clip frames, and clip events that call reflected methods by name on
// the object's components. Disabled, it stands still (the frames drawn by code stay).
class Animator : public Behaviour {
public:
    static void Reflect(TypeRegistry& registry);

    enum class UpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

    AnimatorController* controller = nullptr;
    float speed = 1.0f;
    UpdateMode updateMode = UpdateMode::Normal;

    void SetController(AnimatorController* c);
    // The named state from its start, restarting it when already playing. Unknown: a warning.
    void Play(const std::string& stateName);
    void Play(const std::string& stateName, int layer, float normalizedTime);
    // Parameters back to their defaults and the default state from its start.
    void Rebind();
    void StopPlayback() { _stopped = true; }
    void SetSpeed(float value) { speed = value; }

    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    float currentClipLength() const;
    float normalizedTime() const { return GetCurrentAnimatorStateInfo().normalizedTime; }
    const std::string& currentStateName() const;
    bool HasState(const std::string& stateName) const { return controller && controller->FindState(stateName) >= 0; }

    // Raised with the state's name as states are entered and left.
    Callback<const std::string&> onStateEnter;
    Callback<const std::string&> onStateExit;

    // Moves playback on by `dt` seconds of its time base; the animation module calls it.
    void Advance(float dt);
    // Empty when every clip event names a method some component of the object has; else why not.
    std::string CheckEventReceivers() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationModule;
    int _moduleSlot = -1; // place in the animation module's list while enabled
    float* Parameter(const std::string& name, const char* use);
    const float* Parameter(const std::string& name) const;
    void Enter(int state, float normalizedTime);
    void Exit(); // leaves the current state, if any
    void GatherStateBehaviours();
    bool OnCurrentState(const StateMachineBehaviour& behaviour) const;
    bool TakeTransition();
    void FireEvents(float from, float to, bool includeFrom);
    void SendEvent(const AnimationEvent& event, const std::string& clipPath);
    void ShowFrame();
    const AnimatorController::State* current() const;

    std::vector<float> _values;
    int _state = -1;
    float _time = 0.0f;                                       // seconds into the state, unbounded for loops
    float _elapsed = 0.0f;                                    // seconds into the state, unbounded for every state
    std::vector<Ref<StateMachineBehaviour>> _stateBehaviours; // of its object, taken when enabled
    bool _freshState = false;
    bool _stopped = false;
};

} // namespace engine

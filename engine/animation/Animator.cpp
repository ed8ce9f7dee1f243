/*
 * Plays the states of an animator controller on one object. Advance takes at most one transition,
 * moves the state's time on, fires the clip events it crossed and shows the matching sprite.
 * Parameters of every type are floats in _values, index for index with the controller's list; the
 * setters write them and TakeTransition tests them. Play, Rebind and transitions change state
 * through Exit and then Enter, which notify listeners and the state behaviours gathered in
 * OnEnable. Such callbacks and clip events may change the state themselves, so the stepping code
 * compares _state again after calling out.
 */
#include "engine/animation/Animator.h"

#include "engine/Runtime.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace engine {

namespace {
// Loop passes of one clip whose events fire in one step.
constexpr float kMaxLoopPasses = 16.0f;

using Mode = AnimatorController::ConditionMode;
using Type = AnimatorController::ParameterType;

// Bools and triggers are stored as 0 or 1, so If and IfNot are tests against zero. Equals compares
// exactly, which suits whole numbers better than computed floats.
bool Holds(const AnimatorController::Condition& c, float value) {
    switch (c.mode) {
    case Mode::Equals:
        return value == c.threshold;
    case Mode::NotEqual:
        return value != c.threshold;
    case Mode::Greater:
        return value > c.threshold;
    case Mode::Less:
        return value < c.threshold;
    case Mode::If:
        return value != 0.0f;
    case Mode::IfNot:
        return value == 0.0f;
    }
    return false;
}

// The method an event calls on one component: with the event's argument when it has one (an
// integer also reaches a float parameter), else or failing that without arguments.
const MethodInfo* FindReceiver(const TypeInfo& type, const AnimationEvent& event) {
    ValueKind kind = event.argument.kind();
    if (kind != ValueKind::None) {
        if (const MethodInfo* m = type.FindMethod(event.functionName, std::span<const ValueKind>(&kind, 1))) return m;
        if (kind == ValueKind::Int) {
            ValueKind asFloat = ValueKind::Float;
            if (const MethodInfo* m = type.FindMethod(event.functionName, std::span<const ValueKind>(&asFloat, 1))) {
                return m;
            }
        }
    }
    return type.FindMethod(event.functionName, {});
}
} // namespace

// State behaviours are gathered on enabling, so one added later is not notified until the animator
// is enabled again. Without an animation module the animator is simply not registered for
// stepping.
void Animator::OnEnable() {
    GatherStateBehaviours();
    if (auto* module = runtime().GetModule<AnimationModule>()) module->Register(*this);
}

void Animator::OnDisable() {
    if (auto* module = runtime().GetModule<AnimationModule>()) module->Unregister(*this);
}

void Animator::GatherStateBehaviours() {
    _stateBehaviours.clear();
    gameObject().ForEachComponent<StateMachineBehaviour>(
        [this](StateMachineBehaviour& behaviour) { _stateBehaviours.emplace_back(&behaviour); });
}

// A behaviour is tied to a state by name, and a disabled one gets no callbacks.
bool Animator::OnCurrentState(const StateMachineBehaviour& behaviour) const {
    const auto* s = current();
    return s && behaviour.enabled() && behaviour.state == s->name;
}

// Leaves _state untouched, so listeners still see the state being left; the caller sets the new
// one afterwards.
void Animator::Exit() {
    if (_state < 0) return;
    onStateExit.Invoke(currentStateName());
    for (const auto& behaviour : _stateBehaviours)
        if (behaviour && OnCurrentState(*behaviour)) behaviour->OnStateExit(*this);
}

// Drops the old state without exit callbacks. The next Advance enters the new controller's default
// state, and the emptied values are refilled from its defaults by Enter or by the first setter.
void Animator::SetController(AnimatorController* c) {
    controller = c;
    _state = -1;
    _values.clear();
}

// Null when there is no controller or the index is outside its states, so callers need just one
// test.
const AnimatorController::State* Animator::current() const {
    if (!controller || _state < 0 || _state >= static_cast<int>(controller->states.size())) return nullptr;
    return &controller->states[static_cast<std::size_t>(_state)];
}

void Animator::Rebind() {
    if (!controller) return;
    _values.clear();
    for (const auto& p : controller->parameters) _values.push_back(p.defaultValue);
    _stopped = false;
    Exit();
    // Cleared so that a default state that cannot be entered leaves the animator with no state
    // instead of the old one.
    _state = -1;
    Enter(controller->defaultState, 0.0f);
}

// An invalid index is ignored and the present state stays. Parameter values are refilled only when
// their count does not match the controller's, so values set before the first state was entered
// survive.
void Animator::Enter(int state, float normalizedTime) {
    if (!controller || state < 0 || state >= static_cast<int>(controller->states.size())) return;
    if (_values.size() != controller->parameters.size()) {
        _values.clear();
        for (const auto& p : controller->parameters) _values.push_back(p.defaultValue);
    }
    _state = state;
    // Needs _state set first, because the clip length is that of the current state. Entering a 2
    // second clip at 0.5 starts at 1 second; without a clip the time starts at 0.
    _time = normalizedTime * currentClipLength();
    _elapsed = _time;
    // Makes the next step include events lying exactly at the start time, which the normal
    // crossing test leaves out.
    _freshState = true;
    ShowFrame();
    onStateEnter.Invoke(currentStateName());
    for (const auto& behaviour : _stateBehaviours)
        if (behaviour && OnCurrentState(*behaviour)) behaviour->OnStateEnter(*this);
}

void Animator::Play(const std::string& stateName) { Play(stateName, -1, 0.0f); }

// The unnamed middle argument has no effect. An unknown state logs a warning and leaves playback
// as it was, while playing the current state again exits and re-enters it.
void Animator::Play(const std::string& stateName, int, float normalizedTime) {
    int state = controller ? controller->FindState(stateName) : -1;
    if (state < 0) {
        Log::Warning("Animator on '" + gameObject().name() + "': no state '" + stateName + "'");
        return;
    }
    Exit();
    _stopped = false;
    Enter(state, normalizedTime);
}

// The setters' lookup: it warns about an unknown name and gives null. It fills _values when
// needed, so a parameter can be set before any state is entered. The pointer holds only until
// _values is next refilled.
float* Animator::Parameter(const std::string& name, const char* use) {
    int index = controller ? controller->FindParameter(name) : -1;
    if (index < 0) {
        Log::Warning(std::string("Animator on '") + gameObject().name() + "': " + use + " of unknown parameter '" +
                     name + "'");
        return nullptr;
    }
    if (_values.size() != controller->parameters.size()) {
        _values.clear();
        for (const auto& p : controller->parameters) _values.push_back(p.defaultValue);
    }
    return &_values[static_cast<std::size_t>(index)];
}

// The getters' lookup: it gives no warning, and cannot fill _values, so until they exist it reads
// the controller's default.
const float* Animator::Parameter(const std::string& name) const {
    int index = controller ? controller->FindParameter(name) : -1;
    if (index < 0) return nullptr;
    if (static_cast<std::size_t>(index) < _values.size()) return &_values[static_cast<std::size_t>(index)];
    return &controller->parameters[static_cast<std::size_t>(index)].defaultValue;
}

// Kept as a float, which holds whole numbers exactly up to 16777216.
void Animator::SetInteger(const std::string& name, int value) {
    if (float* p = Parameter(name, "SetInteger")) *p = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
    const float* p = Parameter(name);
    // The cast drops the fraction, so a parameter holding 2.9 reads as 2.
    return p ? static_cast<int>(*p) : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (float* p = Parameter(name, "SetFloat")) *p = value;
}
float Animator::GetFloat(const std::string& name) const {
    const float* p = Parameter(name);
    return p ? *p : 0.0f;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (float* p = Parameter(name, "SetBool")) *p = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    const float* p = Parameter(name);
    return p && *p != 0.0f;
}
// A trigger is a bool that stays set until a transition uses it or ResetTrigger clears it.
void Animator::SetTrigger(const std::string& name) { SetBool(name, true); }
void Animator::ResetTrigger(const std::string& name) { SetBool(name, false); }

const std::string& Animator::currentStateName() const {
    // A static empty string, so the returned reference stays valid when there is no state.
    static const std::string kNone;
    const auto* s = current();
    return s ? s->name : kNone;
}

float Animator::currentClipLength() const {
    const auto* s = current();
    return s && s->clip ? s->clip->length() : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    const auto* s = current();
    if (!s) return info;
    info.name = s->name;
    info.length = currentClipLength();
    info.loop = s->loop;
    // Not wrapped for a looping state: 5 seconds into a 2 second clip gives 2.5. A state without a
    // clip length reports 1, as if it had played through once.
    info.normalizedTime = info.length > 0.0f ? _time / info.length : 1.0f;
    return info;
}

// The first transition in the controller's order that passes every test wins, so order is
// priority. Needs a controller and filled _values, which Advance ensures by entering a state
// first.
bool Animator::TakeTransition() {
    const float normalized = GetCurrentAnimatorStateInfo().normalizedTime;
    for (const auto& t : controller->transitions) {
        // A negative from matches any state.
        if (t.from >= 0 && t.from != _state) continue;
        if (t.to == _state && !t.canTransitionToSelf) continue;
        // With a 2 second clip and an exit time of 0.75, a time of 1.4 gives 0.7 and waits, while
        // 1.5 lets the transition through.
        if (t.hasExitTime && normalized < t.exitTime) continue;
        // Stays true for an empty condition list, so such a transition depends on the tests above
        // alone.
        bool all = true;
        for (const auto& c : t.conditions) all = all && Holds(c, _values[static_cast<std::size_t>(c.parameter)]);
        if (!all) continue;
        // Triggers are used up by the transition they fire.
        for (const auto& c : t.conditions) {
            // Reset before Exit and Enter, so a trigger set again by one of their callbacks is not
            // wiped.
            if (controller->parameters[static_cast<std::size_t>(c.parameter)].type == Type::Trigger) {
                _values[static_cast<std::size_t>(c.parameter)] = 0.0f;
            }
        }
        Exit();
        Enter(t.to, 0.0f);
        return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    if (!controller || _stopped) return;
    // The first step enters the default state; parameters set before it (at a start) hold.
    if (_state < 0) Enter(controller->defaultState, 0.0f);
    if (_state < 0) return;
    // Decided on the time the previous step reached, so a newly entered state is advanced by this
    // step's full dt.
    TakeTransition();
    const auto* s = current();
    float length = currentClipLength();
    float step = dt * speed * s->speed;
    float from = _time;
    float to = _time + step;
    // A state that does not loop stops at its clip's end, while a looping one lets _time grow and
    // wraps it only for display. At 0.45 of a 0.5 second clip, a step of 0.1 gives 0.5 or 0.55.
    if (!s->loop && length > 0.0f) to = std::min(to, length);
    bool includeFrom = _freshState;
    _freshState = false;
    // Stored before events fire, so receivers read the new time, and a state they enter sets its
    // own _time without being overwritten here.
    _time = to;
    // Takes the unclamped step, so the normalized time given to behaviours goes on past 1 after a
    // clip has ended.
    _elapsed += step;
    int before = _state;
    FireEvents(from, to, includeFrom);
    // An event moved the animator on, and Enter has already shown the new state's frame.
    if (_state != before) return;
    ShowFrame();
    // A state without a clip counts as one second long.
    float normalized = _elapsed / (length > 0.0f ? length : 1.0f);
    for (const auto& behaviour : _stateBehaviours) {
        if (_state != before) break; // a behaviour moved the animator on
        if (behaviour && OnCurrentState(*behaviour)) behaviour->OnStateUpdate(*this, normalized);
    }
}

// Fires events after from and up to and including to, so consecutive steps neither miss nor repeat
// one. In a looping 1 second clip with an event at 0.25, going from 0.9 to 1.3 skips 0.25 in the
// first pass and fires at 1.25 in the second.
void Animator::FireEvents(float from, float to, bool includeFrom) {
    const auto* s = current();
    // A finished clip has from equal to to, so its last event does not fire again on each step.
    if (!s || !s->clip || s->clip->events.empty() || (to <= from && !includeFrom)) return;
    const AnimationClip& clip = *s->clip;
    const int state = _state;
    float length = clip.length();
    // Each loop pass crossed fires its events once, in time order.
    float passStart = length > 0.0f && s->loop ? std::floor(from / length) * length : 0.0f;
    // For a 0.01 second clip stepped from 0 to 1, a hundred passes are crossed; the walk then
    // starts near 0.84 instead of 0.
    if (length > 0.0f && s->loop && (to - from) / length > kMaxLoopPasses) {
        // A clip far shorter than the step: only its last passes fire; all of them would never end.
        passStart = std::floor((to - length * kMaxLoopPasses) / length) * length;
    }
    for (; passStart <= to; passStart += length) {
        for (const AnimationEvent& event : clip.events) {
            float at = passStart + event.time;
            bool crossed = (at > from || (includeFrom && at == from)) && at <= to;
            if (!crossed) continue;
            SendEvent(event, clip.path());
            // The clip and times belong to the state the walk began in, so its remaining events
            // are dropped.
            if (_state != state || !controller) return; // an event changed the state
        }
        // The float cannot move on once the time dwarfs the length.
        if (length <= 0.0f || !s->loop || passStart + length <= passStart) break;
    }
}

// Every component with a matching method is called, not just the first. When none has one, the
// error is logged each time the event fires.
void Animator::SendEvent(const AnimationEvent& event, const std::string& clipPath) {
    bool received = false;
    Ref<GameObject> self(&gameObject());
    // By index over the live list: no copy (clip events fire in steady frames), and a component
    // added by a receiver does not invalidate the walk; removals wait for the end of the frame.
    const auto& components = gameObject().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component->destructionRequested() || !component->type()) continue;
        const MethodInfo* method = FindReceiver(*component->type(), event);
        if (!method) continue;
        received = true;
        // The method's own parameter list decides, since FindReceiver may fall back to one without
        // parameters although the event has an argument. An integer argument is passed on
        // unconverted, even to a float parameter.
        if (method->parameters.empty())
            method->invoke(*component, {});
        else
            method->invoke(*component, std::span<const Value>(&event.argument, 1));
        // A receiver may have brought about the end of this object, after which neither its
        // component list nor this animator may be touched.
        if (!self) return;
    }
    if (!received) {
        Log::Error("clip '" + clipPath + "' calls '" + event.functionName + "', which no component of '" +
                   gameObject().name() + "' has");
    }
}

// Leaves the sprite alone when the clip has no frames or the object has no sprite renderer.
void Animator::ShowFrame() {
    const auto* s = current();
    if (!s || !s->clip || s->clip->frames.empty()) return;
    float length = s->clip->length();
    float t = _time;
    // Looping follows the state's flag, not the clip's. At 1.3 seconds a 0.5 second clip shows its
    // frame at 0.3 when looping and its last moment when not.
    if (length > 0.0f) t = s->loop ? std::fmod(std::max(t, 0.0f), length) : std::min(t, length);
    if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->sprite = s->clip->SpriteAt(t);
}

// Returns a message for the first clip event without a receiver, or an empty string. It covers
// every state of the controller, reached in play or not, and matches through FindReceiver as
// SendEvent does, so both agree on what counts as a receiver.
std::string Animator::CheckEventReceivers() const {
    if (!controller) return {};
    for (const auto& state : controller->states) {
        if (!state.clip) continue;
        for (const AnimationEvent& event : state.clip->events) {
            bool found = false;
            for (Component* component : gameObject().GetComponents<Component>()) {
                found = found || (component->type() && FindReceiver(*component->type(), event));
            }
            if (!found) {
                return "clip '" + state.clip->path() + "' calls '" + event.functionName + "', which no component of '" +
                       gameObject().name() + "' has";
            }
        }
    }
    return {};
}

// The cast on Play picks the overload that takes just a state name, since the bare name would be
// ambiguous.
void Animator::Reflect(TypeRegistry& registry) {
    registry
        .Add<Animator, Behaviour>("Animator")
        // Every clip event must reach a component of the animator's object: checked once the
        // whole file is built, so the error names the file instead of failing at play time.
        .CustomField("controller",
                     [](Animator& animator, const nlohmann::json& value, LoadContext& context) {
                         FieldCodec<AnimatorController*>::Load(animator.controller, value, context);
                         Animator* self = &animator;
                         // The controller is loaded at once but the check waits, because
                         // components listed after the animator do not exist yet.
                         context.Defer([self](LoadContext& later) {
                             std::string error = self->CheckEventReceivers();
                             if (!error.empty()) later.Fail(error);
                         });
                     })
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode)
        .Method("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play))
        .Method("Rebind", &Animator::Rebind)
        .Method("SetSpeed", &Animator::SetSpeed)
        .Method("SetInteger", &Animator::SetInteger)
        .Method("SetFloat", &Animator::SetFloat)
        .Method("SetBool", &Animator::SetBool)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

} // namespace engine

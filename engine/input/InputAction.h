#pragma once

#include "engine/input/InputBinding.h"
#include "engine/input/InputControl.h"
#include "engine/math/Vector2.h"
#include "engine/object/Callback.h"
#include "engine/object/Object.h"
#include "engine/reflection/Value.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class InputAction;
class InputActionMap;
class InputSystem;

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

const char* ToString(InputActionPhase phase);

// What a phase callback receives: the action, the phase it entered and the value it carried.
struct InputCallbackContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Disabled;
    Vector2 value;          // scalars in x
    float magnitude = 0.0f; // actuation of the driving control
    float pressPoint = 0.5f;
    double time = 0.0;      // real time of the change, seconds since start
    double startTime = 0.0; // when the action started

    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
    template <class T> T ReadValue() const {
        if constexpr (std::is_same_v<T, Vector2>)
            return value;
        else
            return static_cast<T>(value.x);
    }
    bool ReadValueAsButton() const { return magnitude >= pressPoint; }
};

// One source of an action's value: a single control, or a 2-D composite of four parts.
struct InputActionSource {
    enum class CompositeMode { DigitalNormalized = 0, Digital = 1, Analog = 2 };
    std::string name; // the path, or the composite's name
    int bindingIndex = -1;
    bool composite = false;
    CompositeMode mode = CompositeMode::DigitalNormalized;
    InputControl control;
    std::array<std::vector<InputControl>, 4> parts; // up, down, left, right
    bool press = false;                             // the "Press" interaction
    float pressPoint = 0.5f;
    bool masked = false; // held when the action was enabled without an initial state check

    Vector2 ReadValue(const InputDevices& devices) const;
};

// An action: bindings feeding one value, a phase that follows it, and callbacks per phase.
// Button-like actions (a "Press" interaction, or the button type) start and perform at the press
// point and cancel below the release point; value actions perform on every change and cancel at
// rest; pass-through actions perform on every change.
class InputAction : public Object {
public:
    using CallbackContext = InputCallbackContext;
    static constexpr float kDefaultPressPoint = 0.5f;
    static constexpr float kReleaseFraction = 0.75f; // release point = press point * this

    InputAction() = default;
    InputAction(std::string actionName, InputActionType actionType, std::string expectedControl);
    ~InputAction() override;

    std::string id;
    InputActionType type = InputActionType::Value;
    std::string expectedControlType;
    bool initialStateCheck = false;
    std::string interactions;

    Callback<const CallbackContext&> started;
    Callback<const CallbackContext&> performed;
    Callback<const CallbackContext&> canceled;

    // Adds a binding; false with `error` set when its path or interactions are unknown.
    bool AddBinding(const std::string& path, const std::string& bindingInteractions, std::string& error);
    void AddSource(InputActionSource source) { _sources.push_back(std::move(source)); }
    const std::vector<InputActionSource>& sources() const { return _sources; }
    std::vector<InputActionSource>& sources() { return _sources; }
    const std::vector<InputBinding>& bindings() const { return _bindings; }
    std::vector<InputBinding>& bindings() { return _bindings; }

    void Enable();
    void Disable();
    bool enabled() const { return _phase != InputActionPhase::Disabled; }
    InputActionPhase phase() const { return _phase; }
    InputActionMap* actionMap() const { return _map; }
    void SetActionMap(InputActionMap* map) { _map = map; }
    bool valueIsVector() const { return expectedControlType == "Vector2"; }

    // The value the controls give right now, so a callback of one action reads another's
    // current value even before that one's own callbacks ran this frame.
    template <class T> T ReadValue() const {
        InputCallbackContext now = _context;
        now.value = CurrentValue();
        return now.ReadValue<T>();
    }
    Vector2 CurrentValue() const;
    bool IsPressed() const { return enabled() && _magnitude >= _pressPoint; }
    bool triggered() const { return _performedFrame != 0 && _performedFrame == _evaluation; }
    // Tests and tools press an action without a device: the value holds from the next dispatch
    // until ReleaseDirectly, driving the action as its first binding would.
    void PressDirectly(Vector2 value = {1.0f, 0.0f}) { _direct = value; }
    void ReleaseDirectly() { _direct.reset(); }

    // The context of the most recent phase change (what a callback running now receives).
    const CallbackContext& context() const { return _context; }

    // Called by the input system once per frame while enabled.
    void Evaluate(const InputDevices& devices, double time, std::uint64_t evaluation);
    void DetachFromSystem() { _system = nullptr; }

private:
    void Emit(InputActionPhase phase, Vector2 value, double time);
    void RunPressMachine(Vector2 value, double time);
    void RunValueMachine(Vector2 value, double time);
    void RunPassThrough(Vector2 value, double time);
    int PickDriver(const std::vector<float>& magnitudes) const;

    std::vector<InputBinding> _bindings;
    std::vector<InputActionSource> _sources;
    InputActionMap* _map = nullptr;
    InputSystem* _system = nullptr;
    InputActionPhase _phase = InputActionPhase::Disabled;
    CallbackContext _context;
    Vector2 _lastValue;
    float _magnitude = 0.0f;
    float _pressPoint = kDefaultPressPoint;
    int _driver = -1;
    bool _pressInteraction = false;
    std::optional<Vector2> _direct;
    double _startTime = 0.0;
    std::uint64_t _evaluation = 0;
    std::uint64_t _performedFrame = 0;
    std::vector<float> _magnitudes; // reused each evaluation
    std::vector<Vector2> _values;
};

// Reads "Press" or "Press(pressPoint=0.6)"; empty text means none. False when not understood.
bool ParseInteractions(const std::string& text, bool& press, float& pressPoint, std::string& error);

// A callback context travels through scene-wired calls as its action; the receiver reads the
// context of the phase change that is being delivered.
template <> struct ValueTraits<InputCallbackContext> {
    static constexpr ValueKind kind = ValueKind::Object;
    static InputCallbackContext From(const Value& v);
    static Value To(const InputCallbackContext& context);
};

} // namespace engine

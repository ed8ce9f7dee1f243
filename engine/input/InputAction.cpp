/*
 * Turns control readings into action phases and callbacks. Enable registers the action with the
 * current InputSystem; Evaluate then reads each source, picks the one that drives the action and
 * hands its value to one of three phase machines. The machines change phase through Emit, which
 * fills the shared context before it calls out. Callbacks may disable the action in the middle of
 * an evaluation, so code that goes on after an Emit checks the phase again.
 */
#include "engine/input/InputAction.h"

#include "engine/input/InputSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

const char* ToString(InputActionPhase phase) {
    switch (phase) {
    case InputActionPhase::Disabled:
        return "Disabled";
    case InputActionPhase::Waiting:
        return "Waiting";
    case InputActionPhase::Started:
        return "Started";
    case InputActionPhase::Performed:
        return "Performed";
    case InputActionPhase::Canceled:
        return "Canceled";
    }
    return "?";
}

// Both outputs get defaults first and may be changed even when the text is refused. For
// "Press(pressPoint=0.6)" the name is "Press", the parameter text is the 14 characters between the
// brackets, and pressPoint becomes 0.6.
bool ParseInteractions(const std::string& text, bool& press, float& pressPoint, std::string& error) {
    press = false;
    pressPoint = InputAction::kDefaultPressPoint;
    if (text.empty()) return true;
    std::string name = text.substr(0, text.find('('));
    if (name != "Press") {
        error = "unknown interaction '" + text + "'";
        return false;
    }
    press = true;
    if (name.size() == text.size()) return true;
    if (text.back() != ')') {
        error = "malformed interaction '" + text + "'";
        return false;
    }
    std::string parameters = text.substr(name.size() + 1, text.size() - name.size() - 2);
    std::size_t begin = 0;
    while (begin < parameters.size()) {
        // When no comma is left, find gives npos, and min turns that into the end of the text, so
        // the last parameter needs no case of its own.
        std::size_t end = std::min(parameters.find(',', begin), parameters.size());
        std::string parameter = parameters.substr(begin, end - begin);
        auto equals = parameter.find('=');
        std::string key = parameter.substr(0, equals);
        std::string value = equals == std::string::npos ? std::string() : parameter.substr(equals + 1);
        float number = 0.0f;
        auto [last, failure] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The whole text must be consumed, so "0.6f" is refused and not read as 0.6.
        bool isNumber = failure == std::errc() && last == value.data() + value.size() && !value.empty();
        if (key == "pressPoint" && isNumber && number > 0.0f && number <= 1.0f) {
            pressPoint = number;
        } else if (key == "behavior" && isNumber && number == 0.0f) {
            // Press only: the one behaviour the game's bindings use.
        } else {
            error = "unsupported interaction parameter '" + parameter + "' in '" + text + "'";
            return false;
        }
        begin = end + 1;
    }
    return true;
}

// A scalar control lands in x. A composite takes the strongest control of each part, then x is
// right minus left and y is up minus down, so opposite parts held together cancel out. With up and
// right held, the digital value is (1, 1), which DigitalNormalized shortens to about (0.71, 0.71)
// so that diagonals are no stronger than straight directions.
Vector2 InputActionSource::ReadValue(const InputDevices& devices) const {
    if (!composite) {
        if (control.kind() == ControlValueKind::Vector2) return control.ReadVector(devices);
        return {control.ReadScalar(devices), 0.0f};
    }
    std::array<float, 4> part{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (const InputControl& c : parts[i]) part[i] = std::max(part[i], c.ReadScalar(devices));
        // Outside Analog mode a part is all or nothing: with a press point of 0.5, a reading of
        // 0.3 counts as 0.
        if (mode != CompositeMode::Analog) part[i] = part[i] >= pressPoint ? 1.0f : 0.0f;
    }
    Vector2 value{part[3] - part[2], part[0] - part[1]};
    return mode == CompositeMode::DigitalNormalized ? value.normalized() : value;
}

InputAction::InputAction(std::string actionName, InputActionType actionType, std::string expectedControl)
    : type(actionType), expectedControlType(std::move(expectedControl)) {
    SetName(std::move(actionName));
    initialStateCheck = type == InputActionType::Value;
}

// The system holds a pointer to this action while it is registered, so it must be told before the
// memory goes. No canceled callback is sent here; Disable does that.
InputAction::~InputAction() {
    if (_system) _system->Unregister(this);
}

// Path and interactions are both parsed before anything is stored, so a failure leaves the lists
// unchanged. Empty binding interactions fall back to the action's own.
bool InputAction::AddBinding(const std::string& path, const std::string& bindingInteractions, std::string& error) {
    InputActionSource source;
    source.name = path;
    if (!InputControl::Parse(path, source.control, error)) return false;
    if (!ParseInteractions(bindingInteractions.empty() ? interactions : bindingInteractions, source.press,
                           source.pressPoint, error)) {
        return false;
    }
    InputBinding binding;
    binding.path = path;
    binding.interactions = bindingInteractions;
    binding.action = name();
    source.bindingIndex = static_cast<int>(_bindings.size());
    _bindings.push_back(binding);
    _sources.push_back(std::move(source));
    return true;
}

void InputAction::Enable() {
    if (enabled()) return;
    _phase = InputActionPhase::Waiting;
    _magnitude = 0.0f;
    _lastValue = {};
    _driver = -1;
    _context = CallbackContext{};
    _context.action = this;
    _context.phase = _phase;
    _system = InputSystem::Current();
    // Without a system the action still counts as enabled, in the Waiting phase, but CurrentValue
    // gives zero.
    if (!_system) return;
    // Without an initial state check a control already held must be let go before it counts.
    for (auto& source : _sources) {
        // A position is where the finger was, not something being held.
        bool position = !source.composite && source.control.source == InputControl::Source::TouchPosition;
        // With an initial state check this stores false, which also clears a mask left from an
        // earlier enabling.
        source.masked =
            !initialStateCheck && !position && source.ReadValue(_system->actionDevices()).magnitude() > 0.0f;
    }
    _system->Register(this);
}

void InputAction::Disable() {
    if (!enabled()) return;
    // Taken before anything changes, because only an action that had started or performed owes its
    // listeners a canceled callback.
    bool active = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    double time = _system ? _system->time() : _context.time;
    if (_system) _system->Unregister(this);
    _system = nullptr;
    if (active) Emit(InputActionPhase::Canceled, {}, time);
    // Must follow the Emit above, which leaves the phase at Waiting after a cancel.
    _phase = InputActionPhase::Disabled;
    _magnitude = 0.0f;
    _lastValue = {};
}

// Returns the index of the strongest source, or -1 when all are at rest. Without a current driver
// the earliest source wins a tie, as the comparison is strict. With magnitudes 0.8 and 0.8 and
// driver 1, the answer stays 1; at 0.9 and 0.8 it moves to 0.
int InputAction::PickDriver(const std::vector<float>& magnitudes) const {
    int best = -1;
    float bestMagnitude = 0.0f;
    for (std::size_t i = 0; i < magnitudes.size(); ++i) {
        if (magnitudes[i] > bestMagnitude) {
            best = static_cast<int>(i);
            bestMagnitude = magnitudes[i];
        }
    }
    // On a tie the control already driving keeps the action, so a second device pressed as
    // far as the first does not steal it (and make it flicker).
    if (_driver >= 0 && _driver < static_cast<int>(magnitudes.size()) && best >= 0 &&
        magnitudes[static_cast<std::size_t>(_driver)] >= bestMagnitude) {
        return _driver;
    }
    return best;
}

// Reads the devices afresh and does not use the driver or the value kept by Evaluate, so the
// answer does not depend on which action was evaluated first.
Vector2 InputAction::CurrentValue() const {
    if (!enabled() || !_system) return {};
    const InputDevices& devices = _system->actionDevices();
    Vector2 best;
    float bestMagnitude = 0.0f;
    for (const InputActionSource& source : _sources) {
        if (source.masked) continue;
        Vector2 value = source.ReadValue(devices);
        float magnitude = value.magnitude();
        if (source.control.source == InputControl::Source::TouchPosition && !source.composite) {
            return value; // a position is read whether or not a finger is down
        }
        if (magnitude > bestMagnitude) {
            best = value;
            bestMagnitude = magnitude;
        }
    }
    return best;
}

void InputAction::Evaluate(const InputDevices& devices, double time, std::uint64_t evaluation) {
    if (!enabled()) return;
    _evaluation = evaluation;
    _magnitudes.assign(_sources.size(), 0.0f);
    _values.assign(_sources.size(), Vector2{});
    for (std::size_t i = 0; i < _sources.size(); ++i) {
        InputActionSource& source = _sources[i];
        Vector2 value = source.ReadValue(devices);
        // Strength ignores sign, so an axis at -0.8 beats one at 0.5 while its value stays
        // negative.
        float magnitude = source.composite || source.control.kind() == ControlValueKind::Vector2 ? value.magnitude()
                                                                                                 : std::fabs(value.x);
        // A masked source contributes zero until it has once been read at rest, and from then on
        // it counts as usual.
        if (source.masked) {
            if (magnitude > 0.0f) continue;
            source.masked = false;
        }
        _magnitudes[i] = magnitude;
        _values[i] = value;
    }
    int driver = PickDriver(_magnitudes);
    // With nothing actuated the old driver and its press point stay, so the release is judged by
    // the settings of the control that was pressed. Emit clears the driver on cancel.
    if (driver >= 0) {
        _driver = driver;
        _pressPoint = _sources[static_cast<std::size_t>(driver)].pressPoint;
    }
    bool anyActuated = driver >= 0;
    Vector2 value = anyActuated ? _values[static_cast<std::size_t>(driver)] : Vector2{};
    _magnitude = anyActuated ? _magnitudes[static_cast<std::size_t>(driver)] : 0.0f;
    bool press = _driver >= 0 ? _sources[static_cast<std::size_t>(_driver)].press : false;
    if (_direct) {
        // A direct press stands in for the action's first binding.
        value = *_direct;
        _magnitude = valueIsVector() ? value.magnitude() : std::fabs(value.x);
        press = !_sources.empty() && _sources.front().press;
        _pressPoint = _sources.empty() ? kDefaultPressPoint : _sources.front().pressPoint;
    }
    _pressInteraction = press;
    // A press interaction outranks the type, so a Value action with "Press" also runs as a button.
    if (press || type == InputActionType::Button)
        RunPressMachine(value, time);
    else if (type == InputActionType::Value)
        RunValueMachine(value, time);
    else
        RunPassThrough(value, time);
    // Stored after the machines have run, since they compare against the previous evaluation's
    // value to detect a change.
    _lastValue = value;
}

// The gap between press and release points keeps a trembling trigger from firing repeatedly: with
// a press point of 0.5 the release point is 0.375, so falling to 0.45 still counts as held. In the
// Started phase only a full return to 0 cancels.
void InputAction::RunPressMachine(Vector2 value, double time) {
    bool pressInteraction = _pressInteraction;
    float release = _pressPoint * kReleaseFraction;
    switch (_phase) {
    case InputActionPhase::Waiting:
        if (_magnitude >= _pressPoint) {
            Emit(InputActionPhase::Started, value, time);
            // The started callback may have disabled the action, in which case performing must not
            // follow.
            if (_phase == InputActionPhase::Started) Emit(InputActionPhase::Performed, value, time);
        } else if (_magnitude > 0.0f && !pressInteraction) {
            // A plain button starts on any actuation and performs at the press point.
            Emit(InputActionPhase::Started, value, time);
        }
        break;
    case InputActionPhase::Started:
        if (_magnitude >= _pressPoint)
            Emit(InputActionPhase::Performed, value, time);
        else if (_magnitude <= 0.0f)
            Emit(InputActionPhase::Canceled, {}, time);
        break;
    case InputActionPhase::Performed:
        if (_magnitude <= release) Emit(InputActionPhase::Canceled, {}, time);
        break;
    default:
        break;
    }
}

// Started and Performed come in the same evaluation, so Waiting and Performed are the phases found
// here. A held value that does not change sends nothing.
void InputAction::RunValueMachine(Vector2 value, double time) {
    switch (_phase) {
    case InputActionPhase::Waiting:
        if (_magnitude > 0.0f) {
            Emit(InputActionPhase::Started, value, time);
            if (_phase == InputActionPhase::Started) Emit(InputActionPhase::Performed, value, time);
        }
        break;
    case InputActionPhase::Performed:
        if (_magnitude <= 0.0f)
            Emit(InputActionPhase::Canceled, value, time);
        else if (!(value == _lastValue))
            Emit(InputActionPhase::Performed, value, time);
        break;
    default:
        break;
    }
}

// Sends neither started nor, at rest, canceled: a return to zero is one more performed. Going back
// to Waiting then lets the next change set a new start time.
void InputAction::RunPassThrough(Vector2 value, double time) {
    if (value == _lastValue) return;
    Emit(InputActionPhase::Performed, value, time);
    if (_phase == InputActionPhase::Performed && _magnitude <= 0.0f) _phase = InputActionPhase::Waiting;
}

// Started sets the start time, as does a performed that comes straight from Waiting, as
// pass-through does. An action started at 2.0 and performed at 2.3 therefore still reports 2.0.
void InputAction::Emit(InputActionPhase phase, Vector2 value, double time) {
    if (phase == InputActionPhase::Started ||
        (phase == InputActionPhase::Performed && _phase == InputActionPhase::Waiting)) {
        _startTime = time;
    }
    _phase = phase;
    _context.action = this;
    _context.phase = phase;
    _context.value = value;
    _context.magnitude = phase == InputActionPhase::Canceled ? 0.0f : _magnitude;
    _context.pressPoint = _pressPoint;
    _context.time = time;
    _context.startTime = _startTime;
    switch (phase) {
    case InputActionPhase::Started:
        started.Invoke(_context);
        break;
    case InputActionPhase::Performed:
        // Set before the callbacks run, so triggered() is already true inside them.
        _performedFrame = _evaluation;
        performed.Invoke(_context);
        break;
    case InputActionPhase::Canceled:
        canceled.Invoke(_context);
        // A callback may have disabled the action meanwhile; it then stays disabled.
        if (_phase == InputActionPhase::Canceled) _phase = InputActionPhase::Waiting;
        // Forgetting the driver means the next press is chosen without favour to the control used
        // last.
        _driver = -1;
        break;
    default:
        break;
    }
}

// Any value that does not hold an InputAction, a null object included, gives a default context
// with no action.
InputCallbackContext ValueTraits<InputCallbackContext>::From(const Value& v) {
    const auto* object = std::get_if<Object*>(&v.data);
    auto* action = object ? dynamic_cast<InputAction*>(*object) : nullptr;
    return action ? action->context() : InputCallbackContext{};
}

Value ValueTraits<InputCallbackContext>::To(const InputCallbackContext& context) {
    return Value(static_cast<Object*>(context.action));
}

} // namespace engine

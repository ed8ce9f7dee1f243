/*
 * Builds an input asset from embedded JSON, looks up its maps and actions by name once, and routes
 * their events to listener objects. The constructor parses the text and hands each map to a
 * wrapper, which keeps pointers to the actions; a parse failure or a missing name aborts the
 * process, so later code does without null checks. AddCallbacks records a listener and hooks its
 * methods, RemoveCallbacks undoes both, and SetCallbacks empties the list before adding one.
 * Listeners are held as raw pointers, so each has to be removed before it is destroyed.
 */
#include "hero/input/PlayerActionsControls.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// The wrapper is built from its own text: a missing map or action is a programming error.
template <class T> T& Require(T* found, std::string_view what) {
    if (!found) {
        // A string_view need not end in a zero byte, so its length goes to %.*s, and printf takes
        // that length as an int.
        std::fprintf(stderr, "PlayerControls: no %.*s\n", static_cast<int>(what.size()), what.data());
        std::abort();
    }
    // Reached only with a non-null pointer, which is why callers can use the reference unchecked.
    return *found;
}

// Looks an action up by its whole name within one map. The result is never null, because Require
// aborts on a miss, but it points to an object the wrapper does not own.
engine::InputAction* Action(engine::InputActionMap& map, std::string_view name) {
    return &Require(map.FindAction(name), name);
}

// Ties one listener method to one action. The method pointer is typed on the interface, and as the
// handlers are virtual the call still lands in the listener's own override.
template <class I>
void Hook(engine::InputAction& action, I* instance, void (I::*method)(const engine::InputCallbackContext&)) {
    // The closure copies the raw instance pointer and does not keep the listener alive.
    auto call = [instance, method](const engine::InputCallbackContext& context) { (instance->*method)(context); };
    // The same closure serves all three phases, so one key press can reach the handler as started,
    // performed and canceled. A handler that should react once has to test the phase in its
    // context. The instance passed alongside is the key Unhook later removes by.
    action.started.Add(instance, call);
    action.performed.Add(instance, call);
    action.canceled.Add(instance, call);
}

// Entries are matched by address. Subscribe and Unsubscribe both pass the interface pointer, so
// the addresses agree; a pointer to the listener's concrete class could differ under multiple
// inheritance and would then find nothing to remove.
void Unhook(engine::InputAction& action, const void* instance) {
    action.started.Remove(instance);
    action.performed.Remove(instance);
    action.canceled.Remove(instance);
}
} // namespace

// Map and action names here must match the strings in the constructors below character for
// character, or construction aborts; in "Attack/Fire" the slash is part of the name. A composite
// entry is followed by its parts, so keep them together when editing. Move has three composites,
// for keys, left stick and D-pad, while Crouch binds only the down part. The S key and stick-down
// therefore feed Move and Crouch at once. The raw string delimiter lets the JSON keep its quotes
// unescaped.
const char* const PlayerActionsControls::kText = R"controls(
{"name": "PlayerControls", "version": 1, "maps": [
  {"name": "Gameplay", "actions": [
    {"name": "Jump", "type": "Value", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": true},
    {"name": "Switch", "type": "Value", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": true},
    {"name": "Swap Weapons", "type": "Value", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": true},
    {"name": "Attack/Fire", "type": "Button", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
    {"name": "Dash", "type": "Button", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
    {"name": "Skip Dialogue", "type": "Button", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
    {"name": "Move", "type": "Value", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
    {"name": "Crouch", "type": "Value", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
    {"name": "Climb", "type": "Value", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true}
  ], "bindings": [
    {"name": "", "path": "<Keyboard>/space", "interactions": "Press", "processors": "", "groups": "", "action": "Jump", "isComposite": false, "isPartOfComposite": false},
    {"name": "", "path": "<Gamepad>/buttonSouth", "interactions": "Press", "processors": "", "groups": "", "action": "Jump", "isComposite": false, "isPartOfComposite": false},
    {"name": "", "path": "<Keyboard>/enter", "interactions": "Press", "processors": "", "groups": "", "action": "Attack/Fire", "isComposite": false, "isPartOfComposite": false},
    {"name": "", "path": "<Gamepad>/buttonWest", "interactions": "Press", "processors": "", "groups": "", "action": "Attack/Fire", "isComposite": false, "isPartOfComposite": false},
    {"name": "WASD", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": true, "isPartOfComposite": false},
    {"name": "left", "path": "<Keyboard>/a", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
    {"name": "right", "path": "<Keyboard>/d", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
    {"name": "down", "path": "<Keyboard>/s", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
    {"name": "up", "path": "<Keyboard>/w", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
    {"name": "WASD Gamepad Joystick", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": true, "isPartOfComposite": false},
    {"name": "left", "path": "<Gamepad>/leftStick/left", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
    {"name": "right", "path": "<Gamepad>/leftStick/right", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
    {"name": "down", "path": "<Gamepad>/leftStick/down", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
    {"name": "up", "path": "<Gamepad>/leftStick/up", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
    {"name": "WASD Gamepad D-Pad", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": true, "isPartOfComposite": false},
    {"name": "left", "path": "<Gamepad>/dpad/left", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
    {"name": "right", "path": "<Gamepad>/dpad/right", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
    {"name": "down", "path": "<Gamepad>/dpad/down", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
    {"name": "up", "path": "<Gamepad>/dpad/up", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
    {"name": "WASD", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Crouch", "isComposite": true, "isPartOfComposite": false},
    {"name": "down", "path": "<Keyboard>/s", "interactions": "", "processors": "", "groups": "", "action": "Crouch", "isComposite": false, "isPartOfComposite": true},
    {"name": "WASD Gamepad", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Crouch", "isComposite": true, "isPartOfComposite": false},
    {"name": "down", "path": "<Gamepad>/leftStick/down", "interactions": "", "processors": "", "groups": "", "action": "Crouch", "isComposite": false, "isPartOfComposite": true},
    {"name": "WASD", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Climb", "isComposite": true, "isPartOfComposite": false},
    {"name": "down", "path": "<Keyboard>/w", "interactions": "", "processors": "", "groups": "", "action": "Climb", "isComposite": false, "isPartOfComposite": true},
    {"name": "WASD Gamepad", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Climb", "isComposite": true, "isPartOfComposite": false},
    {"name": "up", "path": "<Gamepad>/leftStick/up", "interactions": "", "processors": "", "groups": "", "action": "Climb", "isComposite": false, "isPartOfComposite": true},
    {"name": "", "path": "<Keyboard>/c", "interactions": "Press", "processors": "", "groups": "", "action": "Switch", "isComposite": false, "isPartOfComposite": false},
    {"name": "", "path": "<Gamepad>/buttonEast", "interactions": "Press", "processors": "", "groups": "", "action": "Switch", "isComposite": false, "isPartOfComposite": false},
    {"name": "", "path": "<Keyboard>/q", "interactions": "Press", "processors": "", "groups": "", "action": "Swap Weapons", "isComposite": false, "isPartOfComposite": false},
    {"name": "", "path": "<Gamepad>/buttonNorth", "interactions": "Press", "processors": "", "groups": "", "action": "Swap Weapons", "isComposite": false, "isPartOfComposite": false},
    {"name": "", "path": "<Keyboard>/shift", "interactions": "Press", "processors": "", "groups": "", "action": "Dash", "isComposite": false, "isPartOfComposite": false},
    {"name": "", "path": "<Gamepad>/rightTrigger", "interactions": "Press", "processors": "", "groups": "", "action": "Dash", "isComposite": false, "isPartOfComposite": false},
    {"name": "", "path": "<Keyboard>/f", "interactions": "Press", "processors": "", "groups": "", "action": "Skip Dialogue", "isComposite": false, "isPartOfComposite": false},
    {"name": "", "path": "<Gamepad>/leftTrigger", "interactions": "Press", "processors": "", "groups": "", "action": "Skip Dialogue", "isComposite": false, "isPartOfComposite": false}
  ]},
  {"name": "Touch", "actions": [
    {"name": "PrimaryContact", "type": "PassThrough", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
    {"name": "PrimaryPosition", "type": "PassThrough", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": false}
  ], "bindings": [
    {"name": "", "path": "<Touchscreen>/primaryTouch/press", "interactions": "Press", "processors": "", "groups": "", "action": "PrimaryContact", "isComposite": false, "isPartOfComposite": false},
    {"name": "", "path": "<Touchscreen>/primaryTouch/position", "interactions": "", "processors": "", "groups": "", "action": "PrimaryPosition", "isComposite": false, "isPartOfComposite": false}
  ]}
], "controlSchemes": []}
)controls";

// Leaves either a complete wrapper or no process at all: every failure on the way aborts, so the
// three owning pointers are set once the constructor returns.
PlayerActionsControls::PlayerActionsControls() {
    std::string error;
    _asset = engine::InputActionAsset::FromText(kText, "PlayerControls", error);
    if (!_asset) {
        // The parser's message is the only clue to what is wrong in the text, so it is printed
        // before the abort.
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    // The asset has to exist first, since both wrappers take references to maps found inside it.
    _gameplay = std::make_unique<GameplayActions>(Require(_asset->FindActionMap("Gameplay"), "Gameplay"));
    _touch = std::make_unique<TouchActions>(Require(_asset->FindActionMap("Touch"), "Touch"));
}

PlayerActionsControls::~PlayerActionsControls() { Dispose(); }

// Also run by the destructor. Resetting an empty unique_ptr does nothing, so an explicit call
// followed by destruction is fine.
void PlayerActionsControls::Dispose() {
    // The wrappers go before the asset because they hold references and pointers into it.
    // Listeners are not unhooked one by one here.
    _gameplay.reset();
    _touch.reset();
    _asset.reset();
}

// Resolves every action up front, so a renamed or deleted action shows up at construction rather
// than at the first key press.
PlayerActionsControls::GameplayActions::GameplayActions(engine::InputActionMap& map)
    : _map(map), _jump(Action(map, "Jump")), _switch(Action(map, "Switch")), _swapWeapons(Action(map, "Swap Weapons")),
      _attackFire(Action(map, "Attack/Fire")), _dash(Action(map, "Dash")), _skipDialogue(Action(map, "Skip Dialogue")),
      _move(Action(map, "Move")), _crouch(Action(map, "Crouch")), _climb(Action(map, "Climb")) {}

// Does not check for duplicates itself: a second call for the same instance would add a second set
// of entries and run each handler twice per event. AddCallbacks is the gate that prevents this. A
// new action needs a line here and an entry in Unsubscribe.
void PlayerActionsControls::GameplayActions::Subscribe(IGameplayActions* instance) {
    Hook(*_jump, instance, &IGameplayActions::OnJump);
    Hook(*_switch, instance, &IGameplayActions::OnSwitch);
    Hook(*_swapWeapons, instance, &IGameplayActions::OnSwapWeapons);
    Hook(*_attackFire, instance, &IGameplayActions::OnAttackFire);
    Hook(*_dash, instance, &IGameplayActions::OnDash);
    Hook(*_skipDialogue, instance, &IGameplayActions::OnSkipDialogue);
    Hook(*_move, instance, &IGameplayActions::OnMove);
    Hook(*_crouch, instance, &IGameplayActions::OnCrouch);
    Hook(*_climb, instance, &IGameplayActions::OnClimb);
}

void PlayerActionsControls::GameplayActions::Unsubscribe(IGameplayActions* instance) {
    // This list has to cover every action hooked in Subscribe. One left out would keep calling the
    // listener after its removal, through a pointer that may no longer be valid.
    for (engine::InputAction* action :
         {_jump, _switch, _swapWeapons, _attackFire, _dash, _skipDialogue, _move, _crouch, _climb}) {
        Unhook(*action, instance);
    }
}

void PlayerActionsControls::GameplayActions::AddCallbacks(IGameplayActions* instance) {
    // A null or already listed instance is ignored, so adding the same listener twice still needs
    // only one removal.
    if (!instance || std::find(_instances.begin(), _instances.end(), instance) != _instances.end()) return;
    _instances.push_back(instance);
    Subscribe(instance);
}

// An instance that was never added, null included, is left alone, so calling this twice has no
// further effect.
void PlayerActionsControls::GameplayActions::RemoveCallbacks(IGameplayActions* instance) {
    auto it = std::find(_instances.begin(), _instances.end(), instance);
    if (it == _instances.end()) return;
    // Erasing the entry is what lets the loop in SetCallbacks come to an end.
    _instances.erase(it);
    Unsubscribe(instance);
}

// The last instance is passed by value, so erasing its slot in the vector does not disturb the
// pointer still needed for unhooking. With A and B listed and C given, B goes first, then A, and C
// is left alone in the list.
void PlayerActionsControls::GameplayActions::SetCallbacks(IGameplayActions* instance) {
    while (!_instances.empty()) RemoveCallbacks(_instances.back());
    // Null falls out at the check in AddCallbacks. An instance that was listed before is hooked
    // afresh, as the list is empty by now.
    AddCallbacks(instance);
}

// The same scheme as GameplayActions, on the Touch map: both names must exist or construction
// aborts.
PlayerActionsControls::TouchActions::TouchActions(engine::InputActionMap& map)
    : _map(map), _primaryContact(Action(map, "PrimaryContact")), _primaryPosition(Action(map, "PrimaryPosition")) {}

// Relies on AddCallbacks to keep out duplicates, and has to name the same actions as Unsubscribe.
void PlayerActionsControls::TouchActions::Subscribe(ITouchActions* instance) {
    Hook(*_primaryContact, instance, &ITouchActions::OnPrimaryContact);
    Hook(*_primaryPosition, instance, &ITouchActions::OnPrimaryPosition);
}

void PlayerActionsControls::TouchActions::Unsubscribe(ITouchActions* instance) {
    // Each call clears all three phases of its action for this instance; other listeners' entries
    // stay.
    Unhook(*_primaryContact, instance);
    Unhook(*_primaryPosition, instance);
}

// Touch listeners are kept in a list of their own, so an object that implements both interfaces
// has to be added to each wrapper.
void PlayerActionsControls::TouchActions::AddCallbacks(ITouchActions* instance) {
    if (!instance || std::find(_instances.begin(), _instances.end(), instance) != _instances.end()) return;
    _instances.push_back(instance);
    Subscribe(instance);
}

void PlayerActionsControls::TouchActions::RemoveCallbacks(ITouchActions* instance) {
    auto it = std::find(_instances.begin(), _instances.end(), instance);
    if (it == _instances.end()) return;
    // The pointer parameter is a copy and outlives the erased slot, so it still serves as the key
    // for unhooking.
    _instances.erase(it);
    Unsubscribe(instance);
}

// Affects touch listeners only; those on the Gameplay map stay hooked.
void PlayerActionsControls::TouchActions::SetCallbacks(ITouchActions* instance) {
    while (!_instances.empty()) RemoveCallbacks(_instances.back());
    AddCallbacks(instance);
}

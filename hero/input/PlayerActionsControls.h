/*
 * Declares a wrapper that owns an input asset and offers typed access to its Gameplay and Touch
 * maps. Each nested wrapper refers to a map and its actions inside the asset and keeps the list of
 * listeners hooked to them. Code can implement a listener interface and register it, or take an
 * action directly and read or hook it. Actions, maps and wrappers handed out here are references
 * into this object, so they must not be used after Dispose or destruction.
 */
#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// The typed face of the "PlayerControls" actions: builds its own asset from the text it carries,
// and names each map and action so that callers need no strings.
class PlayerActionsControls {
public:
    using Context = engine::InputCallbackContext;

    // The text the asset is built from; content/input/PlayerControls.json holds the same.
    static const char* const kText;

    // Listener for the Gameplay map. Each method is called for the started, performed and canceled
    // phases of its action, so an implementation has to look at the context to tell a press from a
    // release.
    class IGameplayActions {
    public:
        virtual ~IGameplayActions() = default;
        virtual void OnJump(const Context& context) = 0;
        virtual void OnSwitch(const Context& context) = 0;
        virtual void OnSwapWeapons(const Context& context) = 0;
        virtual void OnAttackFire(const Context& context) = 0;
        virtual void OnDash(const Context& context) = 0;
        virtual void OnSkipDialogue(const Context& context) = 0;
        virtual void OnMove(const Context& context) = 0;
        virtual void OnCrouch(const Context& context) = 0;
        virtual void OnClimb(const Context& context) = 0;
    };

    // Listener for the Touch map, called on the same three phases.
    class ITouchActions {
    public:
        virtual ~ITouchActions() = default;
        virtual void OnPrimaryContact(const Context& context) = 0;
        virtual void OnPrimaryPosition(const Context& context) = 0;
    };

    // Holds borrowed references only: it neither owns nor frees the map, the actions or the
    // listeners. Take it by reference from Gameplay(), so that there is a single list of
    // listeners.
    class GameplayActions {
    public:
        explicit GameplayActions(engine::InputActionMap& map);
        engine::InputAction& Jump() const { return *_jump; }
        engine::InputAction& Switch() const { return *_switch; }
        engine::InputAction& SwapWeapons() const { return *_swapWeapons; }
        engine::InputAction& AttackFire() const { return *_attackFire; }
        engine::InputAction& Dash() const { return *_dash; }
        engine::InputAction& SkipDialogue() const { return *_skipDialogue; }
        engine::InputAction& Move() const { return *_move; }
        engine::InputAction& Crouch() const { return *_crouch; }
        engine::InputAction& Climb() const { return *_climb; }
        engine::InputActionMap& Get() const { return _map; }
        // Switches this map alone, whereas Enable on the outer class goes through the whole asset.
        void Enable() { _map.Enable(); }
        void Disable() { _map.Disable(); }
        bool enabled() const { return _map.enabled(); }
        // Each method of the instance on the three phases of its action; an instance is added once.
        void AddCallbacks(IGameplayActions* instance);
        // Has to be called before a listener is destroyed, because the actions hold its raw
        // address.
        void RemoveCallbacks(IGameplayActions* instance);
        // Replaces every instance added so far (null: leaves none).
        void SetCallbacks(IGameplayActions* instance);

    private:
        // Subscribe and Unsubscribe leave _instances untouched; the public methods keep the list
        // and the hooks in step.
        void Subscribe(IGameplayActions* instance);
        void Unsubscribe(IGameplayActions* instance);
        engine::InputActionMap& _map;
        engine::InputAction *_jump, *_switch, *_swapWeapons, *_attackFire, *_dash, *_skipDialogue, *_move, *_crouch,
            *_climb;
        // Holds each listener at most once and never null.
        std::vector<IGameplayActions*> _instances;
    };

    class TouchActions {
    public:
        explicit TouchActions(engine::InputActionMap& map);
        engine::InputAction& PrimaryContact() const { return *_primaryContact; }
        engine::InputAction& PrimaryPosition() const { return *_primaryPosition; }
        engine::InputActionMap& Get() const { return _map; }
        void Enable() { _map.Enable(); }
        void Disable() { _map.Disable(); }
        bool enabled() const { return _map.enabled(); }
        // Follows the rules of the Gameplay version: null and repeats are ignored.
        void AddCallbacks(ITouchActions* instance);
        void RemoveCallbacks(ITouchActions* instance);
        void SetCallbacks(ITouchActions* instance);

    private:
        void Subscribe(ITouchActions* instance);
        void Unsubscribe(ITouchActions* instance);
        engine::InputActionMap& _map;
        engine::InputAction *_primaryContact, *_primaryPosition;
        std::vector<ITouchActions*> _instances;
    };

    PlayerActionsControls();
    ~PlayerActionsControls();
    // A copy could not share the asset, which has a single owner, and the nested wrappers would
    // point into the wrong one.
    PlayerActionsControls(const PlayerActionsControls&) = delete;
    PlayerActionsControls& operator=(const PlayerActionsControls&) = delete;

    // Null once disposed.
    engine::InputActionAsset* asset() const { return _asset.get(); }
    // Dereferences without a check, so it is valid only until Dispose.
    GameplayActions& Gameplay() { return *_gameplay; }
    TouchActions& Touch() { return *_touch; }

    // The asset's own operations, forwarded.
    std::optional<engine::InputBinding>& bindingMask() { return _asset->bindingMask; }
    // Hands out the asset's own optional by reference, so assigning to it changes the asset
    // directly.
    std::optional<std::vector<int>>& devices() { return _asset->devices; }
    const std::vector<std::string>& controlSchemes() const { return _asset->controlSchemes; }
    bool Contains(const engine::InputAction* action) const { return _asset->Contains(action); }
    std::vector<engine::InputAction*> actions() const { return _asset->actions(); }
    engine::InputAction* FindAction(std::string_view nameOrPath) const { return _asset->FindAction(nameOrPath); }
    // Gives its answer in two parts: the returned index and the action written through the
    // reference parameter.
    int FindBinding(const engine::InputBinding& mask, engine::InputAction*& action) const {
        return _asset->FindBinding(mask, action);
    }
    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }
    // Destroys the asset; the wrapper must not be used afterwards.
    void Dispose();

private:
    // Declared first so that it is destroyed last, after the wrappers that refer into it.
    std::unique_ptr<engine::InputActionAsset> _asset;
    std::unique_ptr<GameplayActions> _gameplay;
    std::unique_ptr<TouchActions> _touch;
};

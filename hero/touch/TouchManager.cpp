/*
 * Reports the start and end of the primary touch to its listeners as a world position and a time.
 * The input actions are created on first need, switched on and off with the component, and
 * connected to the two private handlers in Start. Positions are read from the input and converted
 * through the camera when asked for, so none is stored.
 */
#include "hero/touch/TouchManager.h"

#include "core/utils/Utils.h"
#include "engine/camera/Camera.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/input/PlayerActionsControls.h"

TouchManager::TouchManager() = default;
// Defined here because the unique_ptr needs the complete PlayerActionsControls to delete it, and
// the header only declares that class.
TouchManager::~TouchManager() = default;

void TouchManager::Reflect(engine::TypeRegistry& registry) {
    registry.Add<TouchManager, engine::Behaviour>("TouchManager");
}

void TouchManager::Awake() {
    if (!_playerControls) _playerControls = std::make_unique<PlayerActionsControls>();
    _mainCam = engine::Camera::main();
}

void TouchManager::Start() {
    // The flag keeps the handlers from being added twice, and tells OnDestroy whether there is
    // anything to remove.
    if (_subscribed) return;
    _subscribed = true;
    _playerControls->Touch().PrimaryContact().started.Add(this, &TouchManager::StartTouchPrimary);
    _playerControls->Touch().PrimaryContact().canceled.Add(this, &TouchManager::EndTouchPrimary);
}

void TouchManager::OnEnable() {
    // Awake and OnEnable both create the controls if they are absent, so whichever runs first does
    // it and the other keeps the same object.
    if (!_playerControls) _playerControls = std::make_unique<PlayerActionsControls>();
    _playerControls->Enable();
    touchActive = true;
    OnTouchActive(true);
}

void TouchManager::OnDisable() {
    if (_playerControls) _playerControls->Disable();
    touchActive = false;
    OnTouchActive(false);
}

void TouchManager::OnDestroy() {
    if (!_playerControls || !_subscribed) return;
    _playerControls->Touch().PrimaryContact().started.Remove(this, &TouchManager::StartTouchPrimary);
    _playerControls->Touch().PrimaryContact().canceled.Remove(this, &TouchManager::EndTouchPrimary);
    _subscribed = false;
}

engine::Vector2 TouchManager::ToWorld(engine::Vector2 screen) const {
    // The camera may come after us in the scene, or go: take the main one when ours is gone.
    const engine::Camera* camera = _mainCam ? _mainCam.Get() : engine::Camera::main();
    const engine::Vector3 world = Utils::ScreenToWorld(camera, {screen.x, screen.y, 0.0f});
    return {world.x, world.y};
}

engine::Vector2 TouchManager::PrimaryPosition() const {
    if (!_playerControls) return {};
    return ToWorld(_playerControls->Touch().PrimaryPosition().ReadValue<engine::Vector2>());
}

void TouchManager::StartTouchPrimary(const Context& context) {
    // With no listener the position is neither read nor converted.
    if (OnStartTouch.Empty()) return;
    OnStartTouch(PrimaryPosition(), static_cast<float>(context.startTime));
}

void TouchManager::EndTouchPrimary(const Context& context) {
    if (OnEndTouch.Empty()) return;
    OnEndTouch(PrimaryPosition(), static_cast<float>(context.time));
}

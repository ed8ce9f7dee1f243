/*
 * Implements the small components that turn engine callbacks into events, log lines or a browser
 * call. The visibility and occlusion relays invoke their events straight from the header, so only
 * their registration is here. The collision relay filters contacts first, and the link handler
 * passes its address on.
 */
#include "core/scene/SceneRelays.h"

#include "engine/links/UrlOpener.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/reflection/TypeBuilder.h"

void CameraVisibility::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CameraVisibility, engine::Behaviour>("CameraVisibility")
        .Field("_onVisible", &CameraVisibility::_onVisible)
        .Field("_onInvisible", &CameraVisibility::_onInvisible);
}

void ObjectOcclusion::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ObjectOcclusion, engine::Behaviour>("ObjectOcclusion")
        .Field("OnEnabled", &ObjectOcclusion::OnEnabled)
        .Field("OnDisabled", &ObjectOcclusion::OnDisabled);
}

void ObjectVisible::OnBecameVisible() { engine::Log::Info("-- Is visible --"); }

void ObjectVisible::OnBecameInvisible() { engine::Log::Info("-- Not visible --"); }

void ObjectVisible::Reflect(engine::TypeRegistry& registry) {
    // Registered without fields, as the type has no state or events to bind.
    registry.Add<ObjectVisible, engine::Behaviour>("ObjectVisible");
}

// Both enter and stay callbacks lead here, so a contact that did not count when it began, for
// instance because the tag was still a different one, can count on a later step.
void CollisionCheck::Check(const engine::Collision2D& collision) {
    if (hasCollided || !collision.gameObject || collision.gameObject->tag() != "Player") return;
    // Set before the event, so a contact reported while the listeners run cannot raise it a second
    // time.
    hasCollided = true;
    HasCollided.Invoke();
}

void CollisionCheck::Reflect(engine::TypeRegistry& registry) {
    // The flag and the event differ only in the case of their first letter, so their registered
    // names must be matched case-sensitively.
    registry.Add<CollisionCheck, engine::Behaviour>("CollisionCheck")
        .Field("hasCollided", &CollisionCheck::hasCollided)
        .Field("HasCollided", &CollisionCheck::HasCollided);
}

void ExternalLinkHandler::OpenURL(const std::string& url) {
    // Without a current opener the request is dropped silently.
    if (engine::UrlOpener* opener = engine::UrlOpener::Current()) opener->OpenURL(url);
}

void ExternalLinkHandler::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ExternalLinkHandler, engine::Behaviour>("ExternalLinkHandler")
        .Method("OpenURL", &ExternalLinkHandler::OpenURL);
}

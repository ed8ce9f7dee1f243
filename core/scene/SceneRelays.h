#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

#include <string>

namespace engine {
class TypeRegistry;
}

// Small relays of engine happenings into responses bound in the scene.

// Tells when its renderer comes into view of a camera and when it leaves it.
class CameraVisibility : public engine::Behaviour {
public:
    engine::Event<> _onVisible;
    engine::Event<> _onInvisible;

    void OnBecameVisible() override { _onVisible.Invoke(); }
    void OnBecameInvisible() override { _onInvisible.Invoke(); }

    static void Reflect(engine::TypeRegistry& registry);
};

// Tells when it is switched on and off (distant objects are switched off).
class ObjectOcclusion : public engine::Behaviour {
public:
    engine::Event<> OnEnabled;
    engine::Event<> OnDisabled;

    void OnEnable() override { OnEnabled.Invoke(); }
    void OnDisable() override { OnDisabled.Invoke(); }

    static void Reflect(engine::TypeRegistry& registry);
};

// Logs when its renderer comes into view and leaves it.
class ObjectVisible : public engine::Behaviour {
public:
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    static void Reflect(engine::TypeRegistry& registry);
};

// Fires once in its life, on the first physics step of a contact with the hero ("Player").
class CollisionCheck : public engine::Behaviour {
public:
    bool hasCollided = false;
    engine::Event<> HasCollided;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override { Check(collision); }
    void OnCollisionStay2D(const engine::Collision2D& collision) override { Check(collision); }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Check(const engine::Collision2D& collision);
};

// Opens a web address in the external browser, through the platform's opener.
class ExternalLinkHandler : public engine::Behaviour {
public:
    void OpenURL(const std::string& url);

    static void Reflect(engine::TypeRegistry& registry);
};

/*
 * Holds the settings and state of a hanging weight that is ticked through IUpdateable. Asking for
 * a drop and having dropped are two separate flags: DropObjectExternal raises _canfall, while
 * didFall reports _didfall. A caller that needs to know whether the weight has come down must
 * therefore ask didFall and not rely on having made the request.
 */
#pragma once

#include "core/framework/IUpdateable.h"
#include "core/framework/UpdateRegistration.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace engine {
// Declarations are enough here because the header holds these types only through pointers and
// Refs; code that uses their members must include their own headers.
class AudioSource;
class Sprite;
class SpriteRenderer;
class Transform;
class TypeRegistry;
} // namespace engine
class SimpleAudioEvent;

// The numbers are written out, so a new value added at the end leaves the existing ones unchanged.
enum class EnvironmentType { Regular = 0, Snow = 1, Swamp = 2 };
enum class FallingObjectType { Smooth = 0, Spiked = 1 };

// A weight hanging from a chain: released, the chain bursts link by link and the weight drops; a
// smooth one stops hurting once it lands.
class ChainedFallingObject : public engine::Behaviour, public IUpdateable {
public:
    EnvironmentType environmentType = EnvironmentType::Regular;
    FallingObjectType fallingObjectType = FallingObjectType::Smooth;
    bool isPushable = false;
    bool caveEnvironment = false;
    std::vector<engine::Ref<engine::GameObject>> chainLinks;
    std::vector<engine::Ref<engine::Behaviour>> disableScripts;
    engine::Ref<engine::GameObject> fallingObject;
    std::string chainExplosionPrefabName;
    std::vector<engine::Vector3> groundExplosionPoints;
    std::string groundExplosionPrefabName;
    // The sprite pointers start out null, so a variant that was not assigned stays null.
    engine::Sprite* smoothSprite = nullptr;
    engine::Sprite* smoothWinterSprite = nullptr;
    engine::Sprite* smoothWinterSpriteCave = nullptr;
    engine::Sprite* spikedSprite = nullptr;
    engine::Sprite* spikedWinterSprite = nullptr;
    engine::Sprite* spikedWinterSpriteCave = nullptr;
    engine::Sprite* smoothSpriteVine = nullptr;
    engine::Sprite* spikedSpriteVine = nullptr;
    engine::Ref<engine::AudioSource> audioSource;
    SimpleAudioEvent* audioEvent = nullptr;
    float cameraShakeTimer = 0.5f;
    float cameraShakeIntensity = 20.0f;
    float cameraShakeFrequency = 100.0f;
    engine::Event<> DropObjectEvent;

    // Only raises the request flag and returns; nothing moves during the call, and calling it
    // twice in a row has the same effect as calling it once.
    void DropObjectExternal() { _canfall = true; }
    void DoGroundCollision();
    bool didFall() const { return _didfall; }

    void OnUpdate(float deltaTime) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    UpdateRegistration _registration; // the registry it joined: leaving it searches nothing
    engine::Sprite* ChosenSprite() const;
    void DropObject();

    engine::Ref<engine::SpriteRenderer> _sprite; // the anchor's
    bool _canfall = false;
    bool _didfall = false;
};

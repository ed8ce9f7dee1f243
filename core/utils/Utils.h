#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine
class GameData;
class SimpleAudioEvent;
class SpawnCollectiblesDataSO;

// Helpers every subsystem shares: pooled explosions, dropped items, angles, squared distances,
// text parsing and the formats shown to the player. It keeps no state.
class Utils {
public:
    // Effects from the tag pool; a tag the pool cannot serve does nothing.
    static void AnimatedExplosion(std::string_view tag, const engine::Transform* at, SimpleAudioEvent* audioEvent,
                                  engine::Vector3 rotation);
    static void AnimatedTileExplosion(std::string_view tag, engine::Vector3 hitPosition);
    static void ParticleExplosion(std::string_view tag, const engine::Transform* at);
    static void ParticleTileExplosion(std::string_view tag, engine::Vector3 hitPosition);

    // Dropped items: each taken from the tag pool, placed, armed and launched.
    static void SpawnItem(std::string_view objectTag, const engine::Transform* at,
                          const SpawnCollectiblesDataSO* collectiblesData, bool delayCollision, bool flipDirection);
    static void SpawnCollectibles(const engine::Transform* spawnTarget, const SpawnCollectiblesDataSO* collectiblesData,
                                  bool delayCollision, bool flipDirection, std::string_view difficulty);
    static void SpawnRandomCollectible(const engine::Transform* spawnTarget,
                                       const SpawnCollectiblesDataSO* collectiblesData, bool delayCollision,
                                       bool flipDirection);
    // The velocity a drop gives one item: x drawn before y, x's bounds negated when flipped.
    static engine::Vector2 LaunchVelocity(const SpawnCollectiblesDataSO& collectiblesData, bool flipDirection);

    // Degrees in [0, 360); 0 for a zero vector.
    static float GetAngleFromVectorFloat(engine::Vector3 dir);
    // The same, rounded to a whole number, halves to the even neighbour.
    static float GetAngleFromVector(engine::Vector3 dir);
    static engine::Vector3 GetVectorFromAngle(float angle);
    static engine::Vector3 GetVectorFromAngleInt(int angle);
    // Squared distances: callers compare them with squared limits.
    static float GetDistanceBetweenTwoTargets(engine::Vector3 a, engine::Vector3 b);
    static float GetDistanceBetweenTwoTargets2D(engine::Vector2 a, engine::Vector2 b);
    static bool IsFacingObject(const engine::Transform* a, const engine::Transform* b);
    static void FlipDirection(engine::GameObject* obj, engine::Vector2 direction);
    // -1 or 0 with equal chance; callers read below 0 as left.
    static int RandomDirection();
    static engine::Vector3 ScreenToWorld(const engine::Camera* cam, engine::Vector3 pos);
    static engine::Vector3 WorldToScreen(const engine::Camera* cam, engine::Vector3 pos);
    // Index of the highest set bit; -1 for 0 and for a mask with the sign bit set.
    static int LayermaskToLayer(int mask);

    // "mm:ss" of whole minutes and whole seconds; minutes are not wrapped at the hour.
    static std::string FormatTime(float time);
    static std::string ReplaceStringCharacters(std::string_view str, std::string_view needle,
                                               std::string_view replacement);
    static std::vector<std::string> SplitString(std::string_view str, std::string_view exploder);
    static int ConvertStringToInt(std::string_view str);
    // The counter after the last "_" of a repurchase entry; 0 without one.
    static int GetRepurchaseIntValue(std::string_view value);
    static int GetKidsRescued(const GameData* savedGameData, int act);
};

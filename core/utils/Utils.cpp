/*
 * Takes pooled objects by tag and places them as effects or launched drops, and offers stand-alone
 * helpers for angles, distances, facing, text and saved counts. Effects and drops both come
 * through FromPool, where a missing pool or object gives null and the caller gives up on that
 * object. Drops then share one path: LaunchVelocity draws a velocity, the item is moved to its
 * target, and ArmAndLaunch sets its collision and speed. The number parsers turn bad text into 0,
 * so callers cannot tell it from a real zero.
 */
#include "core/utils/Utils.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/data/CollectibleDataSO.h"
#include "core/interfaces/ISpawnedItem.h"
#include "core/pools/Pool.h"
#include "core/pools/PrefabRoot.h"
#include "core/saves/GameData.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Random.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

engine::GameObject* FromPool(std::string_view tag) {
    Pool* pool = Pool::singleton.Get();
    return pool ? pool->Get(tag) : nullptr;
}

// The effect is moved before Emit, so the burst starts from its new place. An effect without a
// ParticleSystem is only moved.
void ParticleBurst(engine::GameObject* effect, engine::Vector3 position) {
    effect->transform().SetPosition(position);
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) {
        particles->sortingOrder = 600;
        particles->Emit(50);
    }
}

// Arms a dropped item and gives it its launch velocity; anything else stays where it was put.
void ArmAndLaunch(engine::GameObject* item, bool delayCollision, engine::Vector2 velocity) {
    auto* spawned = item->GetComponent<ISpawnedItem>();
    if (!spawned) return;
    if (delayCollision)
        spawned->StartCollisionDelay();
    else
        spawned->AllowCollision();
    // LaunchBody may give null; the item is then armed but gets no velocity.
    if (engine::Rigidbody2D* body = spawned->LaunchBody()) body->SetVelocity(velocity);
}

// The pool tag of a drop's template; empty for a missing one, which no pool serves.
std::string TagOf(const engine::Prefab* prefab) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!prefab || !runtime) return {};
    return PrefabRoot::Of(*prefab, runtime->assets).tag;
}

// Reads at without a null check, so the caller must have made one, as SpawnRandomCollectible does.
void SpawnFromTemplate(const engine::Prefab* prefab, const engine::Transform* at, const SpawnCollectiblesDataSO& data,
                       bool delayCollision, bool flipDirection) {
    // Drawn ahead of the checks below, so a missing template or an unserved tag still uses up the
    // two random draws.
    engine::Vector2 velocity = Utils::LaunchVelocity(data, flipDirection);
    if (!prefab) return;
    engine::GameObject* item = FromPool(TagOf(prefab));
    if (!item) return;
    item->transform().SetPosition(at->position());
    ArmAndLaunch(item, delayCollision, velocity);
}

// Whole-text decimal integer, with surrounding white space and a leading sign allowed.
bool ParseInt(std::string_view text, int& out) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus sign but rejects a plus, so the plus is dropped first: "+7" reads
    // as 7.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end check refuses trailing text. "12x" fails although out already holds 12, so callers
    // must ignore out when this returns false. A number too large for int fails through the error
    // code.
    return error == std::errc() && end == text.data() + text.size();
}

int Entries(const SaveList& list) { return static_cast<int>(list.size()); }
} // namespace

void Utils::AnimatedExplosion(std::string_view tag, const engine::Transform* at, SimpleAudioEvent* audioEvent,
                              engine::Vector3 rotation) {
    engine::GameObject* effect = FromPool(tag);
    if (!effect || !at) return;
    effect->transform().SetPosition(at->position());
    effect->transform().Rotate(rotation);
    // Without an audio event, or without an AudioSource on the effect, the explosion still shows
    // but makes no sound.
    if (!audioEvent) return;
    if (auto* source = effect->GetComponent<engine::AudioSource>()) audioEvent->Play(source);
}

void Utils::AnimatedTileExplosion(std::string_view tag, engine::Vector3 hitPosition) {
    if (engine::GameObject* effect = FromPool(tag)) effect->transform().SetPosition(hitPosition);
}

void Utils::ParticleExplosion(std::string_view tag, const engine::Transform* at) {
    engine::GameObject* effect = FromPool(tag);
    if (effect && at) ParticleBurst(effect, at->position());
}

void Utils::ParticleTileExplosion(std::string_view tag, engine::Vector3 hitPosition) {
    if (engine::GameObject* effect = FromPool(tag)) ParticleBurst(effect, hitPosition);
}

engine::Vector2 Utils::LaunchVelocity(const SpawnCollectiblesDataSO& data, bool flipDirection) {
    float sign = flipDirection ? -1.0f : 1.0f;
    // Only x is mirrored. Bounds of 2 and 5 become -2 and -5 when flipped, so Range then gets them
    // in falling order; y keeps its bounds, and a flipped item rises just as an unflipped one
    // does.
    float x = engine::Random::Range(data.MinVelocity.x * sign, data.MaxVelocity.x * sign);
    float y = engine::Random::Range(data.MinVelocity.y, data.MaxVelocity.y);
    return {x, y};
}

void Utils::SpawnItem(std::string_view objectTag, const engine::Transform* at,
                      const SpawnCollectiblesDataSO* collectiblesData, bool delayCollision, bool flipDirection) {
    if (!collectiblesData || !at) return;
    engine::Vector2 velocity = LaunchVelocity(*collectiblesData, flipDirection);
    engine::GameObject* item = FromPool(objectTag);
    if (!item) return;
    item->transform().SetPosition(at->position());
    ArmAndLaunch(item, delayCollision, velocity);
}

void Utils::SpawnCollectibles(const engine::Transform* spawnTarget, const SpawnCollectiblesDataSO* collectiblesData,
                              bool delayCollision, bool flipDirection, std::string_view difficulty) {
    if (!collectiblesData || !spawnTarget) return;
    const SpawnCollectiblesDataSO& data = *collectiblesData;
    const auto& templates = data.MultipleCollectibles;
    // Only the exact text "easy" picks the easy amounts; every other difficulty, an empty one
    // included, uses the hard ones.
    int n = difficulty == "easy" ? engine::Random::Range(data.MinSpawnAmount, data.MaxSpawnAmount)
                                 : engine::Random::Range(data.MinSpawnAmountHard, data.MaxSpawnAmountHard);
    // One more than drawn, as the drop tables were tuned with.
    for (int i = 0; i <= n; ++i) {
        if (templates.empty()) return;
        // Drawn anew on each pass, so items of one drop fly apart. The draw comes before the
        // template is picked, and happens even if that pass yields no item.
        engine::Vector2 velocity = LaunchVelocity(data, flipDirection);
        // The integer upper bound is exclusive: with 3 templates the index is 0, 1 or 2, never
        // past the end.
        int index = engine::Random::Range(0, static_cast<int>(templates.size()));
        const engine::Prefab* prefab = templates[static_cast<std::size_t>(index)];
        engine::GameObject* item = prefab ? FromPool(TagOf(prefab)) : nullptr;
        // A null template or a tag the pool cannot serve costs this pass only. No replacement is
        // drawn, so fewer items than passes may appear.
        if (!item) continue;
        item->transform().SetPosition(spawnTarget->position());
        ArmAndLaunch(item, delayCollision, velocity);
    }
}

void Utils::SpawnRandomCollectible(const engine::Transform* spawnTarget,
                                   const SpawnCollectiblesDataSO* collectiblesData, bool delayCollision,
                                   bool flipDirection) {
    if (!collectiblesData || !spawnTarget) return;
    const auto& templates = collectiblesData->MultipleCollectibles;
    if (templates.empty()) return;
    // A single template is taken without a random draw, unlike in SpawnCollectibles, which draws
    // an index even then.
    std::size_t index = templates.size() <= 1
                            ? 0
                            : static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(templates.size())));
    SpawnFromTemplate(templates[index], spawnTarget, *collectiblesData, delayCollision, flipDirection);
}

float Utils::GetAngleFromVectorFloat(engine::Vector3 dir) {
    float length = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    // A vector this short has no usable direction, and the division below would fail for a zero
    // length.
    if (length <= 1e-5f) return 0.0f;
    float n = std::atan2(dir.y / length, dir.x / length) * kRadToDeg;
    // atan2 gives -180 to 180 degrees, so the lower half is shifted up: (0, -1, 0) gives -90 and
    // becomes 270.
    if (n < 0) n += 360.0f;
    // A tiny negative angle would otherwise round up to 360 itself.
    return n >= 360.0f ? 0.0f : n;
}

float Utils::GetAngleFromVector(engine::Vector3 dir) { return std::nearbyint(GetAngleFromVectorFloat(dir)); }

// Unit vector in the XY plane, counted from the x axis towards y: 0 gives (1, 0, 0) and 90 gives
// about (0, 1, 0).
engine::Vector3 Utils::GetVectorFromAngle(float angle) {
    float a = angle * kDegToRad;
    return {std::cos(a), std::sin(a), 0.0f};
}

engine::Vector3 Utils::GetVectorFromAngleInt(int angle) { return GetVectorFromAngle(static_cast<float>(angle)); }

// No square root is taken: points 3 apart in x and 4 in y give 25, so a limit of 5 must be passed
// to the comparison as 25.
float Utils::GetDistanceBetweenTwoTargets(engine::Vector3 a, engine::Vector3 b) {
    float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return x * x + y * y + z * z;
}

float Utils::GetDistanceBetweenTwoTargets2D(engine::Vector2 a, engine::Vector2 b) {
    float x = a.x - b.x, y = a.y - b.y;
    return x * x + y * y;
}

// Tests whether b lies on the side that a's local z axis points to; b's own rotation plays no
// part. Each call with two valid transforms also writes a log line.
bool Utils::IsFacingObject(const engine::Transform* a, const engine::Transform* b) {
    if (!a || !b) return false;
    engine::Vector3 d = a->position() - b->position();
    float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Transforms at the same spot get a zero direction instead of a division by zero; the product
    // below is then 0 and the answer is false.
    if (length > 1e-5f)
        d = {d.x / length, d.y / length, d.z / length};
    else
        d = {0, 0, 0};
    engine::Vector3 forward = a->rotation() * engine::Vector3{0, 0, 1};
    // d points from b to a, so a negative product means b is ahead. With a unrotated at z 0 and b
    // at z 5, d is (0, 0, -1), the product is -1 and a faces b.
    bool facing = d.x * forward.x + d.y * forward.y + d.z * forward.z < 0;
    engine::Log::Info(facing ? "Facing Object" : "Not Facing Object");
    return facing;
}

// Replaces the whole rotation, so tilt on other axes is lost. An x of exactly 0 leaves the object
// facing as it was.
void Utils::FlipDirection(engine::GameObject* obj, engine::Vector2 direction) {
    if (!obj) return;
    if (direction.x > 0)
        obj->transform().SetRotation(engine::Quaternion::identity());
    else if (direction.x < 0)
        obj->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
}

int Utils::RandomDirection() { return engine::Random::Range(-1, 1); }

// The z of pos is ignored and the camera's near clip distance used in its place. A null camera
// gives the zero vector, which callers cannot tell from a real result there.
engine::Vector3 Utils::ScreenToWorld(const engine::Camera* cam, engine::Vector3 pos) {
    return cam ? cam->ScreenToWorldPoint({pos.x, pos.y, cam->nearClipPlane}) : engine::Vector3{};
}

engine::Vector3 Utils::WorldToScreen(const engine::Camera* cam, engine::Vector3 pos) {
    return cam ? cam->WorldToScreenPoint({pos.x, pos.y, cam->nearClipPlane}) : engine::Vector3{};
}

int Utils::LayermaskToLayer(int mask) {
    if (mask <= 0) return -1;
    int layer = -1;
    // Counts the shifts until nothing is left: 8 takes four, so layer goes from -1 to 3. With
    // several bits set the highest wins, so 10 also gives 3.
    for (unsigned value = static_cast<unsigned>(mask); value; value >>= 1) ++layer;
    return layer;
}

// Both parts are cut, not rounded: 125.7 gives "02:05", and 3725 gives "62:05".
std::string Utils::FormatTime(float time) {
    int minutes = static_cast<int>(std::floor(time / 60.0f));
    int seconds = static_cast<int>(std::floor(std::fmod(time, 60.0f)));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, seconds);
    return buffer;
}

std::string Utils::ReplaceStringCharacters(std::string_view str, std::string_view needle,
                                           std::string_view replacement) {
    std::string out(str);
    // An empty needle is found at every position, so the loop below would never end.
    if (needle.empty()) return out;
    // The search resumes after the inserted text, so a replacement that contains the needle is not
    // replaced again: "a" to "aa" turns "ba" into "baa" and stops.
    for (std::size_t at = out.find(needle); at != std::string::npos; at = out.find(needle, at + replacement.size()))
        out.replace(at, needle.size(), replacement);
    return out;
}

// Empty pieces are kept, so there is one piece more than separators: "a,,b" split at "," gives
// "a", "" and "b". An empty separator returns the whole text as one piece.
std::vector<std::string> Utils::SplitString(std::string_view str, std::string_view exploder) {
    std::vector<std::string> pieces;
    if (exploder.empty()) return {std::string(str)};
    std::size_t from = 0;
    for (std::size_t at = str.find(exploder); at != std::string_view::npos; at = str.find(exploder, from)) {
        pieces.emplace_back(str.substr(from, at - from));
        from = at + exploder.size();
    }
    // The rest after the last separator, or the whole text when none was found; it is empty if the
    // text ends in a separator.
    pieces.emplace_back(str.substr(from));
    return pieces;
}

int Utils::ConvertStringToInt(std::string_view str) {
    int value = 0;
    return ParseInt(str, value) ? value : 0;
}

// Reads from the last underscore, so earlier ones may be part of the name: "extra_life_3" gives 3.
// Text after it that is not a whole number, as in "life_3x", gives 0.
int Utils::GetRepurchaseIntValue(std::string_view value) {
    std::size_t at = value.rfind('_');
    if (at == std::string_view::npos) return 0;
    int count = 0;
    return ParseInt(value.substr(at + 1), count) ? count : 0;
}

// A stored act total above 0 wins, even if the level lists disagree with it. Otherwise the entries
// of the act's five level lists are added up, duplicates included. Null data or an act outside 1
// to 3 gives 0.
int Utils::GetKidsRescued(const GameData* saved, int act) {
    if (!saved) return 0;
    const GameData& d = *saved;
    switch (act) {
    case 1:
        return d.totalAct1KidsRescued > 0 ? d.totalAct1KidsRescued
                                          : Entries(d.levelOneKidsRescued) + Entries(d.levelTwoKidsRescued) +
                                                Entries(d.levelThreeKidsRescued) + Entries(d.levelFourKidsRescued) +
                                                Entries(d.levelFiveKidsRescued);
    case 2:
        return d.totalAct2KidsRescued > 0 ? d.totalAct2KidsRescued
                                          : Entries(d.levelSixKidsRescued) + Entries(d.levelSevenKidsRescued) +
                                                Entries(d.levelEightKidsRescued) + Entries(d.levelNineKidsRescued) +
                                                Entries(d.levelTenKidsRescued);
    case 3:
        return d.totalAct3KidsRescued > 0
                   ? d.totalAct3KidsRescued
                   : Entries(d.levelElevenKidsRescued) + Entries(d.levelTwelveKidsRescued) +
                         Entries(d.levelThirteenKidsRescued) + Entries(d.levelFourteenKidsRescued) +
                         Entries(d.levelFifteenKidsRescued);
    default:
        return 0;
    }
}

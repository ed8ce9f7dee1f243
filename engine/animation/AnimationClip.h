#pragma once

#include "engine/asset/Asset.h"
#include "engine/reflection/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

class AssetRegistry;
class LoadContext;
class Sprite;

// A named method called on the animator's object when playback passes `time`.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    Value argument; // None: the method is called without one
};

// Sprite frames shown at `frameRate` (or each for its own duration), with events. Authored as
// *.anim.json: {"frameRate": 12, "loop": true, "sheet": "sprites/hero.sheet.json",
//  "frames": ["Run_0", "Run_1"], "events": [{"frame": 1, "function": "CreateRunTrail"}]}.
// Without "sheet" the frames are full sprite paths; "tag": "Run" in place of "frames" takes the
// sheet's frame tag, each frame for the sheet's duration; "length" gives a frameless clip a span.
class AnimationClip : public Asset {
public:
    static void Reflect(TypeRegistry& registry);

    struct Frame {
        Sprite* sprite = nullptr;
        float duration = 0.0f;
    };

    float frameRate = 12.0f;
    bool loop = true;
    std::vector<Frame> frames;
    std::vector<AnimationEvent> events; // sorted by time

    float length() const;
    // The frame showing at `time` seconds into one pass (clamped to the clip).
    Sprite* SpriteAt(float time) const;

    // Reads a clip from its JSON at the context's path; a fault fails the load (LoadError) naming
    // the file and the JSON path.
    static std::unique_ptr<AnimationClip> FromJson(const nlohmann::json& document, AssetRegistry& assets,
                                                   LoadContext& context);

private:
    float _explicitLength = 0.0f;
};

// The loader of *.anim.json clip files.
void RegisterClipLoader(AssetRegistry& assets);

} // namespace engine

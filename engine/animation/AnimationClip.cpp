/*
 * Turns a clip's JSON into timed sprites and events, and answers which sprite shows at a given
 * moment. The loader registered for ".anim.json" parses the file and passes the document to
 * FromJson with a LoadContext that tracks the JSON path for messages, then names and types the
 * result. FromJson needs its order: frames take their default duration from frameRate and their
 * paths from the sheet, and events given by frame index become times by summing the frame
 * durations already read.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/reflection/JsonParse.h"
#include "engine/reflection/TypeBuilder.h"

#include "engine/asset/AssetRegistry.h"
#include "engine/reflection/JsonCheck.h"
#include "engine/reflection/LoadContext.h"
#include "engine/reflection/LoadError.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

// The authored length only counts when it exceeds the frames: two frames of 0.25 s with a length
// of 2 give 2, with a length of 0.1 they give 0.5. A clip without frames lasts exactly its
// positive authored length.
float AnimationClip::length() const {
    float total = 0.0f;
    for (const Frame& f : frames) total += f.duration;
    return std::max(total, _explicitLength);
}

// Walks the running end time of each frame. The comparison is strict, so a boundary belongs to the
// next frame: with two frames of 0.5 s, time 0.5 shows the second.
Sprite* AnimationClip::SpriteAt(float time) const {
    if (frames.empty()) return nullptr;
    float at = 0.0f;
    for (const Frame& f : frames) {
        at += f.duration;
        if (time < at) return f.sprite;
    }
    // Past the summed durations the last frame is held, which also fills the tail when the
    // authored length is longer than the frames.
    return frames.back().sprite;
}

namespace {
// Integers are tested before numbers in general, because is_number() is true for them too: 2
// becomes an int argument and 2.0 a float. Null, arrays and objects return false and leave the
// output untouched.
bool ReadArgument(const nlohmann::json& arg, Value& out) {
    if (arg.is_boolean())
        out = Value(arg.get<bool>());
    else if (arg.is_number_integer())
        out = Value(arg.get<int>());
    else if (arg.is_number())
        out = Value(arg.get<float>());
    else if (arg.is_string())
        out = Value(arg.get<std::string>());
    else
        return false;
    return true;
}
} // namespace

std::unique_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& document, AssetRegistry& assets,
                                                       LoadContext& context) {
    // A failure at a key of this clip: the key is pushed onto the context's path for the message.
    auto failAt = [&](const std::string& key, const std::string& what) {
        PathScope scope(context, key);
        context.Fail(what);
    };
    if (!document.is_object()) context.Fail("a clip is an object");
    auto clip = std::make_unique<AnimationClip>();
    CheckKeys(document, {"frameRate", "loop", "sheet", "frames", "events", "length", "tag"}, context);
    if (document.contains("frameRate")) {
        // The type test comes first so that get is not tried on a non-number. Zero is refused
        // because the default frame duration is 1 / frameRate.
        if (!IsFloat(document["frameRate"]) || !(document["frameRate"].get<float>() > 0.0f)) {
            failAt("frameRate", "expected a number above 0");
        }
        clip->frameRate = document["frameRate"].get<float>();
    }
    if (document.contains("loop")) {
        PathScope scope(context, "loop");
        clip->loop = ExpectBool(document["loop"], context);
    }
    if (document.contains("length")) {
        PathScope scope(context, "length");
        clip->_explicitLength = ExpectFloat(document["length"], context);
    }
    std::string sheet;
    if (document.contains("sheet")) {
        if (!document["sheet"].is_string()) failAt("sheet", "expected a sprite sheet path");
        sheet = document["sheet"].get<std::string>();
    }
    // A copy, not a reference, since the tag branch below appends to it. A missing key gives an
    // empty array, so a clip without frames is accepted.
    nlohmann::json frames = document.value("frames", nlohmann::json::array());
    if (document.contains("tag")) {
        // The frames of one tag of the sheet, each for its own duration when the sheet gives one.
        if (sheet.empty() || !document["tag"].is_string() || document.contains("frames")) {
            failAt("tag", "a tag names frames of the clip's \"sheet\", in place of \"frames\"");
        }
        std::string sheetError;
        // The cast gives null both when the load failed and when the asset is of another type.
        auto* source = dynamic_cast<SpriteSheet*>(assets.Load(sheet, assets.types().Of<SpriteSheet>(), sheetError));
        if (!source) failAt("sheet", sheetError);
        const SpriteSheet::Tag* tag = source->FindTag(document["tag"].get<std::string>());
        if (!tag) failAt("tag", "sprite sheet '" + sheet + "' has no tag '" + document["tag"].get<std::string>() + "'");
        // Both ends of the tag are included: from 2 to 4 adds three frames.
        for (int i = tag->from; i <= tag->to; ++i) {
            const SpriteSheet::Frame& frame = source->frames()[static_cast<std::size_t>(i)];
            // Built in the same shape as an authored entry, so the loop below handles tagged and
            // listed frames alike. A sheet duration of 250 ms becomes 0.25 s; without one the
            // entry falls back to the frame rate.
            nlohmann::json entry{{"sprite", frame.name}};
            if (frame.durationMs > 0) entry["duration"] = frame.durationMs / 1000.0f;
            frames.push_back(entry);
        }
    }
    // Tested before the scope below opens, because failAt adds the key to the path itself.
    if (!frames.is_array()) failAt("frames", "expected an array");
    {
        PathScope inFrames(context, "frames");
        for (std::size_t i = 0; i < frames.size(); ++i) {
            PathScope at(context, i);
            const nlohmann::json& entry = frames[i];
            std::string name;
            // At a frame rate of 12 this is about 0.083 s; an entry's own duration replaces it.
            float duration = 1.0f / clip->frameRate;
            if (entry.is_string()) {
                name = entry.get<std::string>();
            } else if (entry.is_object() && entry.contains("sprite") && entry["sprite"].is_string()) {
                CheckKeys(entry, {"sprite", "duration"}, context);
                name = entry["sprite"].get<std::string>();
                if (entry.contains("duration")) {
                    if (!IsFloat(entry["duration"])) failAt("duration", "expected seconds");
                    duration = entry["duration"].get<float>();
                }
            } else {
                context.Fail("expected a frame name or {\"sprite\", \"duration\"}");
            }
            // With a sheet the name picks a frame inside it: "sprites/hero.sheet.json" and "Run_0"
            // give "sprites/hero.sheet.json#Run_0".
            std::string spritePath = sheet.empty() ? name : sheet + "#" + name;
            std::string loadError;
            auto* sprite = dynamic_cast<Sprite*>(assets.Load(spritePath, assets.types().Of<Sprite>(), loadError));
            if (!sprite) context.Fail(loadError);
            clip->frames.push_back({sprite, duration});
        }
    }
    const nlohmann::json events = document.value("events", nlohmann::json::array());
    if (!events.is_array()) failAt("events", "expected an array");
    {
        PathScope inEvents(context, "events");
        for (std::size_t i = 0; i < events.size(); ++i) {
            PathScope at(context, i);
            const nlohmann::json& entry = events[i];
            if (!entry.is_object() || !entry.contains("function") || !entry["function"].is_string()) {
                context.Fail("expected {\"function\": name, \"time\" or \"frame\", \"arg\"}");
            }
            CheckKeys(entry, {"function", "time", "frame", "arg"}, context);
            AnimationEvent event;
            event.functionName = entry["function"].get<std::string>();
            // If both keys are present, the time wins and the frame is ignored. With neither, the
            // event stays at 0, the start of the clip.
            if (entry.contains("time")) {
                if (!IsFloat(entry["time"])) failAt("time", "expected seconds");
                event.time = entry["time"].get<float>();
            } else if (entry.contains("frame")) {
                if (!entry["frame"].is_number_integer()) failAt("frame", "expected a frame index");
                int frame = entry["frame"].get<int>();
                // An index equal to the frame count is allowed and means the end of the last
                // frame. With durations 0.25 and 0.5, frame 1 gives 0.25 s and frame 2 gives 0.75
                // s.
                if (frame < 0 || frame > static_cast<int>(clip->frames.size())) failAt("frame", "no such frame");
                for (int f = 0; f < frame; ++f) event.time += clip->frames[static_cast<std::size_t>(f)].duration;
            }
            if (entry.contains("arg") && !ReadArgument(entry["arg"], event.argument)) {
                failAt("arg", "expected a number, text or true/false");
            }
            clip->events.push_back(std::move(event));
        }
    }
    // The stable sort keeps events with equal times in their authored order, which is also the
    // order playback fires them in.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

// The loader keeps a pointer to the registry, so the registry must outlive it and must not move.
void RegisterClipLoader(AssetRegistry& assets) {
    AssetRegistry* registry = &assets;
    assets.RegisterLoader(".anim.json",
                          [registry](const std::filesystem::path& file, const std::string&,
                                     std::string& error) -> std::unique_ptr<Asset> {
                              std::string relative = file.lexically_relative(registry->contentRoot()).generic_string();
                              nlohmann::json document;
                              bool missing = false;
                              if (!ParseJsonFile(file, relative, document, error, missing)) {
                                  if (missing) error = "animation clip '" + relative + "' not found";
                                  return nullptr;
                              }
                              std::unique_ptr<AnimationClip> clip;
                              LoadContext context(relative, registry);
                              // A load fault or a JSON type error becomes text in the error output
                              // and leaves the clip null, which the check below turns into a
                              // failed load.
                              try {
                                  clip = AnimationClip::FromJson(document, *registry, context);
                              } catch (const LoadError& e) {
                                  error = e.what();
                              } catch (const nlohmann::json::exception& e) {
                                  error = relative + ": " + context.Path() + ": " + e.what();
                              }
                              if (!clip) return nullptr;
                              // Two stems strip the double extension: "Run.anim.json" becomes
                              // "Run.anim", then "Run".
                              clip->SetName(file.stem().stem().string());
                              clip->SetType(registry->types().Of<AnimationClip>());
                              return clip;
                          });
}

void AnimationClip::Reflect(TypeRegistry& registry) { registry.Add<AnimationClip, Asset>("AnimationClip"); }

} // namespace engine

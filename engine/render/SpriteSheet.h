#pragma once

#include "engine/asset/Asset.h"
#include "engine/render/Sprite.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

class AssetRegistry;
class LoadContext;
class Texture;

// A packed image and its named frames, in the JSON-hash format that sprite packers and Aseprite
// export: {"frames": {"Idle_0": {"frame": {"x","y","w","h"}, "pivot": {"x","y"}, "duration"}},
//  "meta": {"image": "hero.png", "pixelsPerUnit": 16}}. Frame names match with or without
// their file extension. "sheet.sheet.json#Idle_0" names one frame as a Sprite asset.
class SpriteSheet : public Asset {
public:
    static void Reflect(TypeRegistry& registry);

    struct Frame {
        std::string name;
        Sprite::Rect rect;
        Vector2 pivot{0.5f, 0.5f};
        int durationMs = 0;
    };

    // A named run of frames (Aseprite's frame tags: "meta": {"frameTags": [{"name", "from", "to"}]}).
    struct Tag {
        std::string name;
        int from = 0;
        int to = 0;
    };

    // Null with `error` naming `relativePath` when the file is missing or malformed. A missing
    // image is only a warning: the frames keep their sizes and draw as boxes.
    static std::unique_ptr<SpriteSheet> Load(const std::filesystem::path& file, const std::string& relativePath,
                                             std::string& error);

    const std::vector<Frame>& frames() const { return _frames; }
    const Frame* FindFrame(const std::string& name) const;
    const std::vector<Tag>& tags() const { return _tags; }
    const Tag* FindTag(const std::string& name) const;
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    // A new sprite for one frame (the registry keeps it under "sheet#frame").
    std::unique_ptr<Sprite> MakeSprite(const Frame& frame) const;

private:
    static std::unique_ptr<SpriteSheet> Read(const nlohmann::ordered_json& document, const std::filesystem::path& file,
                                             LoadContext& context);

    std::vector<Frame> _frames;
    std::vector<Tag> _tags;
    float _pixelsPerUnit = 1.0f;
    std::shared_ptr<const Texture> _texture;
};

// The loaders of sheets (".sheet.json", "#frame" for one sprite) and single images (".png").
void RegisterSpriteLoaders(AssetRegistry& assets);

} // namespace engine

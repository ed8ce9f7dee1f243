/*
 * Reads packed sprite sheets from JSON and turns their frames, or whole PNG images, into sprites
 * for the asset registry. Load reads and parses the text, then Read checks it and fills in the
 * frames first, the tags that index them next and the shared texture last. Errors in the document
 * travel as exceptions out of Read and become a null result with a message in Load. The registered
 * loaders sit on top: a path alone gives the sheet, and a path with a sub-name gives a sprite made
 * from one of its frames.
 */
#include "engine/render/SpriteSheet.h"

#include "engine/asset/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/reflection/JsonParse.h"
#include "engine/reflection/LoadContext.h"
#include "engine/reflection/LoadError.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
// Leaves `out` untouched when the key is absent or not a number, so callers preset it with the
// default they want, or with a value that fails their later check.
bool Number(const nlohmann::ordered_json& object, const char* key, float& out) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_number()) return false;
    out = object[key].get<float>();
    return true;
}

// Cuts at the last dot only: "Idle_0.png" gives "Idle_0" and "run.1.png" gives "run.1". A name
// without a dot comes back whole.
std::string StripExtension(const std::string& name) {
    auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Works on the path text alone, without touching the disk, and writes forward slashes on every
// platform.
std::string RelativeTo(const std::filesystem::path& file, const std::filesystem::path& root) {
    return file.lexically_relative(root).generic_string();
}
} // namespace

std::unique_ptr<SpriteSheet> SpriteSheet::Load(const std::filesystem::path& file, const std::string& relativePath,
                                               std::string& error) {
    std::string text;
    bool missing = false;
    if (!ReadContentFile(file, relativePath, text, error, missing)) {
        // Only a missing file gets its message here; for other read failures the text already in
        // `error` is kept.
        if (missing) error = "sprite sheet '" + relativePath + "' not found";
        return nullptr;
    }
    // Kept in file order: the frames' order is their animation order (and frame tags count on it).
    nlohmann::ordered_json document;
    try {
        document = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = relativePath + ": /: malformed JSON: " + e.what();
        return nullptr;
    }
    // Declared outside the try block so that the handlers can still ask it for the path.
    LoadContext context(relativePath, nullptr);
    try {
        return Read(document, file, context);
    } catch (const LoadError& e) {
        error = e.what();
    } catch (const nlohmann::json::exception& e) {
        // A value of the wrong kind that no check below names.
        error = relativePath + ": " + context.Path() + ": " + e.what();
    }
    return nullptr;
}

// Sheets come from sprite packers, which write many keys of their own: only the keys read here are
// checked, and unknown ones are left alone.
std::unique_ptr<SpriteSheet> SpriteSheet::Read(const nlohmann::ordered_json& document,
                                               const std::filesystem::path& file, LoadContext& context) {
    // Adds the key to the path only while the failure is reported. The code after each call counts
    // on Fail leaving by exception: the loop below, for instance, takes "frames" to be an object.
    auto failAt = [&](const std::string& key, const std::string& what) {
        PathScope scope(context, key);
        context.Fail(what);
    };
    if (!document.is_object() || !document.contains("frames") || !document["frames"].is_object()) {
        failAt("frames", "a sprite sheet needs a \"frames\" object (JSON-hash format)");
    }
    auto sheet = std::make_unique<SpriteSheet>();
    if (document.contains("meta") && !document["meta"].is_object()) failAt("meta", "expected an object");
    // A sheet without "meta" gets an empty object, so the lookups below need no separate case for
    // it.
    const nlohmann::ordered_json meta = document.value("meta", nlohmann::ordered_json::object());
    float ppu = 1.0f;
    // Sprite sizes are divided by this value, so zero must not get through. When the key is
    // absent, the preset 1 stays.
    if (Number(meta, "pixelsPerUnit", ppu) && !(ppu > 0.0f)) {
        PathScope inMeta(context, "meta");
        failAt("pixelsPerUnit", "must be above 0");
    }
    sheet->_pixelsPerUnit = ppu;
    {
        PathScope inFrames(context, "frames");
        for (const auto& [name, entry] : document["frames"].items()) {
            PathScope at(context, name);
            Frame frame;
            frame.name = name;
            // An entry that is not an object yields a null rectangle, which Number refuses, so the
            // check below reports it like a missing "frame". Past that check the entry is known to
            // be an object.
            const nlohmann::ordered_json rect =
                entry.is_object() ? entry.value("frame", nlohmann::ordered_json()) : nlohmann::ordered_json();
            if (!Number(rect, "x", frame.rect.x) || !Number(rect, "y", frame.rect.y) ||
                !Number(rect, "w", frame.rect.width) || !Number(rect, "h", frame.rect.height)) {
                failAt("frame", "expected {\"x\", \"y\", \"w\", \"h\"}");
            }
            if (frame.rect.width <= 0 || frame.rect.height <= 0) failAt("frame", "empty frame");
            if (entry.contains("rotated")) {
                if (!entry["rotated"].is_boolean()) failAt("rotated", "expected true or false");
                if (entry["rotated"].get<bool>()) failAt("rotated", "rotated frames are not supported");
            }
            // Without this key the pivot stays at the centre. A given y of 0.25 from the top is
            // stored as 0.75 from the bottom.
            if (entry.contains("pivot")) {
                if (!Number(entry["pivot"], "x", frame.pivot.x) || !Number(entry["pivot"], "y", frame.pivot.y)) {
                    failAt("pivot", "expected {\"x\", \"y\"}");
                }
                // Packers give the pivot from the top-left corner; sprites keep it from the bottom.
                frame.pivot.y = 1.0f - frame.pivot.y;
            }
            // Stays 0 when the entry has no duration. Negative values are raised to 0 and
            // fractions are dropped, so 99.9 becomes 99.
            float duration = 0;
            // Milliseconds; a day at most, so a value like 1e30 cannot overflow the count.
            if (Number(entry, "duration", duration))
                frame.durationMs = static_cast<int>(std::clamp(duration, 0.0f, 8.64e7f));
            sheet->_frames.push_back(frame);
        }
    }
    // Must come after the frames, because tags refer to them by position and are checked against
    // their count.
    if (meta.contains("frameTags")) {
        PathScope inMetaTags(context, "meta");
        PathScope inTags(context, "frameTags");
        const auto& tags = meta["frameTags"];
        if (!tags.is_array()) context.Fail("expected an array");
        for (std::size_t i = 0; i < tags.size(); ++i) {
            PathScope at(context, i);
            const auto& tag = tags[i];
            Tag read;
            read.name = tag.is_object() && tag.contains("name") && tag["name"].is_string()
                            ? tag["name"].get<std::string>()
                            : "";
            // The preset -1 makes a missing or non-numeric bound fail the check below. With four
            // frames the last index is 3, so 1 to 3 passes and 1 to 4 fails; equal bounds make a
            // run of one frame. In a sheet without frames the last index is -1, and every tag
            // fails.
            float from = -1, to = -1;
            Number(tag, "from", from);
            Number(tag, "to", to);
            int last = static_cast<int>(sheet->_frames.size()) - 1;
            if (read.name.empty() || from < 0 || to < from || to > static_cast<float>(last)) {
                context.Fail("expected {\"name\", \"from\", \"to\"} within the frames");
            }
            read.from = static_cast<int>(from);
            read.to = static_cast<int>(to);
            sheet->_tags.push_back(read);
        }
    }
    // The image name is taken relative to the sheet's own folder, not to the content root.
    if (meta.contains("image") && meta["image"].is_string()) {
        std::filesystem::path image = file.parent_path() / meta["image"].get<std::string>();
        std::string imageError;
        auto texture = Texture::Load(image, imageError);
        if (texture)
            sheet->_texture = std::move(texture);
        else
            Log::Warning(context.file() + ": " + imageError + " (its frames draw as boxes)");
    }
    return sheet;
}

// The first of several tags with the same name wins. The pointer leads into the sheet's own list,
// so it is valid only as long as the sheet.
const SpriteSheet::Tag* SpriteSheet::FindTag(const std::string& name) const {
    for (const Tag& tag : _tags) {
        if (tag.name == name) return &tag;
    }
    return nullptr;
}

// Exact names are tried over the whole list before shortened ones. With frames "Idle.png" and then
// "Idle", asking for "Idle" finds the second, which a single combined pass would miss. Asking for
// "Idle.png" does not find a frame stored as "Idle".
const SpriteSheet::Frame* SpriteSheet::FindFrame(const std::string& name) const {
    for (const Frame& frame : _frames) {
        if (frame.name == name) return &frame;
    }
    for (const Frame& frame : _frames) {
        if (StripExtension(frame.name) == name) return &frame;
    }
    return nullptr;
}

// The sprite shares ownership of the texture, so the picture outlives the sheet if need be. The
// frame's values are copied, and the texture may be null.
std::unique_ptr<Sprite> SpriteSheet::MakeSprite(const Frame& frame) const {
    auto sprite = std::make_unique<Sprite>();
    sprite->SetName(StripExtension(frame.name));
    sprite->rect = frame.rect;
    sprite->pivot = frame.pivot;
    sprite->pixelsPerUnit = _pixelsPerUnit;
    sprite->durationMs = frame.durationMs;
    sprite->SetTexture(_texture);
    return sprite;
}

// Both loaders capture a plain pointer to the registry, so they must not run after it is
// destroyed.
void RegisterSpriteLoaders(AssetRegistry& assets) {
    AssetRegistry* registry = &assets;
    assets.RegisterLoader(".sheet.json",
                          [registry](const std::filesystem::path& file, const std::string& subName,
                                     std::string& error) -> std::unique_ptr<Asset> {
                              std::string relative = RelativeTo(file, registry->contentRoot());
                              if (subName.empty()) {
                                  auto sheet = SpriteSheet::Load(file, relative, error);
                                  if (sheet) {
                                      sheet->SetType(registry->types().Of<SpriteSheet>());
                                      // Two stems are needed for the double extension:
                                      // "hero.sheet.json" becomes "hero.sheet" and then "hero".
                                      sheet->SetName(file.stem().stem().string());
                                  }
                                  return sheet;
                              }
                              // The sheet comes from the registry by plain pointer and is not
                              // freed here; only the sprite made from it is handed to the caller.
                              // A failed load and an asset of another type both end in null.
                              auto* sheet = dynamic_cast<SpriteSheet*>(
                                  registry->Load(relative, registry->types().Of<SpriteSheet>(), error));
                              if (!sheet) return nullptr;
                              const SpriteSheet::Frame* frame = sheet->FindFrame(subName);
                              if (!frame) {
                                  error = "sprite sheet '" + relative + "' has no frame '" + subName + "'";
                                  return nullptr;
                              }
                              auto sprite = sheet->MakeSprite(*frame);
                              sprite->SetType(registry->types().Of<Sprite>());
                              return sprite;
                          });
    assets.RegisterLoader(
        ".png",
        [registry](const std::filesystem::path& file, const std::string& subName,
                   std::string& error) -> std::unique_ptr<Asset> {
            std::string relative = RelativeTo(file, registry->contentRoot());
            // A single image has no named parts, so a sub-name is an error rather than being
            // ignored.
            if (!subName.empty()) {
                error = "image '" + relative + "' has no frames; use a sprite sheet to name '" + subName + "'";
                return nullptr;
            }
            std::string imageError;
            auto texture = std::shared_ptr<const Texture>(Texture::Load(file, imageError));
            if (!texture) {
                error = "image '" + relative + "' not found or unreadable (" + imageError + ")";
                return nullptr;
            }
            auto sprite = std::make_unique<Sprite>();
            sprite->SetName(file.stem().string());
            // The sprite covers the whole image and keeps the defaults of a centred pivot and one
            // pixel per unit, so a 32 x 16 image is 32 by 16 world units.
            sprite->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
            sprite->SetTexture(texture);
            sprite->SetType(registry->types().Of<Sprite>());
            return sprite;
        });
}

void SpriteSheet::Reflect(TypeRegistry& registry) { registry.Add<SpriteSheet, Asset>("SpriteSheet"); }

} // namespace engine

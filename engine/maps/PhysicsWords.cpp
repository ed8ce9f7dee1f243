/*
 * Reads the physics words file into a table that is then looked up word by word. Load parses the
 * JSON and checks each entry under its own path scope, so an error names the word and the key at
 * fault. The first bad entry ends the load through a LoadError, which becomes the `error` text.
 * Find is of use only after Load has returned true.
 */
#include "engine/maps/PhysicsWords.h"

#include "engine/maps/TiledJson.h"
#include "engine/reflection/JsonCheck.h"
#include "engine/reflection/JsonParse.h"
#include "engine/reflection/LoadContext.h"
#include "engine/reflection/LoadError.h"

namespace engine {

bool PhysicsWords::Load(const std::filesystem::path& contentRoot, const std::string& path, std::string& error) {
    _path = path;
    // Words of an earlier load go first. After a failure the table may be empty or partly filled,
    // so callers have to go by the result.
    _words.clear();
    nlohmann::json document;
    bool missing = false;
    if (!ParseJsonFile(contentRoot / path, path, document, error, missing)) {
        if (missing) error = path + ": physics words file not found";
        return false;
    }
    LoadContext context(path, nullptr);
    try {
        if (!document.is_object()) context.Fail("expected an object of physics words");
        for (const auto& [word, entry] : document.items()) {
            PathScope scope(context, word);
            // Importers skip decoration words without a lookup, so an entry under such a name
            // would never take effect.
            if (IsDecoration(word)) context.Fail("'" + word + "' is kept for decoration");
            if (!entry.is_object()) context.Fail("expected an object");
            CheckKeys(entry, {"layer", "tag", "trigger", "effector", "material", "components"}, context);
            PhysicsWord out;
            out.layer = tiled::String(entry, "layer", "", context);
            out.tag = tiled::String(entry, "tag", "", context);
            out.trigger = tiled::Bool(entry, "trigger", false, context);
            out.material = tiled::String(entry, "material", "", context);
            // Three forms are taken: an object switches the effector on and gives its fields, true
            // switches it on with no fields set, and false leaves it off.
            if (entry.contains("effector")) {
                PathScope effector(context, "effector");
                if (entry["effector"].is_object()) {
                    out.effector = true;
                    out.effectorFields = entry["effector"];
                } else if (entry["effector"].is_boolean()) {
                    out.effector = entry["effector"].get<bool>();
                } else {
                    context.Fail("expected true, false or an object of PlatformEffector2D fields");
                }
            }
            if (entry.contains("components")) {
                PathScope components(context, "components");
                if (!entry["components"].is_array()) context.Fail("expected an array of components");
                out.components = entry["components"];
            }
            _words.emplace(word, std::move(out));
        }
    } catch (const LoadError& e) {
        error = e.what();
        return false;
    }
    return true;
}

// The pointer stays good until the next Load, which clears the table.
const PhysicsWord* PhysicsWords::Find(const std::string& word) const {
    auto it = _words.find(word);
    return it == _words.end() ? nullptr : &it->second;
}

} // namespace engine

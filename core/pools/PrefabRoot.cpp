/*
 * Reads the tag and scale of a prefab's root straight from its JSON document. PrefabRoot::Of
 * starts with the defaults; Read then applies the prefab the root is based on, and lays this
 * document's own values over the result.
 */
#include "core/pools/PrefabRoot.h"

#include "engine/asset/AssetRegistry.h"
#include "engine/asset/Prefab.h"

#include <nlohmann/json.hpp>

namespace {
// The root is the first object entry without a "parent" key; a document of another shape gives
// null, and Read then changes nothing.
const nlohmann::json* RootEntry(const nlohmann::json& document) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) return nullptr;
    for (const auto& entry : document["objects"]) {
        if (entry.is_object() && !entry.contains("parent")) return &entry;
    }
    return nullptr;
}

void Read(const nlohmann::json& document, engine::AssetRegistry& assets, PrefabRoot& out, int depth) {
    const nlohmann::json* root = RootEntry(document);
    // Of starts at depth 0, so a cycle ends after 17 documents.
    if (!root) return;
    // A root made from another prefab starts from that prefab's root; a cycle ends somewhere.
    if (root->contains("prefab") && (*root)["prefab"].is_string() && depth < 16) {
        std::string error;
        auto* inner = dynamic_cast<engine::Prefab*>(assets.Load((*root)["prefab"].get<std::string>(), nullptr, error));
        if (inner) Read(inner->document, assets, out, depth + 1);
    }
    if (root->contains("tag") && (*root)["tag"].is_string()) out.tag = (*root)["tag"].get<std::string>();
    if (root->contains("scale") && (*root)["scale"].is_array()) {
        const auto& scale = (*root)["scale"];
        float* axes[] = {&out.localScale.x, &out.localScale.y, &out.localScale.z};
        // Missing or non-numeric axes keep the inherited value: [2, 3] over (1, 1, 1) gives (2, 3,
        // 1).
        for (std::size_t i = 0; i < scale.size() && i < 3; ++i) {
            if (scale[i].is_number()) *axes[i] = scale[i].get<float>();
        }
    }
}
} // namespace

PrefabRoot PrefabRoot::Of(const engine::Prefab& prefab, engine::AssetRegistry& assets) {
    PrefabRoot root;
    Read(prefab.document, assets, root, 0);
    return root;
}

std::string DescribeTemplate(const engine::Prefab* prefab) {
    if (!prefab) return "no template";
    return prefab->name() + " (" + prefab->path() + ")";
}

#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/Bounds.h"

#include <memory>
#include <string>

namespace engine {

class TypeRegistry;

class Material;
class RenderContext;

// Anything drawn in the world: placed in the draw list by sorting layer, order in layer and
// depth, and told when it enters or leaves the main camera's view.
class Renderer : public Behaviour {
public:
    static void Reflect(TypeRegistry& registry);

    Renderer();
    ~Renderer() override;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    Material* material = nullptr; // null: the default material

    // The material drawn with: the one set, else the shared default.
    Material* sharedMaterial() const;
    void SetMaterial(Material* m) { material = m; }
    // This renderer's own copy of its material, made on first use; changing it changes no one
    // else. It stays the renderer's material until another is set.
    Material* instanceMaterial();
    bool isVisible() const { return _visible; }

    virtual Bounds bounds() const = 0;
    virtual void Draw(RenderContext& context) const = 0;
    // Moves time-driven state (particles) on by one frame of game time.
    virtual void Advance(float) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderModule;
    std::unique_ptr<Material> _instance;
    bool _visible = false;
    std::uint64_t _order = 0; // registration order, the last tie-break of the draw list
    int _renderSlot = -1;     // place in the module's list while enabled
    bool _drawn = false;      // in the module's last draw list
    // The sorting layer as last resolved, looked up again only when the name changes.
    std::string _resolvedLayerName;
    int _resolvedLayer = -1;
};

} // namespace engine

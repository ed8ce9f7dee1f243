#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UiDrawInputs.h"

#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;
class Canvas;
class GameObject;
class RectTransform;
class Transform;

// What a canvas checks each frame before it looks at its objects' values again. The graphics'
// and rectangles' fields are written through setters that mark the canvas; what sits elsewhere
// is compared here, cheaply: the hierarchy count, the canvas's own fields and the screen size,
// each object's active flag and transform version, each graphic's enabled flag, and the few
// groups, masks, fitters and layout groups (whose fields are public). Filled by the canvas's full
// record walk.
class UiCanvasWatch {
public:
    // Starts over (a full record walk follows, adding its objects in walk order).
    void Begin(const Canvas& canvas);
    void Add(const RectTransform& node);
    void End();
    // Forgets everything, so that the next check fails.
    void Reset() { _hierarchy = 0; }

    // True when nothing the walk reads outside the marked fields changed since it was filled.
    bool Unchanged(const Canvas& canvas);

private:
    struct Header {
        int renderMode = 0;
        int scaleMode = 0;
        int sortingOrder = 0;
        Vector2 screen;
        Vector2 reference;
        float match = 0.0f;
        float scale = 0.0f;
        bool operator==(const Header&) const = default;
        static Header Of(const Canvas& canvas);
    };
    struct Node {
        const GameObject* object = nullptr;
        const Transform* transform = nullptr;
        std::uint64_t transformVersion = 0;
        bool active = false;
    };
    struct Enabled {
        const Behaviour* graphic = nullptr;
        bool enabled = false;
    };
    bool PartsUnchanged();

    std::uint64_t _hierarchy = 0;
    Header _header;
    std::vector<Node> _nodes;
    std::vector<Enabled> _graphics;
    std::vector<const RectTransform*> _withParts; // active objects with groups, masks, fitters or layout groups
    UiDrawInputs _parts;
};

} // namespace engine

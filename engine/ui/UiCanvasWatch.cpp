/*
 * Records what a canvas's walk depended on and later tells whether it still holds. Begin takes the
 * hierarchy count and the canvas's own fields, Add is called for each node of the walk, and End
 * closes the record; Unchanged then compares in the same order and stops at the first difference.
 * The stored pointers are not owned and may be followed only while the hierarchy count is the
 * same.
 */
#include "engine/ui/UiCanvasWatch.h"

#include "engine/object/GameObject.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiCanvasWatch::Header UiCanvasWatch::Header::Of(const Canvas& canvas) {
    return {static_cast<int>(canvas.renderMode),
            static_cast<int>(canvas.scaleMode),
            canvas.sortingOrder,
            canvas.ScreenSize(),
            canvas.ReferenceResolution(),
            canvas.matchWidthOrHeight,
            canvas.scaleFactor};
}

void UiCanvasWatch::Begin(const Canvas& canvas) {
    _hierarchy = HierarchyVersion::Current();
    _header = Header::Of(canvas);
    _nodes.clear();
    _graphics.clear();
    _withParts.clear();
}

void UiCanvasWatch::Add(const RectTransform& node) {
    const bool active = node.gameObject().activeSelf();
    // An inactive object gets version 0, which is not compared; its graphics and parts are left
    // out, and switching it on is caught by the flag.
    _nodes.push_back({&node.gameObject(), &node.transform(), active ? node.transform().version() : 0, active});
    if (!active) return;
    const UiNodeParts& parts = node.Parts();
    for (const Graphic* graphic : parts.graphics) _graphics.push_back({graphic, graphic->enabled()});
    if (parts.HasWatchedParts()) _withParts.push_back(&node);
}

void UiCanvasWatch::End() {
    // The parts' record is taken now, so that the next check compares with it.
    PartsUnchanged();
}

// Comparing also replaces the record, so a change in the parts is reported once and the next call
// measures against the new values.
bool UiCanvasWatch::PartsUnchanged() {
    _parts.Begin();
    for (const RectTransform* node : _withParts) node->Parts().AddWatchedInputs(_parts);
    return _parts.End();
}

bool UiCanvasWatch::Unchanged(const Canvas& canvas) {
    // First: while the count stands, every object and component kept here is alive.
    if (_hierarchy != HierarchyVersion::Current()) return false;
    if (!(Header::Of(canvas) == _header)) return false;
    for (const Node& node : _nodes) {
        // The flag goes first, so versions are compared only for objects active both then and now.
        if (node.object->activeSelf() != node.active) return false;
        if (node.active && node.transform->version() != node.transformVersion) return false;
    }
    for (const Enabled& graphic : _graphics) {
        if (graphic.graphic->enabled() != graphic.enabled) return false;
    }
    return PartsUnchanged();
}

} // namespace engine

/*
 * Places child rectangles in a row or a grid and reports the size they would need. Arrange gathers
 * the active children, works out the block they fill, aligns it within the padding and hands each
 * slot to Place, measured from the top left with y down. PreferredSize repeats the same sums
 * without moving anything, so the two have to change together. AddLayoutInputs records the
 * settings that Arrange reads from the group itself.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawInputs.h"

#include <algorithm>
#include <cmath>

namespace engine {

const std::vector<RectTransform*>& LayoutGroup::Children() const {
    // One buffer is reused by every call, so a returned list holds only until the next Children()
    // on this group.
    _children.clear();
    auto* self = GetComponent<RectTransform>();
    if (!self) return _children;
    for (RectTransform* child : self->Parts().children) {
        // Asks for the child's own flag, so a child switched on still counts while a parent is
        // off.
        if (child->gameObject().activeSelf()) _children.push_back(child);
    }
    return _children;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, Vector2 size) const {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    // Turns a top-left corner with y down into a pivot position with y up. A 100 by 40 child with
    // a centred pivot at x 10, y 20 gets (60, -40).
    child.SetAnchoredPosition({x + size.x * child.pivot().x, -(y + size.y * (1.0f - child.pivot().y))});
}

void HorizontalLayoutGroup::Arrange() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    const std::vector<RectTransform*>& children = Children();
    if (children.empty()) return;
    const Vector2 area = self->size();
    const float innerWidth = area.x - padding.left - padding.right;
    const float innerHeight = area.y - padding.top - padding.bottom;
    // Safe from wrapping below zero only because an empty list has returned above.
    float natural = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) natural += c->size().x;
    // Spare width is shared equally and never negative. An inner width of 380 with three children
    // of 100 and spacing 10 leaves 60, so each grows by 20. A second run over the same area finds
    // nothing left to share.
    const float extra =
        childForceExpandWidth ? std::max(0.0f, innerWidth - natural) / static_cast<float>(children.size()) : 0.0f;
    const float used = natural + extra * static_cast<float>(children.size());
    // After expansion no slack remains and the row starts at the padding. Without it, the 60 spare
    // units times an anchor of 0.5 move the start by 30. Children that are too wide make the slack
    // negative, and a centred row then overflows on both sides.
    float x = padding.left + (innerWidth - used) * AnchorX(childAlignment);
    for (RectTransform* c : children) {
        Vector2 size = c->size();
        size.x += extra;
        if (childForceExpandHeight) size.y = innerHeight;
        const float y = padding.top + (innerHeight - size.y) * AnchorY(childAlignment);
        Place(*c, x, y, size);
        x += size.x + spacing;
    }
}

Vector2 HorizontalLayoutGroup::PreferredSize() const {
    const std::vector<RectTransform*>& children = Children();
    Vector2 size{padding.left + padding.right, 0.0f};
    for (RectTransform* c : children) {
        size.x += c->size().x;
        size.y = std::max(size.y, c->size().y);
    }
    // Skipped when empty, since the unsigned count minus one would wrap round.
    if (!children.empty()) size.x += spacing * static_cast<float>(children.size() - 1);
    size.y += padding.top + padding.bottom;
    return size;
}

int GridLayoutGroup::Columns(std::size_t count) const {
    const int n = static_cast<int>(count);
    if (n == 0) return 1;
    switch (constraint) {
    case GridConstraint::FixedColumnCount:
        return std::max(1, constraintCount);
    case GridConstraint::FixedRowCount: {
        const int rows = std::max(1, constraintCount);
        // Rounds up: 7 children in 3 rows need 3 columns. Cells are still filled row by row, so
        // the setting is a ceiling and fewer rows may result.
        return std::max(1, (n + rows - 1) / rows);
    }
    case GridConstraint::Flexible:
        break;
    }
    auto* self = GetComponent<RectTransform>();
    const float width = self ? self->size().x - padding.left - padding.right : 0.0f;
    // The last column needs no gap after it, so one spacing is added to the width: 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The small addition keeps float rounding from
    // losing a column that fits exactly.
    const int fit = static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    // At least one column even when no cell fits, and no more than there are children, so
    // alignment sees only filled columns.
    return std::clamp(fit, 1, n);
}

void GridLayoutGroup::Arrange() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    const std::vector<RectTransform*>& children = Children();
    if (children.empty()) return;
    const int columns = Columns(children.size());
    const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
    const Vector2 area = self->size();
    // A fixed column count is used in full even with fewer children, and alignment then counts the
    // empty columns.
    const float usedWidth = static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    const float usedHeight = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    const float x0 = padding.left + (area.x - padding.left - padding.right - usedWidth) * AnchorX(childAlignment);
    const float y0 = padding.top + (area.y - padding.top - padding.bottom - usedHeight) * AnchorY(childAlignment);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Fills from left to right, then down: with 3 columns, child 5 goes to column 2 of row 1,
        // counted from 0.
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        Place(*children[i], x0 + static_cast<float>(column) * (cellSize.x + spacing.x),
              y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize);
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const std::size_t count = Children().size();
    const int columns = Columns(count);
    // An empty grid has no rows but still one column from Columns, so it asks for one cell of
    // width and only the padding in height.
    const int rows = count == 0 ? 0 : (static_cast<int>(count) + columns - 1) / columns;
    const auto gaps = [](int n, float gap) { return n > 0 ? static_cast<float>(n - 1) * gap : 0.0f; };
    return {padding.left + padding.right + static_cast<float>(columns) * cellSize.x + gaps(columns, spacing.x),
            padding.top + padding.bottom + static_cast<float>(rows) * cellSize.y + gaps(rows, spacing.y)};
}

// A new setting that affects Arrange belongs in these records too, or changing it leaves the
// record the same. Derived groups add theirs after the base's.
void LayoutGroup::AddLayoutInputs(UiDrawInputs& inputs) const {
    inputs.Add(enabled());
    inputs.Add(padding.left);
    inputs.Add(padding.right);
    inputs.Add(padding.top);
    inputs.Add(padding.bottom);
    inputs.Add(childAlignment);
}

void HorizontalLayoutGroup::AddLayoutInputs(UiDrawInputs& inputs) const {
    LayoutGroup::AddLayoutInputs(inputs);
    inputs.Add(spacing);
    inputs.Add(childForceExpandWidth);
    inputs.Add(childForceExpandHeight);
}

void GridLayoutGroup::AddLayoutInputs(UiDrawInputs& inputs) const {
    LayoutGroup::AddLayoutInputs(inputs);
    inputs.Add(cellSize.x);
    inputs.Add(cellSize.y);
    inputs.Add(spacing.x);
    inputs.Add(spacing.y);
    inputs.Add(constraint);
    inputs.Add(constraintCount);
}

void GridLayoutGroup::Reflect(TypeRegistry& registry) {
    registry.Add<GridLayoutGroup, LayoutGroup>("GridLayoutGroup")
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

void HorizontalLayoutGroup::Reflect(TypeRegistry& registry) {
    registry.Add<HorizontalLayoutGroup, LayoutGroup>("HorizontalLayoutGroup")
        .Field("spacing", &HorizontalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalLayoutGroup::childForceExpandHeight);
}

void LayoutGroup::Reflect(TypeRegistry& registry) {
    registry.Add<LayoutGroup, Behaviour>("LayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
}

// Fills in a builder handed to it, unlike the groups, which add themselves to the registry with a
// base type.
void RectOffset::Reflect(TypeBuilder<RectOffset>& b) {
    b.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

} // namespace engine

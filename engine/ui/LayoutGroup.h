#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace engine {

class TypeRegistry;

template <class T> class TypeBuilder;

class RectTransform;
class UiDrawInputs;

struct RectOffset {
    static void Reflect(TypeBuilder<RectOffset>& b);
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Places the active child rectangles of its object; the user interface runs it every frame, so
// children added at run time (cards) fall into place.
class LayoutGroup : public Behaviour {
public:
    static void Reflect(TypeRegistry& registry);

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void Arrange() = 0;
    // The size the group needs for its children (used by a content size fitter).
    virtual Vector2 PreferredSize() const = 0;
    // Writes what its arrangement is made from; a group type with more fields adds them after
    // the base's.
    virtual void AddLayoutInputs(UiDrawInputs& inputs) const;

protected:
    // The active child rectangles, in order, in a list kept between frames (valid until the next call).
    const std::vector<RectTransform*>& Children() const;
    // Puts a child's rectangle at (x, y) from the group's top-left corner, y growing downwards.
    void Place(RectTransform& child, float x, float y, Vector2 size) const;

private:
    mutable std::vector<RectTransform*> _children;
};

// Children side by side from the left, `spacing` apart.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    static void Reflect(TypeRegistry& registry);

    float spacing = 0.0f;
    // Stretch the children's widths or heights to fill the group.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void Arrange() override;
    Vector2 PreferredSize() const override;
    void AddLayoutInputs(UiDrawInputs& inputs) const override;
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, row by row from the top-left.
class GridLayoutGroup final : public LayoutGroup {
public:
    static void Reflect(TypeRegistry& registry);

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void Arrange() override;
    Vector2 PreferredSize() const override;
    void AddLayoutInputs(UiDrawInputs& inputs) const override;
    int Columns(std::size_t childCount) const;
};

} // namespace engine

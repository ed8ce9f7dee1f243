/*
 * Builds a small UI scene in code, so that a test can place boxes and images without a scene file.
 * The harness owns the running engine, and the module reference and the canvas pointer both lead
 * into it, so they must not be used after the UiWorld is gone. Objects made without a parent hang
 * under the one canvas created by the constructor.
 */
#pragma once

#include "engine/object/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

#include <string>

namespace uitest {

// A headless world with one screen-space canvas at the project's 1920x1080 reference.
inline engine::testing::HarnessOptions Options() {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_CONTENT_DIR;
    return options;
}

struct UiWorld {
    engine::testing::Harness harness{Options()};
    // Must stay declared after harness: members are initialised in declaration order, and this one
    // reads the harness's runtime.
    engine::UiModule& ui = *harness.runtime().GetModule<engine::UiModule>();
    engine::Canvas* canvas = nullptr;

    UiWorld() {
        engine::GameObject& root = harness.Create("Canvas");
        root.AddComponent<engine::RectTransform>();
        canvas = root.AddComponent<engine::Canvas>();
    }

    // A null parent means the canvas. With equal anchors `size` is the rect's own size; with
    // anchors {0, 0} and {1, 1} it is added to the parent's, so {} fills the parent.
    engine::RectTransform& Rect(const std::string& name, engine::Component* parent, engine::Vector2 anchorMin,
                                engine::Vector2 anchorMax, engine::Vector2 position, engine::Vector2 size) {
        engine::GameObject& object = harness.Create(name);
        object.transform().SetParent(parent ? &parent->transform() : &canvas->transform(), false);
        auto* rect = object.AddComponent<engine::RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return *rect;
    }
    // A centred box of `size` at `position` from the parent's centre.
    engine::RectTransform& Box(const std::string& name, engine::Component* parent, engine::Vector2 position,
                               engine::Vector2 size) {
        return Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }
    engine::Image& ImageOn(engine::RectTransform& rect, engine::Color color = engine::Color::white()) {
        auto* image = rect.gameObject().AddComponent<engine::Image>();
        image->SetColor(color);
        return *image;
    }
    // Screen pixels of a canvas point, for pointer input.
    engine::Vector2 Screen(engine::Vector2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }
    // Converts through this world's own canvas, so the rect has to lie under that canvas.
    engine::Vector2 ScreenCentre(const engine::RectTransform& rect) const { return Screen(rect.CanvasRect().center()); }
    engine::EventSystem& events() { return ui.eventSystem(); }
};

} // namespace uitest

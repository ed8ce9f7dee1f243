#pragma once

#include "engine/math/Color.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Rect.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Asset;
class Canvas;

// One thing to draw. Screen-space lists are in target pixels with y down (`rect.x, rect.y` the
// top-left corner), as SDL draws; world-space lists in world units with y up (`rect.x, rect.y` the lower-left corner).
struct UiDrawCommand {
    enum class Kind { Rect, Text };
    Kind kind = Kind::Rect;
    Rect rect;
    Color color;
    Asset* sprite = nullptr;                  // drawn tinted by `color`; none: a filled rect
    std::shared_ptr<const PixelImage> pixels; // preferred over the sprite when set

    bool clipped = false; // draw only inside `clip`
    Rect clip;
    bool masked = false; // draw only inside the ellipse of `mask`, or only outside when inverted
    bool maskInverted = false;
    Rect mask;

    // Text runs: one line piece in one colour and style, rasterised at `pixelSize`.
    std::string text;
    std::string fontPath;
    int pixelSize = 0;
};

struct UiDrawList {
    const Canvas* canvas = nullptr;
    bool worldSpace = false;
    int sortingOrder = 0;
    std::vector<UiDrawCommand> commands;

    // A fresh command at the end. It takes the strings of the last build's command in the same
    // place, so that a list built the same way again allocates nothing.
    UiDrawCommand& Add() {
        const std::size_t place = commands.size();
        UiDrawCommand& command = commands.emplace_back();
        if (place < _last.size()) {
            UiDrawCommand& before = _last[place];
            command.text.swap(before.text);
            command.fontPath.swap(before.fontPath);
            command.text.clear();
            command.fontPath.clear();
        }
        return command;
    }
    // Empties the list, keeping its commands' room for Add.
    void Recycle() {
        _last.swap(commands);
        commands.clear();
    }

private:
    std::vector<UiDrawCommand> _last;
};

} // namespace engine

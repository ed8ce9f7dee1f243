#pragma once

#include "engine/EngineModule.h"
#include "engine/math/Vector2.h"
#include "engine/object/LiveList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawInputs.h"
#include "engine/ui/UiDrawList.h"

#include <functional>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Canvas;
class RectTransform;
class Runtime;
class UiRasteriser;

// The user interface of a runtime: the event system, the fonts, layout and the draw lists that
// a renderer draws. Everything here works without a renderer; one only has to tell the screen
// size and draw the lists.
class UiModule final : public EngineModule {
public:
    explicit UiModule(Runtime& runtime);
    ~UiModule() override;

    EventSystem& eventSystem() { return _events; }
    FontCache& fonts() { return _fonts; }

    // Screen pixels; until a renderer sets it, the project's reference resolution.
    Vector2 screenSize() const;
    void SetScreenSize(Vector2 pixels) { _screenSize = pixels; }

    // Enabled canvases join and leave the module's list themselves.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // Active root canvases: world-space ones first, then screen-space by sorting order. The list is
    // rebuilt by the next call.
    const std::vector<Canvas*>& Canvases() const;
    // Runs the layout groups and size fitters of every canvas.
    void UpdateLayout();
    // Visits the graphics of every canvas in drawing order with the state in force there.
    void Walk(const std::function<void(Graphic&, const UiDrawState&)>& visit) const;
    // The topmost raycast target of the screen-space canvases at a screen point.
    Graphic* Raycast(Vector2 screenPosition) const;

    // Rebuilds the lists of the canvases whose objects, rectangles or graphics changed since
    // their last build; the others keep theirs.
    const std::vector<UiDrawList>& BuildDrawLists();
    const std::vector<UiDrawList>& drawLists() const { return _drawLists; }
    // Draws the lists over whatever the renderer holds: world-space canvases through
    // `worldToPixel` (when given), then the screen-space ones on top. A renderer with cameras
    // calls DrawWorld in each camera's pass and DrawScreen once after them.
    void DrawOverlay(SDL_Renderer* renderer, const std::function<Vector2(Vector2)>& worldToPixel = {});
    void DrawWorld(SDL_Renderer* renderer, const std::function<Vector2(Vector2)>& worldToPixel);
    void DrawScreen(SDL_Renderer* renderer);
    // How sprite assets are drawn (set by the renderer that knows them).
    std::function<SDL_Surface*(const Asset*, float uv[4])> spriteSurface;

    // Touches of this frame (fingers, and the mouse on desktop) become pointer events.
    void DispatchInput(Runtime& runtime) override;
    // Built after LateUpdate, before any renderer draws; an unchanged canvas is neither laid out
    // nor walked.
    void UpdateCamera(Runtime& runtime) override;
    void SceneUnloading(Runtime&, Scene&) override { _events.Reset(); }

private:
    Runtime& _runtime;
    EventSystem _events;
    FontCache _fonts;
    Vector2 _screenSize;
    std::vector<UiDrawList> _drawLists;
    std::vector<UiDrawList> _spareDrawLists;              // lists of canvases not shown now, with their room
    std::vector<UiDrawList> _previousDrawLists;           // last frame's, while this frame's are made
    std::vector<std::vector<unsigned char>> _spareInputs; // record room of canvases not shown now
    mutable LiveList<Canvas> _canvases;                   // enabled, in enable order
    mutable std::vector<Canvas*> _roots;
    mutable std::vector<Canvas*> _walkRoots;
    std::unique_ptr<UiRasteriser> _rasteriser;
    int _overlay = 0; // the render module's pass that draws us
    UiRasteriser& Rasteriser();
    template <class Visit> void WalkCanvases(const Visit& visit) const;
    void RefreshCanvases(bool layout);
    void RefreshCanvas(Canvas& canvas, bool layout);
    bool KeepPreviousList(const Canvas& canvas);
    UiDrawList& FreshList(const Canvas& canvas);
};

} // namespace engine

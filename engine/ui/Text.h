#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

class FontCache;

// One positioned piece of laid-out text, in canvas units.
struct TextRun {
    std::string text;
    std::string fontPath;
    bool italic = false;
    float size = 0.0f;
    Color color;
    Rect rect;
};

// A label drawn with SDL2_ttf, wrapped to its rectangle's width, with the rich-text tags.
class Text : public Graphic {
public:
    static void Reflect(TypeRegistry& registry);

    // Labels let the pointer through to the control under them unless asked otherwise.
    Text() : Graphic(false) {}

    // The fields are written through setters, which mark the canvas drawing the text as changed.
    const std::string& text() const { return _text; }
    const std::string& GetText() const { return _text; }
    void SetText(std::string value) { Change(_text, std::move(value)); }
    const std::string& font() const { return _font; }
    void SetFont(std::string value) { Change(_font, std::move(value)); }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int value) { Change(_fontSize, value); }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor value) { Change(_alignment, value); }
    bool richText() const { return _richText; }
    void SetRichText(bool value) { Change(_richText, value); }
    bool wrap() const { return _wrap; }
    void SetWrap(bool value) { Change(_wrap, value); }
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float value) { Change(_lineSpacing, value); }

    // Lays the text out in `area` (canvas units); a zero width does not wrap.
    std::vector<TextRun> Layout(FontCache& fonts, const Rect& area) const;
    // The same, kept until the text, its look or the area changes.
    const std::vector<TextRun>& CachedLayout(FontCache& fonts, const Rect& area) const;
    // Width of the longest line and height of all lines, unwrapped; kept until the text changes.
    Vector2 PreferredSize(FontCache& fonts) const;

    void AddDrawCommands(UiDrawList& list, const UiDrawState& state) const override;
    void AddDrawInputs(UiDrawInputs& inputs) const override;

private:
    std::string _text;
    std::string _font; // empty: the default DejaVu face
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    bool _wrap = true;
    float _lineSpacing = 1.0f;

    // What a layout was made from.
    struct LayoutKey {
        std::string text;
        std::string font;
        int fontSize = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool richText = false;
        bool wrap = false;
        float lineSpacing = 0.0f;
        Color color;
        Rect area;
        const FontCache* fonts = nullptr;
        bool valid = false;
    };
    bool Matches(const LayoutKey& key, const FontCache& fonts, const Rect& area) const;
    void Remember(LayoutKey& key, const FontCache& fonts, const Rect& area) const;
    Vector2 MeasurePreferred(FontCache& fonts) const;

    mutable LayoutKey _layoutKey;
    mutable std::vector<TextRun> _layout;
    mutable LayoutKey _preferredKey;
    mutable Vector2 _preferred;
};

} // namespace engine

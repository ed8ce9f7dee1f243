/*
 * Lays a label out as positioned runs and turns them into draw commands. The text is split into
 * spans of one look, the spans into words, and the words are gathered into lines that break at
 * newlines or at the area's width; Layout then aligns the lines in the area. The layout and the
 * preferred size are each kept beside a key of the inputs they came from and remade when that key
 * no longer matches. Alpha, tint and output scale stay out of the layout and are applied while
 * drawing.
 */
#include "engine/ui/Text.h"

#include "engine/Runtime.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiDrawInputs.h"
#include "engine/ui/UiModule.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A stretch of one line in a single look; its run has a width from the start, but its position is
// set only in Layout.
struct Piece {
    TextRun run;
    float height = 0.0f;
};
struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f;
    float height = 0.0f;
};

// Words keep their trailing blanks so that measuring the pieces adds up to the line.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            // A newline travels as a word of its own. Two in a row leave nothing between them to
            // push, which gives an empty line.
            if (!current.empty()) words.push_back(current);
            words.push_back("\n");
            current.clear();
            continue;
        }
        // A word ends where a letter follows a blank, so "a  b" becomes "a  " and "b".
        if (c != ' ' && !current.empty() && current.back() == ' ') {
            words.push_back(current);
            current.clear();
        }
        current += c;
    }
    if (!current.empty()) words.push_back(current);
    return words;
}

// Laid out opaque: the label's alpha is applied when drawn, so that a fading text keeps its layout.
Color Opaque(Color c) {
    c.a = 1.0f;
    return c;
}

// Breaks the label into measured lines that have no position yet. There is at least one line, even
// for an empty text, and a width of zero or less turns wrapping off.
std::vector<Line> BreakLines(const Text& label, FontCache& fonts, float width) {
    const Color base = Opaque(label.color());
    const std::vector<TextSpan> spans = label.richText()
                                            ? ParseRichText(label.text(), base, static_cast<float>(label.fontSize()))
                                            : std::vector<TextSpan>{{label.text(), base}};
    std::vector<Line> lines(1);
    const std::string basePath = FontCache::Resolve(label.font(), false);
    const float baseHeight = fonts.LineHeight(basePath, label.fontSize()) * label.lineSpacing();
    // Each line starts at the height of the label's own font, so an empty line keeps its place and
    // smaller spans do not shrink it.
    lines.back().height = baseHeight;
    for (const TextSpan& span : spans) {
        const std::string path = FontCache::Resolve(label.font(), span.bold);
        // Rounded to whole pixels and at least 1: size 14 at scale 1.5 gives 21.
        const int px =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(label.fontSize()) * span.sizeScale)));
        const float height = fonts.LineHeight(path, px) * label.lineSpacing();
        for (const std::string& word : Words(span.text)) {
            if (word == "\n") {
                lines.emplace_back();
                lines.back().height = baseHeight;
                continue;
            }
            const float w = fonts.Measure(path, px, word).x;
            Line* line = &lines.back();
            // At width 100, a line of 80 and a word of 30 make 110, so the word moves down. A word
            // wider than the area is not split: on an empty line it is placed as it is.
            if (label.wrap() && width > 0.0f && !line->pieces.empty() && line->width + w > width) {
                lines.emplace_back();
                // Taken again, since growing the vector can move the lines.
                line = &lines.back();
                line->height = baseHeight;
            }
            Piece piece;
            piece.run = {word, path, span.italic, static_cast<float>(px), span.color, Rect{0, 0, w, height}};
            piece.height = height;
            // Neighbouring words of the same look join into one run, which later needs one draw
            // command instead of one per word. Runs do not cross lines, as a new line has no
            // pieces to join.
            if (!line->pieces.empty() && line->pieces.back().run.fontPath == path &&
                line->pieces.back().run.size == piece.run.size && line->pieces.back().run.color == span.color &&
                line->pieces.back().run.italic == span.italic) {
                line->pieces.back().run.text += word;
                line->pieces.back().run.rect.width += w;
            } else {
                line->pieces.push_back(std::move(piece));
            }
            line->width += w;
            line->height = std::max(line->height, height);
        }
    }
    return lines;
}
} // namespace

std::vector<TextRun> Text::Layout(FontCache& fonts, const Rect& area) const {
    std::vector<Line> lines = BreakLines(*this, fonts, area.width);
    float total = 0.0f;
    for (const Line& line : lines) total += line.height;
    // Y grows upwards, so the lines are stacked down from the top edge. With a height of 100,
    // lines totalling 40 and a middle anchor, the first line starts 60 * 0.5 = 30 below it.
    float top = area.yMax() - (area.height - total) * AnchorY(_alignment);
    std::vector<TextRun> runs;
    for (Line& line : lines) {
        // Each line is aligned by its own width: 60 in an area of 100, centred, starts 20 in.
        float x = area.x + (area.width - line.width) * AnchorX(_alignment);
        for (Piece& piece : line.pieces) {
            piece.run.rect.x = x;
            // The rectangle's y is its lower edge, so pieces of different heights share the line's
            // top.
            piece.run.rect.y = top - piece.height;
            x += piece.run.rect.width;
            runs.push_back(std::move(piece.run));
        }
        top -= line.height;
    }
    return runs;
}

// The colour is compared without its alpha, as the layout is opaque, so a fade does not remake it.
// A new field that affects the layout belongs here and in Remember, and in AddDrawInputs too.
bool Text::Matches(const LayoutKey& key, const FontCache& fonts, const Rect& area) const {
    return key.valid && key.fonts == &fonts && key.fontSize == _fontSize && key.alignment == _alignment &&
           key.richText == _richText && key.wrap == _wrap && key.lineSpacing == _lineSpacing &&
           key.color == Opaque(color()) && key.area.x == area.x && key.area.y == area.y &&
           key.area.width == area.width && key.area.height == area.height && key.text == _text && key.font == _font;
}

void Text::Remember(LayoutKey& key, const FontCache& fonts, const Rect& area) const {
    key.text = _text;
    key.font = _font;
    key.fontSize = _fontSize;
    key.alignment = _alignment;
    key.richText = _richText;
    key.wrap = _wrap;
    key.lineSpacing = _lineSpacing;
    key.color = Opaque(color());
    key.area = area;
    key.fonts = &fonts;
    key.valid = true;
}

// The returned reference is to the kept runs, whose contents are replaced when a later call finds
// other inputs.
const std::vector<TextRun>& Text::CachedLayout(FontCache& fonts, const Rect& area) const {
    if (!Matches(_layoutKey, fonts, area)) {
        _layout = Layout(fonts, area);
        Remember(_layoutKey, fonts, area);
    }
    return _layout;
}

Vector2 Text::PreferredSize(FontCache& fonts) const {
    // The preferred size does not depend on an area, so an empty one fills the key. Having its own
    // key keeps it from displacing the layout's.
    if (!Matches(_preferredKey, fonts, Rect{})) {
        _preferred = MeasurePreferred(fonts);
        Remember(_preferredKey, fonts, Rect{});
    }
    return _preferred;
}

Vector2 Text::MeasurePreferred(FontCache& fonts) const {
    Vector2 size;
    // Width zero means no wrapping, so only newlines break the lines.
    for (const Line& line : BreakLines(*this, fonts, 0.0f)) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

void Text::AddDrawCommands(UiDrawList& list, const UiDrawState& state) const {
    RectTransform* rt = rectTransform();
    UiModule* ui = runtime().GetModule<UiModule>();
    if (!rt || !ui || _text.empty()) return;
    const float scale = state.outputScale() * rt->CanvasScale().y;
    // Laid out in the object's own frame, then mapped to the canvas so that scaling applies.
    for (const TextRun& run : CachedLayout(ui->fonts(), rt->LayoutRect())) {
        Color c = run.color;
        // The run already carries the label's red, green and blue, so only the alpha of color() is
        // multiplied in: 0.5 with a state alpha of 0.8 and otherwise full values gives 0.4.
        c = {c.r * tint().r, c.g * tint().g, c.b * tint().b, c.a * color().a * tint().a * state.alpha};
        if (c.a <= 0.0f || run.text.empty()) continue;
        UiDrawCommand& command = list.Add();
        command.kind = UiDrawCommand::Kind::Text;
        const Rect canvasRect = Rect::MinMax(rt->ToCanvas(run.rect.min()), rt->ToCanvas(run.rect.max()));
        command.rect = state.ToOutput(canvasRect);
        command.color = c;
        command.text = run.text;
        command.fontPath = run.fontPath;
        // The size is scaled along with the rectangle: 14 at scale 2 asks for 28 pixels.
        command.pixelSize = std::max(1, static_cast<int>(std::lround(run.size * scale)));
        state.Decorate(command, drawOutsideMask());
    }
}

void Text::AddDrawInputs(UiDrawInputs& inputs) const {
    Graphic::AddDrawInputs(inputs);
    inputs.Add(_text);
    inputs.Add(_font);
    inputs.Add(_fontSize);
    inputs.Add(_alignment);
    inputs.Add(_richText);
    inputs.Add(_wrap);
    inputs.Add(_lineSpacing);
}

void Text::Reflect(TypeRegistry& registry) {
    registry.Add<Text, Graphic>("Text")
        .Field("text", &Text::_text)
        .Field("font", &Text::_font)
        .Field("fontSize", &Text::_fontSize)
        .Field("alignment", &Text::_alignment)
        .Field("richText", &Text::_richText)
        .Field("wrap", &Text::_wrap)
        .Field("lineSpacing", &Text::_lineSpacing)
        .Method("SetText", &Text::SetText);
}

} // namespace engine

#pragma once

#include "engine/math/Vector2.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Fonts opened through SDL2_ttf, one per file, size and style, kept for the run. A bare file
// name is looked up among the DejaVu fonts.
class FontCache {
public:
    static constexpr std::string_view DefaultFont = "DejaVuSans.ttf";

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    static std::string Resolve(std::string_view font, bool bold);
    // Null when the font cannot be opened (the failure is logged once).
    TTF_Font* Get(const std::string& path, int pixelSize, bool italic = false);
    // Width and line height of a run, in pixels of that size.
    Vector2 Measure(const std::string& path, int pixelSize, std::string_view text);
    float LineHeight(const std::string& path, int pixelSize);

private:
    std::map<std::tuple<std::string, int, bool>, TTF_Font*, std::less<>> _fonts;
    bool _initialised = false;
};

} // namespace engine

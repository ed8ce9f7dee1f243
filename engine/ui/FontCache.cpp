/*
 * Opens fonts on demand and measures text with them, keeping each one open until the cache is
 * destroyed. Resolve turns a font name into the path that Get, Measure and LineHeight expect.
 */
#include "engine/ui/FontCache.h"

#include "engine/log/Log.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>

namespace engine {

namespace {
constexpr const char* DejaVuFolder = "/usr/share/fonts/truetype/dejavu/";
}

FontCache::FontCache() {
    // A library already started elsewhere is used as it is. If starting fails, Get returns null
    // for every request and the measuring methods fall back.
    if (TTF_WasInit() || TTF_Init() == 0)
        _initialised = true;
    else
        Log::Error(std::string("Cannot start the font library: ") + TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [key, font] : _fonts) {
        if (font) TTF_CloseFont(font);
    }
    // TTF_Quit is left to process exit: other caches (the renderer's) may share the library.
}

std::string FontCache::Resolve(std::string_view font, bool bold) {
    std::string name(font.empty() ? DefaultFont : font);
    if (bold) {
        const auto dot = name.rfind(".ttf");
        if (dot != std::string::npos && name.find("Bold") == std::string::npos) {
            std::string boldName = name.substr(0, dot) + "-Bold.ttf";
            // Bold "DejaVuSans.ttf" is tried as "DejaVuSans-Bold.ttf" and falls back to the
            // regular file when that one does not exist. Passing false keeps the recursion one
            // level deep.
            std::string resolved = Resolve(boldName, false);
            if (std::filesystem::exists(resolved)) return resolved;
        }
    }
    if (name.find('/') != std::string::npos) return name;
    return std::string(DejaVuFolder) + name;
}

TTF_Font* FontCache::Get(const std::string& path, int pixelSize, bool italic) {
    if (!_initialised || pixelSize <= 0) return nullptr;
    // Looked up through references, so that a hit copies no string.
    if (auto found = _fonts.find(std::tie(path, pixelSize, italic)); found != _fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font)
        Log::Error("Cannot open font " + path + ": " + TTF_GetError());
    else if (italic)
        TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    // A failed open is stored as null too, so later requests end at the lookup instead of trying
    // the file and logging again.
    _fonts.emplace(std::make_tuple(path, pixelSize, italic), font);
    return font;
}

Vector2 FontCache::Measure(const std::string& path, int pixelSize, std::string_view text) {
    TTF_Font* font = Get(path, pixelSize);
    if (!font) return {};
    int w = 0, h = 0;
    // The library wants a terminated string; short runs go through a buffer on the stack.
    char buffer[256];
    std::string copy;
    const char* terminated = buffer;
    // Strictly less leaves room for the terminator: 255 bytes fit, 256 take the string.
    if (text.size() < sizeof(buffer)) {
        text.copy(buffer, text.size());
        buffer[text.size()] = '\0';
    } else {
        copy.assign(text);
        terminated = copy.c_str();
    }
    if (TTF_SizeUTF8(font, terminated, &w, &h) != 0) return {};
    // The height comes from the font, not from the letters, so runs of "a" and "g" measure equally
    // tall.
    return {static_cast<float>(w), static_cast<float>(TTF_FontHeight(font))};
}

float FontCache::LineHeight(const std::string& path, int pixelSize) {
    TTF_Font* font = Get(path, pixelSize);
    // Without a font the pixel size stands in, so lines still get a height.
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(pixelSize);
}

} // namespace engine

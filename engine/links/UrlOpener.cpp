/*
 * Filters addresses before handing them to the back end. OpenURL checks with IsWebAddress first,
 * so a refused address never reaches the back end, and both kinds of failure are logged and
 * returned as false.
 */
#include "engine/links/UrlOpener.h"

#include "engine/Runtime.h"
#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine {

bool SdlUrlBackend::Open(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

UrlOpener* UrlOpener::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->GetModule<UrlOpener>() : nullptr;
}

bool UrlOpener::IsWebAddress(std::string_view url) {
    auto starts = [url](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        return std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    if (!starts("http://") && !starts("https://")) return false;
    // Control characters and spaces have no place in an address handed to the platform.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Unsigned, so UTF-8 bytes from 0x80 up don't turn negative and fall under the 0x20 limit.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool UrlOpener::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not opening '" + std::string(url) + "': only http and https addresses are opened");
        return false;
    }
    if (!_backend->Open(std::string(url))) {
        Log::Warning("The platform could not open '" + std::string(url) + "': " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace engine

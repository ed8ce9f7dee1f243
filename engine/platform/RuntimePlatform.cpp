/*
 * Picks the platform at compile time from predefined macros, so the answer is fixed per build; a
 * target matching none counts as Linux.
 */
#include "engine/platform/RuntimePlatform.h"

namespace engine {

RuntimePlatform CurrentPlatform() {
#if defined(__EMSCRIPTEN__)
    return RuntimePlatform::WebGLPlayer;
#elif defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

} // namespace engine

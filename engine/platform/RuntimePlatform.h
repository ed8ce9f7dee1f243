#pragma once

namespace engine {

// The kind of player the game runs as, for the few choices that differ by platform.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, WebGLPlayer };

// The platform this build runs on.
RuntimePlatform CurrentPlatform();

} // namespace engine

#pragma once

#include "engine/EngineModule.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

// Where "open this address in the browser" goes: the platform, or a stand-in that records.
class IUrlBackend {
public:
    virtual ~IUrlBackend() = default;
    // True when the platform took the address.
    virtual bool Open(const std::string& url) = 0;
};

// The platform's own opener (SDL_OpenURL): no shell is involved.
class SdlUrlBackend final : public IUrlBackend {
public:
    bool Open(const std::string& url) override;
};

// Keeps every address it is asked to open; what headless runs and tests use.
class RecordingUrlBackend final : public IUrlBackend {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// Opens external links through its back end. Only web addresses (http, https) are passed on:
// any other scheme could start a program or open a local file, so it is refused with a warning.
class UrlOpener final : public EngineModule {
public:
    explicit UrlOpener(std::unique_ptr<IUrlBackend> backend) : _backend(std::move(backend)) {}

    // The current runtime's opener, or null.
    static UrlOpener* Current();

    bool OpenURL(std::string_view url);
    static bool IsWebAddress(std::string_view url);

    IUrlBackend& backend() { return *_backend; }
    void SetBackend(std::unique_ptr<IUrlBackend> backend) { _backend = std::move(backend); }

private:
    std::unique_ptr<IUrlBackend> _backend;
};

} // namespace engine

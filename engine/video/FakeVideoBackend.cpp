/*
 * Produces predictable clips without reading a file. Prepare copies the backend's settings into a
 * preparation, which counts down polls and then hands out a decoder that generates its pictures.
 */
#include "engine/video/FakeVideoBackend.h"

namespace engine {

namespace {
class FakeDecoder final : public IVideoDecoder {
public:
    explicit FakeDecoder(const FakeVideoBackend& settings)
        : _width(settings.width), _height(settings.height), _count(settings.frameCount), _rate(settings.frameRate) {}
    int width() const override { return _width; }
    int height() const override { return _height; }
    double frameRate() const override { return _rate; }
    bool ReadFrame(PixelImage& out) override {
        if (_next >= _count) return false;
        out.width = _width;
        out.height = _height;
        out.rgba.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 255);
        // The other channels stay 255, so frame 3 has pixels (3, 255, 255, 255). Only the low
        // eight bits fit: frame 256 shows red 0 again.
        for (std::size_t i = 0; i < out.rgba.size(); i += 4) out.rgba[i] = static_cast<std::uint8_t>(_next);
        ++_next;
        ++out.version;
        return true;
    }
    bool Rewind() override {
        _next = 0;
        return true;
    }

private:
    int _width, _height, _count;
    double _rate;
    int _next = 0;
};

class FakePreparation final : public IVideoPreparation {
public:
    explicit FakePreparation(const FakeVideoBackend& settings)
        : _settings(settings), _polls(settings.framesToPrepare) {}
    // The decrement comes first: with 3 the third poll succeeds, and with 0 or 1 the first does.
    bool Done() override { return --_polls <= 0; }
    std::unique_ptr<IVideoDecoder> Take(std::string&) override { return std::make_unique<FakeDecoder>(_settings); }

private:
    // A copy, so changing the backend later does not affect a clip already being prepared.
    FakeVideoBackend _settings;
    int _polls;
};
} // namespace

std::unique_ptr<IVideoPreparation> FakeVideoBackend::Prepare(const std::filesystem::path&) {
    ++prepares;
    return std::make_unique<FakePreparation>(*this);
}

} // namespace engine

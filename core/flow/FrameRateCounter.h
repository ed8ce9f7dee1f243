#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
class TypeRegistry;
} // namespace engine
class GameManagerDataSO;

// The scene's frame-rate display, switched by GameManagerDataSO.EnableFPSCounter: every half second
// of real time it shows the frames of that half second times two. While the switch is off the text
// stays hidden and nothing is counted.
class FrameRateCounter : public engine::Behaviour {
public:
    static constexpr float kRefreshSeconds = 0.5f;

    GameManagerDataSO* gameManagerDataSO = nullptr;
    engine::Ref<engine::Text> fpsText;

    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Show(bool shown);

    int _frames = 0;
    float _elapsed = 0.0f;
};

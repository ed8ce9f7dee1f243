#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Slider;
class Text;
class TypeRegistry;
} // namespace engine
class GameManagerDataSO;

// The loader scene: loads the scene numbered by the central asset's CurrentLevel in the
// background and shows its progress. A scene that is not in the build or fails to load sends the
// player home instead of leaving them on the loading panel.
class LevelLoader : public engine::Behaviour {
public:
    static constexpr int kHomeScene = 1;

    engine::Ref<engine::GameObject> LoadingScreenPanel;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> progressText;
    GameManagerDataSO* gameManagerData = nullptr;

    void Start() override;

    // Progress as shown: the load stops at 0.9 until it activates, so that reads as full.
    static float ShownProgress(float loadProgress);
    // General number format: up to seven significant digits, no trailing zeros.
    static std::string FormatProgress(float percent);

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine LoadAsynchronously(int sceneIndex);
    void ReturnHome(int failedIndex);
};

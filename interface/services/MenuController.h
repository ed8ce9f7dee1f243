#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Image;
class TypeRegistry;
} // namespace engine
class MusicPlayer;

// Holds the home's menu events and the act and level picked; the scene raises and reads them.
class MenuController : public engine::Behaviour {
public:
    engine::Ref<engine::Image> overlay;
    engine::Event<> CreditsScreenLoadedEvent;
    engine::Event<> StartIntroEvent;
    engine::Event<int> StartGameEvent;
    engine::Event<> ExitSceneEvent;

    void Start() override;

    MusicPlayer* musicPlayer() const { return _musicPlayer.Get(); }

    static void Reflect(engine::TypeRegistry& registry);

private:
    std::string _selectedAct;
    int _selectedLevel = 0;
    engine::Ref<MusicPlayer> _musicPlayer;
};

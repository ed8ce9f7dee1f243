#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class Runtime;
class TypeRegistry;
} // namespace engine
class BannerDataSO;
class GameEvent;
class GameManagerDataSO;

enum class BannerType { Tip = 0, Finale = 1, Challenge = 2 };

// A waving level flag: a tip while the hero stands at it, the level's end (Finale), or the end
// of a challenge level. It starts waving after a random time, at a random speed, drawn once.
class Banner : public engine::Behaviour {
public:
    GameManagerDataSO* gameData = nullptr; // not read
    BannerType bannerType = BannerType::Tip;
    BannerDataSO* bannerData = nullptr;
    float startTime = 1.0f;
    float endTime = 5.0f;
    float animStartSpeed = 0.4f;
    float animEndSpeed = 0.8f;
    GameEvent* levelEndReachedEvent = nullptr;
    engine::Event<bool, BannerDataSO*> OnTipEvent;
    engine::Event<> OnFinaleEvent;
    engine::Event<> OnChallengeModeCompleted;

    bool waving() const { return _waveBanner; }
    // The running level's finale flag (its real end), or null.
    static Banner* LevelFinale(engine::Runtime& runtime);

    void Awake() override;
    void Start() override;
    void Update() override;
    void ResetFlag();
    void OnBannerEnter();
    void OnBannerExit();

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Ref<engine::Animator> _animator;
    float _randTime = 0.0f;
    float _randAnimSpeed = 1.0f;
    float _timer = 0.0f;
    bool _waveBanner = false;
};

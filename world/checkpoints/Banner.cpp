/*
 * Drives a level flag in two separate parts. The animation part draws a delay and a speed in Start
 * and lets Update begin the waving once the delay is over. The trigger part, OnBannerEnter and
 * OnBannerExit, raises different events depending on the banner's type and does not depend on the
 * waving. Both methods are registered by name, as is ResetFlag.
 */
#include "world/checkpoints/Banner.h"

#include "core/data/GameManagerDataSO.h"
#include "core/data/LevelIdentityAssets.h"
#include "core/events/GameEvent.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

Banner* Banner::LevelFinale(engine::Runtime& runtime) {
    // If a level holds several finale banners, the first one in the search order is returned.
    for (Banner* banner : runtime.FindObjectsOfType<Banner>())
        if (banner->bannerType == BannerType::Finale) return banner;
    return nullptr;
}

void Banner::Awake() { _animator.Reset(GetComponent<engine::Animator>()); }

void Banner::Start() {
    // Random values keep a row of flags from moving in step.
    _randAnimSpeed = engine::Random::Range(animStartSpeed, animEndSpeed);
    _randTime = engine::Random::Range(startTime, endTime);
    if (_animator) _animator->SetSpeed(_randAnimSpeed);
}

void Banner::Update() {
    _timer += engine::Time::deltaTime();
    // The flag makes the animator change happen once, though the timer keeps growing. With a drawn
    // delay of 3.2 s, waving starts on the first frame after 3.2 s.
    if (_timer > _randTime && !_waveBanner) {
        _waveBanner = true;
        if (_animator) _animator->SetInteger("AnimState", 1);
    }
}

// Starts the wait again with the delay and speed already drawn, so the flag waves after the same
// time as before.
void Banner::ResetFlag() {
    if (_animator) {
        _animator->SetInteger("AnimState", 0);
        _animator->SetSpeed(_randAnimSpeed);
    }
    _timer = 0.0f;
    _waveBanner = false;
}

void Banner::OnBannerEnter() {
    switch (bannerType) {
    case BannerType::Challenge:
        if (levelEndReachedEvent) levelEndReachedEvent->Raise();
        OnChallengeModeCompleted.Invoke();
        break;
    case BannerType::Finale:
        // The finale's own listeners run before the level end is announced; a challenge banner
        // does it the other way round, so its listeners run after the level end was raised.
        OnFinaleEvent.Invoke();
        if (levelEndReachedEvent) levelEndReachedEvent->Raise();
        break;
    case BannerType::Tip:
        if (bannerData) OnTipEvent.Invoke(true, bannerData);
        break;
    }
}

void Banner::OnBannerExit() {
    // Leaving matters just for tips, whose listeners get false here to match the true sent on
    // entering. Without data neither is sent.
    if (bannerType == BannerType::Tip && bannerData) OnTipEvent.Invoke(false, bannerData);
}

void Banner::Reflect(engine::TypeRegistry& registry) {
    registry.Add<Banner, engine::Behaviour>("Banner")
        .Field("gameData", &Banner::gameData)
        .Field("bannerType", &Banner::bannerType)
        .Field("bannerData", &Banner::bannerData)
        .Field("startTime", &Banner::startTime)
        .Field("endTime", &Banner::endTime)
        .Field("animStartSpeed", &Banner::animStartSpeed)
        .Field("animEndSpeed", &Banner::animEndSpeed)
        .Field("levelEndReachedEvent", &Banner::levelEndReachedEvent)
        .Field("OnTipEvent", &Banner::OnTipEvent)
        .Field("OnFinaleEvent", &Banner::OnFinaleEvent)
        .Field("OnChallengeModeCompleted", &Banner::OnChallengeModeCompleted)
        .Method("ResetFlag", &Banner::ResetFlag)
        .Method("OnBannerEnter", &Banner::OnBannerEnter)
        .Method("OnBannerExit", &Banner::OnBannerExit);
}

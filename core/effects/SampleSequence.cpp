/*
 * Plays a list of timed steps. Start sets when each step is first due, Update adds up game time
 * and hands the due steps to Run in list order, and Run fires the step's response before its
 * optional burst, text and fade. The next and done marks carry a step's state from one frame to
 * the next.
 */
#include "core/effects/SampleSequence.h"

#include "core/audio/VolumeFader.h"
#include "core/effects/DynamicText.h"
#include "core/pools/PoolManager.h"
#include "core/utils/Utils.h"
#include "engine/asset/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void SampleSequence::Step::Reflect(engine::TypeBuilder<Step>& builder) {
    builder.Field("time", &Step::time)
        .Field("repeat", &Step::repeat)
        .Field("response", &Step::response)
        .Field("at", &Step::at)
        .Field("particleTag", &Step::particleTag)
        .Field("floatingText", &Step::floatingText)
        .Field("text", &Step::text)
        .Field("fader", &Step::fader)
        .Field("fadeSource", &Step::fadeSource)
        .Field("fadeSpeed", &Step::fadeSpeed)
        .Field("fadeVolume", &Step::fadeVolume);
}

void SampleSequence::Start() {
    // Neither next nor done is reflected, so next is derived here; left at 0, the steps would all
    // be due on the first frame.
    for (Step& step : steps) step.next = step.time;
}

void SampleSequence::Update() {
    _elapsed += engine::Time::deltaTime();
    for (Step& step : steps) {
        if (step.done || _elapsed < step.next) continue;
        Run(step);
        // Counts on from the due time, not from _elapsed, so lateness does not add up: with time 1
        // and repeat 0.5, a step run at 1.02 is due again at 1.5. After a long frame it catches up
        // by one run per Update.
        if (step.repeat > 0.0f)
            step.next += step.repeat;
        else
            step.done = true;
    }
}

void SampleSequence::Run(Step& step) {
    step.response.Invoke();
    // Without a set place, the effects appear at the sequence's own object.
    const engine::Transform* at = step.at ? step.at.Get() : &transform();
    if (!step.particleTag.empty()) Utils::ParticleExplosion(step.particleTag, at);
    PoolManager* rings = PoolManager::singleton.Get();
    if (step.floatingText && rings) {
        if (auto* text =
                rings->ReuseComponent<DynamicText>(step.floatingText, at->position(), engine::Quaternion::identity())) {
            text->gameObject().SetActive(true);
            text->FadeText("out", step.text);
        }
    }
    if (step.fader && step.fadeSource) {
        if (step.fadeVolume > 0.0f)
            step.fader->FadeInAudio(step.fadeSource.Get(), step.fadeSpeed, step.fadeVolume);
        else
            step.fader->FadeOutAudio(step.fadeSource.Get(), step.fadeSpeed, 0.0f);
    }
}

void SampleSequence::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SampleSequence, engine::Behaviour>("SampleSequence").Field("steps", &SampleSequence::steps);
}

/*
 * Adds up frame times in a component and gives static access to the one attached last. Attach
 * creates the object and records it, Update counts, and SaveTime hands the sum to Statistics and
 * flushes it. The other static calls go through Instance, so they do nothing or return zero when
 * no live accumulator exists.
 */
#include "core/stats/CommonStatisticsAccumulator.h"

#include "core/stats/Statistics.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

namespace {
// A Ref, not a pointer: the accumulator dies with its level, and a later level's save must not
// read the dead one.
engine::Ref<CommonStatisticsAccumulator>& InstanceRef() {
    // Created on first use, and starts out empty until Attach fills it.
    static engine::Ref<CommonStatisticsAccumulator> instance;
    return instance;
}
} // namespace

CommonStatisticsAccumulator* CommonStatisticsAccumulator::Attach() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return nullptr;
    auto* accumulator = runtime->CreateGameObject(kObjectName).AddComponent<CommonStatisticsAccumulator>();
    // Replaces any earlier instance without stopping it; that one may go on counting, but its sum
    // is no longer reached from here.
    InstanceRef().Reset(accumulator);
    return accumulator;
}

CommonStatisticsAccumulator* CommonStatisticsAccumulator::Instance() {
    CommonStatisticsAccumulator* instance = InstanceRef().Get();
    // One queued for destruction with its scene still answers until the end of the frame.
    if (instance && instance->gameObject().destructionRequested()) return nullptr;
    return instance;
}

void CommonStatisticsAccumulator::SetActive(bool onoff) {
    // Disabling stops Update and so the counting, while the sum stays and grows further once
    // enabled again.
    if (CommonStatisticsAccumulator* instance = Instance()) instance->SetEnabled(onoff);
}

void CommonStatisticsAccumulator::SaveTime() {
    CommonStatisticsAccumulator* instance = Instance();
    if (!instance) {
        engine::Log::Warning("No play-time accumulator in this scene; no play time added");
        return;
    }
    // The sum is not cleared afterwards, so this belongs once at the end of a level: after 90
    // seconds, a second call would add another 90 or more.
    Statistics::AccumulatePlayTime(instance->accumulatedTime);
    Statistics::Flush();
}

float CommonStatisticsAccumulator::GetAccumulatedTime() {
    CommonStatisticsAccumulator* instance = Instance();
    return instance ? instance->accumulatedTime : 0.0f;
}

// Frame times are added as they come, so the sum has the unit and scaling of deltaTime.
void CommonStatisticsAccumulator::Update() { accumulatedTime += engine::Time::deltaTime(); }

void CommonStatisticsAccumulator::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CommonStatisticsAccumulator, engine::Behaviour>("CommonStatisticsAccumulator")
        .Field("accumulatedTime", &CommonStatisticsAccumulator::accumulatedTime);
}

/*
 * Registers the test classes under the names that scene files use, and builds harness options that
 * carry this registration as a callback along with the test data folder.
 */
#include "TestTypes.h"

#include "engine/reflection/TypeBuilder.h"

void RegisterTestTypes(engine::TypeRegistry& registry) {
    registry.Add<ProbeAsset, engine::DataAsset>("ProbeAsset").Field("speed", &ProbeAsset::speed);
    // The strings are what scene data refers to, which lets a field be called "friend" there
    // although C++ reserves that word.
    registry.Add<Probe, engine::Behaviour>("Probe")
        .Field("count", &Probe::count)
        .Field("label", &Probe::label)
        .Field("speed", &Probe::speed)
        .Field("offset", &Probe::offset)
        .Field("tint", &Probe::tint)
        .Field("asset", &Probe::asset)
        .Field("friend", &Probe::friend_)
        .Field("target", &Probe::target)
        .Field("onHit", &Probe::onHit)
        .Method("AddCount", &Probe::AddCount)
        .Method("Bump", &Probe::Bump);
    registry.Add<Recorder, engine::Behaviour>("Recorder").Field("id", &Recorder::id);
}

engine::testing::HarnessOptions TestWorld() {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_SOURCE_DIR "/tests/engine/data";
    options.registerTypes = RegisterTestTypes;
    return options;
}

#include "core/stats/CoreStatsTypes.h"

#include "core/stats/CommonStatisticsAccumulator.h"
#include "core/stats/FrameRateCounter.h"

void RegisterCoreStatsTypes(engine::TypeRegistry& registry) {
    CommonStatisticsAccumulator::Reflect(registry);
    FrameRateCounter::Reflect(registry);
}

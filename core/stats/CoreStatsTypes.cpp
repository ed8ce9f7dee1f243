/*
 * Passes the registry on to CommonStatisticsAccumulator, the one type registered here.
 */
#include "core/stats/CoreStatsTypes.h"

#include "core/stats/CommonStatisticsAccumulator.h"

void RegisterCoreStatsTypes(engine::TypeRegistry& registry) { CommonStatisticsAccumulator::Reflect(registry); }

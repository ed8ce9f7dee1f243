/*
 * Looks up the rewarded-ads module through the current runtime, giving null without one.
 */
#include "engine/services/RewardedAds.h"

#include "engine/Runtime.h"

namespace engine {

RewardedAds* RewardedAds::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->GetModule<RewardedAds>() : nullptr;
}

} // namespace engine

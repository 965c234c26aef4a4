#pragma once
// Story progress for tests of the rules that read it. The story reads every
// value from the save, so a test puts it there: these need a started core
// whose data service has a usable default cloud container (CloudSaveFixture's
// StartCore, or CloudSaveCore).

#include <cstdint>

#include "app/save/VARNSaveLoadManager.h"

namespace Quenthal::Testing {

// The reward level through the save's floor "minRewardLevel": the reward
// level is the floor unless the passed level or a reset is above it.
inline void SetRewardLevel(int32_t level) { VARNSaveLoadManager::Instance().SetIntFromCore("minRewardLevel", level); }

}  // namespace Quenthal::Testing

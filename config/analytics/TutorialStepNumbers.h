#pragma once
// The running number of each tutorial step by its name, as the tutorial
// step event reports it; the tutorial fills it. Main thread.

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/RunWide.h"

namespace Quenthal {

struct TutorialStepNumbers {
  static inline std::map<std::string, int32_t> byName;
  // Put back to its start value by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{byName};
};

}  // namespace Quenthal

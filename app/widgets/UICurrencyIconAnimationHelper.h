#pragma once
// A mark on each flying currency icon: the fly-in animation sets the first
// and the last icon of a burst and reads and clears the marks on arrival, to
// act once at the start and once at the end of the burst. No behaviour.

#include "engine/core/Behaviour.h"

namespace Quenthal {

class UICurrencyIconAnimationHelper final : public ::Engine::Behaviour {
 public:
  bool isFirstInAnimation = false;
  bool isLastInAnimation = false;
};

}  // namespace Quenthal

#pragma once
// Whether the tutorial's fight-and-inventory track is over, for the rules
// and reports below the tutorial (chest currencies, fight analytics). The
// tutorial is the current source (config/CurrentSource.h) while it lives;
// with no tutorial there is none to play, so the track reads as finished
// (as it always does in offline game mode, which the source answers for).
// Main thread.

namespace Quenthal {

class ITutorialProgress {
 public:
  virtual bool IsFightAndInventoryFinished() const = 0;

 protected:
  ~ITutorialProgress() = default;
};

namespace TutorialProgress {

bool IsFightAndInventoryFinished();

}  // namespace TutorialProgress

}  // namespace Quenthal

#pragma once
// Whether the tutorial's fight-and-inventory track is over, for the rules
// and reports below the tutorial (chest currencies, fight analytics). The
// tutorial registers itself as the source while it lives; with no tutorial
// there is none to play, so the track reads as finished (as it always does
// in offline game mode, which the source answers for). Main thread.

namespace Quenthal {

class ITutorialProgress {
 public:
  virtual bool IsFightAndInventoryFinished() const = 0;

 protected:
  ~ITutorialProgress() = default;
};

namespace TutorialProgress {

// The live source; a later one replaces it.
void Register(const ITutorialProgress& source);
// Only the registered source is removed: an older one ending late changes nothing.
void Unregister(const ITutorialProgress& source);

bool IsFightAndInventoryFinished();

}  // namespace TutorialProgress

}  // namespace Quenthal

#include "balance/utils/TutorialProgress.h"

namespace Quenthal::TutorialProgress {

namespace {
const ITutorialProgress* gSource = nullptr;
}  // namespace

void Register(const ITutorialProgress& source) { gSource = &source; }

void Unregister(const ITutorialProgress& source) {
  if (gSource == &source) gSource = nullptr;
}

bool IsFightAndInventoryFinished() { return !gSource || gSource->IsFightAndInventoryFinished(); }

}  // namespace Quenthal::TutorialProgress

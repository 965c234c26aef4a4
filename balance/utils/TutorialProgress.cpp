#include "balance/utils/TutorialProgress.h"

#include "config/CurrentSource.h"

namespace Quenthal::TutorialProgress {

bool IsFightAndInventoryFinished() {
  const ITutorialProgress* source = CurrentSource<ITutorialProgress>::Get();
  return !source || source->IsFightAndInventoryFinished();
}

}  // namespace Quenthal::TutorialProgress

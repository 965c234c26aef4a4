#include "screens/tutorial/TutorialManager.h"

#include "state/SharedManager.h"

namespace Quenthal {

TutorialManager::TutorialManager() {
  instance_ = this;
  if (SharedManager::IsOfflineGameMode) {
    currentTutorialNewCharacters = EnumTutorialNewCharacters::Finished;
    currentTutorialNewItem = EnumTutorialNewItem::Finished;
    currentTutorialFightAndInventoryStep = EnumTutorialFightAndInventoryStep::Finished;
    currentTutorialQuickFightStep = EnumTutorialQuickFightStep::Finished;
  }
}

TutorialManager::~TutorialManager() {
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace Quenthal

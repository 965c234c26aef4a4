#include "screens/tutorial/TutorialManager.h"

#include "state/SharedManager.h"

namespace Quenthal {

TutorialManager::TutorialManager() {
  if (SharedManager::IsOfflineGameMode) {
    currentTutorialNewCharacters = EnumTutorialNewCharacters::Finished;
    currentTutorialNewItem = EnumTutorialNewItem::Finished;
    currentTutorialFightAndInventoryStep = EnumTutorialFightAndInventoryStep::Finished;
    currentTutorialQuickFightStep = EnumTutorialQuickFightStep::Finished;
  }
}

TutorialManager::~TutorialManager() = default;

}  // namespace Quenthal

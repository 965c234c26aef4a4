#include "screens/tutorial/TutorialManager.h"

#include "state/SharedManager.h"

namespace Quenthal {

TutorialManager::TutorialManager() {
  instance_ = this;
  FightPauseBlockers::Add(*this);
  if (SharedManager::IsOfflineGameMode) {
    currentTutorialNewCharacters = EnumTutorialNewCharacters::Finished;
    currentTutorialNewItem = EnumTutorialNewItem::Finished;
    currentTutorialFightAndInventoryStep = EnumTutorialFightAndInventoryStep::Finished;
    currentTutorialQuickFightStep = EnumTutorialQuickFightStep::Finished;
  }
}

TutorialManager::~TutorialManager() {
  FightPauseBlockers::Remove(*this);
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace Quenthal

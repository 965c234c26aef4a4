#include "screens/tutorial/TutorialManager.h"

#include "app/widgets/icons/ItemIcon.h"
#include "config/CurrentSource.h"
#include "config/analytics/PlayersEvaluationManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

TutorialManager::FightAndInventoryStep& TutorialManager::FightAndInventoryStep::operator=(
    EnumTutorialFightAndInventoryStep value) {
  value_ = value;
  if (value == EnumTutorialFightAndInventoryStep::Finished && !SharedManager::IsOfflineGameMode)
    Players_Evaluation::PlayersEvaluationManager::TutorialFinished();
  return *this;
}

TutorialManager::TutorialManager() {
  CurrentSource<ITutorialProgress>::Set(*this);
  FightPauseBlockers::Add(*this);
  CurrentSource<ITutorialFights>::Set(*this);
  if (SharedManager::IsOfflineGameMode) {
    currentTutorialNewCharacters = EnumTutorialNewCharacters::Finished;
    currentTutorialNewItem = EnumTutorialNewItem::Finished;
    currentTutorialFightAndInventoryStep.value_ = EnumTutorialFightAndInventoryStep::Finished;
    currentTutorialQuickFightStep = EnumTutorialQuickFightStep::Finished;
  }
}

TutorialManager::~TutorialManager() {
  CurrentSource<ITutorialProgress>::Clear(*this);
  FightPauseBlockers::Remove(*this);
  CurrentSource<ITutorialFights>::Clear(*this);
}

bool TutorialManager::IsFightAndInventoryFinished() const {
  return SharedManager::IsOfflineGameMode ||
         currentTutorialFightAndInventoryStep == EnumTutorialFightAndInventoryStep::Finished;
}

bool ItemIcon::NewItemTutorialFinished() {
  auto* tutorial = TutorialManager::Instance();
  return tutorial && tutorial->currentTutorialNewItem == EnumTutorialNewItem::Finished;
}

}  // namespace Quenthal

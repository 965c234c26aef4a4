#include "screens/tutorial/TutorialManager.h"

#include <string>

#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/icons/ItemIcon.h"
#include "config/CurrentSource.h"
#include "config/analytics/PlayersEvaluationManager.h"
#include "core/logging/Log.h"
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

void TutorialManager::SetTutorialEntryStep(EnumTutorialEntryStep step, bool save) {
  currentTutorialEntryStep = step;
  // Debt: the tracks' save comes with the tutorial itself.
  if (save)
    ::Orvandel::Log::Info([&] {
      return "TutorialManager: entry step " + std::to_string(static_cast<int32_t>(step)) + " not stored yet";
    });
}

void TutorialManager::SetTutorialSkillsStep(EnumTutorialSkillsStep step) {
  currentTutorialSkillsStep = step;
  // Debt: the tracks' save comes with the tutorial itself.
  if (step != EnumTutorialSkillsStep::UpgradeSkill)
    ::Orvandel::Log::Info([&] {
      return "TutorialManager: skills step " + std::to_string(static_cast<int32_t>(step)) + " not stored yet";
    });
}

void TutorialManager::InitializeTutorial() {
  if (VARNScenesManager* scenes = VARNScenesManager::Instance())
    scenes->LoadLevel("FightScene", {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false,
                      0.25f, 0.25f);
}

void TutorialManager::Setup() {
  // Debt: loading the tracks and the tutorial's screens come with the tutorial itself.
  ::Orvandel::Log::Info("TutorialManager: set-up has no saved tracks to read yet");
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

#include "screens/modes/ModesMapPopupController.h"

#include <string>
#include <utility>

#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "net/server/RewardManager.h"
#include "screens/ScreenStandIn.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/tutorial/MentorController.h"

namespace Quenthal {

namespace {

void TweenHub(MainMenuTweens::EnumTweenDirection direction) {
  if (MainMenuTweens* hub = MainMenuTweens::Instance()) hub->TweenScreen(direction);
}

void ShowEntries(const ::Engine::Handle<::Engine::GameObject>& entries, bool shown) {
  if (entries) entries->SetActive(shown);
}

// Below its story level an entry only says when it opens, through the mentor.
bool LockedBelow(int32_t unlockLevel, const std::string& what) {
  if (StoryManager::LastPassedLevelMain_ForRewards() >= unlockLevel) return false;
  ::Orvandel::Log::Info("Modes map: " + what + " locked until level " + std::to_string(unlockLevel));
  const std::string text = VARNPopupManager::Localized("ID_TUTORIALNOTREADYYET_QUICKMATCH") + "\n" +
                           VARNPopupManager::LocalizedFormat("ID_ACHIEVEMENT_PASS_LEVEL_IN_STORY_MODE",
                                                             std::to_string(unlockLevel));
  if (MentorController* mentor = MentorController::Instance())
    mentor->Show(text, "ID_TUTORIALNOTREADYYET_QUICKMATCH", EnumMentorSide::Left, EnumMentorVisibility::Full,
                 EnumSpeechBubblePosition::Up, true, true);
  return true;
}

// Logged once its request is queued.
void Open(const std::string& what,
          void (VARNPopupManager::*show)(VARNPopupManager::Action, VARNPopupManager::Action)) {
  if (OpenHoldingBackKey("Modes map: to the " + what, [show](VARNPopupManager& popups) { (popups.*show)({}, {}); }))
    ::Orvandel::Log::Info("Modes map: " + what);
}

}  // namespace

void ModesMapPopupController::ShowEnchantmentsPopup() {
  if (!isShown || isTweening) return;
  ::Orvandel::Log::Info("Modes map: enchantments");
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowEnchantmentsPopup();
}

void ModesMapPopupController::ShowTrophyRoad() {
  if (!isShown || isTweening) return;
  Open("trophy road", &VARNPopupManager::ShowTrophyRoadPopup);
}

void ModesMapPopupController::ShowPotionsCreation() {
  if (!isShown || isTweening) return;
  if (LockedBelow(PMBindings::PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_POTIONS(), "potion cauldron")) return;
  Open("potion cauldron", &VARNPopupManager::ShowPotionsCreationPopup);
}

void ModesMapPopupController::ShowWorldBoss() {
  if (!isShown || isTweening) return;
  if (LockedBelow(PMBindings::PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_WORLD_BOSS(), "world boss")) return;
  Open("world boss", &VARNPopupManager::ShowWorldBossCharacterSelect);
}

void ModesMapPopupController::ShowMythicForge() {
  if (!isShown || isTweening) return;
  if (LockedBelow(PMBindings::PM_RemoteParameters::HERO_VALLEY_UNLOCK_LEVEL_MYTHIC_FORGE(), "mythic forge")) return;
  ::Orvandel::Log::Info("Modes map: mythic forge");
  forgeOpeningLock_ = VARNBackButtonManager::Hold("Modes map: to the mythic forge");
  ::Engine::Handle<ModesMapPopupController> self(this);
  // A forge that never shows gives the level back as its request ends.
  if (VARNPopupManager* popups = VARNPopupManager::Instance())
    popups->ShowMythicForgePopup({}, VARNPopupManager::Action([self] {
                                   if (auto* map = self.Get()) map->forgeOpeningLock_.Release();
                                 }));
}

void ModesMapPopupController::Show() { Show({}); }

void ModesMapPopupController::Show(::Engine::LockToken entranceLock) {
  // A second show replaces the first entrance: its level goes back now.
  entranceLock_ = std::move(entranceLock);
  isShown = true;
  isTweening = true;
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance()) {
    const auto hide = VARNBackButtonManager::Action::Bind(this, &ModesMapPopupController::HideFromBack);
    back->RemoveAction(hide);
    back->AddBackAction(hide);
  }
  GetGameObject()->SetActive(true);
  ShowEntries(containerEntries, true);
  TweenHub(MainMenuTweens::EnumTweenDirection::Out);
  run_.Kill(false);
  run_ = ScreenTweens::StartRun(*this, ScreenTweens::EnumTweenDirection::In, [this] {
    isTweening = false;
    entranceLock_.Release();
  });
}

void ModesMapPopupController::Hide() {
  if (!isShown) return;
  isShown = false;
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance())
    back->RemoveAction(VARNBackButtonManager::Action::Bind(this, &ModesMapPopupController::HideFromBack));
  isTweening = true;
  entranceLock_.Release();
  TweenHub(MainMenuTweens::EnumTweenDirection::In);
  run_.Kill(false);
  run_ = ScreenTweens::StartRun(*this, ScreenTweens::EnumTweenDirection::Out, [this] {
    isTweening = false;
    ShowEntries(containerEntries, false);
    GetGameObject()->SetActive(false);
  });
}

void ModesMapPopupController::HideFromBack() {
  ::Orvandel::Log::Info("Modes map: closed");
  Hide();
}

void ModesMapPopupController::OnDestroy() {
  if (VARNBackButtonManager* back = VARNBackButtonManager::Instance())
    back->RemoveAction(VARNBackButtonManager::Action::Bind(this, &ModesMapPopupController::HideFromBack));
}

bool ModesMapPopupController::IsRewardAvailable(std::string_view tag) { return OPLUX::RewardManager::HasReward(tag); }

}  // namespace Quenthal

#include "screens/modes/ModesMapPopupController.h"

#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "net/server/RewardManager.h"
#include "screens/ScreenStandIn.h"
#include "screens/hub/MainMenuTweens.h"

namespace Quenthal {

namespace {

void TweenHub(MainMenuTweens::EnumTweenDirection direction) {
  if (MainMenuTweens* hub = MainMenuTweens::Instance()) hub->TweenScreen(direction);
}

void ShowEntries(const ::Engine::Handle<::Engine::GameObject>& entries, bool shown) {
  if (entries) entries->SetActive(shown);
}

}  // namespace

void ModesMapPopupController::ShowEnchantmentsPopup() {
  if (!isShown || isTweening) return;
  ::Orvandel::Log::Info("Modes map: enchantments");
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowEnchantmentsPopup();
}

void ModesMapPopupController::ShowPotionsCreation() {
  if (!isShown || isTweening) return;
  ::Orvandel::Log::Info("Modes map: potion cauldron");
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowPotionsCreationPopup();
}

void ModesMapPopupController::Show() { Show({}); }

void ModesMapPopupController::Show(::Engine::LockToken entranceLock) {
  // A second show replaces the first entrance: its level goes back now.
  entranceLock_ = std::move(entranceLock);
  isShown = true;
  isTweening = true;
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

bool ModesMapPopupController::IsRewardAvailable(std::string_view tag) { return OPLUX::RewardManager::HasReward(tag); }

}  // namespace Quenthal

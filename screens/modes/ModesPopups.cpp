// The openers and presenting steps of the game modes: the world boss, the
// survival tower and its rankings, the colosseum and its perks. Every one
// queues without forcing, so each kind is dropped while one of its kind is
// presented, queued or visible. Past the perks, the on-shown action of each
// kind ends the presentation and then starts the screen's own entry
// animation, which releases whatever locks it takes; only the world boss
// runs the caller's callback too.

#include "screens/modes/ModesPopups.h"

#include <utility>

#include "app/popups/OpenerSteps.h"
#include "app/popups/VARNPopupManager.h"
#include "screens/modes/colosseum/ColosseumPopupController.h"
#include "screens/modes/PerksPopupController.h"
#include "screens/modes/SurvivalCharacterSelectPopupController.h"
#include "screens/modes/SurvivalRankingPopupController.h"
#include "screens/modes/tower/SurvivalTowerPopupController.h"
#include "screens/modes/WorldBossCharacterSelectPopupController.h"
#include "screens/modes/worldboss/WorldBossPopupController.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using PopupOpeners::PlainSetup;
using PopupOpeners::PopupIn;
using PopupOpeners::ScreenIn;
using PopupOpeners::ShowFreshScreenWithEntry;

}  // namespace

// ---- World boss ---------------------------------------------------------------------------

void VARNPopupManager::ShowWorldBossPopup(Action, Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::WorldBoss,
                  request(&VARNPopupManager::showWorldBossPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showWorldBossPopup(Action callback, Action callbackHide) {
  ShowFreshScreenWithEntry<WorldBossPopupController>(
      *this, {EnumPopup::WorldBoss, newDepth(), {}, std::move(callbackHide)}, PlainSetup, ScreenIn,
      std::move(callback));
}

void VARNPopupManager::ShowWorldBossCharacterSelect(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::WorldBossCharacterSelect,
                  request(&VARNPopupManager::showWorldBossCharacterSelect, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showWorldBossCharacterSelect(Action, Action callbackHide) {
  ShowFreshScreenWithEntry<WorldBossCharacterSelectPopupController>(
      *this, {EnumPopup::WorldBossCharacterSelect, newDepth(), {}, std::move(callbackHide)}, PlainSetup, ScreenIn);
}

// ---- Survival tower and rankings -----------------------------------------------------------

void VARNPopupManager::ShowSurvivalTowerPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::SurvivalTower,
                  request(&VARNPopupManager::showSurvivalTowerPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showSurvivalTowerPopup(Action, Action callbackHide) {
  ShowFreshScreenWithEntry<SurvivalTowerPopupController>(
      *this, {EnumPopup::SurvivalTower, newDepth(), {}, std::move(callbackHide)}, PlainSetup, ScreenIn);
}

void VARNPopupManager::ShowSurvivalCharacterSelect(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::SurvivalCharacterSelect,
                  request(&VARNPopupManager::showSurvivalCharacterSelect, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showSurvivalCharacterSelect(Action, Action callbackHide) {
  ShowFreshScreenWithEntry<SurvivalCharacterSelectPopupController>(
      *this, {EnumPopup::SurvivalCharacterSelect, newDepth(), {}, std::move(callbackHide)}, PlainSetup, ScreenIn);
}

void VARNPopupManager::ShowSurvivalRanking(const std::string& category, Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::SurvivalRanking,
                  request(&VARNPopupManager::showSurvivalRanking, SurvivalRankingRequest{category},
                          std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showSurvivalRanking(const SurvivalRankingRequest& request, Action, Action callbackHide) {
  ShowFreshScreenWithEntry<SurvivalRankingPopupController>(
      *this, {EnumPopup::SurvivalRanking, newDepth(), {}, std::move(callbackHide)},
      [&](SurvivalRankingPopupController& screen) { screen.Setup(request.category); }, PopupIn);
}

// ---- Colosseum and perks -----------------------------------------------------------------------

void VARNPopupManager::ShowColosseumPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Colosseum,
                  request(&VARNPopupManager::showColosseumPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showColosseumPopup(Action, Action callbackHide) {
  ShowFreshScreenWithEntry<ColosseumPopupController>(
      *this, {EnumPopup::Colosseum, newDepth(), {}, std::move(callbackHide)}, PlainSetup, PopupIn);
}

void VARNPopupManager::ShowPerksPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Perks,
                  request(&VARNPopupManager::showPerksPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showPerksPopup(Action callback, Action callbackHide) {
  // The perks popup outlives its hide and registers itself once made, so
  // every later request of the scene shows that same popup again.
  PopupController* popup = nullptr;
  if (auto* perks = PerksPopupController::Instance()) popup = perks->ReferencedPopup.Get();
  if (popup) {
    Engine::GameObject* parent = PopupsParent.Get();
    popup->GetTransform()->SetParent(parent ? parent->GetTransform() : GetTransform(), false);
    popup->Type = EnumPopup::Perks;
  } else {
    popup = instantiatePopup(EnumPopup::Perks);
    if (!popup) return;
  }
  auto* controller = popup->GetComponent<PerksPopupController>();
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  popup->DestroyOnHide = false;
  if (controller) {
    controller->PrepareScreen();
    popup->SubscribeToOnShow(Action::Bind(controller, &PerksPopupController::FinishSetup));
  }
  presentPopup(popup, standardOnShown(popup, callback), standardOnHidden(popup, callbackHide),
               standardWhileHide(popup));
}

}  // namespace Quenthal

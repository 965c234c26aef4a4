// The openers and presenting steps of the popups around a fight: the
// pre-fight summary of a story level, the result screen, the pre-fight
// boosts and the colosseum perks. Every one queues without forcing, under
// the duplicate rule. The summary and the result screen take one back-key
// lock of their own when presented, held by their request: their entry
// animations give it back, and an entrance cut short (a missing template, a
// popup gone first) gives it back with the queue's.

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/openers/OpenerSteps.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/modes/PerksPopupController.h"
#include "state/BoostsPopupController.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using PopupOpeners::ShownThenTweenIn;

}  // namespace

// ---- Pre-fight summary ------------------------------------------------------------------

void VARNPopupManager::ShowSummaryEnemiesPopup(SummaryEnemiesPopupController::PopupLocation popupLocation,
                                               int32_t currentArenaLevel, Action callback, Action callbackHide) {
  if (PopupOpeners::VisibleOrAnimating(SummaryEnemiesPopup)) return;
  addPopupToQueue(EnumPopup::SummaryEnemies,
                  request(&VARNPopupManager::showSummaryEnemiesPopup, std::move(callback), std::move(callbackHide),
                          {}, {popupLocation, currentArenaLevel}),
                  false);
}

void VARNPopupManager::showSummaryEnemiesPopup(Action, ActionList, ParameterList parameters, Action callbackHide) {
  const auto location = Param<SummaryEnemiesPopupController::PopupLocation>(parameters, 0);
  const auto level = Param<int32_t>(parameters, 1);
  // Held by the request: its popup's entry animation gives it back, and a
  // presentation cut short gives it back with the queue's.
  holdForTakenRequest(VARNBackButtonManager::Hold("popup SummaryEnemies: entrance"));
  PopupController* popup = instantiatePopup(EnumPopup::SummaryEnemies);
  if (!popup) return;
  auto* controller = popup->GetComponent<SummaryEnemiesPopupController>();
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  popup->DestroyOnHide = true;
  if (controller) controller->Setup(location, level, false);
  presentPopup(popup, ShownThenTweenIn(*this, popup, controller), standardOnHidden(popup, callbackHide),
               standardWhileHide(popup));
}

// ---- Result screen ----------------------------------------------------------------------

void VARNPopupManager::ShowGameResultsPopup(GameResultPopupController::PopupLocation popupLocation, bool isWon,
                                            bool showCutscene, Action callback, Action callbackHide) {
  if (PopupOpeners::VisibleOrAnimating(GameResultsPopup)) return;
  addPopupToQueue(EnumPopup::GameResults,
                  request(&VARNPopupManager::showGameResultsPopup, std::move(callback), std::move(callbackHide), {},
                          {popupLocation, isWon, showCutscene}),
                  false);
}

void VARNPopupManager::showGameResultsPopup(Action, ActionList, ParameterList parameters, Action callbackHide) {
  const auto location = Param<GameResultPopupController::PopupLocation>(parameters, 0);
  const bool won = Param<bool>(parameters, 1);
  const bool cutscene = Param<bool>(parameters, 2);
  // The lock is taken only once there is a screen whose entry releases it.
  PopupController* popup = instantiatePopup(EnumPopup::GameResults);
  if (!popup) return;
  auto* controller = popup->GetComponent<GameResultPopupController>();
  holdForTakenRequest(VARNBackButtonManager::Hold("popup GameResults: entrance"));
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  popup->DestroyOnHide = true;
  if (controller) controller->Setup(location, won, cutscene);
  GameResultsPopup = popup;

  Engine::Handle<VARNPopupManager> self(this);
  Action onHidden = standardOnHidden(popup, callbackHide);
  presentPopup(popup, ShownThenTweenIn(*this, popup, controller), Action([self, onHidden] {
                 onHidden();
                 if (self) self->GameResultsPopup.Reset();
               }),
               standardWhileHide(popup));
}

// ---- Boosts -----------------------------------------------------------------------------

void VARNPopupManager::ShowBoostsPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Boosts,
                  request(&VARNPopupManager::showBoostsPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showBoostsPopup(Action callback, ActionList, ParameterList, Action callbackHide) {
  PopupController* popup = instantiatePopup(EnumPopup::Boosts);
  if (!popup) return;
  auto* controller = popup->GetComponent<BoostsPopupController>();
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  popup->DestroyOnHide = true;
  if (controller) {
    controller->PrepareScreen();
    popup->SubscribeToOnHide(Action::Bind(controller, &BoostsPopupController::HandleExitTweens));
  }

  Engine::Handle<VARNPopupManager> self(this);
  Engine::Handle<PopupController> shown(popup);
  Engine::Handle<BoostsPopupController> screen(controller);
  Action onShown([self, shown, screen, callback] {
    // The created potions come with the hero valley.
    if (screen && StoryManager::LastPassedLevelMain > PMBindings::PM_RemoteParameters::HEROVALLEY_UNLOCK_AT_LEVEL())
      screen->TweenInButtonCreatedPotions();
    if (self && shown) self->showPopupFinished(shown.Get(), false);
    callback.InvokeIfSet();
  });
  presentPopup(popup, onShown, standardOnHidden(popup, callbackHide), standardWhileHide(popup));
}

// ---- Colosseum perks --------------------------------------------------------------------

void VARNPopupManager::ShowPerksPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Perks,
                  request(&VARNPopupManager::showPerksPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showPerksPopup(Action callback, ActionList, ParameterList, Action callbackHide) {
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

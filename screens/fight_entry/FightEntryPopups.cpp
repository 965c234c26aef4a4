// The openers and presenting steps of the popups around a fight: the
// pre-fight summary of a story level, the result screen, the pre-fight
// boosts, and the story map's reset and prestige screens. Every one queues
// without forcing, under the duplicate rule. The summary and the result
// screen take one back-key lock of their own when presented, held by their
// request: their entry animations give it back, and an entrance cut short
// (a missing template, a popup gone first) gives it back with the queue's.

#include "screens/fight_entry/FightEntryPopups.h"

#include <utility>

#include "app/popups/OpenerSteps.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "screens/fight_entry/PrestigeLevelRewardPopupController.h"
#include "screens/fight_entry/StoryResetPopupController.h"
#include "screens/fight_entry/BoostsPopupController.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using PopupOpeners::ShowFreshScreenWithEntry;
using PopupOpeners::ShownThenTweenIn;

}  // namespace

// ---- Pre-fight summary ------------------------------------------------------------------

void VARNPopupManager::ShowSummaryEnemiesPopup(EnumSummaryEnemiesLocation popupLocation, int32_t currentArenaLevel,
                                               Action callback, Action callbackHide) {
  if (PopupOpeners::VisibleOrAnimating(SummaryEnemiesPopup)) return;
  addPopupToQueue(EnumPopup::SummaryEnemies,
                  request(&VARNPopupManager::showSummaryEnemiesPopup,
                          SummaryEnemiesPopupRequest{popupLocation, currentArenaLevel}, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showSummaryEnemiesPopup(const SummaryEnemiesPopupRequest& request, Action,
                                               Action callbackHide) {
  // Held by the request: its popup's entry animation gives it back, and a
  // presentation cut short gives it back with the queue's.
  holdForTakenRequest(VARNBackButtonManager::Hold("popup SummaryEnemies: entrance"));
  Engine::Handle<VARNPopupManager> self(this);
  presentFreshPopup({EnumPopup::SummaryEnemies, newDepth(), {}, std::move(callbackHide)},
                    [&](PopupController& popup, PresentSteps& steps) {
                      auto* controller = popup.GetComponent<SummaryEnemiesPopupController>();
                      if (controller) controller->Setup(request.popupLocation, request.currentArenaLevel, false);
                      // Kept while it lives, so a second request meanwhile is dropped.
                      SummaryEnemiesPopup = &popup;
                      steps.onShown = ShownThenTweenIn(*this, &popup, controller);
                      steps.onHidden = Action([self, onHidden = steps.onHidden] {
                        onHidden();
                        if (self) self->SummaryEnemiesPopup.Reset();
                      });
                    });
}

// ---- Result screen ----------------------------------------------------------------------

void VARNPopupManager::ShowGameResultsPopup(EnumGameResultLocation popupLocation, bool isWon, bool showCutscene,
                                            Action callback, Action callbackHide) {
  if (PopupOpeners::VisibleOrAnimating(GameResultsPopup)) return;
  addPopupToQueue(EnumPopup::GameResults,
                  request(&VARNPopupManager::showGameResultsPopup,
                          GameResultsPopupRequest{popupLocation, isWon, showCutscene}, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showGameResultsPopup(const GameResultsPopupRequest& request, Action, Action callbackHide) {
  Engine::Handle<VARNPopupManager> self(this);
  presentFreshPopup({EnumPopup::GameResults, newDepth(), {}, std::move(callbackHide)},
                    [&](PopupController& popup, PresentSteps& steps) {
                      // The lock is taken only once there is a screen whose entry releases it;
                      // the screen holds it, to hand on once its entry has completed.
                      auto* controller = popup.GetComponent<GameResultPopupController>();
                      if (controller)
                        controller->HoldEntranceLock(VARNBackButtonManager::Hold("popup GameResults: entrance"));
                      else
                        holdForTakenRequest(VARNBackButtonManager::Hold("popup GameResults: entrance"));
                      if (controller) controller->Setup(request.popupLocation, request.isWon, request.showCutscene);
                      GameResultsPopup = &popup;
                      steps.onShown = ShownThenTweenIn(*this, &popup, controller);
                      steps.onHidden = Action([self, onHidden = steps.onHidden] {
                        onHidden();
                        if (self) self->GameResultsPopup.Reset();
                      });
                    });
}

// ---- Boosts -----------------------------------------------------------------------------

void VARNPopupManager::ShowBoostsPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Boosts,
                  request(&VARNPopupManager::showBoostsPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showBoostsPopup(Action callback, Action callbackHide) {
  Engine::Handle<VARNPopupManager> self(this);
  presentFreshPopup({EnumPopup::Boosts, newDepth(), {}, std::move(callbackHide)},
                    [&](PopupController& popup, PresentSteps& steps) {
                      auto* controller = popup.GetComponent<BoostsPopupController>();
                      if (controller) {
                        controller->PrepareScreen();
                        popup.SubscribeToOnHide(Action::Bind(controller, &BoostsPopupController::HandleExitTweens));
                      }
                      Engine::Handle<PopupController> shown(&popup);
                      Engine::Handle<BoostsPopupController> screen(controller);
                      steps.onShown = Action([self, shown, screen, callback] {
                        // The created potions come with the hero valley.
                        if (screen && StoryManager::LastPassedLevelMain() >
                                          PMBindings::PM_RemoteParameters::HEROVALLEY_UNLOCK_AT_LEVEL())
                          screen->TweenInButtonCreatedPotions();
                        if (self && shown) self->showPopupFinished(shown.Get(), false);
                        callback.InvokeIfSet();
                      });
                    });
}

// ---- Story map: reset and prestige -----------------------------------------------------------

void VARNPopupManager::ShowStoryResetInfo(const std::string& category, Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::StoryResetInfo,
                  request(&VARNPopupManager::showStoryResetInfo, StoryResetInfoRequest{category}, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showStoryResetInfo(const StoryResetInfoRequest& request, Action, Action callbackHide) {
  ShowFreshScreenWithEntry<StoryResetPopupController>(
      *this, {EnumPopup::StoryResetInfo, newDepth(), {}, std::move(callbackHide)},
      [&](StoryResetPopupController& screen) { screen.Setup(request.category); }, PopupOpeners::PopupIn);
}

void VARNPopupManager::ShowPrestigeLevelReward(const std::string& category, int32_t value, Action callback,
                                               Action callbackHide) {
  addPopupToQueue(EnumPopup::PrestigeLevelReward,
                  request(&VARNPopupManager::showPrestigeLevelReward, PrestigeLevelRewardRequest{category, value},
                          std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showPrestigeLevelReward(const PrestigeLevelRewardRequest& request, Action,
                                               Action callbackHide) {
  ShowFreshScreenWithEntry<PrestigeLevelRewardPopupController>(
      *this, {EnumPopup::PrestigeLevelReward, newDepth(), {}, std::move(callbackHide)},
      [&](PrestigeLevelRewardPopupController& screen) { screen.Setup(request.category, request.value); },
      PopupOpeners::PopupIn);
}

}  // namespace Quenthal

// The openers and presenting steps of the game modes, the story map's reset
// screens and the events. Every one queues without forcing, so each kind is
// dropped while one of its kind is presented, queued or visible. The on-shown
// action of each kind ends the presentation and then starts the screen's own
// entry animation, which releases whatever locks it takes; only the world
// boss runs the caller's callback too. Parameters travel in the order each
// opener packs them.

#include <functional>
#include <string>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "app/popups/OpenerSteps.h"
#include "app/popups/PopupAction.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "screens/events/EventInfoPopupController.h"
#include "screens/events/EventMenuScreens.h"
#include "screens/events/EventSummaryPopupController.h"
#include "screens/events/Event_Mode.h"
#include "screens/events/SpecialEventsPopupController.h"
#include "screens/fight_entry/PrestigeLevelRewardPopupController.h"
#include "screens/fight_entry/StoryResetPopupController.h"
#include "screens/modes/ColosseumPopupController.h"
#include "screens/modes/SurvivalCharacterSelectPopupController.h"
#include "screens/modes/SurvivalRankingPopupController.h"
#include "screens/modes/SurvivalTowerPopupController.h"
#include "screens/modes/WorldBossCharacterSelectPopupController.h"
#include "screens/modes/WorldBossPopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using Direction = ScreenTweens::EnumTweenDirection;

// The presenting step these kinds share: the kind's template under the
// popups parent at the depth rule, DestroyOnHide, the controller's set-up,
// and an on-shown action that ends the presentation before the entry
// animation starts. `afterEntry` runs right after the entry was started;
// `afterHidden` after the standard on-hidden action; `templateKind` names
// another kind's template to stand in for the kind's own. A template without the
// controller shows without set-up or entry.
template <class Controller>
PopupController* PresentScreen(VARNPopupManager& manager, EnumPopup kind, const Action& callbackHide,
                               const std::function<void(Controller&)>& setup,
                               const std::function<void(Controller&)>& entry, Action afterEntry = {},
                               Action afterHidden = {}, EnumPopup templateKind = EnumPopup::Count) {
  PopupController* popup = manager.instantiatePopup(templateKind == EnumPopup::Count ? kind : templateKind);
  if (!popup) return nullptr;
  popup->Type = kind;
  auto* controller = popup->GetComponent<Controller>();
  popup->GetTransform()->SetLocalPosition({0, 0, manager.newDepth()});
  popup->DestroyOnHide = true;
  if (controller) setup(*controller);

  Engine::Handle<VARNPopupManager> self(&manager);
  Engine::Handle<PopupController> shown(popup);
  Engine::Handle<Controller> screen(controller);
  Action onShown([self, shown, screen, entry, afterEntry] {
    if (self && shown) self->showPopupFinished(shown.Get(), false);
    if (screen) entry(*screen);
    afterEntry.InvokeIfSet();
  });
  Action onHidden = manager.standardOnHidden(popup, callbackHide);
  if (afterHidden) onHidden = Action([onHidden, afterHidden] {
    onHidden();
    afterHidden();
  });
  manager.presentPopup(popup, onShown, onHidden, manager.standardWhileHide(popup));
  return popup;
}

// Set-ups that take nothing, and the two entry forms.
template <class Controller>
void PlainSetup(Controller& controller) {
  controller.Setup();
}
template <class Controller>
void ScreenIn(Controller& controller) {
  if (auto* tweens = controller.tweensController.Get()) tweens->TweenScreen(Direction::In);
}
template <class Controller>
void PopupIn(Controller& controller) {
  if (auto* tweens = controller.tweensController.Get()) tweens->TweenPopup(Direction::In);
}

// A kind whose set-up takes nothing and whose entry is TweenScreen.
template <class Controller>
void PresentPlainScreen(VARNPopupManager& manager, EnumPopup kind, const Action& callbackHide) {
  PresentScreen<Controller>(manager, kind, callbackHide, &PlainSetup<Controller>, &ScreenIn<Controller>);
}

}  // namespace

// ---- World boss ---------------------------------------------------------------------------

void VARNPopupManager::ShowWorldBossPopup(Action, Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::WorldBoss,
                  request(&VARNPopupManager::showWorldBossPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showWorldBossPopup(Action callback, ActionList, ParameterList, Action callbackHide) {
  PresentScreen<WorldBossPopupController>(*this, EnumPopup::WorldBoss, callbackHide,
                                          &PlainSetup<WorldBossPopupController>,
                                          &ScreenIn<WorldBossPopupController>, callback);
}

void VARNPopupManager::ShowWorldBossCharacterSelect(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::WorldBossCharacterSelect,
                  request(&VARNPopupManager::showWorldBossCharacterSelect, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showWorldBossCharacterSelect(Action, ActionList, ParameterList, Action callbackHide) {
  PresentPlainScreen<WorldBossCharacterSelectPopupController>(*this, EnumPopup::WorldBossCharacterSelect,
                                                              callbackHide);
}

// ---- Survival tower and rankings -----------------------------------------------------------

void VARNPopupManager::ShowSurvivalTowerPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::SurvivalTower,
                  request(&VARNPopupManager::showSurvivalTowerPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showSurvivalTowerPopup(Action, ActionList, ParameterList, Action callbackHide) {
  PresentPlainScreen<SurvivalTowerPopupController>(*this, EnumPopup::SurvivalTower, callbackHide);
}

void VARNPopupManager::ShowSurvivalCharacterSelect(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::SurvivalCharacterSelect,
                  request(&VARNPopupManager::showSurvivalCharacterSelect, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showSurvivalCharacterSelect(Action, ActionList, ParameterList, Action callbackHide) {
  PresentPlainScreen<SurvivalCharacterSelectPopupController>(*this, EnumPopup::SurvivalCharacterSelect,
                                                             callbackHide);
}

void VARNPopupManager::ShowSurvivalRanking(const std::string& category, Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::SurvivalRanking,
                  request(&VARNPopupManager::showSurvivalRanking, std::move(callback), std::move(callbackHide), {},
                          {category}),
                  false);
}

void VARNPopupManager::showSurvivalRanking(Action, ActionList, ParameterList parameters, Action callbackHide) {
  const auto category = Param<std::string>(parameters, 0);
  PresentScreen<SurvivalRankingPopupController>(
      *this, EnumPopup::SurvivalRanking, callbackHide,
      [category](SurvivalRankingPopupController& screen) { screen.Setup(category); },
      &PopupIn<SurvivalRankingPopupController>);
}

// ---- Colosseum ---------------------------------------------------------------------------------

void VARNPopupManager::ShowColosseumPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Colosseum,
                  request(&VARNPopupManager::showColosseumPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showColosseumPopup(Action, ActionList, ParameterList, Action callbackHide) {
  PresentScreen<ColosseumPopupController>(*this, EnumPopup::Colosseum, callbackHide,
                                          &PlainSetup<ColosseumPopupController>,
                                          &PopupIn<ColosseumPopupController>);
}

// ---- Story map: reset and prestige -----------------------------------------------------------

void VARNPopupManager::ShowStoryResetInfo(const std::string& category, Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::StoryResetInfo,
                  request(&VARNPopupManager::showStoryResetInfo, std::move(callback), std::move(callbackHide), {},
                          {category}),
                  false);
}

void VARNPopupManager::showStoryResetInfo(Action, ActionList, ParameterList parameters, Action callbackHide) {
  const auto category = Param<std::string>(parameters, 0);
  PresentScreen<StoryResetPopupController>(
      *this, EnumPopup::StoryResetInfo, callbackHide,
      [category](StoryResetPopupController& screen) { screen.Setup(category); },
      &PopupIn<StoryResetPopupController>);
}

void VARNPopupManager::ShowPrestigeLevelReward(const std::string& category, int32_t value, Action callback,
                                               Action callbackHide) {
  addPopupToQueue(EnumPopup::PrestigeLevelReward,
                  request(&VARNPopupManager::showPrestigeLevelReward, std::move(callback), std::move(callbackHide),
                          {}, {category, value}),
                  false);
}

void VARNPopupManager::showPrestigeLevelReward(Action, ActionList, ParameterList parameters, Action callbackHide) {
  const auto category = Param<std::string>(parameters, 0);
  const auto value = Param<int32_t>(parameters, 1);
  PresentScreen<PrestigeLevelRewardPopupController>(
      *this, EnumPopup::PrestigeLevelReward, callbackHide,
      [category, value](PrestigeLevelRewardPopupController& screen) { screen.Setup(category, value); },
      &PopupIn<PrestigeLevelRewardPopupController>);
}

// ---- Special events ------------------------------------------------------------------------------

void VARNPopupManager::ShowSpecialEventsPopup(int32_t popupLocation, int32_t medalsEarned, Action callback,
                                              Action callbackHide) {
  if (PopupOpeners::VisibleOrAnimating(SpecialEventsPopup)) return;
  addPopupToQueue(EnumPopup::SpecialEvents,
                  request(&VARNPopupManager::showSpecialEventsPopup, std::move(callback), std::move(callbackHide), {},
                          {popupLocation, medalsEarned}),
                  false);
}

void VARNPopupManager::showSpecialEventsPopup(Action, ActionList, ParameterList parameters, Action callbackHide) {
  const auto location = static_cast<SpecialEventsPopupController::PopupLocation>(Param<int32_t>(parameters, 0));
  const auto medals = Param<int32_t>(parameters, 1);
  Engine::Handle<VARNPopupManager> self(this);
  PopupController* popup = PresentScreen<SpecialEventsPopupController>(
      *this, EnumPopup::SpecialEvents, callbackHide,
      [location, medals](SpecialEventsPopupController& screen) { screen.Setup(location, medals); },
      &PopupIn<SpecialEventsPopupController>, {}, Action([self] {
        if (self) self->SpecialEventsPopup.Reset();
      }));
  if (popup) SpecialEventsPopup = popup;
}

// ---- Event menu ----------------------------------------------------------------------------------

void VARNPopupManager::ShowEventStart(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::EventStart,
                  request(&VARNPopupManager::showEventStart, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showEventStart(Action, ActionList, ParameterList, Action callbackHide) {
  PresentPlainScreen<EventStartPopupController>(*this, EnumPopup::EventStart, callbackHide);
}

void VARNPopupManager::ShowEventInfo(const std::string& category, Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::EventInfo,
                  request(&VARNPopupManager::showEventInfo, std::move(callback), std::move(callbackHide), {},
                          {category}),
                  false);
}

void VARNPopupManager::showEventInfo(Action, ActionList, ParameterList parameters, Action callbackHide) {
  const auto category = Param<std::string>(parameters, 0);
  PresentScreen<EventInfoPopupController>(
      *this, EnumPopup::EventInfo, callbackHide,
      [category](EventInfoPopupController& screen) { screen.Setup(category); }, &PopupIn<EventInfoPopupController>);
}

void VARNPopupManager::ShowEventCharacterSelect(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::EventCharacterSelect,
                  request(&VARNPopupManager::showEventCharacterSelect, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showEventCharacterSelect(Action, ActionList, ParameterList, Action callbackHide) {
  PresentPlainScreen<EventCharacterSelectPopupController>(*this, EnumPopup::EventCharacterSelect, callbackHide);
}

void VARNPopupManager::ShowEventCharacterStats(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::EventCharacterStats,
                  request(&VARNPopupManager::showEventCharacterStats, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showEventCharacterStats(Action, ActionList, ParameterList, Action callbackHide) {
  PresentPlainScreen<EventCharacterStatsPopupController>(*this, EnumPopup::EventCharacterStats, callbackHide);
}

void VARNPopupManager::ShowEventCharacterUpgrade(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::EventCharacterUpgrade,
                  request(&VARNPopupManager::showEventCharacterUpgrade, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showEventCharacterUpgrade(Action, ActionList, ParameterList, Action callbackHide) {
  PresentPlainScreen<EventCharacterUpgradePopupController>(*this, EnumPopup::EventCharacterUpgrade, callbackHide);
}

void VARNPopupManager::ShowEventCurrencyShop(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::EventCurrencyShop,
                  request(&VARNPopupManager::showEventCurrencyShop, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showEventCurrencyShop(Action, ActionList, ParameterList, Action callbackHide) {
  PresentPlainScreen<EventCurrencyShopPopupController>(*this, EnumPopup::EventCurrencyShop, callbackHide);
}

void VARNPopupManager::ShowEventBonusesShop(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::EventBonusesShop,
                  request(&VARNPopupManager::showEventBonusesShop, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showEventBonusesShop(Action, ActionList, ParameterList, Action callbackHide) {
  PresentPlainScreen<EventBonusesShopPopupController>(*this, EnumPopup::EventBonusesShop, callbackHide);
}

// ---- Event node summary ----------------------------------------------------------------------------

void VARNPopupManager::ShowEventSummaryPopup(Event_Mode mode, int32_t step, Action action, Action callback,
                                             Action callbackHide) {
  auto* assets = SharedManager::AssetsManager();
  if (!assets || !assets->AssetBundleExist(kEventSharedBundle)) return;
  addPopupToQueue(EnumPopup::EventSummaryPopup,
                  request(&VARNPopupManager::showEventSummaryPopup, std::move(callback), std::move(callbackHide),
                          {std::move(action)}, {mode, step}),
                  false);
}

void VARNPopupManager::showEventSummaryPopup(Action, ActionList actions, ParameterList parameters,
                                             Action callbackHide) {
  // The bundle may have gone since the request was queued: the
  // connection-error popup then stands in, without the event's set-up or entry.
  const bool ready = GetTemplate(EnumPopup::EventSummaryPopup) != nullptr;
  const auto mode = Param<Event_Mode>(parameters, 0);
  const auto step = Param<int32_t>(parameters, 1);
  const Action nodeAction = ActionAt(actions, 0);
  PresentScreen<EventSummaryPopupController>(
      *this, EnumPopup::EventSummaryPopup, callbackHide,
      [ready, mode, step, nodeAction](EventSummaryPopupController& screen) {
        if (ready) screen.Setup(mode, step, nodeAction);
      },
      [ready](EventSummaryPopupController& screen) {
        if (ready) ScreenIn(screen);
      },
      {}, {}, ready ? EnumPopup::EventSummaryPopup : EnumPopup::NoInternet);
}

}  // namespace Quenthal

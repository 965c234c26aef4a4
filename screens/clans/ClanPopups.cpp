// The openers and presenting steps of the PvP league, trophy road, rankings
// and clan screens. Every kind queues under the duplicate rule; each
// presenting step places its popup by the depth rule, marks it
// DestroyOnHide, runs the feature's set-up and, after the standard
// bookkeeping of the entrance end, starts the feature's entry animation
// through the controller's tweensController. Only the leave-clan
// confirmation and the two clan-creation choosers run the caller's
// on-shown callback; the others accept it and never run it.

#include <memory>
#include <string>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanCreationChoosers.h"
#include "screens/clans/ClanLeavePopupController.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanSmallInfoController.h"
#include "screens/clans/ClanWarsCharacterSelectPopupController.h"
#include "screens/clans/ClanWarsEntryController.h"
#include "screens/clans/ClanWarsInfoPopupController.h"
#include "screens/league/PVPChangeTierPopupController.h"
#include "screens/league/PVPLastLeaguePopupController.h"
#include "screens/league/PVPMainViewPopupController.h"
#include "screens/league/RankingsPopupController.h"
#include "screens/league/TrophyRoadPopupController.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;

template <class Controller>
struct Presentation {
  PopupController* popup = nullptr;
  Controller* controller = nullptr;
};

// The kind's new instance under the popups parent, placed by the depth rule
// and destroyed on hide; empty when its template is missing (the manager has
// dropped the presentation then).
template <class Controller>
Presentation<Controller> Instantiate(VARNPopupManager& manager, EnumPopup kind) {
  PopupController* popup = manager.instantiatePopup(kind);
  if (!popup) return {};
  popup->GetTransform()->SetLocalPosition({0, 0, manager.newDepth()});
  popup->DestroyOnHide = true;
  return {popup, popup->GetComponent<Controller>()};
}

// Starts the feature's entry animation through the controller's
// tweensController, if both are still there when the entrance ends.
template <class Controller, class Start>
Action EntryAnimation(Controller* controller, Start start) {
  ::Engine::Handle<Controller> handle(controller);
  return Action([handle, start] {
    Controller* live = handle.Get();
    if (!live) return;
    if (auto* tweens = live->tweensController.Get()) start(*live, *tweens);
  });
}

}  // namespace

// ---- PvP league -----------------------------------------------------------------------

void VARNPopupManager::ShowPVPMainViewPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::PVPMainView,
                  request(&VARNPopupManager::showPVPMainViewPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showPVPMainViewPopup(Action, ActionList, ParameterList, Action callbackHide) {
  auto [popup, controller] = Instantiate<PVPMainViewPopupController>(*this, EnumPopup::PVPMainView);
  if (!popup) return;
  if (controller) controller->Setup();
  presentPopup(popup,
               standardOnShown(popup, EntryAnimation(controller,
                                                     [](PVPMainViewPopupController&, PVPMainViewPopupTweens& tweens) {
                                                       tweens.TweenPopup(PVPMainViewPopupTweens::EnumTweenDirection::In);
                                                     })),
               standardOnHidden(popup, callbackHide), standardWhileHide(popup));
}

void VARNPopupManager::ShowPVPLastLeaguePopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::LastLeague,
                  request(&VARNPopupManager::showPVPLastLeaguePopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showPVPLastLeaguePopup(Action, ActionList, ParameterList, Action callbackHide) {
  auto [popup, controller] = Instantiate<PVPLastLeaguePopupController>(*this, EnumPopup::LastLeague);
  if (!popup) return;
  if (controller) controller->Setup();
  presentPopup(
      popup,
      standardOnShown(popup, EntryAnimation(controller,
                                            [](PVPLastLeaguePopupController&, PVPLastLeaguePopupTweens& tweens) {
                                              tweens.TweenPopup(PVPLastLeaguePopupTweens::EnumTweenDirection::In);
                                            })),
      standardOnHidden(popup, callbackHide), standardWhileHide(popup));
}

void VARNPopupManager::ShowPVPChangeTierPopup(Action callback, Action callbackHide, int32_t positionInLeague,
                                              int32_t playersInLeague, int32_t score) {
  addPopupToQueue(EnumPopup::ChangeTier,
                  request(&VARNPopupManager::showPVPChangeTierPopup, std::move(callback), std::move(callbackHide), {},
                          {positionInLeague, playersInLeague, score}),
                  false);
}

void VARNPopupManager::showPVPChangeTierPopup(Action, ActionList, ParameterList parameters, Action callbackHide) {
  auto [popup, controller] = Instantiate<PVPChangeTierPopupController>(*this, EnumPopup::ChangeTier);
  if (!popup) return;
  // The set-up starts the popup's own entry animation; the on-shown step adds nothing.
  if (controller)
    controller->Setup(Param<int32_t>(parameters, 0), Param<int32_t>(parameters, 1), Param<int32_t>(parameters, 2));
  presentPopup(popup, standardOnShown(popup, {}), standardOnHidden(popup, callbackHide), standardWhileHide(popup));
}

void VARNPopupManager::ShowTrophyRoadPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::TrophyRoad,
                  request(&VARNPopupManager::showTrophyRoadPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showTrophyRoadPopup(Action, ActionList, ParameterList, Action callbackHide) {
  auto [popup, controller] = Instantiate<TrophyRoadPopupController>(*this, EnumPopup::TrophyRoad);
  if (!popup) return;
  if (controller) controller->Setup();
  presentPopup(popup,
               standardOnShown(popup, EntryAnimation(controller,
                                                     [](TrophyRoadPopupController&, TrophyRoadPopupTweens& tweens) {
                                                       tweens.TweenScreen(TrophyRoadPopupTweens::EnumTweenDirection::In);
                                                     })),
               standardOnHidden(popup, callbackHide), standardWhileHide(popup));
}

void VARNPopupManager::ShowRankingsPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Rankings,
                  request(&VARNPopupManager::showRankingsPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showRankingsPopup(Action, ActionList, ParameterList, Action callbackHide) {
  auto [popup, controller] = Instantiate<RankingsPopupController>(*this, EnumPopup::Rankings);
  if (!popup) return;
  if (controller) controller->Setup();
  presentPopup(popup,
               standardOnShown(popup, EntryAnimation(controller,
                                                     [](RankingsPopupController&, RankingsPopupTweens& tweens) {
                                                       tweens.TweenPopup(RankingsPopupTweens::EnumTweenDirection::In);
                                                     })),
               standardOnHidden(popup, callbackHide), standardWhileHide(popup));
}

// ---- Clans -----------------------------------------------------------------------------

void VARNPopupManager::ShowClanPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Clan,
                  request(&VARNPopupManager::showClanPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showClanPopup(Action, ActionList, ParameterList, Action callbackHide) {
  // A clan screen the scene keeps is reused while it lives; it is not kept
  // from here, and it is destroyed on hide like a new one.
  PopupController* popup = ClanPopup.Get();
  if (popup && popup->IsBeingDestroyed()) popup = nullptr;
  if (popup) {
    Engine::GameObject* parent = PopupsParent.Get();
    popup->GetTransform()->SetParent(parent ? parent->GetTransform() : GetTransform(), false);
    popup->Type = EnumPopup::Clan;
  } else {
    popup = instantiatePopup(EnumPopup::Clan);
    if (!popup) return;
  }
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  popup->DestroyOnHide = true;
  auto* controller = popup->GetComponent<ClanPopupController>();
  if (controller) controller->Setup();
  presentPopup(popup,
               standardOnShown(popup, EntryAnimation(controller,
                                                     [](ClanPopupController& clan, ClanPopupTweens& tweens) {
                                                       tweens.TweenScreen(
                                                           ClanPopupTweens::EnumTweenDirection::In,
                                                           Action::Bind(&clan, &ClanPopupController::SetupFinished));
                                                     })),
               standardOnHidden(popup, callbackHide), standardWhileHide(popup));
}

void VARNPopupManager::ShowClanInfoPopup(std::shared_ptr<OPLUX::Clan> clan, Action joinAction, bool joinButton,
                                         Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::ClanInfo,
                  request(&VARNPopupManager::showClanInfoPopup, std::move(callback), std::move(callbackHide), {},
                          {std::move(clan), joinButton, std::move(joinAction)}),
                  false);
}

void VARNPopupManager::showClanInfoPopup(Action, ActionList, ParameterList parameters, Action callbackHide) {
  auto [popup, card] = Instantiate<ClanSmallInfoController>(*this, EnumPopup::ClanInfo);
  if (!popup) return;
  if (card)
    card->Show(Param<std::shared_ptr<OPLUX::Clan>>(parameters, 0), Param<bool>(parameters, 1), {},
               Param<Action>(parameters, 2));
  presentPopup(popup, standardOnShown(popup, {}), standardOnHidden(popup, callbackHide), standardWhileHide(popup));
}

void VARNPopupManager::ShowClanLeavePopup(Action okAction, Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::LeavePopup,
                  request(&VARNPopupManager::showClanLeavePopup, std::move(callback), std::move(callbackHide),
                          {std::move(okAction)}),
                  false);
}

void VARNPopupManager::showClanLeavePopup(Action callback, ActionList actions, ParameterList, Action callbackHide) {
  auto [popup, controller] = Instantiate<ClanLeavePopupController>(*this, EnumPopup::LeavePopup);
  if (!popup) return;
  const Action ok = ActionAt(actions, 0);
  if (controller) controller->Show(Action([ok] { ok.InvokeIfSet(); }));
  presentPopup(popup, standardOnShown(popup, callback), standardOnHidden(popup, callbackHide),
               standardWhileHide(popup));
}

namespace {

// The two clan-creation choosers: set up right after they are made, placed
// after, DestroyOnHide set once the entrance has started; when it ends the
// chooser's FinishSetup runs before the bookkeeping and the caller's callback.
template <class Chooser>
void ShowChooser(VARNPopupManager& manager, EnumPopup kind, Action callback, Action callbackHide) {
  PopupController* popup = manager.instantiatePopup(kind);
  if (!popup) return;
  auto* chooser = popup->GetComponent<Chooser>();
  if (chooser) chooser->Setup();
  popup->GetTransform()->SetLocalPosition({0, 0, manager.newDepth()});
  ::Engine::Handle<Chooser> handle(chooser);
  Action shown = manager.standardOnShown(popup, std::move(callback));
  manager.presentPopup(popup, Action([handle, shown] {
                         if (Chooser* live = handle.Get()) live->FinishSetup();
                         shown();
                       }),
                       manager.standardOnHidden(popup, std::move(callbackHide)), manager.standardWhileHide(popup));
  popup->DestroyOnHide = true;
}

}  // namespace

void VARNPopupManager::ShowChooseBadge(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::ChooseBadge,
                  request(&VARNPopupManager::showChooseBadgePopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showChooseBadgePopup(Action callback, ActionList, ParameterList, Action callbackHide) {
  ShowChooser<ClanChooseBadgeController>(*this, EnumPopup::ChooseBadge, std::move(callback), std::move(callbackHide));
}

void VARNPopupManager::ShowChooseRegion(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::ChooseRegion,
                  request(&VARNPopupManager::showChooseRegionPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showChooseRegionPopup(Action callback, ActionList, ParameterList, Action callbackHide) {
  ShowChooser<ClanChooseRegionController>(*this, EnumPopup::ChooseRegion, std::move(callback),
                                          std::move(callbackHide));
}

void VARNPopupManager::ShowClanWarsBossCharacterSelect(ClanWarsEntryController* clanWarsEntryController,
                                                       Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::ClanWarsCharacterSelect,
                  request(&VARNPopupManager::showClanWarsCharacterSelect, std::move(callback), std::move(callbackHide),
                          {}, {Engine::Handle<ClanWarsEntryController>(clanWarsEntryController)}),
                  false);
}

void VARNPopupManager::showClanWarsCharacterSelect(Action, ActionList, ParameterList parameters,
                                                   Action callbackHide) {
  auto [popup, controller] =
      Instantiate<ClanWarsCharacterSelectPopupController>(*this, EnumPopup::ClanWarsCharacterSelect);
  if (!popup) return;
  if (controller) controller->Setup(Param<Engine::Handle<ClanWarsEntryController>>(parameters, 0));
  presentPopup(popup,
               standardOnShown(popup, EntryAnimation(controller, [](ClanWarsCharacterSelectPopupController&,
                                                                    ClanWarsCharacterSelectPopupTweens& tweens) {
                 tweens.TweenScreen(ClanWarsCharacterSelectPopupTweens::EnumTweenDirection::In);
               })),
               standardOnHidden(popup, callbackHide), standardWhileHide(popup));
}

void VARNPopupManager::ShowClanWarsInfo(const std::string& category, Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::ClanWarsInfo,
                  request(&VARNPopupManager::showClanWarsInfo, std::move(callback), std::move(callbackHide), {},
                          {category}),
                  false);
}

void VARNPopupManager::showClanWarsInfo(Action, ActionList, ParameterList parameters, Action callbackHide) {
  auto [popup, controller] = Instantiate<ClanWarsInfoPopupController>(*this, EnumPopup::ClanWarsInfo);
  if (!popup) return;
  if (controller) controller->Setup(Param<std::string>(parameters, 0));
  presentPopup(popup,
               standardOnShown(popup, EntryAnimation(controller,
                                                     [](ClanWarsInfoPopupController&, ClanWarsInfoPopupTweens& tweens) {
                                                       tweens.TweenPopup(ClanWarsInfoPopupTweens::EnumTweenDirection::In);
                                                     })),
               standardOnHidden(popup, callbackHide), standardWhileHide(popup));
}

}  // namespace Quenthal

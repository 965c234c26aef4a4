// The openers and presenting steps of the PvP league, trophy road and
// rankings screens. Every kind queues under the duplicate rule and is a
// screen made for each presentation; after the standard bookkeeping of the
// entrance end each starts the feature's entry animation through the
// controller's tweensController (the tier change's set-up starts its own).
// None runs the caller's on-shown callback.

#include "screens/league/LeaguePopups.h"

#include <utility>

#include "app/popups/OpenerSteps.h"
#include "app/popups/VARNPopupManager.h"
#include "screens/league/PVPChangeTierPopupController.h"
#include "screens/league/PVPLastLeaguePopupController.h"
#include "screens/league/PVPMainViewPopupController.h"
#include "screens/league/RankingsPopupController.h"
#include "screens/league/TrophyRoadPopupController.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using PopupOpeners::PlainSetup;
using PopupOpeners::PopupIn;
using PopupOpeners::ScreenIn;
using PopupOpeners::ShowFreshScreenWithEntry;

}  // namespace

void VARNPopupManager::ShowPVPMainViewPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::PVPMainView,
                  request(&VARNPopupManager::showPVPMainViewPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showPVPMainViewPopup(Action, Action callbackHide) {
  ShowFreshScreenWithEntry<PVPMainViewPopupController>(
      *this, {EnumPopup::PVPMainView, newDepth(), {}, std::move(callbackHide)}, PlainSetup, PopupIn);
}

void VARNPopupManager::ShowPVPLastLeaguePopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::LastLeague,
                  request(&VARNPopupManager::showPVPLastLeaguePopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showPVPLastLeaguePopup(Action, Action callbackHide) {
  ShowFreshScreenWithEntry<PVPLastLeaguePopupController>(
      *this, {EnumPopup::LastLeague, newDepth(), {}, std::move(callbackHide)}, PlainSetup, PopupIn);
}

void VARNPopupManager::ShowPVPChangeTierPopup(Action callback, Action callbackHide, int32_t positionInLeague,
                                              int32_t playersInLeague, int32_t score) {
  addPopupToQueue(EnumPopup::ChangeTier,
                  request(&VARNPopupManager::showPVPChangeTierPopup,
                          PVPChangeTierPopupRequest{positionInLeague, playersInLeague, score}, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showPVPChangeTierPopup(const PVPChangeTierPopupRequest& request, Action, Action callbackHide) {
  // The set-up starts the popup's own entry animation; the on-shown step adds nothing.
  presentFreshPopup({EnumPopup::ChangeTier, newDepth(), {}, std::move(callbackHide)},
                    [&](PopupController& popup, PresentSteps&) {
                      if (auto* controller = popup.GetComponent<PVPChangeTierPopupController>())
                        controller->Setup(request.positionInLeague, request.playersInLeague, request.score);
                    });
}

void VARNPopupManager::ShowTrophyRoadPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::TrophyRoad,
                  request(&VARNPopupManager::showTrophyRoadPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showTrophyRoadPopup(Action, Action callbackHide) {
  ShowFreshScreenWithEntry<TrophyRoadPopupController>(
      *this, {EnumPopup::TrophyRoad, newDepth(), {}, std::move(callbackHide)}, PlainSetup, ScreenIn);
}

void VARNPopupManager::ShowRankingsPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Rankings,
                  request(&VARNPopupManager::showRankingsPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showRankingsPopup(Action, Action callbackHide) {
  ShowFreshScreenWithEntry<RankingsPopupController>(
      *this, {EnumPopup::Rankings, newDepth(), {}, std::move(callbackHide)}, PlainSetup, PopupIn);
}

}  // namespace Quenthal

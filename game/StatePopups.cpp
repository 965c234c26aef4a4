#include "game/StatePopups.h"

#include <string>

#include "app/popups/VARNPopupManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

namespace {

void ShowMaintenancePopup(const std::string& maintenanceEnd) {
  if (auto* popups = VARNPopupManager::Instance())
    popups->ShowInformationPopup(VARNPopupManager::Localized("ID_SERVER_MAINTENANCE_TITLE"),
                                 VARNPopupManager::LocalizedFormat("ID_SERVER_MAINTENANCE_UNTIL_UTC", maintenanceEnd),
                                 VARNPopupManager::Localized("ID_RETRY"));
}

void ShowNoInternetPopup() {
  auto* popups = VARNPopupManager::Instance();
  if (!popups) return;
  // Debt: confirming offers the offline training once that fight can be
  // launched from here; until then both buttons only close the popup.
  popups->ShowConfirmationPopup(VARNPopupManager::Localized("ID_MULTIPLAYER_ERROR_TITLE"),
                                VARNPopupManager::Localized("ID_INTERNET_NOT_REACHABLE") + "\n\n" +
                                    VARNPopupManager::Localized("ID_WOULD_YOU_LIKE_TO_PLAY_OFFLINE_TRAINING"),
                                {}, {});
}

void ShowInformationPopup(const StateInformationPopup& request) {
  auto* popups = VARNPopupManager::Instance();
  if (!popups) return;
  VARNPopupManager::Action hidden;
  if (request.onHidden) hidden = VARNPopupManager::Action(request.onHidden);
  popups->ShowInformationPopup(request.title, request.body, request.buttonText, {}, {}, std::move(hidden),
                               request.wrapAllowed, request.forceOrder);
}

}  // namespace

void RegisterStatePopups() {
  // For the whole run: the popups are looked up at each call.
  static NeighbourEntry<void(const std::string&)> maintenance{SharedManagerNeighbours::ShowMaintenancePopup,
                                                              &ShowMaintenancePopup};
  static NeighbourEntry<void()> noInternet{SharedManagerNeighbours::ShowNoInternetPopup, &ShowNoInternetPopup};
  static NeighbourEntry<void(const StateInformationPopup&)> information{SharedManagerNeighbours::ShowInformationPopup,
                                                                        &ShowInformationPopup};
}

}  // namespace Quenthal

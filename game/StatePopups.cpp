/*
 * Lets the central state show popups: RegisterStatePopups binds the functions here to slots of
 * SharedManagerNeighbours, and calls made through those slots land in them. The popup manager is
 * fetched at the moment of the call; without one a request is dropped and its callbacks never run.
 * Otherwise the request is put into the manager's terms, such as localized text for keys and
 * Action objects for std::function callbacks.
 */
#include "game/StatePopups.h"

#include <cstdint>
#include <string>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/types/EnumClass.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

namespace {

// The empty third argument is the cancel action, so declining runs nothing from here.
void ShowNoInternetPopup() {
  auto* popups = VARNPopupManager::Instance();
  if (!popups) return;
  // Confirming starts the offline training from the menu, with no hero class forced.
  popups->ShowConfirmationPopup(VARNPopupManager::Localized("ID_MULTIPLAYER_ERROR_TITLE"),
                                VARNPopupManager::Localized("ID_INTERNET_NOT_REACHABLE") + "\n\n" +
                                    VARNPopupManager::Localized("ID_WOULD_YOU_LIKE_TO_PLAY_OFFLINE_TRAINING"),
                                {}, VARNPopupManager::Action([] {
                                  SharedManager::LaunchOfflineMode(true, false, EnumClass::Count);
                                }));
}

void ShowInformationPopup(const StateInformationPopup& request) {
  auto* popups = VARNPopupManager::Instance();
  if (!popups) return;
  // Stays empty unless the request brings a callback. Calling an empty std::function throws
  // std::bad_function_call, so one is never wrapped.
  VARNPopupManager::Action onHidden;
  if (request.onHidden) onHidden = VARNPopupManager::Action(request.onHidden);
  popups->ShowInformationPopup(VARNPopupManager::Localized(request.titleKey),
                               VARNPopupManager::LocalizedFormat(request.bodyKey, request.bodyArgument),
                               VARNPopupManager::Localized(request.buttonKey), {}, {}, std::move(onHidden),
                               request.wrapAllowed, request.forceOrder);
}

// CurrentPopupType hands out the raw number of an EnumPopup value, and the state compares numbers
// with a constant of its own. The build stops here if the two drift apart.
static_assert(static_cast<int32_t>(EnumPopup::ItemDetails) == SharedManagerNeighbours::ItemDetailsPopup);

// Keeps "no callback" recognisable: an empty function becomes an empty Action, not an Action
// around something that cannot be called.
VARNPopupManager::Action ActionOf(std::function<void()> f) {
  return f ? VARNPopupManager::Action(std::move(f)) : VARNPopupManager::Action();
}

// The title is a key to look up, but the body arrives as finished text and is shown as it stands.
// The callbacks are copied, because the request is const and stays with the caller.
void ShowConfirmationPopup(const StateConfirmationPopup& request) {
  auto* popups = VARNPopupManager::Instance();
  if (!popups) return;
  popups->ShowConfirmationPopup(VARNPopupManager::Localized(request.titleKey), request.body, ActionOf(request.onCancel),
                                ActionOf(request.onConfirm), {}, ActionOf(request.onHidden), "", request.forceOrder,
                                request.closeOnOverlayClick);
}

void ShowDiamondsReceivedPopup(int32_t amount, const std::string& titleKey, const std::string& bodyKey,
                               std::function<void()> onShown, std::function<void()> onHidden) {
  auto* popups = VARNPopupManager::Instance();
  if (!popups) return;
  // Both keys are passed on without a lookup here, and they come after the callbacks, unlike in
  // this function's own parameter order.
  popups->ShowDiamondsReceivedPopup(amount, {}, ActionOf(std::move(onShown)), ActionOf(std::move(onHidden)), titleKey,
                                    bodyKey);
}

// Gives -1 both when there is no manager and when no popup is open, so a caller cannot tell these
// two apart.
int32_t CurrentPopupType() {
  auto* popups = VARNPopupManager::Instance();
  PopupController* popup = popups ? popups->GetCurrentPopup() : nullptr;
  return popup ? static_cast<int32_t>(popup->Type) : -1;
}

}  // namespace

// The entries are function-local statics: the first call builds them, later calls change nothing,
// and they last until the program ends.
void RegisterStatePopups() {
  // For the whole run: the popups are looked up at each call.
  static NeighbourEntry<void()> noInternet{SharedManagerNeighbours::ShowNoInternetPopup, &ShowNoInternetPopup};
  static NeighbourEntry<void(const StateInformationPopup&)> information{SharedManagerNeighbours::ShowInformationPopup,
                                                                        &ShowInformationPopup};
  static NeighbourEntry<int32_t()> currentType{SharedManagerNeighbours::CurrentPopupType, &CurrentPopupType};
  static NeighbourEntry<void(const StateConfirmationPopup&)> confirmation{SharedManagerNeighbours::ShowConfirmationPopup,
                                                                          &ShowConfirmationPopup};
  static NeighbourEntry<void(int32_t, const std::string&, const std::string&, std::function<void()>,
                             std::function<void()>)>
      diamondsReceived{SharedManagerNeighbours::ShowDiamondsReceivedPopup, &ShowDiamondsReceivedPopup};
}

}  // namespace Quenthal

// The openers and presenting steps of the heroes' collection and the
// player's profiles: the hero selection, the skins, the random-skin
// purchase, the inventory swap, the avatar picker, the realm list, the
// profile slots and another player's profile card. Every one queues
// without forcing, under the duplicate rule, takes no back-key lock of its
// own and is a screen made for each presentation, whose show's end
// releases the queue's lock before the screen's entry animation starts.

#include "screens/heroes/HeroesPopups.h"

#include <string>
#include <utility>

#include "app/popups/OpenerSteps.h"
#include "app/popups/VARNPopupManager.h"
#include "screens/heroes/BuyRandomSkinPopupController.h"
#include "screens/heroes/CharactersSelectionPopupController.h"
#include "screens/heroes/ProfileAvatarPopupController.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "screens/heroes/ProfilesPopupController.h"
#include "screens/heroes/RealmsPopupController.h"
#include "screens/heroes/SkinsSelectionPopupController.h"
#include "screens/heroes/SwapCharacterInventoryPopupController.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using PopupOpeners::PlainSetup;
using PopupOpeners::PopupIn;
using PopupOpeners::ScreenIn;
using PopupOpeners::ShowFreshScreenWithEntry;

}  // namespace

// ---- Hero selection -------------------------------------------------------------------

void VARNPopupManager::ShowCharactersSelectionPopup(EnumClass characterSelected, Action callback,
                                                    Action callbackHide) {
  // Nothing is shown here. The request bundles the presenting method with its arguments and both
  // callbacks, and the queue runs it when the popup's turn comes; the class travels in a struct of
  // its own for that wait.
  addPopupToQueue(EnumPopup::CharactersSelection,
                  request(&VARNPopupManager::showCharactersSelectionPopup,
                          CharactersSelectionPopupRequest{characterSelected}, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

// The unnamed Action is the opener's callback. The steps that enter with ScreenIn do not pass it
// on, while those that enter with PopupIn hand it over as the last argument.
void VARNPopupManager::showCharactersSelectionPopup(const CharactersSelectionPopupRequest& request, Action,
                                                    Action callbackHide) {
  // newDepth() is called at presentation and not in the opener, so a popup still waiting in the
  // queue has taken no depth. The setup lambda holds the request by reference and is good only
  // while this step runs.
  ShowFreshScreenWithEntry<CharactersSelectionPopupController>(
      *this, {EnumPopup::CharactersSelection, newDepth(), {}, std::move(callbackHide)},
      [&](CharactersSelectionPopupController& c) { c.Setup(request.characterSelected); }, ScreenIn);
}

// ---- Skins ----------------------------------------------------------------------------

void VARNPopupManager::ShowSkinsSelectionPopup(Action callback, Action callbackHide) {
  // With no arguments to carry, the request needs no struct, just the presenting method and the
  // two callbacks.
  addPopupToQueue(EnumPopup::SkinsSelection,
                  request(&VARNPopupManager::showSkinsSelectionPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showSkinsSelectionPopup(Action, Action callbackHide) {
  // PlainSetup stands where the hero selection passes its own lambda, because this screen is given
  // no arguments.
  ShowFreshScreenWithEntry<SkinsSelectionPopupController>(
      *this, {EnumPopup::SkinsSelection, newDepth(), {}, std::move(callbackHide)}, PlainSetup, ScreenIn);
}

void VARNPopupManager::ShowRandomSkinPopup(const UISkinDataList& skins, const std::string& price, Action okAction,
                                           Action callback, Action callbackHide) {
  // The list and the price come in by reference and are copied into the request, since the
  // caller's own may be gone by the time the queue reaches it. The buy action is moved in beside
  // them.
  addPopupToQueue(EnumPopup::RandomSkin,
                  request(&VARNPopupManager::showRandomSkinPopup,
                          RandomSkinPopupRequest{skins, price, std::move(okAction)}, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showRandomSkinPopup(const RandomSkinPopupRequest& request, Action callback,
                                           Action callbackHide) {
  // The buy button can be pressed long after this step has returned, so the action given to Setup
  // owns a copy of okAction instead of a reference into the request. InvokeIfSet makes an empty
  // okAction do nothing when the button is pressed.
  const Action ok = request.okAction;
  ShowFreshScreenWithEntry<BuyRandomSkinPopupController>(
      *this, {EnumPopup::RandomSkin, newDepth(), {}, std::move(callbackHide)},
      [&](BuyRandomSkinPopupController& c) { c.Setup(request.skins, request.price, Action([ok] { ok.InvokeIfSet(); })); },
      PopupIn, std::move(callback));
}

// ---- Inventory swap and avatar picker ---------------------------------------------------

void VARNPopupManager::ShowSwapCharacterInventoryPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::SwapCharacterInventory,
                  request(&VARNPopupManager::showSwapCharacterInventoryPopup, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

// Takes no data from the opener, so a caller that wants to know when the swap screen is gone has
// to use callbackHide.
void VARNPopupManager::showSwapCharacterInventoryPopup(Action, Action callbackHide) {
  ShowFreshScreenWithEntry<SwapCharacterInventoryPopupController>(
      *this, {EnumPopup::SwapCharacterInventory, newDepth(), {}, std::move(callbackHide)}, PlainSetup, ScreenIn);
}

void VARNPopupManager::ShowProfileAvatarPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::ProfileAvatar,
                  request(&VARNPopupManager::showProfileAvatarPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

// Presented in the same way as the inventory swap: a full-screen entry with only callbackHide
// handed on.
void VARNPopupManager::showProfileAvatarPopup(Action, Action callbackHide) {
  ShowFreshScreenWithEntry<ProfileAvatarPopupController>(
      *this, {EnumPopup::ProfileAvatar, newDepth(), {}, std::move(callbackHide)}, PlainSetup, ScreenIn);
}

// ---- Realms and profiles ----------------------------------------------------------------

void VARNPopupManager::ShowRealmsPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Realms,
                  request(&VARNPopupManager::showRealmsPopup, std::move(callback), std::move(callbackHide)), false);
}

// Enters with PopupIn, so the opener's callback goes along to the entry as well as callbackHide.
void VARNPopupManager::showRealmsPopup(Action callback, Action callbackHide) {
  ShowFreshScreenWithEntry<RealmsPopupController>(
      *this, {EnumPopup::Realms, newDepth(), {}, std::move(callbackHide)}, PlainSetup, PopupIn, std::move(callback));
}

void VARNPopupManager::ShowProfilesPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Profiles,
                  request(&VARNPopupManager::showProfilesPopup, std::move(callback), std::move(callbackHide)), false);
}

// Same path as the realm list; the two steps differ only in the controller type and the popup's
// enum value, which has to match the one its opener queued.
void VARNPopupManager::showProfilesPopup(Action callback, Action callbackHide) {
  ShowFreshScreenWithEntry<ProfilesPopupController>(
      *this, {EnumPopup::Profiles, newDepth(), {}, std::move(callbackHide)}, PlainSetup, PopupIn,
      std::move(callback));
}

// ---- Another player's card ----------------------------------------------------------------

void VARNPopupManager::ShowProfileDetailsPopup(const std::string& id, const std::string& nickname,
                                               int32_t nickColorID, Action callback, Action callbackHide) {
  // Fills only the first three fields. member and clan stay empty and membersView stays false, so
  // a card opened this way takes the path without clan data.
  ShowProfileDetailsPopup(ProfileDetailsPopupRequest{id, nickname, nickColorID}, std::move(callback),
                          std::move(callbackHide));
}

// Takes the details by value and moves them on, so a caller that fills in a member and a clan can
// hand over its copies without copying them again.
void VARNPopupManager::ShowProfileDetailsPopup(ProfileDetailsPopupRequest details, Action callback,
                                               Action callbackHide) {
  addPopupToQueue(EnumPopup::ProfilDetails,
                  request(&VARNPopupManager::showProfileDetailsPopup, std::move(details), std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showProfileDetailsPopup(const ProfileDetailsPopupRequest& request, Action,
                                               Action callbackHide) {
  // Uses presentFreshPopup directly, unlike the other presenting steps here, and fills the card
  // through its component on the popup. The steps argument is left alone, so no entry or callback
  // is set from here.
  presentFreshPopup({EnumPopup::ProfilDetails, newDepth(), {}, std::move(callbackHide)},
                    [&](PopupController& popup, PresentSteps&) {
                      // Without a clan member the card asks the server for the profile itself.
                      auto* card = popup.GetComponent<ProfileDetailsController>();
                      // A popup without the card component is left unfilled.
                      if (!card) return;
                      // Both halves are needed: a member without a clan, or a clan without a
                      // member, counts as neither, and the card gets two null pointers.
                      const bool member = request.member && request.clan;
                      // The two pointers lead into the request's own optionals and are good only
                      // as long as the request lives. The name colour and membersView are passed
                      // on in either case.
                      card->Show(request.id, request.nickname, {}, {}, member ? &*request.member : nullptr,
                                 member ? &*request.clan : nullptr, request.nickColorID, request.membersView);
                    });
}

}  // namespace Quenthal

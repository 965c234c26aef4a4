/*
 * Turns currency changes, button taps and social events into what the top bar shows and opens.
 * Setters feed one shared count-up that writes the labels. The gold, diamonds and rubies taps pass
 * their gates and then meet in one path, which closes the inventory if it is open, slides the hub
 * out and asks the popup manager for the shop. A back-key lock taken at the tap travels through
 * those waits inside the callbacks and ends up in the shop's request. Button handlers and event
 * subscriptions exist between OnEnable and OnDisable, and the remaining methods switch, raise or
 * place the bar's parts.
 */
#include "screens/hub/TopHUDController.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/utils/VARNExtensions.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "net/social/FriendsManager.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/social/FriendsPopupController.h"
#include "screens/social/MailboxManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Action = ::Engine::Delegate<void()>;
using Tab = ShopPopupController::StartingTab;
using Cause = ShopPopupController::Cause;
using Location = ShopPopupController::PopupLocation;

// A count-up starts 1 s after the change and lasts 1 s.
constexpr float kCounterDelay = 1;
constexpr float kCounterTime = 1;
// Smaller z is nearer here, so -195 stands in front of the -175 used for the VIP offer. Both are
// world depths, while the skip tokens' -5 is local to their parent.
constexpr float kFrontZ = -195;
constexpr float kSkipTokensRestZ = -5;
constexpr float kRubiesVipOfferZ = -175;

// A shortcut's level for the shop it asks for; kept shared so a step that
// waits for an animation can carry it, and given back if that step never runs.
using SharedLock = std::shared_ptr<::Engine::LockToken>;
// The lock is taken here, at the tap, and not when the shop finally opens, so other taps that
// check it are refused during the animation in between. The text only labels the lock.
SharedLock HoldForShop(const char* shortcut) {
  return std::make_shared<::Engine::LockToken>(VARNBackButtonManager::Hold(std::string("Top bar: ") + shortcut));
}

// The request holds `lock`: the shop's entrance end gives it back, or the
// request as it is dropped (a shop already open, a cleared queue).
void AskShop(const SharedLock& lock, Location location, Tab tab, Cause cause, bool executeCharacterTweens) {
  ::Engine::LockToken held = lock ? std::move(*lock) : ::Engine::LockToken{};
  // The token was moved out of the shared holder above, so copies of the callback that still hold
  // `lock` no longer own a level. Without a popup manager nothing is queued and `held` gives the
  // level back on return.
  if (auto* popups = VARNPopupManager::Instance())
    popups->QueueHolding(std::move(held), [&] {
      popups->ShowShop(location, tab, cause, executeCharacterTweens, {}, {}, false);
    });
}

bool RubiesRestricted() { return SharedManager::IsChineseDeviceRegionForPurchases(); }

void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

// Switches the sprite's whole object on or off, not just its drawing, so anything under it
// follows.
void SetSpriteShown(::Engine::Sprite* sprite, bool shown) {
  if (sprite) sprite->GetGameObject()->SetActive(shown);
}

void SetButtonEnabled(::Engine::UIItem* button, bool enabled) {
  if (button) button->SetEnabled(enabled);
}

// Local depth: the result on screen still depends on the parent. The reset methods use it to put a
// part back at its own place after a world depth was set.
void SetLocalZ(::Engine::Behaviour* part, float z) {
  if (part) ::Engine::SetLocalZ(part->GetTransform(), z);
}

// The in-front depths are counted among the popups' (0 and nearer), while
// the hub under the bar stands far behind them: they are set in the world.
void SetWorldZ(::Engine::Behaviour* part, float z) {
  if (!part) return;
  ::Engine::Transform* t = part->GetTransform();
  ::Engine::Vector3 at = t->Position();
  // Only z is replaced in the world position just read, so the part keeps its place on screen in x
  // and y.
  at.z = z;
  t->SetPosition(at);
}

void CopyWorldX(const ::Engine::Handle<::Engine::GameObject>& anchor,
                const ::Engine::Handle<::Engine::GameObject>& reference) {
  // Both ends are optional content; with either one gone the anchor stays where it is.
  if (!anchor || !reference) return;
  ::Engine::Transform* t = anchor->GetTransform();
  ::Engine::Vector3 p = t->Position();
  p.x = reference->GetTransform()->Position().x;
  t->SetPosition(p);
}

// The counters' texts: gold and skip tokens in the float form, the rest in
// the integer one.
std::string CounterText(float value) { return VARNExtensions::KiloFormat(value); }
// One overload per counter type lets ShowCounter pick the text form from T alone. A new counter
// type needs its own overload here.
std::string CounterText(int32_t value) { return VARNExtensions::KiloFormat(value); }
std::string CounterText(int64_t value) { return VARNExtensions::KiloFormat(value); }

template <class T>
T Between(T from, T to, float share) {
  // Floats keep their fraction. Integers go through double, so the subtraction cannot overflow T,
  // and are then rounded: from 10 to 15 at share 0.5 gives 12.5, which nearbyint turns into 12 in
  // the default mode, as ties go to the even number.
  if constexpr (std::is_floating_point_v<T>) {
    return from + (to - from) * share;
  } else {
    // The integer counters show whole numbers, rounded as the tween library rounds.
    const double value = static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * share;
    return static_cast<T>(std::nearbyint(value));
  }
}

void Show(const ::Engine::Handle<TopHUDController::Label>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetTextDirectly(text);
}

}  // namespace

TopHUDController::TopHUDController() = default;

TopHUDController::~TopHUDController() = default;

// ---- Counters ------------------------------------------------------------------------------

template <class T>
void TopHUDController::ShowCounter(T value, T& last, const ::Engine::Handle<Label>& label) {
  // Compares with the last completed value, not with the number on the label, which may be in the
  // middle of a count.
  if (value == last) return;
  // The fields start at -1, which marks a counter that has shown nothing yet. The first value is
  // stored and written without a tween, so the bar does not count up from -1 when it is first
  // filled.
  if (last == -1) {
    last = value;
    Show(label, CounterText(value));
    return;
  }
  // The count starts from the value shown when the tween begins, after its
  // delay: an earlier change may have completed by then.
  auto from = std::make_shared<T>(last);
  // Points at the controller's own field, so it must not be used after the controller is gone.
  // Example with 100 shown: 200 arrives at 0 s and 300 at 0.5 s. The second count begins at 1.5 s,
  // before the first has ended, so it also starts from 100; the field becomes 200 at 2 s and 300
  // at 2.5 s.
  T* shown = &last;
  ::Engine::Tweens::To([] { return 0.0f; },
                       [from, value, label](float share) { Show(label, CounterText(Between(*from, value, share))); },
                       1.0f, kCounterTime)
      .SetDelay(kCounterDelay)
      .SetTarget(this)
      .OnStart([from, shown] { *from = *shown; })
      .OnComplete([shown, value] { *shown = value; });
}

// Each setter hands over its own field and label, so the counters run independently. The field's
// type must match the parameter's, as both bind to the same T.
void TopHUDController::SetGold(float value) { ShowCounter(value, lastGold, labelCurrencyGold); }
void TopHUDController::SetDiamonds(int32_t value) { ShowCounter(value, lastDiamond, labelCurrencyDiamonds); }
void TopHUDController::SetSkipTokens(float value) { ShowCounter(value, lastSkipTokens, labelCurrencySkipTokens); }
void TopHUDController::SetRubies(int64_t value) { ShowCounter(value, lastRubies, labelCurrencyRubies); }
void TopHUDController::SetSharedCurrency(int64_t value) {
  ShowCounter(value, lastSharedCurrency, labelCurrencySharedCurrency);
}

// ---- Shop shortcuts ------------------------------------------------------------------------

void TopHUDController::OpenShopGold() {
  // Tested before any lock is taken: the lock this tap takes later would otherwise make the test
  // refuse the tap itself.
  if (VARNBackButtonManager::IsLockedNow()) return;
  OpenShopFromCounter(Tab::Gold, Cause::Hud_coins);
}

void TopHUDController::OpenShopDiamonds() {
  if (VARNBackButtonManager::IsLockedNow()) return;
  OpenShopFromCounter(Tab::Diamonds, Cause::Hud_gems);
}

void TopHUDController::OpenShopRubies() {
  // The region rule is tested at the tap as well as when the button is enabled, so a tap that
  // arrives by another way still opens nothing.
  if (VARNBackButtonManager::IsLockedNow() || RubiesRestricted()) return;
  OpenShopFromCounter(Tab::Rubies, Cause::Hud_rubies);
}

// Three cases: an open inventory must hide first, some popups get the shop on top of them, and
// otherwise the shop replaces the hub. Only the inventory case returns early.
void TopHUDController::OpenShopFromCounter(Tab tab, Cause cause) {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (InventoryPopupControllerNew::IsOpen()) {
    // Only this shortcut's action may run when the inventory has hidden.
    const Action action([tab, cause, lock = HoldForShop("shop after the inventory")] {
      ShopReplacingHub(lock, tab, cause, true);
    });
    InventoryPopupControllerNew* inventory = InventoryPopupControllerNew::Instance();
    if (PopupController* popup = popups ? popups->Inventory.Get() : nullptr) {
      // Earlier subscribers are cleared before the new one is added; in the other order the shop's
      // own action would be wiped too. Hide then gets an empty callback because the action already
      // sits on the popup.
      popup->ClearOnHide();
      popup->SubscribeToOnHide(action);
      inventory->Hide({});
    } else {
      // Without the popup's handle there is no subscriber list to use, so the action goes straight
      // to the inventory's own hide.
      inventory->Hide(action);
    }
    // The hub's slide is started by the hide action, so nothing more may run now or the shop would
    // be asked for twice.
    return;
  }
  if (popups && popups->NumberOfVisiblePopups() > 0) {
    const PopupController* top = popups->GetCurrentPopup();
    // No current popup maps to Count, which matches none of the kinds below.
    const EnumPopup kind = top ? top->Type : EnumPopup::Count;
    // Over these the shop opens on top; the hub's own request below is
    // then dropped as a second shop.
    if (kind == EnumPopup::CharactersSelection || kind == EnumPopup::SkinsSelection ||
        kind == EnumPopup::WheelOfFortune)
      AskShop(HoldForShop("shop over a popup"), Location::Popup, tab, cause, true);
  }
  // Also reached after a shop was asked for over a popup. It takes a lock of its own, since the
  // first one has already moved into that earlier request.
  ShopReplacingHub(HoldForShop("shop"), tab, cause, false);
}

void TopHUDController::ShopReplacingHub(const std::shared_ptr<::Engine::LockToken>& lock, Tab tab, Cause cause,
                                        bool executeCharacterTweens) {
  // The bar is reduced before the hub starts to leave, so the currencies stay visible while the
  // shop replaces it.
  if (auto* menu = MenuManager::Instance()) menu->ToggleTopHUD(EnumTopHudState::VisibleCurrenciesOnly);
  auto* hub = MainMenuTweens::Instance();
  // Away from the hub there is nothing to slide out, and waiting for it
  // would keep the tap's lock for good.
  if (!hub) {
    AskShop(lock, Location::MainMenu, tab, cause, executeCharacterTweens);
    return;
  }
  // The callback keeps a copy of `lock` for the whole slide. If the hub drops the callback without
  // running it, the last copy goes away and the level is given back with it.
  hub->TweenScreen(MainMenuTweens::EnumTweenDirection::Out, Action([lock, tab, cause, executeCharacterTweens] {
                     AskShop(lock, Location::MainMenu, tab, cause, executeCharacterTweens);
                   }));
}

void TopHUDController::OpenShopSkipTokens() {
  const Action openShop([lock = HoldForShop("skip-token shop")] {
    // Asks for the shop as a popup, so the hub is not slid out; only the bar hides first.
    AskShop(lock, Location::Popup, Tab::SkipTokens, Cause::Hud_skip_tokens, false);
  });
  MenuManager* menu = MenuManager::Instance();
  // A hidden bar starts no hide and would never call back: the shop opens now.
  if (!menu || menu->currentTopHudState() == EnumTopHudState::Hidden) {
    openShop();
    return;
  }
  // The shop is asked for when the bar has gone. The lock was taken before this call, so it covers
  // the hide as well.
  menu->ToggleTopHUD(EnumTopHudState::Hidden, openShop);
}

// ---- Settings and social buttons -------------------------------------------------------------

void TopHUDController::OpenMainMenu() {
  if (VARNScenesManager::IsCurrentScene("FightScene") || VARNBackButtonManager::IsLockedNow() || isMainMenuVisible) return;
  VARNPopupManager* popups = VARNPopupManager::Instance();
  // Must come before the flag is set: with no options popup to close, OnHide would not run and the
  // settings button would stay refused until Clear.
  if (!popups) return;
  // An open shop is told to close first, so the options do not open on top of it.
  if (PopupController* shop = popups->Shop.Get()) shop->HideClick();
  // Set before the request, so that an OnHide arriving during the call still leaves the flag
  // false. While it is true further taps are refused.
  isMainMenuVisible = true;
  popups->ShowOptions({}, Action::Bind(this, &TopHUDController::OnHide));
}

// The lock is read before the PvP rule, which tells the player why it refuses.
void TopHUDController::OnClickFriendsPopup() {
  if (VARNBackButtonManager::IsLockedNow() || !SharedManager::CheckIfCanEnterPvPAndClans(true, false)) return;
  OpenHoldingBackKey("Top HUD: friends", [](VARNPopupManager& popups) { popups.ShowFriendsPopup(); });
}

void TopHUDController::OnClickMailboxPopup() {
  if (VARNBackButtonManager::IsLockedNow() || !SharedManager::CheckIfCanEnterPvPAndClans(true, false)) return;
  OpenHoldingBackKey("Top HUD: mailbox", [](VARNPopupManager& popups) { popups.ShowMailboxPopup(); });
}

void TopHUDController::OnClickChatPopup() {
  if (VARNBackButtonManager::IsLockedNow() || !SharedManager::CheckIfCanEnterPvPAndClans(true, false)) return;
  // Chat goes to the clans view and not through the popup manager, so no back-key level is taken
  // here.
  if (auto* clans = ClansViewManager::Instance()) clans->Show();
}

// ---- Badges ------------------------------------------------------------------------------------

void TopHUDController::CheckFriendsNotyfication() {
  const auto* friends = Zuli2Social::FriendsManager::GetFriends();
  // No friends data counts as no invitations, which also clears a badge left from earlier data.
  if (!friends) {
    SetActive(friendsNotyfication, false);
    return;
  }
  SetFriendsNotyfication(FriendsPopupController::CanShowRequestsIndicator(&friends->receivedInvitations, false));
}

void TopHUDController::SetFriendsNotyfication(int32_t newFriends) {
  if (newFriends < 1) {
    SetActive(friendsNotyfication, false);
    return;
  }
  // The number is written before the badge appears, so an old one is not seen. A missing text
  // still leaves the badge itself working.
  if (auto* text = friendsNotyficationText.Get()) text->SetTextDirectly(std::to_string(newFriends));
  SetActive(friendsNotyfication, true);
}

void TopHUDController::CheckMailbox() {
  const auto* mails = Zuli2Social::MailboxManager::GetMails();
  // One unread message is enough; an empty or missing mailbox gives false and hides the badge.
  const bool unread = mails && std::any_of(mails->messages.begin(), mails->messages.end(),
                                           [](const auto& message) { return !message.read; });
  SetActive(mailboxNotyfication, unread);
}

// The mailbox badge is not touched here; it is refreshed on enable and by the mailbox event.
void TopHUDController::Refresh() { CheckFriendsNotyfication(); }

void TopHUDController::Clear() { isMainMenuVisible = false; }

void TopHUDController::OnHide() { isMainMenuVisible = false; }

// ---- Switching the currency buttons ----------------------------------------------------------

namespace {

// The plus sign and the tap area are switched separately. With disableColliderOnly the counter
// stays visible but takes no taps; without it the whole frame disappears and the collider keeps
// its setting.
void DisableShortcut(::Engine::Sprite* plusSign, ::Engine::UIHitArea* collider,
                     const ::Engine::Handle<::Engine::GameObject>& frame, bool disableColliderOnly,
                     bool disablePlusSign) {
  if (disablePlusSign) SetSpriteShown(plusSign, false);
  if (disableColliderOnly) {
    if (collider) collider->SetEnabled(false);
  } else {
    SetActive(frame, false);
  }
}

// Restores all three parts whichever way the shortcut was disabled, so callers need not remember
// the flags they used. Nothing is counted: one enable undoes several disables.
void EnableShortcut(::Engine::Sprite* plusSign, ::Engine::UIHitArea* collider,
                    const ::Engine::Handle<::Engine::GameObject>& frame) {
  SetSpriteShown(plusSign, true);
  SetActive(frame, true);
  if (collider) collider->SetEnabled(true);
}

}  // namespace

void TopHUDController::DisableGoldButton(bool disableColliderOnly, bool disablePlusSign) {
  DisableShortcut(spritePlusSignGold.Get(), colliderButtonGold.Get(), buttonIndicatorGold, disableColliderOnly,
                  disablePlusSign);
}

void TopHUDController::DisableDiamondsButton(bool disableColliderOnly, bool disablePlusSign) {
  DisableShortcut(spritePlusSignDiamonds.Get(), colliderButtonDiamonds.Get(), buttonIndicatorDiamonds,
                  disableColliderOnly, disablePlusSign);
}

void TopHUDController::DisableSkipTokensButton(bool disableColliderOnly, bool disablePlusSign) {
  DisableShortcut(spritePlusSignSkipTokens.Get(), colliderButtonSkipTokens.Get(), buttonIndicatorSkipTokens,
                  disableColliderOnly, disablePlusSign);
}

void TopHUDController::EnableGoldButton() {
  EnableShortcut(spritePlusSignGold.Get(), colliderButtonGold.Get(), buttonIndicatorGold);
}

void TopHUDController::EnableDiamondsButton() {
  EnableShortcut(spritePlusSignDiamonds.Get(), colliderButtonDiamonds.Get(), buttonIndicatorDiamonds);
}

void TopHUDController::EnableSkipTokensButton() {
  EnableShortcut(spritePlusSignSkipTokens.Get(), colliderButtonSkipTokens.Get(), buttonIndicatorSkipTokens);
}

// Works on the buttons themselves, apart from the colliders and frames that DisableGoldButton and
// its like switch. Undoing one way does not undo the other.
void TopHUDController::DisableCurrencyButtons() {
  for (::Engine::UIItem* button : {buttonRubies.Get(), buttonDiamonds.Get(), buttonGold.Get()})
    SetButtonEnabled(button, false);
}

void TopHUDController::EnableCurrencyButtons() {
  SetButtonEnabled(buttonDiamonds.Get(), true);
  SetButtonEnabled(buttonGold.Get(), true);
  // Under the restriction the rubies button is left as it is, not switched off here.
  if (!RubiesRestricted()) SetButtonEnabled(buttonRubies.Get(), true);
}

// ---- Depth and placement -----------------------------------------------------------------------

void TopHUDController::CurrenciesToFront() {
  for (::Engine::UIItem* button : {buttonRubies.Get(), buttonDiamonds.Get(), buttonGold.Get()})
    SetWorldZ(button, kFrontZ);
}

void TopHUDController::CurrenciesResetZpos() {
  // Local 0 undoes the world depth set by CurrenciesToFront, wherever the bar's parent stands.
  for (::Engine::UIItem* button : {buttonRubies.Get(), buttonDiamonds.Get(), buttonGold.Get()}) SetLocalZ(button, 0);
}

void TopHUDController::SkipTokensToFront() { SetWorldZ(buttonSkipTokens.Get(), kFrontZ); }

void TopHUDController::SkipTokensResetZpos() { SetLocalZ(buttonSkipTokens.Get(), kSkipTokensRestZ); }

void TopHUDController::RubiesToFrontOnVipOffer() {
  // During the offer the counter is raised to be seen, not tapped. RubiesResetZpos is the matching
  // call that enables it again, subject to the region rule.
  SetButtonEnabled(buttonRubies.Get(), false);
  SetWorldZ(buttonRubies.Get(), kRubiesVipOfferZ);
}

void TopHUDController::RubiesResetZpos() {
  if (!RubiesRestricted()) SetButtonEnabled(buttonRubies.Get(), true);
  SetLocalZ(buttonRubies.Get(), 0);
}

// Only x is copied, so each anchor keeps its own height and depth. It is a single copy: if the
// referenced anchors move later, this has to be called again.
void TopHUDController::SetAnchorsOnProperPosition() {
  CopyWorldX(LeftAnchor, ReferencedLeftAnchor);
  CopyWorldX(RightAnchor, ReferencedRightAnchor);
}

void TopHUDController::PVPBackButton() {
  if (auto* back = VARNBackButtonManager::Instance()) back->PerformBack();
}

// ---- Life cycle --------------------------------------------------------------------------------

void TopHUDController::OnEnable() {
  // Events that came while the bar was disabled were missed, so the mailbox badge is read afresh
  // right after binding.
  Bind(true);
  CheckMailbox();
}

void TopHUDController::OnDisable() { Bind(false); }

void TopHUDController::Bind(bool bind) {
  using Method = void (TopHUDController::*)();
  // Pairs each button with its handler, so binding and unbinding go through the same list and
  // cannot drift apart. A new button needs one row here.
  const std::pair<::Engine::UIItem*, Method> buttons[] = {
      {buttonSettings.Get(), &TopHUDController::OpenMainMenu},
      {buttonGold.Get(), &TopHUDController::OpenShopGold},
      {buttonDiamonds.Get(), &TopHUDController::OpenShopDiamonds},
      {buttonRubies.Get(), &TopHUDController::OpenShopRubies},
      {friendsButton.Get(), &TopHUDController::OnClickFriendsPopup},
      {mailboxButton.Get(), &TopHUDController::OnClickMailboxPopup},
      {chatButton.Get(), &TopHUDController::OnClickChatPopup},
      {buttonSkipTokens.Get(), &TopHUDController::OpenShopSkipTokens},
  };
  for (const auto& [button, method] : buttons) {
    if (!button) continue;
    const Action handler = Action::Bind(this, method);
    // Removing first makes a repeated Bind(true) harmless: a handler is attached once, so one tap
    // does not open two popups. It relies on a delegate built from the same object and method
    // being equal to the earlier one.
    button->OnClick.Remove(handler);
    if (bind) button->OnClick.Add(handler);
  }
  const Action friends = Action::Bind(this, &TopHUDController::CheckFriendsNotyfication);
  const Action mailbox = Action::Bind(this, &TopHUDController::CheckMailbox);
  // These events belong to the social managers and not to the bar, so a handler left behind would
  // call into a bar that is disabled or gone.
  Zuli2Social::FriendsManager::FriendsDataModified.Remove(friends);
  Zuli2Social::MailboxManager::MailboxRefreshed.Remove(mailbox);
  if (!bind) return;
  Zuli2Social::FriendsManager::FriendsDataModified.Add(friends);
  Zuli2Social::MailboxManager::MailboxRefreshed.Add(mailbox);
}

}  // namespace Quenthal

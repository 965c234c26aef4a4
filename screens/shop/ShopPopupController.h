#pragma once
// The shop screen: opened by the popup manager over the hub (MainMenu: the
// hub slides away and comes back) or over another screen (Popup: a dimmer
// behind it), at a starting tab, with the cause analytics report, and, for
// the currency prompts, as a boost shop that keeps the counters in front.
// While open it drives the top bar, offers a paid refresh of the direct
// deals and closes on its close button or the back key.
//
// Rules it keeps:
//   - Clicks and back presses are ignored while the back key is locked; a
//     close request locks it, and the hide (or, over the hub, the end of the
//     hub's return) gives that level back.
//   - A back press while a card is focused only unfocuses it; the shop stays
//     and the back key keeps asking it to close.
//   - A refresh spends "_GAME_REFRESH_DIRECT_DEAL_COST" diamonds and one of
//     the day's refreshes; too few diamonds change nothing but prompt.
//   - However the popup is hidden (its close, or the popup manager closing
//     everything), the top bar's buttons, depths and state come back once.
// The list builds its sections over frames and then finishes the opening.
// Main thread; Instance is the screen made last, cleared when it goes.

#include <cstdint>

#include "config/EnumNames.h"
#include "config/tuning/Tunable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"

namespace Engine {
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class PopupController;
class ShopPopupTweens;
class UIShopItemsController;

// How the shop is opened; the popup manager declares these opaquely.
enum class EnumShopLocation : int32_t { MainMenu = 0, Popup = 1 };
enum class EnumShopStartingTab : int32_t {
  SpecialOffers = 0,
  Subscriptions = 1,
  Diamonds = 2,
  Chests = 3,
  Gold = 4,
  DirectDeals = 5,
  Rubies = 6,
  SkipTokens = 7
};
template <>
struct EnumNames<EnumShopStartingTab> {
  using T = EnumShopStartingTab;
  static constexpr auto entries = EnumTable<T::SkipTokens>({
      {T::SpecialOffers, "SpecialOffers"},
      {T::Subscriptions, "Subscriptions"},
      {T::Diamonds, "Diamonds"},
      {T::Chests, "Chests"},
      {T::Gold, "Gold"},
      {T::DirectDeals, "DirectDeals"},
      {T::Rubies, "Rubies"},
      {T::SkipTokens, "SkipTokens"},
  });
};

// Analytics report the member's name in lower case: never rename one.
enum class EnumShopCause : int32_t {
  Shop_button = 0,
  Hud_coins = 1,
  Hud_gems = 2,
  Hud_rubies = 3,
  Hud_skip_tokens = 4,
  No_coins = 5,
  No_gems = 6,
  No_rubies = 7,
  No_skip_tokens = 8,
  Special_button = 9
};

template <>
struct EnumNames<EnumShopCause> {
  using C = EnumShopCause;
  static constexpr auto entries = EnumTable<C::Special_button>({
      {C::Shop_button, "Shop_button"},
      {C::Hud_coins, "Hud_coins"},
      {C::Hud_gems, "Hud_gems"},
      {C::Hud_rubies, "Hud_rubies"},
      {C::Hud_skip_tokens, "Hud_skip_tokens"},
      {C::No_coins, "No_coins"},
      {C::No_gems, "No_gems"},
      {C::No_rubies, "No_rubies"},
      {C::No_skip_tokens, "No_skip_tokens"},
      {C::Special_button, "Special_button"},
  });
};

class ShopPopupController final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<ShopPopupController> {
 public:
  using PopupLocation = ::Quenthal::EnumShopLocation;
  using StartingTab = ::Quenthal::EnumShopStartingTab;
  using Cause = ::Quenthal::EnumShopCause;
  enum class PopupMode : int32_t { Scroll = 0, ItemFocus = 1 };

  // Diamonds one refresh of the direct deals costs.
  static constexpr ::PMBindings::Tuning::Tunable<int32_t> REFRESH_DIRECT_DEAL_COST{"_GAME_REFRESH_DIRECT_DEAL_COST",
                                                                                  100};
  static constexpr const char* RefreshSource = "DirectDealRefresh";

  ShopPopupController();
  ~ShopPopupController() override;

  static ShopPopupController* instance() { return Instance(); }

  // --- set by the screen's builder ---
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<ShopPopupTweens> tweensController;
  ::Engine::Handle<UIShopItemsController> shopItemsController;
  ::Engine::Handle<::Engine::UIItem> buttonClose, buttonRefreshDailyDeal;
  // The refresh's price in diamonds, on the refresh button.
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelRefreshDailyDealCost;

  // --- what the opener asked for ---
  PopupLocation currentPopupLocation = PopupLocation::Popup;
  StartingTab startingTab = StartingTab::Diamonds;
  Cause cause = Cause::No_gems;
  bool executeCharacterTweens = false;
  bool boostPopup = false;

  // Set and cleared by the card focus.
  PopupMode currentPopupMode = PopupMode::Scroll;
  // The items of the last set-up are built and the shop marked shown.
  bool itemsBuilt = false;
  // The section the list shows; none until the items are built.
  bool HasOpenTab() const { return hasOpenTab_; }
  StartingTab OpenTab() const { return openTab_; }

  void Setup(PopupLocation location, StartingTab tab, Cause cause, bool executeCharacterTweens, bool boostPopup);
  // The popup's after-back-action: the back key then asks the shop to close.
  void SetupBack();
  void RefreshDailyDeal();
  // The close button and the back key.
  void InitiateHidePopup();
  // The end of the exit: the popup hides and the top bar and hub come back.
  void HidePopup();
  // Scrolls the list to a section.
  void ScrollToSection(StartingTab tab);
  // The list has built its sections: the popup is shown and its entrance starts.
  void OnItemsBuilt();
  // Shows the refresh button, with its price, only while refreshes are left today.
  void RefreshDailyDealButton();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitiateHidePopupFromBack();
  void ScrollToDiamonds();
  // The card focus gives the list back; until it lands only the mode returns.
  void UnfocusItem();
  void Bind(bool bind);
  // The Popup location's bar steps once the bar is hidden on a skip-token close.
  static void RestoreSkipTokensCounter();
  // HidePopup's steps after the popup's own hide; `hubReturnLock` goes back
  // when the hub has slid back in.
  void RestoreAfterHide(::Engine::LockToken hubReturnLock);
  // A hide that did not come through HidePopup still gives the bar back.
  void OnPopupHidden();

  bool hasOpenTab_ = false;
  StartingTab openTab_ = StartingTab::Diamonds;
  // From the close request until the hide (or the hub's return).
  ::Engine::LockToken closeLock_;
  // A close request is under way: later ones are ignored.
  bool closing_ = false;
  // The bar and hub were given back for this showing.
  bool restored_ = true;
};

}  // namespace Quenthal

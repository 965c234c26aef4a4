#pragma once
// The shop screen: where it opens, the tab it starts at, why it was opened
// (analytics name the cause) and whether it shows its boost offer; and its
// entry animation. The shop marks itself shown: its set-up starts a routine
// that builds the items and then tells the popup manager the shop is shown,
// so the queue waits for a shop with its items in place. The tabs and their
// content come with the shop; until then the items are built in one frame.
// The enum values are the shop's own and never change. Main thread.

#include <cstdint>

#include "engine/core/Routine.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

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

class ShopPopupTweens final : public ScreenTweens {
 public:
  // In ends by giving back the levels its request held (its opener's and
  // the entrance's), so the back key closes the open shop.
  void TweenScreen(EnumTweenDirection direction);
};

class ShopPopupController : public ScreenController<ShopPopupTweens> {
 public:
  using PopupLocation = ::Quenthal::EnumShopLocation;
  using StartingTab = ::Quenthal::EnumShopStartingTab;
  using Cause = ::Quenthal::EnumShopCause;

  // Records what it is given, hooks the back action and starts building the
  // items; run again on a shop kept alive, so a reused shop is marked shown
  // and opens the tab asked for too.
  void Setup(PopupLocation location, StartingTab tab, Cause cause, bool executeCharacterTweens, bool boost);

  PopupLocation popupLocation = PopupLocation::Popup;
  StartingTab startingTab = StartingTab::Diamonds;
  bool boostPopup = false;
  Cause OpenCause() const { return cause_; }
  bool ExecuteCharacterTweens() const { return executeCharacterTweens_; }
  // The items of the last set-up are built and the shop marked shown.
  bool itemsBuilt = false;
  // The tab open now; none until the items are built.
  bool HasOpenTab() const { return hasOpenTab_; }
  StartingTab OpenTab() const { return openTab_; }

 private:
  ::Engine::Routine BuildShopItems();
  // The closing: the top bar's currency buttons back on, and the bar and the
  // hub handed back (at MainMenu); an open inventory runs its closing step.
  // It gives back no back-key level: the entrance's end gave back its own.
  void OnShopHidden();

  Cause cause_ = Cause::No_gems;
  bool executeCharacterTweens_ = false;
  bool hasOpenTab_ = false;
  StartingTab openTab_ = StartingTab::Diamonds;
  ::Engine::RoutineHandle building_;
};

}  // namespace Quenthal

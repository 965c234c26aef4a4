#include "screens/shop/ShopPopupController.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/GameUtils.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UIItem.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/shop/DirectDealsManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/ShopPopupTweens.h"
#include "screens/shop/UIShopItemsController.h"
#include "screens/shop/UIShopItemFocusController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Action = ::Engine::Delegate<void()>;
using Direction = ShopPopupTweens::EnumTweenDirection;

bool BackLocked() {
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  return back && back->isLocked();
}

TopHUDTweens* BarTweens(TopHUDController* hud) { return hud ? hud->tweensController.Get() : nullptr; }

void PlayPopupSound() {
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot("ShowPopup");
}

}  // namespace

ShopPopupController::ShopPopupController() = default;
ShopPopupController::~ShopPopupController() = default;

void ShopPopupController::Awake() {
  ClaimInstance();
  if (!popupController) popupController = GetComponent<PopupController>();
}

void ShopPopupController::OnEnable() { Bind(true); }
void ShopPopupController::OnDisable() { Bind(false); }
void ShopPopupController::OnDestroy() { ReleaseInstance(); }

void ShopPopupController::Bind(bool bind) {
  const struct {
    ::Engine::UIItem* button;
    void (ShopPopupController::*method)();
  } buttons[] = {
      {buttonClose.Get(), &ShopPopupController::InitiateHidePopup},
      {buttonRefreshDailyDeal.Get(), &ShopPopupController::RefreshDailyDeal},
  };
  for (const auto& [button, method] : buttons) {
    if (!button) continue;
    const Action handler = Action::Bind(this, method);
    button->OnClick.Remove(handler);
    if (bind) button->OnClick.Add(handler);
  }
}

// ---- Opening -------------------------------------------------------------------------------

void ShopPopupController::Setup(PopupLocation location, StartingTab tab, Cause openCause, bool characterTweens,
                                bool boost) {
  // The builder links the buttons after this object woke.
  Bind(true);
  boostPopup = boost;
  // The player is looking at the deals now: the hub's marks go.
  if (DirectDealsManager* deals = DirectDealsManager::Instance()) {
    deals->showDirectDealToast = false;
    deals->newDirectDeals = false;
  }
  ShopManager* shop = ShopManager::Instance();
  if (shop) shop->RefreshDirectDealsTime();
  // The bar's counters would lead into the shop again while it is open.
  TopHUDController* hud = TopHUDController::Instance();
  if (hud) hud->DisableCurrencyButtons();

  currentPopupLocation = location;
  startingTab = tab;
  cause = openCause;
  executeCharacterTweens = characterTweens;
  if (ExponeaManager* analytics = ExponeaManager::Instance()) analytics->OnShopOpen(std::string(EnumName(cause)));
  ::Orvandel::Log::Info(fmt::format("Shop: opened {} at tab {}, cause {}",
                                    location == PopupLocation::MainMenu ? "over the hub" : "over a screen",
                                    EnumName(tab), EnumName(cause)));

  if (PopupController* popup = popupController.Get()) {
    popup->AfterAddBackButtonAction = Action::Bind(this, &ShopPopupController::SetupBack);
    popup->SubscribeToOnHideOnce(Action::Bind(this, &ShopPopupController::OnPopupHidden));
  }
  restored_ = false;
  currentPopupMode = PopupMode::Scroll;

  itemsBuilt = false;
  hasOpenTab_ = false;
  // A set-up again replaces the build under way: the new tab is the one to open.
  if (UIShopItemsController* list = shopItemsController.Get()) {
    list->SetShopItems(tab);
  } else {
    ::Orvandel::Log::Error("Shop: the screen has no item list; it opens empty");
    OnItemsBuilt();
  }

  if (shop) shop->goldPackBought = false;

  TopHUDTweens* bar = BarTweens(hud);
  if (location == PopupLocation::MainMenu) {
    if (bar) bar->ShowCurrencyRubies();
  } else if (hud && tab == StartingTab::SkipTokens) {
    // The skip-token counter stands in front of the dimmer, beside the
    // diamonds, both showing without being shortcuts.
    hud->CurrenciesToFront();
    hud->SkipTokensToFront();
    hud->EnableSkipTokensButton();
    hud->EnableDiamondsButton();
    hud->DisableSkipTokensButton(true, true);
    hud->DisableDiamondsButton(true, true);
    if (bar) bar->SkipTokensPosChangeInstant(false);
  } else if (hud && boostPopup) {
    hud->CurrenciesToFront();
    hud->DisableDiamondsButton(true, true);
    hud->DisableGoldButton(true, true);
  }
  RefreshDailyDealButton();
}

void ShopPopupController::OnItemsBuilt() {
  itemsBuilt = true;
  // The popup on this object is the one the manager presents (and keeps as
  // its Shop); only now may the queue go on.
  if (auto* popups = VARNPopupManager::Instance())
    if (PopupController* popup = popupController.Get()) popups->ShowPopupFinished(popup);
  if (ShopPopupTweens* tweens = tweensController.Get()) tweens->TweenScreen(Direction::In);
  openTab_ = startingTab;
  hasOpenTab_ = true;
}

void ShopPopupController::SetupBack() {
  PopupController::AddBackActionOf(popupController.Get(),
                                   Action::Bind(this, &ShopPopupController::InitiateHidePopupFromBack));
}

void ShopPopupController::ScrollToSection(StartingTab tab) {
  openTab_ = tab;
  hasOpenTab_ = true;
  if (UIShopItemsController* list = shopItemsController.Get()) list->AutoScrollToTab(tab);
}

void ShopPopupController::ScrollToDiamonds() { ScrollToSection(StartingTab::Diamonds); }

void ShopPopupController::UnfocusItem() {
  // The focus gives the mode back once its copy has returned to its card.
  if (UIShopItemFocusController* focus = UIShopItemFocusController::Instance())
    focus->Unfocus(false);
  else
    currentPopupMode = PopupMode::Scroll;
}

// ---- The direct deals' refresh ---------------------------------------------------------------

void ShopPopupController::RefreshDailyDealButton() {
  const DirectDealsManager* deals = DirectDealsManager::Instance();
  const bool shown = deals && deals->resetsAvailable > 0;
  ::Engine::SetActive(buttonRefreshDailyDeal, shown);
  if (auto* cost = labelRefreshDailyDealCost.Get(); cost && shown)
    cost->SetTextDirectly(std::to_string(::PMBindings::Tuning::Read(REFRESH_DIRECT_DEAL_COST)));
}

void ShopPopupController::RefreshDailyDeal() {
  if (BackLocked()) return;
  DirectDealsManager* deals = DirectDealsManager::Instance();
  SharedManager* wallet = SharedManager::Instance();
  if (!deals || deals->resetsAvailable < 1 || !wallet) return;
  const int32_t cost = ::PMBindings::Tuning::Read(REFRESH_DIRECT_DEAL_COST);
  const int32_t diamonds = wallet->Diamonds();
  if (diamonds < cost) {
    GameUtils::ShowNoDiamondsPopup(static_cast<int64_t>(cost) - diamonds,
                                   Action::Bind(this, &ShopPopupController::ScrollToDiamonds), {}, false);
    return;
  }
  wallet->SetDiamonds(static_cast<int64_t>(diamonds) - cost, RefreshSource, true);
  deals->resetsAvailable = deals->resetsAvailable - 1;
  deals->SetNewDirectDeals();
  RefreshDailyDealButton();
  if (UIShopItemsController* list = shopItemsController.Get()) list->RefreshDirectDeals();
}

// ---- Closing ------------------------------------------------------------------------------

void ShopPopupController::InitiateHidePopupFromBack() {
  InitiateHidePopup();
  // The key popped this action; a shop that stays open must still close by it.
  if (!closing_ && !IsBeingDestroyed())
    PopupController::AddBackActionOf(popupController.Get(),
                                     Action::Bind(this, &ShopPopupController::InitiateHidePopupFromBack));
}

void ShopPopupController::InitiateHidePopup() {
  if (BackLocked() || closing_) return;
  if (currentPopupMode == PopupMode::ItemFocus) {
    UnfocusItem();
    return;
  }
  closing_ = true;
  // An owned level of its own: a one-shot exemption for the next request
  // would outlive a shop destroyed mid-exit and spare some unrelated popup.
  closeLock_ = VARNBackButtonManager::Hold("shop: closing");
  ShopManager* shop = ShopManager::Instance();
  if (shop && shop->goldPackBought) VARNSaveLoadManager::Instance().Save();

  TopHUDController* hud = TopHUDController::Instance();
  TopHUDTweens* bar = BarTweens(hud);
  ShopPopupTweens* tweens = tweensController.Get();
  if (currentPopupLocation == PopupLocation::MainMenu) {
    if (bar) bar->HideCurrencyRubies();
    if (tweens) tweens->TweenScreen(Direction::Out);
    else HidePopup();
    PlayPopupSound();
    return;
  }
  if (tweens) tweens->TweenScreen(Direction::Out);
  MenuManager* menu = MenuManager::Instance();
  if (startingTab == StartingTab::SkipTokens) {
    // A hidden bar starts no hide and would never call back: its counters go back now.
    if (!menu || menu->currentTopHudState() == EnumTopHudState::Hidden) RestoreSkipTokensCounter();
    else menu->ToggleTopHUD(EnumTopHudState::Hidden, Action(&ShopPopupController::RestoreSkipTokensCounter));
  } else if (boostPopup && menu) {
    menu->ToggleTopHUD(EnumTopHudState::Hidden);
  }
  PlayPopupSound();
  if (InventoryPopupControllerNew::IsOpen() && hud) {
    hud->EnableDiamondsButton();
    if (bar) bar->SetDefaultZOrder();
  }
  if (!tweens) HidePopup();
}

void ShopPopupController::RestoreSkipTokensCounter() {
  TopHUDController* hud = TopHUDController::Instance();
  if (!hud) return;
  hud->CurrenciesResetZpos();
  hud->SkipTokensResetZpos();
  hud->DisableDiamondsButton(false, false);
  hud->EnableSkipTokensButton();
  if (TopHUDTweens* bar = BarTweens(hud)) bar->SkipTokensPosChangeInstant(true);
}

void ShopPopupController::HidePopup() {
  ::Orvandel::Log::Info("Shop: closed");
  // Given back before the popup's hide step runs, so that step finds nothing left to do.
  RestoreAfterHide(std::move(closeLock_));
  if (PopupController* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, 0.35f, false);
}

void ShopPopupController::OnPopupHidden() {
  if (restored_) return;
  // Hidden by someone else (the popup manager closing everything, the
  // popup's own back action): what the close request would have put back.
  TopHUDController* hud = TopHUDController::Instance();
  if (currentPopupLocation == PopupLocation::MainMenu) {
    if (TopHUDTweens* bar = BarTweens(hud)) bar->HideCurrencyRubies();
  } else if (startingTab == StartingTab::SkipTokens) {
    RestoreSkipTokensCounter();
  }
  // A build still under way would start the entrance of a shop that is gone.
  if (UIShopItemsController* list = shopItemsController.Get()) list->CancelBuild();
  if (ShopPopupTweens* tweens = tweensController.Get()) tweens->EndAfterHide();
  RestoreAfterHide(std::move(closeLock_));
}

void ShopPopupController::RestoreAfterHide(::Engine::LockToken hubReturnLock) {
  if (restored_) return;
  restored_ = true;
  closing_ = false;
  TopHUDController* hud = TopHUDController::Instance();
  if (hud) hud->EnableCurrencyButtons();
  MenuManager* menu = MenuManager::Instance();
  if (currentPopupLocation == PopupLocation::Popup) {
    if (startingTab == StartingTab::SkipTokens) {
      if (menu) menu->ToggleTopHUD(EnumTopHudState::VisibleCurrenciesOnly);
    } else if (boostPopup && hud) {
      hud->CurrenciesResetZpos();
      hud->EnableDiamondsButton();
      hud->EnableGoldButton();
    }
    hubReturnLock.Release();
    return;
  }
  if (menu) menu->ToggleTopHUD(EnumTopHudState::VisibleFull);
  const bool showHeroes = std::exchange(executeCharacterTweens, false);
  // The hub's return outlives this screen, which goes with its popup: the
  // level and the heroes' return travel with the callback.
  auto held = std::make_shared<::Engine::LockToken>(std::move(hubReturnLock));
  Action returned([held, showHeroes] {
    held->Release();
    if (showHeroes)
      if (InventoryPopupControllerNew* inventory = InventoryPopupControllerNew::Instance()) inventory->OnHide();
  });
  if (MainMenuTweens* hub = MainMenuTweens::Instance()) hub->TweenScreen(MainMenuTweens::EnumTweenDirection::In, returned);
  else returned();
}

}  // namespace Quenthal

/*
 * Builds the spin-token tiles, writes the two token counters, and turns clicks and the back key
 * into panel moves or the screen's close. Setup readies the wheel view and tiles and gives the
 * popup SetupBack to call for its back action. Panel moves and the exit are played by the tweens
 * component, which calls back when they end; with no such component the end step runs at once. A
 * close passes through InitiateHidePopup, the exit and HidePopup, and closeLock_ taken in the
 * first is handed to the hub's entrance in the last, so the back key stays held across the change
 * of screens.
 */
#include "screens/engagement/wheel/WheelOfFortunePopupController.h"

#include <memory>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/EnumTopHudState.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/records/SoundEffects.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "screens/engagement/wheel/UISpinTokensOffer.h"
#include "screens/engagement/wheel/UIWheelOfFortuneController.h"
#include "screens/engagement/wheel/WheelOfFortuneManager.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"

namespace Quenthal {
namespace {

constexpr float kHideSeconds = 0.35f;

void ToggleTopHud(EnumTopHudState state) {
  if (auto* menu = MenuManager::Instance()) menu->ToggleTopHUD(state);
}

void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace

// One table serves both directions, so a button listed here is bound on enable and unbound on
// disable with the same handler.
void WheelOfFortunePopupController::BindButtons(bool bind) {
  const std::pair<const Ref<::Engine::UIItem>*, void (WheelOfFortunePopupController::*)()> buttons[] = {
      {&buttonClose, &WheelOfFortunePopupController::InitiateHidePopup},
      {&buttonHideTokensOffers, &WheelOfFortunePopupController::HideTokensOffers},
      {&buttonGetMoreTokensStandard, &WheelOfFortunePopupController::ShowTokenStandardOffers},
      {&buttonGetMoreTokensPremium, &WheelOfFortunePopupController::ShowTokenPremiumOffers}};
  ::Engine::BindClicks(this, buttons, bind);
}

void WheelOfFortunePopupController::OnEnable() { BindButtons(true); }

void WheelOfFortunePopupController::OnDestroy() {
  // The lock is held from InitiateHidePopup until HidePopup moves it out. After a finished close,
  // or with no close begun, there is nothing to give back.
  if (!closeLock_.IsHeld()) return;
  // Gone mid-exit: the close's level stood in for a follow-up popup's own,
  // which will not come now, so the next request takes its lock as usual.
  if (auto* popups = VARNPopupManager::Instance()) popups->ignoreDefaultBackButtonLocking = false;
  closeLock_.Release();
}

void WheelOfFortunePopupController::OnDisable() { BindButtons(false); }

void WheelOfFortunePopupController::Update() {
  if (!::Engine::Input::GetKeyDown(::Engine::Input::BackKey)) return;
  // Handles the open panel only; leaving the screen goes through the action from SetupBack. With
  // tweens present the panel stays active until its slide ends, so if the same press also reaches
  // InitiateHidePopup, that call still returns early.
  if (auto* panel = containerTokenOffers.Get(); panel && panel->ActiveInHierarchy()) HideTokensOffers();
}

// ---- Set-up ----------------------------------------------------------------------------------

void WheelOfFortunePopupController::Setup() {
  // A popup set by the template wins; otherwise the one on this same object is used.
  if (!popupController) popupController = GetComponent<PopupController>();
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &WheelOfFortunePopupController::SetupBack);
  if (auto* view = wheelOfFortuneController.Get()) view->PrepareWheel();
  PopulateTokenOffers();
  // Paired with CurrenciesResetZpos in HidePopup.
  if (auto* hud = TopHUDController::Instance()) hud->CurrenciesToFront();
}

void WheelOfFortunePopupController::SetupBack() {
  // The action sits on the back stack, outside this object, so it holds a handle and does nothing
  // once the screen is gone.
  const ::Engine::Handle<WheelOfFortunePopupController> self(this);
  backAction_ = Action([self] {
    if (auto* screen = self.Get()) screen->InitiateHidePopup();
  });
  // The popup takes it off the stack when it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

void WheelOfFortunePopupController::PopulateTokenOffers() {
  // One filled list is enough to show that the tiles were made, so a second Setup adds no
  // duplicates. If both rows failed on their first tile, both lists are still empty and the next
  // call tries again.
  if (!offersTokensStandard.empty() || !offersTokensPremium.empty()) return;
  // Both rows start hidden; ShowTokenOffers turns on the one asked for.
  SetActive(containerStandardOffersParent, false);
  SetActive(containerPremiumOffersParent, false);
  const auto row = [this](const Ref<::Engine::GameObject>& parent, UISpinTokensOffer::TokenOfferType type,
                          std::vector<Ref<UISpinTokensOffer>>& into) {
    ::Engine::GameObject* holder = parent.Get();
    // The index picks the tile's place in OfferX and is also the offer number given to its Setup:
    // index 0 stands at x -255 and index 3 at 510. The bound must not exceed OfferX's four
    // entries.
    for (int32_t index = 0; index < 4; ++index) {
      ::Engine::GameObject* copy =
          ::Engine::Templates::Instantiate(containerOfferTokensTemplate, holder ? holder->GetTransform() : nullptr);
      auto* offer = copy ? copy->GetComponent<UISpinTokensOffer>() : nullptr;
      // A failed tile ends this row only. If index 2 fails, tiles 0 and 1 stay listed, and the
      // other row is still tried.
      if (!offer) {
        ::Orvandel::Log::Error("WheelOfFortunePopupController: the offer template \"" + containerOfferTokensTemplate +
                               "\" has no UISpinTokensOffer");
        if (copy) ::Engine::Object::Destroy(copy);
        return;
      }
      copy->GetTransform()->SetLocalPosition({OfferX[index], 0, 0});
      // Set before Setup, so the tile can already reach this screen while it sets itself up.
      offer->wheelOfFortunePopupController = this;
      copy->SetActive(true);
      into.emplace_back(offer);
      offer->Setup(type, index);
    }
  };
  row(containerStandardOffersParent, UISpinTokensOffer::TokenOfferType::Standard, offersTokensStandard);
  row(containerPremiumOffersParent, UISpinTokensOffer::TokenOfferType::Premium, offersTokensPremium);
}

void WheelOfFortunePopupController::SetTokensQuantity() {
  // The labels are optional but the manager is not: call this once it exists. Diamond tokens fill
  // the green label and ruby tokens the red one.
  const WheelOfFortuneManager* wheel = WheelOfFortuneManager::instance();
  if (auto* label = labelCurrencyTokensGreen.Get()) label->SetTextDirectly(VARNExtensions::KiloFormat(wheel->diamondTokens()));
  if (auto* label = labelCurrencyTokensRed.Get()) label->SetTextDirectly(VARNExtensions::KiloFormat(wheel->rubyTokens()));
}

// ---- The offers panel ------------------------------------------------------------------------

void WheelOfFortunePopupController::ShowTokenStandardOffers() { ShowTokenOffers(false); }

void WheelOfFortunePopupController::ShowTokenPremiumOffers() { ShowTokenOffers(true); }

void WheelOfFortunePopupController::ShowTokenOffers(bool premium) {
  // Tested before the top bar is touched, because ShowVipOffers applies the same gate and would
  // refuse the slide after the bar had already changed.
  if (!WheelOfFortunePopupTweens::PanelMayMove()) return;
  ToggleTopHud(EnumTopHudState::VisibleCurrenciesOnly);
  if (TopHUDTweens* hud = TopHUDController::InstanceTweens()) hud->ShowCurrencyRubies();
  if (auto* tweens = tweensController.Get()) tweens->ShowVipOffers();
  // Active from now on, though the slide waits for the dimmer; until then the panel rests at its
  // hidden height. This active state is what Update and InitiateHidePopup test.
  SetActive(containerTokenOffers, true);
  SetActive(premium ? containerPremiumOffersParent : containerStandardOffersParent, true);
  ::Orvandel::Log::Info(premium ? "Wheel of fortune: premium offers shown" : "Wheel of fortune: standard offers shown");
}

void WheelOfFortunePopupController::HideTokensOffers() {
  if (!WheelOfFortunePopupTweens::PanelMayMove()) return;
  ToggleTopHud(EnumTopHudState::Hidden);
  if (TopHUDTweens* hud = TopHUDController::InstanceTweens()) hud->HideCurrencyRubies();
  const ::Engine::Handle<WheelOfFortunePopupController> self(this);
  // Runs at the end of the slide, by when the screen may be gone, hence the handle. Both rows are
  // turned off whichever was open, so the next opening starts with neither showing.
  const auto closed = [self] {
    auto* screen = self.Get();
    if (!screen) return;
    SetActive(screen->containerTokenOffers, false);
    SetActive(screen->containerStandardOffersParent, false);
    SetActive(screen->containerPremiumOffersParent, false);
  };
  if (auto* tweens = tweensController.Get())
    tweens->HideVipOffers(closed);
  else
    closed();
}

// ---- Closing ---------------------------------------------------------------------------------

void WheelOfFortunePopupController::InitiateHidePopup() {
  // Also stops a second click during the exit, since closeLock_ is held by then.
  if (VARNBackButtonManager::IsLockedNow()) return;
  if (auto* panel = containerTokenOffers.Get(); panel && panel->ActiveInHierarchy()) return;
  closeLock_ = VARNBackButtonManager::Hold("popup WheelOfFortune: closing", true);
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  // The exit's end runs HidePopup.
  if (auto* tweens = tweensController.Get())
    tweens->TweenScreen(ScreenTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

void WheelOfFortunePopupController::HidePopup() {
  ::Orvandel::Log::Info("Wheel of fortune: closed");
  if (auto* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, kHideSeconds, false);
  if (auto* hud = TopHUDController::Instance()) hud->CurrenciesResetZpos();
  ToggleTopHud(EnumTopHudState::VisibleFull);
  // The screen goes before the hub is in: the lock waits for the hub.
  auto lock = std::make_shared<::Engine::LockToken>(std::move(closeLock_));
  // The callback shares ownership of the token, so the lock outlives this screen and is given back
  // when the hub's entrance ends. With no hub it is released here, or the back key would stay
  // held.
  if (auto* hub = MainMenuTweens::instance())
    hub->TweenScreen(MainMenuTweens::EnumTweenDirection::In, MainMenuTweens::Callback([lock] { lock->Release(); }));
  else
    lock->Release();
}

}  // namespace Quenthal

/*
 * Drives the free-diamonds popup from showing the amount to paying it out. Setup stores the
 * quantity and calls SetVideoAdAvailability, which picks one of three looks and, while a video is
 * allowed but not ready, schedules itself again. A watched video runs from OnClickWatchAd to
 * OnVideo, which credits the wallet and takes two locks, and ends in OnDiamondsArrived, which
 * evaluates the popup again, frees the locks and saves. Any new way out of OnVideo after the locks
 * are taken must also reach OnDiamondsArrived.
 */
#include "screens/shop/ShopIncentivePopupController.h"

#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "config/EnumCause.h"
#include "config/EnumLocation.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "net/server/MultiplayerState.h"
#include "screens/chests/ChestCountdownText.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/shop/UIShopItemDiamondPack.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// A button's look: its picture, its icon's grey and its caption's colours.
void SetLook(ShopIncentivePopupController& c, bool active) {
  // Widgets are looked up one by one, so a missing one is skipped and the others still change.
  if (auto* bg = c.spriteButtonAdBackground.Get()) bg->SetSprite(active ? "buttonSlicedBigYellow" : "buttonSlicedBigBW");
  if (auto* icon = c.spriteIconButtonAd.Get())
    if (auto* grey = icon->GetComponent<SpriteGrayscale>()) grey->SetGrayscaleAmount(active ? 0.0f : 1.0f);
  if (auto* label = c.labelButtonAdWatch.Get()) {
    label->SetColor(active ? UIConstants::colorUIButtonYellowLabel : UIConstants::colorUILabelDisabled);
    label->SetOutlineColor(active ? UIConstants::colorUIButtonYellowLabelOutline
                                  : UIConstants::colorUILabelOutlineDisabled);
  }
}

}  // namespace

void ShopIncentivePopupController::OnEnable() {
  using Self = ShopIncentivePopupController;
  const std::pair<H<::Engine::UIItem>*, void (Self::*)()> clicks[] = {
      {&buttonFacebookLike, &Self::OnClickFacebookLike},
      {&buttonRateGame, &Self::OnClickRateGame},
      {&buttonWatchAd, &Self::OnClickWatchAd},
  };
  ::Engine::BindClicks(this, clicks, true);
}

void ShopIncentivePopupController::OnDisable() {
  using Self = ShopIncentivePopupController;
  // Must list the same pairs as OnEnable, or a handler stays bound while the popup is disabled.
  const std::pair<H<::Engine::UIItem>*, void (Self::*)()> clicks[] = {
      {&buttonFacebookLike, &Self::OnClickFacebookLike},
      {&buttonRateGame, &Self::OnClickRateGame},
      {&buttonWatchAd, &Self::OnClickWatchAd},
  };
  ::Engine::BindClicks(this, clicks, false);
  // Stops the polling while the popup is disabled. OnEnable does not start it again; a call to
  // Setup or SetVideoAdAvailability does.
  recheck_.Kill();
}

void ShopIncentivePopupController::Setup(int32_t freeDiamonds) {
  HookBackButton();
  // Stored before anything else reads it: the label, the analytics report and the payout all use
  // this field.
  freeDiamondQuantity = freeDiamonds;
  if (Label* label = labelFreeDiamondQuantity.Get()) label->SetTextDirectly(std::to_string(freeDiamondQuantity));
  SetVideoAdAvailability();
}

void ShopIncentivePopupController::SetVideoAdAvailability() {
  // Drops a recheck still pending, so calls from Setup, the timer and OnDiamondsArrived never
  // leave two running side by side.
  recheck_.Kill();
  const bool limitLeft = SharedManager::adsLimitInShop() >= 1;
  // With the limit used up the video provider is not asked at all, since the answer could not
  // change the look.
  isVideoAdAvailable = limitLeft && SharedManager::IsVideoAvailable(VIDEO_VARIANTS::MENU);
  if (isVideoAdAvailable) {
    ::Engine::SetActive(containerFreeDiamondsAdUnavailableMask, false);
    ::Engine::SetActive(particlesFreeDiamonds, false);
    SetLook(*this, true);
    ::Engine::SetActive(buttonWatchAd, true);
    ::Engine::SetActive(buttonAdUnavailable, false);
    // Without a VIP manager the label reads "+0" and its container is hidden; with one, the
    // container shows while ad views that earn points are left.
    const VipManager* vip = VipManager::Current();
    if (Label* points = labelVipPointsAmount.Get())
      points->SetTextDirectly("+" + std::to_string(vip ? vip->vipPointCurrency.vipPointsForVideo : 0));
    ::Engine::SetActive(containerVipPoints, vip && vip->vipFromAdsLeft() > 0);
    return;
  }
  ::Engine::SetActive(containerFreeDiamondsAdUnavailableMask, true);
  ::Engine::SetActive(particlesFreeDiamonds, true);
  ::Engine::SetActive(containerVipPoints, false);
  if (!limitLeft) {
    // Only the day's end gives videos back: nothing to check again.
    ::Engine::SetActive(buttonWatchAd, false);
    ::Engine::SetActive(buttonAdUnavailable, true);
    return;
  }
  // The watch button stays active here in its grey look, so it can still be clicked;
  // OnClickWatchAd turns such clicks away.
  SetLook(*this, false);
  ::Engine::SetActive(buttonWatchAd, true);
  ::Engine::SetActive(buttonAdUnavailable, false);
  ::Engine::Handle<ShopIncentivePopupController> self(this);
  // The call holds a handle, not a bare pointer, so a popup gone before the second is over is
  // simply not called.
  recheck_ = ::Engine::Tweens::DelayedCall(VideoRecheckSeconds, [self] {
               if (auto* c = self.Get()) c->SetVideoAdAvailability();
             }).SetTarget(GetGameObject());
}

void ShopIncentivePopupController::Update() {
  // The countdown matters just while the ad-unavailable button shows, so nothing is formatted
  // while videos are left.
  if (SharedManager::adsLimitInShop() > 0) return;
  const std::string text = ChestCountdownText(static_cast<float>(::OPLUX::MultiplayerState::remainingDayTime));
  // Update runs each frame but the text changes far less often; comparing with the last text
  // avoids rewriting the label and moving the icon for nothing.
  if (text.empty() || text == currentNextDayTime) return;
  currentNextDayTime = text;
  if (Label* label = labelTimeToNextDay.Get()) label->SetTextDirectly(text);
  // Placed after the text is written, because the icon's position follows from the text's.
  if (auto* placer = timeToNextDayIconPlacer.Get()) placer->SetSpritePosition(false, true);
}

void ShopIncentivePopupController::OnClickFacebookLike() { SharedManager::ClickJoinOurCommunity(); }

void ShopIncentivePopupController::OnClickRateGame() { SharedManager::RateGame(); }

void ShopIncentivePopupController::ReportAdView(EnumVideoAction action) {
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnAdView(action, EnumLocation::shop_popup, EnumCause::freeDiamondPack, freeDiamondQuantity,
                        SharedManager::videoProvider, AdType);
}

void ShopIncentivePopupController::OnClickWatchAd() {
  // Uses the state found by the last evaluation, so the button's look and its effect agree.
  if (!isVideoAdAvailable) return;
  ReportAdView(EnumVideoAction::played);
  // A popup closed during the video still pays it: the reward is the wallet's.
  ::Engine::Handle<ShopIncentivePopupController> self(this);
  // Copied into the callback because the popup, and its field with it, may be gone when the video
  // ends.
  const int32_t diamonds = freeDiamondQuantity;
  SharedManager::WatchVideo(
      [self, diamonds](bool watched) {
        if (auto* c = self.Get()) {
          c->OnVideo(watched);
        } else if (watched) {
          // OnDiamondsArrived, which saves for a living popup, cannot run here, so this branch
          // pays and saves by itself.
          UIShopItemDiamondPack::PayFreeVideo(diamonds);
          VARNSaveLoadManager::Instance().Save();
        }
      },
      VIDEO_VARIANTS::MENU);
}

void ShopIncentivePopupController::OnVideo(bool watched) {
  // A video closed early gives nothing and uses no limit.
  if (!watched) return;
  // Lowered before OnDiamondsArrived evaluates the popup: with 1 left this writes 0, and the popup
  // then switches to the ad-unavailable button and the countdown.
  SharedManager::SetadsLimitInShop(SharedManager::adsLimitInShop() - 1);
  // Both locks are held in members because they must outlast this method, until OnDiamondsArrived
  // releases them.
  inputOff_ = SharedManager::HoldUiInputOff("popup ShopIncentive: diamonds flying");
  backLock_ = VARNBackButtonManager::Hold("popup ShopIncentive: diamonds flying", true);
  if (VipManager* vip = VipManager::Current()) vip->GiveVipPointsForAdWatch();
  // Must come before videoProvider is cleared, since the report sends that name.
  ReportAdView(EnumVideoAction::finished);
  SharedManager::videoProvider.clear();
  SharedManager* wallet = SharedManager::Instance();
  // Credited before the icons fly, so the animation is display and the amount does not depend on
  // it. The sum is made in 64 bits, so a balance near the 32-bit limit does not overflow here.
  if (wallet) wallet->SetDiamonds(int64_t{wallet->Diamonds()} + freeDiamondQuantity, DiamondsSource);

  const auto arrived = ::Engine::Delegate<void()>::Bind(this, &ShopIncentivePopupController::OnDiamondsArrived);
  TopHUDController* hud = TopHUDController::Instance();
  CurrencyAnimationManager* flyIns = hud ? hud->currencyAnimationManager.Get() : nullptr;
  ::Engine::Sprite* icon = spriteFreeDiamondsIcon.Get();
  if (!flyIns || !icon) {
    // Nothing to fly into: the diamonds are there already.
    OnDiamondsArrived();
    return;
  }
  flyIns->StartDiamondAnimation(icon->GetTransform(), freeDiamondQuantity, 0, arrived);
}

void ShopIncentivePopupController::OnDiamondsArrived() {
  // Evaluated while input is still off, so the watch button already reflects the lowered limit
  // when clicks are accepted again.
  SetVideoAdAvailability();
  backLock_.Release();
  inputOff_.Release();
  // Stores the lowered limit and the credited diamonds together, once both are in place.
  VARNSaveLoadManager::Instance().Save();
  if (UIVipProgressMini* badge = UIVipProgressMini::Instance()) badge->AddPoints(EnumVipCurrencySource::VideoAdIncentive);
}

}  // namespace Quenthal

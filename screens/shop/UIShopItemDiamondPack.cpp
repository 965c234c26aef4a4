/*
 * One card serves three kinds of pack: real-money packs, double offers with a countdown, and the
 * free pack paid by watching a video, which a negative item id marks. Setup stores the pack's data
 * first and then calls the writers, which read it from the fields. A tap on a paid pack goes to
 * the checkout. On the free pack a watched video leads through OnVideo and PayFreeVideo to the
 * flying diamonds, and OnFreeDiamondsArrived ends that path by giving input back and saving. If
 * the card is gone by then, the video callback pays and saves without it.
 */
#include "screens/shop/UIShopItemDiamondPack.h"

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/VARNExtensions.h"
#include "config/EnumCause.h"
#include "config/EnumLocation.h"
#include "config/EnumVideoAction.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/Transform.h"
#include "engine/text/StringFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/chests/ChestCountdownText.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/shop/DoubleSpecialOfferPopupController.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/UIShopCheckout.h"
#include "sdk/manager/PluginManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

constexpr const char* kVideoDiamondsSource = "VideoAdDiamondPack";
constexpr const char* kAdType = "reward video";

bool IsFree(int32_t id) { return id < 0; }

std::string PackName(int32_t id) { return std::string(EnumName(static_cast<EnumDiamondPackTypes>(id))); }

}  // namespace

// Gives the index for the look of a pack: 0 for the free one, 1 to 7 for the sizes. A double pack
// shares the index of its single size, so id 2 and smallDouble + 2 both give 3.
size_t UIShopItemDiamondPack::SizeOf(int32_t id) {
  if (IsFree(id) || id == static_cast<int32_t>(EnumDiamondPackTypes::free)) return 0;
  // The double packs follow the seven single sizes in the same order.
  const int32_t single = id >= static_cast<int32_t>(EnumDiamondPackTypes::smallDouble)
                             ? id - static_cast<int32_t>(EnumDiamondPackTypes::smallDouble)
                             : id;
  // An id outside the seven sizes falls back to 1, which keeps the result within the eight shine
  // colors.
  return single >= 0 && single < 7 ? static_cast<size_t>(single) + 1 : 1;
}

::Engine::Color UIShopItemDiamondPack::ShineColor(int32_t id) {
  static const ::Engine::Color kShine[] = {
      ::Engine::Color::FromBytes(194, 255, 64, 80), ::Engine::Color::FromBytes(194, 255, 64, 80),
      ::Engine::Color::FromBytes(210, 207, 203, 80), ::Engine::Color::FromBytes(154, 222, 44, 80),
      ::Engine::Color::FromBytes(154, 222, 44, 80), ::Engine::Color::FromBytes(107, 244, 26, 80),
      ::Engine::Color::FromBytes(107, 244, 26, 80), ::Engine::Color::FromBytes(107, 244, 26, 80)};
  return kShine[SizeOf(id)];
}

// The bonus is added for display only; the checkout is given the quantity without it.
int32_t UIShopItemDiamondPack::ShownDiamonds(int32_t itemId, int32_t quantity) {
  // The free pack of a video has no VIP bonus.
  return IsFree(itemId) ? quantity : ShopManager::DiamondsWithVipBonus(quantity);
}

void UIShopItemDiamondPack::Setup(SpecialOfferLocation location, int32_t itemId, int32_t quantity, bool incentive,
                                  bool doubleOffer, int32_t previous) {
  currentSpecialOfferLocation = location;
  shopItemId = itemId;
  quantityDiamondsInPack = quantity;
  previousQuantity = previous;
  isDoubleOffer = doubleOffer;
  // When this is set, a tap on the free pack opens the incentive popup in place of the video. The
  // caller's wish alone is not enough: the remote switch must be on and the app must not be in
  // review.
  useIncentivePopup = incentive && PMBindings::PM_RemoteParameters::RATE_FB_IN_FREE_DIAMONDS_SHOP_ENABLED() &&
                      !::PM::PluginManager::IsInReview();
  ::Engine::SetActive(containerDoubleOffer, isDoubleOffer);
  ::Engine::SetActive(containerQuantityDetails, !isDoubleOffer);
  if (isDoubleOffer) {
    if (auto* icon = spriteBackgroundIcon.Get()) icon->SetColor(colorBackgroundIcon);
    if (auto* frame = spriteBackgroundFrame.Get()) frame->SetColor(colorBackgroundFrame);
    if (auto* border = spriteBackgroundBorder.Get()) border->SetColor(colorBackgroundBorder);
    if (auto* title = labelTitle.Get()) title->SetText("ID_DOUBLE_OFFER");
    if (auto* icon = spriteIcon.Get()) icon->GetGameObject()->SetActive(false);
    for (auto& particles : containersParticles) ::Engine::SetActive(particles, false);
    // A countdown left from an earlier Setup must stop first, since two routines would both lower
    // the same counter and the offer would run out at double speed.
    if (countdown_) StopRoutine(countdown_);
    countdown_ = StartRoutine(DoubleOfferCountdown());
  } else {
    if (auto* title = labelTitle.Get())
      title->SetText(IsFree(itemId) ? std::string("ID_SHOP_VC_DIAMONDS_FREE") : "ID_SHOP_VC_DIAMONDS_" + std::to_string(itemId));
    ShowLook();
  }
  WriteQuantities();
  const bool free = IsFree(itemId);
  ::Engine::SetActive(containerVideo, free);
  if (free) {
    if (auto* price = labelPrice.Get()) price->GetGameObject()->SetActive(false);
    ::Engine::SetActive(containerNoPrice, false);
    // The free pack has no store price; its mask and VIP points depend on the video and the day's
    // limit, which are worked out here.
    RefreshVideoVariant();
  } else {
    ::Engine::SetActive(maskVideoUnavailable, false);
    // The price is written at once and again whenever this callback runs. The callback passes an
    // empty update of its own instead of priceUpdate_, so it does not hand itself in a second
    // time.
    priceUpdate_.SetCallback(::Engine::Delegate<void()>([this] {
      IAPManager::PriceUpdate none;
      WritePrice(none);
    }));
    WritePrice(priceUpdate_);
  }
  WriteVipPoints();
  if (!isDoubleOffer)
    if (auto* shine = spriteShine.Get()) shine->SetColor(ShineColor(itemId));
  ::Engine::SetActive(badgeBestOffer, false);
  ::Engine::SetActive(badgeMostPopular, false);
  // The two flags outlive Setup, so a badge chosen before this call is hidden above and then shown
  // again.
  if (isBestOffer) EnableBestOffer();
  if (isMostPopular) EnableMostPopular();
}

void UIShopItemDiamondPack::ShowLook() {
  const size_t size = SizeOf(shopItemId);
  // Going through all sizes also turns off the particles of the size shown before, which matters
  // when the card is set up again for another pack.
  for (size_t i = 0; i < SizeCount; ++i) ::Engine::SetActive(containersParticles[i], i == size);
  if (auto* icon = spriteIcon.Get()) {
    icon->GetGameObject()->SetActive(true);
    icon->SetSprite(IconSprites[size]);
  }
}

void UIShopItemDiamondPack::EnableBestOffer() {
  isBestOffer = true;
  ::Engine::SetActive(badgeBestOffer, true);
}

void UIShopItemDiamondPack::EnableMostPopular() {
  isMostPopular = true;
  ::Engine::SetActive(badgeMostPopular, true);
}

// Also the handler for a VIP level change, because the bonus in the shown amounts depends on that
// level. The old and new amounts are rewritten together, so both carry the same bonus.
void UIShopItemDiamondPack::WriteQuantities() {
  const std::string shown = VARNExtensions::KiloFormat(ShownDiamonds(shopItemId, quantityDiamondsInPack));
  SetCaption(shown);
  if (!isDoubleOffer) return;
  if (auto* now = labelIsNow.Get()) now->SetTextDirectly(shown);
  if (auto* was = labelWas.Get())
    was->SetTextDirectly(VARNExtensions::KiloFormat(ShownDiamonds(shopItemId, previousQuantity)));
}

void UIShopItemDiamondPack::WritePrice(IAPManager::PriceUpdate& update) {
  ShowStorePrice(labelPrice.Get(), containerNoPrice.Get(),
                 IAPManager::GetFormattedPrice(static_cast<EnumDiamondPackTypes>(shopItemId), update));
}

void UIShopItemDiamondPack::WriteVipPoints() {
  Label* label = labelVipPoints.Get();
  if (!label) return;
  const VipManager* vip = VipManager::Current();
  // Without a VIP manager the label reads +0. Otherwise a free pack shows the fixed points for a
  // video and a paid one the points derived from its base cost.
  int32_t points = 0;
  if (vip)
    points = IsFree(shopItemId) ? vip->vipPointCurrency.vipPointsForVideo
                                : vip->GetVipPointsFromPrice(SharedManager::GetBaseCost(PackName(shopItemId)));
  label->SetTextDirectly("+" + std::to_string(points));
}

void UIShopItemDiamondPack::RefreshVideoVariant() {
  // Dropping the pending recheck first leaves at most one timer, however many callers refresh the
  // card.
  recheck_.Kill();
  // The video must be ready and the day's limit above zero; either one missing puts the mask over
  // the pack.
  isVideoAvailable = SharedManager::IsVideoAvailable(VIDEO_VARIANTS::MENU) && SharedManager::adsLimitInShop() > 0;
  const VipManager* vip = VipManager::Current();
  ::Engine::SetActive(containerVipPoints, vip && vip->vipFromAdsLeft() > 0);
  ::Engine::SetActive(maskVideoUnavailable, !isVideoAvailable);
  if (isVideoAvailable) return;
  ::Engine::SetActive(containerVipPoints, false);
  // With the day's videos used up only the day change gives them back.
  if (SharedManager::adsLimitInShop() < 1) return;
  ::Engine::Handle<UIShopItemDiamondPack> self(this);
  // The delayed call comes back into this method, which sets the next one, so checking goes on
  // until a video is ready or the limit is used up. The handle makes a late call do nothing once
  // the card is gone.
  recheck_ = ::Engine::Tweens::DelayedCall(VideoRecheckSeconds, [self] {
               if (auto* card = self.Get()) card->RefreshVideoVariant();
             }).SetTarget(GetGameObject());
}

void UIShopItemDiamondPack::OnEnable() {
  // The double offer's clock starts again from the full remote time at each enable.
  currentDoubleOfferTimeInSeconds = PMBindings::PM_RemoteParameters::DOUBLE_OFFER_TIME();
  const auto vip = ::Engine::Delegate<void()>::Bind(this, &UIShopItemDiamondPack::WriteQuantities);
  VipManager::OnLevelChange.Remove(vip);
  VipManager::OnLevelChange.Add(vip);
}

void UIShopItemDiamondPack::OnDisable() {
  VipManager::OnLevelChange.Remove(::Engine::Delegate<void()>::Bind(this, &UIShopItemDiamondPack::WriteQuantities));
  recheck_.Kill();
}

::Engine::Routine UIShopItemDiamondPack::DoubleOfferCountdown() {
  // Zero is shown for a second too: starting from 2, the label goes through 2, 1 and 0, and the
  // popup is asked to hide after three seconds.
  while (currentDoubleOfferTimeInSeconds >= 0) {
    std::string text = ChestCountdownText(static_cast<float>(currentDoubleOfferTimeInSeconds));
    // The label is written only when the formatted text differs from the last one.
    if (text != currentDoubleOfferTime) {
      currentDoubleOfferTime = std::move(text);
      if (auto* label = labelDoubleOfferTime.Get()) label->SetTextDirectly(currentDoubleOfferTime);
    }
    co_await ::Engine::WaitForSecondsRealtime{1};
    --currentDoubleOfferTimeInSeconds;
  }
  if (DoubleSpecialOfferPopupController* popup = DoubleSpecialOfferPopupController::Instance())
    popup->InitiateHidePopup();
}

void UIShopItemDiamondPack::TryToBuy() {
  if (IsFree(shopItemId)) {
    if (useIncentivePopup) {
      if (VARNPopupManager* popups = VARNPopupManager::Instance())
        popups->ShowShopIncentivePopup(quantityDiamondsInPack);
      return;
    }
    // The limit is read again at the tap, because the mask reflects the moment of the last
    // refresh.
    if (SharedManager::adsLimitInShop() < 1) return;
    if (ExponeaManager* analytics = ExponeaManager::Instance())
      analytics->OnAdView(EnumVideoAction::played, EnumLocation::shop_popup, EnumCause::freeDiamondPack,
                          quantityDiamondsInPack, SharedManager::videoProvider, kAdType);
    // The reward belongs to the wallet, not the card: a shop closed during
    // the video still pays it, only the flight needs the card.
    ::Engine::Handle<UIShopItemDiamondPack> self(this);
    // The amount is copied out of the card, since the callback may run when the card no longer
    // exists.
    const int32_t diamonds = quantityDiamondsInPack;
    SharedManager::WatchVideo(
        [self, diamonds](bool watched) {
          if (auto* card = self.Get()) {
            card->OnVideo(watched);
          } else if (watched) {
            // OnFreeDiamondsArrived will not run without a card, so this branch has to save the
            // payment itself.
            PayFreeVideo(diamonds);
            VARNSaveLoadManager::Instance().Save();
          }
        },
        VIDEO_VARIANTS::MENU);
    return;
  }
  if (UIShopCheckout* checkout = UIShopCheckout::Instance())
    checkout->TryToBuyShopItemDiamondPack(currentSpecialOfferLocation, shopItemId, quantityDiamondsInPack,
                                          diamondIcon ? diamondIcon.Get() : GetTransform(), vipPointsSource.Get());
  if (ExponeaManager* analytics = ExponeaManager::Instance()) {
    const auto pack = static_cast<EnumDiamondPackTypes>(shopItemId);
    const std::string where(EnumName(currentSpecialOfferLocation));
    // The click is reported whatever the checkout does with it; the offer interaction is added
    // only for the new special offer popup.
    analytics->OnShopItemClicked(PackName(shopItemId), IAPManager::GetPrice(pack), "Real Money", where);
    if (currentSpecialOfferLocation == SpecialOfferLocation::NewSpecialOfferPopup)
      analytics->OnOfferInteraction(where, "Click", "DiamondPack", pack);
  }
}

void UIShopItemDiamondPack::OnVideo(bool watched) {
  // A video closed early gives nothing and uses no limit.
  if (!watched) return;
  // Input and the back key stay held from here until OnFreeDiamondsArrived releases them, so each
  // way out of this method must reach that call.
  inputOff_ = SharedManager::HoldUiInputOff("free diamond pack: diamonds flying");
  backKey_ = VARNBackButtonManager::Hold("free diamond pack: diamonds flying", true);
  if (UIVipPointsSource* marker = vipPointsSource.Get()) marker->SetSource(EnumVipCurrencySource::VideoAdIncentive);
  // The wallet is paid before the flight starts, so the animation is only for show and the amount
  // does not depend on it.
  PayFreeVideo(quantityDiamondsInPack);
  TopHUDController* hud = TopHUDController::Instance();
  CurrencyAnimationManager* flyIns = hud ? hud->currencyAnimationManager.Get() : nullptr;
  if (!flyIns) {
    // Nothing to fly into: the diamonds are there already.
    OnFreeDiamondsArrived();
    return;
  }
  flyIns->StartDiamondAnimation(diamondIcon ? diamondIcon.Get() : GetTransform(), quantityDiamondsInPack, 0,
                                ::Engine::Delegate<void()>::Bind(this, &UIShopItemDiamondPack::OnFreeDiamondsArrived));
}

// Touches only shared state and no field of a card, because it also runs when the card is gone. It
// does not save; both callers see to that afterwards.
void UIShopItemDiamondPack::PayFreeVideo(int32_t diamonds) {
  SharedManager::SetadsLimitInShop(SharedManager::adsLimitInShop() - 1);
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnAdView(EnumVideoAction::finished, EnumLocation::shop_popup, EnumCause::freeDiamondPack, diamonds,
                        SharedManager::videoProvider, kAdType);
  // The provider is cleared only after the analytics call above has read it.
  SharedManager::videoProvider.clear();
  if (VipManager* vip = VipManager::Current()) vip->GiveVipPointsForAdWatch();
  // The sum is widened to 64 bits before adding: 2147483000 diamonds plus 1000 would pass the
  // 32-bit maximum of 2147483647.
  if (SharedManager* wallet = SharedManager::Instance())
    wallet->SetDiamonds(int64_t{wallet->Diamonds()} + diamonds, kVideoDiamondsSource);
  if (UIVipProgressMini* badge = UIVipProgressMini::Instance()) badge->AddPoints(EnumVipCurrencySource::VideoAdIncentive);
}

void UIShopItemDiamondPack::OnFreeDiamondsArrived() {
  // The lowered limit reaches the mask before input is released, so the player cannot tap a pack
  // that still looks available after the last video.
  RefreshVideoVariant();
  backKey_.Release();
  inputOff_.Release();
  VARNSaveLoadManager::Instance().Save();
}

}  // namespace Quenthal

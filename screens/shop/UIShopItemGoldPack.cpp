/*
 * Fills a gold-pack card, keeps its figures and mask current, and carries out its purchase. Setup
 * stores the values that the later calls read, so it has to run before a tap or a VIP change can
 * act on the right pack. While the card is enabled, a VIP level change re-reads price and amount,
 * and a gold-pack status change tests the limit again. TryToBuy splits on isShopVariant: the
 * friend card hands the sale to FriendShopManager, while the shop card settles the wallet itself
 * under two input holds that end with the coin flight.
 */
#include "screens/shop/UIShopItemGoldPack.h"

#include <fmt/format.h>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/records/StoryManager.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/Transform.h"
#include "engine/text/GeneralFormat.h"
#include "engine/ui/Sprite.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/shop/FriendShopManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/UIShopItemsController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// Indexed by pack type together with kShine, so both tables need an entry for each type Setup lets
// through, 0 to 2.
constexpr const char* kIcons[] = {"shopGoldPackSmall", "shopGoldPackMedium", "shopGoldPackLarge"};
const ::Engine::Color kShine[] = {::Engine::Color::FromBytes(255, 193, 60, 80), ::Engine::Color::FromBytes(210, 207, 203, 80),
                                  ::Engine::Color::FromBytes(254, 193, 64, 80)};

// With no ShopManager the limit reads as 0, so a shop card then shows its mask and refuses the tap
// instead of selling without a limit.
int32_t Limit() {
  const ShopManager* shop = ShopManager::Instance();
  return shop ? shop->purchaseGoldPackLimit() : 0;
}

}  // namespace

std::string UIShopItemGoldPack::AnalyticsItem(int32_t level, int32_t packId) {
  // The upper bounds are exclusive: level 59 falls in band 0, 60 in band 1 and 120 in band 2.
  // Level 75 with pack 2 gives "Gold_Pack_1_2".
  const int band = level < 60 ? 0 : level < 120 ? 1 : 2;
  return fmt::format("Gold_Pack_{}_{}", band, packId);
}

void UIShopItemGoldPack::OnEnable() { Subscribe(true); }

void UIShopItemGoldPack::OnDisable() { Subscribe(false); }

// Removes both handlers before adding them, so a repeated enable leaves one subscription of each
// and a change is not handled twice. The shop's event needs a live ShopManager; without one that
// half is skipped.
void UIShopItemGoldPack::Subscribe(bool subscribe) {
  const auto vip = ::Engine::Delegate<void()>::Bind(this, &UIShopItemGoldPack::OnVipLevelChange);
  const auto limit = ::Engine::Delegate<void()>::Bind(this, &UIShopItemGoldPack::SetUnavailableMask);
  VipManager::OnLevelChange.Remove(vip);
  if (ShopManager* shop = ShopManager::Instance()) shop->OnGoldPackStatusChange.Remove(limit);
  if (!subscribe) return;
  VipManager::OnLevelChange.Add(vip);
  if (ShopManager* shop = ShopManager::Instance()) shop->OnGoldPackStatusChange.Add(limit);
}

void UIShopItemGoldPack::ShowPurchased(bool bought) {
  ::Engine::SetActive(containerPurchased, bought);
  ::Engine::SetActive(buttonBuy, !bought);
}

void UIShopItemGoldPack::WritePriceAndQuantity() {
  if (auto* price = labelPrice.Get()) price->SetTextDirectly(VARNExtensions::KiloFormat(priceVirtualCurrency));
  SetCaption(VARNExtensions::KiloFormat(quantityGoldInPack));
}

void UIShopItemGoldPack::Setup(int32_t type, int32_t price, int32_t quantity, bool shopVariant, bool bought) {
  purchased = bought;
  // A shop card can sell again while the limit lasts, so its sold sign and button are left
  // untouched here.
  if (!shopVariant) ShowPurchased(bought);
  shopItemId = type;
  goldPackType = type;
  isShopVariant = shopVariant;
  priceVirtualCurrency = price;
  quantityGoldInPack = quantity;
  // Reads the two fields just stored, so it has to follow them.
  WritePriceAndQuantity();
  if (auto* title = labelTitle.Get()) title->SetText("ID_SHOP_VC_GOLD_" + std::to_string(type));
  // An unknown type borrows entry 0 rather than reading past the tables, while the title key keeps
  // the raw number: type 5 shows "shopGoldPackSmall" under "ID_SHOP_VC_GOLD_5".
  const size_t size = type >= 0 && type < 3 ? static_cast<size_t>(type) : 0;
  if (auto* icon = spriteIcon.Get()) icon->SetSprite(kIcons[size]);
  if (auto* shine = spriteShine.Get()) shine->SetColor(kShine[size]);
  // Depends on isShopVariant, so it comes after that is stored; a card set up again as the friend
  // card also loses an old mask this way.
  SetUnavailableMask();
}

void UIShopItemGoldPack::SetUnavailableMask() {
  // The friend card has its own slot and never the day's limit.
  ::Engine::SetActive(unavailableMask, isShopVariant && Limit() < 1);
}

void UIShopItemGoldPack::OnVipLevelChange() {
  const ShopManager* shop = ShopManager::Instance();
  // The friend card's price is hearts and its gold the friend shop's slot:
  // the shop's packs must not overwrite them.
  if (!shop || !isShopVariant) return;
  // TryToBuy charges these same fields, which keeps the amount paid in step with the label.
  priceVirtualCurrency = shop->GetGoldPackCost(shopItemId);
  quantityGoldInPack = shop->GetGoldInPack(shopItemId);
  WritePriceAndQuantity();
}

void UIShopItemGoldPack::TryToBuy() {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (isShopVariant && Limit() < 1) {
    if (popups)
      popups->ShowInformationPopup(VARNPopupManager::Localized("ID_GOLD_PURCHASE_LIMIT_REACHED_TITLE"),
                                   VARNPopupManager::Localized("ID_GOLD_PURCHASE_LIMIT_REACHED_BODY"),
                                   VARNPopupManager::Localized("ID_OK"));
    return;
  }
  if (!isShopVariant && purchased) return;
  // A price of zero or less is not sold; a negative one would raise the diamonds in the
  // subtraction below.
  if (priceVirtualCurrency < 1) return;
  if (!isShopVariant) {
    // The friend shop's gold slot; a refusal is the friend shop's to explain.
    FriendShopManager* friends = FriendShopManager::Instance();
    // A refusal leaves the card as it was, so the slot can be tapped again. After a success the
    // purchased flag stops the next tap above.
    if (!friends || !friends->PurchaseSlot(0)) return;
    purchased = true;
    ShowPurchased(true);
    return;
  }
  SharedManager* wallet = SharedManager::Instance();
  ShopManager* shop = ShopManager::Instance();
  if (!wallet || !shop) return;
  // A balance equal to the price is enough: 100 diamonds buy a pack of 100 and leave 0.
  if (wallet->Diamonds() < priceVirtualCurrency) {
    if (popups)
      popups->ShowInformationPopup(VARNPopupManager::Localized("ID_NO_DIAMONDS_AVAILABLE_TITLE"),
                                   VARNPopupManager::Localized("ID_NO_DIAMONDS_AVAILABLE_BODY"),
                                   VARNPopupManager::Localized("ID_NO_DIAMONDS_AVAILABLE_CONFIRMATION"), {}, {},
                                   VARNPopupManager::Action([] {
                                     // The list is looked up when the button is pressed, not when
                                     // the popup opens, since it may be gone by then.
                                     if (UIShopItemsController* list = UIShopItemsController::Instance())
                                       list->AutoScrollToTab(EnumShopStartingTab::Diamonds);
                                   }));
    return;
  }
  // Taken after the last refusal, so no early return can leave the back key or the UI input held.
  // From here on the code must reach arrived, which releases both.
  backKey_ = VARNBackButtonManager::Hold("gold pack: its gold flies in", true);
  inputOff_ = SharedManager::HoldUiInputOff("gold pack: its gold flies in");
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnVirtualPayment(AnalyticsItem(StoryManager::LastPassedLevelMain_ForRewards(), shopItemId),
                                priceVirtualCurrency, "coinPurchase", quantityGoldInPack, EnumCurrencyType::Diamonds);
  // The wallet is settled before the flight starts, so the animation is only show and the gold
  // does not depend on its finishing. The subtraction is done in 64 bits.
  wallet->SetDiamonds(int64_t{wallet->Diamonds()} - priceVirtualCurrency, "_");
  wallet->SetGold(wallet->Gold() + static_cast<float>(quantityGoldInPack), "GoldPack", true);
  ::Orvandel::Log::Info(fmt::format("Shop: gold pack {} bought, {} gold for {} diamonds; wallet {} gold, {} diamonds",
                                    shopItemId, quantityGoldInPack, priceVirtualCurrency,
                                    ::Engine::FloatToText(wallet->Gold()), wallet->Diamonds()));
  if (MissionsManager* missions = MissionsManager::Instance()) missions->IncreaseProgressBy(EnumDailyQuest::BuyGoldPack, 1);
  TopHUDController* hud = TopHUDController::Instance();
  CurrencyAnimationManager* flyIns = hud ? hud->currencyAnimationManager.Get() : nullptr;
  ::Engine::Handle<UIShopItemGoldPack> self(this);
  // Captures a handle instead of this, because the card may be destroyed while the coins are still
  // flying.
  auto arrived = CurrencyAnimationManager::Action([self] {
    if (UIShopItemGoldPack* card = self.Get()) {
      card->backKey_.Release();
      card->inputOff_.Release();
    }
  });
  // Without a top bar there is no flight to wait for, so the holds are released at once.
  if (flyIns)
    flyIns->StartCoinAnimation(goldIcon ? goldIcon.Get() : GetTransform(), quantityGoldInPack, 0.3f, arrived);
  else
    arrived();
  // Lowered only on this paid path; the refusals above return without using up a purchase.
  shop->SetpurchaseGoldPackLimit(shop->purchaseGoldPackLimit() - 1);
  shop->goldPackBought = true;
  // With one purchase left, the limit has just become 0 and the mask now appears.
  SetUnavailableMask();
}

}  // namespace Quenthal

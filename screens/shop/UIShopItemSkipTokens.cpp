/*
 * Fills a skip-token card, sells its pack for diamonds and keeps the balance box current. Setup
 * stores id, location, cost and quantity; ShowsBalance, the analytics call and TryToBuy all work
 * from those fields. While enabled, the card listens to the wallet's token event, which its own
 * purchase can also raise, and rewrites the box after a delay. A purchase holds the back key and
 * the UI input from before the payment until the tokens have landed.
 */
#include "screens/shop/UIShopItemSkipTokens.h"

#include "app/popups/VARNBackButtonManager.h"
#include "balance/utils/VARNExtensions.h"
#include "balance/utils/VARNUtils.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/ShopPackEnums.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

constexpr const char* kSource = "SkipTokensShop";
// The pack kinds' names as analytics know them.
constexpr const char* kPackNames[] = {"small", "medium", "large"};

// An id outside 0 to 2 counts as size 0. TryToBuy uses it for kPackNames too, so that table must
// keep one name for each of the SizeCount sizes.
size_t SizeOf(int32_t id) {
  return id >= 0 && id < static_cast<int32_t>(UIShopItemSkipTokens::SizeCount) ? static_cast<size_t>(id) : 0;
}

}  // namespace

::Engine::Color UIShopItemSkipTokens::ShineColor(int32_t id) {
  static const ::Engine::Color kShine[SizeCount] = {::Engine::Color::FromBytes(194, 55, 64, 80),
                                                    ::Engine::Color::FromBytes(210, 7, 33, 80),
                                                    ::Engine::Color::FromBytes(184, 22, 34, 80)};
  return kShine[SizeOf(id)];
}

bool UIShopItemSkipTokens::ShowsBalance() const {
  return shopItemId == static_cast<int32_t>(EnumSkipTokensPackTypes::medium) && popupLocation == EnumShopLocation::MainMenu;
}

void UIShopItemSkipTokens::Setup(SpecialOfferLocation location, int32_t itemId, EnumShopLocation shopLocation) {
  currentSpecialOfferLocation = location;
  shopItemId = itemId;
  popupLocation = shopLocation;
  // Without a ShopManager the former cost and quantity stay; on a fresh card these are the
  // defaults, 50 diamonds and 0 tokens.
  if (const ShopManager* shop = ShopManager::Instance()) {
    quantityInPack = shop->GetSkipTokensInPack(itemId);
    packCost = shop->GetSkipTokensPackCost(itemId);
  }
  SetCaption(VARNExtensions::KiloFormat(quantityInPack));
  if (auto* price = labelPrice.Get()) price->SetTextDirectly(std::to_string(packCost));
  if (auto* title = labelTitle.Get()) title->SetText("ID_SHOP_VC_SKIP_TOKENS_" + std::to_string(itemId));
  const size_t size = SizeOf(itemId);
  for (size_t i = 0; i < SizeCount; ++i) ::Engine::SetActive(containersParticles[i], i == size);
  if (auto* icon = spriteIcon.Get()) icon->SetSprite(IconSprites[size]);
  if (auto* shine = spriteShine.Get()) shine->SetColor(ShineColor(itemId));
  ::Engine::SetActive(containerCurrentValue, ShowsBalance());
  // ShowsBalance reads shopItemId and popupLocation, so both must be stored before this point.
  if (ShowsBalance()) WriteBalance();
}

void UIShopItemSkipTokens::WriteBalance() {
  const SharedManager* wallet = SharedManager::Instance();
  if (auto* label = labelCurrentValue.Get())
    label->SetTextDirectly(VARNExtensions::KiloFormat(wallet ? static_cast<int64_t>(wallet->SkipTokens()) : 0));
}

void UIShopItemSkipTokens::OnEnable() {
  if (SharedManager* wallet = SharedManager::Instance()) {
    const auto changed = ::Engine::Delegate<void()>::Bind(this, &UIShopItemSkipTokens::OnSkipTokensChanged);
    // Removing first keeps a repeated enable from subscribing twice, which would start two delayed
    // rewrites for one change.
    wallet->OnSkipTokensChanged.Remove(changed);
    wallet->OnSkipTokensChanged.Add(changed);
  }
}

void UIShopItemSkipTokens::OnDisable() {
  if (SharedManager* wallet = SharedManager::Instance())
    wallet->OnSkipTokensChanged.Remove(::Engine::Delegate<void()>::Bind(this, &UIShopItemSkipTokens::OnSkipTokensChanged));
}

void UIShopItemSkipTokens::OnSkipTokensChanged() {
  // Cards without the box stop here and start no wait.
  if (!ShowsBalance()) return;
  // A second later, so the box counts after the tokens have flown in; the
  // wait goes with the card.
  VARNUtils::WaitForSecondsGlobalReal(this, BalanceRewriteSeconds, [this] { WriteBalance(); });
}

void UIShopItemSkipTokens::TryToBuy() {
  SharedManager* wallet = SharedManager::Instance();
  // Exactly the cost is enough: with a cost of 50, a wallet of 50 buys and one of 49 does nothing.
  // Returning before the holds are taken means an ignored tap blocks no input.
  if (!wallet || wallet->Diamonds() < packCost) return;
  backKey_ = VARNBackButtonManager::Hold("skip-token pack: its tokens fly in", true);
  inputOff_ = SharedManager::HoldUiInputOff("skip-token pack: its tokens fly in");
  // Sent only for taps that can be paid, as the check above has already turned the others away.
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnShopItemClicked(kPackNames[SizeOf(shopItemId)],
                                 std::to_string(packCost), "Diamonds",
                                 std::string(EnumName(currentSpecialOfferLocation)));
  // Both balances are written to the save as they change.
  wallet->SetDiamonds(int64_t{wallet->Diamonds()} - packCost, "_", true);
  // Credited before the animation, so the tokens are in the wallet even if the card goes away
  // during the flight.
  wallet->SetSkipTokens(wallet->SkipTokens() + static_cast<float>(quantityInPack), kSource, true);
  // Follows the credit, so the buttons are prepared against the new token balance.
  if (SummaryEnemiesPopupController* summary = SummaryEnemiesPopupController::instance()) summary->PrepareSkipButtons();
  TopHUDController* hud = TopHUDController::Instance();
  CurrencyAnimationManager* flyIns = hud ? hud->currencyAnimationManager.Get() : nullptr;
  ::Engine::Handle<UIShopItemSkipTokens> self(this);
  // Holds the card by handle, not by this, so a callback that comes after the card is destroyed
  // finds null and does nothing.
  auto arrived = CurrencyAnimationManager::Action([self] {
    if (UIShopItemSkipTokens* card = self.Get()) {
      card->backKey_.Release();
      card->inputOff_.Release();
    }
  });
  // With no top bar or animation manager, arrived runs directly; otherwise nothing would release
  // the two holds.
  if (!flyIns) {
    arrived();
    return;
  }
  // In the hub's shop to the medium card's balance, elsewhere to the top bar.
  ::Engine::Transform* to = popupLocation == EnumShopLocation::MainMenu ? currentValueIcon.Get() : nullptr;
  // The tokens start at baseIcon, or at the card itself when the template has none. The target is
  // null outside the hub's shop, and also when currentValueIcon is not set. The holds end through
  // arrived.
  flyIns->StartSkipTokensAnimation(baseIcon ? baseIcon.Get() : GetTransform(), to, quantityInPack, 0.3f, {}, arrived, {});
}

}  // namespace Quenthal

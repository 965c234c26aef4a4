/*
 * Builds a special-offer card out of its content slots, sizes its frame to them, keeps the
 * countdown and price current, and sends a tap to the checkout. Setup picks the look, may add a
 * hero as an extra slot, creates a view for each slot, then lets FillSlot draw them and collect
 * the quantities and icons TryToBuy will pass on. The layout comes last because it depends on the
 * final slot count, hero included. While the card is enabled, the shop's time event drives
 * SetAvailabilityTime and the buy button calls TryToBuy.
 */
#include "screens/shop/UIShopItemSpecialOffer.h"

#include <cmath>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/Delegate.h"
#include "engine/resources/Resources.h"
#include "engine/text/StringFormat.h"
#include "engine/text/TextCase.h"
#include "engine/text/TimeSpan.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/UISpecialOfferRewardSlot.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using O = EnumSpecialOffers;

// One reward the checkout's animation starts from the slot's icon of its kind.
template <class SetIcon>
UIShopCheckout::ConentTypeIcon IconOf(EnumRewardType type, int32_t quantity, SetIcon setIcon) {
  // setIcon fills the one icon member that fits the type, so callers differ only in that
  // assignment.
  UIShopCheckout::ConentTypeIcon icon;
  icon.iconType = type;
  icon.quantity = quantity;
  setIcon(icon);
  return icon;
}

// Moves along x only; the y and z set in the template are kept.
void SetLocalX(::Engine::Transform* t, float x) {
  ::Engine::Vector3 p = t->LocalPosition();
  p.x = x;
  t->SetLocalPosition(p);
}

}  // namespace

// The small and big offers of one class share a look, while the two welcome offers differ in their
// hero. A null hero tells Setup to add no character slot, which changes the slot count and with it
// the whole layout.
UIShopItemSpecialOffer::Look UIShopItemSpecialOffer::LookOf(EnumSpecialOffers type) {
  switch (type) {
    case O::welcomeOfferSmall: return {"specialOfferBg1", "specialOfferChar_2"};
    case O::welcomeOfferBig: return {"specialOfferBg1", "specialOfferChar_1"};
    case O::offerHelpWarriorSmall: case O::offerHelpWarriorBig: return {"specialOfferBg2", "specialOfferChar_5"};
    case O::offerHelpArcherSmall: case O::offerHelpArcherBig: return {"specialOfferBg2", "specialOfferChar_3"};
    case O::offerHelpMageSmall: case O::offerHelpMageBig: return {"specialOfferBg2", "specialOfferChar_4"};
    case O::offerHelpSpearmanSmall: case O::offerHelpSpearmanBig: return {"specialOfferBg2", "specialOfferChar_7"};
    case O::offerHelpAssassinSmall: case O::offerHelpAssassinBig: return {"specialOfferBg2", "specialOfferChar_6"};
    case O::offerHelpReaperSmall: case O::offerHelpReaperBig: return {"specialOfferBg2", "specialOfferChar_8"};
    case O::offerHelpPaladinSmall: case O::offerHelpPaladinBig: return {"specialOfferBg2", "specialOfferChar_9"};
    case O::offerHelpShinobiSmall: case O::offerHelpShinobiBig: return {"specialOfferBg2", "specialOfferChar_10"};
    case O::offerNewLandSpender1: case O::offerNewLandSpender2: case O::offerNewLandSpender3:
    case O::offerNewLandSpender4: case O::offerNewLandSpender5: return {"specialOfferBg3", nullptr};
    default: return {"specialOfferBg4", nullptr};
  }
}

// Pack names are matched exactly, including case. For an unknown pair of currency and name there
// is no picture; FillSlot then skips the picture but still writes the quantity.
std::optional<UIShopItemSpecialOffer::Picture> UIShopItemSpecialOffer::CurrencyPicture(EnumCurrencyType currency,
                                                                                        std::string_view pack) {
  if (currency == EnumCurrencyType::Diamonds) {
    if (pack == "small") return Picture{"shopDiamondPackSmall", "ID_SHOP_VC_DIAMONDS_0"};
    if (pack == "medium") return Picture{"shopDiamondPackMedium", "ID_SHOP_VC_DIAMONDS_1"};
    if (pack == "large") return Picture{"shopDiamondPackLarge", "ID_SHOP_VC_DIAMONDS_2"};
    if (pack == "monstrous") return Picture{"shopDiamondPackMonstrous", "ID_SHOP_VC_DIAMONDS_3"};
    // The whale packs share the infinite pack's picture.
    if (pack == "infinite") return Picture{"shopDiamondPackInfinite", "ID_SHOP_VC_DIAMONDS_4"};
    if (pack == "whale") return Picture{"shopDiamondPackInfinite", "ID_SHOP_VC_DIAMONDS_5"};
    if (pack == "biggerWhale") return Picture{"shopDiamondPackInfinite", "ID_SHOP_VC_DIAMONDS_6"};
  } else if (currency == EnumCurrencyType::Rubies) {
    if (pack == "small") return Picture{"shopRubyPackSmall", "ID_SHOP_VC_RUBIES_0"};
    if (pack == "medium") return Picture{"shopRubyPackMedium", "ID_SHOP_VC_RUBIES_1"};
    if (pack == "large") return Picture{"shopRubyPackLarge", "ID_SHOP_VC_RUBIES_2"};
    if (pack == "monstrous") return Picture{"shopRubyPackLarge", "ID_SHOP_VC_RUBIES_3"};
  } else if (currency == EnumCurrencyType::Gold) {
    if (pack == "goldPack") return Picture{"shopGoldPackSmall", "ID_SHOP_VC_GOLD_0"};
  }
  return std::nullopt;
}

// A chest type not listed has no picture, and FillSlot skips SetupChests for it while still
// setting its quantities.
std::optional<UIShopItemSpecialOffer::Picture> UIShopItemSpecialOffer::ChestPicture(EnumChestType chest) {
  using C = EnumChestType;
  switch (chest) {
    case C::SmallItems: return Picture{"shopChestSmallItems", "ID_SHOP_CHEST_0"};
    case C::MediumItems: return Picture{"shopChestMediumItems", "ID_SHOP_CHEST_1"};
    case C::BigItems: return Picture{"shopChestBigItems", "ID_SHOP_CHEST_2"};
    case C::ClassWarrior: return Picture{"shopChestWarrior", "ID_SHOP_CHEST_4"};
    case C::ClassArcher: return Picture{"shopChestArcher", "ID_SHOP_CHEST_5"};
    case C::ClassMage: return Picture{"shopChestMage", "ID_SHOP_CHEST_6"};
    case C::ClassAssassin: return Picture{"shopChestAssassin", "ID_SHOP_CHEST_9"};
    case C::ClassSpearman: return Picture{"shopChestSpearman", "ID_SHOP_CHEST_8"};
    case C::ClassReaper: return Picture{"shopChestReaper", "ID_SHOP_CHEST_10"};
    case C::ClassPaladin: return Picture{"shopChestPaladin", "ID_SHOP_CHEST_11"};
    case C::ClassShinobi: return Picture{"shopChestShinobi", "ID_SHOP_CHEST_12"};
    default: return std::nullopt;
  }
}

// Shows the two largest useful units: 90000 seconds give "1d 1h", 3700 give "1h 01m", 125 give "2m
// 05s" and 45 give "45s". Less than one second gives an empty text.
std::string UIShopItemSpecialOffer::TimeText(int64_t seconds) {
  if (seconds < 1) return {};
  // The span takes 32-bit seconds, so a longer time is capped first; the cap itself reads "24855d
  // 3h".
  const ::Engine::TimeSpan span(0, 0, static_cast<int32_t>(std::min<int64_t>(seconds, INT32_MAX)));
  // The total is used for the leading unit and the remainder for the second one. The tests must
  // run from days downwards, since a span of two days also has more than one hour in total.
  if (span.TotalDays() >= 1) return ::Engine::Format("{0:0}d {1:0}h", static_cast<int32_t>(span.TotalDays()), span.Hours());
  if (span.TotalHours() >= 1) return ::Engine::Format("{0:0}h {1:00}m", static_cast<int32_t>(span.TotalHours()), span.Minutes());
  // Less than an hour is left at this point, so Minutes() is the whole number of minutes.
  if (span.Minutes() > 0) return ::Engine::Format("{0:0}m {1:00}s", span.Minutes(), span.Seconds());
  return ::Engine::Format("{0:0}s", span.Seconds());
}

// The count includes the hero. Slots are spread evenly around the centre: two at -76 and 76, three
// at -150, 0 and 150. Unused places hold 0, and other counts have no layout. A single slot also
// turns the inner background off.
std::optional<UIShopItemSpecialOffer::Layout> UIShopItemSpecialOffer::LayoutOf(size_t slots) {
  switch (slots) {
    case 1: return Layout{-147, {0, 0, 0, 0}, 290, {910, 924}, {1042, 1062}, false};
    case 2: return Layout{-147, {-76, 76, 0, 0}, 290, {910, 924}, {1042, 1062}, true};
    case 3: return Layout{-218, {-150, 0, 150, 0}, 438, {1310, 924}, {1510, 1062}, true};
    case 4: return Layout{-293, {-228, -76, 76, 228}, 572, {1746, 924}, {2022, 1062}, true};
    default: return std::nullopt;
  }
}

void UIShopItemSpecialOffer::Setup(int32_t type, int32_t location, int32_t itemId, int32_t offer,
                                   int32_t availabilityTime, int32_t spenderValue, int32_t spenderTierMin,
                                   int32_t spenderTierMax, int32_t offerDiscount,
                                   std::vector<SpecialOfferContentSlot> slots) {
  currentSpecialOfferLocation = static_cast<SpecialOfferLocation>(location);
  shopItemId = itemId;
  offerId = offer;
  discount = offerDiscount;
  specialOfferType = static_cast<EnumSpecialOffers>(type);
  values = {offer, availabilityTime, spenderValue, spenderTierMin, spenderTierMax, offerDiscount};
  // Replaces the former list, so a hero appended by an earlier Setup does not pile up.
  contentSlots = std::move(slots);

  const Look look = LookOf(specialOfferType);
  // Has to precede FillSlot, which reads the sprite collection of this background for the hero.
  if (::Engine::Sprite* inside = insideBackground.Get()) inside->SetSprite(look.background);
  // The hero becomes an ordinary last slot with its own view. SetItemLength looks for it at the
  // back of the list, so nothing may be appended after it. An offer with two rewards and a hero is
  // laid out as three slots.
  if (look.hero) {
    SpecialOfferContentSlot hero;
    hero.contentType = SpecialOfferSlotContentType::Character;
    hero.graphicPackId = look.hero;
    contentSlots.push_back(std::move(hero));
  }
  if (auto* title = labelTitle.Get())
    title->SetTextDirectly(VARNPopupManager::Localized("ID_SHOP_SPECIALOFFER_" + std::to_string(offerId)));
  // The callback must be set before priceUpdate_ is passed on below. It asks for the price with a
  // blank PriceUpdate, so a refresh does not hand the card's own callback over a second time.
  priceUpdate_.SetCallback(::Engine::Delegate<void()>([this] {
    IAPManager::PriceUpdate none;
    SetPrice(IAPManager::GetFormattedPrice(static_cast<EnumSpecialOffers>(offerId), none));
  }));
  SetPrice(IAPManager::GetFormattedPrice(static_cast<EnumSpecialOffers>(offerId), priceUpdate_));
  SetDiscount(discount);

  // The old views are game objects of their own; clearing the list alone would leave them under
  // the parent beside the new ones.
  for (auto& old : rewardSlotsController)
    if (UISpecialOfferRewardSlot* view = old.Get()) ::Engine::GameObject::Destroy(view->GetGameObject());
  rewardSlotsController.clear();
  conentTypeIcons.clear();
  // FillSlot writes only the currencies that the offer contains, so without this reset an earlier
  // offer's amounts would go to the checkout with the new one.
  quantityDiamondsInPack = quantityGoldInPack = quantityRubiesInPack = 0;
  for (size_t i = 0; i < contentSlots.size(); ++i) {
    ::Engine::GameObject* object = ::Engine::Templates::Instantiate(RewardSlotTemplate, rewardSlotsParent.Get());
    UISpecialOfferRewardSlot* view = object ? object->GetComponent<UISpecialOfferRewardSlot>() : nullptr;
    if (object) object->SetActive(false);
    if (view) view->SetSpecialOfferController(this);
    // Added even when null, which keeps index i the same in both lists; the fill loop and the
    // layout rely on that.
    rewardSlotsController.emplace_back(view);
  }
  // Runs once all views exist, and passes over places where no view could be made.
  for (size_t i = 0; i < contentSlots.size(); ++i)
    if (UISpecialOfferRewardSlot* view = rewardSlotsController[i].Get()) FillSlot(*view, contentSlots[i]);

  // Both sizing calls count contentSlots, so they come after the hero has been added; the second
  // also moves the views made above.
  SetItemLength();
  PrepareSpecialOfferSize();
  if (auto* label = labelVipPoints.Get()) {
    const VipManager* vip = VipManager::Instance();
    const std::string cost = SharedManager::GetBaseCost(std::string(EnumName(static_cast<EnumSpecialOffers>(offerId))));
    // Based on the offer's base cost, so the points do not wait for the store's price. Without a
    // VipManager the label shows "+0".
    label->SetTextDirectly("+" + std::to_string(vip ? vip->GetVipPointsFromPrice(cost) : 0));
  }
}

// Draws one slot and records what the purchase animation needs. Currencies are kept as a quantity
// and a start position each, while items, skins and resources go into conentTypeIcons in slot
// order. Chests and the hero are only drawn.
void UIShopItemSpecialOffer::FillSlot(UISpecialOfferRewardSlot& view, const SpecialOfferContentSlot& slot) {
  using T = SpecialOfferSlotContentType;
  switch (slot.contentType) {
    case T::VirtualCurrency: {
      if (const auto picture = CurrencyPicture(slot.currencyType, slot.graphicPackId))
        view.SetupCurrency(picture->sprite, picture->key);
      ::Engine::Transform* icon = view.posVirtualCurrencyAnimation.Get();
      // The quantity is assigned, not added up, so a currency is expected in one slot at most.
      if (slot.currencyType == EnumCurrencyType::Diamonds) {
        quantityDiamondsInPack = slot.quantity;
        diamondsAnimationPos = icon;
      } else if (slot.currencyType == EnumCurrencyType::Rubies) {
        quantityRubiesInPack = slot.quantity;
        rubiesAnimationPos = icon;
      } else if (slot.currencyType == EnumCurrencyType::Gold) {
        quantityGoldInPack = slot.quantity;
        goldAnimationPos = icon;
      }
      view.SetVirtualCurrencyQuantity(slot.currencyType, slot.quantity);
      break;
    }
    case T::Chest:
      if (const auto picture = ChestPicture(slot.chestType)) view.SetupChests(picture->sprite, picture->key);
      view.SetChestsQuantity(slot.quantity);
      view.SetGuaranteedItemsQuantity(slot.chestType);
      break;
    case T::Item:
      view.SetupItem(slot.entityItem.ItemClass, slot.entityItem.Rarity, slot.entityItem.Type, slot.quantity);
      // The icon is taken from the view after SetupItem has filled it; skins and resources below
      // keep the same order.
      conentTypeIcons.push_back(
          IconOf(EnumRewardType::Item, slot.quantity, [&](auto& i) { i.iconItem = view.containerRewardItem; }));
      break;
    case T::Skin:
      view.SetupSkin(slot.skinType, slot.quantity);
      conentTypeIcons.push_back(
          IconOf(EnumRewardType::Skin, slot.quantity, [&](auto& i) { i.iconSkin = view.containerRewardSkin; }));
      break;
    case T::Character: {
      const ::Engine::Sprite* inside = insideBackground.Get();
      // The hero's picture is named together with the collection of the inner background's current
      // sprite, so the two have to come from the same collection.
      const std::string collection = inside && inside->Collection() ? inside->Collection()->Name() : std::string();
      view.SetupCharacter(collection, slot.graphicPackId);
      break;
    }
    case T::Resource:
      view.SetupResource(slot.resourceType, slot.quantity);
      conentTypeIcons.push_back(
          IconOf(EnumRewardType::Resource, slot.quantity, [&](auto& i) { i.iconResource = view.containerRewardResource; }));
      break;
  }
}

// Sets the card's length from the slot count, with 12 more when the last slot is the hero. Two
// rewards and a hero count as three slots: 460 + 12 = 472. With no slots, or more than four, the
// former length stays.
void UIShopItemSpecialOffer::SetItemLength() {
  const size_t count = contentSlots.size();
  const bool hero = !contentSlots.empty() && contentSlots.back().contentType == SpecialOfferSlotContentType::Character;
  float length = 0;
  if (count == 1 || count == 2) length = 320;
  else if (count == 3) length = 460;
  else if (count == 4) length = 612;
  else return;
  itemLength = length + (hero ? 12.f : 0.f);
}

// Applies the layout for the slot count; without one, every part keeps its place and size. Each
// part is optional and is tested on its own.
void UIShopItemSpecialOffer::PrepareSpecialOfferSize() {
  const auto layout = LayoutOf(contentSlots.size());
  if (!layout) return;
  if (::Engine::GameObject* vip = containerVipPoints.Get()) SetLocalX(vip->GetTransform(), layout->vipPointsX);
  // slotX has four places, hence the second bound.
  for (size_t i = 0; i < rewardSlotsController.size() && i < 4; ++i)
    if (UISpecialOfferRewardSlot* view = rewardSlotsController[i].Get())
      SetLocalX(view->GetTransform(), layout->slotX[i]);
  if (auto* title = labelTitle.Get()) {
    title->SetMaxWidth(layout->titleMaxWidth);
    title->SetMaxHeight(26);
  }
  // The badge's x is half the border's width after scaling, taken to the left: a border 1000 wide
  // at scale 0.5 puts it at -250. The scale matters because SetDimensions works in the sprite's
  // unscaled units.
  if (::Engine::SlicedSprite* border = outsideBorder.Get()) {
    border->SetDimensions(layout->outsideBorder);
    // The discount badge sits on the frame's top left corner, above the
    // title's row, however wide the frame now is.
    if (::Engine::GameObject* badge = containerDiscount.Get())
      SetLocalX(badge->GetTransform(), -layout->outsideBorder.x * border->GetTransform()->LocalScale().x / 2);
  }
  if (::Engine::SlicedSprite* back = outsideBackground.Get()) back->SetDimensions(layout->outsideBackground);
  ::Engine::SetActive(insideBackground, layout->insideBackground);
}

// Runs on enable and on each of the shop's time events, so it avoids work when nothing visible
// changes. An unchanged second stops before the text is built, and an unchanged text stops before
// the label is touched.
void UIShopItemSpecialOffer::SetAvailabilityTime() {
  const ShopManager* shop = ShopManager::Instance();
  const float left = shop ? shop->GetTimeToEndSpecialOffer(shopItemId) : -INFINITY;
  // Infinity cannot be cast to an integer, so an endless offer becomes INT32_MAX and a missing
  // shop, negative infinity or NaN becomes -1. Fractions are cut: 0.9 seconds become 0 and already
  // show the last-chance text.
  const int64_t t = std::isfinite(left) ? static_cast<int64_t>(std::trunc(left)) : (left > 0 ? INT32_MAX : -1);
  auto* label = labelAvailabilityTime.Get();
  if (t < 1) {
    if (label) label->SetTextDirectly(::Engine::ToUpper(VARNPopupManager::Localized("ID_SPECIALOFFER_LASTCHANCE")));
    if (UIObjectPositionToTextMesh* clock = clockPlacement.Get()) clock->SetSpritePosition(false, false);
    // A later whole second is drawn afresh.
    currentSpecialOfferTime.clear();
    lastTimeInSeconds_ = -1;
    return;
  }
  // The same whole second gives the same text: nothing to build.
  if (t == lastTimeInSeconds_) return;
  lastTimeInSeconds_ = t;
  std::string text = TimeText(t);
  // Above a minute's resolution many seconds share one text: "1d 1h" holds for a whole hour.
  if (text == currentSpecialOfferTime) return;
  if (label)
    label->SetTextDirectly(::Engine::ToUpper(textLocalizedAvailableFor), "<color=#F61B1BFF>" + text + "</color>");
  currentSpecialOfferTime = std::move(text);
  // Called after the label has its new text, because the clock is placed relative to a text mesh
  // whose width may have changed.
  if (UIObjectPositionToTextMesh* clock = clockPlacement.Get()) clock->SetSpritePosition(false, false);
}

// An empty price means there is none to show yet: the label is hidden and the unavailable object
// takes its place. The price callback comes through here too and swaps them back.
void UIShopItemSpecialOffer::SetPrice(const std::string& price) {
  const bool missing = price.empty();
  if (auto* label = labelPrice.Get()) {
    label->GetGameObject()->SetActive(!missing);
    if (!missing) label->SetTextDirectly(price);
  }
  ::Engine::SetActive(containerPriceUnavailable, missing);
}

// Zero hides the badge, a positive value fills the label's parameter and shows it, and a negative
// value leaves the badge as it is.
void UIShopItemSpecialOffer::SetDiscount(int32_t value) {
  if (value < 0) return;
  if (value == 0) {
    ::Engine::SetActive(containerDiscount, false);
    return;
  }
  if (auto* label = labelDiscount.Get()) label->SetParameter(0, std::to_string(value));
  ::Engine::SetActive(containerDiscount, true);
}

void UIShopItemSpecialOffer::SetTitle(const std::string& title) {
  if (auto* label = labelTitle.Get()) label->SetTextDirectly(title);
}

// Grows the badge to 1.1 in two seconds and back in two more, without end. The earlier tween is
// killed first, so a second call does not leave two of them driving the same scale.
void UIShopItemSpecialOffer::LoopedScaleContainerDiscount() {
  discountBreath_.Kill();
  if (::Engine::GameObject* c = containerDiscount.Get())
    discountBreath_ = ::Engine::Tweens::Scale(c->GetTransform(), ::Engine::Vector3{1.1f, 1.1f, 1}, 2)
                          .SetEase(::Engine::Ease::InOutQuad)
                          .SetLoops(-1, ::Engine::LoopType::Yoyo)
                          .SetTarget(GetGameObject());
}

// The same endless pulse for the timer, with its own handle so that either can be restarted
// without stopping the other.
void UIShopItemSpecialOffer::LoopedScaleContainerTimer() {
  timerBreath_.Kill();
  if (::Engine::GameObject* c = containerTimer.Get())
    timerBreath_ = ::Engine::Tweens::Scale(c->GetTransform(), ::Engine::Vector3{1.1f, 1.1f, 1}, 2)
                       .SetEase(::Engine::Ease::InOutQuad)
                       .SetLoops(-1, ::Engine::LoopType::Yoyo)
                       .SetTarget(GetGameObject());
}

// Passes on the quantities and icons FillSlot collected, so Setup must have run. A currency
// without a start position flies from the card itself. Nothing is paid here; the checkout takes
// over.
void UIShopItemSpecialOffer::TryToBuy() {
  UIShopCheckout* checkout = UIShopCheckout::Instance();
  if (!checkout) return;
  ::Engine::Transform* self = GetTransform();
  // The checkout gets a queue of its own, so using it up leaves conentTypeIcons whole for another
  // tap.
  auto icons = std::make_shared<UIShopCheckout::IconQueue>(conentTypeIcons);
  checkout->TryToBuyShopItemSpecialOffer(
      currentSpecialOfferLocation, shopItemId, offerId, quantityDiamondsInPack,
      diamondsAnimationPos ? diamondsAnimationPos.Get() : self, quantityGoldInPack,
      goldAnimationPos ? goldAnimationPos.Get() : self, quantityRubiesInPack,
      rubiesAnimationPos ? rubiesAnimationPos.Get() : self, std::move(icons), 0, vipPointsSource.Get());
  // Both events record the click, not its outcome, and are reached only when a checkout exists.
  if (ExponeaManager* analytics = ExponeaManager::Instance()) {
    const auto offer = static_cast<EnumSpecialOffers>(offerId);
    const std::string location(EnumName(currentSpecialOfferLocation));
    analytics->OnShopItemClicked(std::string(EnumName(offer)), IAPManager::GetPrice(offer), "Real Money", location);
    analytics->OnOfferInteraction(location, "Click", "SpecialOffer", offer);
  }
}

void UIShopItemSpecialOffer::OnEnable() {
  // Fetched before SetAvailabilityTime, which puts this text in front of the remaining time.
  textLocalizedAvailableFor = VARNPopupManager::Localized("ID_AVAILABLE_FOR");
  Bind(true);
  // Draws the time at once instead of waiting for the shop's next event.
  SetAvailabilityTime();
}

void UIShopItemSpecialOffer::OnDisable() { Bind(false); }

// Both tweens loop without end, so they have to be stopped by hand before the card goes.
void UIShopItemSpecialOffer::OnDestroy() {
  discountBreath_.Kill();
  timerBreath_.Kill();
}

// Removes each handler before adding it, so enabling twice still gives one purchase attempt per
// click and one redraw per time event. With false only the removal is done. A missing button or
// shop is passed over.
void UIShopItemSpecialOffer::Bind(bool on) {
  using D = ::Engine::Delegate<void()>;
  if (::Engine::UIItem* button = buttonBuy.Get()) {
    button->OnClick.Remove(D::Bind(this, &UIShopItemSpecialOffer::TryToBuy));
    if (on) button->OnClick.Add(D::Bind(this, &UIShopItemSpecialOffer::TryToBuy));
  }
  if (ShopManager* shop = ShopManager::Instance()) {
    shop->OnSpecialOfferTimeChange.Remove(D::Bind(this, &UIShopItemSpecialOffer::SetAvailabilityTime));
    if (on) shop->OnSpecialOfferTimeChange.Add(D::Bind(this, &UIShopItemSpecialOffer::SetAvailabilityTime));
  }
}

}  // namespace Quenthal

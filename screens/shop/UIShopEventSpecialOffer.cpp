/*
 * Draws an event offer of several packs, each with its own content rows, price and buy button, and
 * sends purchases to the checkout. Data flows downwards: the offer card hands each pack to a
 * sub-offer, which builds one row per content entry and adds up the currencies and icons that the
 * checkout will need on a tap. A sub-offer's slot position decides its row template, spacing and
 * background, so it must be set before Setup runs. Prices, VIP level and remaining time change
 * later and arrive through callbacks that redraw just their own labels.
 */
#include "screens/shop/UIShopEventSpecialOffer.h"

#include <cmath>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/utils/CharactersManager.h"
#include "config/EnumNames.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/bundles/BundledTemplate.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/Delegate.h"
#include "engine/resources/Resources.h"
#include "engine/text/StringFormat.h"
#include "engine/text/TextCase.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/ShopEventOffer.h"
#include "screens/shop/ShopManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Vector3;

// Where a chest picture sits and how large it is, once for the small side packs and once for the
// big centre one.
struct Place {
  Vector3 small, big;
  float smallScale, bigScale;
};

// Offsets and scales differ by chest so that each picture sits in its row. The chests listed here
// must be the same as in ChestSprite, because the row code reads the place without checking it
// once it has a sprite name.
std::optional<Place> ChestPlace(EnumChestType chest) {
  using C = EnumChestType;
  switch (chest) {
    case C::SmallItems: case C::MediumItems: return Place{{0, -8.8f, 0}, {147.5f, -12.2f, 0}, 0.11f, 0.14f};
    case C::BigItems: return Place{{0, -10.35f, 0}, {147.5f, -14.2f, 0}, 0.11f, 0.14f};
    case C::ClassWarrior: return Place{{0.65f, -9, 0}, {150, -12.2f, 0}, 0.14f, 0.16f};
    case C::ClassArcher: return Place{{0.65f, -8, 0}, {149, -12.2f, 0}, 0.13f, 0.16f};
    case C::ClassMage: return Place{{-0.25f, -8, 0}, {147.8f, -12.2f, 0}, 0.13f, 0.16f};
    case C::ClassAssassin: case C::ClassSpearman: case C::ClassReaper: case C::ClassPaladin: case C::ClassShinobi:
      return Place{{-0.25f, -8, 0}, {147.8f, -12.2f, 0}, 0.12f, 0.16f};
    default: return std::nullopt;
  }
}

// A null result means the chest has no picture here, and the row then keeps the sprite of its
// template. Adding a chest means adding it to ChestPlace as well.
const char* ChestSprite(EnumChestType chest) {
  using C = EnumChestType;
  switch (chest) {
    case C::SmallItems: return "shopChestSmallItems";
    case C::MediumItems: return "shopChestMediumItems";
    case C::BigItems: return "shopChestBigItems";
    case C::ClassWarrior: return "shopChestWarrior";
    case C::ClassArcher: return "shopChestArcher";
    case C::ClassMage: return "shopChestMage";
    case C::ClassAssassin: return "shopChestAssassin";
    case C::ClassSpearman: return "shopChestSpearman";
    case C::ClassReaper: return "shopChestReaper";
    case C::ClassPaladin: return "shopChestPaladin";
    case C::ClassShinobi: return "shopChestShinobi";
    default: return nullptr;
  }
}

// Groups thousands, so 12500 reads 12,500.
std::string N0(int64_t n) { return ::Engine::Format("{0:N0}", n); }

// From here on the plain name Place means this function and hides the struct above, which is why
// the chest code takes its result with auto. Depth scale stays 1 while width and height share one
// scale.
void Place(::Engine::Transform* t, Vector3 at, float scale) {
  t->SetLocalPosition(at);
  t->SetLocalScale({scale, scale, 1});
}

}  // namespace

// ---- Content entry -------------------------------------------------------------------------

void UIShopEventSpecialSubOfferContentSlot::SetShopEventSpecialSubOffer(UIShopEventSpecialSubOffer* owner) {
  // Call this before Setup, which picks positions and scales by isSmallVersion. Without an owner
  // the row counts as the big version.
  subOffer = owner;
  isSmallVersion = owner && owner->currentOfferLocation != UIShopEventSpecialSubOffer::SubOfferSlot::BigCenter;
}

void UIShopEventSpecialSubOfferContentSlot::Setup(const EventSpecialOfferContentSlot& content) {
  // Kept because the VIP refresh later needs the entry's type, currency and plain quantity.
  slotContent = content;
  using T = EventSpecialOfferSlotContentType;
  ::Engine::Sprite* sprite = spriteContent.Get();
  auto* label = labelAmount.Get();
  // The common picture position for currencies and item cards. Chests bring their own from
  // ChestPlace.
  const Vector3 at = isSmallVersion ? Vector3{0, 0, 0} : Vector3{147.5f, 0, 0};
  switch (content.contentType) {
    case T::VirtualCurrency: {
      const char* name = nullptr;
      // The small scale is 0.2 for gold and diamonds and 0.25 for rubies. The big version uses 0.3
      // for all three.
      float small = 0.2f;
      if (content.currencyType == EnumCurrencyType::Gold) name = "iconCurrencyGold";
      else if (content.currencyType == EnumCurrencyType::Rubies) name = "iconCurrencyRuby", small = 0.25f;
      else if (content.currencyType == EnumCurrencyType::Diamonds) name = "iconCurrencyDiamond";
      // An unknown currency leaves picture and amount as the template has them, though the row is
      // still placed and shown at the end.
      if (!name) break;
      if (sprite) {
        sprite->SetSprite(name);
        Place(sprite->GetTransform(), at, isSmallVersion ? small : 0.3f);
      }
      // Diamonds are shown with the VIP bonus included. The sub-offer's totals use the plain
      // quantity instead, so the two numbers may differ.
      const int32_t shown = content.currencyType == EnumCurrencyType::Diamonds
                                ? ShopManager::DiamondsWithVipBonus(content.quantity)
                                : content.quantity;
      if (label) label->SetTextDirectly("+" + N0(shown));
      break;
    }
    case T::Item: {
      static constexpr const char* kStacks[] = {"cardsStackCommon", "cardsStackRare", "cardsStackEpic",
                                               "cardsStackLegendary", "cardsStackMythic"};
      const int r = static_cast<int>(content.entityItem.Rarity);
      // Rarities count from 1 while the array counts from 0, so rarity 3 picks cardsStackEpic. A
      // rarity outside 1 to 5 keeps the template's picture, and the amount is still written.
      if (r >= 1 && r <= 5 && sprite) {
        sprite->SetSprite(kStacks[r - 1]);
        Place(sprite->GetTransform(), at, isSmallVersion ? 0.15f : 0.25f);
      }
      if (label) label->SetTextDirectly("x" + N0(content.quantity));
      break;
    }
    case T::Resource:
      // Resources have a sprite of their own, so the general content sprite is hidden to keep the
      // two from showing together.
      if (::Engine::Sprite* resource = spriteResource.Get())
        resource->SetSprite(ItemResourcesManager::GetItemResourceSpriteName(content.resourceType));
      ::Engine::SetActive(spriteContent, false);
      if (label) label->SetTextDirectly("x" + N0(content.quantity));
      break;
    case T::Chest: {
      const char* name = ChestSprite(content.chestType);
      if (name && sprite) {
        // Reading the place unchecked relies on ChestSprite and ChestPlace listing the same
        // chests. A name without a place would read an empty optional.
        const auto place = ChestPlace(content.chestType);
        sprite->SetSprite(name);
        Place(sprite->GetTransform(), isSmallVersion ? place->small : place->big,
              isSmallVersion ? place->smallScale : place->bigScale);
      }
      if (label) label->SetTextDirectly("x" + N0(content.quantity));
      break;
    }
  }
  if (label) label->GetTransform()->SetLocalPosition(isSmallVersion ? Vector3{-15, 1, -5} : Vector3{128.9f, 1, -5});
  // The sub-offer creates rows switched off, so a row appears once it has its content.
  GetGameObject()->SetActive(true);
}

void UIShopEventSpecialSubOfferContentSlot::RefreshOnVipLevelChange() {
  // Just diamond amounts depend on the VIP level, so other rows have nothing to redraw. The bonus
  // is worked out again from the stored plain quantity, not from the number on the label, so
  // repeated level changes do not add up.
  if (slotContent.contentType != EventSpecialOfferSlotContentType::VirtualCurrency ||
      slotContent.currencyType != EnumCurrencyType::Diamonds)
    return;
  if (auto* label = labelAmount.Get())
    label->SetTextDirectly("+" + N0(ShopManager::DiamondsWithVipBonus(slotContent.quantity)));
}

void UIShopEventSpecialSubOfferContentSlot::OnEnable() {
  using D = ::Engine::Delegate<void()>;
  // The event belongs to VipManager and not to this row, so the row has to take its handler off
  // again when disabled. Removing first prevents a double entry.
  VipManager::OnLevelChange.Remove(D::Bind(this, &UIShopEventSpecialSubOfferContentSlot::RefreshOnVipLevelChange));
  VipManager::OnLevelChange.Add(D::Bind(this, &UIShopEventSpecialSubOfferContentSlot::RefreshOnVipLevelChange));
}

void UIShopEventSpecialSubOfferContentSlot::OnDisable() {
  VipManager::OnLevelChange.Remove(
      ::Engine::Delegate<void()>::Bind(this, &UIShopEventSpecialSubOfferContentSlot::RefreshOnVipLevelChange));
}

// ---- Sub-offer -----------------------------------------------------------------------------

void UIShopEventSpecialSubOffer::Setup(const EventSpecialOfferSubOfferContent& content, bool allowMultiple) {
  // The identifiers are copied because TryToBuy runs long after this call and cannot rely on the
  // caller's content.
  shopItemId = content.shopItemId;
  offerId = content.offerId;
  availabilityTime = content.availabilityTime;
  spenderValue = content.spenderValue;
  spenderTierMin = content.spenderTierMin;
  spenderTierMax = content.spenderTierMax;
  discount = content.discount;
  isBought = content.isBought;
  StylizeBackground();

  // Setup may run again on the same pack, so the former rows are destroyed before new ones are
  // made. Without this they would stay beneath the new rows.
  for (auto& old : contentSlotsControllers)
    if (UIShopEventSpecialSubOfferContentSlot* view = old.Get()) ::Engine::GameObject::Destroy(view->GetGameObject());
  contentSlotsControllers.clear();
  // The queued icons refer to the destroyed rows and are dropped with them.
  conentTypeIcons.clear();
  const bool big = currentOfferLocation == SubOfferSlot::BigCenter;
  // The first row's place. Rows then go down by 36 in the big pack and 27 in a small one: the big
  // rows sit at y 54, 18 and -18, the small ones at 58, 31 and 4.
  Vector3 at = big ? Vector3{58, 54, 0} : Vector3{94, 58, 0};
  for (size_t i = 0; i < content.contentSlots.size(); ++i) {
    ::Engine::GameObject* object =
        ::Engine::Templates::Instantiate(big ? BigContentTemplate : SmallContentTemplate, contentParent.Get());
    auto* view = object ? object->GetComponent<UIShopEventSpecialSubOfferContentSlot>() : nullptr;
    if (object) {
      object->GetTransform()->SetLocalPosition(at);
      // Kept off until the row's Setup has filled it. For a bought pack that step is skipped and
      // the rows stay hidden.
      object->SetActive(false);
    }
    at.y -= big ? 36.f : 27.f;
    // Tells the row its version now, as the filling loop below depends on it.
    if (view) view->SetShopEventSpecialSubOffer(this);
    // An entry is added even when the row could not be made, so that position i here still matches
    // content slot i in the loop below.
    contentSlotsControllers.emplace_back(view);
  }

  // Cleared on each Setup, otherwise a second call would add the same pack to the totals again.
  quantityDiamondsInPack = quantityGoldInPack = quantityRubiesInPack = 0;
  // When repeated purchases are allowed, a pack bought earlier is treated as new and stays on
  // sale.
  if (allowMultiple) isBought = false;
  if (!isBought) {
    // Comes before SetPrice, which decides whether the price or the unavailable sign is seen.
    SetBoughtState(false);
    for (size_t i = 0; i < content.contentSlots.size(); ++i) {
      UIShopEventSpecialSubOfferContentSlot* view = contentSlotsControllers[i].Get();
      if (!view) continue;
      const EventSpecialOfferContentSlot& entry = content.contentSlots[i];
      view->Setup(entry);
      using T = EventSpecialOfferSlotContentType;
      if (entry.contentType == T::Item) {
        if (ItemIcon* icon = view->iconItem.Get())
          icon->SetupSimple(entry.entityItem.ItemClass, entry.entityItem.Type, entry.entityItem.Rarity, 0);
        // Queued for TryToBuy, which hands these icons with their quantities to the checkout.
        // Chest entries add nothing to the queue.
        UIShopCheckout::ConentTypeIcon queued;
        queued.iconType = EnumRewardType::Item;
        queued.iconItem = view->iconItem;
        queued.quantity = entry.quantity;
        conentTypeIcons.push_back(std::move(queued));
      } else if (entry.contentType == T::Resource) {
        if (ItemIconResource* icon = view->iconResource.Get()) icon->SetupSimple(entry.resourceType);
        UIShopCheckout::ConentTypeIcon queued;
        queued.iconType = EnumRewardType::Resource;
        queued.iconResource = view->iconResource;
        queued.quantity = entry.quantity;
        conentTypeIcons.push_back(std::move(queued));
      } else if (entry.contentType == T::VirtualCurrency) {
        ::Engine::Transform* from = view->spriteContent ? view->spriteContent->GetTransform() : view->GetTransform();
        if (entry.currencyType == EnumCurrencyType::Diamonds) {
          // Several entries of one currency add up, so 100 and 50 give 150, while the animation
          // starts from the last of them. The quantity is the plain one, without the VIP bonus
          // shown on the row.
          quantityDiamondsInPack += entry.quantity;
          diamondsAnimationPos = from;
        } else if (entry.currencyType == EnumCurrencyType::Rubies) {
          quantityRubiesInPack += entry.quantity;
          rubiesAnimationPos = from;
        } else if (entry.currencyType == EnumCurrencyType::Gold) {
          quantityGoldInPack += entry.quantity;
          goldAnimationPos = from;
        }
      }
    }
    const auto offer = static_cast<EnumSpecialOffers>(offerId);
    // The callback is set before the first price request, so a price that arrives later has
    // somewhere to go. It asks again with an empty PriceUpdate of its own, which keeps
    // priceUpdate_ from being passed in again while its own callback runs.
    priceUpdate_.SetCallback(::Engine::Delegate<void()>([this, offer] {
      IAPManager::PriceUpdate none;
      SetPrice(IAPManager::GetFormattedPrice(offer, none));
    }));
    // Shows whatever price is known now. An empty one brings up the unavailable sign until the
    // callback delivers another.
    SetPrice(IAPManager::GetFormattedPrice(offer, priceUpdate_));
  } else {
    SetBoughtState(true);
  }
  // Written for bought packs too. The points come from the offer's base cost, looked up by the
  // name of its offer number, and without a VipManager the label reads +0.
  if (auto* label = labelVipPoints.Get()) {
    const VipManager* vip = VipManager::Instance();
    const std::string cost = SharedManager::GetBaseCost(std::string(EnumName(static_cast<EnumSpecialOffers>(offerId))));
    label->SetTextDirectly("+" + std::to_string(vip ? vip->GetVipPointsFromPrice(cost) : 0));
  }
}

void UIShopEventSpecialSubOffer::StylizeBackground() {
  ::Engine::Sprite* background = stylizedBackground.Get();
  // Each step below may find nothing, for example when the bundle is not there. The method then
  // returns before touching a sprite, so the background stays as it was.
  if (!background) return;
  const auto event = ShopEventOffer::FromJson(PMBindings::PM_RemoteParameters::SPECIAL_OFFER_EVENT_PARAMS());
  if (!event) return;
  const auto* assets = SharedManager::AssetsManager();
  // The graphic number names both the bundle and the object in it: with graphicId 7 they are
  // special_offer_7 and EventSpecialOffer_7.
  const std::string bundleId = "special_offer_" + std::to_string(event->graphicId);
  if (!assets || !assets->AssetBundleExist(bundleId)) return;
  const auto bundle = assets->GetAssetBundleForID(bundleId);
  if (!bundle) return;
  // The bundle names one of the game's own picture objects.
  const auto path =
      ::Engine::BundledTemplatePath(*bundle, "EventSpecialOffer_" + std::to_string(event->graphicId), BundledPicturesFolder);
  if (!path) return;
  ::Engine::GameObject* object = ::Engine::Templates::Instantiate(*path);
  // The object is made just to reach its sprite collection and is destroyed a few lines further
  // down, so it does not remain in the scene.
  if (!object) return;
  const ::Engine::Sprite* source = object->GetComponent<::Engine::Sprite>();
  // Taking a shared pointer before the object is destroyed keeps the collection alive for the
  // sprites set afterwards.
  std::shared_ptr<const ::Engine::SpriteCollection> collection = source ? source->Collection() : nullptr;
  ::Engine::GameObject::Destroy(object);
  if (!collection) return;
  static constexpr const char* kNames[] = {"subOffer1", "subOffer2", "subOffer3"};
  // The slot's number is used directly as the index, so the SubOfferSlot values have to stay
  // within 0 to 2 and in the order of these names.
  background->SetSprite(collection, kNames[static_cast<size_t>(currentOfferLocation)]);
  for (auto& mask : gradientMasks)
    if (::Engine::Sprite* m = mask.Get()) m->SetSprite(collection, "gradientMask");
}

void UIShopEventSpecialSubOffer::SetBoughtState(bool bought) {
  ::Engine::SetActive(buttonBuy, !bought);
  ::Engine::SetActive(containerDimmer, !bought);
  ::Engine::SetActive(containerPurchased, bought);
  // Full grey for a bought pack, normal colours otherwise. The value is set in both cases so that
  // a pack put back on sale regains its colours.
  if (SpriteGrayscale* grey = stylizedBackgroundGrayscale.Get()) grey->SetGrayscaleAmount(bought ? 1.f : 0.f);
  // Hides the price and the unavailable sign together. Going back to not bought does not bring
  // either of them back: the SetPrice call that follows in Setup chooses which one is shown.
  if (bought) {
    ::Engine::SetActive(labelPrice, false);
    ::Engine::SetActive(containerPriceUnavailable, false);
  }
}

void UIShopEventSpecialSubOffer::SetPrice(const std::string& price) {
  // An empty text means there is no price to show. The label and the unavailable sign are switched
  // in opposite ways, so exactly one of them is on, and the label's old text is left alone while
  // hidden.
  const bool missing = price.empty();
  if (auto* label = labelPrice.Get()) {
    label->GetGameObject()->SetActive(!missing);
    if (!missing) label->SetTextDirectly(price);
  }
  ::Engine::SetActive(containerPriceUnavailable, missing);
}

void UIShopEventSpecialSubOffer::TryToBuy() {
  UIShopCheckout* checkout = UIShopCheckout::Instance();
  const UIShopEventSpecialOffer* card = eventSpecialOffer.Get();
  // A pack without its offer card is reported as standing in the shop.
  const SpecialOfferLocation location = card ? card->currentEventSpecialOfferLocation : SpecialOfferLocation::Shop;
  ::Engine::Transform* self = GetTransform();
  // Each currency animation starts at the row that shows it, or at the pack itself when the pack
  // has no such row. The icon queue is passed as a copy, so a later Setup can clear this pack's
  // own list without changing the one the checkout holds.
  if (checkout)
    checkout->TryToBuyShopItemSpecialOffer(
        location, shopItemId, offerId, quantityDiamondsInPack, diamondsAnimationPos ? diamondsAnimationPos.Get() : self,
        quantityGoldInPack, goldAnimationPos ? goldAnimationPos.Get() : self, quantityRubiesInPack,
        rubiesAnimationPos ? rubiesAnimationPos.Get() : self,
        std::make_shared<UIShopCheckout::IconQueue>(conentTypeIcons), EventSlotId(), vipPointsSource.Get());
  // Records the tap, not a sale: it is sent whatever became of the checkout call, and also when
  // there is no checkout.
  if (ExponeaManager* analytics = ExponeaManager::Instance()) {
    const auto offer = static_cast<EnumSpecialOffers>(offerId);
    const std::string where(EnumName(location));
    analytics->OnShopItemClicked(std::string(EnumName(offer)), IAPManager::GetPrice(offer), "Real Money", where);
    analytics->OnOfferInteraction(where, "Click", "SpecialOffer", offer);
  }
}

void UIShopEventSpecialSubOffer::OnEnable() { Bind(true); }
void UIShopEventSpecialSubOffer::OnDisable() { Bind(false); }

void UIShopEventSpecialSubOffer::Bind(bool on) {
  using D = ::Engine::Delegate<void()>;
  if (::Engine::UIItem* button = buttonBuy.Get()) {
    // Without the removal, each further OnEnable would add another handler and one tap would start
    // the checkout several times.
    button->OnClick.Remove(D::Bind(this, &UIShopEventSpecialSubOffer::TryToBuy));
    if (on) button->OnClick.Add(D::Bind(this, &UIShopEventSpecialSubOffer::TryToBuy));
  }
}

// ---- Event offer card ----------------------------------------------------------------------

std::optional<EnumClass> UIShopEventSpecialOffer::ClassOfChest(EnumChestType chest) {
  using C = EnumChestType;
  // The names do not match everywhere: the warrior chest belongs to EnumClass::WeaponShield. Item
  // chests belong to no class and give an empty result, so they never lead to the unlock note.
  switch (chest) {
    case C::ClassWarrior: return EnumClass::WeaponShield;
    case C::ClassSpearman: return EnumClass::Spearman;
    case C::ClassReaper: return EnumClass::Reaper;
    case C::ClassAssassin: return EnumClass::Assassin;
    case C::ClassArcher: return EnumClass::Archer;
    case C::ClassMage: return EnumClass::Mage;
    case C::ClassPaladin: return EnumClass::Paladin;
    case C::ClassShinobi: return EnumClass::Shinobi;
    default: return std::nullopt;
  }
}

// Room for the countdown text, so that redrawing it each second need not allocate. The two colour
// tags take 25 characters and the longest time, such as 24854d 23h, takes 10, which makes 35.
void UIShopEventSpecialOffer::Awake() { myStringBuilder.reserve(40); }

void UIShopEventSpecialOffer::Setup(std::vector<EventSpecialOfferSubOfferContent> content) {
  subOffersContent = std::move(content);
  // Read before the loop because it is passed to each pack's Setup.
  allowMultiplePurchases = PMBindings::PM_RemoteParameters::SPECIAL_OFFER_EVENT_ALLOW_MULTIPLE_PURCHASES();
  // The first pack speaks for the whole card. An empty list keeps the location set before.
  if (!subOffersContent.empty()) currentEventSpecialOfferLocation = subOffersContent.front().specialOfferLocation;
  std::optional<EnumClass> named;
  for (size_t i = 0; i < subOffersContent.size(); ++i) {
    // There may be more packs than views. A pack without a view is not drawn, but its chests are
    // still searched below.
    if (i < subOffers.size())
      if (UIShopEventSpecialSubOffer* view = subOffers[i].Get()) view->Setup(subOffersContent[i], allowMultiplePurchases);
    // Looks through all packs for class chests. If there are several, the last one found decides
    // the class.
    for (const EventSpecialOfferContentSlot& entry : subOffersContent[i].contentSlots)
      if (entry.contentType == EventSpecialOfferSlotContentType::Chest)
        if (const auto c = ClassOfChest(entry.chestType)) named = c;
  }
  // The note appears when a pack holds a chest for a class the player has not unlocked yet. It is
  // also switched off here, so a new list does not keep the note of the former one.
  const bool note = named && !CharactersManager::CheckIfClassIsUnlocked(*named);
  ::Engine::SetActive(containerUnlockCharacter, note);
  if (note) {
    // The note has two layouts, one for the shop and one for other places, and exactly one of them
    // is turned on.
    const bool shop = currentEventSpecialOfferLocation == SpecialOfferLocation::Shop;
    ::Engine::SetActive(containerUnlockCharacterShop, shop);
    ::Engine::SetActive(containerUnlockCharacterPopup, !shop);
  }
}

void UIShopEventSpecialOffer::SetAvailabilityTime() {
  const ShopManager* shop = ShopManager::Instance();
  const float left = shop ? shop->GetTimeToEndEventOffer() : -INFINITY;
  // Cuts the time to whole seconds, with the same treatment of infinite values as in the deals
  // timer: no shop ends up as -1, an endless offer as the largest 32-bit number.
  const int64_t t = std::isfinite(left) ? static_cast<int64_t>(std::trunc(left)) : (left > 0 ? INT32_MAX : -1);
  auto* label = labelTime.Get();
  if (t < 1) {
    if (label) label->SetTextDirectly(::Engine::ToUpper(VARNPopupManager::Localized("ID_SPECIALOFFER_LASTCHANCE")));
    if (UIObjectPositionToTextMesh* clock = clockPlacement.Get()) clock->SetSpritePosition(false, false);
    // Forgets the last drawn second, so that a time of 1 or more arriving later is drawn again.
    lastTimeInSeconds = -1;
    return;
  }
  // The event can come more than once within a second. The text would be the same, so the
  // formatting is skipped.
  if (t == lastTimeInSeconds) return;
  const ::Engine::TimeSpan span(0, 0, static_cast<int32_t>(std::min<int64_t>(t, INT32_MAX)));
  myStringBuilder.clear();
  myStringBuilder += "<color=#F0E55BFF>";
  // The two largest fitting units are shown: 183900 seconds give 2d 3h, 4000 give 1h 06m, 125 give
  // 2m 05s and 45 give 45s. Days use the total, while the hours beside them are what is left over.
  if (span.TotalDays() >= 1)
    ::Engine::AppendFormat(myStringBuilder, "{0:0}d {1:0}h", static_cast<int32_t>(span.TotalDays()), span.Hours());
  else if (span.TotalHours() >= 1)
    ::Engine::AppendFormat(myStringBuilder, "{0:0}h {1:00}m", static_cast<int32_t>(span.TotalHours()), span.Minutes());
  else if (span.Minutes() > 0)
    ::Engine::AppendFormat(myStringBuilder, "{0:0}m {1:00}s", span.Minutes(), span.Seconds());
  else
    ::Engine::AppendFormat(myStringBuilder, "{0:0}s", span.Seconds());
  myStringBuilder += "</color>";
  // The phrase alone is upper-cased. The time with its colour tag goes in separately and keeps its
  // small letters.
  if (label) label->SetTextDirectly(::Engine::ToUpper(textLocalizedAvailableFor), myStringBuilder);
  lastTimeInSeconds = t;
  // Follows the label change, so the clock is placed by the new text.
  if (UIObjectPositionToTextMesh* clock = clockPlacement.Get()) clock->SetSpritePosition(false, false);
}

void UIShopEventSpecialOffer::OnEnable() {
  // Fetched on each enable and kept, so the redraws in between need no lookup.
  textLocalizedAvailableFor = VARNPopupManager::Localized("ID_AVAILABLE_FOR");
  if (ShopManager* shop = ShopManager::Instance()) {
    using D = ::Engine::Delegate<void()>;
    shop->OnSpecialOfferTimeChange.Remove(D::Bind(this, &UIShopEventSpecialOffer::SetAvailabilityTime));
    shop->OnSpecialOfferTimeChange.Add(D::Bind(this, &UIShopEventSpecialOffer::SetAvailabilityTime));
  }
  // Shows the time straight away. This comes after the phrase is fetched, since the label is built
  // from it.
  SetAvailabilityTime();
}

void UIShopEventSpecialOffer::OnDisable() {
  // The shop may be gone by the time the card is disabled, in which case there is no event left to
  // leave.
  if (ShopManager* shop = ShopManager::Instance())
    shop->OnSpecialOfferTimeChange.Remove(
        ::Engine::Delegate<void()>::Bind(this, &UIShopEventSpecialOffer::SetAvailabilityTime));
}

}  // namespace Quenthal

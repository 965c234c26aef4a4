/*
 * Builds the shop's offer cards, the smaller views shown inside them and the contents of the
 * double offer popup. Each build function makes an object tree, adds the component that runs it
 * and stores the pieces in that component's fields; prices, names and timers are filled in later.
 * The registration at the end ties each card and view builder to a template path, by which the
 * shop code asks for copies. Slots, rows and event content views come out switched off, while the
 * cards come out switched on. Some icons come from the item icon pool, whose templates must be
 * registered before those builders run.
 */
#include "game/content/ShopOfferCardTemplates.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/generic/UITooltipChestContent.h"
#include "app/widgets/SpriteBlink.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/shop/DoubleSpecialOfferPopupController.h"
#include "screens/shop/UIShopDirectDeal.h"
#include "screens/shop/UIShopEventSpecialOffer.h"
#include "screens/shop/UIShopItemSubscription.h"
#include "screens/shop/UISubscriptionRewardSlot.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/ShopPopupContent.h"
#include "game/content/UIParts.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "screens/shop/UIShopItemSpecialOffer.h"
#include "screens/shop/UIShopItemsController.h"
#include "screens/shop/UISpecialOfferRewardSlot.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Label = Orvandel::Localization::TextMeshOutline;

// The card's frame is drawn at this fraction of its layout sizes: across, a
// frame as wide as the card (1746 for the 612 of four slots), so the slots and
// VIP points laid out for that width stand inside it; down, low enough to fit
// the list's height with its plate.
constexpr Engine::Vector3 kFrameScale{0.35f, 0.325f, 1};
// The plate behind it shows a narrow rim around the frame and stays clear of
// the next card and of the list's lower edge.
constexpr Engine::Vector3 kPlateScale{0.32f, 0.298f, 1};
constexpr const char* kPerksCollection = "ShopPerks";
// Shared by the subscription, direct deal and event cards. The special offer card reaches the same
// height through its scale instead: 924 * 0.325 is about 300.
constexpr float kCardHeight = 300;
const Engine::Color kCaptionColor = Engine::Color::FromBytes(255, 243, 212, 255);
const Engine::Color kOutlineColor = Engine::Color::FromBytes(42, 24, 50, 255);
const Engine::Color kGreen = Engine::Color::FromBytes(131, 255, 96, 255);

// Gives the cards' captions one look: the given colour, cream by default, over the dark outline.
// Callers use the returned label to store it in a field or to set its text.
Label* Text(const char* name, Transform* parent, Vector3 at, int pixels, float width, float height,
            Engine::Color colour = kCaptionColor) {
  Label* label = LabelAt(name, parent, at, pixels, width, height);
  label->SetColor(colour);
  label->SetOutlineColor(kOutlineColor);
  return label;
}

Engine::Sprite* Picture(const char* name, Transform* parent, Vector3 at, const char* sprite, float w, float h) {
  return AddUISprite(UIChild(name, parent, at), kShopCollection, sprite, w, h);
}

// An icon of the reward pool's kind under `parent`, hidden until its set-up;
// null when the pool's templates are not registered.
template <class T>
T* PoolIcon(const char* row, Transform* parent, float scale) {
  const std::string path = std::string(kItemIconPoolFolder) + row;
  // Checked before making anything, so a caller can be built without the icon pool and simply gets
  // null. Whoever keeps the result has to allow for that.
  if (!Engine::Templates::Contains(path)) return nullptr;
  GameObject* object = Engine::Templates::Instantiate(path, parent);
  if (!object) return nullptr;
  // The same height as the reward slot's own picture, which is also at y 10, and slightly nearer,
  // so the icon covers the picture's place.
  object->GetTransform()->SetLocalPosition({0, 10, -0.1f});
  object->GetTransform()->SetLocalScale({scale, scale, 1});
  object->SetActive(true);
  return object->GetComponent<T>();
}

// ---- Special offer reward slot ---------------------------------------------------------------

GameObject* BuildRewardSlot() {
  GameObject* root = UIChild("SpecialOfferRewardSlot", nullptr, {0, 0, -0.2f});
  Transform* t = root->GetTransform();
  auto* slot = root->AddComponent<UISpecialOfferRewardSlot>();
  auto* tweens = root->AddComponent<UISpecialOfferRewardSlotTweens>();
  // The slot and its tweens point at each other, so both components have to exist before either
  // link is set.
  slot->tweensController = tweens;
  tweens->rewardSlot = slot;

  // The particle containers sit behind the picture; each lights one pack,
  // chest, rarity or class, and the slot makes the one it shows.
  slot->containerParticles = UIChild("ContainerParticles", t, {0, 10, 0.1f})->GetTransform();
  Engine::Sprite* icon = Picture("SpriteRewardIcon", t, {0, 10, 0}, "shopDiamondPackSmall", 150, 150);
  slot->spriteRewardIcon = icon;
  slot->blink = icon->GetGameObject()->AddComponent<SpriteBlink>();
  tweens->rewardIcon = icon->GetTransform();

  // The item, skin and resource icons are made by the slot when it shows one.

  GameObject* details = UIChild("ContainerContentDetails", t, {0, 0, -0.3f});
  // Name, quantities and the guaranteed labels hang under this one object, so switching it off
  // clears the texts while the picture and the quantity badge, which hang on the root, can stay.
  slot->containerContentDetails = details;
  Transform* d = details->GetTransform();
  GameObject* name = UIChild("ContainerRewardName", d, {0, 88, 0});
  slot->containerRewardName = name;
  slot->labelRewardName = Text("LabelRewardName", name->GetTransform(), {0, 0, 0}, 20, 140, 44);
  // The currency amount, the skin quantity and the guaranteed labels all sit at y -70. They are
  // alternatives for one row: the currency amount starts on and the other two start off, and
  // showing two at once would overlap them.
  GameObject* quantity = UIChild("ContainerRewardVcQuantity", d, {0, -70, 0});
  slot->containerRewardVcQuantity = quantity;
  Label* amount = Text("LableVcQuantity", quantity->GetTransform(), {12, 0, 0}, 30, 120, 36);
  slot->lableVcQuantity = amount;
  Engine::Sprite* vc = Picture("SpriteVcIcon", quantity->GetTransform(), {-40, 2.2f, 0}, "iconCurrencyDiamond", 34, 34);
  slot->spriteVcIcon = vc;
  // The icon's transform is stored twice, for the slot as the place of the currency animation and
  // for the tweens as the thing to move, so replacing the icon means updating both.
  slot->posVirtualCurrencyAnimation = vc->GetTransform();
  tweens->currencyIcon = vc->GetTransform();
  IconBeside(vc->GetTransform(), amount, 6);
  slot->labelItemSkinQuantity = Text("LabelItemSkinQuantity", d, {0, -70, 0}, 30, 120, 36, kGreen);
  slot->labelItemSkinQuantity->GetGameObject()->SetActive(false);

  Engine::Sprite* badge = Picture("SpriteQuantityBadge", t, {52, 25, -0.4f}, "quantityBadge2", 44, 44);
  badge->GetGameObject()->SetActive(false);
  slot->spriteQuantityBadge = badge;
  tweens->quantityBadge = badge->GetTransform();

  GameObject* guaranteed = UIChild("ContainerGuaranteedItemsLabels", d, {0, -70, 0});
  slot->containerGuaranteedItemsLabels = guaranteed;
  Engine::Sprite* rarity = Picture("SpriteMaxGuaranteedRarity", guaranteed->GetTransform(), {-46, 0, 0},
                                   "cardsStackRare", 36, 42);
  slot->spriteMaxGuaranteedRarity = rarity;
  tweens->rarityIcon = rarity->GetTransform();
  slot->labelTextGuaranteed = Text("LabelTextGuaranteed", guaranteed->GetTransform(), {14, 8, 0}, 16, 90, 20);
  slot->labelTextGuaranteed->SetText("ID_GUARANTEED");
  slot->tooltipText = Text("TooltipText", guaranteed->GetTransform(), {14, -10, 0}, 16, 90, 20);
  guaranteed->SetActive(false);
  // The chest contents' tooltip: the counts it is filled with, shown beside the chest.
  GameObject* tooltip = UIChild("TooltipChestContent", t, {0, 0, -0.5f});
  slot->tooltipChestContent = tooltip->AddComponent<UITooltipChestContent>();
  tooltip->SetActive(false);
  // Handed out switched off, with its sample picture still in it; it should be filled before it is
  // switched on.
  root->SetActive(false);
  return root;
}

// A reward slot's icon of the pool's kind, above its picture; null when
// the pool's templates are not registered.
template <class T>
GameObject* RewardSlotIcon(const char* row) {
  // Made without a parent, since this is a template's own root, and at 0.6 rather than the 0.8 the
  // direct deal card uses. A null from the pool is passed on, so the slot's icon template can
  // yield nothing.
  T* icon = PoolIcon<T>(row, nullptr, 0.6f);
  return icon ? icon->GetGameObject() : nullptr;
}

// One particle container of a reward slot; the slot names it after its kind.
GameObject* BuildRewardSlotParticles() {
  GameObject* p = UIChild("Particles", nullptr, {0, 0, 0});
  // A faint warm tint, with alpha 60 of 255 or about a quarter. It lies behind the reward picture,
  // because the slot's particle container is at z 0.1 and the picture at 0.
  AddUISprite(p, kShopCollection, "shopFocusDim", 110, 110)->SetColor(Engine::Color::FromBytes(255, 240, 160, 60));
  return p;
}

}  // namespace

// ---- Special offer card --------------------------------------------------------------------

GameObject* BuildSpecialOfferCard() {
  GameObject* root = UIChild("ShopItemSpecialOffer", nullptr, {0, 0, 0});
  Transform* t = root->GetTransform();
  auto* card = root->AddComponent<UIShopItemSpecialOffer>();
  // Matches the drawn frame, not its layout size: 1310 * 0.35 is about 458. Changing the frame's
  // width or its scale calls for a new length here.
  card->itemLength = 460;
  GameObject* plate = UIChild("OutsideBackground", t, {0, 0, 0.1f});
  plate->GetTransform()->SetLocalScale(kPlateScale);
  // Drawn at about 483 by 316 after scaling (1510 * 0.32 and 1062 * 0.298), against about 458 by
  // 300 for the frame, which leaves a rim of roughly 12 at the sides and 8 above and below.
  card->outsideBackground = AddUISlicedSprite(plate, kShopCollection, "shopCardOffer", 1510, 1062, 100);
  GameObject* frame = UIChild("OutsideBorder", t, {0, 0, 0});
  frame->GetTransform()->SetLocalScale(kFrameScale);
  Engine::SlicedSprite* border = AddUISlicedSprite(frame, kShopCollection, "shopFrame", 1310, 924, 110);
  // Only the rim is drawn. The frame lies in front of the plate, so a filled middle would hide it.
  border->SetBorderOnly(true);
  card->outsideBorder = border;
  card->insideBackground = Picture("InsideBackground", t, {0, 14, -0.05f}, "specialOfferBg4", 260, 200);
  card->labelTitle = Text("LabelTitle", t, {0, 122, -0.2f}, 26, 438, 26);

  GameObject* slots = UIChild("RewardSlots", t, {0, 8, -0.1f});
  card->rewardSlotsParent = slots->GetTransform();

  // Price and buy button under the slots.
  GameObject* buy = UIChild("ButtonBuy", t, {40, -122, -0.3f});
  AddUISprite(buy, kShopCollection, "shopButtonBuy", 150, 52);
  card->buttonBuy = AddTapArea(buy, 150, 52);
  card->labelPrice = Text("LabelPrice", buy->GetTransform(), {0, 2, -0.1f}, 26, 130, 34);
  // Takes the same place as the price label, as a stand-by for when there is no price to show. Its
  // dots are set directly because they are not a localization key.
  GameObject* unavailable = UIChild("ContainerPriceUnavailable", buy->GetTransform(), {0, 2, -0.1f});
  Text("Loading", unavailable->GetTransform(), {0, 0, 0}, 22, 130, 30)->SetTextDirectly("...");
  unavailable->SetActive(false);
  card->containerPriceUnavailable = unavailable;

  // Placed to stay clear of the buy button. The number is centred at -147 + 56 = -91 and is 64
  // wide, so it ends near -59, while the button, 150 wide around 40, begins at -35.
  GameObject* vip = UIChild("ContainerVipPoints", t, {-147, -122, -0.3f});
  card->containerVipPoints = vip;
  // The points' place lies near the frame's left edge: the icon and the
  // number stand right of it.
  Picture("VipIcon", vip->GetTransform(), {6, 0, 0}, "shopIconVip", 28, 28);
  card->labelVipPoints = Text("LabelVipPoints", vip->GetTransform(), {56, 0, 0}, 22, 64, 28, kGreen);
  card->vipPointsSource = UIChild("VipPointsSource", vip->GetTransform(), {0, 0, 0})->AddComponent<UIVipPointsSource>();

  GameObject* timer = UIChild("ContainerTimer", t, {0, -88, -0.3f});
  card->containerTimer = timer;
  card->labelAvailabilityTime = Text("LabelAvailabilityTime", timer->GetTransform(), {12, 0, 0}, 18, 300, 24);
  GameObject* clock = UIChild("ContainerClock", timer->GetTransform(), {-80, 0, 0});
  AddUISprite(clock, kShopCollection, "iconClock", 24, 24);
  card->containerClock = clock;
  // The clock's place depends on how wide the time text is, and that text is written later, so the
  // placer is kept on the card along with the label.
  card->clockPlacement = IconBeside(clock->GetTransform(), card->labelAvailabilityTime.Get(), 6);

  // Above the title's row, on the frame's top left corner (the card sets its
  // x by its width), where no title runs under it.
  GameObject* discount = UIChild("ContainerDiscount", t, {-230, 172, -0.4f});
  AddUISprite(discount, kShopCollection, "shopDiscountBadge", 64, 64);
  card->labelDiscount = Text("LabelDiscount", discount->GetTransform(), {0, 0, -0.1f}, 18, 54, 34);
  // The text takes the percentage as an argument; the 0 fills it until the card writes the real
  // one, and the badge stays off meanwhile.
  card->labelDiscount->SetText("ID_SHOP_DISCOUNT", "0");
  discount->SetActive(false);
  card->containerDiscount = discount;
  return root;
}

// ---- Subscription card ---------------------------------------------------------------------

namespace {

GameObject* BuildSubscriptionRow() {
  GameObject* root = UIChild("SubscriptionRewardSlot", nullptr, {0, 0, -0.1f});
  Transform* t = root->GetTransform();
  auto* row = root->AddComponent<UISubscriptionRewardSlot>();
  // The perk pictures at the sizes the rows' scales are set for.
  // The chest perk moves its picture to x -30 of this holder, where the others stand too.
  GameObject* holder = UIChild("IconHolder", t, {-120, 0, 0});
  row->spriteIcon = AddUISprite(UIChild("Icon", holder->GetTransform(), {-30, 0, 0}), kPerksCollection,
                                "iconCurrencyGold");
  Label* description = Text("LabelDescription", t, {-40, 0, 0}, 20, 190, 26);
  AlignLeft(description);
  // Replaces the -40 given when the label was made. Once aligned left, the text starts at its
  // position, so it begins at -125 and its width of 190 ends at 65, just where the period's box
  // (110 wide around 120) begins.
  description->GetTransform()->SetLocalPosition({-125, 0, 0});
  row->labelDescription = description;
  // The period and the timer end inside the list's right side, which cuts what reaches past it.
  row->labelPeriod = Text("LabelPeriod", t, {120, 0, 0}, 16, 110, 22, kGreen);
  // Shares its place with the period label and starts off. It is 120 wide around 120 and so ends
  // at 180, which is half the list's width of 360; a wider timer would be cut.
  GameObject* timer = UIChild("ContainerTimer", t, {120, 0, 0});
  row->containerTimer = timer;
  row->labelTimer = Text("LabelTimer", timer->GetTransform(), {0, 0, 0}, 14, 120, 22);
  timer->SetActive(false);
  root->SetActive(false);
  return root;
}

}  // namespace

GameObject* BuildSubscriptionCard() {
  GameObject* root = UIChild("ShopItemSubscription", nullptr, {0, 0, 0});
  Transform* t = root->GetTransform();
  auto* card = root->AddComponent<UIShopItemSubscription>();
  card->itemLength = 612;
  // Lies in front of the narrower active background, z 0.1 against 0.15. The card holds only this
  // one: switching it off uncovers the other, which needs no handling of its own.
  GameObject* back = UIChild("MainBackground", t, {0, 0, 0.1f});
  AddUISlicedSprite(back, kShopCollection, "shopCardOffer", 590, kCardHeight, 30);
  card->mainBackground = back;
  AddUISlicedSprite(UIChild("ActiveBackground", t, {0, 0, 0.15f}), kShopCollection, "shopCard", 390, kCardHeight, 30);
  card->labelName = Text("LabelName", t, {0, 124, -0.2f}, 28, 360, 34);

  // The perk list: rows from the top, moved by the scroll area.
  GameObject* list = UIChild("PerkList", t, {-40, 100, -0.1f});
  auto* area = list->AddComponent<Engine::UIScrollArea>();
  area->scrollAxes = Engine::UIScrollArea::Axes::YAxis;
  GameObject* content = UIChild("Content", list->GetTransform(), {0, 0, 0});
  area->contentContainer = content->GetTransform();
  area->backgroundUIItem = AddTapArea(UIChild("DragArea", list->GetTransform(), {0, -100, 0.05f}), 360, 200);
  // Has to equal the drag area's height above; otherwise the scroll range and the area that takes
  // the drag would disagree.
  area->SetVisibleAreaLength(200);
  card->scrollArea = area;
  card->rowsParent = content->GetTransform();

  GameObject* badge = UIChild("ContainerTotalBadge", t, {220, 60, -0.3f});
  AddUISprite(badge, kShopCollection, "shopDiscountBadge", 110, 110);
  card->spriteTotalBadgeIcon =
      AddUISprite(UIChild("Icon", badge->GetTransform(), {0, 22, -0.1f}), kPerksCollection, "iconCurrencyDiamond");
  card->labelTotalBadge = Text("LabelTotal", badge->GetTransform(), {0, -14, -0.1f}, 16, 90, 40);
  card->containerTotalBadge = badge;

  GameObject* details = UIChild("ContainerPriceDetails", t, {200, -40, -0.3f});
  card->containerPriceDetails = details;
  card->labelPrice = Text("LabelPrice", details->GetTransform(), {0, 0, 0}, 18, 170, 44);
  // A child of the card and not of the price details, although at the same place, so it can show
  // while the details are switched off.
  card->labelPriceLoading = Text("LabelPriceLoading", t, {200, -40, -0.3f}, 18, 170, 24);
  card->labelPriceLoading->SetTextDirectly("...");
  card->labelPriceLoading->GetGameObject()->SetActive(false);

  GameObject* buy = UIChild("ButtonSubscribe", t, {200, -100, -0.3f});
  AddUISprite(buy, kShopCollection, "shopButtonBuy", 160, 52);
  card->buttonSubscribe = AddTapArea(buy, 160, 52);
  Text("Label", buy->GetTransform(), {0, 2, -0.1f}, 22, 140, 30)->SetText("ID_SUBSCRIBE");

  // This label and the active state label below are centred on the card and 300 wide, which fits
  // the 390 of the narrower active background. Both start off, as a card begins in its
  // unsubscribed look.
  card->labelSubscribed = Text("LabelSubscribed", t, {0, -96, -0.3f}, 26, 300, 32, kGreen);
  card->labelSubscribed->SetText("ID_SUBSCRIBED");
  card->labelSubscribed->GetGameObject()->SetActive(false);
  card->labelActiveState = Text("LabelActiveState", t, {0, 94, -0.3f}, 18, 300, 24, kGreen);
  card->labelActiveState->SetText("ID_SKILLS_ACTIVE");
  card->labelActiveState->GetGameObject()->SetActive(false);

  GameObject* info = UIChild("ContainerAdditionalInformation", t, {0, -118, -0.3f});
  card->containerAdditionalInformation = info;
  // The two links are 160 wide around -90 and 90, so they span -170 to -10 and 10 to 170, leaving
  // 20 between their tap areas. The areas are 24 high, a little more than the text, to be easier
  // to hit.
  GameObject* terms = UIChild("ButtonTerms", info->GetTransform(), {-90, 0, 0});
  Text("Label", terms->GetTransform(), {0, 0, 0}, 14, 160, 20)->SetText("ID_TERMS_OF_SERVICE");
  card->buttonTerms = AddTapArea(terms, 160, 24);
  GameObject* privacy = UIChild("ButtonPrivacy", info->GetTransform(), {90, 0, 0});
  Text("Label", privacy->GetTransform(), {0, 0, 0}, 14, 160, 20)->SetText("ID_PRIVACY_POLICY");
  card->buttonPrivacy = AddTapArea(privacy, 160, 24);
  // Hangs on the card itself, so switching off the additional information leaves this line on; it
  // has to be switched separately.
  card->labelAutoRenewal = Text("LabelAutoRenewal", t, {-60, -136, -0.3f}, 12, 380, 16);
  card->labelAutoRenewal->SetText("ID_SUB_AUTO_RENEWAL");
  return root;
}

// ---- Direct deal card ----------------------------------------------------------------------

GameObject* BuildDirectDealCard() {
  GameObject* root = UIChild("ShopItemDirectDeal", nullptr, {0, 0, 0});
  Transform* t = root->GetTransform();
  auto* card = root->AddComponent<UIShopDirectDeal>();
  card->itemLength = 260;
  AddUISlicedSprite(UIChild("Frame", t, {0, 0, 0.1f}), kShopCollection, "shopCard", 260, kCardHeight, 30);
  card->labelTitle = Text("LabelTitle", t, {0, 118, -0.2f}, 22, 220, 28);
  GameObject* icons = UIChild("Icons", t, {0, 20, -0.1f});
  // All four icons are made at the same spot, and the card shows the one that suits the deal. With
  // the pool's own offset they stand at y 20 + 10 = 30 on the card. Each field is null if its pool
  // template is not registered.
  card->iconSkin = PoolIcon<ItemIconSkin>("SkinIcon", icons->GetTransform(), 0.8f);
  card->iconItem = PoolIcon<ItemIcon>("ItemIcon", icons->GetTransform(), 0.8f);
  card->iconBook = PoolIcon<ItemIconBook>("BookIcon", icons->GetTransform(), 0.8f);
  card->iconResource = PoolIcon<ItemIconResource>("ResourceIcon", icons->GetTransform(), 0.8f);
  card->labelQuantity = Text("LabelQuantity", t, {70, -50, -0.3f}, 26, 90, 32, kGreen);
  GameObject* buy = UIChild("ButtonBuy", t, {0, -110, -0.3f});
  AddUISprite(buy, kShopCollection, "shopButtonBuy", 170, 56);
  card->buttonBuy = AddTapArea(buy, 170, 56);
  card->labelPrice = Text("LabelPrice", buy->GetTransform(), {14, 2, -0.1f}, 26, 110, 34);
  card->spritePriceCurrency = Picture("Currency", buy->GetTransform(), {-40, 2, -0.1f}, "iconCurrencyGold", 34, 34);
  card->pricePlacement = IconBeside(card->spritePriceCurrency->GetTransform(), card->labelPrice.Get(), 6);
  // Occupies the buy button's place and starts off, so the mark is meant to replace the button
  // rather than join it.
  GameObject* bought = UIChild("ContainerPurchased", t, {0, -110, -0.3f});
  AddUISprite(bought, kShopCollection, "shopPurchasedMark", 56, 56);
  bought->SetActive(false);
  card->containerPurchased = bought;
  return root;
}

// ---- Event offer card ----------------------------------------------------------------------

namespace {

GameObject* BuildEventContent(bool big) {
  // One builder serves both sizes. The flag changes the name, the resource picture's x and the
  // amount's font size and width; the pictures set here are samples until the view is filled.
  GameObject* root = UIChild(big ? "EventSubOfferContentBig" : "EventSubOfferContentSmall", nullptr, {0, 0, -0.1f});
  Transform* t = root->GetTransform();
  auto* view = root->AddComponent<UIShopEventSpecialSubOfferContentSlot>();
  // The content picture sits at the atlas's full size: the view's scale table sizes it.
  view->spriteContent = Picture("SpriteContent", t, {0, 0, 0}, "iconCurrencyGold", 120, 120);
  view->spriteResource = AddUISprite(UIChild("SpriteResource", t, {big ? 147.5f : 0, 0, 0}), "Potions",
                                     "resourceBeastFur", 28, 28);
  view->labelAmount = Text("LabelAmount", t, {0, 1, -5}, big ? 24 : 20, big ? 120 : 80, 28);
  // The amount ends where the picture begins.
  if (Engine::TextMesh* mesh = view->labelAmount->TextMesh()) {
    // Anchored at its right end, the amount grows to the left as it gets longer, so more digits do
    // not run into the picture. The anchor and the alignment both have to be right for that.
    mesh->SetAnchor(Engine::TextAnchor::MiddleRight);
    mesh->SetAlignment(Engine::TextAlignment::Right);
  }
  root->SetActive(false);
  return root;
}

// The content views' places are laid out for a sub-offer this much larger.
constexpr float kContentScale = 0.8f;

UIShopEventSpecialSubOffer* SubOffer(Transform* parent, UIShopEventSpecialOffer* card,
                                     UIShopEventSpecialSubOffer::SubOfferSlot slot, Vector3 at, float w, float h) {
  // Indexed by the slot's numeric value, so the names must stay in the enum's order, and a new
  // slot needs a name here or the lookup would run past the array.
  const char* names[] = {"SubOfferBigCenter", "SubOfferSmallLeft", "SubOfferSmallRight"};
  GameObject* root = UIChild(names[static_cast<int>(slot)], parent, at);
  Transform* t = root->GetTransform();
  auto* sub = root->AddComponent<UIShopEventSpecialSubOffer>();
  sub->currentOfferLocation = slot;
  sub->eventSpecialOffer = card;
  Engine::Sprite* background = Picture("StylizedBackground", t, {0, 0, 0.05f}, "shopCardOffer", w, h);
  sub->stylizedBackground = background;
  sub->stylizedBackgroundGrayscale = background->GetGameObject()->AddComponent<SpriteGrayscale>();
  // Covers the lowest 60 of the sub-offer. Its middle is at -h / 2 + 30, which for a height of 250
  // is -95, so it spans -125 to -65. The buy button uses the same middle and is 46 high, which
  // leaves 7 below it.
  sub->gradientMasks[0] = Picture("GradientMask", t, {0, -h / 2 + 30, 0}, "shopFocusDim", w, 60);
  // The content views are placed from the sub-offer's top left.
  // The column of amounts and pictures stands right of the middle, near the top.
  const bool big = slot == UIShopEventSpecialSubOffer::SubOfferSlot::BigCenter;
  Transform* content = UIChild("Content", t, {big ? -124.f : -50.f, big ? 7.f : -6.f, -0.1f})->GetTransform();
  // Scales offsets inside the content as well as sizes: a big view's resource picture, 147.5 from
  // the view's origin, ends up 147.5 * 0.8 = 118 from it on the sub-offer.
  content->SetLocalScale({kContentScale, kContentScale, 1});
  sub->contentParent = content;
  GameObject* dimmer = UIChild("ContainerDimmer", t, {0, -h / 2 + 30, -0.05f});
  sub->containerDimmer = dimmer;
  GameObject* buy = UIChild("ButtonBuy", t, {0, -h / 2 + 30, -0.3f});
  AddUISprite(buy, kShopCollection, "shopButtonBuy", w - 20, 46);
  sub->buttonBuy = AddTapArea(buy, w - 20, 46);
  sub->labelPrice = Text("LabelPrice", buy->GetTransform(), {0, 2, -0.1f}, 20, w - 40, 28);
  GameObject* unavailable = UIChild("ContainerPriceUnavailable", buy->GetTransform(), {0, 2, -0.1f});
  Text("Loading", unavailable->GetTransform(), {0, 0, 0}, 20, w - 40, 28)->SetTextDirectly("...");
  unavailable->SetActive(false);
  sub->containerPriceUnavailable = unavailable;
  // Centred on the whole sub-offer and nearer than the button at -0.3, so the mark shows over
  // everything else once it is switched on.
  GameObject* bought = UIChild("ContainerPurchased", t, {0, 0, -0.4f});
  AddUISprite(bought, kShopCollection, "shopPurchasedMark", 64, 64);
  bought->SetActive(false);
  sub->containerPurchased = bought;
  // Follows the height so that it stays 18 below the top edge: y 107 on the big sub-offer of 250
  // and 87 on the small ones of 210.
  GameObject* vip = UIChild("ContainerVipPoints", t, {0, h / 2 - 18, -0.3f});
  sub->containerVipPoints = vip;
  sub->labelVipPoints = Text("LabelVipPoints", vip->GetTransform(), {10, 0, 0}, 16, 60, 22, kGreen);
  Picture("VipIcon", vip->GetTransform(), {-24, 0, 0}, "shopIconVip", 24, 24);
  sub->vipPointsSource = UIChild("VipPointsSource", vip->GetTransform(), {0, 0, 0})->AddComponent<UIVipPointsSource>();
  return sub;
}

GameObject* BuildEventPictures() {
  GameObject* root = UIChild("EventSpecialOffer_3", nullptr, {0, 0, 0});
  // The object, the sprite collection and the end of the registered path all carry the same name,
  // so a further event's pictures need all three to agree.
  AddUISprite(root, "EventSpecialOffer_3", "subOffer1", 0, 0);
  return root;
}

}  // namespace

GameObject* BuildEventOfferCard() {
  GameObject* root = UIChild("ShopItemEventSpecialOffer", nullptr, {0, 0, 0});
  Transform* t = root->GetTransform();
  auto* card = root->AddComponent<UIShopEventSpecialOffer>();
  AddUISlicedSprite(UIChild("Frame", t, {0, 0, 0.1f}), kShopCollection, "shopCardOffer", 460, kCardHeight, 30);
  using Slot = UIShopEventSpecialSubOffer::SubOfferSlot;
  // The widths fill the frame of 460. The big one spans -95 to 95, and the small ones, 120 wide
  // around -160 and 160, span 100 to 220 on each side, leaving gaps of 5 between them and 10 to
  // the frame's edge.
  card->subOffers.emplace_back(SubOffer(t, card, Slot::BigCenter, {0, -8, -0.1f}, 190, 250));
  card->subOffers.emplace_back(SubOffer(t, card, Slot::SmallLeft, {-160, -20, -0.1f}, 120, 210));
  card->subOffers.emplace_back(SubOffer(t, card, Slot::SmallRight, {160, -20, -0.1f}, 120, 210));

  GameObject* time = UIChild("ContainerTime", t, {0, 134, -0.3f});
  card->containerTime = time;
  card->labelTime = Text("LabelTime", time->GetTransform(), {12, 0, 0}, 18, 340, 24);
  GameObject* clock = UIChild("ContainerClock", time->GetTransform(), {-90, 0, 0});
  AddUISprite(clock, kShopCollection, "iconClock", 24, 24);
  card->containerClock = clock;
  card->clockPlacement = IconBeside(clock->GetTransform(), card->labelTime.Get(), 6);

  // Holds the same sentence in two versions, a small one for the shop and a larger one for the
  // popup. Both are on inside the hidden parent, so one has to be switched off before the parent
  // is shown.
  GameObject* unlock = UIChild("ContainerUnlockCharacter", t, {0, -140, -0.4f});
  card->containerUnlockCharacter = unlock;
  GameObject* shopNote = UIChild("Shop", unlock->GetTransform(), {0, 0, 0});
  Text("Label", shopNote->GetTransform(), {0, 0, 0}, 14, 420, 18, kGreen)->SetText("ID_EVENT_OFFER_UNLOCKS_HERO");
  card->containerUnlockCharacterShop = shopNote;
  GameObject* popupNote = UIChild("Popup", unlock->GetTransform(), {0, -10, 0});
  Text("Label", popupNote->GetTransform(), {0, 0, 0}, 20, 420, 26, kGreen)->SetText("ID_EVENT_OFFER_UNLOCKS_HERO");
  card->containerUnlockCharacterPopup = popupNote;
  unlock->SetActive(false);
  return root;
}

// ---- Double offer popup --------------------------------------------------------------------

void FinishDoubleSpecialOfferPopup(GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  Engine::UIItem* close = HandMotionToScreen(popup);
  Transform* t = root.GetTransform();
  // Behind the container, over the whole screen: its alpha darkens what lies behind.
  Engine::SlicedSprite* background =
      AddUISlicedSprite(UIChild("SpriteBackground", t, {0, 0, 0.5f}), kShopCollection, "shopDimmer", 2600, 1500);
  // Starts fully transparent, so the screen does not darken until the alpha is raised through the
  // sprite handed to the tweens below.
  background->SetColor(Engine::Color::FromBytes(0, 0, 0, 0));
  // Uses the panel's own content when there is one; otherwise an empty container is made, so the
  // pack's parent and the tweens always have something to hang on.
  GameObject* container = popup && popup->Content ? popup->Content.Get() : UIChild("ContainerDoubleOffer", t, {0, 0, 0});
  GameObject* parent = UIChild("DiamondPack", container->GetTransform(), {0, -20, -0.3f});
  auto* controller = root.AddComponent<DoubleSpecialOfferPopupController>();
  auto* tweens = root.AddComponent<DoubleSpecialOfferPopupTweens>();
  controller->popupController = popup;
  controller->tweensController = tweens;
  controller->buttonClose = close;
  controller->diamondPackParent = parent->GetTransform();
  // Only the template's path is handed over; the pack itself is not made here but left to the
  // controller, under the parent set above.
  controller->diamondPackTemplate = UIShopItemsController::DiamondPackTemplate;
  // The close button slides down onto the frame's top right corner, where the frame had it.
  if (close) {
    Transform* b = close->GetTransform();
    // Read, like the parent below, before the button is moved under the anchor, since both
    // describe where the button stood in the frame.
    const Engine::Vector3 corner = b->LocalPosition();
    // Lowered by ePosButtonClose so that the button at that local height is back at the corner's.
    // With a corner at 200 and a value of 30, say, the anchor is at 170, and 170 + 30 gives 200
    // again.
    Transform* anchor = UIChild("AnchorButtonClose", b->Parent(),
                                {corner.x - 43, corner.y - tweens->ePosButtonClose, corner.z})->GetTransform();
    b->SetParent(anchor, false);
  }
  tweens->popupController = controller;
  tweens->spriteBackground = background;
  tweens->containerDoubleOffer = container->GetTransform();
  // A popup without a close button leaves this field unset, and the anchor above is not made
  // either.
  if (close) tweens->buttonClose = close->GetTransform();
}

void RegisterShopOfferCardTemplates() {
  // Paths come from the classes that ask for the templates, so the two sides cannot drift apart.
  // What is passed is the builder, not a finished object.
  Engine::Templates::Register(UIShopItemSpecialOffer::RewardSlotTemplate, BuildRewardSlot);
  Engine::Templates::Register(UISpecialOfferRewardSlot::ParticlesTemplate, BuildRewardSlotParticles);
  // The pool is looked up inside the function, so the answer depends on what is registered when it
  // runs and not on the order of the registrations here.
  Engine::Templates::Register(UISpecialOfferRewardSlot::ItemIconTemplate, [] { return RewardSlotIcon<ItemIcon>("ItemIcon"); });
  Engine::Templates::Register(UISpecialOfferRewardSlot::SkinIconTemplate,
                              [] { return RewardSlotIcon<ItemIconSkin>("SkinIcon"); });
  Engine::Templates::Register(UISpecialOfferRewardSlot::ResourceIconTemplate,
                              [] { return RewardSlotIcon<ItemIconResource>("ResourceIcon"); });
  Engine::Templates::Register(UIShopItemsController::SpecialOfferTemplate, BuildSpecialOfferCard);
  Engine::Templates::Register(UIShopItemSubscription::RowTemplate, BuildSubscriptionRow);
  Engine::Templates::Register(UIShopItemsController::SubscriptionTemplate, BuildSubscriptionCard);
  Engine::Templates::Register(UIShopItemsController::DirectDealTemplate, BuildDirectDealCard);
  // Two paths share one builder; the functions without arguments fix the flag for each.
  Engine::Templates::Register(UIShopEventSpecialSubOffer::BigContentTemplate, [] { return BuildEventContent(true); });
  Engine::Templates::Register(UIShopEventSpecialSubOffer::SmallContentTemplate, [] { return BuildEventContent(false); });
  Engine::Templates::Register(UIShopItemsController::EventOfferTemplate, BuildEventOfferCard);
  Engine::Templates::Register(std::string(UIShopEventSpecialSubOffer::BundledPicturesFolder) + "EventSpecialOffer_3",
                              BuildEventPictures);
}

}  // namespace Quenthal

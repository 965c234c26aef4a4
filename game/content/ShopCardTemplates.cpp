#include "game/content/ShopCardTemplates.h"

#include <array>
#include <cmath>
#include <string>

#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/ShopOfferCardTemplates.h"
#include "game/content/ShopPopupContent.h"
#include "game/content/UIParts.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "screens/shop/UIShopItemChest.h"
#include "screens/shop/UIShopItemDiamondPack.h"
#include "screens/shop/UIShopItemGoldPack.h"
#include "screens/shop/UIShopItemRubyPack.h"
#include "screens/shop/UIShopItemSkipTokens.h"
#include "screens/shop/UIShopItemsController.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;

constexpr float kCardHeight = 300, kCardBorder = 30;
const Engine::Color kCaptionColor = Engine::Color::FromBytes(255, 243, 212, 255);
const Engine::Color kOutlineColor = Engine::Color::FromBytes(42, 24, 50, 255);

struct CardParts {
  GameObject* root;
  Orvandel::Localization::TextMeshOutline* caption;
  Engine::UIItem* tap;
  Transform* icon;
};

// A framed card of `width` with its picture above its caption.
CardParts Card(const char* name, float width, const char* frame, const char* icon, float iconSize) {
  // On the UI layer like its parts: the tap area sits on the root, and only
  // the UI camera's layer takes taps.
  GameObject* root = UIChild(name, nullptr, {0, 0, 0});
  Transform* t = root->GetTransform();
  AddUISlicedSprite(UIChild("Frame", t, {0, 0, 0}), kShopCollection, frame, width, kCardHeight, kCardBorder);
  GameObject* picture = UIChild("Icon", t, {0, 30, -0.1f});
  AddUISprite(picture, kShopCollection, icon, iconSize, iconSize);
  auto* caption = AddUILabel(UIChild("Caption", t, {0, -90, -0.2f}), 40, width - 40, 52);
  caption->SetColor(kCaptionColor);
  caption->SetOutlineColor(kOutlineColor);
  Engine::UIItem* tap = AddTapArea(root, width, kCardHeight);
  return {root, caption, tap, picture->GetTransform()};
}

template <class T>
T* WithCard(const CardParts& parts, float length) {
  auto* card = parts.root->AddComponent<T>();
  card->labelCaption = parts.caption;
  card->itemLength = length;
  return card;
}

template <class T>
void BuyOnTap(const CardParts& parts, T* card) {
  parts.tap->OnClick.Add(Engine::Delegate<void()>::Bind(card, &T::TryToBuy));
}

using Label = Orvandel::Localization::TextMeshOutline;
const Engine::Color kVipGreen = Engine::Color::FromBytes(131, 255, 96, 255);

Label* Text(const char* name, Transform* parent, Engine::Vector3 at, int pixels, float width, float height) {
  Label* label = AddUILabel(UIChild(name, parent, at), pixels, width, height);
  label->SetColor(kCaptionColor);
  label->SetOutlineColor(kOutlineColor);
  return label;
}

// The parts every currency pack shows: a title over the card, a shine
// behind the picture, sparkles per size, and the price row at the foot.
struct PackParts {
  Label* title;
  Engine::Sprite* icon;
  Engine::Sprite* shine;
  Label* price;
  GameObject* priceRow;
};

PackParts Pack(const CardParts& parts, bool currencyPrice, const char* currencyIcon) {
  Transform* t = parts.root->GetTransform();
  Label* title = Text("Title", t, {0, 118, -0.2f}, 26, 230, 34);
  Engine::Sprite* shine = AddUISprite(UIChild("Shine", t, {0, 30, -0.05f}), kShopCollection, "shopCardShine", 190, 190);
  GameObject* priceRow = UIChild("ButtonBuy", t, {0, -122, -0.3f});
  AddUISprite(priceRow, kShopCollection, "shopButtonBuy", 170, 50);
  Label* price = Text("LabelPrice", priceRow->GetTransform(), {currencyPrice ? 14.0f : 0.0f, 2, -0.1f}, 26, 130, 34);
  if (currencyPrice)
    AddUISprite(UIChild("Currency", priceRow->GetTransform(), {-46, 2, -0.1f}), kShopCollection, currencyIcon, 34, 34);
  parts.caption->GetTransform()->SetLocalPosition({0, -70, -0.2f});
  return {title, parts.icon->GetGameObject()->GetComponent<Engine::Sprite>(), shine, price, priceRow};
}

// One container of sparkles per size, placed round the picture by size.
template <size_t N>
void Sparkles(Transform* t, std::array<Engine::Handle<GameObject>, N>& containers) {
  for (size_t i = 0; i < N; ++i) {
    GameObject* c = UIChild(("Particles" + std::to_string(i)).c_str(), t, {0, 30, -0.15f});
    const size_t count = 2 + i % 4;
    for (size_t k = 0; k < count; ++k) {
      const float angle = 0.8f + 6.2832f * static_cast<float>(k) / static_cast<float>(count);
      AddUISprite(UIChild("Spark", c->GetTransform(), {58 * std::cos(angle), 50 * std::sin(angle), 0}), "Hud",
                  "flyInSpark", 22, 22);
    }
    c->SetActive(false);
    containers[i] = c;
  }
}

// The "+N" VIP points of a real-money purchase, at the card's top right.
GameObject* VipPoints(Transform* t, Label*& label) {
  GameObject* vip = UIChild("ContainerVipPoints", t, {78, 84, -0.3f});
  AddUISprite(UIChild("VipIcon", vip->GetTransform(), {-26, 0, 0}), kShopCollection, "shopIconVip", 32, 32);
  label = Text("LabelVipPoints", vip->GetTransform(), {14, 0, 0}, 20, 60, 26);
  label->SetColor(kVipGreen);
  return vip;
}

GameObject* NoPrice(GameObject* priceRow) {
  GameObject* none = UIChild("ContainerNoPrice", priceRow->GetTransform(), {0, 2, -0.1f});
  Text("Loading", none->GetTransform(), {0, 0, 0}, 22, 130, 30)->SetTextDirectly("...");
  none->SetActive(false);
  return none;
}

GameObject* Ribbon(Transform* t, const char* name, const char* key) {
  GameObject* ribbon = UIChild(name, t, {-60, 146, -0.45f});
  AddUISprite(ribbon, kShopCollection, "shopRibbon", 140, 36);
  Text("Label", ribbon->GetTransform(), {0, 1, -0.1f}, 18, 120, 26)->SetText(key);
  ribbon->SetActive(false);
  return ribbon;
}

// Links the parts every pack card shows; answers the price row.
template <class T>
GameObject* LinkPack(T* card, const CardParts& parts, bool currencyPrice) {
  const PackParts pack = Pack(parts, currencyPrice, "iconCurrencyDiamond");
  card->labelTitle = pack.title;
  card->spriteIcon = pack.icon;
  card->spriteShine = pack.shine;
  card->labelPrice = pack.price;
  if constexpr (requires { card->containersParticles; }) Sparkles(parts.root->GetTransform(), card->containersParticles);
  return pack.priceRow;
}

// A real-money pack's no-price object and VIP points with their marker.
template <class T>
GameObject* LinkStorePrice(T* card, const CardParts& parts, GameObject* priceRow) {
  card->containerNoPrice = NoPrice(priceRow);
  Label* vipLabel = nullptr;
  GameObject* vip = VipPoints(parts.root->GetTransform(), vipLabel);
  card->labelVipPoints = vipLabel;
  card->vipPointsSource = UIChild("VipPointsSource", vip->GetTransform(), {0, 0, 0})->AddComponent<UIVipPointsSource>();
  return vip;
}

GameObject* DiamondPackCard() {
  const CardParts parts = Card("ShopItemDiamondPack", 260, "shopCard", "shopDiamondPackSmall", 130);
  auto* card = WithCard<UIShopItemDiamondPack>(parts, 260);
  Transform* t = parts.root->GetTransform();
  GameObject* priceRow = LinkPack(card, parts, false);
  card->containerVipPoints = LinkStorePrice(card, parts, priceRow);
  card->diamondIcon = parts.icon;
  // The free pack's video look: "free" and a video icon in the price row.
  GameObject* video = UIChild("ContainerVideo", priceRow->GetTransform(), {0, 2, -0.1f});
  AddUISprite(UIChild("VideoIcon", video->GetTransform(), {-48, 0, 0}), "Chests", "chestButtonVideo", 36, 30);
  Text("LabelFree", video->GetTransform(), {14, 0, 0}, 26, 110, 34)->SetText("ID_FREE");
  video->SetActive(false);
  card->containerVideo = video;
  GameObject* mask = UIChild("MaskVideoUnavailable", t, {0, 0, -0.5f});
  AddUISlicedSprite(mask, kShopCollection, "shopCardMask", 260, kCardHeight, kCardBorder);
  mask->SetActive(false);
  card->maskVideoUnavailable = mask;
  card->badgeBestOffer = Ribbon(t, "BadgeBestOffer", "ID_BEST_OFFER");
  card->badgeMostPopular = Ribbon(t, "BadgeMostPopular", "ID_MOST_POPULAR");
  // The double offer: was and now beside the countdown, over a warmer card.
  card->containerQuantityDetails = parts.caption->GetGameObject();
  GameObject* offer = UIChild("ContainerDoubleOffer", t, {0, 0, -0.25f});
  Transform* o = offer->GetTransform();
  card->spriteBackgroundFrame = t->Find("Frame")->GetGameObject()->GetComponent<Engine::Sprite>();
  card->spriteBackgroundIcon = card->spriteShine;
  card->labelWas = Text("LabelWas", o, {-60, 40, 0}, 30, 110, 40);
  card->labelWas->SetColor(Engine::Color::FromBytes(190, 170, 200, 255));
  // The picture points left; mirrored it points from the old amount to the new one.
  GameObject* arrow = UIChild("Arrow", o, {0, 40, 0});
  AddUISprite(arrow, "Chests", "chestRewardArrow", 30, 30);
  arrow->GetTransform()->SetLocalScale({-1, 1, 1});
  card->labelIsNow = Text("LabelIsNow", o, {64, 40, 0}, 40, 120, 50);
  card->labelDoubleOfferTime = Text("LabelTime", o, {0, -60, 0}, 24, 220, 30);
  offer->SetActive(false);
  card->containerDoubleOffer = offer;
  BuyOnTap(parts, card);
  return parts.root;
}

GameObject* RubyPackCard() {
  const CardParts parts = Card("ShopItemRubyPack", 260, "shopCard", "shopRubyPackSmall", 130);
  auto* card = WithCard<UIShopItemRubyPack>(parts, 260);
  LinkStorePrice(card, parts, LinkPack(card, parts, false));
  card->rubyIcon = parts.icon;
  BuyOnTap(parts, card);
  return parts.root;
}

GameObject* ChestCard() {
  const CardParts parts = Card("ShopItemChest", 260, "shopCard", "shopChestSmallItems", 150);
  auto* card = WithCard<UIShopItemChest>(parts, 260);
  Transform* t = parts.root->GetTransform();
  card->containerFrame = t->Find("Frame")->GetGameObject();
  card->spriteChest = parts.icon->GetGameObject()->GetComponent<Engine::Sprite>();
  card->containerParticles = UIChild("ContainerParticles", t, {0, 30, -0.15f});
  // The price with its currency's icon, and the card stack of the best guaranteed rarity.
  card->spriteCurrency = AddUISprite(UIChild("Currency", t, {-50, -90, -0.3f}), kShopCollection, "iconCurrencyDiamond",
                                     40, 40);
  card->labelPrice = parts.caption;
  // The icon's centre half its width and a little gap left of the price's text.
  auto* placer = card->spriteCurrency->GetGameObject()->AddComponent<UIObjectPositionToTextMesh>();
  placer->label = parts.caption->TextMesh();
  placer->tSprite = card->spriteCurrency->GetTransform();
  placer->offsetValue = 24;
  card->pricePlacement = placer;
  GameObject* guaranteed = UIChild("ContainerGuaranteedLabels", t, {80, 100, -0.3f});
  card->containerGuaranteedLabels = guaranteed;
  card->spriteRarity = AddUISprite(UIChild("Rarity", guaranteed->GetTransform(), {0, 0, 0}), kShopCollection,
                                   "cardsStackRare", 52, 52);
  // A little left of the stack, so the word stays inside the frame's rims.
  card->labelGuaranteed = AddUILabel(UIChild("Guaranteed", guaranteed->GetTransform(), {-14, -34, -0.1f}), 18, 90, 24);
  card->labelGuaranteed->SetText("ID_GUARANTEED");
  // The rarity's name stands left of the card stack, clear of it however long it runs;
  // it goes with the stack, so the enlarged copy, which shows its guarantees in its own box, drops both.
  card->labelTooltip = AddUILabel(UIChild("Tooltip", guaranteed->GetTransform(), {-108, 8, 0}), 16, 150, 22);
  card->containerTweenContentButtonBuy = parts.caption->GetTransform();
  card->buttonBuy = parts.tap;
  return parts.root;
}

GameObject* GoldPackCard() {
  const CardParts parts = Card("ShopItemGoldPack", 260, "shopCard", "shopGoldPackSmall", 130);
  auto* card = WithCard<UIShopItemGoldPack>(parts, 260);
  card->buttonBuy = LinkPack(card, parts, true);
  card->goldIcon = parts.icon;
  GameObject* bought = UIChild("ContainerPurchased", parts.root->GetTransform(), {0, -122, -0.3f});
  AddUISprite(bought, kShopCollection, "shopPurchasedMark", 60, 60);
  bought->SetActive(false);
  card->containerPurchased = bought;
  // Over the whole card while the day's gold packs are used up.
  GameObject* mask = UIChild("UnavailableMask", parts.root->GetTransform(), {0, 0, -0.5f});
  AddUISlicedSprite(mask, kShopCollection, "shopCardMask", 260, kCardHeight, kCardBorder);
  mask->SetActive(false);
  card->unavailableMask = mask;
  BuyOnTap(parts, card);
  return parts.root;
}

GameObject* SkipTokensCard() {
  const CardParts parts = Card("ShopItemSkipTokens", 260, "shopCard", "shopSkipBattleSmall", 130);
  auto* card = WithCard<UIShopItemSkipTokens>(parts, 260);
  Transform* t = parts.root->GetTransform();
  LinkPack(card, parts, true);
  card->baseIcon = parts.icon;
  // The balance box over the card, on the medium pack in the hub's shop.
  GameObject* balance = UIChild("ContainerCurrentValue", t, {0, 176, -0.3f});
  AddUISlicedSprite(balance, kShopCollection, "shopBanner", 150, 40, 12);
  GameObject* icon = UIChild("CurrentValueIcon", balance->GetTransform(), {-46, 0, -0.1f});
  AddUISprite(icon, kShopCollection, "shopIconSkipTokens", 34, 34);
  card->currentValueIcon = icon->GetTransform();
  card->labelCurrentValue = Text("LabelCurrentValue", balance->GetTransform(), {16, 1, -0.1f}, 24, 90, 30);
  balance->SetActive(false);
  card->containerCurrentValue = balance;
  BuyOnTap(parts, card);
  return parts.root;
}

}  // namespace

void RegisterShopCardTemplates() {
  using L = UIShopItemsController;
  Engine::Templates::Register(L::DiamondPackTemplate, DiamondPackCard);
  Engine::Templates::Register(L::ChestTemplate, ChestCard);
  Engine::Templates::Register(L::GoldPackTemplate, GoldPackCard);
  Engine::Templates::Register(L::RubyPackTemplate, RubyPackCard);
  Engine::Templates::Register(L::SkipTokensTemplate, SkipTokensCard);
  RegisterShopOfferCardTemplates();
}

}  // namespace Quenthal

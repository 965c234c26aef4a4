#include "game/content/ShopCardTemplates.h"

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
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
  GameObject* root = GameObject::Create(name);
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

// A marker the VIP points of the card's purchase fly from.
UIVipPointsSource* Marker(const CardParts& parts) {
  return UIChild("VipPointsSource", parts.root->GetTransform(), {0, 120, -0.3f})->AddComponent<UIVipPointsSource>();
}

template <class T>
void BuyOnTap(const CardParts& parts, T* card) {
  parts.tap->OnClick.Add(Engine::Delegate<void()>::Bind(card, &T::TryToBuy));
}

GameObject* DiamondPackCard() {
  const CardParts parts = Card("ShopItemDiamondPack", 260, "shopCard", "shopIconDiamond", 130);
  auto* card = WithCard<UIShopItemDiamondPack>(parts, 260);
  card->diamondIcon = parts.icon;
  card->vipPointsSource = Marker(parts);
  BuyOnTap(parts, card);
  return parts.root;
}

GameObject* RubyPackCard() {
  const CardParts parts = Card("ShopItemRubyPack", 260, "shopCard", "shopIconRuby", 130);
  auto* card = WithCard<UIShopItemRubyPack>(parts, 260);
  card->rubyIcon = parts.icon;
  card->vipPointsSource = Marker(parts);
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
  GameObject* guaranteed = UIChild("ContainerGuaranteedLabels", t, {80, 100, -0.3f});
  card->containerGuaranteedLabels = guaranteed;
  card->spriteRarity = AddUISprite(UIChild("Rarity", guaranteed->GetTransform(), {0, 0, 0}), kShopCollection,
                                   "cardsStackRare", 52, 52);
  card->labelGuaranteed = AddUILabel(UIChild("Guaranteed", guaranteed->GetTransform(), {0, -34, -0.1f}), 18, 90, 24);
  card->labelGuaranteed->SetText("ID_GUARANTEED");
  card->labelTooltip = AddUILabel(UIChild("Tooltip", t, {0, 108, -0.3f}), 16, 150, 22);
  card->containerTweenContentButtonBuy = parts.caption->GetTransform();
  card->buttonBuy = parts.tap;
  return parts.root;
}

GameObject* GoldPackCard() {
  const CardParts parts = Card("ShopItemGoldPack", 260, "shopCard", "shopGoldPackSmall", 130);
  auto* card = WithCard<UIShopItemGoldPack>(parts, 260);
  card->goldIcon = parts.icon;
  card->spriteIcon = parts.icon->GetGameObject()->GetComponent<Engine::Sprite>();
  card->buttonBuy = parts.tap->GetGameObject();
  // Over the whole card while the day's gold packs are used up.
  GameObject* mask = UIChild("UnavailableMask", parts.root->GetTransform(), {0, 0, -0.5f});
  AddUISlicedSprite(mask, kShopCollection, "shopCardMask", 260, kCardHeight, kCardBorder);
  mask->SetActive(false);
  card->unavailableMask = mask;
  BuyOnTap(parts, card);
  return parts.root;
}

GameObject* SkipTokensCard() {
  const CardParts parts = Card("ShopItemSkipTokens", 260, "shopCard", "shopIconSkipTokens", 130);
  auto* card = WithCard<UIShopItemSkipTokens>(parts, 260);
  card->currentValueIcon = parts.icon;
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

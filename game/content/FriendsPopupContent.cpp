#include "game/content/FriendsPopupContent.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/ShopPopupContent.h"
#include "game/content/UIParts.h"
#include "screens/shop/UIShopDirectDeal.h"
#include "screens/shop/UIShopItemChest.h"
#include "screens/shop/UIShopItemGoldPack.h"
#include "screens/social/FriendsPopupController.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;

constexpr float kWidth = 1000, kHeight = 600;
constexpr float kCardWidth = 260, kCardHeight = 320, kCardBorder = 30, kCardGap = 300;
constexpr float kCardsY = -50, kInfoY = 170;
constexpr const char* kHeart = "iconCurrencyHeart";
const Engine::Color kCaptionColor = Engine::Color::FromBytes(255, 243, 212, 255);
const Engine::Color kOutlineColor = Engine::Color::FromBytes(42, 24, 50, 255);

Label* Text(const char* name, Transform* parent, Engine::Vector3 at, int pixels, float width, float height) {
  Label* label = LabelAt(name, parent, at, pixels, width, height);
  label->SetColor(kCaptionColor);
  label->SetOutlineColor(kOutlineColor);
  return label;
}

// What every friend card shows: its frame, title and picture, and at its
// foot a buy button with the heart price or, once bought, the stamp.
struct FriendCard {
  GameObject* root;
  Label* title;
  Engine::Sprite* picture;
  GameObject* button;
  Engine::UIItem* tap;
  Label* price;
  Engine::Sprite* heart;
  GameObject* purchased;
};

FriendCard Card(const char* name, Transform* parent, float x, const std::string& collection, const char* sprite,
                float pictureSize) {
  FriendCard c{};
  c.root = UIChild(name, parent, {x, kCardsY, -0.1f});
  Transform* t = c.root->GetTransform();
  AddUISlicedSprite(UIChild("Frame", t, {0, 0, 0}), kShopCollection, "shopCard", kCardWidth, kCardHeight, kCardBorder);
  c.title = Text("LabelTitle", t, {0, 128, -0.2f}, 24, kCardWidth - 30, 30);
  c.picture = AddUISprite(UIChild("Icon", t, {0, 30, -0.1f}), collection, sprite, pictureSize, pictureSize);
  c.button = UIChild("ButtonBuy", t, {0, -120, -0.3f});
  AddUISprite(c.button, kShopCollection, "shopButtonBuy", 170, 56);
  c.tap = AddTapArea(c.button, 170, 56);
  c.heart = AddUISprite(UIChild("Heart", c.button->GetTransform(), {-44, 2, -0.1f}), kShopCollection, kHeart, 36, 36);
  c.price = Text("LabelPrice", c.button->GetTransform(), {16, 2, -0.1f}, 28, 100, 34);
  c.purchased = UIChild("ContainerPurchased", t, {0, -120, -0.3f});
  AddUISprite(c.purchased, kShopCollection, "shopPurchasedMark", 60, 60);
  c.purchased->SetActive(false);
  return c;
}

void GoldPackCard(FriendsPopupController& screen, Transform* shop) {
  const FriendCard c = Card("FriendShopGold", shop, -kCardGap, kShopCollection, "shopGoldPackLarge", 140);
  auto* card = c.root->AddComponent<UIShopItemGoldPack>();
  card->labelCaption = Text("LabelQuantity", c.root->GetTransform(), {0, -60, -0.2f}, 34, kCardWidth - 40, 40);
  card->labelTitle = c.title;
  card->labelPrice = c.price;
  card->spriteIcon = c.picture;
  card->goldIcon = c.picture->GetTransform();
  card->buttonBuy = c.button;
  card->containerPurchased = c.purchased;
  c.tap->OnClick.Add(Engine::Delegate<void()>::Bind(card, &UIShopItemGoldPack::TryToBuy));
  screen.itemGoldPack = card;
}

void TicketsCard(FriendsPopupController& screen, Transform* shop) {
  const FriendCard c = Card("FriendShopTickets", shop, 0, "Icons", "iconCurrencyTicketSurvival", 120);
  auto* card = c.root->AddComponent<UIShopDirectDeal>();
  // The friends look keeps the template's title and picture.
  c.title->SetText("ID_TICKETS_SURVIVAL");
  card->labelTitle = c.title;
  card->labelQuantity = Text("LabelQuantity", c.root->GetTransform(), {0, -60, -0.2f}, 34, kCardWidth - 40, 40);
  card->labelPrice = c.price;
  card->spritePriceCurrency = c.heart;
  card->buttonBuy = c.tap;
  card->containerPurchased = c.purchased;
  screen.itemDirectDeal = card;
}

void ChestCard(FriendsPopupController& screen, Transform* shop) {
  const FriendCard c = Card("FriendShopChest", shop, kCardGap, kShopCollection, "shopChestBigItems", 160);
  auto* card = c.root->AddComponent<UIShopItemChest>();
  Transform* t = c.root->GetTransform();
  card->containerFrame = t->Find("Frame")->GetGameObject();
  card->labelTitle = c.title;
  card->spriteChest = c.picture;
  card->containerParticles = UIChild("ContainerParticles", t, {0, 30, -0.15f});
  card->spriteCurrency = c.heart;
  card->labelPrice = c.price;
  GameObject* guaranteed = UIChild("ContainerGuaranteedLabels", t, {72, 80, -0.3f});
  card->containerGuaranteedLabels = guaranteed;
  card->spriteRarity = AddUISprite(UIChild("Rarity", guaranteed->GetTransform(), {0, 0, 0}), kShopCollection,
                                   "cardsStackRare", 52, 52);
  card->labelGuaranteed = AddUILabel(UIChild("Guaranteed", guaranteed->GetTransform(), {0, -34, -0.1f}), 18, 90, 24);
  card->labelGuaranteed->SetText("ID_GUARANTEED");
  card->containerTweenContentButtonBuy = c.button->GetTransform();
  card->buttonBuy = c.tap;
  card->containerPurchased = c.purchased;
  screen.itemChest = card;
}

void FinishFriends(GameObject& root) {
  auto* screen = root.AddComponent<FriendsPopupController>();
  screen->tweensController = root.AddComponent<FriendsPopupTweens>();
  auto* popup = root.GetComponent<PopupController>();
  if (!popup || !popup->Content) return;
  Transform* panel = popup->Content->GetTransform();

  GameObject* noData = UIChild("NoDataAvailable", panel, {0, 0, -0.2f});
  Text("Label", noData->GetTransform(), {0, 0, 0}, 32, kWidth - 200, 40)->SetText("ID_FRIEND_SHOP_NO_DATA");
  noData->SetActive(false);
  screen->noDataAvailable = noData;

  // Built hidden: the cards bind their buttons as the tab first shows.
  GameObject* shop = UIChild("ContainerShop", panel, {0, 0, -0.2f});
  shop->SetActive(false);
  screen->containerShop = shop;
  Transform* s = shop->GetTransform();

  GameObject* received = UIChild("ReceivedToday", s, {-300, kInfoY, 0});
  Transform* r = received->GetTransform();
  Label* caption = Text("Caption", r, {-90, 0, 0}, 24, 240, 30);
  AlignLeft(caption);
  caption->SetText("ID_HEARTS_RECEIVED_TODAY");
  AddUISprite(UIChild("Heart", r, {120, 0, -0.1f}), kShopCollection, kHeart, 40, 40);
  screen->labelDailyMax = Text("LabelDailyMax", r, {180, 0, 0}, 26, 90, 32);

  GameObject* timer = UIChild("NextItems", s, {300, kInfoY, 0});
  AddUISprite(UIChild("Clock", timer->GetTransform(), {-100, 0, -0.1f}), kShopCollection, "iconClock", 40, 40);
  // Read from the clock on, however long the time.
  screen->labelNextItems = Text("LabelNextItems", timer->GetTransform(), {-70, 0, 0}, 26, 200, 32);
  AlignLeft(screen->labelNextItems.Get());

  GoldPackCard(*screen, s);
  TicketsCard(*screen, s);
  ChestCard(*screen, s);
}

}  // namespace

void RegisterFriendsPopupTemplate() {
  RegisterPopupTemplate("VARNPopupFriends", TitledPanel("ID_FRIENDS", kWidth, kHeight), FinishFriends);
}

}  // namespace Quenthal

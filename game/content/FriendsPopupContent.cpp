/*
 * Registers the friends popup and the template for one line of its list, and builds both.
 * FinishFriends adds the screen's controller and tweens, then lays out five tabs, the scrolling
 * list, a shop of three cards and the foot buttons, storing handles to them in the controller. The
 * list gets no lines here: the controller receives the rows' parent and the name of the line
 * template. Parts that depend on the tab or on the player's data are mostly built hidden, and the
 * tweens prepare the panel after all of it exists.
 */
#include "game/content/FriendsPopupContent.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/ClanViewParts.h"
#include "game/content/PanelPopupParts.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/ShopPopupContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/shop/UIShopDirectDeal.h"
#include "screens/shop/UIShopItemChest.h"
#include "screens/shop/UIShopItemGoldPack.h"
#include "screens/social/FriendEntry_FriendsPopupController.h"
#include "screens/social/FriendsPopupController.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;

constexpr const char* kFriendsCollection = "Friends";
constexpr float kWidth = 1000, kHeight = 600;
// Five tabs 184 apart stand at x -368 to 368. At 172 wide they leave 12 between neighbours and
// reach 454 to either side, inside the panel's half width of 500.
constexpr float kTabsY = 180, kTabWidth = 172, kTabHeight = 50, kTabGap = 184;
constexpr float kInfoY = 134;
// kListTop is the centre of the first line, not the window's upper edge. That edge is half a line
// higher, at 94 + 29 = 123, and a window of 330 ends at -207.
constexpr float kListTop = 94, kListWindow = 330;
constexpr float kLineWidth = 900, kLineHeight = 58;
constexpr float kFootY = -247;
// Cards 300 apart and 260 wide leave gaps of 40, and the row of three spans -430 to 430.
constexpr float kCardWidth = 260, kCardHeight = 320, kCardBorder = 30, kCardGap = 300;
constexpr float kCardsY = -62;
constexpr const char* kHeart = "iconCurrencyHeart";
const Color kCaptionColor = Color::FromBytes(255, 243, 212, 255);
const Color kOutlineColor = Color::FromBytes(42, 24, 50, 255);
const Color kLineColor = Color::FromBytes(70, 92, 140, 255);
const Color kListColor = Color::FromBytes(38, 46, 78, 255);

Label* Text(const char* name, Transform* parent, Engine::Vector3 at, int pixels, float width, float height) {
  Label* label = LabelAt(name, parent, at, pixels, width, height);
  label->SetColor(kCaptionColor);
  label->SetOutlineColor(kOutlineColor);
  return label;
}

// A sliced button with its caption; the tap area is on the button's object.
Engine::UIItem* Button(const char* name, Transform* parent, Engine::Vector3 at, const char* sprite, const char* key,
                       float width, float height, int pixels = 22) {
  // The face is a child set behind the caption, and the caption's box is 16 narrower and 12 lower
  // than the button: a 220 by 56 button gives its text 204 by 44.
  GameObject* button = UIChild(name, parent, at);
  AddUISlicedSprite(UIChild("Background", button->GetTransform(), {0, 0, 0.1f}), kUICollection, sprite, width,
                    height, 20);
  LabelAt("Label", button->GetTransform(), {0, 0, -0.1f}, pixels, width - 16, height - 12)->SetText(key);
  return AddTapArea(button, width, height);
}

// ---- the line -------------------------------------------------------------------------------

GameObject* BuildFriendEntry() {
  // The line is created without a parent, so its layer is set on it directly.
  GameObject* root = GameObject::Create("FriendEntry");
  root->SetLayer(kUILayer);
  Transform* r = root->GetTransform();
  auto* line = root->AddComponent<FriendEntry_FriendsPopupController>();
  AddUISlicedSprite(UIChild("Background", r, {0, 0, 0.2f}), kUICollection, "buttonSlicedBigBW", kLineWidth,
                    kLineHeight, 14)
      ->SetColor(kLineColor);

  // The frame and the VIP badge hang under the avatar's object and move and hide with it. Both
  // start hidden. The tap area is 54 square, the size of the frame and not of the 48 picture, so
  // the frame's rim can be tapped too.
  GameObject* avatarBox = UIChild("Avatar", r, {-kLineWidth / 2 + 34, 0, -0.1f});
  line->avatar = AddUISprite(avatarBox, kAvatarsCollection, "playerAvatarSimple1", 48, 48);
  GameObject* frame = UIChild("AvatarFrame", avatarBox->GetTransform(), {0, 0, -0.05f});
  line->avatarFrame = AddUISlicedSprite(frame, kAvatarsCollection, "playerAvatarFrameType0", 54, 54, 8);
  frame->SetActive(false);
  GameObject* vip = UIChild("VipBadge", avatarBox->GetTransform(), {20, -18, -0.1f});
  AddUISprite(vip, kAvatarsCollection, "playerAvatarVipBadge", 26, 26);
  line->vipLvl = LabelAt("VipLevel", vip->GetTransform(), {0, 0, -0.1f}, 14, 22, 18);
  vip->SetActive(false);
  line->vipBadge = vip;
  line->buttonProfile = AddTapArea(avatarBox, 54, 54);

  // Both status dots share one place, and a new line starts with the online one showing. Whoever
  // changes the state has to switch both objects.
  GameObject* online = UIChild("OnlineStatus", r, {-kLineWidth / 2 + 72, 16, -0.1f});
  AddUISprite(online, kUICollection, "indicatorGreen", 16, 16);
  line->onlineStatus = online;
  GameObject* offline = UIChild("OfflineStatus", r, {-kLineWidth / 2 + 72, 16, -0.1f});
  AddUISprite(offline, kUICollection, "indicatorRed", 16, 16);
  offline->SetActive(false);
  line->offlineStatus = offline;

  Label* name = LeftLabel("Name", r, {-kLineWidth / 2 + 84, 10, -0.1f}, 24, 320, 28);
  name->SetOutlineColor(kOutlineColor);
  line->name = name;
  // Caption and value sit in one holder so they show and hide together. The value starts 72 along,
  // just past the caption's box of 70.
  GameObject* power = UIChild("Power", r, {-kLineWidth / 2 + 84, -15, -0.1f});
  Label* powerCaption = LeftLabel("Caption", power->GetTransform(), {0, 0, 0}, 16, 70, 20);
  powerCaption->SetText("ID_RANKINGS_TOTAL_POWER");
  line->powerLabel = LeftLabel("PowerLabel", power->GetTransform(), {72, 0, 0}, 18, 120, 22);
  power->SetActive(false);
  line->powerContainer = power;

  // Each tab's look: its buttons at the line's right end.
  const float right = kLineWidth / 2;
  // Four holders at the same place carry the buttons for friends, requests, sent invitations and
  // blocked players. The friend look starts on and the other three off, so a line shown for
  // another tab needs its own holder switched on and this one off. The leftmost button begins at x
  // 120, while the name's box ends at -46, so no look runs into the name.
  GameObject* friendLook = UIChild("FriendContainer", r, {0, 0, -0.1f});
  Transform* f = friendLook->GetTransform();
  line->buttonChat = Button("ButtonChat", f, {right - 250, 0, 0}, "buttonSlicedBigBlue", "ID_CHAT", 130, 44);
  GameObject* send = UIChild("ButtonSendFriendPoints", f, {right - 140, 0, 0});
  line->sendFriendPointsIcon = AddUISprite(send, kFriendsCollection, "heartSentB", 46, 46);
  // The tap area is 5 wider than the heart on each side. With centres 70 apart, two areas of 56
  // still leave 14 between them.
  line->buttonSendFriendPoints = AddTapArea(send, 56, 56);
  GameObject* get = UIChild("ButtonGetFriendPoints", f, {right - 70, 0, 0});
  line->getFriendPointsIcon = AddUISprite(get, kFriendsCollection, "heartRecivedB", 46, 46);
  line->buttonGetFriendPoints = AddTapArea(get, 56, 56);
  line->friendContainer = friendLook;

  GameObject* invite = UIChild("InviteContainer", r, {0, 0, -0.1f});
  line->buttonAccept =
      Button("ButtonAccept", invite->GetTransform(), {right - 255, 0, 0}, "buttonSlicedBigYellow", "ID_FRIENDS_ACCEPT", 150, 44);
  line->buttonDecline =
      Button("ButtonDecline", invite->GetTransform(), {right - 95, 0, 0}, "buttonSlicedBigBW", "ID_FRIENDS_DECLINE", 150, 44);
  invite->SetActive(false);
  line->inviteContainer = invite;

  GameObject* pending = UIChild("PendingContainer", r, {0, 0, -0.1f});
  line->buttonCancel =
      Button("ButtonCancel", pending->GetTransform(), {right - 95, 0, 0}, "buttonSlicedBigBW", "ID_CANCEL", 150, 44);
  pending->SetActive(false);
  line->pendingContainer = pending;

  GameObject* blocked = UIChild("BlackListContainer", r, {0, 0, -0.1f});
  line->buttonBlackListCancel = Button("ButtonBlackListCancel", blocked->GetTransform(), {right - 95, 0, 0},
                                       "buttonSlicedBigBlue", "ID_PROFILE_UNBLOCK", 150, 44);
  blocked->SetActive(false);
  line->blackListContainer = blocked;
  return root;
}

// ---- the popup ------------------------------------------------------------------------------

FriendsPopupController::TabButton Tab(const char* name, Transform* parent, float x, const char* key) {
  // The two faces lie at the same depth and neither is hidden here; the returned handles let the
  // screen show the one that fits. The tap area goes on the tab's own object, not on a face, so it
  // works whichever is showing, and Badge can later reach the tab through it.
  GameObject* tab = UIChild(name, parent, {x, 0, 0});
  FriendsPopupController::TabButton t;
  GameObject* active = UIChild("Active", tab->GetTransform(), {0, 0, 0.1f});
  AddUISlicedSprite(active, kUICollection, "buttonSlicedBigYellow", kTabWidth, kTabHeight, 18);
  GameObject* inactive = UIChild("Inactive", tab->GetTransform(), {0, 0, 0.1f});
  AddUISlicedSprite(inactive, kUICollection, "buttonSlicedBigBW", kTabWidth, kTabHeight, 18);
  t.active = active;
  t.inactive = inactive;
  LabelAt("Label", tab->GetTransform(), {0, 0, -0.1f}, 22, kTabWidth - 24, 34)->SetText(key);
  t.button = AddTapArea(tab, kTabWidth, kTabHeight);
  return t;
}

// A tab's count badge, hidden.
GameObject* Badge(Transform* tab, Engine::Handle<Label>& text) {
  // Centred at x 76, y 19 on the tab, so the 30 wide badge hangs 5 over the right edge and 9 over
  // the top. The gap of 12 between tabs keeps it off the next one. The object is returned and its
  // text handed back through the reference.
  GameObject* badge = UIChild("Indicator", tab, {kTabWidth / 2 - 10, kTabHeight / 2 - 6, -0.3f});
  AddUISprite(badge, kHudCollection, "hudBadge", 30, 30);
  text = LabelAt("Count", badge->GetTransform(), {0, 0, -0.1f}, 18, 26, 22);
  badge->SetActive(false);
  return badge;
}

// What every friend card shows: its frame, title and picture, and at its
// foot a buy button with the heart price or, once bought, the stamp.
struct FriendCard {
  // Plain pointers, used while a card is being built; the card functions copy what they need into
  // the components. The objects themselves belong to the popup's tree.
  GameObject* root;
  Label* title;
  Engine::Sprite* picture;
  GameObject* button;
  Engine::UIItem* tap;
  Label* price;
  Engine::Sprite* heart;
  GameObject* purchased;
};

// Builds the shared body and leaves the meaning to the caller, which adds its own component to
// root. The heart's picture is set, but the price stays without text.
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
  // The stamp takes exactly the button's place, so a bought card must hide the button as well as
  // show the stamp.
  c.purchased = UIChild("ContainerPurchased", t, {0, -120, -0.3f});
  AddUISprite(c.purchased, kShopCollection, "shopPurchasedMark", 60, 60);
  c.purchased->SetActive(false);
  return c;
}

// This component's buttonBuy takes the button's object, while the other two cards take the tap
// item. The tap is therefore joined to TryToBuy here. The component sits on the card's root, above
// the button, so the two share the card's lifetime.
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
  screen.goldPack = card;
}

// The middle card. Its price icon is handed over along with the price, unlike the gold card's,
// whose heart stays as Card set it.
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
  screen.directDeal = card;
}

void ChestCard(FriendsPopupController& screen, Transform* shop) {
  const FriendCard c = Card("FriendShopChest", shop, kCardGap, kShopCollection, "shopChestBigItems", 160);
  auto* card = c.root->AddComponent<UIShopItemChest>();
  Transform* t = c.root->GetTransform();
  // Card keeps no pointer to the plate, so it is looked up by the name given there; the two
  // strings must stay the same.
  card->containerFrame = t->Find("Frame")->GetGameObject();
  card->labelTitle = c.title;
  card->spriteChest = c.picture;
  // An empty holder at the picture's centre, 0.05 in front of it, so what is put inside appears
  // over the chest.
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

// The cards' parent must be inactive before the first component is added, so the three card
// functions come after SetActive and not before. The timer stands in the info row, above the
// cards.
void BuildShop(FriendsPopupController& screen, Transform* panel) {
  // Built hidden: the cards bind their buttons as the tab first shows.
  GameObject* shop = UIChild("ShopContainer", panel, {0, 0, -0.2f});
  shop->SetActive(false);
  screen.shopContainer = shop;
  Transform* s = shop->GetTransform();
  GameObject* timer = UIChild("NextItems", s, {-120, kInfoY, 0});
  AddUISprite(UIChild("Clock", timer->GetTransform(), {-20, 0, -0.1f}), kShopCollection, "iconClock", 36, 36);
  // Read from the clock on, however long the time.
  screen.labelNextItemsTimer = Text("LabelNextItemsTimer", timer->GetTransform(), {4, 0, 0}, 24, 420, 30);
  AlignLeft(screen.labelNextItemsTimer.Get());
  GoldPackCard(screen, s);
  TicketsCard(screen, s);
  ChestCard(screen, s);
}

// Decline all covers x -460 to -240 on the left, and claim and send 220 to 460 on the right. The
// count of hearts received fits between them, from -55 to 204. It belongs to the claim holder, so
// one switch hides the button, its mask and the count together.
void BuildFoot(FriendsPopupController& screen, Transform* panel) {
  screen.declineAllButton = Button("DeclineAllButton", panel, {-kWidth / 2 + 150, kFootY, -0.3f},
                                   "buttonSlicedBigBW", "ID_FRIENDS_DECLINE_ALL", 220, 56);
  screen.declineAllButton->GetGameObject()->SetActive(false);

  GameObject* claim = UIChild("ClaimAndSendContainer", panel, {kWidth / 2 - 160, kFootY, -0.3f});
  Transform* c = claim->GetTransform();
  screen.claimAndSendButton = Button("ClaimAndSendButton", c, {0, 0, 0}, "buttonSlicedBigYellow",
                                     "ID_FRIENDS_CLAIM_AND_SEND", 240, 56);
  // Over the button while it may not be used.
  GameObject* mask = UIChild("ClaimAndSendButtonMask", c, {0, 0, -0.3f});
  // 2 larger than the button on every side, so no bright rim shows. The alpha of 190 out of 255
  // lets the caption through.
  AddUISlicedSprite(mask, kUICollection, "buttonSlicedBigBW", 244, 60, 20)->SetColor(Color::FromBytes(60, 60, 70, 190));
  mask->SetActive(false);
  screen.claimAndSendButtonMask = mask;
  // The hearts received today beside it.
  GameObject* today = UIChild("ReceivedToday", c, {-250, 0, 0});
  Transform* t = today->GetTransform();
  Label* caption = Text("Caption", t, {-70, 0, 0}, 20, 150, 26);
  caption->SetText("ID_HEARTS_RECEIVED_TODAY");
  AddUISprite(UIChild("Heart", t, {22, 0, -0.1f}), kShopCollection, kHeart, 32, 32);
  screen.dailyMaxLabel = Text("LabelDailyMax", t, {74, 0, 0}, 22, 80, 28);
  claim->SetActive(false);
  screen.claimAndSendContainer = claim;
}

// Runs on the popup's root, which must already carry its frame, since the parts go under
// popup.Content. The tabs come before their badges, because each badge is parented through the
// tab's button.
void FinishFriends(GameObject& root) {
  PopupController& popup = PanelPopupParts::SelfAnimated(root);
  auto* screen = root.AddComponent<FriendsPopupController>();
  auto* tweens = root.AddComponent<FriendsPopupTweens>();
  screen->popupController = &popup;
  screen->tweensController = tweens;
  tweens->friendsPopupController = screen;
  // The frame's close plays the popup's own exit.
  screen->closeButton = TakeFrameCloseButton(&popup);
  Transform* panel = popup.Content->GetTransform();

  Transform* tabs = UIChild("Tabs", panel, {0, kTabsY, -0.2f})->GetTransform();
  screen->showFriendsListButton = Tab("TabFriends", tabs, -2 * kTabGap, "ID_FRIENDS_TAB_FRIENDS");
  screen->showRequestsListButton = Tab("TabRequests", tabs, -kTabGap, "ID_FRIENDS_TAB_REQUESTS");
  screen->showPendingListButton = Tab("TabPending", tabs, 0, "ID_FRIENDS_TAB_SENT");
  screen->showBlackListButton = Tab("TabBlackList", tabs, kTabGap, "ID_FRIENDS_TAB_BLOCKED");
  screen->showShopButton = Tab("TabShop", tabs, 2 * kTabGap, "ID_SHOP");
  // Three tabs get a count badge; the blocked list and the shop have none.
  screen->friendsListIndicator =
      Badge(screen->showFriendsListButton.button->GetTransform(), screen->friendsListIndicatorText);
  screen->requestsListIndicator =
      Badge(screen->showRequestsListButton.button->GetTransform(), screen->requestsListIndicatorText);
  screen->pendingListIndicator =
      Badge(screen->showPendingListButton.button->GetTransform(), screen->pendingListIndicatorText);

  Label* counter = Text("CounterLabel", panel, {-kWidth / 2 + 40, kInfoY, -0.2f}, 24, 200, 30);
  AlignLeft(counter);
  counter->GetGameObject()->SetActive(false);
  screen->counterLabel = counter;
  GameObject* hearts = UIChild("Hearts", panel, {kWidth / 2 - 110, kInfoY, -0.2f});
  AddUISprite(UIChild("Heart", hearts->GetTransform(), {-30, 0, -0.1f}), kShopCollection, kHeart, 34, 34);
  screen->heartsLabel = Text("HeartsLabel", hearts->GetTransform(), {-8, 0, 0}, 24, 100, 30);
  AlignLeft(screen->heartsLabel.Get());

  // The plate is centred on the list's window and then lowered by 4: 94 + 29 - 165 - 4 = -46. At
  // 344 high it reaches from 126 down to -218, leaving 3 above the window and 11 below, and ends
  // just above the foot buttons, whose top is at -219.
  AddUISlicedSprite(UIChild("ListPlate", panel, {0, kListTop + kLineHeight / 2 - kListWindow / 2 - 4, 0.1f}),
                    kUICollection, "buttonSlicedBigBW", kLineWidth + 30, kListWindow + 14, 24)
      ->SetColor(kListColor);
  // AddClanList hands the rows' parent back through this reference, so entryContainer can be set
  // only after the call.
  Transform* rows = nullptr;
  screen->scrollableArea = AddClanList(panel, "FriendsList", "FriendEntries", {0, kListTop, -0.2f}, 1, kLineWidth,
                                       kLineHeight, kListWindow, rows);
  screen->entryContainer = rows;
  screen->entryPrefab = kFriendEntryTemplate;

  GameObject* noData = UIChild("NoDataAvailable", panel, {0, 0, -0.3f});
  Text("Label", noData->GetTransform(), {0, 0, 0}, 30, kWidth - 200, 40)->SetText("ID_FRIENDS_NO_DATA");
  noData->SetActive(false);
  screen->noDataAvailable = noData;

  BuildShop(*screen, panel);
  BuildFoot(*screen, panel);

  // A missing icon template is tolerated: the popup is then built without an icon and loading is
  // left as it was. At depth -3 the icon stands in front of the tabs, list and cards, which all
  // lie less than 1 from the panel.
  if (GameObject* icon = Engine::Templates::Instantiate(kLoadingIconTemplate, panel)) {
    icon->GetTransform()->SetLocalPosition({0, 0, -3});
    icon->SetActive(false);
    screen->loading = icon;
  }
  // Wire first, prepare second: the tweens are given the popup's panel before they are asked to
  // set its starting state.
  PanelPopupParts::WirePanel(*tweens, popup);
  tweens->PrepareScreen();
}

}  // namespace

// The popup refers to its line by template name, so both are registered together and the name is
// known before a list is filled.
void RegisterFriendsPopupTemplate() {
  Engine::Templates::Register(kFriendEntryTemplate, &BuildFriendEntry);
  RegisterPopupTemplate("VARNPopupFriends", TitledPanel("ID_FRIENDS", kWidth, kHeight), FinishFriends);
}

}  // namespace Quenthal

/*
 * Builds the mailbox popup and the template of one mail row. The finishing function adds the
 * controller and tweens, links them to each other, and lays out the tabs and list on the left and
 * the mail view on the right. The small builders return structs of handles, through which the
 * controller can later switch looks, captions and visibility. Parts that share a place are told
 * apart by visibility or depth, where a smaller z is nearer. WirePanel and PrepareScreen close the
 * sequence, after the controls exist.
 */
#include "game/content/MailboxPopupContent.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/ClanFormContent.h"
#include "game/content/ClanViewParts.h"
#include "game/content/PanelPopupParts.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/social/MailEntryController.h"
#include "screens/social/MailboxPopupController.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;

constexpr float kWidth = 1000, kHeight = 600;
constexpr float kEntryWidth = 340, kEntryHeight = 50;
constexpr float kListX = -300, kListTop = 110;
// The view's plate is 600 wide, so around 180 it runs from -120 to 480, within the panel's right
// edge at 500.
constexpr float kViewX = 180;
// Wider than one slot's step is not needed for the whole row: six slots cover x 0 to 350.
constexpr float kRewardSlotSpacing = 70;

const Color kInk = Color::FromBytes(48, 34, 24, 255);

// Makes one row with placeholder pictures and returns its root. The row's controller gets a handle
// to each part that changes with the mail, so filling a row needs no search by name.
GameObject* BuildMailEntry() {
  GameObject* root = GameObject::Create("MailEntry");
  root->SetLayer(kUILayer);
  Transform* r = root->GetTransform();
  auto* entry = root->AddComponent<MailEntryController>();
  entry->background = AddUISlicedSprite(UIChild("Background", r, {0, 0, 0.2f}), kUICollection, "buttonSlicedBigBW",
                                        kEntryWidth, kEntryHeight, 12);
  // Sits just behind the background, 14 wider and 12 higher, so what shows is a rim of 7 at the
  // sides and 6 above and below.
  GameObject* frame = UIChild("SelectionFrame", r, {0, 0, 0.25f});
  AddUISlicedSprite(frame, kUICollection, "buttonSlicedBigYellow", kEntryWidth + 14, kEntryHeight + 12, 12);
  frame->SetActive(false);
  entry->selectionFrame = frame;
  GameObject* avatarBox = UIChild("Avatar", r, {-kEntryWidth / 2 + 28, 0, -0.1f});
  entry->avatar = AddUISprite(avatarBox, kAvatarsCollection, "playerAvatarSimple1", 42, 42);
  GameObject* avatarFrame = UIChild("AvatarFrame", avatarBox->GetTransform(), {0, 0, -0.05f});
  entry->avatarFrame = AddUISlicedSprite(avatarFrame, kAvatarsCollection, "playerAvatarFrameType0", 48, 48, 8);
  // The frame is switched off on its own as well as with the avatar box, so showing the avatar
  // does not bring up the frame.
  avatarFrame->SetActive(false);
  avatarBox->SetActive(false);
  entry->avatarContainer = avatarBox;
  Label* title = LeftLabel("Title", r, {-111.8f, 9, -0.1f}, 22, 225, 26);
  title->SetColor(kInk);
  entry->titleLabel = title;
  entry->senderLabel = LeftLabel("Sender", r, {-111.8f, -13, -0.1f}, 16, 225, 20);
  // At x 170 - 16 = 154 and 18 wide, the dot ends at 163, inside the row's edge at 170. It starts
  // visible, unlike the avatar and the selection frame.
  GameObject* dot = UIChild("UnreadIndicator", r, {kEntryWidth / 2 - 16, 12, -0.2f});
  AddUISprite(dot, kHudCollection, "hudBadge", 18, 18);
  entry->unreadIndicator = dot;
  entry->button = AddTapArea(root, kEntryWidth, kEntryHeight);
  // The values go in by position, so their order must follow the declaration of colors. The mail
  // title's ink repeats kInk and has to be changed along with it.
  entry->colors = {
      Color::FromBytes(255, 246, 222, 255),  // unread mail: warm cream
      Color::FromBytes(214, 206, 190, 255),  // read mail: faded parchment
      Color::FromBytes(255, 226, 140, 255),  // reward: gold
      Color::FromBytes(110, 60, 10, 255),    // reward title: dark amber
      Color::FromBytes(48, 34, 24, 255),     // mail title: ink
      Color::FromBytes(196, 226, 255, 255),  // invitation: pale blue
      Color::FromBytes(20, 60, 120, 255),    // invitation title: deep blue
  };
  return root;
}

// A sliced button with its caption.
MailboxPopupController::ViewButton Button(const char* name, Transform* parent, Engine::Vector3 at, const char* sprite,
                                          const char* key, float width = 170, float height = 56) {
  GameObject* button = UIChild(name, parent, at);
  MailboxPopupController::ViewButton b;
  b.face = AddUISlicedSprite(UIChild("Background", button->GetTransform(), {0, 0, 0.1f}), kUICollection, sprite, width,
                             height, 20);
  // The caption's box is 20 narrower and 14 lower than the face: 150 by 42 at the default size.
  Label* label = LabelAt("Label", button->GetTransform(), {0, 0, -0.1f}, 22, width - 20, height - 14);
  label->SetText(key);
  b.label = label;
  // The tap area sits on the button's root, so its game object stands for the whole button;
  // FinishMailbox hides claim all that way.
  b.button = AddTapArea(button, width, height);
  return b;
}

MailboxPopupController::TabButton Tab(const char* name, Transform* parent, float x, const char* key) {
  GameObject* tab = UIChild(name, parent, {x, 0, 0});
  MailboxPopupController::TabButton t;
  // Both looks have the same size and place and are left active, so a tab looks right once the
  // controller has switched one of them off.
  GameObject* active = UIChild("Active", tab->GetTransform(), {0, 0, 0.1f});
  AddUISlicedSprite(active, kUICollection, "buttonSlicedBigYellow", 165, 50, 18);
  GameObject* inactive = UIChild("Inactive", tab->GetTransform(), {0, 0, 0.1f});
  AddUISlicedSprite(inactive, kUICollection, "buttonSlicedBigBW", 165, 50, 18);
  t.active = active;
  t.inactive = inactive;
  LabelAt("Label", tab->GetTransform(), {0, 0, -0.1f}, 24, 140, 36)->SetText(key);
  // The badge overhangs the tab's corner: its right edge is at 74 + 15 = 89, past the tab's 82.5
  // but short of the next tab. The count hangs on it and goes with it.
  GameObject* indicator = UIChild("Indicator", tab->GetTransform(), {74, 20, -0.3f});
  AddUISprite(indicator, kHudCollection, "hudBadge", 30, 30);
  t.indicatorLabel = LabelAt("Count", indicator->GetTransform(), {0, 0, -0.1f}, 18, 26, 22);
  indicator->SetActive(false);
  t.indicator = indicator;
  t.button = AddTapArea(tab, 165, 50);
  return t;
}

// Fills the right side with the parts for every kind of mail at once. Those that apply to some
// mails start hidden, and the controller gets handles to turn them on.
void BuildView(MailboxPopupController& c, Transform* panel) {
  GameObject* view = UIChild("View", panel, {kViewX, 0, -0.2f});
  Transform* v = view->GetTransform();
  AddUISlicedSprite(UIChild("Plate", v, {0, -20, 0.2f}), kUICollection, "buttonSlicedBigBW", 600, 410, 24)
      ->SetColor(Color::FromBytes(250, 240, 220, 255));
  c.view = view;

  GameObject* avatarBox = UIChild("Avatar", v, {-250, 145, -0.1f});
  c.avatar = AddUISprite(avatarBox, kAvatarsCollection, "playerAvatarSimple1", 64, 64);
  GameObject* frame = UIChild("AvatarFrame", avatarBox->GetTransform(), {0, 0, -0.05f});
  c.avatarFrame = AddUISlicedSprite(frame, kAvatarsCollection, "playerAvatarFrameType0", 72, 72, 12);
  frame->SetActive(false);
  GameObject* vip = UIChild("VipBadge", avatarBox->GetTransform(), {24, -24, -0.1f});
  AddUISprite(vip, kHudCollection, "hudBadge", 28, 28)->SetColor(Color::FromBytes(250, 200, 60, 255));
  c.vipLevel = LabelAt("VipLevel", vip->GetTransform(), {0, 0, -0.1f}, 16, 24, 20);
  vip->SetActive(false);
  c.vipBadge = vip;
  avatarBox->SetActive(false);
  c.avatarContainer = avatarBox;
  // The sender's profile has two tap areas, this one on the avatar and another on the sender line.
  // This one goes away with the avatar box, the other does not.
  c.senderProfileButton1 = AddTapArea(avatarBox, 64, 64);

  Label* title = LeftLabel("Title", v, {-167, 155, -0.1f}, 30, 440, 40);
  title->SetColor(kInk);
  c.titleLabel = title;
  Label* sender = LeftLabel("SenderLine", v, {-167, 122, -0.1f}, 20, 440, 28);
  sender->SetColor(kInk);
  c.senderLine = sender;
  c.senderProfileButton2 = AddTapArea(sender->GetGameObject(), 300, 28);

  Label* body = LabelAt("Body", v, {0, 0, -0.1f}, 24, 540, 200, true);
  body->SetColor(kInk);
  c.bodyText = body;
  // Takes the upper part of the body's box, y 100 to 20 against 100 to -100, so the two would
  // overlap if shown together. The lower part leaves room for the reward slots at -60.
  Label* reward = LabelAt("RewardText", v, {0, 60, -0.1f}, 24, 540, 80, true);
  reward->SetColor(kInk);
  reward->GetGameObject()->SetActive(false);
  c.rewardText = reward;
  Label* bonus = LabelAt("JoinBonus", v, {0, -110, -0.1f}, 22, 540, 30);
  bonus->SetColor(kInk);
  bonus->GetGameObject()->SetActive(false);
  c.joinBonusText = bonus;

  // Shares the avatar's place and size, so it is meant to be shown in its stead; both start
  // hidden.
  GameObject* badge = UIChild("ClanBadge", v, {-250, 145, -0.1f});
  c.clanBadge = AddClanBadge(*badge, 64);
  c.clanButton = AddTapArea(badge, 64, 64);
  badge->SetActive(false);

  // The clan war's result in place of the text.
  GameObject* war = UIChild("ClanWarPanel", v, {0, 50, -0.1f});
  Transform* w = war->GetTransform();
  GameObject* myBadge = UIChild("MyBadge", w, {-210, 0, 0});
  c.clanWarMyBadge = AddClanBadge(*myBadge, 70);
  GameObject* oppBadge = UIChild("OppBadge", w, {210, 0, 0});
  c.clanWarOppBadge = AddClanBadge(*oppBadge, 70);
  // A name is 160 wide around 210, so it begins at 130, clear of the result and score, which end
  // at 110.
  c.clanWarMyName = LabelAt("MyName", w, {-210, -52, 0}, 20, 160, 26);
  c.clanWarOppName = LabelAt("OppName", w, {210, -52, 0}, 20, 160, 26);
  c.clanWarResult = LabelAt("Result", w, {0, 22, 0}, 30, 220, 40);
  c.clanWarScore = LabelAt("Score", w, {0, -20, 0}, 28, 220, 36);
  war->SetActive(false);
  c.clanWarPanel = war;

  // Six slots; the parent's scale and place follow the icons' count.
  GameObject* rewards = UIChild("Rewards", v, {0, -60, -0.2f});
  c.rewardParent = rewards->GetTransform();
  for (int i = 0; i < MailboxPopupController::MaxRewardIcons; ++i) {
    const std::string name = "RewardSlot" + std::to_string(i + 1);
    // Slots grow rightwards from the parent's origin, so centring depends on moving the parent:
    // three icons span 0 to 140 and sit centred with the parent at -70.
    c.rewardSlots.emplace_back(UIChild(name.c_str(), rewards->GetTransform(), {kRewardSlotSpacing * i, 0, 0})->GetTransform());
  }
  c.rewardPrefab = kItemIconAllInOneTemplate;

  Transform* buttons = UIChild("Buttons", v, {0, -180, -0.3f})->GetTransform();
  c.replyButton = Button("ReplyButton", buttons, {-190, 0, 0}, "buttonSlicedBigBlue", "ID_REPLY");
  c.deleteButton = Button("DeleteButton", buttons, {0, 0, 0}, "buttonSlicedBigBlue", "ID_DELETE");
  // Claim lies exactly over delete and 0.05 nearer, so it covers delete when both are active. The
  // outer buttons are 190 away, which leaves 20 between faces 170 wide.
  c.claimButton = Button("ClaimButton", buttons, {0, 0, -0.05f}, "buttonSlicedBigYellow", "ID_CLAIM");
  c.commandButton = Button("CommandButton", buttons, {190, 0, 0}, "buttonSlicedBigBlue", "ID_CLAN_JOIN");
  // The whole view starts hidden, whatever the state of the parts inside it.
  view->SetActive(false);
}

void FinishMailbox(GameObject& root) {
  // Everything below needs the popup this returns, including its Content, which is used without a
  // null check.
  PopupController& popup = PanelPopupParts::SelfAnimated(root);
  auto* controller = root.AddComponent<MailboxPopupController>();
  auto* tweens = root.AddComponent<MailboxPopupTweens>();
  controller->popupController = &popup;
  controller->tweensController = tweens;
  // Controller and tweens point at each other, so both must exist before either link is set.
  tweens->mailboxPopupController = controller;
  // The frame's close plays the screen's own exit.
  controller->closeButton = TakeFrameCloseButton(&popup);
  Transform* panel = popup.Content->GetTransform();

  Transform* tabs = UIChild("Tabs", panel, {kListX, 170, -0.2f})->GetTransform();
  // Tabs 165 wide at -88 and 88 leave a gap of 11 between them.
  controller->systemTab = Tab("SystemTab", tabs, -88, "ID_MAILBOX_SYSTEM");
  controller->playersTab = Tab("PlayersTab", tabs, 88, "ID_MAILBOX_PLAYERS");

  AddUISlicedSprite(UIChild("ListPlate", panel, {kListX, -40, 0.1f}), kUICollection, "buttonSlicedBigBW", 370, 340, 24)
      ->SetColor(Color::FromBytes(120, 100, 84, 255));
  // AddClanList hands the rows' container back through this variable, so it is read after the call
  // and not before.
  Transform* rows = nullptr;
  controller->scrollArea = AddClanList(panel, "MailList", "MailEntries", {kListX, kListTop, -0.2f}, 1, kEntryWidth,
                                       kEntryHeight, 340, rows);
  controller->entryContainer = rows;
  controller->entryPrefab = kMailEntryTemplate;

  GameObject* noData = UIChild("NoData", panel, {kListX, 0, -0.3f});
  AddUILabel(noData, 26, 320, 80, true)->SetText("ID_MAILBOX_NO_MESSAGES");
  noData->SetActive(false);
  controller->noDataPanel = noData;

  Transform* listButtons = UIChild("ListButtons", panel, {kListX, -245, -0.3f})->GetTransform();
  controller->deleteAllButton = Button("DeleteAllButton", listButtons, {0, 0, 0}, "buttonSlicedBigBlue",
                                       "ID_MAILBOX_DELETE_ALL", 220);
  controller->claimAllButton = Button("ClaimAllButton", listButtons, {0, 0, -0.05f}, "buttonSlicedBigYellow",
                                      "ID_MAILBOX_CLAIM_ALL", 220);
  // Claim all lies over delete all in the same place; with it hidden, delete all is the one seen
  // at first.
  controller->claimAllButton.button->GetGameObject()->SetActive(false);

  BuildView(*controller, panel);

  // If the icon's template gives nothing, loadingIcon is not assigned and the popup is still
  // finished.
  if (GameObject* icon = Engine::Templates::Instantiate(kLoadingIconTemplate, panel)) {
    icon->GetTransform()->SetLocalPosition({0, 0, -3});
    icon->SetActive(false);
    controller->loadingIcon = icon;
  }
  PanelPopupParts::WirePanel(*tweens, popup);
  tweens->PrepareScreen();
}

}  // namespace

void RegisterMailboxPopupTemplate() {
  // The controller holds the row template by name, so it has to be registered before a mailbox
  // creates rows.
  Engine::Templates::Register(kMailEntryTemplate, &BuildMailEntry);
  RegisterPopupTemplate("VARNPopupMailbox", TitledPanel("ID_MAILBOX", kWidth, kHeight), FinishMailbox);
}

}  // namespace Quenthal

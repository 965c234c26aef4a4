/*
 * Builds the chat view of the clan side panel and registers the two templates its lines are copied
 * from. BuildChatView puts the controller on the container it is given, creates the widgets below
 * it and stores them in the controller's fields, while the four tab badges also go into the
 * panel's indicator list. The message and friend lines are separate builders registered by name,
 * and the view holds the same two names for its prefabs. Parts that depend on state are built up
 * front and left inactive, so showing one is a matter of switching it on. Smaller z stands nearer
 * the viewer throughout, and the overlays rely on it.
 */
#include "game/content/ChatViewContent.h"

#include "app/widgets/text/UITextOutlineInput.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/ClanFormContent.h"
#include "game/content/ClanViewParts.h"
#include "game/content/PartyFormationContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/clans/ChatMessageEntryController.h"
#include "screens/clans/ChatMessageIndicatorController.h"
#include "screens/clans/ClanViewChatController.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/social/FriendEntryController.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;
using Filter = ClansViewManager::MessagesFilter;

constexpr const char* kC = kChatCollection;
// Half of this, 280, is the line's edge on either side, and avatar, text and cards are placed from
// it. The bubbles have literal positions and widths, so a change here has to be carried over to
// them by hand.
constexpr float kLineWidth = 560;
// The message bubbles are drawn at this scale of their sizing units.
constexpr float kBubbleScale = 0.31f;
// The tabs are 48 high, so they reach down to 248; the friend chat's name bar at 224 with height
// 38 tops out at 243, just under them.
constexpr float kTabY = 272;
constexpr float kInputY = -268;
const Color kInk = Color::FromBytes(44, 36, 64, 255);
// Serves both as the selected tab's colour and as the tint of the VIP badge on avatars.
const Color kGold = Color::FromBytes(242, 193, 78, 255);

// Dark ink on the light bubbles and tabs, without the outline light labels carry.
Label* Ink(Label* label) {
  // The colour is set after the shared clan styling, so kInk is what remains whatever that styling
  // did. The same label is returned, which lets the call wrap a creation inside an assignment.
  ClanInkLabel(label);
  label->SetColor(kInk);
  return label;
}

// A light label on a card, drawn once: a list of hundreds of lines takes no
// outline copies.
Label* Flat(Label* label) {
  // Both settings are cleared: the number of copies and the flag that enables them at start. Like
  // Ink, it changes the label in place and hands it back.
  label->outlinesCount = 0;
  label->outlinesEnabledAtStart = false;
  return label;
}

// Switches an object off as it is created and returns it, so a state-dependent part starts hidden
// without a separate statement. Children can still be added to it afterwards.
GameObject* Hidden(GameObject* object) {
  object->SetActive(false);
  return object;
}

// ---- the message line ----------------------------------------------------------------

// A bubble hanging from the line's top, its height set by the line.
Engine::SlicedSprite* Bubble(Transform* parent, const char* sprite, float x, float width) {
  // The scale sits on the holder and the picture on a child, so the controller can resize the
  // picture in sizing units while the holder turns them into line units.
  GameObject* holder = UIChild("Bubble", parent, {x, -2, 0.2f});
  holder->GetTransform()->SetLocalScale({kBubbleScale, kBubbleScale, 1});
  // In sizing units: 198 times 0.31 is about 61 in the line. The face is centred half of this
  // down, which puts its top edge on the holder's origin.
  const float height = 198;
  GameObject* face = UIChild("Background", holder->GetTransform(), {0, -height / 2, 0});
  // Dividing by the scale cancels the holder's shrinking, so the caller's width is the width seen:
  // 480 becomes about 1548 units here and shows as 480 again.
  return AddUISlicedSprite(face, kC, sprite, width / kBubbleScale, height, 40);
}

// A card of the given height hanging from the line's top.
void Card(Transform* parent, float height, Color tint = Color::white()) {
  // The centre is half the height plus 2 down, so the top edge stays 2 below the line's top for
  // whatever height is passed. A height of 128 gives centre -66 and edges at -2 and -130.
  AddUISlicedSprite(UIChild("Card", parent, {0, -height / 2 - 2, 0.2f}), kC, "chatCard", kLineWidth - 10, height, 16)
      ->SetColor(tint);
}

// Makes one object that holds every look a message can take, each in its own inactive container
// under "Container". The controller gets a handle to each look and its labels and buttons, so a
// line can change from one kind of message to another without building anything. The line's origin
// is its top edge, which is why the heights below are negative.
GameObject* BuildMessageLine() {
  GameObject* root = GameObject::Create(kChatMessageEntryTemplate);
  root->SetLayer(kUILayer);
  Transform* r = root->GetTransform();
  // The component comes first because sizes below are read from it, such as
  // normalMessageDimension.
  auto* line = root->AddComponent<ChatMessageEntryController>();
  const float left = -kLineWidth / 2;

  // Centred half the default height down so that its top meets the line's origin. It is fully
  // transparent and lies outside "Container", so it stays active while the content is switched
  // off.
  GameObject* extent = UIChild("Extent", r, {0, -ChatMessageEntryController::DefaultHeight / 2, 0.3f});
  line->lineExtent = AddUISlicedSprite(extent, kC, "chatEventBar", kLineWidth, ChatMessageEntryController::DefaultHeight);
  line->lineExtent->SetColor(Color::white().WithAlpha(0));

  GameObject* content = UIChild("Container", r, {0, 0, 0});
  Transform* c = content->GetTransform();
  line->container = content;
  // Carries an invisible sprite whose dimensions act as a measure. The 0.01 scale keeps it tiny on
  // the line however large those dimensions become.
  GameObject* sizing = UIChild("Sizing", c, {0, 0, 0.4f});
  sizing->GetTransform()->SetLocalScale({0.01f, 0.01f, 1});
  line->heightController = AddUISlicedSprite(sizing, kC, "chatEventBar", 100, line->normalMessageDimension);
  line->heightController->SetColor(Color::white().WithAlpha(0));

  // Another player's message: avatar, bubble, name line and text.
  GameObject* other = Hidden(UIChild("NormalMessage_Container", c, {0, 0, 0}));
  Transform* o = other->GetTransform();
  line->NormalMessage_Container = other;
  // From just left of the text to the line's right edge.
  line->NormalMessage_Background = Bubble(o, "chatBubbleOther", 24, 480);
  // With left at -280 the avatar is centred on -248 and covers -274 to -222, clear of the bubble,
  // which begins at 24 - 240 = -216.
  GameObject* avatar = UIChild("Avatar", o, {left + 32, -32, -0.1f});
  line->avatar = AddUISprite(avatar, kAvatarsCollection, "playerAvatarSimple1", 52, 52);
  line->buttonAvatar = AddTapArea(avatar, 56, 56);
  // Frame and badge are children of the avatar, so they move and hide with it, yet each has its
  // own switch because both start inactive.
  GameObject* frame = Hidden(UIChild("AvatarFrame", avatar->GetTransform(), {0, 0, -0.05f}));
  line->avatarFrame = AddUISlicedSprite(frame, kAvatarsCollection, "playerAvatarFrameType0", 60, 60, 10);
  GameObject* vip = Hidden(UIChild("VipBadge", avatar->GetTransform(), {20, -20, -0.1f}));
  AddUISprite(vip, "Clans", "clanLevelBadge", 24, 28)->SetColor(kGold);
  line->vipBadge = vip;
  line->vipLvl = Ink(LabelAt("VipLevel", vip->GetTransform(), {0, 1, -0.05f}, 16, 22, 20));
  line->NormalMessage_Info = Ink(LeftLabel("Info", o, {left + 74, -14, -0.1f}, 18, 440, 24));
  // Lies over the name line, not the message text, so the tap for player information is confined
  // to that strip.
  line->buttonInformation = AddTapArea(UIChild("ButtonInformation", o, {-20, -14, -0.05f}), 300, 24);
  line->NormalMessage_Message = Ink(LeftLabel("Message", o, {left + 74, -38, -0.1f}, 22, 420, 200, true));

  // The player's own message: bubble to the right, no avatar.
  GameObject* mine = Hidden(UIChild("MyNormalMessage_Container", c, {0, 0, 0}));
  Transform* m = mine->GetTransform();
  line->MyNormalMessage_Container = mine;
  // Centred on 8 with width 530, the bubble runs from -257 to 273. It takes in the space that the
  // avatar occupies in the other look, and the text moves left to match, from left + 74 to left +
  // 44.
  line->MyNormalMessage_Background = Bubble(m, "chatBubbleOwn", 8, 530);
  line->MyNormalMessage_Info = Ink(LeftLabel("Info", m, {left + 44, -14, -0.1f}, 18, 440, 24));
  line->buttonMyInformation = AddTapArea(UIChild("ButtonMyInformation", m, {-40, -14, -0.05f}), 300, 24);
  line->MyNormalMessage_Message = Ink(LeftLabel("Message", m, {left + 44, -38, -0.1f}, 22, 420, 200, true));

  // The community links beside a message naming it.
  for (const float x : {kLineWidth / 2 - 30}) {
    // The loop has one position, 560 / 2 - 30 = 250, so the 40 wide picture ends at 270, inside
    // the line's edge at 280. The controller keeps a list, so a further position in the braces
    // adds another link.
    GameObject* link = Hidden(UIChild("DiscordHyperlink", c, {x, -41.3f, -0.2f}));
    AddUISprite(link, kC, "chatDiscord", 40, 30);
    line->buttonDiscordHyperlinks.emplace_back(AddTapArea(link, 44, 30));
  }

  // Member events.
  GameObject* good = Hidden(UIChild("PositiveMessage_Container", c, {0, 0, 0}));
  // Centred on -20 with height 34, the bar covers -3 to -37. The two event looks share the picture
  // and layout and differ by tint and by the label the controller fills.
  AddUISlicedSprite(UIChild("Bar", good->GetTransform(), {0, -20, 0.2f}), kC, "chatEventBar", kLineWidth - 20, 34, 10)
      ->SetColor(Color::FromBytes(170, 225, 160, 255));
  line->PositiveMessage_Message = Ink(LabelAt("Message", good->GetTransform(), {0, -20, -0.1f}, 20, 520, 28));
  line->PositiveMessage_Container = good;
  GameObject* bad = Hidden(UIChild("NegativeMessage_Container", c, {0, 0, 0}));
  AddUISlicedSprite(UIChild("Bar", bad->GetTransform(), {0, -20, 0.2f}), kC, "chatEventBar", kLineWidth - 20, 34, 10)
      ->SetColor(Color::FromBytes(238, 170, 160, 255));
  line->NegativeMessage_Message = Ink(LabelAt("Message", bad->GetTransform(), {0, -20, -0.1f}, 20, 520, 28));
  line->NegativeMessage_Container = bad;

  // A join request, with its two answers.
  GameObject* join = Hidden(UIChild("ApproveMembershipMessage_Container", c, {0, 0, 0}));
  Transform* j = join->GetTransform();
  // The card ends at -130; the answers, centred on -102 with height 40, end at -122 and so stay on
  // it. Moving them down means a taller card.
  Card(j, 128);
  line->ApproveMembershipMessage_Message = Flat(LabelAt("Message", j, {0, -30, -0.1f}, 22, 500, 30));
  line->ApproveMembershipMessage_Power = Flat(LabelAt("Power", j, {0, -62, -0.1f}, 20, 500, 26));
  // At -90 and 90 with width 150, the two buttons leave a gap of 30 between them, so their tap
  // areas do not meet.
  GameObject* approve = UIChild("ButtonApprove", j, {-90, -102, -0.1f});
  AddUISlicedSprite(approve, kUICollection, "buttonSlicedBigYellow", 150, 40, 14);
  Flat(LabelAt("Label", approve->GetTransform(), {0, 0, -0.05f}, 20, 130, 32))->SetText("ID_ACCEPT");
  line->buttonMembershipApprove = AddTapArea(approve, 150, 40);
  GameObject* decline = UIChild("ButtonDecline", j, {90, -102, -0.1f});
  AddUISlicedSprite(decline, kUICollection, "buttonSlicedBigBW", 150, 40, 14);
  Flat(LabelAt("Label", decline->GetTransform(), {0, 0, -0.05f}, 20, 130, 32))->SetText("ID_DECLINE");
  line->buttonmembershipDecline = AddTapArea(decline, 150, 40);
  line->ApproveMembershipMessage_Container = join;

  // A boss kill and its three best.
  GameObject* boss = Hidden(UIChild("BossFightMessage_Container", c, {0, 0, 0}));
  Transform* b = boss->GetTransform();
  Card(b, 172);
  // The last-hit line stands apart at -28, then the three damage lines follow 36 apart from -66.
  // The third, centred on -138 with height 28, ends at -152 on a card that ends at -174.
  line->BossFightMessageLastHit_Message = Flat(LabelAt("LastHit", b, {0, -28, -0.1f}, 22, 520, 30));
  line->BossFightMessage1stDamage_Message = Flat(LeftLabel("FirstDamage", b, {left + 40, -66, -0.1f}, 20, 480, 28));
  line->BossFightMessage2ndDamage_Message = Flat(LeftLabel("SecondDamage", b, {left + 40, -102, -0.1f}, 20, 480, 28));
  line->BossFightMessage3rdDamage_Message = Flat(LeftLabel("ThirdDamage", b, {left + 40, -138, -0.1f}, 20, 480, 28));
  line->BossFightMessage_Container = boss;

  // A friendly-fight invitation: who, where, how strong; join or wait.
  GameObject* battle = Hidden(UIChild("battleMessage_Container", c, {0, 0, 0}));
  Transform* f = battle->GetTransform();
  Card(f, 80);
  AddUISprite(UIChild("Swords", f, {left + 36, -42, -0.1f}), kC, "chatSwords", 40, 40);
  line->battleMessage_Message = Flat(LeftLabel("Message", f, {left + 66, -22, -0.1f}, 22, 220, 28));
  // Starts at the name's left edge: centre left + 176 less half of 220 is left + 66. Taps on
  // region, power and wins fall outside it.
  line->buttonFriendylBattleInformation = AddTapArea(UIChild("ButtonInformation", f, {left + 176, -22, -0.05f}), 220, 28);
  line->battleMessage_Region = Flat(LeftLabel("Region", f, {left + 66, -52, -0.1f}, 18, 70, 24));
  line->battleMessage_Power = Flat(LeftLabel("Power", f, {left + 140, -52, -0.1f}, 18, 110, 24));
  line->battleMessage_Wins = Flat(LeftLabel("Wins", f, {left + 256, -52, -0.1f}, 18, 120, 24));
  // The waiting text and the join button occupy the same end of the card, 180 + 75 and 190 + 65
  // both ending at 255. They are separate objects, both off at first, so that one can be shown
  // without the other.
  GameObject* waiting = Hidden(UIChild("MyBattleMessage", f, {180, -42, -0.1f}));
  Flat(LabelAt("Label", waiting->GetTransform(), {0, 0, 0}, 18, 150, 50, true))->SetText("ID_CHAT_WAITING_FOR_OPPONENT");
  line->myBattleMessageContainer = waiting;
  GameObject* others = Hidden(UIChild("OtherBattleMessage", f, {190, -42, -0.1f}));
  // The button sits under its own container, so picture, label and tap area are switched together
  // through otherBattleMessageContainer.
  GameObject* joinButton = UIChild("ButtonJoin", others->GetTransform(), {0, 0, 0});
  AddUISlicedSprite(joinButton, kUICollection, "buttonSlicedBigYellow", 130, 48, 14);
  Flat(LabelAt("Label", joinButton->GetTransform(), {0, 0, -0.05f}, 22, 110, 36))->SetText("ID_JOIN");
  line->buttonJoinFriendlyBattle = AddTapArea(joinButton, 130, 48);
  line->otherBattleMessageContainer = others;
  line->battleMessage_Container = battle;

  // A real-time fight's result.
  GameObject* result = Hidden(UIChild("pvpResult_Container", c, {0, 0, 0}));
  Transform* p = result->GetTransform();
  Card(p, 80, Color::FromBytes(210, 200, 240, 255));
  AddUISprite(UIChild("Swords", p, {0, -42, -0.1f}), kC, "chatSwords", 40, 40);
  // Winner and loser are mirrored about the swords. The winner's column, centred on -140 and 230
  // wide, ends at -25, and the 40 wide swords begin at -20.
  line->pvpResult_Winner = Flat(LabelAt("Winner", p, {-140, -30, -0.1f}, 22, 230, 28));
  // Covers the name and the caption below it: centre -42 and height 60 reach from -12 to -72,
  // around labels at -30 and -58.
  line->buttonPvPResultInformation = AddTapArea(UIChild("ButtonWinner", p, {-140, -42, -0.05f}), 230, 60);
  Flat(LabelAt("Won", p, {-140, -58, -0.1f}, 16, 230, 22))->SetText("ID_WINNER");
  line->pvpResult_Loser = Flat(LabelAt("Loser", p, {140, -30, -0.1f}, 22, 230, 28));
  line->pvpResultLoserButton = AddTapArea(UIChild("ButtonLoser", p, {140, -42, -0.05f}), 230, 60);
  Flat(LabelAt("Lost", p, {140, -58, -0.1f}, 16, 230, 22))->SetText("ID_LOSER");
  line->pvpResult_Container = result;

  // Shown once the list has placed the line inside its window.
  content->SetActive(false);
  return root;
}

// ---- the friend line -----------------------------------------------------------------

GameObject* BuildFriendLine() {
  GameObject* root = GameObject::Create(kChatFriendEntryTemplate);
  root->SetLayer(kUILayer);
  Transform* r = root->GetTransform();
  auto* line = root->AddComponent<FriendEntryController>();
  // Friend rows are centred on their origin, unlike message lines, which hang from theirs. The 520
  // by 58 here is repeated where BuildChatView creates the friends list, so the two have to change
  // together.
  AddUISlicedSprite(UIChild("Background", r, {0, 0, 0.2f}), kC, "chatFriendRow", 520, 58, 12);
  GameObject* online = Hidden(UIChild("OnlineStatus", r, {-236, 0, -0.1f}));
  AddUISprite(online, kC, "chatOnline", 18, 18);
  line->onlineStatus = online;
  line->name = Ink(LeftLabel("Name", r, {-216, 0, -0.1f}, 24, 300, 32));
  GameObject* chat = UIChild("ButtonChat", r, {190, 0, -0.1f});
  AddUISlicedSprite(chat, kUICollection, "buttonSlicedBigBlue", 120, 44, 14);
  LabelAt("Label", chat->GetTransform(), {0, 0, -0.05f}, 20, 100, 32)->SetText("ID_CHAT");
  line->buttonChat = AddTapArea(chat, 120, 44);
  // Sits on the chat button's top right corner: the button spans 130 to 250 across and reaches 22
  // up, the badge is centred on 246 and 18. It is held by the line and is not added to the panel's
  // indicator list as the tab badges are.
  line->indicator = AddChatBadge(r, 246, 18);
  line->indicator->isFriends = true;
  return root;
}

// ---- the view ------------------------------------------------------------------------

struct Tab {
  Engine::Handle<Engine::SlicedSprite>& face;
  Engine::Handle<Engine::UIItem>& button;
};

// Creates one tab and writes its background and tap area into the controller fields passed by
// reference. The returned transform lets the caller hang more on the tab, such as the badge or the
// lock. The caption is handed back when a pointer is given for it.
Transform* TabAt(const char* name, Transform* parent, float x, const char* key, ClanViewChatController& view,
                 Engine::Handle<Engine::SlicedSprite>& face, Engine::Handle<Engine::UIItem>& button,
                 Label** caption = nullptr) {
  GameObject* tab = UIChild(name, parent, {x, 0, 0});
  face = AddUISlicedSprite(UIChild("Background", tab->GetTransform(), {0, 0, 0.1f}), kC, "chatTab", 136, 48, 12);
  // Tabs start in the unselected colour, so the view's deactiveTab has to be set before this is
  // called.
  face->SetColor(view.deactiveTab);
  Label* label = Ink(LabelAt("Label", tab->GetTransform(), {0, 0, -0.1f}, 20, 124, 36));
  label->SetText(key);
  if (caption) *caption = label;
  button = AddTapArea(tab, 136, 48);
  return tab->GetTransform();
}

// Ties a badge to one message filter and registers it with the panel, which reaches it through
// ChatMessagesIndicators. At 58 and 20 it sits near the tab's top right corner, since the tab is
// 136 by 48.
ChatMessageIndicatorController* TabBadge(Transform* tab, Filter filter, ClansViewManager& panel) {
  ChatMessageIndicatorController* badge = AddChatBadge(tab, 58, 20);
  badge->useChatFilter = true;
  badge->filter = filter;
  panel.ChatMessagesIndicators.emplace_back(badge);
  return badge;
}

// Makes a button with picture, caption and tap area of matching size and returns the tap area for
// the controller to keep. The caption's box is 20 narrower and 14 lower than the face, so the
// default 160 by 52 leaves it 140 by 38.
Engine::UIItem* TextButton(const char* name, Transform* parent, Engine::Vector3 at, const char* sprite, const char* key,
                           float width = 160, float height = 52) {
  GameObject* button = UIChild(name, parent, at);
  AddUISlicedSprite(button, kUICollection, sprite, width, height, 16);
  LabelAt("Label", button->GetTransform(), {0, 0, -0.05f}, 22, width - 20, height - 14)->SetText(key);
  return AddTapArea(button, width, height);
}

}  // namespace

// The controller lives on the holder, which stays active; what gets switched is the "Container"
// child with the picture and the number.
ChatMessageIndicatorController* AddChatBadge(Transform* parent, float x, float y) {
  GameObject* holder = UIChild("MessagesIndicator", parent, {x, y, -0.5f});
  auto* badge = holder->AddComponent<ChatMessageIndicatorController>();
  GameObject* bubble = UIChild("Container", holder->GetTransform(), {0, 0, 0});
  AddUISprite(bubble, kC, "chatBadge", 30, 30);
  badge->AmountLabel = LabelAt("Amount", bubble->GetTransform(), {0, 1, -0.05f}, 18, 26, 24);
  // Hidden twice over, by zero scale and by being inactive. Activating the bubble alone shows
  // nothing until its scale is raised as well.
  bubble->GetTransform()->SetLocalScale({0, 0, 1});
  bubble->SetActive(false);
  badge->Container = bubble;
  return badge;
}

// Hands over the builder functions under the names the view uses as prefabs, so a line can be made
// from its template once this has run.
void RegisterChatViewTemplates() {
  Engine::Templates::Register(kChatMessageEntryTemplate, &BuildMessageLine);
  Engine::Templates::Register(kChatFriendEntryTemplate, &BuildFriendLine);
}

// Adds the controller to the container and fills it from top to bottom, tabs first. Overlays stand
// at growing distance in front of the messages: the friends list at -1, the hero chooser at -3 and
// the region warning at -3.5. The returned view is a component of the container, so it belongs to
// it.
ClanViewChatController* BuildChatView(GameObject& container, ClansViewManager& panel) {
  auto* view = container.AddComponent<ClanViewChatController>();
  view->Container = &container;
  Transform* v = container.GetTransform();
  // Both tab colours are set before the tabs are made, because TabAt reads deactiveTab.
  view->activeTab = kGold;
  view->deactiveTab = Color::FromBytes(150, 140, 176, 255);
  view->ChatMessageEntryPrefab = kChatMessageEntryTemplate;
  view->friendEntryPrefab = kChatFriendEntryTemplate;

  // The tabs, each with its unread badge.
  GameObject* tabs = UIChild("Tabs", v, {0, kTabY, -0.2f});
  Transform* t = tabs->GetTransform();
  // The four tabs are 144 apart and 136 wide, which leaves 8 between neighbours.
  Transform* clan = TabAt("FilterClan", t, -216, "ID_CLAN", *view, view->FilterClanButton, view->buttonFilterClan);
  GameObject* active = UIChild("Active", clan, {0, 0, -0.15f});
  view->FilterClanButtonActive = active;
  // A second face laid over the clan tab at its full 136 by 48, with padlock and caption of its
  // own. Switching it on covers the normal look without altering it.
  GameObject* grayed = Hidden(UIChild("Grayed", clan, {0, 0, -0.2f}));
  AddUISlicedSprite(grayed, kC, "chatTab", 136, 48, 12)->SetColor(Color::FromBytes(110, 110, 120, 255));
  AddUISprite(UIChild("Padlock", grayed->GetTransform(), {-44, 0, -0.05f}), "Clans", "clanPadlock", 20, 24);
  LabelAt("Label", grayed->GetTransform(), {10, 0, -0.05f}, 20, 90, 36)->SetText("ID_CLAN");
  view->FilterClanButtonGrayed = grayed;
  // Stands in front of the tab's own tap area, with the same size. While it is active a tap on the
  // tab lands here and not on buttonFilterClan.
  GameObject* lock = Hidden(UIChild("ButtonFilterClanLock", clan, {0, 0, -0.3f}));
  view->buttonFilterClanLock = AddTapArea(lock, 136, 48);
  Label* country = nullptr;
  Transform* countryTab = TabAt("FilterCountry", t, -72, "ID_CLAN_LEADERBOARD_COUNTRY", *view,
                                view->FilterCountryButton, view->buttonFilterCountry, &country);
  // TabAt has filled this pointer by now; the view receives the country caption itself, which the
  // other three calls do not ask for.
  view->MyCountryChat = country;
  Transform* world = TabAt("FilterWorld", t, 72, "ID_WORLD", *view, view->FilterWorldButton, view->buttonFilterWorld);
  Transform* friends = TabAt("FilterFriends", t, 216, "ID_FRIENDS", *view, view->FilterFriendsButton, view->buttonFriends);
  TabBadge(clan, Filter::Clan, panel);
  TabBadge(countryTab, Filter::Country, panel);
  TabBadge(world, Filter::World, panel);
  TabBadge(friends, Filter::Friends, panel);

  // The name bar over a friend chat, with the way back to the friends list.
  GameObject* nameBar = Hidden(UIChild("FriendTopLabel", v, {0, 224, -0.2f}));
  AddUISlicedSprite(nameBar, kC, "chatNameBar", 560, 38, 12);
  view->friendTopLabelName = LabelAt("Name", nameBar->GetTransform(), {0, 0, -0.1f}, 22, 420, 30);
  view->friendTopLabel = nameBar;
  // Hangs on the view rather than on the name bar, so bar and arrow have to be switched
  // separately. The arrow ends at -238 and the name's box starts at -210, so a long name does not
  // run under it.
  GameObject* back = Hidden(UIChild("ButtonBackFromFriendChat", v, {-256, 224, -0.4f}));
  AddUISprite(back, kC, "chatBack", 36, 36);
  view->buttonBackFromFriendChat = AddTapArea(back, 44, 44);

  // The message list: lines hang from the area's origin down its window.
  Transform* rows = nullptr;
  // The list is placed at the controller's own default height, so the position built here and the
  // one the controller knows agree. Message lines differ in height, and 0 is passed where the
  // friends list below gives its fixed row height of 58.
  view->ChatEntriesArea =
      AddClanList(v, "ChatEntriesArea", "ChatEntriesContainer", {0, view->defaultEntriesContainerPositionY, -0.3f}, 1,
                  kLineWidth, 0, ClanViewChatController::MessagesScrollCorrection, rows);
  // Read after AddClanList, which fills the pointer with the transform that holds the lines.
  view->ChatEntriesContainer = rows;
  GameObject* noData = Hidden(UIChild("NoDataLabel", v, {0, 0, -0.5f}));
  AddUILabel(noData, 26, 500, 60, true)->SetText("ID_CHAT_NO_MESSAGES");
  view->NoDataLabel = noData;

  // The input and the friendly-fight button.
  GameObject* input = UIChild("ChatTextInput", v, {-70, kInputY, -0.3f});
  // The field spans -275 to 135 and the fight button beside it begins at 144, so widening either
  // one uses up the gap of 9.
  UITextOutlineInput* field = AddTextOutlineField(input, 410, 54, 22);
  field->maxCharacterLength = 160;
  field->emptyDisplayText = "ID_CHAT_WRITE_MESSAGE";
  view->ChatTextInput = field;
  GameObject* fight = UIChild("FriendlyBattleButton", v, {214, kInputY, -0.3f});
  AddUISlicedSprite(fight, kUICollection, "buttonSlicedBigYellow", 140, 54, 16);
  AddUISprite(UIChild("Swords", fight->GetTransform(), {-44, 0, -0.05f}), kC, "chatSwords", 34, 34);
  LabelAt("Label", fight->GetTransform(), {16, 0, -0.05f}, 18, 90, 44, true)->SetText("ID_FRIENDLY_BATTLE");
  view->friendlyBattleButton = AddTapArea(fight, 140, 54);

  // The friends list, slid in over the messages from the left.
  GameObject* list = Hidden(UIChild("FriendsContainer", v, {0, 0, -1}));
  Transform* l = list->GetTransform();
  // The plate's top is at 230, below the tabs' lower edge at 248, so the tabs stay visible while
  // the friends list is open.
  AddUISlicedSprite(UIChild("Plate", l, {0, -10, 0.3f}), kC, "chatCard", 580, 480, 16);
  Transform* friendRows = nullptr;
  // 520 and 58 are the size of the row that BuildFriendLine draws.
  view->friendsScrollableArena = AddClanList(l, "FriendsScrollableArena", "FriendsEntriesContainer", {0, 196, 0}, 1, 520,
                                             58, ClanViewChatController::FriendsScrollCorrection, friendRows);
  view->friendsEntriesContainer = friendRows;
  GameObject* noFriends = Hidden(UIChild("NoFriendsAvailable", l, {0, 0, -0.2f}));
  AddUILabel(noFriends, 24, 480, 60, true)->SetText("ID_NO_FRIENDS_YET");
  view->noFriendsAvailable = noFriends;
  view->friendsContainer = list;

  // The hero chooser for a friendly fight.
  GameObject* chooser = Hidden(UIChild("ChooseCharacterContainer", v, {0, 0, -3}));
  Transform* h = chooser->GetTransform();
  AddUISlicedSprite(UIChild("Plate", h, {0, 0, 0.3f}), kC, "chatCard", 580, 420, 16);
  LabelAt("Title", h, {0, 170, -0.1f}, 28, 500, 40)->SetText("ID_SELECT_HERO");
  UIPartyFormationController* row = AttachPartyFormationRow(h, {0, 20, -0.2f});
  // Halves the whole row, so 100 units of its own layout take 50 on the plate.
  row->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
  view->uiFormation = row;
  view->buttonConfirmCharacter = TextButton("ButtonConfirmCharacter", h, {0, -150, -0.2f}, "buttonSlicedBigYellow", "ID_PVP_FIGHT");
  // Tucked into the plate's top right corner: the plate reaches 290 and 210, the 48 wide tap area
  // 286 and 206.
  GameObject* close = UIChild("ButtonCloseChooseCharacter", h, {262, 182, -0.3f});
  AddUISprite(close, "Clans", "clanButtonClose", 44, 44);
  view->buttonCloseChooseCharacter = AddTapArea(close, 48, 48);
  view->chooseCharacterContainer = chooser;

  // The warning before another region's fight.
  GameObject* warning = Hidden(UIChild("WarningOtherRegionConfirmation", v, {0, 0, -3.5f}));
  Transform* w = warning->GetTransform();
  AddUISlicedSprite(UIChild("Plate", w, {0, 0, 0.3f}), kC, "chatCard", 520, 260, 16);
  AddUILabel(UIChild("Text", w, {0, 40, -0.1f}), 24, 460, 120, true)->SetText("ID_CHAT_OTHER_REGION_WARNING");
  view->buttonOtherRegionYes = TextButton("ButtonYes", w, {-110, -80, -0.2f}, "buttonSlicedBigYellow", "ID_YES");
  view->buttonOtherRegionNo = TextButton("ButtonNo", w, {110, -80, -0.2f}, "buttonSlicedBigBW", "ID_NO");
  view->warningOtherRegionConfirmation = warning;

  AddClanLoading(v, *view);
  return view;
}

}  // namespace Quenthal

// The chat view as the hub builds it (the shipped panel, its templates and
// texts): the lines of every look, the unread badges, the message list as
// room events come and go, the friends list, and the friendly fights posted
// and joined from a line.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/json/JsonReader.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "balance/utils/VARNUtils.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/ChatViewContent.h"
#include "game/content/ClansViewContent.h"
#include "game/content/PartyFormationContent.h"
#include "net/cloud/chat/Room.h"
#include "net/cloud/phoenix/Channel.h"
#include "engine/random/RandomSource.h"
#include "net/server/Clan.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/Configuration.h"
#include "screens/clans/ChatMessageEntryController.h"
#include "screens/clans/ChatMessageIndicatorController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanViewChatController.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/fight_entry/UIPartyFormationController.h"
#include "screens/fight_entry/UIPartyFormationMember.h"
#include "screens/social/FriendEntryController.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/FakeMenuHero.h"
#include "tests/support/PvpSessionStandIn.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TutorialProgressFake.h"

namespace Quenthal {
namespace {

using Chat = ClanViewChatController;
using Line = ChatMessageEntryController;
using Badge = ChatMessageIndicatorController;
using Filter = Chat::ChatFilter;
using Row = OPLUX::ClanMessage;
using Message = TarvoskCloud::Chat::Message;
using Room = TarvoskCloud::Chat::Room;
using Label = Orvandel::Localization::TextMeshOutline;

// The timestamp is also a message's id, as text. Tests add 1, 2 and so on to it, which keeps ids
// unique and messages in order.
constexpr int64_t kFirstStamp = 1700000000001;

// Builds a message as the chat service would deliver it. The kind and the custom data decide which
// look a line takes; with the defaults it is an ordinary text. The JSON's parse result is used
// without a check, so the literal has to be valid.
Message Said(int64_t timestamp, const std::string& text, const std::string& from = "u1",
             const std::string& kind = "normal_clan_message", const std::string& dataJson = "{}") {
  Message message;
  message.user_id = from;
  message.text = text;
  message.timestamp = timestamp;
  TarvoskCloud::User sender;
  sender.id = from;
  sender.name = "Name-" + from;
  message.sender = sender;
  message.custom_data_type = kind;
  message.custom_data = TarvoskCloud::JObject(Engine::JsonReader::Parse(dataJson).value);
  return message;
}

// A clan event carries no text: its number and the member it is about travel in the custom data.
// The tests use 4 for a member who joined and 6 for one who was kicked.
Message MemberEvent(int64_t timestamp, int type) {
  return Said(timestamp, "", "system", "clan_message",
              R"({"message_type":)" + std::to_string(type) + R"(,"subject_id":"a1","subject_nickname":"Bo"})");
}

// A missing label or mesh reads as an empty text and does not crash the test; the comparison that
// follows then fails with a readable message.
std::string Text(const Engine::Handle<Label>& label) {
  const Label* l = label.Get();
  return l && l->TextMesh() ? l->TextMesh()->Text() : std::string();
}

// An empty handle counts as hidden. The object's own flag is read, so a parent that is hidden
// makes no difference.
bool Shown(const Engine::Handle<Engine::GameObject>& object) { return object && object->ActiveSelf(); }

// Every integer draw is this number (clamped into its range).
class FixedDraw final : public Engine::RandomSource {
 public:
  explicit FixedDraw(int32_t value) : value_(value) {}
  void InitState(int32_t) override {}
  // The upper bound is exclusive, hence max - 1. The range has to hold at least one number,
  // because std::clamp needs its lower bound not to exceed the upper one. A value of 42 is what
  // puts the 42 into the fight room "42p7" further down.
  int32_t Range(int32_t min, int32_t max) override { return std::clamp(value_, min, max - 1); }
  float Range(float min, float) override { return min; }
  float Value() override { return 0; }
  Engine::Vector2 InsideUnitCircle() override { return {0, 0}; }

 private:
  int32_t value_;
};

// Builds the clans panel with its chat over the shipped core and offers the two ways the tests use
// it: whole rooms shown through the panel, and single lines set up on their own. The player is
// "p7" with a Polish culture, so messages from "p7" are the player's own and invitations carry
// "PL".
class ChatViewTest : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    // Made after the base fixture's SetUp and over its host, and dropped before the base's
    // TearDown.
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    // A fixed language keeps the texts and their wrapping the same on every machine.
    Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    clans = Engine::GameObject::Create("ClanManager")->AddComponent<ClanManager>();
    // The templates have to be registered before the panel is built and before a line or friend
    // entry is instantiated by name.
    RegisterPartyFormationTemplates();
    RegisterChatViewTemplates();
    VARNSaveLoadManager::Instance().SetBool(ClansViewManager::EnterNameWasShowedKey, true);
    // The id is kept in two places, and both get the same value so that they agree on who the
    // player is.
    OPLUX::Configuration::SetPlayerId("p7");
    OPLUX::PlayerProfile::SetPlayerId("p7");
    Engine::Device::SetCurrentCultureName(std::string("pl-PL"));
    hub = Engine::GameObject::Create("Hub");
    panel = BuildClansView(*hub->GetTransform());
    // Building the panel is what fills in the clan manager's chat, so the manager has to exist
    // before it, and the chat can be fetched just after.
    chat = clans->clanViewChat.Get();
    ASSERT_NE(chat, nullptr);
    host.Step(2);
  }
  void TearDown() override {
    // Culture, player ids and the random source are shared by the process, so they are put back
    // here and do not reach the next test.
    Engine::Device::SetCurrentCultureName(std::nullopt);
    OPLUX::Configuration::SetPlayerId("");
    OPLUX::PlayerProfile::SetPlayerId("");
    Engine::Random::SetSource(nullptr);
    // The core goes before the base fixture tears down, as it was built on that fixture's host.
    core.reset();
    PopupFixture::TearDown();
  }

  // A room whose pushes are logged ("sending room:0:<name> ...") and go nowhere.
  std::shared_ptr<Room> MakeRoom(const std::string& name, std::vector<Message> messages = {}) {
    auto room = std::make_shared<Room>();
    room->name = name;
    room->channel = TarvoskCloud::Channel(
        std::make_shared<Phoenix::Channel>(std::weak_ptr<Phoenix::Socket>(), "room:0:" + name, Engine::JsonValue()));
    room->messages = std::move(messages);
    return room;
  }
  // The panel open on the world tab with this room.
  void OpenOnWorld(const std::shared_ptr<Room>& room) {
    // Kept in the fixture as well, so that Arrive adds to the very room the chat shows, and so
    // that the room outlives the raw pointer handed to the chat.
    world = room;
    chat->chatRoomWorld_TarvoskCloud = room;
    chat->chatRoomCountry_TarvoskCloud = MakeRoom("country_chat_PL");
    // The tab is chosen before the panel shows, so the first drawing is already that of the world
    // room.
    chat->SetChatFilter(Filter::World);
    panel->Show();
    // Long enough for the panel's opening and the first render; the tests count lines right after
    // this.
    StepSeconds(0.6);
    ASSERT_TRUE(panel->IsActive());
  }
  // A room event as the room's handler passes it on, then the render's wait.
  void Arrive(Message message, double wait = 0.3) {
    // The message goes into the room first, because the chat is handed the whole room and not the
    // new message: what it draws is whatever the room holds by then.
    world->messages.push_back(std::move(message));
    chat->ShowMessages_TarVoskCloud(world.get());
    StepSeconds(wait);
  }
  // A line of its own, set up from a row as the list would.
  Line* LineOf(const Row& row, const Message& message = {}) {
    // The line hangs under the hub and not in the chat, so the chat's own entries stay untouched
    // and the line can be measured alone.
    Engine::GameObject* made = Engine::Templates::Instantiate(kChatMessageEntryTemplate, hub->GetTransform());
    Line* line = made->GetComponent<Line>();
    line->Setup(row, message);
    return line;
  }
  // Takes the chat's own conversion from message to row, so the text's splitting and the kind of
  // row are tested along with the look.
  Line* LineOf(const Message& message) { return LineOf(Chat::GetClanMessageFromTarvoskCloudMessage(message), message); }
  // The height of the first lines together, which is also how far below the top the next line
  // belongs. The count must not be larger than the number of entries.
  float Heights(size_t count) const {
    float total = 0;
    for (size_t i = 0; i < count; ++i) total += chat->ChatMessagesEntries[i]->GetHeight();
    return total;
  }

  std::unique_ptr<Testing::ShippedCoreHost> core;
  SharedManager* shared = nullptr;
  ClanManager* clans = nullptr;
  Engine::GameObject* hub = nullptr;
  ClansViewManager* panel = nullptr;
  Chat* chat = nullptr;
  // Empty until OpenOnWorld has run, so Arrive must not be called before it.
  std::shared_ptr<Room> world;
};

// ---- lines ---------------------------------------------------------------------------

TEST_F(ChatViewTest, ADiscordMentionIsColouredByWhoSaidItAndShowsTheLinks) {
  struct Case {
    const char* who;
    const char* colour;
  };
  // The same message is read once from another player and once from the player. Both the label
  // that holds it and the colour of the mention depend on that.
  for (const Case& c : {Case{"u1", "191D43FF"}, Case{"p7", "7289DAFF"}}) {
    SCOPED_TRACE(c.who);
    Line* line = LineOf(Said(kFirstStamp, "Join us on discord now", c.who));
    const bool own = std::string(c.who) == "p7";
    const std::string shown = Text(own ? line->MyNormalMessage_Message : line->NormalMessage_Message);
    // The whole text becomes lower case when it contains the word, not just the word itself:
    // "Join" turns into "join".
    EXPECT_EQ(shown, std::string("join us on <color=#") + c.colour + ">discord</color> now");
    ASSERT_FALSE(line->buttonDiscordHyperlinks.empty());
    for (const auto& link : line->buttonDiscordHyperlinks) EXPECT_TRUE(link->GetGameObject()->ActiveSelf());
  }
  Line* plain = LineOf(Said(kFirstStamp, "No mention here"));
  EXPECT_EQ(Text(plain->NormalMessage_Message), "No mention here") << "a text without the word keeps its case";
  EXPECT_FALSE(plain->buttonDiscordHyperlinks[0]->GetGameObject()->ActiveSelf());
}

TEST_F(ChatViewTest, AMessageOfFiveLinesCountsThreeExtraAndGrowsItsBubble) {
  // Five lines are four more than one, but three are counted: a single line is 79 high, and 79 + 3
  // * 24 = 151. The sizing grows the same way, 200 + 3 * 80 = 440. Further lines add nothing,
  // which keeps one long message from filling the list.
  Line* line = LineOf(Said(kFirstStamp, "one\ntwo\nthree\nfour\nfive"));
  EXPECT_FLOAT_EQ(line->GetHeight(), 151);
  EXPECT_FLOAT_EQ(line->heightController->Dimensions().y, 440);
  EXPECT_FLOAT_EQ(line->NormalMessage_Background->Dimensions().y, 486);
  // This message has no mention, so its links are hidden and keep the position they have in the
  // template.
  const float linkY = line->buttonDiscordHyperlinks[0]->GetTransform()->LocalPosition().y;
  EXPECT_FLOAT_EQ(linkY, -41.3f) << "links move only when they show";
  Line* single = LineOf(Said(kFirstStamp, "hi"));
  EXPECT_FLOAT_EQ(single->GetHeight(), 79);
  EXPECT_FLOAT_EQ(single->heightController->Dimensions().y, 200);
  // The label's own wrapping counts as well: a long message without a break.
  std::string longText;
  // Sixty words without a line break wrap into more lines than are counted, so the result is the
  // same 151 and 440 as with five written lines.
  for (int i = 0; i < 60; ++i) longText += "word" + std::to_string(i) + " ";
  Line* wrapped = LineOf(Said(kFirstStamp, longText));
  EXPECT_FLOAT_EQ(wrapped->GetHeight(), 151);
  EXPECT_FLOAT_EQ(wrapped->heightController->Dimensions().y, 440);
}

TEST_F(ChatViewTest, TheAvatarDescriptionGivesPictureFrameBadgeAndNameColour) {
  struct Case {
    const char* description;
    const char* avatar;  // null: the template's
    std::optional<const char*> frame;
    bool vip;
  };
  // The description is three numbers. A picture below zero picks the simple set, so -3 gives
  // "playerAvatarSimple3" and 4 gives "playerAvatar4". The frame is counted from one: 2 shows
  // "playerAvatarFrameType1" and 0 shows none. The third is the level: 7 shows the badge with "7",
  // while 2 shows no badge.
  const Case cases[] = {
      {"-3,2,7", "playerAvatarSimple3", "playerAvatarFrameType1", true},
      {"4,0,2", "playerAvatar4", std::nullopt, false},
      // Another player's words: what does not read as numbers is no avatar.
      {"x,y", nullptr, std::nullopt, false},
      {"", nullptr, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    Line* line = LineOf(Said(kFirstStamp, "hi"));
    // Read before the description is applied, since a description that is no numbers has to leave
    // the template's picture in place.
    const std::string before = line->avatar->SpriteName();
    const std::string colour = line->SetAvatar(c.description);
    EXPECT_EQ(line->avatar->SpriteName(), c.avatar ? std::string(c.avatar) : before);
    if (c.frame) {
      EXPECT_TRUE(line->avatarFrame->GetGameObject()->ActiveSelf());
      EXPECT_EQ(line->avatarFrame->SpriteName(), *c.frame);
    } else {
      EXPECT_FALSE(line->avatarFrame->GetGameObject()->ActiveSelf());
    }
    EXPECT_EQ(Shown(line->vipBadge), c.vip);
    if (c.vip) {
      EXPECT_EQ(Text(line->vipLvl), "7");
    } else {
      // Without the badge the name takes one fixed blue, and that holds for the unreadable
      // descriptions too.
      EXPECT_EQ(colour, VARNUtils::ColorToHexString(Engine::Color::FromBytes(102, 203, 255, 255)));
    }
  }
  // A malformed description in a room's message leaves the line in the list.
  Line* odd = LineOf(Said(kFirstStamp, "still shown", "u1", "normal_clan_message", R"({"avatar":"many"})"));
  EXPECT_TRUE(Shown(odd->NormalMessage_Container));
  EXPECT_EQ(Text(odd->NormalMessage_Message), "still shown");
}

TEST_F(ChatViewTest, EachLookTakesItsHeight) {
  // The role of the player's own member decides whether a join request can be answered, so a
  // member has to be there before any line is set up.
  ClanManager::myMember = std::make_shared<OPLUX::ClanMember>();
  ClanManager::myMember->PlayerID = "p7";
  struct Case {
    const char* name;
    Message message;
    OPLUX::ClanMember::Role myRole;
    float height, sizing;
    // A pointer to a member of the line, so that each row can name the container it expects and
    // the loop below can compare it with the seven looks.
    Engine::Handle<Engine::GameObject> Line::*look;  // null: nothing shows
  };
  // Height is the room a line takes in the list, sizing the measure of its inner part, and the two
  // are independent: a join request shown to a plain member takes no room but keeps 200. The
  // invitation "$$1500" splits into an empty region, an empty fight room and a power, so it counts
  // as broken just like "PL".
  const Case cases[] = {
      {"a join request to a member", Said(kFirstStamp, "", "s", "clan_message",
                                          R"({"message_type":2,"subject_id":"p4","subject_nickname":"Ida","power":900})"),
       OPLUX::ClanMember::Role::Member, 0, 200, nullptr},
      {"a join request to an elder", Said(kFirstStamp, "", "s", "clan_message",
                                          R"({"message_type":2,"subject_id":"p4","subject_nickname":"Ida","power":900})"),
       OPLUX::ClanMember::Role::Elder, 135, 340, &Line::ApproveMembershipMessage_Container},
      {"a member who joined", MemberEvent(kFirstStamp, 4), OPLUX::ClanMember::Role::Member, 42, 80,
       &Line::PositiveMessage_Container},
      {"a member kicked", MemberEvent(kFirstStamp, 6), OPLUX::ClanMember::Role::Member, 42, 80,
       &Line::NegativeMessage_Container},
      {"a fight result", Said(kFirstStamp, "Al$p9&#^%%!@#Bo", "u1", "battle_result_message"),
       OPLUX::ClanMember::Role::Member, 85, 260, &Line::pvpResult_Container},
      {"a donation", Said(kFirstStamp, "", "s", "clan_message", R"({"message_type":9,"subject_id":"5"})"),
       OPLUX::ClanMember::Role::Member, 85, 200, nullptr},
      {"an invitation", Said(kFirstStamp, "PL$42u1$1500$12$3", "u1", "battle_message"),
       OPLUX::ClanMember::Role::Member, 85, 280, &Line::battleMessage_Container},
      // Without its region and fight room an invitation leads nowhere.
      {"an invitation without its fight room", Said(kFirstStamp, "PL", "u1", "battle_message"),
       OPLUX::ClanMember::Role::Member, 0, 0, nullptr},
      {"another player's text read as an invitation", Said(kFirstStamp, "$$1500", "u1", "battle_message"),
       OPLUX::ClanMember::Role::Member, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the line is made, because the line reads the role during its setup and does not
    // look again.
    ClanManager::myMember->PlayerRole = c.myRole;
    Line* line = LineOf(c.message);
    EXPECT_FLOAT_EQ(line->GetHeight(), c.height);
    EXPECT_FLOAT_EQ(line->heightController->Dimensions().y, c.sizing);
    // Goes through the seven looks, not just the expected one, so a second container left visible
    // fails as well. With null none of them may show; the donation is such a row and still takes
    // its 85.
    for (auto look : {&Line::ApproveMembershipMessage_Container, &Line::PositiveMessage_Container,
                      &Line::NegativeMessage_Container, &Line::pvpResult_Container, &Line::battleMessage_Container,
                      &Line::BossFightMessage_Container, &Line::NormalMessage_Container})
      EXPECT_EQ(Shown(line->*look), look == c.look);
  }
}

TEST_F(ChatViewTest, ABossKillWithoutItsDamageListShowsDashesAndWithItTheMembers) {
  // The damage list carries ids, and names come from the player's clan. Ann is its one member
  // here, so any other id has no name to show.
  ClanManager::myClan = std::make_shared<OPLUX::Clan>();
  OPLUX::ClanMember ann;
  ann.PlayerID = "a";
  ann.PlayerName = "Ann";
  ClanManager::myClan->Members.push_back(ann);
  // The row is built by hand, without a message behind it: the line has to manage with an empty
  // one.
  Row kill;
  kill.MessageType = Row::Type::FightResult;
  kill.CreatorName = "Cy";
  Line* dashes = LineOf(kill);
  EXPECT_FLOAT_EQ(dashes->GetHeight(), 180);
  EXPECT_EQ(Text(dashes->BossFightMessage1stDamage_Message), "1. - <COLOR=#FFFF00FF>-</COLOR>");
  EXPECT_EQ(Text(dashes->BossFightMessage2ndDamage_Message), "2. - <COLOR=#FFFF00FF>-</COLOR>");
  EXPECT_EQ(Text(dashes->BossFightMessage3rdDamage_Message), "3. - <COLOR=#FFFF00FF>-</COLOR>");
  // Ids and shares take turns: "a" with 61.5 becomes Ann with 61.50%, "zz" with 20 is not in the
  // clan, so its name is a dash but its share still shows. Nothing is left for the third place,
  // which stays two dashes.
  kill.WinnerName = "a$61.5$zz$20";
  Line* listed = LineOf(kill);
  EXPECT_EQ(Text(listed->BossFightMessage1stDamage_Message), "1. Ann <COLOR=#FFFF00FF>61.50%</COLOR>");
  EXPECT_EQ(Text(listed->BossFightMessage2ndDamage_Message), "2. - <COLOR=#FFFF00FF>20.00%</COLOR>");
  EXPECT_EQ(Text(listed->BossFightMessage3rdDamage_Message), "3. - <COLOR=#FFFF00FF>-</COLOR>");
}

TEST_F(ChatViewTest, AnInvitationIsThePlayersOwnOnlyWhenItsFightRoomEndsWithTheirId) {
  struct Case {
    const char* me;
    const char* text;
    const char* from;
    bool own;
  };
  // A fight room is a drawn number followed by its owner's id. "42p7" ends with "p7" and is the
  // player's even when the message comes from "u1". "42p77" merely contains "p7", and for player
  // "15" neither the power 1500 nor the 15 wins count. Searching the whole text for the id would
  // get the last two rows wrong.
  const Case cases[] = {
      {"p7", "PL$42p7$1500$12$3", "p7", true},
      {"p7", "PL$42p7$1500$12$3", "u1", true},
      // The id inside another player's fight room, power or wins is not theirs.
      {"p7", "PL$42p77$1500$12$3", "p77", false},
      {"15", "PL$42u1$1500$15$0", "u1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.me) + " " + c.text);
    // Changes the player before the line is set up, since that is when own and other are told
    // apart.
    OPLUX::Configuration::SetPlayerId(c.me);
    Line* line = LineOf(Said(kFirstStamp, c.text, c.from, "battle_message"));
    EXPECT_EQ(Shown(line->myBattleMessageContainer), c.own);
    EXPECT_EQ(Shown(line->otherBattleMessageContainer), !c.own) << "the join button is the other look's";
  }
}

// ---- badges --------------------------------------------------------------------------

class ChatBadges : public ChatViewTest {
 protected:
  // The filter is given before Setup, so the badge starts out knowing which tab it counts for.
  // Without a filter the second argument has no effect.
  Badge* NewBadge(bool filtered, Filter filter = Filter::World) {
    Badge* badge = AddChatBadge(hub->GetTransform(), 0, 0);
    badge->useChatFilter = filtered;
    badge->filter = filter;
    badge->Setup();
    return badge;
  }
  static std::string Amount(const Badge* badge) { return Text(badge->AmountLabel); }
};

TEST_F(ChatBadges, AWorldBadgeCountsOnlyItsTabAndShowsABangAboveNine) {
  Badge* badge = NewBadge(true, Filter::World);
  // Four unread messages in another tab must leave this badge alone.
  ClansViewManager::TriggerMessagesRefreshed(Filter::Country, 4);
  StepSeconds(0.5);
  EXPECT_FALSE(badge->IsShowing());
  // The number shown is one digit at most: 12 is above nine and becomes "!".
  ClansViewManager::TriggerMessagesRefreshed(Filter::World, 12);
  StepSeconds(0.5);
  EXPECT_TRUE(badge->IsShowing());
  EXPECT_EQ(Amount(badge), "!");
  // Zero takes the badge away, but through its hide, so it has gone just after the wait.
  ClansViewManager::TriggerMessagesRefreshed(Filter::World, 0);
  StepSeconds(0.5);
  EXPECT_FALSE(badge->IsShowing()) << "hidden at the end of its hide";
}

TEST_F(ChatBadges, ABadgeWithoutAFilterAddsTheTabsUp) {
  Badge* badge = NewBadge(false);
  // Each event carries the count of one tab, so the badge has to remember them apart and add them:
  // 2 for the clan and 3 for the world make 5. Keeping the last number alone would show 3.
  ClansViewManager::TriggerMessagesRefreshed(Filter::Clan, 2);
  ClansViewManager::TriggerMessagesRefreshed(Filter::World, 3);
  StepSeconds(0.5);
  EXPECT_EQ(badge->newMessages, 5);
  EXPECT_EQ(Amount(badge), "5");
  EXPECT_TRUE(badge->IsShowing());
}

TEST_F(ChatBadges, BeforeTheFirstFightsTutorialCongratulatesEveryTabBadgeStaysHidden) {
  using Step = EnumTutorialFightAndInventoryStep;
  Testing::TutorialProgressFake tutorial(false, true);
  Badge* filtered = NewBadge(true, Filter::World);
  Badge* all = NewBadge(false);
  // Two steps from before the congratulations, an early and a late one. Both kinds of badge are
  // fed three unread messages, so it is the tutorial that hides them and not a count of zero.
  for (Step step : {Step::FirstFight, Step::SeventhFight}) {
    tutorial.fightAndInventoryStep = step;
    ClansViewManager::TriggerMessagesRefreshed(Filter::World, 3);
    StepSeconds(0.5);
    EXPECT_FALSE(filtered->IsShowing());
    EXPECT_FALSE(all->IsShowing());
  }
  // The step alone shows nothing here; the badges are told again of the three messages after it
  // has changed.
  tutorial.fightAndInventoryStep = Step::Congratulations;
  ClansViewManager::TriggerMessagesRefreshed(Filter::World, 3);
  StepSeconds(0.5);
  EXPECT_TRUE(filtered->IsShowing());
  EXPECT_TRUE(all->IsShowing());
}

TEST_F(ChatBadges, AFriendBadgeCountsItsRoomOnlyAndGoesWithItsLine) {
  Engine::GameObject* made = Engine::Templates::Instantiate(kChatFriendEntryTemplate, hub->GetTransform());
  auto* line = made->GetComponent<FriendEntryController>();
  TarvoskCloud::Friends::Friend fay;
  fay.name = "Fay";
  // The badge finds its room by this id: "fr-1" matches the name of the second room made below,
  // and the first one has to pass it by.
  fay.room_id = "fr-1";
  line->Setup(fay);
  Badge* badge = line->indicator.Get();
  auto other = MakeRoom("fr-2");
  auto own = MakeRoom("fr-1");
  ClansViewManager::TriggerFriendsMessagesRefreshed(other.get(), 4);
  StepSeconds(0.5);
  EXPECT_FALSE(badge->IsShowing());
  ClansViewManager::TriggerFriendsMessagesRefreshed(own.get(), 2);
  StepSeconds(0.5);
  EXPECT_EQ(Amount(badge), "2");
  // Counted just before the line goes, so the difference is this line's badge and no other
  // listener. A badge that stayed subscribed would be called after its destruction.
  const size_t listening = ClansViewManager::OnFriendMessagesRefreshed.Count();
  Engine::Object::Destroy(made);
  // The destruction takes effect with the host's step, and the listener leaves with it.
  host.Step();
  EXPECT_EQ(ClansViewManager::OnFriendMessagesRefreshed.Count(), listening - 1) << "the line's badge stops listening";
}

// ---- the message list ----------------------------------------------------------------

TEST_F(ChatViewTest, TwoMessagesCloseTogetherRenderOnceWithBothLines) {
  // The room opens with one line. The second message asks for a render, and the third comes 0.05
  // seconds later, while that render still waits. Both fall into one render that draws the room as
  // it is by then.
  OpenOnWorld(MakeRoom("world_chat", {Said(kFirstStamp, "first")}));
  ASSERT_EQ(chat->ChatMessagesEntries.size(), 1u);
  Testing::LogCapture log;
  world->messages.push_back(Said(kFirstStamp + 1, "second"));
  chat->ShowMessages_TarVoskCloud(world.get());
  StepSeconds(0.05);
  Arrive(Said(kFirstStamp + 2, "third"));
  // Exactly one render is logged and it has three lines; a render for the second message alone
  // would have logged two.
  EXPECT_EQ(log.Count(Engine::LogType::Info, "Chat: tab World, room world_chat, 3 lines"), 1u);
  EXPECT_FALSE(log.Contains("2 lines"));
  ASSERT_EQ(chat->ChatMessagesEntries.size(), 3u);
}

TEST_F(ChatViewTest, ANewMessageIsAddedBelowAndTheListFollowsOnlyAReaderAtTheBottom) {
  struct Case {
    const char* name;
    float readerAt;
    float after;
  };
  // A scroll value of 1 is the bottom. There the list moves along with the new message, while at
  // 0.25 the reader keeps the place.
  for (const Case& c : {Case{"at the bottom", 1, 1}, Case{"scrolled up", 0.25f, 0.25f}}) {
    SCOPED_TRACE(c.name);
    std::vector<Message> five;
    // Four lines each give 151, so the five messages are 755 high and there is something to
    // scroll.
    for (int i = 0; i < 5; ++i) five.push_back(Said(kFirstStamp + i, "a\nb\nc\nd"));
    OpenOnWorld(MakeRoom("world_chat", five));
    ASSERT_EQ(chat->ChatMessagesEntries.size(), 5u);
    std::vector<int> kept;
    // The instance ids are kept to tell lines that stayed from lines that were made again with the
    // same text.
    for (const auto& line : chat->ChatMessagesEntries) kept.push_back(line->GetInstanceID());
    chat->ChatEntriesArea->SetValue(c.readerAt);
    Arrive(Said(kFirstStamp + 5, "sixth"));
    ASSERT_EQ(chat->ChatMessagesEntries.size(), 6u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(chat->ChatMessagesEntries[i]->GetInstanceID(), kept[i]) << "appended";
    // The new line starts where the five before it end, at -755, as positions grow downwards below
    // zero.
    EXPECT_FLOAT_EQ(chat->ChatMessagesEntries[5]->GetTransform()->LocalPosition().y, -Heights(5));
    EXPECT_FLOAT_EQ(chat->ChatEntriesArea->Value(), c.after);
    // Puts the chat back for the next row: the panel is hidden without its animation, the entries
    // are cleared, and a step lets the old lines go before a new room opens.
    panel->InstantHide();
    chat->ClearEntries();
    host.Step();
  }
}

TEST_F(ChatViewTest, ARemovedMessageRebuildsTheList) {
  OpenOnWorld(MakeRoom("world_chat", {Said(kFirstStamp, "a"), Said(kFirstStamp + 1, "b"), Said(kFirstStamp + 2, "c")}));
  const int firstLine = chat->ChatMessagesEntries[0]->GetInstanceID();
  // The middle message is taken out of the room itself, then the room is passed on as for any
  // other event. The chat has to notice by comparing, as nothing names the removed message.
  world->messages.erase(world->messages.begin() + 1);
  chat->ShowMessages_TarVoskCloud(world.get());
  StepSeconds(0.3);
  ASSERT_EQ(chat->ChatMessagesEntries.size(), 2u);
  // Even the first message, which did not change, gets a new line: additions at the end keep the
  // lines, a removal makes them all anew.
  EXPECT_NE(chat->ChatMessagesEntries[0]->GetInstanceID(), firstLine);
  EXPECT_EQ(chat->ChatMessages[1].MessageID, std::to_string(kFirstStamp + 2));
}

TEST_F(ChatViewTest, ARenderStillWaitingForTheRoomBeforeDrawsNothingIntoTheNextOne) {
  OpenOnWorld(MakeRoom("world_chat", {Said(kFirstStamp, "w1"), Said(kFirstStamp + 1, "w2")}));
  auto friendRoom = MakeRoom("friend_a1", {Said(kFirstStamp + 10, "f1")});
  // The ids of the rows the chat holds, in order. Comparing them shows both foreign messages and
  // missing ones, which a count alone would not.
  const auto ids = [&] {
    std::vector<std::string> shown;
    for (const Row& row : chat->ChatMessages) shown.push_back(row.MessageID);
    return shown;
  };
  const auto id = [](int64_t stamp) { return std::to_string(stamp); };
  // A friend chat asked for, then the world tab within the render's wait.
  chat->SetChatFilter(Filter::Friends);
  chat->ShowMessages(*friendRoom, true);
  // Much shorter than the render's wait, so the friend chat's render is still pending when the tab
  // changes.
  StepSeconds(0.02);
  chat->SetChatFilter(Filter::World);
  chat->ShowMessages_TarVoskCloud(world.get());
  StepSeconds(0.3);
  // The two world messages and no "f1": the pending render of the friend room must not add its row
  // once another room is shown.
  EXPECT_EQ(ids(), (std::vector<std::string>{id(kFirstStamp), id(kFirstStamp + 1)}));
  EXPECT_EQ(chat->ChatMessagesEntries.size(), 2u);
  // A world message on its way, then a friend chat.
  world->messages.push_back(Said(kFirstStamp + 2, "w3"));
  chat->ShowMessages_TarVoskCloud(world.get());
  StepSeconds(0.02);
  chat->SetChatFilter(Filter::Friends);
  // The same race the other way round. The friend chat must not receive "w3", nor the two world
  // lines that were on the screen before.
  chat->ShowMessages(*friendRoom, true);
  StepSeconds(0.3);
  EXPECT_EQ(ids(), (std::vector<std::string>{id(kFirstStamp + 10)}));
  EXPECT_EQ(chat->ChatMessagesEntries.size(), 1u);
}

TEST_F(ChatViewTest, TheScrollRangeIsTheMeasureLessTheWindowOnceTheLinesPassIt) {
  // 85 + 85 + 42: no scrolling.
  OpenOnWorld(MakeRoom("world_chat", {Said(kFirstStamp, "PL$1p1$9$1$0", "p1", "battle_message"),
                                      Said(kFirstStamp + 1, "PL$2p2$9$1$0", "p2", "battle_message"),
                                      MemberEvent(kFirstStamp + 2, 4)}));
  ASSERT_FLOAT_EQ(Heights(3), 212);
  // The 212 of these three lines fit the window, so the range is zero and the list cannot be
  // moved.
  EXPECT_FLOAT_EQ(chat->ChatEntriesArea->ContentLength(), 0);
  panel->InstantHide();
  chat->ClearEntries();
  host.Step();
  // 151 + 85 + 85 + 79 = 400.
  OpenOnWorld(MakeRoom("world_chat", {Said(kFirstStamp, "a\nb\nc\nd"), Said(kFirstStamp + 1, "PL$1p1$9$1$0", "p1", "battle_message"),
                                      Said(kFirstStamp + 2, "PL$2p2$9$1$0", "p2", "battle_message"),
                                      Said(kFirstStamp + 3, "hi")}));
  ASSERT_FLOAT_EQ(Heights(4), 400);
  // What can be scrolled is what lies outside the window: the measured length less the window's
  // 435.
  EXPECT_FLOAT_EQ(chat->ChatEntriesArea->ContentLength(), chat->ChatEntriesArea->MeasureContentLength() - 435);
}

TEST_F(ChatViewTest, TheFirstBossSystemsResultsAreLeftOutOfTheList) {
  Testing::RemoteParametersFake remote;
  const Message boss = Said(kFirstStamp + 1, "", "s", "clan_message", R"({"message_type":3,"subject_id":"x"})");
  struct Case {
    const char* version;
    size_t lines;
  };
  // Version "1" leaves the boss result out and one line remains; version "0" keeps it and both
  // show. The filter works on the list and makes no empty line.
  for (const Case& c : {Case{"1", 1}, Case{"0", 2}}) {
    SCOPED_TRACE(c.version);
    // Set before the room opens, since the rows are chosen when the room is drawn.
    remote.remote["_GAME_BOSS_VERSION"] = c.version;
    OpenOnWorld(MakeRoom("world_chat", {Said(kFirstStamp, "hello"), boss}));
    EXPECT_EQ(chat->ChatMessagesEntries.size(), c.lines);
    panel->InstantHide();
    chat->ClearEntries();
    host.Step();
  }
}

TEST_F(ChatViewTest, FriendsAreListedMostUnreadFirst) {
  std::vector<TarvoskCloud::Friends::Friend> friends(3);
  // Given in the order 0, 3, 1, so neither the order of arrival nor its reverse passes for the
  // sorted one: F1 with 3, F2 with 1, F0 with 0. The counts have to be there before InitFriends,
  // which sorts by them and hands them to the badges.
  const int unread[] = {0, 3, 1};
  for (int i = 0; i < 3; ++i) {
    friends[i].name = "F" + std::to_string(i);
    friends[i].room_id = "fr-" + std::to_string(i);
    chat->amountOfMessagesPerFriendRoom[friends[i].room_id] = unread[i];
  }
  chat->InitFriends(friends);
  ASSERT_EQ(chat->listOfFriendEntries.size(), 3u);
  const char* order[] = {"F1", "F2", "F0"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const FriendEntryController* line = chat->listOfFriendEntries[i].Get();
    EXPECT_EQ(line->friend_.name, order[i]);
    // Entries lie 65 apart from the top: 0, -65 and -130.
    EXPECT_FLOAT_EQ(line->GetTransform()->LocalPosition().y, -65.0f * static_cast<float>(i));
  }
  EXPECT_FALSE(Shown(chat->noFriendsAvailable));
  EXPECT_EQ(chat->listOfFriendEntries[0]->indicator->newMessages, 3);
  EXPECT_TRUE(chat->listOfFriendEntries[0]->indicator->IsShowing());
  // The friend without unread messages comes last and shows no badge.
  EXPECT_FALSE(chat->listOfFriendEntries[2]->indicator->IsShowing());
}

TEST_F(ChatViewTest, TheFriendsTabHidesTheFriendlyFightButton) {
  OpenOnWorld(MakeRoom("world_chat"));
  EXPECT_TRUE(chat->friendlyBattleButton->GetGameObject()->ActiveSelf());
  // The friends tab opens on a list of friends and not on a room, so there is nowhere to post an
  // invitation and the button goes until a room's tab is chosen.
  chat->ClickFriendsTab();
  EXPECT_FALSE(chat->friendlyBattleButton->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(chat->FriendsListOpen());
  chat->ClickFilterWorld();
  EXPECT_TRUE(chat->friendlyBattleButton->GetGameObject()->ActiveSelf());
}

// ---- friendly fights -----------------------------------------------------------------

class ChatFriendlyFights : public ChatViewTest {
 protected:
  void SetUp() override {
    ChatViewTest::SetUp();
    // This number is what the tests expect to find as the wins in a posted invitation.
    SharedManager::SetAmountOfWinsRealtimePvP(12);
    ClanManager::myMember = std::make_shared<OPLUX::ClanMember>();
    ClanManager::myMember->PlayerID = "p7";
    ClanManager::myMember->PlayerRole = OPLUX::ClanMember::Role::Elder;
  }
  // The chooser's hero: the first of the row, of power 1500 on the hub.
  void ChooseHero() {
    // To be called once the chooser is open. An assertion that fails here leaves just this helper
    // and not the test that called it.
    UIPartyFormationController* row = chat->uiFormation.Get();
    ASSERT_GT(row->MemberCount(), 0);
    UIPartyFormationMember* member = row->partyMembers[0].Get();
    // Selects the member directly, in place of a click on the row.
    row->currentlySelectedPartyMember = member;
    hero = Engine::GameObject::Create("Hero")->AddComponent<TestSupport::FakeMenuHero>();
    // The hub's hero takes the class of the chosen member, so that the two match and the hero's
    // power of 1500 is the one that ends up in the invitation.
    hero->heroClass = member->currentMemberClass;
    hero->power = 1500;
    shared->PlayerUI[0] = MenuHeroView(hero);
  }
  TestSupport::FakeMenuHero* hero = nullptr;
};

TEST_F(ChatFriendlyFights, AnInvitationNamesTheRoomItOpensAndIsPostedIntoTheTabsRoom) {
  OpenOnWorld(MakeRoom("world_chat"));
  // Fixes the number in front of the fight room's name; together with the player's id it makes
  // "42p7".
  Engine::Random::SetSource(std::make_shared<FixedDraw>(42));
  Testing::LogCapture log;
  chat->ClickFriendlyButton();
  ASSERT_TRUE(Shown(chat->chooseCharacterContainer));
  ChooseHero();
  chat->ClickConfirmCharacter();
  EXPECT_FALSE(Shown(chat->chooseCharacterContainer));
  // The same room name has to turn up in the post and in the fight that is opened, or the one who
  // accepts would arrive somewhere else.
  EXPECT_TRUE(log.Contains("Chat: invitation posted to world_chat, fight room 42p7"));
  EXPECT_TRUE(log.Contains("to open fight room 42p7 in eu"));
  EXPECT_EQ(SharedManager::GetCurrentlySelectedPvPClassIdCharacter(),
            chat->uiFormation->partyMembers[0]->currentClassId);
  // Region from the culture pl-PL, then the fight room, the hero's power of 1500 and the 12 wins
  // set by the fixture.
  EXPECT_TRUE(log.Contains("PL$42p7$1500$12$3")) << "the posted text";
  EXPECT_TRUE(log.Contains("battle_message"));
}

TEST_F(ChatFriendlyFights, WithoutAHeroNothingIsPostedAndClosingAnswersNo) {
  OpenOnWorld(MakeRoom("world_chat"));
  Testing::LogCapture log;
  // The message is static; emptied here, it can be filled just by the click that follows.
  SharedManager::lastMessage.clear();
  chat->ClickFriendlyButton();
  // Cleared after the chooser has opened, so that a hero the chooser may have picked by itself
  // does not count.
  chat->uiFormation->currentlySelectedPartyMember = {};
  chat->ClickConfirmCharacter();
  EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_SELECT_HERO"));
  EXPECT_FLOAT_EQ(SharedManager::lastMessageTime, 2.5f);
  EXPECT_TRUE(Shown(chat->chooseCharacterContainer)) << "the chooser stays";
  // An optional tells "answered no" from "not answered": if closing never called back, it would
  // stay empty and the comparison with false would fail.
  std::optional<bool> answer;
  chat->ShowChooseCharacterPopup([&](bool chosen) { answer = chosen; });
  chat->ClickOnCloseChooseCharacter();
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(Shown(chat->chooseCharacterContainer));
  EXPECT_FALSE(log.Contains("invitation posted"));
}

TEST_F(ChatFriendlyFights, JoiningAnotherRegionsInvitationAsksFirstThenTheHeroThenJoinsAndRemovesIt) {
  // The player's culture puts them in "eu" while "US" leads to "us", so this invitation has a
  // different region and needs the extra question.
  OpenOnWorld(MakeRoom("world_chat", {Said(kFirstStamp, "US$9u1$800$3$0", "u1", "battle_message")}));
  ASSERT_EQ(chat->ChatMessagesEntries.size(), 1u);
  Line* line = chat->ChatMessagesEntries[0].Get();
  Testing::LogCapture log;
  line->JoinBattleClick();
  EXPECT_TRUE(Shown(chat->warningOtherRegionConfirmation));
  EXPECT_FALSE(Shown(chat->chooseCharacterContainer));
  // Yes leads on to the chooser, not straight into the fight: the question, the hero and the
  // joining follow one another, and each is checked before the next.
  chat->ClickOtherRegionYes();
  EXPECT_FALSE(Shown(chat->warningOtherRegionConfirmation));
  ASSERT_TRUE(Shown(chat->chooseCharacterContainer));
  ChooseHero();
  chat->ClickConfirmCharacter();
  EXPECT_TRUE(log.Contains("Chat: joined fight room 9u1"));
  EXPECT_TRUE(log.Contains("to open fight room 9u1 in us"));
  // The invitation is taken out of the room it was posted in, by a push that names the message's
  // timestamp.
  EXPECT_TRUE(log.Contains("sending room:0:world_chat : \"remove_message\""));
  EXPECT_TRUE(log.Contains(std::to_string(kFirstStamp))) << "the invitation's own message is removed";

  // "No" joins nothing; the same region joins without asking.
  log.Clear();
  // The line is still there to be clicked: the room's pushes go nowhere, so the removal asked for
  // above never came back as an event.
  line->JoinBattleClick();
  chat->ClickOtherRegionNo();
  EXPECT_FALSE(Shown(chat->chooseCharacterContainer));
  EXPECT_FALSE(log.Contains("joined fight room"));
  // DE and PL are different countries but share the region "eu", so the chooser opens at once.
  Line* near = LineOf(Said(kFirstStamp + 1, "DE$5u2$800$3$0", "u2", "battle_message"));
  near->JoinBattleClick();
  EXPECT_FALSE(Shown(chat->warningOtherRegionConfirmation));
  EXPECT_TRUE(Shown(chat->chooseCharacterContainer));
  // A line without a fight room offers no join at all.
  chat->ClickOnCloseChooseCharacter();
  // "US" alone names a region but no fight room. Neither the question about the region nor the
  // chooser may open.
  Line* broken = LineOf(Said(kFirstStamp + 2, "US", "u3", "battle_message"));
  broken->JoinBattleClick();
  EXPECT_FALSE(Shown(chat->warningOtherRegionConfirmation));
  EXPECT_FALSE(Shown(chat->chooseCharacterContainer));
}

TEST_F(ChatFriendlyFights, APostedAndAJoinedInvitationOpenTheirFightRoomsInTheRealTimeSession) {
  // Stands in for the real-time session, so that the opening of a room can be followed to its end
  // and not just to the request for it.
  Testing::PvpSessionStandIn pvp;
  OpenOnWorld(MakeRoom("world_chat", {Said(kFirstStamp, "DE$9u1$800$3$0", "u1", "battle_message")}));
  ASSERT_EQ(chat->ChatMessagesEntries.size(), 1u);
  Engine::Random::SetSource(std::make_shared<FixedDraw>(42));
  Testing::LogCapture log;
  chat->ClickFriendlyButton();
  ChooseHero();
  chat->ClickConfirmCharacter();
  // An invitation that is posted also opens its room for the inviter, who waits there for the
  // other player.
  EXPECT_TRUE(log.Contains("Real-time PvP: room 42p7 in eu")) << "the inviter's own room, in the region of PL";
  // "DE" is in the player's own region, so the click goes straight to the chooser, and a hero has
  // to be chosen again for this second fight.
  chat->ChatMessagesEntries[0]->JoinBattleClick();
  ChooseHero();
  chat->ClickConfirmCharacter();
  EXPECT_TRUE(log.Contains("Real-time PvP: room 9u1 in eu")) << "the invitation's room and region";
  // With a session present, neither of the two fights may report that there is none.
  EXPECT_FALSE(log.Contains("no real-time manager"));
}

}  // namespace
}  // namespace Quenthal

namespace Quenthal {
namespace {

// Counts log lines and not occurrences, so one push is one removal however often its text repeats
// the word. The quotes belong to the searched text and keep other uses of the word out.
size_t Removals(const Testing::LogCapture& log) {
  size_t count = 0;
  for (const auto& line : log.Lines())
    if (line.message.find("\"remove_message\"") != std::string::npos) ++count;
  return count;
}

TEST_F(ChatFriendlyFights, OwnInvitationsAreRemovedHalfASecondApartAndOthersNever) {
  // Three of the five messages are the player's own invitations, at +0, +2 and +4. Between them
  // lie another player's invitation and an ordinary message of the player's, so neither the kind
  // nor the sender alone decides.
  auto room = MakeRoom("world_chat", {Said(kFirstStamp, "PL$1p7$9$1$3", "p7", "battle_message"),
                                      Said(kFirstStamp + 1, "PL$2u1$9$1$0", "u1", "battle_message"),
                                      Said(kFirstStamp + 2, "PL$3p7$9$1$3", "p7", "battle_message"),
                                      Said(kFirstStamp + 3, "hello", "p7"),
                                      Said(kFirstStamp + 4, "PL$4p7$9$1$3", "p7", "battle_message")});
  // The room is handed to the chat without opening the panel, so the removal works from the room's
  // messages and not from drawn lines.
  chat->chatRoomWorld_TarvoskCloud = room;
  Testing::LogCapture log;
  chat->RemoveBattleMessages();
  // The first removal goes out at once, within the call. With half a second between them the
  // second is due at 0.5 and the third at 1.0; the checks stand at 0.3, 0.6 and 1.1 seconds and
  // find 1, 2 and 3.
  EXPECT_EQ(Removals(log), 1u);
  StepSeconds(0.3);
  EXPECT_EQ(Removals(log), 1u);
  StepSeconds(0.3);
  EXPECT_EQ(Removals(log), 2u);
  StepSeconds(0.5);
  EXPECT_EQ(Removals(log), 3u);
  StepSeconds(1);
  // Another full second brings nothing more: the removals end with the third invitation and do not
  // start again.
  EXPECT_EQ(Removals(log), 3u);
  // Pushes name a message by its timestamp, so a timestamp missing from the log means no removal
  // was asked for it.
  EXPECT_FALSE(log.Contains(std::to_string(kFirstStamp + 1))) << "another player's invitation stays";
  EXPECT_FALSE(log.Contains(std::to_string(kFirstStamp + 3))) << "a plain message stays";
}

}  // namespace
}  // namespace Quenthal

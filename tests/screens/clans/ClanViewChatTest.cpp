// The chat view's logic: the display row of each kind of message, the
// unread counts per tab and per friend room, the send gates, and, against
// the loopback channel server, the rooms it joins once the cloud is up.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/text/DateTime.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "net/cloud/CloudModuleTypes.h"
#include "net/cloud/chat/ChatModule.h"
#include "net/cloud/chat/ClanRoom.h"
#include "net/cloud/chat/Room.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"
#include "net/social/ChatManager.h"
#include "net/social/FriendsManager.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanViewChatController.h"
#include "screens/clans/ClansViewManager.h"
#include "state/SharedManager.h"
#include "tests/net/cloud/CloudClientFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal::Testing {
namespace {

using Chat = ClanViewChatController;
using Filter = Chat::ChatFilter;
using Row = OPLUX::ClanMessage;
using TarvoskCloud::Chat::Message;

// Joins an id and a name inside one text field. It has to match the text the controller writes and
// splits, or the expected rows below no longer fit.
constexpr const char* kSeparator = "&#^%%!@#";

// Builds a message without a custom type. The timestamp matters most: written in decimal it
// becomes the row's MessageID, and the unread counts look that id up.
Message Said(int64_t timestamp, const std::string& text = "hi") {
  Message message;
  message.user_id = "u1";
  message.text = text;
  message.timestamp = timestamp;
  return message;
}

// Builds a message of a custom type at one fixed time, so the rows in the table share one
// MessageID. Some kinds carry their facts in the JSON data and others in the text, so a case fills
// the one its kind reads.
Message Kind(const std::string& kind, const std::string& text, const std::string& dataJson) {
  Message message = Said(1700000000123, text);
  message.custom_data_type = kind;
  message.custom_data = TarvoskCloud::JObject(Engine::JsonReader::Parse(dataJson).value);
  return message;
}

TEST(ClanViewChatRows, EachKindOfMessageBecomesItsRow) {
  struct Case {
    const char* name;
    Message message;
    Row::Type type;
    std::string text, creator, winner, loser, roomId;
  };
  const std::string kicked = std::string("a1") + kSeparator + "Bo";
  // A fight result's text is split at its first '$': in "Al$p9...Bo" the winner is Al and the
  // rest, the loser's id, separator and name, goes to LoserName as it stands. Without a '$' the
  // whole text is the winner and the loser stays empty. RoomID keeps the full text in both. A
  // player's line uses WinnerName for something else: avatar, type and VIP level joined by commas,
  // here "7,1,4". An emote is a clan message by its kind but shows as a normal row whose text is
  // the emote's id.
  const Case cases[] = {
      {"a member kicked",
       Kind("clan_message", "", R"({"message_type":6,"subject_id":"a1","subject_nickname":"Bo","caller_nickname":"Cy"})"),
       Row::Type::MemberKicked, kicked, "Cy", "", "", ""},
      {"an emote", Kind("clan_message", "", R"({"message_type":10,"subject_id":"wave"})"), Row::Type::Normal, "wave", "",
       "", "", ""},
      {"a donation", Kind("clan_message", "", R"({"message_type":9,"subject_id":"500"})"), Row::Type::MemberDonated,
       "500", "", "", "", ""},
      {"a fight result", Kind("battle_result_message", std::string("Al$p9") + kSeparator + "Bo", "{}"),
       Row::Type::FightResult, std::string("Al$p9") + kSeparator + "Bo", "", "Al", std::string("p9") + kSeparator + "Bo",
       std::string("Al$p9") + kSeparator + "Bo"},
      {"a result without a loser", Kind("battle_result_message", "Al", "{}"), Row::Type::FightResult, "Al", "", "Al", "",
       "Al"},
      {"a player's line", Kind("normal_clan_message", "hello", R"({"role":2,"avatar":7,"type":1,"vipLvl":4})"),
       Row::Type::Normal, "hello", "", "7,1,4", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Row row = Chat::GetClanMessageFromTarvoskCloudMessage(c.message);
    EXPECT_EQ(row.MessageType, c.type);
    EXPECT_EQ(row.Text, c.text);
    EXPECT_EQ(row.CreatorName, c.creator);
    EXPECT_EQ(row.WinnerName, c.winner);
    EXPECT_EQ(row.LoserName, c.loser);
    EXPECT_EQ(row.RoomID, c.roomId);
    EXPECT_EQ(row.MessageID, "1700000000123");
  }
  // For a join the subject is the row's creator, while for a kick the creator is the caller and
  // the subject goes into the text. The power lands in CreatorLvl.
  const Row join = Chat::GetClanMessageFromTarvoskCloudMessage(
      Kind("clan_message", "", R"({"message_type":2,"subject_id":"p4","subject_nickname":"Ida","power":900})"));
  EXPECT_EQ(join.CreatorName, "Ida");
  EXPECT_EQ(join.CreatorID, "p4");
  EXPECT_EQ(join.CreatorLvl, 900);
  // An invitation has empty custom data, so its text is all the row can be built from, and RoomID
  // keeps that text unsplit.
  const Row invitation = Chat::GetClanMessageFromTarvoskCloudMessage(Kind("battle_message", "PL$room-2$900$5$3", "{}"));
  EXPECT_EQ(invitation.MessageType, Row::Type::Battle);
  EXPECT_EQ(invitation.RoomID, "PL$room-2$900$5$3");
  EXPECT_EQ(invitation.CreatorRole, OPLUX::ClanMember::Role::Elder);
  // The same message as the table's last case, read again for its role, which the table does not
  // compare. Role 2 in the data is CoLeader.
  const Row player = Chat::GetClanMessageFromTarvoskCloudMessage(
      Kind("normal_clan_message", "hello", R"({"role":2,"avatar":7,"type":1,"vipLvl":4})"));
  EXPECT_EQ(player.CreatorRole, OPLUX::ClanMember::Role::CoLeader);
}

TEST(ClanViewChatRows, AMillisecondTimestampDatesByItsSecondsAndAShortOneIsNow) {
  // The last three digits are dropped: 1700000000987 ms dates as 1700000000 s, so the 987 ms must
  // not show in the date.
  const Row precise = Chat::GetClanMessageFromTarvoskCloudMessage(Said(1700000000987));
  EXPECT_EQ(precise.Date, Row::GetDateTime(1700000000));
  // A timestamp too short to be in milliseconds gets the current time, which cannot be known
  // exactly. The test therefore takes the clock before and after and expects the date in between.
  const Engine::DateTime before = Engine::DateTime::Now();
  const Row shortOne = Chat::GetClanMessageFromTarvoskCloudMessage(Said(12345));
  EXPECT_GE(shortOne.Date, before);
  EXPECT_LE(shortOne.Date, Engine::DateTime::Now());
  // The id still comes from the timestamp, not from the date put in its place, so the message can
  // be found as the last one seen.
  EXPECT_EQ(shortOne.MessageID, "12345");
}

class ClanViewChat : public ::testing::Test {
 protected:
  // Filters, counts and the events are static and outlive a test, so the run-wide state is reset
  // before the core starts. The handler is added before the view exists, so a count the view
  // reports on its first frames is recorded too.
  ClanViewChat() {
    Engine::RunWideState::Reset();
    core = std::make_unique<ShippedCoreHost>(host);
    ClansViewManager::OnMessagesRefreshed += [this](Filter tab, int32_t count) { counts.emplace_back(tab, count); };
    chat = Engine::GameObject::Create("ClanChat")->AddComponent<Chat>();
  }
  // The core goes first and the reset follows, so nothing of the core is still running on the
  // state being reset.
  ~ClanViewChat() override {
    core.reset();
    Engine::RunWideState::Reset();
  }
  // Message i has the id 1700000000000 + i, so an expected unread count can be read off: ten
  // messages with the 7th seen leave three. Zero messages give an empty room, which is enough for
  // tests that only need the tab to have one.
  static std::shared_ptr<TarvoskCloud::Chat::Room> RoomOf(const std::string& name, int messages) {
    auto room = std::make_shared<TarvoskCloud::Chat::Room>();
    room->name = name;
    for (int i = 1; i <= messages; ++i) room->messages.push_back(Said(1700000000000 + i));
    return room;
  }
  VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

  // Declared before the core that is built on it. Members are destroyed in reverse order, so the
  // host outlives the core.
  Engine::TestHost host;
  std::unique_ptr<ShippedCoreHost> core;
  Chat* chat = nullptr;
  // Keeps the reports in the order they came, so a test can look at the latest one or count how
  // many a tab got.
  std::vector<std::pair<Filter, int32_t>> counts;
};

TEST_F(ClanViewChat, UnreadCountsStartAfterTheLastSeenMessage) {
  chat->chatRoomWorld_TarvoskCloud = RoomOf("world_chat", 10);
  struct Case {
    const char* name;
    std::string seen;
    int32_t unread;
  };
  // An id that is not in the room counts like no id at all: all ten messages are unread, rather
  // than none.
  const Case cases[] = {{"the 7th seen", "1700000000007", 3},
                        {"an id not in the room", "1600000000000", 10},
                        {"none seen", "", 10},
                        {"the last seen", "1700000000010", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case expects exactly one report, so those of the case before are dropped.
    counts.clear();
    Save().SetString("CHAT_MESSAGES_LAST_MESSAGE_ID_WORLD", c.seen);
    // The view finds the tab by the room it is given, so the room must be the one it holds for the
    // world tab.
    chat->RefreshIndicators(chat->chatRoomWorld_TarvoskCloud.get());
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0], std::make_pair(Filter::World, c.unread));
  }
}

TEST_F(ClanViewChat, AFriendRoomsUnreadAddUpInTheFriendsTab) {
  std::vector<std::pair<std::string, int32_t>> friendCounts;
  // The view reports friend rooms on an event of their own, beside the tab's sum, so the test
  // listens to both.
  ClansViewManager::OnFriendMessagesRefreshed += [&](TarvoskCloud::Chat::Room* room, int32_t count) {
    friendCounts.emplace_back(room->name, count);
  };
  auto first = RoomOf("fr-1", 4);
  std::swap(first->messages[0], first->messages[3]);  // out of order: counted sorted
  auto second = RoomOf("fr-2", 2);
  // A friend room's last seen id is stored under the room's name, while the world tab has a fixed
  // key. The second room has no entry, so both of its messages are unread.
  Save().SetString("CHAT_MESSAGES_LAST_MESSAGE_ID_fr-1", "1700000000002");
  chat->RefreshIndicators(first.get());
  chat->RefreshIndicators(second.get());
  EXPECT_EQ(friendCounts, (std::vector<std::pair<std::string, int32_t>>{{"fr-1", 2}, {"fr-2", 2}}));
  ASSERT_FALSE(counts.empty());
  // The sum covers every friend room counted so far, 2 + 2, and is reported anew as rooms come in.
  // Only the last report holds both.
  EXPECT_EQ(counts.back(), std::make_pair(Filter::Friends, 4));
  EXPECT_EQ(chat->GetMessagesAmountPerRoom("fr-1"), 2);
  // The count alone would not show the sorting: in the order 4, 2, 3, 1 two messages also follow
  // the 2nd. The first message's time proves that the room itself was put in order.
  EXPECT_EQ(first->messages.front().timestamp, 1700000000001);
}

TEST_F(ClanViewChat, OneMessageEveryThreeSecondsTheNextRefusedAndItsTextDropped) {
  auto* input = Engine::GameObject::Create("Input")->AddComponent<UITextOutlineInput>();
  chat->ChatTextInput = input;
  chat->chatRoomWorld_TarvoskCloud = RoomOf("world_chat", 0);
  chat->SetChatFilter(Filter::World);
  // Frames of a tenth of a second let the steps below land clearly on one side of the three-second
  // limit.
  host.SetFrameTime(0.1f);
  // The message is static, so a leftover from earlier would look like a refusal.
  SharedManager::lastMessage.clear();
  input->SetText("first");
  chat->SendMessage();
  EXPECT_EQ(input->Text(), "");
  EXPECT_TRUE(SharedManager::lastMessage.empty());
  host.StepSeconds(2);
  input->SetText("second");
  // Two seconds after the first message this one is too early. The text goes all the same, so the
  // player has to type it again.
  chat->SendMessage();
  EXPECT_EQ(input->Text(), "") << "emptied";
  EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_MESSAGE_SPAM_DETECTED"));
  // 3.1 seconds after the first message, but only 1.1 after the refused one. The third is
  // accepted, so a refusal does not start the wait again.
  host.StepSeconds(1.1);
  SharedManager::lastMessage.clear();
  input->SetText("third");
  chat->SendMessage();
  EXPECT_TRUE(SharedManager::lastMessage.empty()) << "the slot is free again";
}

TEST_F(ClanViewChat, AFightResultWaitsForASharedTabAndIsPostedOnce) {
  auto world = RoomOf("world_chat", 1);
  chat->chatRoomWorld_TarvoskCloud = world;
  chat->SetChatFilter(Filter::Friends);
  // Only raises a flag and keeps the names; the posting is left to the next
  // ShowMessages_TarVoskCloud on a fitting tab. The second argument has the form the result row
  // shows as LoserName: id, separator, name.
  Chat::SetToSendPvPFightResultMessage("Al", std::string("p9") + kSeparator + "Bo");
  chat->ShowMessages_TarVoskCloud(world.get());
  EXPECT_TRUE(Chat::DoSendPvPFightResultMessage) << "not on the friends tab";
  chat->SetChatFilter(Filter::World);
  chat->ShowMessages_TarVoskCloud(world.get());
  // The flag falls with the post, which is what keeps later refreshes from posting the same result
  // again.
  EXPECT_FALSE(Chat::DoSendPvPFightResultMessage);
}

TEST_F(ClanViewChat, ATabWithoutItsRoomWaitsWithOneRetryHoweverOftenTheConnectionCameUp) {
  Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  // Counts only the reports for the world tab, as one refresh covers several tabs.
  const auto worldCounts = [&] {
    return std::count_if(counts.begin(), counts.end(), [](const auto& count) { return count.first == Filter::World; });
  };
  // Each connection asks for a refresh while the world tab still has no room, so each one wants a
  // retry.
  for (int connection = 0; connection < 3; ++connection) chat->ForceRefreshIndicators();
  // Half an interval in, the first retry is still waiting. The fourth request must join it and
  // neither add a second retry nor report a count.
  host.StepSeconds(Chat::IndicatorRetrySeconds * 0.5);
  chat->ForceRefreshIndicators();
  EXPECT_EQ(worldCounts(), 0) << "no room yet";
  chat->chatRoomWorld_TarvoskCloud = RoomOf("world_chat", 2);
  // Long enough for any retry still waiting to run. A retry per request would report four times
  // here, and one that went on after finding the room would report more than once.
  host.StepSeconds(Chat::IndicatorRetrySeconds * 3);
  EXPECT_EQ(worldCounts(), 1) << "one retry found the room";
}

// After the player left the clan, no retry counts for its tab any more.
TEST_F(ClanViewChat, LeavingTheClanStopsItsTabsRetry) {
  Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  // With a clan but no room for it, the refresh starts a retry for the clan tab.
  ClanManager::myClan = std::make_shared<OPLUX::Clan>();
  chat->ForceRefreshIndicators();
  // The clan is gone before its room is cleared, so the view sees a player without a clan when it
  // drops the tab.
  ClanManager::myClan = nullptr;
  chat->ClearClanChatRoom();
  // A room with two unread messages is put back by hand. A retry still running would find it and
  // report a count, so zero reports show that it was stopped and did not merely find nothing.
  auto held = std::make_shared<TarvoskCloud::Chat::ClanRoom>();
  held->messages = RoomOf("clan_x", 2)->messages;
  chat->chatRoomClan_TarvoskCloud = held;
  host.StepSeconds(Chat::IndicatorRetrySeconds * 3);
  EXPECT_EQ(std::count_if(counts.begin(), counts.end(), [](const auto& count) { return count.first == Filter::Clan; }), 0);
}

// ---- against the loopback cloud ------------------------------------------------------------

class ClanViewChatCloud : public CloudClientFixture {
 protected:
  // The cloud's modules are created through registered types, so they have to be registered for
  // this fixture.
  void RegisterServiceTypes() override { TarvoskCloud::RegisterCloudModuleTypes(); }
  void SetUp() override {
    CloudClientFixture::SetUp();
    // The same id is used to connect and to seed the friends data; with another one the server
    // would have no friends for this player.
    OPLUX::PlayerProfile::SetPlayerId("me");
    OPLUX::MultiplayerState::isInitialized = true;
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    chat = Engine::GameObject::Create("ClanChat")->AddComponent<Chat>();
    ClansViewManager::OnMessagesRefreshed += [this](Filter tab, int32_t count) { counts.emplace_back(tab, count); };
  }
  void TearDown() override {
    // The player id is static and would carry over into the next test.
    OPLUX::PlayerProfile::SetPlayerId("");
    CloudClientFixture::TearDown();
  }
  int32_t LastCount(Filter tab) const {
    for (auto it = counts.rbegin(); it != counts.rend(); ++it)
      if (it->first == tab) return it->second;
    // Tells a tab that was not reported at all from one reported with 0.
    return -1;
  }
  Chat* chat = nullptr;
  std::vector<std::pair<Filter, int32_t>> counts;
};

TEST_F(ClanViewChatCloud, OnceConnectedTheViewHoldsItsThreeRoomsAndOnePerFriendWithUnreadCounts) {
  ClanManager::myClan = std::make_shared<OPLUX::Clan>();
  // The room's name is made from the id in lower case, "clan_c-1", and the seed below has to use
  // that form.
  ClanManager::myClan->ClanID = "C-1";
  // Rooms and friends are seeded before the connection, because the view joins and counts as soon
  // as the cloud is up.
  ASSERT_TRUE(server->SeedFriends(
      "me", R"({"user_id":"me","friends":[{"id":"f1","name":"Fay","room_id":"fr-1"}]})", "{}"));
  const std::string two = R"({"messages":[{"user_id":"u","text":"a","timestamp":1700000000001},)"
                          R"({"user_id":"u","text":"b","timestamp":1700000000002}]})";
  ASSERT_TRUE(server->SeedRoom("world_chat", two));
  ASSERT_TRUE(server->SeedRoom("clan_c-1", two));
  LogCapture log;
  Zuli2Social::FriendsManager::Init();
  ASSERT_TRUE(Connect("me"));
  // The three tabs and the friend's room are joined separately and may come in any order, so the
  // wait ends only when all four are there.
  ASSERT_TRUE(WaitNet([&] {
    return chat->chatRoomClan_TarvoskCloud && chat->chatRoomCountry_TarvoskCloud && chat->chatRoomWorld_TarvoskCloud &&
           Zuli2Social::ChatManager::GetRoom("fr-1");
  }));
  // A room joined after the friends data came is counted by its tab's retry,
  // which waits on the game's clock: the fixture holds it still.
  Pass(Chat::IndicatorRetrySeconds + 0.2);
  EXPECT_EQ(LastCount(Filter::World), 2);
  EXPECT_EQ(chat->chatRoomClan_TarvoskCloud->name, "clan_c-1");
  EXPECT_EQ(chat->chatRoomWorld_TarvoskCloud->name, "world_chat");
  EXPECT_EQ(chat->chatRoomCountry_TarvoskCloud->name, ClansViewManager::CountryChatRoomID());
  EXPECT_EQ(LastCount(Filter::Clan), 2);
  for (const char* room : {"clan_c-1", "world_chat", "fr-1"}) EXPECT_TRUE(log.Contains(std::string("Chat: joined ") + room));
  // The view asks for its rooms from more than one place while connecting. The server's own count
  // shows whether a request already under way was recognised.
  EXPECT_EQ(server->Count("phx_join", "room:0:world_chat"), 1u) << "one join, however often it was asked";

  // A message in the friend's room counts there.
  Zuli2Social::ChatManager::GetRoom("fr-1")->SendMessage("hello");
  // The friend's room was not seeded, so the message that returns from the server is the only one
  // in it, and the friends tab's sum is 1 too.
  ASSERT_TRUE(WaitNet([&] { return chat->GetMessagesAmountPerRoom("fr-1") == 1; }));
  EXPECT_EQ(LastCount(Filter::Friends), 1);

  // A second connection's set-up joins nothing twice and leaves one handler.
  chat->SetupChatListener(true);
  Settle();
  EXPECT_EQ(server->Count("phx_join", "room:0:world_chat"), 1u);
  EXPECT_EQ(chat->chatRoomWorld_Delegates, 1);
  // Keeps the room alive after the view lets go of it, so its handlers can still be counted below.
  const std::shared_ptr<TarvoskCloud::Chat::Room> world = chat->chatRoomWorld_TarvoskCloud;
  // Two handlers here would handle each message twice, so the view's own counter and the room's
  // real count are both checked.
  EXPECT_EQ(world->MessageReceived.Count(), 1u);
  chat->ClearAllChats();
  EXPECT_EQ(chat->chatRoomWorld_TarvoskCloud, nullptr);
  EXPECT_EQ(world->MessageReceived.Count(), 0u) << "no handler of the view stays on the room";
  EXPECT_EQ(world->MessageRemoved.Count(), 0u);
}

TEST_F(ClanViewChatCloud, WithoutAClanTheClanTabGivesWayToTheCountryAndNoClanRoomIsJoined) {
  // Saves the clan tab as the last one chosen, so the view starts from a choice it cannot honour.
  VARNSaveLoadManager::Instance().SetInt(Chat::FilterKey, 0);
  Zuli2Social::FriendsManager::Init();
  ASSERT_TRUE(Connect("me"));
  ASSERT_TRUE(WaitNet([&] { return chat->chatRoomWorld_TarvoskCloud && chat->chatRoomCountry_TarvoskCloud; }));
  // The choice falls back to the country tab, and the clan's slot stays empty even though the
  // other rooms were joined.
  EXPECT_EQ(Chat::_chatFilter, Filter::Country);
  EXPECT_EQ(chat->chatRoomClan_TarvoskCloud, nullptr);
}

// The player leaves clan X before its room answered and joins clan Y: the
// clan tab holds Y's room, and the player's texts go there, not to X.
TEST_F(ClanViewChatCloud, LeavingAClanWhileItsRoomJoinsPostsTheTextsInTheNextClansRoom) {
  const auto clan = [](const char* id) {
    auto joined = std::make_shared<OPLUX::Clan>();
    joined->ClanID = id;
    return joined;
  };
  Zuli2Social::FriendsManager::Init();
  ASSERT_TRUE(Connect("me"));
  ASSERT_TRUE(WaitNet([&] { return chat->chatRoomWorld_TarvoskCloud && chat->chatRoomCountry_TarvoskCloud; }));
  // The set-up reads the clan at the moment it is called, so the clan has to be set before it.
  ClanManager::myClan = clan("X");
  chat->SetupSpecificChatListener(Filter::Clan);
  // No network pass in between: X's join is still under way.
  ClanManager::myClan = nullptr;
  chat->ClearClanChatRoom();
  ClanManager::myClan = clan("Y");
  chat->SetupSpecificChatListener(Filter::Clan);
  // Waits until the server has seen X's join as well. Without that, the test could end before the
  // late answer for X had a chance to take the slot.
  ASSERT_TRUE(WaitNet([&] { return server->Count("phx_join", "room:0:clan_x") == 1 && chat->chatRoomClan_TarvoskCloud; }));
  Settle();
  // Settle has let X's answer arrive by now; it belongs to a clan the player has left and must not
  // replace Y's room.
  EXPECT_EQ(chat->chatRoomClan_TarvoskCloud->name, "clan_y");
  auto* input = Engine::GameObject::Create("Input")->AddComponent<UITextOutlineInput>();
  chat->ChatTextInput = input;
  chat->SetChatFilter(Filter::Clan);
  input->SetText("hello");
  chat->SendMessage();
  ASSERT_TRUE(WaitNet([&] { return server->Count("send_message", "room:0:clan_y") == 1; }));
  Settle();
  // The server's counts show where the text went, whatever room the view believes it holds.
  EXPECT_EQ(server->Count("send_message", "room:0:clan_x"), 0u);
}

// Friends data that comes while the chat module is not running marks no
// friend room as joining, so once the module runs the room is joined.
TEST_F(ClanViewChatCloud, AFriendRoomIsJoinedOnceTheChatModuleRunsAfterTheFriendsData) {
  ASSERT_TRUE(server->SeedFriends(
      "me", R"({"user_id":"me","friends":[{"id":"f1","name":"Fay","room_id":"fr-1"}]})", "{}"));
  auto* module = Orvandel::Core::GetService<TarvoskCloud::Chat::ChatModule>();
  ASSERT_NE(module, nullptr);
  // Stopped before the friends data is requested, so the data finds no module that could join the
  // room.
  module->Deinitialize();
  Zuli2Social::FriendsManager::Init();
  ASSERT_TRUE(Connect("me"));
  ASSERT_TRUE(WaitNet([] { return Zuli2Social::ChatManager::isReadyToConnectToChats; }));
  Settle();
  // A room listed here counts as being joined and would be skipped by the next attempt. It may
  // therefore be listed only when a join really started.
  EXPECT_TRUE(Zuli2Social::ChatManager::roomsWhileConnect.empty());
  module->Initialize();
  // With the module running and no mark left behind, the same request now joins the room.
  Zuli2Social::ChatManager::ConnectToFriendsRooms();
  EXPECT_TRUE(WaitNet([] { return Zuli2Social::ChatManager::GetRoom("fr-1") != nullptr; }));
}

}  // namespace
}  // namespace Quenthal::Testing

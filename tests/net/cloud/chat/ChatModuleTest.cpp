// Cloud chat rooms against the loopback channel server: joining by name,
// the replayed room state, messages, members and past members, removals,
// clan messages, and leaving every room on a disconnect.

#include <memory>
#include <string>
#include <vector>

#include "net/cloud/chat/ChatModule.h"
#include "tests/net/cloud/CloudClientFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

using namespace TarvoskCloud::Chat;

// Builds one message whose text follows from its timestamp: Msg("a", 4) gives user_id "a", text
// "t4" and timestamp 4. The extra part is placed before the closing brace as it is, so it must
// begin with a comma, and nothing is escaped.
std::string Msg(const std::string& user, int64_t timestamp, const std::string& extra = "") {
  return R"({"user_id":")" + user + R"(","text":"t)" + std::to_string(timestamp) + R"(","timestamp":)" +
         std::to_string(timestamp) + extra + "}";
}

// Gathers what a room raises into one list, so that tests can check the order between different
// kinds of events and not just their number.
class ChatModuleTest : public CloudModuleFixture<ChatModule> {
 protected:
  // Joins the room and waits for its state. The callback stays with the
  // room (a rejoin runs it again), so it holds its own slot.
  template <class T = Room>
  T* Join(const std::string& name) {
    const auto joined = std::make_shared<T*>(nullptr);
    module.ConnectToRoom<T>([joined](T& room) { *joined = &room; }, name);
    // Returns null if the room's callback does not run in time, so callers assert on the result
    // first. The pointer does not own the room: it is good only as long as the module keeps it.
    if (!WaitNet([&] { return *joined != nullptr; })) return nullptr;
    return *joined;
  }
  // Hears only what is raised after the call. On a room that is already joined, the first state's
  // events are therefore missing from the list.
  void Record(Room& room) {
    room.UserJoined += Engine::Delegate<void(const TarvoskCloud::User&)>(
        [this](const TarvoskCloud::User& user) { events.push_back("joined " + user.id); });
    room.UserLeft += Engine::Delegate<void(const TarvoskCloud::User&)>(
        [this](const TarvoskCloud::User& user) { events.push_back("left " + user.id); });
    room.MessageReceived += Engine::Delegate<void(const Message&)>(
        [this](const Message& message) { events.push_back("message " + std::to_string(message.timestamp)); });
    room.MessageRemoved += Engine::Delegate<void(const Message&)>(
        [this](const Message& message) { events.push_back("removed " + std::to_string(message.timestamp)); });
    room.Connected += Engine::Delegate<void(Room*)>([this](Room*) { events.push_back("connected"); });
    room.Disconnected += Engine::Delegate<void(Room*)>([this](Room* left) { events.push_back("left room " + left->name); });
  }
  static std::vector<std::string> Ids(const std::vector<TarvoskCloud::User>& users) {
    std::vector<std::string> ids;
    for (const auto& user : users) ids.push_back(user.id);
    return ids;
  }

  std::vector<std::string> events;
};

TEST_F(ChatModuleTest, ARequestWhileDisconnectedNeverCallsBackAndAnActiveRoomIsHandedOverAtOnce) {
  int called = 0;
  module.ConnectToRoom([&](Room&) { ++called; }, "lobby");
  ASSERT_TRUE(Connect("p7"));
  // Had the early request been kept, its callback would run with this join.
  Room* lobby = Join("lobby");
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(called, 0);
  ASSERT_EQ(module.activeRooms.size(), 1u);
  Room* again = nullptr;
  // No wait follows: for a room that is already active, the callback runs inside the call itself.
  module.ConnectToRoom([&](Room& room) { again = &room; }, "lobby");
  EXPECT_EQ(again, lobby) << "at once, the same room";
  // Frames reach the service in order: once this room is in, a second join
  // of the lobby would have been counted.
  ASSERT_NE(Join("after"), nullptr);
  EXPECT_EQ(server->Count("phx_join", "room:0:lobby"), 1u);
}

TEST_F(ChatModuleTest, ARoomLeftByItsOwnHandlersOutlivesTheRaiseOfDisconnected) {
  ASSERT_TRUE(Connect("p7"));
  Room* room = Join("lobby");
  ASSERT_NE(room, nullptr);
  ASSERT_EQ(module.activeRooms.size(), 1u);
  EXPECT_EQ(module.activeRooms[0].use_count(), 1) << "the module is the only owner";
  // The module's handler drops the room first; this one reads it after.
  std::string heard;
  room->Disconnected += Engine::Delegate<void(Room*)>([&](Room* left) { heard = left->name; });
  // The module is the only owner, so the room pointer must not be used after this call. The
  // handler copies the name while the event is still being raised, which works only if the raise
  // itself keeps the room alive.
  room->Leave();
  EXPECT_EQ(heard, "lobby");
  EXPECT_TRUE(module.activeRooms.empty());
}

TEST_F(ChatModuleTest, ARoomStateRaisesItsMembersThenItsMessagesThenConnected) {
  // The authors cover the three places a sender can come from: a and b are members, gone is a past
  // user, and stranger is in neither list.
  ASSERT_TRUE(server->SeedRoom("lobby", R"({"users":[{"id":"a","name":"Ann"},{"id":"b"},{"id":"c"}],)"
                                        R"("past_users":[{"id":"gone"}],"messages":[)" + Msg("a", 1) + "," +
                                            Msg("gone", 2) + "," + Msg("stranger", 3) + "," + Msg("b", 4) + "," +
                                            Msg("a", 5) + "]}"));
  ASSERT_TRUE(Connect("p7"));
  // Listen before the state arrives: the room is made by the request.
  module.ConnectToRoom([&](Room&) {}, "lobby");
  ASSERT_TRUE(WaitNet([&] { return server->Count("phx_join", "room:0:lobby") == 1; }));
  ASSERT_TRUE(WaitNet([&] { return module.activeRooms.size() == 1; }));
  Room& room = *module.activeRooms[0];
  Record(room);
  // A rejoin sends the state again: the room rebuilds and stays listed once.
  server->Send("room:0:lobby", "room_state", R"({"users":[{"id":"a","name":"Ann"},{"id":"b"},{"id":"c"}],)"
                                             R"("past_users":[{"id":"gone"}],"messages":[)" + Msg("a", 1) + "," +
                                                 Msg("gone", 2) + "," + Msg("stranger", 3) + "," + Msg("b", 4) + "," +
                                                 Msg("a", 5) + "]}");
  // Connected is raised last, so seeing it at the end means the whole state has been worked
  // through.
  ASSERT_TRUE(WaitNet([&] { return !events.empty() && events.back() == "connected"; }));
  // Members come in the order of the list, then the messages in theirs. The past user raises no
  // join.
  EXPECT_EQ(events, (std::vector<std::string>{"joined a", "joined b", "joined c", "message 1", "message 2", "message 3",
                                              "message 4", "message 5", "connected"}));
  EXPECT_EQ(module.activeRooms.size(), 1u);
  // Five and not ten: the repeated state replaces the messages and does not add to them.
  ASSERT_EQ(room.messages.size(), 5u);
  EXPECT_EQ(room.messages[0].sender->name, "Ann");
  EXPECT_EQ(room.messages[1].sender->id, "gone") << "a past user still names his messages";
  // A message is kept even when its author is unknown, so code that reads the sender has to check
  // for null first.
  EXPECT_FALSE(room.messages[2].sender) << "an author in neither list";
  EXPECT_EQ(Ids(room.users), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ChatModuleTest, AMemberWhoLeavesWithMessagesStaysAPastUserUntilTheLastOfThemIsRemoved) {
  ASSERT_TRUE(server->SeedRoom("lobby", R"({"users":[{"id":"a"},{"id":"b"}],"messages":[)" + Msg("a", 1) + "," +
                                            Msg("a", 2) + "]}"));
  ASSERT_TRUE(Connect("p7"));
  Room* room = Join("lobby");
  ASSERT_NE(room, nullptr);
  // Both members leave, but only a has written anything (messages 1 and 2), so only a has to be
  // remembered.
  server->Send("room:0:lobby", "user_leave", R"({"id":"a"})");
  server->Send("room:0:lobby", "user_leave", R"({"id":"b"})");
  ASSERT_TRUE(WaitNet([&] { return room->users.empty(); }));
  EXPECT_EQ(Ids(room->pastUsers), std::vector<std::string>{"a"}) << "b had no message";

  // Removes by timestamp. Message 2 is still there, so a stays a past user.
  room->RemoveMessage(1);
  ASSERT_TRUE(WaitNet([&] { return room->messages.size() == 1; }));
  EXPECT_EQ(Ids(room->pastUsers), std::vector<std::string>{"a"});
  // This overload takes the message itself. It is the last one by a, so the past user goes with
  // it.
  room->RemoveMessage(room->messages[0]);
  ASSERT_TRUE(WaitNet([&] { return room->messages.empty(); }));
  EXPECT_TRUE(room->pastUsers.empty());

  // On return, the user is listed as a member only, not in both lists.
  server->Send("room:0:lobby", "user_join", R"({"id":"a"})");
  ASSERT_TRUE(WaitNet([&] { return room->users.size() == 1; }));
  EXPECT_TRUE(room->pastUsers.empty());
}

TEST_F(ChatModuleTest, ASentMessageEntersTheRoomOnlyWithTheServicesEcho) {
  // A state without messages still takes them; a bad one is refused.
  ASSERT_TRUE(server->SeedRoom("lobby", R"({"users":[{"id":"p7"}]})"));
  // Here messages is a string where a list is needed, so the server refuses the seed.
  EXPECT_FALSE(server->SeedRoom("lobby", R"({"messages":"none"})"));
  ASSERT_TRUE(Connect("p7"));
  Room* room = Join("lobby");
  ASSERT_NE(room, nullptr);
  // The server still records the push but sends nothing back. The room staying empty shows that
  // SendMessage adds nothing by itself.
  server->Silence("send_message", true);
  room->SendMessage("quiet");
  ASSERT_TRUE(WaitNet([&] { return server->Count("send_message") == 1; }));
  EXPECT_TRUE(room->messages.empty());
  EXPECT_EQ(server->Frames("send_message")[0].payload.ToJson(), R"({"text":"quiet","type":"text"})");

  server->Silence("send_message", false);
  room->SendMessage("hello");
  ASSERT_TRUE(WaitNet([&] { return room->messages.size() == 1; }));
  EXPECT_EQ(room->messages[0].text, "hello");
  EXPECT_EQ(room->messages[0].user_id, "p7");
  // The bound tells the units apart: a present-day time in seconds is near 1.7 thousand million
  // and would fail, while in milliseconds it is a thousand times larger.
  EXPECT_GT(room->messages[0].timestamp, 1'600'000'000'000) << "milliseconds since 1970";
}

TEST_F(ChatModuleTest, ADisconnectLeavesEveryRoomOnceAndEmptiesTheList) {
  ASSERT_TRUE(Connect("p7"));
  for (const char* name : {"one", "two", "three"}) {
    Room* room = Join(name);
    ASSERT_NE(room, nullptr);
    Record(*room);
  }
  ASSERT_EQ(module.activeRooms.size(), 3u);
  // This disconnects the module, not the client, so the socket stays open and the three leave
  // messages can still reach the server.
  module.Disconnect();
  // One entry for each room, in the order they were joined, although the list is being emptied
  // while the rooms leave.
  EXPECT_EQ(events, (std::vector<std::string>{"left room one", "left room two", "left room three"}));
  EXPECT_TRUE(module.activeRooms.empty());
  ASSERT_TRUE(WaitNet([&] { return server->Count("phx_leave") == 3; }));
}

TEST_F(ChatModuleTest, AClanRoomKeepsItsClanMessagesAndMirrorsEveryRemoval) {
  ASSERT_TRUE(server->SeedRoom("clan-7", R"({"users":[{"id":"system","name":"Chief"}]})"));
  ASSERT_TRUE(Connect("p7"));
  ClanRoom* clan = Join<ClanRoom>("clan-7");
  ASSERT_NE(clan, nullptr);
  Record(*clan);
  std::vector<std::string> clanEvents;
  clan->ClanMessageReceived += Engine::Delegate<void(const MessageOf<ClanMessageData>&)>(
      [&](const MessageOf<ClanMessageData>& message) {
        // The typed message keeps its author.
        events.push_back("clan " + message.GetData().subject_nickname + " from " +
                         (message.sender ? message.sender->name : "nobody"));
      });
  // The argument is a pointer because the event is raised for ordinary messages too; it is null
  // when the removed message was no clan message.
  clan->ClanMessageRemoved +=
      Engine::Delegate<void(const MessageOf<ClanMessageData>*)>([&](const MessageOf<ClanMessageData>* message) {
        events.push_back(message ? "clan removed " + std::to_string(message->timestamp) : "clan removed none");
      });
  server->Send("room:0:clan-7", "new_message",
               Msg("system", 10, R"(,"custom_data_type":"clan_message","custom_data":{"message_type":4,"subject_nickname":"Bo"})"));
  // Another custom data type: the message enters the room like any other but raises no clan event
  // and is not listed in clanMessages.
  server->Send("room:0:clan-7", "new_message", Msg("a", 11, R"(,"custom_data_type":"emote","custom_data":{})"));
  ASSERT_TRUE(WaitNet([&] { return events.size() == 3; }));
  ASSERT_EQ(clan->clanMessages.size(), 1u);
  EXPECT_EQ(clan->clanMessages[0].GetData().message_type, ClanMessageData::Type::MemberJoined);
  clan->RemoveMessage(11);
  clan->RemoveMessage(10);
  // Three events came from the two arrivals, and each removal adds two, one from the clan room and
  // one from the room itself: 3 + 4 = 7.
  ASSERT_TRUE(WaitNet([&] { return events.size() == 7; }));
  // The clan room hears of a removal first: it subscribed when it joined.
  EXPECT_EQ(events, (std::vector<std::string>{"message 10", "clan Bo from Chief", "message 11", "clan removed none",
                                              "removed 11", "clan removed 10", "removed 10"}));
  EXPECT_TRUE(clan->clanMessages.empty());
}

TEST_F(ChatModuleTest, AFieldOfTheWrongTypeIsReadEmptyWithOneWarningAndTheRoomGoesOn) {
  ASSERT_TRUE(Connect("p7"));
  Room* room = Join("lobby");
  ASSERT_NE(room, nullptr);
  LogCapture log;
  // Two fields have the wrong type: text is an array and custom_data a string. The rest of the
  // message is still used, and it enters the room.
  server->Send("room:0:lobby", "new_message", R"({"user_id":"a","text":["x"],"timestamp":3,"custom_data":"y"})");
  server->Send("room:0:lobby", "new_message", Msg("a", 4));
  ASSERT_TRUE(WaitNet([&] { return room->messages.size() == 2; }));
  EXPECT_EQ(room->messages[0].text, "");
  EXPECT_FALSE(room->messages[0].custom_data);
  EXPECT_EQ(room->messages[1].text, "t4");
  // One warning for each bad field. Both messages are in by now, so the count also shows that the
  // good one added none.
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);
  EXPECT_TRUE(log.Contains("chat message field \"text\" is array, not string"));
}

}  // namespace
}  // namespace Quenthal::Testing

// Clan-chat messages read from their maps and the players' text and image
// messages over the cloud channel: what each field becomes, which messages
// are ignored, and that one a sender broke is dropped with one error line
// while the next still arrives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "net/cloud/CloudClient.h"
#include "net/server/MessageManager.h"
#include "net/server/PlayerProfile.h"
#include "net/server/models/ClanMessage.h"
#include "tests/support/LogCapture.h"

namespace {

using OPLUX::ClanMessage;
using OPLUX::MessageManager;

// One record serves both events, with kind telling which was raised. The defaulted comparison lets
// a test compare the whole list at once, order included.
struct Heard {
  std::string kind, key, category, name, id;
  bool operator==(const Heard&) const = default;
};

class MessagesTest : public ::testing::Test {
 protected:
  // The manager has to exist before a message arrives, because it turns the cloud client's raw
  // text into the two events recorded here. Both are static members, so handlers are added through
  // the class and not through this manager.
  void SetUp() override {
    manager = Engine::GameObject::Create("OPLUX")->AddComponent<MessageManager>();
    MessageManager::TextMessageReceived += [this](const std::string& key, const std::string& category,
                                                  const std::string& name, const std::string& id) {
      heard.push_back({"text", key, category, name, id});
    };
    MessageManager::ImageMessageReceived += [this](const std::string& key, const std::string& category,
                                                   const std::string& name, const std::string& id) {
      heard.push_back({"image", key, category, name, id});
    };
  }
  void TearDown() override {
    // The object is destroyed and the host stepped before the run-wide state is reset, so the
    // manager is taken down while the state it works with is still in place.
    Engine::Object::Destroy(manager->GetGameObject());
    host.Step();
    Engine::RunWideState::Reset();
  }
  // Raises the cloud client's event directly, without any network. The handlers run within the
  // call, which is why the tests read heard right after it.
  static void Arrive(const std::string& json) { TarvoskCloud::Client::FirebaseMessageReceived.Raise(json); }

  Engine::TestHost host;
  MessageManager* manager = nullptr;
  std::vector<Heard> heard;
};

// The number 7 arrives as the text "7", a missing category as an empty string, and an unknown
// field holding null does no harm. An unknown type, an array and plain text raise no event.
TEST_F(MessagesTest, ATextOrImageMessageReachesItsEventAndOtherKindsAreIgnored) {
  Arrive(R"({"type":"text","key":"hi","id":"P-2","name":"Ann"})");
  Arrive(R"({"type":"image","key":7,"id":"P-3","name":"Bo","category":"gift","extra":null})");
  Arrive(R"({"type":"gift","key":"x"})");
  Arrive(R"(["type","text"])");
  Arrive("not json");
  EXPECT_EQ(heard, (std::vector<Heard>{{"text", "hi", "", "Ann", "P-2"}, {"image", "7", "gift", "Bo", "P-3"}}));
}

// The text event carries neither date nor role, yet a bad value in either drops the whole message:
// fields are read before anything is raised.
TEST_F(MessagesTest, AMessageWithABrokenNumberIsDroppedWithOneErrorLineAndTheNextArrives) {
  Quenthal::Testing::LogCapture log;
  Arrive(R"({"type":"text","key":"a","date":"yesterday"})");
  Arrive(R"({"type":"text","key":"b","role":{"x":1}})");
  EXPECT_TRUE(heard.empty());
  // Two broken messages make two lines, because the log is not cleared between them.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
  Arrive(R"({"type":"text","key":"c","date":"12"})");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].key, "c");

  // The numbers fail for different reasons. "1x" and "lvl" are not whole numbers, and
  // 99999999999999999999 is above the 64-bit maximum of 9223372036854775807. 900000000000 does fit
  // in 64 bits, but as seconds it lies some 28,500 years after 1970.
  for (const char* json : {R"({"m_type":"1x","msg":"m"})", R"({"type":"MembershipRequest","CML":"lvl"})",
                           R"({"role":"2","date":"99999999999999999999"})", R"({"date":"900000000000"})"}) {
    SCOPED_TRACE(json);
    log.Clear();
    EXPECT_FALSE(ClanMessage::CreateFromJSON(json, "m-1", false));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  }
}

TEST_F(MessagesTest, OneManagerHearsEachMessageOnceAndSendsThePlayersNameAndId) {
  // Removes the fixture's own handler so that the counter below is the only listener. A count of 1
  // then shows that the manager passes a message on once.
  MessageManager::TextMessageReceived.Clear();
  int raised = 0;
  MessageManager::TextMessageReceived += [&](const std::string&, const std::string&, const std::string&,
                                             const std::string&) { ++raised; };
  Arrive(R"({"type":"text","key":"k"})");
  EXPECT_EQ(raised, 1);

  // A missing category is sent as an empty string, so the map has the same five keys either way.
  const auto sent = MessageManager::UserMessage("image", "pic-4", std::nullopt);
  EXPECT_EQ(sent, (std::map<std::string, std::string>{{"type", "image"},
                                                      {"key", "pic-4"},
                                                      {"id", OPLUX::PlayerProfile::playerId()},
                                                      {"name", OPLUX::PlayerProfile::myNickname()},
                                                      {"category", ""}}));
  // The cloud client drops a message while it has no player channel.
  manager->SendFirebaseTextMessage("P-2", "hi", "chat");
}

// The kind decides which fields count. The join request takes its creator from the CMB, CMN and
// CML fields, and its "type" wins over the "m_type" given beside it; its msg and date are left
// unread.
TEST_F(MessagesTest, AClanMessageReadsItsFieldsByKind) {
  const auto join = ClanMessage::CreateFromJSON(
      R"({"type":"MembershipRequest","CMB":"P-4","CMN":"Dee","CML":"12","msg":"ignored","date":"5","m_type":"3"})",
      "m-1", true);
  ASSERT_TRUE(join);
  EXPECT_EQ(join->MessageType, ClanMessage::Type::JoinRequest);
  EXPECT_EQ(join->CreatorLvl, 12);
  EXPECT_EQ(join->CreatorName, "Dee");
  EXPECT_EQ(join->Text, "");
  EXPECT_FALSE(join->IsDateSet);

  // The same keys mean something else here: role and msg are used, and a date of "0" counts as
  // set, so zero is not taken for "no date".
  const auto normal = ClanMessage::CreateFromJSON(R"({"m_type":"0","role":"1","msg":"hello","date":"0"})", "m-2", false);
  ASSERT_TRUE(normal);
  EXPECT_EQ(normal->Text, "hello");
  EXPECT_EQ(normal->CreatorRole, OPLUX::ClanMemberRole::Leader);
  ASSERT_TRUE(normal->IsDateSet);
  // The expected value goes through the same conversion to local time, so the test holds in
  // whatever time zone it runs.
  const Engine::DateTime epoch = Engine::DateTime(1970, 1, 1, Engine::DateTimeKind::Utc).ToLocalTime();
  EXPECT_EQ(normal->Date.Ticks(), epoch.Ticks());

  // For a battle message msg is the room to join, not a text to show, so Text stays empty.
  const auto battle = ClanMessage::CreateFromJSON(R"({"m_type":"1","msg":"room-9","date":"0"})", "m-3", false);
  ASSERT_TRUE(battle);
  EXPECT_EQ(battle->RoomID, "room-9");
  EXPECT_EQ(battle->Text, "");
  EXPECT_FALSE(battle->IsDateSet);
  // An object without any field gives no message at all, so callers must test the result before
  // using it.
  EXPECT_FALSE(ClanMessage::CreateFromJSON("{}", "m-4", false));

  const OPLUX::GiftMessage gift(OPLUX::GiftMessage::Type::Request, OPLUX::Friend{});
  // The amount is not passed in; 1000 is what the constructor gives a request.
  EXPECT_EQ(gift.giftAmount, 1000);
  EXPECT_EQ(gift.type, OPLUX::GiftMessage::Type::Request);
}

}  // namespace

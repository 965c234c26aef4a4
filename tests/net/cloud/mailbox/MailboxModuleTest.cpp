// The cloud mailbox against the loopback channel server: the mailbox that
// arrives on each join, mails that follow sends, removals and read marks,
// the block list, typed reward mails, and what a disconnect keeps.

#include <string>
#include <vector>

#include "net/cloud/mailbox/MailboxModule.h"
#include "tests/net/cloud/CloudClientFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

using namespace TarvoskCloud::Mailbox;

// Drives the mailbox module as user p7 and compares the mailbox it holds with a transcript of its
// events. The handlers from SetUp write a line per event into one vector, so order is checked
// along with number. A test seeds a mailbox for the join to deliver, or pushes frames on this
// topic, whose last part is the id passed to Connect. Where a frame should raise nothing, a later
// mail is sent and awaited: frames arrive in order, so its arrival shows that the earlier frame
// was handled.
constexpr const char* kTopic = "mailbox:0:p7";

// Builds a mail by joining text without escaping. The data argument goes in as raw JSON and must
// be a complete value, while type and timestamp must contain no quotes. Mail("1") gives an unread
// text mail with the timestamp as the string "1".
std::string Mail(const std::string& timestamp, const std::string& type = "text", bool read = false,
                 const std::string& data = R"({"text":"hi"})") {
  return R"({"user":{"id":"system","name":"System"},"data":)" + data + R"(,"type":")" + type +
         R"(","read":)" + (read ? "true" : "false") + R"(,"timestamp":")" + timestamp + R"("})";
}

class MailboxModuleTest : public CloudModuleFixture<MailboxModule> {
 protected:
  void SetUp() override {
    CloudModuleFixture::SetUp();
    module.MailboxRefreshed += Engine::Delegate<void()>([this] { events.push_back("refreshed"); });
    module.MessageReceived +=
        Engine::Delegate<void(const Message&)>([this](const Message& m) { events.push_back("received " + m.timestamp); });
    module.MessageRemoved +=
        Engine::Delegate<void(const Message&)>([this](const Message& m) { events.push_back("removed " + m.timestamp); });
    module.MessageRead +=
        Engine::Delegate<void(const Message&)>([this](const Message& m) { events.push_back("read " + m.timestamp); });
    module.UserBlacklisted +=
        Engine::Delegate<void(const TarvoskCloud::User&)>([this](const auto& u) { events.push_back("blocked " + u.id); });
    module.BlacklistCanceled +=
        Engine::Delegate<void(const TarvoskCloud::User&)>([this](const auto& u) { events.push_back("unblocked " + u.id); });
    module.RewardReceived += Engine::Delegate<void(const MessageOf<Reward>&)>([this](const MessageOf<Reward>& m) {
      events.push_back("reward " + m.GetData().ranking_type + " gold " + std::to_string(m.GetData().items["gold"]));
    });
  }
  // Clearing first makes the wait depend on a new event. Checking the mailbox alone would not show
  // that, because a held mailbox stays through a disconnect.
  bool ConnectModule() {
    events.clear();
    return Connect("p7") && WaitNet([&] { return module.mailbox.has_value() && !events.empty(); });
  }
  // Reads through the optional unchecked, so call it only once a mailbox is known to be held.
  std::vector<std::string> Timestamps() const {
    std::vector<std::string> held;
    for (const Message& mail : module.mailbox->messages) held.push_back(mail.timestamp);
    return held;
  }

  std::vector<std::string> events;
};

TEST_F(MailboxModuleTest, AMailBeforeTheFirstMailboxIsDroppedAndEachMailboxReplacesTheHeldOne) {
  // The join's mailbox is held back, so the mail comes first.
  server->Silence("update_mailbox", true);
  // ConnectModule would wait for the mailbox that is held back here, so the test waits for the
  // join itself instead.
  ASSERT_TRUE(Connect("p7"));
  ASSERT_TRUE(WaitNet([&] { return module.channel && module.channel->IsJoined(); }));
  // There is no mailbox to put this mail in, so it raises no event and does not turn up beside
  // mail 10 later.
  server->Send(kTopic, "new_message", Mail("1"));
  server->Send(kTopic, "update_mailbox", R"({"blacklist":[{"id":"b1"}],"messages":[)" + Mail("10") + "]}");
  ASSERT_TRUE(WaitNet([&] { return module.mailbox.has_value(); }));
  EXPECT_EQ(events, std::vector<std::string>{"refreshed"});
  EXPECT_EQ(Timestamps(), std::vector<std::string>{"10"});

  // The new mailbox replaces the old one and is not merged into it: mail 10 goes, and so does b1,
  // because this one has no blacklist key.
  server->Send(kTopic, "update_mailbox", R"({"messages":[)" + Mail("20") + "," + Mail("21") + "]}");
  ASSERT_TRUE(WaitNet([&] { return events.size() == 2; }));
  EXPECT_EQ(events, (std::vector<std::string>{"refreshed", "refreshed"}));
  EXPECT_EQ(Timestamps(), (std::vector<std::string>{"20", "21"}));
  EXPECT_TRUE(module.mailbox->blacklist.empty()) << "an absent list reads as empty";
}

TEST_F(MailboxModuleTest, ASeedWithoutABlockListStillTakesBlocksAndABadSeedChangesNothing) {
  ASSERT_TRUE(server->SeedMailbox("p7", R"({"messages":[)" + Mail("1") + "]}"));
  // The refused seeds are a top level that is no object, text that is no JSON, and either list
  // with the wrong type. Mail 1 arriving on the join shows that the earlier seed stayed in force.
  for (const char* bad : {"[]", "not json", R"({"messages":{}})", R"({"blacklist":"b1"})"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(server->SeedMailbox("p7", bad));
  }
  ASSERT_TRUE(ConnectModule());
  EXPECT_EQ(Timestamps(), std::vector<std::string>{"1"});
  module.Blacklist("b1");
  ASSERT_TRUE(WaitNet([&] { return events.size() == 2; }));
  EXPECT_EQ(events, (std::vector<std::string>{"refreshed", "blocked b1"}));
}

TEST_F(MailboxModuleTest, AReadMarkIsSentOnlyForAnUnreadMailAndTakesEffectWithTheServicesAnswer) {
  ASSERT_TRUE(server->SeedMailbox("p7", R"({"messages":[)" + Mail("1", "text", true) + "," + Mail("2") + "]}"));
  ASSERT_TRUE(ConnectModule());
  // Neither of these two calls may send a frame. If one did, it would reach the server ahead of
  // the request for mail 2, and the check of the first frame's payload would fail.
  module.MarkAsRead("1");
  module.MarkAsRead("missing");
  server->Silence("mark_as_read", true);
  module.MarkAsRead("2");
  ASSERT_TRUE(WaitNet([&] { return server->Count("mark_as_read") == 1; }));
  EXPECT_EQ(server->Frames("mark_as_read")[0].payload.ToJson(), R"({"timestamp":"2"})");
  EXPECT_FALSE(module.mailbox->messages[1].read) << "unread until the service answers";

  server->Send(kTopic, "marked_as_read", R"({"timestamp":"2"})");
  // The repeat finds the mail already read and must raise nothing, so "read 2" stands once in the
  // transcript.
  server->Send(kTopic, "marked_as_read", R"({"timestamp":"2"})");
  // Frames arrive in order: once this mail is in, both marks were handled.
  server->Send(kTopic, "new_message", Mail("3"));
  ASSERT_TRUE(WaitNet([&] { return !events.empty() && events.back() == "received 3"; }));
  EXPECT_TRUE(module.mailbox->messages[1].read);
  EXPECT_EQ(events, (std::vector<std::string>{"refreshed", "read 2", "received 3"}));
}

TEST_F(MailboxModuleTest, MailsToOneselfRemovalsAndTheBlockListFollowTheService) {
  ASSERT_TRUE(ConnectModule());
  TarvoskCloud::JObject text;
  text.container.Set("text", "note");
  module.SendMessage("p7", text, "text");
  ASSERT_TRUE(WaitNet([&] { return events.size() == 2; }));
  ASSERT_EQ(module.mailbox->messages.size(), 1u);
  // This refers into the message list, so it is good only until the list changes. The timestamp is
  // copied out before the removal for that reason.
  const Message& sent = module.mailbox->messages[0];
  EXPECT_EQ(sent.user.id, "p7");
  EXPECT_EQ(sent.GetData<TarvoskCloud::JObject>().container["text"].AsString(), "note");
  const std::string stamp = sent.timestamp;
  EXPECT_FALSE(stamp.empty());

  module.Blacklist("b1");
  module.RemoveMessage(stamp);
  // Both answers must be in before the block is lifted, so that b1 is on the list when the cancel
  // is sent.
  ASSERT_TRUE(WaitNet([&] { return events.size() == 4; }));
  module.CancelBlacklist("b1");
  ASSERT_TRUE(WaitNet([&] { return events.size() == 5; }));
  EXPECT_EQ(events, (std::vector<std::string>{"refreshed", "received " + stamp, "blocked b1", "removed " + stamp,
                                              "unblocked b1"}));
  EXPECT_TRUE(module.mailbox->messages.empty());
  EXPECT_TRUE(module.mailbox->blacklist.empty());
}

TEST_F(MailboxModuleTest, TwoMailsOfOneTimestampAreRemovedFirstOneFirst) {
  ASSERT_TRUE(server->SeedMailbox("p7", R"({"messages":[)" + Mail("5", "text", false, R"({"text":"a"})") + "," +
                                            Mail("5", "text", false, R"({"text":"b"})") + "]}"));
  ASSERT_TRUE(ConnectModule());
  // One removal takes one mail, the first with that timestamp. Text b remains and mail 6 joins it,
  // which makes two; removing both matches would leave one.
  server->Send(kTopic, "message_removed", R"({"timestamp":"5"})");
  server->Send(kTopic, "message_removed", R"({"timestamp":"404"})");
  server->Send(kTopic, "new_message", Mail("6"));
  ASSERT_TRUE(WaitNet([&] { return !events.empty() && events.back() == "received 6"; }));
  ASSERT_EQ(module.mailbox->messages.size(), 2u);
  EXPECT_EQ(module.mailbox->messages[0].data.container["text"].AsString(), "b");
  EXPECT_EQ(events, (std::vector<std::string>{"refreshed", "removed 5", "received 6"}));
}

TEST_F(MailboxModuleTest, ARewardMailIsReceivedThenHandedOnAsAReward) {
  ASSERT_TRUE(ConnectModule());
  server->Send(kTopic, "new_message",
               Mail("7", "reward", false, R"({"ranking_type":"league","items":{"gold":250},"info":{"rank":3}})"));
  // A reward mail raises two events, the general one and then the typed one, so with the join's
  // refresh the total is 3.
  ASSERT_TRUE(WaitNet([&] { return events.size() == 3; }));
  EXPECT_EQ(events, (std::vector<std::string>{"refreshed", "received 7", "reward league gold 250"}));
}

TEST_F(MailboxModuleTest, AfterADisconnectTheHeldMailboxStillListsTheOldMails) {
  ASSERT_TRUE(server->SeedMailbox("p7", R"({"messages":[)" + Mail("1") + "]}"));
  ASSERT_TRUE(ConnectModule());
  server->DropAll();
  ASSERT_TRUE(WaitNet([&] { return !Client::connectedToServer; }));
  ASSERT_TRUE(module.mailbox);
  EXPECT_EQ(Timestamps(), std::vector<std::string>{"1"});
  // At least one, not exactly one, so that a rejoin after the drop does not fail the check.
  EXPECT_GE(server->Count("phx_join", kTopic), 1u);
}

TEST_F(MailboxModuleTest, AFieldOfTheWrongTypeIsReadEmptyWithOneWarningAndTheMailsAfterItArrive) {
  ASSERT_TRUE(ConnectModule());
  // The capture starts after the join, so the warning count covers only the mails sent below.
  LogCapture log;
  // Three fields have the wrong type: id is a number, data a string and read a string. They read
  // as empty text, an empty object and false, with one warning apiece, while the name Eve is kept.
  server->Send(kTopic, "new_message",
               R"({"user":{"id":42,"name":"Eve"},"data":"not an object","type":"text","read":"yes","timestamp":"8"})");
  server->Send(kTopic, "new_message", Mail("9"));
  ASSERT_TRUE(WaitNet([&] { return events.size() == 3; }));
  EXPECT_EQ(events, (std::vector<std::string>{"refreshed", "received 8", "received 9"}));
  const Message& odd = module.mailbox->messages[0];
  EXPECT_EQ(odd.user.id, "");
  EXPECT_EQ(odd.user.name, "Eve");
  EXPECT_FALSE(odd.read);
  EXPECT_EQ(odd.data.ToString(), "{}");
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 3u);
  EXPECT_TRUE(log.Contains("user field \"id\" is number, not string"));
}

}  // namespace
}  // namespace Quenthal::Testing

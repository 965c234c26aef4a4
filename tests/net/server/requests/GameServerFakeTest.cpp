#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/server/requests/WebConnection.h"
#include "tests/net/server/requests/TransportFixture.h"

namespace Quenthal::Testing {
namespace {

using Fake = TestSupport::GameServerFake;

// The loopback game server is the judge of every body the client signs, so
// its verdicts are pinned here.
class GameServerFakeTest : public TransportFixture {
 protected:
  // Posts the fields in order and gives the server's verdict and reply.
  std::pair<Fake::Verdict, std::string> Post(const std::string& endpoint, const Fields& fields) {
    Engine::HttpForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);
    std::string reply;
    bool ended = false;
    const size_t before = fake.ExchangeCount(endpoint);
    OPLUX::WebConnection::Send(
        [&](const OPLUX::WebExchange& exchange) {
          reply = exchange.text;
          ended = true;
        },
        fake.Address(endpoint), 10, form);
    EXPECT_TRUE(WaitNet([&] { return ended; }));
    const std::vector<Fake::Exchange> posts = fake.Exchanges(endpoint);
    if (posts.size() != before + 1) return {Fake::Verdict::Undeclared, reply};
    return {posts.back().verdict, reply};
  }
  std::string Auth(const std::string& r) const {
    return Engine::Digest::MD5Hex("a:" + settings.appId + ":" + r + ":" + settings.code);
  }
  std::string SessionAuth(const std::string& r) const {
    return Engine::Digest::MD5Hex("a:" + settings.sessionSecret + ":" + r);
  }
  const std::string r = "0123456789abcdef";
};

TEST_F(GameServerFakeTest, ChecksEachBodyByteForByte) {
  fake.Declare("GetLeagueList", {Fake::FormKind::Signed, {{"C", "pvp"}, {"Nm", "Zoë & co"}}});
  const std::string accepted = "{\"Ss\":true,\"Data\":null}";
  const struct {
    const char* name;
    Fields fields;
    Fake::Verdict verdict;
    std::string replyStart;
  } cases[] = {
      {"as the client signs it", {{"r", r}, {"auth", Auth(r)}, {"Ap", settings.appId}, {"sessid", session}, {"C", "pvp"}, {"Nm", "Zoë & co"}},
       Fake::Verdict::Accepted, accepted},
      {"a wrong auth", {{"r", r}, {"auth", Auth("fedcba9876543210")}, {"Ap", settings.appId}, {"sessid", session}, {"C", "pvp"}, {"Nm", "Zoë & co"}},
       Fake::Verdict::WrongAuth, "{\"Ss\":false,\"Err\":\"101\"}"},
      {"an upper-case request id", {{"r", "0123456789ABCDEF"}, {"auth", Auth("0123456789ABCDEF")}, {"Ap", settings.appId}, {"sessid", session}},
       Fake::Verdict::BadRequestId, "{\"Ss\":false,\"Err\":\"101\"}"},
      {"r not first", {{"auth", Auth(r)}, {"r", r}, {"Ap", settings.appId}, {"sessid", session}, {"C", "pvp"}, {"Nm", "Zoë & co"}},
       Fake::Verdict::BadRequestId, "{\"Ss\":false,\"Err\":\"101\"}"},
      {"a session it never issued", {{"r", r}, {"auth", Auth(r)}, {"Ap", settings.appId}, {"sessid", "forged"}, {"C", "pvp"}, {"Nm", "Zoë & co"}},
       Fake::Verdict::UnknownSession, "{\"Ss\":false,\"Err\":\"105\"}"},
      {"no session", {{"r", r}, {"auth", Auth(r)}, {"Ap", settings.appId}, {"sessid", ""}, {"C", "pvp"}, {"Nm", "Zoë & co"}},
       Fake::Verdict::UnknownSession, "{\"Ss\":false,\"Err\":\"105\"}"},
      {"own fields swapped", {{"r", r}, {"auth", Auth(r)}, {"Ap", settings.appId}, {"sessid", session}, {"Nm", "Zoë & co"}, {"C", "pvp"}},
       Fake::Verdict::BodyMismatch, "expected body:"},
      {"a field missing", {{"r", r}, {"auth", Auth(r)}, {"Ap", settings.appId}, {"sessid", session}, {"C", "pvp"}},
       Fake::Verdict::BodyMismatch, "expected body:"},
      {"a value changed", {{"r", r}, {"auth", Auth(r)}, {"Ap", settings.appId}, {"sessid", session}, {"C", "pvp"}, {"Nm", "Zoe & co"}},
       Fake::Verdict::BodyMismatch, "expected body:"},
      {"a player id it never issued", {{"r", r}, {"auth", Auth(r)}, {"Ap", settings.appId}, {"sessid", session}, {"P", "g_1"}, {"C", "pvp"}, {"Nm", "Zoë & co"}},
       Fake::Verdict::BodyMismatch, "expected body:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [verdict, reply] = Post("GetLeagueList", c.fields);
    EXPECT_EQ(verdict, c.verdict);
    EXPECT_EQ(reply.substr(0, c.replyStart.size()), c.replyStart) << reply;
  }
}

TEST_F(GameServerFakeTest, IssuesSessionsAndPlayerIdsThatLaterFormsMustCarry) {
  fake.Declare("StartSession", {Fake::FormKind::Session, {}});
  fake.Declare("GetGuestId", {Fake::FormKind::Anonymous, {{"Nnam", "Guest_40721"}}});
  fake.Declare("GetUTC", {Fake::FormKind::Signed, {}});

  EXPECT_EQ(Post("StartSession", {{"r", r}, {"auth", Auth(r)}}).first, Fake::Verdict::WrongAuth)
      << "the session form is signed with the session secret";
  const auto [started, sessionReply] = Post("StartSession", {{"r", r}, {"auth", SessionAuth(r)}});
  ASSERT_EQ(started, Fake::Verdict::Accepted);
  const std::string issued = fake.Session();
  EXPECT_EQ(sessionReply, "{\"Ss\":true,\"Data\":{\"sessid\":\"" + issued + "\"}}");

  const Fields anonymous = {{"r", r}, {"auth", Auth(r)}, {"Ap", settings.appId}, {"sessid", issued}};
  EXPECT_EQ(Post("GetUTC", anonymous).first, Fake::Verdict::Accepted) << "no P before an id is issued";
  Fields guest = anonymous;
  guest.emplace_back("Nnam", "Guest_40721");
  const auto [registered, guestReply] = Post("GetGuestId", guest);
  ASSERT_EQ(registered, Fake::Verdict::Accepted);
  const std::string playerId = fake.PlayerId();
  EXPECT_EQ(guestReply, "{\"Ss\":true,\"Data\":{\"GId\":\"" + playerId + "\"}}");

  EXPECT_EQ(Post("GetUTC", anonymous).first, Fake::Verdict::BodyMismatch) << "P is expected once issued";
  Fields signedFields = anonymous;
  signedFields.emplace_back("P", playerId);
  EXPECT_EQ(Post("GetUTC", signedFields).first, Fake::Verdict::Accepted);
}

TEST_F(GameServerFakeTest, AnswersWhatTheTestScriptsInOrderThenSucceedsWithoutData) {
  fake.Declare("GhostStore", {Fake::FormKind::Plain, {{"V", "1"}}});
  fake.Script("GhostStore", Fake::Reply::Failure("340"));
  fake.Script("GhostStore", Fake::Reply::EmptyBody());
  fake.Script("GhostStore", Fake::Reply::Html());
  fake.Script("GhostStore", Fake::Reply::Envelope("{\"Ss\":true,\"Data\":{\"NDF\":1}}"));
  const std::vector<std::string> expected = {"{\"Ss\":false,\"Err\":\"340\"}", "", "<html>",
                                             "{\"Ss\":true,\"Data\":{\"NDF\":1}}", "{\"Ss\":true,\"Data\":null}"};
  for (const std::string& want : expected) {
    const auto [verdict, reply] = Post("GhostStore", {{"V", "1"}});
    EXPECT_EQ(verdict, Fake::Verdict::Accepted);
    EXPECT_EQ(reply.substr(0, want.size()), want);
  }
  EXPECT_EQ(Post("Undeclared", {{"V", "1"}}).first, Fake::Verdict::Undeclared);
}

}  // namespace
}  // namespace Quenthal::Testing

// The server's error codes by name, the masking of secrets in logged JSON,
// and the client's reaction to failed requests against the loopback game
// server: a lost session, a busy or disabled server, an unknown and a
// banned player, any other code, and a device without network.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/server/ErrorCodes.h"
#include "net/server/MultiplayerState.h"
#include "net/server/api/Configuration.h"
#include "net/server/requests/LoggedRequestText.h"
#include "tests/net/server/AccountFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NetworkReachabilityFake.h"

namespace Quenthal::Testing {
namespace {

using OPLUX::ErrorCodes;

// The code is matched as a whole string. "cw01" misses though upper-case codes such as "CW15" are
// known, and " 105" misses because of its leading space. A miss gives a fixed text rather than an
// empty one, so a failure line in the log has a name in it even for a code nobody listed.
TEST(ErrorCodesTest, CodesAreNamedByExactTextAndAnyOtherIsUnknown) {
  struct Case {
    const char* code;
    const char* name;
  };
  // Each element is spelled Case{...} because a range-for over a braced list must deduce one
  // element type, which bare inner braces would not give it.
  for (const Case& c : {Case{"100", "WRONG_INPUT"}, Case{"105", "SESSION_INVALID"}, Case{"300", "PLAYER_NOT_EXISTS"},
                        Case{"340", "PLAYER_BANNED"}, Case{"404", "RESULTSTAMP_ALREADY_REPORTED"},
                        Case{"536", "USER_BLOCKED_INVITES"}, Case{"600", "RoomMaxPlayersWrong"},
                        Case{"998", "SERVER_BUSY"}, Case{"999", "SERVER_DISABLED"},
                        Case{"D01", "SKORN_BATTLE_NOT_EXISTS"},
                        Case{"CW15", "ENEMY_CLAN_HAS_BEEN_DISBANDED"}, Case{"M13", "CARD_NOT_FOUND"},
                        Case{"WB04", "BOSS_NO_LONGER_AVAILABLE"}, Case{"KX01", "MAILBOX_REWARDS_ENABLED"},
                        // Exact and case-sensitive: near misses are unknown.
                        Case{"XYZ", "UNKNOWN ERROR CODE"}, Case{"cw01", "UNKNOWN ERROR CODE"},
                        Case{" 105", "UNKNOWN ERROR CODE"}, Case{"", "UNKNOWN ERROR CODE"}}) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ErrorCodes::GetErrorMessage(c.code), c.name);
  }
}

// The masking works on the text as it stands and does not parse and rewrite it: the spaces around
// a colon survive, and text that is not JSON comes back unchanged. A number or null under a secret
// key turns into the quoted "***" as well, so the log does not show what type the value had.
TEST(LoggedJsonTextTest, TheValuesUnderSecretKeysAreHiddenAndTheRestIsKept) {
  struct Case {
    const char* text;
    const char* logged;
  };
  for (const Case& c : {
           // The first row has its key one level down, inside "Data", so depth does not matter. In
           // the second the value holds an escaped quote: the mask has to run past \" to the real
           // closing quote, or the b after it would stay readable.
           Case{R"({"Ss":true,"Data":{"sessid":"s-123"}})", R"({"Ss":true,"Data":{"sessid":"***"}})"},
           Case{R"({"auth" : "a\"b", "x":"auth"})", R"({"auth" : "***", "x":"auth"})"},
           Case{R"({"auth":12345,"sessid":null})", R"({"auth":"***","sessid":"***"})"},
           // Only keys count: the same word as a value or in a longer key stays.
           Case{R"({"name":"sessid","sessidx":"v"})", R"({"name":"sessid","sessidx":"v"})"},
           // Cut off in the middle of the secret: nothing of it shows.
           Case{R"({"sessid":"abc)", R"({"sessid":"***")"},
           Case{"<html>Service Unavailable</html>", "<html>Service Unavailable</html>"},
           Case{"", ""},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(OPLUX::LoggedJsonText(c.text), c.logged);
  }
}

// These tests steer the loopback server through scripted replies and read the outcome from three
// places: the exchanges the fake recorded, the client's queue, and the list of event names in
// events.
class ServerErrorsTest : public AccountFixture {
 protected:
  // A head held at the fake with the code as its failure, and two more
  // player-data requests queued behind it.
  Fake::Hold FailHeadWith(Client* client, const std::string& code) {
    // The hold keeps the reply back until Release is called, which lets a test look at the full
    // queue before the failure arrives. The caller gets the hold and must release it, or the head
    // never fails.
    Fake::Hold hold;
    fake->Script("SetPlayerData", Fake::Reply::Failure(code).HeldBy(hold));
    // WaitForPosts is given a total and not a difference, so the count so far has to be read
    // before the first request is made.
    const size_t before = fake->ExchangeCount("SetPlayerData");
    client->UpdateUserDataRequest();
    client->UpdateUserDataRequest();
    client->UpdateUserDataRequest();
    // Only one post is waited for, because the two later requests stay in the queue while the head
    // is unanswered. This is EXPECT and not ASSERT since gtest's ASSERT macros return without a
    // value and do not compile in a function that returns one.
    EXPECT_TRUE(WaitForPosts("SetPlayerData", before + 1));
    return hold;
  }
};

// Code 105 makes the client post StartSession by itself. The failed request is dropped, not
// retried, and the queue ends up empty without any error event, so a caller who needs the data
// sent must ask again.
TEST_F(ServerErrorsTest, AnInvalidSessionStartsOneSessionOutsideTheQueueAndRaisesNothing) {
  Client* client = StartRegistered();
  ASSERT_NE(client, nullptr);
  const std::string oldSession = OPLUX::Configuration::SessionId();
  const size_t sessions = fake->ExchangeCount("StartSession");
  const size_t posts = fake->ExchangeCount("SetPlayerData");
  fake->Script("SetPlayerData", Fake::Reply::Failure("105"));
  client->UpdateUserDataRequest();
  ASSERT_TRUE(WaitForPosts("StartSession", sessions + 1));
  // Seeing the post is not enough: the id changes only once the reply has been handled, so the
  // test waits for a value that differs from the one read before the failure.
  ASSERT_TRUE(WaitNet([&] { return OPLUX::Configuration::SessionId() != oldSession; }));
  // The exact counts below claim that something did not happen, so a repeated request or a second
  // session must first get the chance to show up.
  Settle();
  EXPECT_EQ(fake->ExchangeCount("StartSession"), sessions + 1);
  EXPECT_EQ(fake->ExchangeCount("SetPlayerData"), posts + 1) << "the failed request is not repeated";
  EXPECT_TRUE(client->requestQueue.IsEmpty());
  EXPECT_EQ(events, std::vector<std::string>{"session"}) << "only the new session's own event";

  // The next request carries the new session and is accepted.
  client->UpdateUserDataRequest();
  ASSERT_TRUE(WaitForPosts("SetPlayerData", posts + 2));
  EXPECT_EQ(fake->Exchanges("SetPlayerData").back().verdict, Fake::Verdict::Accepted);
  // Compared with the configured id, which by now is the new one, so a request still carrying the
  // old session would fail here.
  EXPECT_EQ(fake->Exchanges("SetPlayerData").back().Field("sessid"), OPLUX::Configuration::SessionId());
}

// A new session whose reply is a 50 MB body fails at the transfer, and one
// whose id is longer than any id is refused: neither id is kept to be posted
// back with every later request.
TEST_F(ServerErrorsTest, ASessionReplyTooLongOrWithAnOverlongIdKeepsNoSession) {
  // 50u << 20 is 52,428,800 characters and the other id has 2,048. Both are far above the 256 that
  // the checks below allow for a kept id.
  const struct {
    const char* name;
    size_t idLength;
  } cases[] = {{"a 50 MB body", 50u << 20}, {"a 2 KB id", 2048}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Client* client = StartRegistered();
    ASSERT_NE(client, nullptr);
    const size_t sessions = fake->ExchangeCount("StartSession");
    // The two scripts form a chain: the 105 on the player data makes the client ask for a session,
    // and that request then meets the overlong id.
    fake->Script("SetPlayerData", Fake::Reply::Failure("105"));
    fake->Script("StartSession", Fake::Reply::Success(R"({"sessid":")" + std::string(c.idLength, 's') + R"("})"));
    client->UpdateUserDataRequest();
    ASSERT_TRUE(WaitForPosts("StartSession", sessions + 1));
    Settle();
    EXPECT_LE(OPLUX::Configuration::SessionId().size(), 256u);
    // The scripted id consists of nothing but the letter s, so this also catches an id that was
    // cut down to fit, which the size check alone would let pass.
    EXPECT_EQ(OPLUX::Configuration::SessionId().find("sss"), std::string::npos);
    // The next request carries no such id either.
    const size_t posts = fake->ExchangeCount("SetPlayerData");
    client->UpdateUserDataRequest();
    ASSERT_TRUE(WaitForPosts("SetPlayerData", posts + 1));
    // What was really posted is checked too, not just the stored value, since the two could differ
    // if a request took its id from elsewhere.
    EXPECT_LE(fake->Exchanges("SetPlayerData").back().Field("sessid").size(), 256u);
  }
}

// Each code gets its own client, because the failure leaves the retry time and the event list
// changed and the checks expect both to start afresh.
TEST_F(ServerErrorsTest, ABusyOrDisabledServerEmptiesTheQueueAndRaisesServerUnavailable) {
  for (const char* code : {"998", "999"}) {
    SCOPED_TRACE(code);
    Client* client = StartRegistered();
    ASSERT_NE(client, nullptr);
    Fake::Hold hold = FailHeadWith(client, code);
    // Read while the head is held, so the head's own post is already in the number. An unchanged
    // count at the end therefore means that neither of the two waiting requests went out.
    const size_t posts = fake->ExchangeCount("SetPlayerData");
    // A request stays in the queue until its reply is handled, so the head counts along with the
    // two behind it.
    EXPECT_EQ(client->requestQueue.Count(), 3);
    hold.Release();
    ASSERT_TRUE(WaitNet([&] { return Count("unavailable") == 1; }));
    EXPECT_TRUE(client->requestQueue.IsEmpty());
    // The usual value is 10 seconds, as the test of an ordinary code shows; these two codes raise
    // it to 900.
    EXPECT_EQ(client->initializationRetryTime, 900.0f);
    Settle();
    EXPECT_EQ(fake->ExchangeCount("SetPlayerData"), posts) << "the waiting ones are never sent";
    EXPECT_EQ(events, std::vector<std::string>{"unavailable"});
    // The client is taken down, the host stepped and the events cleared before the next code, or
    // the exact comparison of events would see this round's entry again.
    Client::Deinitialize();
    host.Step();
    events.clear();
  }
}

TEST_F(ServerErrorsTest, AStartUpThatMeetsABusyServerTriesAgainAfter900Seconds) {
  // The failure is scripted ahead of the normal reply, so the first attempt meets the busy server
  // and the second one succeeds.
  fake->Script("GetApplicationInfo", Fake::Reply::Failure("998"));
  ScriptApplicationInfo();
  Client* client = Start();
  ASSERT_NE(client, nullptr);
  Record(client);
  ASSERT_TRUE(WaitNet([&] { return Count("unavailable") == 1; }));
  // The times add up around the 900 second mark: 20 is past the usual 10, 20 + 875 = 895 is still
  // short of it, and the last 6 bring the total to 901.
  Pass(20);
  Settle();
  EXPECT_EQ(fake->ExchangeCount("GetApplicationInfo"), 1u) << "not after the usual 10 s";
  Pass(875);
  Settle();
  EXPECT_EQ(fake->ExchangeCount("GetApplicationInfo"), 1u);
  Pass(6);
  ASSERT_TRUE(WaitForPosts("GetApplicationInfo", 2));
  EXPECT_TRUE(WaitNet([&] { return client->playerDataSet; })) << "the second attempt goes on to the account";
}

// Code 300 means the account id is of no use any more. The client drops the queue, asks for a
// guest id, and takes the answer as the player's id without the game having to do anything.
TEST_F(ServerErrorsTest, AnUnknownPlayerEmptiesTheQueueAndAsksForAGuestIdUnderTheStoredNickname) {
  Client* client = StartRegistered("g_500");
  ASSERT_NE(client, nullptr);
  Fake::Hold hold = FailHeadWith(client, "300");
  const size_t posts = fake->ExchangeCount("SetPlayerData");
  hold.Release();
  ASSERT_TRUE(WaitForPosts("GetGuestId", 1));
  ASSERT_TRUE(WaitNet([&] { return OPLUX::PlayerProfile::playerId() != "g_500"; }));
  const auto asked = fake->Exchanges("GetGuestId");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].verdict, Fake::Verdict::Accepted) << asked[0].body;
  EXPECT_EQ(asked[0].Field("Nnam"), "Ottilie");
  EXPECT_EQ(OPLUX::PlayerProfile::playerId(), fake->PlayerId()) << "the new guest id is the account";
  // The id is held in two places, the profile and the configuration, and both must change together
  // or requests and profile would speak of different players.
  EXPECT_EQ(OPLUX::Configuration::PlayerId(), fake->PlayerId());
  Settle();
  EXPECT_EQ(fake->ExchangeCount("SetPlayerData"), posts) << "the requests behind the failure were dropped";
  EXPECT_EQ(fake->ExchangeCount("GetGuestId"), 1u);
}

// A ban differs from a busy server in what follows: the queue is emptied, but it also stops
// sending. A request made afterwards is queued and stays there.
TEST_F(ServerErrorsTest, ABannedPlayersQueueIsEmptiedAndSendsNothingMore) {
  Client* client = StartRegistered();
  ASSERT_NE(client, nullptr);
  Fake::Hold hold = FailHeadWith(client, "340");
  const size_t posts = fake->ExchangeCount("SetPlayerData");
  hold.Release();
  ASSERT_TRUE(WaitNet([&] { return Count("banned") == 1; }));
  EXPECT_TRUE(client->requestQueue.IsEmpty());
  client->UpdateUserDataRequest();
  Settle();
  // 20 seconds is twice the usual retry time of 10, so a retry that ignored the ban would have
  // posted by now.
  Pass(20);
  Settle();
  EXPECT_EQ(fake->ExchangeCount("SetPlayerData"), posts);
  EXPECT_EQ(client->requestQueue.Count(), 1) << "kept, not sent, until the queue is cancelled";
  EXPECT_EQ(events, std::vector<std::string>{"banned"});
}

// The first request takes the scripted failure and leaves the queue, and the second is sent and
// answered as usual. One failed request must not block or empty what waits behind it.
TEST_F(ServerErrorsTest, AnyOtherCodeOnlyLogsWithItsNameAndTheQueueGoesOn) {
  Client* client = StartRegistered();
  ASSERT_NE(client, nullptr);
  const size_t posts = fake->ExchangeCount("SetPlayerData");
  // Capturing starts after the client is registered, which keeps the start-up's lines out of the
  // log that is searched.
  LogCapture log;
  fake->Script("SetPlayerData", Fake::Reply::Failure("404"));
  client->UpdateUserDataRequest();
  client->UpdateUserDataRequest();
  ASSERT_TRUE(WaitForPosts("SetPlayerData", posts + 2));
  // The second post is seen before its reply is handled; only an empty queue shows that both
  // requests are finished.
  ASSERT_TRUE(WaitNet([&] { return client->requestQueue.IsEmpty(); }));
  EXPECT_TRUE(log.Contains("OPLUX Request Failed:\nerror: 404 RESULTSTAMP_ALREADY_REPORTED , errorType: OPLUX\n" +
                           fake->Address("SetPlayerData") + "\n"));
  EXPECT_EQ(events, std::vector<std::string>{"dataSet g_500"}) << "the second request's reply";
  // Still the ordinary 10 seconds, since only a busy or disabled server stretches it to 900.
  EXPECT_EQ(client->initializationRetryTime, 10.0f);
}

TEST_F(ServerErrorsTest, TheLoggedFailureHidesTheSessionAndSignaturesOfRequestReplyAndHeaders) {
  Client* client = StartRegistered();
  ASSERT_NE(client, nullptr);
  LogCapture log;
  // The whole envelope is written by hand so that a session id can stand beside the error. The
  // code XYZ has no name, so the line also shows the fallback text.
  Fake::Reply reply = Fake::Reply::Envelope(R"({"Ss":false,"Err":"XYZ","sessid":"reply-session-77"})");
  reply.http.headers.emplace_back("auth", "header-signature-88");
  fake->Script("SetPlayerData", std::move(reply));
  const size_t posts = fake->ExchangeCount("SetPlayerData");
  client->UpdateUserDataRequest();
  ASSERT_TRUE(WaitForPosts("SetPlayerData", posts + 1));
  ASSERT_TRUE(WaitNet([&] { return log.Contains("OPLUX Request Failed:"); }));
  // The request's own secrets are read from what the fake received, so the search below looks for
  // the values that were really sent.
  const Fake::Exchange sent = fake->Exchanges("SetPlayerData").back();
  std::string line;
  for (const auto& l : log.Lines())
    if (l.message.find("OPLUX Request Failed:") != std::string::npos) line = l.message;
  EXPECT_NE(line.find("error: XYZ UNKNOWN ERROR CODE , errorType: OPLUX"), std::string::npos) << line;
  for (const std::string& secret : {sent.Field("sessid"), sent.Field("auth"), std::string("reply-session-77"),
                                    std::string("header-signature-88")}) {
    // Searching for an empty string finds it at position 0, so an absent secret would be reported
    // as a leak. Stopping here names the real cause.
    ASSERT_FALSE(secret.empty());
    EXPECT_EQ(line.find(secret), std::string::npos) << secret << " shows in\n" << line;
  }
  // The request body is logged in its form encoding, key=value, while the reply and the headers
  // appear as JSON. The masking has to cover both notations.
  EXPECT_NE(line.find("sessid=***"), std::string::npos) << line;
  EXPECT_NE(line.find("auth=***"), std::string::npos) << line;
  EXPECT_NE(line.find(R"("sessid":"***")"), std::string::npos) << "the reply is logged, masked";
  EXPECT_NE(line.find(R"("auth":"***")"), std::string::npos) << "the headers are logged, masked";
}

TEST_F(ServerErrorsTest, AFailureWhileOfflineLogsTheTransportsTextAndRaisesNetworkUnreachable) {
  Client* client = StartRegistered();
  ASSERT_NE(client, nullptr);
  // The device goes offline only after the client has registered, since registering needs the
  // server.
  TestSupport::NetworkReachabilityFake internet;
  internet.Set(false);
  LogCapture log;

  // A transport time-out, as the request layer reports it.
  auto request = client->BuildPlayerData(std::nullopt, std::nullopt, std::nullopt);
  // The error is handed straight to the client, with a request that was built but never queued, so
  // no time-out has to be waited for.
  client->OnError(OPLUX::ErrorType::Timeout, "time limit for the request reached!", *request);
  // The two spaces before the comma are intended: the name of a server code would stand between
  // them, and a transport error has none, so its own text is all that is logged.
  EXPECT_TRUE(log.Contains(
      "OPLUX Request Failed:\nerror: time limit for the request reached!  , errorType: Timeout\n"));
  EXPECT_EQ(events, std::vector<std::string>{"unreachable"});

  // A server that cannot be reached at all.
  fake->SetReachable(false);
  client->UpdateUserDataRequest();
  // The count includes the event of the time-out above, so 2 means one more was raised.
  ASSERT_TRUE(WaitNet([&] { return Count("unreachable") == 2; }));
  fake->SetReachable(true);
  EXPECT_TRUE(log.Contains(", errorType: HTTP\n" + fake->Address("SetPlayerData")));

  // TryAgain: offline it only tells; online with an empty queue it sends nothing.
  client->TryAgain();
  EXPECT_EQ(Count("unreachable"), 3u);
  internet.Set(true);
  // All exchanges are counted here, whatever their endpoint, so a stray request of another kind
  // would show as well.
  const size_t posts = fake->Exchanges().size();
  client->TryAgain();
  Settle();
  EXPECT_EQ(fake->Exchanges().size(), posts);
  EXPECT_EQ(Count("unreachable"), 3u);
}

}  // namespace
}  // namespace Quenthal::Testing

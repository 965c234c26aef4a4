// The session, account and profile builders against the loopback game
// server: each posted body is rebuilt from the server's endpoint table and
// compared byte for byte, and the success steps keep the session and
// player ids that later forms carry.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/config/Config.h"
#include "core/localization/ILocalizationService.h"
#include "engine/core/RunWide.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/Configuration.h"
#include "tests/net/server/api/BuildersFixture.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/NetWait.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Fake = TestSupport::GameServerFake;
using OPLUX::Configuration;
using OPLUX::OPLUXRequests;
using Values = std::map<std::string, std::string>;
using Built = std::shared_ptr<OPLUX::OPLUXRequest>;

// Runs the session, account and profile builders against the fake game server and checks both what
// is posted and what is remembered from the replies. A test first declares the fields it expects
// for an endpoint, then runs the request, and the fake gives its verdict on the received body;
// ExpectAllAccepted looks at those verdicts at the end. Session id, player id and country are
// static state that later forms pick up, so the order of calls within a test matters.
class AccountBuildersTest : public Quenthal::Testing::BuildersFixture {
 protected:
  void SetUp() override {
    BuildersFixture::SetUp();
    // Set after the base SetUp, which has to bring up the core first. The forms below send this
    // name in their "L" field.
    Orvandel::Core::Locale()->SetActiveLanguage("Polish");
  }
  // A failed ASSERT leaves only this helper. The failure is recorded, but the calling test goes
  // on.
  void StartSession() { ASSERT_TRUE(Run(OPLUXRequests::StartSession({}))); }
  // Every exchange so far passed the byte check.
  void ExpectAllAccepted() {
    // Prints both bodies on a mismatch, since the verdict alone does not tell which field differs.
    for (const Fake::Exchange& exchange : fake->Exchanges())
      EXPECT_EQ(exchange.verdict, Fake::Verdict::Accepted)
          << exchange.endpoint << "\nreceived " << exchange.body << "\nexpected " << exchange.expectedBody;
  }
};

TEST_F(AccountBuildersTest, ASessionSendsOnlyItsStampAndTheNextFormsCarryTheIssuedSession) {
  // With an id already present, its absence from the body below proves that the start of a session
  // leaves the field out, and not that there was nothing to send.
  Configuration::SetSessionId("stale-session");
  std::string heard;
  ASSERT_TRUE(Run(OPLUXRequests::StartSession([&](const OPLUX::StartSessionArgs& reply) { heard = reply.sessionId; })));
  // The issued id must replace the stale one, or the following forms would be sent under a session
  // the server does not know.
  EXPECT_EQ(Configuration::SessionId(), fake->Session()) << "kept before the caller hears it";
  EXPECT_EQ(heard, fake->Session());
  EXPECT_EQ(fake->Exchanges("StartSession").at(0).body.find("sessid"), std::string::npos);

  // Declared with no fields of its own: the request carries only what the endpoint table adds for
  // it.
  ASSERT_TRUE(fake->DeclareFromTable("GetApplicationInfo", {}));
  fake->Script("GetApplicationInfo", Fake::Reply::Success(R"({"Config":{"WE":13,"CurrentTime":1700000000}})"));
  // Stays empty unless the callback runs, so a request that succeeds without delivering its reply
  // is caught as well.
  std::optional<OPLUX::GetApplicationInfoArgs> info;
  ASSERT_TRUE(Run(OPLUXRequests::GetApplicationInfo([&](const OPLUX::GetApplicationInfoArgs& reply) { info = reply; })));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->week, 13);
  EXPECT_EQ(info->currentTime, 1700000000);
  ExpectAllAccepted();
}

TEST_F(AccountBuildersTest, GuestAndMergeCarryNoBasePlayerIdAndKeepTheirNewIds) {
  StartSession();
  // An id from before is in place on purpose. The guest form must not send it, and an extra field
  // would fail the byte check.
  Configuration::SetPlayerId("old-7");
  // The country is not an argument of the builders; they take it from the profile, and it appears
  // as "Co" in both forms below.
  OPLUX::PlayerProfile::SetCountry("PL");
  ASSERT_TRUE(fake->DeclareFromTable("GetGuestId", {{"D", "dev-1"}, {"Nnam", "Keld"}, {"L", "Polish"}, {"Abar", "1"},
                                                    {"Pm", "android"}, {"AD", "{}"}, {"Co", "PL"}}));
  ASSERT_TRUE(Run(OPLUXRequests::GetGuestId({}, "Keld", "{}", "dev-1")));
  EXPECT_EQ(Configuration::PlayerId(), fake->PlayerId());
  EXPECT_EQ(OPLUXRequests::playerID(), fake->PlayerId());

  ASSERT_TRUE(fake->DeclareFromTable("MergePlayer", {{"OP", "g_2"}, {"P", "fb-9"}, {"Co", "PL"}}));
  bool merged = false;
  // The comparison is made inside the callback, so it is true only if the new id was already kept
  // at that moment. Comparing after Run would not show the order.
  ASSERT_TRUE(Run(OPLUXRequests::MergePlayer([&] { merged = Configuration::PlayerId() == "fb-9"; }, "g_2", "fb-9",
                                             std::nullopt)));
  EXPECT_TRUE(merged) << "the given id is kept before the caller hears of it";

  // A signed form now carries the merged id.
  ASSERT_TRUE(fake->DeclareFromTable("RegisterDevice", {{"D", "dev-1"}}));
  ASSERT_TRUE(Run(OPLUXRequests::RegisterDevice({}, "dev-1")));
  // The separators on both sides make this match the whole field, not a longer id or a key that
  // merely ends in P.
  EXPECT_NE(fake->Exchanges("RegisterDevice").at(0).body.find("&P=fb-9&"), std::string::npos);
  ExpectAllAccepted();
}

TEST_F(AccountBuildersTest, PlayerDataLeavesOutWhatIsNotGiven) {
  StartSession();
  struct Case {
    const char* name;
    std::optional<std::vector<std::string>> friends;
    std::optional<int64_t> level;
    std::optional<std::string> facebookId;
    std::string country;
    Values expected;
  };
  const Values always = {{"D", "dev-1"}, {"Nnam", "Keld"}, {"L", "Polish"}, {"Abar", "1"}, {"X", "1"},
                         {"Pm", "android"}, {"skorn_league_new_system", "1"}};
  // Takes the map by value, so each case gets its own copy with the common fields added. Inserting
  // does not replace a key that is already there, so a case's own value would win over a common
  // one.
  auto with = [&](Values extra) {
    extra.insert(always.begin(), always.end());
    return extra;
  };
  // Not given and given as empty are different things here: a missing list, level or Facebook id
  // sends no field, while an empty list sends an empty "Fs", level 0 sends "0" and an empty id
  // sends an empty "FId". The country is the exception, as an empty one is left out.
  const Case cases[] = {
      {"nothing optional", std::nullopt, std::nullopt, std::nullopt, "", always},
      {"level 0 and an empty list", std::vector<std::string>{}, 0, std::nullopt, "", with({{"Fs", ""}, {"Ulvl", "0"}})},
      {"friends, level, id and country", std::vector<std::string>{"a", "b c"}, -12, "", "DE",
       with({{"Fs", "a,b c"}, {"Ulvl", "-12"}, {"FId", ""}, {"Co", "DE"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The country stays in the profile from one case to the next, so each case sets its own before
    // its request is built.
    OPLUX::PlayerProfile::SetCountry(c.country);
    ASSERT_TRUE(fake->DeclareFromTable("SetPlayerData", c.expected));
    EXPECT_TRUE(Run(OPLUXRequests::SetPlayerData({}, "Keld", c.facebookId, c.friends, std::nullopt, std::nullopt,
                                                 "dev-1", std::nullopt, c.level, std::nullopt, std::nullopt)));
  }
  ExpectAllAccepted();
}

TEST_F(AccountBuildersTest, StatusSendsItsCategoryOnlyWhilePlaying) {
  StartSession();
  struct Case {
    OPLUX::UserStatus status;
    std::optional<std::string> category;
    Values expected;
  };
  // Waiting and offline drop a category even when one is given, and playing without one sends the
  // status alone.
  const Case cases[] = {
      {OPLUX::UserStatus::Waiting, "c", {{"Us", "waiting"}}},
      {OPLUX::UserStatus::Playing, std::nullopt, {{"Us", "playing"}}},
      {OPLUX::UserStatus::Playing, "arena", {{"Us", "playing"}, {"C", "arena"}}},
      {OPLUX::UserStatus::Offline, "arena", {{"Us", "offline"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.at("Us"));
    ASSERT_TRUE(fake->DeclareFromTable("SetStatus", c.expected));
    EXPECT_TRUE(Run(OPLUXRequests::SetStatus({}, c.status, c.category)));
  }
  ExpectAllAccepted();
}

TEST_F(AccountBuildersTest, SignedBuildersPostTheirOwnKeysToTheirEndpoints) {
  StartSession();
  struct Case {
    const char* endpoint;
    // A plain function pointer, which lambdas without captures convert to. It delays the building
    // until the loop calls it, after the session has started and the expected fields are declared.
    Built (*build)();
    Values expected;
  };
  // The endpoint is not always named after the builder: GetTimeStamp posts to GetUTC. Values such
  // as "opp&1" and "av 3" hold characters that have to be encoded in a form, and the false given
  // to SelectRealm goes out as "0" instead of being left out.
  const Case cases[] = {
      {"UnregisterDevice", []() -> Built { return OPLUXRequests::UnregisterDevice({}, "d"); },
       {{"D", "d"}}},
      {"GetUTC", []() -> Built { return OPLUXRequests::GetTimeStamp({}); }, {}},
      {"SetAvatarId", []() -> Built { return OPLUXRequests::SetAvatarId({}, "av 3"); },
       {{"AvId", "av 3"}}},
      {"SetTutorialFinished", []() -> Built { return OPLUXRequests::SetTutorialFinished({}); },
       {}},
      {"CheckReward", []() -> Built { return OPLUXRequests::CheckReward({}); }, {}},
      {"GetFriends", []() -> Built { return OPLUXRequests::GetFriends({}); }, {}},
      {"AuthReward", []() -> Built { return OPLUXRequests::AuthReward({}, "0123456789abcdef"); },
       {{"RI", "0123456789abcdef"}}},
      {"GetPlayerProfile", []() -> Built { return OPLUXRequests::GetPlayerProfile({}, "opp&1"); }, {{"O", "opp&1"}}},
      {"GetBasicUserProfile", []() -> Built { return OPLUXRequests::GetBasicUserProfile({}, "opp-2"); },
       {{"O", "opp-2"}}},
      {"CompleteTutorial", []() -> Built { return OPLUXRequests::CompleteTutorial({}); }, {}},
      {"GetCurrencies", []() -> Built { return OPLUXRequests::GetCurrencies({}); }, {}},
      {"SelectRealm", []() -> Built { return OPLUXRequests::SelectRealm({}, "4", false); },
       {{"realm_id", "4"}, {"change_type", "0"}}},
      {"GetAllRealms", []() -> Built { return OPLUXRequests::GetAllRealms({}); }, {}},
      {"CreateReport",
       []() -> Built { return OPLUXRequests::CreateReport({}, "P-1", "cheating", "none", "null"); },
       {{"RPId", "P-1"}, {"Rcat", "cheating"}, {"com", "none"}, {"DataPoint", "null"}}},
      {"GetNewDayFlag", []() -> Built { return OPLUXRequests::GetNewDayFlag({}); }, {}},
      {"ResetNewDayFlag", []() -> Built { return OPLUXRequests::ResetNewDayFlag({}); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.endpoint);
    ASSERT_TRUE(fake->DeclareFromTable(c.endpoint, c.expected));
    EXPECT_TRUE(Run(c.build()));
    // Each endpoint stands in the table once, so a count above one would mean that a request was
    // posted twice.
    EXPECT_EQ(fake->ExchangeCount(c.endpoint), 1u);
  }
  ExpectAllAccepted();
}

}  // namespace

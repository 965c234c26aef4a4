// The player's identity on the game server against the loopback server: a
// fresh install registers as a guest, a stored id sends the player data,
// the player-data reply's link, level, league and league changes, guest
// names, an account change brought by the save, merging accounts, push
// devices, and the plug-in manager binding's steps after a real start.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "config/binding/PluginManagerBinding.h"
#include "core/Core.h"
#include "engine/device/PlayerPrefs.h"
#include "game/StateServices.h"
#include "net/cloud/CloudClient.h"
#include "net/server/LevellingManager.h"
#include "net/server/MultiplayerState.h"
#include "net/server/NameGenerator.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/api/Configuration.h"
#include "net/server/api/MultiplayerSettings.h"
#include "screens/clans/RequestManager.h"
#include "sdk/plugins/PluginsService.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/net/server/AccountFixture.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/GameServicesFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StandInRecorders.h"
#include "screens/modes/worldboss/WorldBossServices.h"

namespace Quenthal::Testing {
namespace {

using OPLUX::LevellingManager;
using OPLUX::MultiplayerState;
using OPLUX::PlayerProfile;
using Prefs = Engine::PlayerPrefs;

// Platform game services that know the player's name.
class NamedGameServices : public TestSupport::GameServicesFake {
 public:
  // Reads the field at call time, so a test can change the platform's name after the object is
  // installed, without installing another one.
  std::string GetPlayerName() override { return name; }
  std::string name;
};

// Adds to the account fixture what these tests share: swapping the platform's game services, and
// reading the loopback server's record of exchanges as endpoint names or as verdicts.
class AccountTest : public AccountFixture {
 protected:
  // Platform game services with this name take the place of the desktop ones.
  NamedGameServices* InstallGameServices(const std::string& name) {
    // SetGameServices is called on the concrete service, so the pointer from Core is cast down
    // first. EXPECT does not end the function, hence the separate null return, which callers
    // assert on.
    auto* plugins = dynamic_cast<PM::CoreModule::PluginsService*>(Orvandel::Core::Plugins());
    EXPECT_NE(plugins, nullptr);
    if (!plugins) return nullptr;
    auto services = std::make_unique<NamedGameServices>();
    services->name = name;
    // The raw pointer is taken before the move, since ownership passes to the plug-ins service. It
    // stays usable as long as that service keeps the object.
    NamedGameServices* installed = services.get();
    plugins->SetGameServices(std::move(services));
    return installed;
  }
  // Endpoint names in the order the server recorded them, repeats included, so a comparison with a
  // list checks order and number together.
  std::vector<std::string> Endpoints() const {
    std::vector<std::string> names;
    for (const Fake::Exchange& exchange : fake->Exchanges()) names.push_back(exchange.endpoint);
    return names;
  }
  // Looks at every exchange recorded so far, not just the latest. With no exchanges it passes, so
  // tests also check what was sent.
  void ExpectAllAccepted() const {
    for (const Fake::Exchange& exchange : fake->Exchanges())
      EXPECT_EQ(exchange.verdict, Fake::Verdict::Accepted) << exchange.endpoint << "\n" << exchange.body;
  }
};

TEST_F(AccountTest, AFreshInstallRegistersAsAGuestAndIsInitialisedOnce) {
  // Decides which high-score keys the new registration clears. With "arena" configured,
  // "Highscoreopen" and "Highscorearena" go and "Highscoreother" stays, so "open" is cleared
  // without being listed.
  Client::Config().categories = {"arena"};
  for (const char* key : {"OPLUX_HIGHEST_GLOBAL_RANK", "Highscoreopen", "Highscorearena", "Highscoreother"})
    Prefs::SetInt(key, 7);
  ScriptApplicationInfo();
  // The recorder has to subscribe before Init, or "started" and the events right after it would be
  // missed.
  Client* client = StartRecorded();
  ASSERT_TRUE(WaitNet([&] { return client->playerDataSet; }));
  // The id is the one the server gave out during registration. The check that it is not empty
  // keeps the later comparisons from matching two unset ids.
  const std::string id = fake->PlayerId();
  ASSERT_FALSE(id.empty());
  // A guest has no id until the server replies to GetGuestId, so here "connected" comes before
  // "registered". With a stored id the two are the other way round.
  EXPECT_EQ(events, (std::vector<std::string>{"started", "session", "connected", "registered", "initialized",
                                              "dataSet " + id}));
  // The first player data set also checks for server rewards and makes the
  // player present: those requests go out after it, so they are waited for
  // rather than raced.
  ASSERT_TRUE(WaitNet([&] { return Endpoints().size() >= 5; }));
  EXPECT_EQ(Endpoints(), (std::vector<std::string>{"StartSession", "GetApplicationInfo", "GetGuestId", "CheckReward",
                                                   "SetStatus"}));
  ExpectAllAccepted();

  // One request is looked at closely, and its name is then compared with what the profile kept:
  // the name sent must also be the nickname and the generated name stored locally.
  const Fake::Exchange guest = fake->Exchanges("GetGuestId").at(0);
  const std::string name = guest.Field("Nnam");
  EXPECT_TRUE(std::regex_match(name, std::regex("Guest_[0-9]{5}"))) << name;
  EXPECT_EQ(guest.Field("AD").substr(0, 5), "-1|||");
  // Just the presence of the field is checked, as no push token has been given in this test. The
  // push token test checks its value.
  EXPECT_TRUE(guest.Has("D"));
  EXPECT_EQ(PlayerProfile::myNickname(), name);
  EXPECT_EQ(PlayerProfile::generatedName(), name);
  EXPECT_EQ(PlayerProfile::playerId(), id);
  // The id is held in several places, and each is checked separately, because a registration that
  // updated only the profile would leave the others without the new player.
  EXPECT_EQ(OPLUX::Configuration::PlayerId(), id);
  EXPECT_EQ(OPLUX::OPLUXRequests::playerID(), id);
  EXPECT_EQ(TarvoskCloud::Client::PlayerId(), id) << "the cloud client runs for the new player";
  EXPECT_TRUE(MultiplayerState::isInitialized);
  // Counts the facade's Initialized event, which is separate from the client's own static event
  // recorded as "initialized". Both must be raised once.
  EXPECT_EQ(facadeRaised, 1);
  for (const char* key : {"OPLUX_HIGHEST_GLOBAL_RANK", "Highscoreopen", "Highscorearena"})
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  EXPECT_TRUE(Prefs::HasKey("Highscoreother")) << "only the configured categories";

  // The routine ends: no second registration, no second Initialized.
  Pass(30);
  // Lets outstanding work finish before counting, so that a late second registration would show up
  // in the numbers below.
  Settle();
  EXPECT_EQ(fake->ExchangeCount("GetGuestId"), 1u);
  EXPECT_EQ(Count("initialized"), 1u);
  EXPECT_EQ(facadeRaised, 1);
}

TEST_F(AccountTest, AStoredIdIsRegisteredBeforeTheConnectionAndSendsThePlayerData) {
  PlayerProfile::SetPlayerId("g_77");
  PlayerProfile::SetGeneratedName("Keld");
  // The server has to know the id before the client starts, because the requests of this run are
  // checked as coming from that player.
  fake->IssuePlayerId("g_77");
  ScriptApplicationInfo();
  Fake::Hold reply;
  // Holding the reply back freezes the start between sending the player data and receiving the
  // answer, so the state in between can be examined.
  fake->Script("SetPlayerData", Fake::Reply::Success("{}").HeldBy(reply));
  Client* client = StartRecorded();
  ASSERT_TRUE(WaitForPosts("SetPlayerData", 1));
  Settle();
  // With the reply still held, the account is registered and connected but not initialised:
  // "initialized" and "dataSet" must wait for the server's answer.
  EXPECT_EQ(events, (std::vector<std::string>{"started", "session", "registered", "connected"}));
  EXPECT_FALSE(client->playerDataSet);
  reply.Release();
  ASSERT_TRUE(WaitNet([&] { return client->playerDataSet; }));
  EXPECT_EQ(events, (std::vector<std::string>{"started", "session", "registered", "connected", "initialized",
                                              "dataSet g_77"}));
  EXPECT_EQ(fake->ExchangeCount("GetGuestId"), 0u);
  ExpectAllAccepted();  // signed with "P" = g_77

  const Fake::Exchange sent = fake->Exchanges("SetPlayerData").at(0);
  EXPECT_EQ(sent.Field("Nnam"), "Keld") << "the generated name, as the player chose none";
  EXPECT_EQ(sent.Field("AD").substr(0, 5), "-1|||");
  // The start-up request carries no level. A level goes out when SetLevelRequest is called, as the
  // level request test shows.
  EXPECT_FALSE(sent.Has("Ulvl"));
  EXPECT_TRUE(sent.Has("FId"));
  EXPECT_TRUE(sent.Has("SHP"));
  EXPECT_EQ(OPLUX::Configuration::PlayerId(), "g_77");
}

TEST_F(AccountTest, ThePlayerDataReplyKeepsTheLinkRaisesTheLevelAndFollowsTheLeague) {
  Client* client = StartRegistered();
  ASSERT_NE(client, nullptr);
  // Starts below the first reply's level, so that 5 is seen to raise it from 2.
  LevellingManager::SetLevel(2);
  struct Case {
    const char* data;
    int64_t level;
    bool assigned;
    int32_t league;
    std::string link;
    std::string shopping;
  };
  // The cases run in order on one client and each builds on the state the last one left. The
  // second expects league 3 because the first stored it, and level 5 although the reply says 4.
  // The third shows that "CL":0 is a real league, unlike a missing "CL", and that an empty "SHP"
  // replaces the stored value. Reordering the rows changes the expected values.
  const std::vector<Case> cases = {
      {R"({"Pub":"pub-1","SHP":"shp-1","Ulvl":5,"CL":3})", 5, true, 3, "pub-1", "shp-1"},
      // A lower or equal server level never lowers the local one; no "CL": no league, the stored one kept.
      {R"({"Pub":"pub-2","SHP":"shp-2","Ulvl":4})", 5, false, 3, "pub-2", "shp-2"},
      {R"({"Pub":"pub-3","SHP":"","Ulvl":5,"CL":0})", 5, true, 0, "pub-3", ""},
      {R"({"Pub":"pub-4","SHP":"shp-4","Ulvl":6,"CL":1})", 6, true, 1, "pub-4", "shp-4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    events.clear();
    // The reply is scripted before the request is made, so the request is sure to meet it.
    fake->Script("SetPlayerData", Fake::Reply::Success(c.data));
    client->UpdateUserDataRequest();
    ASSERT_TRUE(WaitNet([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"dataSet g_500"});
    EXPECT_EQ(LevellingManager::level(), c.level);
    EXPECT_EQ(PlayerProfile::isAssignedToLeague, c.assigned);
    EXPECT_EQ(PlayerProfile::league(), c.league);
    EXPECT_EQ(PlayerProfile::myLink(), c.link);
    EXPECT_EQ(MultiplayerState::shoppingData(), c.shopping);
  }

  // League changes come after the player data is set, in reply order.
  events.clear();
  // The second clan entry has no previous level. The recorder writes an absent league as -1, so it
  // appears as "B -1>0", while the first, going from 1 to 2, appears as "A 1>2".
  fake->Script("SetPlayerData", Fake::Reply::Success(R"({"CL":2,"LCh":[
      {"ClanLeagueCategory":"A","PreviousClanLeagueLevel":1,"NewClanLeagueLevel":2,"LastClanPts":40,"LastPlayerPts":4},
      {"ClanLeagueCategory":"B","NewClanLeagueLevel":0,"LastClanPts":0,"LastPlayerPts":0}],
      "ULCh":{"PreviousLeagueLevel":2,"NewLeagueLevel":3,"PreviousLeagueWeek":7}})"));
  client->UpdateUserDataRequest();
  // Four events are due from one reply: the player data set, two clan league changes and one
  // league change.
  ASSERT_TRUE(WaitNet([&] { return events.size() >= 4; }));
  EXPECT_EQ(events, (std::vector<std::string>{"dataSet g_500", "clanLeague A 1>2", "clanLeague B -1>0",
                                              "league 2>3 week 7"}));
  EXPECT_EQ(Count("initialized"), 0u) << "raised once per account, not per player-data set";
}

TEST_F(AccountTest, ALevelRequestSendsTheStoredNicknameAndTheLevelFromThisClient) {
  Client* client = StartRegistered();
  ASSERT_NE(client, nullptr);
  // Starting as a registered player has already posted player data, so the new request is counted
  // from this number and not from zero.
  const size_t posts = fake->ExchangeCount("SetPlayerData");
  client->SetLevelRequest(7);
  ASSERT_TRUE(WaitForPosts("SetPlayerData", posts + 1));
  const Fake::Exchange sent = fake->Exchanges("SetPlayerData").back();
  EXPECT_EQ(sent.verdict, Fake::Verdict::Accepted) << sent.body;
  EXPECT_EQ(sent.Field("Nnam"), "Ottilie");
  EXPECT_EQ(sent.Field("Ulvl"), "7");
  EXPECT_TRUE(Client::QueuedPlayerDataRequests().empty()) << "not noted as a request from outside the client";
}

TEST_F(AccountTest, AGuestNameIsThePlatformsCutToTwelveCharactersOrAFreshOne) {
  // With this remote value the client is created but does not connect, so no registration picks a
  // guest name before the test calls GenerateGuestName itself.
  plugins.remote["OPLUX_ENABLED"] = "false";
  Client* client = Start();
  ASSERT_NE(client, nullptr);
  ASSERT_TRUE(Orvandel::Core::Plugins()->IsInitialized());
  // One fake stays installed for the whole test, and each case just changes its name field.
  NamedGameServices* services = InstallGameServices("");
  ASSERT_NE(services, nullptr);
  const std::regex guest("Guest_[0-9]{5}");
  struct Case {
    std::string platform;
    std::string expected;  // empty: a fresh guest name
  };
  // "ThirteenChars" loses its last letter. The Polish name has 14 characters and keeps 12; a cut
  // at 12 bytes would already end after "Żółw_Łó", as most of its letters take two bytes in UTF-8.
  // "Uninitialized" also has 13 characters, yet it is refused as a name instead of being
  // shortened.
  const std::vector<Case> cases = {
      {"TwelveLetter", "TwelveLetter"},
      {"ThirteenChars", "ThirteenChar"},
      {"Żółw_Łódź_Ąęść", "Żółw_Łódź_Ąę"},  // characters, not bytes
      {"Uninitialized", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform);
    services->name = c.platform;
    const std::string name = client->GenerateGuestName();
    if (c.expected.empty())
      EXPECT_TRUE(std::regex_match(name, guest)) << name;
    else
      EXPECT_EQ(name, c.expected);
    // Making a name also stores it, both as the nickname and as the generated name, so each call
    // replaces the result of the one before.
    EXPECT_EQ(PlayerProfile::myNickname(), name);
    EXPECT_EQ(PlayerProfile::generatedName(), name);
  }

  // The setting that refuses the platform's names; the generator's names.
  services->name = "TwelveLetter";
  // The platform's name is one the first case accepted unchanged, so a guest name here can come
  // only from this setting.
  Client::Config().dontUseGameCenterNames = true;
  EXPECT_TRUE(std::regex_match(client->GenerateGuestName(), guest));
  client->useFakeGuestNames = true;
  const std::string fakeName = client->GenerateGuestName();
  // The shortest name that fits is one letter, a space and one more character. The check also
  // keeps the subtraction below from wrapping round on a shorter string.
  ASSERT_GE(fakeName.size(), 3u);
  // Drops the last two characters, the space and what follows it: "Anna K" would leave "Anna" to
  // be looked up in the generator's list.
  const std::string given = fakeName.substr(0, fakeName.size() - 2);
  EXPECT_NE(std::find(OPLUX::NameGenerator::names.begin(), OPLUX::NameGenerator::names.end(), given),
            OPLUX::NameGenerator::names.end())
      << fakeName;
  EXPECT_EQ(fakeName.substr(fakeName.size() - 2, 1), " ");
}

TEST_F(AccountTest, APlatformLoginSendsItsNameUnlessThePlayerChoseOne) {
  struct Case {
    bool chosen;
    size_t updates;
  };
  for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
    SCOPED_TRACE(c.chosen ? "chosen" : "given");
    // Installed before the client starts and without a name, so the registration cannot take a
    // platform name; the name arrives later, with the login.
    NamedGameServices* services = InstallGameServices("");
    ASSERT_NE(services, nullptr);
    PlayerProfile::SetIsNameManualySet(c.chosen);
    PlayerProfile::SetMyNickname(c.chosen ? "Brannoc" : "");
    ScriptApplicationInfo();
    // The server's record carries over from the first pass to the second, so both counts are taken
    // anew in each pass. The guest count is also the index of the next GetGuestId exchange, which
    // is how it is used below.
    const size_t guests = fake->ExchangeCount("GetGuestId");
    const size_t updates = fake->ExchangeCount("SetPlayerData");
    Client* client = Start();
    ASSERT_TRUE(WaitNet([&] { return client->playerDataSet; }));
    const std::string registered = fake->Exchanges("GetGuestId").at(guests).Field("Nnam");
    if (c.chosen)
      EXPECT_EQ(registered, "Brannoc");
    else
      EXPECT_TRUE(std::regex_match(registered, std::regex("Guest_[0-9]{5}"))) << registered;

    services->name = "PlatformHero";
    services->LoginSuccess().Raise();
    // An expected update is waited for. When none is expected there is nothing to wait for, so
    // Settle gives a wrong one time to appear before the count is compared.
    if (c.updates) {
      ASSERT_TRUE(WaitForPosts("SetPlayerData", updates + 1));
    }
    Settle();
    EXPECT_EQ(fake->ExchangeCount("SetPlayerData"), updates + c.updates);
    // A login replaces a name that was merely given to the player, but leaves "Brannoc", which the
    // player chose, in place.
    EXPECT_EQ(PlayerProfile::myNickname(), c.chosen ? "Brannoc" : "PlatformHero");
    if (c.updates) {
      EXPECT_EQ(fake->Exchanges("SetPlayerData").back().Field("Nnam"), "PlatformHero");
    }
    ExpectAllAccepted();
    // The first pass's client must be gone and its id cleared, or the second pass would start as a
    // known player and send no GetGuestId request to read.
    Client::Deinitialize();
    host.Step();
    PlayerProfile::SetPlayerId("");
    fake->IssuePlayerId("");
  }
}

TEST_F(AccountTest, ASaveWithAnotherPlayerIdChangesTheAccount) {
  Client* client = StartRegistered("g_500");
  ASSERT_NE(client, nullptr);
  // Waiting requests of the old account are dropped.
  Fake::Hold hold;
  // The first update is posted and then held, so the second stays behind it in the queue and there
  // are old requests to drop.
  fake->Script("SetPlayerData", Fake::Reply::Success("{}").HeldBy(hold));
  client->UpdateUserDataRequest();
  client->UpdateUserDataRequest();
  // Two posts are the one from StartRegistered and the held one. The second update has not been
  // sent.
  ASSERT_TRUE(WaitForPosts("SetPlayerData", 2));

  client->OnContainerInitialized("SomeOtherContainer");
  // The count of 2 includes the held request: a request stays in the queue until it has been
  // answered.
  EXPECT_EQ(client->requestQueue.Count(), 2) << "another container changes nothing";

  // Plays the part of a loaded save: the profile already has the new id when the container reports
  // itself ready, and the client finds the difference.
  PlayerProfile::SetPlayerId("g_600");
  fake->IssuePlayerId("g_600");
  client->OnContainerInitialized(Client::Config().dataContainerKey);
  EXPECT_FALSE(MultiplayerState::isInitialized);
  EXPECT_EQ(client->requestQueue.Count(), 1) << "the old queue went; the new account's step waits";
  // The old account's reply now arrives, but its request was dropped, so the events below contain
  // no "dataSet g_500".
  hold.Release();
  ASSERT_TRUE(WaitNet([&] { return client->playerDataSet; }));
  EXPECT_EQ(events, (std::vector<std::string>{"registered", "initialized", "dataSet g_600"}));
  const auto posts = fake->Exchanges("SetPlayerData");
  // The three are the start's post, the held one and the new account's. The update that was still
  // waiting for the old account was not posted.
  ASSERT_EQ(posts.size(), 3u);
  EXPECT_EQ(posts[2].Field("P"), "g_600");
  EXPECT_EQ(posts[2].verdict, Fake::Verdict::Accepted);

  // On a cluster a new session opens before the account step.
  ASSERT_TRUE(WaitNet([&] { return client->requestQueue.IsEmpty(); }));
  Settle();
  events.clear();
  // Switches the client to the cluster path for the second account change; the loopback server
  // still records the requests.
  OPLUX::MultiplayerSettings::serverUrl = "https://cluster.example.invalid/";
  fake->IssuePlayerId("g_700");
  // Marks the first exchange after this point, so the earlier ones are left out of the comparison.
  const size_t from = Endpoints().size();
  // Unlike the save above, the test does not write the new id to the profile first. The call
  // itself must do so, which is checked below.
  client->ForceAccountChange("g_700");
  EXPECT_TRUE(client->requestQueue.IsEmpty()) << "nothing before the session";
  // The queue is empty right after the call, so this wait relies on playerDataSet having been
  // cleared by the account change.
  ASSERT_TRUE(WaitNet([&] { return client->playerDataSet && client->requestQueue.IsEmpty(); }));
  Settle();
  const std::vector<std::string> all = Endpoints();
  // The new account's first player-data set checks for its rewards.
  EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end()),
            (std::vector<std::string>{"StartSession", "SetPlayerData", "CheckReward"}));
  EXPECT_EQ(fake->Exchanges("SetPlayerData").back().Field("P"), "g_700");
  EXPECT_EQ(PlayerProfile::playerId(), "g_700");
  // The session's own callback runs the account step before SessionStarted is raised.
  EXPECT_EQ(events, (std::vector<std::string>{"registered", "session", "initialized", "dataSet g_700"}));
}

TEST_F(AccountTest, AMergeIsBuiltUnsentAndAdoptsTheNewIdOnSuccessOrAMissingOldPlayer) {
  Client* client = StartRegistered("g_500");
  ASSERT_NE(client, nullptr);
  struct Case {
    const char* newId;
    const char* failure;  // nullptr: success
    std::string configuration;
    std::string profile;
  };
  // An id starting with "g_" is adopted in both the configuration and the profile, one starting
  // with "fb_" in the configuration only. Failure 310 gives the same result as success, while 311
  // leaves "g_500" in both places.
  for (const Case& c : {Case{"g_901", nullptr, "g_901", "g_901"}, Case{"fb_902", nullptr, "fb_902", "g_500"},
                        Case{"g_903", "310", "g_903", "g_903"}, Case{"fb_904", "310", "fb_904", "g_500"},
                        Case{"g_905", "311", "g_500", "g_500"}}) {
    SCOPED_TRACE(c.newId);
    // Earlier cases may have changed either id, so both are set back; otherwise the 311 case could
    // not show that nothing changed.
    PlayerProfile::SetPlayerId("g_500");
    OPLUX::Configuration::SetPlayerId("g_500");
    if (c.failure) fake->Script("MergePlayer", Fake::Reply::Failure(c.failure));
    LogCapture log;
    const size_t before = fake->ExchangeCount("MergePlayer");
    auto request = client->MergePlayerRequest("g_500", c.newId, "Ottilie");
    EXPECT_TRUE(log.Contains(std::string("merging: g_500  ") + c.newId));
    // Leaves time for a request sent by mistake to reach the server before the count is compared.
    Settle();
    EXPECT_EQ(fake->ExchangeCount("MergePlayer"), before) << "the caller sends it";
    EXPECT_TRUE(client->requestQueue.IsEmpty());
    request->Send();
    // The ids are adopted when the reply is handled, so they are read only after the request is
    // done.
    ASSERT_TRUE(WaitNet([&] { return request->done; }));
    const Fake::Exchange sent = fake->Exchanges("MergePlayer").back();
    EXPECT_EQ(sent.Field("OP"), "g_500");
    EXPECT_EQ(sent.Field("P"), c.newId);
    EXPECT_EQ(sent.Field("Nnam"), "Ottilie");
    EXPECT_EQ(OPLUX::Configuration::PlayerId(), c.configuration);
    EXPECT_EQ(PlayerProfile::playerId(), c.profile);
  }
}

TEST_F(AccountTest, APushTokenBecomesTheDeviceIdThatIsRegisteredOnceConnected) {
  struct Case {
    const char* token;
    const char* device;
  };
  // A token that begins with "amzn" is marked as "amazon:", anything else as "android:". "xamzn"
  // shows that the letters must stand at the start. The token itself is kept whole after the
  // prefix.
  for (const Case& c : {Case{"amzn1.adm-registration.v3.abc", "amazon:amzn1.adm-registration.v3.abc"},
                        Case{"fcm-token-1", "android:fcm-token-1"}, Case{"xamzn", "android:xamzn"}}) {
    SCOPED_TRACE(c.token);
    EXPECT_EQ(Client::DeviceIdOf(c.token), c.device);
  }

  // Before the connection it is only stored, and travels with the registration.
  plugins.remote["OPLUX_ENABLED"] = "false";
  Client* idle = Start();
  ASSERT_NE(idle, nullptr);
  // The client is not connected here, so the token goes no further than the multiplayer state.
  idle->DeviceRegistered("amzn-early");
  EXPECT_EQ(MultiplayerState::deviceId(), "amazon:amzn-early");
  Settle();
  EXPECT_EQ(fake->ExchangeCount("RegisterDevice"), 0u);
  // The first client is removed, but the device id outlives it in MultiplayerState, and the second
  // client sends it with its guest registration.
  Client::Deinitialize();
  host.Step();
  plugins.remote.erase("OPLUX_ENABLED");
  ScriptApplicationInfo();
  Client* client = Start();
  ASSERT_TRUE(WaitNet([&] { return client->playerDataSet; }));
  EXPECT_EQ(fake->Exchanges("GetGuestId").at(0).Field("D"), "amazon:amzn-early");

  client->DeviceRegistered("fcm-late");
  ASSERT_TRUE(WaitForPosts("RegisterDevice", 1));
  EXPECT_EQ(fake->Exchanges("RegisterDevice").at(0).Field("D"), "android:fcm-late");
  // The caller passes the bare token; the request carries the same prefixed id that was
  // registered, and the stored device id is cleared.
  client->DeviceUnregistered("fcm-late");
  ASSERT_TRUE(WaitForPosts("UnregisterDevice", 1));
  EXPECT_EQ(fake->Exchanges("UnregisterDevice").at(0).Field("D"), "android:fcm-late");
  EXPECT_EQ(MultiplayerState::deviceId(), "");
  ExpectAllAccepted();
}

// The game's start-up managers on a real start: the binding starts the
// client, and the client's initialisation runs the binding's server steps.
TEST_F(AccountTest, ARealStartRunsTheBindingsServerSteps) {
  Quenthal::RegisterServerServices();
  Quenthal::RegisterWorldBossServices();
  AnalyticsRecorder recorder;
  // The realm is stored before the managers exist, because the binding's server steps read it
  // during the start.
  VARNSaveLoadManager::Instance().SetString("ForceRealm", "7");
  std::vector<std::string> realms;
  // Records the realm asked for and calls neither of the two callbacks, so the test sees the
  // choice without a real realm change.
  NeighbourEntry<void(const std::string&, bool, std::function<void()>, std::function<void()>)> selectRealm{
      SharedManagerNeighbours::SelectRealm,
      [&](const std::string& realm, bool, std::function<void()>, std::function<void()>) { realms.push_back(realm); }};
  // Scripted here and not through ScriptApplicationInfo, as this reply also gives the end of the
  // daily period.
  fake->Script("GetApplicationInfo", Fake::Reply::Success(R"({"Config":{"EndOfTime":5000,"EndOfTimeDaily":3600}})"));
  // The fixture does not declare this endpoint or GetWorldBossInfo, so both are declared and
  // scripted before the start can request them.
  ASSERT_TRUE(fake->DeclareFromTable("GetHeroesTrophies", {}));
  fake->Script("GetHeroesTrophies", Fake::Reply::Success(R"({"UGTrp":12,"EachHeroTrp":{"2":12}})"));
  ASSERT_TRUE(fake->DeclareFromTable("GetWorldBossInfo", {}));
  // The values reappear in the checks below: "BType" 2 is the boss id, and the "BFreeF" entry "4"
  // gives Archer 2 free fights.
  fake->Script("GetWorldBossInfo",
               Fake::Reply::Success(R"({"BType":2,"BRemTime":7200,"BFreeF":{"4":2},"BCurrentIndex":9})"));
  // Created before the binding, so it is there to receive the trophies and the boss session when
  // the server steps run.
  SharedManager* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  Engine::GameObject* managers = Engine::GameObject::Create("VARNManagers");
  managers->AddComponent<RecordingIAPManager>();
  // Adding the component is enough to start the client: Client::Instance is checked straight
  // afterwards, with no frame or wait between.
  PluginManagerBinding* binding = managers->AddComponent<PluginManagerBinding>();
  ASSERT_NE(Client::Instance(), nullptr) << "the binding starts the client";
  ASSERT_TRUE(WaitNet([&] { return MultiplayerState::isInitialized; }));
  const std::string id = fake->PlayerId();
  EXPECT_EQ(realms, std::vector<std::string>{"7"});
  EXPECT_EQ(recorder.Provider().PlayerId(), id);
  EXPECT_TRUE(WaitNet([&] { return shared->trophiesAll == 12; })) << "the trophies come from the server";
  // A single request must be enough, even though the start runs several steps.
  EXPECT_EQ(fake->ExchangeCount("GetHeroesTrophies"), 1u);
  EXPECT_TRUE(WaitNet([&] { return shared->worldBossData.isReady; })) << "the session comes from the server";
  EXPECT_EQ(shared->worldBossData.GetBossID(), 2);
  EXPECT_EQ(shared->worldBossData.GetBossFreeFights(Quenthal::EnumClass::Archer), 2);
  EXPECT_TRUE(binding->NewDayCheck()) << "the new-day check is scheduled";

  // A ban stops the queue for good, whichever of the two hears it last.
  Client* client = Client::Instance();
  fake->Script("SetPlayerData", Fake::Reply::Failure("340"));
  // Counted before the banned reply, so that the one request that brings the ban can be told from
  // any sent after it.
  const size_t posts = fake->ExchangeCount("SetPlayerData");
  client->UpdateUserDataRequest();
  ASSERT_TRUE(WaitNet([] { return RequestManager::isPlayerBanned; }));
  // Asked for after the ban is known; the count of posts + 1 covers the first request alone.
  client->UpdateUserDataRequest();
  Settle();
  EXPECT_EQ(fake->ExchangeCount("SetPlayerData"), posts + 1) << "nothing more is sent for a banned player";
  // The flag is static and would outlast this test, leaving later ones in the same process with a
  // banned player.
  RequestManager::isPlayerBanned = false;
  // The managers, and the binding with them, go before the shared manager that their steps fill.
  // The host step follows the destruction, as in the fixture's TearDown.
  Engine::Object::Destroy(managers);
  Engine::Object::Destroy(shared->GetGameObject());
  host.Step();
}

}  // namespace
}  // namespace Quenthal::Testing

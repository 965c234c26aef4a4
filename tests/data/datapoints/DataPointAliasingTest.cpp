/*
 * Drives alias handling from the pure naming rules up to complete removals against the fake
 * game-host server. A link or removal goes through the data-point service to the server, and the
 * tests then compare three places: the alias holder on the server, the container's local alias
 * list and the stored list of removals still to be made. A removal that fails at the server leaves
 * the local alias in place and puts its containers on that list, which the next start reads and
 * retries. Replies arrive on later frames, so the helpers wait for an answer before anything is
 * checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/utility/Exceptions.h"
#include "data/datapoints/DataPointClient.h"
#include "data/datapoints/aliasing/AssignAliasData.h"
#include "data/datapoints/aliasing/DataPointAliasing.h"
#include "tests/data/datapoints/AliasingFixture.h"

namespace AliasingTests {
namespace {

using Orvandel::DataPoints::DataPointClient;
using Orvandel::DataPoints::Aliasing::AssignAliasData;
using Orvandel::DataPoints::Aliasing::DataPointAliasing;

// The alias type is put together from the app id (only when required), the profile (only when not
// empty) and the service's own name. With app id A and profile P the result is
// "A-P#other_service"; without the requirement the same input gives "P#other_service".
TEST(DataPointAliasingStrings, AliasTypeCarriesTheAppIdOnlyWhenRequired) {
  OtherAliasingService service;
  struct Case {
    bool require;
    std::string appId;
    std::string profile;
    std::string expected;
  };
  for (const Case& c : {Case{false, "", "", "other_service"}, Case{false, "A", "P", "P#other_service"},
                        Case{true, "A", "P", "A-P#other_service"}, Case{true, "A", "", "A-other_service"}}) {
    SCOPED_TRACE(c.expected);
    Orvandel::DataPoints::Configuration::DataPointClientConfiguration configuration;
    configuration.requireUniqueAppId = c.require;
    configuration.uniqueAppId = c.appId;
    DataPointClient client(nullptr, configuration);
    DataPointAliasing aliasing(nullptr, &client);
    EXPECT_EQ(aliasing.GetAliasType(service, c.profile), c.expected);
  }
  // The alias id takes the container's identifier as well as the account, so one account gets a
  // different id for each container.
  EXPECT_EQ(DataPointAliasing::GetAliasId("cloud", "u1"), "alias_cloud_u1");

  // Required but missing: the exception policy's error, and no alias type.
  Orvandel::DataPoints::Configuration::DataPointClientConfiguration missing;
  // A default-constructed configuration already requires an app id and holds none, which is the
  // failing state these checks need.
  DataPointClient client(nullptr, missing);
  DataPointAliasing aliasing(nullptr, &client);
  // The exception policy is shared by the whole process. It is set to raise here, then to report
  // only, and must be put back at the end so that later tests do not run with errors merely
  // logged.
  Orvandel::Exceptions::Initialize();
  EXPECT_THROW(aliasing.GetAliasType(service, ""), std::exception);
  Orvandel::Exceptions::Initialize(nullptr);  // reported, not raised
  Quenthal::Testing::LogCapture log;
  EXPECT_EQ(aliasing.GetAliasType(service, ""), std::nullopt);
  EXPECT_TRUE(log.Contains("UniqueAppId is required but not configured. Check DataPointDataProvider configNode."));
  Orvandel::Exceptions::Initialize();
}

// Adds helpers that run one alias operation to its end, so that each test can compare server and
// local state directly after the call.
class DataPointAliasingTest : public AliasingFixture {
 protected:
  // Reads the live list of removals to retry; an entry is a pair of container key and service key,
  // without the account.
  std::vector<AssignAliasData> Remembered() { return DataPoints().Aliasing().PendingClearRequests(); }

  // Removes the aliases of the containers at a service and waits for the answer.
  std::optional<bool> Clear(const std::vector<std::string>& keys, const std::string& serviceKey) {
    std::optional<bool> result;
    // Calls are counted because an optional alone would hide a second answer: it would simply be
    // overwritten.
    int calls = 0;
    DataPoints().ClearAliases(keys, serviceKey, [&](bool ok) {
      ++calls;
      result = ok;
    });
    EXPECT_TRUE(Wait([&] { return result.has_value(); }));
    // Two more frames give a wrongly repeated answer the chance to arrive before the count is
    // checked.
    host->Step(2);
    EXPECT_EQ(calls, 1);
    return result;
  }

  // Links a container to a service on the server and in its local list.
  void Link(const std::string& key, const std::string& serviceKey, const std::string& unique) {
    // The final assertion compares the server's holder of the alias with the container's stored
    // data-point id, so a link counts only when both sides agree. A fatal failure here leaves just
    // this helper; the calling test goes on.
    std::optional<bool> done;
    DataPoints().AssignAlias(key, serviceKey, [&](bool ok) { done = ok; });
    ASSERT_TRUE(Wait([&] { return done.has_value(); }));
    ASSERT_TRUE(*done);
    ASSERT_EQ(Holder(AliasOf(key, serviceKey, unique)), StoredId(key));
  }
};

TEST_F(DataPointAliasingTest, ServicesAreCreatedFromTheSectionAndQueried) {
  StartProcess();
  std::shared_ptr<Orvandel::DataPoints::Aliasing::AliasingService> service;
  EXPECT_TRUE(DataPoints().TryGetAliasingService("GameServices", service));
  ASSERT_TRUE(service);
  // A result of 0 from rfind with start position 0 means that the identifier begins with the
  // prefix; what follows the prefix is left open.
  EXPECT_EQ(service->ServiceIdentifier().rfind("game_services_", 0), 0u);
  EXPECT_FALSE(service->IsLoggedIn());
  EXPECT_EQ(service->UniqueIdentifier(), "");
  gameServices.SignInNow("player-1");
  // The account name itself is not exposed: the unique identifier is its MD5 hash, and it is empty
  // while nobody is signed in.
  EXPECT_EQ(service->UniqueIdentifier(), Orvandel::Utility::CryptographyUtility::MD5("player-1"));
  EXPECT_FALSE(DataPoints().TryGetAliasingService("Nobody", service));

  EXPECT_FALSE(DataPoints().HasAlias("Cloud"));
  Link("Cloud", "Other", "other-account");
  EXPECT_TRUE(DataPoints().HasAlias("Cloud", "Other"));
  EXPECT_TRUE(DataPoints().HasAlias("Cloud", "Other", "other-account"));
  EXPECT_FALSE(DataPoints().HasAlias("Cloud", "Other", "someone-else"));
  EXPECT_FALSE(DataPoints().HasAlias("Cloud")) << "linked at another service only";
  EXPECT_TRUE(DataPoints().AllHaveAlias({"Cloud"}, "Other"));
  // With no containers there is none that lacks an alias, so the answer is true. In the next check
  // "Local" has no alias, and that one container is enough to make the answer false.
  EXPECT_TRUE(DataPoints().AllHaveAlias({}, "Other"));
  EXPECT_FALSE(DataPoints().AllHaveAlias({"Cloud", "Local"}, "Other"));
  auto aliases = DataPoints().GetAliases("Cloud");
  ASSERT_TRUE(aliases);
  ASSERT_EQ(aliases->size(), 1u);
  // Only the type half of the pair is compared. It does not depend on the account, so an empty
  // account will do.
  EXPECT_EQ((*aliases)[0].aliasType, AliasOf("Cloud", "Other", "").first);
  EXPECT_FALSE(DataPoints().GetAliases("Local"));

  // An alias of another profile of the same container does not count.
  aliases->clear();
  (*DataPoints().Aliasing().GetAliasList(Provider("Cloud"))) = {
      {"app-1-second#other_service", "alias_cloud_other-account"}};
  // The id is the one a link to this account would have; only the profile "second" inside the type
  // differs. Matching by id alone would therefore wrongly answer true.
  EXPECT_FALSE(DataPoints().HasAlias("Cloud", "Other"));
}

TEST_F(DataPointAliasingTest, GameServicesSignInAnswersEveryCallerOnce) {
  StartProcess();
  std::shared_ptr<Orvandel::DataPoints::Aliasing::AliasingService> service;
  ASSERT_TRUE(DataPoints().TryGetAliasingService("GameServices", service));
  std::vector<std::string> events;
  service->LoginSucceeded.Add(Engine::Delegate<void()>([&] { events.push_back("in"); }));
  service->LoginFailed.Add(Engine::Delegate<void()>([&] { events.push_back("failed"); }));
  service->LoggedOut.Add(Engine::Delegate<void()>([&] { events.push_back("out"); }));

  std::vector<bool> answers;
  // With an empty next account the fake platform's sign-in fails, which gives the first caller its
  // false.
  gameServices.nextAccount = "";
  service->Login([&](bool ok) { answers.push_back(ok); });
  host->Step(2);
  EXPECT_EQ(answers, std::vector<bool>{false});

  gameServices.nextAccount = "player-1";
  service->Login([&](bool ok) { answers.push_back(ok); });
  service->Login([&](bool ok) { answers.push_back(ok); });  // while the first runs
  // One call came from the failed attempt and one from the shared sign-in. Had the second caller
  // started its own, the count would be 3.
  EXPECT_EQ(gameServices.logInCalls, 2) << "one platform sign-in for both callers";
  host->Step(2);
  EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
  EXPECT_TRUE(service->IsLoggedIn());

  int loggedOut = 0;
  service->Logout([&] { ++loggedOut; });
  host->Step(2);
  EXPECT_EQ(loggedOut, 1);
  EXPECT_FALSE(service->IsLoggedIn());
  // The events are raised per sign-in and not per caller: two callers were answered with true, yet
  // "in" appears once.
  EXPECT_EQ(events, (std::vector<std::string>{"failed", "in", "out"}));
  // Later platform events reach nobody.
  gameServices.LoginSuccess().Raise();
  EXPECT_EQ(answers.size(), 3u);
}

// A successful removal clears both sides. The refusals that follow are decided locally, so they
// must neither reach the server nor be remembered; only a request that could be made is worth a
// retry.
TEST_F(DataPointAliasingTest, RemovalUnlinksOnTheServerAndLocally) {
  StartProcess();
  Link("Cloud", "Other", "other-account");
  Quenthal::Testing::LogCapture log;
  EXPECT_EQ(Clear({"Cloud"}, "Other"), true);
  EXPECT_EQ(Holder(AliasOf("Cloud", "Other", "other-account")), "");
  EXPECT_FALSE(DataPoints().HasAlias("Cloud", "Other"));
  const auto removal = server.Exchanges("ManageDatapointsAliases").back();
  EXPECT_EQ(removal.Field("UpdateMode"), "Remove");
  // The field must be absent altogether from a removal, not merely false.
  EXPECT_FALSE(removal.Field("ClearSession"));
  EXPECT_TRUE(Remembered().empty());

  // Refused before anything is sent: nothing is remembered.
  const size_t sent = server.Count("ManageDatapointsAliases");
  EXPECT_EQ(Clear({"Cloud"}, "Nobody"), false);
  EXPECT_TRUE(log.Contains("Invalid aliasing service key 'Nobody'"));
  // One container without cloud data refuses the whole call. No partial request goes out for
  // "Cloud", as the unchanged request count shows further down.
  EXPECT_EQ(Clear({"Cloud", "Local"}, "Other"), false);
  Provider("Cloud")->Deinitialize();
  EXPECT_EQ(Clear({"Cloud"}, "Other"), false);
  EXPECT_TRUE(log.Contains("Cannot clear alias when data container is not initialized."));
  EXPECT_EQ(server.Count("ManageDatapointsAliases"), sent);
  EXPECT_TRUE(Remembered().empty());
}

// Whatever goes wrong at the server, a removal answers once, with failure,
// and is remembered for the next start.
TEST_F(DataPointAliasingTest, EveryServerFailureOfARemovalIsAnsweredOnceAndRemembered) {
  StartProcess();
  Link("Cloud", "Other", "other-account");
  using TestSupport::GameHostServerFake;
  using TestSupport::ScriptedReply;
  // The replies cover an unreadable body, an HTTP error, a well-formed refusal and two ways of
  // getting no reply at all, the last of which ends by timeout.
  const std::vector<std::pair<const char*, ScriptedReply>> replies = {
      {"garbage", ScriptedReply::Text(200, "<html>not json", "application/json")},
      {"server error", ScriptedReply::Text(500, "oops")},
      {"refusal", GameHostServerFake::Envelope(false, 802)},
      {"connection dropped", GameHostServerFake::DroppedReply()},
      {"no answer", GameHostServerFake::StalledReply()},
  };
  for (const auto& [name, reply] : replies) {
    SCOPED_TRACE(name);
    // The script refers to an element of the list above, which lives until the end of the test, so
    // the reference stays valid between passes. Other endpoints get nullopt and are answered
    // normally.
    server.SetScript([&reply](const GameHostServerFake::Exchange& e) -> std::optional<ScriptedReply> {
      if (e.endpoint == "ManageDatapointsAliases") return reply;
      return std::nullopt;
    });
    EXPECT_EQ(Clear({"Cloud"}, "Other"), false);
    // The same container fails on all five passes without a success between them, so a single
    // entry also shows that repeats are not added again.
    EXPECT_EQ(Remembered(), (std::vector<AssignAliasData>{{"Cloud", "Other"}}));
    EXPECT_TRUE(DataPoints().HasAlias("Cloud", "Other"));
  }
  server.SetScript(nullptr);
  EXPECT_EQ(Clear({"Cloud"}, "Other"), true);
  EXPECT_TRUE(Remembered().empty()) << "a later success drops the remembered request";
}

TEST_F(DataPointAliasingTest, RemovalWithoutAnyDataPointStillAsksTheServer) {
  StartProcess();
  // Blanking the stored id leaves the container without a data point to name. The request still
  // goes out, with an empty list, and the server's answer decides the result.
  Data().SetPropertyValue<std::string>("dataPointId_cloud", "", Data().InternalContainerKey());
  EXPECT_EQ(Clear({"Cloud"}, "Other"), true);
  ASSERT_EQ(server.Count("ManageDatapointsAliases"), 1u);
  EXPECT_EQ(server.Exchanges("ManageDatapointsAliases")[0].Field("DataPointsInfo"), "[]");
}

TEST_F(DataPointAliasingTest, FailedRemovalIsRememberedOnceAndRetriedAtTheNextStart) {
  const std::vector<std::string> containers = {"A", "B", "C"};
  gameServices.SignInNow("player-1");
  StartProcess(containers);
  // Gives each of the three containers two aliases, six in all, so that one service's removals can
  // succeed while the other's fail.
  for (const auto& key : containers) {
    Link(key, "GameServices", Orvandel::Utility::CryptographyUtility::MD5("player-1"));
    Link(key, "Other", "other-account");
  }
  // The server refuses every removal for now.
  server.SetScript([](const TestSupport::GameHostServerFake::Exchange& e) -> std::optional<TestSupport::ScriptedReply> {
    if (e.endpoint == "ManageDatapointsAliases" && e.Field("UpdateMode") == "Remove")
      return TestSupport::GameHostServerFake::Envelope(false, 803);
    return std::nullopt;
  });
  EXPECT_EQ(Clear(containers, "GameServices"), false);
  // Repeats the refused call on purpose. Three calls with three containers each would give nine
  // entries; the list must hold six, in the order in which they were first refused.
  EXPECT_EQ(Clear(containers, "GameServices"), false);
  EXPECT_EQ(Clear(containers, "Other"), false);
  const std::vector<AssignAliasData> all = {{"A", "GameServices"}, {"B", "GameServices"}, {"C", "GameServices"},
                                            {"A", "Other"},        {"B", "Other"},        {"C", "Other"}};
  EXPECT_EQ(Remembered(), all) << "each container once per service";
  EXPECT_TRUE(DataPoints().HasAlias("A", "Other")) << "nothing changes locally on failure";

  // Next start: the server takes removals of the game-services aliases only.
  const std::string otherType = AliasOf("A", "Other", "").first;
  server.SetScript([otherType](const TestSupport::GameHostServerFake::Exchange& e)
                       -> std::optional<TestSupport::ScriptedReply> {
    if (e.endpoint == "ManageDatapointsAliases" && e.Field("UpdateMode") == "Remove" &&
        e.Field("DataPointsInfo").value_or("").find(otherType) != std::string::npos)
      return TestSupport::GameHostServerFake::Envelope(false, 803);
    return std::nullopt;
  });
  // The count is taken before the restart because the retries are sent during start-up.
  const size_t before = server.Count("ManageDatapointsAliases");
  RestartProcess(containers);
  ASSERT_TRUE(Wait([&] { return server.Count("ManageDatapointsAliases") == before + 2; }));
  ASSERT_TRUE(Wait([&] { return Remembered().size() == 3; }));
  // Extra frames let a surplus request show itself; the waits above end as soon as the expected
  // state is reached.
  host->Step(5);
  EXPECT_EQ(server.Count("ManageDatapointsAliases"), before + 2) << "one removal call per service";
  EXPECT_EQ(Remembered(), (std::vector<AssignAliasData>{{"A", "Other"}, {"B", "Other"}, {"C", "Other"}}));
  for (const auto& key : containers) {
    EXPECT_EQ(Holder(GameServicesAlias(key, "player-1")), "") << key;
    EXPECT_EQ(Holder(AliasOf(key, "Other", "other-account")), StoredId(key)) << key;
  }

  // What is still remembered survives another restart and is retried again.
  server.SetScript(nullptr);
  RestartProcess(containers);
  ASSERT_TRUE(Wait([&] { return Remembered().empty(); }));
  for (const auto& key : containers) EXPECT_EQ(Holder(AliasOf(key, "Other", "other-account")), "") << key;
  // One more start proves that the emptied list was saved too, and not just cleared in memory.
  RestartProcess(containers);
  EXPECT_TRUE(Remembered().empty());
}

TEST_F(DataPointAliasingTest, AFirstStartStoresAnEmptyListOfRemovals) {
  StartProcess();
  ASSERT_TRUE(Data().ContainsPropertyKey("pendingClearRequests"));
  auto record = Data().PropertyTable()->GetPropertyData("pendingClearRequests");
  ASSERT_NE(record, nullptr);
  // The list belongs to the internal container, so it is kept apart from the game's own data.
  EXPECT_EQ(record->CurrentDataContainerKey(), Data().InternalContainerKey());
  auto list = Data().GetProperty<std::vector<AssignAliasData>>("pendingClearRequests", Data().InternalContainerKey());
  ASSERT_NE(list, nullptr) << "the list has the remembered requests' type";
  EXPECT_TRUE(list->Value().empty());
  EXPECT_EQ(server.Count("ManageDatapointsAliases"), 0u) << "an empty list retries nothing";
}

TEST_F(DataPointAliasingTest, RequestsStoredByOlderVersionsAreCopiedAndRetried) {
  StartProcess();
  gameServices.SignInNow("player-1");
  Link("Cloud", "Other", "other-account");
  using Legacy = DataPointProvider::Aliasing::AssignAliasData;
  Data().SetPropertyValue<std::vector<Legacy>>("pendingClearAliasRequests", {{"Cloud", "Other"}},
                                               Data().InternalContainerKey());
  // The current list is emptied so that only the older one can cause the retry after the restart.
  Data().SetPropertyValue<std::vector<AssignAliasData>>("pendingClearRequests", {}, Data().InternalContainerKey());
  std::optional<bool> saved;
  // Both lists must be on the device before the restart, since the fresh core sees nothing but
  // what was saved.
  Data().SaveImmediately(Data().InternalContainerKey(), [&](const std::string&, bool ok) { saved = ok; });
  ASSERT_TRUE(Wait([&] { return saved.has_value(); }));

  RestartProcess();
  ASSERT_TRUE(Wait([&] { return Holder(AliasOf("Cloud", "Other", "other-account")).empty(); }));
  // The server has answered; the reply reaches the game on a later frame.
  EXPECT_TRUE(Wait([&] { return Remembered().empty(); }));
  // The old key goes away once its requests are copied. If it stayed, each start would copy
  // finished removals again; the second restart checks that its absence was saved as well.
  EXPECT_FALSE(Data().ContainsPropertyKey("pendingClearAliasRequests"));
  RestartProcess();
  EXPECT_FALSE(Data().ContainsPropertyKey("pendingClearAliasRequests"));
}

}  // namespace
}  // namespace AliasingTests

/*
 * Drives alias assignment from request to answer against a fake game-host server and a fake
 * sign-in. A test starts the core, sets up who owns the alias on the server, sends a request, then
 * steps frames until a callback fills a vector. The expected path is sign-in, a GetDatapointsInfo
 * lookup of the alias, a conflict if another data point holds it, and a ManageDatapointsAliases
 * update where the server must change. Refusals, server failures, a running conflict resolution
 * and shutdown branch off that path. The vectors keep every answer, so comparing a whole vector
 * also catches a second one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/Json.h"
#include "tests/data/datapoints/AliasingFixture.h"

namespace AliasingTests {
namespace {

using Orvandel::Data::IDataConflict;
using Orvandel::Data::IDataConflictResolutionStatus;

class AliasAssignmentTest : public AliasingFixture {
 protected:
  // The game's listener: remembers the conflict and the final status.
  void ListenForConflicts() {
    // Data() belongs to the running core, so StartProcess has to come first, and listening must
    // begin before the request whose conflict is expected.
    Data().DataConflict().Add(
        Engine::Delegate<void(const std::shared_ptr<IDataConflict>&)>([this](const std::shared_ptr<IDataConflict>& c) {
          conflicts.push_back(c);
        }));
    Data().DataConflictResolutionFinished().Add(
        Engine::Delegate<void(const std::shared_ptr<IDataConflictResolutionStatus>&)>(
            [this](const std::shared_ptr<IDataConflictResolutionStatus>& s) { statuses.push_back(s); }));
  }

  // Assigns the default alias to "Cloud" through the deprecated form, which
  // also tells whether a restart is needed.
  void AssignCloud() {
    // Naming AssignAliasCallback picks the overload whose callback takes two flags; other tests
    // pass a one-argument lambda to the plain form.
    DataPoints().AssignAlias("Cloud", Orvandel::DataPoints::AssignAliasCallback([this](bool ok, bool restart) {
                               answers.emplace_back(ok, restart);
                             }));
  }

  // A data point of the account, made on another device.
  void AccountHasDataPoint(const std::string& account, const std::string& contents) {
    // Stored under the fixed id "dp-server", which the tests later compare with StoredId and
    // Holder to see which side won.
    server.PutDataPoint("dp-server", {contents, 1000, {GameServicesAlias("Cloud", account)}});
  }

  // Writes the property and waits until the save is reported. The optional separates "not answered
  // yet" from "answered with failure". A failed ASSERT here leaves only this helper, not the test
  // that called it.
  void SaveCoins(int coins) {
    Data().SetPropertyValue<int>("coins", coins, "Cloud");
    std::optional<bool> saved;
    Data().SaveImmediately("Cloud", [&](const std::string&, bool ok) { saved = ok; });
    ASSERT_TRUE(Wait([&] { return saved.has_value(); }));
    ASSERT_TRUE(*saved);
  }

  std::vector<std::shared_ptr<IDataConflict>> conflicts;
  std::vector<std::shared_ptr<IDataConflictResolutionStatus>> statuses;
  // One pair per answer, as (succeeded, restart needed).
  std::vector<std::pair<bool, bool>> answers;
};

// Nobody holds the alias, so it is added to the device's own data point with UpdateMode "Add". The
// repeat then has to be settled from the local alias list: the request and sign-in counts stay at
// 1.
TEST_F(AliasAssignmentTest, FreeAliasIsAddedToTheDeviceDataPointAndOnlyOnce) {
  StartProcess();
  const std::string local = StoredId("Cloud");
  ASSERT_FALSE(local.empty());
  // The account that the sign-in started by the request will yield; nobody is signed in before
  // that.
  gameServices.nextAccount = "player-1";
  EXPECT_FALSE(DataPoints().HasAlias("Cloud"));

  AssignCloud();
  ASSERT_TRUE(Wait([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{true, false}}));
  EXPECT_EQ(gameServices.logInCalls, 1) << "not signed in: the service signs in first";
  EXPECT_EQ(Holder(GameServicesAlias("Cloud", "player-1")), local);
  ASSERT_EQ(server.Count("ManageDatapointsAliases"), 1u);
  EXPECT_EQ(server.Exchanges("ManageDatapointsAliases")[0].Field("UpdateMode"), "Add");
  EXPECT_TRUE(DataPoints().HasAlias("Cloud"));

  // Everything already linked: nothing is sent, and the answer is success.
  answers.clear();
  AssignCloud();
  ASSERT_TRUE(Wait([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{true, false}}));
  EXPECT_EQ(server.Count("ManageDatapointsAliases"), 1u);
  EXPECT_EQ(gameServices.logInCalls, 1);
}

// The lookup finds that the alias already points at this device's data point, so recording it
// locally is enough and no ManageDatapointsAliases request goes out.
TEST_F(AliasAssignmentTest, AliasOnTheOwnDataPointIsAddedToTheLocalListWithoutARequest) {
  gameServices.SignInNow("player-1");
  StartProcess();
  // Linked on the server, but the downloaded list predates it.
  auto points = server.DataPoints();
  // This is a copy, so the added alias reaches the server only through PutDataPoint. HasAlias
  // stays false afterwards because it answers from the client's own list.
  auto own = points[StoredId("Cloud")];
  own.aliases.push_back(GameServicesAlias("Cloud", "player-1"));
  server.PutDataPoint(StoredId("Cloud"), own);
  EXPECT_FALSE(DataPoints().HasAlias("Cloud"));

  AssignCloud();
  ASSERT_TRUE(Wait([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{true, false}}));
  EXPECT_EQ(server.Count("ManageDatapointsAliases"), 0u);
  EXPECT_TRUE(DataPoints().HasAlias("Cloud"));
  // SignInNow signed in beforehand, so the service had no reason to call Login.
  EXPECT_EQ(gameServices.logInCalls, 0);
}

// A fresh device signs in to an account whose data point was made
// elsewhere: one conflict, and the player's choice decides.
class FreshDeviceConflictTest : public AliasAssignmentTest, public ::testing::WithParamInterface<bool> {};

// Runs once per choice. Both copies come from real saves, so they share the formatter's layout and
// differ in the coins: the 900 save is copied to "dp-server", then 5 overwrites the device's own
// data point.
TEST_P(FreshDeviceConflictTest, TheChosenCopyDecidesWhereTheAliasPoints) {
  const bool useServerCopy = GetParam();
  StartProcess();
  ListenForConflicts();
  const std::string local = StoredId("Cloud");
  // The account's copy holds 900 coins, the device's 5.
  SaveCoins(900);
  AccountHasDataPoint("player-1", server.DataPoints()[local].contents);
  // Kept to show at the end that choosing the device's copy does not write to the other data
  // point.
  const std::string serverContents = server.DataPoints()["dp-server"].contents;
  SaveCoins(5);
  gameServices.nextAccount = "player-1";

  AssignCloud();
  ASSERT_TRUE(Wait([&] { return !conflicts.empty(); }));
  // Extra frames give a duplicate conflict or a premature answer time to show up before the counts
  // are checked.
  host->Step(3);
  ASSERT_EQ(conflicts.size(), 1u);
  EXPECT_TRUE(answers.empty()) << "the request waits for the choice";
  ASSERT_EQ(conflicts[0]->DataContainersConflicts().size(), 1u);
  EXPECT_TRUE(conflicts[0]->DataContainersConflicts().Contains("Cloud"));
  EXPECT_TRUE(Provider("Cloud")->IsResolvingConflict());

  if (useServerCopy)
    conflicts[0]->UseAlternativeData();
  else
    conflicts[0]->UseCurrentData();
  // The request's answer and the resolution status arrive through separate callbacks, so the wait
  // covers both before either is read.
  ASSERT_TRUE(Wait([&] { return !answers.empty() && !statuses.empty(); }));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].first);
  // For the server copy the answer is (true, true), for the device copy (true, false).
  EXPECT_EQ(answers[0].second, useServerCopy) << "only the server copy asks for a restart";
  ASSERT_EQ(statuses.size(), 1u);
  EXPECT_TRUE(statuses[0]->IsSuccessful());
  EXPECT_EQ(statuses[0]->IsCoreRestartRequired(), useServerCopy);

  if (useServerCopy) {
    // Only the stored id has moved to the other data point at this stage; its contents are read
    // after the restart below.
    EXPECT_EQ(StoredId("Cloud"), "dp-server");
    EXPECT_EQ(Holder(GameServicesAlias("Cloud", "player-1")), "dp-server");
    EXPECT_EQ(server.Count("ManageDatapointsAliases"), 0u) << "the alias already points at the chosen copy";
    // The restart the caller was asked for loads the server's copy.
    RestartProcess();
    EXPECT_EQ(Data().GetProperty<int>("coins", 0, "Cloud")->Value(), 900);
  } else {
    EXPECT_EQ(StoredId("Cloud"), local);
    EXPECT_EQ(Holder(GameServicesAlias("Cloud", "player-1")), local) << "the alias now names the device's data point";
    ASSERT_EQ(server.Count("ManageDatapointsAliases"), 1u);
    const auto replace = server.Exchanges("ManageDatapointsAliases")[0];
    // "Replace" rather than "Add", because "dp-server" already holds the alias and it has to move
    // to the device's data point.
    EXPECT_EQ(replace.Field("UpdateMode"), "Replace");
    EXPECT_EQ(replace.Field("ClearSession"), "true");
    EXPECT_TRUE(DataPoints().HasAlias("Cloud"));
    EXPECT_EQ(Data().GetProperty<int>("coins", 0, "Cloud")->Value(), 5);
    EXPECT_EQ(server.DataPoints()["dp-server"].contents, serverContents) << "the other copy is left as it was";
  }
}

// The generator turns the parameter into a readable test name suffix: false gives DeviceCopy, true
// gives ServerCopy.
INSTANTIATE_TEST_SUITE_P(Choices, FreshDeviceConflictTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ServerCopy" : "DeviceCopy"; });

// Abandoning the choice must end both the request and the resolution. The stored id and the alias
// holder stay as they were, and the provider stops resolving, which leaves it free for another
// request.
TEST_F(AliasAssignmentTest, GivingUpOnTheConflictFailsTheRequestAndChangesNothing) {
  StartProcess();
  AccountHasDataPoint("player-1", "{}");
  ListenForConflicts();
  const std::string local = StoredId("Cloud");
  gameServices.SignInNow("player-1");
  AssignCloud();
  ASSERT_TRUE(Wait([&] { return !conflicts.empty(); }));
  conflicts[0]->ConflictResolutionFailed();
  ASSERT_TRUE(Wait([&] { return !answers.empty() && !statuses.empty(); }));
  EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{false, false}}));
  EXPECT_FALSE(statuses[0]->IsSuccessful());
  // The error is looked up by container key, so the status tells which container failed.
  EXPECT_EQ(statuses[0]->GetDataContainerConflictResolutionError("Cloud"), "Assigning alias failed.");
  EXPECT_EQ(StoredId("Cloud"), local);
  EXPECT_EQ(Holder(GameServicesAlias("Cloud", "player-1")), "dp-server");
  EXPECT_FALSE(Provider("Cloud")->IsResolvingConflict());
}

// The one-request limit must not disturb the request already running: the first still succeeds,
// with a single sign-in between the two.
TEST_F(AliasAssignmentTest, SecondRequestWhilePendingFailsAtOnceAndLeavesTheFirst) {
  StartProcess();
  gameServices.nextAccount = "player-1";
  std::vector<bool> first, second;
  DataPoints().AssignAlias("Cloud", [&](bool ok) { first.push_back(ok); });
  // Capturing starts after the first request, so the refusal found below belongs to the second.
  Quenthal::Testing::LogCapture log;
  DataPoints().AssignAlias("Cloud", [&](bool ok) { second.push_back(ok); });
  // No frame has been stepped since the call, so the callback must have run inside AssignAlias
  // itself.
  EXPECT_EQ(second, std::vector<bool>{false}) << "answered before any frame";
  EXPECT_TRUE(log.Contains("Cannot assign alias to by 'GameServices' while another alias assignment request is in progress."));
  ASSERT_TRUE(Wait([&] { return !first.empty(); }));
  // Further frames would reveal a late second answer to either request.
  host->Step(3);
  EXPECT_EQ(first, std::vector<bool>{true});
  EXPECT_EQ(second, std::vector<bool>{false});
  EXPECT_EQ(gameServices.logInCalls, 1);
}

// Requests with invalid arguments are refused inside the call, before the server is asked
// anything. In a list, one bad container refuses the whole request: "Cloud" with "Local" yields a
// single false, not one answer per container.
TEST_F(AliasAssignmentTest, RequestsThatCannotStartFailAtOnce) {
  StartProcess();
  Quenthal::Testing::LogCapture log;
  struct Case {
    const char* name;
    std::function<void(std::function<void(bool)>)> call;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"unknown service", [&](auto cb) { DataPoints().AssignAlias("Cloud", "Nobody", cb); },
       "Invalid aliasing service key 'Nobody'"},
      {"container without a data point", [&](auto cb) { DataPoints().AssignAlias("Local", cb); },
       "'Local' is not valid data container or it does not use DataPointDataProvider as its data provider."},
      {"one of several without a data point", [&](auto cb) { DataPoints().AssignAliases({"Cloud", "Local"}, cb); },
       "'Local' is not valid data container"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Needed because the third case's expected text is also part of the second case's message;
    // without clearing, the old entry would satisfy it.
    log.Clear();
    std::vector<bool> results;
    c.call([&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(c.logged));
  }
  EXPECT_EQ(server.Count("GetDatapointsInfo"), 0u);

  // A provider that is not open is refused as well.
  Provider("Cloud")->Deinitialize();
  std::vector<bool> results;
  DataPoints().AssignAlias("Cloud", [&](bool ok) { results.push_back(ok); });
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(log.Contains("Cannot assign alias on provider that is not yet initialized."));
}

// The provider's "will check" and "checked" events have to stay paired even when sign-in fails, so
// a listener that reacted to the first is also told of the end. With no account there is no alias
// to look up, hence no GetDatapointsInfo.
TEST_F(AliasAssignmentTest, FailedSignInEndsTheCheckAndTheRequest) {
  StartProcess();
  ListenForConflicts();
  int checks = 0, checked = 0;
  Provider("Cloud")->AddWillCheckDataConflict(Engine::Delegate<void()>([&] { ++checks; }));
  Provider("Cloud")->AddDataConflictChecked(Engine::Delegate<void()>([&] { ++checked; }));
  gameServices.nextAccount = "";  // the sign-in fails
  AssignCloud();
  ASSERT_TRUE(Wait([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{false, false}}));
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(checked, 1);
  EXPECT_EQ(server.Count("GetDatapointsInfo"), 0u);
  EXPECT_TRUE(conflicts.empty());
}

// Whatever the server answers, or if it answers nothing, each request ends
// in exactly one answer, and the next request is accepted.
TEST_F(AliasAssignmentTest, EveryServerFailureEndsInExactlyOneAnswer) {
  StartProcess();
  ListenForConflicts();
  gameServices.SignInNow("player-1");
  using TestSupport::GameHostServerFake;
  using TestSupport::ScriptedReply;
  ScriptedReply dropped;
  dropped.dropBeforeReply = true;
  ScriptedReply silent = ScriptedReply::Text(200, "{\"Ss\":\"True\"");
  // Nothing of the reply is sent, so this case relies on the two-second client timeout set in the
  // fixture's configuration.
  silent.stallAfter = 0;
  struct Reply {
    const char* name;
    ScriptedReply reply;
  };
  const std::vector<Reply> replies = {
      {"garbage", ScriptedReply::Text(200, "<html>not json", "application/json")},
      {"server error", ScriptedReply::Text(500, "oops")},
      {"refusal", GameHostServerFake::Envelope(false, 803)},
      {"connection dropped", dropped},
      {"no answer", silent},
  };
  // The two endpoints are the two stages of a request. While the second is scripted to fail, the
  // lookup is answered normally, so the failure hits the update. Two endpoints by five replies
  // make ten rounds.
  for (const std::string endpoint : {"GetDatapointsInfo", "ManageDatapointsAliases"}) {
    for (const auto& r : replies) {
      SCOPED_TRACE(endpoint + ": " + r.name);
      server.SetScript([&](const GameHostServerFake::Exchange& e) -> std::optional<ScriptedReply> {
        if (e.endpoint == endpoint) return r.reply;
        // An empty result leaves the exchange to the fake's usual handling.
        return std::nullopt;
      });
      answers.clear();
      AssignCloud();
      ASSERT_TRUE(Wait([&] { return !answers.empty(); }));
      host->Step(5);
      EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{false, false}}));
      // A pending mark left behind would make the next round fail as "in progress" instead of for
      // the scripted reason.
      EXPECT_FALSE(DataPoints().Aliasing().HasPendingAssignment());
      EXPECT_FALSE(DataPoints().HasAlias("Cloud"));
    }
  }
  // The script refers to loop variables that no longer exist here, so it is removed before another
  // request reaches the server.
  server.SetScript(nullptr);
  answers.clear();
  AssignCloud();
  ASSERT_TRUE(Wait([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{true, false}})) << "the next request goes through";
  EXPECT_TRUE(conflicts.empty());
}

// A request for a provider still resolving a conflict of its own waits for
// that resolution; one that ended asking for a restart ends the request.
TEST_F(AliasAssignmentTest, RequestWaitsForARunningConflictResolution) {
  StartProcess();
  gameServices.SignInNow("player-1");
  for (const bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "resolution asked for a restart" : "resolution without restart");
    auto provider = Provider("Cloud");
    const auto nothing = Orvandel::Data::IDataProvider::Action([] {});
    // Puts the provider into the resolving state directly, with callbacks that do nothing; it
    // stays there until FinishDataConflictResolution below.
    provider->ResolveDataPointConflict({}, nothing, nothing, nothing);
    ASSERT_TRUE(provider->IsResolvingConflict());
    answers.clear();
    // The server's count keeps growing over both rounds, so each compares with its own starting
    // value.
    const size_t checks = server.Count("GetDatapointsInfo");
    AssignCloud();
    host->Step(5);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(server.Count("GetDatapointsInfo"), checks) << "nothing is asked while the resolution runs";

    provider->FinishDataConflictResolution(restart, "");
    ASSERT_TRUE(Wait([&] { return !answers.empty(); }));
    host->Step(3);
    // Without a restart the waiting request resumes: (true, false) and one more lookup. With a
    // restart it ends as (false, false) and no lookup is sent.
    EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{!restart, false}}));
    EXPECT_EQ(server.Count("GetDatapointsInfo"), checks + (restart ? 0u : 1u));
  }
}

// There is no wait after StopProcess, so the pending request has to be answered before it returns.
TEST_F(AliasAssignmentTest, ShutdownDuringARequestStillAnswersOnce) {
  StartProcess();
  gameServices.nextAccount = "player-1";
  AssignCloud();
  StopProcess();
  EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{false, false}}));
}

}  // namespace
}  // namespace AliasingTests

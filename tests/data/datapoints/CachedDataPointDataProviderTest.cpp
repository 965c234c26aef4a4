/*
 * Runs the cached provider through whole game sessions against a fake server and checks when the
 * device cache, the server copy or the player's choice wins. A typical test saves coins in a first
 * online session, changes the server copy or the network between sessions, starts again and looks
 * at the offline state, the conflicts and both copies. Server copies are looked up through
 * storedIds, so RememberIds has to run in a live session before EditServerCopy or ServerCoins.
 * Settings in options are made before the session that should see them. Server results arrive
 * later than device results, which is why many checks sit behind Wait.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/json/Json.h"
#include "engine/device/PreferenceStore.h"
#include "data/datapoints/DataPointService.h"
#include "tests/data/datapoints/CachedProviderFixture.h"
#include "tests/support/LogCapture.h"

namespace DataPointTests {
namespace {

using Orvandel::DataPoints::DataPointDataProvider;
using PersistResult = std::pair<bool, std::string>;
using TestSupport::ScriptedReply;

// Includes the colon, so the number is expected to start directly after the match, without a
// space.
const std::string kStoredValue = "\"storedValue\":";

// The JSON text with its (one) stored integer replaced.
std::string WithStoredValue(std::string contents, int value) {
  // With value 9, the text "storedValue":5} becomes "storedValue":9}. Only the first match
  // changes, and a text without the key comes back as it was. If the digits run to the end of the
  // text, end is npos and the replacement simply reaches the end.
  const size_t at = contents.find(kStoredValue);
  if (at == std::string::npos) return contents;
  const size_t begin = at + kStoredValue.size();
  const size_t end = contents.find_first_not_of("-0123456789", begin);
  return contents.replace(begin, end - begin, std::to_string(value));
}

// Adds helpers that play the other device, by editing the server copy directly, and that read the
// coins back from the server without going through the provider under test.
class CachedDataPointDataProviderTest : public CachedProviderFixture {
 protected:
  // Records what the provider reports about the server part of saves.
  void Listen(CachedDataPointDataProvider& provider) {
    // The listener belongs to this one provider object, so a test that starts a new session has to
    // call Listen again to hear about its saves.
    provider.PersistFinished.Add([this](bool ok, const std::string& message) { persisted.emplace_back(ok, message); });
  }
  // A first session online: the container gets its data point and saves
  // the coins there.
  void FirstSessionOnline(int coins, const std::vector<std::string>& keys = {"Cloud"}) {
    // Counts only successful uploads and waits for one from each container before stopping;
    // otherwise the session could end before the server holds the coins. The listeners refer to
    // the local counter, so the session is also stopped before this returns.
    StartProcess();
    size_t uploaded = 0;
    for (const auto& key : keys) {
      ASSERT_FALSE(Provider(key).IsOffline()) << key;
      Provider(key).PersistFinished.Add([&](bool ok, const std::string&) { uploaded += ok ? 1 : 0; });
      SetCoins(coins, key);
      ASSERT_TRUE(Save(key));
    }
    ASSERT_TRUE(Wait([&] { return uploaded == keys.size(); }));
    StopProcess();
  }
  // The server copy as another device would leave it: the coins changed and
  // a later save time.
  void EditServerCopy(const std::string& identifier, int coins, int64_t laterBy = 1000) {
    // Throws if RememberIds has not stored this identifier. Changing coins and time together is
    // what makes the next start see a conflict; a changed time alone does not, as the timestamp
    // test shows.
    const std::string id = storedIds.at(identifier);
    auto point = server.DataPoints().at(id);
    point.contents = WithStoredValue(point.contents, coins);
    point.lastSave += laterBy;
    server.PutDataPoint(id, point);
  }
  // Takes identifiers such as "cloud", in lower case, while Provider, Save and SetCoins take
  // container keys such as "Cloud".
  void RememberIds(const std::vector<std::string>& identifiers) {
    for (const auto& identifier : identifiers) storedIds[identifier] = StoredId(identifier);
  }
  // Reads the first stored integer: stoi stops at the first character after the digits, so the
  // rest of the JSON does no harm. Returns -1 when the server copy has no stored value.
  int ServerCoins(const std::string& identifier) {
    const auto contents = server.DataPoints().at(storedIds.at(identifier)).contents;
    const size_t at = contents.find(kStoredValue);
    if (at == std::string::npos) return -1;
    return std::stoi(contents.substr(at + kStoredValue.size()));
  }

  // Needs no remembered id because it takes the first data point on the server, so it suits tests
  // in which there is just one.
  int ServerCoinsNow() {
    const auto points = server.DataPoints();
    if (points.empty()) return -1;
    const auto& contents = points.begin()->second.contents;
    const size_t at = contents.find(kStoredValue);
    return at == std::string::npos ? -1 : std::stoi(contents.substr(at + kStoredValue.size()));
  }

  // Collects reports across sessions and is not emptied by a restart; a test that goes through
  // several rounds clears it itself.
  std::vector<PersistResult> persisted;
  std::map<std::string, std::string> storedIds;
};

TEST_F(CachedDataPointDataProviderTest, WithoutNetworkTheGameStartsAndSavesOnTheDevice) {
  // Both switches are needed for a full loss of network: reachability is what the device reports,
  // while the server setting decides whether a connection would work.
  reachability.Set(false);
  server.SetNetworkReachable(false);
  StartProcess();
  auto& provider = Provider();
  EXPECT_TRUE(provider.IsInitialized());
  EXPECT_TRUE(provider.IsOffline());
  EXPECT_EQ(provider.InitializationError(), 11);
  Listen(provider);

  SetCoins(42);
  EXPECT_TRUE(Save()) << "the save counts once the cache is written";
  // Compared without waiting: the refusal has been reported by the time Save returns, since no
  // exchange is started.
  EXPECT_EQ(persisted, (std::vector<PersistResult>{{false, "No internet."}}));
  EXPECT_EQ(server.Exchanges().size(), 0u) << "nothing was tried on the network";

  RestartProcess();
  EXPECT_TRUE(Provider().IsOffline());
  EXPECT_EQ(Coins(), 42);
}

TEST_F(CachedDataPointDataProviderTest, ServerSavingSwitchedOffKeepsEverythingOnTheDevice) {
  options.defaultSaveToServer = false;
  StartProcess();
  auto& provider = Provider();
  EXPECT_TRUE(provider.IsOffline());
  EXPECT_EQ(provider.InitializationError(), 11);
  Listen(provider);
  SetCoins(3);
  EXPECT_TRUE(Save());
  EXPECT_EQ(persisted, (std::vector<PersistResult>{{false, "Saving to server disabled."}}));
  EXPECT_EQ(server.Count("GetDatapoint") + server.Count("UpdateDatapoint"), 0u);

  // The player's choice is stored and wins over the configured default.
  provider.SetSaveToServer(true);
  // The configured default is still false here, so going online after the restart can only come
  // from the stored choice.
  RestartProcess();
  EXPECT_TRUE(Provider().SaveToServer());
  EXPECT_FALSE(Provider().IsOffline());
  EXPECT_EQ(Coins(), 3);
  EXPECT_EQ(server.Count("UpdateDatapoint"), 1u) << "the device copy went up on the first online start";
}

TEST_F(CachedDataPointDataProviderTest, OnlineSavesUploadAndTheServerTimeBecomesTheLocalOne) {
  StartProcess();
  auto& provider = Provider();
  ASSERT_FALSE(provider.IsOffline());
  EXPECT_EQ(provider.InitializationError(), 0);
  Listen(provider);
  // A fixed server time makes its origin recognisable: finding 777000 as the local timestamp shows
  // that the cache took over the server's time after the upload.
  server.SetSaveTimestamp(777000);
  SetCoins(5);
  EXPECT_TRUE(Save());
  ASSERT_TRUE(Wait([&] { return persisted.size() == 1; }));
  EXPECT_EQ(persisted[0], PersistResult(true, ""));
  EXPECT_EQ(LocalTimestamp(), 777000);
  RememberIds({"cloud"});
  EXPECT_EQ(ServerCoins("cloud"), 5);

  // Same time, same contents: nothing to reconcile.
  const size_t uploads = server.Count("UpdateDatapoint");
  // The cache and the server now carry the same time, so the restart should neither upload again
  // nor raise a conflict.
  RestartProcess();
  EXPECT_FALSE(Provider().IsOffline());
  EXPECT_EQ(Coins(), 5);
  EXPECT_EQ(server.Count("UpdateDatapoint"), uploads);
  EXPECT_TRUE(conflicts.empty());
}

TEST_F(CachedDataPointDataProviderTest, AnOfflineEditIsUploadedWhenTheNetworkReturns) {
  FirstSessionOnline(1);
  // FirstSessionOnline has already stopped its process, so another short session is opened just to
  // read the data point id.
  StartProcess();
  RememberIds({"cloud"});
  StopProcess();

  // Offline: the server cannot be reached and the device says so too.
  reachability.Set(false);
  server.SetNetworkReachable(false);
  StartProcess();
  SetCoins(2);
  ASSERT_TRUE(Save());
  const int64_t before = LocalTimestamp();
  StopProcess();

  reachability.Set(true);
  server.SetNetworkReachable(true);
  // The next upload is stamped 50 later than the offline save, so the local timestamp tells
  // whether the cache took the server's new time or kept its own.
  server.SetSaveTimestamp(before + 50);
  const size_t uploads = server.Count("UpdateDatapoint");
  StartProcess();
  EXPECT_FALSE(Provider().IsOffline());
  EXPECT_EQ(server.Count("UpdateDatapoint"), uploads + 1) << "equal times and an offline edit upload the cache";
  EXPECT_EQ(ServerCoins("cloud"), 2);
  EXPECT_EQ(LocalTimestamp(), before + 50);
  EXPECT_TRUE(conflicts.empty());
  EXPECT_EQ(Coins(), 2);
}

// Only the server is down while the device still reports a network. The provider therefore tries
// to go online on each save, unlike the case without network, where nothing is tried.
TEST_F(CachedDataPointDataProviderTest, AnUnreachableServerIsRetriedByTheNextSave) {
  FirstSessionOnline(1);
  // The device has network but the server refuses connections.
  server.SetNetworkReachable(false);
  StartProcess();
  auto& provider = Provider();
  EXPECT_TRUE(provider.IsOffline());
  EXPECT_TRUE(provider.IsInitialized());
  EXPECT_NE(provider.InitializationError(), 0);
  Listen(provider);
  SetCoins(6);
  EXPECT_TRUE(Save());
  ASSERT_TRUE(Wait([&] { return persisted.size() == 1; }));
  EXPECT_EQ(persisted[0], PersistResult(false, "Failed going online."));
  EXPECT_EQ(Coins(), 6);

  server.SetNetworkReachable(true);
  std::vector<bool> offlineStates;
  // Added after the failed attempt, so the list should hold just the one change to online.
  provider.OfflineStateChanged.Add([&](bool offline) { offlineStates.push_back(offline); });
  SetCoins(7);
  EXPECT_TRUE(Save());
  ASSERT_TRUE(Wait([&] { return persisted.size() == 2; }));
  EXPECT_EQ(persisted[1], PersistResult(true, ""));
  EXPECT_FALSE(provider.IsOffline());
  EXPECT_EQ(offlineStates, std::vector<bool>{false});
  RememberIds({"cloud"});
  EXPECT_EQ(ServerCoins("cloud"), 7);
}

// Covers the starts in which the two copies differ in time or content and the player is still not
// asked.
TEST_F(CachedDataPointDataProviderTest, StaleOrUntouchedServerCopiesFollowTheTimestampRules) {
  struct Case {
    const char* name;
    bool wipeServer;      // the data point holds nothing and was never saved
    bool sameContents;    // the server copy equals the cache, only its time differs
    bool extraServerKey;  // and the server holds a value the cache lacks
    bool expectUpload;
  };
  // A wiped data point is filled from the cache. With equal values and only the time off by 99,
  // nothing is uploaded. With an additional value on the server, that copy is applied; this row
  // sets sameContents too, so its time also moves by 99.
  for (const Case& c : {Case{"never written on the server", true, false, false, true},
                        Case{"same contents, other time", false, true, false, false},
                        Case{"a value only on the server, other time", false, true, true, false}}) {
    SCOPED_TRACE(c.name);
    FirstSessionOnline(4);
    StartProcess();
    RememberIds({"cloud"});
    const int64_t local = LocalTimestamp();
    StopProcess();
    auto point = server.DataPoints().at(storedIds["cloud"]);
    if (c.wipeServer) point = {};
    if (c.sameContents) point.lastSave += 99;
    // Inserts before the closing brace of the JSON object. Coins stay in front of gems, so
    // ServerCoins, which reads the first stored value, still finds 4.
    if (c.extraServerKey) point.contents.insert(point.contents.size() - 1, R"(,"gems":{"version":0,"property":{"core_InstanceType":"Orvandel.SmartProperty`1[[System.Int32]], Orvandel.Core","storedValue":3}})");
    server.PutDataPoint(storedIds["cloud"], point);

    const size_t uploads = server.Count("UpdateDatapoint");
    StartProcess();
    EXPECT_FALSE(Provider().IsOffline());
    EXPECT_TRUE(conflicts.empty());
    // The count is taken as a difference because earlier rounds and the first session have already
    // uploaded.
    EXPECT_EQ(server.Count("UpdateDatapoint") - uploads, c.expectUpload ? 1u : 0u);
    EXPECT_EQ(Coins(), 4);
    EXPECT_EQ(ServerCoins("cloud"), 4);
    if (!c.expectUpload) {
      EXPECT_EQ(LocalTimestamp(), local) << "the local time is left unchanged";
    }
    if (c.extraServerKey) {
      EXPECT_EQ(Data().GetProperty<int>("gems", 0, "Cloud")->Value(), 3) << "the server copy was applied";
    }
    StopProcess();
    // Empties the data point so the next round's first session does not meet the time or contents
    // left by this one.
    server.PutDataPoint(storedIds["cloud"], {});
  }
}

// The player decides between the device copy and the server copy.
TEST_F(CachedDataPointDataProviderTest, DifferingCopiesRaiseOneConflictAndTheChoiceIsApplied) {
  for (const bool chooseServer : {true, false}) {
    SCOPED_TRACE(chooseServer ? "server copy" : "device copy");
    FirstSessionOnline(5);
    StartProcess();
    RememberIds({"cloud"});
    StopProcess();
    EditServerCopy("cloud", 9);

    StartProcess();
    auto& provider = Provider();
    EXPECT_TRUE(provider.IsOffline()) << "opened from the cache while the decision is pending";
    // The same code is reported when a conflict makes the start fail, so it marks the conflict
    // itself and not whether the container opened.
    EXPECT_EQ(provider.InitializationError(), 50002);
    EXPECT_EQ(Coins(), 5);
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(conflicts[0]->DataContainersConflicts().Keys(), std::vector<std::string>{"Cloud"});
    EXPECT_TRUE(provider.IsResolvingConflict());

    if (chooseServer)
      conflicts[0]->UseAlternativeData();
    else
      conflicts[0]->UseCurrentData();
    ASSERT_TRUE(Wait([&] { return statuses.size() == 1; }));
    EXPECT_TRUE(statuses[0]->IsSuccessful());
    // Taking the server copy changes the stored data but not the container in memory, which still
    // holds 5; with the device copy, memory is already right.
    EXPECT_EQ(statuses[0]->IsCoreRestartRequired(), chooseServer);
    EXPECT_EQ(ServerCoins("cloud"), chooseServer ? 9 : 5);
    EXPECT_EQ(provider.IsOffline(), chooseServer) << "uploading the device copy brings the provider online";
    if (chooseServer) {
      // Until the restart the container still holds the device copy: it
      // must not be written over the chosen one (as a save on quit would).
      SetCoins(6);
      EXPECT_FALSE(Save());
    }

    RestartProcess();
    EXPECT_FALSE(Provider().IsOffline());
    EXPECT_TRUE(conflicts.empty()) << "the copies agree now";
    EXPECT_EQ(Coins(), chooseServer ? 9 : 5);
    StopProcess();
    server.PutDataPoint(storedIds["cloud"], {});
    // Removes the device's stored state after the process has stopped. Without it the second round
    // would start from the cache left by the first choice.
    std::filesystem::remove(data.Path() / "prefs.sqlite");
  }
}

TEST_F(CachedDataPointDataProviderTest, AServerCopyFetchedWhileThePlayerChoosesRaisesNoSecondConflict) {
  FirstSessionOnline(5);
  StartProcess();
  RememberIds({"cloud"});
  StopProcess();
  EditServerCopy("cloud", 9);

  StartProcess();
  ASSERT_EQ(conflicts.size(), 1u);
  // While the decision is pending, a save takes the provider online again,
  // which downloads the (still differing) server copy.
  const size_t downloads = server.Count("GetDatapoint");
  SetCoins(6);
  ASSERT_TRUE(Save());
  ASSERT_TRUE(Wait([&] { return server.Count("GetDatapoint") > downloads; }));
  // The request has only been counted at this point; a few more frames let its reply be handled,
  // so a second conflict would have had time to appear.
  host->Step(5);
  ASSERT_EQ(conflicts.size(), 1u) << "one decision at a time";

  conflicts[0]->UseCurrentData();
  ASSERT_TRUE(Wait([&] { return statuses.size() == 1; }));
  host->Step(20);
  EXPECT_EQ(conflicts.size(), 1u) << "the copy fetched before the choice is not asked about again";
  EXPECT_EQ(statuses.size(), 1u);
  // The upload carries the 6 saved while the decision was pending, not the 5 that the device held
  // when the conflict was raised.
  EXPECT_EQ(ServerCoins("cloud"), 6);
  EXPECT_FALSE(Provider().IsResolvingConflict());
}

TEST_F(CachedDataPointDataProviderTest, ConflictsOfSeveralContainersAreAnnouncedTogether) {
  // Gives two more cloud containers, Cloud1 and Cloud2, each with its own provider and data point.
  options.extraCloudContainers = 2;
  FirstSessionOnline(5, {"Cloud", "Cloud1", "Cloud2"});
  StartProcess();
  RememberIds({"cloud", "cloud1", "cloud2"});
  StopProcess();
  EditServerCopy("cloud", 9);
  EditServerCopy("cloud1", 8);  // Cloud2 stays as it is

  StartProcess();
  ASSERT_EQ(conflicts.size(), 1u) << "exactly one conflict once every container has checked";
  // The containers' checks answer in whatever order the server replies.
  std::vector<std::string> conflicting = conflicts[0]->DataContainersConflicts().Keys();
  // Sorted so that the comparison does not depend on the order of the replies.
  std::sort(conflicting.begin(), conflicting.end());
  EXPECT_EQ(conflicting, (std::vector<std::string>{"Cloud", "Cloud1"}));
  EXPECT_FALSE(Provider("Cloud2").IsOffline());

  // The server copy of Cloud is taken (a restart is needed); the device copy
  // of Cloud1 cannot be uploaded.
  server.QueueReply("UpdateDatapoint", TestSupport::GameHostServerFake::Envelope(false, 812));
  // Each container is answered on its own, and a single status follows for both. Cloud takes the
  // server copy and uploads nothing, so the queued failure is left for the upload of Cloud1.
  conflicts[0]->DataContainersConflicts().Find("Cloud")->get()->UseAlternativeData();
  conflicts[0]->DataContainersConflicts().Find("Cloud1")->get()->UseCurrentData();
  ASSERT_TRUE(Wait([&] { return statuses.size() == 1; }));
  const auto& status = *statuses[0];
  // One failed container makes the whole result unsuccessful, yet the restart is still required
  // for Cloud, whose server copy was taken.
  EXPECT_TRUE(status.IsCoreRestartRequired());
  EXPECT_FALSE(status.IsSuccessful());
  EXPECT_TRUE(status.IsDataContainerConflictResolutionSuccessful("Cloud"));
  EXPECT_EQ(status.GetDataContainerConflictResolutionError("Cloud1"), "Failed to override DataPoint with cache.");
  EXPECT_TRUE(Provider("Cloud1").IsOffline());
  EXPECT_EQ(Coins("Cloud1"), 5) << "the device copy is kept";
  EXPECT_EQ(ServerCoins("cloud1"), 8) << "and so is the server copy";
}

TEST_F(CachedDataPointDataProviderTest, GivingUpKeepsBothCopies) {
  FirstSessionOnline(5);
  StartProcess();
  RememberIds({"cloud"});
  StopProcess();
  EditServerCopy("cloud", 9);
  StartProcess();
  ASSERT_EQ(conflicts.size(), 1u);
  conflicts[0]->ConflictResolutionFailed();
  // Checked without a wait: giving up needs no exchange with the server, so the status is there
  // when the call returns.
  ASSERT_EQ(statuses.size(), 1u);
  EXPECT_FALSE(statuses[0]->IsSuccessful());
  EXPECT_FALSE(statuses[0]->IsCoreRestartRequired());
  EXPECT_EQ(statuses[0]->GetDataContainerConflictResolutionError("Cloud"), "External conflict resolution failure.");
  EXPECT_EQ(Coins(), 5);
  EXPECT_EQ(ServerCoins("cloud"), 9);
  EXPECT_TRUE(Provider().IsOffline());
}

TEST_F(CachedDataPointDataProviderTest, AConflictCanFailTheStartWhenConfiguredSo) {
  options.initializeOnFailedServerConnection = false;
  FirstSessionOnline(5);
  StartProcess();
  RememberIds({"cloud"});
  StopProcess();
  EditServerCopy("cloud", 9);
  // The container cannot open; the start still finishes.
  std::filesystem::create_directories(resources.Path() / "Core");
  // This session is assembled by hand. The configuration is written and the resource root set
  // before Initialize, and the preferences path is the one used by the earlier sessions, so the
  // cache and the data point id are found again.
  std::ofstream(resources.Path() / "Core" / "config.json") << Document();
  Engine::Resources::SetRoot(resources.Path());
  host = std::make_unique<Engine::TestHost>(Engine::TestHostOptions{
      .frameTime = 0.1f, .preferencesPath = (data.Path() / "prefs.sqlite").string(), .dataFolder = data.Path()});
  Orvandel::Utility::ThreadUtility::Install(host->GetRuntime());
  bool done = false;
  // The result is ignored on purpose of this check: only the fact that the start finishes matters
  // here, and the provider's own state is examined afterwards.
  Orvandel::Core::Initialize([&](bool) { done = true; });
  ASSERT_TRUE(Wait([&] { return done; }));
  ASSERT_TRUE(Wait([&] { return Provider().InitializationError() == 50002; }));
  EXPECT_FALSE(Provider().IsInitialized());
}

// CanSave answers true in all three situations, since the device can take a save at any time. What
// the session check changes is the offline state.
TEST_F(CachedDataPointDataProviderTest, SessionChecksDecideBetweenOnlineAndOffline) {
  FirstSessionOnline(1);
  server.SetNetworkReachable(false);
  StartProcess();
  auto& provider = Provider();
  ASSERT_TRUE(provider.IsOffline());
  server.SetNetworkReachable(true);

  std::optional<bool> answer;
  provider.CanSave([&](bool ok) { answer = ok; });
  ASSERT_TRUE(Wait([&] { return answer.has_value(); }));
  EXPECT_TRUE(*answer);
  // Going online can finish after the answer to CanSave, so it gets a wait of its own.
  ASSERT_TRUE(Wait([&] { return !provider.IsOffline(); })) << "a valid session brings the provider online";

  // A session check that cannot reach the server takes it offline again.
  server.SetNetworkReachable(false);
  answer.reset();
  provider.CanSave([&](bool ok) { answer = ok; });
  ASSERT_TRUE(Wait([&] { return answer.has_value(); }));
  EXPECT_TRUE(*answer);
  // No wait this time: the provider has to be offline already when the answer arrives.
  EXPECT_TRUE(provider.IsOffline());

  // Without network nothing is asked.
  reachability.Set(false);
  const size_t checks = server.Count("ValidateSession");
  answer.reset();
  provider.CanSave([&](bool ok) { answer = ok; });
  // Without a network the answer comes during the call, so it is checked at once.
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(*answer);
  EXPECT_EQ(server.Count("ValidateSession"), checks);
}

TEST_F(CachedDataPointDataProviderTest, AForcedOfflineStartGoesOnlineWithTheFirstSave) {
  options.forceOfflineInitialization = true;
  StartProcess();
  auto& provider = Provider();
  EXPECT_TRUE(provider.IsOffline());
  EXPECT_EQ(provider.InitializationError(), 11);
  // Shows that the start did not even attempt a download, although the server could be reached.
  EXPECT_EQ(server.Count("GetDatapoint"), 0u);
  Listen(provider);
  SetCoins(2);
  EXPECT_TRUE(Save());
  ASSERT_TRUE(Wait([&] { return !persisted.empty(); }));
  EXPECT_EQ(persisted[0], PersistResult(true, ""));
  EXPECT_FALSE(provider.IsOffline());
  RememberIds({"cloud"});
  EXPECT_EQ(ServerCoins("cloud"), 2);
}

TEST_F(CachedDataPointDataProviderTest, NothingIsReadOrSavedBeforeInitialization) {
  StartProcess();
  Quenthal::Testing::LogCapture log;
  // Built directly and never initialized. The process is started first because the last check
  // reads the runtime's preferences.
  auto provider = std::make_shared<CachedDataPointDataProvider>();
  provider->SetDataIdentifier("unopened");
  EXPECT_EQ(provider->GetString("a"), "");
  provider->SetString("a", "1");
  std::optional<bool> saved;
  provider->PersistAll([&](bool ok) { saved = ok; });
  // The refusal is delivered during the call, so a caller waiting for the callback is not left
  // hanging.
  ASSERT_TRUE(saved.has_value());
  EXPECT_FALSE(*saved);
  EXPECT_TRUE(log.Contains("CachedDataPointDataProvider PersistAll trying to set data before it was initialized."));
  EXPECT_TRUE(log.Contains("CachedDataPointDataProvider GetString trying to access data before it was initialized."));
  // "none" is the fallback for a missing key; getting it back shows that SetString left nothing in
  // the preferences under this name.
  EXPECT_EQ(host->GetRuntime().Preferences().GetString("a", "none"), "none");
}

TEST_F(CachedDataPointDataProviderTest, StoredKeysAndValuesNeverReachTheLogInTheClear) {
  options.logFilter = 7;
  StartProcess();
  Quenthal::Testing::LogCapture log;
  Listen(Provider());
  Data().SetPropertyValue<std::string>("secretHeroName", "Quorvath-Zy81", "Cloud");
  ASSERT_TRUE(Save());
  ASSERT_TRUE(Wait([&] { return !persisted.empty(); }));
  EXPECT_EQ(persisted[0], PersistResult(true, ""));
  RestartProcess();
  EXPECT_EQ(Data().GetProperty<std::string>("secretHeroName", "", "Cloud")->Value(), "Quorvath-Zy81");
  // Proves that the provider did log its writes; without such lines the search below would pass
  // without testing anything.
  EXPECT_TRUE(log.Contains("CachedDataPointDataProvider SetCacheString '")) << "cache writes are logged";
  // The data service names its properties; the cache never shows what it
  // stores, and no line shows the stored value.
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.message.find("Quorvath-Zy81"), std::string::npos) << line.message;
    // rfind with position 0 matches only at the start of the line, so this picks the lines written
    // by the cached provider.
    if (line.message.rfind("CachedDataPointDataProvider", 0) == 0) {
      EXPECT_EQ(line.message.find("secretHeroName"), std::string::npos) << line.message;
    }
  }
}

TEST_F(CachedDataPointDataProviderTest, CacheIsReplacedWithAnotherProvidersDownload) {
  StartProcess();
  Listen(Provider());
  SetCoins(5);
  ASSERT_TRUE(Save());
  ASSERT_TRUE(Wait([&] { return !persisted.empty(); }));
  // Another data point holds the copy to take over.
  const std::string json = R"({"coins":{"version":0,"property":{"core_InstanceType":"Orvandel.SmartProperty`1[[System.Int32]], Orvandel.Core","storedValue":31}}})";
  // The time 123456 reappears below as the local timestamp, which shows that the replacement takes
  // over the save time along with the values.
  server.PutDataPoint("dp-other", {json, 123456, {}});
  auto other = std::make_shared<DataPointDataProvider>();
  other->SetDataIdentifier("cloud");
  std::optional<bool> opened;
  // The download has to be complete before the override, because a provider that has not opened is
  // ignored, as the next step shows.
  other->Initialize("dp-other", true, DataPointDataProvider::InitializationCallback([&](bool ok, int32_t) { opened = ok; }));
  ASSERT_TRUE(Wait([&] { return opened.has_value(); }));
  ASSERT_TRUE(*opened);

  int callbacks = 0;
  auto unopened = std::make_shared<DataPointDataProvider>();
  Provider().OverrideCacheWithDataPointDataProviderContent(unopened, [&](bool) { ++callbacks; });
  EXPECT_EQ(callbacks, 0) << "a provider without a download changes nothing and never answers";

  std::optional<bool> replaced;
  Provider().OverrideCacheWithDataPointDataProviderContent(other, [&](bool ok) {
    ++callbacks;
    replaced = ok;
  });
  ASSERT_TRUE(Wait([&] { return replaced.has_value(); }));
  EXPECT_TRUE(*replaced);
  // The counter is shared by both calls, so a late answer from the unopened provider would make it
  // 2.
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(LocalTimestamp(), 123456);

  // After the restart the replaced cache is what the device holds.
  reachability.Set(false);
  // The container's own data point was last saved with 5. Restarting without network keeps that
  // copy out, so 31 has to come from the cache.
  RestartProcess();
  EXPECT_EQ(Coins(), 31);
}

TEST_F(CachedDataPointDataProviderTest, OfflineProfilesAreAnsweredFromTheCache) {
  reachability.Set(false);
  StartProcess();
  auto& provider = Provider();
  std::vector<bool> states;
  provider.OfflineStateChanged.Add([&](bool offline) { states.push_back(offline); });
  provider.GoOffline();
  EXPECT_EQ(states, std::vector<bool>{true}) << "reported also when already offline";

  // Returns an empty optional if the callback has not run when the call returns, so each
  // comparison below checks both the answer and that it came at once.
  const auto empty = [&] {
    std::optional<std::pair<bool, bool>> answer;
    provider.IsProfileEmpty("", [&](bool ok, bool isEmpty) { answer = std::make_pair(ok, isEmpty); });
    return answer;
  };
  EXPECT_EQ(empty(), std::make_optional(std::make_pair(true, true)));
  EXPECT_FALSE(provider.ProfileMetaDataExists(""));
  SetCoins(8);
  ASSERT_TRUE(Save());
  EXPECT_EQ(empty(), std::make_optional(std::make_pair(true, false)));
  EXPECT_TRUE(provider.ProfileMetaDataExists(""));

  std::optional<bool> deleted;
  provider.DeleteProfileData("", [&](bool ok) { deleted = ok; });
  ASSERT_TRUE(deleted.has_value());
  EXPECT_TRUE(*deleted);
  EXPECT_EQ(empty(), std::make_optional(std::make_pair(true, true)));
  // A new session reads the stored data again; 0 in place of the saved 8 shows that the deletion
  // reached the device and not only the running provider.
  RestartProcess();
  EXPECT_EQ(Coins(), 0);
}

// Garbage, a dropped connection or silence from the server: every path
// still ends, once, and the device copy stays.
TEST_F(CachedDataPointDataProviderTest, EveryExchangeEndsOnceWhateverTheServerAnswers) {
  using Fake = TestSupport::GameHostServerFake;
  const std::pair<const char*, ScriptedReply> replies[] = {
      {"garbage", Fake::GarbageReply()}, {"dropped", Fake::DroppedReply()}, {"stalled", Fake::StalledReply()}};
  // The endpoint that misbehaves now (read on the server's thread).
  const char* endpoints[] = {"", "GetDatapoint", "ValidateSession", "UpdateDatapoint"};
  // Atomic because the test thread sets it while the server's thread reads it. It is an index into
  // endpoints; at 0 every exchange gets its normal reply.
  std::atomic<int> failing{0};
  FirstSessionOnline(5);
  for (const auto& [name, reply] : replies) {
    SCOPED_TRACE(name);
    // The reply is copied into the script, while failing and endpoints are used by reference, so
    // one script serves the whole round as failing moves from 1 to 3.
    server.SetScript([&, reply = reply](const Fake::Exchange& e) -> std::optional<ScriptedReply> {
      if (e.endpoint == endpoints[failing.load()]) return reply;
      return std::nullopt;
    });
    // The download at the start: the container opens from the cache.
    failing = 1;
    StartProcess();
    auto& provider = Provider();
    EXPECT_TRUE(provider.IsOffline());
    EXPECT_EQ(Coins(), 5);

    // The session check.
    failing = 2;
    // Only counted here and compared with 1 further down, after extra frames have given a second
    // callback the chance to arrive.
    int answers = 0;
    provider.CanSave([&](bool) { ++answers; });
    ASSERT_TRUE(Wait([&] { return answers > 0; }));

    // Online again, then an upload that fails.
    failing = 0;
    std::optional<bool> online;
    // The failed download left the provider offline, so it is brought back first; otherwise the
    // save below would test going online instead of the upload.
    provider.GoOnline([&](bool ok) { online = ok; });
    ASSERT_TRUE(Wait([&] { return online.has_value(); }));
    ASSERT_TRUE(*online);
    failing = 3;
    Listen(provider);
    persisted.clear();
    SetCoins(6);
    int saves = 0;
    // The save reports success even though the upload fails, because it counts once the cache is
    // written. The server part is reported separately through persisted.
    Data().SaveImmediately("Cloud", [&](const std::string&, bool ok) {
      ++saves;
      EXPECT_TRUE(ok);
    });
    ASSERT_TRUE(Wait([&] { return !persisted.empty(); }));
    EXPECT_EQ(persisted[0], PersistResult(false, "Failed to persist to server."));
    EXPECT_TRUE(provider.IsOffline());
    // Extra frames before the counts are checked, so that a callback delivered twice would show
    // up.
    host->Step(20);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(persisted.size(), 1u);
    StopProcess();
    failing = 0;
    server.SetScript(nullptr);
    // Back to the first state for the next kind of reply.
    StartProcess();
    persisted.clear();
    Listen(Provider());
    SetCoins(5);
    ASSERT_TRUE(Save());
    // The reply is handled before the process stops.
    ASSERT_TRUE(Wait([&] { return !persisted.empty(); }));
    // storedIds is not filled in this test, which has a single data point, so the coins are read
    // without an id.
    EXPECT_EQ(ServerCoinsNow(), 5);
    StopProcess();
  }
  // Last check with the device alone: after all three kinds of failure the cache still holds the 5
  // saved at the end of the last round.
  reachability.Set(false);
  StartProcess();
  EXPECT_EQ(Coins(), 5);
}

}  // namespace
}  // namespace DataPointTests

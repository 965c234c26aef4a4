#include "app/save/VARNSaveLoadManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::PlayerPrefs;
using Quenthal::SharedManager;
using Quenthal::VARNSaveLoadManager;

// A facade of its own over the core with the fake data service; every
// SaveResult it raises is recorded.
class SaveFacade : public Quenthal::Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    facade.SaveResult += [this](bool saved) { results.push_back(saved); };
  }
  bool PreferencesPending() { return host->GetRuntime().Preferences().Dirty(); }
  template <class T>
  std::optional<T> InContainer(const std::string& key) {
    if (!data->ContainsPropertyKey(key)) return std::nullopt;
    return data->GetProperty<T>(key, T{}, "Cloud")->Value();
  }

  VARNSaveLoadManager facade;
  std::vector<bool> results;
};

// ---------------------------------------------------------------- saving

TEST_F(SaveFacade, SavesAskedDuringASaveFoldIntoExactlyOneMore) {
  StartCore();
  facade.Save();
  facade.Save();
  facade.Save();
  EXPECT_EQ(data->saveRequests, std::vector<std::string>{"Cloud"});
  EXPECT_TRUE(results.empty());

  data->Complete(true);
  EXPECT_EQ(data->saveRequests.size(), 2u);
  EXPECT_TRUE(facade.IsSaving());
  data->Complete(true);
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
  EXPECT_FALSE(facade.IsSaving());

  host->Step(100);
  EXPECT_EQ(data->saveRequests.size(), 2u);
  // Idle: the next request starts a save at once.
  facade.Save();
  EXPECT_EQ(data->saveRequests.size(), 3u);
}

TEST_F(SaveFacade, AFailureIsRetriedAfterThreeSecondsOfUnscaledTimeThenDoublingUpToAMinute) {
  StartCore();
  // Paused game: a wait in game time would never end.
  Engine::Time::SetTimeScale(0);
  facade.Save();
  size_t attempts = 1;
  for (int delay : {3, 6, 12, 24, 48, 60, 60}) {
    data->Complete(false);
    host->Step(delay * 10 - 1);
    EXPECT_EQ(data->saveRequests.size(), attempts) << "retried before " << delay << " s";
    host->Step(1);
    EXPECT_EQ(data->saveRequests.size(), ++attempts) << "not retried after " << delay << " s";
  }
  // Asked during the wait: only one more save after the next success.
  data->Complete(false);
  facade.Save();
  facade.Save();
  EXPECT_EQ(data->saveRequests.size(), attempts);
  host->Step(600);
  ASSERT_EQ(data->saveRequests.size(), ++attempts);
  data->Complete(true);
  ASSERT_EQ(data->saveRequests.size(), ++attempts);
  // The success started the delays over.
  data->Complete(false);
  host->Step(30);
  EXPECT_EQ(data->saveRequests.size(), ++attempts);
  EXPECT_EQ(results.size(), attempts - 1) << "one result per answered attempt";
  EXPECT_EQ(std::count(results.begin(), results.end(), true), 1);
}

TEST_F(SaveFacade, TheRetryComesInAnySceneWithoutTheCentralGameState) {
  StartCore();
  Engine::SceneRegistry::Register("SaveFacadeTests.Empty", [](Engine::Scene&) {});
  ASSERT_EQ(SharedManager::Instance(), nullptr);
  facade.Save();
  data->Complete(false);
  Engine::SceneManager::LoadScene("SaveFacadeTests.Empty");
  host->Step(30);
  EXPECT_EQ(data->saveRequests.size(), 2u);
}

TEST_F(SaveFacade, AWaitWhoseHostWasDestroyedEndsThatSave) {
  StartCore();
  facade.Save();
  data->Complete(false);
  Engine::Object::Destroy(Engine::GameObject::Find(VARNSaveLoadManager::HostObjectName));
  host->Step(1);
  facade.Save();
  EXPECT_EQ(data->saveRequests.size(), 2u) << "a lost wait swallowed the save";
}

// Another profile became current while its container saved.
class SaveFacadeOtherContainer : public SaveFacade, public ::testing::WithParamInterface<bool> {};

TEST_P(SaveFacadeOtherContainer, AReportForAnotherContainerEndsThatSave) {
  const bool followUpAsked = GetParam();
  StartCore();
  facade.Save();
  if (followUpAsked) facade.Save();
  data->cloudKey = "Cloud2";
  data->Complete(false);
  EXPECT_TRUE(results.empty()) << "the other container's outcome is not this save's";
  if (followUpAsked) {
    // What was asked for since goes to the current container.
    EXPECT_EQ(data->saveRequests, (std::vector<std::string>{"Cloud", "Cloud2"}));
    data->Complete(true);
    EXPECT_EQ(results, std::vector<bool>{true});
  } else {
    EXPECT_EQ(data->saveRequests, std::vector<std::string>{"Cloud"});
  }
  EXPECT_FALSE(facade.IsSaving());
  facade.Save();
  EXPECT_EQ(data->saveRequests.back(), "Cloud2");
}
INSTANTIATE_TEST_SUITE_P(FollowUp, SaveFacadeOtherContainer, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Asked" : "NotAsked"; });

// No usable container: no data service at all, one not initialised, or no
// default cloud container.
enum class Unusable { NoDataService, NotInitialised, NoCloudContainer };
class SaveFacadeUnusable : public SaveFacade, public ::testing::WithParamInterface<Unusable> {};

TEST_P(SaveFacadeUnusable, SaveReportsFailureAndStillFlushesThePreferences) {
  if (GetParam() != Unusable::NoDataService) {
    StartCore();
    if (GetParam() == Unusable::NotInitialised) data->reportsInitialized = false;
    if (GetParam() == Unusable::NoCloudContainer) data->cloudKey.clear();
  }
  PlayerPrefs::SetInt("volume", 4);
  facade.Save();
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(facade.IsSaving());
  EXPECT_FALSE(PreferencesPending());
  if (data) {
    EXPECT_TRUE(data->saveRequests.empty());
  }
}
// Offline, a suffixed number (the story's progress) with no container to
// take it is still read back by the session, and still ends with the mode.
TEST_P(SaveFacadeUnusable, OfflineASuffixedNumberWithNoContainerIsKeptForTheSession) {
  if (GetParam() != Unusable::NoDataService) {
    StartCore();
    if (GetParam() == Unusable::NotInitialised) data->reportsInitialized = false;
    if (GetParam() == Unusable::NoCloudContainer) data->cloudKey.clear();
  }
  SharedManager::IsOfflineGameMode = true;
  facade.SetIntFromCoreOP("passed", 4);
  facade.SetLongFromCoreOP("gold", 1234567890123);
  facade.SetFloatFromCoreOP("speed", 2.5f);
  EXPECT_EQ(facade.GetIntFromCoreOP("passed", 0), 4);
  EXPECT_EQ(facade.GetLongFromCoreOP("gold", 0), 1234567890123);
  EXPECT_EQ(facade.GetFloatFromCoreOP("speed", 0), 2.5f);
  SharedManager::IsOfflineGameMode = false;
  EXPECT_EQ(facade.GetIntFromCoreOP("passed", 0), 0) << "the session's copy ends with the mode";
}
INSTANTIATE_TEST_SUITE_P(Cases, SaveFacadeUnusable,
                         ::testing::Values(Unusable::NoDataService, Unusable::NotInitialised,
                                           Unusable::NoCloudContainer),
                         [](const auto& info) {
                           switch (info.param) {
                             case Unusable::NoDataService: return "NoDataService";
                             case Unusable::NotInitialised: return "NotInitialised";
                             default: return "NoCloudContainer";
                           }
                         });

TEST_F(SaveFacade, OfflineOrLockedSaveDoesNothing) {
  StartCore();
  for (bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline game mode" : "save lock held");
    SharedManager::IsOfflineGameMode = offline;
    facade.SetSave_Lock(!offline);
    PlayerPrefs::SetInt("volume", 4);
    facade.Save();
    EXPECT_TRUE(data->saveRequests.empty());
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(PreferencesPending()) << "the preferences were flushed";
    facade.SetSave_Lock(false);
  }
}

TEST_F(SaveFacade, TheSaveLockCountsLevelsAndNeverGoesBelowZero) {
  StartCore();
  facade.SetSave_Lock(true);
  facade.SetSave_Lock(true);
  facade.SetSave_Lock(false);
  EXPECT_TRUE(facade.Save_Lock());
  facade.Save();
  EXPECT_TRUE(data->saveRequests.empty());

  facade.SetSave_Lock(false);
  EXPECT_FALSE(facade.Save_Lock());
  facade.Save();
  EXPECT_EQ(data->saveRequests.size(), 1u);
  data->Complete(true);

  facade.SetSave_Lock(false);
  facade.SetSave_Lock(true);
  EXPECT_TRUE(facade.Save_Lock()) << "a lowering below zero was counted";
}

// The real data service with one manually saved default cloud container.
constexpr const char* kRealCloudContainer =
    R"({"dataContainers":[{"key":"Cloud","initializeAutomatically":true,"uniqueDataIdentifier":"1","savingMode":2,)"
    R"("serializeOnThread":false,)"
    R"("dataContainerDefinitionHistory":[{"providerTypeName":"Orvandel.Data.PreferencesDataProvider",)"
    R"("formatterTypeName":"Orvandel.Data.StringContainerToDictionaryProviderFormatter"}]}],)"
    R"("defaultDataContainerKey":"Cloud","defaultCloudDataContainerKey":"Cloud"})";

TEST_F(SaveFacade, WorksOverTheRealDataService) {
  StartCore("Orvandel.Data.DataService", kRealCloudContainer);
  facade.SetIntFromCore("gold", 5);
  EXPECT_EQ(facade.GetIntFromCore("gold", 0), 5);
  facade.Save();
  ASSERT_TRUE(host->RunUntil([&] { return !results.empty(); }, 50));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(facade.IsSaving());
}

// As the game keeps it, over a preference file: Save hands the mirror's
// write to the store's thread, so the file has it before any frame runs;
// the container's save follows on the next frames, and a new start on the
// same file reads the value back from the container.
TEST_F(SaveFacade, ASaveReachesThePreferenceFileAndTheNextStartReadsIt) {
  Quenthal::Testing::TempFolder folder;
  const std::string path = (folder / "prefs.sqlite").string();
  auto start = [&] {
    Orvandel::Core::Reset();
    host.reset();
    host = std::make_unique<Engine::TestHost>(
        Engine::TestHostOptions{.frameTime = 0.1f, .preferencesPath = path, .dataFolder = folder.Path()});
    StartCore("Orvandel.Data.DataService", kRealCloudContainer);
  };
  start();
  const std::string inventory(53 * 1024, 'i');
  facade.SetStringFromCore("inventory", inventory);
  facade.Save();
  EXPECT_EQ(facade.GetStringFromCore("inventory", ""), inventory);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool inFile = false;
  while (!(inFile = Engine::PreferenceStore(path).GetString("inventory") == inventory) &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(inFile) << "the mirror never reached the file without a frame";
  ASSERT_TRUE(host->RunUntil([&] { return !results.empty(); }, 50));
  EXPECT_EQ(results, std::vector<bool>{true});

  start();
  EXPECT_EQ(facade.GetStringFromCore("inventory", ""), inventory);
  Orvandel::Core::Reset();
  host.reset();
}

// Writes to a property asked for before: a watcher hears each change once,
// one that drops the property as it hears does not cut the write short, and
// a key held as another type keeps its value and says why.
TEST_F(SaveFacade, WritesReachWatchersEvenOneThatDropsThePropertyOverTheRealDataService) {
  StartCore("Orvandel.Data.DataService", kRealCloudContainer);
  Orvandel::Data::IDataService* service = Orvandel::Core::Data();
  facade.SetIntFromCore("gold", 1);
  std::vector<int32_t> heard;
  service->GetProperty<int32_t>("gold", 0, "Cloud")->ValueChanged().Add([&](const int32_t& v) { heard.push_back(v); });
  facade.SetIntFromCore("gold", 2);
  facade.SetIntFromCore("gold", 2);
  EXPECT_EQ(heard, std::vector<int32_t>{2});
  EXPECT_EQ(facade.GetIntFromCore("gold", 0), 2);

  facade.SetIntFromCore("fleeting", 1);
  // Only the registry holds the handle once this line ends.
  service->GetProperty<int32_t>("fleeting", 0, "Cloud")->ValueChanged().Add([service](const int32_t&) {
    service->RemoveProperty("fleeting");
  });
  facade.SetIntFromCore("fleeting", 2);
  EXPECT_FALSE(service->ContainsPropertyKey("fleeting"));
  EXPECT_EQ(facade.GetIntFromCore("fleeting", 9), 9) << "made again with the caller's default";

  facade.SetStringFromCore("name", "Ada");
  Quenthal::Testing::LogCapture log;
  facade.SetIntFromCore("name", 3);
  EXPECT_TRUE(log.Contains("Property with Key 'name' was already created with different type"));
  EXPECT_EQ(facade.GetStringFromCore("name", ""), "Ada");
  EXPECT_EQ(PlayerPrefs::GetInt("name", 0), 3) << "the mirror is written all the same";
}

// A read of a key the container holds as another type gives the caller's
// default and says why, every time, as a request of that type does.
TEST_F(SaveFacade, AReadOfAKeyHeldAsAnotherTypeGivesTheDefaultAndLogs) {
  StartCore("Orvandel.Data.DataService", kRealCloudContainer);
  facade.SetStringFromCore("name", "Ada");
  Quenthal::Testing::LogCapture log;
  for (int read = 1; read <= 2; ++read) {
    EXPECT_EQ(facade.GetIntFromCore("name", 7), 7);
    EXPECT_EQ(log.Count(Engine::LogType::Error), static_cast<size_t>(read));
  }
  EXPECT_TRUE(log.Contains("Property with Key 'name' was already created with different type"));
  EXPECT_EQ(facade.GetStringFromCore("name", ""), "Ada");
  // A key never asked for is made with the caller's default, and kept.
  EXPECT_EQ(facade.GetIntFromCore("fresh", 4), 4);
  EXPECT_TRUE(Orvandel::Core::Data()->ContainsPropertyKey("fresh"));
  EXPECT_EQ(facade.GetIntFromCore("fresh", 0), 4);
}

// ---------------------------------------------------------------- accessors

TEST_F(SaveFacade, PlainAccessorsKeepTheirEncodingsInThePreferenceStore) {
  PlayerPrefs::SetInt("flag", 2);
  EXPECT_FALSE(facade.GetBool("flag", true)) << "only exactly 1 is true";
  EXPECT_TRUE(facade.GetBool("absent", true));
  facade.SetBool("flag", true);
  EXPECT_EQ(PlayerPrefs::GetInt("flag", 0), 1);

  facade.SetLong("coins", -9000000000);
  EXPECT_EQ(PlayerPrefs::GetString("coins", ""), "-9000000000");
  EXPECT_EQ(facade.GetLong("coins", 0), -9000000000);
  for (const char* text : {"12abc", "", "1.5", "99999999999999999999"}) {
    PlayerPrefs::SetString("coins", text);
    EXPECT_EQ(facade.GetLong("coins", 7), 7) << text;
  }
  PlayerPrefs::SetInt("coins", 3);
  EXPECT_EQ(facade.GetLong("coins", 7), 7) << "an int entry is not a long's text";

  facade.DeleteKey("flag");
  EXPECT_FALSE(PlayerPrefs::HasKey("flag"));
}

struct ServiceState {
  const char* name;
  bool offline;
  bool initialised;
  int32_t fromCoreRead;          // GetIntFromCore("k", 7) after SetIntFromCore("k", 3)
  bool suffixedInContainer;      // by the int, long and float setters
  bool suffixedBoolInContainer;
};
class SaveFacadeStates : public SaveFacade, public ::testing::WithParamInterface<ServiceState> {};

TEST_P(SaveFacadeStates, FromCoreAndSuffixedAccessors) {
  const ServiceState& c = GetParam();
  StartCore();
  SharedManager::IsOfflineGameMode = c.offline;
  data->reportsInitialized = c.initialised;

  facade.SetIntFromCore("k", 3);
  EXPECT_EQ(facade.GetIntFromCore("k", 7), c.fromCoreRead);
  EXPECT_EQ(facade.GetIntFromCoreObscured("k", 7), c.fromCoreRead);
  EXPECT_EQ(PlayerPrefs::GetInt("k", 0), 3) << "the mirror";
  facade.SetLongFromCore("l", 1LL << 40);
  EXPECT_EQ(PlayerPrefs::GetString("l", ""), "1099511627776");

  facade.SetIntFromCoreOP("i", 3);
  facade.SetLongFromCoreOP("l", 1LL << 40);
  facade.SetFloatFromCoreOP("f", 2.5f);
  facade.SetBoolFromCoreOP("b", true);
  EXPECT_EQ(PlayerPrefs::GetInt("iOP", 0), 3);
  EXPECT_EQ(PlayerPrefs::GetString("lOP", ""), "1099511627776");
  EXPECT_EQ(PlayerPrefs::GetFloat("fOP", 0), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("bOP", 0), 1);
  EXPECT_FALSE(data->ContainsPropertyKey("i")) << "the suffixed family writes only the suffixed key";
  EXPECT_EQ(InContainer<int32_t>("iOP"), c.suffixedInContainer ? std::optional<int32_t>(3) : std::nullopt);
  EXPECT_EQ(InContainer<int64_t>("lOP"), c.suffixedInContainer ? std::optional<int64_t>(1LL << 40) : std::nullopt);
  EXPECT_EQ(InContainer<float>("fOP"), c.suffixedInContainer ? std::optional<float>(2.5f) : std::nullopt);
  EXPECT_EQ(InContainer<bool>("bOP"), c.suffixedBoolInContainer ? std::optional<bool>(true) : std::nullopt);
}
INSTANTIATE_TEST_SUITE_P(Cases, SaveFacadeStates,
                         ::testing::Values(ServiceState{"Ready", false, true, 3, true, true},
                                           ServiceState{"Offline", true, true, 3, true, false},
                                           ServiceState{"NotReady", false, false, 7, false, false}),
                         [](const auto& info) { return info.param.name; });

// Offline the container is left as it was stored, yet the session reads
// what it wrote: a reward taken offline reads as taken until the mode ends.
TEST_F(SaveFacade, OfflineTheSessionReadsItsOwnWritesWhileTheContainerKeepsItsValues) {
  StartCore();
  data->GetProperty<int32_t>("chestReady", 0, "Cloud")->SetValue(1);
  data->GetProperty<std::string>("name", "", "Cloud")->SetValue("stored");
  SharedManager::IsOfflineGameMode = true;
  facade.SetIntFromCore("chestReady", 0);
  facade.SetStringFromCore("name", "offline");
  facade.SetBoolFromCoreOP("tutorial", true);
  facade.SetFloatFromCore("gold", 12.5f);
  EXPECT_EQ(facade.GetIntFromCore("chestReady", 7), 0);
  EXPECT_EQ(facade.GetStringFromCore("name", ""), "offline");
  EXPECT_TRUE(facade.GetBoolFromCoreOP("tutorial", false));
  EXPECT_EQ(facade.GetFloatFromCore("gold", 0), 12.5f);
  EXPECT_EQ(InContainer<int32_t>("chestReady"), 1) << "the container is not written";
  EXPECT_FALSE(InContainer<float>("gold"));
  // A suffixed number goes to the container offline: that value is read.
  facade.SetIntFromCoreOP("wins", 4);
  EXPECT_EQ(facade.GetIntFromCoreOP("wins", 0), 4);

  SharedManager::IsOfflineGameMode = false;
  EXPECT_EQ(facade.GetIntFromCore("chestReady", 7), 1) << "the session's writes end with the mode";
  EXPECT_EQ(facade.GetStringFromCore("name", ""), "stored");
  SharedManager::IsOfflineGameMode = true;
  EXPECT_EQ(facade.GetIntFromCore("chestReady", 7), 1) << "a later session starts from the stored values";
  SharedManager::IsOfflineGameMode = false;
}

TEST_F(SaveFacade, AFromCoreBoolIsTheIntOneInTheContainer) {
  StartCore();
  facade.SetBoolFromCore("seen", true);
  EXPECT_EQ(InContainer<int32_t>("seen"), 1);
  EXPECT_TRUE(facade.GetBoolFromCore("seen", false));
  data->GetProperty<int32_t>("other", 0, "Cloud")->SetValue(2);
  EXPECT_FALSE(facade.GetBoolFromCore("other", true));
}

// ---------------------------------------------------------------- migration

// The wheel's counters are written under their bare keys; their reader must
// neither look under the suffixed key nor move the bare value there.
TEST_F(SaveFacade, TheObscuredIntReaderReadsTheBareKeyAndMovesNothing) {
  StartCore();
  data->GetProperty<int32_t>("rubyTokens", 0, "Cloud")->SetValue(4);
  data->GetProperty<int32_t>("rubyTokensOP", 0, "Cloud")->SetValue(9);
  EXPECT_EQ(facade.GetIntFromCoreObscured("rubyTokens", 0), 4);
  EXPECT_TRUE(data->ContainsPropertyKey("rubyTokens"));
  EXPECT_EQ(InContainer<int32_t>("rubyTokensOP"), 9);
  EXPECT_FALSE(PlayerPrefs::HasKey("rubyTokensOP"));
  EXPECT_EQ(facade.GetIntFromCoreObscured("freeDiamondSpin", 1), 1) << "absent: the default";
}

TEST_F(SaveFacade, ABareValueMovesToTheSuffixedKeyOnce) {
  StartCore();
  data->GetProperty<int32_t>("vipPoints", 0, "Cloud")->SetValue(40);
  EXPECT_EQ(facade.GetIntFromCoreOP("vipPoints", 0), 40);
  EXPECT_EQ(PlayerPrefs::GetInt("vipPointsOP", 0), 40);
  EXPECT_EQ(InContainer<int32_t>("vipPointsOP"), 40);
  EXPECT_FALSE(data->ContainsPropertyKey("vipPoints"));
  EXPECT_EQ(facade.GetIntFromCoreOP("vipPoints", 0), 40);

  // Spent back to the default, then a stale bare value turns up again: the
  // balance stays spent.
  facade.SetIntFromCoreOP("vipPoints", 0);
  data->GetProperty<int32_t>("vipPoints", 0, "Cloud")->SetValue(40);
  EXPECT_EQ(facade.GetIntFromCoreOP("vipPoints", 0), 0);
  EXPECT_TRUE(data->ContainsPropertyKey("vipPoints"));
}

TEST_F(SaveFacade, NoMigrationWhileEitherStoreHoldsTheSuffixedKey) {
  StartCore();
  data->GetProperty<int64_t>("gold", 0, "Cloud")->SetValue(40);
  PlayerPrefs::SetString("goldOP", "5");
  EXPECT_EQ(facade.GetLongFromCoreOP("gold", 0), 0) << "the container's suffixed value, created with the default";
  EXPECT_TRUE(data->ContainsPropertyKey("gold"));

  // A new device: the preference store is empty, the container has both.
  data->GetProperty<int64_t>("gems", 0, "Cloud")->SetValue(40);
  data->GetProperty<int64_t>("gemsOP", 0, "Cloud")->SetValue(5);
  EXPECT_EQ(facade.GetLongFromCoreOP("gems", 0), 5);
  EXPECT_TRUE(data->ContainsPropertyKey("gems"));
}

TEST_F(SaveFacade, MigrationKeepsTheBareValueWhereItCannotBeMoved) {
  StartCore();
  // Saved as an int, asked for as a float: left alone rather than lost.
  data->GetProperty<int32_t>("speed", 0, "Cloud")->SetValue(4);
  EXPECT_EQ(facade.GetFloatFromCoreOP("speed", 1.5f), 1.5f);
  EXPECT_TRUE(data->ContainsPropertyKey("speed"));

  // Offline, a bool moves into the container too: the read creates the
  // suffixed property there, which would otherwise block the move for ever.
  SharedManager::IsOfflineGameMode = true;
  data->GetProperty<int32_t>("tutorialDone", 0, "Cloud")->SetValue(1);
  EXPECT_TRUE(facade.GetBoolFromCoreOP("tutorialDone", false));
  SharedManager::IsOfflineGameMode = false;
  EXPECT_EQ(InContainer<bool>("tutorialDoneOP"), true);
  EXPECT_TRUE(facade.GetBoolFromCoreOP("tutorialDone", false));
}

// ---------------------------------------------------------------- checked reads

// Every family's checked int read holds a wild number to the nearer end of
// its range, with an error line naming the key, and leaves the store as it
// is; a number inside, an end among them, reads as it stands and logs
// nothing; an absent key gives the default.
TEST_F(SaveFacade, ACheckedIntReadHoldsAWildNumberToItsRangeAndSaysSo) {
  StartCore();
  constexpr Quenthal::SavedRange<int32_t> range{0, 100};
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Family {
    const char* name;
    const char* logged;  // the key as the line names it
    std::function<void(int64_t)> store;
    std::function<int64_t()> checked;
    std::function<int64_t()> plain;
  };
  const Family families[] = {
      {"cloud", "'level'", [&](int64_t v) { facade.SetIntFromCore("level", static_cast<int32_t>(v)); },
       [&] { return facade.GetIntFromCore("level", 7, range); }, [&] { return facade.GetIntFromCore("level", 7); }},
      {"device", "'level'", [&](int64_t v) { facade.SetInt("level", static_cast<int32_t>(v)); },
       [&] { return facade.GetInt("level", 7, range); }, [&] { return facade.GetInt("level", 7); }},
      {"suffixed", "'levelOP'", [&](int64_t v) { facade.SetIntFromCoreOP("level", static_cast<int32_t>(v)); },
       [&] { return facade.GetIntFromCoreOP("level", 7, range); }, [&] { return facade.GetIntFromCoreOP("level", 7); }},
  };
  const std::pair<int64_t, int64_t> reads[] = {{kMax, 100}, {kMin, 0}, {101, 100}, {-1, 0}, {0, 0}, {100, 100}, {42, 42}};
  Quenthal::Testing::LogCapture log;
  for (const Family& f : families) {
    for (auto [stored, read] : reads) {
      SCOPED_TRACE(std::string(f.name) + " " + std::to_string(stored));
      f.store(stored);
      log.Clear();
      EXPECT_EQ(f.checked(), read);
      if (stored == read) {
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
      } else {
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
        EXPECT_TRUE(log.Contains(std::string(f.logged) + " reads " + std::to_string(stored) + ", outside 0 to 100"));
      }
      EXPECT_EQ(f.plain(), stored) << "the store keeps what it holds";
    }
  }
  // A long's range is its own.
  constexpr Quenthal::SavedRange<int64_t> longs{0, 1'000'000'000'000};
  facade.SetLongFromCore("ingots", std::numeric_limits<int64_t>::max());
  EXPECT_EQ(facade.GetLongFromCore("ingots", 0, longs), 1'000'000'000'000);
  facade.SetLongFromCore("ingots", 5'000'000'000);
  EXPECT_EQ(facade.GetLongFromCore("ingots", 0, longs), 5'000'000'000);
  log.Clear();
  EXPECT_EQ(facade.GetIntFromCore("never", 7, range), 7);
  EXPECT_EQ(facade.GetInt("never", 7, range), 7);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

  // A wild number read again and again, as a frame's read may be, is told
  // once; another one is told again.
  facade.SetIntFromCore("tries", kMax);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(facade.GetIntFromCore("tries", 0, range), 100);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  facade.SetIntFromCore("tries", kMin);
  EXPECT_EQ(facade.GetIntFromCore("tries", 0, range), 0);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
}

// A checked float read gives the caller's default for a NaN, an infinity or
// a number outside its range, with an error line, and a number inside as it
// stands.
TEST_F(SaveFacade, ACheckedFloatReadGivesTheDefaultForANumberThatIsNotFiniteOrOutsideItsRange) {
  StartCore();
  constexpr Quenthal::SavedRange<float> range{1.0f, 2.0f};
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    float stored;
    bool inRange;
    const char* logged;
  } cases[] = {
      {std::numeric_limits<float>::quiet_NaN(), false, "reads nan"}, {kInf, false, "reads inf"},
      {-kInf, false, "reads -inf"}, {3.4e38f, false, "reads 3.4e+38"}, {-3.4e38f, false, "reads -3.4e+38"},
      {-1.0f, false, "reads -1,"}, {2.001f, false, "reads 2.001"}, {1.0f, true, ""}, {1.5f, true, ""}, {2.0f, true, ""},
  };
  Quenthal::Testing::LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    facade.SetFloatFromCore("factor", c.stored);
    facade.SetFloat("deviceFactor", c.stored);
    log.Clear();
    const float cloud = facade.GetFloatFromCore("factor", 1.25f, range);
    const float device = facade.GetFloat("deviceFactor", 1.25f, range);
    if (c.inRange) {
      EXPECT_EQ(cloud, c.stored);
      EXPECT_EQ(device, c.stored);
      EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    } else {
      EXPECT_EQ(cloud, 1.25f);
      EXPECT_EQ(device, 1.25f);
      EXPECT_EQ(log.Count(Engine::LogType::Error), 2u) << "one line a key";
      EXPECT_TRUE(log.Contains(std::string("the saved 'factor' ") + c.logged)) << c.logged;
      EXPECT_TRUE(log.Contains(std::string("the saved 'deviceFactor' ") + c.logged)) << c.logged;
    }
  }
  facade.SetFloatFromCore("nan", std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(std::isnan(facade.GetFloatFromCore("nan", 0))) << "the store keeps what it holds";
}

}  // namespace

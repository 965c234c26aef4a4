// The chest timers on server time: the boost pool's refill by time, the
// champions, ads and sponsor chest periods from their stored moments, the
// freeze while the game server refreshes its time, the once-a-second tick
// and the sponsor chest's collection.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "engine/text/DateTime.h"
#include "engine/text/WallClock.h"
#include "net/server/MultiplayerState.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;
using Engine::DateTime;
using Sponsor = EnumTutorialSponsorChest;
using Packs = FreePacksManager;

// 03/05/2021 14:07:09 UTC.
constexpr int64_t kNow = 1614953229;
// The length in seconds of one refill step, written into the chest data by the fixture.
constexpr int32_t kStep = 600;
// The champions period is 24 hours and the ads period 12 hours, in seconds. Both are whole numbers
// that a float holds exactly, so subtracting whole seconds from them stays exact.
constexpr float kChampions = 86400;
constexpr float kAds = 43200;

// The fixture keeps two clocks: serverTime, which the game server's answer is read from, and the
// manual device clock. They start at the same second, and a test that needs to tell which one was
// used moves one of them alone.
class FreePacksTimers : public ::testing::Test {
 protected:
  // The order matters: the clock is replaced before any component is made, and the track and
  // refill values are set after the step, since the components' start would overwrite them.
  // SecondChest is the default track because on it the sponsor chest simply counts down to its
  // stored moment.
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    DateTime::SetClock(clock);
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    chests = Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
    tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    // After their start, which reads the tracks and the chest data set.
    host.Step();
    // The game server knows the player: loads wait for its clock.
    OPLUX::MultiplayerState::isInitialized = true;
    tutorial->currentTutorialSponsorChest = Sponsor::SecondChest;
    chests->chestTokensData.refillTimeInSeconds = kStep;
    chests->chestTokensData.refillBaseLimit = 200;
    chests->chestTokensData.tokensBoostRefilledInTime = 50;
  }
  // The device clock and the run-wide state outlive the fixture, so both are put back here and the
  // next test does not inherit a fixed time or this test's static values.
  void TearDown() override {
    DateTime::SetClock(nullptr);
    Engine::RunWideState::Reset();
  }

  // A manager with the four moments stored; an empty text leaves a key empty.
  Packs* Make(const std::string& champions, const std::string& refill, const std::string& ads,
              const std::string& sponsor) {
    // All four keys are written before the manager is created. The save outlasts a single manager,
    // so a row of a table test would otherwise start from the moments its predecessor left.
    Store(Packs::ChampionsChestKey, champions);
    Store(Packs::RefillChestTimeKey, refill);
    Store(Packs::AdsTimeKey, ads);
    Store(Packs::NextSponsorChestKey, sponsor);
    return Engine::GameObject::Create("FreePacks")->AddComponent<Packs>();
  }
  // Every moment one second ago: nothing run out, nothing to refill.
  Packs* MakeSettled() {
    // The first three keys hold the start of a period, while the sponsor key holds the moment the
    // next chest is due. After a load at the same server time, and with the pool below its limit,
    // the timers read 86399, 599, 43199 and 5000.
    const std::string recent = At(-1);
    return Make(recent, recent, recent, At(5000));
  }
  static void Store(const char* key, const std::string& text) { Save().SetStringFromCore(key, text); }
  static std::string Stored(const char* key) { return Save().GetStringFromCore(key, ""); }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // The date-time text of now plus so many seconds of server time.
  std::string At(double seconds) const { return DateTime::FromUnixSeconds(serverTime).AddSeconds(seconds).ToString(); }

  // Loads from the game server, which answers at once while it has a time.
  void Load(Packs* packs) {
    // The step after the load runs whatever the load left waiting, so the timers can be read as
    // soon as this returns.
    packs->LoadLastUpdateTime(false);
    host.Step();
  }
  // Moves both clocks together. Moments written by At() before the call keep their old absolute
  // time, while At(0) afterwards means the new now.
  void SetServerTime(int64_t seconds) {
    serverTime = seconds;
    clock->SetUtcTicks(DateTime::FromUnixSeconds(seconds).Ticks());
  }

  Engine::TestHost host;
  Testing::ShippedCoreHost core{host};
  Testing::RemoteParametersFake pm;
  int64_t serverTime = kNow;
  std::shared_ptr<Engine::ManualWallClock> clock =
      std::make_shared<Engine::ManualWallClock>(DateTime::FromUnixSeconds(kNow).Ticks());
  // The entry reads serverTime at each call, so a test changes the server's answer by assigning
  // the field. A value of 0 stands for a server that has no time to give.
  NeighbourEntry<int64_t()> serverClock{SharedManagerNeighbours::ServerTimeNow, [this] { return serverTime; }};
  SharedManager* shared = nullptr;
  ChestManager* chests = nullptr;
  TutorialManager* tutorial = nullptr;
};

// In the first row 1500 seconds hold two steps of 600 and 300 over: the pool goes from 50 to 150,
// and the stored moment moves to 300 seconds ago, so the part already gone is not lost. In the
// second row 120 + 100 is cut to the limit of 200, and a full pool starts a whole new step from
// now.
TEST_F(FreePacksTimers, TheRefillTimerAppliesDueStepsAndCarriesThePartOfAStepAlreadyGone) {
  struct Case {
    const char* name;
    int32_t pool;
    double storedAgo;  // seconds before now; negative: in the future
    int32_t poolAfter;
    float timer;
    double storedAfterAgo;
  };
  const Case cases[] = {
      {"two steps, the pool stays below its limit", 50, 1500, 150, 300, 300},
      {"two steps fill the pool", 120, 1500, 200, kStep, 0},
      {"a pool full at load takes nothing", 200, 1500, 200, kStep, 0},
      {"a part of a step carries over", 50, 300, 50, 300, 300},
      {"a stored moment in the future", 50, -1000, 50, kStep, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chests->SetcurrentChestTokensBoost(c.pool);
    Packs* packs = MakeSettled();
    // Replaces just the refill moment of a settled manager, before the load, so the other timers
    // cannot affect the row.
    Store(Packs::RefillChestTimeKey, At(-c.storedAgo));
    Load(packs);
    EXPECT_TRUE(packs->IsTimeLoaded);
    EXPECT_EQ(chests->currentChestTokensBoost(), c.poolAfter);
    EXPECT_FLOAT_EQ(packs->GetTimeToTokensRefill(), c.timer);
    EXPECT_EQ(Stored(Packs::RefillChestTimeKey), At(-c.storedAfterAgo));
    Engine::GameObject::Destroy(packs->GetGameObject());
    host.Step();
  }
}

// No number of steps can be worked out from a length of 0. The timer stays at minus infinity, the
// value of a timer not yet known, and neither the pool nor the stored moment is touched.
TEST_F(FreePacksTimers, ARefillStepOfNoLengthRefillsNothingByTime) {
  chests->chestTokensData.refillTimeInSeconds = 0;
  chests->SetcurrentChestTokensBoost(50);
  Packs* packs = MakeSettled();
  Store(Packs::RefillChestTimeKey, At(-1500));
  Load(packs);
  EXPECT_EQ(packs->GetTimeToTokensRefill(), -INFINITY);
  EXPECT_EQ(chests->currentChestTokensBoost(), 50);
  EXPECT_EQ(Stored(Packs::RefillChestTimeKey), At(-1500));
  EXPECT_FLOAT_EQ(packs->GetTimeToNextChempionsChest(), kChampions - 1) << "the other timers still load";
}

// An empty key makes the load store the present moment and begin a full period. The sponsor key is
// the exception: it stays empty while the track is None.
TEST_F(FreePacksTimers, AFirstStartBeginsEveryPeriodAndTheSponsorChestOnlyOnceItsTutorialHasBegun) {
  tutorial->currentTutorialSponsorChest = Sponsor::None;
  Packs* packs = Make("", "", "", "");
  EXPECT_EQ(packs->GetTimeToNextChempionsChest(), -INFINITY) << "nothing is known before the first load";

  Load(packs);
  EXPECT_FLOAT_EQ(packs->GetTimeToNextChempionsChest(), kChampions);
  EXPECT_FLOAT_EQ(packs->GetTimeToTokensRefill(), kStep);
  EXPECT_FLOAT_EQ(packs->GetTimeToNextAds(), kAds);
  EXPECT_EQ(packs->GetTimeToNextFreePack_02(), -INFINITY);
  EXPECT_FALSE(packs->IsFreePackReady_02());
  EXPECT_TRUE(Save().GetBoolFromCore(Packs::ChampionsChestIsActiveKey, false));
  // The expected text is spelled out here instead of built with At(), so the stored format itself,
  // month before day, is checked too.
  for (const char* key : {Packs::ChampionsChestKey, Packs::RefillChestTimeKey, Packs::AdsTimeKey})
    EXPECT_EQ(Stored(key), "03/05/2021 14:07:09") << key;
  EXPECT_EQ(Stored(Packs::NextSponsorChestKey), "");

  tutorial->currentTutorialSponsorChest = Sponsor::SecondChest;
  // The sponsor key is filled by this second load, so its moment is the new now and 0 seconds
  // remain. The champions period began with the first load and has 86400 - 100 left.
  SetServerTime(kNow + 100);
  Load(packs);
  EXPECT_EQ(Stored(Packs::NextSponsorChestKey), At(0));
  EXPECT_FLOAT_EQ(packs->GetTimeToNextFreePack_02(), 0);
  EXPECT_FLOAT_EQ(packs->GetTimeToNextChempionsChest(), kChampions - 100) << "the period runs on from its start";
}

// A timer is the period's length minus the time gone, and it may go below zero: 90000 seconds gone
// leave -3600 for champions and -46800 for ads. A load does not restart a period that has run out,
// but it does restart one whose stored moment lies ahead of the server's time.
TEST_F(FreePacksTimers, ThePeriodsRunFromTheirStoredMomentsAndAClockSetBackStartsThemAgain) {
  struct Case {
    const char* name;
    std::optional<double> storedAgo;  // none: a text that is no date-time
    float champions, ads;
    std::optional<double> rewrittenAgo;  // none: the stored text stays
  };
  const Case cases[] = {
      {"an hour gone", 3600, kChampions - 3600, kAds - 3600, std::nullopt},
      {"run out", 90000, kChampions - 90000, kAds - 90000, std::nullopt},
      {"a moment in the future", -3600, kChampions, kAds, 0.0},
      {"a text that does not parse counts as now", std::nullopt, kChampions, kAds, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The table counts seconds into the past, so the sign is turned here: -3600 becomes a moment
    // one hour ahead.
    const std::string stored = c.storedAgo ? At(-*c.storedAgo) : "yesterday-ish";
    Packs* packs = Make(stored, At(-1), stored, At(5000));
    Load(packs);
    EXPECT_FLOAT_EQ(packs->GetTimeToNextChempionsChest(), c.champions);
    EXPECT_FLOAT_EQ(packs->GetTimeToNextAds(), c.ads);
    const std::string expected = c.rewrittenAgo ? At(-*c.rewrittenAgo) : stored;
    EXPECT_EQ(Stored(Packs::ChampionsChestKey), expected);
    EXPECT_EQ(Stored(Packs::AdsTimeKey), expected);
    Engine::GameObject::Destroy(packs->GetGameObject());
    host.Step();
  }
}

// The first load must write its own moment over the unreadable text. If it did not, every later
// load would count from its own now, and the period would never get shorter.
TEST_F(FreePacksTimers, APeriodWhoseMomentDoesNotParseRunsFromTheLoadThatFoundIt) {
  Packs* packs = Make("not a date", At(-1), "31/31/2021 99:00:00", At(5000));
  Load(packs);
  SetServerTime(kNow + 100);
  Load(packs);
  EXPECT_FLOAT_EQ(packs->GetTimeToNextChempionsChest(), kChampions - 100);
  EXPECT_FLOAT_EQ(packs->GetTimeToNextAds(), kAds - 100);
}

// FirstChest ignores the stored moment: the timer reads 0 and the chest is ready although 5000
// seconds are stored. None ignores it the other way: the chest is not ready although its moment
// passed 20 seconds ago.
TEST_F(FreePacksTimers, TheSponsorChestCountsToItsStoredMomentAndIsReadyAtOnceOnTheTutorialsFirstChest) {
  struct Case {
    Sponsor track;
    double nextIn;
    float timer;
    bool ready;
  };
  const Case cases[] = {
      {Sponsor::SecondChest, 5000, 5000, false},
      {Sponsor::Finished, -20, -20, true},
      {Sponsor::FirstChest, 5000, 0, true},
      {Sponsor::None, -20, -INFINITY, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.track));
    tutorial->currentTutorialSponsorChest = c.track;
    Packs* packs = Make(At(-1), At(-1), At(-1), At(c.nextIn));
    Load(packs);
    EXPECT_EQ(packs->GetTimeToNextFreePack_02(), c.timer);
    EXPECT_EQ(packs->IsFreePackReady_02(), c.ready);
    Engine::GameObject::Destroy(packs->GetGameObject());
    host.Step();
  }
}

// Readiness needs both a run-out period and the active flag. Asking is not a plain read: with the
// flag off, the call answers no, sets the flag again and starts a period from now.
TEST_F(FreePacksTimers, ARunOutChampionsPeriodWithNoActiveChestStartsANewOneAndAnswersNotReady) {
  Packs* packs = Make(At(-kChampions - 10), At(-1), At(-1), At(5000));
  Load(packs);
  Save().SetBoolFromCore(Packs::ChampionsChestIsActiveKey, true);
  EXPECT_TRUE(packs->IsChampionsChestReady()) << "an active chest keeps its run-out period";

  Save().SetBoolFromCore(Packs::ChampionsChestIsActiveKey, false);
  EXPECT_FALSE(packs->IsChampionsChestReady());
  host.Step();
  EXPECT_FLOAT_EQ(packs->GetTimeToNextChempionsChest(), kChampions);
  EXPECT_TRUE(Save().GetBoolFromCore(Packs::ChampionsChestIsActiveKey, false));
  EXPECT_EQ(Stored(Packs::ChampionsChestKey), At(0));
}

// Asking about the ads also changes state. The first call finds the period 5 seconds overdue, sets
// the daily count from 0 back to 3, raises the event and begins a new period, so the second call
// finds nothing to restore.
TEST_F(FreePacksTimers, ARunOutAdsPeriodRestoresTheBaseTokenVideosOnce) {
  int restores = 0;
  ChestManager::OnAdsRefilled.Add([&restores] { ++restores; });
  Packs* packs = Make(At(-1), At(-1), At(-kAds - 5), At(5000));
  Load(packs);
  // The limit is set after the load and before the question, because the restore takes its number
  // from the chest data at that time.
  chests->chestTokensData.tokensAdsLimitDaily = 3;
  chests->SetcurrentAdsLimitBaseTokens(0);

  EXPECT_FALSE(packs->IsAdsReady());
  EXPECT_FALSE(packs->IsAdsReady()) << "the new period has begun";
  EXPECT_EQ(restores, 1);
  EXPECT_EQ(chests->currentAdsLimitBaseTokens(), 3);
  EXPECT_FLOAT_EQ(packs->GetTimeToNextAds(), kAds);
  EXPECT_EQ(Stored(Packs::AdsTimeKey), At(0));
}

// The refill moment is 597 seconds old, so the load finds 3 seconds left and the first tick makes
// it 2. The second setup call must not add another tick, which would make the timers run at double
// speed.
TEST_F(FreePacksTimers, TheTickCountsEachSecondAndARunOutRefillStepReloadsAndRefills) {
  chests->SetcurrentChestTokensBoost(50);
  Packs* packs = Make(At(-1), At(-(kStep - 3)), At(-1), At(5000));
  int changes = 0;
  Packs::OnFreePackTimerChange.Add([&changes] { ++changes; });
  packs->InitilSetup();
  packs->InitilSetup();
  host.Step();
  EXPECT_EQ(changes, 1) << "the load; its first tick only takes the counter's second";
  EXPECT_FLOAT_EQ(packs->GetTimeToTokensRefill(), 2);
  EXPECT_FLOAT_EQ(packs->GetTimeToNextFreePack_02(), 4999);

  host.StepSeconds(1.05f);
  EXPECT_EQ(changes, 2) << "one tick a second, set up once";
  EXPECT_FLOAT_EQ(packs->GetTimeToTokensRefill(), 1);
  EXPECT_EQ(chests->currentChestTokensBoost(), 50);

  // The server's time has to move along with the ticks. At kNow + 3 the stored moment is exactly
  // 600 seconds old, so the reload finds one due step and adds 50. With the server still at kNow
  // it would find 597 seconds and add nothing.
  SetServerTime(kNow + 3);
  host.StepSeconds(1.0f);
  EXPECT_EQ(chests->currentChestTokensBoost(), 100) << "the run-out step is applied by the reload";
  EXPECT_FLOAT_EQ(packs->GetTimeToTokensRefill(), kStep);
}

// During a refresh neither ticks nor loads may change a timer. The first tick afterwards reloads,
// then counts its own second: 86400 - 101 - 1 = 86298. It also asks for the server's day, once for
// the whole refresh and not once per tick.
TEST_F(FreePacksTimers, WhileTheServerRefreshesItsTimeTheTimersFreezeAndTheNextTickReloadsAndChecksTheDay) {
  pm.remote["_GAME_USE_DAY_CHANGE_FROM_SERVER"] = "false";
  int dayChecks = 0;
  NeighbourEntry<int32_t()> serverDay{SharedManagerNeighbours::ServerDay, [&dayChecks] {
                                        ++dayChecks;
                                        return 0;
                                      }};
  Packs* packs = MakeSettled();
  Load(packs);
  OPLUX::MultiplayerState::refreshingServerTime = true;
  // The ticks are called directly, with no host step between, so the number of seconds counted is
  // exactly the number of calls.
  for (int i = 0; i < 3; ++i) packs->UpdateFreePacksTimer();
  SetServerTime(kNow + 100);
  packs->LoadLastUpdateTime(false);
  EXPECT_FLOAT_EQ(packs->GetTimeToNextChempionsChest(), kChampions - 1) << "frozen, loads included";
  EXPECT_EQ(dayChecks, 0);

  OPLUX::MultiplayerState::refreshingServerTime = false;
  packs->UpdateFreePacksTimer();
  EXPECT_FLOAT_EQ(packs->GetTimeToNextChempionsChest(), kChampions - 101 - 1) << "reloaded, then counted";
  EXPECT_EQ(dayChecks, 1);
  packs->UpdateFreePacksTimer();
  EXPECT_EQ(dayChecks, 1) << "once per refresh";
}

TEST_F(FreePacksTimers, TheTimersAreLoggedOnceTheFirstLoadHasRecomputedThem) {
  Testing::LogCapture log;
  // The pool has to be below its limit of 200, since a full pool would restart the refill step and
  // the line would show 600 in place of 599.
  chests->SetcurrentChestTokensBoost(50);
  Packs* packs = MakeSettled();
  OPLUX::MultiplayerState::refreshingServerTime = true;
  Load(packs);
  EXPECT_FALSE(log.Contains("chest timers:")) << "frozen: nothing was recomputed";
  OPLUX::MultiplayerState::refreshingServerTime = false;
  Load(packs);
  Load(packs);
  std::vector<std::string> lines;
  // The capture can hold other messages too, so the timer lines are picked out first. Comparing
  // the whole list then proves both the text and that the third load added no second line.
  for (const auto& line : log.Lines())
    if (line.message.find("chest timers:") != std::string::npos) lines.push_back(line.message);
  EXPECT_EQ(lines, std::vector<std::string>{"chest timers: sponsor 5000, champions 86399, refill 599, ads 43199"});
}

// A ready chest stores a next moment 3600 seconds after the collection. A refused one keeps its
// stored moment, 500 seconds ahead. The tutorial's first chest is given out despite its stored
// moment, and the next one is due at once.
TEST_F(FreePacksTimers, CollectingTheSponsorChestStoresTheNextMomentOnlyWhenItIsReady) {
  struct Case {
    const char* name;
    Sponsor track;
    double nextIn;
    bool collected;
    double storedNextIn;  // the next chest's moment afterwards
  };
  const Case cases[] = {
      {"ready", Sponsor::SecondChest, -20, true, 3600},
      {"not ready yet", Sponsor::SecondChest, 500, false, 500},
      {"the tutorial's first chest, on the device clock", Sponsor::FirstChest, 500, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tutorial->currentTutorialSponsorChest = c.track;
    Save().SetBoolFromCore("FirstSponsorChest", true);
    Packs* packs = Make(At(-1), At(-1), At(-1), At(c.nextIn));
    std::vector<bool> answers;
    // No load comes first: the collection gets the time for itself. The answer arrives through the
    // callback, and comparing the whole list also catches one that comes twice.
    packs->CollectFreePack_02([&answers](bool collected) { answers.push_back(collected); });
    host.Step();
    EXPECT_EQ(answers, std::vector<bool>{c.collected});
    EXPECT_EQ(Stored(Packs::NextSponsorChestKey), At(c.storedNextIn));
    if (c.collected) {
      EXPECT_FLOAT_EQ(packs->GetTimeToNextFreePack_02(), c.track == Sponsor::FirstChest ? 0 : 3600);
    }
    Engine::GameObject::Destroy(packs->GetGameObject());
    host.Step();
  }
}

// The sponsor chest is made due in every other way, with a finished tutorial and a moment 20
// seconds past, so the missing time is the one reason left for refusing it. The device clock still
// runs but must not stand in while the game server is up.
TEST_F(FreePacksTimers, WithoutAServerTimeTheTimersKeepTheirValuesAndTheSponsorChestIsNotCollected) {
  Packs* packs = MakeSettled();
  Load(packs);
  // Built while the server still has a time, because At() counts from serverTime and would give a
  // date in 1970 once that is 0.
  const std::string passed = At(-20);
  Store(Packs::NextSponsorChestKey, passed);
  tutorial->currentTutorialSponsorChest = Sponsor::Finished;
  serverTime = 0;
  packs->LoadLastUpdateTime(false);
  packs->LoadLastUpdateTime(false);
  std::vector<bool> answers;
  packs->CollectFreePack_02([&answers](bool collected) { answers.push_back(collected); });
  // Goes one second beyond the timeout, so the waits have given up and the collection has given
  // its answer.
  host.StepSeconds(SharedManager::timeout + 1);
  EXPECT_FALSE(packs->IsTimeLoaded);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FLOAT_EQ(packs->GetTimeToNextFreePack_02(), 5000) << "kept from the last load";
  EXPECT_EQ(Stored(Packs::NextSponsorChestKey), passed);
}

// Three runs are waiting for a time when the manager is destroyed: the new champions period, a
// load and a collection. Once the time comes back none of them may write to the save, yet the
// collection's caller still needs its one answer.
TEST_F(FreePacksTimers, AManagerGoneWhileItsServerWaitsRunReachesNothingAndItsCollectionAnswersNo) {
  const std::string runOut = At(-kChampions - 10);
  Packs* packs = Make(runOut, At(-1), At(-1), At(-20));
  Load(packs);
  Save().SetBoolFromCore(Packs::ChampionsChestIsActiveKey, false);
  serverTime = 0;
  EXPECT_FALSE(packs->IsChampionsChestReady()) << "a new period waits for its moment";
  packs->LoadLastUpdateTime(false);
  std::vector<bool> answers;
  packs->CollectFreePack_02([&answers](bool collected) { answers.push_back(collected); });
  Engine::GameObject::Destroy(packs->GetGameObject());
  host.Step();

  SetServerTime(kNow + 50);
  host.StepSeconds(1.0f);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(Stored(Packs::ChampionsChestKey), runOut);
  // The server now stands at kNow + 50, so 70 seconds ago is the same moment, kNow - 20, that was
  // stored at the start.
  EXPECT_EQ(Stored(Packs::NextSponsorChestKey), At(-70));
}

// The server moves on by 100 seconds before the first pause call, so a reload would show at once
// as a drop from 86399 to 86299. That drop may come only with the return from the background
// outside offline mode.
TEST_F(FreePacksTimers, ABackFromTheBackgroundReloadsFromTheServerExceptInOfflineGameMode) {
  Packs* packs = MakeSettled();
  Load(packs);
  SetServerTime(kNow + 100);
  packs->OnApplicationPause(true);
  EXPECT_FLOAT_EQ(packs->GetTimeToNextChempionsChest(), kChampions - 1) << "going away reloads nothing";
  SharedManager::IsOfflineGameMode = true;
  packs->OnApplicationPause(false);
  EXPECT_FLOAT_EQ(packs->GetTimeToNextChempionsChest(), kChampions - 1);
  SharedManager::IsOfflineGameMode = false;
  packs->OnApplicationPause(false);
  EXPECT_FLOAT_EQ(packs->GetTimeToNextChempionsChest(), kChampions - 101);
}

// The device clock is set 50 seconds ahead of the server by itself, so each value shows its
// source: 86349 comes from the device, and 86398 from a reload at the server's time followed by
// one tick. The last tick just counts down to 86397, which shows the reload happens once.
TEST_F(FreePacksTimers, BeforeTheGameServerIsUpTheDeviceClockStandsInAndTheFirstTickAfterReloadsFromTheServer) {
  Packs* packs = MakeSettled();
  OPLUX::MultiplayerState::isInitialized = false;
  clock->SetUtcTicks(DateTime::FromUnixSeconds(kNow + 50).Ticks());
  packs->LoadLastUpdateTime(false);
  EXPECT_TRUE(packs->IsTimeLoaded) << "answered at once, with no wait";
  EXPECT_FLOAT_EQ(packs->GetTimeToNextChempionsChest(), kChampions - 51);
  packs->UpdateFreePacksTimer();
  EXPECT_FLOAT_EQ(packs->GetTimeToNextChempionsChest(), kChampions - 52) << "still no game server";

  OPLUX::MultiplayerState::isInitialized = true;
  packs->UpdateFreePacksTimer();
  EXPECT_FLOAT_EQ(packs->GetTimeToNextChempionsChest(), kChampions - 1 - 1) << "reloaded from the server, then counted";
  packs->UpdateFreePacksTimer();
  EXPECT_FLOAT_EQ(packs->GetTimeToNextChempionsChest(), kChampions - 3);
}

}  // namespace

/*
 * Checks scene changes as sequences: each action the scene manager asks of its neighbours is noted
 * with its frame and real time, and the cases compare names, order, counts and gaps. The
 * neighbours answer the manager's queries from plain fields, so a case sets those first, then
 * starts a change and steps the host until the static changing flag drops. The scene builders note
 * entries in the same list, which shows when a scene was built and under which name. The current
 * scene, game type and mode flags are set by hand where a case needs a certain starting point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/scenes/SceneChangeNeighbours.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/fight/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/core/RunWide.h"
#include "screens/hub/DownloadIndicatorController.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/LogCapture.h"

namespace {

using Quenthal::EnumState;
using Quenthal::EnumTopHudState;
using Quenthal::GameManager;
using Quenthal::GameType;
using Quenthal::SharedManager;
using Quenthal::TransitionType;
using Quenthal::VARNScenesManager;

// A routine resumes only on a frame, so a timed wait may end up to 0.05 s late; the upper bounds
// below allow for that.
constexpr float kFrame = 0.05f;

// Counts matching lines, where a plain search could not tell a message logged once from one
// repeated every frame. Both the log type and the fragment must match.
size_t CountContaining(const Quenthal::Testing::LogCapture& log, Engine::LogType type, const std::string& fragment) {
  size_t n = 0;
  for (const auto& line : log.Lines())
    if (line.type == type && line.message.find(fragment) != std::string::npos) ++n;
  return n;
}

// The frame shows where the change yielded, the real time how long it waited.
struct Call {
  int64_t frame;
  float realtime;
  std::string name;
};

// Every step of a change is one entry; queries answer from the fields.
class RecordingNeighbours final : public Quenthal::SceneChangeNeighbours {
 public:
  // Kept in call order. A case that runs several changes clears it in between, or the counts would
  // add up.
  std::vector<Call> calls;
  // Nested lock level of the back key: 0 means free. Screens that open holding a level raise it
  // too, without a lock entry in calls.
  int32_t locks = 0;
  bool saveReady = true;
  bool assetsReady = true;
  bool downloaded = true;
  bool loaded = true;
  float timeout = 5;
  // Outcomes of the core's starts, in turn; success once they run out.
  std::deque<bool> coreStarts;
  // Existence and scene path are kept apart, so a bundle can be missing while its path is still
  // known.
  std::set<std::string> bundles;
  std::map<std::string, std::string> scenePaths;
  // The download's callbacks are stored, not called, so a case decides when progress is reported
  // and when the download ends.
  Done downloadDone;
  Progress downloadProgress;
  // What the reload does in a case; when empty, the reload is only noted.
  std::function<void()> onReload;

  void Note(std::string name) {
    calls.push_back({Engine::Time::FrameCount(), Engine::Time::RealtimeSinceStartup(), std::move(name)});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.name);
    return out;
  }
  // nth counts from 0 and goes down only on a matching name, because the second operand of && is
  // not evaluated otherwise: nth 2 passes two matches and returns the third. Returns null if there
  // are too few. The pointer is into calls and is no longer valid once another entry is added or
  // the list is cleared.
  const Call* Find(const std::string& name, int nth = 0) const {
    for (const auto& c : calls)
      if (c.name == name && nth-- == 0) return &c;
    return nullptr;
  }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.name == name; }));
  }

  void PrepareChestWidget() override { Note("PrepareChestWidget"); }
  void DisableBackgroundCleaner() override { Note("DisableBackgroundCleaner"); }
  void ReloadGame() override {
    Note("ReloadGame");
    if (onReload) onReload();
  }
  // The two forms get different names, so a case can show that the bare lock with ignoreDefault
  // was not used.
  void LockBackButton(bool ignoreDefault) override {
    ++locks;
    Note(ignoreDefault ? "LockBackButton(ignoreDefault)" : "LockBackButton");
  }
  void UnlockBackButton() override {
    // Stops at 0, so a surplus unlock shows only as an extra entry in calls, not in the level.
    locks = std::max(0, locks - 1);
    Note("UnlockBackButton");
  }
  void ClearBackButtons() override { Note("ClearBackButtons"); }
  void EnableLoading() override { Note("EnableLoading"); }
  void DisableLoading() override { Note("DisableLoading"); }
  void ToggleTopHUD(EnumTopHudState state) override {
    Note(state == EnumTopHudState::Hidden ? "ToggleTopHUD(Hidden)" : "ToggleTopHUD(VisibleFull)");
  }
  void RefreshTopHUD() override { Note("RefreshTopHUD"); }
  void ClearTopHUD() override { Note("ClearTopHUD"); }
  void EnableTopHudElements() override { Note("EnableTopHudElements"); }
  // Any state other than Game and EventMenu is noted as Preload(Manu).
  void PreloadTemplates(EnumState state) override {
    Note(state == EnumState::Game ? "Preload(Game)" : state == EnumState::EventMenu ? "Preload(EventMenu)" : "Preload(Manu)");
  }
  void ClearPopups() override { Note("ClearPopups"); }
  void ClearEffectMaterials() override { Note("ClearEffectMaterials"); }
  void DisableCurrencyIcons() override { Note("DisableCurrencyIcons"); }
  // Finishes within the call, so stopping the core costs the change no time of its own here.
  void DeinitializeCore(Done done) override {
    Note("DeinitializeCore");
    done();
  }
  // Takes one outcome per start: with {false, false} queued, the first two starts fail and the
  // third succeeds, since an empty queue means success. The answer comes before this call returns.
  void InitializeCore(Succeeded done) override {
    Note("InitializeCore");
    bool ok = true;
    if (!coreStarts.empty()) {
      ok = coreStarts.front();
      coreStarts.pop_front();
    }
    done(ok);
  }
  bool IsCoreInitialized() override { return true; }
  bool IsSaveReady() override { return saveReady; }
  bool IsAssetsReady() override { return assetsReady; }
  void LeagueHandOver() override { Note("LeagueHandOver"); }
  bool HasBundleService() override { return true; }
  bool CheckAllAssetsDownloaded() override { return downloaded; }
  // Returns without finishing. The change stays in its download wait until the case calls
  // downloadDone.
  void StartDownloadingAssets(Done done, Progress progress) override {
    Note("StartDownloadingAssets");
    downloadDone = std::move(done);
    downloadProgress = std::move(progress);
  }
  void CancelAllDownload() override { Note("CancelAllDownload"); }
  bool CheckAllAssetsLoaded() override { return loaded; }
  // The done callback is not called; the result shows only through CheckAllAssetsLoaded, which
  // answers true from now on.
  void StartLoadingAssets(Done) override {
    Note("StartLoadingAssets");
    loaded = true;
  }
  bool AssetBundleExist(const std::string& id) override { return bundles.count(id) > 0; }
  std::optional<std::string> FirstScenePath(const std::string& id) override {
    auto it = scenePaths.find(id);
    return it == scenePaths.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  float DownloadTimeout() override { return timeout; }
  void RefreshClanIfAsked() override { Note("RefreshClanIfAsked"); }
  void ShowModesMap() override { Note("ShowModesMap"); }
  // These queue holding a level of their own, for their entrance to give back.
  void ShowTrophyRoadPopup() override { Holding("ShowTrophyRoadPopup"); }
  void ShowPVPMainViewPopup() override { Holding("ShowPVPMainViewPopup"); }
  void ShowSurvivalTowerPopup() override { Holding("ShowSurvivalTowerPopup"); }
  void ShowWorldBossPopup() override { Holding("ShowWorldBossPopup"); }
  void ShowColosseumPopup() override { Holding("ShowColosseumPopup"); }
  // Raises the level without noting a lock, so locks and the lock entries in calls can be checked
  // separately.
  void Holding(const char* name) {
    ++locks;
    Note(name);
  }
  bool TweenHubIn() override {
    Note("TweenHubIn");
    return true;
  }
  void ShowCharacters(bool enable) override { Note(enable ? "ShowCharacters" : "HideCharacters"); }
  void ClanHandleChangeScenes(const std::string& scene) override { Note("ClanHandleChangeScenes(" + scene + ")"); }
  void ReapplySoundLevel() override { Note("ReapplySoundLevel"); }
  void HandlePMState(bool isGamePlay) override { Note(isGamePlay ? "HandlePMState(game)" : "HandlePMState(menu)"); }
  void SetUseMultiTouch(bool on) override { Note(on ? "MultiTouchOn" : "MultiTouchOff"); }
  void ScheduleLocalNotifications() override { Note("ScheduleLocalNotifications"); }
  void SetupAliasesEvents() override { Note("SetupAliasesEvents"); }
  void DestroyPerksPopup() override { Note("DestroyPerksPopup"); }
  void SavePreferences() override { Note("SavePreferences"); }
  void UnloadUnusedAssets() override { Note("UnloadUnusedAssets"); }
};

// The scene manager and the central state on a surviving object, with the
// recording neighbours, and empty scenes whose builders note what the
// manager called the current scene while they load.
class SceneChangeTest : public ::testing::Test {
 protected:
  // Run-wide state and the loaded event are static and outlive a case, so they are emptied before
  // anything is built on them.
  void SetUp() override {
    Engine::RunWideState::Reset();
    SharedManager::OnSharedManagerLoaded.Clear();
    for (const char* name : {"Main_Scene", "FightScene", "Event", "CharacterCreationScene", "Winter"})
      Engine::SceneRegistry::Register(name, [this, scene = std::string(name)](Engine::Scene&) {
        // rec and the current name are read when the scene is built, not when it is registered,
        // which is why registering before rec is assigned works.
        rec->Note("built " + scene + " as " + VARNScenesManager::Instance()->currentSceneName);
      });
    Engine::GameObject* managers = Engine::GameObject::Create("VARNManagers");
    // A scene change would otherwise destroy the very managers that run it.
    Engine::GameObject::DontDestroyOnLoad(managers);
    scenes = managers->AddComponent<VARNScenesManager>();
    shared = managers->AddComponent<SharedManager>();
    auto owned = std::make_unique<RecordingNeighbours>();
    // The manager takes ownership below; the raw pointer is kept to set answers and read calls,
    // and is valid as long as the manager keeps these neighbours.
    rec = owned.get();
    // Handed over before the first step, so no frame of the manager runs without them.
    scenes->SetNeighbours(std::move(owned));
    host.Step();
  }
  void TearDown() override { Engine::Time::SetTimeScale(1); }

  // Notes every callback under a fixed name, so callbacks appear in the same list as the
  // neighbours' calls and can be compared for order. Cases that need a job, other transitions or
  // no callbacks call LoadLevel themselves.
  void Load(const std::string& scene, bool useAssetBundle = false, bool restart = false) {
    scenes->LoadLevel(
        scene, [this] { rec->Note("onFinished"); }, TransitionType::BackgroundIn, TransitionType::BackgroundOut,
        [this] { rec->Note("syncJob"); }, [this] { rec->Note("onFullyFinished"); }, false, 0.25f, 0.25f, {},
        useAssetBundle, restart);
  }
  // The default limit is 2000 frames of 0.05 s, or 100 s. False means that the change was still
  // running then, so callers assert on the result.
  bool RunToEnd(int maxFrames = 2000) {
    return host.RunUntil([] { return !VARNScenesManager::IsWhileChangingScene; }, maxFrames);
  }
  // The names from the first call of `from` up to the first of `to`, both included.
  std::vector<std::string> Between(const std::string& from, const std::string& to) const {
    auto names = rec->Names();
    auto a = std::find(names.begin(), names.end(), from);
    // Searches from a onwards, so an earlier `to` is not taken. If `from` is missing, a is already
    // the end and the result is empty, as it is when `to` is missing.
    auto b = std::find(a, names.end(), to);
    return b == names.end() ? std::vector<std::string>{} : std::vector<std::string>(a, b + 1);
  }

  Engine::TestHost host{Engine::TestHostOptions{kFrame}};
  VARNScenesManager* scenes = nullptr;
  SharedManager* shared = nullptr;
  RecordingNeighbours* rec = nullptr;
};

TEST_F(SceneChangeTest, AChangeToTheHubRunsEveryStepInOrderAndYieldsWhereItWaits) {
  Load("Main_Scene");
  ASSERT_TRUE(RunToEnd());
  const std::vector<std::string> expected = {
      "PrepareChestWidget", "LockBackButton", "EnableLoading", "Preload(Manu)",
      // managers emptied, then the before-change handling of the hub
      "ClearBackButtons", "ClearPopups", "ClearEffectMaterials", "DisableCurrencyIcons", "syncJob",
      "EnableTopHudElements", "DisableBackgroundCleaner", "ClanHandleChangeScenes(Main_Scene)",
      // after the waits for save and bundles
      "LeagueHandOver", "built Main_Scene as Main_Scene", "UnloadUnusedAssets", "RefreshTopHUD", "RefreshClanIfAsked",
      "TweenHubIn", "ToggleTopHUD(VisibleFull)",
      // final step
      "DisableLoading", "ClearTopHUD", "onFinished", "ReapplySoundLevel", "UnlockBackButton", "HandlePMState(menu)",
      "MultiTouchOff", "ScheduleLocalNotifications", "SetupAliasesEvents", "DestroyPerksPopup", "SavePreferences",
      "onFullyFinished"};
  EXPECT_EQ(rec->Names(), expected);

  // Both helpers read the first entry of that name and rely on it being there, which the full list
  // above has just compared.
  auto frameOf = [&](const char* name) { return rec->Find(name)->frame; };
  auto timeOf = [&](const char* name) { return rec->Find(name)->realtime; };
  EXPECT_EQ(frameOf("EnableLoading"), frameOf("LockBackButton"));
  // Loading is enabled in the same frame as the lock, and the templates are preloaded one frame
  // later.
  EXPECT_EQ(frameOf("Preload(Manu)"), frameOf("EnableLoading") + 1);
  // A 0.25 s wait is five frames. The small tolerance absorbs float rounding, and the upper bound
  // rejects a wait that takes a frame too many.
  EXPECT_GE(timeOf("ClearBackButtons") - timeOf("Preload(Manu)"), 0.25f - 1e-4f);
  EXPECT_LT(timeOf("ClearBackButtons") - timeOf("Preload(Manu)"), 0.25f + kFrame);
  // A frame for each of the two waits, one after the bundles and one for the absent job.
  EXPECT_EQ(frameOf("LeagueHandOver"), frameOf("ClanHandleChangeScenes(Main_Scene)") + 2);
  EXPECT_GE(frameOf("built Main_Scene as Main_Scene"), frameOf("LeagueHandOver") + 2);
  EXPECT_EQ(frameOf("RefreshTopHUD"), frameOf("UnloadUnusedAssets") + 2);
  EXPECT_GE(timeOf("DisableLoading") - timeOf("ToggleTopHUD(VisibleFull)"), 0.5f - 1e-4f);
  EXPECT_EQ(scenes->currentSceneName, "Main_Scene");
  // The lock taken at the start has been given back, and no reopened screen holds one.
  EXPECT_EQ(rec->locks, 0);
}

TEST_F(SceneChangeTest, TheTemplatesPreloadedAndTheTopHudFollowTheTarget) {
  struct Case {
    const char* scene;
    const char* preload;
    bool hudHidden;
  };
  // The first change must report the scene that was active before it; with no active scene that is
  // an empty name.
  Engine::Scene* first = Engine::SceneManager::GetActiveScene();
  // Carried from round to round, so the order of the cases matters: the change to Event must name
  // FightScene as the scene before it.
  std::string previous = first ? first->Name() : std::string();
  for (const Case& c : {Case{"FightScene", "Preload(Game)", true}, Case{"Event", "Preload(EventMenu)", false},
                        Case{"Main_Scene", "Preload(Manu)", false},
                        Case{"CharacterCreationScene", "Preload(Manu)", false}}) {
    SCOPED_TRACE(c.scene);
    rec->calls.clear();
    Load(c.scene);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(rec->Count(c.preload), 1);
    EXPECT_EQ(rec->Count("ToggleTopHUD(Hidden)"), c.hudHidden ? 1 : 0);
    // Outside the hub the heroes hide and multi-touch is on.
    const bool hub = std::string(c.scene) == "Main_Scene";
    EXPECT_EQ(rec->Count("HideCharacters"), hub ? 0 : 1);
    EXPECT_EQ(rec->Count(hub ? "MultiTouchOff" : "MultiTouchOn"), 1);
    // Account aliases are set up in the hub and the fight; the colosseum
    // perks popup goes everywhere but the fight.
    const bool fight = std::string(c.scene) == "FightScene";
    EXPECT_EQ(rec->Count("SetupAliasesEvents"), hub || fight ? 1 : 0);
    EXPECT_EQ(rec->Count("DestroyPerksPopup"), fight ? 0 : 1);
    EXPECT_EQ(scenes->currentSceneName, c.scene);
    EXPECT_EQ(scenes->GetPreviousScene(), previous);
    previous = c.scene;
  }
}

TEST_F(SceneChangeTest, ASecondRequestDuringAChangeIsDroppedAfterItsFirstSteps) {
  Load("Main_Scene");
  // Two frames in, the first change is still in its intro and has not loaded anything.
  host.Step(2);
  rec->calls.clear();
  Load("FightScene");
  // No lock and no loading entry: a dropped request that locked the key would leave it locked, as
  // no change of its own would ever unlock it.
  EXPECT_EQ(rec->Names(), (std::vector<std::string>{"PrepareChestWidget", "DisableBackgroundCleaner"}));
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(scenes->currentSceneName, "Main_Scene");
  EXPECT_EQ(rec->Count("Preload(Game)"), 0);
  // Accepted again once the first has ended.
  Load("FightScene");
  EXPECT_TRUE(VARNScenesManager::IsWhileChangingScene);
  // Set within the call, so it can be read without stepping the host.
  EXPECT_EQ(VARNScenesManager::newScene, "FightScene");
}

TEST_F(SceneChangeTest, ARequestFromATweenThatTheAcceptedChangeCompletesIsDroppedToo) {
  // A hold whose completion leaves the scene, still running when a click leaves it.
  float held = 0;
  // The tween would take 3 s by itself. Load completes it at once, and its callback asks for
  // FightScene from inside the first Load. That inner request is dropped only if the change is
  // already marked as running before the tweens are completed.
  Engine::Tweens::To([&held] { return held; }, [&held](float v) { held = v; }, 1.0f, 3)
      .OnComplete([this] { Load("FightScene"); });
  Load("Main_Scene");
  EXPECT_EQ(held, 1) << "the change completes what runs";
  EXPECT_EQ(VARNScenesManager::newScene, "Main_Scene");
  // Two entries would mean that both the outer and the inner request had started a change.
  EXPECT_EQ(rec->Count("EnableLoading"), 1);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(scenes->currentSceneName, "Main_Scene");
  EXPECT_EQ(rec->Count("EnableLoading"), 1) << "one change ran";
}

TEST_F(SceneChangeTest, ATweenThatThrowsWhenCompletedDoesNotBlockLaterChanges) {
  // The setter throws when Load completes the tween, so the exception leaves through Load after
  // the request was accepted.
  Engine::Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("a broken setter"); }, 1.0f, 3);
  EXPECT_THROW(Load("Main_Scene"), std::runtime_error);
  // If the flag stayed set, every later request would be dropped as a second one.
  EXPECT_FALSE(VARNScenesManager::IsWhileChangingScene);
  // Removes the broken tween, so the next Load does not run its setter again.
  Engine::Tweens::KillAll();
  Load("Main_Scene");
  EXPECT_TRUE(VARNScenesManager::IsWhileChangingScene) << "the next change is accepted";
  EXPECT_EQ(VARNScenesManager::newScene, "Main_Scene");
}

TEST_F(SceneChangeTest, LeavingTheOfflineFightForTheHubReloadsTheGameInstead) {
  // The name alone makes the manager believe it leaves the fight; no fight scene is loaded.
  scenes->currentSceneName = "FightScene";
  SharedManager::IsOfflineGameMode = true;
  SharedManager::IsLaunchingOfflineGameMode = true;
  // An empty handler, there only so that the check for an emptied event below has something to
  // detect.
  SharedManager::OnSharedManagerLoaded += Engine::Delegate<void()>([] {});
  GameManager::CurrentGameType = GameType::WorldBoss;
  // The reload asks for the hub again from inside the caller's Load. The offline flag has to be
  // off by then, or that request would turn into yet another reload.
  rec->onReload = [] { SharedManager::ReloadGame(); };
  Load("Main_Scene");
  EXPECT_FALSE(SharedManager::IsOfflineGameMode);
  EXPECT_FALSE(SharedManager::IsLaunchingOfflineGameMode);
  EXPECT_TRUE(SharedManager::OnSharedManagerLoaded.Empty()) << "the offline launch's handler is dropped";
  EXPECT_EQ(GameManager::CurrentGameType, GameType::ArenaBattle);
  // The caller's change ran no routine of its own: the one running is the
  // reload's, which restarts the core.
  EXPECT_EQ(rec->Count("ReloadGame"), 1);
  // One from the caller's request and one from the reload's. Only the second goes on to run as a
  // change.
  EXPECT_EQ(rec->Count("PrepareChestWidget"), 2);
  EXPECT_EQ(VARNScenesManager::newScene, "Main_Scene");
  host.RunUntil([&] { return rec->Count("InitializeCore") > 0; }, 100);
  EXPECT_EQ(rec->Count("DeinitializeCore"), 1);
  EXPECT_EQ(rec->Count("InitializeCore"), 1);
}

TEST_F(SceneChangeTest, TheReloadAfterTheOfflineFightRunsTheCallersCallbacksAndJobOnceAfterItsOwn) {
  scenes->currentSceneName = "FightScene";
  SharedManager::IsOfflineGameMode = true;
  // The game's reload as it asks for the hub: a job of its own, a core restart, no callbacks.
  const auto job = [this](const char* name) {
    return [this, name]() -> Engine::Routine {
      rec->Note(name);
      co_await Engine::NextFrame{};
    };
  };
  // The reload passes no callbacks, so the syncJob, onFinished and onFullyFinished entries counted
  // below can come only from the caller's request.
  rec->onReload = [&] {
    scenes->LoadLevel("Main_Scene", {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false,
                      0.25f, 0.25f, job("reloadJob"), false, true);
  };
  scenes->LoadLevel(
      "Main_Scene", [this] { rec->Note("onFinished"); }, TransitionType::BackgroundIn, TransitionType::BackgroundOut,
      [this] { rec->Note("syncJob"); }, [this] { rec->Note("onFullyFinished"); }, false, 0.25f, 0.25f,
      job("callerJob"));
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(rec->Count("ReloadGame"), 1);
  EXPECT_EQ(rec->Count("DeinitializeCore"), 1);
  for (const char* name : {"syncJob", "reloadJob", "callerJob", "onFinished", "onFullyFinished"})
    EXPECT_EQ(rec->Count(name), 1) << name;
  // Where a change of their own runs them, the reload's job before the caller's.
  const auto names = rec->Names();
  // Position of the first entry with that name. A missing name gives the length of the list, which
  // is why the counts are checked first.
  const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
  EXPECT_LT(at("syncJob"), at("reloadJob"));
  EXPECT_LT(at("reloadJob"), at("callerJob"));
  EXPECT_LT(at("callerJob"), at("built Main_Scene as Main_Scene"));
  EXPECT_LT(at("onFinished"), at("onFullyFinished"));

  // Handed to that reload only: the next change runs none of them again.
  rec->calls.clear();
  // Passes no callbacks at all, so an entry found afterwards would be one kept from the reload.
  scenes->LoadLevel("Event");
  ASSERT_TRUE(RunToEnd());
  for (const char* name : {"syncJob", "callerJob", "onFinished", "onFullyFinished"})
    EXPECT_EQ(rec->Count(name), 0) << name;
}

// Entering the hub: which screen is reopened, whether the key stays locked
// for it, and whether the full top HUD shows.
TEST_F(SceneChangeTest, EnteringTheHubReopensTheScreenOfTheModeTheFightCameFrom) {
  // The defaults describe a plain return from the fight; a case overrides what it is about.
  struct Case {
    const char* name;
    GameType type;
    bool oldQuick = false;
    bool restart = false;
    const char* from = "FightScene";
    bool training = false;
    bool bigEvent = false;
    std::vector<std::string> reopened;
  };
  // The hub's own entrance, expected whenever no mode screen is reopened.
  const std::vector<std::string> hubIn = {"TweenHubIn"};
  // The world boss type is repeated with a core restart, other scenes of origin, training and a
  // big event. The type alone would reopen its screen, so each of these shows one condition that
  // prevents it.
  const std::vector<Case> cases = {
      {"world boss", GameType::WorldBoss, false, false, "FightScene", false, false,
       {"ShowModesMap", "ShowWorldBossPopup"}},
      {"world boss with core restart", GameType::WorldBoss, false, true, "FightScene", false, false, hubIn},
      {"new quick fight", GameType::QuickMatch, false, false, "FightScene", false, false,
       {"ShowModesMap", "ShowTrophyRoadPopup"}},
      {"old quick fight", GameType::QuickMatch, true, false, "FightScene", false, false, {"ShowPVPMainViewPopup"}},
      {"colosseum", GameType::Competitive, false, false, "FightScene", false, false,
       {"ShowModesMap", "ShowColosseumPopup"}},
      {"survival", GameType::SurvivalTower, false, false, "FightScene", false, false,
       {"ShowModesMap", "ShowSurvivalTowerPopup"}},
      {"special event", GameType::SpecialGameEvent, false, false, "FightScene", false, false, hubIn},
      {"from the event menu", GameType::WorldBoss, false, false, "Event", false, false, hubIn},
      {"from a cutscene", GameType::WorldBoss, false, false, "Cutscene_3", false, false, hubIn},
      {"after training", GameType::WorldBoss, false, false, "FightScene", true, false, hubIn},
      {"after a big event", GameType::WorldBoss, false, false, "FightScene", false, true, hubIn},
      {"arena battle", GameType::ArenaBattle, false, false, "FightScene", false, false, hubIn},
  };
  // Used to filter the calls down to what opened, with their order kept: the modes map has to come
  // before the popup above it.
  const std::set<std::string> screens = {"ShowModesMap",       "ShowTrophyRoadPopup",    "ShowPVPMainViewPopup",
                                         "ShowWorldBossPopup", "ShowSurvivalTowerPopup", "ShowColosseumPopup",
                                         "TweenHubIn"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rec->calls.clear();
    rec->locks = 0;
    // Cleared by hand because a change leaves this flag set, as the special event's round checks;
    // it would otherwise still be set in the rounds after that one.
    shared->IsEnteringMenuFromSpecialGameEvent = false;
    // Each round ends in the hub, so the scene of origin has to be put back before the next.
    scenes->currentSceneName = c.from;
    GameManager::CurrentGameType = c.type;
    GameManager::IsOldQuickFight = c.oldQuick;
    GameManager::IsBigEvent = c.bigEvent;
    SharedManager::IsTraining = c.training;
    Load("Main_Scene", false, c.restart);
    ASSERT_TRUE(RunToEnd());
    std::vector<std::string> reopened;
    for (const auto& name : rec->Names())
      if (screens.count(name)) reopened.push_back(name);
    EXPECT_EQ(reopened, c.reopened);
    const bool modeScreen = c.reopened != hubIn;
    // The reopened screen's entrance unlocks the key; the change leaves it
    // locked through the screen's request, never with a bare lock.
    EXPECT_EQ(rec->locks, modeScreen ? 1 : 0);
    EXPECT_EQ(rec->Count("LockBackButton(ignoreDefault)"), 0);
    // The full HUD is shown for the hub itself; over a reopened screen the change leaves it out.
    EXPECT_EQ(rec->Count("ToggleTopHUD(VisibleFull)"), modeScreen ? 0 : 1);
    // These flags serve one entry into the hub. One left set could reopen a screen on a later
    // entry.
    EXPECT_FALSE(shared->IsEnteringMenuFromPOG || shared->IsEnteringMenuFromPVP || shared->IsEnteringMenuFromSurvival ||
                 shared->IsEnteringMenuFromWorldBoss || shared->IsEnteringMenuFromColosseum);
    const bool special = c.type == GameType::SpecialGameEvent;
    // Unlike the flags above, this one is still set after the change, while the game type is reset
    // to Count.
    EXPECT_EQ(shared->IsEnteringMenuFromSpecialGameEvent, special);
    if (special) {
      EXPECT_EQ(GameManager::CurrentGameType, GameType::Count);
    }
    // Consumed by the change, so the next return from a fight does not count as training.
    if (c.training) {
      EXPECT_FALSE(SharedManager::IsTraining);
    }
  }
}

TEST_F(SceneChangeTest, AFailingCoreStartIsRetriedLaterAndLaterUpToTenSeconds) {
  Quenthal::Testing::LogCapture log;
  // Seven failures, then success because the queue is empty: eight starts in all.
  rec->coreStarts = {false, false, false, false, false, false, false};
  Load("Main_Scene", false, true);
  // The waits add up to 1 + 2 + 4 + 8 + 10 + 10 + 10 = 45 s, or about 900 frames, well within the
  // limit.
  ASSERT_TRUE(RunToEnd(4000));
  ASSERT_EQ(rec->Count("InitializeCore"), 8);
  std::vector<float> gaps;
  for (int i = 1; i < 8; ++i)
    gaps.push_back(rec->Find("InitializeCore", i)->realtime - rec->Find("InitializeCore", i - 1)->realtime);
  // The wait doubles from 1 s; after 8 s it would be 16 s, but it is capped at 10 s.
  const std::vector<float> expected = {1, 2, 4, 8, 10, 10, 10};
  for (size_t i = 0; i < gaps.size(); ++i) {
    EXPECT_GE(gaps[i], expected[i] - 1e-3f) << i;
    EXPECT_LT(gaps[i], expected[i] + kFrame + 1e-3f) << i;
  }
  // Counted as one because the fragment ends in "1 s", which the later "10 s" messages do not
  // contain.
  EXPECT_EQ(CountContaining(log, Engine::LogType::Error, "module core failed to start; trying again in 1 s"), 1u);
  EXPECT_TRUE(log.Contains("trying again in 10 s"));
  EXPECT_EQ(scenes->currentSceneName, "Main_Scene");
}

TEST_F(SceneChangeTest, StoppingTheChangeEndsItEvenWhileTheCoreKeepsFailing) {
  // More failures than the case can use up, so the change cannot end by a successful start.
  rec->coreStarts = std::deque<bool>(100, false);
  Load("Main_Scene", false, true);
  // Stops after the second failure, when the next attempt is 2 s away. The 30 s that follow would
  // show it if the retry were still alive.
  host.RunUntil([&] { return rec->Count("InitializeCore") == 2; }, 400);
  scenes->StopChangingScenes();
  EXPECT_FALSE(VARNScenesManager::IsWhileChangingScene);
  host.StepSeconds(30);
  EXPECT_EQ(rec->Count("InitializeCore"), 2);
  EXPECT_EQ(rec->Count("onFullyFinished"), 0);
  // Stopping also frees the manager for new requests; they are not refused because of the change
  // that was cut short.
  Load("FightScene");
  EXPECT_TRUE(VARNScenesManager::IsWhileChangingScene);
}

TEST_F(SceneChangeTest, TheSaveWaitHasNoLimitButIsReportedOnceAfterTenSeconds) {
  Quenthal::Testing::LogCapture log;
  rec->saveReady = false;
  Load("Main_Scene");
  // The wait for the save begins only after the intro, so 9.5 s from the start is still less than
  // 10 s of waiting.
  host.StepSeconds(9.5);
  EXPECT_FALSE(log.Contains("still waiting for the save"));
  host.StepSeconds(20);
  // By now about 29.5 s have passed. A warning repeated every 10 s would have been logged more
  // than once.
  EXPECT_EQ(CountContaining(log, Engine::LogType::Warning, "still waiting for the save after 10 s"), 1u);
  // The hand-over comes right after the waits, so its absence shows that the change has not moved
  // on.
  EXPECT_EQ(rec->Count("LeagueHandOver"), 0);
  rec->saveReady = true;
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(rec->Count("LeagueHandOver"), 1);
}

// A download reporting one frame after another, at the given percent.
class BundleDownloadTest : public SceneChangeTest {
 protected:
  // Reporting no downloaded assets sends the change into its download. The progress callback
  // arrives some frames later, and start is taken at that moment, so all times below count from
  // the start of the download and not of the change.
  void StartDownload() {
    rec->downloaded = false;
    Load("Main_Scene");
    ASSERT_TRUE(host.RunUntil([&] { return static_cast<bool>(rec->downloadProgress); }, 100));
    start = Engine::Time::RealtimeSinceStartup();
  }
  // Reports each frame for that long; the times since start of each cancel.
  std::vector<float> Report(float seconds, const std::function<float(float)>& fractionAt) {
    // A time is added only when the report itself raised the cancel count.
    std::vector<float> cancels;
    const float end = Engine::Time::RealtimeSinceStartup() + seconds;
    // The tolerance keeps float rounding from adding one more frame at the end.
    while (Engine::Time::RealtimeSinceStartup() < end - 1e-4f) {
      // Steps before it reports, so the first report comes one frame, 0.05 s, after start.
      host.Step();
      const int before = rec->Count("CancelAllDownload");
      const float t = Engine::Time::RealtimeSinceStartup() - start;
      rec->downloadProgress(fractionAt(t), 0, 3);
      if (rec->Count("CancelAllDownload") > before) cancels.push_back(t);
    }
    return cancels;
  }
  float start = 0;
};

TEST_F(BundleDownloadTest, APercentHeldTooLongIsCancelledAtEveryLaterReport) {
  StartDownload();
  // The percent is first seen at 0.05 s and must be held for more than 5 s. At 5.05 s it is
  // exactly 5 s old, so the first cancel falls on the report at 5.10 s.
  auto cancels = Report(7, [](float) { return 0.37f; });
  ASSERT_FALSE(cancels.empty());
  // The percent first became 37 at the first report, one frame in.
  EXPECT_GT(cancels.front(), kFrame + 5);
  EXPECT_LT(cancels.front(), kFrame + 5 + kFrame + 1e-3f);
  // With the first cancel at 5.10 s, the 1.90 s left hold 38 more reports, and the first itself
  // makes 39. The added 0.5 rounds to the nearest whole number before the cast cuts it off.
  const auto laterReports = static_cast<size_t>((7 - cancels.front()) / kFrame + 0.5f) + 1;
  EXPECT_EQ(cancels.size(), laterReports);
}

TEST_F(BundleDownloadTest, OneWholePercentEveryFiveSecondsIsNeverCancelled) {
  StartDownload();
  // Gives 1 % up to 5 s, 2 % up to 10 s and so on. Each percent is reported for a little less than
  // 5 s, so a wait that restarts with every new percent never runs out, although the download
  // takes far longer than 5 s.
  auto cancels = Report(30, [](float t) { return (static_cast<int>(t / 5) + 1) / 100.0f; });
  EXPECT_TRUE(cancels.empty());
}

TEST_F(BundleDownloadTest, TheRemoteTimeoutShortensTheWait) {
  // Set before the download starts, in place of the 5 s used by the other cases.
  rec->timeout = 2;
  StartDownload();
  auto cancels = Report(3, [](float) { return 0.5f; });
  ASSERT_FALSE(cancels.empty());
  EXPECT_GT(cancels.front(), 2);
  // First report at 0.05 s plus 2 s gives 2.05 s, and the cancel follows one report later, at 2.10
  // s.
  EXPECT_LT(cancels.front(), 2 + 2 * kFrame + 1e-3f);
}

TEST_F(BundleDownloadTest, CompletionHidesTheIndicatorAndTheChangeGoesOnHalfASecondLater) {
  Engine::GameObject* object = Engine::GameObject::Create("DownloadIndicator");
  auto* indicator = object->AddComponent<Quenthal::DownloadIndicatorController>();
  // Has to be set before the change reaches its download, which is when the indicator is shown.
  scenes->downloadIndicatorController = indicator;
  StartDownload();
  EXPECT_TRUE(indicator->IsShown());
  rec->downloadDone();
  // Checked on both sides of the half second: at 0.4 s the download does not yet count as
  // finished, at 0.6 s it does and the indicator is gone.
  host.StepSeconds(0.4);
  EXPECT_FALSE(scenes->downloadFinish);
  host.StepSeconds(0.2);
  EXPECT_TRUE(scenes->downloadFinish);
  EXPECT_FALSE(indicator->IsShown());
  // rec->downloaded is still false here, yet the change goes on to the hub once the download has
  // reported its end.
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(scenes->currentSceneName, "Main_Scene");
}

TEST_F(BundleDownloadTest, WithoutAnIndicatorTheDownloadStillRunsAndEnds) {
  StartDownload();
  EXPECT_EQ(rec->Count("StartDownloadingAssets"), 1);
  rec->downloadDone();
  // Already true when the callback returns: without an indicator there is no half second to wait.
  EXPECT_TRUE(scenes->downloadFinish);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(scenes->currentSceneName, "Main_Scene");
}

TEST_F(SceneChangeTest, ABundledSceneLoadsByItsFirstScenePathOrTheChangeEndsInTheHub) {
  // The bundle is found as "winter" although the scene asked for is "Winter", so the id is looked
  // up in lower case.
  rec->bundles = {"winter"};
  rec->scenePaths = {{"winter", "Assets/Bundles/Winter.unity"}};
  scenes->LoadLevel("Winter", {}, TransitionType::Skip, TransitionType::Skip, {}, {}, false, 0.25f, 0.25f, {}, true);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(scenes->currentSceneName, "Winter");
  EXPECT_EQ(rec->Count("built Winter as Winter"), 1);

  rec->calls.clear();
  // The scene path stays known, so it is the missing bundle that sends the change to the hub.
  rec->bundles.clear();
  Load("Winter", true);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(scenes->currentSceneName, "Main_Scene");
  EXPECT_EQ(rec->Count("built Main_Scene as Main_Scene"), 1);
  // Once while preparing for Winter and once more for the hub, because the fallback repeats the
  // handling that comes before a scene loads. A job passed here must therefore bear running twice.
  EXPECT_EQ(rec->Count("syncJob"), 2);
  EXPECT_EQ(rec->Count("ClanHandleChangeScenes(Winter)"), 1);
  EXPECT_EQ(rec->Count("ClanHandleChangeScenes(Main_Scene)"), 1);
  // The whole path of the fallback: the managers are emptied again and the hub's templates
  // preloaded, but the league is handed over only once and Winter is never built.
  EXPECT_EQ(Between("ClanHandleChangeScenes(Winter)", "built Main_Scene as Main_Scene"),
            (std::vector<std::string>{"ClanHandleChangeScenes(Winter)", "LeagueHandOver", "ClearBackButtons",
                                      "ClearPopups", "ClearEffectMaterials", "syncJob", "EnableTopHudElements",
                                      "DisableBackgroundCleaner", "ClanHandleChangeScenes(Main_Scene)",
                                      "Preload(Manu)", "built Main_Scene as Main_Scene"}));
}

TEST_F(SceneChangeTest, TheAsynchronousJobRunsToItsEndBeforeTheSceneLoads) {
  // Lives outside the job, which holds it by reference over several frames, so it has to last
  // until the change has ended.
  int ticks = 0;
  scenes->LoadLevel("Event", {}, TransitionType::Skip, TransitionType::Skip, {}, {}, false, 0.25f, 0.25f,
                    [this, &ticks]() -> Engine::Routine {
                      rec->Note("job starts");
                      // Yields five times, so the two notes lie exactly five frames apart if the
                      // manager advances the job once per frame.
                      for (; ticks < 5; ++ticks) co_await Engine::NextFrame{};
                      rec->Note("job ends");
                    });
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(Between("job starts", "built Event as Event"),
            (std::vector<std::string>{"job starts", "job ends", "built Event as Event"}));
  EXPECT_EQ(rec->Find("job ends")->frame - rec->Find("job starts")->frame, 5);
}

// The central state's save-slot switch: the side curtains, 0.25 s each, its
// job while loading and its callback once everything is done.
TEST_F(SceneChangeTest, TheStatesSaveSwitchLoadsBehindTheSideCurtainsWithItsJobAndCallback) {
  // The state reaches the scene manager only through this hook, so it must have been filled in
  // before the call below.
  ASSERT_TRUE(Quenthal::SharedManagerNeighbours::LoadSceneWithCurtains);
  Quenthal::SharedManagerNeighbours::LoadSceneWithCurtains(
      "Main_Scene", [this] { rec->Note("fully finished"); }, [this] { rec->Note("while loading"); });
  EXPECT_EQ(scenes->intro, TransitionType::LeftRightCurtainIn);
  EXPECT_EQ(scenes->outro, TransitionType::LeftRightCurtainOut);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(rec->Count("while loading"), 1);
  EXPECT_EQ(rec->Count("fully finished"), 1);
  // Compared by frame, so the job must be done in an earlier frame than the build, not merely
  // earlier in the same one.
  EXPECT_LT(rec->Find("while loading")->frame, rec->Find("built Main_Scene as Main_Scene")->frame);
  // Being last in the list, the callback also comes after the preferences are saved.
  EXPECT_EQ(rec->Names().back(), "fully finished");
  // The preload is the last entry before the curtain closes and the clearing the first one after
  // it, so their distance is the length of the intro.
  const float intro = rec->Find("ClearBackButtons")->realtime - rec->Find("Preload(Manu)")->realtime;
  EXPECT_GE(intro, 0.25f - 1e-4f);
  EXPECT_LT(intro, 0.25f + kFrame);

  // Omitted callbacks are skipped.
  Quenthal::SharedManagerNeighbours::LoadSceneWithCurtains("Event", std::function<void()>(), std::function<void()>());
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(scenes->currentSceneName, "Event");
}

}  // namespace

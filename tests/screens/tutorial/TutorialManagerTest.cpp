/*
 * Runs a tutorial manager inside a started core and checks what it keeps, stores, reports and
 * hands over. Progress lives in separate tracks held by the manager, and tests either assign a
 * track directly, which moves the step without storing it, or go through the manager's setters,
 * which also store and report. Saved values are planted and read back by key, while the recorder
 * collects the analytics events. Offline game mode is a shared static that overrides what tracks
 * and flags read, so the fixture clears it after each test. Managers are destroyed through their
 * game object, and the host is stepped afterwards before the tests look again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <algorithm>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/calculator/Chests.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/fight/FightNeighbours.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/ScopedDeveloperBuild.h"
#include "engine/ui/Sprite.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "screens/tutorial/UITutorialInGameController.h"
#include "sdk/plugins/PluginsTypes.h"
#include "sdk/providers/ExponeaProvider.h"
#include "state/SharedManager.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"
#include "tests/support/StandInRecorders.h"
#include "tools/debug/VARNDebugManager.h"

namespace {

using namespace Quenthal;
using Step = EnumTutorialFightAndInventoryStep;
using Entry = EnumTutorialEntryStep;

// The tutorial over a started core with the plug-ins bridge, a ready plug-in
// manager and the analytics and attribution events recorded.
class TutorialTest : public Testing::CloudSaveFixture {
 protected:
  // The base fixture goes first, since the core started here needs what it prepares. The recorder
  // is constructed before StartCore, so events sent while the core starts would be recorded as
  // well.
  void SetUp() override {
    CloudSaveFixture::SetUp();
    recorder.emplace();
    PM::CoreModule::RegisterPluginsTypes();
    StartCore(Testing::CloudSaveFake::TypeName, "{}", R"(,"pluginsServiceType":"PM.CoreModule.PluginsService")");
    pm.SetReady(true);
  }
  // Offline mode and the template registry are static and would leak into the next test, so both
  // are cleared here, whether or not the test touched them. The recorder is dropped last, after
  // the base fixture has finished its own teardown, so it outlives anything that might still
  // report.
  void TearDown() override {
    SharedManager::IsOfflineGameMode = false;
    Engine::Templates::Unregister(UITutorialInGameController::TemplatePath);
    CloudSaveFixture::TearDown();
    recorder.reset();
  }

  // The overlay's template: a bare overlay, so the tutorial's part is seen alone.
  static void RegisterOverlayTemplate() {
    Engine::Templates::Register(UITutorialInGameController::TemplatePath, [] {
      auto* root = Engine::GameObject::Create("UITutorialInGame");
      root->AddComponent<UITutorialInGameController>();
      return root;
    });
  }

  // Each call makes a new game object with its own manager, so several can be alive in one test.
  // No Setup is run, so the tracks hold their creation values and nothing has been read from the
  // save.
  TutorialManager* CreateTutorial() {
    return Engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
  }
  size_t TutorialEvents() const {
    size_t count = 0;
    // Counts by adding the comparison's result, 1 for a match and 0 otherwise, so other
    // attribution events do not disturb the number.
    for (const std::string& name : recorder->AttributionNames()) count += name == "af_tutorial_finished";
    return count;
  }
  // The step names the step messages reported, in order.
  std::vector<std::string> StepMessages() const {
    std::vector<std::string> names;
    for (const auto* event : recorder->Named("tutorial_step")) {
      const PM::PropertyValue* name = event->own.Find("step_name");
      // A missing or non-text name becomes an empty string instead of being skipped. The list
      // keeps one entry per message, so a malformed message shows up in the comparison rather than
      // shortening it.
      names.push_back(name && name->Text() ? *name->Text() : std::string());
    }
    return names;
  }
  // The "time_from_last_step_start" of each step message, in order.
  std::vector<int32_t> StepIntervals() const {
    std::vector<int32_t> seconds;
    for (const auto* event : recorder->Named("tutorial_step")) {
      const PM::PropertyValue* value = event->own.Find("time_from_last_step_start");
      // -1 stands for a missing or non-integer interval, which keeps it apart from a genuine 0,
      // the value reported for a save's first message.
      seconds.push_back(value && value->Int32() ? *value->Int32() : -1);
    }
    return seconds;
  }
  // A key's stored value; -1 when it was never stored.
  int32_t Stored(const std::string& key) { return VARNSaveLoadManager::Instance().GetIntFromCore(key, -1); }
  // Writes straight into the save data, past the tutorial, so planting a value neither moves a
  // track nor reports a step. The container name matches the one that the save requests are
  // checked against.
  void Store(const std::string& key, int32_t value) { data->SetPropertyValue<int32_t>(key, value, "Cloud"); }

  Testing::RemoteParametersFake pm;
  // Optional so that SetUp and TearDown decide exactly when recording starts and ends, instead of
  // the fixture's constructor and destructor.
  std::optional<Testing::AnalyticsRecorder> recorder;
};

using TutorialFightAndInventoryTrack = TutorialTest;

TEST_F(TutorialFightAndInventoryTrack, ReachingFinishedReportsTheTutorialOncePerPlayer) {
  TutorialManager* tutorial = CreateTutorial();
  for (Step step : {Step::FirstFight, Step::ThirdFight, Step::SeventhFight, Step::Congratulations}) {
    // Assigned on the track itself, not through a setter. The loop shows that steps short of
    // Finished leave the attribution event unsent.
    tutorial->currentTutorialFightAndInventoryStep = step;
    EXPECT_EQ(tutorial->currentTutorialFightAndInventoryStep, step);
  }
  EXPECT_EQ(TutorialEvents(), 0u);

  tutorial->currentTutorialFightAndInventoryStep = Step::Finished;
  EXPECT_EQ(tutorial->currentTutorialFightAndInventoryStep, Step::Finished);
  // Pins the number as well as the name: saves hold the step as an integer, and other tests here
  // plant 8 to mean this track is over.
  EXPECT_EQ(static_cast<int32_t>(tutorial->currentTutorialFightAndInventoryStep), 8);
  EXPECT_EQ(TutorialEvents(), 1u);

  // Finishing again, on this or a later tutorial of the same player, sends nothing more.
  tutorial->currentTutorialFightAndInventoryStep = Step::Congratulations;
  tutorial->currentTutorialFightAndInventoryStep = Step::Finished;
  Engine::GameObject::Destroy(tutorial->GetGameObject());
  host->Step();
  // The second manager never saw the first one's report, so the count staying at 1 shows that the
  // once-only rule is not kept in the manager object.
  CreateTutorial()->currentTutorialFightAndInventoryStep = Step::Finished;
  EXPECT_EQ(TutorialEvents(), 1u);
}

TEST_F(TutorialFightAndInventoryTrack, OfflineGameModeIsFinishedWithoutReportingIt) {
  SharedManager::IsOfflineGameMode = true;
  TutorialManager* tutorial = CreateTutorial();
  EXPECT_EQ(tutorial->currentTutorialFightAndInventoryStep, Step::Finished);
  // Reading already gives Finished here, so only the side effects can tell whether the write was
  // taken: an event sent, or the stored marker below turned on.
  tutorial->currentTutorialFightAndInventoryStep = Step::Finished;
  EXPECT_EQ(TutorialEvents(), 0u);
  EXPECT_FALSE(data->GetProperty<bool>("PE_TutorialFinished", false)->Value()) << "still to be sent online";
}

// One answer for every reader below the tutorial: finished without a tutorial
// or in offline game mode, else the track's own step.
TEST_F(TutorialFightAndInventoryTrack, TheProgressQueryFollowsTheLiveTutorial) {
  EXPECT_TRUE(TutorialProgress::IsFightAndInventoryFinished()) << "no tutorial";
  TutorialManager* tutorial = CreateTutorial();
  EXPECT_TRUE(TutorialProgress::IsFightAndInventoryFinished()) << "a new tutorial holds it finished";
  tutorial->currentTutorialFightAndInventoryStep = Step::Congratulations;
  EXPECT_FALSE(TutorialProgress::IsFightAndInventoryFinished());
  EXPECT_EQ(TutorialProgress::FightAndInventoryStep(), Step::Congratulations);
  // The track still stands at Congratulations underneath. Offline mode changes only the answer,
  // for both queries, without moving the step.
  SharedManager::IsOfflineGameMode = true;
  EXPECT_TRUE(TutorialProgress::IsFightAndInventoryFinished()) << "offline";
  EXPECT_EQ(TutorialProgress::FightAndInventoryStep(), Step::Finished) << "offline";
  SharedManager::IsOfflineGameMode = false;
  tutorial->currentTutorialFightAndInventoryStep = Step::Finished;
  EXPECT_TRUE(TutorialProgress::IsFightAndInventoryFinished());

  // A newer tutorial answers; the older one ending leaves it in place.
  TutorialManager* newer = CreateTutorial();
  newer->currentTutorialFightAndInventoryStep = Step::SecondFight;
  EXPECT_FALSE(TutorialProgress::IsFightAndInventoryFinished());
  Engine::GameObject::Destroy(tutorial->GetGameObject());
  host->Step();
  EXPECT_FALSE(TutorialProgress::IsFightAndInventoryFinished());
  // With the last manager gone the query is back to its answer for no tutorial, although the newer
  // one ended at SecondFight. Nothing of a destroyed manager's step may linger.
  Engine::GameObject::Destroy(newer->GetGameObject());
  host->Step();
  EXPECT_TRUE(TutorialProgress::IsFightAndInventoryFinished());
  EXPECT_EQ(TutorialProgress::FightAndInventoryStep(), Step::Finished) << "no tutorial";
}

// ---------------------------------------------------------------- the twelve tracks

struct TrackRow {
  // One row describes one track in plain integers, so that tracks with different enum types can go
  // through the same loop. The key is both the property's name and the name it is saved under.
  const char* key;
  // The number a new manager holds before any loading, and the number of the track's last step.
  // Where the two are equal, the track counts as finished until a save is loaded.
  int32_t creation, finished;
  // The accessors take the manager as an argument, so a table of rows can be built once and used
  // on several managers.
  std::function<const char*(TutorialManager&)> saveKey;
  std::function<int32_t(TutorialManager&)> read;
  std::function<void(TutorialManager&, int32_t)> write;
};

// The step type is deduced from the member pointer, so a caller need not name it. The lambdas
// capture only that pointer, not a manager. Reads use the track's conversion and writes its
// assignment, so both go through whatever the track does in offline mode.
template <class S>
TrackRow Row(const char* key, TutorialTrack<S> TutorialManager::*track, int32_t creation, int32_t finished) {
  return {key, creation, finished, [track](TutorialManager& t) { return (t.*track).Key(); },
          [track](TutorialManager& t) { return static_cast<int32_t>(t.*track); },
          [track](TutorialManager& t, int32_t step) { t.*track = static_cast<S>(step); }};
}

using TutorialTracks = TutorialTest;

// The twelve tracks in the order the save is read: first fight, hero choice,
// scripted fights, quick match, skills, ascend, sponsor chest, skins, first
// defeat, clans, new item, special events.
std::vector<TrackRow> AllTracks() {
  using M = TutorialManager;
  // The first five rows are created finished and the other seven start at 0. This split decides
  // which tracks change when the tutorial is finished on a new manager. A track added to the
  // manager needs a row here to be covered by the loops below.
  return {
      Row("currentTutorialEntryStep", &M::currentTutorialEntryStep, 8, 8),
      Row("currentTutorialNewCharacters", &M::currentTutorialNewCharacters, 6, 6),
      Row("currentTutorialFightAndInventoryStep", &M::currentTutorialFightAndInventoryStep, 8, 8),
      Row("currentTutorialQuickFightStep", &M::currentTutorialQuickFightStep, 2, 2),
      Row("currentTutorialSkillsStep", &M::currentTutorialSkillsStep, 3, 3),
      Row("currentTutorialAscendStep", &M::currentTutorialAscendStep, 0, 2),
      Row("currentTutorialSponsorChest", &M::currentTutorialSponsorChest, 0, 5),
      Row("currentTutorialSkinStep", &M::currentTutorialSkinStep, 0, 2),
      Row("currentTutorialFirstLose", &M::currentTutorialFirstLose, 0, 2),
      Row("currentTutorialClans", &M::currentTutorialClans, 0, 2),
      Row("currentTutorialNewItem", &M::currentTutorialNewItem, 0, 2),
      Row("currentTutorialSpecialEvents", &M::currentTutorialSpecialEvents, 0, 2),
  };
}

TEST_F(TutorialTracks, EachStartsAtItsCreationValueReadsFinishedOfflineAndIgnoresOfflineWrites) {
  TutorialManager* tutorial = CreateTutorial();
  for (const TrackRow& row : AllTracks()) {
    SCOPED_TRACE(row.key);
    EXPECT_STREQ(row.saveKey(*tutorial), row.key) << "stored under the property's own name";
    EXPECT_EQ(row.read(*tutorial), row.creation);

    row.write(*tutorial, 1);
    EXPECT_EQ(row.read(*tutorial), 1);
    SharedManager::IsOfflineGameMode = true;
    EXPECT_EQ(row.read(*tutorial), row.finished);
    // Writes 0 because it differs from both the finished value and the 1 written before. If the
    // offline write got through, the read after going online again would show 0 and not 1.
    row.write(*tutorial, 0);
    EXPECT_EQ(row.read(*tutorial), row.finished);
    SharedManager::IsOfflineGameMode = false;
    EXPECT_EQ(row.read(*tutorial), 1) << "the offline write was ignored";
    // Storing is the setters' work. Keeping assignment free of it lets tests place a track
    // anywhere without leaving a trace in the save.
    EXPECT_EQ(Stored(row.key), -1) << "a write alone stores nothing";
  }
}

TEST_F(TutorialTracks, TheFlagsAreRaisedOnceInASaveAndReadFalseOffline) {
  TutorialManager* tutorial = CreateTutorial();
  TutorialFlag* flags[] = {&tutorial->justUnlockedColosseum, &tutorial->justWorldBoss,
                           &tutorial->justTowerOfLegends, &tutorial->justPathOfGods};
  for (TutorialFlag* flag : flags) {
    SCOPED_TRACE(flag->Key());
    EXPECT_FALSE(*flag);
    *flag = true;
    EXPECT_TRUE(*flag);
    // Unlike a track, a flag stores itself on assignment, and it writes a second key beside its
    // own.
    EXPECT_EQ(Stored(flag->Key()), 1);
    EXPECT_EQ(Stored(flag->CompanionKey()), 1);
    SharedManager::IsOfflineGameMode = true;
    // Offline a raised flag reads false, where a track reads finished.
    EXPECT_FALSE(*flag);
    *flag = false;
    SharedManager::IsOfflineGameMode = false;
    EXPECT_TRUE(*flag) << "the offline write was ignored";

    *flag = false;
    EXPECT_FALSE(*flag);
    *flag = true;
    EXPECT_FALSE(*flag) << "raised once in a save's life";
  }
}

// The splash sends a fresh save into the first fight once; the features read
// every other track as the save left it.
TEST_F(TutorialTracks, SetupLoadsEveryTrackAndMakesTheOverlayWhileTheFirstFightIsToCome) {
  // Needed because Setup can only make the overlay from a registered template; another test covers
  // the missing one.
  RegisterOverlayTemplate();
  const std::vector<TrackRow> tracks = AllTracks();
  struct Case {
    const char* name;
    bool stored;
  };
  for (const Case& c : {Case{"a fresh save", false}, Case{"a save partway", true}}) {
    SCOPED_TRACE(c.name);
    // Each track stored at its own step, so a track read from another's key shows.
    for (size_t i = 0; i < tracks.size(); ++i) {
      // Clears what the previous case may have left, so the fresh case truly has no keys. Its
      // tracks then all load as 0, even those created finished: the first-fight track goes from 8
      // to 0.
      data->RemoveProperty(tracks[i].key);
      // Gives 1, 2, 1, 2 and so on, so a track that read its neighbour's key would show the wrong
      // number. 2 is the largest value that fits every track, since the shortest ones finish at 2.
      // The first-fight track gets 1, below its 8, so the overlay is expected in this case too.
      if (c.stored) Store(tracks[i].key, static_cast<int32_t>(i % 2 + 1));
    }
    TutorialManager* tutorial = CreateTutorial();
    tutorial->Setup();
    for (size_t i = 0; i < tracks.size(); ++i)
      EXPECT_EQ(tracks[i].read(*tutorial), c.stored ? static_cast<int32_t>(i % 2 + 1) : 0) << tracks[i].key;
    UITutorialInGameController* overlay = tutorial->tutorialInGameController.Get();
    ASSERT_NE(overlay, nullptr);
    // The overlay hangs below the manager and so goes away with it when the manager is destroyed
    // at the end of the case.
    EXPECT_EQ(overlay->GetTransform()->Parent(), tutorial->GetTransform());
    EXPECT_EQ(overlay->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, 50}));
    Engine::GameObject::Destroy(tutorial->GetGameObject());
    host->Step();
  }
  EXPECT_TRUE(StepMessages().empty()) << "loading reports nothing";
  // Loading must not ask for the container to be saved; only finishing the first fight through its
  // setter does that in these tests.
  EXPECT_TRUE(data->saveRequests.empty());
}

TEST_F(TutorialTracks, SetupMakesNoOverlayWhenTheFirstFightIsOverOrItsTemplateIsMissing) {
  RegisterOverlayTemplate();
  // 8 is the first fight's finished value, so Setup has no reason to make an overlay even though
  // the template is registered.
  Store("currentTutorialEntryStep", 8);
  TutorialManager* tutorial = CreateTutorial();
  tutorial->Setup();
  EXPECT_FALSE(tutorial->tutorialInGameController);
  // Checks the scene as well as the reference, so an overlay that was made but not remembered
  // would also fail.
  EXPECT_EQ(tutorial->GetTransform()->ChildCount(), 0);

  Engine::Templates::Unregister(UITutorialInGameController::TemplatePath);
  Store("currentTutorialEntryStep", 0);
  // Starts capturing only now, so the single expected error belongs to the second manager's Setup
  // with the template gone.
  Testing::LogCapture log;
  TutorialManager* fresh = CreateTutorial();
  fresh->Setup();
  EXPECT_FALSE(fresh->tutorialInGameController);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  // The missing template costs only the overlay: the track was still loaded, from the creation
  // value 8 down to the stored 0.
  EXPECT_EQ(fresh->currentTutorialEntryStep, Entry::StartEasyFight);

  // The fight still starts: without an overlay the flow ends at once.
  int started = 0;
  // Setup has filled this slot, which the fight calls to run the in-game tutorial. Asserted rather
  // than expected, because calling an empty function on the next statement would throw.
  ASSERT_TRUE(FightNeighbours::InitializeInGameTutorialFlow);
  FightNeighbours::InitializeInGameTutorialFlow([&] { ++started; });
  // The callback has already run when the call returns, exactly once. A fight waiting for it would
  // otherwise never start.
  EXPECT_EQ(started, 1);
  Engine::GameObject::Destroy(tutorial->GetGameObject());
  Engine::GameObject::Destroy(fresh->GetGameObject());
  host->Step();
  EXPECT_FALSE(FightNeighbours::InitializeInGameTutorialFlow) << "the slot goes with its manager";
}

// Run again in a running game, Setup counts a first hero choice left at its
// first step as made, unless the remote switch is off.
TEST_F(TutorialTracks, SetupRunAgainCompletesAHeroChoiceStillAtItsFirstStep) {
  // Every test here that expects step messages makes this component first, before the tutorial's
  // setters run.
  Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
  struct Case {
    // Value given to the remote parameter set in the loop. The text "false" is the one that keeps
    // the second Setup from moving the choice on.
    const char* remote;
    int32_t expected;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"", 1, {"NewCharacters_FirstCharacterChoseCompleted"}},
      {"false", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote);
    pm.remote["_GAME_FIRST_CHARACTER_CHOSE_DISABLED"] = c.remote;
    recorder->Clear();
    // With the key gone the first Setup loads 0. The manager holds 6 until then, so that Setup
    // finds nothing to complete; the second one finds 0 and moves it to 1 where the remote value
    // allows it.
    data->RemoveProperty("currentTutorialNewCharacters");
    TutorialManager* tutorial = CreateTutorial();
    tutorial->Setup();
    EXPECT_TRUE(StepMessages().empty()) << "a new manager holds the choice finished";
    // Asserted because the rest of the case only means something if the first Setup really left
    // the choice at its first step.
    ASSERT_EQ(tutorial->currentTutorialNewCharacters, EnumTutorialNewCharacters::FirstCharacterChose);
    tutorial->Setup();
    EXPECT_EQ(static_cast<int32_t>(tutorial->currentTutorialNewCharacters), c.expected);
    // Where the choice stays at 0 this also shows that the key exists by now, since an absent key
    // would read as -1.
    EXPECT_EQ(Stored("currentTutorialNewCharacters"), c.expected);
    EXPECT_EQ(StepMessages(), c.messages);
    Engine::GameObject::Destroy(tutorial->GetGameObject());
    host->Step();
  }
}

TEST_F(TutorialTracks, ADeveloperRunToASceneSkipsTheTutorialWithoutReadingOrStoringIt) {
  // Static, so it is set before Setup and applies to whichever manager runs Setup next.
  TutorialManager::developerRunSkipsFirstFight = true;
  // Both keys are stored at 0 while a new manager holds 8 for both tracks. If Setup loaded the
  // save, at least one track would read 0 afterwards.
  Store("currentTutorialEntryStep", 0);
  Store("currentTutorialFightAndInventoryStep", 0);
  TutorialManager* tutorial = CreateTutorial();
  // Moves the track off its creation value, which is already Finished. Without this the check
  // after Setup would pass even if Setup did nothing.
  tutorial->currentTutorialEntryStep = Entry::ShowYou;
  tutorial->Setup();
  EXPECT_EQ(tutorial->currentTutorialEntryStep, Entry::Finished);
  EXPECT_EQ(tutorial->currentTutorialFightAndInventoryStep, Step::Finished) << "as created";
  EXPECT_EQ(Stored("currentTutorialEntryStep"), 0);
  EXPECT_TRUE(data->saveRequests.empty());
  EXPECT_TRUE(StepMessages().empty());
}

TEST_F(TutorialTracks, TheFirstFightIsStoredAndSavedOnlyWhenFinished) {
  Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
  TutorialManager* tutorial = CreateTutorial();
  // Placed by assignment, so the first setter call below is a real change and starts from an empty
  // save.
  tutorial->currentTutorialEntryStep = Entry::StartEasyFight;

  tutorial->SetTutorialEntryStep(Entry::ShowEnemy);
  EXPECT_EQ(tutorial->currentTutorialEntryStep, Entry::ShowEnemy);
  // An interrupted first fight leaves no trace: the step moved and was reported, but neither the
  // value nor a container save went out.
  EXPECT_EQ(Stored("currentTutorialEntryStep"), -1);
  EXPECT_TRUE(data->saveRequests.empty());

  tutorial->SetTutorialEntryStep(Entry::Finished);
  EXPECT_EQ(Stored("currentTutorialEntryStep"), 8);
  // Compares the whole list, so a second request or one for another container would fail as well.
  EXPECT_EQ(data->saveRequests, std::vector<std::string>{"Cloud"}) << "one container save";
  EXPECT_EQ(StepMessages(), (std::vector<std::string>{"EntryStep_ShowEnemy", "EntryStep_Finished"}));

  // The start-up run again forces it finished quietly; it is stored all the same.
  data->Complete(true);
  // Moves the track off Finished again, so the quiet call has a step to change. Its false argument
  // suppresses only the message: messages stay at 2 while save requests go from 1 to 2.
  tutorial->currentTutorialEntryStep = Entry::EntryFight;
  tutorial->SetTutorialEntryStep(Entry::Finished, false);
  EXPECT_EQ(StepMessages().size(), 2u);
  EXPECT_EQ(data->saveRequests.size(), 2u);
}

TEST_F(TutorialTracks, SettersReportAChangedStepAndStoreIt) {
  Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
  TutorialManager* tutorial = CreateTutorial();
  struct Case {
    const char* name;
    // The setter call is wrapped in a closure because each track's setter takes its own enum type.
    std::function<void()> set;
    const char* key;
    // What the key holds afterwards: what was stored, or what it kept.
    int32_t stored;
    std::vector<std::string> messages;
    // Removing the key beforehand proves that the setter wrote the value. It is turned off where
    // the point is that an earlier value survives.
    bool keyClearedFirst = true;
  };
  // The rows share one manager and run in order, and the last ones rely on that. The skills step
  // is stored as 1 by EnterToSkills. UpgradeSkill is then reported but leaves that 1 in place, and
  // repeating it on a cleared key leaves -1 and no message. The repeated new-item row likewise
  // needs the earlier one to have reached Unlocked.
  const Case cases[] = {
      {"fight and inventory", [&] { tutorial->SetTutorialFightAndInventoryStep(Step::SecondFight); },
       "currentTutorialFightAndInventoryStep", 1, {"FightAndInventoryStep_SecondFight"}},
      {"sponsor chest", [&] { tutorial->SetTutorialSponsorChestStep(EnumTutorialSponsorChest::FirstChest); },
       "currentTutorialSponsorChest", 1, {"SponsorChestStep_FirstChest"}},
      {"new item", [&] { tutorial->SetTutorialNewItem(EnumTutorialNewItem::Unlocked); }, "currentTutorialNewItem", 1,
       {"NewItem_Unlocked"}},
      {"special events", [&] { tutorial->SetTutorialSpecialEvents(EnumTutorialSpecialEvents::Finished); },
       "currentTutorialSpecialEvents", 2, {"SpecialEvents_Finished"}},
      {"quick match", [&] { tutorial->SetTutorialQuickFightStep(EnumTutorialQuickFightStep::QuickFight); },
       "currentTutorialQuickFightStep", 1, {"QuickFightStep_QuickFight"}},
      {"ascend", [&] { tutorial->SetTutorialAscendStep(EnumTutorialTierAndAscendStep::NextTierPresentation); },
       "currentTutorialAscendStep", 1, {"AscendStep_NextTierPresentation"}},
      {"skins", [&] { tutorial->SetTutorialSkinStep(EnumTutorialSkinStep::Unlocked); }, "currentTutorialSkinStep", 1,
       {"SkinStep_Unlocked"}},
      {"first defeat", [&] { tutorial->SetTutorialFirstLose(EnumTutorialFirstLose::Finished); },
       "currentTutorialFirstLose", 2, {"FirstLose_Finished"}},
      {"clans", [&] { tutorial->SetTutorialClans(EnumTutorialClans::Unlocked); }, "currentTutorialClans", 1,
       {"Clans_Unlocked"}},
      {"hero choice", [&] { tutorial->SetTutorialNewCharacters(EnumTutorialNewCharacters::ThirdCharacterChose); },
       "currentTutorialNewCharacters", 4, {"NewCharacters_ThirdCharacterChose"}},
      {"skills, from finished", [&] { tutorial->SetTutorialSkillsStep(EnumTutorialSkillsStep::EnterToSkills); },
       "currentTutorialSkillsStep", 1, {"SkillsStep_EnterToSkills"}},
      {"skills, the upgrade is never stored",
       [&] { tutorial->SetTutorialSkillsStep(EnumTutorialSkillsStep::UpgradeSkill); }, "currentTutorialSkillsStep", 1,
       {"SkillsStep_UpgradeSkill"}, false},
      {"the same step again: stored, not reported",
       [&] { tutorial->SetTutorialNewItem(EnumTutorialNewItem::Unlocked); }, "currentTutorialNewItem", 1, {}},
      {"the same upgrade step again: neither reported nor stored",
       [&] { tutorial->SetTutorialSkillsStep(EnumTutorialSkillsStep::UpgradeSkill); }, "currentTutorialSkillsStep", -1,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder->Clear();
    if (c.keyClearedFirst) data->RemoveProperty(c.key);
    c.set();
    EXPECT_EQ(Stored(c.key), c.stored);
    EXPECT_EQ(StepMessages(), c.messages);
  }
  // The track did move to the upgrade step although the save never holds it, so a reload would
  // resume from the step stored before.
  EXPECT_EQ(tutorial->currentTutorialSkillsStep, EnumTutorialSkillsStep::UpgradeSkill);
  EXPECT_TRUE(data->saveRequests.empty()) << "only the first fight saves the container";
  // No play time passes in this test: every message reports 0 s.
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetIntFromCore("time_from_last_step", -1), 0);
}

TEST_F(TutorialTracks, TheFirstFightStartsBehindTheBackgroundInAQuarterOfASecond) {
  auto* scenes = Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
  Engine::GameObject* background = Engine::GameObject::Create("Background");
  // Starts hidden and fully transparent, so the later checks can only pass if the scene change
  // itself shows the container and fades the picture in.
  background->SetActive(false);
  auto* picture = Engine::GameObject::Create("Picture", background->GetTransform())->AddComponent<Engine::Sprite>();
  picture->SetAlpha(0);
  scenes->BackgroundContainer = background;
  // The fade works on the pictures in this list, while the container is what gets switched on;
  // both have to be wired by hand here.
  scenes->BackgroundElements.push_back(picture);

  CreateTutorial()->InitializeTutorial();
  // The change is under way as soon as the call returns, before the host has stepped. Setup is not
  // needed for it.
  EXPECT_TRUE(VARNScenesManager::IsWhileChangingScene);
  EXPECT_EQ(VARNScenesManager::newScene, "FightScene");
  EXPECT_EQ(scenes->intro, TransitionType::BackgroundIn);
  EXPECT_EQ(scenes->outro, TransitionType::BackgroundOut);
  // The first fight's scene change carries no callbacks and no loading job, so nothing extra runs
  // once the scene is there.
  EXPECT_FALSE(scenes->onFinished);
  EXPECT_FALSE(scenes->onFullyFinished);
  EXPECT_FALSE(scenes->synchronousJobWhileLoading);
  host->Step();
  EXPECT_TRUE(background->ActiveSelf());
  EXPECT_LT(picture->Alpha(), 1.0f) << "still fading in after 0.1 s";
  // Together with the 0.1 s step before it this makes 0.3 s, past the 0.25 s fade, so the alpha
  // must have reached exactly 1.
  host->StepSeconds(0.2);
  EXPECT_FLOAT_EQ(picture->Alpha(), 1.0f) << "covered after 0.25 s";
}

// ---------------------------------------------------------------- the fixed fighters

// Each record resource holds its own name, so the text tells which was read.
TEST_F(TutorialTracks, TheScriptedFightsReadTheOpponentTheirTracksStandAt) {
  // Records are looked up by file name in this folder under the test's resource root. Those for
  // the fourth and fifth fights are deliberately not written.
  const std::filesystem::path folder = resources.Path() / "JSONs" / "Tutorial";
  std::filesystem::create_directories(folder);
  for (const char* name :
       {"json_tutorial_opponent_initial_boss", "json_tutorial_opponent1", "json_tutorial_opponent6",
        "json_tutorial_opponent7", "json_tutorial_opponent7_one_hero", "json_tutorial_quickmatch_opponent1",
        "json_tutorial_quickmatch_opponent2", "json_tutorial_quickmatch_opponent3"})
    std::ofstream(folder / (std::string(name) + ".json")) << R"({"Name": ")" << name << R"("})";
  // Broken records fall back to the initial boss.
  std::ofstream(folder / "json_tutorial_opponent2.json") << R"(["json_tutorial_opponent2"])";
  // Cut off in the middle, so it does not parse at all, while the second opponent above is valid
  // JSON of the wrong kind, an array. Both must end in the same fallback.
  std::ofstream(folder / "json_tutorial_opponent3.json") << R"({"Name": )";
  struct Case {
    // While the first fight is not finished, ordinary fights get the initial boss whatever the
    // other track says. Quick matches ignore this step.
    Entry entry;
    // With the first fight over, this step picks the numbered opponent: FirstFight gives opponent
    // 1, SixthFight opponent 6. Congratulations and Finished have no fight of their own and give
    // the initial boss without an error.
    Step fights;
    bool quickMatch;
    // Counts only in a quick match, where record index + 1 is read: 0 gives the first, 2 the
    // third. Outside that range, as with 3 or -1, the initial boss is used and nothing is logged.
    // In ordinary fights it is ignored, which the second row shows by passing 2 and getting
    // opponent 1.
    int32_t index;
    // Affects the seventh fight, where "true" selects the one-hero record and "false" the plain
    // one.
    const char* remoteOneHero;
    const char* expected;
    // Only a record that should be there but is missing or unusable logs an error; a choice of the
    // initial boss by design stays at 0.
    size_t errors = 0;
  } cases[] = {
      {Entry::StartEasyFight, Step::FirstFight, false, 0, "true", "json_tutorial_opponent_initial_boss"},
      {Entry::Finished, Step::FirstFight, false, 2, "true", "json_tutorial_opponent1"},
      {Entry::Finished, Step::SixthFight, false, 0, "true", "json_tutorial_opponent6"},
      {Entry::Finished, Step::SeventhFight, false, 0, "true", "json_tutorial_opponent7_one_hero"},
      {Entry::Finished, Step::SeventhFight, false, 0, "false", "json_tutorial_opponent7"},
      {Entry::Finished, Step::Congratulations, false, 0, "true", "json_tutorial_opponent_initial_boss"},
      {Entry::Finished, Step::Finished, false, 0, "true", "json_tutorial_opponent_initial_boss"},
      {Entry::StartEasyFight, Step::FirstFight, true, 0, "true", "json_tutorial_quickmatch_opponent1"},
      {Entry::Finished, Step::FirstFight, true, 1, "true", "json_tutorial_quickmatch_opponent2"},
      {Entry::Finished, Step::Finished, true, 2, "true", "json_tutorial_quickmatch_opponent3"},
      {Entry::Finished, Step::FirstFight, true, 3, "true", "json_tutorial_opponent_initial_boss"},
      {Entry::Finished, Step::FirstFight, true, -1, "true", "json_tutorial_opponent_initial_boss"},
      {Entry::Finished, Step::SecondFight, false, 0, "true", "json_tutorial_opponent_initial_boss", 1},
      {Entry::Finished, Step::ThirdFight, false, 0, "true", "json_tutorial_opponent_initial_boss", 1},
      {Entry::Finished, Step::FifthFight, false, 0, "true", "json_tutorial_opponent_initial_boss", 1},
  };
  TutorialManager* tutorial = CreateTutorial();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.entry) << " " << static_cast<int>(c.fights) << " "
                                    << c.quickMatch << " " << c.index);
    tutorial->currentTutorialEntryStep = c.entry;
    tutorial->currentTutorialFightAndInventoryStep = c.fights;
    pm.remote["_GAME_ONE_CHARACTER_CHOSE"] = c.remoteOneHero;
    // Created inside the loop, so each case counts its own errors and not those of the cases
    // before it.
    Testing::LogCapture log;
    Engine::JsonReadResult read = Engine::JsonReader::Parse(tutorial->GetOpponent(c.index, c.quickMatch));
    // Asserted because the name is read from the parsed value next. Even after a failed lookup the
    // caller gets a text that parses to an object.
    ASSERT_TRUE(read && read.value.IsObject());
    EXPECT_EQ(read.value["Name"].AsString(), c.expected);
    EXPECT_EQ(log.Count(Engine::LogType::Error), c.errors) << "the missing fifth record and the broken ones";
  }
}

TEST_F(TutorialTracks, TheFirstFightsHeroIsItsRecordOrNothing) {
  TutorialManager* tutorial = CreateTutorial();
  EXPECT_TRUE(tutorial->GetPlayerJSON().IsNull()) << "no resource";
  const std::filesystem::path folder = resources.Path() / "JSONs" / "Tutorial";
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of the statement, so the file is complete when the next
  // line reads it. Opening it again below replaces the content.
  std::ofstream(folder / "json_tutorial_player_easy.json") << "[1, 2]";
  EXPECT_TRUE(tutorial->GetPlayerJSON().IsNull()) << "not an object";
  std::ofstream(folder / "json_tutorial_player_easy.json") << R"({"Class": "0", "Name": "Graz"})";
  // The same manager failed twice before this, so the record is read afresh on each call and an
  // earlier failure is not remembered.
  EXPECT_EQ(tutorial->GetPlayerJSON()["Name"].AsString(), "Graz");
}

// Every shipped opponent is a character record of its own: a fighter reads
// its class, level, body, skills and gear from it.
TEST_F(TutorialTracks, TheShippedOpponentsAreCharacterRecordsOfTheirOwn) {
  // Turns the lookup away from the folder other tests write their small records into, so the
  // shipped ones are read.
  Engine::Resources::SetRoot({});
  Testing::LogCapture log;
  TutorialManager* tutorial = CreateTutorial();
  // Any earlier step would answer every ordinary fight with the initial boss, and the loop would
  // never reach the numbered records.
  tutorial->currentTutorialEntryStep = Entry::Finished;
  std::vector<std::string> texts;
  for (Step step : {Step::FirstFight, Step::SecondFight, Step::ThirdFight, Step::FourthFight, Step::FifthFight,
                    Step::SixthFight, Step::SeventhFight}) {
    tutorial->currentTutorialFightAndInventoryStep = step;
    // Both values are tried for each step because the seventh fight has one record for each. The
    // repeated texts this gives for other steps are dropped by name further down.
    for (const char* oneHero : {"true", "false"}) {
      pm.remote["_GAME_ONE_CHARACTER_CHOSE"] = oneHero;
      texts.push_back(tutorial->GetOpponent(0, false));
    }
  }
  // Adds the three quick-match records to the 7 x 2 = 14 texts above, 17 in all.
  for (int32_t index = 0; index < 3; ++index) texts.push_back(tutorial->GetOpponent(index, true));
  std::vector<std::string> names;
  for (const std::string& text : texts) {
    Engine::JsonReadResult read = Engine::JsonReader::Parse(text);
    // Stops at the first unreadable record, since its fields are used straight away. Only the
    // first 80 characters are printed, as a full record would swamp the output.
    ASSERT_TRUE(read && read.value.IsObject()) << text.substr(0, 80);
    const Engine::JsonValue& record = read.value;
    const std::string name = record["Name"].AsString();
    SCOPED_TRACE(name);
    // Class and Level are kept as text in the record, so they are converted first. std::stoi
    // throws when the text does not start with a number, which also fails the test.
    const int32_t heroClass = std::stoi(record["Class"].AsString());
    EXPECT_TRUE(heroClass >= 0 && heroClass < static_cast<int32_t>(EnumClass::Count));
    EXPECT_GT(std::stoi(record["Level"].AsString()), 0);
    EXPECT_FALSE(record["Skeleton"].AsString().empty());
    EXPECT_TRUE(record["Skills"].IsObject());
    // Has to hold before the size is looked at, so this one is asserted while the checks around it
    // are only expected.
    ASSERT_TRUE(record["Items"].IsArray());
    EXPECT_FALSE(record["Items"].Size() == 0);
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  // Of the 17 texts, repeats by name are dropped and 11 must be left. A record that fell back or
  // shared another's name would lower the count, and a fallback for a missing or broken record
  // would also log an error.
  EXPECT_EQ(names.size(), 11u) << "the boss fight's two records and ten others, none falling back";
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

// ---------------------------------------------------------------- finish, reset, repair

TEST_F(TutorialTracks, ResetPutsEveryTrackToItsFirstStepQuietly) {
  TutorialManager* tutorial = CreateTutorial();
  // These two tracks start at 0, so they are moved first; otherwise their 0 after the reset would
  // prove nothing. The tracks that start finished need no such step.
  tutorial->currentTutorialSkinStep = EnumTutorialSkinStep::Finished;
  tutorial->currentTutorialSponsorChest = EnumTutorialSponsorChest::ThirdChest;
  tutorial->ResetTutorial();
  for (const TrackRow& row : AllTracks()) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(row.read(*tutorial), 0);
    // Unlike a plain assignment the reset also stores, so a stored 0 is expected and not the -1 of
    // an absent key.
    EXPECT_EQ(Stored(row.key), 0);
  }
  EXPECT_TRUE(StepMessages().empty());
}

// A save partway through the scripted fights whose hero choice never moved
// restarts the tutorial after the first fight with nothing but 10 diamonds.
TEST_F(TutorialTracks, CheckInitRepairsOnlyAScriptedFightWhoseHeroChoiceNeverMoved) {
  struct Case {
    const char* name;
    int32_t heroChoice, fights;
    // True only when the hero choice is 0 and the scripted fights lie strictly between their first
    // step 0 and their last step 8. The other three rows each break one of these conditions.
    bool repaired;
  };
  const Case cases[] = {
      {"partway, no hero chosen", 0, 3, true},
      {"at the first scripted fight", 0, 0, false},
      {"scripted fights over", 0, 8, false},
      {"a hero chosen", 1, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All four values are planted anew for each case, because a repaired case overwrites them.
    Store("currentTutorialNewCharacters", c.heroChoice);
    Store("currentTutorialFightAndInventoryStep", c.fights);
    // 5 here and 4 opened chests are markers. A repair turns them into 8 and 0; without one they
    // must come through untouched.
    Store("currentTutorialEntryStep", 5);
    Store(GMCalculator::Chests::ChestOpenedKey, 4);
    TutorialManager* tutorial = CreateTutorial();
    // Called without Setup, so the manager still holds its creation values. The unrepaired cases
    // reading back their planted fight step show that the check itself loads the tracks it judges.
    EXPECT_EQ(tutorial->CheckInit(), c.repaired);
    EXPECT_EQ(static_cast<int32_t>(tutorial->currentTutorialFightAndInventoryStep), c.repaired ? 0 : c.fights);
    VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
    if (c.repaired) {
      EXPECT_EQ(tutorial->currentTutorialEntryStep, Entry::Finished);
      EXPECT_EQ(Stored("currentTutorialEntryStep"), 8);
      EXPECT_EQ(Stored("currentTutorialSkillsStep"), 0);
      EXPECT_EQ(Stored(GMCalculator::Chests::ChestOpenedKey), 0);
      EXPECT_EQ(Stored("ChestAdded"), 0);
      // The fallbacks passed here and below, "x" and -1, are values the repair never writes, so a
      // key that was not written cannot pass for a cleared one.
      EXPECT_EQ(save.GetStringFromCore(SharedManager::InventorySaveKey, "x"), "[]");
      EXPECT_EQ(Stored(SharedManager::DiamondsSaveKey), 10);
      // Gold is kept under two keys, an integer one and a float one, and both have to be emptied.
      // Clearing just one would leave the player's old amount in the other.
      EXPECT_EQ(Stored(SharedManager::LegacyGoldSaveKey), 0);
      EXPECT_EQ(save.GetFloatFromCore(SharedManager::GoldSaveKey, -1), 0.0f);
      EXPECT_EQ(save.GetStringFromCore("Quenthal_Save_Free_Pack", "x"), "");
    } else {
      EXPECT_EQ(Stored("currentTutorialEntryStep"), 5);
      EXPECT_EQ(Stored(GMCalculator::Chests::ChestOpenedKey), 4);
    }
    Engine::GameObject::Destroy(tutorial->GetGameObject());
    host->Step();
  }
  EXPECT_TRUE(StepMessages().empty());
}

// ---------------------------------------------------------------- flags and finishing

using TutorialFlags = TutorialTest;

// With the tutorial switched off on the device, start-up finishes it: a new
// manager already holds five tracks finished, so only the other six change
// and report; the skins track keeps its step.
TEST_F(TutorialFlags, TheTutorialSwitchedOffOnTheDeviceFinishesEveryTrackButTheSkins) {
  // The template is available, so the missing overlay at the end comes from the switch and not
  // from a failed creation.
  RegisterOverlayTemplate();
  Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
  // Written with the plain setter, not into the core container that the tracks are stored in.
  VARNSaveLoadManager::Instance().SetBool("is_tutorial_disabled", true);
  // Stored at 1 while a new manager holds 0, so the track tells loading, finishing and leaving
  // alone apart: it would read 1, 2 or 0.
  Store("currentTutorialSkinStep", 1);
  TutorialManager* tutorial = CreateTutorial();
  tutorial->Setup();
  for (const TrackRow& row : AllTracks()) {
    SCOPED_TRACE(row.key);
    if (std::string(row.key) == "currentTutorialSkinStep") {
      EXPECT_EQ(row.read(*tutorial), 0) << "neither finished nor loaded";
      EXPECT_EQ(Stored(row.key), 1);
      continue;
    }
    EXPECT_EQ(row.read(*tutorial), row.finished);
    // For example the first-fight track is created at 8 and finishes at 8, so nothing is written
    // and the key reads -1. The sponsor chest goes from 0 to 5, so 5 is stored.
    EXPECT_EQ(Stored(row.key), row.creation == row.finished ? -1 : row.finished) << "only a change is stored";
  }
  // The order matters too: the messages come in the order in which the tracks are finished.
  EXPECT_EQ(StepMessages(), (std::vector<std::string>{"AscendStep_Finished", "SponsorChestStep_Finished",
                                                      "FirstLose_Finished", "Clans_Finished", "NewItem_Finished",
                                                      "SpecialEvents_Finished"}));
  EXPECT_EQ(Stored("LastSelectedSkill"), 2);
  EXPECT_EQ(Stored(GMCalculator::Chests::ChestOpenedKey), -1) << "start-up hands nothing over";
  EXPECT_FALSE(tutorial->tutorialInGameController);
  // The first-fight track was already finished when the manager was created, so its finish, the
  // one that saves the container, never happens here.
  EXPECT_TRUE(data->saveRequests.empty());
}

// Finishing by hand (the debug menu) also hands over what the tutorial holds
// back: the free packs' timers, the hub's highlights, the chest count, the
// item and skill hints and the first three heroes.
TEST_F(TutorialFlags, FinishingByHandHandsOverTheHubAndTheFirstThreeHeroes) {
  Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
  auto* packs = Engine::GameObject::Create("FreePacks")->AddComponent<Testing::RecordingFreePacksManager>();
  auto* elements = Engine::GameObject::Create("Elements")->AddComponent<UITutorialElementsManager>();
  auto* arena = Engine::GameObject::Create("Arena")->AddComponent<UITutorialElement>();
  elements->buttonArenaBattle = arena;
  // Switches a highlight on beforehand, so the later check that it is inactive shows that
  // finishing turned it off.
  arena->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Top, EnumIndicatorTweenType::Point, true, false, false,
                  0);
  Testing::SetRosterStates();
  TutorialManager* tutorial = CreateTutorial();
  // Puts all twelve tracks to 0. Otherwise the five that are created finished would not change and
  // so would not report, and the count below would be 6 instead of 11.
  tutorial->ResetTutorial();
  tutorial->FinishAllTutorials(false);

  for (const TrackRow& row : AllTracks()) {
    if (std::string(row.key) == "currentTutorialSkinStep") continue;
    EXPECT_EQ(row.read(*tutorial), row.finished) << row.key;
  }
  EXPECT_EQ(tutorial->currentTutorialSkinStep, EnumTutorialSkinStep::Locked);
  // Twelve tracks less the skins, which stay where the reset put them.
  EXPECT_EQ(StepMessages().size(), 11u) << "each finished track reports once";
  EXPECT_EQ(data->saveRequests.size(), 1u) << "the first fight's finish saves the container";
  // Comparing the whole list checks both that the packs were loaded exactly once and that the
  // argument was false.
  EXPECT_EQ(packs->loads, std::vector<bool>{false});
  EXPECT_FALSE(arena->isActive);
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  EXPECT_EQ(Stored(GMCalculator::Chests::ChestOpenedKey), 8);
  EXPECT_TRUE(save.GetBoolFromCore("ItemEvolved", false));
  EXPECT_TRUE(save.GetBoolFromCore("UpgradeDone", false));
  EXPECT_EQ(Stored("LastSelectedSkill"), 2);
  for (EnumClass hero : {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage})
    EXPECT_TRUE(CharactersManager::CheckIfClassIsInParty(hero)) << static_cast<int>(hero);
  // A hero outside the first three, to show that the handover does not unlock the whole roster.
  EXPECT_FALSE(CharactersManager::CheckIfClassIsUnlocked(EnumClass::Assassin));
}

// The debug menu resets and finishes the tutorial in a developer build only.
TEST_F(TutorialFlags, TheDebugMenuResetsAndFinishesOnlyInADeveloperBuild) {
  Testing::SetRosterStates();
  TutorialManager* tutorial = CreateTutorial();
  struct BuildKind {
    bool developer;
  };
  // The release case has to come first. It must leave the manager and the save as they were
  // created, and the -1 expected for the key would be gone once the developer case had stored
  // something.
  for (const BuildKind kind : {BuildKind{false}, BuildKind{true}}) {
    SCOPED_TRACE(kind.developer ? "developer build" : "release build");
    // Lives for one pass of the loop, so each case runs under its own build kind and the override
    // ends before the next begins.
    const Engine::ScopedDeveloperBuild build(kind.developer);
    Testing::LogCapture log;
    VARNDebugManager::ResetTutorialNow();
    // A new manager already holds Finished, so a refused reset keeps it and an accepted one moves
    // it to the first step.
    EXPECT_EQ(tutorial->currentTutorialEntryStep, kind.developer ? Entry::StartEasyFight : Entry::Finished);
    EXPECT_EQ(Stored("currentTutorialEntryStep"), kind.developer ? 0 : -1);
    VARNDebugManager::FinishAllTutorials();
    EXPECT_EQ(tutorial->currentTutorialEntryStep, Entry::Finished);
    // The entry step reads Finished after either case, so the party is what shows whether
    // finishing really ran.
    EXPECT_EQ(CharactersManager::CheckIfClassIsInParty(EnumClass::Archer), kind.developer);
    // One error for the refused reset and one for the refused finish make 2.
    EXPECT_EQ(log.Count(Engine::LogType::Error), kind.developer ? 0u : 2u) << "each refusal says so";
  }
}

// ---------------------------------------------------------------- the step messages

using TutorialMessages = TutorialTest;

TEST_F(TutorialMessages, EachReportsThePlayTimeSinceThePreviousStep) {
  Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
  TutorialManager* tutorial = CreateTutorial();
  // Half-second readings, so whole-second truncation cannot hide a second.
  host->Clock().Advance(0.5);
  // These 12 s come before any step was reported. There is no earlier step to measure from, so
  // they appear in no interval and only in the stored total.
  host->StepSeconds(12);
  tutorial->SetTutorialClans(EnumTutorialClans::Unlocked);
  host->StepSeconds(40);
  tutorial->SetTutorialClans(EnumTutorialClans::Finished);
  host->StepSeconds(3);
  tutorial->SetTutorialFirstLose(EnumTutorialFirstLose::Unlocked);
  // Time is measured between messages of any track, not per track: the last 3 s run from a clans
  // step to a first-defeat step.
  EXPECT_EQ(StepIntervals(), (std::vector<int32_t>{0, 40, 3})) << "a save's first message reports 0";
  const int32_t stored = Stored("time_from_last_step");
  // 0.5 + 12 + 40 + 3 = 55.5 s, cut to 55 whole seconds. The upper bound leaves room for time that
  // passes while the core starts.
  EXPECT_GE(stored, 55) << "the play time since start-up";
  EXPECT_LE(stored, 60);
}

// The play time goes on across runs: a new run starts from the stored total.
TEST_F(TutorialMessages, ThePlayTimeOfEarlierRunsCounts) {
  Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
  // The total play time is kept as text in the player preferences, apart from the save that holds
  // the moment of the last step. Both are in place before the first message.
  Engine::PlayerPrefs::SetString(PM::ExponeaProvider::TimeInGameKey, "1000");
  Store("time_from_last_step", 990);
  TutorialManager* tutorial = CreateTutorial();
  tutorial->SetTutorialClans(EnumTutorialClans::Unlocked);
  // 1000 - 990 = 10. If the run began counting from zero, the difference to the stored 990 would
  // come out wrong.
  EXPECT_EQ(StepIntervals(), (std::vector<int32_t>{10}));
  // The new total replaces 990 and becomes the starting point for the next message's interval.
  EXPECT_EQ(Stored("time_from_last_step"), 1000);
}

TEST_F(TutorialMessages, EachNamesItsStepAndItsNumberWhereTheStepHasOne) {
  Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
  TutorialManager* tutorial = CreateTutorial();
  // A new manager stands at Finished, and this places the track elsewhere so that the change to
  // StartEasyFight is reported.
  tutorial->currentTutorialEntryStep = Entry::ShowYou;
  tutorial->SetTutorialSkillsStep(EnumTutorialSkillsStep::EnterToSkills);
  tutorial->SetTutorialEntryStep(Entry::StartEasyFight);
  tutorial->SetTutorialNewCharacters(EnumTutorialNewCharacters::SecondCharacterChose);
  std::vector<PM::PropertyValue> numbers;
  for (const auto* event : recorder->Named("tutorial_step")) {
    const PM::PropertyValue* number = event->own.Find("step_number");
    // Tells a property that was left out from one sent with an empty value. StartEasyFight has no
    // number, yet its message is expected to carry the property, empty.
    numbers.push_back(number ? *number : PM::PropertyValue("absent"));
  }
  EXPECT_EQ(StepMessages(), (std::vector<std::string>{"SkillsStep_EnterToSkills", "EntryStep_StartEasyFight",
                                                      "NewCharacters_SecondCharacterChose"}));
  EXPECT_EQ(numbers, (std::vector<PM::PropertyValue>{PM::PropertyValue(24), PM::PropertyValue(),
                                                     PM::PropertyValue(9)}));
}

// Every numbered name is one a setter sends, and the numbers run 1 to 43.
TEST_F(TutorialMessages, TheStepNumbersNameRealStepsAndRunWithoutGaps) {
  CreateTutorial();
  std::set<std::string> sendable;
  // Builds each name a track can send, as prefix plus enum name. It counts from 0 up to and
  // including the finished step, so it relies on the enum running without holes and ending there:
  // the first fight, finished at 8, gives 9 names.
  const auto add = [&](const char* prefix, auto finished) {
    for (int32_t v = 0; v <= static_cast<int32_t>(finished); ++v)
      sendable.insert(prefix + std::string(EnumName(static_cast<decltype(finished)>(v))));
  };
  add("EntryStep_", Entry::Finished);
  add("FightAndInventoryStep_", Step::Finished);
  add("QuickFightStep_", EnumTutorialQuickFightStep::Finished);
  add("SkillsStep_", EnumTutorialSkillsStep::Finished);
  add("AscendStep_", EnumTutorialTierAndAscendStep::Finished);
  add("SponsorChestStep_", EnumTutorialSponsorChest::Finished);
  // These four tracks have the same steps, so one enum's names serve all four prefixes.
  for (const char* prefix : {"SkinStep_", "FirstLose_", "Clans_", "SpecialEvents_"})
    add(prefix, EnumTutorialFeatureStep::Finished);
  add("NewItem_", EnumTutorialNewItem::Finished);
  add("NewCharacters_", EnumTutorialNewCharacters::Finished);

  std::set<int32_t> numbers;
  for (const auto& [name, number] : TutorialManager::tutorialStepNumber) {
    EXPECT_TRUE(sendable.count(name)) << name << " is no step a setter sends";
    // Inserting into a set returns false for a value already there, so a number given to two steps
    // is caught here.
    EXPECT_TRUE(numbers.insert(number).second) << number << " twice";
    // Ascend steps are sent like the others but must have no entry in the table.
    EXPECT_EQ(name.rfind("AscendStep_", 0), std::string::npos) << name;
  }
  // Guards the next two checks, since taking the first or last element of an empty set is
  // undefined.
  ASSERT_FALSE(numbers.empty());
  EXPECT_EQ(*numbers.begin(), 1);
  // The numbers are distinct, so with a smallest value of 1 and a largest equal to their count
  // there is no room for a gap. For 43 entries the largest must be 43; a skipped number would push
  // it to 44.
  EXPECT_EQ(*numbers.rbegin(), static_cast<int32_t>(numbers.size()));
  EXPECT_EQ(numbers.size(), 43u);
  // Steps that setters can send but that carry no number. Giving one of them a number means
  // changing this list and the count above.
  for (const char* unnumbered : {"EntryStep_StartEasyFight", "EntryStep_ShowInput_Jump", "EntryStep_ShowInput_Attack",
                                 "FightAndInventoryStep_FirstFight"})
    EXPECT_FALSE(TutorialManager::tutorialStepNumber.count(unnumbered)) << unnumbered;
}

}  // namespace

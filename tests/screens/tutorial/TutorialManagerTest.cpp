#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/utils/TutorialProgress.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "screens/tutorial/TutorialManager.h"
#include "sdk/plugins/PluginsTypes.h"
#include "state/SharedManager.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using Step = EnumTutorialFightAndInventoryStep;
using Entry = EnumTutorialEntryStep;

// The tutorial over a started core with the plug-ins bridge, a ready plug-in
// manager and the analytics and attribution events recorded.
class TutorialTest : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    recorder.emplace();
    PM::CoreModule::RegisterPluginsTypes();
    StartCore(Testing::CloudSaveFake::TypeName, "{}", R"(,"pluginsServiceType":"PM.CoreModule.PluginsService")");
    pm.SetReady(true);
  }
  void TearDown() override {
    SharedManager::IsOfflineGameMode = false;
    CloudSaveFixture::TearDown();
    recorder.reset();
  }

  TutorialManager* CreateTutorial() {
    return Engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
  }
  size_t TutorialEvents() const {
    size_t count = 0;
    for (const std::string& name : recorder->AttributionNames()) count += name == "af_tutorial_finished";
    return count;
  }
  // The step names the step messages reported, in order.
  std::vector<std::string> StepMessages() const {
    std::vector<std::string> names;
    for (const auto* event : recorder->Named("tutorial_step")) {
      const PM::PropertyValue* name = event->own.Find("step_name");
      names.push_back(name && name->Text() ? *name->Text() : std::string());
    }
    return names;
  }
  // A key's stored value; -1 when it was never stored.
  int32_t Stored(const std::string& key) { return VARNSaveLoadManager::Instance().GetIntFromCore(key, -1); }
  void Store(const std::string& key, int32_t value) { data->SetPropertyValue<int32_t>(key, value, "Cloud"); }

  Testing::RemoteParametersFake pm;
  std::optional<Testing::AnalyticsRecorder> recorder;
};

using TutorialFightAndInventoryTrack = TutorialTest;

TEST_F(TutorialFightAndInventoryTrack, ReachingFinishedReportsTheTutorialOncePerPlayer) {
  TutorialManager* tutorial = CreateTutorial();
  for (Step step : {Step::FirstFight, Step::ThirdFight, Step::SeventhFight, Step::Congratulations}) {
    tutorial->currentTutorialFightAndInventoryStep = step;
    EXPECT_EQ(tutorial->currentTutorialFightAndInventoryStep, step);
  }
  EXPECT_EQ(TutorialEvents(), 0u);

  tutorial->currentTutorialFightAndInventoryStep = Step::Finished;
  EXPECT_EQ(tutorial->currentTutorialFightAndInventoryStep, Step::Finished);
  EXPECT_EQ(static_cast<int32_t>(tutorial->currentTutorialFightAndInventoryStep), 8);
  EXPECT_EQ(TutorialEvents(), 1u);

  // Finishing again, on this or a later tutorial of the same player, sends nothing more.
  tutorial->currentTutorialFightAndInventoryStep = Step::Congratulations;
  tutorial->currentTutorialFightAndInventoryStep = Step::Finished;
  Engine::GameObject::Destroy(tutorial->GetGameObject());
  host->Step();
  CreateTutorial()->currentTutorialFightAndInventoryStep = Step::Finished;
  EXPECT_EQ(TutorialEvents(), 1u);
}

TEST_F(TutorialFightAndInventoryTrack, OfflineGameModeIsFinishedWithoutReportingIt) {
  SharedManager::IsOfflineGameMode = true;
  TutorialManager* tutorial = CreateTutorial();
  EXPECT_EQ(tutorial->currentTutorialFightAndInventoryStep, Step::Finished);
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
  Engine::GameObject::Destroy(newer->GetGameObject());
  host->Step();
  EXPECT_TRUE(TutorialProgress::IsFightAndInventoryFinished());
  EXPECT_EQ(TutorialProgress::FightAndInventoryStep(), Step::Finished) << "no tutorial";
}

// ---------------------------------------------------------------- the twelve tracks

struct TrackRow {
  const char* key;
  int32_t creation, finished;
  std::function<const char*(TutorialManager&)> saveKey;
  std::function<int32_t(TutorialManager&)> read;
  std::function<void(TutorialManager&, int32_t)> write;
};

template <class S>
TrackRow Row(const char* key, TutorialTrack<S> TutorialManager::*track, int32_t creation, int32_t finished) {
  return {key, creation, finished, [track](TutorialManager& t) { return (t.*track).Key(); },
          [track](TutorialManager& t) { return static_cast<int32_t>(t.*track); },
          [track](TutorialManager& t, int32_t step) { t.*track = static_cast<S>(step); }};
}

using TutorialTracks = TutorialTest;

TEST_F(TutorialTracks, EachStartsAtItsCreationValueReadsFinishedOfflineAndIgnoresOfflineWrites) {
  using M = TutorialManager;
  const TrackRow rows[] = {
      Row("currentTutorialEntryStep", &M::currentTutorialEntryStep, 8, 8),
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
      Row("currentTutorialNewCharacters", &M::currentTutorialNewCharacters, 6, 6),
  };
  TutorialManager* tutorial = CreateTutorial();
  for (const TrackRow& row : rows) {
    SCOPED_TRACE(row.key);
    EXPECT_STREQ(row.saveKey(*tutorial), row.key) << "stored under the property's own name";
    EXPECT_EQ(row.read(*tutorial), row.creation);

    row.write(*tutorial, 1);
    EXPECT_EQ(row.read(*tutorial), 1);
    SharedManager::IsOfflineGameMode = true;
    EXPECT_EQ(row.read(*tutorial), row.finished);
    row.write(*tutorial, 0);
    EXPECT_EQ(row.read(*tutorial), row.finished);
    SharedManager::IsOfflineGameMode = false;
    EXPECT_EQ(row.read(*tutorial), 1) << "the offline write was ignored";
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
    EXPECT_EQ(Stored(flag->Key()), 1);
    EXPECT_EQ(Stored(flag->CompanionKey()), 1);
    SharedManager::IsOfflineGameMode = true;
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

// The splash sends a fresh save into the first fight once: the first fight's
// track is the one Setup reads.
TEST_F(TutorialTracks, SetupReadsTheFirstFightFromTheSave) {
  struct Case {
    const char* name;
    std::optional<int32_t> stored;
    Entry expected;
  };
  const Case cases[] = {
      {"a fresh save", std::nullopt, Entry::StartEasyFight},
      {"finished before", 8, Entry::Finished},
      {"stored mid-fight by an older game", 3, Entry::ShowInput_BasicControls},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data->RemoveProperty("currentTutorialEntryStep");
    if (c.stored) Store("currentTutorialEntryStep", *c.stored);
    TutorialManager* tutorial = CreateTutorial();
    tutorial->Setup();
    EXPECT_EQ(tutorial->currentTutorialEntryStep, c.expected);
    EXPECT_EQ(tutorial->currentTutorialFightAndInventoryStep, Step::Finished) << "not loaded yet";
  }
  EXPECT_TRUE(data->saveRequests.empty());
}

TEST_F(TutorialTracks, ADeveloperRunToASceneSkipsTheFirstFightWithoutReadingOrStoringIt) {
  TutorialManager::developerRunSkipsFirstFight = true;
  Store("currentTutorialEntryStep", 0);
  TutorialManager* tutorial = CreateTutorial();
  tutorial->currentTutorialEntryStep = Entry::ShowYou;
  tutorial->Setup();
  EXPECT_EQ(tutorial->currentTutorialEntryStep, Entry::Finished);
  EXPECT_EQ(Stored("currentTutorialEntryStep"), 0);
  EXPECT_TRUE(data->saveRequests.empty());
  EXPECT_TRUE(StepMessages().empty());
}

TEST_F(TutorialTracks, TheFirstFightIsStoredAndSavedOnlyWhenFinished) {
  Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
  TutorialManager* tutorial = CreateTutorial();
  tutorial->currentTutorialEntryStep = Entry::StartEasyFight;

  tutorial->SetTutorialEntryStep(Entry::ShowEnemy);
  EXPECT_EQ(tutorial->currentTutorialEntryStep, Entry::ShowEnemy);
  EXPECT_EQ(Stored("currentTutorialEntryStep"), -1);
  EXPECT_TRUE(data->saveRequests.empty());

  tutorial->SetTutorialEntryStep(Entry::Finished);
  EXPECT_EQ(Stored("currentTutorialEntryStep"), 8);
  EXPECT_EQ(data->saveRequests, std::vector<std::string>{"Cloud"}) << "one container save";
  EXPECT_EQ(StepMessages(), (std::vector<std::string>{"EntryStep_ShowEnemy", "EntryStep_Finished"}));

  // The start-up run again forces it finished quietly; it is stored all the same.
  data->Complete(true);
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
    std::function<void()> set;
    const char* key;
    // What the key holds afterwards: what was stored, or what it kept.
    int32_t stored;
    std::vector<std::string> messages;
    bool keyClearedFirst = true;
  };
  const Case cases[] = {
      {"fight and inventory", [&] { tutorial->SetTutorialFightAndInventoryStep(Step::SecondFight); },
       "currentTutorialFightAndInventoryStep", 1, {"FightAndInventoryStep_SecondFight"}},
      {"sponsor chest", [&] { tutorial->SetTutorialSponsorChestStep(EnumTutorialSponsorChest::FirstChest); },
       "currentTutorialSponsorChest", 1, {"SponsorChestStep_FirstChest"}},
      {"new item", [&] { tutorial->SetTutorialNewItem(EnumTutorialNewItem::Unlocked); }, "currentTutorialNewItem", 1,
       {"NewItem_Unlocked"}},
      {"special events", [&] { tutorial->SetTutorialSpecialEvents(EnumTutorialSpecialEvents::Finished); },
       "currentTutorialSpecialEvents", 2, {"SpecialEvents_Finished"}},
      {"skills, from finished", [&] { tutorial->SetTutorialSkillsStep(EnumTutorialSkillsStep::EnterToSkills); },
       "currentTutorialSkillsStep", 1, {"SkillsStep_EnterToSkills"}},
      {"skills, the upgrade is never stored",
       [&] { tutorial->SetTutorialSkillsStep(EnumTutorialSkillsStep::UpgradeSkill); }, "currentTutorialSkillsStep", 1,
       {"SkillsStep_UpgradeSkill"}, false},
      {"the same step again: stored, not reported",
       [&] { tutorial->SetTutorialNewItem(EnumTutorialNewItem::Unlocked); }, "currentTutorialNewItem", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder->Clear();
    if (c.keyClearedFirst) data->RemoveProperty(c.key);
    c.set();
    EXPECT_EQ(Stored(c.key), c.stored);
    EXPECT_EQ(StepMessages(), c.messages);
  }
  EXPECT_EQ(tutorial->currentTutorialSkillsStep, EnumTutorialSkillsStep::UpgradeSkill);
  EXPECT_TRUE(data->saveRequests.empty()) << "only the first fight saves the container";
  // Without the analytics provider the play time counts as 0: every message reports 0 s.
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetIntFromCore("time_from_last_step", -1), 0);
}

TEST_F(TutorialTracks, TheFirstFightStartsBehindTheBackgroundInAQuarterOfASecond) {
  auto* scenes = Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
  Engine::GameObject* background = Engine::GameObject::Create("Background");
  background->SetActive(false);
  auto* picture = Engine::GameObject::Create("Picture", background->GetTransform())->AddComponent<Engine::Sprite>();
  picture->SetAlpha(0);
  scenes->BackgroundContainer = background;
  scenes->BackgroundElements.push_back(picture);

  CreateTutorial()->InitializeTutorial();
  EXPECT_TRUE(VARNScenesManager::IsWhileChangingScene);
  EXPECT_EQ(VARNScenesManager::newScene, "FightScene");
  EXPECT_EQ(scenes->intro, TransitionType::BackgroundIn);
  EXPECT_EQ(scenes->outro, TransitionType::BackgroundOut);
  EXPECT_FALSE(scenes->onFinished);
  EXPECT_FALSE(scenes->onFullyFinished);
  EXPECT_FALSE(scenes->synchronousJobWhileLoading);
  host->Step();
  EXPECT_TRUE(background->ActiveSelf());
  EXPECT_LT(picture->Alpha(), 1.0f) << "still fading in after 0.1 s";
  host->StepSeconds(0.2);
  EXPECT_FLOAT_EQ(picture->Alpha(), 1.0f) << "covered after 0.25 s";
}

// ---------------------------------------------------------------- the fixed fighters

// Each record resource holds its own name, so the text tells which was read.
TEST_F(TutorialTracks, TheScriptedFightsReadTheOpponentTheirTracksStandAt) {
  const std::filesystem::path folder = resources.Path() / "JSONs" / "Tutorial";
  std::filesystem::create_directories(folder);
  for (const char* name :
       {"json_tutorial_opponent_initial_boss", "json_tutorial_opponent1", "json_tutorial_opponent6",
        "json_tutorial_opponent7", "json_tutorial_opponent7_one_hero", "json_tutorial_quickmatch_opponent1",
        "json_tutorial_quickmatch_opponent3"})
    std::ofstream(folder / (std::string(name) + ".json")) << name;
  struct Case {
    Entry entry;
    Step fights;
    bool quickMatch;
    int32_t index;
    const char* remoteOneHero;
    const char* expected;
  } cases[] = {
      {Entry::StartEasyFight, Step::FirstFight, false, 0, "true", "json_tutorial_opponent_initial_boss"},
      {Entry::Finished, Step::FirstFight, false, 2, "true", "json_tutorial_opponent1"},
      {Entry::Finished, Step::SixthFight, false, 0, "true", "json_tutorial_opponent6"},
      {Entry::Finished, Step::SeventhFight, false, 0, "true", "json_tutorial_opponent7_one_hero"},
      {Entry::Finished, Step::SeventhFight, false, 0, "false", "json_tutorial_opponent7"},
      {Entry::Finished, Step::Congratulations, false, 0, "true", "json_tutorial_opponent_initial_boss"},
      {Entry::Finished, Step::Finished, false, 0, "true", "json_tutorial_opponent_initial_boss"},
      {Entry::StartEasyFight, Step::FirstFight, true, 0, "true", "json_tutorial_quickmatch_opponent1"},
      {Entry::Finished, Step::Finished, true, 2, "true", "json_tutorial_quickmatch_opponent3"},
      {Entry::Finished, Step::FirstFight, true, 3, "true", "json_tutorial_opponent_initial_boss"},
  };
  TutorialManager* tutorial = CreateTutorial();
  for (const Case& c : cases) {
    tutorial->currentTutorialEntryStep = c.entry;
    tutorial->currentTutorialFightAndInventoryStep = c.fights;
    pm.remote["_GAME_ONE_CHARACTER_CHOSE"] = c.remoteOneHero;
    EXPECT_EQ(tutorial->GetOpponent(c.index, c.quickMatch), c.expected)
        << static_cast<int>(c.entry) << " " << static_cast<int>(c.fights) << " " << c.quickMatch << " " << c.index;
  }
}

TEST_F(TutorialTracks, TheFirstFightsHeroIsItsRecordOrNothing) {
  TutorialManager* tutorial = CreateTutorial();
  EXPECT_TRUE(tutorial->GetPlayerJSON().IsNull()) << "no resource";
  const std::filesystem::path folder = resources.Path() / "JSONs" / "Tutorial";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "json_tutorial_player_easy.json") << "[1, 2]";
  EXPECT_TRUE(tutorial->GetPlayerJSON().IsNull()) << "not an object";
  std::ofstream(folder / "json_tutorial_player_easy.json") << R"({"Class": "0", "Name": "Graz"})";
  EXPECT_EQ(tutorial->GetPlayerJSON()["Name"].AsString(), "Graz");
}

}  // namespace

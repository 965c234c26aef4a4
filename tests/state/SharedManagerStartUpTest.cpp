// The central state's start-up road: the first frame, the start-up routine,
// the maintenance gate, the set-up's order, pause, resume and reload, seen
// through the journal of the neighbours it calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/CharactersManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/records/StoryManager.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/text/DateTime.h"
#include "engine/text/StringFormat.h"
#include "engine/text/WallClock.h"
#include "engine/ui/Font.h"
#include "engine/ui/Material.h"
#include "engine/ui/Screen.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "net/server/MultiplayerState.h"
#include "state/ConsumableItemsManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"
#include "state/TalismansManager.h"
#include "tests/support/FakeMenuHero.h"
#include "tests/support/InventoryRecords.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/SetupJournal.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using Quenthal::SharedManager;
using Quenthal::VARNSaveLoadManager;
using Quenthal::Testing::CallJournal;
using Quenthal::Testing::SetupJournalFake;
using N = Quenthal::SharedManagerNeighbours;

// LinesWith finds the line by this text, so it has to match what the state logs word for word; the
// counts of 1 below would otherwise turn to 0.
constexpr const char* kNotReadyLine = "SharedManager - PM not ready setup on PluginManagerIsReadyEvent";

// SetUp creates neither the core nor the state. Each test calls StartCore and Create itself,
// because the order of the two, and the switches set before them, are what the start-up road
// depends on. The first host step after Create runs the state's first frame.
class StartUpRoad : public Quenthal::Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    // The set-up reads the item base-stat tables the game ships.
    Engine::Resources::SetRoot({});
    // The shipped path has to be worked out while the root is still the default one. The next line
    // points the root at the test's own folder, and the same expression would then name a folder
    // that has no tables in it.
    const std::filesystem::path shipped = Engine::Resources::Root() / "JSONs" / "ItemsBaseStats";
    Engine::Resources::SetRoot(resources.Path());
    // The copy creates only the last folder of its target, so the JSONs folder above it must exist
    // first.
    std::filesystem::create_directories(resources.Path() / "JSONs");
    std::filesystem::copy(shipped, resources.Path() / "JSONs" / "ItemsBaseStats");
    // Both events go into the journal, so their order against the steps shows.
    SharedManager::OnSetupComplete += Engine::Delegate<void()>([this] { journal.Record("OnSetupComplete"); });
    SharedManager::OnSharedManagerLoaded +=
        Engine::Delegate<void()>([this] { journal.Record("OnSharedManagerLoaded"); });
  }
  // The base class takes the core down, so the saves are answered before it runs. In a test that
  // never starts the core there is no data service, hence the null check in the loop.
  void TearDown() override {
    // The save facade outlives the test: no save of this one stays open.
    while (data && !data->pending.empty()) data->Complete(true);
    // The clock is static; a manual one left in place would stop time for the tests that follow.
    Engine::DateTime::SetClock(nullptr);
    CloudSaveFixture::TearDown();
  }

  // Adding the component does not run the start-up routine yet. That leaves a test room to set
  // anchors, levels or hooks between Create and the first host step.
  SharedManager* Create() {
    Engine::GameObject* object = Engine::GameObject::Create("SharedManager");
    Engine::GameObject::DontDestroyOnLoad(object);
    return object->AddComponent<SharedManager>();
  }
  // The four edge anchors of a 20 x 10 UI whose left edge is at world x -10.
  void Anchor(SharedManager& shared) {
    auto anchor = [](const char* name, Engine::Vector3 at) {
      Engine::GameObject* object = Engine::GameObject::Create(name);
      object->GetTransform()->SetLocalPosition(at);
      return Engine::Handle<Engine::Transform>(object->GetTransform());
    };
    // Width is 10 - (-10) = 20 and height is 5 - (-5) = 10, the numbers the set-up tests expect to
    // be measured. The left anchor also gives the -10 in the placing of the clans view.
    shared.LeftAnchor = anchor("Left", {-10, 0, 0});
    shared.RightAnchor = anchor("Right", {10, 0, 0});
    shared.TopAnchor = anchor("Top", {0, 5, 0});
    shared.BottomAnchor = anchor("Bottom", {0, -5, 0});
  }
  // Runs the job the reload handed to the scene manager, on the state.
  void RunReloadJob(SharedManager& shared) {
    // A failed assertion leaves only this helper, not the test that called it; it is here so that
    // an absent job is not called.
    ASSERT_TRUE(fake.reloadJob);
    // What the fake holds is a function that makes the routine, so it is called first and its
    // result started. The handle is kept in a member so that a test can ask afterwards whether the
    // routine has ended.
    job = shared.StartRoutine(fake.reloadJob());
    host->Step(1);
  }
  // SetUp records the two events under their own names, so raising one counts like any neighbour
  // call. Clearing the journal resets these counts too.
  size_t Raised(const char* event) const { return journal.Count(event); }

  Quenthal::Testing::RemoteParametersFake pm;
  // Must be declared before the fake, which takes a reference to it when constructed and is
  // destroyed first.
  CallJournal journal;
  SetupJournalFake fake{journal};
  Quenthal::Testing::LogCapture logs;
  Engine::RoutineHandle job;
};

// Counts lines, not occurrences: a line that holds the text twice still adds one.
size_t LinesWith(const Quenthal::Testing::LogCapture& logs, const std::string& text) {
  size_t count = 0;
  for (const auto& line : logs.Lines())
    if (line.message.find(text) != std::string::npos) ++count;
  return count;
}

// ---------------------------------------------------------------- first frame and the routine

TEST_F(StartUpRoad, APluginManagerNotReadyAtTheFirstFrameDelaysTheRoutineUntilItsReadyEvent) {
  // Set before Create, because the state looks at the plug-in manager in its first frame.
  pm.SetReady(false);
  pm.remote["GAME_MENU_ADS_ENABLED"] = "true";
  StartCore();
  Create();
  // Five frames but a single line expected: the state reports once and then waits for the event
  // instead of asking again each frame.
  host->Step(5);
  EXPECT_EQ(LinesWith(logs, kNotReadyLine), 1u);
  EXPECT_FALSE(SharedManager::IsSetupComplete) << "no routine while the plug-in manager is not ready";
  EXPECT_TRUE(pm.cachedAdVariants.empty());

  // Turning ready raises the event that starts the routine, and one more frame is enough for the
  // whole set-up. The menu ad is cached on this road because the remote switch above turns menu
  // ads on.
  pm.SetReady(true);
  host->Step(1);
  EXPECT_TRUE(SharedManager::IsSetupComplete);
  EXPECT_EQ(pm.cachedAdVariants, std::vector<std::string>{"MENU_AD"});
  // The subscription was for once.
  pm.SetReady(true);
  host->Step(1);
  EXPECT_EQ(Raised("OnSetupComplete"), 1u);
  EXPECT_EQ(LinesWith(logs, kNotReadyLine), 1u);
}

TEST_F(StartUpRoad, AContainerReadyInTheRoutinesFirstFrameSetsUpOnceAndTheLaterSuccessDoesNothing) {
  StartCore();
  Create();
  host->Step(1);
  EXPECT_TRUE(SharedManager::isSaveReloaded);
  EXPECT_TRUE(SharedManager::IsSetupComplete);
  EXPECT_TRUE(data->initializeRequests.empty()) << "an available container is not asked for again";
  // The state listens to this event even when the container was ready from the start. The handler
  // must notice that the save has already been loaded, or the set-up would run a second time.
  data->ContainerInitializationSucceeded().Raise("Cloud");
  host->Step(3);
  EXPECT_EQ(Raised("OnSetupComplete"), 1u);
}

// A 20 MB roster (a damaged or tampered save) costs the start-up no parse:
// it is refused in one line and kept, and the rest of the save loads.
TEST_F(StartUpRoad, ARosterTextOfTwentyMegabytesIsRefusedAndTheRestOfTheSaveLoads) {
  using namespace Quenthal;
  StartCore();
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  // The text is well-formed JSON for one hero whose name has 20 * 1048576 = 20971520 letters. Its
  // size alone is therefore the ground for refusing it, not its syntax.
  const std::string roster = R"([{"ID":"0","Class":"0","Name":")" + std::string(20u << 20, 'x') + R"("}])";
  const std::string rosterKey(VARNConstants::Quenthal_Save_AllCharacters);
  // The three values go into the save before the state exists, since its set-up reads them in the
  // first frame.
  save.SetStringFromCore(rosterKey, roster);
  const std::string item = JsonEntity_Item::CreateJSON(*Testing::InventoryRecord(
                                                           EnumClass::Archer, EnumItemType::Weapon,
                                                           EnumItemRarity::Epic, 6, 9, 1, 1))
                               .ToJson();
  save.SetStringFromCore(SharedManager::InventorySaveKey, "[" + item + "]");
  save.SetFloatFromCore(SharedManager::GoldSaveKey, 30.5f);

  SharedManager* shared = Create();
  host->Step(1);
  ASSERT_TRUE(SharedManager::IsSetupComplete);
  EXPECT_EQ(LinesWith(logs, "above the limit of"), 1u);
  EXPECT_EQ(LinesWith(logs, "the roster save is " + std::to_string(roster.size()) + " bytes"), 1u);
  // Compared inside EXPECT_TRUE so that a failure does not print two texts of 20 MB.
  EXPECT_TRUE(save.GetStringFromCore(rosterKey, "") == roster) << "kept as it is";
  EXPECT_EQ(shared->Gold(), 30.5f);
  // The roster is refused on its own: the item written above with level 6 and quantity 9 is still
  // found by its rarity, type and class, as is the gold of 30.5.
  const auto saved = shared->GetEntityFromInventory(EnumItemRarity::Epic, EnumItemType::Weapon, EnumClass::Archer);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->ItemLevel, 6);
  EXPECT_EQ(saved->ItemQuantity, 9);
}

TEST_F(StartUpRoad, ANotYetUsableContainerIsAskedForAndItsEventsAnswered) {
  StartCore();
  // Has to follow StartCore, which brings the data service, and precede Create, whose routine
  // looks at the container in its first frame.
  data->containerReady = false;
  Create();
  host->Step(3);
  // Three frames have passed and the container was asked for once, so the routine waits for the
  // events and does not repeat its request.
  EXPECT_EQ(data->initializeRequests, std::vector<std::string>{"Cloud"});
  EXPECT_FALSE(SharedManager::IsSetupComplete);

  // Another container's events are not the save's.
  data->ContainerInitializationFailed().Raise("Local");
  data->ContainerInitializationSucceeded().Raise("Local");
  EXPECT_EQ(journal.Count("ShowNoInternetPopup"), 0u);
  EXPECT_FALSE(SharedManager::IsSetupComplete);
  // The events carry the container's name, and this time it is the save's own. A failed
  // initialization and a data format error each show the popup, which makes two, and neither lets
  // the set-up run.
  data->ContainerInitializationFailed().Raise("Cloud");
  data->DataFormatError().Raise("Cloud");
  EXPECT_EQ(journal.Count("ShowNoInternetPopup"), 2u);
  EXPECT_FALSE(SharedManager::IsSetupComplete);

  data->containerReady = true;
  // No frame is stepped before the check, so the event's handler runs the set-up itself.
  data->ContainerInitializationSucceeded().Raise("Cloud");
  EXPECT_TRUE(SharedManager::IsSetupComplete);
}

TEST_F(StartUpRoad, TheRoutineWaitsForTheCoreThatStartsAfterTheFirstScene) {
  // The reverse of the usual order: the state lives for three frames without a core. Its routine
  // has to keep looking for one, and a single frame after the core starts completes the set-up.
  Create();
  host->Step(3);
  EXPECT_FALSE(SharedManager::IsSetupComplete);
  StartCore();
  host->Step(1);
  EXPECT_TRUE(SharedManager::IsSetupComplete);
}

TEST_F(StartUpRoad, OfflineTheSetUpRunsAtOnceAndAPauseSavesNothing) {
  // Set before the first frame, where the routine chooses between the offline road and waiting for
  // the core.
  SharedManager::IsOfflineGameMode = true;
  Create();
  host->Step(1);
  EXPECT_TRUE(SharedManager::IsSetupComplete) << "no core, no cloud container";
  Engine::Runtime::Require().SetPaused(true);
  host->Step(1);
  EXPECT_FALSE(SharedManager::leftApp);

  // With a cloud container that online would be saved at a pause.
  Engine::Runtime::Require().SetPaused(false);
  host->Step(1);
  StartCore();
  ASSERT_TRUE(data);
  Engine::Runtime::Require().SetPaused(true);
  host->Step(1);
  EXPECT_TRUE(data->saveRequests.empty());
}

// The fault the road mends: the three container handlers go once on each
// data service, however often the routine runs.
TEST_F(StartUpRoad, OneContainerEventGetsOneReactionAfterReloads) {
  StartCore();
  SharedManager* shared = Create();
  host->Step(1);
  // The first start and two reloads make three runs of the routine, hence three set-ups below,
  // while each event must still hold one handler.
  for (int reload = 0; reload < 2; ++reload) {
    SharedManager::ReloadGame();
    RunReloadJob(*shared);
  }
  EXPECT_EQ(Raised("OnSetupComplete"), 3u);
  EXPECT_EQ(data->ContainerInitializationSucceeded().Count(), 1u);
  EXPECT_EQ(data->ContainerInitializationFailed().Count(), 1u);
  EXPECT_EQ(data->DataFormatError().Count(), 1u);
  // Counts the effect as well as the handlers: a handler added once per run would show three
  // popups for this one event.
  data->DataFormatError().Raise("Cloud");
  EXPECT_EQ(journal.Count("ShowNoInternetPopup"), 1u);

  // A restarted core brings a new data service, which gets them once too.
  bool stopped = false;
  // The core stops over several frames and reports through its callback, so the host is run until
  // that arrives, with 50 as the bound.
  Orvandel::Core::Deinitialize([&] { stopped = true; });
  ASSERT_TRUE(host->RunUntil([&] { return stopped; }, 50));
  StartCore();
  SharedManager::ReloadGame();
  RunReloadJob(*shared);
  // data now refers to the new service, whose handler list began empty. The count of 1 shows that
  // the state noticed the change of service, and did not merely remember that it had subscribed
  // before.
  EXPECT_EQ(data->ContainerInitializationFailed().Count(), 1u);
  data->ContainerInitializationFailed().Raise("Cloud");
  // The journal was not cleared, so this is the popup from before the restart plus one more.
  EXPECT_EQ(journal.Count("ShowNoInternetPopup"), 2u);
}

// ---------------------------------------------------------------- the set-up's order

TEST_F(StartUpRoad, OneSetUpCallsItsStepsInOrderWithItsOwnStepsDoneBeforeTheNextCall) {
  // The saved level, tutorial step and modifier must be in place before the set-up reads them.
  // They come back below as the last passed level 12 and the modifier 0.75.
  StartCore();
  VARNSaveLoadManager::Instance().SetIntFromCore("Quenthal_Save_LastPassedLevel_0False", 12);
  VARNSaveLoadManager::Instance().SetIntFromCore("currentTutorialQuickFightStep", 1);
  VARNSaveLoadManager::Instance().SetFloat("pvp_modificator_ZV2_UD", 0.75f);
  fake.bossRewards = {"boss-1", "boss-2"};
  // Records each seed it is given, and the scope puts it in as the random source until the test
  // ends. Counting its seeds shows at which step the state seeds the generator.
  auto random = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource scoped(random);
  Engine::GameObject::Create("Skins")->AddComponent<Quenthal::SkinsManager>();
  SharedManager* shared = Create();
  Anchor(*shared);
  // A value the set-up has to overwrite: the snapshot at the tutorial's set-up expects -1.
  shared->SelectedLevelMain = 4;

  // What the state looked like at the moment a neighbour was called. A step that calls no
  // neighbour leaves no journal entry, so its place in the order is proved by the snapshots on
  // either side of it. The fields are filled by position below, so their order must match that
  // list.
  struct Seen {
    float gold = 0;
    int32_t selectedLevel = 0;
    float width = 0;
    bool consumables = false, resources = false, skins = false, roster = false, talismans = false;
    int32_t lastPassed = 0;
    size_t seeds = 0;
    float pvpModifier = 0;
    bool complete = false;
    size_t dataSetsFetched = 0;
  };
  std::map<std::string, Seen, std::less<>> seen;
  bool completeAtEvent = false;
  // Reads the flags while the event is being raised; after the step they would be set whether they
  // had been set before or after the event.
  SharedManager::OnSetupComplete +=
      Engine::Delegate<void()>([&] { completeAtEvent = SharedManager::IsSetupComplete && !SharedManager::isFirstSetup; });
  // Runs at each neighbour call with the bare name, without arguments, so the keys are
  // PlaceClansView and not the journal's longer form. A neighbour called twice keeps its last
  // snapshot.
  fake.onCall = [&](std::string_view name) {
    auto* consumables = Quenthal::ConsumableItemsManager::Instance();
    auto* resources = Quenthal::ItemResourcesManager::Instance();
    seen[std::string(name)] = {shared->Gold(),
                               shared->SelectedLevelMain,
                               shared->screnWidth,
                               consumables->IsInitialized(),
                               resources->IsInitialized(),
                               Quenthal::SkinsManager::Instance()->IsInitialized(),
                               Quenthal::CharactersManager::isInitialized,
                               Quenthal::TalismansManager::Instance()->IsLoaded(),
                               Quenthal::StoryManager::lastPassedLevelMain,
                               random->Seeds().size(),
                               SharedManager::pvpLeagueDifficultyModifier,
                               SharedManager::IsSetupComplete,
                               static_cast<size_t>(std::count_if(pm.fetched.begin(), pm.fetched.end(),
                                                                 [](const std::string& key) {
                                                                   // The length check comes first because size() - 5 is
                                                                   // unsigned and would wrap round for a shorter key.
                                                                   return key.size() > 5 &&
                                                                          key.compare(key.size() - 5, 5, "_DATA") == 0;
                                                                 }))};
  };
  host->Step(1);

  const std::vector<std::string> expected = {
      "ManageLeagueByClient", "PlaceClansView(-10, 0)", "TutorialSetup", "MissionsInit", "FreePacksInitialSetup",
      // The skill points' writes (step 14: the saved points, then those the
      // passed level 12 earned) let the top bar's reminder show again.
      "ClearSkillReminderShown", "ClearSkillReminderShown", "ChestsInitialize", "ShopInit", "TrophyRoadInit", "LoadAvatarCollection", "BossRewards", "LoadDirectDeals",
      "HolidaysInit", "LoadWheelOfFortune", "LoadFriendShop", "OnSetupComplete", "OnSharedManagerLoaded"};
  EXPECT_EQ(journal.Calls(), expected);

  // Step 1: the thirteen data sets, in their order, after the league
  // hand-over and before the first step that reaches a neighbour.
  const std::vector<std::string> dataSets = {
      "GMCALCULATOR_DATA", "SHOP_DATA",        "SPECIALEVENTS_DATA",  "CHARACTERS_DATA",     "TROPHYROAD_DATA",
      "INCENTIVEREWARDS_DATA", "MISSIONS_DATA", "WORLDBOSS_DATA",    "VIP_DATA",            "CHESTS_DATA",
      "ENCHANTMENTS_DATA", "SURVIVALTOWER_DATA", "COLOSSEUM_DATA"};
  std::vector<std::string> fetchedDataSets;
  // Keeps the first fetch of each listed data set and drops later repeats and other keys, so the
  // comparison tests the order of first use.
  for (const std::string& key : pm.fetched)
    if (std::find(dataSets.begin(), dataSets.end(), key) != dataSets.end() &&
        std::find(fetchedDataSets.begin(), fetchedDataSets.end(), key) == fetchedDataSets.end())
      fetchedDataSets.push_back(key);
  EXPECT_EQ(fetchedDataSets, dataSets);
  EXPECT_EQ(seen["ManageLeagueByClient"].dataSetsFetched, 0u);
  // The snapshot counts each fetch of a key that ends in _DATA, repeats included. A value of
  // thirteen therefore also means that none of the sets was fetched twice before this call.
  EXPECT_EQ(seen["PlaceClansView"].dataSetsFetched, dataSets.size());

  // Steps 3 to 9 before the tutorial's set-up: the wallet, the chosen level
  // and the screen.
  EXPECT_EQ(seen["TutorialSetup"].gold, 500);
  EXPECT_EQ(seen["TutorialSetup"].selectedLevel, -1);
  EXPECT_EQ(seen["TutorialSetup"].width, 20);
  EXPECT_EQ(shared->screenHeight, 10);
  // Step 10: consumables and resources between the missions and the free packs.
  EXPECT_FALSE(seen["MissionsInit"].consumables);
  EXPECT_TRUE(seen["FreePacksInitialSetup"].consumables);
  EXPECT_TRUE(seen["FreePacksInitialSetup"].resources);
  // Step 13 before 15; within 15 the skins after the chests, the roster
  // after the shop, the talismans after the direct deals.
  EXPECT_EQ(seen["ChestsInitialize"].lastPassed, 12);
  EXPECT_FALSE(seen["ChestsInitialize"].skins);
  EXPECT_TRUE(seen["ShopInit"].skins);
  EXPECT_FALSE(seen["ShopInit"].roster);
  EXPECT_TRUE(seen["TrophyRoadInit"].roster);
  EXPECT_FALSE(seen["LoadDirectDeals"].talismans);
  EXPECT_TRUE(seen["HolidaysInit"].talismans);
  EXPECT_EQ(SharedManager::BossRewardData, fake.bossRewards);
  // Steps 16 and 17 after the friend shop, step 19 before the events.
  EXPECT_EQ(seen["LoadFriendShop"].seeds, 0u);
  // The modifier still has its start value of 1 here and takes the saved 0.75 later, which places
  // its step after the friend shop.
  EXPECT_EQ(seen["LoadFriendShop"].pvpModifier, 1.0f);
  EXPECT_EQ(random->Seeds().size(), 1u);
  EXPECT_EQ(SharedManager::pvpLeagueDifficultyModifier, 0.75f);
  EXPECT_FALSE(seen["LoadFriendShop"].complete);
  EXPECT_TRUE(completeAtEvent);
  EXPECT_FALSE(SharedManager::isFirstSetup);
}

TEST_F(StartUpRoad, AbsentManagersAreSkippedWithoutALine) {
  StartCore();
  // Leave takes the neighbour out, as when its manager is not in the scene.
  fake.Leave(N::ShopInit);
  fake.Leave(N::TutorialSetup);
  fake.Leave(N::LoadFriendShop);
  fake.Leave(N::BossRewards);
  // With no neighbour to give the rewards, the step must leave the old list alone; replacing it
  // with an empty one would lose this entry.
  SharedManager::BossRewardData = {"kept"};
  Create();
  // Counted after Create, so the loop at the end looks only at lines logged during the set-up
  // frame.
  const size_t linesBefore = logs.Lines().size();
  host->Step(1);
  EXPECT_TRUE(SharedManager::IsSetupComplete);
  for (const char* absent : {"ShopInit", "TutorialSetup", "LoadFriendShop", "BossRewards"})
    EXPECT_EQ(journal.Count(absent), 0u) << absent;
  EXPECT_EQ(journal.Count("MissionsInit"), 1u);
  EXPECT_EQ(journal.Count("LoadWheelOfFortune"), 1u);
  EXPECT_EQ(SharedManager::BossRewardData, std::vector<std::string>{"kept"});
  for (size_t i = linesBefore; i < logs.Lines().size(); ++i)
    EXPECT_EQ(logs.Lines()[i].message.find("SharedManager"), std::string::npos) << logs.Lines()[i].message;
}

TEST_F(StartUpRoad, AReloadResetsTheLastRunAndSetsUpAgainWithoutMeasuringTheScreen) {
  StartCore();
  SharedManager* shared = Create();
  Anchor(*shared);
  host->Step(1);
  ASSERT_EQ(shared->screnWidth, 20);
  // A copy, taken before the anchor moves, to compare with the bounds after the reload.
  const Engine::Rect bounds = shared->screenBounds;
  // A new measurement would now give 30 - (-10) = 40, so the 20 expected below can only be the old
  // value.
  shared->RightAnchor->SetLocalPosition({30, 0, 0});
  journal.Clear();

  Engine::Time::SetTimeScale(0.5f);
  // The reload has two halves. The call itself closes the last run, restores the time scale and
  // hands a job to the scene manager; the set-up runs when that job is started. The exact list
  // below also shows that handing over the job comes last.
  SharedManager::ReloadGame();
  EXPECT_EQ(journal.Calls(), (std::vector<std::string>{"ResetAllIconParents", "DisableAllIcons",
                                                        "ResetTopHUDCurrencies", "DeactivateProgressMinis",
                                                        "HideClansViewIfOpen", "ReloadIntoHub"}));
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  // Cleared so that the job loads the save again instead of taking it for loaded.
  EXPECT_FALSE(SharedManager::isSaveReloaded);
  journal.Clear();

  RunReloadJob(*shared);
  // Only filters by name and keeps the order of calls. Listing the steps of interest makes the
  // test hold even if unrelated calls come between them.
  EXPECT_EQ(journal.Only({"FreePacksTryLoadLastUpdateTime", "TutorialSetEntryStep", "DisableMentor",
                          "ResetHubHeroesPosition", "ForceUnlockBackKey", "EnableItemIconButtons", "TweenTopHUD",
                          "BindingSetupCoreEvents", "BindingHandleIfNewTickets", "ClearPurchaseReadiness",
                          "BindingSetupIaps", "TutorialSetup"}),
            (std::vector<std::string>{"FreePacksTryLoadLastUpdateTime", "TutorialSetEntryStep(8, false)",
                                      "DisableMentor", "ResetHubHeroesPosition", "ForceUnlockBackKey",
                                      "EnableItemIconButtons", "TweenTopHUD(1)", "BindingSetupCoreEvents",
                                      "BindingHandleIfNewTickets", "ClearPurchaseReadiness", "BindingSetupIaps",
                                      "TutorialSetup"}));
  // Step 12 between the hero records and the story level.
  EXPECT_EQ(journal.Only({"FreePacksInitialSetup", "RefreshTopHUDWithoutAnimation", "ShowHubHeroes",
                          "RestartReachabilityCheck", "ChestsInitialize"}),
            (std::vector<std::string>{"FreePacksInitialSetup", "RefreshTopHUDWithoutAnimation",
                                      "ShowHubHeroes(true)", "RestartReachabilityCheck", "ChestsInitialize"}));
  EXPECT_EQ(journal.Count("PlaceClansView"), 0u);
  EXPECT_EQ(shared->screnWidth, 20) << "not measured again";
  EXPECT_EQ(shared->ScreenWidth(), 20);
  EXPECT_EQ(shared->screenBounds, bounds);
  // The journal was cleared after ReloadGame, so this counts the reload's set-up alone.
  EXPECT_EQ(Raised("OnSetupComplete"), 1u);
  EXPECT_EQ(Raised("OnSharedManagerLoaded"), 1u);
  EXPECT_FALSE(job.IsRunning());
}

// ---------------------------------------------------------------- the maintenance gate

TEST_F(StartUpRoad, AnAnnouncedMaintenanceHoldsTheSetUpAndRetriesWhenItsPopupHides) {
  pm.remote["_GAME_SERVER_MAINTENANCE_ON_GAME_START"] = "true";
  // The gate needs this time as well as the switch above: an empty one lets the set-up through, as
  // the end of this test shows.
  pm.remote["_GAME_MAINTENANCE_TIME_UNTIL_UTC"] = "10:00";
  StartCore();
  Create();
  host->Step(3);
  ASSERT_TRUE(fake.informationPopup);
  EXPECT_EQ(fake.informationPopup->titleKey, "ID_SERVER_MAINTENANCE_TITLE");
  EXPECT_EQ(fake.informationPopup->bodyKey, "ID_SERVER_MAINTENANCE_UNTIL_UTC");
  EXPECT_EQ(fake.informationPopup->bodyArgument, "10:00");
  EXPECT_EQ(fake.informationPopup->buttonKey, "ID_RETRY");
  EXPECT_TRUE(fake.informationPopup->wrapAllowed);
  EXPECT_TRUE(fake.informationPopup->forceOrder);
  EXPECT_FALSE(SharedManager::isSaveReloaded);
  EXPECT_FALSE(SharedManager::IsSetupComplete);
  EXPECT_EQ(journal.Count("ShowInformationPopup"), 1u) << "shown once, while the routine waits";

  // Calling the hook by hand plays the player closing the popup. The gate is checked again on the
  // spot and, still shut, shows a second popup, whose own hook is the one called further down.
  fake.informationPopup->onHidden();
  EXPECT_EQ(journal.Count("ShowInformationPopup"), 2u) << "still announced: shown again";
  EXPECT_FALSE(SharedManager::IsSetupComplete);
  // A maintenance popup that hides once it is over lets the set-up run.
  pm.remote["_GAME_MAINTENANCE_TIME_UNTIL_UTC"] = "";
  // No frame is stepped between this and the check, so the retry runs the set-up directly.
  fake.informationPopup->onHidden();
  EXPECT_TRUE(SharedManager::IsSetupComplete);
}

TEST_F(StartUpRoad, AMaintenanceSwitchWithoutATimeSetsUpAsUsual) {
  pm.remote["_GAME_SERVER_MAINTENANCE_ON_GAME_START"] = "true";
  StartCore();
  Create();
  host->Step(1);
  EXPECT_EQ(journal.Count("ShowInformationPopup"), 0u);
  EXPECT_TRUE(SharedManager::IsSetupComplete);
}


// ---------------------------------------------------------------- pause and resume

TEST_F(StartUpRoad, BackFromTheBackgroundReloadsOnlyAfterMoreThanTheThreshold) {
  pm.remote["_GAME_CHECK_RELOAD_GAME_ON_BACK_FROM_BG"] = "true";
  auto clock = std::make_shared<Engine::ManualWallClock>(Engine::DateTime(2026, 3, 5, 14, 0, 0).Ticks());
  Engine::DateTime::SetClock(clock);
  StartCore();
  Create();
  host->Step(1);
  struct Case {
    int64_t secondsAway;
    size_t reloads;
  };
  // The threshold is 600 s and lies outside the reload: exactly 600 resumes the run, 601 reloads.
  // The reloading case stands last because the job it hands over is not run here.
  for (const Case& c : {Case{600, 0}, Case{601, 1}}) {
    SCOPED_TRACE(c.secondsAway);
    journal.Clear();
    Engine::Runtime::Require().SetPaused(true);
    // Moved between the pause and the resume, as the time away is measured from one to the other.
    clock->AdvanceTicks(c.secondsAway * Engine::TimeSpan::TicksPerSecond);
    Engine::Runtime::Require().SetPaused(false);
    EXPECT_EQ(journal.Count("ReloadIntoHub"), c.reloads);
    // Valid for 0 or 1 reload: the two outcomes exclude each other, so a resume that does not
    // reload refreshes the clan once.
    EXPECT_EQ(journal.Count("RefreshMyClan"), 1 - c.reloads) << "a reload stops the resume there";
  }
  // Set by the pause and not cleared by the resume.
  EXPECT_TRUE(SharedManager::leftApp);
}

TEST_F(StartUpRoad, APauseSavesOnlyOutsideTheNewItemTutorialAndTheItemDetails) {
  StartCore();
  Create();
  host->Step(1);
  struct Case {
    const char* name;
    bool tutorialManager;
    int32_t newItemStep;
    int32_t popupOnTop;
    bool saves;
  };
  // A save needs all three conditions: a tutorial manager, a new-item step other than 1, and no
  // item details, type 6, on top. Steps 0 and 2 both save, so the unlocked step alone blocks it,
  // and popup 3 shows that not every popup does.
  const Case cases[] = {
      {"locked step, no popup", true, 0, -1, true},         {"finished step, another popup", true, 2, 3, true},
      {"new-item step unlocked", true, 1, -1, false},       {"item details on top", true, 0, 6, false},
      {"no tutorial manager", false, 0, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    while (!data->pending.empty()) data->Complete(true);
    std::optional<Quenthal::Testing::TutorialProgressFake> tutorial;
    if (c.tutorialManager) {
      tutorial.emplace(true, true);
      tutorial->newItem = static_cast<Quenthal::EnumTutorialNewItem>(c.newItemStep);
    }
    fake.currentPopupType = c.popupOnTop;
    // The requests pile up over the cases, so each one is judged by the difference.
    const size_t before = data->saveRequests.size();
    Engine::Runtime::Require().SetPaused(true);
    EXPECT_EQ(data->saveRequests.size() - before, c.saves ? 1u : 0u);
    Engine::Runtime::Require().SetPaused(false);
  }
}

// ---------------------------------------------------------------- seed and lookups

// The clock's seed, unless the program was given one to reproduce a run.
TEST_F(StartUpRoad, TheSeedIsTheSumOfSixClockReadingsUnlessOneIsFixed) {
  struct Case {
    std::optional<int32_t> fixed;
    int32_t seed;
  };
  // 2026-03-05 is day 64 of its year: 64 + 5 + 14 + 7 + 9 + 250.
  const Case cases[] = {{std::nullopt, 349}, {7, 7}, {0, 0}};
  Engine::DateTime::SetClock(
      std::make_shared<Engine::ManualWallClock>(Engine::DateTime(2026, 3, 5, 14, 7, 9, 250).Ticks()));
  for (const Case& c : cases) {
    auto random = std::make_shared<Engine::ScriptedRandom>();
    Engine::ScopedRandomSource scoped(random);
    SharedManager::FixedRandomSeed = c.fixed;
    SharedManager::SetupRandomSeed();
    EXPECT_EQ(random->Seeds(), std::vector<int32_t>{c.seed});
  }
  // The last case left a fixed seed of 0 behind; the run-wide reset has to take it away, or later
  // runs would repeat the same random numbers.
  Engine::RunWideState::Reset();
  EXPECT_FALSE(SharedManager::FixedRandomSeed);
}

TEST_F(StartUpRoad, ClassIdsBundleSkeletonsAndTheScreenScaler) {
  using Quenthal::EnumClass;
  using Quenthal::EnumSkeleton;
  // The ids are not the enum's own numbers: class 1 has id 5, and class 4 has id 1. Values outside
  // the table, here 9 and -1, give 0, the same id as class 0.
  const std::pair<int, int32_t> classIds[] = {{0, 0}, {1, 5}, {2, 4}, {3, 3}, {4, 1},
                                              {5, 2}, {6, 6}, {7, 7}, {9, 0}, {-1, 0}};
  for (auto [value, id] : classIds) EXPECT_EQ(SharedManager::GetClassId(static_cast<EnumClass>(value)), id) << value;

  // The values sit mostly at the edges of the ranges, such as 2 and 3, 11 and 12, or 39 and 40,
  // where a bound that is off by one would show. The last one lies far outside and must simply
  // give false.
  const std::pair<int32_t, bool> bundles[] = {{2, false},  {3, true},  {11, true},  {12, false}, {19, true},
                                              {21, true},  {22, false}, {24, true}, {26, true},  {27, false},
                                              {31, true},  {38, true},  {39, true}, {40, false}, {43, true},
                                              {48, true},  {49, false}, {1000000, false}};
  for (auto [value, bundle] : bundles)
    EXPECT_EQ(SharedManager::IsAssetBundleCharacters(static_cast<EnumSkeleton>(value)), bundle) << value;
  EXPECT_TRUE(SharedManager::IsWorldBossCharacter(EnumSkeleton::GreenDragon));
  EXPECT_FALSE(SharedManager::IsWorldBossCharacter(EnumSkeleton::Count));

  Engine::Screen::SetResolution(1920, 1080);
  EXPECT_FLOAT_EQ(SharedManager::GetScreenScaler(), 1.0f);
  Engine::Screen::SetResolution(2400, 1080);
  // The scaler compares the aspect ratio with 16:9, so 2400 x 1080 gives 2400 / 1920 = 1.25.
  EXPECT_FLOAT_EQ(SharedManager::GetScreenScaler(), 1.25f);
  // The resolution is static, so the wide screen is not left behind for later tests.
  Engine::Screen::SetResolution(1280, 720);
}

TEST_F(StartUpRoad, TheHeroViewOfAClassIsTheFirstOfThatClassOrElseTheFirstView) {
  SharedManager* shared = Create();
  // Mage, Archer, Mage: data-set ids 2, 1, 2.
  const Quenthal::EnumClass classes[] = {Quenthal::EnumClass::Mage, Quenthal::EnumClass::Archer,
                                         Quenthal::EnumClass::Mage};
  for (size_t slot = 0; slot < 3; ++slot)
    shared->PlayerUI[slot] = Quenthal::MenuHeroView(TestSupport::FakeMenuHero::Make(classes[slot]));
  // The lookup takes the data-set id, not the enum value. Id 1 finds the Archer in slot 1; id 2
  // matches slots 0 and 2 and takes the earlier; id 7 matches none and falls back on slot 0.
  EXPECT_EQ(shared->GetCharacterByClassType(1).Get(), shared->PlayerUI[1].Get());
  EXPECT_EQ(shared->GetCharacterByClassType(2).Get(), shared->PlayerUI[0].Get());
  EXPECT_EQ(shared->GetCharacterByClassType(7).Get(), shared->PlayerUI[0].Get());
}

TEST_F(StartUpRoad, TheSaveSlotIsStoredAndTheSceneLoadsWithTheSlotsJob) {
  StartCore();
  SharedManager* shared = Create();
  int finished = 0;
  // The slot is stored before the scene loads, so it is already in the save when the job reads it.
  // The fake holds both callbacks, which lets the test stop between the load, the job and the end.
  shared->LoadSaveWithNavigation(2, "Main_Scene", [&] { ++finished; });
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetIntFromCore("Quenthal_Save_LastPlayerSaveID", -1), 2);
  EXPECT_EQ(journal.Calls(), std::vector<std::string>{"LoadSceneWithCurtains(Main_Scene)"});
  EXPECT_FALSE(shared->GameLoaded);
  ASSERT_TRUE(fake.sceneJobWhileLoading && fake.sceneFullyFinished);
  // The job that runs behind the curtains loads the slot's data and marks the game as loaded. The
  // caller's own callback waits for the scene to finish completely.
  fake.sceneJobWhileLoading();
  EXPECT_TRUE(shared->GameLoaded);
  EXPECT_EQ(journal.Count("LoadLevelXPFromSave"), 1u);
  fake.sceneFullyFinished();
  EXPECT_EQ(finished, 1);
}

// ---------------------------------------------------------------- frames, enable, fonts

TEST_F(StartUpRoad, AClosedKeyboardIsForgottenAndItsCameraOffsetHidden) {
  SharedManager* shared = Create();
  struct Case {
    const char* name;
    void (*end)(Engine::TouchScreenKeyboard&);
    size_t hides;
  };
  const Case cases[] = {
      {"still typing", [](Engine::TouchScreenKeyboard&) {}, 0},
      {"confirmed", [](Engine::TouchScreenKeyboard& k) { k.Confirm(); }, 1},
      {"cancelled", [](Engine::TouchScreenKeyboard& k) { k.Cancel(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.Clear();
    shared->MyKeyboard = Engine::TouchScreenKeyboard::Open("name");
    c.end(*shared->MyKeyboard);
    // The state looks at its keyboard once a frame, so ending the input has no effect until this
    // step.
    host->Step(1);
    EXPECT_EQ(journal.Count("HideKeyboard"), c.hides);
    // The pointer is dropped in exactly the cases where the offset is hidden; a keyboard still in
    // use must stay referenced.
    EXPECT_EQ(shared->MyKeyboard == nullptr, c.hides == 1);
    // Closes the keyboard left open by the first case and lets the state forget it. The call this
    // causes is dropped when the next case clears the journal.
    if (shared->MyKeyboard) shared->MyKeyboard->Cancel();
    host->Step(1);
  }
}

// The server's day end reaches the day change only while the state is enabled.
TEST_F(StartUpRoad, TheServersDayEndReachesTheDayChangeWhileEnabled) {
  pm.remote["_GAME_USE_DAY_CHANGE_FROM_SERVER"] = "false";
  // No server day is known, which makes the day change report an error. That report is the visible
  // sign that the event reached it.
  fake.serverDay = 0;
  SharedManager* shared = Create();
  host->Step(1);
  // Without a server day the day change reports its time error: seen by its report.
  OPLUX::MultiplayerState::DayEnded.Raise();
  EXPECT_EQ(journal.Count("ReportException"), 1u);
  shared->SetEnabled(false);
  // Disabling removes the handler itself instead of ignoring its calls, so the static event keeps
  // no reference to a disabled state.
  EXPECT_TRUE(OPLUX::MultiplayerState::DayEnded.Empty());
  OPLUX::MultiplayerState::DayEnded.Raise();
  EXPECT_EQ(journal.Count("ReportException"), 1u);
}

TEST_F(StartUpRoad, TheSetUpGivesTheDefaultFontsMaterialTheTextShader) {
  std::shared_ptr<Engine::Font> font = Engine::Font::Fixed("Game", {});
  // Registered with a shader other than the expected one, so the change is visible.
  Engine::Materials::Register({font->Material(), "Custom2D/Grayscale"});
  SharedManager* shared = Create();
  // Run once without a default font as the control: the material must stay as it is, which shows
  // that the second call changes it because of the font.
  shared->setup();
  EXPECT_EQ(Engine::Materials::Find(font->Material())->shader, "Custom2D/Grayscale") << "not the default font yet";
  shared->DefaultFont = font;
  shared->setup();
  EXPECT_EQ(Engine::Materials::Find(font->Material())->shader, "Sprite");
  // The material registry is static, so the entry made here is taken out again.
  Engine::Materials::Unregister(font->Material());
}

}  // namespace

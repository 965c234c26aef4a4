// The heroic challenge's manager entering its scene under the event league:
// the extra daily currency, a new week, the hero selection, a fight's
// return, the hero's items, a trophy road claim and missing bundles.

#include <gtest/gtest.h>

#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardsPopupController.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/utils/Converters.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/fight/GameManager.h"
#include "combat/records/RosterSave.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/scene/SceneManager.h"
#include "game/FightServices.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "net/server/MultiplayerState.h"
#include "screens/events/Event_CharacterStats.h"
#include "screens/events/Event_NodesManager.h"
#include "state/SharedManager.h"
#include "state/events/Event_Manager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using ::OPLUX::MultiplayerState;
using ::OPLUX::WeekQueue;

// The week set on the ticket queue. A saved dayID of 4 means this period's extra currency is still
// due, and 5 means it has been dealt with.
constexpr int32_t kTicketPeriod = 5;

// Each test prepares a save and a league state, then plays a visit to the event scene with Enter,
// which creates a fresh Event_Manager. State passes between visits through statics and the save,
// so a test can enter several times to play a return from a fight, a new week or a reload.
class EventManagerEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on a
    // core that did not start.
    ASSERT_TRUE(core.Started());
    RegisterUIAtlases();
    RegisterPopupTemplates();
    RegisterRewardIconTemplates();
    ::Engine::SceneManager::SetActiveScene(::Engine::SceneManager::CreateScene("Event"));
    ::Engine::GameObject* managers = ::Engine::GameObject::Create(kVARNManagers);
    BuildPopupManagers(*managers);
    popups = managers->GetComponent<VARNPopupManager>();
    // Added only when there is none yet, so that there is a single instance.
    if (!VARNScenesManager::Instance()) managers->AddComponent<VARNScenesManager>();
    MultiplayerState::queues = {WeekQueue("liveops_tickets")};
    MultiplayerState::queues[0].SetWeek(kTicketPeriod);
    SetLeague(7, 1);
    // The fight's result slots, as the game fills them.
    RegisterFightResultServices();
    host.Step();
  }
  void TearDown() override {
    // The scene's manager is destroyed and the host stepped while the static state still exists;
    // only then is that state reset.
    Leave();
    ::Engine::RunWideState::Reset();
  }

  // Creates the league config on first use and afterwards changes it in place. The tests use day 0
  // for an event that is not running and day 1 for its first day.
  static void SetLeague(int32_t week, int32_t day) {
    if (!MultiplayerState::EventLeagueConfig) MultiplayerState::EventLeagueConfig.emplace();
    MultiplayerState::EventLeagueConfig->SetWeek(week);
    MultiplayerState::EventLeagueConfig->SetDay(day);
    MultiplayerState::EventLeagueConfig->CurrentEvent = 3;
  }
  // A saved event week, as an earlier entry left it.
  static void SaveWeek(int32_t week, int32_t dayID, int64_t currency, int32_t heroClass = 8) {
    // Written through a separate object, and the static copy is then emptied, so the next entry
    // can only get these values by loading the save.
    Event_Manager::EventData data;
    data.weekID = week;
    data.dayID = dayID;
    data.currency = currency;
    data.characterSettings.heroClass = heroClass;
    data.SaveData(true);
    Event_Manager::eventData = {};
  }
  // Ends the previous visit first, so two managers never work on the static event data at once.
  // The step after creation lets the new one run its entry. The manager pointer is valid only
  // until the next Leave.
  void Enter() {
    Leave();
    scene = ::Engine::GameObject::Create("EventManager");
    manager = scene->AddComponent<Event_Manager>();
    host.Step();
  }
  // The handle is empty before the first entry and after the object is destroyed, so calling this
  // twice or first just steps the host.
  void Leave() {
    if (::Engine::GameObject* object = scene.Get()) ::Engine::GameObject::Destroy(object);
    host.Step();
  }
  void Settle() {
    ASSERT_TRUE(host.RunUntil(
        [&] { return !popups->IsWhileShowing() && !popups->IsWhileHiding && popups->Queue().empty(); }, 400));
  }
  // Queued, entering or shown.
  bool Requested(EnumPopup kind) {
    // A popup may still wait in the queue or already stand under the popup parent. Inactive
    // children are passed over, so one that is kept but closed does not count.
    if (popups->FindInQueue(kind)) return true;
    for (::Engine::Transform* child : popups->PopupsParent->GetTransform()->Children())
      if (auto* popup = child->GetGameObject()->GetComponent<PopupController>();
          popup && popup->Type == kind && child->GetGameObject()->ActiveSelf())
        return true;
    return false;
  }
  // Whatever rewards popup stands in front is closed by its button.
  void PressAnyRewardsOk() {
    Settle();
    host.StepSeconds(0.5);
    // Having no rewards popup is accepted here, unlike in CloseRewards. That suits entries where
    // the test checks the balance and not whether a popup came.
    if (RewardsPopupController* rewards = Rewards()) rewards->buttonOk->SimulateClick();
    Settle();
  }
  RewardsPopupController* Rewards() {
    PopupController* front = popups->GetCurrentPopup();
    return front ? front->GetComponent<RewardsPopupController>() : nullptr;
  }
  // For tests that require a rewards popup: if none is in front, the assertion fails and nothing
  // is clicked.
  void CloseRewards() {
    Settle();
    host.StepSeconds(0.5);
    RewardsPopupController* rewards = Rewards();
    ASSERT_NE(rewards, nullptr);
    rewards->buttonOk->SimulateClick();
    Settle();
  }

  // Must stay declared before host, which is a reference taken from it, because members are
  // initialised in the order of declaration. At 0.05 seconds a frame, the half second waited
  // before a click is ten frames.
  Testing::ShippedCoreHost core{{.frameTime = 0.05f}};
  ::Engine::TestHost& host = core.Host();
  Testing::RemoteParametersFake remote;
  VARNPopupManager* popups = nullptr;
  ::Engine::Handle<::Engine::GameObject> scene;
  Event_Manager* manager = nullptr;
};

TEST_F(EventManagerEntry, TheExtraCurrencyComesOncePerTicketPeriodAndNotOnAnEventsFirstDay) {
  remote.remote[Event_Manager::RemoteSettingsKey] = R"({"addtionalCurrency": 30})";
  // The saved day is 4 and the current period 5, so the grant is due and the balance goes from 0
  // to 30.
  SaveWeek(7, kTicketPeriod - 1, 0, 1);
  Enter();
  EXPECT_TRUE(Requested(EnumPopup::Rewards));
  CloseRewards();
  EXPECT_EQ(Event_Manager::eventData.currency, 30);
  EXPECT_EQ(Event_Manager::eventData.dayID, kTicketPeriod);

  // The first entry stored period 5, so entering again in the same period must leave the balance
  // at 30, not raise it to 60.
  Enter();
  PressAnyRewardsOk();
  EXPECT_EQ(Event_Manager::eventData.currency, 30) << "the period's grant was taken";

  // A new week on its first day wipes the 30 and pays nothing, yet the period is still marked as
  // dealt with. Otherwise the next entry could pay it late.
  SetLeague(8, 1);
  Enter();
  PressAnyRewardsOk();
  EXPECT_EQ(Event_Manager::eventData.currency, 0);
  EXPECT_EQ(Event_Manager::eventData.dayID, kTicketPeriod);
}

TEST_F(EventManagerEntry, ANewWeekWipesTheHeroPerksCurrencyAndMapButNotTheSharedCurrency) {
  // Each field gets a value other than its fresh one, so any field that the change from week 6 to
  // 7 fails to reset shows up below.
  Event_Manager::EventData old;
  old.weekID = 6;
  old.currency = 50;
  old.currentStep = 1;
  old.characterSettings.heroClass = 2;
  old.characterSettings.perkLevels[3] = 2;
  old.nodeStates = {{0, 2}, {10, 1}};
  old.SaveData(true);
  // Set through its own accessor and not as part of EventData, which is why it outlasts the week.
  Event_Manager::SetsharedCurrency(40);
  Enter();
  const auto& now = Event_Manager::eventData;
  EXPECT_EQ(now.weekID, 7);
  EXPECT_EQ(now.currency, 0);
  EXPECT_EQ(now.currentStep, 0);
  EXPECT_FALSE(now.characterSettings.HasHero());
  EXPECT_EQ(now.characterSettings.perkLevels[3], 0);
  // The old entries for nodes 0 and 10 are both gone; the new map holds the start node alone, with
  // state 1.
  EXPECT_EQ(now.nodeStates, (std::map<int32_t, int32_t>{{0, 1}}));
  EXPECT_EQ(Event_Manager::sharedCurrency(), 40);
}

TEST_F(EventManagerEntry, TheHeroSelectionOpensOnlyWhileTheEventRuns) {
  // Day 0 runs first, because a selection popup left from day 1 would make its check fail.
  for (int32_t day : {0, 1}) {
    SCOPED_TRACE(day);
    // The old manager is gone before the league changes, so only the new entry sees the new day.
    Leave();
    SetLeague(7, day);
    scene = ::Engine::GameObject::Create("EventManager");
    manager = scene->AddComponent<Event_Manager>();
    host.Step();
    EXPECT_EQ(Requested(EnumPopup::EventCharacterSelect), day == 1);
    Settle();
  }
}

TEST_F(EventManagerEntry, ALostFightLeavesTheNodeActiveAndEasierAndAWonOnePassesIt) {
  // A hero is already chosen and the ticket period matches, so neither the selection nor the extra
  // currency interferes, and the 5 at the end comes from the win alone.
  SaveWeek(7, kTicketPeriod, 0, 1);
  Enter();
  const auto step0 = Event_NodesManager::GetNodes(0);
  manager->StartFight(static_cast<Event_Mode>(step0->list[0]->mode), 0, step0);
  EXPECT_TRUE(GameManager::IsBigEvent);
  EXPECT_TRUE(Event_Manager::fightInfo.claim);
  {
    // A game killed while the fight loads gets no free retry.
    Event_Manager::EventData stored;
    // Read from the save into a separate object: the 0.01 relief must already be stored when the
    // fight starts, before any result is known.
    stored.LoadData();
    EXPECT_FLOAT_EQ(stored.characterSettings.reducingDifficultyOfLevels, 0.01f);
  }
  // The result is set first and picked up by the next entry, as on a return from the fight. A loss
  // keeps the relief at 0.01 and does not add it a second time.
  FightResultNeighbours::SetEventMapResult(false);
  Enter();
  EXPECT_EQ(step0->list[0]->state(), Node_State::Active);
  EXPECT_FLOAT_EQ(Event_Manager::eventData.characterSettings.reducingDifficultyOfLevels, 0.01f);
  EXPECT_FALSE(Event_Manager::fightInfo.claim) << "the return empties the record";

  const auto again = Event_NodesManager::GetNodes(0);
  manager->StartFight(static_cast<Event_Mode>(again->list[0]->mode), 0, again);
  // A win takes the opposite path: it clears the relief, marks the node passed, moves the step
  // from 0 to 1 and activates all the nodes of step 1.
  FightResultNeighbours::SetEventMapResult(true);
  Enter();
  CloseRewards();
  EXPECT_EQ(Event_NodesManager::GetNodes(0)->list[0]->state(), Node_State::Passed);
  EXPECT_EQ(Event_Manager::eventData.currentStep, 1);
  EXPECT_EQ(Event_Manager::eventData.characterSettings.reducingDifficultyOfLevels, 0.0f);
  EXPECT_EQ(Event_Manager::eventData.currency, 5);
  for (const auto& node : Event_NodesManager::GetNodes(1)->list) EXPECT_EQ(node->state(), Node_State::Active);
}

TEST_F(EventManagerEntry, TheFightAsksADragonForItsDamageAndTheSameNodeGivesTheSameOpponents) {
  SaveWeek(7, kTicketPeriod, 0, 1);
  Enter();
  // A dragon fight needs just the step number here, so the record is made by hand without any
  // nodes.
  auto step10 = std::make_shared<Nodes>();
  step10->step = 10;
  manager->StartFight(Event_Mode::DragonFight, 0, step10);
  // The relief added by a start counts from the next fight on: the first asks for the full 3.3,
  // the second for 3.3 * 0.99 = 3.267.
  EXPECT_NEAR(FightResultNeighbours::EventMapRequiredDamage(), 3.3f, 1e-5f);
  manager->StartFight(Event_Mode::DragonFight, 0, step10);
  EXPECT_NEAR(FightResultNeighbours::EventMapRequiredDamage(), 3.3f * 0.99f, 1e-5f) << "one fight's relief";

  // The node's draws, not the items' running numbers, make its opponents.
  const auto drawn = [] {
    // Joins just the fields the draw decides. A missing one is written as a dash, so a field that
    // appears in only one of the two draws makes the texts differ.
    std::string seen;
    for (const auto& opponent : GameManager::ForcedEnemiesJSON.Items())
      for (const char* key : {"Class", "Skeleton", "Outfit", "Skills", "HP", "DMG"})
        seen += std::string(key) + (opponent.Has(key) ? opponent[key].ToJson() : "-") + ";";
    return seen;
  };
  Event_Manager::settings.modes.multiFight.opponents = 3;
  ASSERT_TRUE(Event_CharacterStats::PrepareFight(Event_Mode::MultiFight, 4));
  // Copied before the second PrepareFight, which fills the same static enemy list again.
  const std::string first = drawn();
  EXPECT_EQ(GameManager::ForcedEnemiesJSON.Size(), 3u);
  ASSERT_TRUE(Event_CharacterStats::PrepareFight(Event_Mode::MultiFight, 4));
  EXPECT_EQ(drawn(), first);
  EXPECT_EQ(GameManager::CurrentGameType, GameType::QuickMatch);
  // Class 1 is the hero that SaveWeek stored at the top of this test.
  EXPECT_EQ(GameManager::ForcedPlayerJSON["Class"].AsInt(), 1);
}

TEST_F(EventManagerEntry, AMythicWeaponGivesTheEventHeroALegendaryOne) {
  ::Engine::JsonValue roster = ::Engine::JsonValue::MakeArray();
  ::Engine::JsonValue record = ::Engine::JsonValue::MakeObject();
  record.Set("Class", 2);
  record.Set("Skeleton", 4);
  ::Engine::JsonValue items = ::Engine::JsonValue::MakeArray();
  JsonEntity_Item weapon;
  weapon.Type = EnumItemType::Weapon;
  weapon.ItemClass = static_cast<EnumClass>(2);
  weapon.Rarity = EnumItemRarity::Mythic;
  items.Append(JsonEntity_Item::CreateJSON(weapon));
  // Copied from the weapon to keep its class. Its epic rarity is the control: it must come through
  // unchanged while the mythic weapon is lowered.
  JsonEntity_Item helmet = weapon;
  helmet.Type = EnumItemType::Helmet;
  helmet.Rarity = EnumItemRarity::Epic;
  items.Append(JsonEntity_Item::CreateJSON(helmet));
  record.Set("Items", std::move(items));
  // The roster keeps a hero of a class at that class's place.
  const int32_t place = Converters::GetIdInJSONByClass(static_cast<EnumClass>(2));
  // Fills the places before the hero's with records of class 0. If the place is 2, the fillers
  // take indexes 0 and 1 and the hero lands at 2, where a lookup by class finds it.
  for (int32_t i = 0; i < place; ++i) {
    ::Engine::JsonValue other = ::Engine::JsonValue::MakeObject();
    other.Set("Class", 0);
    roster.Append(std::move(other));
  }
  roster.Append(std::move(record));
  RosterSave::Write(roster);
  // Three different values, so the 70 expected below shows that the last entry was picked.
  Event_Manager::settings.baseDMG = {50, 60, 70};
  const CharacterSettings hero = Event_Manager::GeneratePlayerJSON(static_cast<EnumClass>(2));

  EXPECT_EQ(hero.weapon, static_cast<int32_t>(EnumItemRarity::Legendary));
  EXPECT_EQ(hero.helmet, static_cast<int32_t>(EnumItemRarity::Epic));
  EXPECT_EQ(hero.armor, 1) << "an empty slot";
  EXPECT_EQ(hero.skeleton, 4);
  EXPECT_EQ(hero.DMG, 70);
}

TEST_F(EventManagerEntry, ATrophyRoadClaimPaysIntoTheRunningWeekThatTheNextEntryKeeps) {
  SaveWeek(6, 1, 20);
  // The payment itself has to notice that the saved week 6 is over. The old 20 is dropped first
  // and the 15 added after, giving 15, not 35 or 0.
  Event_Manager::PayEventCurrency(15);
  EXPECT_EQ(Event_Manager::eventData.weekID, 7);
  EXPECT_EQ(Event_Manager::eventData.currency, 15) << "last week's currency is gone, the claim is not";
  // Emptying the static copy forces the entry to load the save, which proves the claim was stored
  // under week 7 and is not wiped as an old week.
  Event_Manager::eventData = {};
  Enter();
  EXPECT_EQ(Event_Manager::eventData.currency, 15);
}

TEST_F(EventManagerEntry, AMissingBundleReloadsOnceThenGoesBackToTheHub) {
  Testing::LogCapture log;
  Enter();
  // No bundle is available in this test, so the load fails, and the first miss of an entry asks
  // for the event scene again.
  EXPECT_FALSE(manager->LoadNodeChunkAssets());
  EXPECT_EQ(VARNScenesManager::newScene, "Event");
  // A different loader misses this time, so the single reload is shared by the loaders and not
  // kept for each bundle.
  EXPECT_FALSE(manager->LoadCurrencyIcon()) << "one reload per entry";
  // Ends the requested change by hand. The Enter below then plays the reloaded visit, in which a
  // further miss leads to the hub.
  VARNScenesManager::Instance()->StopChangingScenes();
  VARNScenesManager::IsWhileChangingScene = false;
  Enter();
  // From here the log holds only the second visit, so the counts at the end are about it alone.
  log.Clear();
  // Found while the change into the scene still runs: the way back waits for it.
  VARNScenesManager::IsWhileChangingScene = true;
  // Emptied so that a name found later can only come from a new request.
  VARNScenesManager::newScene.clear();
  EXPECT_FALSE(manager->LoadNodeChunkAssets());
  host.Step();
  EXPECT_EQ(VARNScenesManager::newScene, "");
  VARNScenesManager::IsWhileChangingScene = false;
  host.Step();
  host.Step();
  EXPECT_EQ(VARNScenesManager::newScene, "Main_Scene");
  EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_INTERNET_NOT_REACHABLE_SHORT"));
  // The menu's icon misses too while the change to the hub runs: that
  // entry is already leaving, so neither another reload nor another line.
  VARNScenesManager::IsWhileChangingScene = true;
  // This must leave the target at the hub. The single error counted below covers both misses of
  // this visit.
  EXPECT_FALSE(manager->LoadCurrencyIcon());
  host.Step();
  VARNScenesManager::IsWhileChangingScene = false;
  host.Step();
  host.Step();
  EXPECT_EQ(VARNScenesManager::newScene, "Main_Scene");
  EXPECT_EQ(log.Count(::Engine::LogType::Error), 1u);
  EXPECT_EQ(log.Count(::Engine::LogType::Warning), 0u);
  // The next entry has its one reload again.
  VARNScenesManager::Instance()->StopChangingScenes();
  Enter();
  EXPECT_FALSE(manager->LoadBGChunkAssets());
  EXPECT_EQ(VARNScenesManager::newScene, "Event");
}

// The first entry's bundles are found missing while the change into the
// scene still runs, when the scene manager would drop a new change.
TEST_F(EventManagerEntry, AMissingBundleFoundDuringTheSceneChangeReloadsOnceTheChangeEnds) {
  Enter();
  // The running change is only a flag set by hand, so the test decides the frame in which it ends.
  // The reload must be remembered until then, as nothing asks for it again.
  VARNScenesManager::IsWhileChangingScene = true;
  VARNScenesManager::newScene.clear();
  EXPECT_FALSE(manager->LoadBGChunkAssets());
  host.Step();
  EXPECT_EQ(VARNScenesManager::newScene, "") << "nothing asked while the change runs";
  VARNScenesManager::IsWhileChangingScene = false;
  host.Step();
  host.Step();
  EXPECT_EQ(VARNScenesManager::newScene, "Event");
}

}  // namespace
}  // namespace Quenthal

// The fight starters of the central state: the story start and its helpers,
// the survival tower, the colosseum, the offline mode with its gold payout,
// and the slow motion of hits and deaths.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "balance/utils/GameUtils.h"
#include "combat/match/StarterNeighbours.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/Enemies.h"
#include "combat/records/RosterSave.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/json/JsonReader.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/text/DateTime.h"
#include "engine/text/WallClock.h"
#include "engine/ui/Camera.h"
#include "engine/random/ScriptedRandom.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXTypes.h"
#include "state/SharedManager.h"
#include "tests/combat/match/StartersFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/FakeMenuHero.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;
using Testing::Starters;

// The story start on the shipped core, whose plug-ins bridge logs each
// tracked event.
class StoryStart : public ::testing::Test {
 protected:
  // Runs after the members are built, so the shipped core is already up when the two components
  // are added.
  StoryStart() {
    scenes = Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  }
  // The body runs before the members are destroyed, so the run-wide state is reset while the core
  // and the log capture still exist.
  ~StoryStart() override { Engine::RunWideState::Reset(); }

  // Reads the event names back from the captured log, in log order. In "Tracking event 'LEVEL_5'"
  // the mark takes 16 characters, so the name starts at 16 and ends before the quote at 23.
  // Without a closing quote the count runs past the end, and substr gives the rest of the line.
  // Lines without the mark are skipped.
  std::vector<std::string> Events() const {
    const std::string mark = "Tracking event '";
    std::vector<std::string> names;
    for (const auto& line : logs.Lines())
      if (size_t at = line.message.find(mark); at != std::string::npos) {
        const size_t from = at + mark.size();
        names.push_back(line.message.substr(from, line.message.find('\'', from) - from));
      }
    return names;
  }

  // Members are built in this order and destroyed in reverse: the core comes up before the capture
  // and outlives it.
  Testing::ShippedCoreHost core;
  Testing::LogCapture logs;
  VARNScenesManager* scenes = nullptr;
  SharedManager* shared = nullptr;
};


// Each case sets the last passed level, starts a level and checks three things: the events logged,
// the selection kept in the central state, and the scene change asked for.
TEST_F(StoryStart, ReportsTheLevelKeepsTheSelectionAndLoadsTheFight) {
  struct Case {
    const char* name;
    int32_t lastPassed, level;
    bool main;
    int32_t extra;
    std::vector<std::string> events;
  };
  // With level 3 passed, level 5 is new and logs a second event; with level 5 passed it logs only
  // its own. The extra level is reported by its extra number 2, though level 5 is handed over too.
  const Case cases[] = {
      {"a level not yet passed", 3, 5, true, -1, {"LEVEL_5", "LEVEL_NOT_YET_PASSED_ATTEMPT_5"}},
      {"a level passed before", 5, 5, true, -1, {"LEVEL_5"}},
      {"an extra level", 9, 5, false, 2, {"LEVEL_EXTRA_2"}},
  };
  auto* popups = Engine::GameObject::Create("Popups")->AddComponent<VARNPopupManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logs.Clear();
    // The case before leaves this flag set. Left alone, the check for a requested scene change
    // could pass without this case having asked for one.
    VARNScenesManager::IsWhileChangingScene = false;
    StoryManager::SetLastPassedLevelMain(c.lastPassed);
    int raised = 0;
    // Both handlers are added before the start, which has to take them off again: the two raises
    // further down must reach neither.
    popups->OnShowNewPopup += [&] { ++raised; };
    popups->OnHidePopup += [&] { ++raised; };
    // A marker that no case passes in: it survives a main level and gives way to 2 for the extra
    // level.
    shared->SelectedLevelExtra = 7;

    shared->StartGame(0, c.level, c.main, -1, c.extra);
    EXPECT_EQ(Events(), c.events);
    EXPECT_EQ(shared->IsSelectedLevelMain, c.main);
    EXPECT_EQ(shared->SelectedLevelMain, c.level);
    EXPECT_EQ(shared->SelectedLevelBossID, -1);
    // The extra level is written only for an extra level.
    EXPECT_EQ(shared->SelectedLevelExtra, c.main ? 7 : c.extra);
    popups->OnShowNewPopup.Raise();
    popups->OnHidePopup.Raise();
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(VARNScenesManager::IsWhileChangingScene);
    EXPECT_EQ(VARNScenesManager::newScene, "FightScene");
    EXPECT_EQ(scenes->intro, TransitionType::BackgroundIn);
    EXPECT_EQ(scenes->outro, TransitionType::BackgroundOut);
  }
}

// Pins the boss check and the tier over the edges of the ten-level steps, then the tier that picks
// a hero's look.
TEST_F(Starters, StoryHelpersFollowTheArenaLevel) {
  struct Case {
    GameType type;
    int32_t level;
    bool boss;
    int32_t tier;
  };
  // The tiers fit (level - 1) / 10 in whole numbers: 10 gives 0, 11 and 20 give 1, 61 and 70 give
  // 6. Level 0 also lands on tier 0 and is no boss level, although it divides by ten. The game
  // type matters to the boss check (a quick match at 10 has none) but not to the tier (the
  // survival tower at 20 is in tier 1).
  const Case cases[] = {{GameType::ArenaBattle, 10, true, 0},  {GameType::ArenaBattle, 20, true, 1},
                        {GameType::ArenaBattle, 11, false, 1}, {GameType::ArenaBattle, 0, false, 0},
                        {GameType::ArenaBattle, 1, false, 0},  {GameType::ArenaBattle, 70, true, 6},
                        {GameType::ArenaBattle, 61, false, 6}, {GameType::QuickMatch, 10, false, 0},
                        {GameType::SurvivalTower, 20, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " level " + std::to_string(c.level));
    CurrentFight::CurrentGameType = c.type;
    shared->SetCurrentArenaLevel(c.level);
    EXPECT_EQ(shared->CheckBossArena(), c.boss);
    EXPECT_EQ(shared->GetCurrentTier(), c.tier);
  }

  // The story looks cycle through tiers 1 to 6; Paladin and Shinobi keep
  // tier 0.
  struct Look {
    EnumClass heroClass;
    int32_t level, tier;
  };
  // For Mage and Archer the look is (level - 1) / 10 % 6 + 1: level 55 gives 5 % 6 + 1 = 6, level
  // 65 gives 6 % 6 + 1 = 1, level 115 gives 11 % 6 + 1 = 6. The game type is still the survival
  // tower of the last case above.
  for (const Look& l : {Look{EnumClass::Mage, 55, 6}, Look{EnumClass::Mage, 65, 1}, Look{EnumClass::Mage, 115, 6},
                        Look{EnumClass::Archer, 5, 1}, Look{EnumClass::Paladin, 55, 0},
                        Look{EnumClass::Shinobi, 115, 0}}) {
    shared->SetCurrentArenaLevel(l.level);
    const int32_t classValue = static_cast<int32_t>(l.heroClass);
    // The expected id comes from the converter, so this pins which tier is asked for, not the
    // skeleton numbers themselves.
    EXPECT_EQ(shared->GetSkeletonId(classValue), Converters::SkeletonIDByTierAndClass(l.tier, classValue))
        << classValue << " at level " << l.level;
  }
}

// Levels 20 and 21 sit on either side of a tier's end: the first brings one boss, the second the
// opponents of its own row.
TEST_F(Starters, ABossLevelFightsTheTiersBossAloneAndAnotherLevelItsOwnList) {
  GMCalculator::Enemies::Instance();
  CurrentFight::CurrentGameType = GameType::ArenaBattle;
  shared->SetCurrentArenaLevel(20);
  shared->LoadEnemiesToStoryLevel();
  ASSERT_TRUE(CurrentFight::ForcedEnemiesJSON.IsArray());
  ASSERT_EQ(CurrentFight::ForcedEnemiesJSON.Size(), 1u);
  // Level 20 is in tier (20 - 1) / 10 = 1, hence boss 1. If no boss can be built, the comparison
  // is against an empty value instead of reading an empty optional.
  EXPECT_EQ(CurrentFight::ForcedEnemiesJSON[0], GameUtils::CreateBossJSON(1).value_or(Engine::JsonValue{}));

  // The level's row lists three generated opponents.
  shared->SetCurrentArenaLevel(21);
  // The boss of level 20 is still in the list here. A size of 3 shows that loading replaces the
  // list; adding to it would give 4.
  shared->LoadEnemiesToStoryLevel();
  ASSERT_EQ(CurrentFight::ForcedEnemiesJSON.Size(), 3u);
  for (const Engine::JsonValue& opponent : CurrentFight::ForcedEnemiesJSON.Items()) {
    // The fallback of -1 keeps a record without this key from passing as 0.
    EXPECT_EQ(opponent["IsArch"].AsInt(-1), 0);
    EXPECT_EQ(opponent["Items"].Size(), 4u);
  }
}

// A level that generates no opponents leaves the list empty, never the last
// level's opponents: the fight refuses an empty list.
TEST_F(Starters, ALevelWithoutOpponentsLeavesTheListEmptyAndSaysSo) {
  // Level 21 is the one that gave three opponents in the test above; its row is now set to
  // generate none.
  GMCalculator::Enemies::Instance()->difficultyDistributionPerLevel.at(21).numberOfEnemies = 0;
  CurrentFight::CurrentGameType = GameType::ArenaBattle;
  // An opponent left over from an earlier fight. A load that returned early without touching the
  // list would leave size 1 and fail.
  CurrentFight::ForcedEnemiesJSON = Engine::JsonReader::Parse(R"([{"Class":"3"}])").value;
  shared->SetCurrentArenaLevel(21);
  Quenthal::Testing::LogCapture log;
  shared->LoadEnemiesToStoryLevel();
  EXPECT_TRUE(CurrentFight::ForcedEnemiesJSON.IsArray());
  EXPECT_EQ(CurrentFight::ForcedEnemiesJSON.Size(), 0u);
  EXPECT_TRUE(log.Contains("story level 21 has no opponents"));
}

// The lookup goes by the class's position in the roster, not by the "Class" value inside a record.
// With two records, positions 0 and 1 are found and a later one gives null.
TEST_F(Starters, ASavedHeroIsTheRecordAtItsClassPositionAndAShortRosterHasNone) {
  const Engine::JsonValue roster =
      Engine::JsonReader::Parse(R"([{"Class":"0","Name":"first"},{"Class":"4","Name":"second"}])").value;
  RosterSave::LendForThisRun(roster);
  const auto position = [](EnumClass c) { return Converters::GetIdInJSONByClass(c); };
  for (EnumClass c : {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage, EnumClass::Shinobi}) {
    const Engine::JsonValue record = SharedManager::GetCharacterJson(c);
    // The expected position is taken from the converter, so the test follows that mapping and does
    // not fix it.
    if (position(c) < 2)
      EXPECT_EQ(record, roster[static_cast<size_t>(position(c))]) << static_cast<int>(c);
    else
      EXPECT_TRUE(record.IsNull()) << static_cast<int>(c);
  }
}

// The forced player must be an object exactly when the class has a saved record, and the helper
// object made on the way must be gone a frame later.
TEST_F(Starters, ASingleFightsHeroIsWrittenFromItsRecordAndNoSpareModelStays) {
  for (EnumClass c : {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage, EnumClass::Shinobi}) {
    SCOPED_TRACE(static_cast<int>(c));
    // Read before the call, so the expectation comes from the save and not from what the call
    // leaves behind.
    const bool saved = !SharedManager::GetCharacterJson(c).IsNull();
    shared->SetPlayerForSingleFight(c);
    EXPECT_EQ(CurrentFight::ForcedPlayerJSON.IsObject(), saved);
    // A destroyed object leaves with a frame, so the helper is looked for only after one.
    host->Step();
    EXPECT_EQ(Engine::GameObject::Find("PlayerHelper"), nullptr) << "it would follow the player into every fight";
    EXPECT_EQ(shared->playerHelper.Get(), nullptr);
  }
  // The forced player is static and would otherwise carry over into whatever runs next.
  CurrentFight::ForcedPlayerJSON = {};
}

// Recorders take the place of the neighbours the starter calls: the queue place, the opponents and
// the ticket. The start only asks for the scene; the job handed to the scene manager does the
// rest, and the test runs that job by hand.
TEST_F(Starters, TheSurvivalTowerStartsAtARandomQueuePlaceWithItsRunAndSpendsATicket) {
  std::vector<int32_t> queueIds;
  int tickets = 0;
  NeighbourEntry<void(int32_t)> queue{StarterNeighbours::SetSurvivalTowerQueueId,
                                      [&](int32_t id) { queueIds.push_back(id); }};
  // Each opponent carries the index it was asked for, so the final list can be checked for order
  // as well as size.
  NeighbourEntry<Engine::JsonValue(int32_t)> enemy{StarterNeighbours::SurvivalTowerEnemyJSON, [](int32_t i) {
                                                     Engine::JsonValue record = Engine::JsonValue::MakeObject();
                                                     record.Set("index", Engine::JsonValue(i));
                                                     return record;
                                                   }};
  NeighbourEntry<void()> ticket{StarterNeighbours::SpendSurvivalTowerTicket, [&] { ++tickets; }};
  for (int32_t drawn : {0, 7}) {
    // The pass before leaves the flag set, and a start during a scene change is dropped, so the
    // second pass would do nothing.
    VARNScenesManager::IsWhileChangingScene = false;
    // Back to null, because the first pass leaves 50 opponents here and the null check below would
    // fail on them.
    CurrentFight::ForcedEnemiesJSON = Engine::JsonValue{};
    // One draw is queued for the two starts of this pass. The ids end as 0 and 7, so the dropped
    // start sets no queue place.
    random->PushInt(drawn);
    shared->StartSurvivalTower();
    EXPECT_TRUE(FightRequested());
    // A second start while the scene changes is dropped with its ticket.
    shared->StartSurvivalTower();
    // The ticket is spent and the run drawn only while the scene loads.
    EXPECT_TRUE(CurrentFight::ForcedEnemiesJSON.IsNull());
    // The ASSERT inside the helper leaves only the helper, not this test; a missing job is
    // reported and the loop goes on.
    RunLoadingJob();
  }
  // Four starts and two loading jobs give two queue places and two tickets.
  EXPECT_EQ(queueIds, (std::vector<int32_t>{0, 7}));
  EXPECT_EQ(tickets, 2);
  ASSERT_EQ(CurrentFight::ForcedEnemiesJSON.Size(), 50u);
  for (size_t i = 0; i < 50; ++i) EXPECT_EQ(CurrentFight::ForcedEnemiesJSON[i]["index"].AsInt(-1), int32_t(i));
  EXPECT_EQ(CurrentFight::CurrentGameType, GameType::SurvivalTower);
  EXPECT_EQ(CurrentFight::CurrentGameMode, GameMode::SinglePlayer);
}

// Checks where the week comes from, what the start does at once (seed, hero, game type, scene
// request) and what waits for the loading job (the entry and the opponents).
TEST_F(Starters, TheColosseumSeedsFromItsWeekAndItsLoadingJobSpendsAnEntryAndFillsTheRun) {
  std::vector<std::pair<int32_t, int32_t>> seeds;
  int entries = 0;
  NeighbourEntry<void(int32_t, int32_t)> seed{StarterNeighbours::SetupColosseumSeed,
                                              [&](int32_t week, int32_t day) { seeds.emplace_back(week, day); }};
  // The hero carries the week it was asked for, so the forced player shows which week the start
  // used.
  NeighbourEntry<Engine::JsonValue(int32_t)> hero{StarterNeighbours::ColosseumPlayerJSON, [](int32_t week) {
                                                    Engine::JsonValue record = Engine::JsonValue::MakeObject();
                                                    record.Set("week", Engine::JsonValue(week));
                                                    return record;
                                                  }};
  NeighbourEntry<Engine::JsonValue(int32_t)> enemy{StarterNeighbours::ColosseumEnemyJSON,
                                                   [](int32_t i) { return Engine::JsonValue(i); }};
  NeighbourEntry<void()> entry{StarterNeighbours::SpendColosseumEntry, [&] { ++entries; }};

  // No colosseum timer is set up yet, so the week is 0. The call seeds as well: it leaves the
  // first pair, week 0 and today, in the recorded seeds.
  EXPECT_EQ(SharedManager::GetWeekSeed(), 0);
  // The week is the colosseum leaderboard's highscore reset, not a week queue of that name.
  OPLUX::MultiplayerState::queues.emplace_back("colosseum");
  // Week 30 is a decoy: if the week were read from the queues, 30 would turn up in the seed and
  // the hero.
  OPLUX::MultiplayerState::queues.back().SetWeek(30);
  for (const char* name : {"league", "colosseum"}) {
    // The league timer goes in first with week 3, so the colosseum's 12 is found only by name, not
    // by taking the first timer.
    auto& timer = OPLUX::MultiplayerState::highscoreResetTimers.emplace_back(
        static_cast<int32_t>(OPLUX::MultiplayerState::highscoreResetTimers.size()));
    timer.Name = name;
    timer.SetWeek(std::string(name) == "league" ? 3 : 12);
  }

  CurrentFight::ForcedEnemiesJSON = Engine::JsonValue{};
  shared->StartCompetitiveGameMode();
  const int32_t today = Engine::DateTime::Now().DayOfYear();
  // The first pair is from the direct GetWeekSeed call above, the second from the start, which
  // finds week 12.
  EXPECT_EQ(seeds, (std::vector<std::pair<int32_t, int32_t>>{{0, today}, {12, today}}));
  EXPECT_EQ(CurrentFight::ForcedPlayerJSON["week"].AsInt(), 12);
  EXPECT_EQ(CurrentFight::CurrentGameType, GameType::Competitive);
  EXPECT_EQ(CurrentFight::CurrentGameMode, GameMode::SinglePlayer);
  EXPECT_TRUE(FightRequested());
  // The entry is spent and the run filled only while the scene loads.
  EXPECT_EQ(entries, 0);
  EXPECT_TRUE(CurrentFight::ForcedEnemiesJSON.IsNull());
  RunLoadingJob();
  EXPECT_EQ(entries, 1);
  ASSERT_EQ(CurrentFight::ForcedEnemiesJSON.Size(), 250u);
  // Each opponent is just its own index, so the last of 250 reads 249.
  EXPECT_EQ(CurrentFight::ForcedEnemiesJSON[249].AsInt(), 249);
}

// A colosseum timer that has no week yet (its stored week reads -1) runs
// week 0's hero and chain, the hero's class included.
TEST_F(Starters, AColosseumTimerWithoutItsWeekYetRunsWeekZerosHeroAndChain) {
  std::vector<std::pair<int32_t, int32_t>> seeds;
  std::vector<int32_t> heroWeeks;
  NeighbourEntry<void(int32_t, int32_t)> seed{StarterNeighbours::SetupColosseumSeed,
                                              [&](int32_t week, int32_t day) { seeds.emplace_back(week, day); }};
  NeighbourEntry<Engine::JsonValue(int32_t)> hero{StarterNeighbours::ColosseumPlayerJSON, [&](int32_t week) {
                                                    heroWeeks.push_back(week);
                                                    return Engine::JsonValue::MakeObject();
                                                  }};
  auto& timer = OPLUX::MultiplayerState::highscoreResetTimers.emplace_back(
      static_cast<int32_t>(OPLUX::MultiplayerState::highscoreResetTimers.size()));
  timer.Name = "colosseum";
  // Guards the premise: if a new timer came with a week, the checks below would no longer cover
  // this case.
  ASSERT_EQ(timer.Week(), -1);
  // A clock that stands still: midnight does not pass between the start and
  // the check. March 5th is the year's 64th day.
  const Engine::DateTime noon(2027, 3, 5, 12, 0, 0, Engine::DateTimeKind::Utc);
  Engine::DateTime::SetClock(std::make_shared<Engine::ManualWallClock>(noon.Ticks()));

  shared->StartCompetitiveGameMode();
  EXPECT_EQ(seeds, (std::vector<std::pair<int32_t, int32_t>>{{0, 64}}));
  EXPECT_EQ(heroWeeks, std::vector<int32_t>{0});
  // Puts the clock back for later tests. The checks since it was set are EXPECTs, which do not
  // leave the test, so this line is reached even when one of them fails.
  Engine::DateTime::SetClock(nullptr);
}

// Follows one effect of each kind from trigger to end: no change in the triggering frame, the
// slowed scale from the next one, and the earlier scale back after the delay and the duration.
TEST_F(Starters, SlowMotionSlowsTheGameFromTheNextFrameAndComesBackInRealTime) {
  struct Case {
    const char* name;
    bool onDie;
    float delay, duration;
  };
  // Set before the first trigger, because a state reads these switches once and keeps them.
  remote.remote["_GAME_USE_SLOW_MOTION_EFFECT_ON_SKILL_HIT"] = "true";
  remote.remote["_GAME_USE_SLOW_MOTION_EFFECT_ON_DIE"] = "true";
  // The state's own start sets the time scale; the effect starts after it.
  host->Step();
  for (const Case& c : {Case{"skill hit", false, 0.21f, 0.6f}, Case{"death", true, 0.2625f, 0.75f}}) {
    SCOPED_TRACE(c.name);
    // Starting from 0.5 instead of 1 shows that the slowed scale is a share of the earlier one,
    // 0.01 * 0.5 = 0.005, and that the end restores 0.5 and not a fixed 1.
    Engine::Time::SetTimeScale(0.5f);
    shared->SlowMotionEffect(c.onDie);
    EXPECT_TRUE(shared->isWhileSlowMotionEffect);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.5f);
    host->Step();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.005f);
    // A second trigger meanwhile is dropped.
    shared->SlowMotionEffect(!c.onDie);
    // The dropped trigger is of the other kind, with another duration, so a restart would show
    // here: 0.75 in place of 0.6, or the reverse.
    EXPECT_FLOAT_EQ(shared->slowMotionEffectTime, c.duration);
    // Still slowed just before the end, whatever the slowed game clock did.
    host->StepSeconds(c.delay + c.duration - 0.15f);
    EXPECT_TRUE(shared->isWhileSlowMotionEffect);
    EXPECT_LT(Engine::Time::TimeScale(), 0.5f);
    host->StepSeconds(0.3);
    EXPECT_FALSE(shared->isWhileSlowMotionEffect);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.5f);
  }
}

// Goes through the reasons for no effect in turn: no switch set, a switch set too late for this
// state, and a single-player tower fight. The last call shows the effect does start once none
// applies.
TEST_F(Starters, SlowMotionStaysOffWhenSwitchedOffOrInASinglePlayerTowerFight) {
  shared->SlowMotionEffect(false);
  shared->SlowMotionEffect(true);
  EXPECT_FALSE(shared->isWhileSlowMotionEffect);

  remote.remote["_GAME_USE_SLOW_MOTION_EFFECT_ON_DIE"] = "true";
  // The switches were read once: the death's stays off for this state.
  shared->SlowMotionEffect(true);
  EXPECT_FALSE(shared->isWhileSlowMotionEffect);

  // A new state reads the switches afresh and finds the death's on, so the refusal that follows is
  // down to the fight and not the switch.
  SharedManager* fresh = Engine::GameObject::Create("Fresh")->AddComponent<SharedManager>();
  CurrentFight::CurrentGameType = GameType::SurvivalTower;
  CurrentFight::CurrentGameMode = GameMode::SinglePlayer;
  fresh->SlowMotionEffect(true);
  EXPECT_FALSE(fresh->isWhileSlowMotionEffect);
  // Only the mode changes, and the effect starts: the tower alone does not hold it back, the tower
  // in single player does.
  CurrentFight::CurrentGameMode = GameMode::MultiPlayer;
  fresh->SlowMotionEffect(true);
  EXPECT_TRUE(fresh->isWhileSlowMotionEffect);
}

// The saved counter goes up by one per grant. Counts 0 to 50 are granted, which makes 51 grants;
// at 51 the request is refused and the counter stays.
TEST_F(Starters, TheReducedOpponentTeamIsGrantedFiftyOneTimesWithTheDefaults) {
  VARNSaveLoadManager& saves = VARNSaveLoadManager::Instance();
  for (int i = 0; i < 51; ++i) ASSERT_TRUE(shared->HandleAvailableToReduceAmountOfEnemies()) << i;
  EXPECT_EQ(saves.GetIntFromCore(SharedManager::ReducedOpponentTeamsKey, -1), 51);
  EXPECT_FALSE(shared->HandleAvailableToReduceAmountOfEnemies());
  EXPECT_EQ(saves.GetIntFromCore(SharedManager::ReducedOpponentTeamsKey, -1), 51);

  // With the count back at 0 the limit cannot be the cause, so the refusal below comes from the
  // remote switch. A refusal leaves the count at 0.
  saves.SetIntFromCore(SharedManager::ReducedOpponentTeamsKey, 0);
  remote.remote["_GAME_ONE_CHARACTER_CHOSE"] = "false";
  EXPECT_FALSE(shared->HandleAvailableToReduceAmountOfEnemies());
  EXPECT_EQ(saves.GetIntFromCore(SharedManager::ReducedOpponentTeamsKey, -1), 0);
}

// The scripted numbers fix the order of the draws; swapping two draws in the code would move a
// value into the wrong field.
TEST_F(Starters, OfflineDrawsComeInOrderAndGiveThePlayerMoreHpAndFewerHits) {
  // The fractions pick a place in each range: 0 gives the low end 1 for the first power, 1 the
  // high end 100 for the second, and 0.5 the middle, 1750 HP.
  random->PushValues({0.0f, 1.0f, 0.5f});
  random->PushInts({123, 45, 18});
  const SharedManager::OfflineFightDraws draws = SharedManager::DrawOfflineFight();
  EXPECT_FLOAT_EQ(draws.power1, 1);
  EXPECT_FLOAT_EQ(draws.power2, 100);
  EXPECT_EQ(draws.trophies, 123);
  EXPECT_EQ(draws.passedLevel, 45);
  EXPECT_FLOAT_EQ(draws.forceHp, 1750);
  EXPECT_EQ(draws.forceHits, 18);
  // The player gets a tenth more than the drawn HP: 1750 * 1.1 = 1925. From 18 drawn hits he gets
  // 10 or 17, depending on the flag.
  EXPECT_FLOAT_EQ(draws.PlayerHp(), 1925);
  EXPECT_EQ(draws.PlayerHits(true), 10);
  EXPECT_EQ(draws.PlayerHits(false), 17);
}

// The first half enters the offline mode and checks both fighters; the second launches again while
// that mode is still on and looks for any trace of it.
TEST_F(Starters, OfflineModeIsEnteredOnceAndASecondLaunchChangesNothing) {
  // power1, power2, forceHp 1750; trophies 123, passed level 45, 18 hits.
  random->PushValues({0.0f, 1.0f, 0.5f});
  random->PushInts({123, 45, 18});
  SharedManager::TryHero(EnumClass::Archer);
  // The trial's hero: the chosen class with a tenth more HP, spread over 10
  // hits; the opponent the drawn HP over the drawn hits.
  const Engine::JsonValue& hero = CurrentFight::ForcedPlayerJSON;
  EXPECT_EQ(hero["Class"].AsInt(-1), static_cast<int32_t>(EnumClass::Archer));
  EXPECT_FLOAT_EQ(hero["HP"].AsFloat(), 1925);
  EXPECT_FLOAT_EQ(hero["MAX_HP"].AsFloat(), 1925);
  // HP over hits: 1925 / 10 = 192.5 for the hero, and 1750 / 18, about 97.22, for the opponent.
  EXPECT_FLOAT_EQ(hero["DMG"].AsFloat(), 192.5f);
  const Engine::JsonValue& opponent = CurrentFight::ForcedEnemyJSON;
  EXPECT_FLOAT_EQ(opponent["HP"].AsFloat(), 1750);
  EXPECT_NEAR(opponent["DMG"].AsFloat(), 1750.0f / 18, 0.01f);
  EXPECT_TRUE(SharedManager::IsOfflineGameMode);
  EXPECT_TRUE(SharedManager::IsLaunchingOfflineGameMode);
  EXPECT_TRUE(SharedManager::IsTraining);
  EXPECT_FALSE(CurrentFight::IsOldQuickFight);
  EXPECT_EQ(CurrentFight::CurrentGameMode, GameMode::SinglePlayer);
  EXPECT_EQ(CurrentFight::CurrentGameType, GameType::QuickMatch);
  EXPECT_TRUE(FightRequested());
  EXPECT_EQ(scenes->intro, TransitionType::BackgroundIn);

  // The flag and the game type are moved away from what a launch would set, so a second launch
  // that went through would show in both.
  VARNScenesManager::IsWhileChangingScene = false;
  CurrentFight::CurrentGameType = GameType::ArenaBattle;
  random->PushValues({0.1f, 0.2f, 0.3f});
  random->PushInts({11, 12, 17});
  SharedManager::LaunchOfflineMode(false, false, EnumClass::Count);
  EXPECT_TRUE(SharedManager::IsTraining);
  EXPECT_EQ(CurrentFight::CurrentGameType, GameType::ArenaBattle);
  EXPECT_FALSE(VARNScenesManager::IsWhileChangingScene);
  // All three values and all three ints are still queued, so the second launch stopped before
  // drawing a fight.
  EXPECT_EQ(random->PendingValues(), 3u);
  EXPECT_EQ(random->PendingInts(), 3u);
}

// A launch without a central state asks for no scene; it waits for the loaded event and goes on
// from there.
TEST_F(Starters, OfflineModeChosenBeforeTheStateLoadedStartsOnceItHas) {
  Engine::Object::Destroy(shared->GetGameObject());
  // The frame lets the destroyed object go. From here on shared points to a destroyed component
  // and must not be used.
  host->Step();
  ASSERT_EQ(SharedManager::Instance(), nullptr);
  SharedManager::LaunchOfflineMode(false, false, EnumClass::Count);
  EXPECT_FALSE(VARNScenesManager::IsWhileChangingScene);
  // Raised by hand, with no new state created, so the waiting launch depends on the event alone.
  SharedManager::OnSharedManagerLoaded.Raise();
  EXPECT_TRUE(FightRequested());
  EXPECT_EQ(scenes->intro, TransitionType::BackgroundIn);
}

// The gold stays owed until the popup has appeared: a popup that never
// shows keeps it for the next return.
TEST_F(Starters, TheOfflineGoldIsPaidAndClearedOnlyAsItsPopupAppears) {
  VARNSaveLoadManager& saves = VARNSaveLoadManager::Instance();
  auto* popups = Engine::GameObject::Create("Popups")->AddComponent<VARNPopupManager>();
  shared->HandleOfflineTrainingReward();
  EXPECT_TRUE(popups->Queue().empty()) << "nothing owed, no popup";

  saves.SetInt(SharedManager::OfflineGoldKey, 250);
  shared->HandleOfflineTrainingReward();
  ASSERT_EQ(popups->Queue().size(), 1u);
  EXPECT_EQ(popups->Queue().front().PopupType, EnumPopup::GoldReceived);
  // Drops the popup without running its callback, which is the step that pays.
  popups->Clear();
  EXPECT_EQ(saves.GetInt(SharedManager::OfflineGoldKey, -1), 250) << "a dropped popup pays nothing and keeps the gold";

  const float gold = shared->Gold();
  shared->HandleOfflineTrainingReward();
  ASSERT_EQ(popups->Queue().size(), 1u);
  // A copy of the callback, called directly in place of showing the popup, and a second time
  // below.
  const PopupAction::Action appeared = popups->Queue().front().Callback;
  const size_t saved = data->saveRequests.size();
  appeared();
  EXPECT_FLOAT_EQ(shared->Gold(), gold + 250);
  EXPECT_EQ(saves.GetInt(SharedManager::OfflineGoldKey, -1), 0);
  // A save must be asked for in the same step as the payout, so the new gold and the cleared debt
  // are not left in memory alone.
  EXPECT_GT(data->saveRequests.size(), saved);
  // Paid once: the same step again finds nothing owed.
  appeared();
  EXPECT_FLOAT_EQ(shared->Gold(), gold + 250);
}

// Drives single steps by hand first, with the earlier values set directly, then lets a whole
// effect record and restore them itself.
TEST_F(Starters, SlowMotionStepsTheTimeScaleAndTheCameraBetweenItsStartAndTheEarlierValues) {
  auto* cameraObject = Engine::GameObject::Create("FightCamera");
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  cameraObject->AddComponent<GamePlayCameraManager>();
  camera->SetOrthographicSize(400);
  shared->timeScaleBefore = 0.8f;
  shared->orthoBefore = 400;
  // The slowed scale is a hundredth of the earlier one: 0.01 * 0.8 = 0.008.
  const float start = 0.01f * 0.8f;
  struct Case {
    float v;
    bool zoom;
    float timeScale, size;
  };
  // The step runs from the start at v = 0 to the earlier value at v = 1. Halfway, the scale is
  // 0.008 + 0.792 * 0.5 = 0.404, and the zoomed camera is at 365, between 330 and 400. Without the
  // zoom the size stays 400.
  for (const Case& c : {Case{0, false, start, 400}, Case{1, false, 0.8f, 400}, Case{0, true, start, 330},
                        Case{0.5f, true, start + (0.8f - start) * 0.5f, 365}, Case{1, true, 0.8f, 400}}) {
    SCOPED_TRACE(std::to_string(c.v) + (c.zoom ? " with the zoom" : ""));
    // Puts the size back, so a case without the zoom cannot pass or fail on what the case before
    // left.
    camera->SetOrthographicSize(400);
    shared->useOrthoWhileSlowMotionEffect = c.zoom;
    shared->SlowMotionStep(c.v, start);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), c.timeScale);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.size);
  }

  // The effect itself records the camera and switches its zoom off.
  remote.remote["_GAME_USE_SLOW_MOTION_EFFECT_ON_SKILL_HIT"] = "true";
  // The state's own start sets the time scale in its first frame; it has to be over before the
  // test sets its own.
  host->Step();
  Engine::Time::SetTimeScale(1);
  camera->SetOrthographicSize(420);
  // Switched on so that the effect's switching it off can be seen.
  shared->useOrthoWhileSlowMotionEffect = true;
  shared->SlowMotionEffect(false);
  EXPECT_FALSE(shared->useOrthoWhileSlowMotionEffect);
  host->Step();
  EXPECT_FLOAT_EQ(shared->orthoBefore, 420);
  // Longer than the skill hit's 0.21 + 0.6 = 0.81 seconds, so the effect is over and both values
  // must be back.
  host->StepSeconds(1.2);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 420);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
}

}  // namespace

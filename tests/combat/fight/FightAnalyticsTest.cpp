// The fight's analytics on a test host: what "level_start" reports of the
// party and the opponents, what "level_end" and each "level_end_unit"
// report at the result, the play counters the result moves, the time a
// pause takes off the fight's duration, and the trace's lines of them.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "combat/ai/AIDifficulty.h"
#include "combat/fight/FightTrace.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/records/StoryManager.h"
#include "combat/rig/SkeletonController.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "engine/text/DateTime.h"
#include "engine/text/WallClock.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/FightTestScene.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/TutorialProgressFake.h"
#include "tests/support/WornPiece.h"

namespace {

using namespace Quenthal;
using PM::PropertyValue;
using Testing::WearTestPiece;

// The instant the manual wall clock starts from. No test here checks the date itself; what counts
// is how far a test advances the clock from it.
const Engine::DateTime kFightDay(2026, 3, 5, 14, 0, 0);

// A story fight scene with the analytics layer and a recorder of what it
// sends, on a wall clock that moves only when told. The manager either runs
// its start (Begin) or stands still with its fighters as set (Hold).
class FightAnalytics : public ::testing::Test {
 protected:
  // The members are built before this body runs, so host and clock are ready to use. The run-wide
  // reset comes before the scene, the clock, the game mode and the story level are set up, so that
  // nothing it clears can take these with it.
  FightAnalytics() {
    Engine::RunWideState::Reset();
    Engine::GameObject* managers = Testing::BuildFightTestScene(host);
    popups = managers->GetComponent<VARNPopupManager>();
    back = managers->GetComponent<VARNBackButtonManager>();
    scenes = managers->AddComponent<VARNScenesManager>();
    Engine::GameObject::Create("ExponeaManager")->AddComponent<ExponeaManager>();
    // The clock is handed to Engine::DateTime as a whole rather than to this fixture's fight, so
    // it stays in force until the destructor takes it out.
    Engine::DateTime::SetClock(clock);
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    GameManager::CurrentGameType = GameType::ArenaBattle;
    StoryManager::SetLastPassedLevelMain(5);
  }
  // This body runs while host and its scene still exist, so the scene manager can be told to stop
  // before anything is torn down. Handing back a null clock and resetting the run-wide state keep
  // this test's time, mode and counters from reaching the next one.
  ~FightAnalytics() override {
    scenes->StopChangingScenes();
    Engine::DateTime::SetClock(nullptr);
    Engine::RunWideState::Reset();
  }

  // The manager with its HUDs; heroes and opponents are added after.
  void NewFight() { fight = Testing::AddFightTestManager(host); }
  // The fight as set, its own start held back.
  void Hold() { fight->SetEnabled(false); }
  // The fight's start runs until the countdown has ended.
  void Begin() {
    // The loop gives the start at most 500 frames of 0.02 s, ten seconds of game time, so a fight
    // that never starts fails instead of hanging. A failed ASSERT leaves only this helper; the
    // calling test goes on after it.
    host.Step();
    for (int i = 0; i < 500 && !fight->IsGameStarted(); ++i) host.Step();
    ASSERT_TRUE(fight->IsGameStarted());
  }

  // A hero of that class; the first one is the active one.
  CharacterBase* Hero(EnumClass heroClass, EnumSkeleton body = EnumSkeleton::HumanMale) {
    // Read before the new fighter is added, because adding one may change Player. For the first
    // hero the handle is empty, and whatever the helper has set up stands.
    const Engine::Handle<CharacterBase> active = fight->Player;
    CharacterBase* hero = Testing::AddFightTestFighter(*fight, -400, false, body);
    hero->Skeleton->Type = heroClass;
    // Other races' rigs come from downloaded art the test lacks: this one is
    // built human and given the body it stands for.
    hero->Skeleton->SkeletonType = body;
    // Later heroes join the party without taking over: the flag is cleared and Player goes back to
    // the first hero. Heroes are therefore reported in the order of the Hero calls, which the
    // position checks and the unit indexes rely on.
    if (active) {
      hero->IsMainCharacter = false;
      fight->Player = active;
    }
    return hero;
  }
  CharacterBase* Opponent(AIDifficulty difficulty = AIDifficulty::Medium) {
    // Opponents stand at 400, facing the party's side at -400. Their difficulty is the input of
    // the reported ai_level.
    CharacterBase* opponent = Testing::AddFightTestFighter(*fight, 400, true, EnumSkeleton::OrcMale);
    opponent->MyDifficulty = difficulty;
    return opponent;
  }

  // Weapon, shield, helmet and armor, each numbered from base.
  static void Equip(CharacterBase& hero, int32_t base) {
    using R = EnumItemRarity;
    using T = EnumItemType;
    // The base gives each piece its level and its value, while the last argument is its quantity.
    // With base 1 the weapon has level 1 and value 10, the shield 2 and 100, the helmet 3 and 200,
    // the armor 4 and 300. The quantities are 1 to 4 for any base, so with base 1 levels and
    // quantities look alike; the mage's and the shinobi's pieces tell them apart.
    const auto f = static_cast<float>(base);
    hero.Weapon = WearTestPiece<WeaponController>(hero, T::Weapon, R::Epic, base, f * 10, 1);
    hero.Shield = WearTestPiece<ShieldController>(hero, T::AdditionalGear, R::Rare, base + 1, f * 100, 2);
    hero.SetItem(T::Helmet, WearTestPiece<ArmorController>(hero, T::Helmet, R::Common, base + 2, f * 200, 3));
    hero.SetItem(T::Armor, WearTestPiece<ArmorController>(hero, T::Armor, R::Legendary, base + 3, f * 300, 4));
  }

  // The own properties of the last event of that name; empty when none.
  PM::PropertyMap Sent(const char* name) const {
    // The latest event of the name is taken, so a test that plays several fights in a loop reads
    // the one it has just reported.
    const Testing::AnalyticsRecorder::Event* event = recorder.Last(name);
    return event ? event->own : PM::PropertyMap{};
  }
  // An absent key yields a marker text, whereas a key sent without a value yields a null
  // PropertyValue. An expectation of PropertyValue() therefore proves that the key was sent and
  // was null.
  static PropertyValue Value(const PM::PropertyMap& sent, const char* key) {
    const PropertyValue* value = sent.Find(key);
    return value ? *value : PropertyValue("<missing>");
  }

  // Declared first because the members below are built in order and the save fake takes the host.
  // It is also destroyed last, after everything that uses it.
  Engine::TestHost host{{.frameTime = 0.02f}};
  // The story progress lives in the save.
  Testing::CloudSaveCore cloud{host};
  Testing::AnalyticsRecorder recorder;
  Testing::RemoteParametersFake remote;
  Testing::TutorialProgressFake tutorials{true, true};
  // Shared, since Engine::DateTime is given the same clock. Stepping the host does not move it, so
  // frames and wall-clock seconds are controlled separately.
  std::shared_ptr<Engine::ManualWallClock> clock = std::make_shared<Engine::ManualWallClock>(kFightDay.Ticks());
  VARNPopupManager* popups = nullptr;
  VARNBackButtonManager* back = nullptr;
  VARNScenesManager* scenes = nullptr;
  // Null until NewFight. Hero, Opponent, Hold and Begin dereference it, so NewFight has to come
  // first in each test.
  GameManager* fight = nullptr;
};

// ---- the start ----

TEST_F(FightAnalytics, TheStartReportsEachHerosItemsUnderItsClassAndItsPlaceInTheParty) {
  NewFight();
  CharacterBase* warrior = Hero(EnumClass::WeaponShield);
  CharacterBase* mage = Hero(EnumClass::Mage, EnumSkeleton::OrcMale);
  Equip(*warrior, 1);
  // A mage's off-hand is its additional gear; it wears no helmet.
  mage->Weapon = WearTestPiece<WeaponController>(*mage, EnumItemType::Weapon, EnumItemRarity::Basic, 7, 77, 5);
  // The gear goes into the item table rather than into the Shield field the warrior uses. Both are
  // reported as the offhand, and the gear's 88 counts as the mage's hp.
  mage->SetItem(EnumItemType::AdditionalGear,
                WearTestPiece<ArmorController>(*mage, EnumItemType::AdditionalGear, EnumItemRarity::Mythic, 8, 88, 6));
  Opponent();
  Hold();
  // Called directly on the held manager, so the report reflects the fighters exactly as set above,
  // with no frame of the fight run in between.
  fight->ExponeaStartGame();

  const PM::PropertyMap start = Sent("level_start");
  EXPECT_EQ(Value(start, "warrior_dmg"), PropertyValue(10.0f));
  // The hp is the sum of shield, helmet and armor, 600 here; the weapon's 10 goes into the damage
  // alone.
  EXPECT_EQ(Value(start, "warrior_hp"), PropertyValue(100.0f + 200.0f + 300.0f));
  EXPECT_EQ(Value(start, "warrior_items_level"), PropertyValue(1 + 2 + 3 + 4));
  EXPECT_EQ(Value(start, "warrior_item_quantity"), PropertyValue("weapon: 1 - offhand: 2 - helmet: 3 - armor: 4"));
  EXPECT_EQ(Value(start, "warrior_talisman"), PropertyValue()) << "no talisman without the talismans";
  EXPECT_EQ(Value(start, "warrior_talisman_level"), PropertyValue(0));
  EXPECT_EQ(Value(start, "warrior_position"), PropertyValue(1));
  EXPECT_EQ(Value(start, "warrior_skin"), PropertyValue("Human"));
  EXPECT_EQ(Value(start, "mage_dmg"), PropertyValue(77.0f));
  EXPECT_EQ(Value(start, "mage_hp"), PropertyValue(88.0f)) << "the gear, and nothing for the missing pieces";
  // Pieces that are not worn keep their label with nothing behind it, so the text has the same
  // four parts for every hero.
  EXPECT_EQ(Value(start, "mage_item_quantity"), PropertyValue("weapon: 5 - offhand: 6 - helmet:  - armor: "));
  EXPECT_EQ(Value(start, "mage_position"), PropertyValue(2));
  EXPECT_EQ(Value(start, "mage_skin"), PropertyValue("Orc"));
  EXPECT_FALSE(start.Contains("archer_dmg")) << "no archer plays";
  EXPECT_EQ(Value(start, "player_count"), PropertyValue(2));
  // The total does not follow from the items, which give 600 and 88: it is the hit points of the
  // two test fighters themselves.
  EXPECT_EQ(Value(start, "player_total_hp"), PropertyValue(2000.0f));
  EXPECT_EQ(Value(start, "enemy_count"), PropertyValue(1));
  EXPECT_EQ(Value(start, "game_mode"), PropertyValue("ArenaBattle"));
  EXPECT_EQ(Value(start, "potion"), PropertyValue("None"));
}

// Both classes report under the paladin keys, and the shinobi, added second, replaces the
// paladin's figures. The damage of 10 gives way to 999, and the hp of 600 to 0 because the shinobi
// wears nothing but a weapon.
TEST_F(FightAnalytics, APaladinThenAShinobiReportTheShinobisItemsAsThePaladins) {
  NewFight();
  Equip(*Hero(EnumClass::Paladin), 1);
  CharacterBase* shinobi = Hero(EnumClass::Shinobi);
  shinobi->Weapon = WearTestPiece<WeaponController>(*shinobi, EnumItemType::Weapon, EnumItemRarity::Epic, 9, 999, 1);
  Opponent();
  Hold();
  fight->ExponeaStartGame();

  const PM::PropertyMap start = Sent("level_start");
  EXPECT_EQ(Value(start, "paladin_dmg"), PropertyValue(999.0f));
  EXPECT_EQ(Value(start, "paladin_items_level"), PropertyValue(9));
  EXPECT_EQ(Value(start, "paladin_hp"), PropertyValue(0.0f));
  // Their places are kept, but the event sends those of six classes only.
  EXPECT_FALSE(start.Contains("paladin_position"));
  EXPECT_FALSE(start.Contains("paladin_skin"));
}

TEST_F(FightAnalytics, TheAiLevelIsTheOpponentsMeanAndAClanFightSendsNone) {
  struct Case {
    const char* name;
    GameType type;
    std::vector<AIDifficulty> opponents;
    PropertyValue aiLevel;
  };
  // Difficulties are averaged as numbers without rounding: very easy and insane add up to 7, and
  // half of that is 3.5. With no opponents the result is 0, not a division by zero, and a clan
  // fight sends the key with a null.
  const Case cases[] = {
      {"one medium opponent", GameType::ArenaBattle, {AIDifficulty::Medium}, 4.0f},
      {"very easy and insane", GameType::ArenaBattle, {AIDifficulty::VeryEasy, AIDifficulty::Insane}, 3.5f},
      {"no opponent at all", GameType::ArenaBattle, {}, 0.0f},
      {"a clan fight", GameType::ClanFight, {AIDifficulty::Hard}, PropertyValue()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the manager is made, so the whole round runs under the type of its case. Each
    // round adds a new manager beside the held ones, and fight points to the newest.
    GameManager::CurrentGameType = c.type;
    NewFight();
    Hero(EnumClass::Archer);
    for (AIDifficulty difficulty : c.opponents) Opponent(difficulty);
    Hold();
    fight->ExponeaStartGame();
    EXPECT_EQ(Value(Sent("level_start"), "ai_level"), c.aiLevel);
  }
}

TEST_F(FightAnalytics, ADummyFightReportsNothingAndMovesNoCounter) {
  GameManager::CurrentGameType = GameType::Dummy;
  NewFight();
  Hero(EnumClass::WeaponShield);
  Opponent();
  Hold();
  fight->ExponeaStartGame();
  fight->ExponeaFinishGame(true);
  // An empty list covers the start and the result at once. The counters are checked as well
  // because they could move without an event being sent.
  EXPECT_TRUE(recorder.Events().empty());
  EXPECT_EQ(ExponeaManager::matches_total(), 0);
  EXPECT_EQ(ExponeaManager::wins_total(), 0);
}

// ---- the result ----

TEST_F(FightAnalytics, EachHeroSendsItsItemsAndTheUsesAndPointsOfItsFirstTwoSkills) {
  NewFight();
  CharacterBase* warrior = Hero(EnumClass::WeaponShield);
  CharacterBase* archer = Hero(EnumClass::Archer);
  Equip(*warrior, 1);
  // The two lists run in parallel: the count at an index belongs to the skill type at the same
  // index. The points are looked up by skill type in the map, so Charge pairs 3 uses with 4
  // points.
  SkeletonController& two = *warrior->Skeleton;
  two.SkillsTypesList = {EnumSkillType::Charge, EnumSkillType::PowerField};
  two.SkillsCountList = {3, 1};
  warrior->SkillsDistributedPoints = std::map<EnumSkillType, int32_t>{{EnumSkillType::Charge, 4},
                                                                      {EnumSkillType::PowerField, -1}};
  SkeletonController& one = *archer->Skeleton;
  one.SkillsTypesList = {EnumSkillType::SuperShot};
  one.SkillsCountList = {2};
  archer->SkillsDistributedPoints = std::map<EnumSkillType, int32_t>{{EnumSkillType::SuperShot, 5}};
  // Zero hit points at the result is what makes the archer count as killed. The kills it made are
  // a separate figure and are still reported.
  archer->HP = 0;
  archer->char_kills = 2;
  Opponent();
  Hold();
  fight->ExponeaStartGame();
  fight->ExponeaFinishGame(false);

  const std::vector<const Testing::AnalyticsRecorder::Event*> units = recorder.Named("level_end_unit");
  // An ASSERT, since units[0] and units[1] are read right after it.
  ASSERT_EQ(units.size(), 2u);
  const PM::PropertyMap& w = units[0]->own;
  EXPECT_EQ(Value(w, "type"), PropertyValue("Warrior"));
  EXPECT_EQ(Value(w, "weapon_value"), PropertyValue(10.0f));
  EXPECT_EQ(Value(w, "weapon_rarity"), PropertyValue("Epic"));
  EXPECT_EQ(Value(w, "helmet_level"), PropertyValue(3));
  EXPECT_EQ(Value(w, "armor_value"), PropertyValue(300.0f));
  EXPECT_EQ(Value(w, "offhand_value"), PropertyValue(100.0f));
  EXPECT_EQ(Value(w, "offhand_level"), PropertyValue(2));
  EXPECT_EQ(Value(w, "offhand_rarity"), PropertyValue("Rare"));
  EXPECT_EQ(Value(w, "ability_primary_count"), PropertyValue(3));
  EXPECT_EQ(Value(w, "ability_primary_level"), PropertyValue(4));
  EXPECT_EQ(Value(w, "ability_secondary_count"), PropertyValue(1));
  // A negative number of points is sent as it is, not raised to zero.
  EXPECT_EQ(Value(w, "ability_secondary_level"), PropertyValue(-1));
  EXPECT_EQ(Value(w, "char_killed"), PropertyValue(false));

  // One skill slot: two values and two nulls.
  const PM::PropertyMap& a = units[1]->own;
  EXPECT_EQ(Value(a, "type"), PropertyValue("Archer"));
  EXPECT_EQ(Value(a, "ability_primary_count"), PropertyValue(2));
  EXPECT_EQ(Value(a, "ability_primary_level"), PropertyValue(5));
  EXPECT_EQ(Value(a, "ability_secondary_count"), PropertyValue());
  EXPECT_EQ(Value(a, "ability_secondary_level"), PropertyValue());
  EXPECT_EQ(Value(a, "helmet_value"), PropertyValue()) << "no helmet worn";
  EXPECT_EQ(Value(a, "char_kills"), PropertyValue(2));
  EXPECT_EQ(Value(a, "char_killed"), PropertyValue(true));

  const PM::PropertyMap end = Sent("level_end");
  EXPECT_EQ(Value(end, "result"), PropertyValue("Loss"));
  // The full list fixes the order too: the match's own result goes out once, before the events of
  // its heroes, which follow in party order.
  EXPECT_EQ(recorder.Names(),
            (std::vector<std::string>{"level_start", "level_end", "level_end_unit", "level_end_unit"}));
}

TEST_F(FightAnalytics, AWinAndALossMoveTheMatchCountersAndAStoryWinEndsTheAttempts) {
  struct Case {
    const char* name;
    bool won;
    int32_t wins, losses, winStreak, bestStreak, lossStreak, attempts;
  };
  // From 3 wins, 2 losses, a win streak of 4 (best 4), no loss streak and
  // one story attempt before this fight.
  const Case cases[] = {
      {"a win", true, 4, 2, 5, 5, 0, -1},
      {"a loss", false, 3, 3, 0, 4, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Everything is set again in each round, because the counters outlive a fight. From these
    // values a win gives 4 wins and a streak of 5, which also becomes the best; a loss gives 3
    // losses, drops the streak to 0 and leaves the best at 4.
    ExponeaManager::Setwins_total(3);
    ExponeaManager::Setlosses_total(2);
    ExponeaManager::Setmatches_total(5);
    ExponeaManager::Setwin_streak(4);
    ExponeaManager::Setbest_win_streak(4);
    ExponeaManager::Setloss_streak(0);
    ExponeaManager::Setconsecutive_attempts(1);
    NewFight();
    Hero(EnumClass::WeaponShield);
    Opponent();
    Hold();
    fight->ExponeaStartGame();
    EXPECT_EQ(Value(Sent("level_start"), "consecutive_attempts"), PropertyValue(2)) << "the start counts an attempt";
    fight->ExponeaFinishGame(c.won);
    EXPECT_EQ(ExponeaManager::wins_total(), c.wins);
    EXPECT_EQ(ExponeaManager::losses_total(), c.losses);
    EXPECT_EQ(ExponeaManager::matches_total(), 6);
    EXPECT_EQ(ExponeaManager::win_streak(), c.winStreak);
    EXPECT_EQ(ExponeaManager::best_win_streak(), c.bestStreak);
    EXPECT_EQ(ExponeaManager::loss_streak(), c.lossStreak);
    // The start raised the attempts from 1 to 2. A loss leaves them there, while a story win sets
    // them to -1.
    EXPECT_EQ(ExponeaManager::consecutive_attempts(), c.attempts);
    EXPECT_EQ(Value(Sent("level_end"), "result"), PropertyValue(c.won ? "Won" : "Loss"));
  }
}

// ---- a whole fight ----

TEST_F(FightAnalytics, APauseOfThirtySecondsShortensTheFightsDurationByThirtySeconds) {
  NewFight();
  Hero(EnumClass::WeaponShield);
  Opponent();
  Begin();
  // This test runs the manager's real start instead of holding it, so the event comes from the
  // fight itself and not from a call in the test.
  ASSERT_EQ(recorder.Named("level_start").size(), 1u) << "sent as the countdown starts";

  clock->AdvanceTicks(Engine::TimeSpan::TicksPerSecond * 40);
  fight->ClickPause();
  ASSERT_TRUE(fight->isGamePaused);
  // The pause flag is set at once, but the popup needs some frames to appear. The clock is moved
  // on only when it is there, so the 30 seconds fall wholly within the pause.
  for (int i = 0; i < 100 && popups->NumberOfVisiblePopups() == 0; ++i) host.Step();
  ASSERT_EQ(popups->NumberOfVisiblePopups(), 1);
  clock->AdvanceTicks(Engine::TimeSpan::TicksPerSecond * 30);
  // Played on: the pause popup goes and the fight goes on.
  back->PerformBack();
  for (int i = 0; i < 100 && fight->isGamePaused; ++i) host.Step();
  ASSERT_FALSE(fight->isGamePaused);
  clock->AdvanceTicks(Engine::TimeSpan::TicksPerSecond * 20);

  fight->ExponeaFinishGame(true);
  // The clock moved 40 + 30 + 20 = 90 seconds in all; without the 30 spent in the pause, 60
  // remain.
  EXPECT_EQ(Value(Sent("level_end"), "level_duration"), PropertyValue(40 + 20));
  EXPECT_EQ(recorder.Named("level_start").size(), 1u);
}

// The trace is attached before the start so that it also catches level_start. Its output is then
// read line by line: each analytics line must follow a frame's line or another analytics line, and
// durations must be masked so that traces of equal fights compare equal.
TEST_F(FightAnalytics, TheTraceListsTheEventsAfterTheirFramesLineWithTheWallClockMasked) {
  NewFight();
  Hero(EnumClass::WeaponShield);
  Opponent();
  auto out = std::make_shared<std::ostringstream>();
  Engine::GameObject::Create("FightTrace", fight->GetTransform())->AddComponent<FightTrace>()->Output = out;
  Begin();
  clock->AdvanceTicks(Engine::TimeSpan::TicksPerSecond * 75);
  fight->ExponeaFinishGame(true);
  // The result was reported between two frames, so one more frame has to run for the trace to
  // write those events.
  host.Step();

  std::istringstream lines(out->str());
  std::vector<std::string> analytics;
  std::string line, previous;
  while (std::getline(lines, line)) {
    if (line.rfind("# analytics ", 0) == 0) {
      analytics.push_back(line);
      // A frame's line is recognized by its leading digit. If the very first line were an
      // analytics one, previous would be empty, its first character the terminating null, and the
      // check would fail as intended. The cast is needed because isdigit is undefined for negative
      // characters.
      EXPECT_TRUE(previous.rfind("# analytics ", 0) == 0 || std::isdigit(static_cast<unsigned char>(previous[0])))
          << "follows a frame's line: " << previous;
    }
    previous = line;
  }
  ASSERT_EQ(analytics.size(), 3u);
  // The match reaches into the properties, so it also fixes game_mode as the first one written.
  EXPECT_EQ(analytics[0].rfind("# analytics level_start {\"game_mode\":\"ArenaBattle\"", 0), 0u) << analytics[0];
  EXPECT_EQ(analytics[1].rfind("# analytics level_end {", 0), 0u) << analytics[1];
  EXPECT_EQ(analytics[2].rfind("# analytics level_end_unit {", 0), 0u) << analytics[2];
  // Starts at 1 to cover the two result events. Both carry the duration, so both must show the
  // mask, and neither may show the 75 seconds the clock was advanced by.
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_NE(analytics[i].find("\"level_duration\":\"*\""), std::string::npos) << analytics[i];
    EXPECT_EQ(analytics[i].find("\"level_duration\":75"), std::string::npos);
  }
}

}  // namespace

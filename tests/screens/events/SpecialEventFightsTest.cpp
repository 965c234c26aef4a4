// The special events' fight set-ups on a party of known values: the
// Survival and Skillsinger opponents, the BossKiller's five bosses, the
// BossControl's boss and its three opponents, the fixed Sumo and ClimbFast
// fighters, the backgrounds and skill buttons, a type without a set-up, and
// the Survival counter.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "balance/constants/SpecialGameEventsManager.h"
#include "combat/records/CurrentFight.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMesh.h"
#include "screens/events/SpecialGameEventUI_SurvivalChallenge.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

using Engine::JsonValue;
using M = SpecialGameEventsManager;
using T = SpecialGameEventType;

// The class is stored as decimal text, not as a number, so a record has the text form of a saved
// hero. The name is free text that the tests read back to tell which record a set-up picked.
JsonValue Hero(int heroClass, const std::string& name) {
  JsonValue record = JsonValue::MakeObject();
  record.Set("Class", JsonValue(std::to_string(heroClass)));
  record.Set("Name", JsonValue(name));
  return record;
}

// The -1 handed to AsFloat equals none of the stats expected below, so a missing key fails the
// comparison instead of passing as 0.
float Stat(const JsonValue& record, const char* key) { return record[key].AsFloat(-1); }

class SpecialEventFights : public ::testing::Test {
 protected:
  // The run-wide state is reset here and again in TearDown, because the tests write static fields
  // of CurrentFight and of the manager that outlive the fixture object.
  void SetUp() override {
    Engine::RunWideState::Reset();
    if (const char* root = std::getenv("QUENTHAL_RESOURCES")) Engine::Resources::SetRoot(root);
    // Round party numbers let the expected stats be read as factors: an opponent with 500 HP has
    // half the party's 1000, and one with 50 damage has half its 100.
    party.damage = 100;
    party.maxHP = 1000;
    party.attackSpeed = 0.4f;
    party.movementSpeed = 0.2f;
    party.stunChance = 0.1f;
    party.lifeSteal = 0.2f;
    party.cdReduction = 0.3f;
    party.hpRegen = 0.4f;
    // hubClasses and hubUnlocked are parallel lists: entry i of the second says whether the class
    // at entry i of the first is unlocked. Here that is the Archer alone, until a test changes the
    // flags.
    party.hubClasses = {EnumClass::Archer, EnumClass::Mage, EnumClass::Reaper};
    party.hubUnlocked = {true, false, false};
    // The name carries the class number, so a fight's opponent shows which class was asked for;
    // the Archer's record is "saved 4" and the Mage's "saved 5".
    party.recordOfClass = [](EnumClass c) { return Hero(static_cast<int>(c), "saved " + std::to_string(static_cast<int>(c))); };
    // The random source is fixed to a Mage and ignores its argument, which makes the Survival
    // opponent's class known in advance; it returns a record on each call, never an empty
    // optional.
    party.randomRecord = [](bool) { return std::optional<JsonValue>(Hero(static_cast<int>(EnumClass::Mage), "random")); };
  }
  // The counter's test shrinks the screen to 1024x768, so the wide size is put back for the tests
  // that follow.
  void TearDown() override {
    Engine::Screen::SetResolution(1280, 720);
    Engine::RunWideState::Reset();
  }

  // Members are built in this order and destroyed in reverse, so the remote parameters exist
  // before the host starts and outlast it.
  Testing::RemoteParametersFake remote;
  Engine::TestHost host;
  SpecialEventParty party;
};

TEST_F(SpecialEventFights, SurvivalOpponentsGrowFromHalfTheirScaleWithAFloor) {
  struct Case {
    int32_t id;
    float damage, maxHP;
    float hp, dmg;
  };
  // Opponent 0 has 0.5 x 1000 = 500 HP and opponent 19 has 1.45 x 1000 = 1450, a step of 0.05 per
  // opponent. With a party of 1 damage and 10 HP the scaled values would be 5 and 14.5 HP, so both
  // rows land on the floor of 50 HP and 10 damage.
  const Case cases[] = {{0, 100, 1000, 500, 45}, {19, 100, 1000, 1450, 131}, {0, 1, 10, 50, 10}, {19, 1, 10, 50, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "opponent " << c.id << ", party " << c.damage << "/" << c.maxHP);
    party.damage = c.damage;
    party.maxHP = c.maxHP;
    const JsonValue opponent = M::SpecialEvent_Survival_GetEnemyJSON(c.id, false, party);
    EXPECT_EQ(Stat(opponent, "HP"), c.hp);
    EXPECT_EQ(Stat(opponent, "DMG"), c.dmg);
    EXPECT_EQ(Stat(opponent, "MAX_HP"), c.hp);
    // The fixture's random record is a Mage, hence the Mage's list. The body is picked from two,
    // so the check accepts either one; the size is asserted first because both entries are
    // indexed.
    const std::vector<int32_t>& bodies = M::survivalAvailableSkins.at(EnumClass::Mage);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_NE(bodies[0], bodies[1]);
    EXPECT_TRUE(opponent["Skeleton"].AsInt(-1) == bodies[0] || opponent["Skeleton"].AsInt(-1) == bodies[1]);
  }
  EXPECT_EQ(M::survivalAvailableSkins.size(), 8u);
}

TEST_F(SpecialEventFights, SkillsingerMeetsOneForcedOpponentPerUnlockedHubHero) {
  // A Skillsinger opponent takes its stats crosswise: 0.5 x the party's 100 damage gives 50 HP,
  // and 0.5 x its 1000 HP gives 500 damage.
  const JsonValue first = M::SpecialEvent_Survival_GetEnemyJSON(0, true, party);
  EXPECT_EQ(Stat(first, "HP"), 50);
  EXPECT_EQ(Stat(first, "DMG"), 500);

  // The marker text stands in for a player record: if the set-up wrote its own player, the
  // comparison below would fail.
  CurrentFight::ForcedPlayerJSON = JsonValue("kept");
  // The gap in the middle tells the hub position from the position in the list. The second
  // opponent comes from hub entry 2 and scales by 0.5 + 2 x 0.05 = 0.6; counted by list position
  // it would be 0.55, or 55 HP.
  party.hubUnlocked = {true, false, true};
  ASSERT_TRUE(M::SetupSpecialEvent(T::Skillsinger, party));
  ASSERT_EQ(CurrentFight::ForcedEnemiesJSON.Size(), 2u);
  EXPECT_EQ(Stat(CurrentFight::ForcedEnemiesJSON[1], "HP"), 60) << "opponent 2: floor(0.6 x 100)";
  EXPECT_EQ(CurrentFight::ForcedPlayerJSON, JsonValue("kept")) << "the player fights with the own hero";
  EXPECT_EQ(CurrentFight::CurrentSpecialGameEventType, T::Skillsinger);
}

TEST_F(SpecialEventFights, BossKillerFacesFiveDifferentBossesGrowingStronger) {
  // A score left over from an earlier fight must not carry into a new one, so it starts away from
  // 0 to make the reset visible.
  CurrentFight::CurrentSpecialGameEventScore = 4;
  ASSERT_TRUE(M::SetupSpecialEvent(T::BossKiller, party));
  EXPECT_EQ(CurrentFight::CurrentSpecialGameEventScore, 0);
  ASSERT_EQ(CurrentFight::ForcedEnemiesJSON.Size(), 5u);
  std::set<std::string> names;
  // The factor rises by 0.15 per boss on a base of twice the party's HP and half its damage: the
  // first boss has 0.85 x 2000 = 1700 HP and 42.5 damage, the last 2900 HP and 72.5 damage. MAX_HP
  // stays at 100 and does not follow the factor.
  const double multipliers[] = {0.85, 1.0, 1.15, 1.3, 1.45};
  for (size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const JsonValue& boss = CurrentFight::ForcedEnemiesJSON[k];
    names.insert(boss["Name"].AsString());
    EXPECT_FLOAT_EQ(Stat(boss, "HP"), static_cast<float>(2000 * multipliers[k]));
    EXPECT_FLOAT_EQ(Stat(boss, "DMG"), static_cast<float>(50 * multipliers[k]));
    EXPECT_EQ(boss["MAX_HP"].AsInt(), 100);
    EXPECT_FLOAT_EQ(Stat(boss, "AttackSpeed"), 0.4f);
    EXPECT_FLOAT_EQ(Stat(boss, "StunChance"), 0.075f);
    EXPECT_FLOAT_EQ(Stat(boss, "HPRegen"), 0.2f);
  }
  // The set drops repeated names, so five entries prove that no boss appears twice.
  EXPECT_EQ(names.size(), 5u);
  // The set-up alone does not make this a boss fight: IsVsBoss also depends on the current game
  // type, which the caller has to set.
  EXPECT_FALSE(M::IsVsBoss()) << "not a special event fight yet";
  CurrentFight::CurrentGameType = GameType::SpecialGameEvent;
  EXPECT_TRUE(M::IsVsBoss());
}

TEST_F(SpecialEventFights, BossControlWithOneUnlockedHubHeroFightsThreeCopiesOfItsRecord) {
  ASSERT_TRUE(M::SetupSpecialEvent(T::BossControl, party));
  // The boss is drawn anew for each set-up, so the test checks its range of 1 to 6 and not a fixed
  // id.
  const int32_t bossId = M::CurrentSpecialGameEvent_BossControl_BossId;
  EXPECT_GE(bossId, 1);
  EXPECT_LE(bossId, 6);
  // In this event the player controls the boss, so the boss's record sits in the forced player and
  // the hub heroes become the enemies. Its HP is 3.5 x 1000, and both speeds are 0.75 of the
  // party's.
  const JsonValue& boss = CurrentFight::ForcedPlayerJSON;
  EXPECT_EQ(Stat(boss, "HP"), 3500);
  EXPECT_EQ(Stat(boss, "DMG"), 66);
  EXPECT_FLOAT_EQ(Stat(boss, "AttackSpeed"), 0.3f);
  EXPECT_FLOAT_EQ(Stat(boss, "MovementSpeed"), 0.15f);
  ASSERT_EQ(CurrentFight::ForcedEnemiesJSON.Size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(CurrentFight::ForcedEnemiesJSON[i]["Name"].AsString(), "saved 4");

  // With two heroes unlocked the three places are filled in turn: place 1 gets the Mage and place
  // 2 comes round to the Archer again.
  party.hubUnlocked = {true, true, false};
  ASSERT_TRUE(M::SetupSpecialEvent(T::BossControl, party));
  EXPECT_EQ(CurrentFight::ForcedEnemiesJSON[1]["Name"].AsString(), "saved 5");
  EXPECT_EQ(CurrentFight::ForcedEnemiesJSON[2]["Name"].AsString(), "saved 4");
}

TEST_F(SpecialEventFights, SumoAndClimbFastBringTheirOwnFighters) {
  ASSERT_TRUE(M::SetupSpecialEvent(T::Sumo, party));
  EXPECT_EQ(CurrentFight::ForcedPlayerJSON["Name"].AsString(), "Sumo Champion");
  ASSERT_EQ(CurrentFight::ForcedEnemiesJSON.Size(), 1u);
  EXPECT_EQ(CurrentFight::ForcedEnemiesJSON[0]["Name"].AsString(), "Ring Brawler");
  // The set-ups run one after another on the same static state, so a size of 1 here also shows
  // that the Sumo opponent was replaced and not kept beside the new one.
  ASSERT_TRUE(M::SetupSpecialEvent(T::ClimbFast, party));
  ASSERT_EQ(CurrentFight::ForcedEnemiesJSON.Size(), 1u);
  EXPECT_EQ(CurrentFight::ForcedEnemiesJSON[0], CurrentFight::ForcedPlayerJSON);
  ASSERT_TRUE(M::SetupSpecialEvent(T::Survival, party));
  // Survival leaves an empty array, not a null value, and clears the ClimbFast opponent set just
  // before.
  EXPECT_TRUE(CurrentFight::ForcedEnemiesJSON.IsArray());
  EXPECT_TRUE(CurrentFight::ForcedEnemiesJSON.Empty());
}

TEST_F(SpecialEventFights, ATypeWithoutASetupStartsNothingWithAWarning) {
  for (T type : {T::EvasionMaster, T::ArcaneMarksman}) {
    SCOPED_TRACE(EnumName(type));
    // The marker shows that a refused set-up returns before it touches the opponents, so the state
    // of a previous fight stays as it was.
    CurrentFight::ForcedEnemiesJSON = JsonValue("untouched");
    Testing::LogCapture log;
    EXPECT_FALSE(M::HasSetup(type));
    EXPECT_FALSE(M::SetupSpecialEvent(type, party));
    EXPECT_EQ(CurrentFight::ForcedEnemiesJSON, JsonValue("untouched"));
    // The capture is new for each type and covers both calls, so HasSetup and SetupSpecialEvent
    // together may log one warning between them.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
  }
}

TEST_F(SpecialEventFights, BackgroundsAndSkillButtonsFollowTheEvent) {
  // The background is drawn at random, so repeated draws check that the range 0 to 5 holds at both
  // ends; the Sumo ring's is fixed.
  for (int i = 0; i < 50; ++i) {
    const int32_t background = M::GetInGameBGID(T::BossControl);
    EXPECT_GE(background, 0);
    EXPECT_LE(background, 5);
  }
  EXPECT_EQ(M::GetInGameBGID(T::Sumo), 100);
  EXPECT_EQ(M::BossControlDefaultSkillsSet(3), (std::array{EnumSkillType::Charge, EnumSkillType::InfiniteGas}));
  EXPECT_EQ(M::SumoDefaultSkillsSet(), (std::array{EnumSkillType::Charge, EnumSkillType::PowerField}));
  // Boss ids end at 6, so 7 has no skill set and the result is empty instead of a default pair.
  EXPECT_FALSE(M::BossControlDefaultSkillsSet(7));
}

TEST_F(SpecialEventFights, TheSurvivalCounterStartsAtNoneOfTwentyAndMovesDownOnNarrowScreens) {
  Engine::GameObject* panel = Engine::GameObject::Create("SpecialGameEventUI_Survival");
  panel->GetTransform()->SetLocalPosition({10, 250, 0});
  Engine::GameObject* text = Engine::GameObject::Create("WinsCounter", panel->GetTransform());
  text->AddComponent<Engine::TextMesh>();
  auto* counter = panel->AddComponent<SpecialGameEventUI_SurvivalChallenge>();
  // The counter's text must be assigned before Init, which already writes "0/20" through it.
  counter->WinsCounter = text->AddComponent<Orvandel::Localization::LocalizedTextMesh>();
  counter->Init();
  EXPECT_EQ(counter->WinsCounter->Parameters(), std::vector<std::string>{"0/20"});
  EXPECT_EQ(panel->GetTransform()->LocalPosition().y, 250) << "a wide screen keeps the place";
  counter->SetValue(20);
  EXPECT_EQ(counter->WinsCounter->Parameters(), std::vector<std::string>{"20/20"});
  // 1280x720 is about 1.78 wide to 1 high and 1024x768 about 1.33. The test calls SetupPosition
  // again after the change; it then moves y from 250 to 180 and leaves x and z alone.
  Engine::Screen::SetResolution(1024, 768);
  counter->SetupPosition();
  EXPECT_EQ(panel->GetTransform()->LocalPosition(), (Engine::Vector3{10, 180, 0}));
}

}  // namespace
}  // namespace Quenthal

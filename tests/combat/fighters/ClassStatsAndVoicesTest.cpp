/*
 * These tests check how a fighter's numbers and voice lines are taken from JSON. Class stats are
 * read from a record, may have their dodge replaced by a remote value, and are then combined with
 * what the worn items give. Voice sets are lists of clip names, from which a getter draws with a
 * random source that the tests script. Which set a fighter speaks with depends on its body,
 * outfit, race and class, and the last test follows a line from the used skill to the chosen clip.
 * The stats tests reset the run-wide state before and after themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "balance/utils/Converters.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/CharacterStats.h"
#include "combat/fighters/CharacterVoicesController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/testing/TestHost.h"
#include "tests/combat/fighters/FighterFromRecord.h"
#include "tests/combat/rig/OutfitRigTemplates.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

// Numbers come as JSON numbers and as text, and the text may use a comma or a point for its
// decimals: "700,5" reads as 700.5. Keys are matched letter by letter, so they have to keep the
// spelling they have here.
constexpr const char* kRecord = R"({"HP":"700,5","MovementSpeed":6,"CriticalHitChance":0.05,"CriticalHitDamage":"1.5",
  "DodgeChance":0.04,"MovementSpeedIncreasedWhileJump":0.2,"MovementSpeedIncreasedWhileRoll":0.5,
  "MovementSpeedDecreasedWileAttacking":0.5,"PercentDamagePerAttack_0":1,"PercentDamagePerAttack_1":1.1,
  "PercentDamagePerAttack_2":1.4,"PercentDamagePerAttack_3":1.2,"PercentDamagePerAttack_4":1,
  "PercentDamagePerAttack_5":"0,8"})";

class ClassStats : public ::testing::Test {
 protected:
  void SetUp() override { Engine::RunWideState::Reset(); }
  void TearDown() override { Engine::RunWideState::Reset(); }
  Engine::TestHost host;
  Testing::RemoteParametersFake remote;
};

TEST_F(ClassStats, ARecordGivesTheBaseStatsAndTheItemsAddToThem) {
  auto stats = CharacterStats::CreateFromJSON(std::string_view(kRecord), EnumClass::Mage);
  ASSERT_TRUE(stats);
  EXPECT_FLOAT_EQ(stats->baseHP, 700.5f);
  // The stab is the attack numbered 5, the one entry of 0.8, which is also written with a comma.
  EXPECT_FLOAT_EQ(stats->DamagePerAttack(EnumAttackType::AttackStab), 0.8f);
  // The record has no damage of its own, so a fighter without items deals 0 and the 40 further
  // down comes from the items alone.
  EXPECT_FLOAT_EQ(stats->Damage(), 0);
  stats->StatsFromItems.SetHP(300);
  stats->StatsFromItems.SetDamage(40);
  stats->StatsFromItems.CriticalHitDamage = 0.2f;
  stats->StatsFromItems.CriticalHitChance = 0.1f;
  stats->StatsFromItems.DodgeChance = 0.01f;
  EXPECT_FLOAT_EQ(stats->MaxHP(), 1000.5f);
  EXPECT_FLOAT_EQ(stats->Damage(), 40);
  // Critical damage is scaled by the items' share, 1.5 x 1.2 = 1.8, and not added up to 1.7.
  // Health and both chances are plain sums: 700.5 + 300, 0.05 + 0.1 and 0.04 + 0.01.
  EXPECT_FLOAT_EQ(stats->CriticalHitDamage(), 1.8f);
  EXPECT_FLOAT_EQ(stats->CriticalHitChance(), 0.15f);
  EXPECT_FLOAT_EQ(stats->DodgeChance(), 0.05f);
}

TEST_F(ClassStats, AMissingKeyIsAFaultOfTheRecord) {
  auto record = Engine::JsonReader::Parse(kRecord).value;
  record.Remove("MovementSpeedDecreasedWileAttacking");
  Testing::LogCapture log;
  // One missing key makes the whole record fail and no stats come back; no default is put in its
  // place. The log names the key.
  EXPECT_FALSE(CharacterStats::CreateFromJSON(record, EnumClass::Mage));
  EXPECT_TRUE(log.Contains("MovementSpeedDecreasedWileAttacking"));
}

TEST_F(ClassStats, TheRemoteDodgeReplacesTheRecordsOnlyWhenSwitchedOn) {
  remote.remote["_GAME_DODGE_VALUE_MAGE"] = "0.3";
  // The remote value alone changes nothing while the switch is not set.
  EXPECT_FLOAT_EQ(CharacterStats::CreateFromJSON(std::string_view(kRecord), EnumClass::Mage)->baseDodgeChance, 0.04f);
  remote.remote["_GAME_USE_REMOTE_DODGE_VALUES"] = "true";
  EXPECT_FLOAT_EQ(CharacterStats::CreateFromJSON(std::string_view(kRecord), EnumClass::Mage)->baseDodgeChance, 0.3f);
  // The switch is on for all classes, but only the mage has a remote value, so the archer keeps
  // the record's 0.04.
  EXPECT_FLOAT_EQ(CharacterStats::CreateFromJSON(std::string_view(kRecord), EnumClass::Archer)->baseDodgeChance,
                  0.04f);
}

class Voices : public Testing::FighterFromRecord {
 protected:
  // The source is built from these rolls, so they have to be declared first. It stands in for the
  // presentation stream, the one that voice lines are drawn from.
  std::shared_ptr<Engine::ScriptedRandom> rolls = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource source{rolls, Engine::RandomStreamKind::Presentation};
};

TEST_F(Voices, EachGetterDrawsFromItsOwnListAndAnEmptyOneGivesNone) {
  CharacterVoicesController voices = CharacterVoicesController::FromJSON(Testing::FighterFromRecord::Json(
      R"({"hurt":["h0","h1","h2"],"show_force_1":["a"],"show_force_2":["b"],"impactMage":["m"],
          "impactWarrior":["w"],"impactArcher":["r"],"alternative_Impact":[],"stun":[7]})"));
  // The two draws are used up by the two hurt lines: 2 picks the third entry and 0 the first.
  rolls->PushInts({2, 0});
  EXPECT_EQ(voices.GetHurtAudio(), "h2");
  EXPECT_EQ(voices.GetHurtAudio(), "h0");
  // The argument counts from 0 while the keys count from 1.
  EXPECT_EQ(voices.GetShowForceAudio(0), "a");
  EXPECT_EQ(voices.GetShowForceAudio(1), "b");
  // The record has no attack list at all, and a missing list behaves like an empty one. The stun
  // list holds a number, which is no clip name and is not taken.
  EXPECT_EQ(voices.GetAttackAudio(), std::nullopt);
  EXPECT_EQ(voices.GetStunAudio(), std::nullopt);
  // An empty alternative list falls back to the attacker's class.
  EXPECT_EQ(voices.GetImpactAudio(EnumClass::Mage, true), "m");
  EXPECT_EQ(voices.GetImpactAudio(EnumClass::Archer, false), "r");
  // There is no list for the shinobi, who shares the warrior's. Count is no class and gets
  // nothing.
  EXPECT_EQ(voices.GetImpactAudio(EnumClass::Shinobi, false), "w");
  EXPECT_EQ(voices.GetImpactAudio(EnumClass::Count, false), std::nullopt);
}

TEST_F(Voices, AnOutfitWithoutItsOwnSetSpeaksWithItsBodysSet) {
  Testing::OutfitRigTemplates outfits({{EnumSkeleton::HumanMale, 1}, {EnumSkeleton::HumanMale, 4}});
  CharacterBase* dressed = FromRecord(R"({"Skeleton":"0","Outfit":"1"})");
  CharacterBase* other = FromRecord(R"({"Skeleton":"0","Outfit":"4"})");
  // Skeleton 12 has neither a set of its own nor one to fall back on, so loading gives null and
  // callers must be ready for that.
  CharacterBase* nobody = FromRecord(R"({"Skeleton":"12"})");
  auto own = dressed->LoadVoices();
  auto body = other->LoadVoices();
  ASSERT_TRUE(own);
  ASSERT_TRUE(body);
  // The alternative impact tells the two sets apart: the outfit's own set fills it, the body's
  // leaves it empty.
  EXPECT_EQ(own->alternative_Impact, std::vector<std::string>{"sfx_impact_plate_01"});
  EXPECT_TRUE(body->alternative_Impact.empty());
  EXPECT_EQ(body->hurt.front(), "vo_male_hurt_01");
  EXPECT_EQ(nobody->LoadVoices(), nullptr);

  // Every shipped human body has a set with every list filled but the
  // alternative impact.
  for (const char* name : {"HumanMale", "HumanFemale", "HumanMale2", "HumanMale3", "HumanFemale2", "HumanMale4",
                           "HumanMale5", "HumanMale6"}) {
    SCOPED_TRACE(name);
    auto set = CharacterVoicesController::Load(std::string("Audio/AudioPrefabs/") + name + "Audio");
    ASSERT_TRUE(set);
    EXPECT_FALSE(set->Warrior_blockImpact.empty());
    EXPECT_FALSE(set->use_skill_3.empty());
  }
}

// No race but the human has voices of its own: an orc, with or without an
// outfit, speaks as its class's human body would.
TEST_F(Voices, ARaceWithoutItsOwnSetSpeaksWithItsClasssHumanSet) {
  struct Case {
    const char* record;
    const char* set;
  };
  const Case cases[] = {
      {R"({"Skeleton":"3"})", "HumanMaleAudio"},
      {R"({"Skeleton":"4"})", "HumanFemaleAudio"},
      {R"({"Skeleton":"3","Outfit":"1"})", "HumanMale_1Audio"},
      {R"({"Skeleton":"3","Outfit":"2"})", "HumanMaleAudio"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    CharacterBase* fighter = FromRecord(c.record);
    // This makes sure that the body is not human; otherwise the set would be found directly and
    // the fallback not be tested.
    ASSERT_NE(Converters::RaceToZuli2Name(fighter->Skeleton->SkeletonType), "Human");
    auto voices = fighter->LoadVoices();
    auto expected = CharacterVoicesController::Load(std::string("Audio/AudioPrefabs/") + c.set);
    ASSERT_TRUE(voices);
    ASSERT_TRUE(expected);
    // Two lists are compared because the hurt lines alone might be the same in an outfit's set and
    // its body's set.
    EXPECT_EQ(voices->hurt, expected->hurt);
    EXPECT_EQ(voices->alternative_Impact, expected->alternative_Impact);
  }
}

TEST_F(Voices, AUsedSkillSpeaksItsSlotsLineAndCountsTheUse) {
  CharacterBase* fighter = FromRecord(R"({"Skeleton":"0"})");
  fighter->characterAudioController = fighter->LoadVoices();
  // The counts need a place for each slot before a skill is used. Slots count from 0, so using 1,
  // 1 and 2 gives 0, 2 and 1, and slot 1 speaks the second skill's line.
  fighter->Skeleton->SkillsCountList.assign(3, 0);
  rolls->PushInts({0, 0});
  fighter->UsedSkill(1);
  EXPECT_EQ(fighter->voiceAudioClip, "vo_male_skill2_01");
  fighter->UsedSkill(1);
  fighter->UsedSkill(2);
  EXPECT_EQ(fighter->Skeleton->SkillsCountList, (std::vector<int32_t>{0, 2, 1}));
}

}  // namespace
}  // namespace Quenthal

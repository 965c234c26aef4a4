/*
 * Builds fighters from small JSON records and checks the body, class, stats, level and skills they
 * end up with, then writes fighters back to JSON and checks the result. Most tests go through
 * FromRecord, whose later arguments say whether the fighter is an enemy, whether its skills are
 * loaded and which save slot it uses; a few start from Blank and call InitializeFromJson
 * themselves. Game mode, remote switches and the resource root are shared state that the build
 * reads, so tests set them before creating the fighter. Saving is checked through ToJSON and
 * ToSaveJSON, down to field order and value types.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/testing/ScopedDeveloperBuild.h"
#include "engine/ui/TextMesh.h"
#include "tests/combat/fighters/FighterFromRecord.h"
#include "tests/combat/rig/OutfitRigTemplates.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/TempFolder.h"

namespace Quenthal {
namespace {

using Testing::FighterFromRecord;

// Adds nothing to its base; it gives these tests their suite name, while FromRecord, Blank, Json
// and host are inherited.
class FighterRecord : public FighterFromRecord {};

// The body decides the class except for dragons, which take theirs from the record: BeastFemale
// stays an Archer although its record says Class 0, while RedDragon with Class 5 becomes a Mage.
// GreenDragon with Class 9 comes out as WeaponShield, just as it does with no Class. Skeleton is
// accepted both as a quoted and as a bare number.
TEST_F(FighterRecord, TheRecordsBodyAndClassMakeTheRigAndItsClassRecord) {
  struct Case {
    const char* record;
    EnumSkeleton body;
    EnumClass type;
    float baseHP;  // from the class record the rig's class and body name
  } cases[] = {
      {R"({"Skeleton":"60"})", EnumSkeleton::HumanFemale2, EnumClass::Assassin, 650},
      {R"({"Skeleton":1})", EnumSkeleton::HumanFemale, EnumClass::Archer, 600},
      {R"({"Skeleton":"15","Class":"0"})", EnumSkeleton::BeastFemale, EnumClass::Archer, 600},
      {R"({"Skeleton":"1000001"})", EnumSkeleton::GreenDragon, EnumClass::WeaponShield, 1000},
      {R"({"Skeleton":"1000001","Class":"9"})", EnumSkeleton::GreenDragon, EnumClass::WeaponShield, 1000},
      {R"({"Skeleton":"1000000","Class":"5"})", EnumSkeleton::RedDragon, EnumClass::Mage, 1000},
      {R"({"Skeleton":"12"})", EnumSkeleton::OrcBoss, EnumClass::WeaponShield, 1000},
      {R"({"Skeleton":"17"})", EnumSkeleton::UndeadBoss, EnumClass::Mage, 950},
      {R"({"Skeleton":"23"})", EnumSkeleton::DrowBoss, EnumClass::Archer, 950},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    CharacterBase* fighter = FromRecord(c.record, true);
    SkeletonController* rig = fighter->Skeleton.Get();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->SkeletonType, c.body);
    EXPECT_EQ(rig->Type, c.type);
    // The link has to hold both ways: the rig hangs under the fighter's transform, and its
    // ReferencedCharacter leads back to the fighter.
    EXPECT_EQ(rig->GetTransform()->Parent(), fighter->GetTransform());
    EXPECT_FLOAT_EQ(rig->GetTransform()->LocalPosition().z, 2.5f);
    EXPECT_EQ(rig->ReferencedCharacter.Get(), fighter);
    ASSERT_TRUE(fighter->Stats);
    EXPECT_FLOAT_EQ(fighter->Stats->baseHP, c.baseHP);
    // These records name no level, items or skills, so current health starts at exactly the base
    // value.
    EXPECT_FLOAT_EQ(fighter->HP, c.baseHP);
  }
}

TEST_F(FighterRecord, TheShippedClassRecordsHoldTheirValues) {
  // The archer loads "DefaultJSON/default_json_player_ar".
  CharacterBase* archer = FromRecord(R"({"Skeleton":"1"})");
  // ASSERT rather than EXPECT, because the next line dereferences Stats and a failed ASSERT leaves
  // the test at once.
  ASSERT_TRUE(archer->Stats);
  const CharacterStats& stats = *archer->Stats;
  EXPECT_FLOAT_EQ(stats.baseHP, 600);
  EXPECT_FLOAT_EQ(stats.baseMovementSpeed, 6.5f);
  EXPECT_FLOAT_EQ(stats.baseCriticalHitChance, 0.05f);
  EXPECT_FLOAT_EQ(stats.baseCriticalHitDamage, 1.5f);
  EXPECT_FLOAT_EQ(stats.baseDodgeChance, 0.05f);
  EXPECT_FLOAT_EQ(stats.MovementSpeedDecreasedWileAttacking, 0.6f);
  EXPECT_FLOAT_EQ(stats.DamagePerAttack(EnumAttackType::AttackChain3), 1.2f);
  // An attack type of None reads as zero damage instead of failing the lookup.
  EXPECT_FLOAT_EQ(stats.DamagePerAttack(EnumAttackType::None), 0);

  CharacterBase* paladin = FromRecord(R"({"Skeleton":"49"})");
  ASSERT_TRUE(paladin->Stats);
  EXPECT_FLOAT_EQ(paladin->Stats->baseHP, 1000);
  EXPECT_FLOAT_EQ(paladin->Stats->baseMovementSpeed, 5.2f);
}

// Checks that the files exist, not what they hold. Eight class prefixes, each plain and with three
// dragon suffixes, make 32 names, and the seven bosses bring it to 39. A new class or boss body
// needs its name added here.
TEST_F(FighterRecord, EveryClassAndBossBodyTheLookupMeetsHasItsRecord) {
  // Bosses fight as their body's class; the dragons may take any class.
  for (const char* prefix : {"ws", "sp", "rp", "as", "ar", "mg", "pl", "sh"}) {
    EXPECT_TRUE(Engine::Resources::Exists(std::string("DefaultJSON/default_json_player_") + prefix)) << prefix;
    for (const char* dragon : {"_reddragon", "_greendragon", "_bluedragon"})
      EXPECT_TRUE(Engine::Resources::Exists(std::string("DefaultJSON/default_json_player_") + prefix + dragon))
          << prefix << dragon;
  }
  // Unlike a dragon, a boss appears with one prefix, that of its body's class, so the prefix is
  // part of the listed name.
  for (const char* boss : {"ws_orcboss", "ws_beastboss", "mg_undeadboss", "ws_humanboss", "mg_demonboss",
                           "ar_drowboss", "ws_chaosboss"})
    EXPECT_TRUE(Engine::Resources::Exists(std::string("DefaultJSON/default_json_player_") + boss)) << boss;
}

// Uses a temporary resource root that holds the plain ws record but no ws_humanboss, so building
// body 18 has to fall back.
TEST_F(FighterRecord, AMissingBossRecordFallsBackToTheClassRecordAndSaysSo) {
  Testing::TempFolder folder;
  // copy_file does not create missing parent folders, so this one must exist first.
  std::filesystem::create_directories(folder / "DefaultJSON");
  // Locate has to run while the shipped root is still in force; after SetRoot it would search the
  // temporary folder.
  std::filesystem::copy_file(Engine::Resources::Locate("DefaultJSON/default_json_player_ws").value(),
                             folder / "DefaultJSON" / "default_json_player_ws.json");
  // The rig's tables too, which a fighter run first in its process has not read yet.
  std::filesystem::copy(Engine::Resources::Locate("Rig/bodies").value().parent_path(), folder / "Rig",
                        std::filesystem::copy_options::recursive);
  Engine::Resources::SetRoot(folder.Path());
  // The capture starts before the fighter is built, since the message is logged during the build.
  Testing::LogCapture log;
  CharacterBase* boss = FromRecord(R"({"Skeleton":"18"})", true);
  // The root is reset before the checks: a failed ASSERT returns immediately and would otherwise
  // leave later tests reading from the temporary folder.
  Engine::Resources::SetRoot({});

  ASSERT_TRUE(boss->Stats);
  // 900 is the base health in the copied class record, which shows where the stats came from.
  EXPECT_FLOAT_EQ(boss->Stats->baseHP, 900);
  EXPECT_TRUE(log.Contains("default_json_player_ws_humanboss"));
}

// Covers a Skeleton that is absent, not a number, or negative, and a record with neither Skeleton
// nor Class, which ends up as HumanMale. The fighter must still be usable, with a rig, stats and
// health above zero.
TEST_F(FighterRecord, ARecordWithoutAReadableBodyTakesItsClasssHumanBody) {
  struct Case {
    const char* record;
    EnumSkeleton body;
  } cases[] = {
      {R"({"Class":"5","Level":"3"})", EnumSkeleton::HumanMale2},
      {R"({"Skeleton":"bones","Class":"3"})", EnumSkeleton::HumanFemale2},
      {R"({"Skeleton":"-4","Class":"6"})", EnumSkeleton::HumanMale5},
      {R"({"Name":"Nobody"})", EnumSkeleton::HumanMale},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    // A fresh capture for each case, so an error logged by an earlier record cannot satisfy the
    // count below.
    Testing::LogCapture log;
    CharacterBase* fighter = FromRecord(c.record, true);
    ASSERT_NE(fighter->Skeleton.Get(), nullptr);
    EXPECT_EQ(fighter->Skeleton->SkeletonType, c.body);
    ASSERT_TRUE(fighter->Stats);
    EXPECT_GT(fighter->Stats->baseHP, 0);
    EXPECT_GT(fighter->HP, 0);
    // The substitution must be reported as an error; more than one is accepted.
    EXPECT_GE(log.Count(Engine::LogType::Error), 1u);
  }
}

TEST_F(FighterRecord, TheRecordsPlainFieldsAndSkillPointsAreRead) {
  // Outfit 3 for HumanMale is set up before the record that asks for it is read, and stays in
  // scope for the whole test.
  Testing::OutfitRigTemplates outfits({{EnumSkeleton::HumanMale, 3}});
  CharacterBase* fighter = FromRecord(
      R"({"Skeleton":"0","Level":"9","Outfit":"3","Name":"Brann","IsMythic":"true","AdditionalEnemyPath":"Enemies/x",
          "Skills":{"Charge":"3","E_Rage":1,"Nova":"x"}})",
      true);
  EXPECT_EQ(fighter->Level, 9);
  EXPECT_EQ(fighter->Name, "Brann");
  EXPECT_TRUE(fighter->isMythic);
  EXPECT_EQ(fighter->AdditionalEnemyJsonPath, "Enemies/x");
  EXPECT_EQ(fighter->GetLevelToDisplay(), "9 <color=#ff0000>X 2</color>");
  EXPECT_EQ(fighter->Skeleton->OutfitID, 3);
  ASSERT_TRUE(fighter->SkillsDistributedPoints);
  const auto& points = *fighter->SkillsDistributedPoints;
  // The map holds an entry for every skill, not just the named ones, so at() finds skills the
  // record never mentions.
  EXPECT_EQ(points.size(), static_cast<size_t>(EnumSkillType::Count));
  EXPECT_EQ(points.at(EnumSkillType::Charge), 3);
  EXPECT_EQ(points.at(EnumSkillType::E_Rage), 1);
  // An unreadable point value counts as 0 and does not disturb the skills read beside it.
  EXPECT_EQ(points.at(EnumSkillType::Nova), 0);
  // A fighter earns one point per level after the first: level 9 gives 8, Charge and E_Rage use 3
  // + 1, and 4 are left.
  EXPECT_EQ(fighter->SkillPointsLeft(), 9 - 1 - 4);
}

TEST_F(FighterRecord, WithoutSkillLoadingTheMapIsEmptyAndEveryLevelPointIsLeft) {
  // Without the switch the rig adds no weakened class skills to the map.
  Testing::RemoteParametersFake remote;
  // Must be set before FromRecord, because the switch is consulted while the fighter is built.
  remote.remote["_GAME_ENABLE_SKILL_LEVEL_0_WHEN_NO_SKILLS_USED"] = "false";
  CharacterBase* fighter = FromRecord(R"({"Skeleton":"0","Level":"12","Skills":{"Charge":"3"}})", false, false);
  ASSERT_TRUE(fighter->SkillsDistributedPoints);
  EXPECT_TRUE(fighter->SkillsDistributedPoints->empty());
  // The record's 3 points in Charge were not read, so they cost nothing: 12 - 1 = 11.
  EXPECT_EQ(fighter->SkillPointsLeft(), 11);
  EXPECT_FALSE(fighter->IsSetSkillAvailable);
}

TEST_F(FighterRecord, AHerosSaveSlotGivesItsLevelAndAnEnemysDoesNot) {
  // Replaces the save lookup with slot times ten, so a level taken from the slot cannot be
  // mistaken for the record's 3.
  NeighbourEntry<int32_t(int32_t)> levels{FighterNeighbours::LevelOfSaveSlot,
                                          [](int32_t saveID) { return saveID * 10; }};
  EXPECT_EQ(FromRecord(R"({"Skeleton":"0","Level":"3"})", false, true, 2)->Level, 20);
  // Slot -1 means no save slot, so the record's own level stands.
  EXPECT_EQ(FromRecord(R"({"Skeleton":"0","Level":"3"})", false, true, -1)->Level, 3);
  // The same slot 2 that gave the hero level 20 is ignored for an enemy.
  EXPECT_EQ(FromRecord(R"({"Skeleton":"0","Level":"3"})", true, true, 2)->Level, 3);
}

TEST_F(FighterRecord, TheSkillsingerEnemyGetsItsClasssFixedSkills) {
  // Both the game type and the event type are set before the fighters are built, since their
  // skills are settled during the build.
  GameManager::CurrentGameType = GameType::SpecialGameEvent;
  GameManager::CurrentSpecialGameEventType = SpecialGameEventType::Skillsinger;
  CharacterBase* mage = FromRecord(R"({"Skeleton":"2","Skills":{"Nova":"5","Teleport":"1"}})", true);
  // The mage's fixed set replaces the record's points: Nova drops from 5 to 2, and Heal gets 2
  // although the record does not name it.
  EXPECT_EQ(mage->SkillsDistributedPoints->at(EnumSkillType::Nova), 2);
  EXPECT_EQ(mage->SkillsDistributedPoints->at(EnumSkillType::Heal), 2);
  CharacterBase* spearman = FromRecord(R"({"Skeleton":"28","Skills":{"Charge":"5"}})", true);
  EXPECT_EQ(spearman->SkillsDistributedPoints->at(EnumSkillType::Charge), 5);
}

// "LockEnemies" is a debug tool's switch: only a developer build reads it, so
// an edited device store cannot make a release build's enemies immortal.
TEST_F(FighterRecord, TheEnemyLockHoldsEnemiesOnlyInADeveloperBuild) {
  for (const bool developer : {true, false}) {
    SCOPED_TRACE(developer ? "developer build" : "release build");
    // The build kind has to be in force before the fighters are created, because the lock is taken
    // in at that moment.
    Engine::ScopedDeveloperBuild build(developer);
    VARNSaveLoadManager::Instance().SetBool("LockEnemies", true);
    CharacterBase* enemy = FromRecord(R"({"Skeleton":"0"})", true);
    CharacterBase* hero = FromRecord(R"({"Skeleton":"0"})", false);
    // Removed once both fighters exist, so the checks below rely on what the enemy kept from its
    // build and the key does not carry over to the next round.
    VARNSaveLoadManager::Instance().DeleteKey("LockEnemies");
    EXPECT_EQ(enemy->IsCheatImmortal, developer);
    // The lock does more than prevent death: a locked enemy is disabled as well.
    EXPECT_EQ(enemy->Enabled(), !developer);
    EXPECT_FALSE(hero->IsCheatImmortal);
    EXPECT_TRUE(hero->Enabled());

    // A locked enemy shrugs off a killing blow; any other dies of it.
    ASSERT_GT(enemy->HP, 0);
    // 100 more than the enemy's current health, so the blow kills unless immortality stops it.
    enemy->GotDamage(hero, enemy->HP + 100);
    EXPECT_EQ(enemy->Skeleton->IsWhileDying, !developer);
    if (!developer) {
      EXPECT_LE(enemy->HP, 0);
    }
  }
}

// In a raid the boss starts at a share of MAX_HP, 0.4 * 5000 = 2000, and the record's HP of 1000
// does not set its health.
TEST_F(FighterRecord, ARaidBossTakesItsShareOfTheRaidsMaximumHP) {
  GameManager::CurrentGameType = GameType::RaidBoss;
  GameManager::bossRaidHPPercent = 0.4f;
  CharacterBase* boss = FromRecord(R"({"Skeleton":"18"})", true);
  boss->ResetForcedStats(true);
  // The values mix strings and bare numbers, and the damage uses a decimal comma: "12,5" must be
  // read as 12.5.
  boss->SetupBoss(Json(R"({"HP":"1000","MAX_HP":"5000","DMG":"12,5","AttackSpeed":0.2,"CD":"0.1"})"));
  EXPECT_FLOAT_EQ(boss->HP, 2000);
  EXPECT_FLOAT_EQ(boss->FORCED_MAX_HP, 5000);
  // The raid keeps two figures: the full maximum of 5000, and the 2000 this boss started with.
  EXPECT_FLOAT_EQ(GameManager::bossRaidMaxHP, 5000);
  EXPECT_FLOAT_EQ(GameManager::bossRaidInitialMaxHP, 2000);
  EXPECT_FLOAT_EQ(boss->FORCED_DAMAGE, 12.5f);
  EXPECT_FLOAT_EQ(boss->Passive_Increased_Attack_Speed, 0.2f);
  EXPECT_FLOAT_EQ(boss->Passive_Cooldown_Reduction, 0.1f);
  EXPECT_TRUE(boss->IS_FORCED_DODGE);

  // Elsewhere the boss is at full forced health.
  GameManager::CurrentGameType = GameType::ArenaBattle;
  // Outside a raid MAX_HP is ignored, and HP gives both the maximum and the current health.
  boss->SetupBoss(Json(R"({"HP":"1000","MAX_HP":"5000"})"));
  EXPECT_FLOAT_EQ(boss->FORCED_MAX_HP, 1000);
  EXPECT_FLOAT_EQ(boss->HP, 1000);
  // With false, the reset clears the forced dodge but leaves the forced maximum health in place.
  boss->ResetForcedStats(false);
  EXPECT_FALSE(boss->IS_FORCED_DODGE);
  EXPECT_TRUE(boss->IS_FORCED_MAX_HP);
}

// Compares whole strings, so field order and value types count: Class, Level and Skeleton are
// written as strings, Outfit as a number and IsMythic as a boolean. Skills with zero or negative
// points are left out, which is why Nova and Charge vanish.
TEST_F(FighterRecord, TheWrittenRecordIsExactToTheByte) {
  CharacterBase* enemy = FromRecord(
      R"({"Skeleton":"1","Class":"4","Level":"7","Name":"Lyra","Outfit":"2","IsMythic":"True",
          "Skills":{"Whirldwind":"2","Charge":"-1","Nova":"0","E_Rage":"1"}})",
      true);
  // The fighter wears outfit 2, and the record it writes keeps it.
  EXPECT_EQ(enemy->Skeleton->OutfitID, 2);
  EXPECT_EQ(CharacterBase::ToJSON(*enemy).ToJson(),
            R"({"Class":"4","Level":"7","Skeleton":"1","Name":"Lyra","Outfit":2,)"
            R"("Skills":{"Whirldwind":"2","E_Rage":"1"},"Items":[],"IsMythic":true})");

  // A hero without points writes an empty skill list; its mythic flag is the
  // game state's, none here.
  CharacterBase* hero = FromRecord(R"({"Skeleton":"0","Level":"4","Name":"Brann","IsMythic":"True"})", false, false);
  EXPECT_EQ(CharacterBase::ToJSON(*hero).ToJson(),
            R"({"Class":"0","Level":"4","Skeleton":"0","Name":"Brann","Outfit":0,"Skills":{},"Items":[],)"
            R"("IsMythic":false})");
}

TEST_F(FighterRecord, AnAssassinWritesItsMainWeaponOnly) {
  CharacterBase* assassin = FromRecord(R"({"Skeleton":"29","Level":"5"})", true, false);
  // Makes a weapon that differs from its twin only in name and id, so the id in the written record
  // tells which hand it came from.
  auto weapon = [assassin](const char* name, int32_t id) {
    auto* object = Engine::GameObject::Create(name, assassin->GetTransform());
    auto* piece = object->AddComponent<WeaponController>();
    piece->WeaponID = id;
    piece->Rarity = EnumItemRarity::Epic;
    piece->ItemType = EnumItemType::Weapon;
    piece->ItemClass = EnumClass::Assassin;
    piece->Stats.POWER = 40;
    return piece;
  };
  assassin->Weapon = weapon("Dagger", 11);
  assassin->SecondaryWeapon = weapon("OffHandDagger", 12);

  // The record is kept in a named variable because items is a reference into it.
  const Engine::JsonValue record = CharacterBase::ToJSON(*assassin);
  const Engine::JsonValue& items = record["Items"];
  ASSERT_EQ(items.Size(), 1u);
  EXPECT_EQ(items[0]["Index"].AsString(), "11");
  EXPECT_EQ(items[0]["Rarity"].AsString(), std::to_string(static_cast<int>(EnumItemRarity::Epic)));
  // 40 and not 80: the off-hand dagger's power is not added.
  EXPECT_FLOAT_EQ(assassin->POWER(), 40);
}

TEST_F(FighterRecord, TheWornPiecesAreWrittenWeaponFirstThenArmourAsPutOnThenTheShield) {
  CharacterBase* knight = FromRecord(R"({"Skeleton":"0","Level":"5"})", true, false);
  // Fills what the pieces have in common; the caller sets the id afterwards, since each controller
  // type has its own id field.
  auto fill = [](ItemBase* piece, EnumItemType type, EnumItemRarity rarity) {
    piece->ItemType = type;
    piece->Rarity = rarity;
    piece->ItemClass = EnumClass::WeaponShield;
    piece->Index = 99;  // the piece's own id is what is written
  };
  // The shield is created first and the sword last, the reverse of their places in the output, so
  // creation order cannot produce the expected result.
  auto* shield = Engine::GameObject::Create("Shield", knight->GetTransform())->AddComponent<ShieldController>();
  fill(shield, EnumItemType::AdditionalGear, EnumItemRarity::Rare);
  shield->ShieldID = 4;
  knight->Shield = shield;
  auto* armor = Engine::GameObject::Create("Armor", knight->GetTransform())->AddComponent<ArmorController>();
  fill(armor, EnumItemType::Armor, EnumItemRarity::Epic);
  armor->ArmorID = 2;
  auto* helmet = Engine::GameObject::Create("Helmet", knight->GetTransform())->AddComponent<ArmorController>();
  fill(helmet, EnumItemType::Helmet, EnumItemRarity::Common);
  helmet->ArmorID = 3;
  // Emptied so that Items holds just the two pieces put on below, in that order.
  knight->Items.clear();
  knight->SetItem(EnumItemType::Armor, armor);
  knight->SetItem(EnumItemType::Helmet, helmet);
  auto* sword = Engine::GameObject::Create("Sword", knight->GetTransform())->AddComponent<WeaponController>();
  fill(sword, EnumItemType::Weapon, EnumItemRarity::Legendary);
  sword->WeaponID = 1;
  knight->Weapon = sword;

  const Engine::JsonValue record = CharacterBase::ToJSON(*knight);
  const Engine::JsonValue& items = record["Items"];
  ASSERT_EQ(items.Size(), 4u);
  const struct {
    EnumItemType type;
    const char* index;
    EnumItemRarity rarity;
  } expected[] = {{EnumItemType::Weapon, "1", EnumItemRarity::Legendary},
                  {EnumItemType::Armor, "2", EnumItemRarity::Epic},
                  {EnumItemType::Helmet, "3", EnumItemRarity::Common},
                  {EnumItemType::AdditionalGear, "4", EnumItemRarity::Rare}};
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i]["Type"].AsString(), std::to_string(static_cast<int>(expected[i].type)));
    EXPECT_EQ(items[i]["Index"].AsString(), expected[i].index);
    EXPECT_EQ(items[i]["Rarity"].AsString(), std::to_string(static_cast<int>(expected[i].rarity)));
  }
}

// The 99 passed in must not replace the fighter's level 7. The save's ID is numbered separately
// from the record's Class: an archer has ID 1 here but is written as Class 4 by ToJSON.
TEST_F(FighterRecord, TheHeroSaveRecordAddsTheSaveClassIdAndKeepsItsOwnLevel) {
  CharacterBase* archer = FromRecord(R"({"Skeleton":"1","Level":"7"})", false, false);
  const Engine::JsonValue record = CharacterBase::ToSaveJSON(*archer, 99);
  EXPECT_EQ(record["ID"].AsString(), "1");
  EXPECT_EQ(record["Level"].AsString(), "7");
  const auto& members = record.Members();
  ASSERT_FALSE(members.empty());
  // ID comes after the ordinary record's fields.
  EXPECT_EQ(members.back().key, "ID");
}

// Initializes the same fighter twice. The first rig and the Leftover object must go, leaving two
// children, with the marker still first.
TEST_F(FighterRecord, ARebuiltFighterKeepsOnlyItsMarkerAndTheNewRig) {
  CharacterBase* fighter = Blank();
  auto* marker = Engine::GameObject::Create("Marker", fighter->GetTransform());
  marker->SetTag("CharacterIndicator");
  fighter->CharacterIndicator = marker;
  Engine::GameObject::Create("Leftover", fighter->GetTransform());
  // EnumSkeleton::Count stands for no forced body and -1 for no save slot, so the record alone
  // decides.
  fighter->InitializeFromJson(Json(R"({"Skeleton":"0"})"), false, EnumSkeleton::Count, -1, false, false, false,
                              false);
  fighter->InitializeFromJson(Json(R"({"Skeleton":"1"})"), false, EnumSkeleton::Count, -1, false, false, false,
                              false);
  // The children are counted after a step, once the removed objects have left the hierarchy.
  host.Step();
  ASSERT_EQ(fighter->GetTransform()->ChildCount(), 2);
  EXPECT_EQ(fighter->GetTransform()->GetChild(0)->GetGameObject(), marker);
  EXPECT_EQ(fighter->Skeleton->SkeletonType, EnumSkeleton::HumanFemale);
  EXPECT_FLOAT_EQ(marker->GetTransform()->Position().z, 140);
}

// The record asks for body 0, HumanMale, but the HumanMale2 passed as an argument wins.
TEST_F(FighterRecord, AForcedBodyWinsOverTheRecordsAndADummyFightFreezesTheEnemy) {
  GameManager::CurrentGameType = GameType::Dummy;
  CharacterBase* fighter = Blank();
  fighter->InitializeFromJson(Json(R"({"Skeleton":"0"})"), true, EnumSkeleton::HumanMale2, -1, false, false, false,
                              false);
  EXPECT_EQ(fighter->Skeleton->SkeletonType, EnumSkeleton::HumanMale2);
  EXPECT_TRUE(fighter->IsWhileFreeze);
}

TEST_F(FighterRecord, TheOpponentsNameShowsOnlyInTheNamedFights) {
  CharacterBase* enemy = FromRecord(R"({"Skeleton":"0"})", true);
  auto* label = Engine::GameObject::Create("Name", enemy->GetTransform())->AddComponent<Engine::TextMesh>();
  enemy->opponentName = label;
  GameManager::opponentName = "Rival";
  struct Case {
    const char* name;
    GameType type;
    bool bigEvent;
    bool shown;
  } cases[] = {
      {"quick match", GameType::QuickMatch, false, true},
      {"clan war", GameType::ClanWars, false, true},
      {"quick match of a big event", GameType::QuickMatch, true, false},
      {"arena", GameType::ArenaBattle, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::CurrentGameType = c.type;
    GameManager::IsBigEvent = c.bigEvent;
    // Starts the label in the opposite state, so SetOpponentName has to change it in every case.
    label->GetGameObject()->SetActive(!c.shown);
    enemy->SetOpponentName();
    EXPECT_EQ(label->GetGameObject()->ActiveSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(label->Text(), "Rival");
    }
  }
  // At the start a quick match keeps only the active fighter's label.
  GameManager::CurrentGameType = GameType::QuickMatch;
  GameManager::IsBigEvent = false;
  // The last case in the loop left the label hidden, so it is shown again before BaseStart is
  // tried.
  enemy->SetOpponentName();
  enemy->IsMainCharacter = true;
  // The main character goes first, while the label is visible; the second call then hides that
  // same label.
  enemy->BaseStart();
  EXPECT_TRUE(label->GetGameObject()->ActiveSelf());
  enemy->IsMainCharacter = false;
  enemy->BaseStart();
  EXPECT_FALSE(label->GetGameObject()->ActiveSelf());
}

// A bot keeps the points its record gives Charge and gains one in PowerField, which the record
// does not name. Its talisman skill depends on trophies: the record's 3 points become 0 at 25
// trophies and stay 3 at 26.
TEST_F(FighterRecord, ABotOpponentGetsItsDefaultSkillsAndWaitsForTheFightToFinishIt) {
  GameManager::CurrentGameType = GameType::QuickMatch;
  GameManager::IsMatchmakingGame = true;
  ASSERT_TRUE(GameManager::IsRealTimePvPBot());
  const EnumSkillType ice = TalismansManager::GetTalismanSkill(TalismanType::Ice);
  // The first literal ends with an open quote, so the skill's name can be inserted as the key of
  // the second entry.
  const std::string record = std::string(R"({"Skeleton":"0","Level":"20","Skills":{"Charge":"4",")") +
                             std::string(EnumName(ice)) + R"(":"3"}})";
  struct Case {
    int32_t trophies;
    int32_t talismanPoints;
  } cases[] = {{25, 0}, {26, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trophies);
    SharedManager::thisClassTrophiesInGame = c.trophies;
    CharacterBase* bot = Blank("Bot");
    // Marked as AI before the record is read, because the build already treats it as a bot.
    bot->IsAI = true;
    bot->InitializeFromJson(Json(record), true, EnumSkeleton::Count, -1, true, false, false, false);
    const auto& points = *bot->SkillsDistributedPoints;
    EXPECT_EQ(points.at(EnumSkillType::Charge), 4);
    EXPECT_EQ(points.at(EnumSkillType::PowerField), 1);
    EXPECT_EQ(points.at(ice), c.talismanPoints);
    // Health is still 0 after InitializeFromJson, unlike the fighters above that start at their
    // base health.
    EXPECT_FLOAT_EQ(bot->HP, 0);
  }
}

}  // namespace
}  // namespace Quenthal

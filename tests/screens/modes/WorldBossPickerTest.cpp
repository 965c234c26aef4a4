// The world boss's hero picker: the boss's bonus line, the fight button's
// look from the hero row's answer, and the fight it sets up.

#include <gtest/gtest.h>

#include <string>

#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/GameUtils.h"
#include "combat/fight/GameManager.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "game/content/UIAtlases.h"
#include "screens/modes/WorldBossCharacterSelectPopupController.h"
#include "tests/screens/fight_entry/PartyFormationFixture.h"
#include "tests/support/WorldBossServerFake.h"

namespace Quenthal::PartyFormationTests {
namespace {

using C = EnumClass;
using Picker = WorldBossCharacterSelectPopupController;

// Holds one picker wired by hand with the hero row of the base fixture, two labels and the
// button's background. A test usually fills the party, puts a session into the shared world boss
// data, calls Setup, and steps the host once before reading the fight's availability.
class WorldBossPicker : public PartyFormationFixture {
 protected:
  void SetUp() override {
    PartyFormationFixture::SetUp();
    RegisterUIAtlases();
    Engine::GameObject* object = Engine::GameObject::Create("WorldBossPicker");
    picker = object->AddComponent<Picker>();
    picker->partyController = row;
    picker->labelHeroesBasedDamageBonus = MakeLabel("Bonus");
    picker->labelButtonFight = MakeLabel("FightLabel");
    picker->spriteButtonFightBg = Engine::GameObject::Create("FightBg")->AddComponent<Engine::SlicedSprite>();
    // The button starts yellow, so a grey sprite read later is a change the picker made itself.
    // The atlases are registered further up because the sprite is looked up in the UI collection.
    picker->spriteButtonFightBg->SetSprite(Engine::SpriteCollection::Get("UI"), "buttonSlicedBigYellow");
    // Any type other than WorldBoss would do as a start: the tests tell a started fight by this
    // value changing.
    GameManager::CurrentGameType = GameType::ArenaBattle;
  }
  // The game type and the forced enemies are static, so they would outlive the test object. Both
  // go back to neutral values before the base fixture takes the scene down.
  void TearDown() override {
    GameManager::CurrentGameType = GameType::ArenaBattle;
    GameManager::ForcedEnemiesJSON = Engine::JsonValue{};
    PartyFormationFixture::TearDown();
  }
  // The mesh is added first, so it is already on the object when the label component arrives.
  static Picker::Label* MakeLabel(const char* name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->AddComponent<Engine::TextMesh>();
    return object->AddComponent<Picker::Label>();
  }
  // Reads the text handed to the label's controller, not what the mesh draws, so no rendering is
  // needed.
  std::string Line() const { return picker->labelHeroesBasedDamageBonus->labelController.nonLocalizedText; }

  Picker* picker = nullptr;
};

TEST_F(WorldBossPicker, WithoutASessionTheBossIsInactiveAndTheFightButtonGrey) {
  SetParty({C::WeaponShield}, {C::Archer});
  picker->Setup();
  core.Host().Step();
  EXPECT_EQ(Line(), "WORLD BOSS IS INACTIVE");
  EXPECT_EQ(picker->labelHeroesBasedDamageBonus->Color(), Engine::Color::white());
  EXPECT_FALSE(picker->isFightAvailable);
  EXPECT_EQ(picker->spriteButtonFightBg->SpriteName(), "buttonSlicedBigBW");
  EXPECT_EQ(picker->labelButtonFight->Color(), UIConstants::colorUILabelDisabled);
  // Called directly, not through a click, so the refusal has to come from the method and not from
  // a disabled button.
  picker->FightWorldBoss();
  EXPECT_NE(GameManager::CurrentGameType, GameType::WorldBoss) << "a grey button does nothing";
}

// The remote value is a fraction kept as text: "0.25" has to read as "+25%". Only the piece around
// the dash is searched for, which leaves the words on both sides free to change.
TEST_F(WorldBossPicker, TheBonusLineNamesTheBossesAttributeAndTheRemoteBonus) {
  remote.remote["_GAME_WORLD_BOSS_DMG_BONUS_FOR_CLASS"] = "0.25";
  struct Case {
    int32_t boss;
    Engine::Color color;
  };
  for (const Case& c : {Case{1, UIConstants::colorClassAttributeDexterity}, Case{2, UIConstants::colorClassAttributeStrength},
                        Case{3, UIConstants::colorClassAttributeMagic}}) {
    SCOPED_TRACE(c.boss);
    Testing::SetWorldBossSession(shared->worldBossData, {}, {}, c.boss);
    picker->Setup();
    EXPECT_NE(Line().find(" - +25% "), std::string::npos) << Line();
    EXPECT_EQ(picker->labelHeroesBasedDamageBonus->Color(), c.color);
  }
  // Type 9 is none of the three in the table. Setup still has to write the bonus; which colour it
  // then takes is left open.
  Testing::SetWorldBossSession(shared->worldBossData, {}, {}, 9);
  picker->Setup();
  EXPECT_NE(Line().find(" - +25% "), std::string::npos) << "another boss type keeps the line";
}

TEST_F(WorldBossPicker, TheFightButtonSetsUpAWorldBossFightAgainstTheSessionsBossAlone) {
  SetParty({C::WeaponShield}, {C::Archer});
  Testing::SetWorldBossSession(shared->worldBossData, {{"0", 0}, {"4", 2}}, {}, 1);
  picker->Setup();
  core.Host().Step();
  ASSERT_TRUE(picker->isFightAvailable) << "the Archer has free fights";
  EXPECT_EQ(picker->spriteButtonFightBg->SpriteName(), "buttonSlicedBigYellow");
  // An entry from an earlier fight is planted first. If the picker appended to the array instead
  // of starting a new one, the size below would be 2.
  GameManager::ForcedEnemiesJSON = Engine::JsonValue::MakeArray();
  GameManager::ForcedEnemiesJSON.Append(Engine::JsonValue("left over"));
  picker->FightWorldBoss();
  EXPECT_EQ(GameManager::CurrentGameType, GameType::WorldBoss);
  EXPECT_EQ(GameManager::CurrentGameMode, GameMode::SinglePlayer);
  ASSERT_TRUE(GameManager::ForcedEnemiesJSON.IsArray());
  ASSERT_EQ(GameManager::ForcedEnemiesJSON.Size(), 1u);
  // The expected enemy comes from the same helper with boss type 1, so the comparison covers the
  // whole object without spelling out its fields.
  const std::optional<Engine::JsonValue> boss = GameUtils::CreateWorldBossJSON(1);
  ASSERT_TRUE(boss);
  EXPECT_EQ(*GameManager::ForcedEnemiesJSON.At(0), *boss);
}

// The limit is strict: with 601 seconds left a fight starts, with exactly 600 it does not, and
// -100 stands for a session that ended 100 seconds ago. The hero stays available in all three
// cases, so the time check is separate from isFightAvailable and affects both the sprite and
// FightWorldBoss.
TEST_F(WorldBossPicker, NoFightStartsInTheSessionsLastTenMinutesOrAfterItsEnd) {
  SetParty({C::WeaponShield}, {C::Archer});
  struct Case {
    int32_t remaining;
    bool starts;
  };
  for (const Case& c : {Case{601, true}, Case{600, false}, Case{-100, false}}) {
    SCOPED_TRACE(c.remaining);
    // The first case leaves the type at WorldBoss. Without this reset the two refused cases would
    // read that old value as a started fight.
    GameManager::CurrentGameType = GameType::ArenaBattle;
    Testing::SetWorldBossSession(shared->worldBossData, {{"4", 2}}, {}, 1, c.remaining);
    picker->Setup();
    core.Host().Step();
    ASSERT_TRUE(picker->isFightAvailable) << "the Archer has free fights";
    EXPECT_EQ(picker->spriteButtonFightBg->SpriteName(), c.starts ? "buttonSlicedBigYellow" : "buttonSlicedBigBW");
    picker->FightWorldBoss();
    EXPECT_EQ(GameManager::CurrentGameType == GameType::WorldBoss, c.starts);
  }
}

// The picker stays up through the scene change's intro: a second tap on
// Fight then sets nothing up again and keeps the hero of the first.
TEST_F(WorldBossPicker, ASecondFightTapDuringTheSceneChangeKeepsTheHero) {
  auto* scenes = Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
  SetParty({C::Archer, C::WeaponShield});
  Testing::SetWorldBossSession(shared->worldBossData, {}, {}, 1);
  // With no hero row and the availability set by hand, the hero can only come from the selection
  // kept in SharedManager, which the test changes between the taps.
  picker->partyController = {};
  picker->SetFightAvailability(true);
  SharedManager::SetcurrentSelectedPlayerInFormation(SharedManager::GetClassId(C::Archer));
  picker->FightWorldBoss();
  ASSERT_TRUE(VARNScenesManager::IsWhileChangingScene);
  // The selection moves to another hero before the second tap, so a repeated set-up would show up
  // as the WeaponShield class in the player's JSON.
  SharedManager::SetcurrentSelectedPlayerInFormation(SharedManager::GetClassId(C::WeaponShield));
  picker->FightWorldBoss();
  ASSERT_TRUE(GameManager::ForcedPlayerJSON.IsObject());
  // The class is stored as the enum's number in decimal text, hence the conversion before
  // comparing.
  EXPECT_EQ(GameManager::ForcedPlayerJSON["Class"].AsString(), std::to_string(static_cast<int32_t>(C::Archer)));
  // The first tap began a real scene change, which is stopped here so that it does not run on past
  // the test.
  scenes->StopChangingScenes();
}

}  // namespace
}  // namespace Quenthal::PartyFormationTests

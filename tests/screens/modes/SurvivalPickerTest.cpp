// The survival tower's hero picker: the floor's bonus line, the fight
// button's look from the hero row's answer, and the run it starts.

#include <gtest/gtest.h>

#include <string>

#include "app/popups/VARNPopupManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "combat/fight/GameManager.h"
#include "combat/match/StarterNeighbours.h"
#include "config/NeighbourSlot.h"
#include "engine/text/TextCase.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "game/content/UIAtlases.h"
#include "screens/modes/SurvivalCharacterSelectPopupController.h"
#include "tests/screens/fight_entry/PartyFormationFixture.h"

namespace Quenthal::PartyFormationTests {
namespace {

using C = EnumClass;
using Picker = SurvivalCharacterSelectPopupController;
using Tower = SurvivalTowerManager;

// Wires a picker by hand from bare objects: the fixture's hero row, two labels and the fight
// button's sprite. The tower's floors and GameManager's fields are shared by the whole process, so
// SetUp gives them known values and TearDown clears them again.
class SurvivalPicker : public PartyFormationFixture {
 protected:
  void SetUp() override {
    PartyFormationFixture::SetUp();
    RegisterUIAtlases();
    Engine::GameObject* object = Engine::GameObject::Create("SurvivalPicker");
    picker = object->AddComponent<Picker>();
    picker->partyController = row;
    picker->labelHeroesBasedDamageBonus = MakeLabel("Bonus");
    picker->labelButtonFight = MakeLabel("FightLabel");
    picker->spriteButtonFightBg = Engine::GameObject::Create("FightBg")->AddComponent<Engine::SlicedSprite>();
    picker->spriteButtonFightBg->SetSprite(Engine::SpriteCollection::Get("UI"), "buttonSlicedBigYellow");
    // Three default floors replace whatever the tower held, and floor 0 is the current one, so a
    // test that edits floorsData[0] edits the floor the picker reads.
    Tower::Instance()->floorsData.assign(3, Tower::floorData{});
    Tower::Instance()->SetcurrentFloor(0);
    // Starting from another game type lets a later SurvivalTower value be put down to
    // FightSurvival alone.
    GameManager::CurrentGameType = GameType::ArenaBattle;
  }
  void TearDown() override {
    GameManager::CurrentGameType = GameType::ArenaBattle;
    GameManager::ForcedEnemiesJSON = Engine::JsonValue{};
    GameManager::ForcedPlayerJSON = Engine::JsonValue{};
    Tower::Instance()->floorsData.clear();
    PartyFormationFixture::TearDown();
  }
  static Picker::Label* MakeLabel(const char* name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->AddComponent<Engine::TextMesh>();
    return object->AddComponent<Picker::Label>();
  }
  // Reads the text composed at run time. A label set by key, as for a floor without a group, is
  // checked through LocalizedStringKey instead.
  std::string Line() const { return picker->labelHeroesBasedDamageBonus->labelController.nonLocalizedText; }

  Picker* picker = nullptr;
};

TEST_F(SurvivalPicker, TheBonusLineNamesTheFloorsGroupAndItsModifierInItsColour) {
  // A reference into the vector: edits made here show at the next Setup, and it holds only while
  // floorsData isn't resized.
  Tower::floorData& floor = Tower::Instance()->floorsData[0];
  floor.weaknessAgainstClass = {C::Mage, C::Reaper};
  floor.weaknessDmgModifier = 0.25f;
  picker->Setup();
  // The modifier is a fraction shown as a whole percentage, so 0.25 gives "+25%". Both names are
  // looked up and upper-cased here too, so the check holds for whichever language is loaded.
  const std::string expected = Engine::ToUpper(VARNPopupManager::Localized("ID_BONUSHEROES_MAGIC")) + " - +25% " +
                               Engine::ToUpper(VARNPopupManager::Localized("ID_DMG_BONUS"));
  EXPECT_EQ(Line(), expected);
  EXPECT_EQ(picker->labelHeroesBasedDamageBonus->Color(), UIConstants::colorClassAttributeMagic);

  struct Case {
    C first;
    Engine::Color color;
  };
  // A single class is enough to settle the colour: Paladin gives strength, Shinobi dexterity.
  for (const Case& c : {Case{C::Paladin, UIConstants::colorClassAttributeStrength},
                        Case{C::Shinobi, UIConstants::colorClassAttributeDexterity}}) {
    floor.weaknessAgainstClass = {c.first};
    picker->Setup();
    EXPECT_EQ(picker->labelHeroesBasedDamageBonus->Color(), c.color) << EnumName(c.first);
  }

  // The modifier is still 0.25 here, so it is the empty class list that turns the line to ID_NONE.
  // White also has to replace the dexterity colour left by the loop's last pass.
  floor.weaknessAgainstClass.clear();
  picker->Setup();
  EXPECT_EQ(picker->labelHeroesBasedDamageBonus->LocalizedStringKey(), "ID_NONE");
  EXPECT_EQ(picker->labelHeroesBasedDamageBonus->Color(), Engine::Color::white());
}

TEST_F(SurvivalPicker, BeforeTheRowAnswersTheFightButtonIsGreyAndDoesNothing) {
  // Without a row nothing can answer. SetUp gave the button its yellow sprite, so the grey one
  // checked below must come from Setup.
  picker->partyController = {};
  picker->Setup();
  EXPECT_FALSE(picker->isFightAvailable);
  EXPECT_EQ(picker->spriteButtonFightBg->SpriteName(), "buttonSlicedBigBW");
  EXPECT_EQ(picker->labelButtonFight->Color(), UIConstants::colorUILabelDisabled);
  picker->FightSurvival();
  EXPECT_NE(GameManager::CurrentGameType, GameType::SurvivalTower);

  SetParty({C::WeaponShield}, {C::Archer});
  picker->partyController = row;
  picker->Setup();
  // The row's answer is looked for one frame after Setup, not straight after the call.
  core.Host().Step();
  ASSERT_TRUE(picker->isFightAvailable);
  EXPECT_EQ(picker->spriteButtonFightBg->SpriteName(), "buttonSlicedBigYellow");
  EXPECT_EQ(picker->labelButtonFight->Color(), UIConstants::colorUIButtonYellowLabel);
}

TEST_F(SurvivalPicker, WithNoHeroPickedTheSavedHeroClimbs) {
  SetParty({C::Archer, C::WeaponShield});
  SharedManager::SetcurrentSelectedPlayerInFormation(SharedManager::GetClassId(C::Archer));
  picker->partyController = {};
  // Availability is set by hand because there is no row to grant it, and FightSurvival does
  // nothing without it.
  picker->SetFightAvailability(true);
  picker->FightSurvival();
  EXPECT_EQ(GameManager::CurrentGameType, GameType::SurvivalTower);
  EXPECT_EQ(GameManager::CurrentGameMode, GameMode::SinglePlayer);
  ASSERT_TRUE(GameManager::ForcedPlayerJSON.IsObject());
  // The saved records keep their numbers as text.
  EXPECT_EQ(GameManager::ForcedPlayerJSON["Class"].AsString(), std::to_string(static_cast<int32_t>(C::Archer)));
}

// The picker stays up through the scene change's intro: a second tap on
// Fight then neither spends a ticket nor picks the hero again.
TEST_F(SurvivalPicker, ASecondFightTapDuringTheSceneChangeSpendsNoTicketAndKeepsTheHero) {
  auto* scenes = Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
  int tickets = 0;
  // Counts the tickets spent. It is declared after the counter it captures by reference, so it is
  // destroyed first.
  NeighbourEntry<void()> ticket{StarterNeighbours::SpendSurvivalTowerTicket, [&] { ++tickets; }};
  SetParty({C::Archer, C::WeaponShield});
  picker->partyController = {};
  picker->SetFightAvailability(true);
  SharedManager::SetcurrentSelectedPlayerInFormation(SharedManager::GetClassId(C::Archer));
  picker->FightSurvival();
  ASSERT_TRUE(VARNScenesManager::IsWhileChangingScene);
  // The saved hero changes between the taps, so a second pick would show up as WeaponShield in the
  // forced player's Class.
  SharedManager::SetcurrentSelectedPlayerInFormation(SharedManager::GetClassId(C::WeaponShield));
  picker->FightSurvival();
  ASSERT_TRUE(scenes->synchronousJobWhileLoading);
  // The job is run by hand and the tickets counted afterwards, so one spent at a tap or in the job
  // would both show in the total.
  scenes->synchronousJobWhileLoading();
  EXPECT_EQ(tickets, 1);
  EXPECT_EQ(GameManager::ForcedPlayerJSON["Class"].AsString(), std::to_string(static_cast<int32_t>(C::Archer)));
  // Only the job was run, not the whole scene change, so the change is stopped before teardown.
  scenes->StopChangingScenes();
}

}  // namespace
}  // namespace Quenthal::PartyFormationTests

// The party formation row's buttons: what each shows in the hero pickers
// (class attribute in its colour, lock, greyed overlay, world-boss damage,
// the class name in events) and which taps they refuse.

#include <gtest/gtest.h>

#include <string>

#include "balance/constants/UIConstants.h"
#include "screens/modes/WorldBossCharacterSelectPopupController.h"
#include "tests/support/WorldBossServerFake.h"
#include "tests/screens/fight_entry/PartyFormationFixture.h"

namespace Quenthal::PartyFormationTests {
namespace {

using C = EnumClass;

// Buttons are looked up by class id here, since their position depends on the mode and the party.
class PartyFormationMember : public PartyFormationFixture {
 protected:
  void SetUp() override {
    PartyFormationFixture::SetUp();
    // Comes after the base SetUp, because the texts go into the configuration of the core started
    // there.
    SetText("ID_CLASSATTRIBUTE_STRENGTH", "Strength");
    SetText("ID_CLASSATTRIBUTE_DEXTERITY", "Dexterity");
    SetText("ID_CLASSATTRIBUTE_MAGIC", "Magic");
  }
  // The button of a class id in a picker row.
  Member* OfClass(int32_t classId) const {
    for (Member* m : Members())
      if (m->currentClassId == classId) return m;
    return nullptr;
  }
};

TEST_F(PartyFormationMember, PickerButtonsShowTheClassAttributeInItsColourAndTakeItAsTheirBackground) {
  SetParty({C::WeaponShield}, {C::Archer, C::Mage});
  // A picker row lists all eight classes, so the five locked heroes are checked for their
  // attribute as well.
  SetupRow(Mode::Survival, C::Count, GameType::SurvivalTower);
  struct Case {
    int32_t classId;
    const char* text;
    Engine::Color colour;
  };
  // Three groups cover the ids 0 to 7: 0, 5 and 6 are strength, 1, 3 and 7 dexterity, 2 and 4
  // magic.
  const Case cases[] = {
      {0, "Strength", Engine::Color::FromBytes(255, 83, 83, 255)},  {5, "Strength", Engine::Color::FromBytes(255, 83, 83, 255)},
      {6, "Strength", Engine::Color::FromBytes(255, 83, 83, 255)},  {1, "Dexterity", Engine::Color::FromBytes(83, 255, 91, 255)},
      {3, "Dexterity", Engine::Color::FromBytes(83, 255, 91, 255)}, {7, "Dexterity", Engine::Color::FromBytes(83, 255, 91, 255)},
      {2, "Magic", Engine::Color::FromBytes(217, 83, 255, 255)},    {4, "Magic", Engine::Color::FromBytes(217, 83, 255, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.classId);
    Member* m = OfClass(c.classId);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Text(m->labelClassAttribute), c.text);
    EXPECT_EQ(m->labelClassAttribute->Color(), c.colour);
    EXPECT_EQ(m->colorBackgroundOriginal, c.colour);
  }
  // The story's own row keeps its template colours and no attribute text.
  shared->SetCurrentArenaLevel(PlainLevel());
  // The same row is set up again after the picker, so these checks also show that the picker's
  // colours and texts do not linger.
  SetupRow(Mode::Default);
  EXPECT_EQ(Members()[0]->colorBackgroundOriginal, Engine::Color::white());
  EXPECT_EQ(Text(Members()[0]->labelClassAttribute), "");
  EXPECT_FALSE(Shown(Members()[0]->labelTextDmgDealt)) << "only the world-boss picker shows damage";
  EXPECT_FALSE(Shown(Members()[0]->labelDmgDealt));
}

TEST_F(PartyFormationMember, LockedHeroesShowTheLockInEveryPickerAndCannotBePicked) {
  SetParty({C::WeaponShield}, {C::Archer});
  for (Mode mode : {Mode::WorldBoss, Mode::Survival, Mode::ClanWars, Mode::Event}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // An answer that names no hero still leaves Archer with a fight, so the world-boss round can
    // pick it too.
    Testing::SetWorldBossSession(shared->worldBossData, {});
    SetupRow(mode, C::Count, GameType::Count);
    Member* locked = OfClass(2);  // Mage
    Member* open = OfClass(1);    // Archer
    EXPECT_TRUE(Shown(locked->spriteLockIcon));
    EXPECT_TRUE(Shown(locked->labelTextGladiatorLocked));
    EXPECT_FALSE(Shown(open->spriteLockIcon));
    Tap(locked);
    EXPECT_NE(locked->currentSlotState, SlotState::Selected);
    // In clan wars WeaponShield is preselected, so this is Archer's first tap; a tap on a hero
    // already picked would drop it.
    Tap(open);
    EXPECT_EQ(open->currentSlotState, SlotState::Selected);
    EXPECT_EQ(row->currentlySelectedPartyMember.Get(), open);
  }
}

TEST_F(PartyFormationMember, AWorldBossHeroWithoutFreeFightsIsGreyedAndIgnoresTapsAndEveryOpenHeroShowsItsDamage) {
  // Has to exist before SetupRow, which writes its isFightAvailable. It is given the row so that
  // SelectedClassId can be compared with the row's pick.
  auto* picker = Engine::GameObject::Create("WorldBossPicker")->AddComponent<WorldBossCharacterSelectPopupController>();
  picker->partyController = row;
  SetParty({C::WeaponShield}, {C::Archer});
  // The keys are not class ids: "4" stands for Archer, whose class id is 1. WeaponShield ("0") has
  // no fight left, Archer has some, and only WeaponShield has a damage entry.
  Testing::SetWorldBossSession(shared->worldBossData, {{"0", 0}, {"4", 2}}, {{"0", 12345.6f}});
  SetupRow(Mode::WorldBoss, C::Count, GameType::WorldBoss);
  Member* tired = OfClass(0);
  Member* fresh = OfClass(1);
  EXPECT_TRUE(Shown(tired->containerCharacterInactive));
  EXPECT_FALSE(Shown(fresh->containerCharacterInactive));
  EXPECT_TRUE(Shown(tired->labelDmgDealt));
  // 12345.6 is rounded, not cut, and grouped by thousands; a hero without a damage entry reads
  // "0".
  EXPECT_EQ(Text(tired->labelDmgDealt), "12,346");
  EXPECT_EQ(Text(fresh->labelDmgDealt), "0");
  EXPECT_FALSE(Shown(OfClass(2)->labelDmgDealt)) << "a locked hero shows no damage";
  EXPECT_TRUE(picker->isFightAvailable);
  // WeaponShield stands in the party but is out of fights, so the pick has already gone to Archer,
  // and the tap below must not move it.
  EXPECT_EQ(row->currentlySelectedPartyMember.Get(), fresh);
  Tap(tired);
  EXPECT_EQ(row->currentlySelectedPartyMember.Get(), fresh);
  EXPECT_NE(tired->currentSlotState, SlotState::Selected);
  EXPECT_EQ(picker->SelectedClassId(), 1);
}

TEST_F(PartyFormationMember, EventButtonsNameTheClassWhereOthersShowThePower) {
  SetParty({C::WeaponShield}, {C::Archer});
  SetupRow(Mode::Event, C::Count, GameType::Count);
  EXPECT_EQ(Text(OfClass(0)->labelPower), "Warrior");
  EXPECT_EQ(Text(OfClass(1)->labelPower), "Archer");
  SetupRow(Mode::Survival, C::Count, GameType::SurvivalTower);
  // Only some text other than the name is required, so the test still holds when the power figure
  // changes with the balance.
  EXPECT_NE(Text(OfClass(0)->labelPower), "Warrior");
  EXPECT_FALSE(Text(OfClass(0)->labelPower).empty());
}

TEST_F(PartyFormationMember, PickingAnotherHeroTurnsThePreviousOneDownAndTappingThePickAgainInClanWarsDropsIt) {
  SetParty({C::WeaponShield}, {C::Archer, C::Mage});
  SetupRow(Mode::ClanWars, C::Count, GameType::ClanWars);
  Member* warrior = OfClass(0);
  Member* archer = OfClass(1);
  ASSERT_EQ(row->currentlySelectedPartyMember.Get(), warrior);
  // 6 is the class id of neither hero tapped here, so a write by the row would show.
  SharedManager::SetcurrentSelectedPlayerInFormation(6);
  Tap(archer);
  EXPECT_EQ(archer->currentSlotState, SlotState::Selected);
  EXPECT_EQ(warrior->currentSlotState, SlotState::NotSelected);
  EXPECT_EQ(SharedManager::currentSelectedPlayerInFormation(), 6) << "clan wars keeps the hub's pick";
  Tap(archer);
  EXPECT_EQ(archer->currentSlotState, SlotState::NotSelected);
  EXPECT_EQ(row->currentlySelectedPartyMember.Get(), nullptr);
  // The slot state changes at the tap, but the background colour is given 0.4 s to reach its end
  // value.
  core.Host().StepSeconds(0.4);
  EXPECT_EQ(archer->spriteAvatarBackground->GetColor(), archer->colorBackgroundHeroNotSelected);
}

}  // namespace
}  // namespace Quenthal::PartyFormationTests

// The hero inventory screen as the hub's edit button opens it: the hero
// alone in the middle, its worn items, the buttons the tutorial allows and
// the talisman view.

#include <gtest/gtest.h>

#include <string>

#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/icons/ItemIcon.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/crafting/TalismansSelectionPopupController.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/inventory/InventoryClassSlot.h"
#include "screens/inventory/InventoryClassSlotsController.h"
#include "screens/inventory/InventoryPopupTweens.h"
#include "state/TalismansManager.h"
#include "tests/screens/inventory/InventoryScreenFixture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"
#include "tests/support/TutorialProgressFake.h"

namespace Quenthal {
namespace {

using Slot = InventoryClassSlot;

// Boots the hub, brings the inventory screen into a known state and compares its widgets, hero
// positions and texts with expected values. Tests that need the screen as a player sees it go
// through Open, while the tutorial tests take the existing instance and call Setup or
// PrepareScreen on it. In both cases the roster, remote switch, tutorial track or talisman data is
// changed first and the screen is made to read it afterwards, so that order has to stay. The Shown
// helpers answer from an object's own active flag, and a null handle or pointer counts as not
// shown.
bool Shown(const Engine::Handle<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
template <class T>
bool Shown(const Engine::Handle<T>& component) {
  // The null check comes first, so an empty handle answers false before its game object is asked
  // for.
  return component && component->GetGameObject()->ActiveSelf();
}
// Needed for handles already unwrapped with Get(), such as spriteLock; a plain pointer cannot
// match the handle template.
bool Shown(const Engine::GameObject* object) { return object && object->ActiveSelf(); }

// Adds nothing to the shared fixture and gives these tests a suite name of their own.
class InventoryScreen : public Testing::InventoryScreenFixture {};

TEST_F(InventoryScreen, WithOneHeroTheSwapHidesTheOtherSlotsLockAndTheHeroStandsAloneInTheMiddle) {
  // The roster is set before Open, so the entrance already lays the screen out for a single hero.
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}});
  InventoryPopupControllerNew* screen = Open(0);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(Shown(screen->buttonSwapInventory));
  InventoryClassSlotsController* row = screen->slotsController.Get();
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(Shown(row->slots[0]->spriteLock.Get()));
  EXPECT_TRUE(Shown(row->slots[1]->spriteLock.Get()));
  EXPECT_TRUE(Shown(row->slots[2]->spriteLock.Get()));
  EXPECT_EQ(row->slots[0]->currentAvatarState, Slot::EnumAvatarState::Selected);

  // Heroes out of view are parked at HiddenHeroViewX while the viewed one stands at x 0, so the
  // test tells them apart by position and not by an active flag.
  EXPECT_FLOAT_EQ(Hero(0)->GetTransform()->Position().x, 0);
  EXPECT_FLOAT_EQ(Hero(1)->GetTransform()->Position().x, SharedManager::HiddenHeroViewX);
  EXPECT_FLOAT_EQ(Hero(2)->GetTransform()->Position().x, SharedManager::HiddenHeroViewX);
  // Scale and height are expected on the hero's parent container, not on the hero itself.
  Engine::Transform* container = Hero(0)->GetTransform()->Parent();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->LocalScale(), Engine::Vector3(0.9f, 0.9f, 1));
  // Compared with the height the hub's tweens keep as their default, so a change of the hub layout
  // needs no new number here.
  EXPECT_FLOAT_EQ(container->LocalPosition().y, MainMenuCharactersTweens::Instance()->defaultPosYContainerPlayer1);
}

TEST_F(InventoryScreen, TheWornItemIconsShowTheSelectedSlotsEntries) {
  // All three heroes are in the roster because this test opens the screen from hub slot 1.
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 2}});
  InventoryPopupControllerNew* screen = Open(1);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->referencedCharacter.Get(), Hero(1));
  EXPECT_FLOAT_EQ(Hero(1)->GetTransform()->Position().x, 0);
  // The order matters: icon t is compared with entry 4 + t of the equipped list, so helmet, armor,
  // weapon and additional gear must stand here as they do in that list.
  const Engine::Handle<ItemIcon>* icons[] = {&screen->itemIconEquipmentSlotHelmet, &screen->itemIconEquipmentSlotArmor,
                                             &screen->itemIconEquipmentSlotWeapon,
                                             &screen->itemIconEquipmentSlotAdditionalGear};
  // Three hub slots with four worn pieces each make 12 entries. The check also guards the indexing
  // below, which reaches entry 7.
  ASSERT_EQ(shared->EquippedItems.size(), 12u);
  for (size_t t = 0; t < 4; ++t) {
    SCOPED_TRACE(t);
    ASSERT_TRUE(*icons[t]);
    const ItemIcon* icon = icons[t]->Get();
    ASSERT_TRUE(icon->jsonEntity);
    // Slot 1's entries start after the four of slot 0. For t = 2, the weapon icon, this reads
    // entry 6.
    const JsonEntity_Item& expected = *shared->EquippedItems[4 + t];
    // The class is checked against the hero on show, while type and rarity are checked against the
    // equipped entry.
    EXPECT_EQ(icon->jsonEntity->ItemClass, Hero(1)->HeroClass());
    EXPECT_EQ(icon->jsonEntity->Type, expected.Type);
    EXPECT_EQ(icon->jsonEntity->Rarity, expected.Rarity);
    EXPECT_FLOAT_EQ(icon->GetTransform()->LocalScale().x, InventoryPopupControllerNew::EquipmentIconScale);
  }
}

// With the switch at "true" the fights track decides whether the swap is offered; with "false" the
// hero-choice track does. The other track must have no influence.
TEST_F(InventoryScreen, TheSwapAndHeroSelectionFollowTheTutorialTrackTheOneHeroSwitchNames) {
  struct Case {
    const char* oneHeroSwitch;
    EnumTutorialFightAndInventoryStep fights;
    EnumTutorialNewCharacters heroChoice;
    bool offered;
  };
  using F = EnumTutorialFightAndInventoryStep;
  using H = EnumTutorialNewCharacters;
  // In each row one track is finished and the other is not, so reading the wrong one gives the
  // opposite answer. Row one has the switch at "true" and the fights finished, so the swap is
  // offered although the hero choice is still at its first step.
  const Case cases[] = {
      {"true", F::Finished, H::FirstCharacterChose, true},
      {"true", F::ThirdFight, H::Finished, false},
      {"false", F::ThirdFight, H::Finished, true},
      {"false", F::Finished, H::FirstCharacterChose, false},
  };
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 2}});
  Testing::RemoteParametersFake remote;
  // The offline hub reads every track as finished: the tracks are the test's.
  Testing::TutorialProgressFake tutorial(true, true);
  // The rows share one screen instance, so whatever a row changes on it has to be undone before
  // the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.oneHeroSwitch) + " " + std::to_string(static_cast<int>(c.fights)) + " " +
                 std::to_string(static_cast<int>(c.heroChoice)));
    remote.remote["_GAME_ONE_CHARACTER_CHOSE"] = c.oneHeroSwitch;
    auto* screen = InventoryPopupControllerNew::Instance();
    ASSERT_NE(screen, nullptr);
    tutorial.fightAndInventoryStep = c.fights;
    tutorial.newCharacters = c.heroChoice;
    // Setup runs once the switch and both tracks hold the row's values, and a few frames pass
    // before the button is read.
    screen->Setup(Hero(0), 0);
    host.Step(3);
    EXPECT_EQ(Shown(screen->buttonSwapInventory), c.offered);
    // Called directly and not through the button, so the refusal is proved in the method itself
    // even when the button is hidden.
    screen->ShowSelectCharacters();
    EXPECT_EQ(screen->goToCharactersSelection, c.offered) << "the hero selection is asked for only when offered";
    host.StepSeconds(1.5);
    // Cleared by hand: row one leaves it true, and row two expects the call to leave it false.
    screen->goToCharactersSelection = false;
  }
}

// Without the one-hero switch the hero-selection button of the shipped
// screen stands grey while the hero-choice tutorial runs: its round face,
// its figures and its caption; yellow once the tutorial is over.
TEST_F(InventoryScreen, TheHeroSelectionButtonIsGreyWhileTheHeroChoiceTutorialRuns) {
  Testing::RemoteParametersFake remote;
  // With this value the hero-choice track is the one that counts, so the cases vary only that
  // track.
  remote.remote["_GAME_ONE_CHARACTER_CHOSE"] = "false";
  Testing::TutorialProgressFake tutorial(true, true);
  // Each row is a complete look of the button. A grey amount of 1 goes with the grey face and the
  // disabled label colours, 0 with the yellow ones.
  const struct {
    EnumTutorialNewCharacters heroChoice;
    const char* face;
    float grey;
    Engine::Color label, outline;
  } cases[] = {
      {EnumTutorialNewCharacters::FirstCharacterChose, "buttonCircleGrey", 1, UIConstants::colorUILabelDisabled,
       UIConstants::colorUILabelOutlineDisabled},
      {EnumTutorialNewCharacters::Finished, "buttonCircleYellow", 0, UIConstants::colorUIButtonYellowLabel,
       UIConstants::colorUIButtonYellowLabelOutline},
  };
  InventoryPopupControllerNew* screen = InventoryPopupControllerNew::Instance();
  ASSERT_NE(screen, nullptr);
  auto* tweens = screen->GetComponent<InventoryPopupTweens>();
  ASSERT_NE(tweens, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    tutorial.newCharacters = c.heroChoice;
    // Run again on the same tweens for each row, so the second row also proves that the grey look
    // of the first is taken back.
    tweens->PrepareScreen();
    // The three parts are asserted before use, so a missing one ends the test with a message and
    // not with a null access.
    ASSERT_TRUE(tweens->spriteSelectCharactersBackground);
    ASSERT_TRUE(tweens->grayscaleSelectCharactersIcon);
    ASSERT_TRUE(tweens->labelSelectCharacters);
    EXPECT_EQ(tweens->spriteSelectCharactersBackground->SpriteName(), c.face);
    EXPECT_EQ(tweens->grayscaleSelectCharactersIcon->GrayscaleAmount(), c.grey);
    EXPECT_EQ(tweens->labelSelectCharacters->Color(), c.label);
    EXPECT_EQ(tweens->labelSelectCharacters->OutlineColor(), c.outline);
  }
}

// Three stages on one open screen: all talismans locked, ice unlocked but unworn, and ice worn by
// the hero on show. Each stage edits the manager's data and then calls SetupTalismanView to
// redraw.
TEST_F(InventoryScreen, TheTalismanAreaShowsTheUnlockHintNoTalismanOrTheWornOnesLook) {
  InventoryPopupControllerNew* screen = Open(0);
  ASSERT_NE(screen, nullptr);
  TalismansManager* talismans = TalismansManager::Instance();
  ASSERT_NE(talismans, nullptr);
  // Reads the height anew at each call, because the area is resized between the stages: 414 with
  // the unlock hint, 320 once a talisman is unlocked.
  auto insideHeight = [screen] { return screen->spriteContainerSelectedTalismanBgInside->Dimensions().y; };

  // The locked stage needs each of these to be locked, as a single unlocked talisman already
  // removes the hint. EnumClass::Count as the class means that no hero wears it.
  for (Talisman* t : {&talismans->ice, &talismans->spinning, &talismans->scorpion, &talismans->fury, &talismans->bats,
                      &talismans->necromancy, &talismans->heal, &talismans->earthquake}) {
    t->level = Talisman::LockedLevel;
    t->playerClass = EnumClass::Count;
  }
  screen->SetupTalismanView();
  EXPECT_TRUE(Shown(screen->containerTalismansLocked));
  EXPECT_FALSE(Shown(screen->containerSelectedTalisman));
  EXPECT_FALSE(Shown(screen->buttonSelectTalisman));
  EXPECT_FLOAT_EQ(insideHeight(), 414);
  const auto& hint = screen->labelTextTalismanUnlock->labelController;
  EXPECT_EQ(hint.localizedStringKey, "ID_FIRST_TALISMAN_REQS");
  // The parameter is compared with its colour markup, and comparing the whole vector also proves
  // that there is exactly one parameter.
  EXPECT_EQ(hint.parameters, std::vector<std::string>{"<color=#FFBC28FF>20</color>"});
  EXPECT_EQ(screen->labelTalismanName->labelController.localizedStringKey, "ID_TALISMAN");

  // Level 0 already counts as unlocked; being locked has its own value, LockedLevel.
  talismans->ice.level = 0;
  screen->SetupTalismanView();
  EXPECT_FALSE(Shown(screen->containerTalismansLocked));
  EXPECT_FALSE(Shown(screen->containerSelectedTalisman)) << "unlocked, but the warrior wears none";
  EXPECT_TRUE(Shown(screen->containerNoTalismanSelected));
  EXPECT_TRUE(Shown(screen->buttonSelectTalisman));
  EXPECT_FLOAT_EQ(insideHeight(), 320);

  // A talisman is worn when its class equals the hero's class; no separate flag is set here.
  talismans->ice.playerClass = Hero(0)->HeroClass();
  talismans->ice.level = 2;
  screen->SetupTalismanView();
  EXPECT_TRUE(Shown(screen->containerSelectedTalisman));
  EXPECT_FALSE(Shown(screen->containerNoTalismanSelected));
  EXPECT_EQ(screen->spriteTalismanBackground->SpriteName(), "backgroundRarityRare");
  EXPECT_EQ(screen->spriteTalismanBackground->GetColor(), Engine::Color::FromBytes(191, 118, 255, 255));
  EXPECT_EQ(screen->spriteTalisman->SpriteName(), "talismanIce");
  EXPECT_EQ(screen->spriteTalismanSkill->SpriteName(), "skillIce");
  EXPECT_EQ(screen->labelTalismanName->labelController.localizedStringKey, "ID_TALISMAN_NAME_ICE");
  // The label shows the stored level plus one: level 2 reads as "3".
  EXPECT_EQ(screen->labelTalismanLevel->labelController.parameters, std::vector<std::string>{"3"});
}

TEST_F(InventoryScreen, TheTalismanSelectionRedrawsTheTalismanViewAsItCloses) {
  InventoryPopupControllerNew* screen = Open(0);
  ASSERT_NE(screen, nullptr);
  TalismansManager* talismans = TalismansManager::Instance();
  ASSERT_NE(talismans, nullptr);
  talismans->ice.level = 0;
  talismans->ice.playerClass = EnumClass::Count;
  // Draws the view with nothing worn first, so that a later redraw is visible as a change.
  screen->SetupTalismanView();
  ASSERT_TRUE(Shown(screen->containerNoTalismanSelected));

  screen->buttonSelectTalisman->SimulateClick();
  // The current popup can be null while the selection is still on its way, so it is tested before
  // its type is read.
  ASSERT_TRUE(host.RunUntil([this] { return shared && VARNPopupManager::Instance()->GetCurrentPopup() &&
                                            VARNPopupManager::Instance()->GetCurrentPopup()->Type ==
                                                EnumPopup::TalismansSelection; },
                            200));
  // Gives the selection time to come in before the data changes beneath it.
  host.StepSeconds(1);
  // Chosen on the selection: the warrior now wears the ice talisman.
  talismans->ice.playerClass = Hero(0)->HeroClass();
  EXPECT_TRUE(Shown(screen->containerNoTalismanSelected)) << "not redrawn while the selection is open";
  // Closed as the player closes it, by its close button.
  auto* selection = VARNPopupManager::Instance()->GetCurrentPopup()->GetComponent<TalismansSelectionPopupController>();
  ASSERT_NE(selection, nullptr);
  ASSERT_TRUE(selection->buttonClose);
  selection->buttonClose->SimulateClick();
  // Its exit waits for the woven background to fold away row by row.
  EXPECT_TRUE(host.RunUntil([] {
    // Either no popup in front or one of another type counts as closed.
    const PopupController* front = VARNPopupManager::Instance()->GetCurrentPopup();
    return !front || front->Type != EnumPopup::TalismansSelection;
  }, 100)) << "the selection closes";
  // The test does not call SetupTalismanView after the change, so the new look has to come from
  // the closing itself.
  EXPECT_TRUE(Shown(screen->containerSelectedTalisman));
  EXPECT_EQ(screen->spriteTalisman->SpriteName(), "talismanIce");
}

}  // namespace
}  // namespace Quenthal

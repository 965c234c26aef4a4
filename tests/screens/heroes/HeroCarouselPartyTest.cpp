// The carousel and the party: the hero-choice tutorial's unlocks that put
// the new hero into the edited party slot and move the track on, the
// choice of an owned hero, the swap with another party slot, and the
// repair of stale party states on opening.

#include "tests/screens/heroes/HeroCarouselFixture.h"

#include "balance/utils/Converters.h"

namespace Quenthal::HeroCarouselTests {
namespace {

// Plays the hero choice through the carousel's own slots and button, then compares the party ids,
// the roster states, the tutorial step and the popup left in front. In a roster record, state 1
// means owned and 2 means in the party. The edited slot is the static currentCharacterSlot, which
// the choosing tests set before they open the screen. The hub figures matter as well, since
// opening the screen checks party states against them.
class HeroCarouselParty : public HeroCarouselFixture {
 protected:
  void OneHeroOnly(bool on) { remote.remote["_GAME_ONE_CHARACTER_CHOSE"] = on ? "TRUE" : "FALSE"; }
  // Takes a slot from 0 to 2 without a range check. The result is the id used in the JSON, not the
  // EnumClass value, so compare it with Converters::GetIdInJSONByClass.
  static int32_t PartyId(int32_t slot) {
    const int32_t ids[] = {CharactersManager::firstCharacterID(), CharactersManager::secondCharacterID(),
                           CharactersManager::thirdCharacterID()};
    return ids[slot];
  }
};

TEST_F(HeroCarouselParty, AChoosingStepUnlockPutsTheHeroInTheEditedSlotMovesTheTrackOnceAndCloses) {
  struct Case {
    N before;
    bool oneHero;
    int32_t slot;
    N after;
  };
  // With one hero only, a choice skips the Completed step and goes straight to choosing the next
  // slot. The third choice ends in Finished either way.
  const Case cases[] = {
      {N::FirstCharacterChose, false, 0, N::FirstCharacterChoseCompleted},
      {N::FirstCharacterChose, true, 0, N::SecondCharacterChose},
      {N::SecondCharacterChose, false, 1, N::SecondCharacterChoseCompleted},
      {N::SecondCharacterChose, true, 1, N::ThirdCharacterChose},
      {N::ThirdCharacterChose, false, 2, N::Finished},
      {N::ThirdCharacterChose, true, 2, N::Finished},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(c.before) << ", one hero " << c.oneHero);
    OneHeroOnly(c.oneHero);
    // The figure of the slot being chosen shows a hero not owned yet.
    Testing::SetRosterStates({{EnumClass::WeaponShield, 2}});
    Party(EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage);
    // WeaponShield is the only owned hero, so it cannot stand in slot 0 while that slot is being
    // chosen. The unowned Assassin takes its place and WeaponShield moves to slot 1.
    if (c.slot == 0) Party(EnumClass::Assassin, EnumClass::WeaponShield, EnumClass::Mage);
    // The record asks 5000 gold and the fixture leaves the player none, so the unlock can succeed
    // only because the step offers the hero for 0.
    SetTerms(EnumClass::Spearman, {5000, 1, true});
    tutorial->currentTutorialNewCharacters = c.before;
    InventoryPopupControllerNew::currentCharacterSlot = c.slot;
    const EnumClass shownHero = rigs->figures[static_cast<size_t>(c.slot)]->HeroClass();
    Carousel* carousel = Open(shownHero);
    ASSERT_NE(carousel, nullptr);
    Preview(carousel, EnumClass::Spearman);
    ASSERT_EQ(carousel->SelectPrice(), 0) << "offered free";

    Tap(carousel->buttonSelect);
    // The longer wait leaves time for the screen to close before the checks.
    Tap(carousel->buttonSelect, 3);
    EXPECT_EQ(CharactersManager::GetCharacterState(EnumClass::Spearman), 2);
    EXPECT_EQ(PartyId(c.slot), Converters::GetIdInJSONByClass(EnumClass::Spearman)) << "into the edited slot";
    Settle();
    StepSeconds(1);
    EXPECT_EQ(static_cast<N>(tutorial->currentTutorialNewCharacters), c.after) << "moved once, not again on closing";
    EXPECT_EQ(Front(), nullptr) << "the screen closed";
    popups->Clear();
  }
}

TEST_F(HeroCarouselParty, ChoosingAnOwnedHeroAfterTheTutorialSwapsWithItsPartySlotAndFreesTheLeavingHero) {
  // The archer stands in party slot 2 but reads as owned only.
  CharactersManager::GetCharacterInfo(EnumClass::Archer).state = 1;
  InventoryPopupControllerNew::currentCharacterSlot = 0;
  Carousel* carousel = Open(EnumClass::WeaponShield);
  ASSERT_NE(carousel, nullptr);

  // The preview still shows WeaponShield, which already holds slot 0, so this tap must neither
  // close the screen nor change the party.
  Tap(carousel->buttonSelect);
  EXPECT_NE(Front(), nullptr) << "the hero already in the slot: nothing happens";
  EXPECT_EQ(PartyId(0), Converters::GetIdInJSONByClass(EnumClass::WeaponShield));

  Preview(carousel, EnumClass::Archer);
  EXPECT_EQ(SpriteName(carousel->spriteSelectBackground), "buttonSlicedBigYellow");
  // The party goes from WeaponShield, Archer, Mage to Archer, WeaponShield, Mage. Index 1 is the
  // party slot 2 named above.
  Tap(carousel->buttonSelect);
  EXPECT_EQ(PartyId(0), Converters::GetIdInJSONByClass(EnumClass::Archer));
  EXPECT_EQ(PartyId(1), Converters::GetIdInJSONByClass(EnumClass::WeaponShield)) << "swapped";
  EXPECT_EQ(CharactersManager::GetCharacterState(EnumClass::Archer), 2);
  EXPECT_EQ(CharactersManager::GetCharacterState(EnumClass::WeaponShield), 1) << "the leaving hero";
  EXPECT_EQ(static_cast<N>(tutorial->currentTutorialNewCharacters), N::Finished);
  Settle();
  StepSeconds(1);
  const PopupController* front = Front();
  // With no popup in front, Count stands in for the type, so the check fails with a message and no
  // null pointer is read.
  EXPECT_EQ(front ? front->Type : EnumPopup::Count, EnumPopup::Inventory) << "the screen closed, back to the inventory";
}

TEST_F(HeroCarouselParty, OpeningTurnsPartyHeroesNotOnAHubFigureBackToOwned) {
  // Marked as in the party, although the figures show WeaponShield, Archer and Mage.
  CharactersManager::GetCharacterInfo(EnumClass::Assassin).state = 2;
  Carousel* carousel = Open(EnumClass::WeaponShield);
  ASSERT_NE(carousel, nullptr);
  // Both the slot's own state and the roster record are checked, as the repair has to reach the
  // two of them.
  EXPECT_EQ(SlotOf(carousel, EnumClass::Assassin)->currentCharacterState, State::Unlocked);
  EXPECT_EQ(CharactersManager::GetCharacterState(EnumClass::Assassin), 1);
  for (EnumClass shown : {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage}) {
    EXPECT_EQ(SlotOf(carousel, shown)->currentCharacterState, State::InParty) << EnumName(shown);
    EXPECT_EQ(CharactersManager::GetCharacterState(shown), 2);
  }
}

}  // namespace
}  // namespace Quenthal::HeroCarouselTests

#pragma once
// The hero selection screen: its controller and its entry animation. The
// set-up picks the starting hero; the hero cards, the drop-rate bonus panel
// and the top-HUD counters come with the heroes collection. Until the hero
// carousel comes, closing the screen at a hero-choice step of the tutorial
// makes the carousel's choice, so the hub never reopens it in a loop.
// Main thread.

#include "balance/types/EnumClass.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class CharactersSelectionTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class CharactersSelectionPopupController final : public ScreenController<CharactersSelectionTweens> {
 public:
  // The hub slides back in when the screen has closed.
  // Count leaves the choice to the roster: the first hero still locked
  // (state 0) in the order WeaponShield, Archer, Mage, Assassin, Spearman,
  // Paladin, Shinobi, or Count when there is none; that choice releases one
  // back-key lock. Any other class is the starting hero.
  void Setup(EnumClass characterSelected);

  EnumClass selectedCharacter = EnumClass::Count;

 private:
  // At a hero-choice step: the starting hero into the edited party slot and
  // the tutorial's hero choice one step on (two in the one-hero flow).
  void ChooseOnClose();
};

}  // namespace Quenthal

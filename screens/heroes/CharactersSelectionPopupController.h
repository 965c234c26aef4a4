#pragma once
// The hero selection screen: its controller and its entry animation. The
// set-up picks the starting hero and opens the hero carousel on it; the
// hero cards, the drop-rate bonus panel and the top-HUD counters come with
// the heroes collection. Closing the screen at a hero-choice step of the
// tutorial that the carousel has not moved on makes the choice itself, so
// the hub never reopens it in a loop. Main thread.

#include "balance/types/EnumClass.h"
#include "engine/core/Handle.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class UICharactersSelector;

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

  // The carousel's preview changed: the description follows it.
  void RefreshCharacterDescription(EnumClass characterClass) { describedCharacter = characterClass; }
  // The screen's close action: the popup hides.
  void InitiateHidePopup();

  EnumClass selectedCharacter = EnumClass::Count;
  EnumClass describedCharacter = EnumClass::Count;
  // Set by the template's builder; the set-up opens it on the starting hero.
  ::Engine::Handle<UICharactersSelector> charactersSelector;

 private:
  // At a hero-choice step: the starting hero into the edited party slot and
  // the tutorial's hero choice one step on (two in the one-hero flow).
  void ChooseOnClose();
  void OpenCarousel();
  // The hero-choice step when the screen opened.
  int32_t stepOnOpen_ = -1;
};

}  // namespace Quenthal

#pragma once
// What a hero picker screen (world boss, survival tower, clan wars, events)
// keeps of the party formation row it embeds: the row, set by the screen's
// template, and whether the row found a hero that may fight, which the
// screen's fight button follows. The pick is the row's
// currentlySelectedPartyMember. Main thread.

#include <cstdint>
#include <string>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumClassAttribute.h"
#include "combat/records/GameType.h"
#include "engine/core/Handle.h"
#include "screens/fight_entry/UIPartyFormationEnums.h"

namespace Engine {
class SlicedSprite;
}  // namespace Engine
namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIPartyFormationController;

class UIPartyFormationHost {
 public:
  // Set by the screen's template.
  ::Engine::Handle<UIPartyFormationController> partyController;
  // Whether the chosen hero may start the fight; the fight button's look
  // comes with each mode.
  bool isFightAvailable = false;

  // Called by the row while it sets up.
  void SetFightAvailability(bool isAvailable) { isFightAvailable = isAvailable; }
  // The picked hero's class id; -1 without a row or a pick.
  int32_t SelectedClassId() const;

  // A picker's fight button: yellow with its label's colours while a fight
  // may start, grey with the disabled label otherwise. Missing parts are
  // skipped.
  static void ShowFightButtonLook(::Engine::SlicedSprite* background, ::Orvandel::Localization::TextMeshOutline* label,
                                  bool open);
  // The text key of the heroes of an attribute a mode's damage bonus favours.
  static const char* BonusHeroesKey(EnumClassAttribute attribute);
  // A picker's bonus line, upper-cased: "<the heroes> - +<percent>% <damage bonus>".
  static std::string DamageBonusLine(const char* heroesKey, float percent);

 protected:
  // The row set up for this screen's mode; nothing without a row.
  void SetupPartyRow(EnumPartySelectionMode selectionMode, GameType type);
};

}  // namespace Quenthal

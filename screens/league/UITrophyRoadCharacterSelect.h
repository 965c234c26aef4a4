#pragma once
// The trophy road's hero picker: the selected hero's trophies, as the
// trophy-road model last totalled them, and, unless hidden, its fights left
// today. Main thread.

#include "balance/types/EnumClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UITrophyRoadCharacterSelect : public ::Engine::Behaviour {
 public:
  EnumClass selectedClass = EnumClass::WeaponShield;
  bool hideFightLimit = false;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelTrophies;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelFightLimit;

  void RefreshData();
};

}  // namespace Quenthal

#pragma once
// The rankings screen's row of hero buttons, one per class (and one Count
// button for no class): it marks the selected class and shows, hides and
// fills the buttons. Its least form: the rankings screen refreshes its shown
// rank on a class change when that screen arrives.
// Main thread.

#include <vector>

#include "balance/types/EnumClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class UICharacterButton;

class UICharactersSelector_Rankings final : public ::Engine::Behaviour {
 public:
  std::vector<::Engine::Handle<UICharacterButton>> buttons;
  EnumClass selectedClass = EnumClass::Count;

  // Nothing when the class is already selected; otherwise every button
  // marks whether it is that class.
  void SetClass(EnumClass heroClass, bool refreshRank);
  // Each button with its class's body and helmet rarity and the score variant.
  void Init(bool setTrophies);
  void ShowButtons(bool setTrophies);
  void HideButtons(bool instantly);
};

}  // namespace Quenthal

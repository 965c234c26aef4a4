#pragma once
// The rankings screen's row of hero buttons, one per class (and one Count
// button for no class): it marks the selected class and shows, hides and
// fills the buttons; a new class loads the screen's board again. Beside
// them, the player's total score of the chosen measure, shown while the
// board is the player's total.
// Main thread.

#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class Sprite;
}

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UICharacterButton;

class UICharactersSelector_Rankings final : public ::Engine::Behaviour {
 public:
  static constexpr const char* TotalScoreTweenId = "TotalScoreLabel";

  std::vector<::Engine::Handle<UICharacterButton>> buttons;
  EnumClass selectedClass = EnumClass::Count;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> totalScoreLabel, totalScoreValueLabel;
  ::Engine::Handle<::Engine::Sprite> iconScore;

  // Nothing when the class is already selected; otherwise every button
  // marks whether it is that class.
  void SetClass(EnumClass heroClass, bool refreshRank);
  // Each button with its class's body and helmet rarity and the score variant.
  void Init(bool setTrophies);
  void ShowButtons(bool setTrophies);
  void HideButtons(bool instantly);
  // Fills the label with the player's trophies or power ("N0") when active,
  // then scales its value to 1 (active) or 0, at once or in 0.2 s.
  void SetTotalPointsLabel(bool active, const std::string& category, bool instantly);
};

}  // namespace Quenthal

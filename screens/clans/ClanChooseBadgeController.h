#pragma once
// The badge chooser of the clan form: a grid of the 30 badges, ten rows
// (icons 0 to 9) of three colours, 150 apart. A tap on a badge hands its
// text to the clan manager's OnSelectBadge and closes the chooser. The grid
// is built once per popup. Main thread.

#include <string>

#include "screens/clans/ClanFormPopupController.h"

namespace Engine {
class Transform;
class UIScrollArea;
}  // namespace Engine

namespace Quenthal {

class ClanChooseBadgeController final : public ClanFormPopupController {
 public:
  static constexpr float DistanceBetweenElementsX = 150;
  static constexpr float DistanceBetweenElementsY = 150;

  // The entry template's path: a badge widget with a button.
  std::string ClanBadgeEntryPrefab;
  ::Engine::Handle<::Engine::UIScrollArea> ClanBadgeEntriesArea;
  ::Engine::Handle<::Engine::Transform> ClanBadgeEntriesContainer;

  // Run by the popup framework as it builds the popup.
  void Setup();
  void SelectBadge(const std::string& code);
};

}  // namespace Quenthal

#pragma once
// The skills screen's animation class: for now a shared-time entrance and
// exit. The entrance sets up the passive tree's separators as it starts and
// ends with one back-key unlock. Main thread.

#include <vector>

#include "engine/core/Handle.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class UISkillGroupSeparator;

class SkillsPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction, Callback callback = {});
  // Snap a tab's list to its shown place (a tab switch).
  void ResetPositionSkillTabPassive();
  void ResetPositionSkillTabCharacters();
  // Brings the detail panel in (the tutorial's upgrade step keeps it out until a pick).
  void ShowSkillDetails();

  // The passive tree's separators, refreshed after upgrades and resets.
  std::vector<::Engine::Handle<UISkillGroupSeparator>> groupSeparators;
  ::Engine::Handle<::Engine::Transform> containerSkillTabPassive;
  ::Engine::Handle<::Engine::Transform> containerSkillTabCharacters;
  ::Engine::Handle<::Engine::Transform> containerSkillDetail;
};

}  // namespace Quenthal

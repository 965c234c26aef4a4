#include "screens/inventory/SkillsPopupTweens.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/inventory/UISkillGroupSeparator.h"

namespace Quenthal {

void SkillsPopupTweens::TweenScreen(EnumTweenDirection direction, Callback callback) {
  // The separators read the points spent as the screen comes in.
  const auto setupSeparators = [this] {
    for (const auto& handle : groupSeparators)
      if (UISkillGroupSeparator* separator = handle.Get()) separator->Setup();
  };
  Play(direction, setupSeparators, UnlockBackKey, std::move(callback));
}
// Debt: the lists and the panel do not slide yet, so they rest where the template put them.
void SkillsPopupTweens::ResetPositionSkillTabPassive() {}
void SkillsPopupTweens::ResetPositionSkillTabCharacters() {}
void SkillsPopupTweens::ShowSkillDetails() {
  if (auto* panel = containerSkillDetail.Get()) panel->GetGameObject()->SetActive(true);
}

}  // namespace Quenthal

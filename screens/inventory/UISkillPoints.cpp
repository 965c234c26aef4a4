/*
 * Draws a skill's level either as a progress bar or as three slots with markers and costs.
 * SetSkillLevel picks the form from the maximum level, then either redraws all slots or, after an
 * upgrade, hands over to TweenUpgradedSkillPoint for the new level's slot alone. The owner, a tile
 * or the detail panel, is used only to reach the screen that plays the particle.
 */
#include "screens/inventory/UISkillPoints.h"

#include <string>

#include "balance/constants/UIConstants.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/inventory/SkillDetail.h"
#include "screens/inventory/SkillsPopupController.h"
#include "screens/inventory/UISkillController.h"

namespace Quenthal {
namespace {

// Markers and cost texts are optional in a template.
void Show(::Engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

::Engine::GameObject* UISkillPoints::Marker(int32_t level) const {
  switch (level) {
    case 1: return skillPointSlotActive1.Get();
    case 2: return skillPointSlotActive2.Get();
    case 3: return skillPointSlotActive3.Get();
    default: return nullptr;
  }
}

UISkillPoints::Label* UISkillPoints::CostLabel(int32_t level) const {
  switch (level) {
    case 1: return labelCostLevel1.Get();
    case 2: return labelCostLevel2.Get();
    case 3: return labelCostLevel3.Get();
    default: return nullptr;
  }
}

void UISkillPoints::SetSkillLevel(int32_t level, int32_t max, bool isAfterUpgrade, bool isSkillDetail) {
  // Stored before anything else because TweenUpgradedSkillPoint checks it.
  levelMax = max;
  if (levelMax > 3 && progressBar) {
    ::Engine::SetActive(progressBar, true);
    for (int32_t slot = 1; slot <= 3; ++slot) Show(Marker(slot), false);
    Show(progressBarFill.Get(), level != 0);
    // The casts keep the fraction: level 4 of 10 fills 0.4, where integer division would give 0.
    if (level != 0) progressBar->SetValue(static_cast<float>(level) / static_cast<float>(levelMax));
    return;
  }
  ::Engine::SetActive(progressBar, false);
  // Only the new level's marker changes here, so lower markers must already be showing from an
  // earlier full redraw.
  if (isAfterUpgrade) {
    TweenUpgradedSkillPoint(level, isSkillDetail);
    return;
  }
  // A level outside 0 to 3 leaves the slots as they were. Level 2 shows markers 1 and 2 and the
  // cost of level 3.
  if (level < 0 || level > 3) return;
  // Markers of bought levels; the cost of each level still to buy.
  for (int32_t slot = 1; slot <= 3; ++slot) {
    Show(Marker(slot), slot <= level);
    if (Label* cost = CostLabel(slot)) Show(cost->GetGameObject(), slot > level);
  }
}

void UISkillPoints::SetSkillCostPerLevel(int32_t lvl1, int32_t lvl2, int32_t lvl3) {
  costLevel1 = lvl1;
  costLevel2 = lvl2;
  costLevel3 = lvl3;
  if (labelCostLevel1) labelCostLevel1->SetTextDirectly(std::to_string(lvl1));
  if (labelCostLevel2) labelCostLevel2->SetTextDirectly(std::to_string(lvl2));
  if (labelCostLevel3) labelCostLevel3->SetTextDirectly(std::to_string(lvl3));
}

void UISkillPoints::TweenUpgradedSkillPoint(int32_t level, bool isSkillDetail) {
  if (levelMax > 3 || level < 1 || level > 3) return;
  if (isSkillDetail)
    if (Label* cost = CostLabel(level)) Show(cost->GetGameObject(), false);
  ::Engine::GameObject* marker = Marker(level);
  if (!marker) return;
  ::Engine::Transform* t = marker->GetTransform();
  // A quicker second upgrade restarts the grow-in of its own marker only.
  ::Engine::Tweens::Kill(t);
  // Scaled to zero before it is shown, so the marker doesn't flash at full size before growing.
  t->SetLocalScale({0, 0, 0});
  Show(marker, true);
  ::Engine::Tweens::Scale(t, 1.0f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn);

  SkillsPopupController* screen = nullptr;
  // A tile takes precedence; the panel is asked only when there is no tile and the call is for the
  // detail view. With neither, the marker still grows but no particle plays.
  if (UISkillController* tile = skillController.Get())
    screen = tile->skillsPopupController.Get();
  else if (isSkillDetail)
    if (SkillDetail* panel = skillDetail.Get()) screen = panel->skillsPopupController.Get();
  if (screen) screen->PlayParticleUpgradeSkillPoint(t->Position());
}

}  // namespace Quenthal

#pragma once
// The bought levels of a skill, inside a tile and inside the detail panel:
// up to three point slots, each with a marker once its level is bought and,
// optionally, the level's cost written in the empty slot; or a progress bar
// for skills with more than three levels. A fresh upgrade grows its marker
// in and plays the screen's upgrade particle at it. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class UIProgressBar;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
}

namespace Quenthal {

class SkillDetail;
class UISkillController;

class UISkillPoints final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::LocalizedTextMesh;

  int32_t costLevel1 = 0;
  int32_t costLevel2 = 0;
  int32_t costLevel3 = 0;
  // The owner: a tile, or the detail panel; either may be none.
  ::Engine::Handle<UISkillController> skillController;
  ::Engine::Handle<SkillDetail> skillDetail;
  // The markers of bought levels 1 to 3.
  ::Engine::Handle<::Engine::GameObject> skillPointSlotActive1;
  ::Engine::Handle<::Engine::GameObject> skillPointSlotActive2;
  ::Engine::Handle<::Engine::GameObject> skillPointSlotActive3;
  // Optional: the cost written in each empty slot.
  ::Engine::Handle<Label> labelCostLevel1;
  ::Engine::Handle<Label> labelCostLevel2;
  ::Engine::Handle<Label> labelCostLevel3;
  // Optional: shown for skills of more than three levels.
  ::Engine::Handle<::Engine::UIProgressBar> progressBar;
  // The bar's fill, hidden at level 0.
  ::Engine::Handle<::Engine::GameObject> progressBarFill;
  int32_t levelMax = 3;

  void SetSkillLevel(int32_t level, int32_t levelMax, bool isAfterUpgrade, bool isSkillDetail);
  // Stores the costs and writes them into the cost texts.
  void SetSkillCostPerLevel(int32_t lvl1, int32_t lvl2, int32_t lvl3);
  void TweenUpgradedSkillPoint(int32_t level, bool isSkillDetail);

  // The marker of a level 1 to 3, else null.
  ::Engine::GameObject* Marker(int32_t level) const;
  Label* CostLabel(int32_t level) const;
};

}  // namespace Quenthal

#pragma once
// The mythic synergy widget of the item details screen: one pip per
// equipment slot, lit red for each slot where the hero wears a mythic item,
// flashing one after another in an endless loop. With all four slots mythic
// the hero's mythic skill is active: the pips also shrink, spring back and
// turn on every loop, and the electricity plays.
// Rules it keeps:
//   - Activating again (a kept screen shown for another item) stops the
//     earlier loop and unlights every pip first, so one loop runs at a time.
//   - The loop's id is "MythicSynergy" followed by the widget object's
//     instance id; it targets the widget, so it ends with it.
// Main thread.

#include <string>
#include <vector>

#include "balance/types/ItemEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color32.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Quenthal {

class UIMythicSynergyPip;

class UIMythicSynergyController final : public ::Engine::Behaviour {
 public:
  static constexpr const char* LoopTweenName = "MythicSynergy";
  // Where the first pip starts flashing in a loop, and the step to the next.
  static constexpr float FirstPipSecondsActive = 0.6f;
  static constexpr float FirstPipSeconds = 0.5f;
  static constexpr float PipStepSeconds = 0.1f;

  // Filled on the widget's object.
  std::vector<::Engine::Handle<UIMythicSynergyPip>> mythicSynergyPips;
  ::Engine::Handle<::Engine::ParticleSystem> psMythicElectricity;
  static constexpr ::Engine::Color32 colorFrameStandardActive{58, 0, 0, 255};
  static constexpr ::Engine::Color32 colorFillStandardActive{210, 0, 0, 255};
  static constexpr ::Engine::Color32 colorFillStandardActiveTweenTo{255, 193, 193, 255};
  static constexpr ::Engine::Color32 colorFrameStandardInactive{21, 0, 0, 255};
  static constexpr ::Engine::Color32 colorFillStandardInactive{234, 234, 234, 255};

  // Shows the widget and starts its loop: the first pip standing for each
  // listed slot, in list order, flashes 0.1 s after the previous one; a slot
  // no pip stands for is skipped.
  void ActivateSynergyPips(const std::vector<EnumItemType>& activeMythicItems, bool isMythicSkillActive);

  // The screen's order of a hero's equipped mythic slots: with both the
  // helmet and the additional gear in the list, its last two entries swap.
  static std::vector<EnumItemType> ScreenOrder(std::vector<EnumItemType> equipped);

  std::string LoopTweenId() const;
};

}  // namespace Quenthal

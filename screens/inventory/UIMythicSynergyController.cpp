/*
 * Builds the widget's loop as one shared sequence: each matching pip inserts its own tweens into
 * it at the start time it is handed. The earlier loop has to be killed before the pips are reset,
 * because a tween still running would go on writing its colours and pose over the reset ones.
 */
#include "screens/inventory/UIMythicSynergyController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "screens/inventory/UIMythicSynergyPip.h"

namespace Quenthal {

std::string UIMythicSynergyController::LoopTweenId() const {
  return LoopTweenName + std::to_string(GetGameObject()->GetInstanceID());
}

// The swap goes by position, not by type: a list of X, Helmet, AdditionalGear comes back as X,
// AdditionalGear, Helmet. The list is taken by value, so the caller's own order stays as it was.
std::vector<EnumItemType> UIMythicSynergyController::ScreenOrder(std::vector<EnumItemType> equipped) {
  const auto holds = [&](EnumItemType type) {
    return std::find(equipped.begin(), equipped.end(), type) != equipped.end();
  };
  if (equipped.size() >= 2 && holds(EnumItemType::Helmet) && holds(EnumItemType::AdditionalGear))
    std::swap(equipped[equipped.size() - 2], equipped[equipped.size() - 1]);
  return equipped;
}

void UIMythicSynergyController::ActivateSynergyPips(const std::vector<EnumItemType>& activeMythicItems,
                                                    bool isMythicSkillActive) {
  // A kept screen shows another item: its earlier loop and lit pips go first.
  ::Engine::Tweens::Kill(LoopTweenId());
  for (const auto& pip : mythicSynergyPips)
    if (pip) pip->Prepare();

  GetGameObject()->SetActive(true);
  ::Engine::Sequence loop = ::Engine::Tweens::NewSequence();
  float t = isMythicSkillActive ? FirstPipSecondsActive : FirstPipSeconds;
  for (const EnumItemType type : activeMythicItems) {
    const auto pip = std::find_if(mythicSynergyPips.begin(), mythicSynergyPips.end(),
                                  [type](const auto& p) { return p && p->slotItemType == type; });
    // A type without a pip leaves t alone, so no gap opens in the flashing.
    if (pip == mythicSynergyPips.end()) continue;
    (*pip)->InitActiveStateTween(t, isMythicSkillActive, loop);
    t += PipStepSeconds;
  }
  loop.SetLoops(-1, ::Engine::LoopType::Restart).SetId(LoopTweenId()).SetTarget(this);

  if (auto* electricity = psMythicElectricity.Get()) electricity->GetGameObject()->SetActive(isMythicSkillActive);
}

}  // namespace Quenthal

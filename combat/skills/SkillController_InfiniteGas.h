#pragma once
// Infinite Gas leaves a gas cloud where its owner stands: every
// Skills_Delay seconds the cloud hurts each opponent of the use closer than
// Skill_Distance. Each use adds a cloud of its own, which stays for the
// rest of the fight (or for TimeToRemove seconds when it is not infinite)
// and outlives its maker. The owner loses its controls for the half second
// of the cast. Main thread.

#include <cstdint>
#include <string>

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_InfiniteGas : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_infinitegas";
  // A cloud grows to its size over this time.
  static constexpr float GrowTime = 1;
  // The cast: the owner's controls come back after it.
  static constexpr float CastTime = 0.5f;
  // A cloud or the axe shows in front of the opponent.
  static constexpr float DepthOffset = -5;

  // The template path of the cloud.
  std::string GasToInstantiate;
  float Skills_Delay = 0.1f;
  float Skill_Distance = 350;
  bool IsInfinite = true;
  float TimeToRemove = 0;

  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void BaseSetup() override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  // Clouds outlive their maker.
  void StopSkill() override {}

 protected:
  // "Delay", "Distance", "DamagePercent" and "CD" of that file; every level
  // from -1 to 1 takes the base values.
  void readLevel(const char* file, int32_t level);
  // The depth of a cloud or the axe: in front of the opponent.
  float AreaDepth() const;
  // A skill set rebuilt during the cast gives the owner its controls back.
  void OnDestroy() override;

 private:
  void createGas();
};

}  // namespace Quenthal

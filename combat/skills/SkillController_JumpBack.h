#pragma once
// Jump Back, the archer's leap backwards and upwards with a quick volley of
// skill arrows (one more per level from 2, up to three; a mythic archer
// shoots extra freezing ones). A take-off puff shows where a leap from the
// ground starts. The rig ends the skill when it lands. Main thread.

#include <cstdint>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace Engine {
class SpriteAnimator;
}

namespace Quenthal {

class SkillController_JumpBack : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_jump_back";
  static constexpr const char* MythicArrowsKey = "_GAME_MYTHIC_SKILL_JUMP_BACK_ARROWS";
  static constexpr int32_t MythicArrowsDefault = 1;
  // The push of a rig facing left; facing right it goes the other way.
  static constexpr Engine::Vector3 LeapForceFacingLeft{62500, 43750, 0};
  static constexpr float ArrowInterval = 0.05f;
  // Where the take-off puff sits beside the skill object and below the owner.
  static constexpr float TakeOffOffsetX = 20;
  static constexpr float TakeOffOffsetY = 30;

  // The take-off puff of the template ("SpriteAnimator_Skill_0").
  Engine::Handle<Engine::SpriteAnimator> SpriteAnimator_Skill;
  int32_t currentLevel = 0;
  int32_t additionalArrows = 0;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override;

  // How many arrows a leap looses at the current level.
  int32_t ArrowCount() const;

 private:
  void playSkillJumpAnimation(bool flipX, bool world);
  void jumpBack();
  void shootArrow();
};

}  // namespace Quenthal

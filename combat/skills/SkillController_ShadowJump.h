#pragma once
// Shadow Jump and the assassin's Shadow Teleport: the owner vanishes in
// smoke and reappears behind the nearest opponent, who is stunned; the
// teleport also gives its owner a timed damage bonus. The owner is without
// controls, gravity and vulnerability from the vanishing until the
// reappearance, which the first smoke's "half" frame event starts; half a
// second after it the rig leaves the jump and lands. A jump that finds no
// opponent lands at once where it began. Main thread.

#include <cstdint>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"

namespace Engine {
class SpriteAnimator;
struct SpriteAnimationClip;
}  // namespace Engine

namespace Quenthal {

class SkillController_ShadowJump : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_shadow_jump";
  // The frame event text of the smoke clip at which the owner reappears.
  static constexpr const char* ReappearEvent = "half";
  // The owner reappears this far behind its target.
  static constexpr float BehindDistance = 100;
  // The smoke sits this far below the owner's position.
  static constexpr float SmokeOffsetY = 25;
  static constexpr float StunTime = 0.5f;
  // From the reappearance to the rig's landing.
  static constexpr float LandDelay = 0.5f;

  // The smoke where the jump starts ("SpriteAnimator_Skill_1") and where the
  // owner reappears ("SpriteAnimator_Skill_2").
  Engine::Handle<Engine::SpriteAnimator> SpriteAnimator_Skill1;
  Engine::Handle<Engine::SpriteAnimator> SpriteAnimator_Skill2;
  bool isWorld = false;
  Engine::Handle<CharacterBase> opponentTarget;

  void BaseSetup() override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override {}

  // The stun of the target.
  virtual void ApplyEffect();

 protected:
  virtual const char* DataFilePath() const { return DataFile; }
  void OnDestroy() override;

 private:
  void shadowJump_Start();
  void shadowJump_Middle();
  void shadowJump_Finish();
  void playSkillShadowJumpAnimation(Engine::SpriteAnimator* sprite, bool world);
  void onSmokeFrame(Engine::SpriteAnimator* sprite, const Engine::SpriteAnimationClip& clip, int frame);
  // The owner as the vanishing leaves it, or back to normal.
  void SetVanished(bool vanished);
  // The rig leaves the jump and lands.
  void land();

  // Between the vanishing and the reappearance.
  bool isWhileVanished_ = false;
  // The rig whose landing waits on this skill, from the reappearance on.
  Engine::Handle<SkeletonController> landingRig_;
};

// The assassin's teleport: the same jump with a stun of its data's length,
// on a target that has walked in and can be hurt, and a damage bonus for
// the owner that lasts Skill_Time seconds.
class SkillController_ShadowTeleport : public SkillController_ShadowJump {
 public:
  static constexpr const char* DataFile = "JSONs/Skills/json_skill_shadow_teleport";

  float IncreasedDamage = 0;
  float Skill_Time = 10;
  float Skill_Timer = 0;
  float Skill_StunTime = 0;
  bool isWhileIncreasedDamage = false;

  void BaseSetup() override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  // Ends the damage bonus.
  void StopSkill() override;
  void ApplyEffect() override;

 protected:
  const char* DataFilePath() const override { return DataFile; }
  void Update() override;
  void OnDestroy() override;
};

}  // namespace Quenthal

#pragma once
// Heal and the Heal talisman restore part of the owner's maximum health at
// once and lock its controls and vulnerability for 0.2 s; from the third
// level Heal also ends every negative effect on the owner's HUD, and a
// mythic owner's Heal raises an extra Power Field, forced, whatever that
// field's own cool-down. A boss reads the data file's "_Boss" values.
// Main thread.

#include <cstdint>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"

namespace Engine {
class ParticleSystem;
class SpriteAnimator;
}  // namespace Engine

namespace Quenthal {

class SkillController_Heal : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_heal";
  static constexpr const char* BossSuffix = "_Boss";
  static constexpr float LockTime = 0.2f;

  Engine::Handle<Engine::SpriteAnimator> SpriteAnimator_Skill;
  Engine::Handle<Engine::ParticleSystem> RelatedParticleSystem;
  // The mythic owner's extra Power Field, under the rig's skills container.
  Engine::Handle<SkillController> powerfield_Skill;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;

  void heal();
  void cleanse();

 protected:
  virtual const char* DataFilePath() const { return DataFile; }
  // The level values shared by Heal and the talisman.
  void ReadLevel(int32_t level);
  void OnDestroy() override;

 private:
  void MakePowerField(CharacterBase* parent);
  void PlayPowerField();
  // Between the lock and its release.
  bool isWhileLocked_ = false;
};

// The Heal talisman: the same heal from its own data file, with no penalty
// for a level without points and never a Power Field.
class SkillController_A_Heal : public SkillController_Heal {
 public:
  static constexpr const char* DataFile = "JSONs/Talismans/Skills/json_skill_a_heal";

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;

 protected:
  const char* DataFilePath() const override { return DataFile; }
};

}  // namespace Quenthal

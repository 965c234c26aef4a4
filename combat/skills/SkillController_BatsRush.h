#pragma once
// Bats Rush: for a few seconds bats fly across the arena one at a time,
// high up, from the right edge to the left; each bursts on the first
// opponent it touches. The Bats talisman's variant (A_BatsRush) flies
// faster and over a wider band of heights, towards the owner's opponents:
// a hero's bats cross from left to right, an enemy's from right to left
// (in a real-time fight by the room's master, so both devices agree).
// Main thread.

#include <cstdint>
#include <vector>

#include "combat/skills/SkillController_Rush.h"

namespace Quenthal {

class SkillController_BatsRush : public SkillController_Rush {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_batsrush";
  // The shadow shrinks by this share per unit of height.
  static constexpr float ShadowShrinkPerHeight = 0.0055f;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void spawnItem() override;

 protected:
  const char* DataFilePath() const override { return DataFile; }
};

class SkillController_A_BatsRush : public SkillController_BatsRush {
 public:
  static constexpr const char* DataFile = "JSONs/Talismans/Skills/json_skill_a_bats_rush";
  static constexpr float TalismanSpeedFactor = 1.25f;
  static constexpr float TalismanMinY = 120;
  static constexpr float TalismanMaxY = 350;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;

 protected:
  const char* DataFilePath() const override { return DataFile; }
};

}  // namespace Quenthal

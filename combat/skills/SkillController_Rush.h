#pragma once
// What the rush skills share (Bats Rush, its talisman variant and Spiders
// Rush): for Skill_Time seconds a use releases creatures every
// Skills_Delay, each from beyond one edge of the arena at a drawn height
// and speed, flying towards `sign` and bursting on the first opponent it
// touches with a blow of its own. Creatures already released fly on when
// the skill ends.
//
// In a real-time fight a use seeds the gameplay stream with DrawSeed and
// draws DrawCount heights and then DrawCount speeds, which the releases
// take in turn (wrapping at the end), so that both devices release the
// same creatures. Main thread.

#include <cstdint>
#include <vector>

#include "combat/skills/BombardingCreatures.h"
#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillDataFile;

class SkillController_Rush : public SkillController {
 public:
  static constexpr int32_t DrawSeed = 1000;
  static constexpr int32_t DrawCount = 100;

  BombardingCreatures::Template BombardingItemToInstantiate;
  float Skill_Time = 10;
  float Skills_Delay = 0.1f;
  float Skill_Distance = 350;
  BombardingCreatures::Creatures spawnedItems;
  float Skill_Timer = 0;
  float Spawn_Timer = 0;
  bool isFinished = true;
  // Units per second.
  float minSpeed = 400;
  float maxSpeed = 800;
  float speedFactor = 1;
  // -1 from the right edge to the left, +1 from the left edge to the right.
  float sign = -1;
  float minYPosition = 120;
  float maxYPosition = 320;
  std::vector<float> randomFloatsY;
  std::vector<float> randomFloatsSpeed;
  int32_t randomFloatsYIndex = 0;
  int32_t randomFloatsSpeedIndex = 0;

  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void StopSkill() override { isFinished = true; }

  // Releases one creature.
  virtual void spawnItem() = 0;
  // The frame's step: the cool-down, then the run's end and the next release.
  void CommonUpdate();

 protected:
  void Update() override { CommonUpdate(); }
  virtual const char* DataFilePath() const = 0;
  // What a skill reads from its data file beyond the shared keys.
  virtual void ReadMore(const SkillDataFile& data) { (void)data; }

  // Steps shared by the uses: false when the skill may not be used now;
  // else the run starts (both timers).
  bool StartRun(CharacterBase* parent, CharacterBase* opponent,
                const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool forced);
  // The real-time fight's shared draws, or none elsewhere.
  void PrepareDraws();
  float NextHeight();
  float NextSpeed();
  // A creature's blow, rolled anew for each: max(floor(the owner's skill
  // roll x Skill_DamagePercent), 1).
  float RollBlow() const;
  // A creature of this skill at `at` with that blow, the next speed and the
  // skill's distance, against the Opponent.
  void Release(float damage, Engine::Vector3 at, float scale, std::optional<float> shadowScale);
  // The depth creatures fly at: just in front of the opponent's (the
  // owner's without one).
  float OpponentDepth() const;
};

}  // namespace Quenthal

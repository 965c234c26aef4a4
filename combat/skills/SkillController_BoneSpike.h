#pragma once
// Bone Spike, the reaper's ground attack: a spike bursts out of the ground
// under the opponent, tilts, hits it once and sinks back, leaving a crack
// that fades. A mythic reaper raises several, one after the other, each at
// the target's place of the moment it rises. The spikes are scheduled on
// the central game state, so they still rise while the skill is disabled;
// once the skill object is gone they do nothing. A spike in progress runs
// to its end. Main thread.

#include <cstdint>
#include <functional>
#include <vector>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class BoneSpikeController;

class SkillController_BoneSpike : public SkillController {
 public:
  static constexpr const char* DataFile = "JSONs/Skills/json_skill_bone_spike";
  static constexpr const char* MythicSpikesKey = "MYTHICSKILL_REAPER_SPIKES";
  static constexpr int32_t MythicSpikesDefault = 3;
  // The ground line, and where the spike waits below it.
  static constexpr float GroundY = -105;
  static constexpr float SpikeDrop = 150;
  static constexpr float SpikeZ = 252;
  static constexpr float MaskDrop = 185;
  static constexpr float RiseHeight = 230;
  static constexpr float RiseTime = 0.2f;
  static constexpr float SinkTime = 0.3f;
  static constexpr float SinkDelay = 0.25f;
  static constexpr float Tilt = 20;
  static constexpr float ParticlesDelay = 0.1f;
  static constexpr float IdleDelay = 0.3f;
  static constexpr float ShakeStrength = 50;
  static constexpr float ShakeTime = 0.35f;
  static constexpr float FadeDelay = 0.4f;
  static constexpr float FadeTime = 1.5f;
  static constexpr float CrackAlpha = 0.9f;
  // A world boss is struck beside its logical place.
  static constexpr float WorldBossOffset = 50;

  // Entry 0 is the template's own spike.
  std::vector<Engine::Handle<BoneSpikeController>> spikes;
  Engine::Handle<BoneSpikeController> spikeTemplate;
  bool isInitialized = false;
  float delayBetweenSpikes = 0.3f;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override {}

  // Ends the spike's one hit.
  void onDealDamage(BoneSpikeController& spike);

 protected:
  void OnDestroy() override;

 private:
  void raiseSpike(size_t index);
  void boneSpike(CharacterBase* target, BoneSpikeController& spike);
  void setupWeapon(CharacterBase* target, BoneSpikeController& spike);
  void earthquake(BoneSpikeController& spike);
  void TweenAlpha(float from, float to, float duration, BoneSpikeController& spike,
                  std::function<void(BoneSpikeController&)> done);
  void ResetAssets(BoneSpikeController& spike);
  // Where a spike rises under that target.
  static float SpikeX(const CharacterBase& target);
};

}  // namespace Quenthal

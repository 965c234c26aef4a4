#pragma once
// Shuriken Toss, the assassin's thrower of three shurikens (more for a
// mythic assassin), each with its trail.
//
// The template holds one shuriken and one particle trail; the first set-up
// copies both up to the count once, and every later set-up and throw reuses
// them. A hit hides its shuriken and stops its trail; the others fly on.
// Every change of the owner's damage modifier rolls the shurikens' damage
// again. Main thread.

#include <cstdint>
#include <vector>

#include "combat/skills/SkillController_ThrowObject.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class ParticleSystem;
}  // namespace Engine

namespace Quenthal {

class SkillController_ShurikenToss : public SkillController_ThrowObject {
 public:
  static constexpr const char* DataFile = "JSONs/Skills/json_skill_shuriken_toss";
  static constexpr int32_t ShurikensCount = 3;
  static constexpr const char* MythicShurikensKey = "MYTHICSKILL_ASSASSIN_SHURIKENS";
  static constexpr int32_t MythicShurikensDefault = 6;

  Engine::Handle<Engine::ParticleSystem> indicatorParticle;
  std::vector<Engine::Handle<Engine::ParticleSystem>> Particles;
  // Shuriken i's trail renderer (child 1 of each shuriken).
  std::vector<Engine::Handle<Engine::GameObject>> throwRendererParticles;
  bool isInitialized = false;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override;
  void itemThrow() override;
  void explodeItem(int32_t index, bool onFighter) override;

 protected:
  void OnDestroy() override;

 private:
  void buildShurikens(int32_t count);
  void refreshDamage(float modifier);
  Engine::Delegate<void(float)> damageRefresh_;
  Engine::Handle<CharacterBase> subscribedTo_;
};

}  // namespace Quenthal

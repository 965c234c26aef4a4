#pragma once
// Life Drain, the reaper's drain sphere: it flies out in an arc at the
// opponent, no farther than Skill_Distance from where it starts; on a hit
// it deals fixed skill damage and bursts, and a stream flies back in an
// arc that heals the reaper by Skill_HealPercent of that damage. A miss
// leaves the sphere where its flight ended, disarmed. Main thread.

#include <cstdint>
#include <vector>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace Engine {
class BoxCollider;
class GameObject;
class ParticleSystem;
class SpriteAnimator;
}  // namespace Engine

namespace Quenthal {

class WeaponController;

class SkillController_LifeDrain : public SkillController {
 public:
  static constexpr const char* DataFile = "JSONs/Skills/json_skill_life_drain";
  // Units per second of the outgoing flight and of the return.
  static constexpr float FlightSpeed = 1500;
  static constexpr float ReturnSpeed = 1000;
  // The sphere leaves from below the owner's position and aims past and
  // below the opponent's.
  static constexpr float StartDrop = 50;
  static constexpr float AimLead = 100;
  static constexpr float AimDrop = 100;
  static constexpr float FlightArc = 250;
  static constexpr float ReturnArc = 350;
  static constexpr float ColliderShift = 50;
  static constexpr float IdleDelay = 0.3f;
  static constexpr float BottomShowTime = 2;
  static constexpr float BloodLinesAfterHeal = 0.3f;

  Engine::Handle<Engine::SpriteAnimator> SpriteAnimator_Skill;
  Engine::Handle<Engine::ParticleSystem> RelatedParticleSystem;
  Engine::Handle<Engine::ParticleSystem> DrainParticleSystem;
  float Skill_Distance = 700;
  // The drain's own heal share; it is this one the skill uses.
  float Skill_HealPercent = 0.5f;
  Engine::Handle<WeaponController> drainWeapon;
  Engine::Handle<Engine::ParticleSystem> DrainBottomParticleSystem;
  Engine::Handle<Engine::BoxCollider> boxCollider;
  Engine::Handle<Engine::ParticleSystem> DrainParticlesExplosion;
  Engine::Handle<Engine::ParticleSystem> DrainParticlesExplosionHeal;
  Engine::Handle<Engine::GameObject> bloodLines;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override;

  // The hit of the sphere and the stream's return.
  void drain(float damage);

 protected:
  void OnDestroy() override;

 private:
  void flightStep(float v);
  void flightDone();
  void returnStep(float v);
  void returnDone(float damage);
  // Hides the system after its play time, on this skill's timers.
  void hideAfter(Engine::ParticleSystem* system, float seconds);

  Engine::Vector3 start_;
  float direction_ = 1;
  float xMin_ = 0;
  float xMax_ = 0;
  Engine::Vector3 returnFrom_;
  // One drain per throw, however many blows the hit lands.
  bool drained_ = false;
};

}  // namespace Quenthal

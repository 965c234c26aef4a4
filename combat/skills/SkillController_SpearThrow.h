#pragma once
// Spear Throw hurls pooled copies of the owner's spear straight across the
// arena at a fixed speed; each hurts the first opponent it touches (through
// block, even an untouchable one) with the damage rolled at the throw, then
// breaks at its tip. A miss is removed well beyond the arena's edge. The
// owner's own spear is gone for half a second, without basic attacks, and
// scales back in. The copies have no parent: the skill owns them and takes
// them (and its detached trails and break sprites) along when it goes.
// Main thread.

#include <cstdint>
#include <vector>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class ParticleSystem;
class SpriteAnimator;
}  // namespace Engine

namespace Quenthal {

class SpearSizeController;
class WeaponController;

class SkillController_SpearThrow : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_spear_throw";
  // The template's children of pool slot i: "ThrowParticles_{i}" (the
  // trail) and "SpearBreakAnimation_{i}" (the break sprite).
  static constexpr const char* TrailName = "ThrowParticles_";
  static constexpr const char* BreakName = "SpearBreakAnimation_";
  // The owner's spear is back after this long, scaling in over ReturnScaleTime.
  static constexpr float WeaponBackTime = 0.5f;
  static constexpr float ReturnScaleTime = 0.25f;
  // A copy's shaft box is twice as long, up to this.
  static constexpr float MaxPikeBoxLength = 250;
  // Slot a starts a x 30 along the last direction; spear k of a group hangs
  // 25 x (k + 1) under the head.
  static constexpr float SlotSpacing = 30;
  static constexpr float GroupDrop = 25;

  int32_t numberOfSpears = 1;
  int32_t numberOfSpearsToInit = 6;
  int32_t numberOfBrokenSpears = 0;
  std::vector<Engine::Handle<WeaponController>> weapon;
  std::vector<Engine::Handle<SpearSizeController>> spear;
  std::vector<Engine::Handle<Engine::ParticleSystem>> ThrowParticles;
  std::vector<Engine::Handle<Engine::SpriteAnimator>> SpearBreakAnimation;
  std::vector<bool> isWhileThrow;
  float direction = 1;
  float distanceAfterBoundaryToRemove = 300;
  float speed = 1200;
  bool isDoubleSpears = false;
  bool isPoisonSpears = false;
  Engine::Color DefaultSpearColor = Engine::Color::white();
  Engine::Color DoubleSpearColor = Engine::Color::white();
  Engine::Color PoisonSpearColor = Engine::Color::white();
  std::vector<bool> currentlyUsedIndexPairs;
  int32_t currentIndex = 0;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  // Removes every flying spear.
  void StopSkill() override;

  // Builds the missing copies of the owner's main weapon (none without one).
  void initSpear(CharacterBase* parent);
  // The break of slot id after its copy hurt a fighter.
  void stopSkillByDamage(int32_t id);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void setProperParticlesColor(size_t id);
  void setupSpear();
  void setSpearOnEdgePosition();
  void updateSpearThrow();
  void removeGroup(int32_t first);
  void freeGroupOf(const WeaponController& copy);
  // The owner's spear back (hosted on the rig: it outlives this skill).
  static void turnOnMainWeapon(SkeletonController* rig);
};

}  // namespace Quenthal

#pragma once
// Ice cubes slid straight ahead along the ground line. A cube that strikes
// an opponent deals the throw's blow and freezes for Skill_Time the living
// opponent nearest to the cube, which need not be the one it struck; a cube
// that misses flies on at the thrower's height - 50 until it is
// distanceAfterBoundaryToRemove past the arena's bound, and freezes no one.
// Each cube ends once (IsExploded); a new throw re-arms every cube.
//
// A_GlacialCube is the Ice talisman's throw: its cubes carry the roll's
// critical result, its particle trail runs while they fly, the owner says
// no voice line, and a computer opponent may answer it. Main thread.

#include <cstdint>
#include <vector>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"

namespace Engine {
class ParticleSystem;
}

namespace Quenthal {

class ThrowingItemController;

class SkillController_ThrowIceCube : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_throw_ice_cube";
  static constexpr float ItemDepth = 250;
  // The cubes' height above the thrower's y.
  static constexpr float HeightOffset = -50;

  std::vector<Engine::Handle<ThrowingItemController>> ItemsToThrow;
  float speed = 1000;
  float distanceAfterBoundaryToRemove = 300;
  bool UseCriticalHits = false;
  float Skill_Time = 10;

  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void BaseSetup() override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  // Thrown cubes fly to their end.
  void StopSkill() override {}
  float GetTime() override { return Skill_Time; }

  virtual void itemThrow();
  // The end of cube `index`: a hit on a fighter (onPlayer) or a removal.
  virtual void explodeItem(int32_t index, bool onPlayer);

 protected:
  void Update() override;
  // Cubes flying in the world go with this object.
  void OnDestroy() override;
  // "DamagePercent", "CD" and "Time" of that file; every level from -1 to 1
  // takes the base values.
  void readLevel(const char* file, int32_t level);
  void freezeTarget(const ThrowingItemController& item);
  void updateThrownItems();
};

class SkillController_A_GlacialCube : public SkillController_ThrowIceCube {
 public:
  static constexpr const char* DataFile = "JSONs/Talismans/Skills/json_skill_a_glacial_cube";

  Engine::Handle<Engine::ParticleSystem> Particles;

  void SetAtLevel(int32_t level) override;
  void BaseSetup() override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override;
  void itemThrow() override;
  void explodeItem(int32_t index, bool onPlayer) override;
};

}  // namespace Quenthal

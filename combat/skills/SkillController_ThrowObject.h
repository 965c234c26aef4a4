#pragma once
// The shared thrower of items that fly straight along the ground line and
// hit the first opponent they touch, one after the other at stacked
// heights, each at its own speed.
//
// A throw rolls one blow for all its items; item i leaves
// delayBetweenThrows x i later, on a wait held by the central game state
// (it must outlive the owner's clip) that does nothing once this skill is
// gone. An item's hit comes through its own weapon. Items that fly past
// the arena's bounds by distanceAfterBoundaryToRemove are removed, and so
// end the skill. In a real-time fight the speeds come from a table drawn
// once after seeding the gameplay stream with 1000, so both devices fly
// the same speeds. Main thread.

#include <cstdint>
#include <optional>
#include <vector>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class ThrowingItemController;

class SkillController_ThrowObject : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_throw_ice_cube";
  // The seed both devices draw their speed table from, and its length.
  static constexpr int32_t SpeedTableSeed = 1000;
  static constexpr int32_t SpeedTableSize = 100;
  static constexpr float ItemDepth = 250;
  // Items stack in threes: the fourth flies at the first one's height.
  static constexpr int32_t HeightsPerStack = 3;

  std::vector<Engine::Handle<ThrowingItemController>> ItemsToThrow;
  float speed = 1000;
  float distanceAfterBoundaryToRemove = 300;
  bool UseCriticalHits = false;
  float Skill_Time = 10;
  bool useFlip = true;
  bool forcedStrong = true;
  bool hideOnHit = false;
  bool forcedHurt = false;
  float positionOffsetYInitial = -50;
  float positionOffsetYPerItem = 0;
  float delayBetweenThrows = 0;
  float randomSpeedOffset = 0;
  bool delayedIdle = false;
  float timeToIdle = 0.3f;
  std::optional<std::vector<float>> randomFloatSpeeds;
  int32_t randomFloatsSpeedIndex = 0;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  float GetTime() override { return Skill_Time; }

  virtual void itemThrow();
  // A hit (onFighter) or a removal of item `index`.
  virtual void explodeItem(int32_t index, bool onFighter);
  virtual void applyEffectOnTarget(CharacterBase* target) { (void)target; }

 protected:
  void Update() override;
  // Items flying or resting outside this object go with it.
  void OnDestroy() override;
  // The target of an item's hit: the opponent nearest to it that still
  // stands, if any.
  void applyEffectOnTarget(const ThrowingItemController& item);
  // Items in flight past the arena's bounds are removed.
  void checkItems();

 private:
  struct Throw {
    float damage = 0;
    bool isCritical = false;
    float direction = 1;
    float height = 0;
  };
  void throwItem(int32_t index, const Throw& shot);
  float nextSpeed();
};

}  // namespace Quenthal

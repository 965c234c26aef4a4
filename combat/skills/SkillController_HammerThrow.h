#pragma once
// Hammer Throw, the paladin's thrown weapon: on a hit it calls lightning
// onto the opponent and stuns it, twice for a mythic paladin.
//
// The thrown hammers take the look of the owner's weapon and rest, hidden,
// on it between throws. Their weapons hurt on contact (the template arms
// them); a throw gives them its blow. A hit flashes the camera, strikes a
// forced lightning and stuns; 0.23 s of real time later a mythic owner's
// hammer strikes once more, anyone else's rolls the owner's ordinary
// lightning. Main thread.

#include <cstdint>
#include <vector>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"

namespace Engine {
class ParticleSystem;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class ThrowingItemController;

class SkillController_HammerThrow : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_hammer_throw";
  static constexpr const char* DamageKey = "_GAME_HAMMER_THROW_DAMAGE";
  static constexpr const char* LightningDamageKey = "_GAME_HAMMER_THROW_DAMAGE_LIGHTNING";
  static constexpr const char* StunTimeKey = "_GAME_HAMMER_THROW_STUN_TIME";
  static constexpr float StunTimeDefault = 0.5f;
  static constexpr float FlashTime = 0.222f;
  static constexpr float FlashFrom = 0;
  static constexpr float FlashTo = 0.2f;
  // Real seconds between a strike and the next (or the ordinary lightning).
  static constexpr float SecondStrikeDelay = 0.23f;
  static constexpr float ItemDepth = 250;
  static constexpr const char* NoWeaponSpriteError = "Brakuje obiektu";

  std::vector<Engine::Handle<ThrowingItemController>> ItemsToThrow;
  std::vector<Engine::Handle<Engine::Sprite>> ItemsToThrowSprites;
  float speed = 1000;
  float distanceAfterBoundaryToRemove = 300;
  bool UseCriticalHits = false;
  float positionYOffset = -50;
  float Skill_DamagePercentLightning = 1;
  float Skill_Time = 10;
  Engine::Handle<Engine::ParticleSystem> Particles;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override;
  float GetTime() override { return Skill_Time; }

  virtual void itemThrow();
  // A hit on `hit` or, with none, a removal of item `index`.
  virtual void explodeItem(int32_t index, CharacterBase* hit);

 protected:
  void Update() override;
  // Hammers resting on the owner's weapon, or flying, go with this object.
  void OnDestroy() override;

 private:
  void freezeTarget(CharacterBase* opponent, bool secondShot);
  // Every hammer back on the owner's weapon, hidden, at that height.
  void returnItems(bool atWeapon);
  void takeWeaponLook();
};

}  // namespace Quenthal

#pragma once
// Item Bombard: the fighter leaves the arena for a few seconds, a shadow
// puff where it stood, while bombarding creatures fly in from beyond the
// right edge every Skills_Delay at one of four heights, whichever side the
// opponent is on; each bursts on the first opponent it touches. Meanwhile
// the fighter waits far left of the arena, frozen and without controls,
// and the opponent faces right. At the end every creature still in flight
// bursts silently and the fighter stands where it was. Main thread.

#include <array>
#include <cstdint>
#include <vector>

#include "combat/skills/BombardingCreatures.h"
#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace Engine {
class SpriteAnimator;
}

namespace Quenthal {

class SkillController_ItemBombard : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_itembombard";
  static constexpr const char* ReleaseSound = "Spear_Throw_Throw";
  // Where the fighter waits, left of the arena's left edge.
  static constexpr float AwayDistance = 2000;
  static constexpr float ShadowBelowOwner = 25;
  // The shadow of a creature at the k-th height shrinks by this share per k.
  static constexpr float ShadowShrinkPerHeight = 0.1f;

  BombardingCreatures::Template BombardingItemToInstantiate;
  Engine::Handle<Engine::SpriteAnimator> SpriteAnimator;
  float Skill_Time = 10;
  float Skills_Delay = 0.1f;
  float Skill_Distance = 350;
  BombardingCreatures::Creatures spawnedItems;
  float Skill_Timer = 0;
  float Spawn_Timer = 0;
  bool isFinished = true;
  float minSpeed = 500;
  std::array<float, 4> randomYPositions{-120, -20, 80, 180};
  Engine::Vector3 positionBefore;
  uint32_t constraintsBefore = 0;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override;

  void spawnItem();
  void playSkillShadowAnimation(Engine::SpriteAnimator* spriteAnimator, bool world);
  void destroyAllBombardingItems();

 protected:
  void Update() override;
  // A skill set rebuilt mid-bombard brings the fighter back; the shadow in
  // the world goes with this object.
  void OnDestroy() override;
};

}  // namespace Quenthal

// Bats Rush and its talisman variant: the set-up, the flight direction of
// the talisman's bats, the use and the release of one bat.
#include "combat/skills/SkillController_BatsRush.h"

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "net/realtime/pvp/RealTimePvPManager.h"

namespace Quenthal {

void SkillController_BatsRush::BaseSetup() {
  BaseUpdate();
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_BatsRush;
}

void SkillController_BatsRush::PostSetup(CharacterBase* parent) {
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
}

void SkillController_BatsRush::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                         const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                         int32_t skillID, bool, bool, Callback, bool forced) {
  if (!StartRun(parent, opponent, opponents, skillID, forced)) return;
  // The draws are prepared before the first bat, which takes its blow and its height straight
  // away.
  PrepareDraws();
  spawnItem();
  PlayOneShot(skillAudioClip);
}

// Releases one bat and sets the timer back to the full delay, so the wait for the next starts from
// this release.
void SkillController_BatsRush::spawnItem() {
  Spawn_Timer = Skills_Delay;
  const float damage = RollBlow();
  const float y = NextHeight();
  // The higher the bat, the smaller its shadow: full size at height 0, 1 - 0.55 = 0.45 at height
  // 100.
  const float shadow = 1 - ShadowShrinkPerHeight * y;
  Release(damage, {BombardingCreatures::EntryX(sign), y, OpponentDepth()}, 1, shadow);
}

void SkillController_A_BatsRush::BaseSetup() {
  BaseUpdate();
  RelatedSkeletonAnimation = EnumSkeletonAnimation::Skill_A_BatsRush;
  UseVO = false;
}

// Without a parent the direction stays as it was.
void SkillController_A_BatsRush::PostSetup(CharacterBase* parent) {
  SkillController_BatsRush::PostSetup(parent);
  if (!parent) return;
  if (GameManager::IsRealTimePvP()) {
    // The room's master decides, so both devices send each side's bats the
    // same way.
    const bool master = RealTimePvPManager::IsMasterClient();
    // Both devices get the same sign although each sees the sides swapped: the master's own hero
    // gives 1 there, and on the other device, where that fighter is the enemy, the second half
    // gives 1 too.
    sign = (master && !parent->IsEnemy) || (!master && parent->IsEnemy) ? 1.0f : -1.0f;
  } else {
    sign = parent->IsEnemy ? -1.0f : 1.0f;
  }
}

void SkillController_A_BatsRush::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                           const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                           int32_t skillID, bool flipX, bool world, Callback callback, bool forced) {
  // Tested before the clip starts, so a use that isn't ready leaves the rig alone.
  if (!IsSkillReady() && !forced) return;
  if (SkeletonController* rig = parent ? parent->Skeleton.Get() : nullptr) PlaySkillClip(*rig);
  // The speed and the height band must be set before the base call, which releases the first bat
  // at once.
  speedFactor = TalismanSpeedFactor;
  minYPosition = TalismanMinY;
  maxYPosition = TalismanMaxY;
  SkillController_BatsRush::PlaySkill(parent, opponent, opponents, skillID, flipX, world, std::move(callback), forced);
}

}  // namespace Quenthal

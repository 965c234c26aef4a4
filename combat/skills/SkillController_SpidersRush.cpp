// Spiders Rush: its quantity, the use with its looping sound, the groups
// of spiders and their depth and size by height.
#include "combat/skills/SkillController_SpidersRush.h"

#include <cmath>

#include "app/audio/VARNAudioManager.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/skills/SkillDataFile.h"

namespace Quenthal {

// The bounds run downwards: minYPosition is the upper edge and maxYPosition the lower one.
// spawnItem relies only on their middle and their signed span, so the order decides which end of
// the band is drawn smaller.
SkillController_SpidersRush::SkillController_SpidersRush() {
  maxSpeed = 500;
  minYPosition = -70;
  maxYPosition = -90;
}

void SkillController_SpidersRush::BaseSetup() { BaseUpdate(); }

void SkillController_SpidersRush::PostSetup(CharacterBase* parent) {
  SetAtLevel(LevelFrom(parent));
  ApplyItemsStats(parent);
}

void SkillController_SpidersRush::ReadMore(const SkillDataFile& data) {
  // A count: a fraction is dropped.
  Skill_Quantity = static_cast<int32_t>(std::trunc(data.Float("Quantity")));
}

void SkillController_SpidersRush::PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                                            const std::vector<Engine::Handle<CharacterBase>>* opponents,
                                            int32_t skillID, bool, bool, Callback, bool forced) {
  if (!StartRun(parent, opponent, opponents, skillID, forced)) return;
  PlayOneShot(skillAudioClip);
  PrepareDraws();
  // Starting from a full count gives each accepted use a whole first group, even if the previous
  // use ended partway through one.
  count = Skill_Quantity;
  spawnItem();
  const Engine::Handle<SkillController_SpidersRush> self = this;
  VARNUtils::WaitForSecondsGlobal(this, LoopSoundDelay, [self] {
    const SkillController_SpidersRush* skill = self.Get();
    const CharacterBase* owner = skill ? skill->Owner.Get() : nullptr;
    VARNAudioManager* audio = VARNAudioManager::Instance();
    if (!owner || !audio || skill->additional_skillAudioClip.empty()) return;
    audio->PlayStopableSFX(skill->additional_skillAudioClip, !owner->IsEnemy, true);
  });
}

void SkillController_SpidersRush::StopSkill() {
  isFinished = true;
  const CharacterBase* owner = Owner.Get();
  if (!owner) return;
  const bool isPlayer = !owner->IsEnemy;
  // Both tails are longer than LoopSoundDelay, so a use stopped at once still has its loop started
  // (0.3 s) before it is silenced (0.5 s at the earliest). The callback holds only the side, so it
  // needs neither the skill nor the owner.
  VARNUtils::WaitForSecondsGlobal(this, owner->HP <= 0 ? LoopSoundTailWhenDead : LoopSoundTail, [isPlayer] {
    if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->StopStopableSFX(isPlayer);
  });
}

void SkillController_SpidersRush::spawnItem() {
  // The timer set here is the wait before the next spider. With a quantity of 4, count goes 4, 3,
  // 2, 1: three spiders are followed by SpiderGap, the fourth by Skills_Delay and a fresh count.
  if (count == 1) {
    count = Skill_Quantity;
    Spawn_Timer = Skills_Delay;
  } else {
    --count;
    Spawn_Timer = SpiderGap;
  }
  const float damage = RollBlow();
  const float y = NextHeight();
  const CharacterBase* owner = Owner.Get();
  const float ownerZ = owner ? owner->Position().z : 0;
  const float middle = (minYPosition + maxYPosition) / 2;
  const float z = y > middle ? ownerZ + 5 : ownerZ - 3;
  const float span = maxYPosition - minYPosition;
  // The span is negative here, and so is the distance from the upper edge, so the ratio still runs
  // from 0 to 1. At y = -70 the scale is 1, at -80 it is 0.9 and at -90 it is 0.8. Equal bounds
  // would divide by zero and take full size instead.
  const float scale = span != 0 ? 1 - DepthShrink * (y - minYPosition) / span : 1;
  Release(damage, {BombardingCreatures::EntryX(sign), y, z}, scale, std::nullopt);
}

}  // namespace Quenthal

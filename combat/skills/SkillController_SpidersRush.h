#pragma once
// Spiders Rush: for a few seconds spiders run along the floor from the
// right edge to the left in groups of Skill_Quantity, SpiderGap apart,
// a group every Skills_Delay after the last spider of the one before; each
// bursts on the first opponent it touches. Lower spiders are drawn smaller
// and in front of the owner, higher ones behind it. A looping scuttle plays
// on the owner's side's stoppable channel from shortly after the start
// until a while after the end (sooner when the owner is dead). Main thread.

#include <cstdint>
#include <vector>

#include "combat/skills/SkillController_Rush.h"

namespace Quenthal {

class SkillController_SpidersRush : public SkillController_Rush {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_spidersrush";
  // Seconds between the spiders of a group.
  static constexpr float SpiderGap = 0.08f;
  static constexpr float LoopSoundDelay = 0.3f;
  static constexpr float LoopSoundTail = 4.5f;
  static constexpr float LoopSoundTailWhenDead = 0.5f;
  // The lowest spiders are drawn this much smaller.
  static constexpr float DepthShrink = 0.2f;

  int32_t Skill_Quantity = 4;
  int32_t count = 0;

  SkillController_SpidersRush();

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override;
  void spawnItem() override;

 protected:
  const char* DataFilePath() const override { return DataFile; }
  void ReadMore(const SkillDataFile& data) override;
};

}  // namespace Quenthal

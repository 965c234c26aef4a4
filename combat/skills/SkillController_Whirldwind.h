#pragma once
// Whirldwind, the shinobi's spinning blade that hits every opponent within
// reach at a fixed interval. For the whirl's time the fighter's body is
// replaced by the spinning effect: it cannot be hurt, attack or use other
// skills (nor jump, unless mythic or allowed by its template). Each pass
// hits every opponent in reach once, knocks it back a little and may stun
// the main opponent briefly; a pass that hits nobody is tried again the
// next frame. Main thread.

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"

namespace Engine {
class SpriteAnimator;
}

namespace Quenthal {

class SkillController_Whirldwind : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_whirldwind";
  // How much longer a mythic fighter whirls, and its default.
  static constexpr const char* MythicTimeKey = "_GAME_WHIRLWIND_TIME_MYTHIC";
  static constexpr float MythicTimeDefault = 1;
  // The wind-up before the blades hit, and the feet effect's linger after.
  static constexpr float WindUpTime = 0.1f;
  static constexpr float BottomLinger = 0.1f;
  static constexpr float BottomLift = 150;
  // A rig larger than this scale is reached from proportionally further.
  static constexpr float NormalRigScale = 0.35f;
  static constexpr float MainOpponentStun = 0.25f;
  static constexpr const char* SoundName = "Skill_Whirldwind";

  Engine::Handle<Engine::SpriteAnimator> SpriteAnimator_Skill;
  Engine::Handle<Engine::SpriteAnimator> SpriteAnimator_Skill_Bottom;
  bool isWhileWhirldwind = false;
  Callback callback;
  float Skill_Time = 1.5f;
  float Skills_Delay = 0.1f;
  float Skill_Distance = 350;
  float Skill_Timer = 0;
  float Hit_Timer = 0;
  bool isHeroicStatAllowJump = false;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override;
  void HideSkill() override;
  float GetDuration() override { return Skill_Time; }
  float GetDelay() override { return Skills_Delay; }

  // One pass of the blades over the opponents (or the main one alone).
  void HitPass();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  // Whether the opponent was in reach and took its hit.
  bool HitOne(CharacterBase& owner, CharacterBase& target);
  bool MayJump() const { return isHeroicStatAllowJump || isMythic; }
  // The fighter is back: shown, vulnerable, free to attack, use skills and
  // jump.
  void ReleaseOwner();
};

}  // namespace Quenthal

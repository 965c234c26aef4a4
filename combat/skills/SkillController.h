#pragma once
// One skill object of a fighter: a component on an object under its rig's
// skills container, made from the skill's template by SkillsFactory. The
// base holds what every skill shares (type, cool-down and its timer, the
// values read from the skill's data, the owner and the opponents of the
// last use, the clips it plays, the HUD button bound to it, the multi-use
// counter) and the operations each skill class overrides; a type whose
// class is not built yet is a plain SkillController (cool-down, slot and
// button, no action). Main thread.
//
// The life of a skill: created (BaseSetup, Owner set, SkillType not yet),
// PostSetup (level from the owner's points, SetAtLevel, ApplyItemsStats),
// every frame BaseUpdate counts the cool-down down, PlaySkill starts a use
// (BasePlaySkill starts the cool-down), StopSkill ends one early.

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "combat/records/EnumSkeletonAnimation.h"
#include "combat/records/EnumSkillType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace Quenthal {

class CharacterBase;
class SkeletonController;
class SkillButtonController;
class WeaponController;

class SkillController : public Engine::Behaviour {
 public:
  using Callback = Engine::Delegate<void()>;
  // The data file's "IncreasePerUpgrade" object as the skills read it.
  using UpgradeEntry = std::map<std::string, std::any>;

  SkillController() = default;
  ~SkillController() override = default;

  EnumSkillType SkillType = EnumSkillType::Count;
  float Skill_CD = 0;
  float Skill_CD_Timer = 0;
  float Skill_DamagePercent = 0;
  float Skill_HealPercent = 0;
  float Skill_DamageMultiplier = 1;
  float Skill_Passive_Value = 0;
  Engine::Handle<SkillButtonController> SkillButton;
  Engine::Handle<CharacterBase> Owner;
  Engine::Handle<CharacterBase> Opponent;
  std::vector<Engine::Handle<CharacterBase>> Opponents;
  // False until a use gives Opponents (a query then falls back to Opponent).
  bool hasOpponents = false;
  EnumSkeletonAnimation RelatedSkeletonAnimation = EnumSkeletonAnimation::Count;
  std::vector<EnumSkeletonAnimation> RelatedSkeletonAnimations;
  // Template fields.
  bool IsPassive = false;
  bool IgnoreJumpRestriction = false;
  bool IsMaxLevel = false;
  bool IsBoss = false;
  std::string skillAudioClip;
  std::string additional_skillAudioClip;
  std::string additional_skill2AudioClip;
  std::string additional_skill3AudioClip;
  bool isMythic = false;
  // Multi-use: maxCounter uses before the cool-down starts.
  bool useCounter = false;
  int32_t maxCounter = 2;
  int32_t iterator = 0;
  bool UseVO = true;
  bool isAdditionalSkill = false;
  bool IsForcedSkillReady = false;
  // The cool-down of a plain skill (a type whose class is not built yet),
  // from its template; the skill classes read theirs from their data.
  float TemplateCD = 0;

  // Ready when the timer has run out or the skill is forced ready; in a
  // real-time fight the remote player's skills follow the room, not the
  // local timer, when the bypass switch is on.
  bool IsSkillReady() const;

  // ---- target queries ----
  virtual CharacterBase* GetNearestOpponent();
  // Also an opponent still walking into the screen.
  virtual CharacterBase* GetNearestOpponentAny();
  virtual CharacterBase* GetLowestHpOpponent();
  // Among the opponents of the last use that stand and fight, the one
  // nearest to the point (a later one wins a tie); else Opponent.
  virtual CharacterBase* GetNearestOpponentToPosition(Engine::Vector2 position);

  // ---- what each skill class overrides ----
  // The base takes the template's cool-down at every level.
  virtual void SetAtLevel(int32_t level) {
    (void)level;
    Skill_CD = TemplateCD;
  }
  virtual void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) { (void)increase, (void)level; }
  virtual void BaseSetup() {}
  virtual void HideSkill() {}
  // The base: SetAtLevel with the parent's level of the skill, then
  // ApplyItemsStats.
  virtual void PostSetup(CharacterBase* parent);
  virtual void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                         const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX,
                         bool world, Callback callback, bool forced);
  virtual void StopSkill() {}
  virtual float GetDuration() { return 0; }
  virtual float GetTime() { return 0; }
  virtual float GetDelay() { return 0; }
  virtual float GetDamageOverTime() { return 0; }
  virtual void AdditionalSetup(CharacterBase* character) { (void)character; }

  // ---- shared steps ----
  // The common start of a use: keeps the owner and opponents, places the
  // skills container, starts the cool-down (or counts a multi-use), drops
  // the block and counts the UseSkill achievement for the player's side.
  void BasePlaySkill(CharacterBase* parent, CharacterBase* opponent,
                     const std::vector<Engine::Handle<CharacterBase>>* opponents);
  // The cool-down tick of a frame; only for the active fighter of a
  // started fight.
  void BaseUpdate();
  void RefreshCD();
  void SetFullCDOnSkill();
  void SetupSkillButton(SkillButtonController* button);
  // The cool-down reduction of the character, and the events' factors.
  void ApplyItemsStats(CharacterBase* character);

  // The owner's rig, or none.
  SkeletonController* OwnerRig() const;
  // The owner's level of this skill: its points for SkillType.
  int32_t LevelFrom(const CharacterBase* parent) const;

 protected:
  // Every frame: the cool-down tick. Skill classes that run per frame call
  // BaseUpdate from their own Update.
  void Update() override { BaseUpdate(); }

  // One skill blow of the owner: max(floor(its AttackSkill roll x
  // Skill_DamagePercent), 1), with the roll's critical flag.
  float RollSkillDamage(CharacterBase& owner, bool& isCritical, bool noCritical = false) const;
  // A skill hit knocks away from the owner (+1 when it stands left of the
  // target, else -1), mirrored for a target whose rig is flipped.
  static float KnockDirection(float ownerX, float targetX, const SkeletonController* targetRig);

  // The common opening of a use: false when the skill may not be used now
  // (not ready and not forced); else the owner's voice line and
  // BasePlaySkill.
  bool OpenUse(CharacterBase* parent, CharacterBase* opponent,
               const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool forced);
  // The skill's clip (RelatedSkeletonAnimation) on its own layer of the
  // rig, or of the owner's rig.
  void PlaySkillClip(SkeletonController& rig) const;
  void PlaySkillClip() const;
  // A sound played once; an empty clip plays nothing.
  static void PlayOneShot(const std::string& clip);
  // The world boss stands apart from its rig: its own x when the target is
  // the world boss and its place is known.
  static std::optional<float> WorldBossX(const CharacterBase& target);

  // How a skill's weapon deals its blow; an empty field keeps the weapon's
  // own setting.
  struct WeaponArming {
    // Defaulted, so that an arming names only what it sets.
    std::optional<bool> strong = std::nullopt;
    std::optional<bool> hurt = std::nullopt;
    std::optional<bool> fromSkill = std::nullopt;
    std::optional<bool> activeToDealDamage = std::nullopt;
  };
  // The weapon deals the owner's forced blow of `damage` as a helper weapon.
  static void ArmSkillWeapon(WeaponController& weapon, CharacterBase* owner, float damage, const WeaponArming& arming);
  // The weapon hits each opponent of the use once. In the survival tower
  // each opponent has its flag (found by its indexHelper) that its hit
  // clears; elsewhere the first hit disarms the weapon. `afterHit` is the
  // weapon's slot that is told of each hit.
  void ArmOneHitPerOpponent(WeaponController& weapon, Engine::Delegate<void(CharacterBase*)>& afterHit) const;

  // A use's token for its delayed steps: a stop ends the use (EndUse), and
  // a step whose use is no longer the current one does nothing.
  uint32_t BeginUse() { return currentUse_ = ++lastUse_; }
  void EndUse() { currentUse_ = 0; }
  bool IsCurrentUse(uint32_t use) const { return use != 0 && use == currentUse_; }
  // Between BeginUse and EndUse.
  bool IsInUse() const { return currentUse_ != 0; }

 private:
  uint32_t lastUse_ = 0;
  uint32_t currentUse_ = 0;
};

}  // namespace Quenthal

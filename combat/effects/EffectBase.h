#pragma once
// A status effect on a fighter: a component made by the fight scene's
// EffectsFactory from its kind's template. It counts its own time every
// frame, ticks at its interval while it runs over time, shows in the
// target's HUD list while it runs and tears itself down once. The time
// type, sign, time, interval and infinite flag are the template's
// (resources/Effects/effects.json); the creation arguments then adjust
// time and strength in Init, which runs after the first application.
//
// An ended effect does no per-frame work; its removal may keep the object
// a moment for its particles. Delayed steps run on the effect and die with
// it. Main thread.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "combat/Forward.h"
#include "config/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class ParticleSystem;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class SkeletonController;

// The kinds; also the key of the effects factory's templates.
enum class EnumEffect : int32_t {
  Bleeding = 0,
  LethalPoison = 1,
  Cleanse = 2,
  HPRegen = 3,
  Heal = 4,
  Slow = 5,
  Stun = 6,
  Rage = 7,
  ElectricField = 8,
  BleedingPreciseBlow = 9,
  Whirldwind = 10,
  Freeze = 11,
  BoostedDamage = 12,
  BoostedHP = 13,
  FireField = 14,
  Aura = 15,
  PoisonBubbles = 16,
  Lightning = 17,
  IceBullet = 18,
  Count = 19,
};

// The kinds' names, as the templates and the rig's effect map spell them.
template <>
struct EnumNames<EnumEffect> {
  using E = EnumEffect;
  static constexpr auto entries = EnumTable<E::Count>({
      {E::Bleeding, "Bleeding"},
      {E::LethalPoison, "LethalPoison"},
      {E::Cleanse, "Cleanse"},
      {E::HPRegen, "HPRegen"},
      {E::Heal, "Heal"},
      {E::Slow, "Slow"},
      {E::Stun, "Stun"},
      {E::Rage, "Rage"},
      {E::ElectricField, "ElectricField"},
      {E::BleedingPreciseBlow, "BleedingPreciseBlow"},
      {E::Whirldwind, "Whirldwind"},
      {E::Freeze, "Freeze"},
      {E::BoostedDamage, "BoostedDamage"},
      {E::BoostedHP, "BoostedHP"},
      {E::FireField, "FireField"},
      {E::Aura, "Aura"},
      {E::PoisonBubbles, "PoisonBubbles"},
      {E::Lightning, "Lightning"},
      {E::IceBullet, "IceBullet"},
      {E::Count, "Count"},
  });
};

// How an effect's time passes: counting down without ticks, counting down
// and ticking every interval, applied once and ended at once, or never
// counting down.
enum class EnumEffectTimeType : int32_t { Duration = 0, OverTime = 1, Instant = 2, None = 3 };

// Negative effects are the ones that cleansing and the target's death remove.
enum class EnumEffectType : int32_t { Positive = 0, Negative = 1, None = 2 };

// One creation argument of an effect kind, in the kind's order (a time, a
// share, a boost level, a whole-team flag).
using EffectArg = std::variant<float, int32_t, bool>;
using EffectData = std::vector<EffectArg>;

class EffectBase : public ::Engine::Behaviour {
 public:
  // Given by the target's HUD list when the effect registers.
  int32_t ID = 0;
  // Seconds left.
  float EffectTime = 0;
  // Seconds between two ticks.
  float EffectInterval = 1;
  ::Engine::Handle<CharacterBase> EffectCreator;
  ::Engine::Handle<CharacterBase> EffectTarget;
  EnumEffectTimeType EffectTimeType = EnumEffectTimeType::Duration;
  EnumEffectType EffectType = EnumEffectType::None;
  EnumEffect Effect = EnumEffect::Count;
  // Time does not count down.
  bool IsInfinite = false;
  // The effect's sprites; the rig lowers their alpha when it fades the fighter.
  std::vector<::Engine::Handle<::Engine::Sprite>> sprites;
  // The time as it stood right after set-up.
  float effectFullTime = 0;
  // Seconds until the next tick.
  float intervalTimer = 0;
  // Ended: the per-frame work stops.
  bool isFinished = false;
  // Set once the shown whole seconds are 3 or fewer.
  bool isNearToFinish = false;
  // Whole seconds to show.
  int32_t lastDisplayedTimeValue = 0;

  // The kind's particle (a child of the template), if it has one.
  ::Engine::Handle<::Engine::ParticleSystem> particle;

  // Set-up of a new effect; the factory's only.
  void BaseInit(CharacterBase* creator, CharacterBase* target, const EffectData* data);
  // Applies the effect again (the first time from BaseInit).
  void EffectBaseApply();
  // Ends the effect from outside or inside: it leaves the target's HUD list
  // and then either goes at once (forceDestroy) or runs its removal.
  void EffectFinished(bool updateTimer, bool forceDestroy);
  // The second half of EffectFinished.
  void EffectRemoveFromList(bool forceDestroy);
  void SetIntervalTime(float time);
  // Unless infinite, stores the shown seconds and sets the near flag at 3
  // or fewer.
  void updateTimeLabel(int32_t timeLeft);
  // The common clock of every frame.
  void BaseUpdate();

  // The kind's steps: reads the creation arguments; the first application
  // and each one after; one tick; the tear-down (base: the object goes).
  virtual void Init(const EffectData* data);
  virtual void EffectApply();
  virtual void EffectApplyOverTime();
  virtual void EffectRemove();

  // A creation argument as a number (an int reads as its value); fallback
  // when absent or of another type.
  static float ArgFloat(const EffectData* data, size_t index, float fallback = 0);
  static int32_t ArgInt(const EffectData* data, size_t index, int32_t fallback = 0);
  static bool ArgBool(const EffectData* data, size_t index, bool fallback = false);
  static size_t ArgCount(const EffectData* data) { return data ? data->size() : 0; }

 protected:
  void Update() override { BaseUpdate(); }

  CharacterBase* Target() const { return EffectTarget.Get(); }
  CharacterBase* Creator() const { return EffectCreator.Get(); }
  SkeletonController* TargetRig() const;
  SkeletonController* CreatorRig() const;
  // The knock direction of a damage tick: toward the side away from the
  // creator, as the target's rig faces.
  float HitDirection() const { return HitDirection(Creator(), Target()); }
  static float HitDirection(const CharacterBase* creator, const CharacterBase* target);
  // The particle under the target rig's effects container, keeping its
  // local position, at scale 1 and the foreground effects depth, shown.
  // mirrored negates its local depth offset on a flipped target.
  void SetupParticle(bool resetRotation, bool mirrored = false);
  // The world depth of an effect drawn in front of its target, between the
  // fight camera and the fighter (the arena lies behind both).
  float ForegroundDepth() const;
  void PlayParticle();
  // After the delay, the particle and then the object go.
  void DestroyAfter(float seconds);
  // The kind's damage tick on the target, from the creator.
  void DealTickDamage(float damage);
  // A basic blow of the creator (AttackChain1, with its critical roll)
  // times the factor, rounded down, on a present and vulnerable target.
  void DealEnchantmentDamage(CharacterBase* target, float factor, bool forcedHurt);
  // The particle goes with the effect, wherever it was moved.
  void OnDestroy() override;
  // Destroys the effect's object, or right after the set-up when the set-up
  // itself ended the effect (an instant one): outside a frame a destroy is
  // immediate, and the set-up still has Init to run.
  void DestroySelf();

 private:
  bool inSetup_ = false;
  bool destroyAfterSetup_ = false;
};

}  // namespace Quenthal

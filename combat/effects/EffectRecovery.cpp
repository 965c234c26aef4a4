/*
 * Regeneration works on a clock: set-up gives the interval, the update decides whether the clock
 * may run, and each tick heals the target. Heal and cleanse do their work once, in their apply
 * call. Removal leaves the object in place for a short delay before it is destroyed.
 */
#include "combat/effects/EffectRecovery.h"

#include <cmath>
#include <string>

#include "app/audio/VARNAudioManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/presentation/HUDController.h"
#include "config/tuning/EffectsTunables.h"

namespace Quenthal {

namespace Tuning = PMBindings::Tuning;

// ---- HP regeneration ----

void EffectHPRegen::Init(const EffectData*) {
  SetIntervalTime(Tuning::Read(Tuning::Effects::HP_REGEN_INTERVAL));
  SetupParticle(true);
}

void EffectHPRegen::Update() {
  const CharacterBase* target = Target();
  // Returning here skips the whole base update, so the time gathered so far is kept and the wait
  // goes on from there once the target is hurt again.
  if (!target || !target->IsHealingEnabled || target->HP >= target->MaxHP()) return;
  // In competitive fights an open perks popup holds the clock too. The hook may be unset, so it is
  // tested before it is called.
  if (GameManager::CurrentGameType == GameType::Competitive && FighterNeighbours::PerksPopupActive &&
      FighterNeighbours::PerksPopupActive())
    return;
  BaseUpdate();
}

void EffectHPRegen::EffectApplyOverTime() {
  CharacterBase* target = Target();
  // A tick must not bring a dead target back.
  if (!target || target->HP <= 0) return;
  const GameManager* fight = GameManager::Instance();
  // This condition covers the sound alone; the particles and the healing below happen for AI
  // fighters as well.
  if ((!fight || !fight->IsGameFinished) && target->IsHealingEnabled && !target->IsAI)
    if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(std::string("Heal"));
  PlayParticle();
  const CharacterBase* creator = Creator();
  target->GotHealing(creator ? creator->Regeneration() : 0.0f);
}

void EffectHPRegen::EffectRemove() { DestroyAfter(1); }

// ---- heal ----

void EffectHeal::Init(const EffectData*) { SetupParticle(false); }

void EffectHeal::EffectApply() {
  CharacterBase* target = Target();
  const CharacterBase* creator = Creator();
  // The share is taken from the creator's maximum, not the target's, and rounded down: 1255 HP
  // heals 125.
  if (target && creator) target->GotHealing(std::floor(creator->MaxHP() * MaxHPShare));
}

void EffectHeal::EffectRemove() { DestroyAfter(2); }

// ---- cleanse ----

void EffectCleanse::Init(const EffectData*) { SetupParticle(false); }

void EffectCleanse::EffectApply() {
  const CharacterBase* target = Target();
  // The list of negative effects is reached through the target's HUD, so a target without one
  // keeps its effects.
  const HUDController* hud = target ? target->ReferencedHUD.Get() : nullptr;
  if (!hud) return;
  for (const auto& negative : hud->NegativeEffectsList())
    if (EffectBase* effect = negative.Get()) effect->EffectFinished(false, false);
}

void EffectCleanse::EffectRemove() { DestroyAfter(1); }

}  // namespace Quenthal

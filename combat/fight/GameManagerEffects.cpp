// GameManager: the status effects a hit brings, HP regeneration, and the
// consumable boost before the countdown.

#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "net/realtime/EffectRollsText.h"
#include "net/realtime/GameMessages.h"
#include "net/realtime/Networking.h"
#include "combat/realtime/RealTimeInputController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

EffectBase* Create(EnumEffect kind, CharacterBase* creator, CharacterBase* target) {
  EffectsFactory* factory = EffectsFactory::Instance();
  return factory ? factory->CreateEffect(kind, creator, target, nullptr, false) : nullptr;
}

}  // namespace

std::optional<GameManager::EffectRolls> GameManager::HandleEffectsToApply(CharacterBase* creator,
                                                                          CharacterBase* target,
                                                                          bool isFromRealTimePlayer,
                                                                          EffectRolls rolls) {
  // In a real-time fight only the attacking device computes a hit: the live
  // opponent's rolls arrive by message.
  if (CurrentGameMode == GameMode::MultiPlayerRealTime && !isFromRealTimePlayer && creator &&
      creator == Enemy.Get())
    return std::nullopt;
  if (!isFromRealTimePlayer) {
    for (float& roll : rolls) roll = SharedManager::RandomFloat(0.0f, 1.0f);
    if (IsRealTimePvP()) rolls[3] = 1.0f;
  }
  if (CurrentGameMode == GameMode::MultiPlayerRealTime && creator && creator == Player.Get()) {
    Networking::SendMessage(NetworkTargets::Others, GameMessages::EffectRollsMessage,
                            EffectRollsText::Write(rolls, RealTimeInputController::GetSynchronizationData()));
  }
  if (!creator || !target) return rolls;
  if (rolls[0] <= creator->BleedingChance()) Create(EnumEffect::Bleeding, creator, target);
  if (rolls[1] <= creator->LethalPoisonChance()) Create(EnumEffect::LethalPoison, creator, target);
  if (rolls[2] <= creator->SlowChance()) {
    Create(EnumEffect::Slow, creator, target);
    target->PlaySounds(CharacterBase::EnumCharacterSounds::SLOW_START, EnumClass::Count, false);
  }
  if (rolls[3] <= creator->StunChance()) {
    Create(EnumEffect::Stun, creator, target);
    target->PlaySounds(CharacterBase::EnumCharacterSounds::STUN, EnumClass::Count, false);
  }
  return rolls;
}

void GameManager::ApplyHPRegeneration(CharacterBase* creator, CharacterBase* target) {
  Create(EnumEffect::HPRegen, creator, target);
}

void GameManager::SetBoostFromConsumbleItems() {
  // The chosen consumable (none so far in any fight) works through the
  // fighters' own consumable stats; nothing more to apply here.
  startGameWithCounter();
}

}  // namespace Quenthal

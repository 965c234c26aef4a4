/*
 * Writes a boost value onto fighters in Init and does nothing at later ticks or at removal. Both
 * boosts choose their fighters through Boosted; the HP boost also refills them and then refreshes
 * the HP bars.
 */
#include "combat/effects/EffectBoosts.h"

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"

namespace Quenthal {

std::vector<CharacterBase*> EffectBoostedDamage::Boosted(bool allTeam) const {
  CharacterBase* target = Target();
  std::vector<CharacterBase*> boosted;
  if (!target) return boosted;
  const GameManager* fight = GameManager::Instance();
  // Without a running fight there are no team lists, so even a whole-team boost falls back to the
  // target alone.
  if (!allTeam || !fight) {
    boosted.push_back(target);
    return boosted;
  }
  for (const auto& member : target->IsEnemy ? fight->Enemies : fight->Players)
    if (CharacterBase* fighter = member.Get()) boosted.push_back(fighter);
  return boosted;
}

void EffectBoostedDamage::Init(const EffectData* data) {
  GameManager::currentBoost = ArgInt(data, 0);
  const float value = ArgFloat(data, 1, 1);
  // The value is assigned, not multiplied in, so a second boost replaces the first; a missing
  // value reads as 1.
  for (CharacterBase* fighter : Boosted(ArgBool(data, 2))) fighter->Boost_Increased_Damage_Percent = value;
}

void EffectBoostedHP::Init(const EffectData* data) {
  GameManager::currentBoost = ArgInt(data, 0);
  const float value = ArgFloat(data, 1, 1);
  const bool allTeam = ArgBool(data, 2);
  for (CharacterBase* fighter : Boosted(allTeam)) {
    fighter->Boost_Increased_HP_Percent = value;
    // Read after the share is stored, so the maximum is asked for with the boost in place.
    fighter->HP = fighter->MaxHP();
  }
  const GameManager* fight = GameManager::Instance();
  if (!fight) {
    if (CharacterBase* target = Target()) target->GlobalUpdateHPBar();
    return;
  }
  const CharacterBase* target = Target();
  CharacterBase* enemy = fight->Enemy.Get();
  CharacterBase* player = fight->Player.Get();
  // A single boost refreshes the bars of both sides' current fighters; a team boost only that of
  // the boosted side.
  if (!allTeam) {
    if (enemy) enemy->GlobalUpdateHPBar();
    if (player) player->GlobalUpdateHPBar();
  } else if (target && target->IsEnemy) {
    if (enemy) enemy->GlobalUpdateHPBar();
  } else if (player) {
    player->GlobalUpdateHPBar();
  }
}

}  // namespace Quenthal

// The fighter's derived stats and power. Every read walks its sources again
// (class record and items, passive and event skills, boosts, clan bonus,
// forced values of the fight, the fight's mode); nothing here is cached, so a
// change of any source shows at the next read.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/GameUtils.h"
#include "combat/match/DDAManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "config/tuning/FightsTunables.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

namespace Tuning = PMBindings::Tuning;
namespace Fights = PMBindings::Tuning::Fights;

// Ceiling for the summed shares of most stats. Forced values return before it is applied.
constexpr float kShareCap = 0.85f;
// Damage reduction alone may rise above the common ceiling.
constexpr float kDamageReductionCap = 0.95f;
// Stands in for the gear sum of a world boss, whose items are not counted.
constexpr float kWorldBossPower = 9999999.0f;

bool InFightScene() { return VARNScenesManager::IsCurrentScene(VARNConstants::FightSceneName); }


// Decides in Damage which rage applies: the forced one in these fights, the event one elsewhere.
bool IsBigEventOrCompetitive() {
  return GameManager::IsBigEvent || GameManager::CurrentGameType == GameType::Competitive;
}

// A forced share: in the colosseum its perk's cap holds, elsewhere it stands.
float ForcedShare(float forced, EnumPerkType perk) {
  // Without the perk hook the forced value also stands in the colosseum. With a perk maximum of
  // 0.4, a forced 0.6 becomes 0.4 there and remains 0.6 in other fights.
  if (GameManager::CurrentGameType != GameType::Competitive || !FighterNeighbours::PerkMaxValue) return forced;
  return std::min(forced, FighterNeighbours::PerkMaxValue(perk));
}

// The rage share: more damage as health falls. A fighter without health has
// no share rather than a division by zero.
float RageShare(float hp, float maxHP) {
  // Written as a negated comparison so that a NaN maximum is caught as well as zero and negative
  // ones.
  if (!(maxHP > 0)) return 0;
  // At 30 of 120 health the share is 0.75, so Damage multiplies by 1.75. The clamp keeps health
  // above the maximum from lowering damage and health below zero from more than doubling it.
  return std::clamp(1 - hp / maxHP, 0.0f, 1.0f);
}

}  // namespace

// The clan upgrade bonus of a stat as a share: only for the player's own
// fighters (not computer-driven, or its hero in auto battle).
float CharacterBase::ClanBonus(EnumItemStat stat) const {
  // Computer-driven fighters get 0 here, which leaves both the 1 + bonus factors and the plain
  // sums unchanged.
  if (!IsPlayerSide()) return 0;
  if (!FighterNeighbours::ClansUpgradeValue) return 0;
  const std::optional<float> percent = FighterNeighbours::ClansUpgradeValue(stat);
  // The upgrade value is in percent, so 12 becomes 0.12; a stat without an upgrade gives 0.
  return percent ? *percent / 100 : 0;
}

// In the multiplayer and clan-fight modes, and for every fighter the player
// drives, a stat is held to its maximum; computer fighters elsewhere are not.
float CharacterBase::CapRule(float value, float maximum) const {
  const bool capped = GameManager::CurrentGameMode == GameMode::MultiPlayer ||
                      GameManager::CurrentGameMode == GameMode::ClanFights || !IsAI;
  return capped ? std::min(value, maximum) : value;
}

// The hero still playing boosted games is lifted to the team's best.
bool CharacterBase::HasBoostedGamesFloor() const {
  // Enemies never qualify, and outside the fight scene or in real-time PvP the fighter keeps its
  // own stats.
  if (IsEnemy || !InFightScene() || GameManager::IsRealTimePvP()) return false;
  const SkeletonController* rig = Skeleton.Get();
  return rig && CharactersManager::GetGamesWithBoostByClass(rig->Type) > 0;
}

// Takes a pointer to member so that all share stats read their item part the same way, with 0 for
// a fighter without Stats.
float CharacterBase::ItemStatsSum(float ItemStats::*field) const { return Stats ? Stats->StatsFromItems.*field : 0; }

// Takes either the forced value or the full product of class, items, passives and bonuses. Damage
// and Regeneration call it on each read, so it must not call them back.
float CharacterBase::MaxHP() const {
  const GameManager* fight = GameManager::Instance();
  // A forced 1000 with an increase of 0.2 starts at 1200. This branch leaves out items, passives
  // and clan bonus and returns before CapRule, so the forced health may exceed the stat maximum.
  if (IS_FORCED_MAX_HP) {
    float h = FORCED_MAX_HP + FORCED_MAX_HP * FORCED_MAX_HP_INCREASED_PERCENT;
    if (IsEnemy) {
      // The modificator is a relative change: 0.1 raises the health by a tenth, a negative value
      // lowers it.
      if (DDAManager::IsDDAAvailable()) h = h + h * DDAManager::GetCurrentModificator();
      if (InFightScene() && fight) h = h * fight->EnemiesHPReductionWhileSmallerTeam();
    }
    return h * Boost_Increased_HP_Percent;
  }
  // Without a scenes manager there is no scene to ask about, so the plain forced number is
  // returned even though the forced flag is off.
  if (!VARNScenesManager::Instance()) return FORCED_MAX_HP;

  const bool inFight = InFightScene();
  const bool realTime = GameManager::IsRealTimePvP();
  const float pvp = inFight && realTime ? Tuning::Read(Fights::PVP_HP_MULTIPLIER) : 1.0f;
  const float ev = IsEnemy && inFight && CurrentFight::IsSpecialEvent(SpecialGameEventType::Skillsinger) ? Tuning::Read(Fights::SPECIAL_EVENT_SKILLSINGER_HP_MULTIPLIER)
                                                         : 1.0f;
  // Real-time PvP swaps the clan bonus for the auto-balance factor; other fights do the reverse.
  const float c = realTime ? 0.0f : ClanBonus(EnumItemStat::HP);
  const float rt = realTime ? RealTimeAutoBalanceModifier_HP : 1.0f;
  const float classAndItems = Stats ? Stats->MaxHP() : 0.0f;

  // Flat health joins the base before the percentages. With 900 from class and items, 100 flat, a
  // passive of 0.2 and a story bonus of 10, the other factors being neutral, this gives 1000 * 1.2
  // * 1.1 = 1320.
  float h = rt * ev * pvp * Boost_Increased_HP_Percent * (1 + E_HP) * (1 + c) * (classAndItems + Passive_Health_Bonus) *
            (1 + Passive_Increased_HP_Percent) * (1 + 0.01f * Master_Story_HP_Bonus) * HPMultiplier;
  if (IsEnemy) {
    if (inFight && fight) h = h * fight->EnemiesHPReductionWhileSmallerTeam();
    if (DDAManager::IsDDAAvailable()) h = h + h * DDAManager::GetCurrentModificator();
  } else if (fight && HasBoostedGamesFloor()) {
    // Taking the larger value means the lift never weakens a hero who is already above the team's
    // best.
    h = std::max(h, fight->highestTeamHP);
  }
  // Comes last so that the maximum also holds for a value lifted to the team's best.
  return CapRule(h, Tuning::Read(Fights::CHARACTER_MAX_POSSIBLE_STATS_HP));
}

// Follows the same two paths as MaxHP, with fury, external damage and rage on top. The result
// depends on current health whenever rage is active.
float CharacterBase::Damage() const {
  const GameManager* fight = GameManager::Instance();
  const float f = IsWhileFury ? 1 + Skill_Fury_Damage : 1.0f;
  // The external bonus can only raise damage: 0.5 gives 1.5, while -0.3 is held at 1.
  const float e = std::max(1.0f, 1 + IncreasedDamage_External);
  const bool inFight = InFightScene();
  if (IS_FORCED_DAMAGE) {
    float d = FORCED_DAMAGE + FORCED_DAMAGE * FORCED_DAMAGE_INCREASED_PERCENT;
    // FORCED_RAGE acts as a switch here; its size does not scale the gain, which comes from the
    // missing health alone.
    if (IsBigEventOrCompetitive() && IS_FORCED_RAGE && FORCED_RAGE > 0) d = d + d * RageShare(HP, MaxHP());
    if (IsEnemy && inFight && fight) d = d * fight->EnemiesDmgReductionWhileSmallerTeam();
    return f * e * d * BossRaidDamageMultiplier * Boost_Increased_Damage_Percent;
  }

  const bool realTime = GameManager::IsRealTimePvP();
  const float c = realTime ? 0.0f : ClanBonus(EnumItemStat::Damage);
  const float ev = IsEnemy && inFight && CurrentFight::IsSpecialEvent(SpecialGameEventType::Skillsinger)
                       ? Tuning::Read(Fights::SPECIAL_EVENT_SKILLSINGER_DMG_MULTIPLIER)
                       : 1.0f;
  const float rt = realTime ? RealTimeAutoBalanceModifier_Damage : 1.0f;
  const float items = Stats ? Stats->Damage() : 0.0f;

  // The flat bonus is added to the item damage first and so grows with every percentage. 80 from
  // items and 20 flat with a passive of 0.5 make 150 when the other factors are neutral.
  float d = rt * e * f * ev * Boost_Increased_Damage_Percent * (1 + E_Damage) * (1 + c) * (items + Passive_Damage_Bonus) *
            (1 + Passive_Increased_Damage_Percent) * (1 + 0.01f * Master_Story_Damage_Bonus) * DamageMultiplier;
  if (IsEnemy) {
    if (inFight && fight) d = d * fight->EnemiesDmgReductionWhileSmallerTeam();
    if (DDAManager::IsDDAAvailable()) d = d + d * DDAManager::GetCurrentModificator();
  } else if (fight && HasBoostedGamesFloor()) {
    d = std::max(d, fight->highestTeamDamage);
  }
  // Applied after the lift to the team's best, so a lifted hero still gains from missing health.
  // Any E_Rage above 0 switches it on with the same strength.
  if (!IsBigEventOrCompetitive() && E_Rage > 0) d = d + d * RageShare(HP, MaxHP());
  return CapRule(d, Tuning::Read(Fights::CHARACTER_MAX_POSSIBLE_STATS_MIN_DAMAGE));
}

// Items and clan only, with no passive skill, forced value or ceiling applied here.
float CharacterBase::CriticalHitChance() const {
  return (Stats ? Stats->CriticalHitChance() : 0.0f) + ClanBonus(EnumItemStat::CriticalHitChance);
}

float CharacterBase::CriticalHitDamage() const {
  return (Stats ? Stats->CriticalHitDamage() : 0.0f) + ClanBonus(EnumItemStat::CriticalHitDamage);
}

// FORCED_HP_REGEN_PERCENT is checked first and returned as it is; the other forced value goes
// through the perk cap in the colosseum.
float CharacterBase::HPRegenPercent() const {
  if (IS_FORCED_HP_REGEN) return FORCED_HP_REGEN_PERCENT;
  if (IS_FORCED_HP_REGENERATION) return ForcedShare(FORCED_HP_REGENERATION, EnumPerkType::HPRegeneration);
  return std::min(kShareCap, ItemStatsSum(&ItemStats::HPRegeneration) + Passive_Increased_HP_Regen_Value +
                                 ClanBonus(EnumItemStat::HPRegeneration));
}

// Turns the share into health points: 0.05 of 2000 is 100. The tunable then limits the amount in
// points, so a fighter with very high health cannot regenerate without bound.
float CharacterBase::Regeneration() const {
  float p = HPRegenPercent();
  if (IS_FORCED_HP_REGEN) p = FORCED_HP_REGEN_PERCENT;
  if (IS_FORCED_HP_REGENERATION) p = FORCED_HP_REGENERATION;
  return std::min(p * MaxHP(), Tuning::Read(Fights::MAX_CAP_HP_REGEN));
}

float CharacterBase::DodgeChance() const {
  if (IS_FORCED_DODGE) return ForcedShare(FORCED_DODGE, EnumPerkType::DodgeChance);
  return std::min(kShareCap, ItemStatsSum(&ItemStats::DodgeChance) + Passive_Chance_To_Dodge +
                                 ClanBonus(EnumItemStat::DodgeChance));
}

float CharacterBase::SlowChance() const {
  if (IS_FORCED_SLOW) return ForcedShare(FORCED_SLOW, EnumPerkType::SlowChance);
  return std::min(kShareCap,
                  ItemStatsSum(&ItemStats::SlowChance) + Passive_Slow + ClanBonus(EnumItemStat::SlowChance));
}

float CharacterBase::LifeSteal() const {
  if (IS_FORCED_LIFESTEAL) return ForcedShare(FORCED_LIFESTEAL, EnumPerkType::LifeSteal);
  return std::min(kShareCap,
                  ItemStatsSum(&ItemStats::LifeSteal) + Passive_Life_Steal + ClanBonus(EnumItemStat::LifeSteal));
}

float CharacterBase::BleedingChance() const {
  if (IS_FORCED_BLEEDING) return ForcedShare(FORCED_BLEEDING, EnumPerkType::BleedingChance);
  return std::min(kShareCap, ItemStatsSum(&ItemStats::BleedingChance) + Passive_Bleeding +
                                 ClanBonus(EnumItemStat::BleedingChance));
}

float CharacterBase::StunChance() const {
  if (IS_FORCED_STUN) return ForcedShare(FORCED_STUN, EnumPerkType::StunChance);
  return std::min(kShareCap, ItemStatsSum(&ItemStats::StunChance) + Passive_Chance_To_Stun +
                                 ClanBonus(EnumItemStat::StunChance));
}

float CharacterBase::DamageReduction() const {
  if (IS_FORCED_DAMAGE_REDUCTION) return ForcedShare(FORCED_DAMAGE_REDUCTION, EnumPerkType::DamagePercentReduction);
  return std::min(kDamageReductionCap, ItemStatsSum(&ItemStats::DamageReduction) + Passive_Reduce_Damage_Percent +
                                           ClanBonus(EnumItemStat::DamagePercentReduction));
}

float CharacterBase::ImmobilityTimeReduction() const {
  if (IS_FORCED_IMMOBILITY_REDUCTION)
    return ForcedShare(FORCED_IMMOBILITY_REDUCTION, EnumPerkType::ImmobilityTimeReduction);
  return std::min(kShareCap, ItemStatsSum(&ItemStats::ImmobilityTimeReduction) + Passive_Immobility_Time_Reduction +
                                 ClanBonus(EnumItemStat::ImmobilityTimeReduction));
}

float CharacterBase::DecreaseSkillCooldown() const {
  if (IS_FORCED_DECREASE_CD) return ForcedShare(FORCED_DECREASE_CD, EnumPerkType::DecreaseSkillCooldown);
  return std::min(kShareCap, ItemStatsSum(&ItemStats::DecreaseSkillCooldown) + Passive_Cooldown_Reduction +
                                 ClanBonus(EnumItemStat::DecreaseSkillCooldown));
}

// Has neither a forced value nor a passive skill behind it.
float CharacterBase::LethalPoisonChance() const {
  return std::min(kShareCap,
                  ItemStatsSum(&ItemStats::LethalPoisonChance) + ClanBonus(EnumItemStat::LethalPoisonChance));
}

float CharacterBase::IncreasedMovementSpeed() const {
  if (IS_FORCED_MOVEMENT_SPEED) return FORCED_MOVEMENT_SPEED;
  // Enemies in this event get a fixed increase whatever they wear, though a forced speed still
  // goes first.
  if (IsEnemy && GameManager::CurrentGameType == GameType::SpecialGameEvent &&
      GameManager::CurrentSpecialGameEventType == SpecialGameEventType::BossControl)
    return 0.15f;
  // The event bonus scales the item and passive part but not the clan share: (0.2 + 0.1) * 1.5 +
  // 0.05 gives 0.5.
  return std::min(kShareCap,
                  (ItemStatsSum(&ItemStats::MovementSpeed) + Passive_Increased_Movement_Speed) * (1 + E_MovementSpeed) +
                      ClanBonus(EnumItemStat::MovementSpeed));
}

float CharacterBase::MovementSpeed() const {
  const float m = IsWhileFury ? 1 + Skill_Fury_MovementSpeed : 1.0f;
  const float base = Stats ? Stats->baseMovementSpeed : 0.0f;
  // The increase is a fraction on top of the base: a base of 4 with an increase of 0.25 gives 4 *
  // 1.1 * 1.25 = 5.5, and fury multiplies that again.
  return m * base * 1.1f * (1 + IncreasedMovementSpeed());
}

// The step factors (roll or jump, attack chain, block or walking backwards,
// frame time, slow) are the movement step's own (CharacterBaseMovement.cpp).
float CharacterBase::CurrentMovementSpeed() const { return MovementSpeed() * MovementStepFactor(); }

float CharacterBase::IncreasedAttackSpeed() const {
  if (IS_FORCED_ATTACK_SPEED) return FORCED_ATTACK_SPEED;
  return std::min(kShareCap, ItemStatsSum(&ItemStats::AttackSpeed) + Passive_Increased_Attack_Speed +
                                 ClanBonus(EnumItemStat::AttackSpeed));
}

float CharacterBase::AttackSpeed() const {
  const float k = IsWhileFury ? 1 + Skill_Fury_AttackSpeed : 1.0f;
  // Here 1.1 is added, not multiplied: 0.3 + 1.1 + 0.1 is 1.5, and a fury bonus of 0.2 makes it
  // 1.8. SkillIncreasedAttackSpeed is added outside the ceiling in IncreasedAttackSpeed.
  return k * (IncreasedAttackSpeed() + 1.1f + SkillIncreasedAttackSpeed);
}

// Sums the main weapon and three kinds of worn piece; an empty slot adds nothing.
float CharacterBase::POWER_WITHOUT_SHIELD() const {
  if (const SkeletonController* rig = Skeleton.Get(); rig && rig->isWorldBoss) return kWorldBossPower;
  float power = 0;
  if (const WeaponController* weapon = Weapon.Get()) power += weapon->Stats.POWER;
  for (EnumItemType type : {EnumItemType::Armor, EnumItemType::Helmet, EnumItemType::AdditionalGear})
    if (const ArmorController* piece = GetItem(type)) power += piece->Stats.POWER;
  return power;
}

float CharacterBase::POWER() const {
  float power = POWER_WITHOUT_SHIELD();
  if (const ShieldController* shield = Shield.Get()) power += shield->Stats.POWER;
  return power;
}

// Rounds to a multiple of 5: 62.5 / 5 is 12.5, which goes to 12 and gives 60, while 37.5 gives
// 7.5, then 8 and 40.
float CharacterBase::POWER_5() const {
  // Halves go to the even number, as the power shown everywhere rounds.
  return std::nearbyint(POWER() / 5) * 5;
}

// Estimates power from the level and not from the items' own values. With armour and a helmet the
// per-level power counts three times, and with no such piece once.
int32_t CharacterBase::POWER_BASING_ON_MAIN_LEVEL() const {
  int32_t pieces = 0;
  for (const auto& [type, piece] : Items)
    if (type == EnumItemType::Armor || type == EnumItemType::Helmet || type == EnumItemType::AdditionalGear) ++pieces;
  return GameUtils::PowerPerLevel(Level) * (1 + pieces);
}

// A fighter has one point per level after the first. At level 10 with 6 points in the map, 3 are
// left. Every entry counts as spent, and the result is not held at 0.
int32_t CharacterBase::SkillPointsLeft() const {
  int32_t spent = 0;
  if (SkillsDistributedPoints)
    for (const auto& [skill, points] : *SkillsDistributedPoints) spent += points;
  return Level - 1 - spent;
}

std::string CharacterBase::GetLevelToDisplay() const {
  std::string text = std::to_string(Level);
  // The suffix carries rich-text colour tags, so the text is meant for a label that interprets
  // them.
  if (AdditionalEnemyJsonPath && !AdditionalEnemyJsonPath->empty()) text += " <color=#ff0000>X 2</color>";
  return text;
}

// Only notifies listeners; IncreasedDamage_External, which Damage reads, is not changed here.
void CharacterBase::ExternalDamageModificatorChanged(float value) {
  if (!OnExternalDamageModificatorChanged.Empty()) OnExternalDamageModificatorChanged.Raise(value);
}

}  // namespace Quenthal

// The fighter's skill points and the passive values made from them: the
// player's allocation, the potions' passive bonuses, the story resets, the
// event bonuses and the worn talisman, and the weaknesses of bosses and tower
// floors.

#include <cstdint>
#include <map>
#include <optional>

#include "balance/skills/SkillsManager.h"
#include "balance/utils/BalanceMath.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/records/StoryManager.h"
#include "combat/rig/SkeletonController.h"
#include "config/tuning/Tunable.h"
#include "config/tuning/FightsTunables.h"
#include "state/ConsumableItemsManager.h"
#include "state/TalismanType.h"
#include "state/TalismansManager.h"

namespace Quenthal {
namespace {

using S = EnumSkillType;
using P = ConsumableItemType;

// Maps a class's two active skills, as keyed in a fighter's point map, to the EnumSkills entries
// that hold the player's bonus for them. The two enums name the same slot differently, so both
// sides are needed.
struct ActiveSkills {
  EnumClass type;
  S first;
  EnumSkills firstFrom;
  S second;
  EnumSkills secondFrom;
};

// One row per class. PlayerSkillFor and SetupActiveSkills both walk this table, so a class without
// a row gets no active points written and has its skills translated by SkillsManager instead.
constexpr ActiveSkills kActiveSkills[] = {
    {EnumClass::WeaponShield, S::Charge, EnumSkills::SpecialAttack1Warrior, S::PowerField,
     EnumSkills::SpecialAttack2Warrior},
    {EnumClass::Spearman, S::Stabs, EnumSkills::SpecialAttack1Spearman, S::Bash, EnumSkills::SpecialAttack2Spearman},
    {EnumClass::Reaper, S::BoneSpike, EnumSkills::SpecialAttack1Reaper, S::LifeDrain,
     EnumSkills::SpecialAttack2Reaper},
    {EnumClass::Assassin, S::ShurikenToss, EnumSkills::SpecialAttack1Assassin, S::ShadowTeleport,
     EnumSkills::SpecialAttack2Assassin},
    {EnumClass::Archer, S::SuperShot, EnumSkills::SpecialAttack1Archer, S::JumpBack, EnumSkills::SpecialAttack2Archer},
    {EnumClass::Mage, S::Nova, EnumSkills::SpecialAttack1Mage, S::Heal, EnumSkills::SpecialAttack2Mage},
    {EnumClass::Paladin, S::HammerThrow, EnumSkills::SpecialAttack1Paladin, S::Thunderstorm,
     EnumSkills::SpecialAttack2Paladin},
    {EnumClass::Shinobi, S::Whirldwind, EnumSkills::SpecialAttack1Shinobi, S::ShadowStrike,
     EnumSkills::SpecialAttack2Shinobi},
};

// A passive skill and the potion whose passive bonus adds to it, scaled to
// the skill's points.
struct PassiveSkill {
  // Key in the point map that receives the sum of the player's bonus and the potion's share.
  S type;
  // P::None marks a skill no potion feeds; its scale is then never read.
  P potion;
  // Points per unit of potion bonus. It has to agree with the divisor LoadPassiveSkills uses for
  // the same skill.
  float scale;
};

// With scale 100 and divisor 100, a HPRegen bonus of 0.25 adds 25 points and comes back as 0.25.
// With scale 10000 and divisor 10000, a DodgeBoost bonus of 0.25 adds 2500 points and also comes
// back as 0.25. DamageBonus and HealthBonus are read with divisor 1, so there 0.25 becomes a flat
// 25.
constexpr PassiveSkill kPassiveSkills[] = {
    {S::IncreasedHealth, P::None, 0},
    {S::HealthRegeneration, P::HPRegen, 100},
    {S::ChanceToStunOnHit, P::None, 0},
    {S::IncreasedDamage, P::None, 0},
    {S::IncreasedMovementSpeed, P::MovementSpeed, 100},
    {S::IncreasedAttackSpeed, P::AttackSpeed, 100},
    {S::Bleeding, P::None, 0},
    {S::LifeSteal, P::None, 0},
    {S::Slow, P::None, 0},
    {S::CooldownReduction, P::CooldownReduction, 100},
    {S::DamageBonus, P::DmgBoost, 100},
    {S::HealthBonus, P::HPBoost, 100},
    {S::DodgeChance, P::DodgeBoost, 10000},
    {S::ImmobilityTimeReduction, P::StunReduction, 10000},
    {S::DamageReduction, P::DmgReduction, 10000},
    {S::DamageBonusEnchants, P::None, 0},
};

// Pairs the map key with the event bonus it follows. The map stores the bonus level;
// LoadPassiveSkills turns that level into a value later.
struct EventSkill {
  S type;
  Enum_Bonus bonus;
};

// LoadPassiveSkills names the same pairs again when it reads the levels, so a new event skill
// needs an entry here and a line there.
constexpr EventSkill kEventSkills[] = {
    {S::E_Damage, Enum_Bonus::Damage},         {S::E_HP, Enum_Bonus::HP},
    {S::E_Rage, Enum_Bonus::Rage},             {S::E_MovementSpeed, Enum_Bonus::MovementSpeed},
    {S::E_ImmuneToHits, Enum_Bonus::ImmuneToHits}, {S::E_MultiBlow, Enum_Bonus::MultiBlow},
    {S::E_Multishot, Enum_Bonus::Multishot},
};

// The hook may be unset; level 0 then stands for no event bonus.
int32_t EventBonusLevel(Enum_Bonus bonus) {
  return FighterNeighbours::EventBonusLevel ? FighterNeighbours::EventBonusLevel(bonus) : 0;
}

// An unset hook yields 0, which is neutral where the stats use 1 + value.
float EventBonusValue(int32_t level, Enum_Bonus bonus) {
  return FighterNeighbours::EventBonusValue ? FighterNeighbours::EventBonusValue(level, bonus) : 0.0f;
}

// The set-ups change the skills the map holds and add none: a fighter built
// without its skills keeps an empty map.
void SetIfPresent(std::map<EnumSkillType, int32_t>& points, S type, int32_t value) {
  // Assigns through find because operator[] would insert the missing key, and LoadPassiveSkills
  // treats a present key differently from an absent one for the story and event skills.
  if (auto it = points.find(type); it != points.end()) it->second = value;
}

}  // namespace

// Looks for the skill among the class's own two active skills first. Anything else, including a
// passive or another class's active skill, falls through to the general translation after the
// loop.
EnumSkills CharacterBase::PlayerSkillFor(EnumClass type, EnumSkillType skill) {
  for (const ActiveSkills& row : kActiveSkills) {
    if (row.type != type) continue;
    if (row.first == skill) return row.firstFrom;
    if (row.second == skill) return row.secondFrom;
  }
  return SkillsManager::TranslateEnumSkillType(skill);
}

// Overwrites the points of the rig's own two active skills with the player's bonuses. Entries for
// other classes' active skills keep their values, and a fighter without a rig or a map is left as
// it is.
void CharacterBase::SetupActiveSkills() {
  if (!Skeleton || !SkillsDistributedPoints) return;
  const SkillsManager* skills = SkillsManager::Instance();
  // The map holds integers, so the float bonus is converted here. Without a SkillsManager the
  // bonus is 0, and a present entry is overwritten with that 0.
  auto bonus = [&](EnumSkills skill) { return BalanceMath::Trunc(skills ? skills->GetSkillBonus(skill) : 0.0f); };
  for (const ActiveSkills& row : kActiveSkills) {
    if (row.type != Skeleton->Type) continue;
    SetIfPresent(*SkillsDistributedPoints, row.first, bonus(row.firstFrom));
    SetIfPresent(*SkillsDistributedPoints, row.second, bonus(row.secondFrom));
  }
}

// Rebuilds the passive entries from the player's allocation, the potions, the story level and the
// event levels, then loads the fields from them. Each entry is assigned, not added to, so calling
// it again does not pile up bonuses.
void CharacterBase::SetupPassiveSkills() {
  // Nothing can be written without a rig or a map, but the fields are still loaded so that they
  // match what the map holds, or zero if there is none.
  if (!Skeleton || !SkillsDistributedPoints) {
    LoadPassiveSkills();
    return;
  }
  auto& points = *SkillsDistributedPoints;
  const SkillsManager* skills = SkillsManager::Instance();
  const ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
  for (const PassiveSkill& row : kPassiveSkills) {
    // The class is passed along because the bonus is asked for per skill and class.
    float sum = skills ? skills->GetSkillBonus(row.type, Skeleton->Type) : 0.0f;
    if (row.potion != P::None && potions)
      if (const ConsumableItem* potion = potions->GetConsumableItem(row.potion))
        sum += potion->currentPassiveBonus * row.scale;
    // Conversion happens once, after the potion's share is added, so fractions from both sources
    // can still add up to a whole point.
    SetIfPresent(points, row.type, BalanceMath::Trunc(sum));
  }
  SetIfPresent(points, S::MasterLevel, StoryManager::StoryLevel());
  for (const EventSkill& row : kEventSkills) SetIfPresent(points, row.type, EventBonusLevel(row.bonus));
  // Must come last: the fields are computed from the entries written above.
  LoadPassiveSkills();
}

// Turns the points into the fractions and flat values that the stat methods read. It assigns every
// field it covers, so additions made by SetPassiveSkillsFromConsumableItems are lost if this runs
// after it.
void CharacterBase::LoadPassiveSkills() {
  static const std::map<EnumSkillType, int32_t> kNone;
  const auto& points = SkillsDistributedPoints ? *SkillsDistributedPoints : kNone;
  // Keeps an absent skill apart from one with 0 points, which the story and event bonuses below
  // depend on.
  auto at = [&](S type) -> std::optional<int32_t> {
    auto it = points.find(type);
    if (it == points.end()) return std::nullopt;
    return it->second;
  };
  // An absent skill counts as 0 points. For example, 25 points with divisor 100 give 0.25.
  auto share = [&](S type, float divisor) { return static_cast<float>(at(type).value_or(0)) / divisor; };

  Passive_Increased_HP_Percent = share(S::IncreasedHealth, 100);
  Passive_Increased_HP_Regen_Value = share(S::HealthRegeneration, 100);
  // The spear passive sets the length itself once the skills are built.
  Passive_Increased_SpearLength = 0;
  Passive_Chance_To_Stun = share(S::ChanceToStunOnHit, 100);
  Passive_Increased_Damage_Percent = share(S::IncreasedDamage, 100);
  Passive_Increased_Movement_Speed = share(S::IncreasedMovementSpeed, 100);
  Passive_Increased_Attack_Speed = share(S::IncreasedAttackSpeed, 100);
  Passive_Bleeding = share(S::Bleeding, 100);
  Passive_Life_Steal = share(S::LifeSteal, 100);
  Passive_Slow = share(S::Slow, 100);
  Passive_Cooldown_Reduction = share(S::CooldownReduction, 100);
  // Divisor 1 keeps the points as a flat amount, which Damage adds to the item damage before any
  // percentage applies.
  Passive_Damage_Bonus = share(S::DamageBonus, 1);
  Passive_Damage_Enchants_Bonus_Percent = share(S::DamageBonusEnchants, 10000);
  Passive_Health_Bonus = share(S::HealthBonus, 1);
  // Finer unit than the percent skills above: 10000 points make a full share, so 250 points are
  // 0.025.
  Passive_Chance_To_Dodge = share(S::DodgeChance, 10000);
  Passive_Immobility_Time_Reduction = share(S::ImmobilityTimeReduction, 10000);
  Passive_Reduce_Damage_Percent = share(S::DamageReduction, 10000);

  // The story bonuses follow the current reset count, not the entry's value.
  const bool master = at(S::MasterLevel).has_value();
  // The entry's presence alone switches the bonus on. The result is in percent, not a fraction;
  // MaxHP and Damage multiply it by 0.01.
  Master_Story_HP_Bonus = master ? StoryManager::GetHPBonus(StoryManager::StoryLevel()) : 0.0f;
  Master_Story_Damage_Bonus = master ? StoryManager::GetDamageBonus(StoryManager::StoryLevel()) : 0.0f;

  // A present entry is looked up even at level 0, while an absent one gives 0 without asking the
  // hook.
  auto eventValue = [&](S type, Enum_Bonus bonus) {
    const auto level = at(type);
    return level ? EventBonusValue(*level, bonus) : 0.0f;
  };
  E_Damage = eventValue(S::E_Damage, Enum_Bonus::Damage);
  E_HP = eventValue(S::E_HP, Enum_Bonus::HP);
  E_MovementSpeed = eventValue(S::E_MovementSpeed, Enum_Bonus::MovementSpeed);
  // The last four event fields are integers, hence the conversion that the first three do not
  // need.
  E_Rage = BalanceMath::Trunc(eventValue(S::E_Rage, Enum_Bonus::Rage));
  E_ImmuneToHits = BalanceMath::Trunc(eventValue(S::E_ImmuneToHits, Enum_Bonus::ImmuneToHits));
  E_MultiBlow = BalanceMath::Trunc(eventValue(S::E_MultiBlow, Enum_Bonus::MultiBlow));
  E_Multishot = BalanceMath::Trunc(eventValue(S::E_Multishot, Enum_Bonus::Multishot));
}

// Writes the worn talisman's skill level into the map and clears the other talismans' skills. It
// changes only the map, so passive fields show nothing of it until LoadPassiveSkills runs.
void CharacterBase::SetupPlayerTalismanSkills() {
  if (IsEnemy || !Skeleton) return;
  // Unlike the other set-ups, this one creates the map, so a player's fighter built without skills
  // can still carry a talisman skill.
  if (!SkillsDistributedPoints) SkillsDistributedPoints.emplace();
  auto& points = *SkillsDistributedPoints;
  const TalismansManager* talismans = TalismansManager::Instance();
  const EnumSkillType worn =
      talismans ? talismans->GetTalismanSkillByPlayer(Skeleton->Type) : EnumSkillType::Count;
  // Walks every talisman type so that the skill of a talisman worn earlier drops to 0. Only the
  // worn skill may be inserted; the others are touched just when they already have an entry.
  for (int32_t i = 0; i < static_cast<int32_t>(TalismanType::Count); ++i) {
    const EnumSkillType skill = TalismansManager::GetTalismanSkill(static_cast<TalismanType>(i));
    if (skill == worn)
      points[skill] = talismans->GetTalismanSkillLevelByPlayer(Skeleton->Type);
    else if (auto it = points.find(skill); it != points.end())
      it->second = 0;
  }
}

// Fills the map of classes that hit this fighter harder. Clearing it first means a repeated call
// leaves no entry from an earlier fight, and a big event ends with an empty map.
void CharacterBase::SetupWeaknesses() {
  weakAgainstClasses.clear();
  if (GameManager::IsBigEvent || !Skeleton) return;
  if (GameManager::CurrentGameType == GameType::WorldBoss && IsBoss && Skeleton->isWorldBoss) {
    const float factor = PMBindings::Tuning::Read(PMBindings::Tuning::Fights::WORLD_BOSS_DMG_BONUS_FOR_CLASS);
    // The tunable is stored as it is, without the 1 + used for the tower floors, so it has to be a
    // full multiplier.
    auto weakAgainst = [&](std::initializer_list<EnumClass> classes) {
      for (EnumClass type : classes) weakAgainstClasses[type] = factor;
    };
    // The classes form three groups, and each group is weak against another one: shield, spear and
    // paladin against mage and reaper, those two against the ranged and stealth classes, and these
    // in turn against the first group.
    switch (Skeleton->Type) {
      case EnumClass::WeaponShield:
      case EnumClass::Spearman:
      case EnumClass::Paladin:
        weakAgainst({EnumClass::Mage, EnumClass::Reaper});
        break;
      case EnumClass::Assassin:
      case EnumClass::Archer:
      case EnumClass::Shinobi:
        weakAgainst({EnumClass::WeaponShield, EnumClass::Paladin, EnumClass::Spearman});
        break;
      case EnumClass::Reaper:
      case EnumClass::Mage:
        weakAgainst({EnumClass::Archer, EnumClass::Assassin, EnumClass::Shinobi});
        break;
      default:
        break;
    }
  }
  if (GameManager::CurrentGameType == GameType::SurvivalTower && IsEnemy) {
    if (auto* tower = SurvivalTowerManager::Instance()) {
      const SurvivalTowerManager::floorData& floor = tower->GetCurrentFloorData();
      // The floor gives the weak classes' bonus as a fraction (0.5 is +50 %),
      // while the damage rule multiplies by the registered value.
      for (EnumClass type : floor.weaknessAgainstClass) weakAgainstClasses[type] = 1 + floor.weaknessDmgModifier;
    }
  }
}

// Adds the active bonus of the potion used in this fight on top of the loaded passives. It has to
// follow LoadPassiveSkills, and every further call adds the bonus once more.
void CharacterBase::SetPassiveSkillsFromConsumableItems() {
  auto* fight = GameManager::Instance();
  if (!fight || fight->currentConsumableItemUsed == P::None) return;
  const ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
  const ConsumableItem* potion = potions ? potions->GetConsumableItem(fight->currentConsumableItemUsed) : nullptr;
  if (!potion) return;
  const float bonus = potion->activeBonus;
  switch (fight->currentConsumableItemUsed) {
    // The active bonus is added unscaled as a fraction, and for HPBoost and DmgBoost it goes to
    // the percentage field. The passive bonus of the same potions goes through points into the
    // flat field instead.
    case P::HPBoost: Passive_Increased_HP_Percent += bonus; break;
    case P::DmgBoost: Passive_Increased_Damage_Percent += bonus; break;
    case P::AttackSpeed: Passive_Increased_Attack_Speed += bonus; break;
    case P::MovementSpeed: Passive_Increased_Movement_Speed += bonus; break;
    case P::HPRegen: Passive_Increased_HP_Regen_Value += bonus; break;
    case P::StunReduction: Passive_Immobility_Time_Reduction += bonus; break;
    case P::CooldownReduction: Passive_Cooldown_Reduction += bonus; break;
    case P::DodgeBoost: Passive_Chance_To_Dodge += bonus; break;
    case P::DmgReduction: Passive_Reduce_Damage_Percent += bonus; break;
    case P::None: break;
  }
}

// Zeroes the fields only. The point map stays, so LoadPassiveSkills can bring the values back.
void CharacterBase::ResetPassiveSkills() {
  // A new float passive has to be added to this list, or its value survives a reset.
  for (float* value : {&Passive_Increased_HP_Percent, &Passive_Increased_HP_Regen_Value,
                       &Passive_Increased_SpearLength, &Passive_Chance_To_Stun, &Passive_Increased_Damage_Percent,
                       &Passive_Increased_Movement_Speed, &Passive_Increased_Attack_Speed, &Passive_Bleeding,
                       &Passive_Life_Steal, &Passive_Slow, &Passive_Cooldown_Reduction, &Passive_Damage_Bonus,
                       &Passive_Damage_Enchants_Bonus_Percent, &Passive_Health_Bonus, &Passive_Reduce_Damage_Percent,
                       &Passive_Chance_To_Dodge, &Passive_Immobility_Time_Reduction, &Master_Story_HP_Bonus,
                       &Master_Story_Damage_Bonus, &E_Damage, &E_HP, &E_MovementSpeed})
    *value = 0;
  // These are integers, so they cannot join the list of float pointers above.
  E_Rage = E_ImmuneToHits = E_MultiBlow = E_Multishot = 0;
}

}  // namespace Quenthal

// The colosseum's perks: what one pick is worth, the caps, the seeded offer
// of three and how a pick changes the fight's hero.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/HUDController.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/rig/SkeletonController.h"
#include "config/EnumNames.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "screens/modes/ColosseumPerkTable.h"
#include "screens/modes/CompetitiveGameplayManager.h"

namespace Quenthal {
namespace {

// A tunable without a key has nothing to look up and yields its default, so a table row can carry
// a plain number.
float ReadValue(const PMBindings::Tuning::Tunable<float>& value) {
  return value.key ? PMBindings::Tuning::Read(value) : value.defaultValue;
}

// An offer rejects this many draws in a row, a whole period of the perk
// numbers, before it gives up on the open slots.
constexpr int32_t kRejectedDrawsLimit = CompetitiveGameplayManager::randomSize - 1;

// The enchantment auras in the order they are played, with their aura ids.
struct ForcedEnchantment {
  EnchantmentType type;
  // Names the fighter's field that holds this enchantment's level, so one loop can serve all four
  // kinds.
  int32_t CharacterBase::*level;
  EffectAura::EnumAura aura;
};
constexpr std::array<ForcedEnchantment, 4> kForcedEnchantments{{
    {EnchantmentType::Fire, &CharacterBase::FORCED_ENCHANTMENT_FIRE, EffectAura::EnumAura::Fire},
    {EnchantmentType::Lightning, &CharacterBase::FORCED_ENCHANTMENT_LIGHTNING, EffectAura::EnumAura::Lightning},
    {EnchantmentType::Poison, &CharacterBase::FORCED_ENCHANTMENT_POISON, EffectAura::EnumAura::Poison},
    {EnchantmentType::Ice, &CharacterBase::FORCED_ENCHANTMENT_ICE, EffectAura::EnumAura::Ice},
}};

// Both callers write the hero's new numbers first and call this last. The cooldowns are refreshed
// even when the hero has no rig.
void RefreshSkills(CharacterBase& hero) {
  if (SkeletonController* rig = hero.Skeleton.Get()) rig->SkillsPostSetup();
  hero.RefreshCDOnSkills();
}

}  // namespace

std::string CompetitiveGameplayManager::GetPerkIconName(EnumPerkType perk) {
  const ColosseumPerk* row = ColosseumPerkRow(perk);
  return row ? row->icon : "";
}

float CompetitiveGameplayManager::GetPerkValue(EnumPerkType perk) {
  const ColosseumPerk* row = ColosseumPerkRow(perk);
  return row ? ReadValue(row->value) : 0;
}

float CompetitiveGameplayManager::PerkValues(EnumPerkType perk) const { return GetPerkValue(perk); }

// The cap is in the unit of the field it limits, while GetPerkValue is in percent for a share. A
// value of 25 adds 0.25, so from 0 a cap of 0.5 is reached after two picks. A cap of 0 is reached
// before the first pick.
float CompetitiveGameplayManager::PerkMaxValue(EnumPerkType perk) const {
  const ColosseumPerk* row = ColosseumPerkRow(perk);
  return row ? ReadValue(row->cap) : 0;
}

EnumPerkType CompetitiveGameplayManager::IdToItemStat(int32_t id) {
  if (id >= 0 && id <= static_cast<int32_t>(EnumPerkType::Rage)) return static_cast<EnumPerkType>(id);
  // These are second ids for three perks, so a draw over the ids can land on them in more than one
  // way.
  switch (id) {
    case 22: return EnumPerkType::Damage;
    case 23: return EnumPerkType::HP;
    case 24: return EnumPerkType::AttackSpeed;
    default: return EnumPerkType::Count;
  }
}

// Standing exactly at the cap counts as reached. A share is compared as a fraction and a count as
// a whole number of steps.
bool CompetitiveGameplayManager::IsMaxValueReached(const CharacterBase& character, EnumPerkType perk) const {
  const ColosseumPerk* row = ColosseumPerkRow(perk);
  if (!row) return false;
  if (row->share) return character.*(row->share) >= PerkMaxValue(perk);
  if (row->count) return PerkMaxValue(perk) <= static_cast<float>(character.*(row->count));
  return false;
}

// With no hero nothing is applicable, so GetRandomPerks then rejects every draw and ends through
// its limit.
bool CompetitiveGameplayManager::IsPerkApplicable(EnumPerkType perk) const {
  const CharacterBase* hero = Hero();
  if (!hero) return false;
  if (perk == EnumPerkType::Multishot && !hero->IsRangedCharacter()) return false;
  return !IsMaxValueReached(*hero, perk);
}

// Draws ids until three different open perks are found. A rejected draw is simply followed by the
// next, so the offer depends on the hero's kind and caps as well as on the numbers drawn.
std::vector<EnumPerkType> CompetitiveGameplayManager::GetRandomPerks() {
  std::vector<EnumPerkType> perks;
  int32_t rejectedInARow = 0;
  while (perks.size() < 3) {
    const EnumPerkType perk = IdToItemStat(GetRandomIntPerks(0, 25));
    if (std::find(perks.begin(), perks.end(), perk) == perks.end() && IsPerkApplicable(perk)) {
      perks.push_back(perk);
      // The limit is for draws in a row: each perk found gives the next slot a full run of tries
      // again.
      rejectedInARow = 0;
      continue;
    }
    // Caps set so low that fewer than three perks stay open would draw for ever.
    if (++rejectedInARow >= kRejectedDrawsLimit) {
      ::Engine::Debug::LogError(fmt::format("Perks: {} draws in a row found no open perk; the offer holds {}.",
                                            kRejectedDrawsLimit, perks.size()));
      // Filling up to three does two things: it ends the loop, and it keeps the three reads in the
      // log line below within the vector. Perks already found stay in front.
      perks.resize(3, EnumPerkType::Count);
    }
  }
  ::Engine::Debug::Log(fmt::format("Perks: offered {}, {}, {}", EnumName(perks[0]), EnumName(perks[1]),
                                   EnumName(perks[2])));
  return perks;
}

// Applies one pick to the hero at once. A share perk adds its percentage as a fraction, a count
// perk goes up one step and is held to its cap, and SkillLevelUp also raises the points already
// distributed.
void CompetitiveGameplayManager::AddPerk(EnumPerkType perk) {
  CharacterBase* hero = Hero();
  const ColosseumPerk* row = ColosseumPerkRow(perk);
  // Past this check a row without a share is sure to have a count, which the code after the share
  // branch relies on.
  if (!hero || !row || (!row->share && !row->count)) return;
  const float cap = PerkMaxValue(perk);
  if (row->share) {
    const float v = PerkValues(perk) / 100;
    // Must be read before the share is added, since the HP case needs the growth. With 400 of 1000
    // HP and a new maximum of 1100, the hero gets 100 more and stands at 500.
    const float maxHPBefore = hero->MaxHP();
    if (row->flag) hero->*(row->flag) = true;
    hero->*(row->share) += v;
    // The flag and the share are already written here, so whatever a case refreshes can work from
    // the new numbers.
    switch (perk) {
      case EnumPerkType::HP:
        // The hero keeps the HP it was missing.
        hero->HP += hero->MaxHP() - maxHPBefore;
        hero->GlobalUpdateHPBar();
        break;
      case EnumPerkType::HPRegeneration:
        if (HUDController* hud = hero->ReferencedHUD.Get()) hud->Clear();
        if (GameManager* fight = GameManager::Instance()) fight->ApplyHPRegeneration(hero, hero);
        break;
      case EnumPerkType::DecreaseSkillCooldown: RefreshSkills(*hero); break;
      case EnumPerkType::HealAfterKill:
        // This is the one share cut back to its cap: 0.4 plus 0.25 under a cap of 0.5 ends at 0.5,
        // where another share would stand at 0.65 and merely drop out of later offers.
        hero->FORCED_HEAL_AFTER_KILL = std::min(hero->FORCED_HEAL_AFTER_KILL, cap);
        break;
      default: break;
    }
    return;
  }
  if (perk == EnumPerkType::SkillLevelUp) {
    // At the cap neither the points nor the counter may move, so this comes before both.
    if (!(cap > static_cast<float>(hero->FORCED_SKILL_LEVEL_UP))) return;
    // Points of 3 become 4 and -1 becomes 1, while 0 stays as it is.
    if (hero->SkillsDistributedPoints)
      for (auto& [skill, points] : *hero->SkillsDistributedPoints) {
        // -1 marks a default skill at level zero: it reaches level 1.
        if (points >= 1)
          points += 1;
        else if (points == -1)
          points += 2;
      }
    hero->FORCED_SKILL_LEVEL_UP += 1;
    RefreshSkills(*hero);
    return;
  }
  if (row->flag) hero->*(row->flag) = true;
  int32_t& count = hero->*(row->count);
  count += 1;
  // The step is taken first and cut afterwards. A pick at a whole-number cap therefore changes
  // nothing, and a cap below the present count pulls it down: 4 under a cap of 2 ends at 2.
  if (cap < static_cast<float>(count)) count = ::Engine::Mathf::ToInt(cap);
  // The range test relies on the enchantment perks standing together in the enum, with Ice first
  // and Lightning last.
  if (perk >= EnumPerkType::EnchantmentIce && perk <= EnumPerkType::EnchantmentLightning)
    SetupForcedEnchantments(*hero);
}

void CompetitiveGameplayManager::Heal() {
  CharacterBase* hero = Hero();
  if (!hero) return;
  hero->HP = hero->MaxHP();
  hero->GlobalUpdateHPBar();
}

// Rebuilds the auras from the level fields instead of adding one. The old effects are cleared
// first, so it can be called after each pick without stacking them.
void CompetitiveGameplayManager::SetupForcedEnchantments(CharacterBase& character) {
  SkeletonController* rig = character.Skeleton.Get();
  if (!rig) return;
  rig->ClearEnchantmentEffect(&character);
  const EnchantmentsManager& enchantments = EnchantmentsManager::Instance();
  for (const ForcedEnchantment& enchantment : kForcedEnchantments) {
    const int32_t level = character.*(enchantment.level);
    if (level < 1) continue;
    const EnchantmentsManager::EnchantmentPiece piece{enchantment.type, level};
    // The same piece fills all four places, so the parameters are those of a full set of this one
    // enchantment at this level.
    const EnchantmentParameters parameters = enchantments.GetParametersFromEnchantment(piece, piece, piece, piece);
    rig->PlayEnchantmentAura(EnumEffect::Aura, parameters, enchantment.aura);
    if (enchantment.type == EnchantmentType::Fire)
      rig->PlayEnchantmentEffect(EnumEffect::FireField, &character, &character, -1);
  }
}

}  // namespace Quenthal

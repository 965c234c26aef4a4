#pragma once
// The enchantments as item statistics read them: an enchantment's primary
// statistic and its damage reduction, each as one (stat, value) pair; the
// prices of enchanting and disenchanting by the item's current enchantment
// level (remote lists); the player's tome stocks, one per element, kept in
// the cloud save and stored at each write; and what a fighter's enchanted
// pieces together do in a fight.
// Debt: the enchantment data set is not read yet, so every enchantment
// answers (DamagePercentReduction, 0), as None does.

#include <cstdint>
#include <functional>
#include <utility>

#include "balance/types/ItemStatEnums.h"
#include "combat/records/EnchantmentParameters.h"

namespace Quenthal {

class EnchantmentsManager {
 public:
  using StatValue = std::pair<EnumItemStat, float>;

  static EnchantmentsManager& Instance();

  // One worn piece's enchantment.
  struct EnchantmentPiece {
    EnchantmentType type = EnchantmentType::None;
    int32_t level = 0;
  };

  // The fight parameters of the weapon's enchantment type: the damage
  // modifier by the weapon's level (0 below level 1); the armour, helmet and
  // gear enchanted with the same type raise the cast chance (Lightning, Ice)
  // or shorten the tick time (Poison, Fire) by their levels; pieces of
  // another type count for nothing. All 0 when the weapon has none.
  EnchantmentParameters GetParametersFromEnchantment(EnchantmentPiece weapon, EnchantmentPiece armor,
                                                     EnchantmentPiece helmet, EnchantmentPiece gear) const;
  // When set, answers GetParametersFromEnchantment in place of the table
  // (tests set it and clear it).
  using ParametersRule = std::function<EnchantmentParameters(EnchantmentPiece weapon, EnchantmentPiece armor,
                                                              EnchantmentPiece helmet, EnchantmentPiece gear)>;
  static inline ParametersRule parametersOverride;

  // The per-level numbers of GetParametersFromEnchantment. A weapon goes to
  // level 20 and the other pieces to 10: a fully enchanted weapon's hits
  // deal one more basic blow, and three fully enchanted pieces of its type
  // bring a strike chance from one hit in ten to almost one in two, or the
  // ticks from two seconds down to half a second (the floor, so a lasting
  // effect never ticks every frame).
  static constexpr float DamageModifierPerWeaponLevel = 0.05f;
  static constexpr float BaseCastChance = 0.1f;
  static constexpr float CastChancePerPieceLevel = 0.0125f;
  static constexpr float BaseTicksTime = 2.0f;
  static constexpr float TicksTimeCutPerPieceLevel = 0.05f;
  static constexpr float LeastTicksTime = 0.5f;

  // The primary statistic and its base value times 100.
  StatValue GetPrimaryStat(EnchantmentType enchantmentType) const;
  // The base reduction plus the reduction per level above 1, times 100 when
  // forCharacter.
  StatValue GetDamageReduction(EnchantmentType enchantmentType, int enchantmentLevel, bool forCharacter) const;

  // The price of raising an enchantment from currentLevelEnchant: the gold
  // and tome lists at that level, their last entry past the end.
  int GetEnchantCostInGold(int currentLevelEnchant) const;
  int GetEnchantCostInTom(int currentLevelEnchant) const;
  // The diamond list at level - 1 (its last entry past the end); a level
  // below 1 is logged and costs 0.
  int GetDisenchantCostInDiamonds(int currentLevelEnchant) const;
  // The tome prices of the first currentLevelEnchant levels summed, the
  // level first held to the list's length - 1.
  int GetInvestedTomsInItem(int currentLevelEnchant) const;

  // The tome stocks under their cloud keys (default 0).
  int lightningTomCount() const;
  void SetlightningTomCount(int count);
  int poisonTomCount() const;
  void SetpoisonTomCount(int count);
  int fireTomCount() const;
  void SetfireTomCount(int count);
  int iceTomCount() const;
  void SeticeTomCount(int count);
  // The stock of the element's tomes; None and other values hold none (0)
  // and take no write.
  int TomCount(EnchantmentType element) const;
  void SetTomCount(EnchantmentType element, int count);
};

}  // namespace Quenthal

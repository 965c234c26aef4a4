#pragma once
// The enchantment model: the four elements' parameter records (filled from
// the "ENCHANTMENTS_DATA" data set by its loader), what a fighter's
// enchanted pieces together do in a fight, the display values, primary
// statistics and damage reductions of single pieces, the prices of
// enchanting and disenchanting (three remote lists, read once a run), the
// player's tome balances, one per element, read from and written to the
// cloud save at every access (a write does not save the container), and the
// random tome draws of chests and deals.
// Main thread. The records are zeros until the loader's first fill.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "balance/types/ItemStatEnums.h"
#include "combat/records/EnchantmentParameters.h"

namespace Engine {
class JsonValue;
}

namespace Quenthal {

// The tome kinds in the order the screens show them.
enum class EnchantmentBookType : int { Ice = 0, Electricity = 1, Toxicity = 2, Fire = 3, None = 4 };

// One element's numbers; fractions unless said otherwise.
struct Enchantment {
  EnchantmentType enchantmentType = EnchantmentType::None;
  float percentOfDamageBase = 0;
  float percentOfDamageIncreasePerLevel = 0;
  float chanceToCastBase = 0;
  float chanceToCastIncreasePerLevel = 0;
  float ticksTimeBase = 0;
  float ticksTimeDecreasedPerLevel = 0;
  EnumItemStat primaryStatType = EnumItemStat::HP;
  float primaryStatBase = 0;
  float damageReductionBase = 0;
  float damageReductionIncreasedPerLevel = 0;
};

class EnchantmentsManager {
 public:
  using StatValue = std::pair<EnumItemStat, float>;

  static EnchantmentsManager& Instance();

  // One worn piece's enchantment.
  struct EnchantmentPiece {
    EnchantmentType type = EnchantmentType::None;
    int32_t level = 0;
  };

  Enchantment lightning;
  Enchantment poison;
  Enchantment fire;
  Enchantment ice;

  // Rebuilds the four records from positions 0..3 of the document's
  // "Enchantments" (Lightning, Poison, Fire, Ice); an absent number or
  // element reads 0. The price lists are not touched.
  void SetRemoteData(const Engine::JsonValue& document);
  // The record of an element; none for None and other values.
  const Enchantment* RecordOf(EnchantmentType type) const;

  // The fight parameters of the weapon's element: the damage modifier by
  // the weapon's level (0 below level 1); the armour, helmet and gear of the
  // same element add to the cast chance (Lightning, Ice) or cut the tick
  // interval (Poison, Fire) by their levels. All 0 when the weapon has none.
  // A tick interval cut to 0 or below is taken as LeastTicksTime.
  EnchantmentParameters GetParametersFromEnchantment(EnchantmentPiece weapon, EnchantmentPiece armor,
                                                     EnchantmentPiece helmet, EnchantmentPiece gear) const;
  // When set, answers GetParametersFromEnchantment in place of the records
  // (tests set it and clear it).
  using ParametersRule = std::function<EnchantmentParameters(EnchantmentPiece weapon, EnchantmentPiece armor,
                                                              EnchantmentPiece helmet, EnchantmentPiece gear)>;
  static inline ParametersRule parametersOverride;
  // A lasting effect never ticks every frame nor stops ticking.
  static constexpr float LeastTicksTime = 0.5f;

  // Display values of one piece (a level of 0 counts as 1 in the first two).
  float GetCurrentCastChanceFromEnchant(EnchantmentType type, int level) const;
  float GetCurrentTimeReductionFromEnchant(EnchantmentType type, int level) const;
  float GetCurrentDamageFromEnchant(EnchantmentType type, int level) const;

  // The element's primary statistic and its base value times 100.
  StatValue GetPrimaryStat(EnchantmentType enchantmentType) const;
  // The base reduction plus the reduction per level above 1, times 100 when
  // forCharacter.
  StatValue GetDamageReduction(EnchantmentType enchantmentType, int enchantmentLevel, bool forCharacter) const;

  // The three remote price lists, parsed at their first use and kept for
  // the run; a list that is not comma-separated whole numbers, or is empty,
  // is its built-in default, with one error line.
  const std::vector<int32_t>& pricesListInGold() const;
  const std::vector<int32_t>& pricesListInToms() const;
  const std::vector<int32_t>& disenchantPricesListInDiamonds() const;
  // The next use reads the lists again, as a new run does.
  void ForgetPriceLists();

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

  // Adds the tomes to a random element's balance and returns the element.
  EnchantmentType GetEnchantmentTypeForChest(int quantity);
  // A random element for a tome offer; no balance changes.
  EnchantmentType GetEnchantmentTypeForDirectDeal() const;

  static EnchantmentBookType TranslateEnchantmentTypeToBookType(EnchantmentType type);
  static EnchantmentType TranslateBookTypeToEnchantmentType(EnchantmentBookType type);

 private:
  mutable std::optional<std::vector<int32_t>> gold_, toms_, diamonds_;
};

}  // namespace Quenthal

#pragma once
// An item's numbers: its damage or health, effect statistics (fractions:
// 0.05 is 5 %), element damage and power, with the identity it was built
// for. Stored as JSON text in the item record's "Data", every value a JSON
// string. Reading accepts strings or numbers and a comma as the decimal
// point (texts written by older builds in a comma culture); writing always
// uses the point. A malformed record or number fails the read as a whole.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"

namespace Engine {
class JsonValue;
}

namespace Quenthal {

class ItemStats {
 public:
  using ElementDamage = std::pair<EnumDamageType, int32_t>;

  int32_t LEVEL = 0;
  int64_t QUANTITY = 0;
  EnumItemRarity RARITY = EnumItemRarity::Basic;
  EnumItemType TYPE = EnumItemType::Helmet;
  int32_t TIER = 0;
  int32_t CLASS = 0;  // an EnumClass value

  // Read and written through HP and Damage.
  float hp = 0;
  float minDamage = 0;

  float CriticalHitChance = 0;
  float CriticalHitDamage = 0;
  float HPRegeneration = 0;
  float MovementSpeed = 0;
  float DodgeChance = 0;
  float SlowChance = 0;
  ElementDamage DamageFromElement{EnumDamageType::Normal, 0};
  ElementDamage DamageFromElementSecondary{EnumDamageType::Normal, 0};
  float DecreaseSkillCooldown = 0;
  float StunChance = 0;
  float LifeSteal = 0;
  float LethalPoisonChance = 0;
  float BleedingChance = 0;
  float AttackSpeed = 0;
  float DamageReduction = 0;  // the DamagePercentReduction statistic
  float ImmobilityTimeReduction = 0;

  // The statistics the item shows, in display order.
  std::vector<EnumItemStat> enumStatsInItem;
  // The extra effects the tables gave the item, in percent.
  std::vector<std::pair<EnumItemStat, float>> allEffects;
  float POWER = 0;
  bool doNotUseAdditionalData = false;
  // Every statistic by key; none until a builder makes it.
  std::optional<std::map<EnumItemStat, float>> ItemStats_DICTIONARY;

  // Health and damage with the additional amounts (always 0 so far) unless
  // doNotUseAdditionalData; setting stores the plain field.
  float HP() const { return doNotUseAdditionalData ? hp : hp + AdditionalHP(); }
  void SetHP(float value) { hp = value; }
  float Damage() const { return doNotUseAdditionalData ? minDamage : minDamage + AdditionalDamage(); }
  void SetDamage(float value) { minDamage = value; }
  float AdditionalHP() const { return 0; }
  float AdditionalDamage() const { return 0; }

  // The field of an effect statistic (DamagePercentReduction is
  // DamageReduction); null for health, damage, element damage and the rest.
  float* EffectField(EnumItemStat stat);
  const float* EffectField(EnumItemStat stat) const;
  // A statistic's value as the map holds it: health and damage as read,
  // the element's amount, an effect's field; 0 for any other key.
  float StatValue(EnumItemStat stat) const;

  // isEnemy and eLvl take no part; none for a text or value that is not an
  // object, or a malformed number (logged).
  static std::optional<ItemStats> CreateFromJSON(std::string_view json, bool doNotUseAdditionalData, bool isEnemy,
                                                 int32_t eLvl);
  static std::optional<ItemStats> CreateFromJSON(const Engine::JsonValue& json, bool doNotUseAdditionalData,
                                                 bool isEnemy, int32_t eLvl);
  // Whether the value reads as a record (logged as CreateFromJSON does),
  // without building the shown list and the map.
  static bool IsReadable(const Engine::JsonValue& json);
  // Texts are texts to parse, never a JSON string value.
  static std::optional<ItemStats> CreateFromJSON(const std::string& json, bool doNotUseAdditionalData, bool isEnemy,
                                                 int32_t eLvl) {
    return CreateFromJSON(std::string_view(json), doNotUseAdditionalData, isEnemy, eLvl);
  }
  static std::optional<ItemStats> CreateFromJSON(const char* json, bool doNotUseAdditionalData, bool isEnemy,
                                                 int32_t eLvl) {
    return CreateFromJSON(std::string_view(json), doNotUseAdditionalData, isEnemy, eLvl);
  }

  // A new or rebuilt item's statistics: its identity, then the slot's damage
  // or health of the balance tables (rarity, level, enemy or not). With no
  // earlier statistics given, once the tutorial's fight-and-inventory track
  // is over, or for a player's item once its entry track is, the tables'
  // extra effects and the enchantment's are added (in percent, so each adds
  // a hundredth); otherwise the earlier statistics are laid over the table
  // values. Then the shown list, the map and the power (also in the map).
  // No number is drawn; additionalChanceOnBleeding changes nothing.
  static ItemStats CreateRandomStats(int32_t level, int64_t quantity, EnumItemRarity rarity, EnumItemType type,
                                     int32_t tier, EnchantmentType enchantmentType, int32_t enchantmentLevel,
                                     EnumClass weaponType, bool additionalChanceOnBleeding,
                                     const std::optional<std::map<EnumItemStat, float>>& itemStatsDictionary,
                                     bool isEnemy);

  // CreateRandomStats(...).ToJSON() without the shown list and the map,
  // which the text does not hold: new items and rebuilt records keep only it.
  static std::string CreateRandomStatsText(int32_t level, int64_t quantity, EnumItemRarity rarity,
                                           EnumItemType type, int32_t tier, EnchantmentType enchantmentType,
                                           int32_t enchantmentLevel, EnumClass weaponType,
                                           const std::optional<std::map<EnumItemStat, float>>& itemStatsDictionary,
                                           bool isEnemy);

  // Appends the statistics that are not 0 to enumStatsInItem, in display
  // order; the dodge chance is never shown.
  void CreateListOfStats();
  // A new map of every statistic but the power, from the fields.
  void createDictionaryStats();

  // Compact JSON text; the identity and power always, then each statistic
  // above 0 (effects with two decimals).
  std::string ToJSON() const;
  // The same, or none for no record.
  static std::optional<std::string> ToJSON(const std::optional<ItemStats>& stats);

  // A multi-line text of the shown statistics (effects in percent), for logs.
  std::string ToString() const;

  // The sprite name of a statistic's icon; "" for a statistic without one.
  static std::string GetStatIconName(EnumItemStat stat);
};

}  // namespace Quenthal

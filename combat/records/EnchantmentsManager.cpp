/*
 * Works out what enchantments do in a fight and on display, what enchanting and disenchanting
 * cost, and how many tomes of each element the player owns. SetRemoteData fills one record per
 * element, and the calculations look records up through RecordOf, so until it runs they use the
 * records' initial values. Price lists are parsed from tuning texts on first use and kept until
 * ForgetPriceLists drops them. Tome counts are not held here: they are read from and written to
 * the core save under one key per element.
 */
#include "combat/records/EnchantmentsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "config/TextNumbers.h"
#include "config/tuning/EnchantmentsTunables.h"
#include "config/tuning/TuningReads.h"
#include "engine/core/Debug.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonValue.h"
#include "engine/random/Random.h"

namespace Quenthal {

EnchantmentsManager& EnchantmentsManager::Instance() {
  // Built on the first call. The manager has to come before runWide, which takes it by name;
  // statics are destroyed in reverse order, so the manager also outlives it.
  static EnchantmentsManager manager;
  // A reset run starts without records or price lists, as a new process does.
  static const Engine::RunWide runWide{manager};
  return manager;
}

// ---------------------------------------------------------------- records

namespace {

// A missing element or key reads as 0, so a partly filled record still loads.
float NumberOf(const Engine::JsonValue* element, const char* key) {
  const Engine::JsonValue* value = element ? element->Find(key) : nullptr;
  return value ? value->AsFloat(0) : 0.0f;
}

// An element that is not an object counts as missing: the record keeps its type and gets 0 for its
// numbers.
Enchantment RecordFrom(EnchantmentType type, const Engine::JsonValue* element) {
  if (element && !element->IsObject()) element = nullptr;
  Enchantment record;
  record.enchantmentType = type;
  record.percentOfDamageBase = NumberOf(element, "percentOfDamageBase");
  record.percentOfDamageIncreasePerLevel = NumberOf(element, "percentOfDamageIncreasePerLevel");
  record.chanceToCastBase = NumberOf(element, "chanceToCastBase");
  record.chanceToCastIncreasePerLevel = NumberOf(element, "chanceToCastIncreasePerLevel");
  record.ticksTimeBase = NumberOf(element, "ticksTimeBase");
  record.ticksTimeDecreasedPerLevel = NumberOf(element, "ticksTimeDecreasedPerLevel");
  const Engine::JsonValue* statId = element ? element->Find("primaryStatId") : nullptr;
  // The data holds the stat as its enum number, so renumbering EnumItemStat would change the
  // meaning of existing data. Without an id the stat is number 0.
  record.primaryStatType = static_cast<EnumItemStat>(statId ? statId->AsInt(0) : 0);
  record.primaryStatBase = NumberOf(element, "primaryStatBase");
  record.damageReductionBase = NumberOf(element, "damageReductionBase");
  record.damageReductionIncreasedPerLevel = NumberOf(element, "damageReductionIncreasedPerLevel");
  return record;
}

}  // namespace

void EnchantmentsManager::SetRemoteData(const Engine::JsonValue& document) {
  // The list is read by position, not by a type name in the data: 0 Lightning, 1 Poison, 2 Fire, 3
  // Ice. This is not the order DrawElement uses. A document without the list overwrites the four
  // records with zeros instead of keeping the earlier values.
  const Engine::JsonValue* list = document.IsObject() ? document.Find("Enchantments") : nullptr;
  if (list && !list->IsArray()) list = nullptr;
  auto at = [list](size_t index) { return list ? list->At(index) : nullptr; };
  Enchantment newLightning = RecordFrom(EnchantmentType::Lightning, at(0));
  Enchantment newPoison = RecordFrom(EnchantmentType::Poison, at(1));
  Enchantment newFire = RecordFrom(EnchantmentType::Fire, at(2));
  Enchantment newIce = RecordFrom(EnchantmentType::Ice, at(3));
  lightning = newLightning;
  poison = newPoison;
  fire = newFire;
  ice = newIce;
}

// Null for a type outside the four elements; callers turn that into zero values. The pointer leads
// into the manager, so a later SetRemoteData changes what it shows.
const Enchantment* EnchantmentsManager::RecordOf(EnchantmentType type) const {
  switch (type) {
    case EnchantmentType::Lightning: return &lightning;
    case EnchantmentType::Poison: return &poison;
    case EnchantmentType::Fire: return &fire;
    case EnchantmentType::Ice: return &ice;
    default: return nullptr;
  }
}

// ---------------------------------------------------------------- fight and display values

EnchantmentParameters EnchantmentsManager::GetParametersFromEnchantment(EnchantmentPiece weapon,
                                                                      EnchantmentPiece armor,
                                                                      EnchantmentPiece helmet,
                                                                      EnchantmentPiece gear) const {
  // When set, the override decides the whole result and the records are not consulted.
  if (parametersOverride) return parametersOverride(weapon, armor, helmet, gear);
  EnchantmentParameters parameters;
  const Enchantment* record = RecordOf(weapon.type);
  // The weapon's element drives everything: without one, enchanted armor, helmet and gear give
  // nothing here.
  if (!record) return parameters;
  // Level 1 gives the base alone. With a base of 0.2 and 0.05 per level, level 3 gives 0.2 + 0.05
  // * 2 = 0.3. Below level 1 the factor stays 0, but the chance or tick time is still worked out.
  if (weapon.level >= 1)
    parameters.damageModifier =
        record->percentOfDamageBase + record->percentOfDamageIncreasePerLevel * static_cast<float>(weapon.level - 1);
  // Lightning and Ice fill castChance and leave ticksTime at 0; Poison and Fire do the opposite.
  if (weapon.type == EnchantmentType::Lightning || weapon.type == EnchantmentType::Ice) {
    parameters.castChance = record->chanceToCastBase;
    // Other pieces count only when they share the weapon's element, and with their full level, not
    // level - 1. With a base of 0.1 and 0.02 per level, matching armor at level 3 and gear at
    // level 2 give 0.1 + 0.06 + 0.04 = 0.2.
    for (const EnchantmentPiece& piece : {armor, helmet, gear})
      if (piece.type == weapon.type)
        parameters.castChance += record->chanceToCastIncreasePerLevel * static_cast<float>(piece.level);
  } else {
    parameters.ticksTime = record->ticksTimeBase;
    for (const EnchantmentPiece& piece : {armor, helmet, gear})
      if (piece.type == weapon.type)
        parameters.ticksTime -= record->ticksTimeDecreasedPerLevel * static_cast<float>(piece.level);
    // Enough matching levels can use up the whole base: 1.0 second less 0.1 for each of 12 levels
    // is -0.2, which becomes LeastTicksTime. A base of 0 ends here too. Small positive times are
    // left as they are.
    if (parameters.ticksTime <= 0) parameters.ticksTime = LeastTicksTime;
  }
  return parameters;
}

// The share a single piece adds, without the base chance. Levels below 1 are shown as level 1,
// while the fight sum uses the level as it stands.
float EnchantmentsManager::GetCurrentCastChanceFromEnchant(EnchantmentType type, int level) const {
  const Enchantment* record = RecordOf(type);
  return record ? record->chanceToCastIncreasePerLevel * static_cast<float>(std::max(level, 1)) : 0.0f;
}

float EnchantmentsManager::GetCurrentTimeReductionFromEnchant(EnchantmentType type, int level) const {
  const Enchantment* record = RecordOf(type);
  return record ? record->ticksTimeDecreasedPerLevel * static_cast<float>(std::max(level, 1)) : 0.0f;
}

float EnchantmentsManager::GetCurrentDamageFromEnchant(EnchantmentType type, int level) const {
  const Enchantment* record = RecordOf(type);
  return record ? record->percentOfDamageBase + record->percentOfDamageIncreasePerLevel * static_cast<float>(level - 1)
                : 0.0f;
}

EnchantmentsManager::StatValue EnchantmentsManager::GetPrimaryStat(EnchantmentType enchantmentType) const {
  const Enchantment* record = RecordOf(enchantmentType);
  if (!record) return {EnumItemStat::DamagePercentReduction, 0.0f};
  // Records hold shares and the stat is given in percent: 0.05 becomes 5.
  return {record->primaryStatType, record->primaryStatBase * 100.0f};
}

EnchantmentsManager::StatValue EnchantmentsManager::GetDamageReduction(EnchantmentType enchantmentType,
                                                                      int enchantmentLevel,
                                                                      bool forCharacter) const {
  const Enchantment* record = RecordOf(enchantmentType);
  if (!record) return {EnumItemStat::DamagePercentReduction, 0.0f};
  const float reduction = record->damageReductionBase +
                          record->damageReductionIncreasedPerLevel * static_cast<float>(enchantmentLevel - 1);
  // The same reduction in two units. With a base of 0.02 and 0.01 per level, level 4 gives 0.05,
  // returned as 5 for a character and as 0.05 otherwise.
  return {EnumItemStat::DamagePercentReduction, forCharacter ? reduction * 100.0f : reduction};
}

// ---------------------------------------------------------------- prices

namespace {

namespace Tuning = PMBindings::Tuning;

// All or nothing, so a typo on the server never leaves half a list.
std::optional<std::vector<int32_t>> WholeNumbers(std::string_view text) {
  // Empty text counts as unreadable, so ReadList falls back to the default list.
  if (text.empty()) return std::nullopt;
  std::vector<int32_t> values;
  for (std::string_view piece : TextNumbers::SplitAtCommas(text)) {
    const std::optional<int32_t> value = Tuning::WholeNumber(piece);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

std::vector<int32_t> ReadList(const Tuning::TextTunable& list) {
  const std::string text = Tuning::Read(list);
  if (std::optional<std::vector<int32_t>> values = WholeNumbers(text)) return *std::move(values);
  Engine::Debug::LogError(
      fmt::format("EnchantmentsManager: \"{}\" is \"{}\", not comma-separated whole numbers; the default list is used.",
                  list.key, text));
  // The default text must itself parse, because its result is used without a check.
  return *WholeNumbers(list.defaultValue);
}

// Parses once, so a changed tuning text shows only after ForgetPriceLists. The returned reference
// points into the kept list and must not be held across that call.
const std::vector<int32_t>& Kept(std::optional<std::vector<int32_t>>& kept, const Tuning::TextTunable& list) {
  if (!kept) kept = ReadList(list);
  return *kept;
}

// Past the end the last price repeats: for 100, 200, 400 index 5 gives 400. The index must not be
// negative; callers see to that.
int32_t Entry(const std::vector<int32_t>& list, int64_t index) {
  return list[static_cast<size_t>(std::min<int64_t>(index, static_cast<int64_t>(list.size()) - 1))];
}

// These are save keys: renaming one would cut players off from the count stored under it.
const char* TomKey(EnchantmentType element) {
  switch (element) {
    case EnchantmentType::Lightning: return "lightningTomCount";
    case EnchantmentType::Poison: return "poisonTomCount";
    case EnchantmentType::Fire: return "fireTomCount";
    case EnchantmentType::Ice: return "iceTomCount";
    default: return nullptr;
  }
}

}  // namespace

const std::vector<int32_t>& EnchantmentsManager::pricesListInGold() const {
  return Kept(gold_, Tuning::Enchantments::ENCHANT_COSTS_IN_GOLD);
}

const std::vector<int32_t>& EnchantmentsManager::pricesListInToms() const {
  return Kept(toms_, Tuning::Enchantments::ENCHANT_COSTS_IN_TOMS);
}

const std::vector<int32_t>& EnchantmentsManager::disenchantPricesListInDiamonds() const {
  return Kept(diamonds_, Tuning::Enchantments::DISENCHANT_COSTS_IN_DIAMONDS);
}

void EnchantmentsManager::ForgetPriceLists() {
  gold_.reset();
  toms_.reset();
  diamonds_.reset();
}

// The current level is the index of the next step's price, so an unenchanted item at level 0 pays
// the first entry.
int EnchantmentsManager::GetEnchantCostInGold(int currentLevelEnchant) const {
  return Entry(pricesListInGold(), std::max(currentLevelEnchant, 0));
}

int EnchantmentsManager::GetEnchantCostInTom(int currentLevelEnchant) const {
  return Entry(pricesListInToms(), std::max(currentLevelEnchant, 0));
}

int EnchantmentsManager::GetDisenchantCostInDiamonds(int currentLevelEnchant) const {
  if (currentLevelEnchant < 1) {
    Engine::Debug::LogError("Unexpected Enchant Level: " + std::to_string(currentLevelEnchant));
    return 0;
  }
  // Shifted by one against the enchant costs, since level 1 is the lowest that can be removed and
  // pays the first entry.
  return Entry(disenchantPricesListInDiamonds(), currentLevelEnchant - 1);
}

// Adds up the tome prices of the steps already taken: with prices 1, 2, 4, 8 an item at level 2
// has cost 1 + 2 = 3. Level 0 or below gives 0.
int EnchantmentsManager::GetInvestedTomsInItem(int currentLevelEnchant) const {
  const std::vector<int32_t>& prices = pricesListInToms();
  const int levels = std::min<int>(currentLevelEnchant, static_cast<int>(prices.size()) - 1);
  int64_t invested = 0;
  for (int i = 0; i < levels; ++i) invested += prices[static_cast<size_t>(i)];
  // The sum runs in 64 bits and is capped, so large prices cannot wrap to a negative total.
  return static_cast<int>(std::min<int64_t>(invested, std::numeric_limits<int32_t>::max()));
}

// ---------------------------------------------------------------- tomes

int EnchantmentsManager::TomCount(EnchantmentType element) const {
  const char* key = TomKey(element);
  return key ? VARNSaveLoadManager::Instance().GetIntFromCore(key, 0) : 0;
}

void EnchantmentsManager::SetTomCount(EnchantmentType element, int count) {
  // Replaces the stored count instead of adding to it; a type without a key is ignored.
  if (const char* key = TomKey(element)) VARNSaveLoadManager::Instance().SetIntFromCore(key, count);
}

int EnchantmentsManager::lightningTomCount() const { return TomCount(EnchantmentType::Lightning); }
void EnchantmentsManager::SetlightningTomCount(int count) { SetTomCount(EnchantmentType::Lightning, count); }
int EnchantmentsManager::poisonTomCount() const { return TomCount(EnchantmentType::Poison); }
void EnchantmentsManager::SetpoisonTomCount(int count) { SetTomCount(EnchantmentType::Poison, count); }
int EnchantmentsManager::fireTomCount() const { return TomCount(EnchantmentType::Fire); }
void EnchantmentsManager::SetfireTomCount(int count) { SetTomCount(EnchantmentType::Fire, count); }
int EnchantmentsManager::iceTomCount() const { return TomCount(EnchantmentType::Ice); }
void EnchantmentsManager::SeticeTomCount(int count) { SetTomCount(EnchantmentType::Ice, count); }

namespace {

// The draw's order: 0 Ice, 1 Fire, 2 Poison, 3 Lightning.
EnchantmentType DrawElement() {
  static constexpr EnchantmentType kByDraw[] = {EnchantmentType::Ice, EnchantmentType::Fire, EnchantmentType::Poison,
                                                EnchantmentType::Lightning};
  // The clamp keeps the index inside the table whatever Range returns for its upper bound.
  return kByDraw[std::clamp(Engine::Random::Range(0, 4), 0, 3)];
}

}  // namespace

// Draws one element and credits the whole quantity to it: with 5 Fire tomes stored, a Fire draw of
// 3 stores 8. The caller gets the element and must not add the tomes again.
EnchantmentType EnchantmentsManager::GetEnchantmentTypeForChest(int quantity) {
  const EnchantmentType element = DrawElement();
  SetTomCount(element, TomCount(element) + quantity);
  return element;
}

// Only draws; the stored tome counts stay unchanged.
EnchantmentType EnchantmentsManager::GetEnchantmentTypeForDirectDeal() const { return DrawElement(); }

// A type outside the four elements also becomes the Fire book, so only the four elements survive a
// round trip through TranslateBookTypeToEnchantmentType.
EnchantmentBookType EnchantmentsManager::TranslateEnchantmentTypeToBookType(EnchantmentType type) {
  switch (type) {
    case EnchantmentType::Lightning: return EnchantmentBookType::Electricity;
    case EnchantmentType::Poison: return EnchantmentBookType::Toxicity;
    case EnchantmentType::Ice: return EnchantmentBookType::Ice;
    default: return EnchantmentBookType::Fire;
  }
}

EnchantmentType EnchantmentsManager::TranslateBookTypeToEnchantmentType(EnchantmentBookType type) {
  switch (type) {
    case EnchantmentBookType::Ice: return EnchantmentType::Ice;
    case EnchantmentBookType::Electricity: return EnchantmentType::Lightning;
    case EnchantmentBookType::Toxicity: return EnchantmentType::Poison;
    default: return EnchantmentType::Fire;
  }
}

}  // namespace Quenthal

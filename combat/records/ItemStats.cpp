/*
 * Reads an item's statistics from JSON, writes them back as compact text, and prints them for
 * logs. The plain fields are the source of everything else: a read fills them first, then the
 * shown list and the map are computed from them. Both are snapshots, so a field changed later does
 * not show in them until they are built again. The effect tables drive the reader and the writer
 * alike, while a switch links each effect statistic to its field.
 */
#include "combat/records/ItemStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "combat/records/RecordText.h"
#include "config/EnumNames.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/text/GeneralFormat.h"
#include "engine/text/NumberFormat.h"

namespace Quenthal {
namespace {

// The effect statistics in the record's written order, around the element
// damage, which goes between the two groups.
struct KeyedEffect {
  const char* key;
  float ItemStats::*field;
};
// ReadFields and ToJSON both walk these tables, so a changed key changes reading and writing
// together, and texts saved under the old key would then read that effect as 0.
constexpr KeyedEffect kEffectsBeforeElement[] = {
    {"CriticalHitChance", &ItemStats::CriticalHitChance}, {"CriticalHitDamage", &ItemStats::CriticalHitDamage},
    {"HPRegeneration", &ItemStats::HPRegeneration},       {"MovementSpeed", &ItemStats::MovementSpeed},
    {"DodgeChance", &ItemStats::DodgeChance},             {"SlowChance", &ItemStats::SlowChance},
};
// The reduction of damage is stored under "DamageReduction", the field's name, not under the
// enum's DamagePercentReduction.
constexpr KeyedEffect kEffectsAfterElement[] = {
    {"DecreaseSkillCooldown", &ItemStats::DecreaseSkillCooldown},
    {"StunChance", &ItemStats::StunChance},
    {"LifeSteal", &ItemStats::LifeSteal},
    {"LethalPoisonChance", &ItemStats::LethalPoisonChance},
    {"BleedingChance", &ItemStats::BleedingChance},
    {"AttackSpeed", &ItemStats::AttackSpeed},
    {"DamageReduction", &ItemStats::DamageReduction},
    {"ImmobilityTimeReduction", &ItemStats::ImmobilityTimeReduction},
};

using S = EnumItemStat;

// Every statistic of the map, in its order; the shown list keeps the same
// order without the dodge chance.
constexpr EnumItemStat kMapOrder[] = {
    S::Damage,         S::HP,         S::DamageFromElement,  S::CriticalHitChance,     S::CriticalHitDamage,
    S::HPRegeneration, S::MovementSpeed, S::DodgeChance,     S::SlowChance,            S::DecreaseSkillCooldown,
    S::StunChance,     S::LifeSteal,  S::LethalPoisonChance, S::BleedingChance,        S::AttackSpeed,
    S::DamagePercentReduction,        S::ImmobilityTimeReduction,
};

// A template so that one switch serves both EffectField overloads: the return type follows the
// constness of `stats`, giving a const float* for a const item and a float* otherwise.
template <class Stats>
auto EffectFieldOf(Stats& stats, EnumItemStat stat) -> decltype(&stats.CriticalHitChance) {
  switch (stat) {
    case S::CriticalHitChance: return &stats.CriticalHitChance;
    case S::CriticalHitDamage: return &stats.CriticalHitDamage;
    case S::HPRegeneration: return &stats.HPRegeneration;
    case S::MovementSpeed: return &stats.MovementSpeed;
    case S::DodgeChance: return &stats.DodgeChance;
    case S::SlowChance: return &stats.SlowChance;
    case S::DecreaseSkillCooldown: return &stats.DecreaseSkillCooldown;
    case S::StunChance: return &stats.StunChance;
    case S::LifeSteal: return &stats.LifeSteal;
    case S::LethalPoisonChance: return &stats.LethalPoisonChance;
    case S::BleedingChance: return &stats.BleedingChance;
    case S::AttackSpeed: return &stats.AttackSpeed;
    // The only case here whose field is named differently from its statistic.
    case S::DamagePercentReduction: return &stats.DamageReduction;
    case S::ImmobilityTimeReduction: return &stats.ImmobilityTimeReduction;
    default: return nullptr;
  }
}

// The result is always false, so a reader can log and fail in one return statement.
bool Malformed(std::string_view key) {
  Engine::Debug::LogError(fmt::format("ItemStats: \"{}\" is not a number; the record is not read.", key));
  return false;
}

// Reads a present key into `out`; false when it is present but malformed.
template <class V, class Read>
bool ReadIfPresent(const Engine::JsonValue& json, std::string_view key, V& out, Read read) {
  const Engine::JsonValue* value = json.Find(key);
  if (!value) return true;
  const auto parsed = read(*value);
  if (!parsed) return Malformed(key);
  // The cast lets the same code fill enum fields such as RARITY and TYPE, which are stored as
  // whole numbers.
  out = static_cast<V>(*parsed);
  return true;
}

// An absent key reads 0.
bool ReadFloatOrZero(const Engine::JsonValue& json, std::string_view key, float& out) {
  out = 0;
  return ReadIfPresent(json, key, out, RecordText::Float);
}

// The record's fields from its JSON; false (logged) when it does not read.
bool ReadFields(const Engine::JsonValue& json, ItemStats& stats) {
  if (!json.IsObject()) {
    Engine::Debug::LogError("ItemStats: the record is not a JSON object.");
    return false;
  }
  // The && chain stops at the first malformed key, and `ok` carries that into the loops below,
  // where the remaining reads are skipped; so one error is logged for a record. Absent identity
  // keys and an absent POWER keep the defaults of a new ItemStats.
  bool ok = ReadIfPresent(json, "LEVEL", stats.LEVEL, RecordText::Int) &&
            ReadIfPresent(json, "QUANTITY", stats.QUANTITY, RecordText::Long) &&
            ReadIfPresent(json, "RARITY", stats.RARITY, RecordText::Int) &&
            ReadIfPresent(json, "TYPE", stats.TYPE, RecordText::Int) &&
            ReadIfPresent(json, "TIER", stats.TIER, RecordText::Int) &&
            ReadIfPresent(json, "CLASS", stats.CLASS, RecordText::Int) &&
            ReadIfPresent(json, "POWER", stats.POWER, RecordText::Float) && ReadFloatOrZero(json, "HP", stats.hp) &&
            ReadFloatOrZero(json, "Damage", stats.minDamage);
  for (const KeyedEffect& effect : kEffectsBeforeElement)
    ok = ok && ReadFloatOrZero(json, effect.key, stats.*effect.field);
  for (const KeyedEffect& effect : kEffectsAfterElement)
    ok = ok && ReadFloatOrZero(json, effect.key, stats.*effect.field);
  // Type and amount only mean something together. With just one of the keys present, neither is
  // read and the pair stays Normal with 0.
  if (ok && json.Has("ElementalType") && json.Has("DamageFromElement")) {
    ok = ReadIfPresent(json, "ElementalType", stats.DamageFromElement.first, RecordText::Int) &&
         ReadIfPresent(json, "DamageFromElement", stats.DamageFromElement.second, RecordText::Int);
  }
  return ok;
}

}  // namespace

std::optional<ItemStats> ItemStats::CreateFromJSON(std::string_view json, bool doNotUseAdditionalData, bool isEnemy,
                                                   int32_t eLvl) {
  const Engine::JsonReadResult parsed = Engine::JsonReader::Parse(json);
  if (!parsed) {
    Engine::Debug::LogError("ItemStats: the record is not JSON: " + parsed.error);
    return std::nullopt;
  }
  return CreateFromJSON(parsed.value, doNotUseAdditionalData, isEnemy, eLvl);
}

std::optional<ItemStats> ItemStats::CreateFromJSON(const Engine::JsonValue& json, bool doNotUseAdditionalData, bool,
                                                   int32_t) {
  ItemStats stats;
  // Set before the list and the map are built, because both take health and damage through HP()
  // and Damage(), which consult this flag.
  stats.doNotUseAdditionalData = doNotUseAdditionalData;
  if (!ReadFields(json, stats)) return std::nullopt;
  stats.CreateListOfStats();
  // The power goes in after this call, not before: the call replaces the whole map, and the power
  // is not among the statistics it fills in.
  stats.createDictionaryStats();
  (*stats.ItemStats_DICTIONARY)[S::POWER] = stats.POWER;
  return stats;
}

// Fills a throwaway item through the same reader as CreateFromJSON, so the two cannot disagree on
// which records are accepted.
bool ItemStats::IsReadable(const Engine::JsonValue& json) {
  ItemStats stats;
  return ReadFields(json, stats);
}

float* ItemStats::EffectField(EnumItemStat stat) { return EffectFieldOf(*this, stat); }
const float* ItemStats::EffectField(EnumItemStat stat) const { return EffectFieldOf(*this, stat); }

// Statistics without an effect field end in the null check and give 0. That includes POWER, which
// is why the builders put it into the map from its own field.
float ItemStats::StatValue(EnumItemStat stat) const {
  switch (stat) {
    case S::Damage: return Damage();
    case S::HP: return HP();
    case S::DamageFromElement: return static_cast<float>(DamageFromElement.second);
    default: {
      const float* field = EffectField(stat);
      return field ? *field : 0.0f;
    }
  }
}

// Adds to the list without clearing it, so it expects an empty one. An item with damage 12, dodge
// chance 0.05 and life steal 0.02 gets Damage and LifeSteal, in that order.
void ItemStats::CreateListOfStats() {
  for (const EnumItemStat stat : kMapOrder)
    if (stat != S::DodgeChance && StatValue(stat) != 0) enumStatsInItem.push_back(stat);
}

// Unlike the shown list, the map keeps statistics that are 0, and the dodge chance. It is built
// aside and then moved in, which drops any earlier map along with its power entry.
void ItemStats::createDictionaryStats() {
  // The map's keys are HP to ImmobilityTimeReduction, each once: filled in
  // key order, every entry goes last without a search.
  static_assert(std::size(kMapOrder) == static_cast<size_t>(S::ImmobilityTimeReduction) + 1);
  std::map<EnumItemStat, float> map;
  // kMapOrder has 17 entries, so the assertion holds only while ImmobilityTimeReduction is 16, and
  // this loop makes the keys 0 to 16. A statistic inserted among them without an entry in
  // kMapOrder stops the build.
  for (int stat = 0; stat <= static_cast<int>(S::ImmobilityTimeReduction); ++stat)
    map.emplace_hint(map.end(), static_cast<EnumItemStat>(stat), StatValue(static_cast<EnumItemStat>(stat)));
  ItemStats_DICTIONARY = std::move(map);
}

std::string ItemStats::ToJSON() const {
  // Written straight out rather than through a value tree: every start makes
  // the whole starting inventory, and the tree's allocations cost more than
  // the text. Same bytes as the writer makes of an object of string members.
  // Keys are plain names and values number texts, so nothing needs
  // escaping: members go into a buffer on the stack, passed on whenever the
  // next might not fit, and the text is made once.
  std::string out;
  // Members are never split across two flushes, so the buffer must be able to hold the longest
  // single member together with the closing brace.
  char buffer[768];
  size_t used = 0;
  buffer[used++] = '{';
  bool first = true;
  auto member = [&](std::string_view key, std::string_view text) {
    // Room for the member and the closing brace after it.
    const size_t need = key.size() + text.size() + 7;
    // The 7 is a comma, four quotes, a colon and the closing brace. For "HP" with the text "120"
    // that makes 2 + 3 + 7 = 12, of which the member itself takes 11.
    if (used + need > sizeof buffer) {
      out.append(buffer, used);
      used = 0;
    }
    char* p = buffer + used;
    // std::exchange gives the old value and clears the flag, so only the very first member goes
    // without a comma. A flush does not set it again, since the text simply continues.
    if (!std::exchange(first, false)) *p++ = ',';
    *p++ = '"';
    p = std::copy(key.begin(), key.end(), p);
    *p++ = '"';
    *p++ = ':';
    *p++ = '"';
    p = std::copy(text.begin(), text.end(), p);
    *p++ = '"';
    used = static_cast<size_t>(p - buffer);
  };
  using RecordText::IntText;
  // The number texts may be temporaries: `member` copies their characters into the buffer before
  // it returns and keeps no view of them.
  member("TYPE", IntText(static_cast<int>(TYPE)));
  member("RARITY", IntText(static_cast<int>(RARITY)));
  member("TIER", IntText(TIER));
  member("CLASS", IntText(CLASS));
  member("LEVEL", IntText(LEVEL));
  member("QUANTITY", IntText(QUANTITY));
  member("POWER", Engine::FloatToText(POWER));
  // Leaving out a 0 loses nothing, because ReadFloatOrZero gives 0 for an absent key. The same
  // holds for the damage and the effects.
  if (HP() > 0) member("HP", Engine::FloatToText(HP()));
  if (Damage() > 0) member("Damage", Engine::FloatToText(Damage()));
  // The point, whatever the device's culture, so every reader agrees.
  auto effect = [&](const KeyedEffect& e) {
    // Two decimals hold whole percents: 0.05 is written as "0.05". A value such as 0.004 still
    // passes the test but is written as "0.00".
    if (this->*e.field > 0) member(e.key, Engine::FormatSingle(this->*e.field, "F2"));
  };
  for (const KeyedEffect& e : kEffectsBeforeElement) effect(e);
  // The amount alone decides, and both keys are written together because the reader ignores one
  // without the other.
  if (DamageFromElement.second > 0) {
    member("ElementalType", IntText(static_cast<int>(DamageFromElement.first)));
    member("DamageFromElement", IntText(DamageFromElement.second));
  }
  for (const KeyedEffect& e : kEffectsAfterElement) effect(e);
  // Needs no check of its own: each member reserved a byte for this brace, even when it filled the
  // buffer to the end.
  buffer[used++] = '}';
  out.append(buffer, used);
  return out;
}

std::optional<std::string> ItemStats::ToJSON(const std::optional<ItemStats>& stats) {
  if (!stats) return std::nullopt;
  return stats->ToJSON();
}

std::string ItemStats::ToString() const {
  std::string text = "Item:\n";
  auto line = [&](std::string_view label, std::string value) {
    text += label;
    text += value;
    text += '\n';
  };
  // Effects are fractions, shown in percent.
  auto percent = [&](std::string_view label, float value) {
    // A life steal of 0.25 prints as "25%". The test is for not 0, so a negative effect appears
    // here although ToJSON leaves it out.
    if (value != 0) line(label, Engine::FloatToText(value * 100) + "%");
  };
  text += "COMMON STATS:\n";
  if (Damage() != 0) line("DMG: ", Engine::FloatToText(Damage()));
  if (HP() != 0) line("HP: ", Engine::FloatToText(HP()));
  text += "RARE STATS:\n";
  if (DamageFromElement.second != 0)
    line("Elemental DMG: ",
         std::string(EnumName(DamageFromElement.first)) + " " + std::to_string(DamageFromElement.second));
  // The dodge chance gets no line in this text, just as it is kept out of the shown list.
  percent("Crit Chance: ", CriticalHitChance);
  percent("Crit Damage: ", CriticalHitDamage);
  percent("HP Regen: ", HPRegeneration);
  percent("Move Speed: ", MovementSpeed);
  percent("Slow Chance: ", SlowChance);
  text += "EPIC STATS:\n";
  percent("Decrease CD: ", DecreaseSkillCooldown);
  percent("Stun Chance: ", StunChance);
  percent("Life Steal: ", LifeSteal);
  percent("Lethal Poison Chance: ", LethalPoisonChance);
  percent("Bleeding Chance: ", BleedingChance);
  percent("Attack Speed: ", AttackSpeed);
  percent("Damage Reduction: ", DamageReduction);
  percent("Immobility Time Reduction: ", ImmobilityTimeReduction);
  text += "---------------------";
  return text;
}

// The names are spelled out because they do not all follow the enum: HP uses the defense icon and
// LifeSteal the one ending in "Vamp". A new statistic falls to the empty name until it gets a
// case.
std::string ItemStats::GetStatIconName(EnumItemStat stat) {
  switch (stat) {
    case EnumItemStat::HP: return "iconBaseStatisticDefense";
    case EnumItemStat::Damage: return "iconBaseStatisticDamage";
    case EnumItemStat::HPRegeneration: return "iconEffectHpRegeneration";
    case EnumItemStat::MovementSpeed: return "iconEffectMovementSpeed";
    case EnumItemStat::DodgeChance: return "iconEffectDodgeChance";
    case EnumItemStat::SlowChance: return "iconEffectSlow";
    case EnumItemStat::DecreaseSkillCooldown: return "iconEffectCooldownReduction";
    case EnumItemStat::StunChance: return "iconEffectStun";
    case EnumItemStat::LifeSteal: return "iconEffectVamp";
    case EnumItemStat::LethalPoisonChance: return "iconEffectPoison";
    case EnumItemStat::BleedingChance: return "iconEffectBleeding";
    case EnumItemStat::AttackSpeed: return "iconEffectAttackSpeed";
    case EnumItemStat::DamagePercentReduction: return "iconEffectDamagePercentReduction";
    case EnumItemStat::ImmobilityTimeReduction: return "iconEffectImmobilityTimeReduction";
    default: return "";  // the critical hits, element damage, gold gained and later values have none
  }
}

}  // namespace Quenthal

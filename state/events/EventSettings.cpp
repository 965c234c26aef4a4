/*
 * Turns the event's JSON settings text into a settings object and answers the lookups and step
 * formulas that run on it. Parse checks that the text is a JSON object and hands it to FromJson,
 * which starts from the struct defaults and overlays the keys it finds through the Read helpers.
 * Those helpers clamp numbers as they come in, and the later methods lean on that: the base value
 * lookups need non-empty lists, and Opponents needs a cap that isn't negative. Any new field
 * should therefore pass through a helper with a range.
 */
#include "state/events/EventSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/EnumNames.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/math/Mathf.h"

namespace Quenthal {
namespace {

using ::Engine::JsonValue;

// Remote numbers are held to ranges that keep every loop and count finite.
void ReadInt(const JsonValue& doc, const char* key, int32_t& field, int32_t lo, int32_t hi) {
  // A missing key or a value that gives no integer leaves the field as it was, which is how the
  // defaults survive.
  if (const JsonValue* v = doc.Find(key)) {
    // The clamp runs in 64 bits before the narrowing cast. With hi at the int32 maximum,
    // 5000000000 becomes 2147483647; cast first, it would wrap to 705032704.
    if (auto n = v->GetInt64()) field = static_cast<int32_t>(std::clamp<int64_t>(*n, lo, hi));
  }
}
void ReadLong(const JsonValue& doc, const char* key, int64_t& field, int64_t lo, int64_t hi) {
  if (const JsonValue* v = doc.Find(key)) {
    if (auto n = v->GetInt64()) field = std::clamp(*n, lo, hi);
  }
}
void ReadFloat(const JsonValue& doc, const char* key, float& field, float lo, float hi) {
  if (const JsonValue* v = doc.Find(key)) {
    // The finite check has to come before the clamp: NaN compares false with both bounds, so
    // std::clamp would return it unchanged. An infinity also keeps the default instead of jumping
    // to a bound.
    if (auto n = v->GetFloat(); n && std::isfinite(*n)) field = std::clamp(*n, lo, hi);
  }
}
void ReadBool(const JsonValue& doc, const char* key, bool& field) {
  // The field's current value is handed over as the fallback.
  if (const JsonValue* v = doc.Find(key)) field = v->AsBool(field);
}
template <class T>
void ReadArray(const JsonValue& doc, const char* key, std::vector<T>& field, T lo, T hi) {
  const JsonValue* v = doc.Find(key);
  // A value of another kind, such as a single number in place of a list, leaves the default list
  // alone.
  if (!v || !v->IsArray()) return;
  // Entries gather in a local list first, so the field is replaced as a whole or not at all.
  // Entries that give no integer are left out.
  std::vector<T> read;
  for (const JsonValue& item : v->Items())
    if (auto n = item.GetInt64()) read.push_back(static_cast<T>(std::clamp<int64_t>(*n, lo, hi)));
  // An empty list would leave the hero without base values.
  if (!read.empty()) field = std::move(read);
}

// These stand for "no bound but the type's own" in the calls below.
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr float kFloatMax = std::numeric_limits<float>::max();
// More opponents than an arena holds would only stall the fight's set-up.
constexpr int32_t kMostOpponents = 50;

// Builds one node mode from fresh struct defaults, so an object that names only "opponents" still
// gets the default pay, enemy values and perk chances. A document that isn't an object gives a
// mode made of defaults alone.
EventMode ReadMode(const JsonValue& doc) {
  EventMode m;
  if (!doc.IsObject()) return m;
  ReadLong(doc, "rewardBase", m.rewardBase, 0, kLongMax);
  ReadFloat(doc, "rewardIncrease", m.rewardIncrease, -kFloatMax, kFloatMax);
  ReadFloat(doc, "baseEnemyDmg", m.baseEnemyDmg, 0, kFloatMax);
  ReadFloat(doc, "baseEnemyHp", m.baseEnemyHp, 0, kFloatMax);
  ReadFloat(doc, "baseEnemyDmgIncrease", m.baseEnemyDmgIncrease, -1, kFloatMax);
  ReadFloat(doc, "baseEnemyHpIncrease", m.baseEnemyHpIncrease, -1, kFloatMax);
  ReadInt(doc, "botLevel", m.botLevel, 0, kIntMax);
  ReadInt(doc, "opponents", m.opponents, 0, kMostOpponents);
  ReadLong(doc, "victoryCondition", m.victoryCondition, 0, kLongMax);
  ReadFloat(doc, "victoryConditionIncrease", m.victoryConditionIncrease, -kFloatMax, kFloatMax);
  ReadFloat(doc, "opponentsIncrease", m.opponentsIncrease, -kFloatMax, kFloatMax);
  // The lower bound of 0 matters to EventMode::Opponents, whose clamp from 0 to opponentsMax is
  // undefined when the upper end is below the lower one.
  ReadInt(doc, "opponentsMax", m.opponentsMax, 0, kMostOpponents);
  ReadFloat(doc, "perkChance", m.perkChance, 0, kFloatMax);
  ReadFloat(doc, "perkIncrease", m.perkIncrease, 0, kFloatMax);
  return m;
}

}  // namespace

const EventPerk* EventUpgrades::Get(EnumPerkType type) const {
  const auto i = static_cast<size_t>(type);
  // One comparison covers both ends, since a negative enum value turns into a huge size_t and
  // fails the test as well.
  return i < kPerks ? &perks[i] : nullptr;
}
EventPerk* EventUpgrades::Get(EnumPerkType type) {
  const auto i = static_cast<size_t>(type);
  return i < kPerks ? &perks[i] : nullptr;
}

int64_t EventMode::Reward(int32_t step) const {
  // Worked in single precision as the pay was designed: 5 * 1.2f on step 20 is 6.
  const float pay = static_cast<float>(rewardBase) * (1 + rewardIncrease * static_cast<float>(step));
  return ::Engine::Mathf::ToLong(pay);
}

int32_t EventMode::Opponents(int32_t step) const {
  const float n = static_cast<float>(opponents) * (1 + opponentsIncrease * static_cast<float>(step));
  // With 2 opponents, an increase of 0.5 and step 3, the count is 2 * 2.5 = 5; an opponentsMax of
  // 4 brings it down to 4. A falling increase stops at 0.
  return std::clamp(::Engine::Mathf::ToInt(n), 0, opponentsMax);
}

const EventMode* EventModes::ForMode(Event_Mode mode) const {
  // The values jump from 5 to 100, so a switch maps them rather than an array index. A new mode
  // needs a case here, a member in EventModes and a key in FromJson.
  switch (mode) {
    case Event_Mode::MediumFight: return &mediumFight;
    case Event_Mode::BossFight: return &bossFight;
    case Event_Mode::MultiFight: return &multiFight;
    case Event_Mode::SurvivalTower: return &survivalTower;
    case Event_Mode::DragonFight: return &dragonFight;
    case Event_Mode::EasyFight: return &easyFight;
    case Event_Mode::RewardCrystals: return &rewardCrystals;
    case Event_Mode::RewardEventCurrency: return &rewardEventCurrency;
  }
  // Reached by numbers that name no enumerator, such as 50 arriving through the int32_t overload.
  return nullptr;
}

int64_t EventManagerSettings::GetBaseDMG(EnumClass heroClass) const {
  const auto i = static_cast<size_t>(heroClass);
  // Calling front() needs a non-empty list. The default has one entry and ReadArray refuses to
  // store an empty one. With the default {50}, every class gets 50.
  return i < baseDMG.size() ? baseDMG[i] : baseDMG.front();
}

int64_t EventManagerSettings::GetBaseHP(EnumClass heroClass) const {
  const auto i = static_cast<size_t>(heroClass);
  return i < baseHP.size() ? baseHP[i] : baseHP.front();
}

EventManagerSettings EventManagerSettings::Parse(std::string_view text) {
  auto read = ::Engine::JsonReader::Parse(text);
  // Two failures meet here: text that doesn't parse, logged with the reader's error, and valid
  // JSON of another kind, such as a list.
  if (!read || !read.value.IsObject()) {
    ::Engine::Debug::LogError(fmt::format("Event settings: not a JSON object ({}); the defaults hold.",
                                          read ? "another kind" : read.error));
    return {};
  }
  return FromJson(read.value);
}

EventManagerSettings EventManagerSettings::FromJson(const JsonValue& doc) {
  // Everything below overlays this default object, so the order of the reads doesn't matter.
  EventManagerSettings s;
  if (!doc.IsObject()) return s;
  ReadInt(doc, "line1Chance", s.line1Chance, 0, 100);
  ReadInt(doc, "line2Chance", s.line2Chance, 0, 100);
  ReadInt(doc, "alternativeDivision", s.alternativeDivision, 0, 100);
  ReadInt(doc, "removingPaths", s.removingPaths, 0, 100);
  ReadInt(doc, "addingPaths", s.addingPaths, 0, 100);
  ReadBool(doc, "duplicatesPerLevel", s.duplicatesPerLevel);
  ReadInt(doc, "rewardChance", s.rewardChance, 0, 100);
  // The reward rule looks back rewardLimit - 1 steps: no smaller window exists.
  ReadInt(doc, "rewardLimit", s.rewardLimit, 1, 1000);
  ReadArray<int32_t>(doc, "eventCurrencyPackQuantity", s.eventCurrencyPackQuantity, 0, kIntMax);
  ReadBool(doc, "resetAvailable", s.resetAvailable);
  ReadInt(doc, "resetPrice", s.resetPrice, 0, kIntMax);
  ReadInt(doc, "addtionalCurrency", s.addtionalCurrency, 0, kIntMax);
  // A relief above the whole fight would turn opponents' damage negative.
  ReadFloat(doc, "reducingDifficultyOfLevels", s.reducingDifficultyOfLevels, 0, 1);
  ReadArray<int64_t>(doc, "baseDMG", s.baseDMG, 0, kLongMax);
  // Health starts at 1 where damage may be 0, so no class gets a base health of zero.
  ReadArray<int64_t>(doc, "baseHP", s.baseHP, 1, kLongMax);
  ReadInt(doc, "sharedCurrencyDistance", s.sharedCurrencyDistance, -1, kIntMax);
  if (const JsonValue* upgrades = doc.Find("upgrades"); upgrades && upgrades->IsObject()) {
    // The loop index is both the enum value that names the key and the position in perks, which is
    // what lets EventUpgrades::Get index by type.
    for (size_t i = 0; i < EventUpgrades::kPerks; ++i) {
      const auto type = static_cast<EnumPerkType>(i);
      const JsonValue* perk = upgrades->Find(fmt::format("perk_{}", EnumName(type)));
      // A perk without an object of its own keeps cost 1, maxLevel 1 and a value of 0 per level.
      if (!perk || !perk->IsObject()) continue;
      EventPerk& p = s.upgrades.perks[i];
      ReadInt(*perk, "cost", p.cost, 0, kIntMax);
      ReadInt(*perk, "maxLevel", p.maxLevel, 0, 10000);
      ReadFloat(*perk, "valuePerLevel", p.valuePerLevel, -kFloatMax, kFloatMax);
    }
  }
  if (const JsonValue* modes = doc.Find("modes"); modes && modes->IsObject()) {
    // Pairs each key with the address of its member in the local s, so one loop fills them all.
    // The pointers are used only before s is returned.
    const std::pair<const char*, EventMode*> names[] = {
        {"mediumFight", &s.modes.mediumFight},     {"bossFight", &s.modes.bossFight},
        {"multiFight", &s.modes.multiFight},       {"survivalTower", &s.modes.survivalTower},
        {"dragonFight", &s.modes.dragonFight},     {"easyFight", &s.modes.easyFight},
        {"rewardCrystals", &s.modes.rewardCrystals}, {"rewardEventCurrency", &s.modes.rewardEventCurrency}};
    for (const auto& [key, mode] : names)
      if (const JsonValue* m = modes->Find(key)) *mode = ReadMode(*m);
  }
  return s;
}

}  // namespace Quenthal

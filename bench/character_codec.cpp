// The party's records as they travel with every score report and between
// real-time PvP players: encoding and decoding a three-hero party with four
// items each (goal: under 100 µs each). Every run checks what it gives: a
// wrong text fails the benchmark.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "balance/utils/GameUtils.h"
#include "combat/fighters/ItemStats.h"
#include "combat/fighters/JsonEntity_Item.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"

namespace {

using Quenthal::EnumClass;
using Quenthal::EnumItemRarity;
using Quenthal::EnumItemType;
using Quenthal::GameUtils;

std::string PartyJson() {
  Engine::JsonValue party = Engine::JsonValue::MakeArray();
  for (int hero = 0; hero < 3; ++hero) {
    Engine::JsonValue record = Engine::JsonValue::MakeObject();
    record.Set("Class", std::to_string(hero));
    record.Set("Level", "42");
    record.Set("Skeleton", std::to_string(hero * 3));
    record.Set("Name", "Sir Réné the Bold");
    record.Set("Outfit", "1");
    record.Set("ID", std::to_string(hero));
    Engine::JsonValue skills = Engine::JsonValue::MakeObject();
    for (const char* skill : {"Charge", "PowerField", "DamageBonus", "HealthBonus", "Bleeding", "Nova"})
      skills.Set(skill, skill[0] == 'N' ? 0 : 7);
    record.Set("Skills", std::move(skills));
    Engine::JsonValue items = Engine::JsonValue::MakeArray();
    for (int slot = 0; slot < 4; ++slot) {
      Quenthal::ItemStats stats;
      stats.TYPE = static_cast<EnumItemType>(slot);
      stats.RARITY = EnumItemRarity::Epic;
      stats.LEVEL = 42;
      stats.CLASS = hero;
      stats.SetHP(slot == 2 ? 0 : 1234.5f);
      stats.SetDamage(slot == 2 ? 321 : 0);
      stats.CriticalHitChance = 0.05f;
      stats.StunChance = 0.02f;
      stats.LifeSteal = 0.03f;
      stats.POWER = 456;
      Quenthal::JsonEntity_Item item;
      item.Type = static_cast<EnumItemType>(slot);
      item.ItemClass = static_cast<EnumClass>(hero);
      item.Rarity = EnumItemRarity::Epic;
      item.Index = 100 + hero * 4 + slot;
      item.ItemLevel = 42;
      item.IsEquiped = true;
      item.Data = stats.ToJSON();
      items.Append(Quenthal::JsonEntity_Item::CreateJSON(item));
    }
    record.Set("Items", std::move(items));
    party.Append(std::move(record));
  }
  return party.ToJson();
}

// What a decode of the party must give: its three heroes, each with its
// four items.
bool IsTheParty(const std::string& decoded) {
  const Engine::JsonReadResult read = Engine::JsonReader::Parse(decoded);
  if (!read.ok || !read.value.IsArray() || read.value.Size() != 3) return false;
  for (size_t hero = 0; hero < 3; ++hero) {
    const Engine::JsonValue& record = read.value[hero];
    if (!record.IsObject() || record["Class"].AsString() != std::to_string(hero) || record["Items"].Size() != 4)
      return false;
  }
  return true;
}

constexpr const char* kGoal = "goal < 100 us";

void BM_EncodeParty(benchmark::State& state) {
  const std::string party = PartyJson();
  const std::optional<std::string> expected = GameUtils::CharacterJson_Encode(party);
  if (!expected || !IsTheParty(GameUtils::CharacterJson_Decode(*expected))) {
    state.SkipWithError("the encoded party does not decode to the party");
    return;
  }
  for (auto _ : state) {
    std::optional<std::string> compact = GameUtils::CharacterJson_Encode(party);
    if (compact != expected) {
      state.SkipWithError("an encode gave another text");
      break;
    }
    benchmark::DoNotOptimize(compact);
  }
  state.SetLabel(kGoal);
}
BENCHMARK(BM_EncodeParty)->Unit(benchmark::kMicrosecond);

void BM_DecodeParty(benchmark::State& state) {
  const std::string compact = GameUtils::CharacterJson_Encode(PartyJson()).value_or("");
  const std::string expected = GameUtils::CharacterJson_Decode(compact);
  if (!IsTheParty(expected)) {
    state.SkipWithError("the party does not decode to its three heroes");
    return;
  }
  for (auto _ : state) {
    std::string decoded = GameUtils::CharacterJson_Decode(compact);
    if (decoded != expected) {
      state.SkipWithError("a decode gave another text");
      break;
    }
    benchmark::DoNotOptimize(decoded);
  }
  state.SetLabel(kGoal);
}
BENCHMARK(BM_DecodeParty)->Unit(benchmark::kMicrosecond);

}  // namespace

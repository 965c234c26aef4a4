// One item record's round trip as the inventory's load and save do it for
// each of their entries: the record's text parsed, read (its stat record
// read once to refuse a malformed one), and written back to text. The
// record is a Legendary armour with effects and element damage, as stored.
// Goal: under 10 µs per round trip, printed in its label.

#include <benchmark/benchmark.h>

#include <string>

#include "combat/records/JsonEntity_Item.h"
#include "engine/json/JsonReader.h"

namespace {

using Quenthal::EnumClass;
using Quenthal::JsonEntity_Item;

constexpr const char* kRecord =
    R"({"Type":"1","Class":"5","Rarity":"4","Index":"93","ItemLevel":"27","ItemQuantity":"14","EnchantmentType":"3",)"
    R"("EnchantmentLevel":"2","Tier":"-1","IsEquiped":"True","IsNew":"False","Data":{"TYPE":"1","RARITY":"4",)"
    R"("TIER":"-1","CLASS":"5","LEVEL":"27","QUANTITY":"14","POWER":"1234.567","HP":"13580.24",)"
    R"("CriticalHitChance":"0.05","HPRegeneration":"0.12","ElementalType":"4","DamageFromElement":"35",)"
    R"("LifeSteal":"0.07","DamageReduction":"0.13"}})";

void BM_ItemRecordRoundTrip(benchmark::State& state) {
  const std::string input = kRecord;
  std::string written;
  for (auto _ : state) {
    const Engine::JsonReadResult parsed = Engine::JsonReader::Parse(input);
    const auto item = JsonEntity_Item::CreateFromJSON(parsed.value, EnumClass::Count, false);
    written = item ? JsonEntity_Item::CreateJSON(*item).ToJson() : std::string();
    benchmark::DoNotOptimize(written.data());
  }
  if (written != input) state.SkipWithError("the written record differs from the one read");
  state.SetLabel("goal: < 10 us");
}
BENCHMARK(BM_ItemRecordRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

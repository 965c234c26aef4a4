// The party's records as they travel with every score report and between
// real-time PvP players: encoding and decoding a three-hero party with four
// items each (goal: under 100 µs each). Every run checks what it gives: a
// wrong text fails the benchmark.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "balance/utils/GameUtils.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "tests/support/SampleParty.h"

namespace {

using Quenthal::EnumClass;
using Quenthal::EnumItemRarity;
using Quenthal::EnumItemType;
using Quenthal::GameUtils;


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
  const std::string party = Quenthal::Testing::SampleParty();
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
  const std::string compact = GameUtils::CharacterJson_Encode(Quenthal::Testing::SampleParty()).value_or("");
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

// One generated fighter as a quick-match bot gets it: a random class, look
// and skills, a talisman and four items rolled by power, with the central
// state in the scene and the story past level 20 in the save of a started
// core. Goal: under 300 µs per
// record, printed in its label.
//
// Checked: every key of the record is there, the class is one of the eight
// and the four items came out.

#include <benchmark/benchmark.h>

#include <string>

#include "balance/calculator/Items.h"
#include "bench/DataCoreWorld.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;

std::string Fault(const Engine::JsonValue& record) {
  for (const char* key : {"Level", "Name", "Class", "Skeleton", "Skills", "Power", "Items", "IsArch", "Tier"})
    if (!record.Has(key)) return std::string("the record lacks ") + key;
  const int32_t heroClass = record["Class"].AsInt(-1);
  if (heroClass < 0 || heroClass >= static_cast<int32_t>(EnumClass::Count)) return "the class is out of range";
  if (record["Items"].Size() != 4) return "the record lacks items";
  return {};
}

void BM_CreateRandomCharacterJson(benchmark::State& state) {
  Engine::RunWideState::Reset();
  Bench::DataCoreWorld world{Bench::CloudContainerOptions("random_character")};
  // The core has read its configuration: the game's own resources from here.
  Engine::Resources::SetRoot({});
  GMCalculator::Items::Instance()->PrepareStatsTables();
  Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  StoryManager::SetLastPassedLevelMain(25);
  if (StoryManager::LastPassedLevelMain_ForRewards() != 25) {
    state.SkipWithError("the story progress was not saved");
    return;
  }
  Engine::Random::InitState(5);
  std::string fault;
  for (auto _ : state) {
    const Engine::JsonValue record = SharedManager::CreateRandomCharacterJson(
        800, 2, 120, false, 0, 2000, 10, false, 0, 0, EnumClass::Count, false, EnumItemRarity::Count,
        EnumItemRarity::Count, EnumItemRarity::Count, EnumItemRarity::Count, true);
    if (fault.empty()) fault = Fault(record);
    benchmark::DoNotOptimize(record);
  }
  if (!fault.empty()) state.SkipWithError(fault.c_str());
  state.SetLabel("goal: < 300 us");
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_CreateRandomCharacterJson)->Unit(benchmark::kMicrosecond);

}  // namespace

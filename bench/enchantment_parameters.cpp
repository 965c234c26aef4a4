// A fighter's enchantment parameters from its four pieces, over a mix of
// elements and levels as fighters wear them (goal: under 100 ns a call).
// The records are filled from the shipped data set first; known answers are
// checked before timing, and every timed pass must give the same sum.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "balance/loader/EnchantmentsDataHandler.h"
#include "combat/records/EnchantmentsManager.h"
#include "engine/random/RandomStream.h"
#include "engine/testing/TestHost.h"

namespace {

using Quenthal::EnchantmentsManager;
using Quenthal::EnchantmentType;
using Piece = EnchantmentsManager::EnchantmentPiece;

struct Fighter {
  Piece weapon, armor, helmet, gear;
};

std::vector<Fighter> MakeFighters() {
  Engine::RandomStream random(11);
  std::vector<Fighter> fighters(4096);
  auto piece = [&](int maxLevel) {
    return Piece{static_cast<EnchantmentType>(random.Range(0, 5)), random.Range(0, maxLevel + 1)};
  };
  for (Fighter& f : fighters) f = {piece(20), piece(10), piece(10), piece(10)};
  return fighters;
}

bool KnownAnswersHold(const EnchantmentsManager& manager) {
  const auto p = manager.GetParametersFromEnchantment({EnchantmentType::Lightning, 3}, {EnchantmentType::Lightning, 2},
                                                      {EnchantmentType::Fire, 5}, {EnchantmentType::Lightning, 4});
  const auto q = manager.GetParametersFromEnchantment({EnchantmentType::Poison, 1}, {}, {EnchantmentType::Poison, 5}, {});
  return std::fabs(p.damageModifier - 0.15f) < 1e-6f && std::fabs(p.castChance - 0.175f) < 1e-6f &&
         p.ticksTime == 0 && std::fabs(q.ticksTime - 1.75f) < 1e-6f && q.castChance == 0;
}

void BM_GetParametersFromEnchantment(benchmark::State& state) {
  Engine::TestHost host;
  auto* loader = Quenthal::EnchantmentsDataHandler::Instance();
  loader->currentDataSource = Quenthal::FeatureDataSetLoader::DataSource::BuiltIn;
  loader->TryToPrepareData();
  const EnchantmentsManager& manager = EnchantmentsManager::Instance();
  if (!KnownAnswersHold(manager)) {
    state.SkipWithError("wrong parameters from the shipped records");
    return;
  }
  const std::vector<Fighter> fighters = MakeFighters();
  double firstSum = -1;
  for (auto _ : state) {
    double sum = 0;
    for (const Fighter& f : fighters) {
      const auto p = manager.GetParametersFromEnchantment(f.weapon, f.armor, f.helmet, f.gear);
      sum += p.damageModifier + p.ticksTime + p.castChance;
    }
    benchmark::DoNotOptimize(sum);
    if (firstSum < 0) firstSum = sum;
    if (sum != firstSum) {
      state.SkipWithError("a timed pass gave another sum");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(fighters.size()));
}
BENCHMARK(BM_GetParametersFromEnchantment);

}  // namespace

// The helmet position lookup for every body, outfit and rarity pair in
// turn, as a fighter's item set-up asks it (goal: under 50 ns a lookup).
//
// Checked: every timed lookup gave the place asked outside the timing, and
// two of those are the table's own.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "combat/fight/RelationsArmorElements.h"

namespace {

using Quenthal::EnumSkeleton;
using Quenthal::RelationsArmorElements;

struct Ask {
  EnumSkeleton body;
  int32_t outfit, helmet, armour;
};

// Bodies 0 to 50 and a dragon, outfits 0 to 4, rarities 0 to 5 and 8.
std::vector<Ask> AllAsks() {
  std::vector<Ask> asks;
  constexpr std::array<int32_t, 7> rarities{0, 1, 2, 3, 4, 5, 8};
  for (int body = 0; body <= 51; ++body)
    for (int32_t outfit = 0; outfit <= 4; ++outfit)
      for (int32_t helmet : rarities)
        for (int32_t armour : rarities)
          asks.push_back({body == 51 ? EnumSkeleton::RedDragon : static_cast<EnumSkeleton>(body), outfit, helmet,
                          armour});
  return asks;
}

void BM_GetHelmetPositon(benchmark::State& state) {
  const std::vector<Ask> asks = AllAsks();
  std::vector<Engine::Vector3> expected;
  for (const Ask& a : asks) expected.push_back(RelationsArmorElements::GetHelmetPositon(a.body, a.outfit, a.helmet, a.armour));
  // Spot checks that the expectations are the table's own.
  const bool tableRight =
      RelationsArmorElements::GetHelmetPositon(EnumSkeleton::HumanMale3, 0, 3, 1) == Engine::Vector3{53, 344, 0} &&
      RelationsArmorElements::GetHelmetPositon(EnumSkeleton::HumanMale2, 0, 8, 0) == Engine::Vector3{-19, 417, -2.1f};

  size_t i = 0;
  int64_t wrong = 0;
  for (auto _ : state) {
    const Ask& a = asks[i];
    const Engine::Vector3 place = RelationsArmorElements::GetHelmetPositon(a.body, a.outfit, a.helmet, a.armour);
    benchmark::DoNotOptimize(place);
    if (!(place == expected[i])) ++wrong;
    if (++i == asks.size()) i = 0;
  }
  if (!tableRight || wrong > 0) state.SkipWithError("a lookup gave another place than the table's");
  state.SetLabel("goal: < 50 ns");
}
BENCHMARK(BM_GetHelmetPositon);

}  // namespace

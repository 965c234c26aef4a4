// The skins collection's questions that screens and rewards ask often, with
// the core started and the collection loaded from the save.
//  - BM_GetCharacterSkins (goal: under 50 us): the rows of all eight classes,
//    as the hero carousel asks for them when it opens.
//  - BM_GetRandomSkin (goal: under 5 us): a chest's race-skin draw over every
//    race (tier 7), at a story level where four races are open.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "state/SkinsManager.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Quenthal::EnumSkeleton;
using Quenthal::SkinsManager;

constexpr double kGoalCharacterSkinsUs = 50;
constexpr double kGoalRandomSkinUs = 5;

// A loaded collection on a started core: Orc, Undead, Beast and Drow open,
// a few skins under way and one complete.
struct Collection {
  Quenthal::Testing::ShippedCoreHost core;
  SkinsManager* skins = nullptr;

  Collection() {
    if (!core.Started()) return;
    skins = Engine::GameObject::Create("Skins")->AddComponent<SkinsManager>();
    skins->LoadSkinsCollection();
    Quenthal::StoryManager::SetLastPassedLevelMain(35);
    skins->AddCollectedSkin(EnumSkeleton::BeastMale, 5);
    skins->AddCollectedSkin(EnumSkeleton::OrcFemale, 7);
    skins->AddCollectedSkin(EnumSkeleton::DrowMale2, 3);
    skins->SetInUseOutfits();
  }
};

void BM_GetCharacterSkins(benchmark::State& state) {
  Collection collection;
  if (!collection.skins) {
    state.SkipWithError("the core did not start");
    return;
  }
  SkinsManager& skins = *collection.skins;
  size_t rows = 0;
  for (auto _ : state) {
    Quenthal::UISkinDataList all = skins.GetCharacterSkins();
    rows = all.size();
    benchmark::DoNotOptimize(all);
  }
  const Quenthal::UISkinDataList check = skins.GetCharacterSkins();
  if (rows != 68 || check.front().skeleton != EnumSkeleton::HumanMale2 ||
      check[7].currentProgress != 3 || check[7].skeleton != EnumSkeleton::DrowMale2)
    state.SkipWithError(("the rows are wrong: " + std::to_string(rows) + " rows").c_str());
  state.counters["goal_us"] = kGoalCharacterSkinsUs;
}
BENCHMARK(BM_GetCharacterSkins)->Unit(benchmark::kMicrosecond);

void BM_GetRandomSkin(benchmark::State& state) {
  Collection collection;
  if (!collection.skins) {
    state.SkipWithError("the core did not start");
    return;
  }
  SkinsManager& skins = *collection.skins;
  // Which bodies came out, checked after the timing.
  std::array<bool, 27> drawnBodies{};
  bool outside = false;
  for (auto _ : state) {
    const EnumSkeleton drawn = skins.GetRandomSkin(false, SkinsManager::AnyRaceTier);
    const auto body = static_cast<size_t>(drawn);
    if (body < drawnBodies.size())
      drawnBodies[body] = true;
    else
      outside = true;
  }
  // BeastMale is complete and Demon and Chaos are not open yet.
  bool valid = !outside && !drawnBodies[static_cast<size_t>(EnumSkeleton::BeastMale)];
  for (size_t body = 0; body < drawnBodies.size(); ++body)
    if (drawnBodies[body])
      valid = valid && skins.GetSkeletonStatus(static_cast<EnumSkeleton>(body)) == Quenthal::EnumSkinStatus::Unavailable;
  if (!valid) state.SkipWithError("a draw gave a skin that cannot be collected");
  state.counters["goal_us"] = kGoalRandomSkinUs;
}
BENCHMARK(BM_GetRandomSkin)->Unit(benchmark::kMicrosecond);

}  // namespace


// A colosseum run's start and its perk offers.
//
// The chain: a week seeded, its hero and its 250 opponents built, against
// its peer, 250 bare generated records with the arguments an opponent's
// build passes (the same power, bot level, forced HP, damage, class and
// rarities). Goal: within 1.2 times the peer ("ratio" counter); checked: 250
// opponents, neighbours never of one class, every one on the run's body
// tier.
//
// The offer: three perks from the perks' numbers for a melee hero with
// fresh forced stats. Goal: under 5 us an offer. Checked: three different
// perks, none of them Multishot. The offer's log line goes to a sink that
// drops it, as it costs the same in every build.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "balance/utils/Converters.h"
#include "bench/PeerRatio.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/random/Random.h"
#include "engine/testing/TestHost.h"
#include "screens/modes/CompetitiveGameplayManager.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;
using Colosseum = CompetitiveGameplayManager;

constexpr int32_t kOpponents = 250;

std::string ChainFault(const std::vector<Engine::JsonValue>& chain) {
  if (chain.size() != static_cast<size_t>(kOpponents)) return "the chain is not 250 long";
  for (size_t id = 0; id < chain.size(); ++id) {
    const int32_t heroClass = chain[id]["Class"].AsInt(-1);
    if (id > 0 && heroClass == chain[id - 1]["Class"].AsInt(-1)) return "two neighbours share a class";
    if (chain[id]["Skeleton"].AsInt(-1) != Converters::SkeletonIDByTierAndClass(Colosseum::enemySkeletonId, heroClass))
      return "an opponent is off the run's body tier";
  }
  return {};
}

void BM_ColosseumChain(benchmark::State& state) {
  Engine::RunWideState::Reset();
  Engine::TestHost host;
  std::vector<Engine::JsonValue> chain;
  std::string fault;
  auto ours = [&] {
    chain.clear();
    Colosseum::SetupSeed(4, 0);
    benchmark::DoNotOptimize(Colosseum::GetPlayerJSON(4));
    for (int32_t id = 0; id < kOpponents; ++id) chain.push_back(Colosseum::GetEnemyJSON(id));
    if (fault.empty()) fault = ChainFault(chain);
  };
  auto peer = [&] {
    Engine::Random::InitState(4);
    for (int32_t id = 0; id < kOpponents; ++id)
      benchmark::DoNotOptimize(SharedManager::CreateRandomCharacterJson(
          800, 2, 10000, false, 0, 2000, 10, true, 600, 60, static_cast<EnumClass>(id % 8), false,
          EnumItemRarity::Epic, EnumItemRarity::Rare, EnumItemRarity::Legendary, EnumItemRarity::Epic, true));
  };
  Bench::RunAgainstPeer(state, "chain", "bare_records", ours, peer, kOpponents);
  if (!fault.empty()) state.SkipWithError(fault.c_str());
  state.SetLabel("goal: ratio <= 1.2");
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_ColosseumChain)->Unit(benchmark::kMillisecond);

void BM_GetRandomPerks(benchmark::State& state) {
  Engine::RunWideState::Reset();
  Engine::TestHost host;
  const Engine::Debug::Sink previous = Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
  {
    auto* fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    auto* hero = Engine::GameObject::Create("Player")->AddComponent<CharacterBase>();
    hero->ResetForcedStats(true);
    fight->Player = hero;
    auto* run = Engine::GameObject::Create("Colosseum")->AddComponent<Colosseum>();
    Colosseum::SetupSeed(4, 0);
    std::string fault;
    for (auto _ : state) {
      const std::vector<EnumPerkType> perks = run->GetRandomPerks();
      if (fault.empty() && (perks.size() != 3 || perks[0] == perks[1] || perks[1] == perks[2] ||
                            perks[0] == perks[2] || perks[0] == EnumPerkType::Multishot ||
                            perks[1] == EnumPerkType::Multishot || perks[2] == EnumPerkType::Multishot))
        fault = "an offer is not three different perks a melee hero may take";
      benchmark::DoNotOptimize(perks);
    }
    if (!fault.empty()) state.SkipWithError(fault.c_str());
  }
  Engine::Debug::SetSink(previous);
  state.SetLabel("goal: < 5 us");
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_GetRandomPerks)->Unit(benchmark::kMicrosecond);

}  // namespace

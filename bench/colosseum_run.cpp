// A colosseum run's start and its perk offers.
//
// The chain: a week seeded, its hero and its 250 opponents built, against
// its peer, 250 bare generated records with the arguments this week's
// opponents were built with (each one's power, bot level, forced HP,
// damage, class and rarities, read back from the week's numbers and its
// records before timing). Goal: within 1.2 times the peer ("ratio"
// counter); checked: 250 opponents, neighbours never of one class, every
// one on the run's body tier, and the read-back classes the chain's.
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

// What one opponent's build handed the generator.
struct GeneratorArguments {
  float power = 0;
  int32_t botLevel = 0;
  float hp = 0;
  float damage = 0;
  EnumClass heroClass = EnumClass::Count;
  EnumItemRarity helmet = EnumItemRarity::Count, armor = EnumItemRarity::Count, weapon = EnumItemRarity::Count,
                 gear = EnumItemRarity::Count;
};

// The week's opponents' arguments: the numbers drawn again in the order an
// opponent's build draws them (class until it differs from the previous
// one, power, bot level, four rarities; then the body tier once, two skill
// levels and the talisman's chance), the forced HP and damage from the
// built records. Empty when a drawn class is not its record's.
std::vector<GeneratorArguments> ReadBack(const std::vector<Engine::JsonValue>& chain) {
  Colosseum::SetupSeed(4, 0);
  Colosseum::GetPlayerJSON(4);
  std::vector<GeneratorArguments> all;
  int32_t last = static_cast<int32_t>(EnumClass::Count);
  for (int32_t id = 0; id < kOpponents && static_cast<size_t>(id) < chain.size(); ++id) {
    GeneratorArguments a;
    int32_t drawn = 0;
    do drawn = Colosseum::GetRandomInt(0, 8);
    while (drawn == last);
    last = drawn;
    a.heroClass = static_cast<EnumClass>(drawn);
    a.power = static_cast<float>(Colosseum::GetRandomInt(50, 2000));
    a.botLevel = Colosseum::GetRandomInt(1, 5);
    for (EnumItemRarity* rarity : {&a.helmet, &a.armor, &a.weapon, &a.gear})
      *rarity = static_cast<EnumItemRarity>(Colosseum::GetRandomInt(2, 5));
    if (id == 0) Colosseum::GetRandomInt(1, 7);
    Colosseum::GetRandomInt(1, 4);
    Colosseum::GetRandomInt(1, 4);
    if (Colosseum::GetRandomInt(0, 10) < 3) Colosseum::GetRandomInt(0, 8);
    const Engine::JsonValue& record = chain[static_cast<size_t>(id)];
    if (record["Class"].AsInt(-1) != drawn) return {};
    a.hp = record["MAX_HP"].AsFloat();
    a.damage = record["DMG"].AsFloat();
    all.push_back(a);
  }
  return all;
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
  ours();
  const std::vector<GeneratorArguments> arguments = ReadBack(chain);
  if (arguments.size() != static_cast<size_t>(kOpponents)) {
    state.SkipWithError("the read-back arguments are not the chain's");
    return;
  }
  auto peer = [&] {
    // The generator seeded with the week, as for the run's records (the
    // draws that fill the week's numbers and build its hero aside).
    Engine::Random::InitState(4);
    for (const GeneratorArguments& a : arguments)
      benchmark::DoNotOptimize(SharedManager::CreateRandomCharacterJson(
          a.power, a.botLevel, 10000, false, 0, 2000, 10, true, a.hp, a.damage, a.heroClass, false, a.helmet,
          a.armor, a.weapon, a.gear, true));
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

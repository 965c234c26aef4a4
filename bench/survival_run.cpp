// A survival tower run's records and one frame of its spawner.
//
// The wave: the 50 opponent records of a run from queue place 3, against
// their peer, 50 bare generated records with the same arguments (power and
// bot level drawn in the same order from the same seed, the queue's class,
// the floor's forced HP and damage, rolled rarities). Goal: within 1.2
// times the peer ("ratio" counter); checked: 50 records of the queue's
// classes with the floor's HP and an outfit from 1 to 3.
//
// The frame: the spawner's per-frame step in a tower fight whose field is
// full (the timer counts, nobody walks in, the next-opponent label is
// written with its count line). Goal: under 2 us a frame. Checked: nobody
// walked in and the label holds the count alone.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "balance/utils/SurvivalTowerManager.h"
#include "bench/PeerRatio.h"
#include "combat/fight/GameManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/random/Random.h"
#include "engine/testing/TestHost.h"
#include "game/content/UIParts.h"
#include "screens/modes/SurvivalTowerGameplayManager.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;
using Spawner = SurvivalTowerGameplayManager;

constexpr int32_t kWave = 50;
constexpr int32_t kSeed = 4;
constexpr int32_t kStart = 3;
constexpr float kFloorHp = 700;

void GiveFloors() {
  SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  tower->floorsData.assign(12, SurvivalTowerManager::floorData{});
  for (SurvivalTowerManager::floorData& floor : tower->floorsData) {
    floor.enemiesHp = kFloorHp;
    floor.enemiesDmg = 40;
  }
}

std::string WaveFault(const std::vector<Engine::JsonValue>& wave, const std::vector<int32_t>& queue) {
  if (wave.size() != static_cast<size_t>(kWave)) return "the wave is not 50 long";
  for (size_t id = 0; id < wave.size(); ++id) {
    const Engine::JsonValue& record = wave[id];
    if (record["Class"].AsInt(-1) != queue[(kStart + id) % queue.size()]) return "a record is off the queue";
    if (record["MAX_HP"].AsFloat() != kFloorHp) return "a record lacks the floor's HP";
    const int32_t outfit = record["Outfit"].AsInt(0);
    if (outfit < 1 || outfit > 3) return "an outfit is outside 1 to 3";
  }
  return {};
}

void BM_SurvivalWave(benchmark::State& state) {
  Engine::RunWideState::Reset();
  Engine::TestHost host;
  GiveFloors();
  SharedManager::FixedRandomSeed = kSeed;
  const std::vector<int32_t> queue = PMBindings::PM_RemoteParameters::SURVIVAL_TOWER_CLASS_QUEUE();
  std::vector<Engine::JsonValue> wave;
  std::string fault;
  auto ours = [&] {
    wave.clear();
    Spawner::currentQueueId = kStart;
    for (int32_t id = 0; id < kWave; ++id) wave.push_back(Spawner::GetEnemyJSON(id));
    if (fault.empty()) fault = WaveFault(wave, queue);
  };
  auto peer = [&] {
    Engine::Random::InitState(kSeed);
    constexpr EnumItemRarity rolled = EnumItemRarity::Count;
    for (int32_t id = 0; id < kWave; ++id) {
      const auto power = static_cast<float>(Engine::Random::Range(50, 2000));
      const int32_t botLevel = Engine::Random::Range(1, 5);
      const auto heroClass = static_cast<EnumClass>(queue[static_cast<size_t>(kStart + id) % queue.size()]);
      benchmark::DoNotOptimize(SharedManager::CreateRandomCharacterJson(power, botLevel, 10000, false, 0, 2000, 10,
                                                                        true, kFloorHp, 40, heroClass, false, rolled,
                                                                        rolled, rolled, rolled, true));
    }
  };
  Bench::RunAgainstPeer(state, "wave", "bare_records", ours, peer, kWave);
  if (!fault.empty()) state.SkipWithError(fault.c_str());
  state.SetLabel("goal: ratio <= 1.2");
  SharedManager::FixedRandomSeed.reset();
  SurvivalTowerManager::Instance()->floorsData.clear();
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_SurvivalWave)->Unit(benchmark::kMillisecond);

// The spawner with its per-frame step reachable.
class FrameSpawner final : public Spawner {
 public:
  void Frame() { Update(); }
};

void BM_SurvivalSpawnerFrame(benchmark::State& state) {
  Engine::RunWideState::Reset();
  Engine::TestHost host;
  GiveFloors();
  GameManager::CurrentGameType = GameType::SurvivalTower;
  GameManager::CurrentGameMode = GameMode::SinglePlayer;
  {
    Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    auto* spawner = Engine::GameObject::Create("SurvivalTowerGameplayManager")->AddComponent<FrameSpawner>();
    // The next-opponent label as the fight's HUD gives it: a frame writes it
    // only when its text changes.
    spawner->nextEnemyTimer = AddUILabel(Engine::GameObject::Create("NextEnemy"), 22, 300, 80, true);
    spawner->Init();
    spawner->StartTimer();
    Spawner::amountOfEnemiesOnBattlefield = Spawner::SurvivalTowerMaxAmountOfEnemiesAtOnce();
    const int32_t before = Spawner::enemyId;
    for (auto _ : state) spawner->Frame();
    if (Spawner::enemyId != before) state.SkipWithError("somebody walked into a full field");
    else if (spawner->NextEnemyText().find('\n') != std::string::npos)
      state.SkipWithError("a full field's label shows more than its count");
  }
  state.SetLabel("goal: < 2 us");
  GameManager::CurrentGameType = GameType::ArenaBattle;
  SurvivalTowerManager::Instance()->floorsData.clear();
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_SurvivalSpawnerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

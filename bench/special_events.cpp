// The special events as the game builds them: the shipped document applied
// to the manager (six events of five tiers, parsing excluded; goal: under
// 200 us), and the reward track set up with the first event's five tiles
// made from their template (goal: under 2 ms). Each run checks what it built.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bench/DataCoreWorld.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "game/content/SpecialEventsPopupContent.h"
#include "game/content/UIAtlases.h"
#include "screens/events/SpecialEventsManager.h"
#include "screens/events/UISpecialEventRewardsController.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::SpecialEventsManager;

// Read before the data core points the resources at its own folder.
std::string ShippedText() {
  static const std::string text = [] {
    std::ifstream file(Engine::Resources::Root() / "JSONs" / "json_specialEvents.json");
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
  }();
  return text;
}

struct World {
  std::string text = ShippedText();
  // One world per benchmark, gone before the program's statics.
  Bench::DataCoreWorld core{Bench::CloudContainerOptions("special_events")};
  Quenthal::Testing::RemoteParametersFake remote;
  Engine::JsonReadResult document = Engine::JsonReader::Parse(text);
  SpecialEventsManager* events = nullptr;
  World() {
    Engine::GameObject* shared = Engine::GameObject::Create("SharedManager");
    shared->AddComponent<Quenthal::SharedManager>();
    shared->AddComponent<Quenthal::SkinsManager>();
    events = shared->AddComponent<SpecialEventsManager>();
  }
};

void BM_SpecialEventsApplyBuiltInDocument(benchmark::State& state) {
  World world;
  if (!world.document) {
    state.SkipWithError("the shipped special events document does not parse");
    return;
  }
  for (auto _ : state) {
    world.events->SetSpecialEventsParameters(world.document.value);
    benchmark::DoNotOptimize(world.events->SpecialEvents.data());
  }
  if (world.events->SpecialEvents.size() != 6 || world.events->SpecialEvents[5].rewardsList.size() != 5)
    state.SkipWithError("the shipped document does not build six events of five tiers");
  state.SetLabel("goal: < 200 us");
}
BENCHMARK(BM_SpecialEventsApplyBuiltInDocument)->Unit(benchmark::kMicrosecond);

void BM_SpecialEventsTrackSetupOfFiveTiles(benchmark::State& state) {
  World world;
  world.events->SetSpecialEventsParameters(world.document.value);
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterSpecialEventRewardTemplate();
  Engine::GameObject* screen = Engine::GameObject::Create("SpecialEventsTrack");
  auto* track = screen->AddComponent<Quenthal::UISpecialEventRewardsController>();
  track->containerRewardTemplate = Quenthal::kSpecialEventRewardTemplate;
  std::vector<SpecialEventsManager::Reward>& tiers = world.events->SpecialEvents[0].rewardsList;
  for (auto _ : state) {
    track->Setup(tiers, 0);
    // The tiles a set-up replaces go at the end of the frame, as in the game.
    state.PauseTiming();
    world.core.Host().Step();
    state.ResumeTiming();
  }
  if (track->rewardContainers.size() != 5 || !track->rewardContainers[4])
    state.SkipWithError("the track does not hold five tiles");
  state.SetLabel("goal: < 2 ms");
}
BENCHMARK(BM_SpecialEventsTrackSetupOfFiveTiles)->Unit(benchmark::kMicrosecond);

}  // namespace

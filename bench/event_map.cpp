// The heroic challenge's map: steps 0 to 999 of a week generated from
// nothing, as a map entered at step 999 does (goal: under 5 ms).
//
// Checked: every pass gives the same map (the steps' node counts, modes
// and paths summed), step 0 holds one node, and every later node has a
// previous node.
//
// The map's frames. Its frame with one column jump
// and its redraw (goal: under 200 µs): the map moves a step left, so one
// column jumps to the right end and draws its step, then a step back, so it
// jumps back and the arrows beside it redraw; afterwards the pool must be
// back on the steps -3 to 3 around step 0. The background's frame over the
// shipped nine strips (goal: under 20 µs): the map moves a unit to and fro,
// so the far layers follow every frame; afterwards every strip must be
// back where it started, at its place.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/EventMapContent.h"
#include "game/content/UIAtlases.h"
#include "screens/events/Event_BGChunkController.h"
#include "screens/events/Event_BGLayersController.h"
#include "screens/events/Event_BackgroundManager.h"
#include "screens/events/Event_NodeChunkController.h"
#include "screens/events/Event_NodesManager.h"
#include "state/events/Event_Manager.h"

namespace {

using namespace Quenthal;

constexpr double kMapFrameGoalNs = 200000;
constexpr double kBackgroundGoalNs = 20000;

constexpr int32_t kSteps = 1000;
constexpr int32_t kWeek = 7;

// The map's node counts, modes and paths folded into one number; empty
// fault text when its shape holds.
uint64_t Checksum(std::string& fault) {
  uint64_t sum = 0;
  const auto& map = Event_Manager::eventData.nodeData;
  if (map.size() != static_cast<size_t>(kSteps)) fault = "not every step was generated";
  if (!map.empty() && map.front()->list.size() != 1) fault = "step 0 holds more than one node";
  for (const auto& step : map)
    for (const auto& node : step->list) {
      if (step->step > 0 && node->prevNodes.list.empty()) fault = "a node without a previous node";
      sum = sum * 31 + static_cast<uint64_t>(node->mode) * 7 + node->prevNodes.list.size();
    }
  return sum;
}

void BM_EventMapThousandSteps(benchmark::State& state) {
  Engine::RunWideState::Reset();
  Event_NodesManager::weekID = kWeek;
  std::string fault;
  Event_NodesManager::GetNodes(kSteps - 1);
  const uint64_t expected = Checksum(fault);
  if (!fault.empty()) state.SkipWithError(fault.c_str());
  for (auto _ : state) {
    Event_Manager::eventData.nodeData.clear();
    Event_NodesManager::GetNodes(kSteps - 1);
    state.PauseTiming();
    if (Checksum(fault) != expected || !fault.empty()) {
      state.SkipWithError(fault.empty() ? "the week's map changed between passes" : fault.c_str());
      break;
    }
    state.ResumeTiming();
  }
  state.counters["goal_ms"] = 5;
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_EventMapThousandSteps)->Unit(benchmark::kMillisecond);

// The map's frame, called on its own.
class MeasuredMap : public Event_NodesManager {
 public:
  using Event_NodesManager::Update;
};

void BM_EventMapFrameWithJump(benchmark::State& state) {
  Engine::TestHost host({.frameTime = 1.0f / 60});
  RegisterUIAtlases();
  RegisterEventMapTemplates();
  Event_Manager::ready = true;
  Event_NodesManager::weekID = 7;

  Engine::GameObject* map = Engine::GameObject::Create("Map");
  auto* nodes = map->AddComponent<MeasuredMap>();
  Engine::Transform* container = Engine::GameObject::Create("Container", map->GetTransform())->GetTransform();
  nodes->container = container;
  nodes->pivotCenter = Engine::GameObject::Create("Pivot", map->GetTransform())->GetTransform();
  // The pool as the map's set-up makes it, from the shipped column.
  const std::string column = std::string(Event_Manager::TemplateFolder) + "ChunkNodes";
  for (int32_t a = 0; a < nodes->elemets; ++a) {
    Engine::GameObject* copy = Engine::Templates::Instantiate(column, container);
    auto* chunk = copy->GetComponent<Event_NodeChunkController>();
    nodes->nodeChunkControllers.emplace_back(chunk);
    chunk->Setup(nodes, nullptr);
    chunk->Draw(a - 3, Event_NodesManager::GetNodes(a - 3, chunk->nodeControllers));
  }
  host.Step();  // starts it: the barrier follows the pool

  bool left = true;
  int64_t jumps = 0;
  for (auto _ : state) {
    container->SetLocalPosition({left ? -nodes->offset : 0.0f, 0, 0});
    const int32_t before = nodes->currentBlock;
    nodes->Update();
    jumps += nodes->currentBlock != before;
    left = !left;
  }
  if (!left) {
    container->SetLocalPosition({0, 0, 0});
    nodes->Update();
    ++jumps;
  }

  std::vector<int32_t> steps;
  for (const auto& chunk : nodes->nodeChunkControllers) steps.push_back(chunk->step);
  std::sort(steps.begin(), steps.end());
  const std::vector<int32_t> expected{-3, -2, -1, 0, 1, 2, 3};
  if (nodes->currentBlock != 0 || steps != expected)
    state.SkipWithError("the pool is not back on the steps -3 to 3");
  else if (jumps < state.iterations())
    state.SkipWithError("a frame went by without its column's jump");
  state.counters["goal_ns"] = kMapFrameGoalNs;
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_EventMapFrameWithJump);

void BM_EventBackgroundUpdate(benchmark::State& state) {
  Engine::TestHost host({.frameTime = 1.0f / 60});
  RegisterUIAtlases();
  RegisterEventMapTemplates();
  Event_Manager::ready = true;

  Engine::GameObject* root = Engine::GameObject::Create("Background");
  auto* manager = root->AddComponent<Event_BackgroundManager>();
  Engine::Transform* container = Engine::GameObject::Create("Container", root->GetTransform())->GetTransform();
  manager->container = container;
  manager->pivotCenter = Engine::GameObject::Create("Pivot", root->GetTransform())->GetTransform();
  Engine::GameObject* copy =
      Engine::Templates::Instantiate(std::string(Event_Manager::TemplateFolder) + "BG_E01", container);
  auto* layers = copy->GetComponent<Event_BGLayersController>();
  copy->GetTransform()->SetLocalScale({0.8f, 0.8f, 1});
  host.Step();  // starts it: the barrier follows the strip width
  layers->Setup(manager, 0);
  std::vector<float> start;
  std::vector<int32_t> places;
  for (const auto& chunk : layers->chunkControllers) {
    start.push_back(chunk->GetTransform()->LocalPosition().x);
    places.push_back(chunk->positionID);
  }

  bool out = true;
  for (auto _ : state) {
    container->SetLocalPosition({out ? 1.0f : 0.0f, 0, 0});
    layers->_Update();
    out = !out;
  }
  if (!out) {
    container->SetLocalPosition({0, 0, 0});
    layers->_Update();
  }

  bool back = layers->chunkControllers.size() == 9;
  for (size_t i = 0; back && i < layers->chunkControllers.size(); ++i) {
    const Event_BGChunkController* chunk = layers->chunkControllers[i].Get();
    back = chunk->positionID == places[i] && std::fabs(chunk->GetTransform()->LocalPosition().x - start[i]) < 0.05f;
  }
  if (!back) state.SkipWithError("a strip is not back at its place");
  state.counters["goal_ns"] = kBackgroundGoalNs;
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_EventBackgroundUpdate);

}  // namespace

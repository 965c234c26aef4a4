// Scrolling a recycled list of 10,000 entries through 9 views (goal: a frame
// of recycling under 50 µs, allocating nothing). Each iteration is one frame
// of a fling: the content moves one element on, forward to the end and back,
// crossing folds, and the list recycles, re-checks its scroll ends and
// re-applies its position. Every frame checks that the view in the first
// slot shows the entry that belongs there; the allocations of the timed
// frames are counted.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "app/widgets/list/ScrollableList.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UILayout.h"

namespace {

constexpr double kGoalUs = 50;
constexpr int kEntries = 10000;
constexpr const char* kRow = "Bench/ListRow";

class Row : public Quenthal::IScrollableElement {
 public:
  void DisplayValue(const Quenthal::ListEntryPtr& value) override { shown = value.get(); }
  const Quenthal::ListEntry* shown = nullptr;
};

// The list's frame steps, reachable one by one.
class FrameList : public Quenthal::ScrollableList {
 public:
  void Frame() {
    Update();
    LateUpdate();
  }
};

void BM_RecyclingFrame(benchmark::State& state) {
  Engine::TestHost host;
  Engine::Templates::Register(kRow, [] {
    Engine::GameObject* go = Engine::GameObject::Create("Row");
    go->AddComponent<Engine::UILayout>()->SetBounds({-50, -25, 0}, {50, 25, 0});
    go->AddComponent<Row>();
    return go;
  });
  Engine::GameObject* go = Engine::GameObject::Create("List");
  go->AddComponent<Engine::UILayout>()->SetBounds({0, -350, 0}, {100, 0, 0});
  auto* list = go->AddComponent<FrameList>();
  list->elementPrefab = kRow;
  std::vector<Quenthal::ListEntryPtr> entries;
  for (int i = 0; i < kEntries; ++i) entries.push_back(std::make_shared<Quenthal::ListEntry>());
  list->SetValue(entries);
  host.Step();
  if (list->elements.size() != 9) state.SkipWithError("the list does not have 9 views");
  // A fling: fast enough that no snap starts; the view itself stands still.
  list->scrollView()->SetEnabled(false);
  list->scrollView()->SetVelocity({0, 20 * list->singleElementSize});

  const int last = kEntries - 7;
  int k = 0;
  int direction = 1;
  const long long allocationsBefore = Bench::gAllocations.load();
  for (auto _ : state) {
    k += direction;
    if (k == last || k == 0) direction = -direction;
    list->SetContentAnchoredPosition({0, list->singleElementSize * static_cast<float>(k)});
    list->Frame();
    const auto* atFirstSlot = static_cast<const Row*>(list->elements[1]);
    if (atFirstSlot->shown != entries[k].get()) {
      state.SkipWithError("the first slot does not show its entry");
      break;
    }
  }
  const long long allocations = Bench::gAllocations.load() - allocationsBefore;
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["goal_us"] = kGoalUs;
  if (allocations != 0) state.SkipWithError("recycling allocated");
  Engine::Templates::Unregister(kRow);
}
BENCHMARK(BM_RecyclingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// The potion cauldron idling on a bare host, as the cauldron screen draws
// it: one frame of the bubble loop with its pops, the heat glows' and the
// surface's loops and the bubbles' burst animations (goal: under 30 us).
// Checked: the loops still run and bubbles popped at their points while
// the frames were timed. The nine recipe cards' PopulateScroll is timed by
// bench/swap_inventory.cpp on the shipped card template.

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "game/content/CauldronContent.h"
#include "game/content/UIAtlases.h"
#include "screens/crafting/BubblePop.h"
#include "screens/crafting/potions/UICauldronTweensController.h"

namespace {

using namespace Quenthal;

void BM_CauldronIdleFrame(benchmark::State& state) {
  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  RegisterUIAtlases();
  RegisterCauldronTemplates();
  UICauldronTweensController* cauldron = BuildCauldron(nullptr, {0, 0, 0}, 0.6f);
  // The first frames start the loops and the first passes.
  host.Step(30);
  std::vector<std::pair<UICauldronTweenBubblePop*, Engine::Vector3>> before;
  for (const auto& bubble : cauldron->queueBubbles) before.emplace_back(bubble.Get(), bubble->GetTransform()->LocalPosition());
  int frames = 0;
  for (auto _ : state) {
    host.Step();
    ++frames;
  }
  int moved = 0;
  for (const auto& [bubble, at] : before) moved += bubble->GetTransform()->LocalPosition() == at ? 0 : 1;
  if (!Engine::Tweens::IsTweening(BubblePop::LoopId) || (frames > 120 && moved == 0))
    state.SkipWithError("the cauldron stopped bubbling");
  state.SetLabel("goal: < 30 us");
  Engine::Tweens::KillAll();
}
BENCHMARK(BM_CauldronIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

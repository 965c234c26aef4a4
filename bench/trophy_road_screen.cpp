// The trophy road's screen on its shipped template:
//  - the screen's set-up with the shipped 30 sections: the strip, the hero
//    picker and the player card filled (goal: under 8 ms);
//  - one frame of the strip sliding on after a flick: the step, the strip's
//    two jump-button checks and the content placed (goal: under 2 µs, no
//    allocation).

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <string>

#include "bench/CountingAllocator.h"
#include "bench/TrophyRoadScreen.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/TrophyRoadContent.h"
#include "game/content/UIAtlases.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/league/TrophyRoadPopupController.h"
#include "screens/league/TrophyRoadScrollManager.h"
#include "screens/league/UITrophyRoadCharacterSelect.h"
#include "screens/league/UITrophyRoadProfile.h"
#include "screens/league/UITrophyRoadSection.h"
#include "screens/league/UITrophyRoadSectionsController.h"

namespace {

using namespace Quenthal;
using Strip = UITrophyRoadSectionsController;

// The scroll's own frame step, reached as the frame loop reaches it.
class SteppedScroll : public TrophyRoadScrollManager {
 public:
  void Frame() { Update(); }
};

void BM_TrophyRoadScreenSetup(benchmark::State& state) {
  Engine::TestHost host;
  if (!Bench::ShippedTrophyRoad()) {
    state.SkipWithError("the shipped trophy road does not read");
    return;
  }
  TrophyRoadPopupController* screen = Bench::BuildTrophyRoadScreen();
  Strip* strip = screen->sectionsController.Get();
  host.Step();
  for (auto _ : state) {
    screen->Setup();
    benchmark::ClobberMemory();
    state.PauseTiming();
    Bench::ClearTrophyRoadStrip(*strip, host);
    state.ResumeTiming();
  }
  // What was timed built the whole screen: one more set-up, looked at.
  screen->Setup();
  const UITrophyRoadCharacterSelect* picker = screen->characterSelect.Get();
  const UITrophyRoadProfile* card = strip->trophyRoadPlayerProfile.Get();
  if (strip->sections.size() != 30 || !strip->isSetFirstSection)
    state.SkipWithError(("the strip holds " + std::to_string(strip->sections.size()) + " sections").c_str());
  else if (!picker || picker->labelSelectedCharacterTrophies->labelController.nonLocalizedText != "0")
    state.SkipWithError("the picker shows no trophies");
  else if (!card || card->labelHighestPosition->labelController.nonLocalizedText != "N/A")
    state.SkipWithError("the card shows no best position");
  state.SetLabel("goal: < 8 ms");
}
BENCHMARK(BM_TrophyRoadScreenSetup)->Unit(benchmark::kMicrosecond);

void BM_TrophyRoadScrollSlideFrame(benchmark::State& state) {
  Engine::TestHost host({.frameTime = 1.0f / 60});
  if (!Bench::ShippedTrophyRoad()) {
    state.SkipWithError("the shipped trophy road does not read");
    return;
  }
  TrophyRoadPopupController* screen = Bench::BuildTrophyRoadScreen();
  Strip* strip = screen->sectionsController.Get();
  screen->Setup();
  // The strip's scroll swapped for one whose frame step the bench can call.
  TrophyRoadScrollManager* shipped = strip->scrollManager.Get();
  auto* scroll = shipped->GetGameObject()->AddComponent<SteppedScroll>();
  scroll->backgroundUIItem = shipped->backgroundUIItem;
  scroll->scrollTransform = shipped->scrollTransform;
  scroll->sectionsController = strip;
  scroll->visibleAreaRangeX = shipped->visibleAreaRangeX;
  scroll->transitionXLeft = shipped->transitionXLeft;
  scroll->transitionXRight = shipped->transitionXRight;
  shipped->SetEnabled(false);
  strip->scrollManager = scroll;
  host.Step();
  Engine::Transform* content = scroll->scrollTransform.Get();
  // Sliding in the middle of the strip, far from both ends.
  const float middle = -strip->sectionWidth * 15;
  auto flick = [&] {
    scroll->updateIsActive = true;
    scroll->isSwipeScrollingInProgress = true;
    scroll->isBackgroundButtonDown = false;
    scroll->scrollVelocity = 40;
    scroll->swipeScrollingContentDestLocalPos = {middle, 0, 0};
  };
  // The first frames start the jump buttons' slides, once.
  for (int i = 0; i < 2; ++i) {
    flick();
    scroll->Frame();
  }
  int64_t wrong = 0;
  const long long before = Bench::gAllocations.load();
  for (auto _ : state) {
    flick();
    scroll->Frame();
    // 40 units a frame, 1/60 s, x -20: 13.33 units on.
    if (std::fabs(content->LocalPosition().x - (middle - 40.0f / 60 * 20)) > 1e-2f) ++wrong;
  }
  const long long allocations = Bench::gAllocations.load() - before;
  if (wrong > 0) state.SkipWithError("the slide did not move the content on by the flick's step");
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  if (allocations > 0) state.SkipWithError("the slide allocated");
  state.SetLabel("goal: < 2 us, 0 allocs");
}
BENCHMARK(BM_TrophyRoadScrollSlideFrame);

}  // namespace

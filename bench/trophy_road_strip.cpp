// The trophy road's strip on its shipped template:
//  - building the strip of the shipped 30 sections, each section view with
//    its reward box and reward view (goal: under 5 ms);
//  - one frame of the progress animation over 12 sections, bars, counter
//    and scroll moving (goal: under 50 µs).

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/TrophyRoadScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/TrophyRoadContent.h"
#include "game/content/UIAtlases.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/league/TrophyRoadPopupController.h"
#include "screens/league/UITrophyRoadSection.h"
#include "screens/league/UITrophyRoadSectionRewardController.h"
#include "screens/league/UITrophyRoadSectionsController.h"

namespace {

using namespace Quenthal;
using Strip = UITrophyRoadSectionsController;

Strip* BuildScreen() { return Bench::BuildTrophyRoadScreen()->sectionsController.Get(); }

// The road is loaded before the screen is built, and a failed load ends the run before anything is
// timed.
void BM_TrophyRoadBuildStrip(benchmark::State& state) {
  Engine::TestHost host;
  if (!Bench::ShippedTrophyRoad()) {
    state.SkipWithError("the shipped trophy road does not read");
    return;
  }
  Strip* strip = BuildScreen();
  host.Step();
  for (auto _ : state) {
    strip->InstantiateSections();
    benchmark::ClobberMemory();
    state.PauseTiming();
    // Clears the strip with the timer stopped, so each timed build starts from an emptied strip
    // and the removal is not counted.
    Bench::ClearTrophyRoadStrip(*strip, host);
    state.ResumeTiming();
  }
  // The loop leaves the strip cleared, so one more untimed build gives the checks below something
  // to look at.
  strip->InstantiateSections();
  size_t boxes = 0;
  // Counts only sections whose handle still resolves and which have a reward controller, so a lost
  // view and a missing box both lower the number.
  for (auto& section : strip->sections)
    if (auto* s = section.Get(); s && s->rewardController) ++boxes;
  if (strip->sections.size() != 30 || boxes != 30 || !strip->isSetFirstSection)
    state.SkipWithError(("the strip was not built whole: " + std::to_string(strip->sections.size()) + " sections, " +
                         std::to_string(boxes) + " boxes")
                            .c_str());
}
BENCHMARK(BM_TrophyRoadBuildStrip)->Unit(benchmark::kMicrosecond);

void BM_TrophyRoadProgressFrame(benchmark::State& state) {
  Engine::TestHost host;
  std::string sections;
  // Section i needs 100 * (i + 1) trophies, so the twelve run from 100 to 1200.
  for (int i = 0; i < 12; ++i)
    sections += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"trophiesReq":)" +
                std::to_string(100 * (i + 1)) + R"(,"reward":0,"quantity":5,"fallId":-1})";
  TrophyRoadManager* road = Bench::TrophyRoadWith(R"({"trophyRoad":[)" + sections + R"(],"fallbacks":[]})");
  if (!road) {
    state.SkipWithError("the twelve sections do not read");
    return;
  }
  Strip* strip = BuildScreen();
  strip->InstantiateSections();
  host.Step();
  // The trophy values and the state are written before SetProgress is called, so each animation
  // begins from the same inputs. Forcing the state back to Set matters for the call after the
  // loop, which may interrupt an animation that is still running.
  auto restart = [&] {
    road->trophiesCollected = 1150;
    road->trophiesDifferenceAfterRefresh = 1100;
    strip->currentProgressBarState = Strip::ProgressBarState::Set;
    strip->SetProgress(false);
  };
  restart();
  int64_t frames = 0;
  for (auto _ : state) {
    host.Step();
    ++frames;
    // Set again after a step means the animation has ended. The next one starts off the clock, so
    // the timed part of a pass is the frame step and this test.
    if (strip->currentProgressBarState == Strip::ProgressBarState::Set) {
      state.PauseTiming();
      restart();
      state.ResumeTiming();
    }
  }
  // What was timed moved the bars: run one animation to its end and look.
  restart();
  // Index 10 needs 1100 trophies, so 1150 fills it to 1. Index 11 spans 1100 to 1200 and stands at
  // (1150 - 1100) / 100 = 0.5, compared with a margin of 0.01 for float rounding.
  host.StepSeconds(3);
  const bool full = strip->sections.size() == 12 && strip->sections[10]->progressBarValue == 1 &&
                    strip->sections[11]->progressBarValue > 0.49f && strip->sections[11]->progressBarValue < 0.51f;
  // Zero frames also counts as a failure, as nothing would have been measured.
  if (!full || frames == 0) state.SkipWithError("the animation did not fill the bars to 1150");
}
BENCHMARK(BM_TrophyRoadProgressFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

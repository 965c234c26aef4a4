// The wheel of fortune screen while it works: one frame of a running spin
// (the ring, the two decorative rings and the pointer's twitches from the
// eight border colliders passing its trigger; goal: under 20 us), and the
// eight slots' quantities redrawn for a new bet (goal: under 0.2 ms). The
// screen is its shipped template on the shipped core, its wheel eight slots
// of spin tokens, so a spin grants into the save and shows no popup.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "app/widgets/icons/ItemIconCurrency.h"
#include "balance/utils/VARNExtensions.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/TextMesh.h"
#include "game/GameContent.h"
#include "screens/engagement/wheel/UIWheelOfFortuneController.h"
#include "screens/engagement/wheel/UIWheelOfFortuneRewardIndicator.h"
#include "screens/engagement/wheel/UIWheelOfFortuneRewardSlot.h"
#include "screens/engagement/wheel/UIWheelOfFortuneRewardsController.h"
#include "screens/engagement/wheel/WheelOfFortuneManager.h"
#include "screens/engagement/wheel/WheelOfFortunePopupController.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;
using Phase = UIWheelOfFortuneRewardsController::RotationPhase;

struct World {
  Testing::ShippedCoreHost core{Engine::TestHostOptions{.frameTime = 1.0f / 60}};
  WheelOfFortuneManager* wheel = nullptr;
  UIWheelOfFortuneController* view = nullptr;
  UIWheelOfFortuneRewardsController* strip = nullptr;

  World() {
    if (!core.Started()) return;
    RegisterGameContent();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    Engine::Random::InitState(7);
    wheel = WheelOfFortuneManager::instance();
    WheelOfFortuneManager::Slot tokens;
    tokens.type = WheelOfFortuneManager::RewardType::Currency;
    tokens.currencyType = EnumCurrencyType::TokensDiamond;
    tokens.amount = 1500;
    tokens.slotChance = 0.125f;
    wheel->slotsDiamond.fill(tokens);
    Engine::GameObject* popup = Engine::Templates::Instantiate("Zuli2/UIPrefabs/VARNPopupWheelOfFortune");
    auto* screen = popup ? popup->GetComponent<WheelOfFortunePopupController>() : nullptr;
    if (!screen) return;
    screen->Setup();
    view = screen->wheelOfFortuneController.Get();
    strip = view ? view->rewardsController.Get() : nullptr;
    core.Host().Step(2);
  }
};

World& TheWorld() {
  static World world;
  return world;
}

// A spin still turning from an earlier run of a benchmark is let finish
// first: two spins at once would add their turns.
void RunOut(World& world) {
  for (int frame = 0; frame < 600 && world.strip->currentRotationPhase != Phase::Stopped; ++frame)
    world.core.Host().Step();
  world.core.Host().StepSeconds(1.5);
  world.strip->OnRewardHide();
}

// Whether the day's free spin started a spin.
bool StartSpin(World& world) {
  world.wheel->SetfreeDiamondSpin(1);
  world.view->TryToSpin();
  return world.strip->currentRotationPhase == Phase::Start;
}

void BM_WheelSpinFrame(benchmark::State& state) {
  World& world = TheWorld();
  if (!world.strip) {
    state.SkipWithError("the wheel screen was not built");
    return;
  }
  UIWheelOfFortuneRewardIndicator* pointer = world.strip->rewardIndicator.Get();
  int64_t frames = 0, spins = 0, twitches = 0;
  RunOut(world);
  float lastSnap = pointer->snapZValue;
  if (!StartSpin(world)) {
    state.SkipWithError("the free spin did not start");
    return;
  }
  int64_t spinFrames = 0;
  for (auto _ : state) {
    world.core.Host().Step();
    ++frames;
    ++spinFrames;
    if (pointer->snapZValue != lastSnap) {
      ++twitches;
      lastSnap = pointer->snapZValue;
    }
    // A spin is timed while its ring turns; the next starts once it stops.
    if (world.strip->currentRotationPhase == Phase::Stopped) {
      state.PauseTiming();
      // Within half a degree of the drawn slot's centre once the offset is
      // taken back (the centring's turn); single-precision sums drift that little.
      const float angle = world.strip->containerContent->LocalEulerZ() + world.strip->designatedSlotRandomAngleOffsetPrev;
      const float expected = 45.0f * static_cast<float>(world.strip->randomlySelectedSlot);
      const float off = std::remainder(angle - expected, 360.0f);
      if (std::abs(off) > 0.5f) {
        const std::string why = "after " + std::to_string(spinFrames) + " frames the ring stopped at " + std::to_string(world.strip->containerContent->LocalEulerZ()) +
                                " off slot " + std::to_string(world.strip->randomlySelectedSlot) + " (offset " +
                                std::to_string(world.strip->designatedSlotRandomAngleOffsetPrev) + ")";
        state.SkipWithError(why.c_str());
        break;
      }
      world.core.Host().StepSeconds(1.5);
      world.strip->OnRewardHide();
      ++spins;
      lastSnap = pointer->snapZValue;
      spinFrames = 0;
      if (!StartSpin(world)) {
        state.SkipWithError("the free spin did not start");
        break;
      }
      state.ResumeTiming();
    }
  }
  if (frames > 360 && twitches == 0) state.SkipWithError("the pointer never twitched");
  state.counters["spins"] = static_cast<double>(spins);
  state.counters["twitches/spin"] = spins ? static_cast<double>(twitches) / static_cast<double>(spins) : 0.0;
}
BENCHMARK(BM_WheelSpinFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_WheelRefreshQuantities(benchmark::State& state) {
  World& world = TheWorld();
  if (!world.strip || world.strip->rewardSlots.size() != 8) {
    state.SkipWithError("the wheel screen was not built");
    return;
  }
  const auto* label = world.strip->rewardSlots[7]->rewardItemIconCurrency->labelCurrencyValue.Get();
  const auto* mesh = label->GetGameObject()->GetComponent<Engine::TextMesh>();
  int64_t bet = 1;
  for (auto _ : state) {
    bet = bet == 1 ? 5 : 1;
    world.wheel->currentBetMultiplier = bet;
    world.strip->RefreshQuantities();
  }
  const std::string expected = "+" + VARNExtensions::KiloFormat(int64_t{1500} * bet);
  if (mesh->Text() != expected) state.SkipWithError(("slot 7 shows " + mesh->Text()).c_str());
  world.wheel->currentBetMultiplier = 1;
}
BENCHMARK(BM_WheelRefreshQuantities)->Unit(benchmark::kMicrosecond);

}  // namespace

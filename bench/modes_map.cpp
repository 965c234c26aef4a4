// The hero valley, built as the hub builds it, on a core with saved data
// for the reward level (60: five buildings open, the lair without its
// bundle and the forge locked):
//   - the opening frame: the seven buildings activated as the map shows
//     them, their ribbons and the open ones' pulses started, the lava glow
//     too, and one frame run (goal: under 1 ms). Checked: every ribbon rose
//     and exactly the open buildings pulse.
//   - a frame with every house animation running: the potion house's
//     window pulse, smoke and explosions, the runes' glow and colour flashes,
//     the dragon's breaths, the pulses and the lava, on draws that make every
//     wait its shortest and every toss play (goal: under 30 us). Checked: the
//     houses exploded, breathed and changed colour while the frames were
//     timed.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/DataCoreWorld.h"
#include "core/Core.h"
#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "game/content/ModesMapContent.h"
#include "game/content/UIAtlases.h"
#include "screens/modes/ModesMapPopupController.h"
#include "screens/modes/ModesMapPopupTweens.h"
#include "screens/modes/map/ModesMapHousePacing.h"
#include "screens/modes/map/UIButtonModesEnchantments.h"
#include "screens/modes/map/UIButtonModesPlainBuildings.h"
#include "screens/modes/map/UIButtonModesPotions.h"
#include "screens/modes/map/UIButtonModesWorldBoss.h"
#include "state/SharedManager.h"
#include "tests/support/LowestDraws.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/StoryProgressSave.h"

namespace {

using namespace Quenthal;

struct Valley {
  ModesMapPopupController* map = nullptr;
  ModesMapPopupTweens* tweens = nullptr;
  std::vector<UIButtonModesBuilding*> Buildings() const {
    return {tweens->buttonModesPotions.Get(), tweens->buttonModesWorldBoss.Get(), tweens->buttonModesTower.Get(),
            tweens->buttonPathOfGods.Get(),   tweens->buttonEnchantments.Get(),   tweens->buttonMythicForge.Get(),
            tweens->buttonColosseum.Get()};
  }
  // The map's opening steps for its buildings: shown, ribbons, lava.
  void Activate() const {
    tweens->containerArenaMap->SetActive(true);
    tweens->buttonModesPotions->ShowRibbon();
    tweens->buttonModesWorldBoss->ShowRibbon();
    tweens->buttonModesTower->ShowRibbon();
    tweens->buttonPathOfGods->ShowRibbon();
    tweens->buttonEnchantments->ShowRibbon();
    tweens->buttonMythicForge->ShowRibbon();
    tweens->buttonColosseum->ShowRibbon();
    tweens->TweenLavaGlow();
  }
  void Deactivate() const {
    tweens->containerArenaMap->SetActive(false);
    Engine::Tweens::Kill(ModesMapHouses::TweenId);
  }
};

bool StartValley(benchmark::State& state, Valley& valley) {
  if (!Orvandel::Core::Data() || !Orvandel::Core::Data()->IsInitialized()) {
    state.SkipWithError("the data service did not start");
    return false;
  }
  RegisterUIAtlases();
  Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  Testing::SetRewardLevel(60);
  valley.map = BuildModesMap(*Engine::GameObject::Create("Hub")->GetTransform());
  valley.tweens = valley.map->tweensController.Get();
  valley.map->GetGameObject()->SetActive(true);
  return true;
}

void BM_ModesMapOpeningFrame(benchmark::State& state) {
  Bench::DataCoreWorld core(Bench::CloudContainerOptions("modes_map_opening"));
  Testing::RemoteParametersFake remote;
  Valley valley;
  if (!StartValley(state, valley)) return;
  core.Host().Step();
  int wrong = 0;
  for (auto _ : state) {
    state.PauseTiming();
    valley.Deactivate();
    core.Host().Step();
    state.ResumeTiming();
    valley.Activate();
    core.Host().Step();
    state.PauseTiming();
    for (const UIButtonModesBuilding* b : valley.Buildings()) {
      // Five open at 60: the lair (no bundle here) and the forge are not.
      const bool open = b != valley.tweens->buttonModesWorldBoss.Get() && b != valley.tweens->buttonMythicForge.Get();
      if (b->isLocked == open || Engine::Tweens::IsTweening(b->OutlineTweenId()) != open) ++wrong;
    }
    state.ResumeTiming();
  }
  core.Host().StepSeconds(0.5f);
  for (const UIButtonModesBuilding* b : valley.Buildings())
    if (b->spriteModeRibbon->GetColor().a < 0.99f) ++wrong;
  if (wrong) state.SkipWithError("a building opened with the wrong lock, pulse or ribbon");
  state.SetLabel("goal: < 1 ms");
  Engine::Tweens::KillAll();
}
BENCHMARK(BM_ModesMapOpeningFrame)->Unit(benchmark::kMicrosecond);

void BM_ModesMapHousesFrame(benchmark::State& state) {
  Bench::DataCoreWorld core(Bench::CloudContainerOptions("modes_map_houses"));
  Testing::RemoteParametersFake remote;
  // Every wait its shortest, every toss and breath 0 (play, flame).
  Engine::ScopedRandomSource draws(std::make_shared<Testing::LowestDraws>(), Engine::RandomStreamKind::Presentation);
  Valley valley;
  if (!StartValley(state, valley)) return;
  core.Host().Step();
  valley.Activate();
  core.Host().StepSeconds(1);
  const Engine::Sprite& runes = *valley.tweens->buttonEnchantments->spriteRocksRunes.Get();
  const Engine::Sprite& flash = *valley.tweens->buttonModesPotions->spriteWindowLightsExplosion.Get();
  const Engine::Sprite& flame = *valley.tweens->buttonModesWorldBoss->spriteDragonFlame.Get();
  Engine::Color shown = runes.GetColor();
  int explosions = 0, breaths = 0, colours = 0, frames = 0;
  for (auto _ : state) {
    core.Host().Step();
    ++frames;
    explosions += flash.GetColor().a > 0.5f ? 1 : 0;
    breaths += flame.GetColor().a > 0.5f ? 1 : 0;
    if (!(runes.GetColor() == shown)) {
      ++colours;
      shown = runes.GetColor();
    }
  }
  state.counters["explosion_frames"] = explosions;
  state.counters["breath_frames"] = breaths;
  state.counters["colour_changes"] = colours;
  // A run long enough for a cycle of each (the colour's first flash waits 10 s).
  if (frames > 60 * 12 && (explosions == 0 || breaths == 0 || colours == 0))
    state.SkipWithError("a house stopped animating");
  state.SetLabel("goal: < 30 us");
  Engine::Tweens::KillAll();
}
BENCHMARK(BM_ModesMapHousesFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

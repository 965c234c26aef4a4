// The skins screen's list and its random-outfit button, on the screen built
// from its shipped template with the collection loaded:
//  - BM_PopuplateScroll (goal: under 1 ms): the ten-row list of the Mage
//    rebuilt, as a tap on his carousel slot does.
//  - BM_SetRandomSkinButton (goal: under 100 us): the outfits a random
//    purchase can give, gathered again on every rubies change.

#include <benchmark/benchmark.h>

#include <string>

#include "app/popups/PopupTemplates.h"
#include "bench/DataCoreWorld.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/content/ItemHeroPopupPrefabs.h"
#include "game/content/SkinsSelectionContent.h"
#include "game/content/UIAtlases.h"
#include "screens/heroes/UICharactersSelector.h"
#include "screens/heroes/UISkinGroup.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"

namespace {

using namespace Quenthal;

struct SkinsStage {
  SkinsStage() : world{Bench::CloudContainerOptions("skins_screen")} {
    Engine::Resources::SetRoot({});
    RegisterUIAtlases();
    RegisterItemHeroPopupTemplates();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    skins = Engine::GameObject::Create("Skins")->AddComponent<SkinsManager>();
    skins->LoadSkinsCollection();
    StoryManager::SetLastPassedLevelMain(35);
    // Four heroes owned, the Mage with one outfit already bought.
    for (EnumClass hero : {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage, EnumClass::Reaper})
      CharactersManager::GetCharacterInfo(hero).state = 1;
    skins->SetSkinState(EnumClass::Mage, EnumClassSkinState::Unlocked, 0, 0, EnumCurrencyType::Diamonds, true);
    Engine::GameObject* made = Engine::Templates::Instantiate(std::string(kPopupTemplateFolder) + kSkinsSelectionTemplate);
    carousel = made ? made->GetComponentInChildren<UICharactersSelector>() : nullptr;
    if (!carousel) return;
    carousel->currentlyPreviewedClass = EnumClass::Mage;
    group = carousel->skinGroup.Get();
  }
  Bench::DataCoreWorld world;
  SkinsManager* skins = nullptr;
  UICharactersSelector* carousel = nullptr;
  UISkinGroup* group = nullptr;
};

void BM_PopuplateScroll(benchmark::State& state) {
  SkinsStage stage;
  if (!stage.group) return state.SkipWithError("no skins screen");
  for (auto _ : state) {
    stage.group->PopuplateScroll();
    benchmark::ClobberMemory();
    state.PauseTiming();
    // The old rows go at the frame's end, as in the game.
    stage.world.Host().Step();
    state.ResumeTiming();
  }
  if (stage.group->skinsButtons.size() != 10u || stage.group->contentLength != 11 * 34.f)
    state.SkipWithError("the Mage's list did not hold ten rows and the separator");
  state.SetLabel("goal: < 1 ms");
}
BENCHMARK(BM_PopuplateScroll)->Unit(benchmark::kMicrosecond);

void BM_SetRandomSkinButton(benchmark::State& state) {
  SkinsStage stage;
  if (!stage.carousel) return state.SkipWithError("no skins screen");
  for (auto _ : state) {
    stage.carousel->SetRandomSkinButton();
    benchmark::DoNotOptimize(stage.carousel->availableSkinsToUnlock.data());
  }
  // Four owned heroes with three outfits each, less the Mage's bought one.
  if (stage.carousel->availableSkinsToUnlock.size() != 11u)
    state.SkipWithError(("the random list holds " + std::to_string(stage.carousel->availableSkinsToUnlock.size()) +
                         " outfits").c_str());
  state.SetLabel("goal: < 100 us");
}
BENCHMARK(BM_SetRandomSkinButton)->Unit(benchmark::kMicrosecond);

}  // namespace

// The developer debug menu's opening: its template built (the grid of about
// sixty buttons, the offers' sub-panel of 33, the fields), every read-out and
// switch label written and every handler bound, as the popup manager's
// presenting step makes it. Goal: under 3 ms.
//
// The characters gallery's records: every combination of 2 outfits x 9
// classes x 7 races x 5 levels in each of the four item slots, 78,750
// records, generated into a list kept between rebuilds as the gallery keeps
// it; each run gives all of them, the first and last in their places. Goal:
// under 30 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/popups/PopupTemplates.h"
#include "app/popups/VARNPopupManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "tools/debug/CharactersGalleryRecords.h"
#include "tools/debug/VARNDebugManager.h"

namespace {

using namespace Quenthal;

constexpr double kGoalUs = 3000;

struct MenuWorld {
  Engine::TestHost host{{.frameTime = 0.05f}};

  MenuWorld() {
    Quenthal::RegisterUIAtlases();
    Quenthal::RegisterPopupTemplates();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    Engine::GameObject* managers = Engine::GameObject::Create(Quenthal::kVARNManagers);
    Quenthal::BuildPopupManagers(*managers);
    host.Step();
  }
};

void BM_DebugMenuOpening(benchmark::State& state) {
  MenuWorld world;
  const std::string path = std::string(Quenthal::kPopupTemplateFolder) + "VARNPopupDebug";
  for (auto _ : state) {
    Engine::GameObject* root = Engine::Templates::Instantiate(path);
    VARNDebugManager* menu = root ? root->GetComponent<VARNDebugManager>() : nullptr;
    // Opened: the labels written and a button bound.
    const auto* label = menu ? menu->LockCameraButton.Get() : nullptr;
    if (!label || label->labelController.nonLocalizedText != "Camera Lock: false" ||
        !menu->buttonAddGold || menu->buttonAddGold->OnClick.Count() == 0) {
      state.SkipWithError("the menu did not open with its labels and handlers");
      break;
    }
    state.PauseTiming();
    Engine::Object::Destroy(root);
    world.host.Step();
    state.ResumeTiming();
  }
  state.counters["goal_us"] = kGoalUs;
}
BENCHMARK(BM_DebugMenuOpening)->Unit(benchmark::kMicrosecond);

constexpr double kGalleryGoalMs = 30;
constexpr size_t kGalleryRecords = 2 * 9 * 7 * 5 * 5 * 5 * 5;

GallerySelection EverySet() {
  GallerySelection s;
  s.outfitID = {0, 1};
  for (int c = 0; c <= static_cast<int>(ClassEnum::Shinobi); ++c) s.character_Class.push_back(static_cast<ClassEnum>(c));
  for (int r = 0; r <= static_cast<int>(RaceEnum::Chaos); ++r) s.character_Race.push_back(static_cast<RaceEnum>(r));
  for (int l = 1; l <= 5; ++l) {
    const auto level = static_cast<LvlEnum>(l);
    s.helmet_LVL.push_back(level);
    s.armour_LVL.push_back(level);
    s.weapon_LVL.push_back(level);
    s.additional_item_LVL.push_back(level);
  }
  return s;
}

void BM_GalleryRecords(benchmark::State& state) {
  const GallerySelection selection = EverySet();
  std::vector<Character> records;
  for (auto _ : state) {
    GenerateCharacters(selection, records);
    benchmark::DoNotOptimize(records.data());
  }
  const Character first{0, RaceEnum::Beast, ClassEnum::Archer, LvlEnum::LVL1, LvlEnum::LVL1, LvlEnum::LVL1,
                        LvlEnum::LVL1};
  const Character last{1, RaceEnum::Chaos, ClassEnum::Shinobi, LvlEnum::LVL5, LvlEnum::LVL5, LvlEnum::LVL5,
                       LvlEnum::LVL5};
  if (records.size() != kGalleryRecords) state.SkipWithError("the gallery did not generate 78,750 records");
  else if (!(records.front() == first) || !(records.back() == last))
    state.SkipWithError("the gallery's records are out of order");
  state.counters["records"] = static_cast<double>(records.size());
  state.counters["goal_ms"] = kGalleryGoalMs;
}
BENCHMARK(BM_GalleryRecords)->Unit(benchmark::kMillisecond);

}  // namespace

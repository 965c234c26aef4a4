// The developer debug menu's opening: its template built (the grid of about
// sixty buttons, the offers' sub-panel of 33, the fields), every read-out and
// switch label written and every handler bound, as the popup manager's
// presenting step makes it. Goal: under 3 ms.

#include <benchmark/benchmark.h>

#include <string>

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
#include "tools/debug/VARNDebugManager.h"

namespace {

using Quenthal::VARNDebugManager;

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

}  // namespace

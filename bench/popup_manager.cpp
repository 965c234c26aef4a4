// The CPU an information request takes from the call to its popup being
// visible: the manager's step that takes the request and builds the popup,
// and the frames of its entrance.

#include <benchmark/benchmark.h>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"

namespace {

using Quenthal::VARNPopupManager;

// From the request to a visible popup, entrance frames included: well
// inside one frame of the 60 a second.
constexpr double kGoalUs = 1000;

struct PopupWorld {
  Engine::TestHost host{{.frameTime = 0.05f}};
  VARNPopupManager* popups = nullptr;

  PopupWorld() {
    Quenthal::RegisterUIAtlases();
    Quenthal::RegisterPopupTemplates();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    Engine::GameObject* managers = Engine::GameObject::Create(Quenthal::kVARNManagers);
    Quenthal::BuildPopupManagers(*managers);
    popups = managers->GetComponent<VARNPopupManager>();
    host.Step();
  }
  bool Settled() const { return !popups->IsWhileShowing() && !popups->IsWhileHiding && popups->Queue().empty(); }
  void Settle() { host.RunUntil([&] { return Settled(); }, 1000); }
};

void BM_InformationRequestToVisible(benchmark::State& state) {
  PopupWorld world;
  for (auto _ : state) {
    world.popups->ShowInformationPopup("Title", "A message for the player", "OK");
    if (!world.host.RunUntil([&] { return world.popups->NumberOfVisiblePopups() == 1; }, 100)) {
      state.SkipWithError("the information popup did not become visible");
      break;
    }
    state.PauseTiming();
    if (auto* front = world.popups->GetCurrentPopup()) front->HideClickInstant();
    world.Settle();
    world.host.Step();  // the hidden popup is destroyed
    state.ResumeTiming();
  }
  state.counters["goal_us"] = kGoalUs;
}
BENCHMARK(BM_InformationRequestToVisible)->Unit(benchmark::kMicrosecond);

}  // namespace

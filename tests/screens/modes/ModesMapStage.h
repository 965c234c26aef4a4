#pragma once
// The modes map's stage without the hub: the shipped core on frames of
// 1/60 s, the UI atlases and popup templates, the popup managers, the
// central state, the tutorial with its mentor and highlight registry, and
// the map as the hub scene builds it. The "world_bosses" bundle can be
// loaded by hand. When it goes, the runtime is shut down and run-wide state
// reset, also after a failed check.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "app/popups/EnumPopup.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "game/content/ModesMapContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UITutorialElementContent.h"
#include "game/content/VARNManagers.h"
#include "net/server/RewardManager.h"
#include "screens/modes/ModesMapPopupController.h"
#include "screens/modes/ModesMapPopupTweens.h"
#include "screens/modes/map/UIButtonModesWorldBoss.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"
#include "tests/support/LoadedBundles.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/StoryProgressSave.h"
#include "tests/support/TempFolder.h"

namespace Quenthal::Testing {

// Draws as a test lays them out: whole numbers from the queue (0 once it is
// empty), every float its lowest value; each kind counted.
class ScriptedDraws : public ::Engine::RandomSource {
 public:
  std::deque<int32_t> ints;
  int intsDrawn = 0;
  int floatsDrawn = 0;

  int32_t Range(int32_t min, int32_t) override {
    ++intsDrawn;
    if (ints.empty()) return min;
    const int32_t next = ints.front();
    ints.pop_front();
    return next;
  }
  float Range(float min, float) override {
    ++floatsDrawn;
    return min;
  }
  float Value() override { return 0; }
  void InitState(int32_t) override {}
  ::Engine::Vector2 InsideUnitCircle() override { return {}; }
};

class ModesMapStage {
 public:
  ModesMapStage() {
    core_.emplace(Engine::TestHostOptions{.frameTime = 1.0f / 60});
    if (!core_->Started()) return;
    RegisterUIAtlases();
    RegisterPopupTemplates();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    Engine::GameObject* managers = Engine::GameObject::Create(kVARNManagers);
    BuildPopupManagers(*managers);
    popups = managers->GetComponent<VARNPopupManager>();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    elements = BuildTutorialElementsManager(*managers);
    tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    mentor = Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
    map = BuildModesMap(*Engine::GameObject::Create("Hub")->GetTransform());
    tweens = map->tweensController.Get();
    Host().Step();
    ready = popups && map && tweens && elements && tutorial && mentor;
  }
  ~ModesMapStage() {
    OPLUX::RewardManager::ClearRewards();
    SetRosterStates();
    if (!core_) return;
    Engine::Tweens::KillAll();
    core_->Host().GetRuntime().Shutdown();
    Engine::RunWideState::Reset();
  }
  ModesMapStage(const ModesMapStage&) = delete;
  ModesMapStage& operator=(const ModesMapStage&) = delete;

  Engine::TestHost& Host() { return core_->Host(); }
  void Step(float seconds) { Host().StepSeconds(seconds); }

  // Shows the map and runs its entrance to the end.
  void Open() {
    map->Show();
    Step(1.3f);
  }
  void LoadWorldBossBundle() {
    ASSERT_TRUE(LoadBundle(bundles_.Path(), UIButtonModesWorldBoss::BundleName, {{"readme", "dragons"}}));
    ASSERT_TRUE(UIButtonModesWorldBoss::BundleReady());
  }
  static VARNBackButtonManager& Back() { return *VARNBackButtonManager::Instance(); }
  size_t Queued(EnumPopup type) const {
    size_t queued = 0;
    for (const PopupAction& request : popups->Queue())
      if (request.PopupType == type) ++queued;
    return queued;
  }
  bool Shown() const { return map->GetGameObject()->ActiveSelf(); }

  bool ready = false;
  VARNPopupManager* popups = nullptr;
  SharedManager* shared = nullptr;
  UITutorialElementsManager* elements = nullptr;
  TutorialManager* tutorial = nullptr;
  MentorController* mentor = nullptr;
  ModesMapPopupController* map = nullptr;
  ModesMapPopupTweens* tweens = nullptr;

 private:
  std::optional<ShippedCoreHost> core_;
  TempFolder bundles_;
};

}  // namespace Quenthal::Testing

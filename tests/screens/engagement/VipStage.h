#pragma once
// The VIP screens' stage: the shipped core on frames of 1/60 s, the UI
// atlases and popup templates, the popup and back-key managers, the central
// state, the VIP manager on a document of a few levels, and the run's VIP
// badge as the game builds it. Keys come from a script. When it goes, the
// runtime is shut down and run-wide state reset, also after a failed check.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIManager.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "game/content/VipContent.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipBenefitsPopupController.h"
#include "screens/engagement/vip/VipManager.h"
#include "state/SharedManager.h"
#include "tests/screens/engagement/VipFixture.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal::Testing {

class VipStage {
 public:
  VipStage() {
    core_.emplace(Engine::TestHostOptions{.frameTime = 1.0f / 60});
    if (!core_->Started()) return;
    Engine::InputSystem::Install(Host().GetRuntime()).SetSource(keys);
    RegisterUIAtlases();
    RegisterPopupTemplates();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    Engine::GameObject* managers = Engine::GameObject::Create(kVARNManagers);
    BuildPopupManagers(*managers);
    popups = managers->GetComponent<VARNPopupManager>();
    back = managers->GetComponent<VARNBackButtonManager>();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    vip = VipManager::Instance();
    badge = BuildVipProgressMini();
    Host().Step();
    ready = popups && back && shared && vip && badge;
  }
  ~VipStage() {
    if (!core_) return;
    Engine::Tweens::KillAll();
    core_->Host().GetRuntime().Shutdown();
    Engine::RunWideState::Reset();
  }
  VipStage(const VipStage&) = delete;
  VipStage& operator=(const VipStage&) = delete;

  Engine::TestHost& Host() { return core_->Host(); }
  void Step(double seconds) { Host().StepSeconds(seconds); }
  bool InputOn() { return Engine::UIManager::Install(Host().GetRuntime()).InputEnabled(); }
  void PressBack() {
    keys->TapKey(Engine::Input::BackKey);
    Host().Step(2);
  }

  // The saved points, then the levels of those thresholds applied; every
  // level grants the kinds given for it.
  void Apply(const std::vector<VipLevelRow>& levels, int32_t points) {
    vip->SetVipPoints(points);
    vip->SetRemoteData(ParseVipDocument(VipDocument(levels)));
  }
  // Four levels at 0, 100, 300 and 600 points, each granting its number of
  // daily diamonds (level 0 none).
  void FourLevels(int32_t points) {
    std::vector<VipLevelRow> levels;
    const int32_t thresholds[] = {0, 100, 300, 600};
    for (int32_t n = 0; n < 4; ++n) levels.push_back({thresholds[n], AllKinds({{BonusType::DailyDiamonds, n}})});
    Apply(levels, points);
  }

  // The benefits screen opened as the badge's tap opens it, with its in
  // sequence run to its end; null when it never showed.
  VipBenefitsPopupController* OpenScreen(bool runIn = true) {
    // As the badge opens it: the request holds the opener's level.
    popups->QueueHolding(VARNBackButtonManager::Hold("the badge", true), [this] { popups->ShowVipBenefitsPopup(); });
    VipBenefitsPopupController* screen = nullptr;
    Host().RunUntil(
        [&] {
          screen = Screen();
          return screen != nullptr && screen->tweensController && screen->tweensController->isTweening;
        },
        120);
    if (runIn) Step(1.4);
    return screen;
  }

  // The open benefits screen, or null.
  VipBenefitsPopupController* Screen() const {
    for (Engine::Transform* child : popups->PopupsParent->GetTransform()->Children())
      if (auto* popup = child->GetGameObject()->GetComponent<PopupController>();
          popup && popup->Type == EnumPopup::VipBenefits && !popup->IsBeingDestroyed())
        return popup->GetComponent<VipBenefitsPopupController>();
    return nullptr;
  }

  bool ready = false;
  VARNPopupManager* popups = nullptr;
  VARNBackButtonManager* back = nullptr;
  SharedManager* shared = nullptr;
  VipManager* vip = nullptr;
  UIVipProgressMini* badge = nullptr;
  std::shared_ptr<Engine::InputScript> keys = std::make_shared<Engine::InputScript>();

 private:
  std::optional<ShippedCoreHost> core_;
};

}  // namespace Quenthal::Testing

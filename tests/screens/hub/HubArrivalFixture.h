#pragma once
// The hub as an arrival meets it: the popup framework in "Main_Scene", the
// module core with a cloud save whose saves wait for the test, the scene
// manager standing in the hub, the store, the shop, the hub controller, the
// chest widget, the direct deals, the mentor with the tutorial's elements,
// and the hub screen with the central state's three figures. Passes are
// counted by the line each one logs.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/scenes/VARNScenesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UIManager.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/hub/MainMenuController.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/shop/DirectDealsManager.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/screens/hub/HubScreenFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal::Testing {

class HubArrivalFixture : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    core.emplace(host);
    scenes = Make<VARNScenesManager>("Scenes");
    scenes->currentSceneName = "Main_Scene";
    store = Make<IAPManager>("IAP");
    shop = Make<ShopManager>("Shop");
    controller = Make<MainMenuController>("HubManagers");
    chests = Make<UIChestProgressMini>("ChestProgress");
    deals = Make<DirectDealsManager>("DirectDeals");
    mentor = Make<MentorController>("Mentor");
    elements = Make<UITutorialElementsManager>("TutorialElements");
    StartCentralState();
    hub.emplace();
    hub->tweens->mainMenuController = ::Engine::Handle<MainMenuController>(controller);
    Step();  // every start
  }
  void TearDown() override {
    FinishSaves();
    SharedManager::EnableUiInput();
    core.reset();
    PopupFixture::TearDown();
  }

  template <class T>
  static T* Make(const char* name) {
    return ::Engine::GameObject::Create(name)->AddComponent<T>();
  }
  MainMenuTweens& Screen() { return *hub->tweens; }
  // A central state that has started, with the hub's figures.
  void StartCentralState() {
    rigs.emplace();
    Step();
    rigs->MakeFigures();
  }
  // The passes run since the capture began.
  size_t Passes() const { return HubPassLines(logs).size(); }
  // The last pass's line; empty before any.
  std::string LastPass() const {
    const std::vector<std::string> lines = HubPassLines(logs);
    return lines.empty() ? std::string() : lines.back();
  }
  // Answers every save in flight as a success, each answer letting a save
  // asked for meanwhile start.
  void FinishSaves() {
    while (core && core->data && !core->data->pending.empty()) core->data->Complete(true);
  }
  size_t SaveRequests() const { return core->data->saveRequests.size(); }
  static bool UiInputOn() { return ::Engine::UIManager::Install(*::Engine::Runtime::Current()).InputEnabled(); }

  RemoteParametersFake remote;
  LogCapture logs;
  std::optional<CloudSaveCore> core;
  VARNScenesManager* scenes = nullptr;
  IAPManager* store = nullptr;
  ShopManager* shop = nullptr;
  MainMenuController* controller = nullptr;
  UIChestProgressMini* chests = nullptr;
  DirectDealsManager* deals = nullptr;
  MentorController* mentor = nullptr;
  UITutorialElementsManager* elements = nullptr;
  std::optional<HeroRigs> rigs;
  std::optional<HubScreen> hub;
};

}  // namespace Quenthal::Testing

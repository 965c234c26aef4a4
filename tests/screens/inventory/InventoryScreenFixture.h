#pragma once
// The hero inventory as a player reaches it: the game booted to the hub
// (offline, so every tutorial track reads as finished), then the hub's edit button of a hero slot, until the
// screen's entrance is over. Fatal failures are the caller's to check
// (ASSERT_NO_FATAL_FAILURE).

#include <gtest/gtest.h>

#include <memory>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/fighters/PlayerUIController.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIItem.h"
#include "screens/hub/MainMenuController.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "state/SharedManager.h"
#include "tests/support/HubScene.h"

namespace Quenthal::Testing {

class InventoryScreenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(BootToHub(host));
    shared = SharedManager::Instance();
    ASSERT_NE(shared, nullptr);
    // Offline the state's set-up waits for the plug-in manager; the stands take
    // their figures once it counts as done.
    SharedManager::IsSetupComplete = true;
    ASSERT_TRUE(host.RunUntil([this] { return shared->PlayerUI[0].Get() != nullptr; }, 200)) << "the hub heroes stand";
  }
  void TearDown() override {
    Engine::Tweens::KillAll();
    Engine::RunWideState::Reset();
    Engine::Time::SetTimeScale(1);
  }

  // The hub hero model of a slot.
  PlayerUIController* Hero(int slot) const {
    return dynamic_cast<PlayerUIController*>(shared->PlayerUI[static_cast<size_t>(slot)].Get());
  }
  // Taps the edit button of hub slot `slot` (0 to 2) and waits for the
  // screen's entrance to end.
  InventoryPopupControllerNew* Open(int slot = 0) {
    MainMenuController* hub = MainMenuController::Instance();
    if (!hub) return nullptr;
    const MainMenuController::Button* buttons[] = {&hub->editCharacter1, &hub->editCharacter2, &hub->editCharacter3};
    Engine::UIItem* button = buttons[slot]->Get();
    if (!button) return nullptr;
    button->SimulateClick();
    const bool in = host.RunUntil(
        [] {
          auto* screen = InventoryPopupControllerNew::Instance();
          auto* tweens = screen ? screen->tweensController.Get() : nullptr;
          return screen && screen->IsActiveAndEnabled() && screen->referencedCharacter && tweens &&
                 !tweens->isTweening && screen->popupController && screen->popupController->IsVisible() &&
                 !screen->popupController->IsWhileAnimation();
        },
        400);
    host.StepSeconds(0.6);
    return in ? InventoryPopupControllerNew::Instance() : nullptr;
  }

  // Scripted pointer and keys in place of the window's.
  void ScriptInput() {
    input = std::make_shared<Engine::InputScript>();
    Engine::InputSystem::Install(host.GetRuntime()).SetSource(input);
  }
  // A press of the primary pointer away from every button, and its release
  // a frame later (after ScriptInput).
  void Tap() {
    input->MoveMouse({-5000, -5000});
    input->PressMouse();
    host.Step();
    input->ReleaseMouse();
    host.Step();
  }

  Engine::TestHost host;
  SharedManager* shared = nullptr;
  std::shared_ptr<Engine::InputScript> input;
};

}  // namespace Quenthal::Testing

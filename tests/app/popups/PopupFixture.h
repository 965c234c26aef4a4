#pragma once
// The popup framework as the game builds it: the shipped templates and UI
// atlas, the managers object with its UI camera, popup manager and back-key
// manager, in a scene of a chosen name, on a test host with 0.05 s frames and
// a scripted back key.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/SpriteBlink.h"
#include "balance/constants/VARNConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/TextMesh.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/core/Time.h"
#include "engine/core/RunWide.h"
#include "core/utility/TextUtility.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "engine/ui/UIItem.h"
#include "screens/chests/ChestOpenPopupController.h"

namespace PopupTests {

using Quenthal::EnumPopup;
using Quenthal::PopupController;
using Quenthal::VARNBackButtonManager;
using Quenthal::VARNPopupManager;
using Action = Engine::Delegate<void()>;

class PopupFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.05f;

  void SetUp() override {
    Quenthal::RegisterUIAtlases();
    Quenthal::RegisterPopupTemplates();
    Engine::InputSystem::Install(host.GetRuntime()).SetSource(keys);
    EnterScene("Main_Scene");
    managersObject = Engine::GameObject::Create(Quenthal::kVARNManagers);
    Quenthal::BuildPopupManagers(*managersObject);
    popups = managersObject->GetComponent<VARNPopupManager>();
    back = managersObject->GetComponent<VARNBackButtonManager>();
    host.Step();
  }
  void TearDown() override {
    // Icons the popups blinked leave their twin materials behind otherwise.
    Quenthal::SpriteBlink::ClearMaterials();
    Engine::RunWideState::Reset();
  }

  void EnterScene(const std::string& name) {
    Engine::Scene* scene = Engine::SceneManager::CreateScene(name);
    ASSERT_NE(scene, nullptr);
    Engine::SceneManager::SetActiveScene(scene);
  }

  void Step(int frames = 1) { host.Step(frames); }
  // Frames until this much unscaled time has passed.
  void StepSeconds(double seconds) { host.StepSeconds(seconds); }
  // The back key goes down in the next frame, which is run, and comes up
  // in the one after, so presses can follow each other.
  void PressBack() {
    keys->TapKey(Engine::Input::BackKey);
    host.Step(2);
  }
  bool Settled() const {
    return !popups->IsWhileShowing() && !popups->IsWhileHiding && popups->Queue().empty();
  }
  // Runs frames until nothing is queued, presented or hidden.
  void Settle() { ASSERT_TRUE(host.RunUntil([&] { return Settled(); }, 400)); }
  // Closes the front popup by the back key and lets its exit end.
  void CloseFront() {
    PressBack();
    Settle();
    StepSeconds(0.5);
  }
  // Popups currently under the popups parent.
  int32_t Children() const { return popups->PopupsParent->GetTransform()->ChildCount(); }

  void Info(const std::string& title, Action ok = {}, Action callback = {}, Action callbackHide = {},
            bool forceOrder = false) {
    popups->ShowInformationPopup(title, "body of " + title, "OK", ok, callback, callbackHide, true, forceOrder);
  }
  PopupController* Front() const { return popups->GetCurrentPopup(); }
  Quenthal::ChestOpenPopupController* FrontChest() const {
    PopupController* p = Front();
    return p && p->Type == EnumPopup::OpenChest ? p->GetComponent<Quenthal::ChestOpenPopupController>() : nullptr;
  }
  // Waits for a chest other than the one of `previousId` to be at the front
  // and ready to open, as its entrance ends. Chests are told apart by
  // instance id: a destroyed chest's address may be reused by the next one.
  Quenthal::ChestOpenPopupController* ReadyChest(int previousId = 0) {
    EXPECT_TRUE(host.RunUntil(
        [&] { return FrontChest() && FrontChest()->GetInstanceID() != previousId && FrontChest()->readyToOpen; },
        200));
    return FrontChest();
  }
  // Takes the front chest through to its end as a player in a hurry does:
  // two quick presses of the back key show everything, and once the icons
  // have landed a third closes it. Answers once the chest has gone.
  // The chest is held by handle: one destroyed mid-wait fails the test
  // instead of being read after it has gone.
  void CloseChest() {
    Engine::Handle<Quenthal::ChestOpenPopupController> chest(FrontChest());
    ASSERT_TRUE(chest);
    const int id = chest->GetInstanceID();
    using State = Quenthal::ChestOpenPopupController::PopupState;
    if (chest->currentPopupState != State::Opened) {
      PressBack();
      PressBack();
      ASSERT_TRUE(chest) << "the chest went before it was opened";
    }
    ASSERT_TRUE(host.RunUntil(
        [&] {
          return !chest || (chest->currentPopupState == State::Opened && !back->isLocked() &&
                            chest->buttonProceedPopupState->GetGameObject()->ActiveSelf());
        },
        200));
    ASSERT_TRUE(chest) << "the chest went before it could be closed";
    PressBack();
    ASSERT_TRUE(host.RunUntil([&] { return !FrontChest() || FrontChest()->GetInstanceID() != id; }, 200));
  }
  // A title as the openers write it: the active language's text (the key
  // itself while no locale runs), upper-cased.
  static std::string Upper(const char* key) {
    return Orvandel::Utility::TextUtility::ToUpper(VARNPopupManager::Localized(key));
  }
  std::string FrontTitle() const {
    PopupController* p = Front();
    return p && p->Title ? p->Title->TextMesh()->Text() : std::string();
  }
  // Clicks button i of the popup as a tap would.
  static void Click(PopupController* popup, size_t i) {
    ASSERT_NE(popup, nullptr);
    ASSERT_LT(i, popup->buttons.size());
    popup->buttons[i]->SimulateClick();
  }

  Engine::TestHost host{{.frameTime = kFrame}};
  std::shared_ptr<Engine::InputScript> keys = std::make_shared<Engine::InputScript>();
  Engine::GameObject* managersObject = nullptr;
  VARNPopupManager* popups = nullptr;
  VARNBackButtonManager* back = nullptr;
};

}  // namespace PopupTests

#pragma once
// The wheel of fortune screen as a player reaches it: the game started to the
// hub with the tutorial done and the cloud save up, then the hub's wheel
// button tapped until the screen's entrance is over. Both wheels hold eight
// slots of 150 diamonds unless a test says otherwise; keys go in through a
// script. Fatal failures are the caller's to check.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "screens/engagement/wheel/UIWheelOfFortuneController.h"
#include "screens/engagement/wheel/UIWheelOfFortuneRewardsController.h"
#include "screens/engagement/wheel/WheelOfFortuneManager.h"
#include "screens/engagement/wheel/WheelOfFortunePopupController.h"
#include "screens/engagement/wheel/WheelOfFortunePopupTweens.h"
#include "screens/hub/MainMenuController.h"
#include "state/SharedManager.h"
#include "tests/support/HubBoot.h"

namespace Quenthal::Testing {

class WheelOfFortuneScreenFixture : public ::testing::Test {
 protected:
  using W = WheelOfFortuneManager;
  using Slot = W::Slot;

  void SetUp() override {
    hub = std::make_unique<OpenedHub>(true);
    ASSERT_TRUE(hub->reached) << "the hub loads";
    ASSERT_TRUE(hub->GoOnline()) << "the cloud save is up";
    Engine::InputSystem::Install(host().GetRuntime()).SetSource(keys);
    shared = SharedManager::Instance();
    popups = VARNPopupManager::Instance();
    back = VARNBackButtonManager::Instance();
    wheel = W::instance();
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(popups, nullptr);
    ASSERT_NE(back, nullptr);
    FillWheels(Diamonds(150));
  }
  void TearDown() override {
    Engine::Tweens::KillAll();
    hub.reset();
  }

  Engine::TestHost& host() { return hub->host; }

  static Slot Diamonds(int64_t amount) {
    Slot slot;
    slot.type = W::RewardType::Currency;
    slot.currencyType = EnumCurrencyType::Diamonds;
    slot.amount = amount;
    slot.slotChance = 0.125f;
    return slot;
  }
  void FillWheels(const Slot& slot) {
    wheel->slotsDiamond.fill(slot);
    wheel->slotsRuby.fill(slot);
  }

  // Taps the hub's wheel button and waits for the entrance and the counters.
  WheelOfFortunePopupController* Open() {
    MainMenuController* hubScreen = MainMenuController::instance();
    if (!hubScreen || !hubScreen->buttonWheelOfFortune) return nullptr;
    hubScreen->buttonWheelOfFortune->SimulateClick();
    const bool in = host().RunUntil(
        [this] {
          PopupController* popup = popups->GetCurrentPopup();
          auto* s = popup ? popup->GetComponent<WheelOfFortunePopupController>() : nullptr;
          return s && popup->IsVisible() && !popup->IsWhileAnimation() && s->tweensController &&
                 !s->tweensController->isTweening && !back->isLocked();
        },
        600);
    host().StepSeconds(0.5);
    screen = in ? popups->GetCurrentPopup()->GetComponent<WheelOfFortunePopupController>() : nullptr;
    view = screen ? screen->wheelOfFortuneController.Get() : nullptr;
    strip = view ? view->rewardsController.Get() : nullptr;
    return screen;
  }
  void PressBack() {
    keys->TapKey(Engine::Input::BackKey);
    host().Step(2);
  }
  static std::string Text(const Orvandel::Localization::TextMeshOutline* label) {
    const auto* mesh = label ? label->GetGameObject()->GetComponent<Engine::TextMesh>() : nullptr;
    return mesh ? mesh->Text() : "<no label>";
  }
  static bool Shown(const Engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
  bool OffersOpen() const { return Shown(screen->containerTokenOffers.Get()); }
  // Runs a whole spin to the popup's hide (the back key closes the reward popup).
  void FinishSpin() {
    ASSERT_TRUE(host().RunUntil([this] { return popups->RewardClaimPopup && popups->RewardClaimPopup->IsVisible() &&
                                                !popups->RewardClaimPopup->IsWhileAnimation(); },
                                900))
        << "the reward popup opens";
    ASSERT_TRUE(host().RunUntil([this] { return !back->isLocked(); }, 200))
        << "the reward popup can be closed once in; held by " << ::testing::PrintToString(back->LockHolders());
    PressBack();
    ASSERT_TRUE(host().RunUntil([this] { return !strip->HoldsInput(); }, 300)) << "the spin gives the input back";
  }

  std::unique_ptr<OpenedHub> hub;
  std::shared_ptr<Engine::InputScript> keys = std::make_shared<Engine::InputScript>();
  SharedManager* shared = nullptr;
  VARNPopupManager* popups = nullptr;
  VARNBackButtonManager* back = nullptr;
  W* wheel = nullptr;
  WheelOfFortunePopupController* screen = nullptr;
  UIWheelOfFortuneController* view = nullptr;
  UIWheelOfFortuneRewardsController* strip = nullptr;
};

}  // namespace Quenthal::Testing

/*
 * Checks that the summary screen's entrance releases exactly the back button locks that belong to
 * it. Locks come from three sources here: other code, the step that presents the popup, and the
 * entrance itself. The presenting step's lock must be handed to the popup before the entrance
 * starts, and the counter is then read during the entrance and after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestHost.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"

namespace {

using namespace Quenthal;
using Direction = ScreenTweens::EnumTweenDirection;

class ModesEventsStandIns : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::InputSystem::Install(host.GetRuntime()).SetSource(keys);
    back = Engine::GameObject::Create("Back")->AddComponent<VARNBackButtonManager>();
  }
  template <class T>
  T* Create() {
    return Engine::GameObject::Create("Screen")->AddComponent<T>();
  }
  Engine::TestHost host{{.frameTime = 0.05f}};
  std::shared_ptr<Engine::InputScript> keys = std::make_shared<Engine::InputScript>();
  VARNBackButtonManager* back = nullptr;
};

TEST_F(ModesEventsStandIns, TheSummaryEntryGivesBackItsOwnLockAndThePresentationsAndNoOther) {
  // With 0 a release too many has no foreign lock to hide behind, and with 2 a blanket unlock
  // would show.
  for (int held : {0, 2}) {
    SCOPED_TRACE(held);
    // A fresh screen each time: one presentation's levels, handed over once.
    auto* tweens = Create<SummaryEnemiesPopupTweens>();
    auto* popup = tweens->GetGameObject()->AddComponent<PopupController>();
    for (int i = 0; i < held; ++i) back->Lock();  // someone else's
    std::vector<Engine::LockToken> presenting;
    presenting.push_back(VARNBackButtonManager::Hold("the presenting step"));
    // Moving the tokens makes the popup responsible for releasing them, so this test does not do
    // it.
    popup->HoldEntranceLocks(std::move(presenting));
    int ended = 0;
    tweens->TweenPopup(Direction::In, Engine::Delegate<void()>([&] { ++ended; }));
    // Two levels come on top of the foreign ones: the presenting step's and the entrance's own.
    // With 2 held the counter goes to 4, then back to 2.
    EXPECT_EQ(back->LockCounter(), held + 2);
    // Past the entrance's callback point.
    host.StepSeconds(0.9);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(back->LockCounter(), held);
    // The back manager is shared by both passes, so the foreign levels are cleared here.
    back->ForceUnlock();
  }
}

}  // namespace

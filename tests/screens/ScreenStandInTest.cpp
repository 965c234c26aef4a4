/*
 * Runs the exits of two event and league screens while the back button is locked and UI input is
 * off, and checks that both stay that way. The lock and the switch are set before each exit, so
 * any entrance step that ran by mistake would show in the counter or the switch. Each screen gets
 * its own object, but the lock manager is shared and is cleared between cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIManager.h"
#include "screens/events/EventMenuScreens.h"
#include "screens/events/EventStartPopupController.h"
#include "screens/league/PVPMainViewPopupController.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;
using Direction = ScreenTweens::EnumTweenDirection;
using Action = Engine::Delegate<void()>;

class ScreenStandInFrame : public ::testing::Test {
 protected:
  void SetUp() override { back = Engine::GameObject::Create("Back")->AddComponent<VARNBackButtonManager>(); }
  // The test ends with input still off, and the switch is reached through static calls, so it is
  // turned back on here.
  void TearDown() override { SharedManager::EnableUiInput(); }
  bool InputOn() { return Engine::UIManager::Install(host.GetRuntime()).InputEnabled(); }

  Engine::TestHost host{{.frameTime = 0.05f}};
  VARNBackButtonManager* back = nullptr;
};

// The lock and the input switch belong to whoever closes the screen: an exit
// runs none of the entrance's steps, only the callback.
TEST_F(ScreenStandInFrame, AnExitRunsNoneOfTheEntrancesStepsOnlyItsCallback) {
  struct Case {
    const char* name;
    // Starts an exit on a fresh object with the callback, if the screen takes one.
    std::function<ScreenTweens*(Engine::GameObject&, Action)> exit;
    // Screens whose exit has no callback parameter drop the action, so their count must stay 0
    // instead of reaching 1.
    bool takesCallback;
  };
  const Case cases[] = {
      {"locks and releases both", [](Engine::GameObject& o, Action) {
         auto* t = o.AddComponent<EventStartPopupTweens>();
         t->TweenScreen(Direction::Out);
         return static_cast<ScreenTweens*>(t);
       },
       false},
      {"releases both, with a callback", [](Engine::GameObject& o, Action done) {
         auto* t = o.AddComponent<PVPMainViewPopupTweens>();
         t->TweenPopup(Direction::Out, done);
         return static_cast<ScreenTweens*>(t);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A single foreign lock tells both mistakes apart: a stray release would bring the counter to
    // 0, a stray lock to 2.
    back->Lock();
    SharedManager::DisableUiInput();
    Engine::GameObject* object = Engine::GameObject::Create(c.name);
    int done = 0;
    ScreenTweens* tweens = c.exit(*object, Action([&] { ++done; }));
    // Confirms that an exit really started. Otherwise the unchanged lock and switch below would
    // prove nothing.
    EXPECT_TRUE(tweens->isTweening) << "the exit runs";
    EXPECT_EQ(back->LockCounter(), 1);
    EXPECT_FALSE(InputOn());
    host.StepSeconds(0.5);
    EXPECT_FALSE(tweens->isTweening) << "and ends";
    EXPECT_EQ(done, c.takesCallback ? 1 : 0);
    EXPECT_EQ(back->LockCounter(), 1) << "someone else's lock was released";
    EXPECT_FALSE(InputOn());
    back->ForceUnlock();
    Engine::Object::Destroy(object);
    // Lets the destruction complete before the next case creates its own object.
    host.Step();
  }
}

}  // namespace

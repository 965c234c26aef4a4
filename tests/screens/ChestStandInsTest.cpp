/*
 * Checks the chest opening screen and the small chest progress widget on objects built in code,
 * with a cloud save core on a test host. The opening screen is first prepared with a chest and a
 * callback, then its tweens play the entrance, which gives back the held locks, makes the chest
 * ready to open and runs the callback. Time moves only when a test steps the host, so each state
 * can be looked at before, during and after a tween. The back button manager's lock counter and
 * the UI input switch are shared by the screens, so the tests watch both and leave them usable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "screens/chests/UIChestProgressMini.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/StoryProgressSave.h"

namespace {

using namespace Quenthal;
using Direction = ScreenTweens::EnumTweenDirection;
using Action = Engine::Delegate<void()>;

class ChestStandIns : public ::testing::Test {
 protected:
  void SetUp() override { back = Engine::GameObject::Create("Back")->AddComponent<VARNBackButtonManager>(); }
  // The exit test ends with the input switched off, so it is switched on again here while the host
  // still exists.
  void TearDown() override {
    SharedManager::EnableUiInput();
  }
  bool InputOn() { return Engine::UIManager::Install(host.GetRuntime()).InputEnabled(); }
  // A chest opening screen as its template pairs it.
  ChestOpenPopupController* ChestOpen() {
    // Controller and tweens sit on one object but do not find each other here; the link is set by
    // hand, and the tests start every entrance and exit through it.
    Engine::GameObject* object = Engine::GameObject::Create("ChestOpen");
    auto* controller = object->AddComponent<ChestOpenPopupController>();
    controller->tweensController = object->AddComponent<ChestOpenPopupTweens>();
    return controller;
  }

  // Declared before the core that is built on it, so it is also destroyed after it. Frames last
  // 0.05 seconds: 1.1 seconds are 22 of them.
  Engine::TestHost host{{.frameTime = 0.05f}};
  // The reward level lives in the save, which ends with this core.
  Quenthal::Testing::CloudSaveCore cloud{host};
  VARNBackButtonManager* back = nullptr;
};

TEST_F(ChestStandIns, ChestsGetTheirBannerAndTheChestOpeningItsLevelAndKind) {
  // A level of 0 means "take the saved reward level", and other levels are kept. With 23 saved,
  // the Big chest's 0 becomes 23, while the Regular chest's 5 and the Sponsor chest's 1 stay.
  struct Case {
    EnumChestType chest;
    bool champions;
    int32_t level;
    EnumChestType expectedKind;
    int32_t expectedLevel;
    const char* banner;
  };
  // Has to be saved before PrepareChest, which reads it for the rows with level 0.
  Quenthal::Testing::SetRewardLevel(23);
  const Case cases[] = {
      {EnumChestType::Regular, false, 5, EnumChestType::Regular, 5, "ID_REGULARBOX"},
      {EnumChestType::Big, false, 0, EnumChestType::Big, 23, "ID_BIGBOX"},
      {EnumChestType::Sponsor, false, 1, EnumChestType::Sponsor, 1, "ID_SPONSOREDBOX"},
      {EnumChestType::Grand, false, 1, EnumChestType::Grand, 1, "ID_GRANDBOX"},
      {EnumChestType::Sparking, false, 1, EnumChestType::Sparking, 1, "ID_SPARKINGBOX"},
      {EnumChestType::Boss, true, 0, EnumChestType::ChampionsChest, 23, "ID_BOSSBOX"},
      {EnumChestType::Boss, false, 0, EnumChestType::Boss, 23, "ID_BOSSBOX"},
  };
  // One screen serves all the rows, so each PrepareChest must overwrite what the last one left.
  // The final row proves it: after the champions chest, a plain Boss is a Boss again.
  auto* open = ChestOpen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.banner);
    open->PrepareChest(c.chest, {}, true, false, c.champions, c.level);
    EXPECT_EQ(open->currentChestType, c.expectedKind);
    EXPECT_EQ(open->currentArenaLevel, c.expectedLevel);
    EXPECT_TRUE(open->isBought);
    EXPECT_FALSE(open->isFromGame);
    EXPECT_EQ(open->isChampionsChest, c.champions);
    // The champions flag wins over the chest's own banner, so the champions row expects
    // ID_CHAMPIONSCHEST and not its ID_BOSSBOX.
    EXPECT_EQ(open->bannerName, c.champions ? "ID_CHAMPIONSCHEST" : c.banner);
  }
}

TEST_F(ChestStandIns, TheChestEntranceGivesBackWhatItsRequestHeldThenRunsTheCallbackOnce) {
  // The presenting step's lock, and a chained chest's besides; a lock of
  // someone else's stays.
  for (const int32_t requestLocks : {1, 2}) {
    SCOPED_TRACE(requestLocks);
    auto* open = ChestOpen();
    EXPECT_EQ(ChestOpenPopupController::instance(), open);
    auto* popup = open->GetGameObject()->AddComponent<PopupController>();
    int callbacks = 0;
    open->PrepareChest(EnumChestType::Regular, Action([&] { ++callbacks; }), false, true, false, 4);
    // The lock of someone else. With two request locks the counter stands at 1 + 2 = 3 and must
    // come back to 1, not to 0.
    back->Lock();
    std::vector<Engine::LockToken> held;
    for (int i = 0; i < requestLocks; ++i) held.push_back(VARNBackButtonManager::Hold("chest request"));
    // The tokens are moved into the popup, which from here on decides when they are released.
    popup->HoldEntranceLocks(std::move(held));
    open->tweensController->TweenPopup(Direction::In);
    // The input goes off with the call itself, before a frame has run.
    EXPECT_FALSE(InputOn());
    host.Step();
    EXPECT_FALSE(open->readyToOpen);
    EXPECT_EQ(callbacks, 0);
    // The entrance ends with the tap label's, a second in.
    host.StepSeconds(1.1);
    EXPECT_TRUE(open->readyToOpen);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(back->LockCounter(), 1);
    EXPECT_TRUE(InputOn());
    // A second entrance has no callback left to run, nor locks to give.
    open->tweensController->TweenPopup(Direction::In);
    host.StepSeconds(1.1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(back->LockCounter(), 1);
    // Clears the foreign lock, so the second round starts from 0 as the first did.
    back->ForceUnlock();
    Engine::Object::Destroy(open->GetGameObject());
    // The destruction takes effect with a frame; only then is the shared instance empty and free
    // for the next round's screen.
    host.Step();
    EXPECT_EQ(ChestOpenPopupController::instance(), nullptr);
  }
}

// The exit leaves the back button's locks alone: the one taken here is neither released nor joined
// by another.
TEST_F(ChestStandIns, TheChestExitOnlySwitchesInputOff) {
  auto* open = ChestOpen();
  back->Lock();
  open->tweensController->TweenPopup(Direction::Out);
  host.StepSeconds(0.5);
  EXPECT_FALSE(InputOn());
  EXPECT_EQ(back->LockCounter(), 1);
  EXPECT_FALSE(open->readyToOpen);
}

TEST_F(ChestStandIns, TheChestProgressWidgetGoesPlainBeforeASceneChange) {
  Engine::GameObject* object = Engine::GameObject::Create("ChestProgressMini");
  auto* mini = object->AddComponent<UIChestProgressMini>();
  EXPECT_EQ(UIChestProgressMini::Instance(), mini);
  Engine::GameObject* container = Engine::GameObject::Create("Container", object->GetTransform());
  auto* button = Engine::GameObject::Create("Button", object->GetTransform())->AddComponent<Engine::UIItem>();
  // The widget's parts are assigned by hand, as no template fills them in.
  mini->containerRefillInfo = container;
  mini->buttonChestOpen = button;
  // Another widget's tween plays on.
  float mine = 0, other = 0;
  Engine::Tweens::To([&] { return mine; }, [&](float v) { mine = v; }, 1.0f, 1.0f).SetId(mini->TweensId());
  Engine::Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetId("UIChestProgressMini");
  // One frame of 0.05 seconds leaves both one-second tweens in the middle of their run, so there
  // is something to stop.
  host.Step();

  mini->PrepareMainModeIndependent();
  EXPECT_FALSE(container->ActiveSelf());
  EXPECT_FALSE(button->Enabled());
  // The widget stops tweens by its own id, which differs from its plain type name; the tween filed
  // under that name therefore goes on.
  EXPECT_FALSE(Engine::Tweens::IsTweening(mini->TweensId()));
  EXPECT_TRUE(Engine::Tweens::IsTweening("UIChestProgressMini"));
  // The surviving tween writes into a local of this test and has to end before that local does.
  Engine::Tweens::KillAll();

  Engine::Object::Destroy(object);
  host.Step();
  EXPECT_EQ(UIChestProgressMini::Instance(), nullptr);
}

}  // namespace

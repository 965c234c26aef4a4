/*
 * Runs the idle overlay and the light ray fan on a test host whose clock moves in steps of 0.05 s.
 * For the overlay, scripted touches, fake remote parameters and a settable scene name feed the
 * controller, and the tests read back the dimmer sprite, its hit area and the controller's idle
 * time. The switch and the threshold are written before the controller is created, and a scripted
 * touch takes effect when the host steps. The fan is filled while it is inactive and starts when
 * it is activated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/PvpSessionStandIn.h"
#include "app/scenes/VARNScenesManager.h"
#include "screens/hub/IdleOverlayController.h"
#include "app/widgets/UILightRaysAnimation.h"
#include "core/Core.h"
#include "data/gamehost/GameHostClient.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIHitArea.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "screens/clans/ClansViewManager.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Engine::GameObject;
using namespace Quenthal;

// ---------------------------------------------------------------- idle overlay

class IdleOverlay : public ::testing::Test {
 protected:
  IdleOverlay() {
    Engine::InputSystem::Install(host.GetRuntime()).SetSource(input);
    scenes = GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
    // This name stands for the hub, where the idle time grows; a test leaves the hub by changing
    // it.
    scenes->currentSceneName = "Main_Scene";
    GameObject* dimmer = GameObject::Create("Overlay");
    overlay = dimmer->AddComponent<Engine::Sprite>();
    area = dimmer->AddComponent<Engine::UIHitArea>();
    area->SetSize({0, 0, 1});
    dimmer->SetActive(false);
  }
  // One test pauses the game through the static time scale. Putting it back here keeps the pause
  // from later tests, even when a failed assertion ended that test early.
  ~IdleOverlay() override { Engine::Time::SetTimeScale(1); }

  // A null threshold leaves the key unset, so that the controller falls back to its default. The
  // overlay is assigned before the step, so it is there in the controller's first frame.
  IdleOverlayController* Controller(bool enabled, const char* threshold) {
    if (enabled) remote.remote[IdleOverlayController::EnabledKey] = "true";
    if (threshold) remote.remote[IdleOverlayController::TimeToIdleKey] = threshold;
    auto* controller = GameObject::Create("Idle")->AddComponent<IdleOverlayController>();
    controller->Overlay = overlay;
    host.Step();
    return controller;
  }
  // Press and release are two input frames, so it takes two host steps to play them both.
  void Touch() {
    input->AddFrame([](Engine::InputScript& s) { s.PressMouse(0); });
    input->AddFrame([](Engine::InputScript& s) { s.ReleaseMouse(0); });
    host.Step(2);
  }
  bool Shown() const { return overlay->GetGameObject()->ActiveSelf(); }

  Engine::TestHost host{{.frameTime = 0.05f}};
  Testing::ShippedCoreHost core{host};
  Testing::RemoteParametersFake remote;
  std::shared_ptr<Engine::InputScript> input = std::make_shared<Engine::InputScript>();
  VARNScenesManager* scenes = nullptr;
  Engine::Sprite* overlay = nullptr;
  Engine::UIHitArea* area = nullptr;
};

// Counts session validations while it lives. The delegate captures this object, so the counter has
// to stay where it was built and must leave the event before it dies.
class ValidationCounter {
 public:
  ValidationCounter() {
    client = Orvandel::Core::GetService<Orvandel::GameHost::GameHostClient>();
    if (client) client->WillValidateSession() += counter;
  }
  ~ValidationCounter() {
    if (client) client->WillValidateSession() -= counter;
  }
  Orvandel::GameHost::GameHostClient* client = nullptr;
  int count = 0;
  Engine::Delegate<void()> counter = [this] { ++count; };
};

TEST_F(IdleOverlay, WithTheSwitchOffNothingEverShowsAndTouchesAreIgnored) {
  ASSERT_TRUE(core.Started());
  ValidationCounter validations;
  ASSERT_NE(validations.client, nullptr);
  IdleOverlayController* idle = Controller(false, "1");
  // Five times the threshold of 1 s, so a controller that ignored the switch would have shown the
  // overlay by now.
  host.StepSeconds(5);
  EXPECT_FALSE(Shown());
  idle->ToggleOverlay(true);
  EXPECT_FALSE(Shown()) << "showing by hand does nothing either";
  Touch();
  idle->Hide();
  EXPECT_EQ(validations.count, 0);
}

TEST_F(IdleOverlay, ShowsAfterTheRemoteThresholdInSecondsAndTheNextTouchLiftsItAndRevalidates) {
  ASSERT_TRUE(core.Started());
  IdleOverlayController* idle = Controller(true, "60");
  EXPECT_FLOAT_EQ(idle->_idleTimeToOverlay, 60);
  // The two waits lie on either side of the threshold: 59.5 s is too early, 60.5 s is past it.
  host.StepSeconds(59.5f);
  EXPECT_FALSE(Shown());
  host.StepSeconds(1);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(area->Size(), (Engine::Vector3{5000, 5000, 1})) << "catches every touch";
  host.StepSeconds(2.2f);
  EXPECT_NEAR(overlay->Alpha(), 0.8f, 1e-4f);

  // Created after the overlay is up, so what it counts comes from the touch.
  ValidationCounter validations;
  input->AddFrame([](Engine::InputScript& s) { s.PressMouse(0); });
  input->AddFrame([](Engine::InputScript& s) { s.ReleaseMouse(0); });
  // One step plays the press alone, and that is enough to end the idle state and validate; the
  // release follows in the next wait and must not validate again.
  host.Step();
  EXPECT_FALSE(idle->_isWhileIdle);
  EXPECT_EQ(validations.count, 1);
  host.StepSeconds(0.15f);
  EXPECT_FALSE(Shown()) << "faded out within 0.1 s";
  EXPECT_FLOAT_EQ(overlay->Alpha(), 0);
  EXPECT_EQ(area->Size(), (Engine::Vector3{0, 0, 1}));
  EXPECT_LT(idle->_idleTime, 1) << "the touch started the count again";
  EXPECT_EQ(validations.count, 1);
}

TEST_F(IdleOverlay, TheDefaultThresholdIsTakenAsSeconds) {
  IdleOverlayController* idle = Controller(true, nullptr);
  EXPECT_FLOAT_EQ(idle->_idleTimeToOverlay, 120000);
}

TEST_F(IdleOverlay, OutsideTheHubOnlyAPausedGameCountsTouchesAndTheTimeStandsStill) {
  IdleOverlayController* idle = Controller(true, "60");
  scenes->currentSceneName = "FightScene";
  idle->_idleTime = 0;
  host.StepSeconds(2);
  EXPECT_EQ(idle->_idleTime, 0) << "running outside the hub: the watch rests";

  Engine::Time::SetTimeScale(0);
  idle->_idleTime = 30;
  idle->ToggleOverlay(true);
  // A tween on scaled time would stand still here, and so does the idle time: it keeps the 30 it
  // was given.
  host.StepSeconds(2);
  EXPECT_EQ(idle->_idleTime, 30) << "paused: no game time passes";
  Touch();
  EXPECT_EQ(idle->_idleTime, 0);
  host.StepSeconds(0.2f);
  EXPECT_FALSE(Shown()) << "the fades run on unscaled time";
}

TEST_F(IdleOverlay, TheClanPanelAndTheOpponentSearchStopTheWatch) {
  IdleOverlayController* idle = Controller(true, "60");
  auto* clans = GameObject::Create("Clans")->AddComponent<ClansViewManager>();
  Testing::PvpSessionStandIn pvp;
  struct Case {
    bool clanOpen, searching, rests;
  };
  // The last row is the control: with neither in the way, the same watch must grow and reset
  // again.
  for (const Case c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.clanOpen << c.searching);
    c.clanOpen ? clans->Show() : clans->Hide();
    pvp.search->isVisible = c.searching;
    // Ten is a marker value. A running watch reaches about 11 after the second below, and a
    // resting one still holds exactly 10.
    idle->_idleTime = 10;
    host.StepSeconds(1);
    EXPECT_EQ(idle->_idleTime == 10, c.rests) << "no growth";
    idle->_idleTime = 10;
    Touch();
    // A reset watch can regain at most about 0.1 s during the two steps of the touch, so 10 or
    // more means that no reset took place.
    EXPECT_EQ(idle->_idleTime >= 10, c.rests) << "no reset";
  }
}

TEST_F(IdleOverlay, GoingToTheBackgroundAndBackResetsTheIdleTime) {
  IdleOverlayController* idle = Controller(true, "60");
  host.StepSeconds(30);
  host.GetRuntime().SetPaused(true);
  // Read without a step in between: the reset belongs to the pause call itself, and the return
  // below resets again.
  EXPECT_EQ(idle->_idleTime, 0);
  host.StepSeconds(1);
  host.GetRuntime().SetPaused(false);
  EXPECT_EQ(idle->_idleTime, 0);
}

TEST_F(IdleOverlay, ALateEndOfTheHidingFadeNeverSwitchesOffAShownOverlay) {
  IdleOverlayController* idle = Controller(true, "60");
  idle->ToggleOverlay(true);
  // The three calls share one frame, so the hiding fade is still pending when the overlay is shown
  // again. Its end would switch the object off if the last call did not cancel or outrank it.
  idle->ToggleOverlay(false);
  idle->ToggleOverlay(true);
  host.StepSeconds(0.5f);
  EXPECT_TRUE(Shown());
  EXPECT_GT(overlay->Alpha(), 0);
}

// ---------------------------------------------------------------- light rays

TEST(LightRays, SixRaysTurnByTwentyDegreesACycleAndTheSixthNeverShows) {
  Engine::TestHost host{{.frameTime = 0.05f}};
  GameObject* fan = GameObject::Create("Fan");
  // The fan stays inactive while the list fills, so that the animation finds the six rays when it
  // is enabled.
  fan->SetActive(false);
  auto* rays = fan->AddComponent<UILightRaysAnimation>();
  std::vector<Engine::Sprite*> sprites;
  for (int i = 0; i < 6; ++i) {
    GameObject* ray = GameObject::Create("Ray", fan->GetTransform());
    sprites.push_back(ray->AddComponent<Engine::Sprite>());
    rays->allRays.push_back(ray->GetTransform());
  }
  fan->SetActive(true);
  auto angles = [&] {
    std::vector<float> out;
    // Rounded to hundredths, which lets the whole list be compared exactly despite float noise.
    for (auto& ray : rays->allRays) out.push_back(std::round(ray->LocalEulerZ() * 100) / 100);
    return out;
  };
  // Ray i starts at 90 - 20 * i degrees, so the sixth stands at 90 - 100 = -10.
  EXPECT_EQ(angles(), (std::vector<float>{90, 70, 50, 30, 10, -10}));
  EXPECT_EQ(sprites[0]->Alpha(), 0);
  EXPECT_NEAR(sprites[4]->Alpha(), 200 / 255.0f, 1e-6f);
  host.StepSeconds(0.5f);
  EXPECT_EQ(sprites[0]->Alpha(), 0) << "the first ray waits 0.6 s";
  host.StepSeconds(1.2f);
  EXPECT_NEAR(sprites[0]->Alpha(), 200 / 255.0f, 1e-3f);
  EXPECT_NEAR(sprites[4]->Alpha(), 200 / 255.0f, 1e-3f) << "the second-to-last waits until 2.4 s";
  // 3.45 s in total: the fifth ray began to fade after 2.4 s and is clear by now.
  host.StepSeconds(1.75f);
  EXPECT_NEAR(sprites[4]->Alpha(), 0, 1e-3f);
  host.StepSeconds(0.5f);  // past the cycle's end: the next cycle started again at the top
  const std::vector<float> now = angles();
  // A turn of 20 degrees takes the first ray from 90 towards 70, so an angle above 85 means that a
  // new cycle has begun.
  EXPECT_GT(now[0], 85);
  EXPECT_LE(now[0], 90);
  EXPECT_EQ(sprites[5]->Alpha(), 0);

  fan->SetActive(false);
  EXPECT_FALSE(Engine::Tweens::IsTweening(UILightRaysAnimation::TweenTag));
}

}  // namespace

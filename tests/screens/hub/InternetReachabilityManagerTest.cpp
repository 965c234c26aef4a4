/*
 * Plays network changes against the connectivity monitor and checks its answers, its warning mark
 * and the services that react to it. A check started by hand or by the poll ends with the frame;
 * its answer is written to the monitor, which then raises the status event and animates the mark.
 * Listeners keep the answers they hear in a vector, so one comparison proves both their values and
 * their number. Stopping only sets a flag that the poll routine sees after its 3 s wait, and
 * several tests depend on that delay.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/StandInRecorders.h"

namespace PopupTests {
namespace {

using Engine::NetworkReachability;
using Quenthal::InternetReachabilityManager;
using Quenthal::SharedManager;
using Monitor = InternetReachabilityManager;

// Adds a monitor with its mark and a free packs recorder to the popup fixture, whose popups are
// needed to see which one the monitor closes. The tests start with a network present unless they
// change it.
class ConnectivityMonitor : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
    packs = Engine::GameObject::Create("FreePacks")->AddComponent<Quenthal::Testing::RecordingFreePacksManager>();
    Engine::GameObject* object = Engine::GameObject::Create("Monitor");
    Engine::GameObject* mark = Engine::GameObject::Create("Mark", object->GetTransform());
    indicator = mark->AddComponent<Engine::Sprite>();
    // Set before the monitor awakes, as the scene's content sets it.
    object->SetActive(false);
    monitor = object->AddComponent<Monitor>();
    monitor->noInternetIndicator = indicator;
    object->SetActive(true);
  }
  void TearDown() override {
    // The simulated reachability and the time scale are set through static calls, so they are put
    // back before the base fixture is taken down.
    Engine::Device::SetInternetReachability(std::nullopt);
    Engine::Time::SetTimeScale(1);
    PopupFixture::TearDown();
  }

  static void SetNetwork(NetworkReachability reachability) { Engine::Device::SetInternetReachability(reachability); }
  // A callback that keeps every answer it hears.
  Monitor::StatusCallback Listener(std::vector<bool>& heard) {
    // The vector is captured by reference, so it must live as long as the callback stays
    // subscribed.
    return Monitor::StatusCallback([&heard](bool connected) { heard.push_back(connected); });
  }
  bool Shown() const { return indicator->GetGameObject()->ActiveSelf(); }
  float Scale() const { return indicator->GetTransform()->LocalScale().x; }
  // Starts the monitor and lets its first check end (it waits for the end
  // of the frame it starts in).
  void Start(std::vector<bool>& heard) {
    monitor->StartCheck(Listener(heard));
    Step();
  }

  Monitor* monitor = nullptr;
  Engine::Sprite* indicator = nullptr;
  Quenthal::Testing::RecordingFreePacksManager* packs = nullptr;
};

// The network is up at this point, yet the answer is offline: the monitor reports the result of
// its last check, not the device's state, and no check has run.
TEST_F(ConnectivityMonitor, ACreatedMonitorAnswersOfflineWithItsMarkHidden) {
  EXPECT_EQ(Monitor::Instance(), monitor);
  EXPECT_FALSE(monitor->connectedToInternet());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(monitor->monitorIsActivated);
  EXPECT_FALSE(monitor->checkConnectionInProgress);
}

TEST_F(ConnectivityMonitor, MobileDataAndALocalNetworkAreOnlineNoNetworkIsNot) {
  const struct {
    NetworkReachability reachability;
    bool online;
  } cases[] = {
      {NetworkReachability::NotReachable, false},
      {NetworkReachability::ReachableViaCarrierDataNetwork, true},
      {NetworkReachability::ReachableViaLocalAreaNetwork, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reachability));
    SetNetwork(c.reachability);
    EXPECT_EQ(Monitor::GetNetworkReachability(), c.online);
    // The static query reads the device at once, while the monitor's own answer changes only when
    // the check ends. The progress flag is therefore true before the step and false after it.
    monitor->CheckNow();
    EXPECT_TRUE(monitor->checkConnectionInProgress);
    Step();
    EXPECT_FALSE(monitor->checkConnectionInProgress);
    EXPECT_EQ(monitor->connectedToInternet(), c.online);
  }
}

TEST_F(ConnectivityMonitor, StartedWithoutANetworkItAnswersOfflineAndShowsTheMark) {
  SetNetwork(NetworkReachability::NotReachable);
  std::vector<bool> heard;
  monitor->StartCheck(Listener(heard));
  EXPECT_TRUE(monitor->monitorIsActivated);
  EXPECT_TRUE(heard.empty()) << "the check waits for the end of the frame";
  Step();
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_FALSE(monitor->connectedToInternet());
  EXPECT_TRUE(Shown());
  // The free packs are asked to load only on an online answer.
  EXPECT_TRUE(packs->loads.empty());
}

// The mark fades in (alpha by 0.2 s, scale by 0.3 s), blinks in 4 s cycles
// while the network is away, and fades out when a poll finds it back; the
// free packs reload their time and the no-internet popup on top goes.
TEST_F(ConnectivityMonitor, ALostNetworkBlinksTheMarkUntilAPollFindsItBack) {
  std::vector<bool> heard;
  Start(heard);
  ASSERT_EQ(heard, std::vector<bool>{true});
  EXPECT_EQ(packs->loads, std::vector<bool>{false});
  // Even an online first answer plays the fade out on the mark. 0.35 s is enough for it to finish
  // and hide the object.
  StepSeconds(0.35);
  EXPECT_FLOAT_EQ(indicator->Alpha(), 0);
  EXPECT_FLOAT_EQ(Scale(), 0);
  EXPECT_FALSE(Shown());

  SetNetwork(NetworkReachability::NotReachable);
  ASSERT_TRUE(host.RunUntil([&] { return heard.size() == 2; }, 80)) << "the next poll, within 3 s";
  EXPECT_EQ(heard.back(), false);
  EXPECT_TRUE(Shown());
  StepSeconds(0.1);
  EXPECT_GT(indicator->Alpha(), 0);
  EXPECT_LT(indicator->Alpha(), 1);
  // At 0.2 s the alpha has arrived while the scale, which takes 0.3 s, is still growing.
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(indicator->Alpha(), 1);
  EXPECT_LT(Scale(), 1);
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(Scale(), 1);
  // Blinking: dimmest and smallest 2 s into a cycle, full again at 4 s. The
  // loop begins in the frame after the fade in ends: allow one frame's move.
  const float alphaFrame = 0.4f / 2 * kFrame + 1e-4f, scaleFrame = 0.2f / 2 * kFrame + 1e-4f;
  // At the low point the alpha is 1 - 0.4 = 0.6 and the scale 1 - 0.2 = 0.8. The tolerance is what
  // each value travels in one frame, 0.4 or 0.2 over 2 s, plus a little for rounding.
  StepSeconds(2);
  EXPECT_NEAR(indicator->Alpha(), 0.6f, alphaFrame);
  EXPECT_NEAR(Scale(), 0.8f, scaleFrame);
  StepSeconds(2);
  EXPECT_NEAR(indicator->Alpha(), 1, alphaFrame);
  EXPECT_NEAR(Scale(), 1, scaleFrame);
  // One second into the second cycle is halfway to the low point: 0.8 lies between 1 and 0.6, and
  // 0.9 between 1 and 0.8.
  StepSeconds(1);
  EXPECT_NEAR(indicator->Alpha(), 0.8f, alphaFrame) << "the next cycle";
  EXPECT_NEAR(Scale(), 0.9f, scaleFrame);
  EXPECT_EQ(heard.size(), 2u) << "polls that find nothing new stay quiet";

  // The popup is opened while the network is away and must be in front, as the monitor looks only
  // at the top popup when the network returns.
  popups->ShowNoInternetInformationPopup({}, {});
  Settle();
  ASSERT_EQ(Front()->Type, EnumPopup::NoInternet);
  SetNetwork(NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(host.RunUntil([&] { return heard.size() == 3; }, 80));
  EXPECT_EQ(heard.back(), true);
  EXPECT_EQ(packs->loads, (std::vector<bool>{false, false}));
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(indicator->Alpha(), 0);
  EXPECT_FLOAT_EQ(Scale(), 0);
  Step();
  EXPECT_FALSE(Shown()) << "hidden as the fade out ends";
  // The blinking is an endless tween found by its name. If it outlived the fade out, it would go
  // on changing the alpha and scale of a hidden mark.
  EXPECT_FALSE(Engine::Tweens::IsTweening("internetIndicatorLoop"));
  Settle();
  StepSeconds(0.5);
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
}

TEST_F(ConnectivityMonitor, OnlyAPopupOfNoInternetOnTopIsHidden) {
  std::vector<bool> heard;
  // An information popup takes the top place here, so the online answer finds a popup it must
  // leave open.
  Info("other");
  Settle();
  monitor->CheckNow(Listener(heard));
  Step();
  ASSERT_EQ(heard, std::vector<bool>{true});
  Settle();
  StepSeconds(0.5);
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1);
  EXPECT_EQ(Front()->Type, EnumPopup::Information);
}

// A forced check writes its answer even when nothing changed: the event is
// raised again and the mark's animation starts over.
TEST_F(ConnectivityMonitor, AForcedCheckRaisesAgainAnUnforcedOneOnlyOnAChange) {
  for (NetworkReachability network : {NetworkReachability::ReachableViaLocalAreaNetwork,
                                      NetworkReachability::NotReachable}) {
    const bool online = network != NetworkReachability::NotReachable;
    SCOPED_TRACE(online);
    SetNetwork(network);
    std::vector<bool> heard;
    monitor->CheckNow(Listener(heard));
    Step();
    ASSERT_EQ(heard, std::vector<bool>{online});
    // Lets the first animation run out. Only then does a running tween at the end of the round
    // prove that the forced check started a new one.
    StepSeconds(0.5);
    EXPECT_FALSE(Engine::Tweens::IsTweening(online ? "internetIndicatorOut" : "internetIndicatorIn"));

    monitor->StartCheck();
    Step();
    EXPECT_EQ(heard.size(), 2u) << "the poll's first check is forced";
    // 3.2 s covers one poll interval, so at least one unforced check has run without raising the
    // event.
    StepSeconds(3.2);
    EXPECT_EQ(heard.size(), 2u) << "an unforced poll finds nothing new";
    monitor->CheckNow();
    Step();
    EXPECT_EQ(heard, (std::vector<bool>(3, online)));
    EXPECT_TRUE(Engine::Tweens::IsTweening(online ? "internetIndicatorOut" : "internetIndicatorIn"));
    monitor->StopCheck(Listener(heard));
    // The poll routine must have ended before the next round, because a start during the stop's
    // wait would only subscribe and no forced check would follow.
    StepSeconds(3.2);
    ASSERT_FALSE(monitor->monitorIsActivated);
    // The vector of this round is about to go out of scope, and the subscribed callbacks still
    // refer to it.
    monitor->OnConnectionStatusChange.Clear();
  }
}

TEST_F(ConnectivityMonitor, AStopWithoutANetworkAnswersOnlineAndKeepsThatAnswer) {
  SetNetwork(NetworkReachability::NotReachable);
  std::vector<bool> heard;
  Start(heard);
  StepSeconds(1);
  ASSERT_TRUE(Shown());
  // The stop itself hides the mark and writes an online answer without asking the device, although
  // the network is still away. The routine is in its wait and ends only when that is over.
  monitor->StopCheck();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(monitor->breakMonitorSystem);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_TRUE(monitor->connectedToInternet());
  EXPECT_TRUE(monitor->monitorIsActivated) << "the routine ends after its wait";
  StepSeconds(3.2);
  EXPECT_FALSE(monitor->monitorIsActivated);
  EXPECT_EQ(heard, (std::vector<bool>{false, true})) << "no check after the stop";
  EXPECT_TRUE(monitor->connectedToInternet());
  EXPECT_FALSE(Shown());
  // Two more poll intervals pass in silence, so the ended routine has not been replaced.
  StepSeconds(6);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ConnectivityMonitor, AStopRemovesItsCallbackFromTheEvent) {
  std::vector<bool> kept, removed;
  Start(kept);
  // Kept in a variable because the stop must be given the same callback that was subscribed.
  auto callback = Listener(removed);
  monitor->CheckNow(callback);
  Step();
  monitor->StopCheck(callback);
  EXPECT_EQ(removed, std::vector<bool>{true}) << "removed before the stop's answer";
  // The three answers come from the start's forced check, the check by hand and the stop. The
  // removed callback was subscribed for the second of them only.
  EXPECT_EQ(kept, (std::vector<bool>{true, true, true})) << "the start's callback stays and hears the stop";
}

// While the routine runs, a start adds its callback and nothing else, so the new listener hears
// nothing until the next change.
TEST_F(ConnectivityMonitor, ASecondStartOnlySubscribes) {
  std::vector<bool> first, second;
  Start(first);
  monitor->StartCheck(Listener(second));
  Step();
  EXPECT_EQ(first, std::vector<bool>{true}) << "no second poll routine, no second forced check";
  EXPECT_TRUE(second.empty());
  SetNetwork(NetworkReachability::NotReachable);
  StepSeconds(3.2);
  EXPECT_EQ(first, (std::vector<bool>{true, false}));
  EXPECT_EQ(second, std::vector<bool>{false});
}

TEST_F(ConnectivityMonitor, AStartWithinTheStopsWaitLeavesTheMonitorStopped) {
  std::vector<bool> heard, late;
  Start(heard);
  StepSeconds(1);
  monitor->StopCheck();
  // The routine still counts as active here, so this start only subscribes and does not take back
  // the stop.
  monitor->StartCheck(Listener(late));
  EXPECT_TRUE(monitor->breakMonitorSystem);
  // 1 s and 2.2 s make 3.2 s since the first start, past the end of the routine's wait.
  StepSeconds(2.2);
  EXPECT_FALSE(monitor->monitorIsActivated);
  SetNetwork(NetworkReachability::NotReachable);
  StepSeconds(6.5);
  EXPECT_TRUE(late.empty()) << "nothing polls any more";
  EXPECT_TRUE(monitor->connectedToInternet());

  // With the routine ended, a start clears the break flag and polls again. Its forced check
  // reaches the callback added during the wait.
  monitor->StartCheck();
  EXPECT_FALSE(monitor->breakMonitorSystem);
  Step();
  EXPECT_EQ(late, std::vector<bool>{false}) << "the callback stayed subscribed";
}

TEST_F(ConnectivityMonitor, OfflineGameModeIgnoresStartStopAndCheck) {
  SetNetwork(NetworkReachability::NotReachable);
  SharedManager::IsOfflineGameMode = true;
  std::vector<bool> heard;
  // Offline mode is tested before a callback is subscribed, so the event stays empty and neither
  // listener could be called later.
  monitor->StartCheck(Listener(heard));
  monitor->CheckNow(Listener(heard));
  monitor->StopCheck();
  StepSeconds(4);
  EXPECT_FALSE(monitor->monitorIsActivated);
  EXPECT_FALSE(monitor->checkConnectionInProgress);
  EXPECT_FALSE(monitor->breakMonitorSystem);
  EXPECT_TRUE(monitor->OnConnectionStatusChange.Empty());
  EXPECT_TRUE(heard.empty());
  // A write still animates, but the mark never shows in offline play.
  monitor->connectedToInternet(false);
  StepSeconds(0.5);
  EXPECT_FALSE(Shown());
  monitor->EnableIndicator();
  EXPECT_FALSE(Shown());
}

TEST_F(ConnectivityMonitor, PollsKeepThreeSecondsOfRealTimeAtTimeScaleZero) {
  std::vector<bool> heard;
  Start(heard);
  Engine::Time::SetTimeScale(0);
  SetNetwork(NetworkReachability::NotReachable);
  // Game time stands still, so the poll can only come from real time. 2.8 s lies before the 3 s
  // limit, and the next 0.4 s cross it.
  StepSeconds(2.8);
  EXPECT_EQ(heard.size(), 1u) << "not before the 3 s";
  StepSeconds(0.4);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  SetNetwork(NetworkReachability::ReachableViaCarrierDataNetwork);
  StepSeconds(3);
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
}

TEST_F(ConnectivityMonitor, TheIndicatorCallsShowAndHideTheMarksObject) {
  monitor->EnableIndicator();
  EXPECT_TRUE(Shown());
  monitor->DisableIndicator();
  EXPECT_FALSE(Shown());
  std::vector<bool> heard;
  monitor->OnConnectionStatusChange.Add(Listener(heard));
  // A failure reported from outside takes the same way as a failed check: listeners hear false and
  // the mark appears.
  monitor->OnInternetFail();
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_TRUE(Shown());
}

// Calls the free packs directly, without the monitor, to show that they test the network
// themselves: the first of the two calls records nothing.
TEST_F(ConnectivityMonitor, TheFreePacksReloadTheirTimeOnlyWithANetwork) {
  for (NetworkReachability network : {NetworkReachability::NotReachable,
                                      NetworkReachability::ReachableViaCarrierDataNetwork}) {
    SetNetwork(network);
    packs->TryLoadLastUpdateTime();
  }
  EXPECT_EQ(packs->loads, std::vector<bool>{false}) << "one load, with fake time off";
}

}  // namespace
}  // namespace PopupTests

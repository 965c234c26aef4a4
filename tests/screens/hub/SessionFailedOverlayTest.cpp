// The overlay of failed starts: the core's time-out, the game-host and data
// service events it follows, its texts and connectivity check, its show and
// hide, offline play, and what it gives back (paused tweens, the monitor's
// handler) when it hides or goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "core/Core.h"
#include "core/localization/TextMeshOutline.h"
#include "data/gamehost/GameHostClient.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/device/Device.h"
#include "engine/device/NetworkReachability.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/hub/MainMenuTweens.h"
#include "tests/screens/hub/HubScreenFixture.h"
#include "screens/hub/SessionFailedIndicatorController.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Orvandel::GameHost::GameHostClient;
using Orvandel::Localization::TextMeshOutline;
using Quenthal::InternetReachabilityManager;
using Quenthal::SessionFailedIndicatorController;
using Quenthal::SharedManager;
using Quenthal::Testing::CloudSaveFake;

// What the label holds when the frame is drawn: late updates run just before.
struct DrawnText : Engine::Behaviour {
  // A handle rather than a pointer: it reads as null once the label is destroyed, and the probe
  // then keeps the last text it saw.
  Engine::Handle<TextMeshOutline> label;
  std::string drawn;
  // Applies the label's own choice: the direct text if that is switched on, otherwise the key.
  // Sampling inside the frame catches a text that is set and replaced again before the test gets
  // to look.
  void LateUpdate() override {
    if (TextMeshOutline* l = label.Get())
      drawn = l->labelController.useNonLocalizedTextInput ? l->labelController.nonLocalizedText
                                                          : l->LocalizedStringKey();
  }
};

// The text expected when the remote values hold no maintenance message of their own.
constexpr const char* kDefaultMaintenance = "The server is under maintenance, please come back later.";

// The core is not started by this fixture, since many tests are about its absence. A test calls
// StartCore or StartServices at the moment it wants the core ready, and Build before or after
// that. Until then the overlay's 8 second time-out is running.
class SessionFailedOverlay : public Quenthal::Testing::CloudSaveFixture {
 protected:
  // Gone while the core still runs, as in the game; the tweens they made
  // end with them.
  void TearDown() override {
    // Objects a test has already destroyed read as null through their handles and are skipped.
    for (auto& object : made)
      if (object) Engine::Object::Destroy(object.Get());
    // The frame carries out the destruction while the core's services still exist, so the overlay
    // can take its handlers off them.
    host->Step();
    // Drops the reachability a test may have forced. The setting belongs to the device, not to the
    // fixture, and would carry over into the next test.
    Engine::Device::SetInternetReachability(std::nullopt);
    CloudSaveFixture::TearDown();
  }
  // Root objects made here are destroyed in TearDown. Children need no entry, as they go with
  // their parent.
  Engine::GameObject* Make(const char* name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    made.emplace_back(object);
    return object;
  }

  // The core with the cloud-save fake and its game-host client, whose events
  // the tests raise themselves.
  void StartServices() {
    StartCore();
    client = Orvandel::Core::GetService<GameHostClient>();
    // This assertion ends StartServices alone; the calling test carries on after it.
    ASSERT_NE(client, nullptr);
  }

  // The overlay as the game lays it out: everything under the message's object.
  SessionFailedIndicatorController* Build() {
    // The root stays active throughout, so the overlay's timer and checks run while the message
    // below it is hidden.
    Engine::GameObject* root = Make("SessionFailedOverlay");
    overlay = root->AddComponent<SessionFailedIndicatorController>();
    label = Label("Message", root->GetTransform());
    overlay->noInternetLabel = label;
    Engine::Transform* content = label->GetTransform();
    overlay->dimmer = Engine::GameObject::Create("Dimmer", content)->AddComponent<Engine::Sprite>();
    overlay->collectedGoldAmount = gold = Label("Gold", content);
    Engine::GameObject* button = Engine::GameObject::Create("LaunchOfflineButton", content);
    // Starts hidden so that a test can see the overlay itself turn it on.
    button->SetActive(false);
    overlay->LaunchOfflineButton = button;
    overlay->DamagedSaveButtons = damagedButtons = Engine::GameObject::Create("DamagedSaveButtons", content);
    overlay->NewGameQuestionButtons = questionButtons = Engine::GameObject::Create("NewGameQuestionButtons", content);
    damagedButtons->SetActive(false);
    questionButtons->SetActive(false);
    // The dimmer, gold and buttons all hang under the message, so this one flag hides the whole
    // content. It is also the flag that Shown reads.
    label->GetGameObject()->SetActive(false);
    return overlay;
  }
  // The text mesh is put on the object first, so it is already there when the outline is added.
  static TextMeshOutline* Label(const char* name, Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->AddComponent<Engine::TextMesh>();
    return object->AddComponent<TextMeshOutline>();
  }

  // Stays true through a fade out, because the object is switched off when the fade ends.
  bool Shown() const { return label->GetGameObject()->ActiveSelf(); }
  float LabelAlpha() const { return label->Alpha(); }
  float DimmerAlpha() const { return overlay->dimmer->Alpha(); }
  std::string Key() const { return label->LocalizedStringKey(); }
  // The text shown as it stands, or empty while a key is shown.
  std::string DirectText() const {
    return label->labelController.useNonLocalizedTextInput ? label->labelController.nonLocalizedText : "";
  }
  InternetReachabilityManager* Monitor() {
    return Make("Monitor")->AddComponent<InternetReachabilityManager>();
  }

  Quenthal::Testing::RemoteParametersFake remote;
  std::vector<Engine::Handle<Engine::GameObject>> made;
  GameHostClient* client = nullptr;
  // Plain pointers: after a test destroys the overlay they must not be used until Build has set
  // them again.
  SessionFailedIndicatorController* overlay = nullptr;
  TextMeshOutline* label = nullptr;
  TextMeshOutline* gold = nullptr;
  Engine::GameObject* damagedButtons = nullptr;
  Engine::GameObject* questionButtons = nullptr;
};

// ---------------------------------------------------------------- the core's time-out

TEST_F(SessionFailedOverlay, EachEnablingRestartsTheTimeOutThenItShowsOnceAndRefreshesEveryFrame) {
  // No core is started in this test, so nothing but the time-out can bring the overlay up.
  Build();
  host->Step();
  EXPECT_TRUE(overlay->LaunchOfflineButton->ActiveSelf()) << "the button is made visible at the start";
  host->StepSeconds(5);
  // Enabling puts the timer back to the full 8 seconds whatever was left of it, here about 3.
  overlay->SetEnabled(false);
  overlay->SetEnabled(true);
  EXPECT_FLOAT_EQ(overlay->coreInitializationTimer, 8);
  host->StepSeconds(7.8);
  EXPECT_FALSE(Shown()) << "12.9 s after the first enabling, 7.8 s after the second";
  // 7.8 + 0.3 = 8.1 seconds since the second enabling, just past the limit of 8.
  host->StepSeconds(0.3);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Key(), "ID_INTERNET_NOT_REACHABLE");

  // The fades in: 0.3 s, the dimmer to three quarters.
  host->StepSeconds(0.4);
  // 0.4 seconds covers the whole 0.3 second fade, so the values are at their ends and can be
  // compared exactly.
  EXPECT_FLOAT_EQ(LabelAlpha(), 1);
  EXPECT_FLOAT_EQ(DimmerAlpha(), 0.75f);
  // Turned on again every frame: the texts follow, the show does not restart.
  Quenthal::VARNSaveLoadManager::Instance().SetInt(SharedManager::OfflineGoldKey, 25000);
  host->Step();
  // The amount was saved after the overlay came up, so finding it here shows that the texts are
  // refreshed. 25000 is written without a decimal, as 25k.
  EXPECT_EQ(gold->labelController.parameters, std::vector<std::string>{"25k"});
  // A show started afresh would have set the alphas back to the beginning of the fade.
  EXPECT_FLOAT_EQ(LabelAlpha(), 1);
  EXPECT_FLOAT_EQ(DimmerAlpha(), 0.75f);
}

TEST_F(SessionFailedOverlay, ACoreReadyBeforeTheTimeOutNeverShowsIt) {
  Build();
  // Leaves a tenth of a second on the timer.
  host->StepSeconds(7.9);
  StartCore();
  // Makes sure the core came before the timer ran out; otherwise a hidden overlay below would
  // prove nothing.
  ASSERT_GT(overlay->coreInitializationTimer, 0.0f) << "the core came too late to tell";
  host->StepSeconds(10);
  EXPECT_FALSE(Shown());
}

// ---------------------------------------------------------------- texts and the connectivity check

TEST_F(SessionFailedOverlay, TheOfflineGoldShowsInTheKiloFormat) {
  Build();
  const struct {
    int32_t gold;
    const char* shown;
  } cases[] = {{0, "0"}, {12500, "12.5k"}};
  // Zero stays a bare "0" without the k, and 12500 keeps one decimal.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gold);
    Quenthal::VARNSaveLoadManager::Instance().SetInt(SharedManager::OfflineGoldKey, c.gold);
    // Each call reads the saved amount again, so no frame has to pass between the cases.
    overlay->TurnOnNoInternetContent();
    EXPECT_EQ(gold->LocalizedStringKey(), "ID_GOLD_COLLECTED_OFFLINE");
    EXPECT_EQ(gold->labelController.parameters, std::vector<std::string>{c.shown});
  }
}

TEST_F(SessionFailedOverlay, TheRemoteSwitchShowsTheMaintenanceMessageWithoutACheck) {
  InternetReachabilityManager* monitor = Monitor();
  Build();
  remote.remote["_GAME_FORCE_REPLACE_NO_INTERNET"] = "true";
  overlay->TurnOnNoInternetContent();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(DirectText(), kDefaultMaintenance);
  // The overlay puts its handler on the monitor when it asks for a check, so a count of zero means
  // it did not ask.
  EXPECT_EQ(monitor->OnConnectionStatusChange.Count(), 0u) << "no check was asked for";

  // The overlay is already up here. A further call still takes in the new message, so the remote
  // value is read at each call and not kept from the first.
  remote.remote["_GAME_MAINTEANANCE_MESSAGE"] = "Back at noon";
  overlay->TurnOnNoInternetContent();
  EXPECT_EQ(DirectText(), "Back at noon") << "shown as it stands, not as a key";
}

TEST_F(SessionFailedOverlay, AReportedConnectionReplacesTheNoInternetTextAndOneHandlerListens) {
  Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  InternetReachabilityManager* monitor = Monitor();
  Build();
  // Repeated calls without a frame between them, to catch a handler that is added once per call.
  for (int i = 0; i < 3; ++i) overlay->TurnOnNoInternetContent();
  // There is no core, and 9 seconds is past the time-out of 8, so from then on the frames
  // themselves repeat the call.
  host->StepSeconds(9);  // and the time-out turns it on, and checks, every frame
  EXPECT_EQ(Key(), "ID_INTERNET_NOT_REACHABLE");
  EXPECT_EQ(DirectText(), "");
  EXPECT_EQ(monitor->OnConnectionStatusChange.Count(), 1u);

  // The device is online but the core still fails: the servers are down.
  Engine::Device::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  host->Step();
  EXPECT_EQ(DirectText(), kDefaultMaintenance);
  // The refreshes of every frame keep what the checks find, so the message
  // is what the frames draw.
  auto* drawn = Make("Probe")->AddComponent<DrawnText>();
  drawn->label = label;
  // Looking after the step could miss a frame that draws the no-internet key and has it replaced
  // later. The probe reads the label at the end of each frame instead.
  host->Step(3);
  EXPECT_EQ(drawn->drawn, kDefaultMaintenance);
  Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  host->Step(2);
  EXPECT_EQ(Key(), "ID_INTERNET_NOT_REACHABLE");
  EXPECT_EQ(DirectText(), "");

  // A new monitor (another run's) gets the handler once too.
  Engine::Object::Destroy(monitor->GetGameObject());
  // Lets the destruction take effect first, so the overlay has to find the new monitor instead of
  // holding on to the old one.
  host->Step();
  InternetReachabilityManager* next = Monitor();
  host->Step(3);
  // The three frames each refresh the overlay, yet the new monitor has a single handler.
  EXPECT_EQ(next->OnConnectionStatusChange.Count(), 1u);
}

TEST_F(SessionFailedOverlay, ADestroyedOverlayLeavesTheMonitorAndGivesBackWhatItPaused) {
  InternetReachabilityManager* monitor = Monitor();
  Build();
  float value = 0;
  // Linear, from 0 to 1 over one second, so each frame in which it runs raises the value and a
  // pause is plain to see.
  Engine::Tween moving =
      Engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1).SetEase(Engine::Ease::Linear);
  host->Step();
  overlay->TurnOnNoInternetContent();
  ASSERT_EQ(monitor->OnConnectionStatusChange.Count(), 1u);
  Engine::Object::Destroy(overlay->GetGameObject());
  host->Step();
  EXPECT_EQ(monitor->OnConnectionStatusChange.Count(), 0u);
  // Reports a connection after the overlay is gone. A handler left behind would run here on a
  // destroyed object.
  monitor->connectedToInternet(true);  // reaches nothing that is gone
  // Taken after the frame that destroyed the overlay, so the rise below comes from one ordinary
  // frame.
  const float before = value;
  host->Step();
  EXPECT_GT(value, before) << "the tween the overlay stopped runs again";
  // The tween holds references to a local variable, and TearDown steps another frame after that
  // variable is gone, so it has to end here.
  moving.Kill();
}

// ---------------------------------------------------------------- offline play

TEST_F(SessionFailedOverlay, NothingShowsWhileOfflinePlayLaunchesOrRuns) {
  StartServices();
  const struct {
    const char* name;
    bool launching, offline;
  } cases[] = {{"launching", true, false}, {"running", false, true}};
  // Either flag alone must be enough to keep the overlay down, so each case sets one and clears
  // the other before the overlay is built.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SharedManager::IsLaunchingOfflineGameMode = c.launching;
    SharedManager::IsOfflineGameMode = c.offline;
    Build();
    // A failed start, a retried one and a direct call would each show the overlay in normal play.
    client->SessionStartFailed().Raise();
    client->WillAutoretryRequest().Raise("StartSession");
    overlay->TurnOnNoInternetContent();
    host->StepSeconds(9);
    EXPECT_FALSE(Shown());
    // Each case gets an overlay of its own, so nothing the first one did can affect the second.
    Engine::Object::Destroy(overlay->GetGameObject());
  }
}

TEST_F(SessionFailedOverlay, TheButtonStartsOfflinePlayFromOutsideTheHubAndHides) {
  StartCore();
  Engine::Resources::SetRoot({});  // the game's own tables from here
  // The launch changes the scene, so a scenes manager and a shared manager have to exist before it
  // is called.
  auto* scenes = Make("VARNManagers")->AddComponent<Quenthal::VARNScenesManager>();
  Make("SharedManager")->AddComponent<SharedManager>();
  Build();
  overlay->TurnOnNoInternetContent();
  // Lets the show finish its 0.3 second fade, so the launch hides an overlay that is fully up.
  host->StepSeconds(0.4);
  overlay->LaunchOfflineMode();
  EXPECT_TRUE(SharedManager::IsOfflineGameMode);
  EXPECT_FALSE(SharedManager::IsTraining);
  EXPECT_TRUE(Quenthal::VARNScenesManager::IsWhileChangingScene);
  EXPECT_EQ(Quenthal::VARNScenesManager::newScene, "FightScene");
  // No current scene was set on the manager, so the start counts as coming from outside the hub
  // and the intro is skipped.
  EXPECT_EQ(scenes->intro, Quenthal::TransitionType::Skip) << "not started from the hub";
  host->StepSeconds(0.3);
  EXPECT_FALSE(Shown());
}

// ---------------------------------------------------------------- game-host and data service events

TEST_F(SessionFailedOverlay, OnlyAFailedOrRetriedSessionStartShowsItAndAStartedOneHidesIt) {
  StartServices();
  Build();
  // Calling it a second time must not add second handlers, or one failed start would be handled
  // twice.
  overlay->SetupSessionEvents();  // as after a core restart: still one of each
  EXPECT_EQ(client->WillAutoretryRequest().Count(), 1u);
  EXPECT_EQ(client->SessionStartSucceeded().Count(), 1u);

  client->SessionStartSucceeded().Raise();
  // The retry event names the request being retried. "ValidateSession" is ignored here, while
  // "StartSession" further down shows the overlay.
  client->WillAutoretryRequest().Raise("ValidateSession");
  client->WebRequestError().Raise("timeout");
  host->Step();
  EXPECT_FALSE(Shown());
  // A started session on a hidden overlay must not begin a fade out, which would leave the label
  // below full alpha.
  EXPECT_FLOAT_EQ(LabelAlpha(), 1) << "a hidden overlay is not faded";

  client->WillAutoretryRequest().Raise("StartSession");
  EXPECT_TRUE(Shown());
  client->SessionStartSucceeded().Raise();
  host->StepSeconds(0.3);
  EXPECT_FALSE(Shown());
  // Raised after a complete hide, so this also shows that the overlay can come up again.
  client->SessionStartFailed().Raise();
  EXPECT_TRUE(Shown());

  Engine::Object::Destroy(overlay->GetGameObject());
  host->Step();
  // Handlers left on these events would be called for an overlay that no longer exists. The data
  // service's event is checked for the same reason.
  EXPECT_EQ(client->WillAutoretryRequest().Count(), 0u);
  EXPECT_EQ(client->SessionStartFailed().Count(), 0u);
  EXPECT_EQ(client->SessionStartSucceeded().Count(), 0u);
  EXPECT_EQ(client->WebRequestError().Count(), 0u);
  EXPECT_EQ(data->ContainerInitializationFailed().Count(), 0u);
}

TEST_F(SessionFailedOverlay, AHideDuringTheShowFadesOutFromWhereItStands) {
  Build();
  overlay->ShowNoInternetContent();
  // A third of the way through the 0.3 second fade in, so both alphas stand between their ends.
  host->StepSeconds(0.1);
  const float label = LabelAlpha(), dim = DimmerAlpha();
  ASSERT_GT(label, 0);
  ASSERT_LT(label, 1);
  overlay->TurnOffNoInternetContent();
  host->Step();
  // Lower than before but above zero: the fade out starts at the present value, with no jump to
  // full or to nothing.
  EXPECT_LT(LabelAlpha(), label);
  EXPECT_GT(LabelAlpha(), 0);
  EXPECT_LT(DimmerAlpha(), dim);
  EXPECT_TRUE(Shown()) << "hidden only at the end of the fade";
  // Long enough for the fade out to end, and the object is switched off with it.
  host->StepSeconds(0.15);
  EXPECT_FLOAT_EQ(LabelAlpha(), 0);
  EXPECT_FLOAT_EQ(DimmerAlpha(), 0);
  EXPECT_FALSE(Shown());
}

TEST_F(SessionFailedOverlay, EveryFailureOfTheDefaultCloudContainerAsksForItOnceMore) {
  StartCore();
  Build();
  data->ContainerInitializationFailed().Raise("Local");
  // "Local" is not the default cloud container, so its failure asks for nothing.
  EXPECT_TRUE(data->initializeRequests.empty());
  data->ContainerInitializationFailed().Raise("Cloud");
  data->ContainerInitializationFailed().Raise("Cloud");
  // Two failures give two requests, so the overlay does not stop after its first try.
  EXPECT_EQ(data->initializeRequests, (std::vector<std::string>{"Cloud", "Cloud"}));
  EXPECT_FALSE(Shown()) << "the splash decides whether to show it";
}

// ---------------------------------------------------------------- a damaged cloud save

// Which of the three button sets shows: the offline button, the damaged
// save's pair, the new-game question's pair.
struct Buttons {
  bool offline, damaged, question;
  // The defaulted comparison lets a test check all three flags in one expectation.
  bool operator==(const Buttons&) const = default;
};

TEST_F(SessionFailedOverlay, ADamagedSaveShowsItsMessageAndButtonsAndTheSessionNeitherReplacesNorHidesIt) {
  StartServices();
  Build();
  // The first frame makes the offline button visible. Without it, finding the button hidden below
  // would not show that the damaged save hid it.
  host->Step();
  // Reads the flags afresh at each call, so the same lambda serves before and after every change.
  auto buttons = [&] {
    return Buttons{overlay->LaunchOfflineButton->ActiveSelf(), damagedButtons->ActiveSelf(),
                   questionButtons->ActiveSelf()};
  };
  overlay->ShowDamagedSaveContent();
  ASSERT_TRUE(overlay->IsShowingDamagedSave());
  EXPECT_EQ(Key(), "ID_CLOUD_SAVE_DAMAGED");
  EXPECT_EQ(buttons(), (Buttons{false, true, false}));
  EXPECT_FALSE(gold->GetGameObject()->ActiveSelf()) << "the offline gold is the no-internet message's";

  client->SessionStartFailed().Raise();
  client->SessionStartSucceeded().Raise();
  // Longer than the fade out, so a hide begun by the started session would have finished by now.
  host->StepSeconds(0.5);
  EXPECT_TRUE(overlay->IsShowingDamagedSave()) << "a session mends no damaged save";
  EXPECT_EQ(Key(), "ID_CLOUD_SAVE_DAMAGED");

  overlay->AskNewGame();
  EXPECT_TRUE(overlay->IsAskingNewGame());
  EXPECT_EQ(Key(), "ID_CLOUD_SAVE_NEW_GAME_QUESTION");
  EXPECT_EQ(buttons(), (Buttons{false, false, true}));
  // The damaged content may be asked for again while the question is open. That must not take the
  // player back to the first pair of buttons.
  overlay->ShowDamagedSaveContent();
  EXPECT_TRUE(overlay->IsAskingNewGame()) << "an open question waits for its answer";
  overlay->CancelNewGame();
  EXPECT_EQ(Key(), "ID_CLOUD_SAVE_DAMAGED");
  EXPECT_EQ(buttons(), (Buttons{false, true, false}));
  EXPECT_TRUE(data->clearRequests.empty()) << "nothing is cleared without the answer";
  // Turning off the web request error is another way to hide the overlay, and it too leaves the
  // damaged save up.
  overlay->TurnOffWebRequestError();
  host->StepSeconds(0.5);
  EXPECT_TRUE(overlay->IsShowingDamagedSave());
}

TEST_F(SessionFailedOverlay, AfterADamagedSaveTheNoInternetMessageHasItsOwnTextAndButton) {
  StartServices();
  Build();
  host->Step();
  overlay->ShowDamagedSaveContent();
  overlay->AskNewGame();
  // Goes through the whole path of question and answer, so the overlay hides with the damaged
  // save's text and buttons still the last ones set.
  overlay->StartNewGame();
  host->StepSeconds(0.5);
  ASSERT_FALSE(Shown());
  // The new game's save reads, but its session fails.
  client->SessionStartFailed().Raise();
  // The text, the offline button and the gold must be put back, and the damaged pair hidden,
  // before the no-internet message comes up.
  EXPECT_EQ(Key(), "ID_INTERNET_NOT_REACHABLE");
  EXPECT_TRUE(overlay->LaunchOfflineButton->ActiveSelf());
  EXPECT_FALSE(damagedButtons->ActiveSelf());
  EXPECT_TRUE(gold->GetGameObject()->ActiveSelf());
}

// A change waits for the save, which a damaged container never gives: the
// overlay shows it by itself then, and only then (the splash shows its own).
TEST_F(SessionFailedOverlay, AChangeWaitingForADamagedSaveShowsItByItselfAndOnlyThen) {
  // Of the four cases only the first shows the overlay. Each of the others changes one flag of it:
  // no change waiting, a sound save, or offline play.
  struct Case {
    const char* name;
    bool damaged, changing, offline;
    bool shown;
  } cases[] = {
      {"a damaged save while a change waits", true, true, false, true},
      {"a damaged save with no change", true, false, false, false},
      {"a sound save while a change waits", false, true, false, false},
      {"a damaged save in offline play", true, true, true, false},
  };
  StartCore();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The three flags are set before Build, so the new overlay meets the whole state from its
    // first frame.
    data->formatCorrect = !c.damaged;
    Quenthal::VARNScenesManager::IsWhileChangingScene = c.changing;
    SharedManager::IsOfflineGameMode = c.offline;
    Build();
    // Nothing is called on the overlay, so whatever shows after these frames came from its own
    // check.
    host->Step(2);
    EXPECT_EQ(overlay->IsShowingDamagedSave(), c.shown);
    EXPECT_EQ(Shown(), c.shown);
    Engine::Object::Destroy(overlay->GetGameObject());
    host->Step();
  }
  // These flags are static and would carry over into later tests.
  Quenthal::VARNScenesManager::IsWhileChangingScene = false;
  SharedManager::IsOfflineGameMode = false;
}

TEST_F(SessionFailedOverlay, OnlyTheAnsweredQuestionStartsTheNewGameOnceAndAWaitingChangeIsMadeAgain) {
  StartCore();
  Engine::Resources::SetRoot({});
  auto* scenes = Make("VARNManagers")->AddComponent<Quenthal::VARNScenesManager>();
  Build();
  host->Step();
  // The change begins while the save is still sound. The save is damaged after it, which leaves a
  // change under way that can no longer be completed.
  scenes->LoadLevel("Main_Scene");
  ASSERT_TRUE(Quenthal::VARNScenesManager::IsWhileChangingScene);
  data->formatCorrect = false;
  host->Step();
  ASSERT_TRUE(overlay->IsShowingDamagedSave());

  overlay->StartNewGame();
  EXPECT_TRUE(data->clearRequests.empty()) << "not before the question is answered";
  overlay->AskNewGame();
  overlay->StartNewGame();
  // A second press after the answer must not clear the container again, hence the single entry
  // expected below.
  overlay->StartNewGame();
  EXPECT_EQ(data->clearRequests, std::vector<std::string>{"Cloud"}) << "once, for the default cloud container";
  // Giving up the change drops the flag at once. The scene asked for is remembered, as the end of
  // the test shows.
  EXPECT_FALSE(Quenthal::VARNScenesManager::IsWhileChangingScene) << "the change that waited is given up";
  host->StepSeconds(0.3);
  EXPECT_FALSE(Shown());

  // The restarted core's save is sound: the change is made again.
  data->formatCorrect = true;
  ASSERT_TRUE(data->clearAnswer);
  // The fake kept the callback passed with the clear request. Calling it with true reports
  // success, and the overlay then asks for the scene again.
  data->clearAnswer(true);
  EXPECT_TRUE(Quenthal::VARNScenesManager::IsWhileChangingScene);
  EXPECT_EQ(Quenthal::VARNScenesManager::newScene, "Main_Scene");
  // Ends the change that was just made again, so the static flag does not stay set for the tests
  // that follow.
  scenes->StopChangingScenes();
}

// ---------------------------------------------------------------- what the overlay stops under it

TEST_F(SessionFailedOverlay, AHubSlidePausedUnderTheOverlayEndsAfterTheHide) {
  Quenthal::Testing::HubScreen hub;
  // The hub screen is handed to TearDown too, so it is destroyed along with the overlay.
  made.emplace_back(hub.screen);
  bool slid = false;
  hub.tweens->TweenScreen(Quenthal::MainMenuTweens::EnumTweenDirection::Out,
                          Engine::Delegate<void()>([&] { slid = true; }));
  Build();
  host->Step();
  // The slide is under way by now, and showing the overlay pauses it before the position is read.
  overlay->TurnOnNoInternetContent();
  const float topGroupY = Quenthal::Testing::HubScreen::Y(hub.tweens->containerMainScreenButtons);
  // Twice the one second that is enough to finish the slide below, so a slide still running would
  // have ended here.
  host->StepSeconds(2);
  EXPECT_EQ(Quenthal::Testing::HubScreen::Y(hub.tweens->containerMainScreenButtons), topGroupY)
      << "nothing moves under the overlay";
  EXPECT_FALSE(slid);
  // The overlay's fades are tweens as well, and they must not be caught by the pause it puts on
  // the others.
  EXPECT_FLOAT_EQ(LabelAlpha(), 1) << "but its own fades";
  overlay->TurnOffNoInternetContent();
  host->StepSeconds(1);
  // 164 is where the outward slide leaves the group. Reaching it, with the callback run, shows
  // that the slide went on to its end after the pause.
  EXPECT_EQ(Quenthal::Testing::HubScreen::Y(hub.tweens->containerMainScreenButtons), 164);
  EXPECT_TRUE(slid);
  EXPECT_FALSE(Shown());
}

// ---------------------------------------------------------------- the start of a run

// The game builds its overlays with the first scene, before the core runs.
TEST_F(SessionFailedOverlay, AnOverlayBuiltBeforeTheCoreFollowsItsServicesOnceItStarts) {
  // There are no services to listen to yet, so the overlay has to attach its handlers later, when
  // the core starts.
  Build();
  host->Step();
  StartServices();
  client->SessionStartFailed().Raise();
  host->Step();
  EXPECT_TRUE(Shown());
  // Checks the data service as well, since its event is a separate one from the game host's.
  data->ContainerInitializationFailed().Raise("Cloud");
  EXPECT_EQ(data->initializeRequests, std::vector<std::string>{"Cloud"});
}

// An answer of online left from earlier (a stop, a poll) gives way when the
// check finds the device offline, even with no time-out refreshing the text.
TEST_F(SessionFailedOverlay, AnOfflineAnswerPutsTheNoInternetTextBackAfterAnEarlierOnlineOne) {
  // The core is running, so the time-out does not refresh the text and the check alone has to
  // correct it.
  StartServices();
  Engine::Device::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  InternetReachabilityManager* monitor = Monitor();
  Build();
  client->SessionStartFailed().Raise();
  // The frames give the monitor time to answer the check, and the maintenance message then
  // replaces the key.
  host->Step(2);
  EXPECT_EQ(DirectText(), kDefaultMaintenance);
  client->SessionStartSucceeded().Raise();
  // Lets the hide finish, with the maintenance message still the last text on the label.
  host->StepSeconds(0.5);
  ASSERT_FALSE(Shown());

  Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  client->SessionStartFailed().Raise();
  host->Step(2);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Key(), "ID_INTERNET_NOT_REACHABLE");
  // The direct text has to be switched off as well as the key set, because a label showing direct
  // text does not show its key.
  EXPECT_EQ(DirectText(), "");
  EXPECT_FALSE(monitor->connectedToInternet());
}

}  // namespace

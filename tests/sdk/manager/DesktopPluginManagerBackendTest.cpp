/*
 * Runs the plug-in manager's static interface on its desktop backend and checks what a game would
 * get back. A backend is set first and then started; the start reads the local parameters, applies
 * pairs set beforehand as a first remote document and settles the configuration address. Later
 * refreshes add documents whose newest value wins. Popups go from the manager to a native dialog,
 * and the pressed label returns through a shared event. The fixture tests use a started or
 * deliberately unstarted backend, while the dialog tests drive the real dialog through scripted
 * taps.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIManager.h"
#include "sdk/config/PlistLocalConfig.h"
#include "sdk/config/RemoteConfig.h"
#include "sdk/manager/DesktopPluginManagerBackend.h"
#include "sdk/manager/NativePopup.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/plugins/AndroidUtilitiesManager.h"
#include "sdk/plugins/PMIOSApplicationInfo.h"
#include "sdk/utilities/PMNativeUtils.h"
#include "sdk/utilities/QZLogger.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NativePopupFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using PM::DesktopPluginManagerBackend;
using PM::PlatformPluginManager;
using PM::PluginManager;

// TearDown runs before the members are destroyed, so the backend is removed and the run-wide state
// reset while the host still exists. The backend goes first, which leaves the next test without a
// manager from this one.
class DesktopBackendTest : public ::testing::Test {
 protected:
  void TearDown() override {
    PluginManager::SetBackend(nullptr);
    Engine::RunWideState::Reset();
  }
  // A started desktop plug-in manager, its configuration events counted.
  std::shared_ptr<DesktopPluginManagerBackend> Start(std::shared_ptr<DesktopPluginManagerBackend> desktop) {
    // The counter is attached before the start, because the start itself may apply a document:
    // with run pairs set, the count is already 1 when Start returns.
    PlatformPluginManager::ConfigurationWasChangedEvent() += [this] { ++configurations; };
    PluginManager::SetBackend(desktop);
    PluginManager::StartPluginManager();
    return desktop;
  }

  Engine::TestHost host;
  int configurations = 0;
};

TEST_F(DesktopBackendTest, TheLocalDocumentAndTheRunsPairsAreItsParameters) {
  auto desktop = std::make_shared<DesktopPluginManagerBackend>();
  // Both pairs are set before the start. The remote one becomes part of the first remote document,
  // and the local one replaces the value of the same key in the local document.
  desktop->SetRemoteParameter("PM_CP_START_ON", "FALSE");
  desktop->SetLocalParameter("xmlUrl", "https://config.example/pm.xml");
  Start(desktop);

  EXPECT_EQ(PluginManager::GetLocalParameter("appId"), "com.quenthal.game");
  EXPECT_EQ(PluginManager::GetLocalParameter("MEM_COUNTER_OFF"), "FALSE");
  EXPECT_EQ(PluginManager::GetLocalParameter("PM_CP_CONF"), "");
  EXPECT_EQ(PluginManager::GetLocalParameter("xmlUrl"), "https://config.example/pm.xml") << "the run's text wins";
  ASSERT_NE(PlatformPluginManager::GetLocalParameters(), nullptr);
  EXPECT_EQ(PlatformPluginManager::GetLocalParameters()->at("appId"), "com.quenthal.game");

  // The run's pairs are the first remote document, applied as one.
  EXPECT_EQ(PluginManager::GetRemoteParameter("PM_CP_START_ON"), "FALSE");
  EXPECT_EQ(configurations, 1);
  // A remote pair is also written to the player's preferences under its own key, where code that
  // reads preferences finds it.
  EXPECT_EQ(Engine::PlayerPrefs::GetString("PM_CP_START_ON"), "FALSE");
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("PM_NUMBER_OF_STARTS"), 1);
  EXPECT_TRUE(PM::PMIOSApplicationInfo::RegisteredAppsUpdated());

  // Only the own application counts as installed.
  EXPECT_TRUE(PluginManager::AppIsInstalled("com.quenthal.game"));
  EXPECT_FALSE(PluginManager::AppIsInstalled("com.example.other"));
  EXPECT_FALSE(PluginManager::AppIsInstalled(""));
  // The own id is looked up at each question and not remembered from the start, so after this
  // change the former id no longer counts as installed.
  desktop->SetLocalParameter("appId", "com.quenthal.dev");
  EXPECT_TRUE(PluginManager::AppIsInstalled("com.quenthal.dev")) << "the own id as last set";
  EXPECT_FALSE(PluginManager::AppIsInstalled("com.quenthal.game"));
}

TEST_F(DesktopBackendTest, ARefreshIsANewDocumentUnlessOneIsBeingRead) {
  PM::QZLogger::EnableDebug();
  Quenthal::Testing::LogCapture logs;
  auto desktop = Start(std::make_shared<DesktopPluginManagerBackend>());
  EXPECT_EQ(configurations, 0) << "no run pairs, no remote document";

  // Each refresh adds a document instead of replacing the one before. B is in both and answers "2"
  // from the newer; A is in the first alone and still answers "1".
  PluginManager::RefreshConfig({{"A", "1"}, {"B", "1"}});
  PluginManager::RefreshConfig({{"B", "2"}});
  EXPECT_EQ(configurations, 2);
  EXPECT_EQ(PluginManager::GetRemoteParameter("A"), "1") << "an older document still answers its keys";
  EXPECT_EQ(PluginManager::GetRemoteParameter("B"), "2") << "the newest wins";

  // While a document is loading, a refresh is refused with a log line: B keeps "2" and no event is
  // raised, so the count stays at 2. The caller has to ask again later.
  desktop->Parameters()->SetLoading(true);
  PluginManager::RefreshConfig({{"B", "3"}});
  EXPECT_EQ(PluginManager::GetRemoteParameter("B"), "2");
  EXPECT_EQ(configurations, 2);
  EXPECT_TRUE(logs.Contains("RefreshConfig not available at this moment, try later"));
}

TEST_F(DesktopBackendTest, TheRemoteDebugSwitchTurnsTheSdkLogOnWithItsConsole) {
  int consoles = 0;
  // The hook stands in for the real console and counts how often one is asked for. Turning the log
  // on creates one; the unknown word "yes" and turning the log off create none, so the count ends
  // at 1.
  PlatformPluginManager::CreateConsole = [&](Engine::Transform*) { ++consoles; };
  Start(std::make_shared<DesktopPluginManagerBackend>());
  EXPECT_FALSE(PM::QZLogger::DEBUG());
  EXPECT_EQ(consoles, 0);
  PluginManager::RefreshConfig({{"PM_DEBUG_ON", "TRUE"}});
  EXPECT_TRUE(PM::QZLogger::DEBUG());
  EXPECT_EQ(consoles, 1);
  PluginManager::RefreshConfig({{"PM_DEBUG_ON", "yes"}});
  EXPECT_TRUE(PM::QZLogger::DEBUG()) << "only TRUE and FALSE switch";
  PluginManager::RefreshConfig({{"PM_DEBUG_ON", "FALSE"}});
  EXPECT_FALSE(PM::QZLogger::DEBUG());
  EXPECT_EQ(consoles, 1);
}

TEST_F(DesktopBackendTest, TheDesktopAnswers) {
  PM::QZLogger::EnableDebug();
  Quenthal::Testing::LogCapture logs;
  Start(std::make_shared<DesktopPluginManagerBackend>());

  // Requests the desktop cannot carry out leave a log line, which is what the test can see of
  // them. Copying also returns false, so a caller can tell that the clipboard was not changed.
  PluginManager::DisplayAppInStore("com.example.other", "cp_banner", "affiliate-7");
  EXPECT_TRUE(logs.Contains("PluginManager: store page com.example.other, campaign cp_banner"));
  EXPECT_FALSE(PluginManager::CopyToClipboard("text"));
  EXPECT_TRUE(logs.Contains("Copy to clipboard does not work in the DLL Release of QZSDK"));
  EXPECT_EQ(PluginManager::GetDeviceLocalization(), PM::PMNativeUtils::GetDeviceCountryCode());
  PM::AndroidUtilitiesManager::Instance().OpenApp("com.example.other");
  EXPECT_TRUE(logs.Contains("no application to open on the desktop; 'com.example.other' is not opened"));

  EXPECT_EQ(PluginManager::GetGameState(), PM::PMGameState::main_menu);
  PluginManager::SetGameState(PM::PMGameState::store);
  EXPECT_EQ(PluginManager::GetGameState(), PM::PMGameState::store);

  int backs = 0;
  // The delegate has a name so that the same one can be taken off again. It refers to the local
  // counter and must not stay attached once the test returns.
  const Engine::Delegate<void()> back = [&] { ++backs; };
  PluginManager::BackFromBackgroundEvent() += back;
  PluginManager::TriggerBackFromBackground();
  EXPECT_EQ(backs, 1);
  EXPECT_TRUE(logs.Contains("Trigger BackFromBackgroundEvent"));
  PluginManager::BackFromBackgroundEvent() -= back;
}

TEST_F(DesktopBackendTest, WithoutAPlugInManagerTheAnswersAreEmpty) {
  Quenthal::Testing::NativePopupFake popups;
  // The backend is set but StartPluginManager is not called, so each question falls back to an
  // empty answer: false, an empty text or the main menu state. The local parameters are null here,
  // not an empty map, so a caller has to check before looking up a key.
  PluginManager::SetBackend(std::make_shared<DesktopPluginManagerBackend>());
  EXPECT_FALSE(PluginManager::AppIsInstalled("com.quenthal.game")) << "not started";
  EXPECT_EQ(PluginManager::GetDeviceLocalization(), "");
  EXPECT_EQ(PluginManager::GetGameState(), PM::PMGameState::main_menu);
  EXPECT_FALSE(PluginManager::CopyToClipboard("text"));
  EXPECT_FALSE(PluginManager::ShowPopup("Title", "Message", "OK")) << "a caller waiting for an answer learns none comes";
  EXPECT_TRUE(popups.shown.empty());
  EXPECT_EQ(PlatformPluginManager::GetLocalParameters(), nullptr);
}

TEST_F(DesktopBackendTest, APopupAnswersWithThePressedLabel) {
  Quenthal::Testing::NativePopupFake popups;
  Start(std::make_shared<DesktopPluginManagerBackend>());
  std::vector<std::string> answers;
  const Engine::Delegate<void(const std::string&)> answered = [&](const std::string& label) {
    answers.push_back(label);
  };
  PluginManager::PopupButtonClickEvent() += answered;
  // The fake records both requests at once and answers when Press is called. The overload with a
  // single label arrives as a list of one, so both forms reach the dialog in the same shape.
  PluginManager::ShowPopup("Reset", "Reset the purchases?", std::vector<std::string>{"Yes", "No"});
  PluginManager::ShowPopup("Saved", "The document is saved", "OK");
  EXPECT_EQ(popups.shown, (std::vector<Quenthal::Testing::NativePopupFake::Dialog>{
                              {"Reset", "Reset the purchases?", {"Yes", "No"}}, {"Saved", "The document is saved", {"OK"}}}));
  popups.Press("No");
  EXPECT_EQ(answers, std::vector<std::string>{"No"});
  PluginManager::PopupButtonClickEvent() -= answered;
}

// The desktop's own dialog, tapped as a player would.
TEST(DesktopNativePopup, ShowsOneDialogAtATimeAndRaisesThePressedLabel) {
  Engine::TestHost host;
  // The tap below turns the y axis round by this height of 500.
  Engine::Screen::SetResolution(1000, 500);
  auto input = std::make_shared<Engine::InputScript>();
  Engine::InputSystem::Install(host.GetRuntime()).SetSource(input);
  std::vector<std::string> answers;
  const Engine::Delegate<void(const std::string&)> answered = [&](const std::string& label) {
    answers.push_back(label);
  };
  PluginManager::PopupButtonClickEvent() += answered;
  // The button of that label in the last pass, or null.
  auto button = [](const std::string& label) -> const Engine::GUI::Control* {
    // The pointer leads into the controls of the last pass, so a button is looked up again after
    // each step instead of being kept.
    for (const auto& control : Engine::GUI::LastPass())
      if (control.kind == Engine::GUI::Kind::Button && control.text == label) return &control;
    return nullptr;
  };
  auto tap = [&](const Engine::GUI::Control& control) {
    // The GUI counts y from the top and the input from the bottom. A button at y 300 with a height
    // of 40 has its middle at 320 and is tapped at 500 - 320 = 180. The position is read before
    // the steps draw a new pass, and after both steps the answer is in and a waiting dialog is on
    // screen.
    input->Tap(0, {control.rect.x + control.rect.width / 2, 500 - (control.rect.y + control.rect.height / 2)});
    host.Step(2);
  };

  auto& ui = Engine::UIManager::Install(host.GetRuntime());
  // Both are asked for before a frame runs, so the second has to queue. It comes without labels
  // and would have no way to be closed if it did not get an OK.
  PM::NativePopup::Current().ShowPopup("Reset", "Reset the purchases?", {"Yes", "No"});
  PM::NativePopup::Current().ShowPopup("Saved", "The document is saved", {});
  host.Step();
  EXPECT_FALSE(ui.InputEnabled()) << "the game's UI waits while a dialog shows";
  ASSERT_NE(button("Yes"), nullptr);
  ASSERT_NE(button("No"), nullptr);
  EXPECT_LT(button("Yes")->rect.x, button("No")->rect.x) << "the labels in order";
  EXPECT_EQ(button("OK"), nullptr) << "the second waits behind the first";
  bool titled = false;
  for (const auto& control : Engine::GUI::LastPass()) titled |= control.text.find("Reset") != std::string::npos;
  EXPECT_TRUE(titled);

  tap(*button("No"));
  EXPECT_EQ(answers, std::vector<std::string>{"No"});
  ASSERT_NE(button("OK"), nullptr) << "a dialog without labels gets an OK";
  tap(*button("OK"));
  EXPECT_EQ(answers, (std::vector<std::string>{"No", "OK"}));
  EXPECT_EQ(button("OK"), nullptr);
  // The input comes back after the last dialog in the queue has been answered.
  EXPECT_TRUE(ui.InputEnabled());

  PluginManager::PopupButtonClickEvent() -= answered;
  Engine::Screen::SetResolution(1280, 720);
}

TEST(DesktopNativePopup, ADialogAskedForBeforeTheGamesUIStillHoldsItsInput) {
  Engine::TestHost host;
  // The order is turned round here: the dialog is already up for a frame when the UI is installed,
  // so it has to look for a UI again on later frames and not just when it opens.
  PM::NativePopup::Current().ShowPopup("Early", "Asked for before the UI", {"OK"});
  host.Step();
  auto& ui = Engine::UIManager::Install(host.GetRuntime());
  host.Step();
  EXPECT_FALSE(ui.InputEnabled()) << "taken as soon as there is a UI";
  // The click event is shared, and other code can raise it. The dialog must not take such a label
  // for its own answer, or the game's input would come back while it still shows.
  PluginManager::PopupButtonClickEvent().Raise("elsewhere");
  EXPECT_FALSE(ui.InputEnabled()) << "only its own button gives it back";
}

TEST(DesktopNativePopup, WithoutAFrameLoopTheDialogIsDropped) {
  Quenthal::Testing::LogCapture logs;
  // There is no TestHost in this test, so no frame would draw the dialog. The request ends in a
  // log line that names its title.
  PM::NativePopup::Current().ShowPopup("Reset", "Reset the purchases?", {"OK"});
  EXPECT_TRUE(logs.Contains("no frame loop to show the dialog 'Reset' on"));
}

TEST(DesktopLogEvent, ParametersGoToTheBridgesTrackingAsJson) {
  Quenthal::Testing::ShippedCoreHost core;
  // The event passes through the started core, so there is no point in going on without it. The
  // JSON is compared as text, and a space or another order of the keys would fail the test.
  ASSERT_TRUE(core.Started());
  Quenthal::Testing::LogCapture logs;
  PluginManager::LogEvent("cp_click", {{"app", "com.example.other"}, {"location", "DEFAULT"}});
  EXPECT_TRUE(logs.Contains(R"(Tracking event 'cp_click' {"app":"com.example.other","location":"DEFAULT"})"));
}

}  // namespace

namespace {

// A tester's next-launch address is spent as the plug-in manager starts:
// once for one launch, always until reset, and never one in the clear.
TEST_F(DesktopBackendTest, TheStartTakesTheTestersNextLaunchAddressOverTheBuiltInOne) {
  const std::string builtIn = "https://config.example/pm.xml";
  // Imitates a restart of the game: backend and run-wide state go, and a new backend gets the same
  // built-in address. The player's preferences stay, which is how a tester's address reaches the
  // next launch.
  auto launch = [&] {
    PluginManager::SetBackend(nullptr);
    Engine::RunWideState::Reset();
    auto desktop = std::make_shared<DesktopPluginManagerBackend>();
    desktop->SetLocalParameter("xmlUrl", builtIn);
    Start(desktop);
    return PM::RemoteConfig::XmlUrl();
  };
  // True stores the address for one launch. The start removes its key while using it, so the
  // second launch is back on the built-in address.
  PM::PlistLocalConfig::SetNewStartConfigForTest(true, "https://config.example/once.xml");
  EXPECT_EQ(launch(), "https://config.example/once.xml");
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(PM::PlistLocalConfig::SingleStartKey)) << "spent by the start itself";
  EXPECT_EQ(launch(), builtIn);

  // False stores the address until it is cancelled, so two launches in a row both get it, and the
  // launch after the cancel does not.
  PM::PlistLocalConfig::SetNewStartConfigForTest(false, "https://config.example/always.xml");
  EXPECT_EQ(launch(), "https://config.example/always.xml");
  EXPECT_EQ(launch(), "https://config.example/always.xml");
  PM::PlistLocalConfig::CancelNewStartConfigForTest();
  EXPECT_EQ(launch(), builtIn);

  // Both kinds are tried with plain http. Neither replaces the built-in https address, and no
  // single-start entry is left over for a later launch.
  PM::PlistLocalConfig::SetNewStartConfigForTest(false, "http://config.example/plain.xml");
  PM::PlistLocalConfig::SetNewStartConfigForTest(true, "http://config.example/plain-once.xml");
  EXPECT_EQ(launch(), builtIn);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(PM::PlistLocalConfig::SingleStartKey));
}

}  // namespace

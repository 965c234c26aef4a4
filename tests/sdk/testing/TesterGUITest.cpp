// The tester overlay: its unlock path as written and as dragged, its remote
// switch, the top bar's cells, the touch block, the confirmations of its
// destructive buttons, its panels, and the engine's hook that makes it in a
// developer build only.

#include "sdk/testing/TesterGUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/testing/ScopedDeveloperBuild.h"
#include "engine/ui/Screen.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/providers/PMActivityTracker.h"
#include "sdk/testing/Console.h"
#include "sdk/testing/ConfigEditorGUI.h"
#include "sdk/testing/ProvidersGUI.h"
#include "sdk/testing/TesterEvents.h"
#include "sdk/testing/TesterGUITemplate.h"
#include "sdk/testing/TextDisplayGUI.h"
#include "sdk/utilities/QZLogger.h"
#include "tests/sdk/testing/TesterPanelHost.h"

namespace {

using PM::TesterGUI;
using Screen = TesterGUI::DisplayScreen;
using Vector2 = Engine::Vector2;

// Points in the corner zones of a 1280 x 720 screen (a fifth of each side),
// from the bottom left, and one in the middle.
constexpr Vector2 kTL{100, 650}, kTL2{110, 660}, kTR{1180, 650}, kBR{1180, 60}, kBL{100, 60}, kMiddle{640, 360};

class Overlay : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Screen::SetResolution(1280, 720);
    engine = PM::PlatformPluginManager::Create(nullptr);
    overlay = Engine::GameObject::Create(TesterGUI::ObjectName)->AddComponent<TesterGUI>();
    Switch("TRUE");
    ph.host.Step();
  }
  void TearDown() override { Engine::Screen::SetResolution(1280, 720); }
  // The remote switch, as a new configuration brings it.
  void Switch(const std::string& value) {
    ph.fake.remote["PM_TESTER_GUI_ON"] = value;
    PM::PlatformPluginManager::ConfigurationWasChangedEvent().Raise();
  }
  // One finger down at the first point, moved through the rest a frame
  // each, lifted.
  void Drag(std::vector<Vector2> points) {
    ph.input->BeginTouch(1, points.front());
    ph.host.Step();
    for (size_t i = 1; i < points.size(); ++i) {
      ph.input->MoveTouch(1, points[i]);
      ph.host.Step();
    }
    ph.input->EndTouch(1);
    ph.host.Step();
  }
  void Unlock() { Drag({kMiddle, kTL, kTR, kBR, kBL, kTL}); }
  // Answers the dialog the overlay asked.
  void Answer(const std::string& button) {
    PM::PluginManager::PopupButtonClickEvent().Raise(button);
    ph.host.Step();
  }

  Quenthal::Testing::TesterPanelHost ph;
  PM::PlatformPluginManager* engine = nullptr;
  TesterGUI* overlay = nullptr;
};

// ---- the unlock path ----

TEST(OverlaySequence, ReadsTheUnlockPathInAnyCaseAndTheOldTags) {
  Quenthal::Testing::TesterPanelHost ph;
  const struct {
    const char* written;
    std::vector<std::string> tags;
    const char* warning;
  } cases[] = {
      {"TL;TR;BR;BL;TL", {"TL", "TR", "BR", "BL", "TL"}, nullptr},
      {"tl;tr;br;bl;tl", {"TL", "TR", "BR", "BL", "TL"}, nullptr},
      {"TL;TR;BR;BL;TL;", {"TL", "TR", "BR", "BL", "TL"}, nullptr},
      {"UL;UR;DR;DL;UL", {"TL", "TR", "BR", "BL", "TL"},
       "Sequence converted to: TL;TR;BR;BL;TL; - please use new sequence form."},
      {"TL;XX;BR", {}, "Sequence is invalid. Not possible to unlock screen with this sequence."},
      {"TL,TR,BR", {}, "Sequence is invalid. Not possible to unlock screen with this sequence."},
      {"", {}, "Sequence is empty! You must enter a sequence!"},
      {";", {}, "Sequence is empty! You must enter a sequence!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    ph.log.Clear();
    EXPECT_EQ(TesterGUI::ParseSequence(c.written), c.tags);
    if (c.warning) EXPECT_EQ(ph.log.Count(Engine::LogType::Warning, std::string("WARN : ") + c.warning), 1u);
    else EXPECT_EQ(ph.log.Count(Engine::LogType::Warning), 0u);
  }
}

// A lower-case or old-tag path opens as the upper-case one does; another
// tag or an empty path never opens.
TEST_F(Overlay, OnlyAValidPathOpens) {
  Engine::GameObject::Create("Second")->AddComponent<TesterGUI>();
  ph.host.Step();
  EXPECT_EQ(Engine::GameObject::Find("Second"), nullptr) << "one overlay only";
  EXPECT_EQ(TesterGUI::Instance(), overlay);
  const struct {
    const char* sequence;
    bool opens;
  } cases[] = {{"tl;tr;br;bl;tl", true}, {"UL;UR;DR;DL;UL", true}, {"TL;TR;XX;BL;TL", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sequence);
    Engine::Object::Destroy(overlay->GetGameObject());
    ph.host.Step();
    overlay = Engine::GameObject::Create(TesterGUI::ObjectName)->AddComponent<TesterGUI>();
    overlay->Sequence = c.sequence;
    ph.host.Step();
    Unlock();
    EXPECT_EQ(TesterGUI::IsShown(), c.opens);
  }
}

// Of a longer drag only the last five corners count; the same drag again
// closes the overlay.
TEST_F(Overlay, ALongerDragWhoseLastCornersMatchOpensAndTheSameAgainCloses) {
  const std::vector<Vector2> drag = {kMiddle, kBR, kBL, kTL, kTR, kBR, kBL, kTL};
  Drag(drag);
  EXPECT_TRUE(TesterGUI::IsShown());
  EXPECT_TRUE(ph.log.Contains("ShowTesterGUI"));
  EXPECT_TRUE(ph.log.Contains("WasShownEvent"));
  EXPECT_TRUE(TesterGUI::WasShown());
  Drag(drag);
  EXPECT_FALSE(TesterGUI::IsShown());
  EXPECT_TRUE(ph.log.Contains("HideTesterGUI"));
}

// Lifting the finger, or pressing the mouse anew, forgets the corners; a
// finger resting in a corner, or moving inside it, adds its tag once.
TEST_F(Overlay, ANewPressForgetsTheCornersAndRestingAddsNothing) {
  Drag({kMiddle, kTL, kTR, kBR});
  Drag({kMiddle, kBL, kTL});
  EXPECT_FALSE(TesterGUI::IsShown());
  EXPECT_EQ(overlay->InputSequence(), (std::vector<std::string>{"BL", "TL"}));

  ph.input->BeginTouch(1, kMiddle);
  ph.host.Step();
  for (Vector2 at : {kTL, kTL, kTL2, kTL}) {
    ph.input->MoveTouch(1, at);
    ph.host.Step();
  }
  EXPECT_EQ(overlay->InputSequence(), std::vector<std::string>{"TL"});
  ph.input->EndTouch(1);
  ph.host.Step();

  // The mouse: held, it is tracked; pressed anew, it starts over.
  for (Vector2 at : {kTL, kTR, kBR}) {
    ph.input->MoveMouse(at);
    ph.input->PressMouse();
    ph.host.Step();
  }
  EXPECT_EQ(overlay->InputSequence(), (std::vector<std::string>{"TR", "BR"})) << "the press's own frame starts over";
  ph.input->ReleaseMouse();
  ph.host.Step();
  ph.input->PressMouse();
  ph.host.Step();
  EXPECT_TRUE(overlay->InputSequence().empty());
}

// The switch: absent, empty or "FALSE" leave the gesture dead; "TRUE" in any
// case arms it.
TEST_F(Overlay, TheRemoteSwitchArmsTheGesture) {
  const struct {
    const char* value;
    bool armed;
  } cases[] = {{"", false}, {"FALSE", false}, {"no", false}, {"true", true}, {"True", true}, {"TRUE", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    Switch(c.value);
    EXPECT_EQ(overlay->EnableGUI, c.armed);
    Unlock();
    EXPECT_EQ(TesterGUI::IsShown(), c.armed);
    if (TesterGUI::IsShown()) overlay->HideTesterGUI();
  }
  ph.fake.remote.erase("PM_TESTER_GUI_ON");
  PM::PlatformPluginManager::ConfigurationWasChangedEvent().Raise();
  EXPECT_FALSE(overlay->EnableGUI) << "absent";
}

// Shown to stay, the overlay outlives a switch turned off.
TEST_F(Overlay, ShownToStayItOutlivesTheSwitch) {
  overlay->ShowTesterGUI(true);
  Switch("FALSE");
  EXPECT_TRUE(TesterGUI::IsShown());
  overlay->HideTesterGUI();
  overlay->ShowTesterGUI(false);
  EXPECT_EQ(engine->TesterTouchCounter(), 1);
  Switch("FALSE");
  EXPECT_FALSE(TesterGUI::IsShown());
  EXPECT_EQ(engine->TesterTouchCounter(), 0) << "switched off, it gives the touches back";
}

// ---- the bar ----

// Six buttons a row; with debug logging on, the sixth cell stays empty and
// the later buttons keep their cells.
TEST_F(Overlay, WithDebugLoggingTheSixthCellIsEmptyAndTheRestKeepTheirCells) {
  Unlock();
  ASSERT_TRUE(TesterGUI::IsShown());
  const auto rectOf = [](const std::string& text) -> std::optional<Engine::Rect> {
    for (const Engine::GUI::Control& control : Engine::GUI::LastPass())
      if (control.text == text && control.kind == Engine::GUI::Kind::Button) return control.rect;
    return std::nullopt;
  };
  for (const bool debug : {true, false}) {
    SCOPED_TRACE(debug);
    if (debug) PM::QZLogger::EnableDebug();
    else PM::QZLogger::DisableDebug();
    ph.host.Step();
    EXPECT_EQ(rectOf("FORCE DEBUG LOG").has_value(), !debug);
    const auto help = rectOf("Open HELP");
    const auto reset = rectOf("Reset\nInapps");
    const auto hide = rectOf("HIDE Tester GUI 3.1.0");
    ASSERT_TRUE(help && reset && hide);
    EXPECT_EQ(help->x, 0);
    EXPECT_EQ(hide->x, 853) << "the fifth cell, at four sixths in single precision";
    EXPECT_EQ(reset->x, 0) << "the seventh button starts the second row";
    EXPECT_EQ(reset->y, static_cast<float>(static_cast<int>(720 * 0.075f)));
  }
}

// Opening and closing twice leaves the game's touches given back: the
// block is no count.
TEST_F(Overlay, TwoOpeningsAndClosingsLeaveTouchesEnabled) {
  int disabled = 0, enabled = 0;
  auto lambdaDisabled = Engine::Delegate<void()>([&] { ++disabled; });
  auto lambdaEnabled = Engine::Delegate<void()>([&] { ++enabled; });
  PM::PluginManager::DisableAllTouchesEvent() += lambdaDisabled;
  PM::PluginManager::EnableAllTouchesEvent() += lambdaEnabled;
  for (int i = 0; i < 2; ++i) {
    Unlock();
    EXPECT_EQ(engine->TesterTouchCounter(), 1);
    overlay->ShowTesterGUI(false);  // shown again while shown
    EXPECT_EQ(engine->TesterTouchCounter(), 1);
    ASSERT_TRUE(ph.Tap("HIDE Tester GUI 3.1.0"));
    EXPECT_EQ(engine->TesterTouchCounter(), 0);
    overlay->HideTesterGUI();
    EXPECT_EQ(engine->TesterTouchCounter(), 0);
  }
  EXPECT_EQ(disabled, 2);
  EXPECT_EQ(enabled, 2);
  PM::PluginManager::DisableAllTouchesEvent() -= lambdaDisabled;
  PM::PluginManager::EnableAllTouchesEvent() -= lambdaEnabled;
}

// The destructive buttons ask with "CANCEL" and "CONFIRM" and act on
// "CONFIRM" only; another dialog's answer leaves the question open.
TEST_F(Overlay, DestructiveButtonsActOnConfirmOnly) {
  int resets = 0;
  auto countReset = Engine::Delegate<void()>([&] { ++resets; });
  PM::TesterEvents::ResetInappsEvent() += countReset;
  Unlock();
  ASSERT_TRUE(TesterGUI::IsShown());
  const struct {
    const char* button;
    std::function<bool()> done;
  } cases[] = {
      {"Clear all Prefs", [] { return !Engine::PlayerPrefs::HasKey("kept"); }},
      {"Reset\nInapps", [&] { return resets == 1; }},
      {"Quit game", [&] { return ph.host.GetRuntime().QuitRequested(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Engine::PlayerPrefs::SetString("kept", "yes");
    ph.fake.popups.clear();
    ASSERT_TRUE(ph.Tap(c.button));
    ASSERT_EQ(ph.fake.popups.size(), 1u);
    EXPECT_EQ(ph.fake.popups[0].buttons, (std::vector<std::string>{"CANCEL", "CONFIRM"}));
    Answer("OK");
    Answer("CANCEL");
    Answer("CONFIRM");
    EXPECT_FALSE(c.done()) << "cancelled, and a later answer belongs to no question";
    ASSERT_TRUE(ph.Tap(c.button));
    Answer("OK");
    EXPECT_FALSE(c.done());
    Answer("CONFIRM");
    ph.host.Step();
    EXPECT_TRUE(c.done());
  }
  EXPECT_TRUE(ph.log.Contains("Prefs cleared!"));
  EXPECT_TRUE(ph.log.Contains("QuitGame"));
  PM::TesterEvents::ResetInappsEvent() -= countReset;
}

// A question ends with its overlay: destroyed while asking, a later
// "CONFIRM" reaches nothing. A dialog that cannot be shown asks nothing and
// does nothing.
TEST_F(Overlay, AQuestionWithoutItsDialogOrItsOverlayDoesNothing) {
  Unlock();
  ASSERT_TRUE(TesterGUI::IsShown());
  Engine::PlayerPrefs::SetString("kept", "yes");
  ph.fake.popupsFail = true;
  ASSERT_TRUE(ph.Tap("Quit game"));
  EXPECT_TRUE(ph.log.Contains("No dialog to confirm Quit game; nothing done"));
  Answer("CONFIRM");
  EXPECT_FALSE(ph.host.GetRuntime().QuitRequested());

  ph.fake.popupsFail = false;
  ph.fake.popups.clear();
  ASSERT_TRUE(ph.Tap("Clear all Prefs"));
  ASSERT_EQ(ph.fake.popups.size(), 1u);
  Engine::Object::Destroy(overlay->GetGameObject());
  ph.host.Step();
  ASSERT_EQ(TesterGUI::Instance(), nullptr);
  EXPECT_EQ(engine->TesterTouchCounter(), 0) << "its touches given back";
  Answer("CONFIRM");
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("kept"));
  EXPECT_FALSE(ph.log.Contains("Prefs cleared!"));
}

// With debug logging off, FORCE DEBUG LOG switches it on and makes the log
// console under the overlay; the ad button logs the activity tracker's list.
TEST_F(Overlay, ForceDebugLogMakesTheConsoleAndTheAdButtonLogsTheLastAds) {
  Unlock();
  PM::QZLogger::DisableDebug();
  ph.host.Step();
  ASSERT_TRUE(ph.Tap("FORCE DEBUG LOG"));
  EXPECT_TRUE(PM::QZLogger::DEBUG());
  ASSERT_NE(PM::Console::Instance(), nullptr);
  EXPECT_EQ(PM::Console::Instance()->GetTransform()->Parent(), overlay->GetTransform());
  EXPECT_TRUE(ph.log.Contains("Force enabled DEBUG log"));
  EXPECT_FALSE(ph.Shows("FORCE DEBUG LOG"));

  ASSERT_TRUE(ph.Tap("Log Last 10 Ads (NONE)"));
  EXPECT_TRUE(ph.log.Contains("Last 10 ads: NONE"));
  PM::PMActivityTracker::TrackActivity(PM::PMActivityType::show_interstitial, "AA");
  PM::PMActivityTracker::TrackActivity(PM::PMActivityType::cache_video, "AAV");
  PM::PMActivityTracker::LastAdDisplayed = "cache_video AAV";
  ph.host.Step();
  ASSERT_TRUE(ph.Tap("Log Last 10 Ads (cache_video AAV)"));
  EXPECT_EQ(overlay->Last10Ads(), (std::vector<std::string>{"show_interstitial AA", "cache_video AAV"}));
  EXPECT_TRUE(ph.log.Contains("Ad[0]: show_interstitial AA"));
  EXPECT_TRUE(ph.log.Contains("Ad[1]: cache_video AAV"));
}

// ---- the panels ----

TEST_F(Overlay, TheScreenSwitchesFollowTheScreenShown) {
  Unlock();
  EXPECT_EQ(overlay->CurrentScreen(), Screen::ConfigEditor);
  EXPECT_TRUE(ph.Shows("Show Providers"));
  EXPECT_TRUE(ph.Shows("Show Plist"));
  ASSERT_TRUE(ph.Tap("Show Plist"));
  EXPECT_EQ(overlay->CurrentScreen(), Screen::Plist);
  EXPECT_TRUE(ph.Shows("Show Config Editor"));
  ASSERT_TRUE(ph.Tap("Show Providers"));
  EXPECT_EQ(overlay->CurrentScreen(), Screen::ProvidersList);
  EXPECT_FALSE(overlay->Providers()->Hidden());
  EXPECT_TRUE(ph.log.Contains("2.9.0. ShowProvidersGUI"));
  EXPECT_TRUE(ph.Shows("Show Config Editor"));
  EXPECT_TRUE(ph.Shows("Show Plist"));
  // A downloaded cross-promotion document shows in the text viewer.
  overlay->ConfigEditor()->CrossPromoConfigDownloadedEvent.Raise("https://example.invalid/cp.json", "{\"campaigns\": []}");
  EXPECT_EQ(overlay->CurrentScreen(), Screen::CrossPromoConfig);
  EXPECT_TRUE(overlay->Providers()->Hidden());
  EXPECT_TRUE(overlay->TextDisplay()->IsShown());
  ASSERT_TRUE(ph.Tap("HIDE Tester GUI 3.1.0"));
  EXPECT_FALSE(overlay->TextDisplay()->IsShown());
}

// A new resolution moves the corner zones and resizes the bar two frames
// later.
TEST_F(Overlay, ANewResolutionMovesTheCornersTwoFramesLater) {
  Engine::Screen::SetResolution(720, 1280);
  PM::PlatformPluginManager::RecalculateScreenSizes();
  ph.host.Step();
  EXPECT_EQ(overlay->CornerOf({1100, 650}), TesterGUI::ScreenCorner::TopRight) << "not yet";
  ph.host.Step(2);
  EXPECT_EQ(overlay->CornerOf({1100, 650}), TesterGUI::ScreenCorner::None);
  EXPECT_EQ(overlay->CornerOf({700, 1200}), TesterGUI::ScreenCorner::TopRight);
  EXPECT_EQ(overlay->TopButtonsBackgroundRect().width, 720);
  EXPECT_TRUE(ph.log.Contains("RecalculateScreen to: 720 x 1280"));
}

// ---- how it is made ----

// The engine's hook makes the overlay from its template under the engine in
// a developer build, and nothing in a release build.
TEST(OverlayMaking, OnlyADeveloperBuildMakesTheOverlay) {
  for (const bool developer : {false, true}) {
    SCOPED_TRACE(developer);
    Quenthal::Testing::TesterPanelHost ph;
    Engine::ScopedDeveloperBuild build(developer);
    PM::TesterGUITemplate::Register();
    PM::TesterGUITemplate::InstallPrepareHook();
    PM::PlatformPluginManager* engine = PM::PlatformPluginManager::Create(nullptr);
    engine->Initialize();
    Engine::GameObject* made = TesterGUI::Instance() ? TesterGUI::Instance()->GetGameObject() : nullptr;
    EXPECT_EQ(made != nullptr, developer);
    if (made) {
      EXPECT_EQ(made->Name(), "TesterGUI");
      EXPECT_EQ(made->GetTransform()->Parent(), engine->GetTransform());
      engine->Initialize();
      EXPECT_EQ(TesterGUI::Instance()->GetGameObject(), made) << "found again, not made twice";
      EXPECT_EQ(TesterGUI::Instance()->Sequence, "TL;TR;BR;BL;TL") << "the shipped settings";
      EXPECT_EQ(TesterGUI::Instance()->helpDocUrl, "https://help.placeholder.invalid/tester");
    }
    PM::TesterGUITemplate::Unregister();
  }
}

}  // namespace

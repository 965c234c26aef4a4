// The testers' log console on the desktop plug-in manager: made under the
// plug-in manager's engine when the SDK logs, what it captures and keeps,
// the lines it shows (colours, collapse, the count and its remote limit),
// find, the "DEBUG" button's place, and the mail of the log, which only the
// player's "Send" starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/device/Device.h"
#include "engine/testing/TestHost.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Screen.h"
#include "sdk/manager/DesktopPluginManagerBackend.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/testing/Console.h"
#include "sdk/utilities/DeviceInfo.h"
#include "sdk/utilities/PMNativeUtils.h"
#include "sdk/utilities/QZLogger.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NativePopupFake.h"

namespace {

using PM::Console;
using PM::ConsoleLogType;
using PM::PlatformPluginManager;
using PM::PluginManager;

// The percent-escapes of a mailto: link undone.
std::string Unescape(const std::string& text) {
  // An escape is a percent sign and two hex digits, so "%20" gives a space. The results are single
  // bytes, and the bytes of a UTF-8 character join up again in the output. A percent sign with
  // fewer than two characters after it is copied as it is.
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The console, the plug-in manager's backend, the device figures and the link opener are reached
// through static functions, so SetUp puts them in a known state and TearDown undoes it. The
// console itself is made by StartPluginManager, not by SetUp.
class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Screen::SetResolution(1280, 720);
    SetGoodDevice(true);
    // Links are recorded and not opened, so a test can count the mails and read them. The function
    // reports success each time.
    Engine::Device::SetURLOpener([this](const std::string& link) {
      links.push_back(link);
      return true;
    });
    // Registering comes before any plug-in manager starts, because the manager's engine is what
    // makes the console.
    Console::Register();
    PM::QZLogger::EnableDebug();
  }
  void TearDown() override {
    // Destruction is finished by the frame that follows, so the console is gone before the backend
    // and the run-wide state are reset. The opener captures this fixture and must be removed
    // before the fixture ends.
    if (Console* console = Console::Instance()) Engine::Object::Destroy(console->GetGameObject());
    host.Step();
    Engine::Device::SetURLOpener(nullptr);
    PluginManager::SetBackend(nullptr);
    Engine::RunWideState::Reset();
  }
  // Both kinds of device have the same memory, so the processor count alone, 8 or 2, decides which
  // one is good.
  static void SetGoodDevice(bool good) {
    PM::DeviceInfo::SetProcessorCount(good ? 8 : 2);
    PM::DeviceInfo::SetSystemMemorySize(8000);
    PM::DeviceInfo::SetGraphicsMemorySize(1024);
  }
  // The desktop plug-in manager started with these remote parameters; its
  // engine makes the console, as debug logging is on.
  Console& StartPluginManager(std::vector<std::pair<std::string, std::string>> remote = {}) {
    auto desktop = std::make_shared<PM::DesktopPluginManagerBackend>();
    // The parameters are in the backend before the manager starts, so they are there when it first
    // reads them.
    for (const auto& [key, value] : remote) desktop->SetRemoteParameter(key, value);
    PluginManager::SetBackend(desktop);
    PluginManager::StartPluginManager();
    host.Step();
    Console* console = Console::Instance();
    // ASSERT_NE returns from a function without a value, so it cannot be used here, where a
    // reference is returned.
    EXPECT_NE(console, nullptr);
    return *console;
  }
  static void Log(Console& console, const std::string& text, ConsoleLogType type = ConsoleLogType::Log) {
    console.HandleLog(text, "", type);
  }
  // An empty console that takes only what the test hands it.
  static void Quiet(Console& console) {
    // Logging stops before the clearing, so no engine line can slip in after it. HandleLog still
    // stores what it is handed directly, and the tests that call Log rely on this.
    console.StopLog();
    console.ClearConsole();
  }

  Engine::TestHost host;
  Quenthal::Testing::NativePopupFake popups;
  std::vector<std::string> links;
};

TEST_F(ConsoleTest, TheEngineMakesItUnderItselfOnlyWhileTheSdkLogs) {
  // SetUp has switched debug logging on. Both the local switch and the remote parameter have to
  // say no here, so that neither brings the console up.
  PM::QZLogger::DisableDebug();
  auto desktop = std::make_shared<PM::DesktopPluginManagerBackend>();
  desktop->SetRemoteParameter("PM_DEBUG_ON", "FALSE");
  PluginManager::SetBackend(desktop);
  PluginManager::StartPluginManager();
  EXPECT_EQ(Console::Instance(), nullptr) << "no console while the SDK is silent";
  // The silent manager is taken down and a frame passes before the second one starts, so that the
  // console checked below comes from the second.
  PluginManager::SetBackend(nullptr);
  host.Step();

  PM::QZLogger::EnableDebug();
  Console& console = StartPluginManager();
  EXPECT_EQ(console.GetGameObject()->Name(), "QZSDKConsole");
  EXPECT_EQ(console.GetTransform()->Parent(), PlatformPluginManager::Instance()->GetTransform());
  EXPECT_EQ(console.Title(), "Console v. 3.2.0 & PM v. 2.113.4");
  EXPECT_TRUE(PlatformPluginManager::RecalculateConsoleSize) << "filled while the console lives";
}

TEST_F(ConsoleTest, CapturesTheEngineLogWithItsSeveritiesWhileDebugLoggingIsOn) {
  Console& console = StartPluginManager();
  // Starting the plug-in manager logs lines of its own; they are cleared so that the count of four
  // is exact.
  console.ClearConsole();
  Engine::Debug::Log("an info");
  Engine::Debug::LogWarning("a warning");
  Engine::Debug::LogError("an error");
  Engine::Debug::LogException(std::make_exception_ptr(std::runtime_error("a failure")), "Fight::Update");
  ASSERT_EQ(console.MessageStorage().size(), 4u);
  EXPECT_EQ(console.MessageStorage()[0], (PM::ConsoleMessage{"an info", "", ConsoleLogType::Log}));
  EXPECT_EQ(console.MessageStorage()[1].type, ConsoleLogType::Warning);
  EXPECT_EQ(console.MessageStorage()[2].type, ConsoleLogType::Error);
  // An exception arrives with its own text as the message and the place it came from as the stack
  // trace.
  EXPECT_EQ(console.MessageStorage()[3], (PM::ConsoleMessage{"a failure", "Fight::Update", ConsoleLogType::Exception}));

  console.StopLog();
  Engine::Debug::Log("while stopped");
  console.StartLog();
  // Two ways of silence are tried in turn. StopLog leaves the console active but deaf, while
  // switching debug logging off deactivates its object. Switching it back on must restore the
  // capture with no call to StartLog.
  PM::QZLogger::DisableDebug();
  EXPECT_FALSE(console.GetGameObject()->ActiveSelf()) << "debug logging off deactivates the console";
  Engine::Debug::Log("while silent");
  PM::QZLogger::EnableDebug();
  EXPECT_TRUE(console.IsLogging());
  Engine::Debug::Log("again");
  // The four lines from before and "again" make five; neither of the two silent lines was stored.
  ASSERT_EQ(console.MessageStorage().size(), 5u);
  EXPECT_EQ(console.MessageStorage()[4].message, "again");
}

TEST_F(ConsoleTest, KeepsTheNewest800AndCutsLongMessagesIntoPieces) {
  Console& console = StartPluginManager();
  Quiet(console);
  // The loop runs from 0 to 800, so it logs 801 messages, one more than is kept.
  for (int i = 0; i <= 800; ++i) Log(console, "message " + std::to_string(i));
  ASSERT_EQ(console.MessageStorage().size(), 800u);
  EXPECT_EQ(console.MessageStorage().front().message, "message 1") << "the 801st pushed the first out";
  console.RebuildLines();
  // The number in a line is the message's present place in the store, not a running count. With
  // the oldest gone, message 800 stands at place 799.
  EXPECT_EQ(console.LabelText()[static_cast<size_t>(console.LastLabelIndex())], "[799] message 800");

  Quiet(console);
  console.HandleLog(std::string(20000, 'x'), "trace", ConsoleLogType::Warning);
  ASSERT_EQ(console.MessageStorage().size(), 3u);
  const std::vector<size_t> sizes{console.MessageStorage()[0].message.size(), console.MessageStorage()[1].message.size(),
                                  console.MessageStorage()[2].message.size()};
  // 20000 characters are cut at each 8192: 8192 + 8192 + 3616. Every piece carries the trace and
  // the severity of the whole.
  EXPECT_EQ(sizes, (std::vector<size_t>{8192, 8192, 3616}));
  for (const auto& piece : console.MessageStorage()) {
    EXPECT_EQ(piece.stackTrace, "trace");
    EXPECT_EQ(piece.type, ConsoleLogType::Warning);
  }

  // Characters, not bytes: no piece splits one.
  Quiet(console);
  std::string polish;
  // This letter takes two bytes in UTF-8, so the text has 8193 characters but 16386 bytes. A cut
  // by bytes would give three pieces; a cut by characters gives two, the second with a single
  // letter.
  for (int i = 0; i < 8193; ++i) polish += "ł";
  Log(console, polish);
  ASSERT_EQ(console.MessageStorage().size(), 2u);
  EXPECT_EQ(Engine::CodePointCount(console.MessageStorage()[0].message), 8192u);
  EXPECT_EQ(console.MessageStorage()[1].message, "ł");
}

TEST_F(ConsoleTest, LinesAreColouredBySeverityAndCollapseDropsRepeats) {
  Console& console = StartPluginManager();
  Quiet(console);
  Log(console, "warned", ConsoleLogType::Warning);
  Log(console, "thrown", ConsoleLogType::Exception);
  Log(console, "failed", ConsoleLogType::Error);
  Log(console, "asserted", ConsoleLogType::Assert);
  Log(console, "said", ConsoleLogType::Log);
  host.Step();
  // The labels are a fixed-size list with one place for each line that can be shown, so the sixth,
  // past the five messages, is empty. An assertion gets no colour, unlike an error or an
  // exception.
  EXPECT_EQ(std::vector<std::string>(console.LabelText().begin(), console.LabelText().begin() + 6),
            (std::vector<std::string>{"<color=yellow>[0] warned</color>", "<color=red><b>[1] thrown</b></color>",
                                      "<color=red><b>[2] failed</b></color>", "[3] asserted", "[4] said", ""}));

  Quiet(console);
  // Only a line equal to the one just before it is dropped: the second A goes, but the A after B
  // stays. The remaining lines keep their numbers, 0, 2 and 3.
  for (const char* text : {"A", "A", "B", "A"}) Log(console, text);
  console.SetCollapse(true);
  EXPECT_EQ(console.LastLabelIndex(), 2);
  EXPECT_EQ(std::vector<std::string>(console.LabelText().begin(), console.LabelText().begin() + 3),
            (std::vector<std::string>{"[0] A", "[2] B", "[3] A"}));
  console.SetCollapse(false);
  EXPECT_EQ(console.LastLabelIndex(), 3);

  // Drawn, a line whose text past its fifth character repeats the line
  // before it is left out too: "[9] xA" and "[10] A" both end in "A".
  Quiet(console);
  // Nine messages first, so that "xA" gets the one-digit number 9 and "A" the two-digit number 10.
  // Past five characters, "[9] xA" and "[10] A" both leave "A", although the messages differ.
  for (int i = 0; i < 9; ++i) Log(console, "m" + std::to_string(i));
  Log(console, "xA");
  Log(console, "A");
  console.ShowConsole();
  const auto drawn = [](const char* text) {
    const auto& pass = Engine::GUI::LastPass();
    return std::any_of(pass.begin(), pass.end(), [&](const auto& control) { return control.text == text; });
  };
  host.Step();
  EXPECT_TRUE(drawn("[9] xA"));
  EXPECT_TRUE(drawn("[10] A"));
  console.SetCollapse(true);
  // This rule works while drawing, so a new pass is needed before the list of controls can show
  // it.
  host.Step();
  EXPECT_TRUE(drawn("[9] xA"));
  EXPECT_FALSE(drawn("[10] A"));
  console.HideConsole();
}

TEST_F(ConsoleTest, FindIgnoresCaseAndWrapsBothWays) {
  Console& console = StartPluginManager();
  Quiet(console);
  EXPECT_EQ(console.FindNext("plugin"), -1) << "nothing stored, nothing found";
  for (const char* text : {"start", "PLUGIN ready", "fight", "a Plugin line", "end"}) Log(console, text);
  // Find searches the built lines and not the stored messages, so they are brought up to date
  // first.
  console.RebuildLines();
  EXPECT_EQ(console.FindNext("plugin"), 1);
  EXPECT_EQ(console.FindNext("plugin"), 3);
  EXPECT_EQ(console.FindNext("plugin"), 1) << "past the last match it wraps";
  EXPECT_EQ(console.FindPrevious("plugin"), 3) << "before the first it wraps from the end";
  EXPECT_EQ(console.FindPrevious("plugin"), 1);
  EXPECT_EQ(console.FindNext("[4]"), 4) << "the number is part of the line";
  EXPECT_EQ(console.FindNext("missing"), -1);
  EXPECT_EQ(console.LastFound(), -1);
  // The failed search before this set the last match to -1, so this one starts from the top again.
  EXPECT_EQ(console.FindNext("fight"), 2);
  EXPECT_EQ(console.FindNext(""), -1);
  EXPECT_EQ(console.LastFound(), -1) << "an empty text clears the match";
}

TEST_F(ConsoleTest, TheLineCountButtonCyclesOnAGoodDeviceAndStaysAt200Elsewhere) {
  struct Case {
    bool good;
    std::vector<int> counts;
  };
  // The count starts at 200, so a good device goes on to 300 and 400, then starts over at 100. A
  // weaker one stays at 200 however often the button is pressed.
  for (const Case& c : {Case{true, {300, 400, 100, 200}}, Case{false, {200, 200, 200}}}) {
    SCOPED_TRACE(c.good ? "good device" : "weaker device");
    SetGoodDevice(c.good);
    Console& console = StartPluginManager();
    EXPECT_EQ(console.MessagesToDisplay(), 200);
    for (int expected : c.counts) {
      console.ChangeNumberOfLoggedMessages();
      EXPECT_EQ(console.MessagesToDisplay(), expected);
      EXPECT_EQ(console.LabelText().size(), static_cast<size_t>(expected));
    }
    // The console keeps its count for as long as it lives. It is destroyed and a frame passes, so
    // the next turn's manager makes a new one that starts at 200.
    Engine::Object::Destroy(console.GetGameObject());
    PluginManager::SetBackend(nullptr);
    host.Step();
  }
}

TEST_F(ConsoleTest, TheRemoteLimitSetsTheCountOnceTheManagerIsReady) {
  struct Case {
    const char* limit;
    int count;
  };
  // A limit past what is ever stored shows all that is stored.
  for (const Case& c : {Case{"50", 50}, Case{"x", 200}, Case{"0", 200}, Case{"2000000000", 800}}) {
    SCOPED_TRACE(c.limit);
    Console& console = StartPluginManager({{"PM_DEBUG_LIMIT", c.limit}});
    // StartPluginManager has run one frame already; the limit is checked after a second one, since
    // it counts only once the manager is ready.
    host.Step();
    EXPECT_EQ(console.MessagesToDisplay(), c.count);
    Quiet(console);
    for (int i = 0; i < 120; ++i) Log(console, "m" + std::to_string(i));
    host.Step();
    // With 120 messages stored, a limit of 50 shows the newest 50, so the first label is "[70]
    // m70". The larger limits show all of them, from "[0] m0".
    const int shown = std::min(c.count, 120);
    EXPECT_EQ(console.LastLabelIndex(), shown - 1);
    EXPECT_EQ(console.LabelText()[0], "[" + std::to_string(120 - shown) + "] m" + std::to_string(120 - shown));
    Engine::Object::Destroy(console.GetGameObject());
    PluginManager::SetBackend(nullptr);
    host.Step();
  }
}

TEST_F(ConsoleTest, TheDebugButtonMovesToTheTopRightWhileTheOverlayShows) {
  Console& console = StartPluginManager();
  // The button is 1/7 of the width and starts at 3/7, which leaves 3/7 on its right, so it is
  // centred at the top. In the other place 0.83 + 0.17 reaches the right edge exactly.
  EXPECT_EQ(console.DebugButtonRect(), (Engine::Rect{3.0f / 7.0f * 1280, 0, 1280 / 7.0f, 0.075f * 720}));
  Console::ChangeDebugButtonPosition(true);
  EXPECT_EQ(console.DebugButtonRect(), (Engine::Rect{0.83f * 1280, 0, 0.17f * 1280, 0.075f * 720}));
  Console::ChangeDebugButtonPosition(false);
  EXPECT_FLOAT_EQ(console.DebugButtonRect().x, 3.0f / 7.0f * 1280);

  // A new resolution places it at once; a turn of the screen a few frames later.
  PluginManager::SetResolution(1000, 500, false, 60);
  EXPECT_FLOAT_EQ(console.DebugButtonRect().width, 1000 / 7.0f);
  // This changes the screen without going through PluginManager, as a turn of the device does. The
  // console has to notice it by itself, so the old width still holds after one frame and the new
  // one after five.
  Engine::Screen::SetResolution(500, 1000);
  host.Step();
  EXPECT_FLOAT_EQ(console.DebugButtonRect().width, 1000 / 7.0f) << "not within the frame of the turn";
  host.Step(4);
  EXPECT_FLOAT_EQ(console.DebugButtonRect().width, 500 / 7.0f);
  EXPECT_FLOAT_EQ(console.DebugButtonRect().height, 0.075f * 1000);
  // The size is put back and given frames to take effect, so the new console below is measured
  // against 1280 again.
  Engine::Screen::SetResolution(1280, 720);
  host.Step(4);

  // A console made while the overlay shows asks it.
  Engine::Object::Destroy(console.GetGameObject());
  host.Step();
  // The question has to be in place before Create, because the new console asks it while it is
  // being made and has seen no ChangeDebugButtonPosition call.
  Console::IsTesterGUIShown = [] { return true; };
  Console* made = Console::Create(nullptr);
  EXPECT_FLOAT_EQ(made->DebugButtonRect().x, 0.83f * 1280);
}

TEST_F(ConsoleTest, TheDebugButtonOpensTheWindowAndHideGivesTouchesBack) {
  Console& console = StartPluginManager();
  host.Step();
  const auto& pass = Engine::GUI::LastPass();
  ASSERT_TRUE(std::any_of(pass.begin(), pass.end(), [](const auto& c) { return c.text == "DEBUG"; }));
  console.ShowConsole();
  // The counter goes up by one when the window opens and down by one when it closes. A close that
  // missed its turn would leave the game without touches.
  EXPECT_EQ(PlatformPluginManager::Instance()->TesterTouchCounter(), 1) << "the game's touches are taken";
  host.Step();
  const auto& shown = Engine::GUI::LastPass();
  // "Log 200" carries the present line count, so this label also shows the default.
  for (const char* label : {"Clear", "Find Prev", "Find Next", "Log STANDARD", "Log 200", "Up", "Hide", "Collapse",
                            "Pause", "Enable Touch", "Stop Log", "Send Log", "Down"})
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const auto& c) { return c.text == label; })) << label;
  console.HideConsole();
  EXPECT_EQ(PlatformPluginManager::Instance()->TesterTouchCounter(), 0);
}

// Switched off while open, the console draws nothing, so no "Hide" could
// be pressed: the window closes and the game has its touches again.
TEST_F(ConsoleTest, DebugLoggingSwitchedOffWhileTheWindowIsOpenGivesTouchesBack) {
  Console& console = StartPluginManager();
  console.ShowConsole();
  ASSERT_EQ(PlatformPluginManager::Instance()->TesterTouchCounter(), 1);
  // Nothing calls HideConsole here. Switching debug logging off has to close the window itself and
  // bring the counter from 1 back to 0.
  PM::QZLogger::DisableDebug();
  EXPECT_EQ(PlatformPluginManager::Instance()->TesterTouchCounter(), 0);
  EXPECT_FALSE(console.IsShown());

  PM::QZLogger::EnableDebug();
  host.Step();
  const auto& pass = Engine::GUI::LastPass();
  EXPECT_TRUE(std::any_of(pass.begin(), pass.end(), [](const auto& c) { return c.text == "DEBUG"; }))
      << "back on, only the button shows";
  // The window stays closed after the switch back, so the counter must not have gone up again.
  EXPECT_EQ(PlatformPluginManager::Instance()->TesterTouchCounter(), 0);
}

// The mail's answers: only "Send" (or its index) opens the mail program;
// every answer ends the send and opens the window again.
TEST_F(ConsoleTest, OnlyThePlayersSendMailsTheLog) {
  struct Case {
    const char* answer;
    bool mailed;
  };
  Console& console = StartPluginManager();
  // An answer may be a label or an index into the buttons "Cancel" and "Send", so "1" means "Send"
  // and "0" means "Cancel". The empty answer and the unknown "Later" count as a refusal.
  for (const Case& c : {Case{"Cancel", false}, Case{"0", false}, Case{"", false}, Case{"Later", false},
                        Case{"Send", true}, Case{"1", true}}) {
    SCOPED_TRACE(c.answer);
    links.clear();
    console.SendLogToMail();
    EXPECT_FALSE(console.IsShown()) << "the window closes while the dialog asks";
    ASSERT_FALSE(popups.shown.empty());
    EXPECT_EQ(popups.shown.back(), (Quenthal::Testing::NativePopupFake::Dialog{
                                       "Send Logs", "Do you want to send the debug logs?", {"Cancel", "Send"}}));
    EXPECT_TRUE(links.empty()) << "nothing before the answer";
    host.Step();
    const auto& pass = Engine::GUI::LastPass();
    EXPECT_FALSE(std::any_of(pass.begin(), pass.end(), [](const auto& control) { return control.text == "DEBUG"; }))
        << "the dialog alone answers while it asks";
    popups.Press(c.answer);
    EXPECT_EQ(links.size(), c.mailed ? 1u : 0u);
    EXPECT_TRUE(console.IsShown()) << "the window opens again";
    EXPECT_FALSE(console.IsSendingLog());
    // The first answer has already ended the send, so this press must leave the number of links as
    // it was: one after "Send" or "1", none otherwise.
    popups.Press("Send");
    EXPECT_EQ(links.size(), c.mailed ? 1u : 0u) << "an answer after the send ends mails nothing";
    // The answer opened the window again. It is hidden here so that the next turn starts from a
    // closed one.
    console.HideConsole();
  }
}

TEST_F(ConsoleTest, ADialogThatCannotBeShownSendsNothing) {
  Quenthal::Testing::LogCapture log;
  Console& console = StartPluginManager();
  popups.fails = true;
  // A dialog that fails to show will never bring an answer, so the send has to end within this
  // call and the window has to come back at once.
  console.SendLogToMail();
  EXPECT_TRUE(links.empty());
  EXPECT_TRUE(log.Contains("Sending mail... CAN'T SHOW POPUP!"));
  EXPECT_FALSE(console.IsSendingLog());
  EXPECT_TRUE(console.IsShown());
  popups.Press("Send");
  EXPECT_TRUE(links.empty()) << "a late answer starts nothing";
  console.HideConsole();

  // No plug-in manager to ask at all.
  PluginManager::SetBackend(nullptr);
  // Without a backend no dialog can ask for consent. The send must end as it does after a failed
  // dialog, with no link opened.
  console.SendLogToMail();
  popups.Press("Send");
  EXPECT_TRUE(links.empty());
  EXPECT_FALSE(console.IsSendingLog());
  console.HideConsole();
}

TEST_F(ConsoleTest, AConsoleGoneWhileTheDialogAsksMailsNothingAndLeavesTheTouchesFree) {
  Console& console = StartPluginManager();
  console.ShowConsole();
  // The window has been closed for the dialog but would open again on the answer. The console is
  // destroyed in between, so the late "Send" must neither mail nor take the touches for a window
  // that no longer exists.
  console.SendLogToMail();
  Engine::Object::Destroy(console.GetGameObject());
  host.Step();
  popups.Press("Send");
  EXPECT_TRUE(links.empty());
  EXPECT_EQ(PlatformPluginManager::Instance()->TesterTouchCounter(), 0);
}

TEST_F(ConsoleTest, TheMailCarriesTheSubjectAndTheEndOfTheLogWithoutLiveLinks) {
  Console& console = StartPluginManager();
  Quiet(console);
  EXPECT_EQ(console.MailSubject(), "QZSDK v.2.113.4 Debug Log of " + PM::PMNativeUtils::GetBundleIdentifier());
  Log(console, "see http://www.example.com & more");
  const std::string shortBody = console.MailBody(console.MailSubject());
  EXPECT_NE(shortBody.find("Debug has: 1 messages. Time created: "), std::string::npos);
  // "http" becomes "htpt" and "www" becomes "wuwu", so a mail program finds no address to turn
  // into a link. The rest of the line, with its "&", is unchanged.
  EXPECT_NE(shortBody.find("\n\n\n[0] see htpt://wuwu.example.com & more\n"), std::string::npos);

  // Three hundred lines are far more than the mail may hold, and each has letters of two bytes, so
  // a cut by bytes could fall inside one.
  for (int i = 0; i < 300; ++i) Log(console, "line " + std::to_string(i) + " żółć");
  console.SendLogToMail();
  popups.Press("Send");
  ASSERT_EQ(links.size(), 1u);
  const std::string& link = links[0];
  const std::string head = "mailto:?subject=";
  ASSERT_EQ(link.rfind(head, 0), 0u) << "no recipient set: the mail program asks";
  const size_t bodyAt = link.find("&body=");
  ASSERT_NE(bodyAt, std::string::npos);
  EXPECT_EQ(Unescape(link.substr(head.size(), bodyAt - head.size())), console.MailSubject());
  // A space would end the link early in some programs, so none may be left unescaped.
  EXPECT_EQ(link.find(' '), std::string::npos);
  // Six is the length of "&body=". An ampersand within the body is escaped, so the first match is
  // the real separator.
  const std::string body = Unescape(link.substr(bodyAt + 6));
  // The body is limited to 4064 characters, counted before escaping. It is the front that is cut,
  // so the newest line survives whole. That line has number 300 because the "see" message took
  // number 0.
  EXPECT_EQ(Engine::CodePointCount(body), 4064u);
  EXPECT_TRUE(Engine::IsValidUtf8(body)) << "cut between characters";
  EXPECT_TRUE(body.ends_with("[300] line 299 żółć\n"));
  console.HideConsole();
}

}  // namespace

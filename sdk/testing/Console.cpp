#include "sdk/testing/Console.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/net/HttpForm.h"
#include "engine/text/DateTime.h"
#include "engine/text/NumberParse.h"
#include "engine/text/TextCase.h"
#include "engine/text/Utf8.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMesh.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/testing/TesterGUISettings.h"
#include "sdk/utilities/DeviceInfo.h"
#include "sdk/utilities/PMNativeUtils.h"
#include "sdk/utilities/PMUtils.h"
#include "sdk/utilities/QZLogger.h"
#include "sdk/utilities/StringUtils.h"

namespace PM {

namespace {

constexpr int kMinDisplayed = 100;
constexpr int kMaxDisplayedOnGoodDevice = 400;
constexpr int kMaxDisplayedElsewhere = 200;
constexpr float kWindowMargin = 20;
constexpr const char* kLineBreak = "\n";

const char* LevelName(ShowLogs level) {
  switch (level) {
    case ShowLogs::NONE: return "NONE";
    case ShowLogs::WARNINGS: return "WARNINGS";
    case ShowLogs::IMPORTANT: return "IMPORTANT";
    case ShowLogs::STANDARD: return "STANDARD";
    case ShowLogs::ALL: return "ALL";
  }
  return "NONE";
}

ConsoleLogType FromEngine(::Engine::LogType type) {
  switch (type) {
    case ::Engine::LogType::Info: return ConsoleLogType::Log;
    case ::Engine::LogType::Warning: return ConsoleLogType::Warning;
    case ::Engine::LogType::Error: return ConsoleLogType::Error;
    case ::Engine::LogType::Exception: return ConsoleLogType::Exception;
  }
  return ConsoleLogType::Log;
}

// Percent-escaped for a mailto: link: a space is "%20" there, never "+".
std::string EscapeForMail(std::string_view text) {
  std::string escaped = ::Engine::HttpForm::Escape(text);
  StringUtils::ReplaceAll(escaped, "+", "%20");
  return escaped;
}

// The last `count` code points of the text.
std::string LastCodePoints(const std::string& text, size_t count) {
  const size_t total = ::Engine::CodePointCount(text);
  if (total <= count) return text;
  return std::string(::Engine::SubstringCodePoints(text, total - count, count));
}

}  // namespace

// ---------------------------------------------------------------- [SECTION] life cycle

void Console::Register() {
  PlatformPluginManager::CreateConsole = [](::Engine::Transform* parent) {
    if (QZLogger::DEBUG()) Create(parent);
  };
}

Console* Console::Create(::Engine::Transform* parent) {
  if (Console* held = Instance()) return held;
  ::Engine::GameObject* object = ::Engine::GameObject::Create(ObjectName, parent);
  return object->AddComponent<Console>();
}

void Console::Enable() {
  if (Console* console = Instance()) console->GetGameObject()->SetActive(true);
}

void Console::Disable() {
  if (Console* console = Instance()) console->GetGameObject()->SetActive(false);
}

void Console::RecalculateScreenSize() {
  if (Console* console = Instance()) console->Relayout();
}

void Console::ChangeDebugButtonPosition(bool testerGUIShown) {
  Console* console = Instance();
  if (!console) return;
  console->isTesterGUIShown = testerGUIShown;
  console->PlaceDebugButton();
}

void Console::Awake() {
  ClaimInstance();
  PlatformPluginManager::RecalculateConsoleSize = [] { RecalculateScreenSize(); };
  QZLogger::ConsoleSwitch = [](bool on) { on ? Enable() : Disable(); };
  if (IsTesterGUIShown) isTesterGUIShown = IsTesterGUIShown();
  windowRect = {kWindowMargin, kWindowMargin, ::Engine::Screen::Width() - 2 * kWindowMargin,
                ::Engine::Screen::Height() - 2 * kWindowMargin};
  PlaceDebugButton();
  AdjustDisplayCount();
}

void Console::OnEnable() {
  ImmediateGuiBehaviour::OnEnable();
  Subscribe();
}

void Console::OnDisable() {
  Unsubscribe();
  // Not drawn while inactive: an open window could never be hidden, and the
  // game's touches would stay taken.
  if (show) HideConsole();
  // A deactivation stops the routines, this one's re-layout among them.
  relayoutRunning = false;
  ImmediateGuiBehaviour::OnDisable();
}

void Console::Start() {
  landscape = Landscape();
  screenWidth = ::Engine::Screen::Width();
  screenHeight = ::Engine::Screen::Height();
  title = std::string("Console v. ") + scriptVersion + " & PM v. " + pmVersion;
  AdjustDisplayCount();
}

void Console::OnDestroy() {
  Unsubscribe();
  if (sendLogProcess) EndSend(false);
  if (touchesBlocked) PlatformPluginManager::EnableTouchesforTesterGUI();
  touchesBlocked = false;
  if (!IsInstance()) return;
  PlatformPluginManager::RecalculateConsoleSize = nullptr;
  QZLogger::ConsoleSwitch = nullptr;
  ReleaseInstance();
}

void Console::Update() {
  if (!QZLogger::DEBUG()) return;
  if (!haveLimit && PluginManager::IsPluginManagerReady()) ReadDebugLimit();
  if (Landscape() != landscape && !relayoutRunning) StartRoutine(RelayoutAfterRotation());
  if (newMessageReceived) RebuildLines();
}

// ---------------------------------------------------------------- [SECTION] capture

void Console::Subscribe() {
  if (!subscribed)
    ::Engine::Debug::LogMessageReceived().Add(
        ::Engine::Debug::LogMessageEvent::Handler::Bind(this, &Console::OnEngineLog));
  subscribed = true;
  continueLogging = true;
}

void Console::Unsubscribe() {
  if (subscribed)
    ::Engine::Debug::LogMessageReceived().Remove(
        ::Engine::Debug::LogMessageEvent::Handler::Bind(this, &Console::OnEngineLog));
  subscribed = false;
  continueLogging = false;
}

void Console::OnEngineLog(const std::string& message, const std::string& stackTrace, ::Engine::LogType type) {
  HandleLog(message, stackTrace, FromEngine(type));
}

void Console::HandleLog(const std::string& message, const std::string& stackTrace, ConsoleLogType type) {
  if (!QZLogger::DEBUG()) return;
  if (intelligentAutoScroll && IsNearEnd()) scrollToEndAfterRebuild = true;
  const size_t length = ::Engine::CodePointCount(message);
  if (length <= MaxMessageLength) {
    Store({message, stackTrace, type});
  } else {
    for (size_t start = 0; start < length; start += MaxMessageLength)
      Store({std::string(::Engine::SubstringCodePoints(message, start, MaxMessageLength)), stackTrace, type});
  }
  newMessageReceived = true;
}

void Console::Store(ConsoleMessage message) {
  // Oldest first; the 801st pushes the first out.
  if (messageStorage.size() >= MaxStoredMessages)
    messageStorage.erase(messageStorage.begin(),
                         messageStorage.begin() + static_cast<std::ptrdiff_t>(messageStorage.size() - MaxStoredMessages + 1));
  messageStorage.push_back(std::move(message));
}

// ---------------------------------------------------------------- [SECTION] display lines

void Console::AdjustDisplayCount() {
  if (PluginManager::IsGoodDevice(false)) {
    messagesToDisplay = std::clamp(messagesToDisplay, kMinDisplayed, kMaxDisplayedOnGoodDevice);
  } else {
    if (messagesToDisplay > kMaxDisplayedElsewhere) {
      messagesToDisplay = kMaxDisplayedElsewhere;
      if (QZLogger::DEBUG())
        QZLogger::Info("Decrease messages displayed to " + std::to_string(kMaxDisplayedElsewhere) +
                       " to increase performance.");
    }
    messagesToDisplay = std::max(messagesToDisplay, kMinDisplayed);
  }
  if (QZLogger::DEBUG()) QZLogger::Info("Messages displayed set: " + std::to_string(messagesToDisplay));
  if (IsNearEnd()) scrollToEndAfterRebuild = true;
  if (static_cast<int>(labelText.size()) != messagesToDisplay) ResizeBuffers(messagesToDisplay);
  newMessageReceived = true;
}

void Console::ResizeBuffers(int count) {
  labelText.assign(static_cast<size_t>(count), std::string());
  linePositionInScroll.assign(static_cast<size_t>(count) + 1, 0.0f);
  lastLabelIndex = -1;
  lastFound = -1;
}

// Read once the plug-in manager is ready; a value that is no whole number
// above 0 keeps the count. No more lines than are ever stored can show, so a
// larger value is held there rather than sizing the buffers to it.
void Console::ReadDebugLimit() {
  haveLimit = true;
  const auto limit = ::Engine::ParseInt(PluginManager::GetParameter("PM_DEBUG_LIMIT"));
  if (!limit || *limit < 1) return;
  messagesToDisplay = std::min(*limit, static_cast<int>(MaxStoredMessages));
  ResizeBuffers(messagesToDisplay);
  newMessageReceived = true;
}

void Console::RebuildLines() {
  newMessageReceived = false;
  const int stored = static_cast<int>(messageStorage.size());
  dispStartIndex = std::max(stored - messagesToDisplay, 0);
  dispEndIndex = stored - 1;
  size_t line = 0;
  for (int n = dispStartIndex; n <= dispEndIndex && line < labelText.size(); ++n) {
    const ConsoleMessage& entry = messageStorage[static_cast<size_t>(n)];
    if (collapse && n > 0 && entry.message == messageStorage[static_cast<size_t>(n) - 1].message) continue;
    std::string text = "[" + std::to_string(n) + "] " + entry.message;
    switch (entry.type) {
      case ConsoleLogType::Error:
      case ConsoleLogType::Exception: text = "<color=red><b>" + text + "</b></color>"; break;
      case ConsoleLogType::Warning: text = "<color=yellow>" + text + "</color>"; break;
      case ConsoleLogType::Assert:
      case ConsoleLogType::Log: break;
    }
    labelText[line++] = std::move(text);
  }
  for (size_t i = line; i < labelText.size(); ++i) labelText[i].clear();
  lastLabelIndex = static_cast<int>(line) - 1;
  if (scrollToEndAfterRebuild) ScrollToEnd();
}

// The view shows the end: the last line has been placed, and the scroll
// offset lies within a window's height of it.
bool Console::IsNearEnd() const {
  if (lastLabelIndex < 0 || static_cast<size_t>(lastLabelIndex) >= linePositionInScroll.size()) return false;
  const float last = linePositionInScroll[static_cast<size_t>(lastLabelIndex)];
  return last > 0 && scrollPos.y > last - (windowRect.height - 2.0f * static_cast<float>(buttonHeight));
}

// ---------------------------------------------------------------- [SECTION] find

int Console::FindNext(const std::string& text) {
  if (messageStorage.empty()) return -1;
  if (text.empty()) return lastFound = -1;
  const std::string upper = ::Engine::ToUpperInvariant(text);
  const int from = lastFound + 1;
  int found = SearchForward(upper, from);
  if (found < 0) {
    lastFound = -1;
    if (from != 0) found = SearchForward(upper, 0);
  }
  return Found(found);
}

int Console::FindPrevious(const std::string& text) {
  if (messageStorage.empty()) return -1;
  if (text.empty()) return lastFound = -1;
  const std::string upper = ::Engine::ToUpperInvariant(text);
  const int lastSlot = static_cast<int>(labelText.size()) - 1;
  const int from = lastFound - 1;
  int found = SearchBackward(upper, from);
  if (found < 0 && from != lastSlot) found = SearchBackward(upper, lastSlot);
  return Found(found);
}

int Console::SearchForward(const std::string& upper, int from) const {
  for (int i = std::max(from, 0); i <= lastLabelIndex; ++i)
    if (::Engine::ToUpperInvariant(labelText[static_cast<size_t>(i)]).find(upper) != std::string::npos) return i;
  return -1;
}

int Console::SearchBackward(const std::string& upper, int from) const {
  for (int i = std::min(from, static_cast<int>(labelText.size()) - 1); i >= 0; --i) {
    const std::string& line = labelText[static_cast<size_t>(i)];
    if (line.empty()) continue;
    if (::Engine::ToUpperInvariant(line).find(upper) != std::string::npos) return i;
  }
  return -1;
}

int Console::Found(int line) {
  lastFound = line;
  if (line >= 0) scrollPos.y = linePositionInScroll[static_cast<size_t>(line)];
  return line;
}

// ---------------------------------------------------------------- [SECTION] buttons

void Console::ShowConsole() {
  if (::Engine::Screen::Width() != screenWidth || ::Engine::Screen::Height() != screenHeight) Relayout();
  stylesReady = false;
  show = true;
  if (!touchesBlocked) {
    QZLogger::Info("Disabling touch");
    PlatformPluginManager::DisableTouchesforTesterGUI();
    touchesBlocked = true;
    enableTouch = false;
  }
}

void Console::HideConsole() {
  show = false;
  if (Landscape() != landscape) Relayout();
  if (touchesBlocked) {
    QZLogger::Info("Enabling touch");
    if (!enableTouch) PlatformPluginManager::EnableTouchesforTesterGUI();
    touchesBlocked = false;
  }
  enableTouch = false;
}

void Console::ClearConsole() {
  messageStorage.clear();
  for (auto& line : labelText) line.clear();
  lastLabelIndex = -1;
  lastFound = -1;
  scrollPos = {};
}

void Console::ToggleLogLevel() {
  const int next = (static_cast<int>(QZLogger::LogsToShow) + 1) % (static_cast<int>(ShowLogs::ALL) + 1);
  QZLogger::LogsToShow = static_cast<ShowLogs>(next);
  QZLogger::Info(std::string("ShowLogs set to: ") + LevelName(QZLogger::LogsToShow));
}

void Console::ChangeNumberOfLoggedMessages() {
  messagesToDisplay += 100;
  if (messagesToDisplay > kMaxDisplayedOnGoodDevice) messagesToDisplay = kMinDisplayed;
  AdjustDisplayCount();
}

void Console::StopLog() { Unsubscribe(); }

void Console::StartLog() { Subscribe(); }

// The game takes touches again while the window stays open.
void Console::EnableTouch() {
  if (enableTouch || !touchesBlocked) return;
  PlatformPluginManager::EnableTouchesforTesterGUI();
  enableTouch = true;
}

void Console::DisableTouch() {
  if (!enableTouch) return;
  PlatformPluginManager::DisableTouchesforTesterGUI();
  enableTouch = false;
}

void Console::ScrollUp(float amount) { scrollPos.y = std::max(scrollPos.y - amount, 0.0f); }

void Console::ScrollDown(float amount) { scrollPos.y += amount; }

void Console::ScrollToEnd() {
  scrollToEndAfterRebuild = false;
  scrollPos.y = std::max(contentHeight, 0.0f);
}

void Console::SetCollapse(bool value) {
  if (collapse == value) return;
  collapse = value;
  RebuildLines();
}

// ---------------------------------------------------------------- [SECTION] mail

// Only the player's "Send" mails the log: a dialog that cannot be shown
// ends the send, as a "Cancel" would.
void Console::SendLogToMail() {
  HideConsole();
  sendLogProcess = true;
  PluginManager::PopupButtonClickEvent().Add(
      ::Engine::Delegate<void(const std::string&)>::Bind(this, &Console::OnPopupButtonClick));
  const bool shown = PluginManager::ShowPopup("Send Logs", "Do you want to send the debug logs?",
                                              std::vector<std::string>{"Cancel", "Send"});
  if (shown || !sendLogProcess) return;
  QZLogger::Warning("Sending mail... CAN'T SHOW POPUP! Exception: the dialog could not be shown; the log is not sent");
  EndSend();
}

void Console::OnPopupButtonClick(const std::string& answer) {
  if (!sendLogProcess) return;
  if (!answer.empty() && answer != "0" && answer != "Cancel") {
    if (answer == "1" || answer == "Send") SendMail(MailSubject());
    else if (QZLogger::DEBUG()) QZLogger::Info("Button " + answer + " is UNKNOWN!");
  }
  EndSend();
}

void Console::EndSend(bool reopen) {
  sendLogProcess = false;
  PluginManager::PopupButtonClickEvent().Remove(
      ::Engine::Delegate<void(const std::string&)>::Bind(this, &Console::OnPopupButtonClick));
  if (reopen && IsActiveAndEnabled()) ShowConsole();
}

std::string Console::MailSubject() const {
  return std::string("QZSDK v.") + pmVersion + " Debug Log of " + PMNativeUtils::GetBundleIdentifier();
}

std::string Console::MailBody(const std::string& subject) const {
  std::string body = subject + ". Console v. " + scriptVersion + kLineBreak;
  body += "Debug has: " + std::to_string(messageStorage.size()) +
          " messages. Time created: " + ::Engine::DateTime::Now().ToString() + kLineBreak;
  body += kLineBreak;
  body += kLineBreak;
  for (size_t i = 0; i < messageStorage.size(); ++i)
    body += "[" + std::to_string(i) + "] " + StringUtils::ChangeLinkPrefixes(messageStorage[i].message) + kLineBreak;
  return body;
}

// The desktop hands the mail to the mail program as the engine's editor
// does: only the body's end fits a link.
void Console::SendMail(const std::string& subject) {
  const std::string address = TesterGUISettings::LogRecipient();
  std::string body = MailBody(subject);
  if (::Engine::CodePointCount(body) > MailBodyLimit) {
    QZLogger::Warning("Log cropped for Editor to " + std::to_string(MailBodyLimit) + " characters!");
    body = LastCodePoints(body, MailBodyLimit);
  }
  if (QZLogger::DEBUG()) {
    QZLogger::Info("Sending: " + std::to_string(messageStorage.size()) + " messages to " + address +
                   ". Console v. " + scriptVersion + " & PM v. " + pmVersion);
    QZLogger::Info("ShowMailComposer - send to: " + address);
  }
  // The address is escaped too, so that a setting can add no field to the link.
  std::string recipient = EscapeForMail(address);
  StringUtils::ReplaceAll(recipient, "%40", "@");
  const std::string link = "mailto:" + recipient + "?subject=" + EscapeForMail(subject) + "&body=" + EscapeForMail(body);
  if (!::Engine::Device::OpenMailLink(link)) QZLogger::Warning("The mail program could not be opened for the log");
}

// ---------------------------------------------------------------- [SECTION] layout

bool Console::Landscape() const { return PMUtils::IsLandscape(); }

void Console::PlaceDebugButton() {
  const auto width = static_cast<float>(::Engine::Screen::Width());
  const auto height = static_cast<float>(::Engine::Screen::Height());
  rectDebugTopCenter = {3.0f / 7.0f * width, 0, width / 7.0f, 0.075f * height};
  rectDebugTopRight = {0.83f * width, 0, 0.17f * width, 0.075f * height};
  rectDebug = isTesterGUIShown ? rectDebugTopRight : rectDebugTopCenter;
}

void Console::Relayout() {
  landscape = Landscape();
  screenWidth = ::Engine::Screen::Width();
  screenHeight = ::Engine::Screen::Height();
  windowRect = {kWindowMargin, kWindowMargin, screenWidth - 2 * kWindowMargin, screenHeight - 2 * kWindowMargin};
  PlaceDebugButton();
  stylesReady = false;
  if (QZLogger::DEBUG())
    QZLogger::Info("Console re-laid out for " + std::to_string(screenWidth) + "x" + std::to_string(screenHeight) +
                   (landscape ? ", landscape" : ", portrait"));
}

::Engine::Routine Console::RelayoutAfterRotation() {
  relayoutRunning = true;
  for (int i = 0; i < 3; ++i) co_await ::Engine::WaitForEndOfFrame{};
  Relayout();
  relayoutRunning = false;
}

void Console::PrepareStyles() {
  stylesReady = true;
  fontSize = DeviceInfo::GetFontSizeForGUI();
  buttonHeight = PMUtils::GetPixelHeight(0.065f);
  scrollSpeed = 2 * buttonHeight;
  buttonStyle = {};
  buttonStyle.fontSize = fontSize;
  buttonStyle.alignment = ::Engine::TextAnchor::MiddleCenter;
  fieldStyle = {};
  fieldStyle.fontSize = fontSize;
  fieldStyle.alignment = ::Engine::TextAnchor::MiddleLeft;
  toggleStyle = fieldStyle;
  labelStyle = {};
  labelStyle.fontSize = fontSize;
  labelStyle.wordWrap = true;
  highlightStyle = labelStyle;
  highlightStyle.textColor = highlightColor;
  windowStyle = PMUtils::CreateBackgroundBoxStyle(windowColor, 0.85f);
  windowStyle.textColor = ::Engine::Color::white();
  scrollbarWidth = PMUtils::GetPixelWidth(0.036f) * (Landscape() ? 1 : 2);
  scrollbarStyle = PMUtils::CreateBackgroundBoxStyle(scrollColor, 1);
}

// ---------------------------------------------------------------- [SECTION] drawing

void Console::DrawImmediateGui() {
  if (!QZLogger::DEBUG()) return;
  if (!stylesReady) PrepareStyles();
  if (!show) {
    // While the mail's dialog asks, it alone answers.
    if (!sendLogProcess && ::Engine::GUI::Button(rectDebug, "DEBUG", buttonStyle)) ShowConsole();
    return;
  }
  windowRect = ::Engine::GUI::Window(windowId, windowRect, [this](int id) { DrawWindow(id); }, title);
}

void Console::DrawWindow(int) {
  const float width = windowRect.width;
  const float controlsTop = windowRect.height - 2.0f * static_cast<float>(buttonHeight) - 10;
  ::Engine::GUI::Box({0, 0, width, windowRect.height}, "", windowStyle);
  DrawLines({10, ::Engine::GUI::TitleBarHeight, width - 20, controlsTop - ::Engine::GUI::TitleBarHeight - 5});
  DrawControls(controlsTop, width);
}

// Lines until the first empty slot; with collapse on, a line that repeats
// the one before it past its number is left out. The GUI clips no text: a
// line the view's edge cuts shows only its rows inside the view, so that
// none runs over the buttons.
void Console::DrawLines(const ::Engine::Rect& area) {
  const float textWidth = area.width - static_cast<float>(scrollbarWidth);
  ::Engine::GUI::Box({area.x + area.width - static_cast<float>(scrollbarWidth), area.y,
                      static_cast<float>(scrollbarWidth), area.height},
                     "", scrollbarStyle);
  scrollPos = ::Engine::GUI::BeginScrollView(area, scrollPos, {0, 0, textWidth, std::max(contentHeight, area.height)});
  float position = 0;
  // The line's text from its sixth character on; views, as this runs every frame.
  const auto tailOf = [](std::string_view line) { return line.size() > 5 ? line.substr(5) : std::string_view(); };
  for (size_t i = 0; i < labelText.size() && !labelText[i].empty(); ++i) {
    const std::string& line = labelText[i];
    if (collapse && i > 0 && tailOf(line) == tailOf(labelText[i - 1])) continue;
    linePositionInScroll[i] = position;
    const float height = LineHeight(i, line, textWidth);
    const ::Engine::Rect rect{0, position, textWidth, height};
    const float top = position - scrollPos.y, bottom = top + height;
    if (bottom <= 0 || top >= area.height) {
      // Out of view: not drawn, still placed, for find and the scroll view's size.
    } else if (top < 0 || bottom > area.height) {
      DrawPartOfLine(i, position, top, area, textWidth);
    } else if (static_cast<int>(i) == lastFound) {
      std::string marked = line;
      const std::string upperLine = ::Engine::ToUpperInvariant(line);
      const std::string upperFind = ::Engine::ToUpperInvariant(findText);
      const size_t at = findText.empty() ? std::string::npos : upperLine.find(upperFind);
      // Upper-casing may change a text's length outside ASCII; mark only where it did not.
      if (at != std::string::npos && upperLine.size() == line.size() && upperFind.size() == findText.size())
        marked = line.substr(0, at) + "<b><color=fuchsia>" + line.substr(at, findText.size()) + "</color></b>" +
                 line.substr(at + findText.size());
      ::Engine::GUIStyle highlighted = highlightStyle;
      highlighted.background = highlightColor.WithAlpha(0.25f);
      ::Engine::GUI::Label(rect, marked, highlighted);
    } else {
      ::Engine::GUI::Label(rect, line, labelStyle);
    }
    position += height + 4;
    linePositionInScroll[i + 1] = position;
  }
  contentHeight = position;
  ::Engine::GUI::EndScrollView();
}

void Console::DrawControls(float top, float width) {
  const auto h = static_cast<float>(buttonHeight);
  const float gap = 4;
  // Row 1: seven slots, the search field twice as wide.
  const float slot = (width - 20 - gap * 7) / 8;
  float x = 10;
  const auto next = [&](float slots) {
    const ::Engine::Rect rect{x, top, slot * slots + gap * (slots - 1), h};
    x += slot * slots + gap * slots;
    return rect;
  };
  if (::Engine::GUI::Button(next(1), "Clear", buttonStyle)) ClearConsole();
  if (::Engine::GUI::Button(next(1), "Find Prev", buttonStyle)) FindPrevious(findText);
  findText = ::Engine::GUI::TextField(next(2), findText, fieldStyle);
  if (::Engine::GUI::Button(next(1), "Find Next", buttonStyle)) FindNext(findText);
  if (::Engine::GUI::Button(next(1), std::string("Log ") + LevelName(QZLogger::LogsToShow), buttonStyle))
    ToggleLogLevel();
  if (::Engine::GUI::Button(next(1), "Log " + std::to_string(messagesToDisplay), buttonStyle))
    ChangeNumberOfLoggedMessages();
  const ::Engine::Rect up{width - 10 - 0.1f * static_cast<float>(::Engine::Screen::Width()), top,
                          0.1f * static_cast<float>(::Engine::Screen::Width()), h};
  if (::Engine::GUI::RepeatButton(up, "Up", buttonStyle) && scrollPos.y > 0) ScrollUp(static_cast<float>(scrollSpeed));

  // Row 2.
  top += h + gap;
  x = 10;
  const float slot2 = (width - 20 - gap * 6) / 7;
  const auto next2 = [&] {
    const ::Engine::Rect rect{x, top, slot2, h};
    x += slot2 + gap;
    return rect;
  };
  if (::Engine::GUI::Button(next2(), "Hide", buttonStyle)) HideConsole();
  const bool collapsed = ::Engine::GUI::Toggle(next2(), collapse, "Collapse", toggleStyle);
  if (collapsed != collapse) SetCollapse(collapsed);
  const ::Engine::Rect pause = next2();
  if (::Engine::Time::TimeScale() > 0) {
    if (::Engine::GUI::Button(pause, "Pause", buttonStyle)) ::Engine::Time::SetTimeScale(0);
  } else if (::Engine::GUI::Button(pause, "Unpause", buttonStyle)) {
    ::Engine::Time::SetTimeScale(1);
  }
  const ::Engine::Rect touch = next2();
  if (enableTouch) {
    if (::Engine::GUI::Button(touch, "Disable Touch", buttonStyle)) DisableTouch();
  } else if (::Engine::GUI::Button(touch, "Enable Touch", buttonStyle)) {
    EnableTouch();
  }
  const ::Engine::Rect logging = next2();
  if (continueLogging) {
    if (::Engine::GUI::Button(logging, "Stop Log", buttonStyle)) StopLog();
  } else if (::Engine::GUI::Button(logging, "Start Log", buttonStyle)) {
    StartLog();
  }
  if (::Engine::GUI::Button(next2(), "Send Log", buttonStyle)) SendLogToMail();
  if (::Engine::GUI::RepeatButton(next2(), "Down", buttonStyle)) ScrollDown(static_cast<float>(scrollSpeed));
}

void Console::DrawPartOfLine(size_t index, float position, float top, const ::Engine::Rect& area, float width) {
  const MeasuredLine& line = measured[index];
  if (line.rowHeight <= 0 || line.rows.empty()) return;
  const auto count = static_cast<int>(line.rows.size());
  const int first = top < 0 ? static_cast<int>(std::ceil((-top - 4) / line.rowHeight)) : 0;
  const int last = std::min(count, static_cast<int>(std::floor((area.height - top - 8) / line.rowHeight)));
  if (last <= first) return;
  std::string rows;
  for (int row = first; row < last; ++row) rows += (row > first ? "\n" : "") + line.rows[static_cast<size_t>(row)];
  // Broken into rows already, and drawn literally: the tags were the line's colour.
  ::Engine::GUIStyle style = static_cast<int>(index) == lastFound ? highlightStyle : labelStyle;
  style.wordWrap = false;
  style.richText = false;
  if (static_cast<int>(index) != lastFound) {
    if (line.text.starts_with("<color=red>")) style.textColor = ::Engine::Color::red();
    else if (line.text.starts_with("<color=yellow>")) style.textColor = ::Engine::Color::yellow();
  }
  const float y = position + static_cast<float>(first) * line.rowHeight;
  ::Engine::GUI::Label({0, y, width, static_cast<float>(last - first) * line.rowHeight + 8}, rows, style);
}

// Measured as the GUI lays the label out: its font at this size, wrapped
// inside the label's 4-pixel inset.
float Console::LineHeight(size_t index, const std::string& line, float width) {
  if (measured.size() < labelText.size()) measured.resize(labelText.size());
  MeasuredLine& cached = measured[index];
  if (cached.width == width && cached.text == line) return cached.height;
  ::Engine::TextMesh* text = measure.Get();
  if (!text) {
    ::Engine::GameObject* holder = ::Engine::GameObject::Create("Measure", GetTransform());
    holder->SetActive(false);
    text = holder->AddComponent<::Engine::TextMesh>();
    text->SetFont(::Engine::FontRegistry::Default());
    text->SetCharacterSize(10);
    text->SetRichText(true);
    text->SetBreakLongWords(true);
    measure = text;
  }
  text->SetFontSize(fontSize);
  text->SetWrapWidth(width - 8);
  text->SetText(line);
  const ::Engine::TextLayout layout = text->Layout();
  cached = {line, width, std::max(layout.height + 8, static_cast<float>(fontSize)), {}, 0};
  for (const auto& row : layout.lines) {
    std::string plain;
    for (const auto& run : row.runs) plain += run.text;
    cached.rows.push_back(std::move(plain));
  }
  if (!layout.lines.empty()) cached.rowHeight = layout.height / static_cast<float>(layout.lines.size());
  return cached.height;
}

}  // namespace PM

#pragma once
// The testers' on-screen log: while the SDK's debug logging is on it keeps
// the last 800 lines of the engine's log (a line past 8192 characters in
// pieces of that size), shows a "DEBUG" button at the top of the screen, and
// that button opens a draggable window listing the newest lines coloured by
// severity, with clear, collapse of repeats, find, the log level, a pause of
// the game's time, touch blocking, capture on and off and a mail of the log.
// Drawn in the immediate-mode pass; nothing of it is saved.
//
// It lives on "QZSDKConsole" under the plug-in manager's engine, made by
// CreateConsole when debug logging is on; debug logging switched on or off
// activates or deactivates that object, which starts or stops the capture
// (a deactivation also closes an open window, giving the touches back).
// The mail goes only after the player answers "Send" in the plug-in
// manager's dialog: a dialog that cannot be shown ends the send. Main
// thread; lines logged on other threads arrive through the engine's log
// callback on the main thread.
//
// Index: [SECTION] capture, display lines, find, buttons, mail, layout, drawing.

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StdFunction.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ImmediateGui.h"
#include "sdk/testing/ConsoleMessage.h"

namespace Engine {
class TextMesh;
class Transform;
}

namespace PM {

class Console final : public ::Engine::ImmediateGuiBehaviour,
                      public ::Engine::SceneSingleton<Console, ::Engine::Registration::WhenFound> {
 public:
  static constexpr const char* ObjectName = "QZSDKConsole";
  static constexpr const char* scriptVersion = "3.2.0";
  static constexpr const char* pmVersion = "2.113.4";
  static constexpr size_t MaxStoredMessages = 800;
  static constexpr size_t MaxMessageLength = 8192;
  // What a mail's body keeps of its end, as the engine's editor cuts it.
  static constexpr size_t MailBodyLimit = 4064;
  static constexpr int windowId = 12345;

  // Fills the platform engine's CreateConsole hook; once at start-up.
  static void Register();
  // The console under the parent, made when there is none yet.
  static Console* Create(::Engine::Transform* parent);

  static void Enable();
  static void Disable();
  static void RecalculateScreenSize();
  // The tester overlay shows (the "DEBUG" button moves to the top right) or not.
  static void ChangeDebugButtonPosition(bool testerGUIShown);
  // Filled by the tester overlay (TesterGUI) while it lives: whether it is
  // on screen, read when the console places its button.
  static inline std::function<bool()> IsTesterGUIShown;

  // The engine's log callback: type 0 error, 1 assert, 2 warning, 3 log, 4 exception.
  void HandleLog(const std::string& message, const std::string& stackTrace, ConsoleLogType type);

  // The buttons' operations.
  void ShowConsole();
  void HideConsole();
  void ClearConsole();
  // The display line of the match, or -1.
  int FindNext(const std::string& text);
  int FindPrevious(const std::string& text);
  void ToggleLogLevel();
  void ChangeNumberOfLoggedMessages();
  void StopLog();
  void StartLog();
  void EnableTouch();
  void DisableTouch();
  void SendLogToMail();
  void ScrollUp(float amount);
  void ScrollDown(float amount);
  void ScrollToEnd();
  void SetCollapse(bool value);

  // The subject and the body of the log's mail, as they are sent.
  std::string MailSubject() const;
  std::string MailBody(const std::string& subject) const;

  // What a tester sees, for the tools that sit beside the console.
  const std::vector<ConsoleMessage>& MessageStorage() const { return messageStorage; }
  const std::vector<std::string>& LabelText() const { return labelText; }
  int MessagesToDisplay() const { return messagesToDisplay; }
  int LastLabelIndex() const { return lastLabelIndex; }
  int LastFound() const { return lastFound; }
  bool IsShown() const { return show; }
  bool IsLogging() const { return continueLogging; }
  bool IsSendingLog() const { return sendLogProcess; }
  const ::Engine::Rect& DebugButtonRect() const { return rectDebug; }
  const std::string& Title() const { return title; }
  // Turns the messages into display lines now, as the next frame would.
  void RebuildLines();

  void DrawImmediateGui() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // [SECTION] capture
  void OnEngineLog(const std::string& message, const std::string& stackTrace, ::Engine::LogType type);
  void Subscribe();
  void Unsubscribe();
  void Store(ConsoleMessage message);
  // [SECTION] display lines
  void AdjustDisplayCount();
  void ResizeBuffers(int count);
  void ReadDebugLimit();
  bool IsNearEnd() const;
  // [SECTION] find
  int SearchForward(const std::string& upper, int from) const;
  int SearchBackward(const std::string& upper, int from) const;
  int Found(int line);
  // [SECTION] mail
  void OnPopupButtonClick(const std::string& answer);
  void SendMail(const std::string& subject);
  // The send over; the window opens again unless the console is going.
  void EndSend(bool reopen = true);
  // [SECTION] layout
  void PlaceDebugButton();
  void Relayout();
  ::Engine::Routine RelayoutAfterRotation();
  void PrepareStyles();
  bool Landscape() const;
  // [SECTION] drawing
  void DrawWindow(int id);
  void DrawLines(const ::Engine::Rect& area);
  void DrawPartOfLine(size_t index, float position, float top, const ::Engine::Rect& area, float width);
  void DrawControls(float top, float width);
  float LineHeight(size_t index, const std::string& line, float width);

  std::vector<ConsoleMessage> messageStorage;
  int messagesToDisplay = 200;
  std::vector<std::string> labelText = std::vector<std::string>(200);
  std::vector<float> linePositionInScroll = std::vector<float>(201);
  int dispStartIndex = 0;
  int dispEndIndex = -1;
  int lastLabelIndex = -1;
  bool show = false;
  bool collapse = false;
  bool continueLogging = true;
  // Touches handed back to the game by this console.
  bool enableTouch = false;
  bool intelligentAutoScroll = true;
  bool scrollToEndAfterRebuild = false;
  bool newMessageReceived = false;
  std::string findText = "Plugin";
  int lastFound = -1;
  bool haveLimit = false;
  bool sendLogProcess = false;
  bool isTesterGUIShown = false;
  bool subscribed = false;
  // The game's touches taken by ShowConsole.
  bool touchesBlocked = false;
  bool stylesReady = false;
  bool relayoutRunning = false;
  std::string title;
  ::Engine::Rect windowRect;
  ::Engine::Rect rectDebug;
  ::Engine::Rect rectDebugTopCenter;
  ::Engine::Rect rectDebugTopRight;
  ::Engine::Vector2 scrollPos;
  int buttonHeight = 30;
  int scrollSpeed = 30;
  int scrollbarWidth = 20;
  int fontSize = 11;
  ::Engine::Color windowColor{16 / 255.0f, 50 / 255.0f, 54 / 255.0f, 1};
  ::Engine::Color scrollColor{0, 0.5f, 0.5f, 1};
  ::Engine::Color highlightColor{0, 1, 1, 1};
  bool landscape = true;
  int screenWidth = 0;
  int screenHeight = 0;
  // The height of the lines as last drawn, for the scroll view.
  float contentHeight = 0;
  // The lines' heights as the GUI's font lays them out, kept with the text
  // and width they were measured for; the measuring text sits on an
  // inactive child, so that it never shows.
  struct MeasuredLine {
    std::string text;
    float width = 0;
    float height = 0;
    // The rows the font breaks it into, as plain text, and their height.
    std::vector<std::string> rows;
    float rowHeight = 0;
  };
  std::vector<MeasuredLine> measured;
  ::Engine::Handle<::Engine::TextMesh> measure;
  ::Engine::GUIStyle buttonStyle, labelStyle, fieldStyle, toggleStyle, highlightStyle, windowStyle, scrollbarStyle;

 public:
  static inline ::Engine::RunWide runWide_{IsTesterGUIShown};
};

}  // namespace PM

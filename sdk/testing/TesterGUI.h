#pragma once
// The plug-in manager's hidden tester overlay, made only in a developer
// build. The remote parameter "PM_TESTER_GUI_ON" ("TRUE" in any case) arms
// it; armed, it stays invisible until the tester drags one finger (or the
// held mouse button) through the screen corners in the unlock order, the
// same drag again closing it. Open, it draws a bar of tool buttons across
// the top of the screen and one panel below it (the configuration editor,
// the providers panel, the local-parameter table or a downloaded document)
// and keeps the game's touches blocked. The destructive buttons ("Clear all
// Prefs", "Reset\nInapps", "Quit game") ask first, through the plug-in
// manager's dialog, and act on "CONFIRM" only.
//
// One overlay: a second object destroys itself at creation. While it lives
// it fills the platform engine's resolution hook and the log console's
// overlay query. Drawing and tracking: TesterGUI.cpp; the bar, the panels
// and the confirmations: TesterGUIScreens.cpp. Main thread.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ImmediateGui.h"
#include "sdk/testing/ButtonArranger.h"

namespace Engine {
class Transform;
}

namespace PM {

class ConfigEditorGUI;
class ProvidersGUI;
class TextDisplayGUI;
class XmlDisplayGUI;

class TesterGUI final : public ::Engine::ImmediateGuiBehaviour,
                        public ::Engine::SceneSingleton<TesterGUI, ::Engine::Registration::WhenFound> {
 public:
  enum class ScreenCorner { TopLeft = 0, BottomLeft = 1, TopRight = 2, BottomRight = 3, None = 4 };
  enum class DisplayScreen { ConfigEditor = 0, ProvidersList = 1, Plist = 2, Campaign = 3, CrossPromoConfig = 4 };

  static constexpr const char* ObjectName = "TesterGUI";
  static constexpr const char* TemplatePath = "PluginManager/TesterGUI";
  static constexpr const char* version = "3.1.0";
  static constexpr const char* SwitchKey = "PM_TESTER_GUI_ON";
  // The unlock path when the settings name none.
  static constexpr const char* DefaultSequence = "TL;TR;BR;BL;TL";

  // The template's settings.
  bool EnableGUI = false;
  std::string Sequence = DefaultSequence;
  std::string TestConfigSuffix = "_TEST";
  float CornerSize = 0.2f;
  std::string helpDocUrl;

  ~TesterGUI() override;

  // The overlay on screen.
  static bool IsShown();
  static bool WasShown() { return wasShown_; }
  static ::Engine::Event<>& WasShownEvent() { return wasShownEvent_; }
  static ::Engine::Event<>& WasHiddenEvent() { return wasHiddenEvent_; }
  static ::Engine::Event<>& ResetInappsEvent();

  void Enable();
  void Disable();
  void Initialize();
  void Initialize(bool enableGUI);
  void Initialize(::Engine::Transform* parent);
  void ShowTesterGUI(bool keepEnabled);
  void HideTesterGUI();
  void ShowScreen(DisplayScreen nextScreenToShow);
  // After a resolution change: the sizes are rebuilt two frames later.
  static void RecalculateScreenSize();
  void RecalculateScreen();
  static void ChangeDebugButtonPosition(bool toRightTop);
  // Reads "PM_TESTER_GUI_ON": armed on "TRUE" in any case, else switched
  // off unless it was shown to stay.
  void UpdateParameters();

  // The unlock path in tags ("TL", "TR", "BL", "BR"): the trailing ";" may
  // be left out, any case and the old tags ("UL", "UR", "DL", "DR") are
  // taken; empty, with the warnings logged, when it cannot unlock.
  static std::vector<std::string> ParseSequence(std::string sequence);
  ScreenCorner CornerOf(::Engine::Vector2 pointer) const;
  static const char* Tag(ScreenCorner corner);

  bool Hidden() const { return hidden; }
  DisplayScreen CurrentScreen() const { return displayScreen; }
  const std::vector<std::string>& SequenceArray() const { return sequenceArray; }
  const std::vector<std::string>& InputSequence() const { return inputSequence; }
  const std::vector<std::string>& Last10Ads() const { return last10Ads; }
  ProvidersGUI* Providers() const;
  ConfigEditorGUI* ConfigEditor() const;
  XmlDisplayGUI* XmlDisplay() const;
  TextDisplayGUI* TextDisplay() const;
  const ::Engine::Rect& TopButtonsBackgroundRect() const { return topButtonsBackgroundRect; }

  void DrawImmediateGui() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // A destructive button waits for its dialog's answer.
  enum class Pending { None, ClearPrefs, ResetInapps, QuitGame };

  // [TesterGUI.cpp] gesture and corners
  void ResetTracking();
  void TrackPosition(::Engine::Vector2 pointer);
  void CheckSequence();
  void CalculateCorners();
  ::Engine::Routine RecalculateAfterTwoFrames();

  // [TesterGUIScreens.cpp] panels, bar and confirmations
  void AddPanels();
  void ShowScreen();
  void HideAllScreens();
  void SetPanelsEnabled(bool enabled);
  void ShowDownloadedCampaign(const std::string& name, const std::string& url,
                              const std::map<std::string, std::string>& dictionary);
  void ShowDownloadedCrossPromoConfig(const std::string& url, const std::string& text);
  void PrepareStyles();
  void DrawTopBar();
  void ForceDebugLog();
  void LogLast10Ads();
  void Ask(Pending action, const std::string& title, const std::string& message);
  void OnPopupButtonClick(const std::string& button);
  void Act(Pending action);
  ::Engine::Routine QuitAtEndOfFrame();
  void RecalculatePanels();

  ::Engine::Vector2 vTopLeft, vBottomLeft, vTopRight, vBottomRight;
  ScreenCorner lastCorner = ScreenCorner::None;
  std::vector<std::string> inputSequence;
  std::vector<std::string> sequenceArray;
  bool hidden = true;
  bool keepEnabled = false;
  bool initialized = false;
  bool stylesPrepared = false;
  bool subscribed = false;
  DisplayScreen displayScreen = DisplayScreen::ConfigEditor;
  bool orientation = false;  // landscape
  ::Engine::GUIStyle buttonStyle;
  ::Engine::GUIStyle backgroundBoxStyle;
  ::Engine::Color backgroundColor{0, 0.5f, 0.5f, 0.8f};
  float backgroundOpacity = 0.9f;
  ::Engine::Rect topButtonsBackgroundRect;
  std::unique_ptr<ButtonArranger> buttonArranger;
  ::Engine::Handle<ProvidersGUI> providersGUI;
  ::Engine::Handle<ConfigEditorGUI> configEditorGUI;
  ::Engine::Handle<XmlDisplayGUI> xmlDisplayGUI;
  ::Engine::Handle<TextDisplayGUI> textDisplayGUI;
  std::vector<std::string> last10Ads;
  Pending pending = Pending::None;

  static inline bool wasShown_ = false;
  static inline ::Engine::Event<> wasShownEvent_;
  static inline ::Engine::Event<> wasHiddenEvent_;

 public:
  static inline ::Engine::RunWide runWide_{wasShown_, wasShownEvent_, wasHiddenEvent_};
};

}  // namespace PM

#pragma once
// The testers' on-screen counters: a text box in the immediate-mode GUI at
// one of nine screen places, sized as fractions of the screen with the
// device's GUI font, tappable (a tap resets the counter) and re-laid out
// two frames after the screen turns or changes size. Set up once, at
// creation: a touch area over the box, the remote parameters applied when
// the plug-in manager is ready and again after every new parameter
// document. A counter derives from it and says what it shows (Reset,
// UpdateParameters). Main thread.

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/device/Device.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ImmediateGui.h"
#include "sdk/testing/DisplayPositionEnum.h"

namespace PM {

class TouchArea;

class Counter : public ::Engine::ImmediateGuiBehaviour {
 public:
  virtual void Reset() = 0;
  virtual void UpdateParameters() = 0;
  // The set-up; a no-op while it runs or once done.
  virtual void Initialize();
  virtual void Show();
  void Hide();
  // Activates or deactivates the counter's object.
  void Enable();
  void Disable();
  // Lays the box out again for the screen two frames from now; only while
  // the object is active.
  void RecalculateScreen();

  bool IsShown() const { return show; }
  ::Engine::Rect BackgroundRect() const { return backgroundRect; }
  TouchArea* GetTouchArea() const { return touchArea.Get(); }
  const std::string& DisplayString() const { return displayString; }

  // The place a remote parameter names (upper-cased first), else the
  // default; an empty value logs so with debug logging on.
  static DisplayPositionEnum PositionFromParameter(std::string_view key, DisplayPositionEnum defaultPosition);

  bool IsInitialized = false;
  std::string displayString;
  int displayLinesCount = 4;
  bool show = false;
  bool recalculatingScreen = false;
  DisplayPositionEnum displayPosition = DisplayPositionEnum::BottomLeft;
  DisplayPositionEnum defaultPosition = DisplayPositionEnum::BottomLeft;
  ::Engine::Device::ScreenOrientation orientation = ::Engine::Device::ScreenOrientation::Unknown;
  ::Engine::Rect backgroundRect;
  ::Engine::GUIStyle counterStyle;
  float counterWidthRatio = 0.2f;
  float counterOpacity = 0.8f;
  float counterHeightRatio = 0;
  float counterPixelHeight = 0;
  ::Engine::Vector2 screenSize{0, 0};
  ::Engine::Vector2 offset;
  ::Engine::Color counterColor{0, 0.5f, 0.5f, 1};
  ::Engine::Handle<TouchArea> touchArea;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void DrawImmediateGui() override;

  // Box, offset, touch area and background for the place, on the screen now.
  void SetPosition(DisplayPositionEnum position);
  // The place from its key; laid out and shown when the show switch is
  // "TRUE" (any case). False when the switch says hide: the caller hides.
  bool ShowIfSwitchedOn(std::string_view positionKey, std::string_view showKey);
  // What the counter does once the plug-in manager is ready: the remote
  // parameters applied.
  virtual void OnPluginManagerReady();
  void BuildStyle();
  void SetTouchArea();
  bool ScreenChanged() const;
  // True while Initialize runs: a show or reset it triggers does not start
  // it again.
  bool initializing = false;

 private:
  ::Engine::Routine RecalculateAfterTwoFrames();
  void OnTouchUp();
  void OnConfigurationChanged();
  void OnReadiness();

  ::Engine::RoutineHandle recalculation_;
  bool followsConfiguration_ = false;
  bool followsReadiness_ = false;
};

}  // namespace PM

/*
 * Shows a text label at one of nine places on the screen, resets it on a tap, and moves it when
 * the screen turns or changes size. Setting up adds a touch area to the same object and listens
 * for the plug-in manager's readiness and configuration changes, both of which lead to
 * UpdateParameters. The offset and size are kept as fractions of the screen; SetPosition turns
 * them into the pixels used for the label and the touch area. Show and Hide switch drawing and
 * taps together, and a screen change seen in Update is laid out again by a routine two frame ends
 * later.
 */
#include "sdk/testing/Counter.h"

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Screen.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/testing/TouchArea.h"
#include "sdk/utilities/DeviceInfo.h"
#include "sdk/utilities/PMUtils.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

namespace {

using Handler = ::Engine::Delegate<void()>;

float ScreenWidth() { return static_cast<float>(::Engine::Screen::Width()); }
float ScreenHeight() { return static_cast<float>(::Engine::Screen::Height()); }

}  // namespace

// Upper-casing the value makes its letter case irrelevant. An empty value and an unknown name both
// give the default, but only the empty one is logged.
DisplayPositionEnum Counter::PositionFromParameter(std::string_view key, DisplayPositionEnum defaultPosition) {
  const std::string value = ::Engine::ToUpperInvariant(PluginManager::GetRemoteParameter(key));
  if (value.empty()) {
    if (QZLogger::DEBUG())
      QZLogger::Warning(std::string(key) + " IS NULL! Setting default position: " +
                        std::string(DisplayPositionName(defaultPosition)));
    return defaultPosition;
  }
  return DisplayPositionFromRemoteName(value).value_or(defaultPosition);
}

// ---------------------------------------------------------------- [SECTION] set-up

void Counter::Awake() {
  if (!IsInitialized) Initialize();
}

void Counter::Initialize() {
  // UpdateParameters below runs before IsInitialized is set, so a Show reached from it would enter
  // here again; the second flag turns that call away.
  if (IsInitialized || initializing) return;
  initializing = true;
  // Made and disabled before the parameters are read, so that a Show they trigger finds the area
  // and its Enable is not undone afterwards.
  if (!touchArea.Get()) {
    TouchArea* area = GetGameObject()->AddComponent<TouchArea>();
    area->AreaTouchUpEvent.Add(Handler::Bind(this, &Counter::OnTouchUp));
    // Hidden counters take no taps.
    area->Disable();
    touchArea = area;
  }
  orientation = ::Engine::Device::Orientation();
  screenSize = {ScreenWidth(), ScreenHeight()};
  // Made before the plug-in manager is ready (the registry is), the
  // parameters wait for its readiness: a document it read before we
  // listened raises no change for us.
  if (PluginManager::IsPluginManagerReady()) {
    UpdateParameters();
  } else if (!followsReadiness_) {
    PluginManager::PluginManagerIsReadyEvent().Add(Handler::Bind(this, &Counter::OnReadiness));
    followsReadiness_ = true;
  }
  if (!followsConfiguration_) {
    PlatformPluginManager::ConfigurationWasChangedEvent().Add(Handler::Bind(this, &Counter::OnConfigurationChanged));
    followsConfiguration_ = true;
  }
  BuildStyle();
  IsInitialized = true;
  initializing = false;
}

// The handlers are bound to this object, so they must be gone before it is. The flags tell which
// are still added.
void Counter::OnDestroy() {
  if (followsReadiness_)
    PluginManager::PluginManagerIsReadyEvent().Remove(Handler::Bind(this, &Counter::OnReadiness));
  followsReadiness_ = false;
  if (followsConfiguration_)
    PlatformPluginManager::ConfigurationWasChangedEvent().Remove(Handler::Bind(this, &Counter::OnConfigurationChanged));
  followsConfiguration_ = false;
}

void Counter::OnConfigurationChanged() { UpdateParameters(); }

void Counter::OnReadiness() {
  // Taken off at the first call, so readiness is handled once.
  if (followsReadiness_) {
    PluginManager::PluginManagerIsReadyEvent().Remove(Handler::Bind(this, &Counter::OnReadiness));
    followsReadiness_ = false;
  }
  OnPluginManagerReady();
}

void Counter::OnPluginManagerReady() { UpdateParameters(); }

void Counter::OnTouchUp() { Reset(); }

void Counter::BuildStyle() {
  counterStyle = PMUtils::CreateStyle(counterColor, counterOpacity, ::Engine::Color::white(),
                                      DeviceInfo::GetFontSizeForGUI(), ::Engine::TextAnchor::UpperCenter);
}

// ---------------------------------------------------------------- [SECTION] layout

void Counter::SetPosition(DisplayPositionEnum position) {
  const float width = ScreenWidth(), height = ScreenHeight();
  // One line's height more than the text needs: size 20 and 2 lines give 60 pixels, a ratio of 0.1
  // on a screen 600 high. BottomRight with a width ratio of 0.25 then starts at (0.75, 0.9).
  counterPixelHeight = static_cast<float>(DeviceInfo::GetFontSizeForGUI() * (displayLinesCount + 1));
  counterHeightRatio = counterPixelHeight / height;
  const float w = counterWidthRatio, h = counterHeightRatio;
  switch (position) {
    case DisplayPositionEnum::TopLeft: offset = {0, 0}; break;
    case DisplayPositionEnum::TopCenter: offset = {0.5f - w / 2, 0}; break;
    case DisplayPositionEnum::TopRight: offset = {1 - w, 0}; break;
    case DisplayPositionEnum::MiddleLeft: offset = {0, 0.5f - h / 2}; break;
    case DisplayPositionEnum::MiddleCenter: offset = {0.5f - w / 2, 0.5f - h / 2}; break;
    case DisplayPositionEnum::MiddleRight: offset = {1 - w, 0.5f - h / 2}; break;
    case DisplayPositionEnum::BottomLeft: offset = {0, 1 - h}; break;
    case DisplayPositionEnum::BottomCenter: offset = {0.5f - w / 2, 1 - h}; break;
    case DisplayPositionEnum::BottomRight: offset = {1 - w, 1 - h}; break;
    default: offset = {0, 0}; break;
  }
  // Reads the offset and height ratio, so it must follow the switch.
  SetTouchArea();
  backgroundRect = {offset.x * width, offset.y * height, width * w, counterPixelHeight};
}

// The position is stored even when the result is false, so a later Show is laid out there. False
// does not hide a counter already showing.
bool Counter::ShowIfSwitchedOn(std::string_view positionKey, std::string_view showKey) {
  displayPosition = PositionFromParameter(positionKey, defaultPosition);
  if (::Engine::ToUpperInvariant(PluginManager::GetRemoteParameter(showKey)) != "TRUE") return false;
  SetPosition(displayPosition);
  Show();
  return true;
}

void Counter::SetTouchArea() {
  if (TouchArea* area = touchArea.Get()) {
    const float width = ScreenWidth(), height = ScreenHeight();
    area->SetAreaToMonitor(offset.x * width, offset.y * height, counterWidthRatio * width, counterHeightRatio * height);
  }
}

bool Counter::ScreenChanged() const {
  // Orientation is compared too, because a half turn leaves width and height unchanged.
  return ::Engine::Device::Orientation() != orientation || screenSize.x != ScreenWidth() ||
         screenSize.y != ScreenHeight();
}

void Counter::RecalculateScreen() {
  if (!GetGameObject()->ActiveInHierarchy()) return;
  // Keeps Update from restarting the routine every frame, as the stored size stays old until the
  // routine ends.
  recalculatingScreen = true;
  if (recalculation_) StopRoutine(recalculation_);
  recalculation_ = StartRoutine(RecalculateAfterTwoFrames());
}

::Engine::Routine Counter::RecalculateAfterTwoFrames() {
  // The screen reports its new size only after the frame that changed it.
  co_await ::Engine::WaitForEndOfFrame{};
  co_await ::Engine::WaitForEndOfFrame{};
  orientation = ::Engine::Device::Orientation();
  screenSize = {ScreenWidth(), ScreenHeight()};
  SetPosition(displayPosition);
  BuildStyle();
  recalculatingScreen = false;
}

void Counter::OnDisable() {
  // A deactivation stops the routines, the re-lay among them: the next turn
  // must still start one.
  recalculatingScreen = false;
  ImmediateGuiBehaviour::OnDisable();
}

void Counter::Update() {
  // A hidden counter ignores screen changes; Show lays it out again.
  if (show && !recalculatingScreen && ScreenChanged()) RecalculateScreen();
}

// ---------------------------------------------------------------- [SECTION] showing

void Counter::Show() {
  if (!IsInitialized) Initialize();
  Reset();
  RecalculateScreen();
  show = true;
  if (TouchArea* area = touchArea.Get()) area->Enable();
}

void Counter::Hide() {
  show = false;
  if (TouchArea* area = touchArea.Get()) area->Disable();
}

// Switches the whole object and leaves the show flag as it was, unlike Show and Hide.
void Counter::Enable() { GetGameObject()->SetActive(true); }

void Counter::Disable() { GetGameObject()->SetActive(false); }

void Counter::DrawImmediateGui() {
  if (!show || displayString.empty()) return;
  ::Engine::GUI::Label(backgroundRect, displayString, counterStyle);
}

}  // namespace PM

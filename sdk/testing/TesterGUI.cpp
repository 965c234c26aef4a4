/*
 * Keeps one tester overlay alive and lets a drag through the screen's corners show or hide it.
 * Awake claims the instance, installs the hooks other classes call and initializes; Start parses
 * the unlock sequence. From then on Update turns pointer positions into corner tags, and a path
 * that ends in the sequence toggles the overlay. Apart from that, UpdateParameters enables or
 * disables the object by a remote parameter whenever the plug-in manager becomes ready or its
 * configuration changes.
 */
#include "sdk/testing/TesterGUI.h"

#include <regex>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Screen.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/testing/ButtonArranger.h"
#include "sdk/testing/Console.h"
#include "sdk/testing/TesterEvents.h"
#include "sdk/utilities/PMUtils.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

namespace {

using Plain = ::Engine::Delegate<void()>;

// The search resumes behind the inserted text, so a replacement is not replaced again. The flag is
// only ever set, which lets several calls share it.
void Replace(std::string& text, std::string_view from, std::string_view to, bool& replaced) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
    replaced = true;
  }
}

}  // namespace

TesterGUI::~TesterGUI() = default;

::Engine::Event<>& TesterGUI::ResetInappsEvent() { return TesterEvents::ResetInappsEvent(); }

bool TesterGUI::IsShown() {
  const TesterGUI* overlay = Instance();
  return overlay && !overlay->hidden;
}

// ---------------------------------------------------------------- [SECTION] life

void TesterGUI::Awake() {
  // A second overlay leaves at its first frame, untouched until then.
  if (TesterGUI* other = Instance(); other && other != this) return;
  // Claimed before the hooks go in, since they find the overlay through Instance() on each call
  // instead of holding a pointer to it.
  ClaimInstance();
  orientation = PMUtils::IsLandscape();
  PlatformPluginManager::RecalculateTesterGUISize = [] { RecalculateScreenSize(); };
  Console::IsTesterGUIShown = [] { return IsShown(); };
  Initialize();
}

// Parsing waits until here, so Sequence can still be set between Awake and Start.
void TesterGUI::Start() {
  if (!IsInstance()) {
    ::Engine::Object::Destroy(GetGameObject());
    return;
  }
  sequenceArray = ParseSequence(Sequence);
}

void TesterGUI::OnDisable() {
  if (IsInstance() && !hidden) HideTesterGUI();
  ImmediateGuiBehaviour::OnDisable();
}

// The events outlive this object, so handlers bound to it must go. A second overlay returns early;
// otherwise it would clear the hooks of the live one.
void TesterGUI::OnDestroy() {
  if (!IsInstance()) return;
  if (subscribed) {
    PluginManager::PluginManagerIsReadyEvent() -= Plain::Bind(this, &TesterGUI::UpdateParameters);
    PlatformPluginManager::ConfigurationWasChangedEvent() -= Plain::Bind(this, &TesterGUI::UpdateParameters);
    PluginManager::PopupButtonClickEvent() -=
        ::Engine::Delegate<void(const std::string&)>::Bind(this, &TesterGUI::OnPopupButtonClick);
  }
  PlatformPluginManager::RecalculateTesterGUISize = nullptr;
  Console::IsTesterGUIShown = nullptr;
  ReleaseInstance();
}

void TesterGUI::Initialize(bool enableGUI) {
  EnableGUI = enableGUI;
  Initialize();
}

// A null parent leaves the object where it is. The move happens even when the overlay was
// initialized before.
void TesterGUI::Initialize(::Engine::Transform* parent) {
  if (parent) GetTransform()->SetParent(parent);
  Initialize();
}

void TesterGUI::Initialize() {
  if (initialized) return;
  subscribed = true;
  PluginManager::PluginManagerIsReadyEvent() += Plain::Bind(this, &TesterGUI::UpdateParameters);
  PlatformPluginManager::ConfigurationWasChangedEvent() += Plain::Bind(this, &TesterGUI::UpdateParameters);
  // Read before the manager is started: if it was ready already, its event has passed and
  // UpdateParameters is called directly below; if not, the event calls it.
  const bool ready = PluginManager::IsPluginManagerReady();
  if (!ready) PluginManager::StartPluginManager();
  AddPanels();
  CalculateCorners();
  // The top 15 percent of the screen, 1920 by 162 at 1920 x 1080. RecalculateAfterTwoFrames
  // repeats this formula, so change both together.
  topButtonsBackgroundRect = {0, 0, static_cast<float>(::Engine::Screen::Width()),
                              0.15f * static_cast<float>(::Engine::Screen::Height())};
  // Must be set before UpdateParameters, whose Enable calls Initialize again and would otherwise
  // subscribe and add the panels twice.
  initialized = true;
  // Made after the ready event (a later scene's object): its switch is read now.
  if (ready) UpdateParameters();
}

void TesterGUI::Enable() {
  EnableGUI = true;
  Initialize();
  GetGameObject()->SetActive(true);
}

// The event handlers stay subscribed until OnDestroy, so a later configuration change can still
// enable the overlay again.
void TesterGUI::Disable() {
  if (!hidden) HideTesterGUI();
  EnableGUI = false;
  GetGameObject()->SetActive(false);
}

// Only "true", in any letter case, enables; an empty value, "false" or "1" disables unless
// keepEnabled holds the overlay on.
void TesterGUI::UpdateParameters() {
  const std::string value = PluginManager::GetRemoteParameter(SwitchKey);
  if (QZLogger::DEBUG())
    QZLogger::Info(std::string(SwitchKey) + ": " + value + ", xmlUrl: " + PluginManager::GetLocalParameter("xmlUrl"));
  if (!value.empty() && ::Engine::ToUpperInvariant(value) == "TRUE") Enable();
  else if (!keepEnabled) Disable();
}

// ---------------------------------------------------------------- [SECTION] shown and hidden

void TesterGUI::ShowTesterGUI(bool keepShownEnabled) {
  if (QZLogger::DEBUG()) QZLogger::Info("ShowTesterGUI");
  // Comes first because Enable initializes when needed, and that adds the panels switched on next.
  Enable();
  SetPanelsEnabled(true);
  hidden = false;
  // Overwritten at each showing, so opening by the corner path, which passes false, ends an
  // earlier request to stay enabled.
  keepEnabled = keepShownEnabled;
  ChangeDebugButtonPosition(true);
  HideAllScreens();
  displayScreen = DisplayScreen::ConfigEditor;
  ShowScreen();
  PlatformPluginManager::DisableTouchesforTesterGUI();
  if (QZLogger::DEBUG()) QZLogger::Info("WasShownEvent");
  wasShown_ = true;
  wasShownEvent_.Raise();
}

// ---------------------------------------------------------------- [SECTION] unlock path

std::vector<std::string> TesterGUI::ParseSequence(std::string sequence) {
  // Gives the last tag its semicolon, as the pattern below demands one after each: "ul;br" becomes
  // "TL;BR;" and ends as {"TL", "BR"}. An empty text becomes ";" and finds no match.
  if (sequence.empty() || sequence.back() != ';') sequence += ';';
  sequence = ::Engine::ToUpperInvariant(sequence);
  bool converted = false;
  Replace(sequence, "UL", "TL", converted);
  Replace(sequence, "DL", "BL", converted);
  Replace(sequence, "DR", "BR", converted);
  Replace(sequence, "UR", "TR", converted);
  if (converted)
    QZLogger::Warning("Sequence converted to: " + sequence + " - please use new sequence form.");
  static const std::regex tags("(TL;|TR;|BL;|BR;)+");
  std::smatch match;
  if (!std::regex_search(sequence, match, tags)) {
    QZLogger::Warning("Sequence is empty! You must enter a sequence!");
    return {};
  }
  // The search accepts a match anywhere, so it must also cover the whole text: in "TL;XX;" it
  // covers 3 of 6 characters and the sequence is refused. The empty list returned then disables
  // the corner path.
  if (match.position(0) != 0 || static_cast<size_t>(match.length(0)) != sequence.size()) {
    QZLogger::Warning("Sequence is invalid. Not possible to unlock screen with this sequence.");
    QZLogger::Warning("In Sequence use only tags: TL;TR;BL;BR; with semicolon after each one.");
    return {};
  }
  // Without this the split would add an empty last part that no corner tag could equal.
  sequence.pop_back();
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t end = sequence.find(';', start);
    parts.push_back(sequence.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

const char* TesterGUI::Tag(ScreenCorner corner) {
  switch (corner) {
    case ScreenCorner::TopLeft: return "TL";
    case ScreenCorner::BottomLeft: return "BL";
    case ScreenCorner::TopRight: return "TR";
    case ScreenCorner::BottomRight: return "BR";
    case ScreenCorner::None: return "";
  }
  return "";
}

// Height counts upwards. With a CornerSize of 0.2 on a 1000 x 500 screen, the top left area is x
// up to 200 and y from 400.
void TesterGUI::CalculateCorners() {
  const auto w = static_cast<float>(::Engine::Screen::Width());
  const auto h = static_cast<float>(::Engine::Screen::Height());
  const float c = CornerSize;
  vTopLeft = {c * w, (1 - c) * h};
  vBottomLeft = {c * w, c * h};
  vTopRight = {(1 - c) * w, (1 - c) * h};
  vBottomRight = {(1 - c) * w, c * h};
  stylesPrepared = false;
}

TesterGUI::ScreenCorner TesterGUI::CornerOf(::Engine::Vector2 p) const {
  if (p.x <= vTopLeft.x && p.y >= vTopLeft.y) return ScreenCorner::TopLeft;
  if (p.x <= vBottomLeft.x && p.y <= vBottomLeft.y) return ScreenCorner::BottomLeft;
  if (p.x >= vTopRight.x && p.y >= vTopRight.y) return ScreenCorner::TopRight;
  if (p.x >= vBottomRight.x && p.y <= vBottomRight.y) return ScreenCorner::BottomRight;
  return ScreenCorner::None;
}

// The path is one continuous drag of the primary pointer: the first finger,
// else the held left mouse button. A new press starts it over.
void TesterGUI::Update() {
  if (!EnableGUI || !IsInstance()) return;
  if (orientation != PMUtils::IsLandscape()) {
    // Stored at once so that one turn starts one recalculation, not another in each frame until
    // the routine ends.
    orientation = PMUtils::IsLandscape();
    RecalculateScreen();
  }
  if (::Engine::Input::TouchCount() > 0) {
    const ::Engine::Touch touch = ::Engine::Input::GetTouch(0);
    // A press only clears the path; a finger's starting corner is recorded at its first move.
    if (touch.phase == ::Engine::TouchPhase::Began) ResetTracking();
    else if (touch.phase == ::Engine::TouchPhase::Moved) TrackPosition(touch.position);
    return;
  }
  if (::Engine::Input::GetMouseButtonDown(0)) {
    ResetTracking();
    return;
  }
  if (::Engine::Input::GetMouseButton(0)) TrackPosition(::Engine::Input::MousePosition());
}

void TesterGUI::ResetTracking() {
  inputSequence.clear();
  lastCorner = ScreenCorner::None;
}

// A corner counts on entry, not while the pointer rests in it. Crossing the middle resets
// lastCorner, so entering the same corner again adds a second tag.
void TesterGUI::TrackPosition(::Engine::Vector2 pointer) {
  const ScreenCorner corner = CornerOf(pointer);
  if (corner == lastCorner) return;
  if (corner != ScreenCorner::None) inputSequence.emplace_back(Tag(corner));
  lastCorner = corner;
  CheckSequence();
}

void TesterGUI::CheckSequence() {
  // An empty sequence must stop here, because the path trimmed to zero tags would equal it and
  // toggle the overlay.
  if (sequenceArray.empty() || inputSequence.size() < sequenceArray.size()) return;
  // Keeps just the latest tags, so a false start does no harm: for TL, BR the path TR, TL, BR is
  // cut to TL, BR and matches.
  inputSequence.erase(inputSequence.begin(),
                      inputSequence.begin() + static_cast<std::ptrdiff_t>(inputSequence.size() - sequenceArray.size()));
  if (inputSequence != sequenceArray) return;
  ResetTracking();
  if (hidden) ShowTesterGUI(false);
  else HideTesterGUI();
}

// ---------------------------------------------------------------- [SECTION] screen changes

void TesterGUI::RecalculateScreenSize() {
  if (TesterGUI* overlay = Instance()) overlay->RecalculateScreen();
}

void TesterGUI::RecalculateScreen() {
  // On an inactive object the request is dropped, not kept for later.
  if (GetGameObject()->ActiveInHierarchy()) StartRoutine(RecalculateAfterTwoFrames());
}

::Engine::Routine TesterGUI::RecalculateAfterTwoFrames() {
  // The size is read after these waits because Screen may still report the old one when the change
  // is noticed.
  co_await ::Engine::WaitForEndOfFrame{};
  co_await ::Engine::WaitForEndOfFrame{};
  orientation = PMUtils::IsLandscape();
  stylesPrepared = false;
  CalculateCorners();
  topButtonsBackgroundRect = {0, 0, static_cast<float>(::Engine::Screen::Width()),
                              0.15f * static_cast<float>(::Engine::Screen::Height())};
  RecalculatePanels();
  if (QZLogger::DEBUG())
    QZLogger::Info("RecalculateScreen to: " + std::to_string(::Engine::Screen::Width()) + " x " +
                   std::to_string(::Engine::Screen::Height()));
}

void TesterGUI::ChangeDebugButtonPosition(bool toRightTop) { Console::ChangeDebugButtonPosition(toRightTop); }

}  // namespace PM

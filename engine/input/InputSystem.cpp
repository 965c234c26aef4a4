/*
 * Takes one raw frame from the source in OnInput and works out from it the state that the queries
 * read. Key presses and releases come from comparing current_ with previous_; named buttons keep
 * their own pair of flags, and axes a smoothed value. Mouse buttons are stored as keys, so they
 * share the same comparison. OnInput has to run once per frame: a second run would make a fresh
 * press look like one already held.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guarded.h"
#include "engine/core/Runtime.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/math/Mathf.h"

namespace Engine {
namespace {
size_t Index(KeyCode key) { return static_cast<size_t>(key); }
bool Valid(KeyCode key) { return key != KeyCode::None && Index(key) < KeyCodeCount; }
constexpr std::array<KeyCode, 3> kMouseKeys{KeyCode::Mouse0, KeyCode::Mouse1, KeyCode::Mouse2};
}  // namespace

InputSystem::InputSystem() {
  SetAxis({"Horizontal", {KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D}});
  SetAxis({"Vertical", {KeyCode::DownArrow, KeyCode::S}, {KeyCode::UpArrow, KeyCode::W}});
  SetButton("Jump", {KeyCode::Space});
  SetButton("Submit", {KeyCode::Return, KeyCode::KeypadEnter});
  SetButton("Cancel", {KeyCode::Escape});
}

InputSystem& InputSystem::Install(Runtime& runtime) {
  // A second call returns the system already there, with its bindings and source kept.
  if (auto* existing = runtime.GetSystem<InputSystem>()) return *existing;
  return *runtime.AddSystem(std::make_unique<InputSystem>());
}

InputSystem* InputSystem::Current() {
  Runtime* runtime = Runtime::Current();
  return runtime ? runtime->GetSystem<InputSystem>() : nullptr;
}

void InputSystem::SetAxis(InputAxis axis) {
  // Copied first, because axis is moved from below. Redefining an existing axis keeps its smoothed
  // value, which goes on from where it was.
  std::string name = axis.name;
  AxisState& state = axes_[name];
  state.definition = std::move(axis);
}

void InputSystem::SetButton(const std::string& name, std::vector<KeyCode> keys) {
  // Only the keys change. A button held through its old keys reads as released after the next
  // OnInput unless a new key is held.
  buttons_[name].keys = std::move(keys);
}

void InputSystem::OnInput() {
  InputFrame frame;
  if (source_) {
    // A source that fails gives an empty frame, so whatever was held reads as released instead of
    // staying stuck.
    if (!Guarded("input source", [&] { frame = source_->Poll(); })) frame = {};
  }

  // Must come before current_ is overwritten, or no key would ever read as going down or up.
  previous_ = current_;
  touches_ = std::move(frame.touches);
  typed_ = std::move(frame.typed);
  scrollDelta_ = frame.mouseScrollDelta;

  std::array<bool, 3> mouse = frame.mouseButtons;
  mousePosition_ = frame.mousePosition;
  // The first touch in the list replaces the source's mouse position and left button. In the frame
  // it ends, the button is already up but the position is still the finger's.
  if (simulateMouseWithTouches_ && !touches_.empty()) {
    const Touch& first = touches_.front();
    mousePosition_ = first.position;
    mouse[0] = first.phase != TouchPhase::Ended && first.phase != TouchPhase::Canceled;
  }
  current_ = frame.keysHeld;
  // Follows the copy of keysHeld, since it overwrites the source's bits for the mouse keys.
  // Running before the buttons and axes lets these be bound to mouse keys too.
  for (size_t i = 0; i < kMouseKeys.size(); ++i) current_.set(Index(kMouseKeys[i]), mouse[i]);

  for (auto& [name, button] : buttons_) {
    button.heldBefore = button.held;
    button.held = std::any_of(button.keys.begin(), button.keys.end(),
                              [&](KeyCode key) { return Valid(key) && current_.test(Index(key)); });
  }
  for (const auto& name : frame.buttonsHeld) {
    auto it = buttons_.find(name);
    // A name not seen before gets an entry without keys and with heldBefore false, so its first
    // frame counts as going down. Once the source stops naming it, the loop above clears held and
    // the release shows.
    if (it == buttons_.end()) it = buttons_.try_emplace(name).first;
    it->second.held = true;
  }

  // Axis smoothing runs on real frame time, so menus and pause screens move
  // the same at any time scale.
  const Runtime* runtime = Runtime::Current();
  // Without a runtime the step is 0 and smoothed values stand still, while raw ones still follow
  // the keys.
  const float dt = runtime ? runtime->GetTime().unscaledDeltaTime : 0.0f;
  for (auto& [name, axis] : axes_) {
    axis.raw = RawOf(axis.definition);
    const float target = axis.raw;
    // With snap, reversing direction starts again from 0 instead of first sliding back through the
    // old side.
    if (axis.definition.snap && target != 0 && axis.value != 0 && (target > 0) != (axis.value > 0)) axis.value = 0;
    const float rate = target != 0 ? axis.definition.sensitivity : axis.definition.gravity;
    // Sensitivity drives the value while a direction is held, gravity its return to 0. At a
    // sensitivity of 3 and frames of 0.1 s, it goes 0.3, 0.6, 0.9 and then stops at 1.
    axis.value = Mathf::MoveTowards(axis.value, target, rate * dt);
  }

  // Fed last, because GetKeyDown needs this frame's current_ and previous_.
  if (auto keyboard = TouchScreenKeyboard::Current()) keyboard->Feed(typed_, GetKeyDown(KeyCode::Escape));
}

const InputSystem::NamedButton* InputSystem::FindButton(const std::string& name) const {
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : &it->second;
}

float InputSystem::RawOf(const InputAxis& axis) const {
  float value = 0;
  // Each side counts once however many of its keys are held: LeftArrow with A gives -1, and A with
  // D gives 0.
  for (KeyCode key : axis.negativeKeys)
    if (GetKey(key)) {
      value -= 1;
      break;
    }
  for (KeyCode key : axis.positiveKeys)
    if (GetKey(key)) {
      value += 1;
      break;
    }
  return value;
}

bool InputSystem::GetKey(KeyCode key) const { return Valid(key) && current_.test(Index(key)); }
bool InputSystem::GetKeyDown(KeyCode key) const {
  return Valid(key) && current_.test(Index(key)) && !previous_.test(Index(key));
}
bool InputSystem::GetKeyUp(KeyCode key) const {
  return Valid(key) && !current_.test(Index(key)) && previous_.test(Index(key));
}

bool InputSystem::GetButton(const std::string& name) const {
  const NamedButton* button = FindButton(name);
  return button && button->held;
}
bool InputSystem::GetButtonDown(const std::string& name) const {
  // Looks the name up without adding it, so asking for an unknown button leaves buttons_ unchanged
  // and reads as false.
  const NamedButton* button = FindButton(name);
  return button && button->held && !button->heldBefore;
}
bool InputSystem::GetButtonUp(const std::string& name) const {
  const NamedButton* button = FindButton(name);
  return button && !button->held && button->heldBefore;
}

float InputSystem::GetAxis(const std::string& name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second.value;
}

float InputSystem::GetAxisRaw(const std::string& name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second.raw;
}

Touch InputSystem::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) return {};
  return touches_[static_cast<size_t>(index)];
}

bool InputSystem::GetMouseButton(int button) const {
  // The range test comes first, as it guards the index into kMouseKeys.
  return button >= 0 && button < 3 && GetKey(kMouseKeys[static_cast<size_t>(button)]);
}
bool InputSystem::GetMouseButtonDown(int button) const {
  return button >= 0 && button < 3 && GetKeyDown(kMouseKeys[static_cast<size_t>(button)]);
}
bool InputSystem::GetMouseButtonUp(int button) const {
  return button >= 0 && button < 3 && GetKeyUp(kMouseKeys[static_cast<size_t>(button)]);
}

}  // namespace Engine

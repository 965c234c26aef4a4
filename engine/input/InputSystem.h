#pragma once
// The input system: once per frame, at the start of the frame, it reads its
// source and works out keys, buttons and mouse buttons that went down or up,
// the touches of the frame, the typed characters and the named axes. Game
// code reads it through the static Input facade.
//
// Without a source nothing is ever pressed. The desktop device layer (or a
// test's InputScript) is installed with SetSource.

#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/input/InputSource.h"

namespace Engine {

class Runtime;

struct InputAxis {
  std::string name;
  std::vector<KeyCode> negativeKeys;
  std::vector<KeyCode> positiveKeys;
  float gravity = 3;      // units per second back towards 0 when no key is held
  float sensitivity = 3;  // units per second towards the held direction
  bool snap = true;       // jump to 0 first when the opposite direction is pressed
};

class InputSystem final : public FrameSystem {
 public:
  InputSystem();

  // The input system of the runtime, added when it has none yet.
  static InputSystem& Install(Runtime& runtime);
  // The current runtime's input system, or null.
  static InputSystem* Current();

  void SetSource(std::shared_ptr<IInputSource> source) { source_ = std::move(source); }
  const std::shared_ptr<IInputSource>& Source() const { return source_; }

  // Axes: "Horizontal" (Left/A negative, Right/D positive) and "Vertical"
  // (Down/S negative, Up/W positive) are defined from the start.
  void SetAxis(InputAxis axis);
  // Named buttons ("Jump": Space, "Submit": Return, "Cancel": Escape); a
  // device may also hold a named button directly.
  void SetButton(const std::string& name, std::vector<KeyCode> keys);

  // When a frame has touches, the first one also drives the primary pointer
  // (mouse position and button 0), as on phones.
  bool SimulateMouseWithTouches() const { return simulateMouseWithTouches_; }
  void SetSimulateMouseWithTouches(bool on) { simulateMouseWithTouches_ = on; }

  void OnInput() override;

  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  bool AnyKey() const { return current_.any(); }
  bool AnyKeyDown() const { return (current_ & ~previous_).any(); }

  bool GetButton(const std::string& name) const;
  bool GetButtonDown(const std::string& name) const;
  bool GetButtonUp(const std::string& name) const;

  float GetAxis(const std::string& name) const;
  float GetAxisRaw(const std::string& name) const;

  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // The touch at index i of this frame; a default touch when out of range.
  Touch GetTouch(int index) const;
  const std::vector<Touch>& Touches() const { return touches_; }

  Vector2 MousePosition() const { return mousePosition_; }
  Vector2 MouseScrollDelta() const { return scrollDelta_; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;

  const std::string& InputString() const { return typed_; }

 private:
  struct AxisState {
    InputAxis definition;
    float raw = 0;
    float value = 0;
  };
  // A named button keeps its state of this frame and the last beside its
  // keys, so a frame updates it in place. A name a device held is kept, with
  // no keys, from the first frame it was seen.
  struct NamedButton {
    std::vector<KeyCode> keys;
    bool held = false;
    bool heldBefore = false;
  };
  const NamedButton* FindButton(const std::string& name) const;
  float RawOf(const InputAxis& axis) const;

  std::shared_ptr<IInputSource> source_;
  std::bitset<KeyCodeCount> current_, previous_;
  std::map<std::string, NamedButton, std::less<>> buttons_;
  std::map<std::string, AxisState> axes_;
  std::vector<Touch> touches_;
  Vector2 mousePosition_, scrollDelta_;
  std::string typed_;
  bool simulateMouseWithTouches_ = true;
};

}  // namespace Engine

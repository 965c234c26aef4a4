#pragma once
// An immediate-mode GUI for developer panels. A behaviour derived from
// ImmediateGuiBehaviour draws its controls in DrawImmediateGui, which runs
// twice a frame after the late updates: a layout pass, where taps and typing
// are taken (a button answers true, a field returns its new text), and a
// repaint pass, which lists what shows (GUI::LastPass, headless too) and
// lays it out for the window. Rectangles are screen pixels from the top
// left; GUI::Thousandths converts thousandths of the screen's width and
// height. A control is tapped when the primary pointer went down and up
// inside it; a text field or area takes the typed text while it has the
// focus (the last one tapped). The window draws the pass as objects of its
// own under "ImmediateGui" (one per control, named "<kind> <text>" and
// tappable, so a UI script can reach them), with the UI font at FontSize, in
// front of every camera. Main thread.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"

namespace Engine {

class ImmediateGuiBehaviour : public Behaviour {
 public:
  virtual void DrawImmediateGui() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class GUI {
 public:
  enum class Kind { Label, Button, TextField, TextArea };
  enum class Pass { None, Layout, Repaint };
  struct Control {
    Kind kind = Kind::Label;
    std::string text;
    Rect rect;
    int depth = 0;
  };
  static constexpr int FontSize = 32;
  // The depth the next controls get (a smaller depth draws in front).
  static inline int depth = 0;

  static Rect Pixels(float x, float y, float width, float height) { return {x, y, width, height}; }
  static Rect Thousandths(float x, float y, float width, float height);

  static void Label(const Rect& rect, const std::string& text);
  // True in the pass that takes the tap.
  static bool Button(const Rect& rect, const std::string& text);
  static std::string TextField(const Rect& rect, const std::string& text);
  static std::string TextArea(const Rect& rect, const std::string& text);

  // The controls of the last repaint pass, in drawing order.
  static const std::vector<Control>& LastPass();
  static Pass CurrentPass();
  // The control the pointer went down on and still holds (its place in the
  // pass, from 1); 0 when none.
  static int HotControl();
  // The object name a control is drawn under: "button connect".
  static std::string ObjectName(const Control& control);
  static const char* KindName(Kind kind);
};

}  // namespace Engine

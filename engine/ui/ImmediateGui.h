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
// front of every camera. Boxes, toggles, repeat buttons (true in every
// layout pass while held), scroll views (dragged inside their rectangle)
// and windows (dragged by their title bar) list too; a style gives a
// control its font size, text colour, a one-pixel background colour,
// wrapping, alignment and the <b> and <color=...> tags. Controls named
// with SetNextControlName can take the focus by name. Main thread.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/StdFunction.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextMesh.h"

namespace Engine {

class ImmediateGuiBehaviour : public Behaviour {
 public:
  virtual void DrawImmediateGui() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// How a control's text and background look.
struct GUIStyle {
  int fontSize = 0;  // 0: GUI::FontSize
  Color textColor = Color::white();
  // A one-pixel picture of this colour stretched behind the control.
  std::optional<Color> background;
  bool wordWrap = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  // <b> and <color=...> tags shape the text.
  bool richText = true;
};

class GUI {
 public:
  enum class Kind { Label, Button, TextField, TextArea, Box, RepeatButton, Toggle, ScrollView, Window };
  enum class Pass { None, Layout, Repaint };
  struct Control {
    Kind kind = Kind::Label;
    std::string text;
    Rect rect;  // screen pixels, inside scroll views and windows too
    int depth = 0;
    std::string name;  // SetNextControlName's, or empty
    std::optional<GUIStyle> style;
    bool on = false;  // a toggle's state
    // The screen rectangle of the scroll views and windows around it; a
    // control wholly outside it is neither drawn nor reached.
    std::optional<Rect> clip;
  };
  // The height of a window's title bar, by which it is dragged.
  static constexpr float TitleBarHeight = 40;
  static constexpr int FontSize = 32;
  // The layer the drawn controls sit on, seen only by the GUI's own camera:
  // a scene camera that sees every layer must leave this one out.
  static constexpr int Layer = 31;
  // The depth the next controls get (a smaller depth draws in front).
  static inline int depth = 0;

  static Rect Pixels(float x, float y, float width, float height) { return {x, y, width, height}; }
  static Rect Thousandths(float x, float y, float width, float height);

  static void Label(const Rect& rect, const std::string& text);
  // True in the pass that takes the tap.
  static bool Button(const Rect& rect, const std::string& text);
  static std::string TextField(const Rect& rect, const std::string& text);
  static std::string TextArea(const Rect& rect, const std::string& text);
  static std::string TextField(const Rect& rect, const std::string& text, const GUIStyle& style);
  static void Label(const Rect& rect, const std::string& text, const GUIStyle& style);
  static bool Button(const Rect& rect, const std::string& text, const GUIStyle& style);
  // The height a text takes in the style in a control `width` pixels wide:
  // its lines at the style's font size (GUI::FontSize when 0) by the UI
  // font's advances, a line broken before the character that would pass
  // the width (between any two characters, as BreakToWidth breaks it), and
  // the text's inset. For sizing a scroll view's content before it is drawn.
  static float CalcHeight(const std::string& text, float width, const GUIStyle& style);
  // The text with a line break wherever CalcHeight breaks it: for texts
  // with few spaces (a document), which word wrap would leave whole.
  static std::string BreakToWidth(const std::string& text, float width, const GUIStyle& style);
  static void Box(const Rect& rect, const std::string& text);
  static void Box(const Rect& rect, const std::string& text, const GUIStyle& style);
  // True in every layout pass while the pointer holds it.
  static bool RepeatButton(const Rect& rect, const std::string& text);
  static bool RepeatButton(const Rect& rect, const std::string& text, const GUIStyle& style);
  // The value, turned over in the pass that takes the tap.
  static bool Toggle(const Rect& rect, bool value, const std::string& text);
  static bool Toggle(const Rect& rect, bool value, const std::string& text, const GUIStyle& style);
  // Controls until EndScrollView sit in `view`, shown through `rect` moved
  // by the scroll position; a drag inside the rectangle scrolls, held to
  // the view's size. Returns the new scroll position.
  static Vector2 BeginScrollView(const Rect& rect, Vector2 scrollPosition, const Rect& view);
  static void EndScrollView();
  // A window: draw(id) lays out its controls from its top-left corner; a
  // drag on its title bar moves it. Returns where it now stands.
  static Rect Window(int id, const Rect& rect, const std::function<void(int)>& draw, const std::string& title);

  // The name the next control gets, for focusing it by name.
  static void SetNextControlName(const std::string& name);
  static void FocusControl(const std::string& name);
  static std::string GetNameOfFocusedControl();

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

/*
 * Runs the enabled behaviours twice a frame, a layout pass that acts on pointer and typing and
 * then a repaint pass, and shows the recorded controls as pooled scene objects. The GUI functions
 * find the one system in the Runtime and append a control to the current pass; outside a pass,
 * controls record nothing and return their input or false. A control's id is its place in the
 * pass, so presses, focus and drags hold together only while panels issue the same controls in the
 * same order. Scroll views and windows push a frame that shifts and clips what follows until it is
 * popped.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/TypedText.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Camera.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"

namespace Engine {
namespace {

constexpr int kGuiLayer = GUI::Layer;
constexpr const char* kCollection = "ImmediateGui";

class ImmediateGuiSystem final : public FrameSystem {
 public:
  std::vector<Handle<ImmediateGuiBehaviour>> behaviours;
  // Both passes refill pass, so lastPass ends up as a copy of the repaint pass, which Draw then
  // shows.
  std::vector<GUI::Control> pass, lastPass;
  GUI::Pass current = GUI::Pass::None;
  int next = 0;         // the id of the next control in the pass
  // This, focused and dragging hold control ids, with -1 for none.
  int pressed = -1;     // the control the pointer went down on
  int focused = -1;     // the field that takes typing
  bool wentDown = false, wentUp = false, held = false;
  Vector2 pointer;      // top-left pixels
  Vector2 lastPointer;  // the previous frame's
  // Scroll views and windows: where their controls start, and what of the
  // screen shows them (a tap outside reaches none of them).
  struct Frame {
    Vector2 origin;
    Rect clip;
  };
  std::vector<Frame> frames;
  // Taken by the next control added, which empties it.
  std::string nextName;
  std::string focusName;    // asked for by FocusControl, until a control of that name is laid out
  std::string focusedName;  // the focused control's
  int dragging = -1;        // the scroll view or window being dragged
  Vector2 grab;             // a dragged window's corner from the pointer
  Handle<GameObject> root;
  // Entry i shows control i of lastPass. Handles are used because scene objects can be destroyed
  // from outside.
  std::vector<Handle<GameObject>> drawn;

  // Null without a runtime, and also until Install has added the system, so callers must check.
  static ImmediateGuiSystem* Find() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->GetSystem<ImmediateGuiSystem>() : nullptr;
  }
  static ImmediateGuiSystem& Install() {
    Runtime& runtime = Runtime::Require();
    if (auto* system = runtime.GetSystem<ImmediateGuiSystem>()) return *system;
    return *runtime.AddSystem(std::make_unique<ImmediateGuiSystem>());
  }

  // The pointer is read once, before the passes, so both see the same input.
  void OnImmediateGui() override {
    std::erase_if(behaviours, [](const Handle<ImmediateGuiBehaviour>& b) { return !b.Get(); });
    ReadPointer();
    for (GUI::Pass p : {GUI::Pass::Layout, GUI::Pass::Repaint}) {
      current = p;
      next = 0;
      pass.clear();
      frames.clear();  // a panel that left a scroll view open ends it with the pass
      GUI::depth = 0;
      // Walks a copy because a panel may enable or disable behaviours while it draws, which
      // changes the vector. The handle and the enabled state are checked again just before each
      // call.
      for (const Handle<ImmediateGuiBehaviour>& handle : std::vector<Handle<ImmediateGuiBehaviour>>(behaviours))
        if (ImmediateGuiBehaviour* b = handle.Get(); b && b->IsActiveAndEnabled())
          Guarded("DrawImmediateGui", [&] { b->DrawImmediateGui(); });
    }
    current = GUI::Pass::None;
    frames.clear();
    // Cleared only after the passes: Add recognises a tap by comparing pressed with the id on the
    // very frame of the release.
    if (wentUp) {
      pressed = -1;
      dragging = -1;
    }
    lastPass = pass;
    // The focused id may lie past the end if the panels now issue fewer controls; the name is then
    // empty.
    focusedName = focused >= 0 && focused < static_cast<int>(pass.size()) ? pass[static_cast<size_t>(focused)].name : "";
    lastPointer = pointer;
    Draw();
  }

  void ReadPointer() {
    wentDown = Input::PrimaryPointerWentDown();
    wentUp = Input::PrimaryPointerWentUp();
    held = Input::TouchCount() > 0 || Input::GetMouseButton(0);
    Vector2 at = Input::MousePosition();
    if (Input::TouchCount() > 0) at = Input::GetTouch(0).position;
    // Input counts y from the bottom, controls from the top: on a screen 600 high, 550 becomes 50.
    pointer = {at.x, static_cast<float>(Screen::Height()) - at.y};
    // A press may land far from the last position; starting from here makes the first drag step
    // zero instead of a jump.
    if (wentDown) lastPointer = pointer;
  }

  // A rectangle given inside the current scroll view or window, on the screen.
  Rect Place(const Rect& rect) const {
    if (frames.empty()) return rect;
    // Only the innermost origin is added, as it was itself computed from a placed rectangle and
    // already holds the outer offsets. An origin of (100, 50) puts (10, 20) at (110, 70).
    return {rect.x + frames.back().origin.x, rect.y + frames.back().origin.y, rect.width, rect.height};
  }
  // Testing the innermost clip is enough, since PushFrame has already cut it to the outer ones.
  bool Reaches(const Rect& screenRect) const {
    return screenRect.Contains(pointer) && (frames.empty() || frames.back().clip.Contains(pointer));
  }
  // A new frame shows only what every frame around it shows too.
  void PushFrame(Vector2 origin, const Rect& rect) {
    Rect clip = rect;
    if (!frames.empty()) {
      const Rect& outer = frames.back().clip;
      const float x = std::max(clip.x, outer.x), y = std::max(clip.y, outer.y);
      // The overlap of the two rectangles: an outer clip over x 0 to 100 and a rectangle over 80
      // to 150 leave 80 to 100. Where they do not meet, the size is held at 0 rather than going
      // negative.
      clip = {x, y, std::max(std::min(clip.xMax(), outer.xMax()) - x, 0.0f),
              std::max(std::min(clip.yMax(), outer.yMax()) - y, 0.0f)};
    }
    frames.push_back({origin, clip});
  }

  // A control of the pass; in the layout pass, whether it was tapped.
  bool Add(GUI::Kind kind, const Rect& given, const std::string& text, const std::optional<GUIStyle>& style = {},
           bool on = false) {
    // Every control takes an id in both passes, labels and boxes too, so that ids agree between
    // the passes.
    const int id = next++;
    const Rect rect = Place(given);
    GUI::Control control{kind, text, rect, GUI::depth, std::exchange(nextName, {}), style, on, std::nullopt};
    if (!frames.empty()) control.clip = frames.back().clip;
    // The focused name follows the focus at once, so the rest of the frame
    // (its repaint pass too) asks about the field focused now.
    if (!focusName.empty() && control.name == focusName && current == GUI::Pass::Layout) {
      focused = id;
      focusedName = control.name;
      focusName.clear();
    }
    pass.push_back(std::move(control));
    // Repainting never reports a tap, so a button's action runs once a frame at most. Labels and
    // boxes take no presses and leave those to the controls beneath.
    if (current != GUI::Pass::Layout || kind == GUI::Kind::Label || kind == GUI::Kind::Box) return false;
    const bool inside = Reaches(rect);
    // A later control under the pointer overwrites an earlier one. A window is added before its
    // contents, so a button inside it wins the press.
    if (wentDown && inside) pressed = id;
    // A press outside the focused field ends its focus; the field itself notices this when its
    // turn comes.
    if (wentDown && !inside && focused == id) {
      focused = -1;
      focusedName.clear();
    }
    // True on each frame while the pointer is held on the control that was pressed, and false
    // while it strays off.
    if (kind == GUI::Kind::RepeatButton) return held && inside && pressed == id;
    // A tap needs the press and the release on the same control, so sliding off before letting go
    // cancels it.
    if (!(wentUp && inside && pressed == id)) return false;
    if (kind == GUI::Kind::TextField || kind == GUI::Kind::TextArea) {
      focused = id;
      focusedName = pass.back().name;
    }
    return true;
  }

  Vector2 BeginScroll(const Rect& given, Vector2 scroll, const Rect& view) {
    // Read before Add, which gives this same id to the scroll view and moves next on.
    const int id = next;
    const Rect rect = Place(given);
    Add(GUI::Kind::ScrollView, given, "");
    if (current == GUI::Pass::Layout) {
      // Among nested scroll views the inner one comes later and takes the drag over.
      if (wentDown && Reaches(rect)) dragging = id;
      // Content follows the pointer: moving it up from y 100 to 95 adds 5 to the scroll. Doing
      // this in the layout pass alone keeps the step from counting twice.
      if (dragging == id && held) scroll = scroll + (lastPointer - pointer);
      // The range is what the view has beyond the rectangle: a view 500 high in 200 scrolls from 0
      // to 300, and a view that fits stays at 0.
      scroll.x = std::clamp(scroll.x, 0.0f, std::max(view.width - rect.width, 0.0f));
      scroll.y = std::clamp(scroll.y, 0.0f, std::max(view.height - rect.height, 0.0f));
    }
    // With the rectangle at y 100, the view at 0 and a scroll of 30 the origin is 70, so a control
    // at 30 appears right at the top edge.
    PushFrame({rect.x + view.x - scroll.x, rect.y + view.y - scroll.y}, rect);
    return scroll;
  }

  // Returns the rectangle the window now has, in the coordinates it was given in. The caller has
  // to pass it back in next time, or the move is lost.
  Rect BeginWindow(const Rect& given, const std::string& title) {
    const int id = next;
    Rect rect = given;
    if (current == GUI::Pass::Layout) {
      const Rect onScreen = Place(given);
      const Rect bar{onScreen.x, onScreen.y, onScreen.width, GUI::TitleBarHeight};
      if (wentDown && Reaches(bar)) {
        dragging = id;
        // Keeps the corner at a fixed offset from the pointer, so the window does not jump when
        // grabbed. A corner at (100, 50) grabbed at (120, 60) gives (-20, -10); with the pointer
        // at (150, 80) the corner goes to (130, 70).
        grab = Vector2{onScreen.x, onScreen.y} - pointer;
      }
      if (dragging == id && held) {
        const Vector2 corner = pointer + grab;
        const Vector2 origin = frames.empty() ? Vector2{} : frames.back().origin;
        // The corner is in screen pixels, so the enclosing origin is taken off; Place adds it
        // again below.
        rect.x = corner.x - origin.x;
        rect.y = corner.y - origin.y;
      }
    }
    // Added after the move, so the recorded control and the frame pushed for the contents agree.
    Add(GUI::Kind::Window, rect, title);
    const Rect placed = Place(rect);
    PushFrame({placed.x, placed.y}, placed);
    return rect;
  }

  std::string Field(GUI::Kind kind, const Rect& rect, const std::string& text,
                    const std::optional<GUIStyle>& style = {}) {
    std::string edited = text;
    // The id Add is about to give this field. Typing goes in before Add, so the control is
    // recorded with the new text, and in the layout pass only, so that it is not applied twice.
    const int id = next;
    if (current == GUI::Pass::Layout && focused == id)
      TypedText::Apply(edited, Input::InputString(), 0, kind == GUI::Kind::TextArea);
    Add(kind, rect, edited, style);
    return edited;
  }

  // ---- Drawing --------------------------------------------------------------------------

  GameObject* Root() {
    if (GameObject* held = root.Get()) return held;
    // The box is 1 by 1, so the scale Show sets is its size in pixels.
    if (!SpriteCollection::Get(kCollection))
      SpriteCollection::Register(std::make_shared<SpriteCollection>(
          kCollection, std::vector<SpriteDefinition>{SpriteDefinition::Centered("box", 1, 1)}));
    GameObject* made = GameObject::Create("ImmediateGui");
    made->SetLayer(kGuiLayer);
    // Must be the root's first child, because Draw finds the camera through Children().front().
    GameObject* eye = GameObject::Create("Camera", made->GetTransform());
    eye->SetLayer(kGuiLayer);
    auto* camera = eye->AddComponent<Camera>();
    // Limits this camera to the GUI layer, to which all objects made here are assigned.
    camera->SetCullingMask(1 << kGuiLayer);
    camera->SetDepth(1000);
    root = Handle<GameObject>(made);
    // Controls from an earlier root are forgotten, so new ones are made under this one.
    drawn.clear();
    return made;
  }

  void Draw() {
    // Nothing is built until a control has been recorded. Once the root exists an empty pass must
    // go on, to hide the controls drawn before.
    if (lastPass.empty() && !root.Get()) return;
    GameObject* top = Root();
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    // World units are pixels; y grows upwards, so a control at y sits at -y.
    if (auto* camera = top->GetTransform()->Children().front()->GetGameObject()->GetComponent<Camera>()) {
      // On a screen of 800 by 600 the size is 300 and the camera sits at (400, -300), the middle
      // of the area the controls cover.
      camera->SetOrthographicSize(height / 2);
      camera->GetTransform()->SetPosition({width / 2, -height / 2, -100});
    }
    // Drops destroyed objects, so the handles used below resolve. Objects may then pair with other
    // controls, which is fine because Show sets everything it depends on.
    std::erase_if(drawn, [](const Handle<GameObject>& h) { return !h.Get(); });
    while (drawn.size() < lastPass.size()) drawn.push_back(Handle<GameObject>(MakeControl(top)));
    for (size_t i = 0; i < drawn.size(); ++i) {
      GameObject* object = drawn[i].Get();
      if (i >= lastPass.size()) {
        // Surplus objects are hidden and kept, ready for a frame with more controls.
        object->SetActive(false);
        continue;
      }
      Show(*object, lastPass[i], static_cast<int>(i));
    }
  }

  // Builds the shape Show relies on: the sprite and hit area on the object, the text mesh on its
  // first child.
  static GameObject* MakeControl(GameObject* top) {
    GameObject* object = GameObject::Create("control", top->GetTransform());
    object->SetLayer(kGuiLayer);
    object->AddComponent<Sprite>()->SetSprite(SpriteCollection::Get(kCollection), "box");
    object->AddComponent<UIHitArea>();
    GameObject* label = GameObject::Create("text", object->GetTransform());
    label->SetLayer(kGuiLayer);
    auto* text = label->AddComponent<TextMesh>();
    text->SetFont(FontRegistry::Default());
    text->SetFontSize(GUI::FontSize);
    // A font pixel is a tenth of a unit at size 1: at 10 it is a screen pixel.
    text->SetCharacterSize(10);
    return object;
  }

  void Show(GameObject& object, const GUI::Control& control, int index) {
    // Scrolled out of its view: nothing of it shows, and nothing taps it.
    if (control.clip && !control.clip->Overlaps(control.rect)) {
      object.SetActive(false);
      return;
    }
    object.SetActive(true);
    object.SetName(GUI::ObjectName(control));
    const Rect& r = control.rect;
    // Later controls in front; a smaller depth in front of a larger one.
    const float z = static_cast<float>(control.depth) - static_cast<float>(index) * 0.01f;
    // Objects are placed by their centre: a rectangle at (10, 20) of 100 by 40 goes to (60, -40).
    object.GetTransform()->SetPosition({r.x + r.width / 2, -(r.y + r.height / 2), z});
    auto* box = object.GetComponent<Sprite>();
    box->SetScale({std::max(r.width, 1.0f), std::max(r.height, 1.0f), 1});
    // Set before the style is looked at, whose background may replace it.
    box->SetColor(BoxColor(control, index));
    auto* area = object.GetComponent<UIHitArea>();
    area->SetSize({r.width, r.height, 0});
    // Kinds that are not tapped themselves get no hit area.
    area->SetEnabled(control.kind != GUI::Kind::Label && control.kind != GUI::Kind::Box &&
                     control.kind != GUI::Kind::ScrollView);
    auto* text = object.GetTransform()->Children().front()->GetGameObject()->GetComponent<TextMesh>();
    const bool centred = control.kind == GUI::Kind::Button || control.kind == GUI::Kind::RepeatButton;
    TextAnchor anchor = centred ? TextAnchor::MiddleCenter : TextAnchor::UpperLeft;
    bool wrap = control.kind == GUI::Kind::TextArea || control.kind == GUI::Kind::Label;
    // These defaults are set each time because the object may have shown a control with another
    // style the frame before.
    text->SetFontSize(GUI::FontSize);
    text->SetColor(Color::white());
    text->SetRichText(true);
    if (const std::optional<GUIStyle>& style = control.style) {
      anchor = style->alignment;
      wrap = style->wordWrap;
      if (style->fontSize > 0) text->SetFontSize(style->fontSize);
      text->SetColor(style->textColor);
      text->SetRichText(style->richText);
      if (style->background) box->SetColor(*style->background);
    }
    text->SetAnchor(anchor);
    // Reads the anchor values as rows of three: 5 gives column 2 and row 1, the right side at
    // middle height.
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    text->SetAlignment(column == 0 ? TextAlignment::Left : column == 1 ? TextAlignment::Center : TextAlignment::Right);
    // Local units of the text are screen pixels; the text sits 4 in from each side.
    text->SetWrapWidth(wrap ? std::max(r.width - 8, 1.0f) : 0);
    // A wrapped control keeps its text inside: a word wider than it breaks too.
    text->SetBreakLongWords(wrap);
    // In a control 100 wide, left text starts at -46 and right text ends at 46, measured from the
    // centre.
    const float x = column == 0 ? -r.width / 2 + 4 : column == 1 ? 0 : r.width / 2 - 4;
    const float y = row == 0 ? r.height / 2 - 4 : row == 1 ? 0 : -r.height / 2 + 4;
    // Slightly in front of its own box, yet by less than the 0.01 between neighbours, so the next
    // control at the same depth still covers it.
    text->GetTransform()->SetLocalPosition({x, y, -0.005f});
    text->SetText(control.kind == GUI::Kind::Toggle ? std::string(control.on ? "[x] " : "[ ] ") + control.text
                                                     : control.text);
  }

  // The index can be compared with pressed and focused because a control's place in lastPass is
  // its id. Labels and scroll views are fully transparent.
  Color BoxColor(const GUI::Control& control, int index) const {
    switch (control.kind) {
      case GUI::Kind::Label: return {0, 0, 0, 0};
      case GUI::Kind::Button:
      case GUI::Kind::RepeatButton:
      case GUI::Kind::Toggle: return pressed == index ? Color{0.45f, 0.45f, 0.5f, 1} : Color{0.3f, 0.3f, 0.35f, 1};
      case GUI::Kind::Box:
      case GUI::Kind::Window: return {0.08f, 0.08f, 0.1f, 0.9f};
      case GUI::Kind::ScrollView: return {0, 0, 0, 0};
      case GUI::Kind::TextField:
      case GUI::Kind::TextArea: return focused == index ? Color{0.2f, 0.2f, 0.3f, 1} : Color{0.12f, 0.12f, 0.15f, 1};
    }
    return Color::white();
  }
};

}  // namespace

void ImmediateGuiBehaviour::OnEnable() {
  ImmediateGuiSystem& system = ImmediateGuiSystem::Install();
  const Handle<ImmediateGuiBehaviour> self(this);
  // Enabling again must not list the behaviour twice, or its panel would be drawn twice in a pass.
  if (std::none_of(system.behaviours.begin(), system.behaviours.end(),
                   [&](const Handle<ImmediateGuiBehaviour>& b) { return b.Get() == this; }))
    system.behaviours.push_back(self);
}

void ImmediateGuiBehaviour::OnDisable() {
  // Uses Find rather than Install, so that disabling creates no system and needs no runtime.
  if (ImmediateGuiSystem* system = ImmediateGuiSystem::Find())
    std::erase_if(system->behaviours, [&](const Handle<ImmediateGuiBehaviour>& b) { return b.Get() == this; });
}

// Turns thousandths of the screen into pixels, each axis by its own scale: on 1920 by 1080, (500,
// 500, 100, 100) becomes (960, 540, 192, 108), so equal sides do not stay equal.
Rect GUI::Thousandths(float x, float y, float width, float height) {
  const float w = static_cast<float>(Screen::Width()) / 1000, h = static_cast<float>(Screen::Height()) / 1000;
  return {x * w, y * h, width * w, height * h};
}

void GUI::Label(const Rect& rect, const std::string& text) {
  if (ImmediateGuiSystem* system = ImmediateGuiSystem::Find(); system && system->current != Pass::None)
    system->Add(Kind::Label, rect, text);
}

// True in the layout pass of the frame in which a tap ends, so the caller's action runs once.
bool GUI::Button(const Rect& rect, const std::string& text) {
  ImmediateGuiSystem* system = ImmediateGuiSystem::Find();
  return system && system->current != Pass::None && system->Add(Kind::Button, rect, text);
}

// Returns the text after this frame's typing. The caller must keep it and pass it in next time, as
// no text is carried over here.
std::string GUI::TextField(const Rect& rect, const std::string& text) {
  ImmediateGuiSystem* system = ImmediateGuiSystem::Find();
  if (!system || system->current == Pass::None) return text;
  return system->Field(Kind::TextField, rect, text);
}

std::string GUI::TextArea(const Rect& rect, const std::string& text) {
  ImmediateGuiSystem* system = ImmediateGuiSystem::Find();
  if (!system || system->current == Pass::None) return text;
  return system->Field(Kind::TextArea, rect, text);
}

void GUI::Label(const Rect& rect, const std::string& text, const GUIStyle& style) {
  if (ImmediateGuiSystem* system = ImmediateGuiSystem::Find(); system && system->current != Pass::None)
    system->Add(Kind::Label, rect, text, style);
}

bool GUI::Button(const Rect& rect, const std::string& text, const GUIStyle& style) {
  ImmediateGuiSystem* system = ImmediateGuiSystem::Find();
  return system && system->current != Pass::None && system->Add(Kind::Button, rect, text, style);
}

std::string GUI::TextField(const Rect& rect, const std::string& text, const GUIStyle& style) {
  ImmediateGuiSystem* system = ImmediateGuiSystem::Find();
  if (!system || system->current == Pass::None) return text;
  return system->Field(Kind::TextField, rect, text, style);
}

namespace {

// The drawn text sits 4 pixels in from each side.
constexpr float kTextInset = 4;

// Walks the text as CalcHeight and BreakToWidth see it: calls rowBreak(pos)
// before the character at pos whenever the row so far cannot take it, and
// returns the rows.
template <class OnBreak>
int WalkRows(const std::string& text, float width, const GUIStyle& style, OnBreak&& rowBreak) {
  // The same font that MakeControl gives the labels, so the measured widths belong to the drawn
  // text.
  const std::shared_ptr<Font> font = FontRegistry::Default();
  const int size = style.fontSize > 0 ? style.fontSize : GUI::FontSize;
  // A width of 100 leaves 92 for text; very narrow controls still get 1.
  const float usable = std::max(width - 2 * kTextInset, 1.0f);
  // Empty text counts as one row.
  int rows = 1;
  float line = 0;
  for (size_t pos = 0; pos < text.size();) {
    const size_t at = pos;
    const char32_t c = Utf8::Decode(text, pos);
    if (c == U'\n') {
      ++rows;
      line = 0;
      continue;
    }
    // Without a font characters have no width, and only line breaks in the text add rows.
    const float advance = font ? static_cast<float>(font->Advance(c, size)) : 0;
    // With 92 usable and advances of 10, nine characters fill 90 and the tenth starts a new row. A
    // character wider than the row is still accepted at its start, which avoids empty rows.
    if (line > 0 && line + advance > usable) {
      rowBreak(at);
      ++rows;
      line = 0;
    }
    line += advance;
  }
  return rows;
}

}  // namespace

float GUI::CalcHeight(const std::string& text, float width, const GUIStyle& style) {
  const int rows = WalkRows(text, width, style, [](size_t) {});
  const std::shared_ptr<Font> font = FontRegistry::Default();
  const int size = style.fontSize > 0 ? style.fontSize : FontSize;
  const float lineHeight = font ? static_cast<float>(font->LineHeight(size)) : static_cast<float>(size);
  // Three rows of 20 give 60 plus the inset above and below: 68.
  return static_cast<float>(rows) * lineHeight + 2 * kTextInset;
}

std::string GUI::BreakToWidth(const std::string& text, float width, const GUIStyle& style) {
  std::vector<size_t> breaks;
  // The positions are byte offsets at which a character begins, so inserting there never splits a
  // UTF-8 sequence.
  WalkRows(text, width, style, [&](size_t at) { breaks.push_back(at); });
  std::string broken;
  broken.reserve(text.size() + breaks.size());
  size_t from = 0;
  for (size_t at : breaks) {
    broken.append(text, from, at - from);
    broken += '\n';
    from = at;
  }
  // The rest after the last break, or the whole text when there was none.
  broken.append(text, from, std::string::npos);
  return broken;
}

void GUI::Box(const Rect& rect, const std::string& text) {
  if (ImmediateGuiSystem* system = ImmediateGuiSystem::Find(); system && system->current != Pass::None)
    system->Add(Kind::Box, rect, text);
}

void GUI::Box(const Rect& rect, const std::string& text, const GUIStyle& style) {
  if (ImmediateGuiSystem* system = ImmediateGuiSystem::Find(); system && system->current != Pass::None)
    system->Add(Kind::Box, rect, text, style);
}

// Returns true once per frame while held, so an action tied to it repeats at the frame rate.
bool GUI::RepeatButton(const Rect& rect, const std::string& text) {
  ImmediateGuiSystem* system = ImmediateGuiSystem::Find();
  return system && system->current != Pass::None && system->Add(Kind::RepeatButton, rect, text);
}

bool GUI::RepeatButton(const Rect& rect, const std::string& text, const GUIStyle& style) {
  ImmediateGuiSystem* system = ImmediateGuiSystem::Find();
  return system && system->current != Pass::None && system->Add(Kind::RepeatButton, rect, text, style);
}

namespace {
bool StyledToggle(const Rect& rect, bool value, const std::string& text, const std::optional<GUIStyle>& style) {
  ImmediateGuiSystem* system = ImmediateGuiSystem::Find();
  if (!system || system->current == GUI::Pass::None) return value;
  const bool tapped = system->Add(GUI::Kind::Toggle, rect, text, style, value);
  if (!tapped) return value;
  // The control was recorded with the old value. Correcting it makes this pass agree with the
  // returned value, which the caller stores and passes in again for the repaint.
  system->pass.back().on = !value;
  return !value;
}
}  // namespace

bool GUI::Toggle(const Rect& rect, bool value, const std::string& text) {
  return StyledToggle(rect, value, text, std::nullopt);
}

bool GUI::Toggle(const Rect& rect, bool value, const std::string& text, const GUIStyle& style) {
  return StyledToggle(rect, value, text, style);
}

// Needs a matching EndScrollView, as later controls are placed and clipped by this view until
// then. The returned position must be passed in again next time.
Vector2 GUI::BeginScrollView(const Rect& rect, Vector2 scrollPosition, const Rect& view) {
  ImmediateGuiSystem* system = ImmediateGuiSystem::Find();
  if (!system || system->current == Pass::None) return scrollPosition;
  return system->BeginScroll(rect, scrollPosition, view);
}

void GUI::EndScrollView() {
  // Does nothing when no frame is open, for example outside a pass.
  if (ImmediateGuiSystem* system = ImmediateGuiSystem::Find(); system && !system->frames.empty())
    system->frames.pop_back();
}

Rect GUI::Window(int id, const Rect& rect, const std::function<void(int)>& draw, const std::string& title) {
  ImmediateGuiSystem* system = ImmediateGuiSystem::Find();
  if (!system || system->current == Pass::None) return rect;
  const Rect moved = system->BeginWindow(rect, title);
  // Runs at once, inside this call, with coordinates counted from the window's corner. The id is
  // just handed through; dragging goes by the control's place in the pass.
  if (draw) draw(id);
  if (!system->frames.empty()) system->frames.pop_back();
  return moved;
}

void GUI::SetNextControlName(const std::string& name) {
  if (ImmediateGuiSystem* system = ImmediateGuiSystem::Find()) system->nextName = name;
}

// Waits until a control of that name is added in a layout pass, so a request made while repainting
// takes effect on the next frame.
void GUI::FocusControl(const std::string& name) {
  if (ImmediateGuiSystem* system = ImmediateGuiSystem::Find()) system->focusName = name;
}

std::string GUI::GetNameOfFocusedControl() {
  ImmediateGuiSystem* system = ImmediateGuiSystem::Find();
  return system ? system->focusedName : std::string();
}

const std::vector<GUI::Control>& GUI::LastPass() {
  // Gives the returned reference something lasting to point at when there is no system.
  static const std::vector<Control> none;
  ImmediateGuiSystem* system = ImmediateGuiSystem::Find();
  return system ? system->lastPass : none;
}

GUI::Pass GUI::CurrentPass() {
  ImmediateGuiSystem* system = ImmediateGuiSystem::Find();
  return system ? system->current : Pass::None;
}

int GUI::HotControl() {
  ImmediateGuiSystem* system = ImmediateGuiSystem::Find();
  // Shifted by one so that 0 can mean none: the first control, id 0, answers 1.
  return system ? system->pressed + 1 : 0;
}

const char* GUI::KindName(Kind kind) {
  switch (kind) {
    case Kind::Label: return "label";
    case Kind::Button: return "button";
    case Kind::TextField: return "field";
    case Kind::TextArea: return "area";
    case Kind::Box: return "box";
    case Kind::RepeatButton: return "repeat";
    case Kind::Toggle: return "toggle";
    case Kind::ScrollView: return "scroll";
    case Kind::Window: return "window";
  }
  return "control";
}

std::string GUI::ObjectName(const Control& control) {
  // Keeps the first line only; without a line break find gives npos and the whole text stays. A
  // button with "a/b" above a second line is named "button a|b".
  std::string text = control.text.substr(0, control.text.find('\n'));
  // A "/" would split the name of a UI script's path.
  std::replace(text.begin(), text.end(), '/', '|');
  return std::string(KindName(control.kind)) + " " + text;
}

}  // namespace Engine

/*
 * Drives the progress bar, scroll area, text input and layout widgets through a small test scene,
 * checking the values they store, the sprites or transforms they move and the events they raise.
 * The fixture shares one scene, its input script and an atlas of known sizes, so expected lengths
 * can be worked out by hand. Helpers build the scroll list and the text field inside a build
 * scope, so that their fields are in place before the widgets wake. Pointer and key tests put
 * input on the script and then step the host, while values set directly are checked without a
 * step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ClippedSprite.h"
#include "engine/ui/RadialFillSprite.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollArea.h"
#include "engine/ui/UITextInput.h"
#include "tests/engine/ui/UITestScene.h"

namespace Engine {
namespace {
using Testing::ItemLog;
using Testing::UITestScene;

class WidgetsTest : public ::testing::Test {
 protected:
  void Step(int n = 1) { scene.host.Step(n); }
  UITestScene scene;
  // Has to stay below scene: members are initialised in declaration order, and this reference is
  // taken from the scene's script.
  InputScript& script = *scene.script;
  std::shared_ptr<SpriteCollection> atlas = [] {
    auto a = std::make_shared<SpriteCollection>("Bars");
    SpriteDefinition bar;
    bar.name = "bar";
    // The width of 200 is what the progress bar test multiplies by: a value of 0.4 must give a
    // slice 80 wide.
    bar.bounds = {0, 0, 200, 20};
    a->Add(bar);
    a->Add(SpriteDefinition::Centered("row", 300, 40));
    return a;
  }();
};

// ---- progress bar ---------------------------------------------------------

TEST_F(WidgetsTest, ProgressBarClampsAndDrivesItsSprites) {
  GameObject* object = GameObject::Create("Bar");
  auto* clipped = GameObject::Create("Clip", object->GetTransform())->AddComponent<ClippedSprite>();
  clipped->SetSprite(atlas, "bar");
  auto* sliced = GameObject::Create("Slice", object->GetTransform())->AddComponent<SlicedSprite>();
  sliced->SetSprite(atlas, "bar");
  auto* radial = GameObject::Create("Radial", object->GetTransform())->AddComponent<RadialFillSprite>();
  radial->SetSprite(atlas, "bar");
  UIProgressBar* bar = nullptr;
  {
    Runtime::BuildScope build(scene.host.GetRuntime());  // fields set before Awake, as a template would
    bar = object->AddComponent<UIProgressBar>();
    bar->clippedSpriteBar = clipped;
    bar->slicedSpriteBar = sliced;
    bar->radialSpriteBar = radial;
  }
  // The full width is taken from the sliced sprite as the bar wakes, at the end of the build
  // scope. Later values scale this stored width, not the current one, so going down to 0 and back
  // up loses nothing.
  EXPECT_EQ(bar->slicedFullWidth, 200.0f);

  struct Case {
    float set, stored;
  };
  // Values outside 0 to 1 are clamped and NaN is stored as 0. The 0.999 case shows that a value
  // just below 1 is not rounded up to a full bar.
  const Case cases[] = {{0.4f, 0.4f}, {1.2f, 1}, {-0.3f, 0}, {1, 1}, {0, 0}, {std::nanf(""), 0}, {0.999f, 0.999f}};
  for (const Case& c : cases) {
    bar->SetValue(c.set);
    EXPECT_EQ(bar->Value(), c.stored) << c.set;
    EXPECT_EQ(clipped->ClipRect(), Rect(0, 0, c.stored, 1));
    EXPECT_NEAR(sliced->Dimensions().x, 200 * c.stored, 1e-3f);
    EXPECT_EQ(radial->FillAmount(), c.stored);
  }
}

TEST_F(WidgetsTest, ProgressBarCompletesEachTimeItReachesOne) {
  auto* bar = GameObject::Create("Bar")->AddComponent<UIProgressBar>();
  int completed = 0;
  bar->OnProgressComplete += [&completed] { ++completed; };
  // The event fires on the change from below 1 to 1, not on each write of 1. So 1, 1 and 1.5 count
  // once together, 0.5 arms the bar again, and 3, clamped to 1, makes the second completion.
  const std::vector<std::pair<float, int>> steps = {{0.99f, 0}, {1, 1}, {1, 1}, {1.5f, 1}, {0.5f, 1}, {3, 2}};
  for (auto [value, expected] : steps) {
    bar->SetValue(value);
    EXPECT_EQ(completed, expected) << value;
  }
}

// ---- scroll area ----------------------------------------------------------

struct ScrollList {
  UIScrollArea* area;
  Transform* content;
  UIItem* background;
};

ScrollList MakeList(UITestScene& scene, UIScrollArea::Axes axes, float content, float visible) {
  GameObject* root = GameObject::Create("List");
  // Depth 10 puts the background behind rows placed at depth 0, so a touch where both lie goes to
  // the row.
  UIItem* background = scene.MakeButton("Background", {0, 0, 10}, {400, 400}, root->GetTransform());
  GameObject* contentObject = GameObject::Create("Content", root->GetTransform());
  UIScrollArea* area = nullptr;
  {
    Runtime::BuildScope build(scene.host.GetRuntime());
    area = root->AddComponent<UIScrollArea>();
    area->contentContainer = contentObject->GetTransform();
    area->backgroundUIItem = background;
    area->scrollAxes = axes;
    // The content can travel by the difference of the two lengths: 1000 - 400 gives the 600 units
    // that the tests below multiply by the value.
    area->SetContentLength(content);
    area->SetVisibleAreaLength(visible);
  }
  return {area, contentObject->GetTransform(), background};
}

TEST_F(WidgetsTest, ScrollValueClampsMovesTheContentAndRaisesScroll) {
  for (auto axes : {UIScrollArea::Axes::YAxis, UIScrollArea::Axes::XAxis}) {
    auto list = MakeList(scene, axes, 1000, 400);
    std::vector<float> seen;
    list.area->OnScroll += [&seen](UIScrollArea* a) { seen.push_back(a->Value()); };
    list.area->SetValue(0.5f);
    list.area->SetValue(0.5f);
    list.area->SetValue(4);
    list.area->SetValueWithoutEvent(0.25f);
    // Four writes leave two events: the repeated 0.5 changes nothing, 4 arrives as 1, and the last
    // write moves the content silently.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1}));
    const Vector3 p = list.content->LocalPosition();
    if (axes == UIScrollArea::Axes::YAxis) EXPECT_NEAR(p.y, 150, 1e-3f);  // up by a quarter of 600
    else EXPECT_NEAR(p.x, -150, 1e-3f);                                    // left by a quarter of 600

    // Content shorter than the area does not move.
    list.area->SetContentLength(300);
    // The travel would be 300 - 400, below zero, so the content goes back to its origin although
    // it stood at a quarter a moment ago. The new length takes effect at once, without a step.
    EXPECT_EQ(list.content->LocalPosition(), Vector3());
    // The list goes away, and a frame runs, before the next axis builds its own list at the same
    // place.
    Object::Destroy(list.area->GetGameObject());
    Step();
  }
}

TEST_F(WidgetsTest, ValueIsAGetterSetterPairATweenCanDrive) {
  auto list = MakeList(scene, UIScrollArea::Axes::YAxis, 1000, 400);
  // What a getter/setter tween does each step: read, interpolate, write.
  auto get = [&] { return list.area->Value(); };
  auto set = [&](float v) { list.area->SetValue(v); };
  const float from = get();
  // Starting from 0, this writes 0.25, 0.5, 0.75 and 1, and the last write has to land on exactly
  // 1 for the check below.
  for (int i = 1; i <= 4; ++i) set(from + (1 - from) * i / 4.0f);
  EXPECT_EQ(get(), 1.0f);
  EXPECT_NEAR(list.content->LocalPosition().y, 600, 1e-3f);
}

TEST_F(WidgetsTest, DraggingTheBackgroundOrAChildRowScrolls) {
  auto list = MakeList(scene, UIScrollArea::Axes::YAxis, 1000, 400);
  UIItem* row = scene.MakeButton("Row", {0, 0, 0}, {300, 40}, list.content);
  // Links the row to the background, so that a press on the row also counts as one on the
  // background the scroll area listens to.
  row->isChildOfAnotherUIItem = true;
  row->parentUIItem = list.background;
  ItemLog rowLog;
  rowLog.Watch(row);
  int scrolls = 0;
  list.area->OnScroll += [&scrolls](UIScrollArea*) { ++scrolls; };

  // Drag up by 150 pixels (= world units) on the background: a quarter of 600.
  script.BeginTouch(0, UITestScene::ScreenOf(100, -150));
  Step();
  EXPECT_TRUE(list.area->IsDragging());
  script.MoveTouch(0, UITestScene::ScreenOf(100, 0));
  Step();
  EXPECT_NEAR(list.area->Value(), 0.25f, 1e-4f);
  script.EndTouch(0);
  Step();
  EXPECT_FALSE(list.area->IsDragging());

  // A drag that starts on a row scrolls too; the row does not get a click.
  list.area->SetValue(0);
  list.content->SetLocalPosition({0, 0, 0});
  script.BeginTouch(1, UITestScene::ScreenOf(0, 0));
  Step();
  EXPECT_TRUE(row->IsPressed());
  // 300 of 600 units gives 0.5. The finger ends outside the background, whose top edge is at 200,
  // and the drag still counts.
  script.MoveTouch(1, UITestScene::ScreenOf(0, 300));
  Step(2);
  EXPECT_NEAR(list.area->Value(), 0.5f, 1e-4f);
  script.EndTouch(1);
  Step();
  // The row has moved up 300 units with the content and is still under the finger at release, so
  // the missing click is due to the drag, not to a release off the row.
  EXPECT_EQ(rowLog.click, 0);
  // A lower bound only, because setting the value back to 0 between the drags raises the event
  // too.
  EXPECT_GE(scrolls, 2);

  // Dragging past the end stops at 1.
  script.BeginTouch(2, UITestScene::ScreenOf(100, -150));
  script.AddFrames(1);
  // Queued as a later frame of the script, so the press is seen before the jump. The finger
  // travels 2150 units, more than three times the whole range.
  script.AddFrame([](InputScript& s) { s.MoveTouch(2, UITestScene::ScreenOf(100, 2000)); });
  Step(3);
  EXPECT_EQ(list.area->Value(), 1.0f);
}

TEST_F(WidgetsTest, MeasuresTheContentAlongItsAxis) {
  // The content length is set to 0 to show that measuring looks at the child sprites and not at
  // the stored length.
  auto list = MakeList(scene, UIScrollArea::Axes::YAxis, 0, 400);
  for (int i = 0; i < 5; ++i) {
    auto* rowSprite = GameObject::Create("Row", list.content)->AddComponent<Sprite>();
    rowSprite->SetSprite(atlas, "row");
    rowSprite->GetTransform()->SetLocalPosition({0, -50.0f * i, 0});
  }
  // From the first row's top (20) to the last row's bottom (-200 - 20).
  EXPECT_NEAR(list.area->MeasureContentLength(), 240, 1e-3f);
  // Across, the rows lie exactly over one another, so five of them measure as wide as one.
  list.area->scrollAxes = UIScrollArea::Axes::XAxis;
  EXPECT_NEAR(list.area->MeasureContentLength(), 300, 1e-3f);
}

// ---- text input -----------------------------------------------------------

struct Field {
  UITextInput* input;
  UIItem* button;
  // Shared, so the handlers and the Field returned by value write to and read from the same log.
  std::shared_ptr<std::vector<std::string>> events = std::make_shared<std::vector<std::string>>();
};

Field MakeField(UITestScene& scene, int maxLength = 30, bool password = false) {
  UIItem* button = scene.MakeButton("Field", {0, 200, 0}, {300, 40});
  Field f{nullptr, button};
  {
    Runtime::BuildScope build(scene.host.GetRuntime());
    f.input = button->GetGameObject()->AddComponent<UITextInput>();
    f.input->selectionButton = button;
    f.input->maxCharacterLength = maxLength;
    f.input->isPasswordField = password;
    f.input->emptyDisplayText = "Your name";
  }
  // The handlers capture this pointer by value. A reference to the local f would dangle once the
  // function returns.
  auto events = f.events;
  f.input->OnFocusChange += [events](bool focus) { events->push_back(focus ? "focus" : "blur"); };
  f.input->OnTextFinished += [events](bool done) { events->push_back(done ? "done" : "cancel"); };
  f.input->OnTextChange += [events](UITextInput* i) { events->push_back("text:" + i->Text()); };
  return f;
}

TEST_F(WidgetsTest, TextInputTakesTypingWhileFocusedAndFinishesWithReturn) {
  Field f = MakeField(scene);
  EXPECT_TRUE(f.input->IsPlaceholderShown());
  EXPECT_EQ(f.input->DisplayText(), "Your name");
  script.Type("ignored");  // typing before the field has focus goes nowhere
  Step();
  script.Tap(0, UITestScene::ScreenOf(0, 200));
  Step(2);
  ASSERT_TRUE(f.input->IsFocus());
  // Focus alone hides the placeholder, before anything is typed.
  EXPECT_EQ(f.input->DisplayText(), "");
  script.Type("Ann");
  Step();
  // Backspace turns Ann into An, then na makes Anna. The three characters arrive in one frame and
  // raise a single text event.
  script.Type("\bna");
  Step();
  EXPECT_EQ(f.input->Text(), "Anna");
  script.Type("\n");
  Step();
  EXPECT_FALSE(f.input->IsFocus());
  // The order is part of the contract: focus is lost first, then the finish is reported.
  EXPECT_EQ(*f.events, (std::vector<std::string>{"focus", "text:Ann", "text:Anna", "blur", "done"}));
  script.Type("x");
  Step();
  EXPECT_EQ(f.input->Text(), "Anna");
}

TEST_F(WidgetsTest, TextInputEndsWithoutConfirmingOnEscapeOrAPressElsewhere) {
  Field f = MakeField(scene);
  UIItem* other = scene.MakeButton("Other", {0, -200, 0});
  ItemLog otherLog;
  otherLog.Watch(other);

  f.input->SetFocus(true);
  script.Type("ab");
  Step();
  script.TapKey(KeyCode::Escape);
  Step();
  EXPECT_FALSE(f.input->IsFocus());
  EXPECT_EQ(f.input->Text(), "ab");  // what was typed stays

  // Focused fields usually switch the UI input off; a press elsewhere still
  // takes the focus away, and the pressed button does not react.
  f.input->SetFocus(true);
  scene.manager.SetInputEnabled(false);
  // Turns the input back on during the very press that takes the focus away, which is the moment
  // the other button could wrongly react.
  f.input->OnFocusChange += [this](bool focus) {
    if (!focus) scene.manager.SetInputEnabled(true);
  };
  script.Tap(0, UITestScene::ScreenOf(0, -200));
  Step(2);
  EXPECT_FALSE(f.input->IsFocus());
  EXPECT_TRUE(scene.manager.InputEnabled());
  EXPECT_EQ(otherLog.down, 0);
  // The second round has no text entry, since gaining focus does not change the text.
  EXPECT_EQ(*f.events, (std::vector<std::string>{"focus", "text:ab", "blur", "cancel", "focus", "blur", "cancel"}));

  // A press on its own button keeps the focus.
  f.input->SetFocus(true);
  script.Tap(0, UITestScene::ScreenOf(0, 200));
  Step(2);
  EXPECT_TRUE(f.input->IsFocus());
}

TEST_F(WidgetsTest, TextInputLimitsLengthInCodePointsAndMasksPasswords) {
  Field f = MakeField(scene, 4, true);
  f.input->SetText("\xC3\xA9t\xC3\xA9s!!");  // "étés!!" cut to 4 code points
  // Four code points here are six bytes, as each accented letter takes two. A limit counted in
  // bytes would cut the text earlier.
  EXPECT_EQ(f.input->Text(), "\xC3\xA9t\xC3\xA9s");
  EXPECT_EQ(f.input->DisplayText(), "****");
  f.input->SetFocus(true);
  script.Type("x");  // full: dropped
  Step();
  // The backspace frees one place, and the four-byte emoji fills it as a single code point.
  script.Type("\b\xF0\x9F\x98\x80");
  Step();
  EXPECT_EQ(f.input->Text(), "\xC3\xA9t\xC3\xA9\xF0\x9F\x98\x80");

  struct Mask {
    const char* passwordChar;
    const char* shown;
  };
  // Just the first code point of the mask string is used: in the last case the x is ignored and
  // the three-byte bullet is shown four times.
  const Mask masks[] = {{"#", "####"}, {"", "****"}, {"\xE2\x80\xA2x", "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2"}};
  for (const Mask& m : masks) {
    f.input->passwordChar = m.passwordChar;
    EXPECT_EQ(f.input->DisplayText(), m.shown);
  }
  // Masking happens on display, so switching it off shows the real text again without setting it
  // anew.
  f.input->isPasswordField = false;
  EXPECT_EQ(f.input->DisplayText(), f.input->Text());
}

// ---- layout ---------------------------------------------------------------

TEST_F(WidgetsTest, LayoutReportsHowFarItsCornersMoved) {
  auto* layout = GameObject::Create("Layout")->AddComponent<UILayout>();
  layout->bMin = {-10, -5, 0};
  layout->bMax = {10, 5, 0};
  Vector3 seenMin, seenMax;
  layout->OnReshape += [&](Vector3 dMin, Vector3 dMax) {
    seenMin = dMin;
    seenMax = dMax;
  };
  layout->SetBounds({-20, -5, 0}, {30, 5, 0});
  // The handler gets movements, new corner minus old: -20 - (-10) is -10 for the left edge, and 30
  // - 10 is 20 for the right.
  EXPECT_EQ(seenMin, (Vector3{-10, 0, 0}));
  EXPECT_EQ(seenMax, (Vector3{20, 0, 0}));
  EXPECT_EQ(layout->bMax, (Vector3{30, 5, 0}));
}

}  // namespace
}  // namespace Engine

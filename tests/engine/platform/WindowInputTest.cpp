/*
 * Feeds synthetic SDL events into a real window and checks what the engine makes of them: clicks,
 * touches, keys, typed text, focus, pause, screen size and quitting. A pushed event waits in SDL's
 * queue until a frame reads it, so the tests push first, step the host, and then look. How many
 * frames lie between two pushes is therefore part of what a test checks. Positions are given in
 * world units and turned into window points by the helpers.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "tests/engine/platform/WindowTestScene.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {
using Testing::WindowTestScene;

// SDL counts window points from the top left; world (x, y) of the test camera.
int WindowX(float x) { return static_cast<int>(x) + WindowTestScene::kWidth / 2; }
// The sign flips because SDL's y grows downward: in a window 240 high, y 10 becomes 110 and y -60
// becomes 180.
int WindowY(float y) { return WindowTestScene::kHeight / 2 - static_cast<int>(y); }

void PushMouse(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = WindowX(x);
  e.button.y = WindowY(y);
  // SDL copies the event into its queue, so the local may go out of scope.
  SDL_PushEvent(&e);
}

// Leaves the repeat field at zero, so a key pushed here reads as a fresh press; a held key's
// repeat has to be built by hand.
void PushKey(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

void PushWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  // Takes the ID from the window whose GL context is current on this thread, so the scene's window
  // must still be open.
  e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  SDL_PushEvent(&e);
}

struct Clicks {
  std::shared_ptr<int> count = std::make_shared<int>(0);
  void Watch(UIItem* item) {
    auto c = count;
    // The handler holds its own reference to the counter, so it stays valid when the Clicks object
    // goes out of scope before the item does.
    item->OnClick += [c] { ++*c; };
  }
};

class WindowInputTest : public ::testing::Test {
 protected:
  WindowTestScene scene;
  void SetUp() override {
    // Not reached without a window: the fatal failure above leaves SetUp, and gtest then skips the
    // test body.
    if (!scene.Ready()) GTEST_FAIL() << "no window";
    UIManager::Install(scene.host->GetRuntime());
  }
  // Returns null when withItem is false, so such a result must not be passed to Watch.
  UIItem* MakeButton(const std::string& name, Vector3 position, bool withItem = true) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<UIHitArea>()->SetSize({60, 40, 0});
    return withItem ? object->AddComponent<UIItem>() : nullptr;
  }
};

TEST_F(WindowInputTest, MouseClicksTheButtonUnderItOnceAndNothingBehindACover) {
  Clicks open, covered;
  open.Watch(MakeButton("Open", {-60, 0, 0}));
  covered.Watch(MakeButton("Covered", {60, 0, 0}));
  MakeButton("Cover", {60, 0, -5}, false);  // a hit area without a button, in front

  // Press and release arrive before the same frame.
  PushMouse(SDL_MOUSEBUTTONDOWN, -60, 0);
  PushMouse(SDL_MOUSEBUTTONUP, -60, 0);
  // The extra frames give a second, unwanted click time to show up in the count.
  scene.host->Step(4);
  EXPECT_EQ(*open.count, 1);

  PushMouse(SDL_MOUSEBUTTONDOWN, 60, 0);
  scene.host->Step();
  PushMouse(SDL_MOUSEBUTTONUP, 60, 0);
  scene.host->Step(3);
  EXPECT_EQ(*covered.count, 0);
  EXPECT_EQ(*open.count, 1);
}

TEST_F(WindowInputTest, TheMouseIsTouchZeroAndFingersGetTheirOwnIds) {
  PushMouse(SDL_MOUSEBUTTONDOWN, -60, 10);
  scene.host->Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // Touch positions count from the bottom left, SDL's from the top left: world (-60, 10) is window
  // point (100, 110) and touch (100, 130).
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(WindowX(-60), WindowTestScene::kHeight - WindowY(10)));
  EXPECT_TRUE(Input::GetMouseButton(0));

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 77;
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.25f;
  SDL_PushEvent(&finger);
  scene.host->Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  // SDL gives fingers as fractions of the window: a quarter of 320 is 80, and a quarter of 240
  // down from the top is 180 up from the bottom.
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(80, 180));

  finger.type = SDL_FINGERUP;
  SDL_PushEvent(&finger);
  PushMouse(SDL_MOUSEBUTTONUP, -60, 10);
  scene.host->Step();
  // A lifted touch is still listed for one frame, in phase Ended, and is gone in the next.
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
  scene.host->Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(WindowInputTest, EscapeIsTheBackKeyOncePerPressAndTextIsTyped) {
  int downs = 0;
  const auto countFrames = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      scene.host->Step();
      // A press must be sampled after each step, as it is reported for a single frame.
      if (Input::GetKeyDown(Input::BackKey)) ++downs;
    }
  };
  PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  PushKey(SDL_KEYUP, SDLK_ESCAPE);
  countFrames(3);
  EXPECT_EQ(downs, 1);

  PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  countFrames(2);
  // The key is still held here, so this event must not count as another press: downs goes from 1
  // to 2 in this part, not 3.
  SDL_Event repeat{};
  repeat.type = SDL_KEYDOWN;
  repeat.key.keysym.sym = SDLK_ESCAPE;
  repeat.key.repeat = 1;
  SDL_PushEvent(&repeat);
  countFrames(1);
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  PushKey(SDL_KEYUP, SDLK_ESCAPE);
  countFrames(2);
  EXPECT_EQ(downs, 2);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "h\xC3\xA9");
  SDL_PushEvent(&text);
  PushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
  scene.host->Step();
  // Backspace joins the typed text as a character of its own, after the letters that came before
  // it.
  EXPECT_EQ(Input::InputString(), "h\xC3\xA9\b");
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
}

TEST_F(WindowInputTest, WindowEventsRaiseFocusAndPause) {
  Runtime& runtime = scene.host->GetRuntime();
  struct Case {
    Uint8 event;
    bool focused, paused;
  };
  // The cases run in order on one runtime, each from the state the last one left. Losing focus
  // does not pause, and restoring ends the pause but leaves the focus to its own event.
  for (const Case& c : {Case{SDL_WINDOWEVENT_FOCUS_LOST, false, false}, Case{SDL_WINDOWEVENT_FOCUS_GAINED, true, false},
                        Case{SDL_WINDOWEVENT_MINIMIZED, false, true}, Case{SDL_WINDOWEVENT_RESTORED, false, false},
                        Case{SDL_WINDOWEVENT_FOCUS_GAINED, true, false}}) {
    SCOPED_TRACE(static_cast<int>(c.event));
    PushWindowEvent(c.event);
    scene.host->Step();
    EXPECT_EQ(runtime.Focused(), c.focused);
    EXPECT_EQ(runtime.Paused(), c.paused);
  }
}

// Reads the screen's width in each frame's update.
class ScreenWatcher final : public Behaviour {
 public:
  std::vector<int> widths;
  void Update() override { widths.push_back(Screen::Width()); }
};

TEST_F(WindowInputTest, ResizingChangesTheScreenBeforeTheNextUpdate) {
  auto* watcher = GameObject::Create("Watcher")->AddComponent<ScreenWatcher>();
  scene.host->Step();
  EXPECT_EQ(watcher->widths.back(), WindowTestScene::kWidth);
  scene.window->Resize(400, 300);
  // The new size may take some frames to arrive, so this steps until an update has seen it.
  ASSERT_TRUE(scene.host->RunUntil([&] { return !watcher->widths.empty() && watcher->widths.back() == 400; }, 200));
  EXPECT_EQ(Screen::Height(), 300);
  EXPECT_EQ(scene.window->PixelWidth(), 400);
  const WindowPixels pixels = scene.Frame();
  EXPECT_EQ(pixels.width, 400);
  EXPECT_EQ(pixels.height, 300);
}

// Counts quit callbacks.
class QuitWatcher final : public Behaviour {
 public:
  // Shared so that the test can read the count even if the component is gone by then.
  std::shared_ptr<int> quits = std::make_shared<int>(0);
  void OnApplicationQuit() override { ++*quits; }
};

TEST(WindowCloseTest, ClosingTheWindowQuitsCleanly) {
  Quenthal::Testing::TempFolder data;
  const std::string prefs = (data / "prefs.sqlite").string();
  {
    WindowTestScene scene({.frameTime = 0.1f, .preferencesPath = prefs, .dataFolder = data.Path()});
    ASSERT_TRUE(scene.Ready());
    auto quits = GameObject::Create("Watcher")->AddComponent<QuitWatcher>()->quits;
    scene.host->Step();
    PlayerPrefs::SetInt("closed", 1);
    // Must be queued before Run, since nothing else in this test ends the loop.
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    scene.host->GetRuntime().Run();  // returns once the close is read
    EXPECT_TRUE(scene.host->GetRuntime().QuitRequested());
    EXPECT_EQ(*quits, 1);
  }
  // Opened after the first scene is gone, on the same file, so the value has to have been stored
  // by then.
  TestHost reader({.frameTime = 0.1f, .preferencesPath = prefs, .dataFolder = data.Path()});
  EXPECT_EQ(PlayerPrefs::GetInt("closed"), 1);
}

}  // namespace
}  // namespace Engine

#pragma once
// A script that taps the game's screens as a player would, for tours and
// checks of any screen in a headless or a window run. One step a line, "#"
// starting a comment:
//
//   <frame> click <path>     a finger down on the object, lifted the next frame
//   <frame> press <path>     a finger down on the object, held
//   <frame> release          the held finger lifted
//   <frame> key <key>        a key tapped for one frame (keys as game/FightReplay.h names them)
//   <frame> type <text>      the text typed, as keyboard text, in one frame (the focused field takes it)
//   <frame> wait <text>      holds until the log has printed a line holding the text
//   <frame> gui <text>       a finger down on the centre of the last immediate-mode
//                            pass's control of that text, lifted the next frame
//                            ("\n" in the text stands for a line break)
//   <frame> drag x,y x,y ... a finger down at the first screen point, moved to the
//                            next one each frame, lifted the frame after the last
//   <frame> quit             the run ends, as --frames ends it
//
// <frame> is a frame of the run (0 first), or +N: N frames after the
// previous step acted. <path> is the rest of the line: names from a root
// object joined by "/", as GameObject::Find reads them; where several
// objects answer a path (a hidden twin beside a shown one), the step takes
// the first that a player could tap. A finger goes down
// at the centre of the object's UIHitArea as the top camera that draws it
// shows it, through the engine's input: whatever is in front takes it, and a UI
// lock refuses it. A click or press waits for its object (active, with an
// enabled hit area) up to MostFramesToWait frames; then the script fails
// and the run ends. A wait paces the frames to the wall clock (1/60 s each)
// while it holds, so that answers from outside (a server) can come; after
// MostFramesToWaitForLog frames the script fails. Steps run in the order
// written. A wait counts any line logged since the run began, not only since
// the step before it. A tour of the hub waits for it before its first tap
// ("0 wait Hub pass:", "+0 wait Scene change: done in Main_Scene"): a busy
// machine ends the arrival frames later, and until then the hub refuses taps.
//
// A gui step waits, as a click does, for a control of its text that a tap
// reaches (a button, toggle or field whose centre its scroll view shows);
// of several, it taps the one in front.
// A drag's points are screen pixels from the bottom left, as touches are;
// the next step counts from the frame its finger is lifted.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"

#include "engine/math/Vector2.h"

namespace Engine {
class InputScript;
class Runtime;
class UIHitArea;
}  // namespace Engine

namespace Quenthal {

struct UIScriptStep {
  enum class Action { Click, Press, Release, Key, Quit, Wait, Type, Gui, Drag };
  int line = 0;           // 1 first, for messages
  int64_t frame = 0;      // the run frame, or the frames after the previous step when relative
  bool relative = false;
  Action action = Action::Quit;
  std::string path;       // click and press; wait, type and gui: the text
  Engine::KeyCode key = Engine::KeyCode::None;
  std::string keyName;    // as written
  std::vector<Engine::Vector2> points;  // a drag's, in order
  bool operator==(const UIScriptStep&) const = default;

  // The step as the log shows it: "click Hub/Button", "key Space", "wait connected", "type Knights",
  // "gui Show Plist", "drag 10,20 30,40", "quit".
  std::string Text() const;
};

// Where a script's finger lands to tap the hit area: the centre of the part
// of it that lies on the screen of the top camera that draws it; none when
// it lies wholly off the screen or no camera shows it. Other players of the
// screens (tests/support/ScriptedPlayer.h) tap with the same finger.
std::optional<Engine::Vector2> FingerPointOn(const Engine::UIHitArea& area);

// Where a script's finger lands to tap the last immediate-mode pass's
// control of that text: the centre of the front-most one a tap reaches
// (the smallest depth, the first drawn of equals), in screen pixels from
// the bottom left; none while there is none.
std::optional<Engine::Vector2> FingerPointOnGui(std::string_view text);

// The input script a player of the screens drives: the one the runtime's
// input system already reads (the fight's key script), or a new one; device
// is the source a new one replaces, still to be polled so a window answers.
struct DrivenInput {
  std::shared_ptr<Engine::InputScript> script;
  std::weak_ptr<Engine::IInputSource> device;
};
DrivenInput TakeInputScript(Engine::Runtime& runtime);

// The steps in the order written; none, with "line N: <fault>" in error,
// when a line cannot be read.
std::optional<std::vector<UIScriptStep>> ParseUIScript(std::string_view text, std::string& error);

// Plays the steps on the run's frames. It is the input system's source: each
// frame it acts the steps that are due, then reports the input script it
// drives (shared with the fight's key script, whose frame queue it leaves
// alone). A device source it replaces (the window's) is still polled, so the
// window goes on answering, but its input is dropped: the scripts are the
// only input.
class UIScriptPlayer final : public Engine::IInputSource {
 public:
  static constexpr int64_t MostFramesToWait = 600;
  static constexpr int64_t MostFramesToWaitForLog = 1800;
  // The least wall time of a frame while a wait holds (tests on a manual
  // clock set 0).
  std::chrono::microseconds waitPace{16667};

  // Makes the player the runtime's input source, driving the input script
  // already installed there, or a new one.
  static std::shared_ptr<UIScriptPlayer> Install(Engine::Runtime& runtime, std::vector<UIScriptStep> steps);

  UIScriptPlayer(Engine::Runtime& runtime, std::vector<UIScriptStep> steps, std::shared_ptr<Engine::InputScript> script,
                 std::weak_ptr<Engine::IInputSource> device);
  ~UIScriptPlayer() override;
  UIScriptPlayer(const UIScriptPlayer&) = delete;
  UIScriptPlayer& operator=(const UIScriptPlayer&) = delete;

  Engine::InputFrame Poll() override;

  // A step's object never came; the run was told to quit.
  bool Failed() const { return failed_; }
  size_t StepsNotRun() const { return steps_.size() - next_; }
  // At the end of the run: logs the steps left, if any; true when every
  // step ran.
  bool Finish() const;

  // Notes the wait steps whose text the line holds (the log's handler).
  void LineLogged(const std::string& message, const std::string& stackTrace, Engine::LogType type);
  const Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  // Acts the next step if it is due at this frame; false while it waits.
  bool ActNext(int64_t frame);

  Engine::Runtime& runtime_;
  std::vector<UIScriptStep> steps_;
  std::shared_ptr<Engine::InputScript> script_;
  std::weak_ptr<Engine::IInputSource> device_;
  int64_t frame_ = 0;
  size_t next_ = 0;
  int64_t lastActed_ = 0;
  std::optional<int64_t> waitingSince_;
  std::vector<int> lifting_;  // fingers of clicks, lifted the frame after
  std::optional<int> held_;   // the finger of a press
  // The drag under way: its finger, its points and the next one to move to.
  struct Drag {
    int finger = 0;
    std::vector<Engine::Vector2> points;
    size_t next = 1;
  };
  std::optional<Drag> drag_;
  int nextFinger_ = 1;
  bool stopped_ = false;
  bool failed_ = false;
  std::vector<bool> logged_;  // per step: a wait step's text was logged
  std::chrono::steady_clock::time_point lastPoll_{};
  Engine::LifetimeGuard guard_;
};

}  // namespace Quenthal

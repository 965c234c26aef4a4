/*
 * Parses a text script of timed interface steps and plays it back as the game's input.
 * ParseUIScript turns lines into steps and refuses a faulty script before anything runs; Install
 * then makes a UIScriptPlayer the input source. At each Poll the player lifts or moves the fingers
 * already down, runs the steps that are due through ActNext, and returns the frame of the
 * InputScript they wrote to. Clicks aim at objects by path or at immediate-mode controls by text,
 * and are tried again each frame until the target can be tapped or the wait runs out.
 */
#include "game/UIScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <thread>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIHitArea.h"
#include "game/FightReplay.h"

namespace Quenthal {
namespace {

using Action = UIScriptStep::Action;

// Used for both adding and removing, so the two bind the same player and method and the removal
// finds what was added.
Engine::Debug::LogMessageEvent::Handler LogHandler(UIScriptPlayer& player) {
  return Engine::Debug::LogMessageEvent::Handler::Bind(&player, &UIScriptPlayer::LineLogged);
}

constexpr std::string_view kSpaces = " \t\r";

// Text of nothing but spaces must be caught first, because npos is no valid start for substr.
std::string_view Trim(std::string_view text) {
  const size_t start = text.find_first_not_of(kSpaces);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(kSpaces) - start + 1);
}

// The first word of text, and the rest after it, trimmed.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
  // Without a space the search gives npos, which min turns into the full length: "quit" gives
  // "quit" and an empty rest, while "+5 click A/B" gives "+5" and "click A/B". Empty text gives
  // two empty parts.
  text = Trim(text);
  const size_t end = std::min(text.find_first_of(kSpaces), text.size());
  return {text.substr(0, end), Trim(text.substr(end))};
}

// The match is exact, so "Click" is not an action. A name added here also needs a case in the
// parser, in Text and in ActNext.
std::optional<Action> ActionNamed(std::string_view name) {
  if (name == "click") return Action::Click;
  if (name == "press") return Action::Press;
  if (name == "release") return Action::Release;
  if (name == "key") return Action::Key;
  if (name == "quit") return Action::Quit;
  if (name == "wait") return Action::Wait;
  if (name == "type") return Action::Type;
  if (name == "gui") return Action::Gui;
  if (name == "drag") return Action::Drag;
  return std::nullopt;
}

// Reads "<n>" or "+<n>" into the step; false when it is neither.
bool ReadFrame(std::string_view word, UIScriptStep& step) {
  step.relative = !word.empty() && word[0] == '+';
  if (step.relative) word.remove_prefix(1);
  // from_chars accepts a minus sign, so a digit is demanded first; this refuses "-5" and "+-5".
  if (word.empty() || word[0] < '0' || word[0] > '9') return false;
  const auto [rest, fault] = std::from_chars(word.data(), word.data() + word.size(), step.frame);
  // The whole word must be used up, so "12a" fails, as does a number too large for the field.
  return fault == std::errc{} && rest == word.data() + word.size();
}

// "\\n" written in a gui step's text is the control's line break.
std::string WithLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash before anything else is kept, also at the end of the text. There is no way to
    // escape the pair itself: two backslashes and an n give one backslash and a line break.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::optional<float> ReadNumber(std::string_view word) {
  float value = 0;
  const auto [rest, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars also reads "inf" and "nan", which are no places on a screen, hence the finite
  // check.
  if (fault != std::errc{} || rest != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// "x,y x,y ...": the points of a drag; none when a word is not a point.
std::optional<std::vector<Engine::Vector2>> ReadPoints(std::string_view text) {
  // Empty text gives an empty list, not a failure, so the parser checks the number of points
  // itself. The split is at the first comma: "1,2,3" fails because "2,3" is not a number.
  std::vector<Engine::Vector2> points;
  while (!text.empty()) {
    const auto [word, rest] = SplitWord(text);
    text = rest;
    const size_t comma = word.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<float> x = ReadNumber(word.substr(0, comma));
    const std::optional<float> y = ReadNumber(word.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    points.push_back({*x, *y});
  }
  return points;
}

// Kinds a player can tap. Others, such as a label with the same text as a button, are passed over
// by FingerPointOnGui.
bool TakesTaps(Engine::GUI::Kind kind) {
  using Kind = Engine::GUI::Kind;
  return kind == Kind::Button || kind == Kind::RepeatButton || kind == Kind::Toggle || kind == Kind::TextField ||
         kind == Kind::TextArea;
}

const Engine::UIHitArea* TappableArea(const Engine::GameObject& object) {
  const Engine::UIHitArea* area = object.GetComponent<Engine::UIHitArea>();
  return area && area->IsActiveAndEnabled() && !object.IsBeingDestroyed() ? area : nullptr;
}

// The first object along the path's names, under at, that can be tapped.
// Every child of a name is tried, not only the first: screens keep hidden
// twins of their buttons (a closed popup's copy, a tab's other look), and
// the player can only ever tap the one that shows.
const Engine::UIHitArea* TappableUnder(const Engine::Transform& at, std::string_view rest) {
  // Without a slash, substr takes the whole rest and this is the last name. Otherwise the search
  // goes one level deeper, and a branch that leads nowhere falls back to the next child of the
  // same name. For "Menu/Play" with two active Menu objects, the second is tried if the first
  // holds no tappable Play.
  const size_t slash = rest.find('/');
  const std::string_view part = rest.substr(0, slash);
  for (const Engine::Transform* child : at.Children()) {
    const Engine::GameObject& object = *child->GetGameObject();
    if (object.Name() != part || !object.ActiveInHierarchy() || object.IsBeingDestroyed()) continue;
    if (slash == std::string_view::npos) {
      if (const Engine::UIHitArea* area = TappableArea(object)) return area;
    } else if (const Engine::UIHitArea* area = TappableUnder(*child, rest.substr(slash + 1))) {
      return area;
    }
  }
  return nullptr;
}

// The hit area of the path's object that a player could tap now: the first
// name is a root object's, or any object's when it stands alone.
const Engine::UIHitArea* TappableAt(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  // Names need not be unique, so the search goes on past objects that match but cannot be tapped.
  for (const Engine::GameObject* object : Engine::Runtime::Require().AllGameObjects()) {
    if (object->Name() != rootName || !object->ActiveInHierarchy() || object->IsBeingDestroyed()) continue;
    if (slash == std::string_view::npos) {
      if (const Engine::UIHitArea* area = TappableArea(*object)) return area;
    } else if (!object->GetTransform()->Parent()) {
      if (const Engine::UIHitArea* area = TappableUnder(*object->GetTransform(), path.substr(slash + 1))) return area;
    }
  }
  return nullptr;
}

// Where a finger lands on the object; none while the object cannot be
// tapped, or lies wholly off the screen, where no player's finger can reach it.
std::optional<Engine::Vector2> ScreenPointOf(const std::string& path) {
  const Engine::UIHitArea* area = TappableAt(path);
  if (!area) return std::nullopt;
  return FingerPointOn(*area);
}

}  // namespace

// Projects the area's corners to the screen, takes the box around them, cuts it to the screen and
// aims at the middle of what is left. An area from x -100 to 300 on a screen 1000 wide becomes 0
// to 300, so the finger lands at x 150.
std::optional<Engine::Vector2> FingerPointOn(const Engine::UIHitArea& area) {
  const Engine::GameObject* object = area.GetGameObject();
  // The top camera that sees the object: the one the UI manager tries first.
  const Engine::Camera* camera = nullptr;
  // The comparison is strict, so of cameras with equal depth the first one listed wins.
  for (const Engine::Camera* candidate : Engine::Camera::AllCameras())
    if (candidate->SeesLayer(object->Layer()) && (!camera || candidate->Depth() > camera->Depth())) camera = candidate;
  if (!camera) return std::nullopt;
  // Inverted limits, so the first corner replaces all four. lowest() is needed because min() of a
  // float is a tiny positive number, which negative coordinates would not replace.
  float left = std::numeric_limits<float>::max(), bottom = left;
  float right = std::numeric_limits<float>::lowest(), top = right;
  for (const auto& corner : area.WorldCorners()) {
    const Engine::Vector3 screen = camera->WorldToScreenPoint({corner.x, corner.y, area.WorldDepth()});
    left = std::min(left, screen.x);
    right = std::max(right, screen.x);
    bottom = std::min(bottom, screen.y);
    top = std::max(top, screen.y);
  }
  left = std::max(left, 0.0f);
  bottom = std::max(bottom, 0.0f);
  right = std::min(right, static_cast<float>(Engine::Screen::Width()));
  top = std::min(top, static_cast<float>(Engine::Screen::Height()));
  // True when the area lies wholly beyond an edge, and also when it has no width or height.
  if (left >= right || bottom >= top) return std::nullopt;
  return Engine::Vector2{(left + right) * 0.5f, (bottom + top) * 0.5f};
}

std::optional<Engine::Vector2> FingerPointOnGui(std::string_view text) {
  // Of several controls of that text the one in front is tapped, as a
  // player would: the smallest depth; of equals, the first drawn, so a
  // table's rows are reached top first.
  const auto height = static_cast<float>(Engine::Screen::Height());
  const Engine::GUI::Control* front = nullptr;
  Engine::Vector2 point;
  for (const Engine::GUI::Control& control : Engine::GUI::LastPass()) {
    if (control.text != text || !TakesTaps(control.kind)) continue;
    // With >= a later control of equal depth does not replace the first. The checks below come
    // before front is set, so a clipped or off-screen control cannot hide a reachable one behind
    // it.
    if (front && control.depth >= front->depth) continue;
    const Engine::Vector2 centre{control.rect.x + control.rect.width * 0.5f, control.rect.y + control.rect.height * 0.5f};
    if (control.clip && !control.clip->Contains(centre)) continue;
    if (centre.x < 0 || centre.y < 0 || centre.x >= static_cast<float>(Engine::Screen::Width()) || centre.y >= height)
      continue;
    front = &control;
    // Control rectangles count y downwards and touches count it upwards. On a screen 720 high, a
    // centre at y 100 becomes a touch at y 620.
    point = {centre.x, height - centre.y};
  }
  if (!front) return std::nullopt;
  return point;
}

// Writes a step back in the script's own form for the log, without its frame. A gui text holds
// real line breaks by now, so its log entry may span several lines.
std::string UIScriptStep::Text() const {
  switch (action) {
    case Action::Click: return "click " + path;
    case Action::Press: return "press " + path;
    case Action::Release: return "release";
    case Action::Key: return "key " + keyName;
    case Action::Quit: return "quit";
    case Action::Wait: return "wait " + path;
    case Action::Type: return "type " + path;
    case Action::Gui: return "gui " + path;
    case Action::Drag: {
      std::string text = "drag";
      for (const Engine::Vector2& point : points) text += fmt::format(" {},{}", point.x, point.y);
      return text;
    }
  }
  return {};
}

// Reads line by line and stops at the first fault, naming its line in error; steps already read
// are then discarded. An empty script, or one of nothing but comments, gives an empty list and not
// a failure.
std::optional<std::vector<UIScriptStep>> ParseUIScript(std::string_view text, std::string& error) {
  std::vector<UIScriptStep> steps;
  int lineNumber = 0;
  int pressLine = 0;  // the line of the press still held; 0 while none is (lines count from 1)
  std::optional<int64_t> earliest;  // the soonest frame the previous step can act at
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // The last line may lack a line break; min keeps the removal within the text.
    text.remove_prefix(std::min(end + 1, text.size()));
    ++lineNumber;
    // A '#' starts a comment wherever it stands, so no path or text in a script can contain one.
    line = Trim(line.substr(0, std::min(line.find('#'), line.size())));
    if (line.empty()) continue;
    auto fail = [&](std::string_view why) {
      error = fmt::format("line {}: {}", lineNumber, why);
      return std::nullopt;
    };
    UIScriptStep step;
    step.line = lineNumber;
    const auto [frameWord, afterFrame] = SplitWord(line);
    if (!ReadFrame(frameWord, step))
      return fail(fmt::format("the frame '{}' is neither a whole number nor +N", frameWord));
    const auto [actionWord, argument] = SplitWord(afterFrame);
    const std::optional<Action> action = ActionNamed(actionWord);
    if (!action)
      return fail(fmt::format("'{}' is not click, press, release, key, quit, wait, type, gui or drag", actionWord));
    step.action = *action;
    switch (step.action) {
      case Action::Click:
      case Action::Press:
        if (argument.empty()) return fail(fmt::format("{} needs the path of an object", actionWord));
        step.path = std::string(argument);
        break;
      case Action::Wait:
        if (argument.empty()) return fail("wait needs the text of a log line");
        step.path = std::string(argument);
        break;
      case Action::Type:
        if (argument.empty()) return fail("type needs the text to type");
        step.path = std::string(argument);
        break;
      case Action::Gui:
        if (argument.empty()) return fail("gui needs the text of a control");
        step.path = WithLineBreaks(argument);
        break;
      case Action::Drag: {
        std::optional<std::vector<Engine::Vector2>> points = ReadPoints(argument);
        if (!points) return fail("drag takes screen points written x,y");
        if (points->size() < 2) return fail("drag needs at least two points");
        step.points = std::move(*points);
        break;
      }
      case Action::Key: {
        if (argument.empty() || argument.find_first_of(kSpaces) != std::string_view::npos)
          return fail("key needs one key");
        const std::optional<Engine::KeyCode> key = FightScriptKey(argument);
        if (!key) return fail(fmt::format("there is no key named '{}'", argument));
        step.key = *key;
        step.keyName = std::string(argument);
        break;
      }
      case Action::Release:
      case Action::Quit:
        if (!argument.empty()) return fail(fmt::format("{} takes nothing after it", actionWord));
        break;
    }
    // Clicks are allowed while a press is held, as they use another finger. A second press or a
    // drag is not, because one release must belong to exactly one press.
    if ((step.action == Action::Press || step.action == Action::Drag) && pressLine)
      return fail(fmt::format("a {} while the press of line {} is still held", actionWord, pressLine));
    if (step.action == Action::Release && !pressLine) return fail("a release with no press held");
    if (step.action == Action::Press) pressLine = lineNumber;
    if (step.action == Action::Release) pressLine = 0;
    // No run gets this far; the bound keeps the sums of +N steps, here and
    // while playing, from overflowing.
    constexpr int64_t kLastFrame = std::numeric_limits<int64_t>::max() / 2;
    // Compares by subtraction, since adding first could already overflow for a huge frame number.
    if (step.frame > kLastFrame - (step.relative ? earliest.value_or(0) : 0))
      return fail(fmt::format("the frame '{}' lies beyond any run's frames", frameWord));
    // A first step with +N counts from 0. After "100 click A" and "+20 click B" the soonest frame
    // is 120, so a following "110 quit" is refused while "120 quit" is accepted. While playing,
    // waits can push the steps later than this.
    const int64_t soonest = step.relative ? earliest.value_or(0) + step.frame : step.frame;
    if (!step.relative && earliest && soonest < *earliest)
      return fail(fmt::format("frame {} comes before the previous step's frame {}", soonest, *earliest));
    earliest = soonest;
    steps.push_back(std::move(step));
  }
  return steps;
}

// Reuses an input script that is already installed, so that two drivers can write to the same one.
// Otherwise a new script is made and the former source is remembered as the device, which Poll
// keeps polling.
DrivenInput TakeInputScript(Engine::Runtime& runtime) {
  std::shared_ptr<Engine::IInputSource> previous = Engine::InputSystem::Install(runtime).Source();
  DrivenInput driven{std::dynamic_pointer_cast<Engine::InputScript>(previous), {}};
  if (!driven.script) {
    driven.script = std::make_shared<Engine::InputScript>();
    driven.device = previous;
  }
  return driven;
}

std::shared_ptr<UIScriptPlayer> UIScriptPlayer::Install(Engine::Runtime& runtime, std::vector<UIScriptStep> steps) {
  DrivenInput driven = TakeInputScript(runtime);
  auto player =
      std::make_shared<UIScriptPlayer>(runtime, std::move(steps), std::move(driven.script), std::move(driven.device));
  // Must follow TakeInputScript, which has to see the source that was in place before the player.
  Engine::InputSystem::Install(runtime).SetSource(player);
  return player;
}

UIScriptPlayer::UIScriptPlayer(Engine::Runtime& runtime, std::vector<UIScriptStep> steps,
                               std::shared_ptr<Engine::InputScript> script, std::weak_ptr<Engine::IInputSource> device)
    : runtime_(runtime),
      steps_(std::move(steps)),
      script_(std::move(script)),
      device_(std::move(device)),
      logged_(steps_.size(), false) {
  // Listening is needed only for wait steps. logged_ holds one flag per step at the same index, so
  // the two lists must stay equal in length.
  if (std::any_of(steps_.begin(), steps_.end(), [](const UIScriptStep& step) { return step.action == Action::Wait; }))
    Engine::Debug::LogMessageReceived() += LogHandler(*this);
}

// Keeps later log lines from reaching a player that no longer exists.
UIScriptPlayer::~UIScriptPlayer() { Engine::Debug::LogMessageReceived() -= LogHandler(*this); }

// Checks the steps still to come, not just the current one, so a line logged before its wait is
// reached still counts. One line can satisfy several waits. The match is a plain substring.
void UIScriptPlayer::LineLogged(const std::string& message, const std::string&, Engine::LogType) {
  for (size_t i = next_; i < steps_.size(); ++i)
    if (steps_[i].action == Action::Wait && !logged_[i] && message.find(steps_[i].path) != std::string::npos)
      logged_[i] = true;
}

Engine::InputFrame UIScriptPlayer::Poll() {
  const int64_t frame = frame_++;
  // Keeps the window's events flowing; what it reports is not this run's input.
  if (std::shared_ptr<Engine::IInputSource> device = device_.lock()) (void)device->Poll();
  // Taps begun in the last poll end here, before new steps run, so a tap stays down for one frame.
  for (int finger : lifting_) script_->EndTouch(finger);
  lifting_.clear();
  // One point per poll. A drag of three points begun at frame 10 moves at 11 and 12 and lifts at
  // 13; a following +5 step counts from 13 and is due at 18.
  if (drag_) {
    if (drag_->next < drag_->points.size()) {
      script_->MoveTouch(drag_->finger, drag_->points[drag_->next++]);
    } else {
      script_->EndTouch(drag_->finger);
      drag_.reset();
      lastActed_ = frame;
    }
  }
  // Steps due in the same frame run together, until one has to wait, starts a drag that blocks the
  // next, or stops the script.
  while (!stopped_ && next_ < steps_.size() && ActNext(frame)) {
  }
  // A wait that holds keeps frames to the wall clock's pace.
  if (!stopped_ && next_ < steps_.size() && steps_[next_].action == Action::Wait && waitingSince_)
    std::this_thread::sleep_until(lastPoll_ + waitPace);
  // Taken after the sleep, so the next pause is measured from the end of this one.
  lastPoll_ = std::chrono::steady_clock::now();
  return script_->Poll();
}

// Tries the next step. True means it has run and the one after it may be tried in the same frame;
// false means nothing more happens this frame.
bool UIScriptPlayer::ActNext(int64_t frame) {
  // The steps after a drag wait for its finger to be lifted.
  if (drag_) return false;
  const UIScriptStep& step = steps_[next_];
  // Counts from the frame in which the previous step really ran. If a click planned for frame 100
  // had to wait until 130, a +20 step is due at 150, not 120.
  const int64_t due = step.relative ? lastActed_ + step.frame : step.frame;
  if (frame < due) return false;
  // Set once, when the step first comes due, so the time limits below do not include the frames
  // before that.
  if (!waitingSince_) waitingSince_ = frame;
  switch (step.action) {
    case Action::Click:
    case Action::Press:
    case Action::Gui: {
      const bool gui = step.action == Action::Gui;
      const std::optional<Engine::Vector2> point = gui ? FingerPointOnGui(step.path) : ScreenPointOf(step.path);
      if (!point) {
        // No target yet is not a failure: the step stays the next one and the search is repeated
        // in the next frame, until the limit is reached.
        if (frame - *waitingSince_ < MostFramesToWait) return false;
        Engine::Debug::LogError(
            fmt::format("UI script: line {}: no {} {}", step.line, gui ? "control" : "object", step.path));
        failed_ = stopped_ = true;
        runtime_.Quit();
        return false;
      }
      // A fresh number per touch keeps a click apart from a press that is still held.
      const int finger = nextFinger_++;
      script_->BeginTouch(finger, *point);
      // A press stays down until its release step; a click or gui tap is queued for lifting at the
      // next poll.
      if (step.action == Action::Press) held_ = finger;
      else lifting_.push_back(finger);
      break;
    }
    case Action::Drag: {
      const int finger = nextFinger_++;
      script_->BeginTouch(finger, step.points.front());
      // The touch already stands at the first point, so moving starts with index 1. The parser's
      // minimum of two points ensures there is one.
      drag_ = Drag{finger, step.points, 1};
      break;
    }
    case Action::Release:
      // The parser pairs every release with a press before it.
      if (held_) script_->EndTouch(*held_);
      held_.reset();
      break;
    case Action::Key: script_->TapKey(step.key); break;
    case Action::Type: script_->Type(step.path); break;
    case Action::Wait:
      // The flag may have been set long before this step's turn, in which case the wait ends at
      // once.
      if (!logged_[next_]) {
        if (frame - *waitingSince_ < MostFramesToWaitForLog) return false;
        Engine::Debug::LogError(fmt::format("UI script: line {}: never logged {}", step.line, step.path));
        failed_ = stopped_ = true;
        runtime_.Quit();
        return false;
      }
      break;
    case Action::Quit:
      // Ends the script without marking it failed. The step is still logged and counted below, and
      // the return value then ends the loop in Poll.
      runtime_.Quit();
      stopped_ = true;
      break;
  }
  Engine::Debug::Log(fmt::format("UI script: frame {} {}", frame, step.Text()));
  lastActed_ = frame;
  // Cleared so that the next step starts its own wait when it comes due.
  waitingSince_.reset();
  ++next_;
  return !stopped_;
}

// The verdict after the run. A failed step has already logged its reason, so nothing more is
// written for it; steps left over without a failure, as when the run ended early, are reported
// here.
bool UIScriptPlayer::Finish() const {
  if (failed_) return false;
  if (StepsNotRun() == 0) return true;
  Engine::Debug::LogError(fmt::format("UI script: {} steps not run", StepsNotRun()));
  return false;
}

}  // namespace Quenthal

/*
 * Turns a text script into frame-ordered key steps and replays them, with seeded random streams,
 * in each fight scene that loads. The constructor seeds the streams, installs the scripted input
 * if there are steps, and subscribes to scene loads. From then on the load handler does the work:
 * it queues the steps and hangs the quitting and tracing components under the fight's manager. A
 * refused fight takes a separate path, which notes the refusal and can end the run.
 */
#include "game/FightReplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ostream>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/fight/FightTrace.h"
#include "combat/fight/GameManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

constexpr std::string_view kFightScene = "FightScene";

// The keys the fight reads, beside the letters and digits.
struct NamedKey {
  std::string_view name;
  Engine::KeyCode key;
};
constexpr NamedKey kNamedKeys[] = {
    {"Space", Engine::KeyCode::Space},         {"Return", Engine::KeyCode::Return},
    {"Escape", Engine::KeyCode::Escape},       {"Tab", Engine::KeyCode::Tab},
    {"LeftShift", Engine::KeyCode::LeftShift}, {"UpArrow", Engine::KeyCode::UpArrow},
    {"DownArrow", Engine::KeyCode::DownArrow}, {"LeftArrow", Engine::KeyCode::LeftArrow},
    {"RightArrow", Engine::KeyCode::RightArrow},
};

}  // namespace

// Letters and digits are reached by offset, which relies on the key codes of A to Z and of 0 to 9
// being consecutive: "C" gives A + 2. Matching is case-sensitive, so "c" falls through to the
// table and finds nothing.
std::optional<Engine::KeyCode> FightScriptKey(std::string_view name) {
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<Engine::KeyCode>(static_cast<int>(Engine::KeyCode::A) + (name[0] - 'A'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<Engine::KeyCode>(static_cast<int>(Engine::KeyCode::Alpha0) + (name[0] - '0'));
  for (const NamedKey& named : kNamedKeys)
    if (named.name == name) return named.key;
  return std::nullopt;
}

namespace {

std::optional<FightScriptStep::Action> ActionNamed(std::string_view name) {
  if (name == "press") return FightScriptStep::Action::Press;
  if (name == "release") return FightScriptStep::Action::Release;
  if (name == "tap") return FightScriptStep::Action::Tap;
  return std::nullopt;
}

// The line's words, split at spaces and tabs.
std::vector<std::string_view> Words(std::string_view line) {
  // The words are views into the line and stay valid only as long as the script text does. A
  // carriage return also separates words, so scripts with Windows line ends parse the same.
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    const size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    // The last word has no separator after it, so the search finds nothing and the end is clamped
    // to the line's length.
    const size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

// Quits the run a few frames after the fight's result popup has come in
// (its entrance holds the back key, which must be free again at exit). It
// lives under the fight's manager, so it goes with the fight scene.
class QuitAfterResult : public Engine::Behaviour {
 public:
  Engine::Runtime* runtime = nullptr;

 protected:
  void Update() override {
    const GameManager* fight = GameManager::Instance();
    if (!runtime || !fight || !fight->IsResultPopupShown) return;
    // A manager that does not exist holds nothing up: its check is passed over and the count goes
    // on.
    const VARNPopupManager* popups = VARNPopupManager::Instance();
    if (popups && popups->IsWhileShowing()) return;
    const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
    if (back && !back->LockHolders().empty()) return;
    // Counts only the frames that pass all the checks above, and they need not be consecutive.
    // With a limit of 5 the fifth such frame quits.
    if (++framesShown_ >= FightReplay::FramesAfterResult) runtime->Quit();
  }

 private:
  int64_t framesShown_ = 0;
};

// Quits the run once the refused fight's information popup is up and the
// locks of its entrance are given back, so the run ends on the refusal; a
// popup that does not come within half a second is not waited for.
class QuitAfterRefusal : public Engine::Behaviour {
 public:
  Engine::Runtime* runtime = nullptr;
  static constexpr int64_t MostFramesForThePopup = 30;

 protected:
  void Update() override {
    if (!runtime) return;
    // Frames 1 to 29 may wait for the popup, its entrance or the back key's locks. Frame 30 skips
    // all these checks and quits, so a stuck lock cannot keep the run alive either.
    if (++frames_ < MostFramesForThePopup) {
      const VARNPopupManager* popups = VARNPopupManager::Instance();
      if (popups && (!popups->GetCurrentPopup() || popups->IsWhileShowing())) return;
      const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
      if (back && !back->LockHolders().empty()) return;
    }
    runtime->Quit();
  }

 private:
  int64_t frames_ = 0;
};

}  // namespace

std::optional<std::vector<FightScriptStep>> ParseFightScript(std::string_view text, std::string& error) {
  std::vector<FightScriptStep> steps;
  int lineNumber = 0;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // Without a final newline the end equals the size, and the clamp keeps the removal in range:
    // for "10 tap A" it removes 8 characters, not 9, and the loop ends.
    text.remove_prefix(std::min(end + 1, text.size()));
    ++lineNumber;
    // The comment is cut before the words are split, so a line holding only a comment counts as
    // blank. It has still been counted, which keeps the numbers in error messages true to the
    // text.
    line = line.substr(0, std::min(line.find('#'), line.size()));
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    // Fills in the error and gives the empty result to return. On success the error string is left
    // as the caller passed it.
    auto fail = [&](std::string_view why) {
      error = fmt::format("line {}: {}", lineNumber, why);
      return std::nullopt;
    };
    if (words.size() != 3) return fail("wants a frame, press, release or tap, and a key");
    FightScriptStep step;
    const auto [rest, fault] = std::from_chars(words[0].data(), words[0].data() + words[0].size(), step.frame);
    // The number must use up the whole word: "12x" stops at the x and is refused. Values too large
    // for 64 bits are refused through the error code.
    if (fault != std::errc{} || rest != words[0].data() + words[0].size() || step.frame < 0)
      return fail(fmt::format("the frame '{}' is not a non-negative whole number", words[0]));
    const auto action = ActionNamed(words[1]);
    if (!action) return fail(fmt::format("'{}' is not press, release or tap", words[1]));
    const auto key = FightScriptKey(words[2]);
    if (!key) return fail(fmt::format("there is no key named '{}'", words[2]));
    step.action = *action;
    step.key = *key;
    steps.push_back(step);
  }
  // The sort must be stable, since a press and a release on the same frame have to keep their
  // written order.
  std::stable_sort(steps.begin(), steps.end(),
                   [](const FightScriptStep& a, const FightScriptStep& b) { return a.frame < b.frame; });
  return steps;
}

// The steps must be sorted by frame, as the parser leaves them, or the gap computed below turns
// negative. Steps on frames 3, 3 and 7 give a gap of 3, one frame running both steps, a gap of 7 -
// 4 = 3, then the last step's frame.
void QueueFightScript(Engine::InputScript& input, const std::vector<FightScriptStep>& steps) {
  int64_t next = 0;
  for (size_t i = 0; i < steps.size();) {
    const int64_t frame = steps[i].frame;
    input.AddFrames(static_cast<int>(frame - next));
    size_t last = i;
    while (last < steps.size() && steps[last].frame == frame) ++last;
    // The group is copied into the callback because it runs on a later frame, when the caller's
    // vector may no longer exist.
    std::vector<FightScriptStep> now(steps.begin() + static_cast<std::ptrdiff_t>(i),
                                     steps.begin() + static_cast<std::ptrdiff_t>(last));
    input.AddFrame([now](Engine::InputScript& s) {
      for (const FightScriptStep& step : now) {
        switch (step.action) {
          case FightScriptStep::Action::Press: s.PressKey(step.key); break;
          case FightScriptStep::Action::Release: s.ReleaseKey(step.key); break;
          case FightScriptStep::Action::Tap: s.TapKey(step.key); break;
        }
      }
    });
    next = frame + 1;
    i = last;
  }
}

// Flipping every bit gives a value that always differs from the gameplay seed, so the two streams
// do not start from the same number: 7 gives -8 and 0 gives -1.
int32_t PresentationSeedFor(int32_t seed) { return ~seed; }

FightReplay::FightReplay(Engine::Runtime& runtime, Options options) : runtime_(runtime), options_(std::move(options)) {
  if (options_.seed) {
    Engine::Random::InitState(*options_.seed);
    SharedManager::FixedRandomSeed = options_.seed;
  }
  // A named presentation seed wins over the derived one, and 0 counts as named because presence is
  // tested, not the value.
  if (options_.presentationSeed) Engine::PresentationRandom::InitState(*options_.presentationSeed);
  else if (options_.seed) Engine::PresentationRandom::InitState(PresentationSeedFor(*options_.seed));
  if (!options_.script.empty()) {
    // The script is the only input: a headless run has no keyboard to mix in.
    input_ = std::make_shared<Engine::InputScript>();
    Engine::InputSystem::Install(runtime).SetSource(input_);
  }
  // Kept as a member so that the destructor can take the same delegate off again. It captures this
  // object, which must therefore not be called after it is gone.
  onLoaded_ = [this](Engine::Scene* scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); };
  runtime_.Scenes().SceneLoaded += onLoaded_;
}

FightReplay::~FightReplay() { runtime_.Scenes().SceneLoaded -= onLoaded_; }

void FightReplay::OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode) {
  if (!scene || scene->Name() != kFightScene) return;
  // Queued before the manager is looked up, so the script plays even when no fight manager exists.
  // Each load of the scene queues the steps afresh.
  if (input_) QueueFightScript(*input_, options_.script);
  GameManager* fight = GameManager::Instance();
  if (!fight) return;
  if (options_.quitAfterResult)
    Engine::GameObject::Create("QuitAfterResult", fight->GetTransform())->AddComponent<QuitAfterResult>()->runtime =
        &runtime_;
  // The quitting component is already in place by now, so quitting after the result works without
  // a trace.
  if (!options_.trace) return;
  // Under the fight's manager, so it goes with the fight scene.
  Engine::GameObject* object = Engine::GameObject::Create("FightTrace", fight->GetTransform());
  object->AddComponent<FightTrace>()->Output = options_.trace;
}

void FightReplay::OnFightRefused(const FightRefusal& refusal) {
  // Only the first refusal is kept, and it is noted whether or not the run is to quit.
  if (!refusal_) refusal_ = refusal;
  if (!options_.quitOnRefusal) return;
  GameManager* fight = GameManager::Instance();
  // With no manager there is nothing to hang the waiting component on, so the run quits at once
  // without waiting for a popup.
  if (!fight) return runtime_.Quit();
  // Under the fight's manager, so it goes with the fight scene.
  Engine::GameObject::Create("QuitAfterRefusal", fight->GetTransform())->AddComponent<QuitAfterRefusal>()->runtime =
      &runtime_;
}

}  // namespace Quenthal

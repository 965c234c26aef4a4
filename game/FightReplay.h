#pragma once
// What makes a run of the program reproducible and recorded: the seeds of
// the gameplay and presentation random streams, an input script that presses
// the hero's keys on given frames of the fight, and the fight's trace
// (combat/fight/FightTrace.h) written to a file.
//
// A script is plain text, one press a line, "#" starting a comment:
//
//   <frame> press|release|tap <key>
//
// where frame counts from the fight scene's first frame (as the trace's
// lines do) and key is a letter, a digit, Space, Return, Escape, Tab,
// LeftShift, UpArrow, DownArrow, LeftArrow or RightArrow. Lines may come in
// any order; presses of one frame run in the order written.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/fight/FightNeighbours.h"
#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"

namespace Engine {
class InputScript;
class Runtime;
class Scene;
enum class LoadSceneMode;
}  // namespace Engine

namespace Quenthal {

struct FightScriptStep {
  enum class Action { Press, Release, Tap };
  int64_t frame = 0;
  Action action = Action::Tap;
  Engine::KeyCode key = Engine::KeyCode::None;
  bool operator==(const FightScriptStep&) const = default;
};

// The key a script names, or none.
std::optional<Engine::KeyCode> FightScriptKey(std::string_view name);

// The steps of a script in frame order; none, with the line and its fault in
// error, when a line cannot be read.
std::optional<std::vector<FightScriptStep>> ParseFightScript(std::string_view text, std::string& error);

// Queues the steps on the input script, step k on the k-th frame from the
// next one on.
void QueueFightScript(Engine::InputScript& input, const std::vector<FightScriptStep>& steps);

// The presentation seed a gameplay seed gives when none is named.
int32_t PresentationSeedFor(int32_t seed);

// Seeds the streams and, while it lives, traces and scripts every fight
// scene that loads, and notes a fight that could not start.
class FightReplay {
 public:
  struct Options {
    std::optional<int32_t> seed;
    std::optional<int32_t> presentationSeed;
    std::shared_ptr<std::ostream> trace;
    std::vector<FightScriptStep> script;
    // The run quits a few frames after a fight's result popup shows.
    bool quitAfterResult = false;
    // The run quits once a refused fight's popup is up (a headless or
    // traced run: nobody is there to close it).
    bool quitOnRefusal = false;
  };

  // Frames a run that quits after the result goes on once the popup is up,
  // and the most it runs in all, so that a fight that never ends still
  // quits (three minutes of frames).
  static constexpr int64_t FramesAfterResult = 5;
  static constexpr int64_t MostFramesToResult = 3 * 60 * 60;

  // The gameplay stream takes the seed now and again when the game state
  // reseeds it at set-up; without a seed both streams keep their own.
  FightReplay(Engine::Runtime& runtime, Options options);
  ~FightReplay();
  FightReplay(const FightReplay&) = delete;
  FightReplay& operator=(const FightReplay&) = delete;

  // The refusal of a fight of this run that could not start, if any (the
  // program then ends with status 1).
  const std::optional<FightRefusal>& Refusal() const { return refusal_; }

 private:
  void OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode mode);
  void OnFightRefused(const FightRefusal& refusal);

  Engine::Runtime& runtime_;
  Options options_;
  std::shared_ptr<Engine::InputScript> input_;
  Engine::Delegate<void(Engine::Scene*, Engine::LoadSceneMode)> onLoaded_;
  std::optional<FightRefusal> refusal_;
  NeighbourEntry<void(const FightRefusal&)> refusedEntry_{FightNeighbours::FightRefused,
                                                          [this](const FightRefusal& r) { OnFightRefused(r); }};
};

}  // namespace Quenthal

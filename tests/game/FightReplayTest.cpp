// The program's reproducible fights: the input script's text and its frames,
// and the fight scene traced in process, its lines following the fighters
// and one gameplay seed playing alike whatever the presentation seed.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "combat/fight/FightTrace.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/FightReplay.h"
#include "game/GameContent.h"
#include "state/SharedManager.h"
#include "tests/support/FightSceneServices.h"

namespace {

using namespace Quenthal;
using Action = FightScriptStep::Action;
using Engine::KeyCode;

// The input mixes comments, a blank line, a tab and a CRLF ending, and its frames are out of
// order. The result is sorted by frame, and the two steps at frame 30 stay in the order they were
// written, press D before tap Space. The digit 7 is read as Alpha7.
TEST(FightScript, ReadsFramesActionsAndKeysInFrameOrder) {
  std::string error;
  const auto steps = ParseFightScript(
      "# the hero's keys\n"
      "30 press D   # walk\n"
      "\n"
      "  10\ttap B\r\n"
      "30 tap Space\n"
      "0 release LeftArrow\n"
      "45 press 7\n",
      error);
  ASSERT_TRUE(steps) << error;
  const std::vector<FightScriptStep> expected = {{0, Action::Release, KeyCode::LeftArrow},
                                                 {10, Action::Tap, KeyCode::B},
                                                 {30, Action::Press, KeyCode::D},
                                                 {30, Action::Tap, KeyCode::Space},
                                                 {45, Action::Press, KeyCode::Alpha7}};
  EXPECT_EQ(*steps, expected);
}

TEST(FightScript, NamesTheLineAndTheFaultOfABadLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"10 tap\n", "line 1: wants a frame, press, release or tap, and a key"},
      {"1 tap B\n10 tap B extra\n", "line 2: wants a frame, press, release or tap, and a key"},
      {"-5 tap B\n", "line 1: the frame '-5' is not a non-negative whole number"},
      {"5x tap B\n", "line 1: the frame '5x' is not a non-negative whole number"},
      {"\n\n5 hold B\n", "line 3: 'hold' is not press, release or tap"},
      {"5 tap b\n", "line 1: there is no key named 'b'"},
      {"5 tap Enter\n", "line 1: there is no key named 'Enter'"},
  };
  for (const auto& c : cases) {
    // Declared inside the loop so that a message left by the previous case cannot satisfy this
    // one.
    std::string error;
    EXPECT_FALSE(ParseFightScript(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// Step k runs on the k-th frame polled; frames between steps hold what was
// pressed.
TEST(FightScript, QueuedStepsPressOnTheirFrames) {
  // Frames count from 0, so the first poll sees nothing. Poll 1 has both D and J, poll 2 has D
  // alone because a tap lasts one frame, and poll 3 releases D. The fifth poll comes after the
  // last step and shows that nothing stays held.
  std::string error;
  const auto steps = ParseFightScript("1 press D\n1 tap J\n3 release D\n", error);
  ASSERT_TRUE(steps) << error;
  Engine::InputScript input;
  QueueFightScript(input, *steps);
  const auto held = [](const Engine::InputFrame& frame, KeyCode key) {
    return frame.keysHeld.test(static_cast<size_t>(key));
  };
  std::vector<std::pair<bool, bool>> seen;  // D, J held
  for (int i = 0; i < 5; ++i) {
    const Engine::InputFrame frame = input.Poll();
    seen.emplace_back(held(frame, KeyCode::D), held(frame, KeyCode::J));
  }
  const std::vector<std::pair<bool, bool>> expected = {
      {false, false}, {true, true}, {true, false}, {false, false}, {false, false}};
  EXPECT_EQ(seen, expected);
  EXPECT_FALSE(input.HasPendingFrames());
}

// ---- the fight scene traced in process ----

class TracedFight : public ::testing::Test {
 protected:
  // Content is registered once per test, after the reset. RunTraced resets the run-wide state
  // again after each run, so a test that calls it several times relies on the registration
  // outlasting that reset.
  TracedFight() {
    Engine::RunWideState::Reset();
    RegisterGameContent();
  }
  ~TracedFight() override {
    Engine::PresentationRandom::SetSource(nullptr);
    Engine::RunWideState::Reset();
  }
};

// Plain copies of what a run left behind, so they can be compared after its host and scene are
// gone.
struct Traced {
  std::string trace;
  // Where the footprints lie at the end.
  std::vector<float> prints;
  std::string heroPartAtEnd;
};

// Plays one fight from a fresh host. The inner block destroys the replay, the services and the
// host, in that order, before the random source and the run-wide state are reset, so consecutive
// runs start alike.
Traced RunTraced(int32_t seed, int32_t presentationSeed, int frames) {
  Traced out;
  {
    Engine::TestHost host{{.frameTime = 1.0f / 60}};
    Testing::FightSceneServices services;
    // Shared with the replay, which writes to the stream while this function keeps it to read the
    // text afterwards.
    auto text = std::make_shared<std::ostringstream>();
    FightReplay replay(host.GetRuntime(), {.seed = seed, .presentationSeed = presentationSeed, .trace = text, .script = {}, .quitAfterResult = false});
    // The replay must have pinned the gameplay seed by the time it is constructed, before the
    // scene loads. An unset seed reads as -1, which matches none of the seeds used here.
    EXPECT_EQ(SharedManager::FixedRandomSeed.value_or(-1), seed);
    EXPECT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
    host.Step(frames);
    out.trace = text->str();
    // Reads the heights in child order, so comparing two runs also compares how many prints there
    // are. Without the manager the list stays empty.
    if (Engine::GameObject* prints = Engine::GameObject::Find("FootStepsManager"))
      for (const Engine::Transform* print : prints->GetTransform()->Children())
        out.prints.push_back(print->Position().y);
    // Taken while the scene is still alive, from the same formatter whose text is looked for in
    // the trace.
    if (const GameManager* fight = GameManager::Instance())
      out.heroPartAtEnd = FightTrace::FighterPart("P0", fight->Player.Get());
  }
  Engine::PresentationRandom::SetSource(nullptr);
  Engine::RunWideState::Reset();
  return out;
}

// A final newline adds no empty entry: "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(TracedFight, WritesAHeaderAndALinePerFrameThatFollowsTheFighters) {
  const int frames = 240;
  const Traced run = RunTraced(7, 11, frames);
  const std::vector<std::string> lines = Lines(run.trace);
  // The header adds one, so 240 frames give 241 lines. This stops the test on a mismatch because
  // the checks below index into the list.
  ASSERT_EQ(lines.size(), static_cast<size_t>(frames) + 1) << run.trace.substr(0, 400);
  EXPECT_EQ(lines[0], FightTrace::Header);
  for (size_t i = 1; i < lines.size(); ++i) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The header shifts the numbering by one: lines[1] must begin with "0 started=".
    ASSERT_EQ(lines[i].rfind(std::to_string(i - 1) + " started=", 0), 0u) << lines[i];
    ASSERT_NE(lines[i].find(" | P0 x="), std::string::npos) << lines[i];
    ASSERT_NE(lines[i].find(" | E0 x="), std::string::npos) << lines[i];
  }
  // The last line holds the hero as it stood when the run ended.
  ASSERT_FALSE(run.heroPartAtEnd.empty());
  // The separators on both sides make the hero's whole part match, not just the beginning of a
  // longer one.
  EXPECT_NE(lines.back().find(" | " + run.heroPartAtEnd + " | E0 "), std::string::npos)
      << lines.back() << "\n" << run.heroPartAtEnd;
  // Auto battle drives both: the fighters move in the run.
  EXPECT_NE(lines[1].substr(lines[1].find(" | ")), lines.back().substr(lines.back().find(" | ")));
}

// The repeat with equal seeds comes first in the argument: it shows that runs are reproducible, so
// a difference in the third run can be put down to the presentation seed. At 60 frames a second,
// 900 frames are 15 seconds of fight.
TEST_F(TracedFight, ThePresentationSeedMovesTheFootprintsButNeverTheFight) {
  const int frames = 900;
  const Traced first = RunTraced(20261229, 1, frames);
  const Traced again = RunTraced(20261229, 1, frames);
  const Traced otherLook = RunTraced(20261229, 2, frames);
  // Two empty traces would compare equal and prove nothing.
  ASSERT_FALSE(first.trace.empty());
  EXPECT_EQ(again.trace, first.trace);
  EXPECT_EQ(again.prints, first.prints);
  EXPECT_EQ(otherLook.trace, first.trace);
  ASSERT_FALSE(first.prints.empty()) << "the fighters walked and left prints";
  EXPECT_NE(otherLook.prints, first.prints);
}

}  // namespace

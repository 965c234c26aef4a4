/*
 * Runs the engine's loop on a manual clock and compares the time at which each frame starts, and
 * the time at the end, with a table. The clock moves by the work each update spends and by the
 * loop's own waits, so a wait shows up as a gap between starts and the test need not sleep.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

// Notes the clock at each update, spends `work` seconds of it, and asks the
// loop to quit in the given update (0: never). The notes outlive the worker,
// which the loop's shutdown destroys.
class Worker : public Behaviour {
 public:
  Worker(ManualClock& clock, std::vector<double>& starts, double work, int quitIn)
      : clock_(clock), starts_(starts), work_(work), quitIn_(quitIn) {}

 protected:
  void Update() override {
    starts_.push_back(clock_.Now());
    clock_.Advance(work_);
    // The start was noted just above, so the size is the number of this frame counted from 1, and
    // a quitIn of 0 can never match.
    if (static_cast<int>(starts_.size()) == quitIn_) Runtime::Require().Quit();
  }

 private:
  ManualClock& clock_;
  std::vector<double>& starts_;
  double work_;
  int quitIn_;
};

struct PacingCase {
  const char* title;
  int framesPerSecond;
  // The case that quits by itself passes -1, so that the count of frames does not end the run
  // first.
  int64_t maxFrames;
  double work;  // clock time each frame takes
  int quitIn;
  std::vector<double> starts;
  double end;
};

void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.title; }

class FramePacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(FramePacing, WaitsOnlyBetweenFrames) {
  const auto& c = GetParam();
  Quenthal::Testing::TempFolder folder;
  std::vector<double> seen;
  auto owned = std::make_unique<ManualClock>();
  // Taken before the pointer is moved into the runtime: the clock object stays where it is, and
  // the reference holds as long as the runtime lives.
  ManualClock& clock = *owned;
  Runtime runtime({.clock = std::move(owned),
                   .dataFolder = folder.Path(),
                   .preferencesPath = ":memory:",
                   .targetFrameRate = c.framesPerSecond});
  GameObject::Create("worker")->AddComponent<Worker>(clock, seen, c.work, c.quitIn);
  runtime.Run(c.maxFrames);
  ASSERT_EQ(seen.size(), c.starts.size()) << c.title;
  // Steps of 0.1 do not add up exactly in binary, hence the tolerance.
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.starts[i], 1e-9) << c.title << ", frame " << i;
  EXPECT_NEAR(clock.Now(), c.end, 1e-9) << c.title;
}

// At 10 frames per second the budget is 0.1 s. Work of 0.25 s overruns it, so frames start at 0,
// 0.25 and 0.5 and the run ends at 0.75, with no wait added.
INSTANTIATE_TEST_SUITE_P(
    Engine, FramePacing,
    ::testing::Values(
        PacingCase{"three frames at 10 per second wait between them, not after the last", 10, 3, 0, 0,
                   {0.0, 0.1, 0.2}, 0.2},
        PacingCase{"a single frame never waits", 10, 1, 0, 0, {0.0}, 0.0},
        PacingCase{"a quit asked during a frame ends the loop without a wait", 10, -1, 0, 2, {0.0, 0.1}, 0.1},
        PacingCase{"a frame longer than its budget is not followed by a wait", 10, 3, 0.25, 0, {0.0, 0.25, 0.5},
                   0.75},
        PacingCase{"without a target rate frames follow at once", 0, 3, 0, 0, {0.0, 0.0, 0.0}, 0.0}));

}  // namespace
}  // namespace Engine

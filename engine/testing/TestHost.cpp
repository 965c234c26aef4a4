/*
 * Drives a Runtime from a manual clock: each step advances the clock by one frame length, then
 * runs one frame. The host deletes its data folder only if it made it.
 */
#include "engine/testing/TestHost.h"

#include <atomic>
#include <unistd.h>

namespace Engine {
namespace fs = std::filesystem;

namespace {
fs::path MakeTempFolder() {
  static std::atomic<int> serial{0};
  fs::path folder = fs::temp_directory_path() /
                    ("quenthal-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  // A process id can come round again, so a leftover folder of that name is cleared first.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}
}  // namespace

TestHost::TestHost(TestHostOptions options) : frameTime_(options.frameTime) {
  auto clock = std::make_unique<ManualClock>();
  // Taken before ownership moves to the runtime; valid while runtime_ lives.
  clock_ = clock.get();
  RuntimeOptions runtimeOptions;
  runtimeOptions.clock = std::move(clock);
  if (options.dataFolder.empty()) {
    ownedFolder_ = MakeTempFolder();
    runtimeOptions.dataFolder = ownedFolder_;
  } else {
    runtimeOptions.dataFolder = options.dataFolder;
  }
  runtimeOptions.preferencesPath = options.preferencesPath;
  runtimeOptions.targetFrameRate = 0;
  runtime_ = std::make_unique<Runtime>(std::move(runtimeOptions));
}

TestHost::~TestHost() {
  // The runtime goes first, so its folder still exists while it shuts down.
  runtime_.reset();
  if (!ownedFolder_.empty()) {
    std::error_code ec;
    fs::remove_all(ownedFolder_, ec);
  }
}

void TestHost::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock_->Advance(frameTime_);
    runtime_->Frame();
  }
}

void TestHost::StepSeconds(double seconds) {
  // The small allowance keeps rounding from costing an extra frame. At 0.1 a frame, 0.25 seconds
  // takes three.
  const double end = clock_->Now() + seconds - 1e-9;
  while (clock_->Now() < end) Step();
}

bool TestHost::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    Step();
  }
  // Looks once more, after the last frame.
  return predicate();
}

}  // namespace Engine

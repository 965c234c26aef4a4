#pragma once
// Runs the engine in tests: frames of a fixed length on a manual clock, an
// in-memory preference store and a temporary data folder. Everything that
// spans frames is tested by stepping a host, never by sleeping.

#include <filesystem>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/StdFunction.h"

namespace Engine {

struct TestHostOptions {
  float frameTime = 0.1f;
  std::string preferencesPath = ":memory:";
  std::filesystem::path dataFolder{};  // a fresh temporary folder when empty
};

class TestHost {
 public:
  explicit TestHost(TestHostOptions options = {});
  ~TestHost();

  Runtime& GetRuntime() { return *runtime_; }
  ManualClock& Clock() { return *clock_; }
  float FrameTime() const { return frameTime_; }
  void SetFrameTime(float seconds) { frameTime_ = seconds; }
  const std::filesystem::path& DataFolder() const { return runtime_->DataFolder(); }

  // Runs frames of the fixed length.
  void Step(int frames = 1);
  // Runs frames until at least this much clock time has passed.
  void StepSeconds(double seconds);
  // Runs frames until the predicate holds (checked before each frame).
  // Returns false when it still does not hold after maxFrames.
  bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 1000);

 private:
  float frameTime_;
  ManualClock* clock_;
  std::filesystem::path ownedFolder_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace Engine

#pragma once
// Where the runtime reads the passing of time. The frame loop uses the steady
// clock; tests use a manual one that moves only when told.

#include <chrono>

namespace Engine {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual double Now() const = 0;  // seconds, monotonic
};

class SteadyClock final : public IClock {
 public:
  double Now() const override {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  }
};

class ManualClock final : public IClock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

}  // namespace Engine

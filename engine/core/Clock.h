#pragma once
// Where the runtime reads the passing of time, and waits for it when it paces
// frames. The frame loop uses the steady clock; tests use a manual one that
// moves only when told (or when the loop waits on it).

#include <chrono>
#include <thread>

namespace Engine {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual double Now() const = 0;  // seconds, monotonic
  virtual void WaitFor(double seconds) = 0;
};

class SteadyClock final : public IClock {
 public:
  double Now() const override {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  }
  void WaitFor(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
};

class ManualClock final : public IClock {
 public:
  double Now() const override { return now_; }
  void WaitFor(double seconds) override { Advance(seconds); }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

}  // namespace Engine

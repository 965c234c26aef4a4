#pragma once
// Calls of a behaviour's methods by name, after a delay and optionally again
// at a fixed rate, on scaled game time. Owned by the runtime; behaviours reach
// it through Behaviour::Invoke, InvokeRepeating, CancelInvoke and IsInvoking.
//
// The rules it keeps:
//   - The pending calls are run once per frame, right after the behaviours'
//     updates. A call runs at the first pass whose time has reached it: a
//     delay of 0 asked before the pass (in Start or Update) runs in the same
//     frame, one asked later (or during the pass itself) in the next frame's.
//   - A repetition is due `rate` seconds after its previous due time, so it
//     does not drift with the frame length; at most one call per pass.
//   - Pending calls keep running while their behaviour is disabled or its
//     object inactive, and end when it is destroyed (from the moment Destroy
//     is asked). Cancelling inside the call itself stops its repetition.
//   - With time scale 0 nothing comes due.
// Main thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StdFunction.h"
#include "engine/core/Time.h"

namespace Engine {

class Behaviour;

class Invoker {
 public:
  using Method = std::function<void(Behaviour&)>;

  explicit Invoker(const TimeState& time) : time_(time) {}

  // A call of method on owner after delay seconds; again every rate seconds
  // when rate is above 0.
  void Add(Behaviour& owner, std::string name, Method method, float delay, float rate);
  void Cancel(const Behaviour& owner, std::string_view name);
  void CancelAll(const Behaviour& owner);
  bool IsPending(const Behaviour& owner, std::string_view name) const;
  // Runs every call that is due.
  void Run();
  // The calls still pending, of every behaviour.
  size_t Count() const;

 private:
  struct Pending {
    Behaviour* owner;
    std::string name;
    Method method;
    double due;
    float rate;  // 0 for a single call
    bool done;
  };
  void Compact();

  const TimeState& time_;
  std::vector<Pending> pending_;
  bool running_ = false;
};

}  // namespace Engine

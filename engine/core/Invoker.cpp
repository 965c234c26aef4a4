#include "engine/core/Invoker.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Guarded.h"

namespace Engine {
namespace {
// Frame times add up in floating point; a call due within this margin counts
// as due, so ten frames of 0.1 s reach a 1 s delay.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void Invoker::Add(Behaviour& owner, std::string name, Method method, float delay, float rate) {
  const double due = time_.time + std::max(0.0f, delay);
  pending_.push_back({&owner, std::move(name), std::move(method), due, std::max(0.0f, rate), false});
}

void Invoker::Cancel(const Behaviour& owner, std::string_view name) {
  for (Pending& p : pending_)
    if (p.owner == &owner && p.name == name) p.done = true;
  Compact();
}

void Invoker::CancelAll(const Behaviour& owner) {
  for (Pending& p : pending_)
    if (p.owner == &owner) p.done = true;
  Compact();
}

bool Invoker::IsPending(const Behaviour& owner, std::string_view name) const {
  return std::any_of(pending_.begin(), pending_.end(),
                     [&](const Pending& p) { return !p.done && p.owner == &owner && p.name == name; });
}

void Invoker::Run() {
  running_ = true;
  // Calls added during the pass wait for the next one. By index: a call may
  // add calls, which can move the list.
  const size_t count = pending_.size();
  for (size_t i = 0; i < count; ++i) {
    Pending& p = pending_[i];
    if (p.done) continue;
    if (p.owner->IsBeingDestroyed()) {
      p.done = true;
      continue;
    }
    if (time_.time + kTimeEpsilon < p.due) continue;
    // Rescheduled before the call, so that a cancel inside it is the last word.
    if (p.rate > 0) p.due += p.rate;
    else p.done = true;
    Behaviour& owner = *p.owner;
    const Method method = p.method;
    const std::string where = "Invoke " + p.name;
    Guarded(where, [&] { method(owner); });
  }
  running_ = false;
  Compact();
}

size_t Invoker::Count() const {
  return static_cast<size_t>(std::count_if(pending_.begin(), pending_.end(), [](const Pending& p) { return !p.done; }));
}

void Invoker::Compact() {
  // Entries stay in place while the pass walks them by index.
  if (running_) return;
  std::erase_if(pending_, [](const Pending& p) { return p.done; });
}

}  // namespace Engine

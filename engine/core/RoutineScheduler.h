#pragma once
// Keeps the running routines and resumes each one in the phase its wait
// belongs to. Owned by the runtime.

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace Engine {

namespace detail {
struct RoutineTask {
  Routine root;
  std::coroutine_handle<> current;
  const Behaviour* owner = nullptr;
  const TimeState* time = nullptr;
  RoutineWait wait;
  bool running = false;
  bool finished = false;
  bool stopped = false;
};
}  // namespace detail

class RoutineScheduler {
 public:
  enum class Phase { Update, FixedUpdate, EndOfFrame };

  explicit RoutineScheduler(const TimeState& time) : time_(time) {}
  ~RoutineScheduler();

  // Starts the routine: it runs at once until its first wait.
  RoutineHandle Start(const Behaviour* owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll(const Behaviour* owner);
  void StopEverything();
  // Resumes every routine whose wait belongs to this phase and is over.
  void Run(Phase phase);
  size_t Count() const;
  // The handle of the routine running right now (empty outside routines).
  RoutineHandle CurrentHandle() const { return RoutineHandle{current_}; }

 private:
  using TaskPtr = std::shared_ptr<detail::RoutineTask>;
  void Resume(const TaskPtr& task);
  void Release(detail::RoutineTask& task);
  bool Ready(const detail::RoutineTask& task, Phase phase) const;
  void Compact();

  const TimeState& time_;
  std::vector<TaskPtr> tasks_;
  std::weak_ptr<detail::RoutineTask> current_;
};

}  // namespace Engine

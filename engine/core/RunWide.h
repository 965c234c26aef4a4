#pragma once

#include "engine/core/StdFunction.h"
// Run-wide state: statics that live for the whole process (an offline flag,
// a counter, a table kept from the last reply). A class lists its run-wide
// statics once, in a RunWide declared after them:
//   static inline ::Engine::RunWide runWide_{IsOfflineGameMode, IsTraining};
// which records each one's start value, and RunWideState::Reset() puts every
// recorded static back to it. Production never calls Reset, so start-up is
// unchanged; test fixtures call it so that no test's flags reach the next.


namespace Engine {

class RunWideState {
 public:
  // Puts every recorded static back to its start value. Main thread only.
  static void Reset();
  // Records one way back to a start value; RunWide calls it.
  static void Enrol(std::function<void()> reset);
};

class RunWide {
 public:
  // Each value is copied as it stands now: declared after them, a RunWide
  // is initialised after them, so that is their start value.
  template <class... T>
  explicit RunWide(T&... values) {
    (RunWideState::Enrol([&values, start = values] { values = start; }), ...);
  }
  RunWide(const RunWide&) = delete;
  RunWide& operator=(const RunWide&) = delete;
};

}  // namespace Engine

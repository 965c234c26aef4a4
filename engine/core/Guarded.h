#pragma once
// The one exception guard at a frame, callback or worker boundary: runs the
// work, and an exception out of it is logged with `where` (the system or
// callback that failed) and goes no further, so one failing system,
// behaviour or listener never stops the others. Work that must not fail
// silently (a failed precondition, a programmer error) has no business here.

#include <exception>
#include <string_view>

#include "engine/core/Debug.h"

namespace Engine {

// Whether the work ran to its end; false when it threw (and was logged).
template <class F>
bool Guarded(std::string_view where, F&& work) {
  try {
    work();
    return true;
  } catch (...) {
    Debug::LogException(std::current_exception(), where);
    return false;
  }
}

}  // namespace Engine

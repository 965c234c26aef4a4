/*
 * Hands out process-wide serials from 1 upward, atomically, so threads never share one.
 */
#include "engine/core/Delegate.h"

#include <atomic>

namespace Engine::detail {

uint64_t NextDelegateSerial() {
  static std::atomic<uint64_t> serial{0};
  return ++serial;
}

}  // namespace Engine::detail

/*
 * Changes the count before raising an event, so a handler already sees the new state; nested
 * raises and releases in between stay silent.
 */
#include "core/threading/Semaphore.h"

#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"

namespace Orvandel {

void Semaphore::Raise() {
  const bool wasIdle = value_ == 0;
  ++value_;
  if (wasIdle) Locked.Raise();
}

void Semaphore::Release() {
  if (value_ == 0) {
    Exceptions::Throw(InvalidOperationException("Semaphore exception: Value is 0 when trying to release"));
    return;
  }
  --value_;
  if (value_ == 0) Unlocked.Raise();
}

}  // namespace Orvandel

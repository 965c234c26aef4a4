/*
 * Passes the engine's pause callback on to subscribers, if any.
 */
#include "sdk/crosspromo/CoroutineHelper.h"

namespace PM {

void CoroutineHelper::OnApplicationPause(bool paused) {
  if (!onApplicationPausedEvent.Empty()) onApplicationPausedEvent.Raise(paused);
}

}  // namespace PM

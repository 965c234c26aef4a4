/*
 * Ties tracks and flags to the shared offline switch, and keeps a flag's value in the save alone,
 * so a flag object has no copy that could go stale.
 */
#include "screens/tutorial/TutorialTrack.h"

#include "app/save/VARNSaveLoadManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

bool TutorialTracks::Offline() { return SharedManager::IsOfflineGameMode; }

TutorialFlag& TutorialFlag::operator=(bool raised) {
  if (TutorialTracks::Offline()) return *this;
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  if (!raised) {
    save.SetBoolFromCore(key_, false);
    return *this;
  }
  const std::string companion = CompanionKey();
  // After raise, lower, raise, the second raise stops here, since lowering leaves the companion
  // set.
  if (save.GetBoolFromCore(companion, false)) return *this;
  save.SetBoolFromCore(companion, true);
  save.SetBoolFromCore(key_, true);
  return *this;
}

TutorialFlag::operator bool() const {
  return !TutorialTracks::Offline() && VARNSaveLoadManager::Instance().GetBoolFromCore(key_, false);
}

}  // namespace Quenthal

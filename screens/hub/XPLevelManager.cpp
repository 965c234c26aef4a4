#include "screens/hub/XPLevelManager.h"

#include "core/logging/Log.h"

namespace Quenthal {

void XPLevelManager::LoadLevelXPFromSave() {
  // Debt: the saved experience and its level table come with the hub's experience model.
  ::Orvandel::Log::Info("XPLevelManager: no saved experience to read yet; the level stays as it is");
}

}  // namespace Quenthal

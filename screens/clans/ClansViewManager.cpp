#include "screens/clans/ClansViewManager.h"

#include "app/popups/VARNBackButtonManager.h"

namespace Quenthal {

ClansViewManager::ClansViewManager() = default;

ClansViewManager::~ClansViewManager() = default;

// The clans view, while active, keeps the back key's action.
bool VARNBackButtonManager::ClansViewActive() {
  ClansViewManager* clans = ClansViewManager::Instance();
  return clans && clans->IsActive();
}

}  // namespace Quenthal

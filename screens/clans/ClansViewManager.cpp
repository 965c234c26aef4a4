#include "screens/clans/ClansViewManager.h"

namespace Quenthal {

ClansViewManager::ClansViewManager() = default;

ClansViewManager::~ClansViewManager() = default;

}  // namespace Quenthal

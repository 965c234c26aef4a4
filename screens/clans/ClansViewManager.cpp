#include "screens/clans/ClansViewManager.h"

namespace Quenthal {

ClansViewManager::ClansViewManager() { instance_ = this; }

ClansViewManager::~ClansViewManager() {
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace Quenthal

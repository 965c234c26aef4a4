#include "screens/hub/ItemIconManager.h"

namespace Quenthal {

ItemIconManager::ItemIconManager() { instance_ = this; }

ItemIconManager::~ItemIconManager() {
  if (instance_ == this) instance_ = nullptr;
}

void ItemIconManager::RefreshAllIcons() {
  if (!OnRefreshIcon.Empty()) OnRefreshIcon.Raise();
}

// No icon is pooled yet: the pools arrive with the icons.
void ItemIconManager::DisableAllIcons(::Engine::Transform* /*parent*/, bool /*disableOnlyCurrencyIcons*/) {}

}  // namespace Quenthal

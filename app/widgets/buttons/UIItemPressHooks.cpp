/*
 * Keeps the item and copies of the handlers that were added, so that the same ones can be removed
 * later.
 */
#include "app/widgets/buttons/UIItemPressHooks.h"

#include <utility>

namespace Quenthal {

void UIItemPressHooks::Attach(Engine::UIItem* item, Handler down, Handler up, bool canButtonBeHeldDown,
                              bool useOnReleaseInsteadOfOnUp) {
  // Without this, a second Attach would lose track of the first item's handlers.
  Detach();
  if (!item) return;
  item_ = item;
  down_ = std::move(down);
  item->OnDown += down_;
  if (!canButtonBeHeldDown) return;
  up_ = std::move(up);
  onRelease_ = useOnReleaseInsteadOfOnUp;
  (onRelease_ ? item->OnRelease : item->OnUp) += up_;
}

void UIItemPressHooks::Detach() {
  if (Engine::UIItem* item = item_.Get()) {
    item->OnDown -= down_;
    // up_ is empty after a press-only Attach, which added no release handler.
    if (up_) (onRelease_ ? item->OnRelease : item->OnUp) -= up_;
  }
  item_.Reset();
  down_ = nullptr;
  up_ = nullptr;
}

}  // namespace Quenthal

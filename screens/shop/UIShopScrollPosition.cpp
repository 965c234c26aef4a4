/*
 * Turns the scroll area's value into the thumb's X, then sets it directly or tweens to it. The
 * scroll handler is added on enable and removed on disable, while SetStartingPosition and
 * TweenMove read the list's current value themselves. Without a linked list the value counts as 0,
 * so the thumb goes to the track's start.
 */
#include "screens/shop/UIShopScrollPosition.h"

#include <cmath>

#include "balance/constants/UIConstants.h"
#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIScrollArea.h"

namespace Quenthal {

void UIShopScrollPosition::Awake() {
  ClaimInstance();
  thumbBackgroundWidth = std::fabs(minPos) + std::fabs(maxPos);
}

void UIShopScrollPosition::OnDestroy() {
  ::Engine::Tweens::Kill(this);
  ReleaseInstance();
}

void UIShopScrollPosition::OnEnable() { Subscribe(true); }
void UIShopScrollPosition::OnDisable() { Subscribe(false); }

void UIShopScrollPosition::Subscribe(bool subscribe) {
  ::Engine::UIScrollArea* scroll = scrollShopItems.Get();
  if (!scroll) return;
  const auto handler = ::Engine::Delegate<void(::Engine::UIScrollArea*)>::Bind(this, &UIShopScrollPosition::OnScroll);
  // Removing first keeps a single registration when SetStartingPosition subscribes again after
  // OnEnable.
  scroll->OnScroll.Remove(handler);
  if (subscribe) scroll->OnScroll.Add(handler);
}

float UIShopScrollPosition::ThumbX(float value) const {
  const float w = thumbBackgroundWidth;
  if (w <= 0) return 0;
  // The first factor centres the value on the track, the second shortens the range so the thumb's
  // edges stay inside it: with the defaults 0.75 gives (225.75 - 150.5) * 281 / 301 = 70.25.
  return (value * w - std::fabs(maxPos)) * ((w - thumbWidth) / w);
}

void UIShopScrollPosition::Place(float x) {
  thumbPosition = x;
  if (::Engine::Transform* thumb = spritePositionThumb.Get()) {
    const ::Engine::Vector3 p = thumb->LocalPosition();
    thumb->SetLocalPosition({x, p.y, p.z});
  }
}

void UIShopScrollPosition::OnScroll(::Engine::UIScrollArea* scroll) { Place(ThumbX(scroll ? scroll->Value() : 0)); }

void UIShopScrollPosition::SetStartingPosition() {
  // The builder may link the list after this woke.
  Subscribe(true);
  const ::Engine::UIScrollArea* scroll = scrollShopItems.Get();
  Place(ThumbX(scroll ? scroll->Value() : 0));
}

void UIShopScrollPosition::TweenMove(float) {
  const ::Engine::UIScrollArea* scroll = scrollShopItems.Get();
  // Holds the destination at once, while the thumb itself is still on its way.
  thumbPosition = ThumbX(scroll ? scroll->Value() : 0);
  if (::Engine::Transform* thumb = spritePositionThumb.Get())
    ::Engine::Tweens::LocalMoveX(thumb, thumbPosition, MoveSeconds)
        .SetEase(UIConstants::tweenEaseOut)
        .SetTarget(this)
        .SetUpdate(true);
}

}  // namespace Quenthal

#pragma once
// The shop screen's motion: the close button and the list sliding in and
// out, the dimmer over another screen, the cards' pop, the scroll-position
// indicator's show and hide and the VIP badge's coming and going with the
// shop.
//
// Rules it keeps:
//   - In and out replace one another; a replaced run ends without its
//     completion.
//   - The end of In lets the banners follow the list and places the thumb;
//     over the hub the shortcut row rises first. Then the back key comes
//     back once (the popup's entrance levels) and the indicator shows. Out
//     first stops the banners; its end hands over to HidePopup.
//   - The skip-token causes never touch the VIP badge.
//   - Every run stops with this object; every element is optional.
// Main thread, unscaled time.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class ShopPopupController;
class UIShopBannersController;
class UIShopScrollPosition;
class UIShopShortcutButtonsController;

class ShopPopupTweens final : public ::Engine::Behaviour {
 public:
  using EnumTweenDirection = ScreenTweens::EnumTweenDirection;
  template <class T>
  using Ref = ::Engine::Handle<T>;

  // The dimmer's alpha over another screen.
  static constexpr float DimmerAlpha = 0.85f;
  // The close button's scale while hidden; the cards' scale at their pop's start and on the way out.
  static constexpr float HiddenCloseScale = 0.7f;
  static constexpr float HiddenCardScale = 0.5f;
  static constexpr const char* ShowScrollPositionId = "ShowScrollPosition";
  // The indicator's shown alphas.
  static constexpr float ScrollBackgroundAlpha = 0.15f;

  // --- set by the screen's builder ---
  Ref<ShopPopupController> shopPopupController;
  Ref<::Engine::Sprite> spriteBackground;
  Ref<::Engine::Sprite> spriteScrollPositionBackground, spriteScrollPositionThumb;
  Ref<::Engine::Transform> buttonClose, containerShopItems;
  Ref<UIShopShortcutButtonsController> shortcutButtonsController;
  Ref<UIShopBannersController> bannersController;
  Ref<UIShopScrollPosition> scrollPosition;
  // Every card the list made, in the order it made them.
  std::vector<Ref<::Engine::Transform>> shopItems;
  // Hidden and shown local y of the close button and of the list.
  float sPosButtonClose = 120;
  float ePosButtonClose = -39;
  float sPosContainerShopItems = -1000;
  float ePosContainerShopItems = -265;

  // The hidden start, which the screen's builder runs once its parts are
  // linked: close button off at (43, sPos) and 0.7, the list off at its
  // hidden y, the indicator faded and squeezed.
  void PrepareScreen();
  void TweenScreen(EnumTweenDirection direction);
  // The indicator's two steps; a hide first stops a show under way.
  void ShowScrollPosition();
  void HideScrollPosition(std::function<void()> onComplete = {});
  // Lays the shortcut row out again, tweened, after the offers changed.
  void RefreshShortcutButtons();

  // The popup hid without the exit (someone else closed it): every run
  // stops, the VIP badge leaves the shop and the hub's light is lifted.
  void EndAfterHide();

  bool IsTweening() const { return screen_.IsActive(); }
  // Whether this shop shows the VIP badge: not when it was opened for skip tokens.
  bool TouchesVipBadge() const;

 protected:
  void OnDestroy() override;

 private:
  void TweenIn();
  void TweenOut();
  void AfterIn();

  ::Engine::Sequence screen_;
  ::Engine::Sequence indicator_;
};

}  // namespace Quenthal

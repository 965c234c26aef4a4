#pragma once
// The double offer after a diamond pack purchase: one diamond-pack card set
// up as a double offer of the same pack, over a darkened background. It
// closes by the back key, once the double pack is bought, or when the
// card's double-offer time runs out. With no shop open it brings its own
// checkout, so the card can still buy. Instance is the popup made last,
// cleared when it goes. Main thread.

#include <cstdint>
#include <string>

#include "balance/constants/UIConstants.h"
#include "config/analytics/ShopEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class SlicedSprite;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class PopupController;
class UIShopItemDiamondPack;
class DoubleSpecialOfferPopupController;

class DoubleSpecialOfferPopupTweens final : public ScreenTweens {
 public:
  void TweenScreen(EnumTweenDirection direction);
  // Offered by the template: the close button's own entrance and the container's hiding.
  void InButtonClose();
  void SeqInStartedButtonClose();
  void SeqOutFinishedContainerDoubleOffer();

  ::Engine::Handle<DoubleSpecialOfferPopupController> popupController;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackground;
  ::Engine::Handle<::Engine::Transform> buttonClose, containerDoubleOffer;
  float sPosButtonClose = 120;
  float ePosButtonClose = -39;
  float sPosContainerDoubleOffer = -535;
  float ePosContainerDoubleOffer = 0;

  // For tests: the sequence playing.
  ::Engine::Sequence running;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PrepareScreen();
};

class DoubleSpecialOfferPopupController final : public ScreenControllerBase,
                                              public ::Engine::SceneSingleton<DoubleSpecialOfferPopupController> {
 public:
  void Setup(EnumDiamondPackTypes diamondPackType, int32_t previousQuantity);
  void InitiateHidePopup();
  void HidePopup();

  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<DoubleSpecialOfferPopupTweens> tweensController;
  ::Engine::Handle<::Engine::UIItem> buttonClose;
  ::Engine::Handle<::Engine::Transform> diamondPackParent;
  std::string diamondPackTemplate;
  ::Engine::Handle<UIShopItemDiamondPack> itemDiamondPack;
  EnumDiamondPackTypes diamondPackType = EnumDiamondPackTypes::smallDouble;
  int32_t previousQuantity = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetupBack();
  void Bind(bool on);
  ::Engine::LockToken closeLock_;
  ::Engine::Delegate<void()> backAction_;
};

}  // namespace Quenthal

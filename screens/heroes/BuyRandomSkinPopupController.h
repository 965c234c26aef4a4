#pragma once
// The random outfit purchase: every outfit the roll can give listed as skin
// rows (locked, with their names and portraits), the price in rubies and
// the buy button. The buy runs the carousel's draw and closes the popup;
// the carousel charges the rubies once the popup has gone.
//
// Rules it keeps:
//   - A close while the back key is locked does nothing; the back key is
//     held from the start of closing until the popup is hidden.
//   - The back key closes the popup without a roll.
// Main thread; Instance is the popup last created, cleared as it goes.

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"
#include "state/UISkinData.h"

namespace Engine {
class Sprite;
class Transform;
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class BuyRandomSkinPopupController;
class PopupController;
class UISkinButton;

class BuyRandomSkinPopupTweens final : public ScreenTweens {
 public:
  ::Engine::Handle<BuyRandomSkinPopupController> buyRandomSkinPopupController;
  ::Engine::Handle<::Engine::Transform> container;
  ::Engine::Handle<::Engine::Sprite> overlay;
  float overlayAlpha = 0.75f;
  float sPosContainerLeagueInformations = 516.32f;
  float ePosContainerLeagueInformations = 16.32f;

  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
  void InPopup(Callback callback);
  void OutPopup(Callback callback);
  // Runs the callback through an empty sequence: no motion.
  void InNextButton(Callback callback);
  void SeqInContainerLeagueInformationsStarted();
  void SeqOutContainerLeagueInformationsFinished();
  // The panel inactive at its hidden place and size.
  void PreparePopup();

 protected:
  void Awake() override { PreparePopup(); }
  void OnDestroy() override { run_.Kill(); }

 private:
  ::Engine::Sequence run_;
};

class BuyRandomSkinPopupController final : public ScreenController<BuyRandomSkinPopupTweens> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static BuyRandomSkinPopupController* Instance() { return instance_; }

  ::Engine::Handle<PopupController> popupController;
  // The template path of a row.
  std::string containerSkinTemplate;
  ::Engine::Handle<::Engine::Transform> containerSkinsParent;
  ::Engine::Handle<::Engine::UIScrollArea> scrollArea;
  ::Engine::Handle<::Engine::UIItem> buttonBuy;
  ::Engine::Delegate<void()> clickAction;
  float scrollElementsInitialVerticalPosition = -30;
  float scrollElementVerticalOffset = 34;
  std::vector<::Engine::Handle<UISkinButton>> skinsButtons;
  ::Engine::Handle<Label> priceLabel;
  // The scroll length the set-up asked for.
  float contentLength = 0;

  void Setup(const UISkinDataList& skins, const std::string& price, ::Engine::Delegate<void()> clickAction);
  void SetupBack();
  void BuyClick();
  void InitiateHidePopup();
  void HidePopup();
  void FinishSetup() {}

 protected:
  void Awake() override { instance_ = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline BuyRandomSkinPopupController* instance_ = nullptr;
  ::Engine::LockToken closingLock_;
};

}  // namespace Quenthal

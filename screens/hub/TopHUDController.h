#pragma once
// The working part of the top bar: five animated currency counters, the
// shop shortcuts behind the gold, diamonds, rubies and skip-token counters,
// the settings button, the friends, mailbox and chat buttons with their
// badges, and the switches and depth helpers other screens use on the
// currency buttons. It holds the bar's state machine (tweensController) and
// the currency fly-in (currencyAnimationManager).
//
// Rules it keeps:
//   - A counter shows its first value at once; the same value again does
//     nothing; a later one counts up from the last completed value after
//     1 s over 1 s, and the last value moves only when that tween ends. Two
//     changes in flight both run: the later one writes the label last.
//   - A tap does nothing while the back key is locked (the skip-token
//     counter excepted) and takes one lock itself before it hands over to a
//     popup or slides the hub out.
//   - While the purchase-region restriction applies the rubies counter is no
//     shortcut, and nothing here enables its button.
//   - The eight buttons and the two social events are bound while enabled.
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>
#include <memory>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "screens/hub/TopHUDTweens.h"
#include "screens/shop/ShopPopupController.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class CurrencyAnimationManager;

class TopHUDController : public ::Engine::Behaviour, public ::Engine::SceneSingleton<TopHUDController> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  TopHUDController();
  ~TopHUDController() override;

  // ---- Content, set by the bar's builder ----
  ::Engine::Handle<CurrencyAnimationManager> currencyAnimationManager;
  ::Engine::Handle<TopHUDTweens> tweensController;
  // The bar's animation, null while there is no bar.
  static TopHUDTweens* InstanceTweens() {
    TopHUDController* hud = Instance();
    return hud ? hud->tweensController.Get() : nullptr;
  }
  // Moved in depth by the facade's toggles.
  ::Engine::Handle<::Engine::Transform> topContainer;
  ::Engine::Handle<Label> labelCurrencyGold;
  ::Engine::Handle<Label> labelCurrencyDiamonds;
  ::Engine::Handle<Label> labelCurrencySkipTokens;
  ::Engine::Handle<Label> labelCurrencyRubies;
  ::Engine::Handle<Label> labelCurrencySharedCurrency;
  ::Engine::Handle<::Engine::Sprite> spritePlusSignGold;
  ::Engine::Handle<::Engine::Sprite> spritePlusSignDiamonds;
  ::Engine::Handle<::Engine::Sprite> spritePlusSignSkipTokens;
  ::Engine::Handle<::Engine::UIHitArea> colliderButtonGold;
  ::Engine::Handle<::Engine::UIHitArea> colliderButtonDiamonds;
  ::Engine::Handle<::Engine::UIHitArea> colliderButtonSkipTokens;
  ::Engine::Handle<::Engine::GameObject> buttonIndicatorGold;
  ::Engine::Handle<::Engine::GameObject> buttonIndicatorDiamonds;
  ::Engine::Handle<::Engine::GameObject> buttonIndicatorSkipTokens;
  ::Engine::Handle<::Engine::GameObject> LeftAnchor;
  ::Engine::Handle<::Engine::GameObject> RightAnchor;
  ::Engine::Handle<::Engine::GameObject> ReferencedLeftAnchor;
  ::Engine::Handle<::Engine::GameObject> ReferencedRightAnchor;
  ::Engine::Handle<::Engine::UIItem> buttonSettings;
  ::Engine::Handle<::Engine::UIItem> buttonGold;
  ::Engine::Handle<::Engine::UIItem> buttonDiamonds;
  ::Engine::Handle<::Engine::UIItem> buttonRubies;
  ::Engine::Handle<::Engine::UIItem> buttonSkipTokens;
  ::Engine::Handle<::Engine::UIItem> friendsButton;
  ::Engine::Handle<::Engine::UIItem> mailboxButton;
  ::Engine::Handle<::Engine::UIItem> chatButton;
  ::Engine::Handle<::Engine::GameObject> friendsNotyfication;
  ::Engine::Handle<Label> friendsNotyficationText;
  ::Engine::Handle<::Engine::GameObject> mailboxNotyfication;

  // ---- Counters: the values shown after their last completed change ----
  float lastGold = -1;
  int32_t lastDiamond = -1;
  float lastSkipTokens = -1;
  int64_t lastRubies = -1;
  int64_t lastSharedCurrency = -1;
  void SetGold(float value);
  void SetDiamonds(int32_t value);
  void SetSkipTokens(float value);
  void SetRubies(int64_t value);
  void SetSharedCurrency(int64_t value);

  // ---- Shortcuts and buttons ----
  void OpenShopGold();
  void OpenShopDiamonds();
  void OpenShopRubies();
  void OpenShopSkipTokens();
  // The settings button: the options popup.
  void OpenMainMenu();
  void OnClickFriendsPopup();
  void OnClickMailboxPopup();
  void OnClickChatPopup();
  // The settings popup opened from the bar is open.
  bool isMainMenuVisible = false;

  // ---- Badges ----
  void CheckFriendsNotyfication();
  // Hidden below 1, else the number.
  void SetFriendsNotyfication(int32_t newFriends);
  void CheckMailbox();
  // The friends badge; before every show and at every scene change.
  void Refresh();
  // Both clear isMainMenuVisible.
  void Clear();
  void OnHide();

  // ---- Switching the currency buttons ----
  void DisableGoldButton(bool disableColliderOnly, bool disablePlusSign);
  void DisableDiamondsButton(bool disableColliderOnly, bool disablePlusSign);
  void DisableSkipTokensButton(bool disableColliderOnly, bool disablePlusSign);
  void EnableGoldButton();
  void EnableDiamondsButton();
  void EnableSkipTokensButton();
  // Rubies, diamonds and gold together (skip tokens untouched).
  void DisableCurrencyButtons();
  void EnableCurrencyButtons();

  // ---- Depth and placement ----
  void CurrenciesToFront();
  void CurrenciesResetZpos();
  void SkipTokensToFront();
  void SkipTokensResetZpos();
  void RubiesToFrontOnVipOffer();
  void RubiesResetZpos();
  // The side anchors take the referenced anchors' world x.
  void SetAnchorsOnProperPosition();
  // The back action, for a back button in the bar.
  void PVPBackButton();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The gold, diamonds and rubies shortcuts after their gates.
  void OpenShopFromCounter(ShopPopupController::StartingTab tab, ShopPopupController::Cause cause);
  // The bar to currencies only, the hub slid out, then the shop at the hub;
  // the shop's request takes the shortcut's level over.
  static void ShopReplacingHub(const std::shared_ptr<::Engine::LockToken>& lock, ShopPopupController::StartingTab tab,
                               ShopPopupController::Cause cause, bool executeCharacterTweens);
  void Bind(bool bind);

  // One running count-up per change; they run side by side.
  template <class T>
  void ShowCounter(T value, T& last, const ::Engine::Handle<Label>& label);

  NeighbourEntry<void()> currenciesEntry_{SharedManagerNeighbours::ResetTopHUDCurrencies, [this] {
    // A reload: rubies and shared currency put away, the counters' buttons on.
    if (auto* tweens = tweensController.Get()) {
      tweens->DisableCurrencyRubies();
      tweens->DisableCurrencySharedCurrency();
    }
    EnableCurrencyButtons();
  }};
};

}  // namespace Quenthal

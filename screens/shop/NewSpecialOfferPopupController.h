#pragma once
// The special offer popup: one time-limited offer over the hub, or the event
// offer's three sub-offers chosen by the spender level, on the shop's offer
// cards, which buy through the shop's checkout (the popup brings its own
// when no shop is open). The rewards are resolved for this player as the
// shop's records do. The close button and the outline are placed for the
// card's number of slots, and one of three particle frames runs around it.
// Closed by the player, the small welcome offer opens the big one; closed
// after a purchase, the last queued special-offer chest opens.
//
// Rules it keeps:
//   - A tap on close or the back key is ignored while the back key is locked
//     and during a forced close.
//   - An offer the shop data set lacks logs one error line and the popup
//     closes without a card.
//   - Its closing lock is an owned token: a popup that goes mid-exit gives
//     it back.
// Instance is the popup made last, cleared when it goes. Main thread.

#include <array>
#include <cstddef>
#include <string>

#include "config/analytics/ShopEnums.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector2.h"
#include "screens/ScreenStandIn.h"
#include "screens/shop/NewSpecialOfferPopupTweens.h"
#include "screens/shop/ShopManager.h"

namespace Engine {
class GameObject;
class JsonValue;
class ParticleSystem;
class SlicedSprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class PopupController;
class UIShopItemSpecialOffer;
class UIShopEventSpecialOffer;

class NewSpecialOfferPopupController final : public ScreenController<NewSpecialOfferPopupTweens>,
                                           public ::Engine::SceneSingleton<NewSpecialOfferPopupController> {
 public:
  // Where the close button goes, how large the outline is and which particle
  // frame (1 to 3) runs, for a card of `slots` reward slots.
  struct SlotsLayout {
    float buttonCloseX;
    ::Engine::Vector2 outlineSize;
    int32_t particlesFrame;
  };
  static SlotsLayout LayoutForSlots(size_t slots);

  // The event offer's three sub-offers, by the spender level without its
  // random raise: below 3 spenders 1 to 3, at 3 spenders 2 to 4, above 3
  // spenders 3 to 5.
  static std::array<EnumSpecialOffers, 3> EventSubOffers(const ShopManager& shop,
                                                         const ShopManager::EventOffer& event);

  void Setup(EnumSpecialOffers specialOfferType, bool hideWithParticles);
  // The close button and the back key.
  void InitiateHidePopup();
  // A purchase made in the popup succeeded (the checkout clears
  // hideWithParticles first).
  void InitiateHidePopupForced();
  // The end of either exit.
  void HidePopup();
  // Looping off, fast simulation, stopped: the running particles fade out quickly.
  void StopOfferParticles();

  // The shown offer's member of the shop data set; none without one.
  const ::Engine::JsonValue* OfferData() const { return ShopManager::OfferByName(lastSpecialOfferType); }
  // A card was built and is shown.
  bool HasCard() const { return hasCard_; }

  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<::Engine::UIItem> buttonClose;
  std::string specialOfferTemplate;
  std::string eventSpecialOfferTemplate;
  ::Engine::Handle<::Engine::Transform> parentShopItemsGroupSpecialOffers;
  ::Engine::Handle<::Engine::SlicedSprite> spriteSpecialOfferOutline;
  ::Engine::Handle<::Engine::GameObject> particlesContainerSize1, particlesContainerSize2, particlesContainerSize3;
  ::Engine::Handle<::Engine::ParticleSystem> psSize1Emiter1, psSize1Emiter2, psSize1Emiter3;
  ::Engine::Handle<::Engine::ParticleSystem> psSize2Emiter1, psSize2Emiter2, psSize2Emiter3;
  ::Engine::Handle<::Engine::ParticleSystem> psSize3Emiter1, psSize3Emiter2, psSize3Emiter3;
  ::Engine::Handle<::Engine::ParticleSystem> psCurrentEmiter1, psCurrentEmiter2, psCurrentEmiter3;
  ::Engine::Handle<UIShopItemSpecialOffer> shopItemSpecialOffer;
  ::Engine::Handle<UIShopEventSpecialOffer> shopItemEventSpecialOffer;
  bool hideForce = false;
  bool hideWithParticles = false;
  EnumSpecialOffers lastSpecialOfferType = EnumSpecialOffers::offerHelpArcherBig;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool BuildSingleOffer();
  bool BuildEventOffer();
  void PlaceCloseAndOutline(size_t slots);
  void SetupBack();
  void Bind(bool on);
  ::Engine::LockToken closeLock_;
  ::Engine::Delegate<void()> backAction_;
  bool hasCard_ = false;
};

}  // namespace Quenthal

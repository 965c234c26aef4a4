#pragma once
// The shop's card of a skip-token pack sold for diamonds. A tap with enough
// diamonds pays on the spot, credits and saves the tokens, refreshes the
// skip buttons of an open pre-fight summary (a player who came for tokens
// finds the skips usable on his return) and flies the tokens to the medium
// card's balance box in the hub's shop, or to the top bar elsewhere; too few
// diamonds ignore the tap. Only the medium card in the hub's shop shows the
// balance, rewritten a second after it changes. Main thread.

#include <array>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/math/Color.h"
#include "screens/shop/ShopEnums.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/UIShopCard.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIShopItemSkipTokens final : public UIShopCard {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr size_t SizeCount = 3;
  static constexpr const char* IconSprites[SizeCount] = {"shopSkipBattleSmall", "shopSkipBattleMedium",
                                                         "shopSkipBattleLarge"};
  static constexpr float BalanceRewriteSeconds = 1;

  void Setup(SpecialOfferLocation specialOfferLocation, int32_t shopItemId, EnumShopLocation popupLocation);
  void TryToBuy();
  static ::Engine::Color ShineColor(int32_t shopItemId);
  // Whether this card shows the balance box: the medium pack in the hub's shop.
  bool ShowsBalance() const;

  SpecialOfferLocation currentSpecialOfferLocation = SpecialOfferLocation::Shop;
  int32_t shopItemId = 0;
  EnumShopLocation popupLocation = EnumShopLocation::Popup;
  // The price in diamonds and the tokens one purchase brings.
  int32_t packCost = 50;
  int32_t quantityInPack = 0;

  // ---- set by the template; each may be absent ----
  // The balance icon its purchase flies to; the list points all three
  // cards at the medium pack's, whose card alone shows the balance.
  ::Engine::Handle<::Engine::Transform> currentValueIcon;
  ::Engine::Handle<::Engine::Transform> baseIcon;
  ::Engine::Handle<::Engine::Sprite> spriteIcon, spriteShine;
  std::array<::Engine::Handle<::Engine::GameObject>, SizeCount> containersParticles;
  ::Engine::Handle<Label> labelTitle, labelPrice, labelCurrentValue;
  ::Engine::Handle<::Engine::GameObject> containerCurrentValue;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void WriteBalance();
  void OnSkipTokensChanged();
  ::Engine::LockToken backKey_, inputOff_;
};

}  // namespace Quenthal

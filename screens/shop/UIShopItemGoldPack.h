#pragma once
// The card of a gold pack sold for diamonds, in the shop or as the friend
// shop's gold slot. A shop card is limited by the day's gold-pack limit:
// its mask shows while no purchase is left, and a tap then explains why. A
// purchase pays on the spot, flies the gold into the top bar and lowers the
// limit, which every shop gold card and the gold-pack timer hear. The friend
// card is never limited. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "screens/shop/UIShopCard.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIShopItemGoldPack final : public UIShopCard {
 public:
  void Setup(int32_t goldPackType, int32_t priceVirtualCurrency, int32_t quantityGoldInPack, bool isShopVariant,
             bool purchased);
  // The daily-limit mask, on a shop card with no purchase left.
  void SetUnavailableMask();
  void TryToBuy();
  // "Gold_Pack_{0}_{1}": the story band (0 below level 60, 1 below 120,
  // else 2) and the pack's id.
  static std::string AnalyticsItem(int32_t storyLevelForRewards, int32_t packId);

  int32_t shopItemId = 0;
  int32_t goldPackType = 0;
  int32_t priceVirtualCurrency = 99999;
  int32_t quantityGoldInPack = 0;
  bool isShopVariant = true;
  bool purchased = false;

  // ---- set by the template ----
  ::Engine::Handle<::Engine::GameObject> unavailableMask;
  ::Engine::Handle<::Engine::GameObject> containerPurchased;
  ::Engine::Handle<::Engine::GameObject> buttonBuy;
  ::Engine::Handle<::Engine::Transform> goldIcon;
  ::Engine::Handle<::Engine::Sprite> spriteIcon;
  ::Engine::Handle<::Engine::Sprite> spriteShine;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelTitle;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelPrice;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe(bool subscribe);
  void OnVipLevelChange();
  void ShowPurchased(bool bought);
  void WritePriceAndQuantity();

  ::Engine::LockToken backKey_, inputOff_;
};

}  // namespace Quenthal

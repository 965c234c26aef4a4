#pragma once
// The card of one direct deal, in the shop or (not the shop variant) in
// the friends screen.

#include "screens/shop/DirectDealsManager.h"
#include "screens/shop/UIShopCard.h"

namespace Quenthal {

class UIShopDirectDeal final : public UIShopCard {
 public:
  void Setup(const DirectDealsManager::DirectDeal& directDeal, bool isShopVariant);

  DirectDealsManager::DirectDeal currentDirectDeal;
  bool shopVariant = true;
};

}  // namespace Quenthal

#include "screens/shop/UIShopDirectDeal.h"

#include "engine/text/StringFormat.h"

namespace Quenthal {

void UIShopDirectDeal::Setup(const DirectDealsManager::DirectDeal& directDeal, bool isShopVariant) {
  currentDirectDeal = directDeal;
  shopVariant = isShopVariant;
  SetCaption(::Engine::Format("x{0:N0}", directDeal.amount));
}

}  // namespace Quenthal

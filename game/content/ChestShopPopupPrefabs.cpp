/*
 * Registers the popup templates of the chest and shop screens in one call, most through their own
 * modules and two directly by name with a frame and the code that fills it.
 */
#include "game/content/ChestShopPopupPrefabs.h"

#include "engine/core/GameObject.h"
#include "game/content/ChestInfoPopupContent.h"
#include "game/content/ChestOpenPopupContent.h"
#include "game/content/FreeRewardsPopupContent.h"
#include "game/content/NewSpecialOfferPopupContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/ShopCardTemplates.h"
#include "game/content/ShopIncentivePopupContent.h"
#include "game/content/ShopOfferCardTemplates.h"
#include "game/content/ShopPopupContent.h"

namespace Quenthal {

void RegisterChestShopPopupTemplates() {
  RegisterChestInfoPopupTemplate();
  RegisterChestOpenPopupTemplate();
  RegisterFreeRewardsPopupTemplate();
  RegisterShopCardTemplates();
  RegisterPopupTemplate("VARNPopupShop", ShopScreenFrame(), ShopScreenParts());
  RegisterNewSpecialOfferPopupTemplate();
  // The finishing function is handed over uncalled, while the frame, a titled 420 by 420 panel, is
  // made right here at registration.
  RegisterPopupTemplate("VARNPopupDoubleSpecialOffer", TitledPanel("ID_DOUBLE_DIAMONDS", 420, 420, false),
                        FinishDoubleSpecialOfferPopup);
  RegisterShopIncentivePopupTemplate();
}

}  // namespace Quenthal

#include "game/content/ChestShopPopupPrefabs.h"

#include "engine/core/GameObject.h"
#include "game/content/ChestOpenPopupContent.h"
#include "game/content/FreeRewardsPopupContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/ShopCardTemplates.h"
#include "game/content/ShopOfferCardTemplates.h"
#include "game/content/ShopPopupContent.h"
#include "screens/chests/ChestInfoPopupController.h"
#include "screens/shop/NewSpecialOfferPopupController.h"
#include "screens/shop/ShopIncentivePopupController.h"

namespace Quenthal {
namespace {

template <class Controller>
PopupFinish ControllerOnly() {
  return [](Engine::GameObject& root) { root.AddComponent<Controller>(); };
}

}  // namespace

void RegisterChestShopPopupTemplates() {
  RegisterPopupTemplate("VARNPopupChestInfo", TitledPanel("ID_CHEST_CONTENTS", 800, 560, true),
                        ControllerOnly<ChestInfoPopupController>());
  RegisterChestOpenPopupTemplate();
  RegisterFreeRewardsPopupTemplate();
  RegisterShopCardTemplates();
  RegisterPopupTemplate("VARNPopupShop", ShopScreenFrame(), ShopScreenParts());
  RegisterPopupTemplate("VARNPopupNewSpecialOffer", TitledPanel("ID_SPECIAL_OFFER", 900, 560, true),
                        ScreenPair<NewSpecialOfferPopupController, NewSpecialOfferPopupTweens>());
  RegisterPopupTemplate("VARNPopupDoubleSpecialOffer", TitledPanel("ID_DOUBLE_DIAMONDS", 420, 420, false),
                        FinishDoubleSpecialOfferPopup);
  RegisterPopupTemplate("VARNPopupShopIncentive", TitledPanel("ID_FREE_DIAMONDS", 700, 460, true),
                        ControllerOnly<ShopIncentivePopupController>());
}

}  // namespace Quenthal

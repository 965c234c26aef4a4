#pragma once
// The heroic challenge's two shops: the bonuses shop with its nine purchase
// cards and the event currency shop with its three packs.

namespace Quenthal {

// "VARNPopupEventBonusesShop" and "VARNPopupEventCurrencyShop".
void RegisterEventShopTemplates();

}  // namespace Quenthal

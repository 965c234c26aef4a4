#pragma once
// The reward card templates (currency, book, resource and skin cards, the
// all-in-one reward slot) and the trophy road's reward widgets, built in code
// and registered by path. Cards draw from the "Icons" atlas, skin cards from
// "Skins"; every object sits on the UI layer.

namespace Quenthal {

inline constexpr const char* kIconsAtlas = "Icons";
inline constexpr const char* kSkinsAtlas = "Skins";

inline constexpr const char* kItemIconCurrencyTemplate = "Zuli2/UIPrefabs/Icons/ItemIconCurrency";
inline constexpr const char* kItemIconBookTemplate = "Zuli2/UIPrefabs/Icons/ItemIconBook";
inline constexpr const char* kItemIconResourceTemplate = "Zuli2/UIPrefabs/Icons/ItemIconResource";
inline constexpr const char* kItemIconSkinTemplate = "Zuli2/UIPrefabs/Icons/ItemIconSkin";
inline constexpr const char* kItemIconAllInOneTemplate = "Zuli2/UIPrefabs/Icons/ItemIconAllInOne";
// The trophy road widgets: this folder + the widget's class name.
inline constexpr const char* kTrophyRoadRewardFolder = "Zuli2/UIPrefabs/TrophyRoad/";

void RegisterRewardIconTemplates();

}  // namespace Quenthal

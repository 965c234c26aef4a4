#pragma once
// The item card template, registered under "Zuli2/UIPrefabs/ItemIcon": a
// 150 x 190 card on the UI layer with its picture from the "Items" atlas,
// rarity frames and level flags, base statistic, enchantment badge, parts
// bar with its light sweep and ready arrow, lock overlay, masks, the
// chest's gained-parts tag and new-item badge, and its particle effects,
// every part wired into the ItemIcon on the root. Particles and overlays
// start hidden; the card shows nothing of an item until its set-up.

namespace Quenthal {

inline constexpr const char* kItemIconTemplate = "Zuli2/UIPrefabs/ItemIcon";

void RegisterItemIconTemplate();

class ItemIconManager;
// The icon manager's appear bursts, as hidden particle effects under its
// object: one pair per item rarity, per bursting currency, for resources
// and for books.
void AddItemIconBursts(ItemIconManager& manager);

}  // namespace Quenthal

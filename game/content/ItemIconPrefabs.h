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

}  // namespace Quenthal

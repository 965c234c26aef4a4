#pragma once
// The enchanting screen's template parts inside its titled panel: the
// screen mask with its particles, the tome counts and the close button under
// the top edge, the left side (the mini hero selector over two columns of
// item rows), and the right bottom (the item platform, the four tome
// platforms, the price line and the enchant, upgrade and disenchant
// buttons). Also the row template under kEnchantedItemTemplate. Pictures:
// the collection "Enchantments" (resources/Sprites/Enchantments) and the
// element icons and tomes of "Icons".

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

inline constexpr const char* kEnchantedItemTemplate = "Zuli2/UIPrefabs/Enchantments/UIEnchantedItem";
inline constexpr const char* kEnchantmentsCollection = "Enchantments";

// Registers the row template and returns the screen's finish.
PopupFinish EnchantmentsScreenParts();

}  // namespace Quenthal

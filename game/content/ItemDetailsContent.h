#pragma once
// The item details screen's template, "VARNPopupItemDetailsNew": a titled
// panel with both looks laid over each other (the screen shows one). On the
// left the item column: level, enchantment line, the item's icon, for
// mythic items the synergy pips and the mythic skill; on the right the
// information panel: rarity and type, the class portrait, the four
// statistic rows, and along the bottom the more-options toggle (or the
// evolve button), upgrade and use (or select). The more-options panel above
// them holds evolve, smelt and the ingot upgrade. Controls are named as the
// controller's fields with the first letter upper-cased ("ButtonUse",
// "ItemStatBaseDefault"). Pictures: the collection "ItemDetails"
// (resources/Sprites/ItemDetails/, resources/UI/atlases/ItemDetails.json).

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

inline constexpr const char* kItemDetailsCollection = "ItemDetails";
inline constexpr const char* kItemDetailsTemplateName = "VARNPopupItemDetailsNew";
inline constexpr float kItemDetailsWidth = 940;
inline constexpr float kItemDetailsHeight = 660;

PopupFrameSpec ItemDetailsPopupFrame();
// The screen's parts and wiring, added to the popup frame's root.
void BuildItemDetailsPopup(Engine::GameObject& root);

}  // namespace Quenthal

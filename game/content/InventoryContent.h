#pragma once
// The hero inventory screen's template, "VARNPopupInventory": no panel over
// the middle, where the hub hero model stands alone, but around it the back
// button and the row of three class slots (top left), the ingot counter and
// the hero-selection, swap and evolve-all buttons (left), the four worn-item
// places (helmet and armour left of the hero, weapon and additional gear
// right of it), the statistics panel with the talisman view below it
// (right) and the item list along the bottom. Controls are named as the
// controller's fields with the first letter upper-cased ("ButtonBack",
// "ItemIconSlotPlaceWeapon"; the class slots "ClassSlot0" to "ClassSlot2",
// each with its "ButtonAvatar"). Pictures: the collection "Inventory"
// (resources/Sprites/Inventory/, resources/UI/atlases/Inventory.json).
//
// Beside it, the hub heroes' equip effects: the rig part's effect
// "Prefabs/Players/EquipEffect" (an EQManager) and its eight bursts
// "Prefabs/Particles/EQ_Armor" ... "EQ_Weapon_Staff", each a glow picture
// with a one-shot particle system that rests hidden until it plays.

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

inline constexpr const char* kInventoryCollection = "Inventory";
inline constexpr const char* kInventoryTemplateName = "VARNPopupInventory";

// The frame: no panel, title or close button of its own, no dimming.
PopupFrameSpec InventoryPopupFrame();
// The screen's parts and wiring, added to the popup frame's root.
void BuildInventoryPopup(Engine::GameObject& root);
// The rig part's equip effect and its eight bursts.
void RegisterEquipEffectTemplates();

}  // namespace Quenthal

#pragma once
// The potion screens' template parts: the cauldron (the recipe list with
// its scroll bar, the detailed view of one recipe and the collected
// resources along the bottom), one recipe row and its resource line, the
// collected potions (the brewed-potions list in a row) and one potion of
// it, and the modes map's cauldron entry. Pictures: the collection
// "Potions" (resources/Sprites/Potions; its atlas names the resources' and
// buttons' pictures of other folders); the potions are the UI collection's.

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

inline constexpr const char* kPotionsCollection = "Potions";
inline constexpr const char* kPotionRecipeTemplate = "Zuli2/UIPrefabs/Potions/UIPotionRecipe";
inline constexpr const char* kCreatedPotionTemplate = "Zuli2/UIPrefabs/Potions/UICreatedPotion";

// Register the row, resource-line and created-potion templates; each
// returns its popup's frame finish.
PopupFrameSpec PotionsCreationPopupFrame();
PopupFinish PotionsCreationScreenParts();
PopupFrameSpec PotionsCollectedPopupFrame();
PopupFinish PotionsCollectedScreenParts();

}  // namespace Quenthal

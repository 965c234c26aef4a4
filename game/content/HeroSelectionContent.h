#pragma once
// The hero selection screen's template: a see-through full-screen frame, so
// the hub's hero figure of the edited party slot shows in its middle; the
// close button in the upper left corner; the hero carousel (slot row across
// the top, select, buy and try-hero buttons and the hero's name under the
// figure); the left side with the class name, class description and the two
// special-skill icons with their tooltips; the right side with the hero
// statistics, the item-drop bonus and the story-level button, each with its
// tooltip. Pictures: the collections "Heroes", "Inventory" and "UI".

#include "game/content/PopupPrefabs.h"

namespace Engine {
class GameObject;
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

inline constexpr const char* kHeroSelectionTemplate = "VARNPopupCharactersSelection";
// The texts of the screen's own labels.
inline constexpr const char* kHeroSelectionDropRateKey = "ID_ITEM_DROP_RATE";
inline constexpr const char* kHeroSelectionNoDropRateKey = "ID_ITEM_DROP_RATE_NO_CHARACTERS";
inline constexpr const char* kHeroSelectionDropRateTooltipKey = "ID_ITEM_DROP_RATE_TOOLTIP";
inline constexpr const char* kHeroSelectionStoryTooltipKey = "ID_STORY_MODE_UNLOCK_TOOLTIP";
inline constexpr const char* kHeroSelectionTryHeroKey = "ID_TRY_HERO";

PopupFrameSpec HeroSelectionFrame();
void BuildHeroSelectionPopup(Engine::GameObject& root);

// What the skins screen shares with this one.
// The close button in the upper left corner, `x` across and `shownY` down
// in its motion anchor (the entrance moves it there). Returns its tap area.
Engine::UIItem* BuildCornerClose(Engine::Transform* panel, float x, float shownY);

}  // namespace Quenthal

#pragma once
// The skins screen's template: a see-through full-screen frame, so the hub's
// first hero figure shows in its middle; the close button in the upper left
// corner; the hero carousel's slot row across the top; the skin list on the
// left (the row template, the separator above the race skins and the
// explaining bubble); the outfit options on the right (the two buy buttons
// with their prices, sale groups and confirmations, the random-outfit
// button, the race-skin parts, the event progress and the locked-hero note);
// the select button and the hero's name under the figure. Also the random
// outfit popup: its list of rows, the price and the buy button. Pictures:
// the collections "Skins", "Heroes" and "UI".

#include "game/content/PopupPrefabs.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Quenthal {

inline constexpr const char* kSkinsSelectionTemplate = "VARNPopupSkinSelection";
inline constexpr const char* kRandomSkinTemplate = "VARNPopupRandomSkin";
// One row of a skin list, made for every row shown.
inline constexpr const char* kSkinRowTemplate = "UI/Skins/SkinRow";

PopupFrameSpec SkinsSelectionFrame();
void BuildSkinsSelectionPopup(Engine::GameObject& root);
PopupFrameSpec RandomSkinFrame();
void BuildRandomSkinPopup(Engine::GameObject& root);
// The row template, registered once with the popup templates.
void RegisterSkinRowTemplate();

}  // namespace Quenthal

#pragma once
// The item details screen's parts that stand in both of its looks: a
// statistic row (plate, glow, dimmer, shine, flag and icon, name, value,
// rarity label and the two flag bursts) and the mythic synergy widget (four
// pips, helmet, armour, weapon and additional gear from the left, and the
// electricity). Their own pictures are the collection "ItemDetailsRows"
// (resources/Sprites/ItemDetails/Row*, Pip*, Synergy*); the flags come from
// "Inventory", the statistic icons from "Icons".

#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Quenthal {

class ItemDetailsPopupController;
class ItemStat;
class UIMythicSynergyController;

inline constexpr const char* kItemDetailsRowsCollection = "ItemDetailsRows";
// A row's size; it is centred on its origin, its flag at its left end.
inline constexpr float kItemStatRowWidth = 420;
inline constexpr float kItemStatRowHeight = 56;

// A row named `name` under parent at localPosition, owned by screen (may be
// null: the row then takes the Default look's colours). Shows nothing until
// set up.
ItemStat* BuildItemStatRow(Engine::GameObject& parent, const char* name, Engine::Vector3 localPosition,
                           ItemDetailsPopupController* screen);

// The synergy widget named `name` under parent at localPosition, its pips
// unlit and its electricity stopped.
UIMythicSynergyController* BuildMythicSynergyWidget(Engine::GameObject& parent, const char* name,
                                                     Engine::Vector3 localPosition);

}  // namespace Quenthal

#pragma once
// The inventory screen's item row as the screen's template embeds it: a
// child "ItemScroll" holding the list (InventoryItemScrollManager) and its
// own button, a horizontal scroll area with its clipped content container
// ("Container", where the borrowed icons go), the end anchor of the visible
// area ("EndPointVisibleArea", kInventoryItemListWidth to the right) and the
// two scroll buttons ("ButtonMoveLeft", "ButtonMoveRight"), each with its
// press and release bound. Pictures: the collection "InventoryList"
// (resources/Sprites/Inventory/List*). The caller places the returned list's
// object and calls InitSetup when its screen opens.
// The window draws the cards only inside the list's own touch box
// (kInventoryItemListWidth x kInventoryItemListHeight, from the origin to
// the right, its middle 65 below the origin), which the caller keeps on
// screen.

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Quenthal {

class InventoryItemScrollManager;

inline constexpr const char* kInventoryItemListCollection = "InventoryList";
inline constexpr const char* kInventoryItemListObject = "ItemScroll";
// From the list's origin (its left end) to the end anchor; the visible
// length is this less the list's inset of 60.
inline constexpr float kInventoryItemListWidth = 1000;
inline constexpr float kInventoryItemListHeight = 190;

// The row, built under parent at its origin.
InventoryItemScrollManager* BuildInventoryItemList(Engine::GameObject& parent);

}  // namespace Quenthal

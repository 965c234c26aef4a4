#pragma once
// The item details screen's moving parts, added to its template after the
// still ones: the container everything slides in with, the dark background,
// the flow dimmer, the two evolve card stacks, the upgrade, evolve and card
// bursts, the more-options panel's anchor and Red background, and the two
// mythic tooltips. Pictures: the collection "ItemDetailsMotion"
// (resources/Sprites/ItemDetails/Motion*.svg,
// resources/UI/atlases/ItemDetailsMotion.json).

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quenthal {

class ItemDetailsPopupController;

inline constexpr const char* kItemDetailsMotionCollection = "ItemDetailsMotion";

// `panel` holds the screen's parts; they move into the sliding container.
void BuildItemDetailsMotion(Engine::GameObject& root, Engine::Transform& panel, ItemDetailsPopupController& screen);

}  // namespace Quenthal

#pragma once
// The shop's item focus layer, over the list: a dimming background, the
// unfocus button covering it, the parent the enlarged copy is made under,
// and the box under it with the chest's title and its three guaranteed
// counts (rare, epic, legendary) with their card stacks. Pictures: the
// "Shop" collection.

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quenthal {

class ShopPopupController;

void BuildShopItemFocus(Engine::GameObject& root, Engine::Transform* panel, ShopPopupController* screen);

}  // namespace Quenthal

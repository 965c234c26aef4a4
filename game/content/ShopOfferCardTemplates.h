#pragma once
// The shop's offer cards: the special offer card with its reward slot, the
// subscription card with its perk row, the direct deal card and its timer,
// the event offer card with its three sub-offers and their content views,
// and the double offer popup. Registered by the paths their screens name.
// Pictures: the collection "Shop".

#include "game/content/PopupPrefabs.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Quenthal {

void RegisterShopOfferCardTemplates();

Engine::GameObject* BuildSpecialOfferCard();
Engine::GameObject* BuildSubscriptionCard();
Engine::GameObject* BuildDirectDealCard();
Engine::GameObject* BuildEventOfferCard();
// The double offer popup's parts on its frame: the darkening background,
// the offer container with the pack card's parent, the close button.
void FinishDoubleSpecialOfferPopup(Engine::GameObject& root);

}  // namespace Quenthal

#pragma once
// The shop list's card templates, one per kind of card, registered by the
// paths the list names (UIShopItemsController's *Template paths): a framed
// card with the kind's picture and a caption the card's set-up writes; the
// cards that buy take a tap. Pictures: the collection "Shop".

namespace Quenthal {

void RegisterShopCardTemplates();

}  // namespace Quenthal

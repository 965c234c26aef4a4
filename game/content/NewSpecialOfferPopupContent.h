#pragma once
// The special offer popup's template: the darkening background, the card
// container with the glowing outline, the card's parent, the three particle
// frames and the close button on the card's corner, the icon that flies to
// the hub's special-offer button with its trailing sparks, and the burst
// emitters. Pictures: the collection "Shop".

namespace Quenthal {

void RegisterNewSpecialOfferPopupTemplate();

}  // namespace Quenthal

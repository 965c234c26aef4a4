#pragma once
// The chest information popup's template "VARNPopupChestInfo": the titled
// panel, whose title becomes the chest's name, the chest's picture, a row of
// gold, diamonds and item cards with their amounts, and a row of the four
// rarities' chances on their sliced background.

namespace Quenthal {

void RegisterChestInfoPopupTemplate();

}  // namespace Quenthal

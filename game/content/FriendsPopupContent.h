#pragma once
// The friends screen's template "VARNPopupFriends": the titled panel with
// its shop tab, the friend shop's gold pack, tickets and chest side by side
// on the shop's cards in their friends look, each with a buy button priced
// in hearts and a purchased stamp; above them the hearts received today and
// the time to the next stock; a no-data label in their place while there
// is no friends data. The friend list and the other tabs come later.

namespace Quenthal {

void RegisterFriendsPopupTemplate();

}  // namespace Quenthal

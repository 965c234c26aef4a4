#pragma once
// The friends popup's template "VARNPopupFriends" and its line: the titled
// panel with five tab buttons (the requests one with its badge), the
// counter and the player's hearts, the scrolling list of lines, decline all
// and claim-and-send (with its cover and the hearts received today), the
// no-data label, the loading icon, and the shop tab's gold pack, tickets and
// chest on the shop's cards in their friends look with the time to the next
// stock. A line holds the avatar with its frame and VIP badge, the online
// mark, the name and power, and one look per tab with that tab's buttons.

namespace Quenthal {

inline constexpr const char* kFriendEntryTemplate = "Zuli2/UIPrefabs/Social/FriendEntry_FriendsPopup";

void RegisterFriendsPopupTemplate();

}  // namespace Quenthal

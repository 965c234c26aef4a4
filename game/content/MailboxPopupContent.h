#pragma once
// The mailbox's template "VARNPopupMailbox" and its mail entry: the two tabs
// over the list on the left with delete all and claim all below it, the
// mail view on the right (sender line with avatar, title, body or reward
// text and the six reward slots, the clan-war panel, the clan badge) with
// its buttons along the bottom.

namespace Quenthal {

inline constexpr const char* kMailEntryTemplate = "Zuli2/UIPrefabs/Social/MailEntry";

void RegisterMailboxPopupTemplate();

}  // namespace Quenthal

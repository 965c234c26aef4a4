#pragma once
// The one way a typed nickname becomes the player's: the name field's
// stored text (already cut to the field's 30 characters), passed through the
// bad-word filter with its word, domain and punctuation checks; a result with
// anything left of the name (not only replacement marks and spaces) is set
// as the nickname, marked as chosen by the player and queued for upload to
// the game server; otherwise the nickname stays. Used by the nickname popup,
// the settings popup and the hero creation. Main thread.

#include <string>

namespace Quenthal {

// True when the nickname was set (and the upload queued).
bool SubmitNickname(const std::string& storedText);

}  // namespace Quenthal

#pragma once
// The one way a typed nickname becomes the player's: the name field's
// stored text (already cut to the field's 30 characters), passed through the
// bad-word filter with its word, domain and punctuation checks; a result that
// is not empty is set as the nickname, marked as chosen by the player and
// queued for upload to the game server. Used by the nickname popup and the
// settings popup. Main thread.

#include <string>

namespace Quenthal {

// True when the nickname was set (and the upload queued).
bool SubmitNickname(const std::string& storedText);

}  // namespace Quenthal

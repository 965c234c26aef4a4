#pragma once
// UTF-8 helpers for rules that count characters: they count code points and
// never cut one in two. A malformed byte counts as one character.

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Number of code points in the text.
size_t CodePointCount(std::string_view text);
// The first `maxCodePoints` code points of the text (all of it when shorter).
std::string_view TruncateToCodePoints(std::string_view text, size_t maxCodePoints);
// The code points from `start`, at most `count` of them.
std::string_view SubstringCodePoints(std::string_view text, size_t start, size_t count);
// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// values past U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace Engine

#pragma once
// Numbers and lists of whole numbers read from text, as the remote tuning
// values and the game's utilities (VARNUtils, which forwards here) read them.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Quenthal::TextNumbers {

// An invariant-culture number, "," read as the decimal point; result is 0
// when the text is not a number.
bool TryParseFloat(std::string_view text, float& result);
// Each piece a whole number; nothing for an empty or non-numeric piece
// (logged), an empty list for an empty text.
std::optional<std::vector<int32_t>> CommaStringToIntList(std::string_view text);
// The pieces between the separators, empty ones included (an empty text is
// one empty piece).
std::vector<std::string_view> SplitAt(std::string_view text, char separator);
// The pieces between the commas, empty ones included.
std::vector<std::string_view> SplitAtCommas(std::string_view text);
// One piece of such a list: a signed whole number, spaces around allowed.
std::optional<int32_t> ParseListInt(std::string_view piece);

}  // namespace Quenthal::TextNumbers

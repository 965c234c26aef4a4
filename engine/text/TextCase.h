#pragma once
// Upper and lower case by the rules of a language, on ICU. The culture is a
// name such as "tr-TR", "tr", "de_DE" or "en"; an empty name means the
// invariant rules (no language-specific mappings). Under Turkish rules "i"
// becomes "İ" and "I" becomes "ı". Malformed UTF-8 comes back with U+FFFD
// in place of the bad bytes.

#include <string>
#include <string_view>

namespace Engine {

std::string ToUpper(std::string_view text, std::string_view culture = {});
std::string ToLower(std::string_view text, std::string_view culture = {});
inline std::string ToUpperInvariant(std::string_view text) { return ToUpper(text); }
inline std::string ToLowerInvariant(std::string_view text) { return ToLower(text); }

}  // namespace Engine

#pragma once
// Text casing by culture (ICU), sentence case, and right-to-left detection.
// A culture is an ICU locale name ("en", "tr-TR"); empty means the current one.

#include <cstddef>
#include <string>
#include <string_view>

namespace Orvandel::Utility {

enum class TextCaseFormat { Raw = 0, UpperCase = 1, LowerCase = 2, SentenceCase = 3, TitleCase = 4 };

class TextUtility {
 public:
  static std::string ToCase(std::string_view text, TextCaseFormat format, std::string_view culture = {});
  static std::string ToSentenceCase(std::string_view text, char32_t delimiter = U'.', std::string_view culture = {});
  static std::string ToTitleCase(std::string_view text, std::string_view culture = {});
  static std::string ToUpper(std::string_view text, std::string_view culture = {});
  static std::string ToLower(std::string_view text, std::string_view culture = {});
  // True at the first character of bidirectional class R or AL.
  static bool IsAnyCharacterRightToLeft(std::string_view text);
  // The character that starts at this byte offset; false past the end.
  static bool IsCharacterRAndAlCat(std::string_view text, size_t position);
  // Applies the case format only; the right-to-left flag has no effect.
  static std::string GetNonWrappedVisualStringFromBdiString(std::string_view text, bool rightToLeft,
                                                            TextCaseFormat format, std::string_view culture = {});
};

}  // namespace Orvandel::Utility

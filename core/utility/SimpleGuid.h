#pragma once
// Short text identifiers: numbers in base 62 over Chars, most significant
// digit first ("0" -> "1", "9" -> "A", "Az" -> "B0", "zz" -> "000").

#include <string>
#include <string_view>

namespace Orvandel::Utility {

class SimpleGuid {
 public:
  static constexpr std::string_view Chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

  // `length` characters drawn uniformly at random.
  static std::string NewGuid(int length);
  // `length` times "0".
  static std::string FirstGuid(int length);
  // The identifier after `previous`; maximumLength -1 for no limit. Running
  // out of length, or a character outside Chars, is reported through the
  // exception policy and gives the empty text.
  static std::string NextGuid(std::string_view previous, int maximumLength = -1);
  // FirstGuid(length) when previous is empty or shorter than length, else
  // NextGuid with length as the maximum.
  static std::string NextGuidOfLength(std::string_view previous, int length);
};

}  // namespace Orvandel::Utility

/*
 * Builds the query text that a request appends to its address, escaping values byte by byte.
 */
#include "core/web/UrlEncodedPayload.h"

namespace Orvandel::Web {

std::string UrlEncodedPayload::EscapeDataString(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // The unsigned type keeps bytes above 127 positive, so the shift and mask stay inside the hex
  // table: the UTF-8 bytes C3 A9 become "%C3%A9".
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// For example, the pairs a=1 and b="x y" give "?a=1&b=x%20y".
UrlEncodedPayload UrlEncodedPayload::CreateFromDictionary(const std::vector<std::pair<std::string, std::string>>& parameters) {
  std::string text;
  bool first = true;
  for (const auto& [key, value] : parameters) {
    text += first ? '?' : '&';
    first = false;
    text += key;
    text += '=';
    text += EscapeDataString(value);
  }
  return UrlEncodedPayload(std::move(text));
}

}  // namespace Orvandel::Web

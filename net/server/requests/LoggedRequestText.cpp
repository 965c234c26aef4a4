/*
 * Masks secret values in text bound for the log, by two separate scans: one for "name=value" lines
 * and one for JSON. Both ask IsSecretField about the name and copy everything else unchanged. The
 * JSON scan does not parse or validate, so it also accepts cut-off or malformed text.
 */
#include "net/server/requests/LoggedRequestText.h"

#include <algorithm>
#include <array>

namespace OPLUX {

bool IsSecretField(std::string_view name) {
  static constexpr std::array<std::string_view, 2> Secret = {"auth", "sessid"};
  for (std::string_view key : Secret)
    if (name == key) return true;
  return false;
}

std::string LoggedRequestText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // The bound is <= so that the empty piece after a final newline is visited too; find then gives
  // npos and the loop ends. No newline is added for the last piece, so "auth=ab\nx=1" becomes
  // "auth=***\nx=1".
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    const size_t equals = line.find('=');
    // Only the first '=' splits the line, so a value that itself contains '=' is masked whole.
    if (equals != std::string_view::npos && IsSecretField(line.substr(0, equals)))
      out.append(line.substr(0, equals + 1)).append("***");
    else
      out.append(line);
    if (end < text.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

size_t SkipBlanks(std::string_view text, size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

// The end (one past the closing quote) of the string opening at `at`; the
// text's end when it is cut off.
size_t StringEnd(std::string_view text, size_t at) {
  size_t end = at + 1;
  while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
  // An escape moves two characters, so a backslash at the very end can carry the position past the
  // text; the min brings it back.
  return std::min(end + 1, text.size());
}

// The end of a number or literal value opening at `at`.
size_t ScalarEnd(std::string_view text, size_t at) {
  while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != ']' && !IsBlank(text[at])) ++at;
  return at;
}

}  // namespace

std::string LoggedJsonText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  for (size_t at = text.find('"'); at != std::string_view::npos; at = text.find('"', at)) {
    const size_t keyEnd = StringEnd(text, at);
    // Drops both quotes: in "auth":12 the key opens at 0 and keyEnd is 6, giving 4 characters from
    // 1. A lone quote at the end of the text has keyEnd equal to at + 1, where the subtraction
    // would wrap round.
    const std::string_view key = text.substr(at + 1, keyEnd > at + 1 ? keyEnd - at - 2 : 0);
    size_t value = SkipBlanks(text, keyEnd);
    if (value >= text.size() || text[value] != ':' || !IsSecretField(key)) {
      at = keyEnd;
      continue;
    }
    value = SkipBlanks(text, value + 1);
    if (value >= text.size() || text[value] == '{' || text[value] == '[') {
      // An object or array is not masked as a whole. The scan goes on inside it, so secret keys
      // nested there are still found.
      at = value;
      continue;
    }
    const size_t valueEnd = text[value] == '"' ? StringEnd(text, value) : ScalarEnd(text, value);
    // Everything since the last masked value is copied, then the mask. In {"auth": 12, "n":1} the
    // value spans 9 to 11, and the result is {"auth": "***", "n":1}; a number turns into a quoted
    // string.
    out.append(text.substr(copied, value - copied)).append("\"***\"");
    copied = at = valueEnd;
  }
  return out.append(text.substr(copied));
}

}  // namespace OPLUX

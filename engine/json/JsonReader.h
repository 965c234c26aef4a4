#pragma once
// Reads JSON text into a JsonValue (nlohmann-json's SAX parser underneath).
// Strict JSON: one value, nothing after it but whitespace, no comments; a
// number beyond the range of a double ("1e400") is refused by the parser.
// Whole numbers are kept in their shortest text, so "-0" reads back as "0".
// Strings come out as UTF-8, from raw UTF-8 or \u escapes; an escaped
// surrogate without its partner reads as U+FFFD. Malformed text, invalid
// UTF-8 and nesting past the depth limit fail with the byte position and the
// reason; nothing throws.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/json/JsonEvents.h"
#include "engine/json/JsonValue.h"

namespace Engine {

struct JsonReadOptions {
  // Arrays and objects nested deeper than this are refused.
  size_t maxDepth = 128;
};

struct JsonReadResult {
  bool ok = false;
  JsonValue value;  // null unless ok
  // Why it failed, with line and column; empty on success.
  std::string error;
  // Bytes read when the fault was found (the text's length for text that
  // ends too early).
  size_t errorPosition = 0;

  explicit operator bool() const { return ok; }
};

class JsonReader {
 public:
  static JsonReadResult Parse(std::string_view text, const JsonReadOptions& options = {});
  // Reads the text under the same rules, handing each value to `events`
  // instead of building a tree.
  static JsonScanResult Scan(std::string_view text, JsonEvents& events, const JsonReadOptions& options = {});
};

}  // namespace Engine

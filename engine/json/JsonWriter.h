#pragma once
// JSON text from a JsonValue. Compact by default (no whitespace at all);
// pretty puts each element and member on its own line with `indent` spaces a
// level and ": " after keys. Strings escape '"', '\\' and control characters
// (\b \f \n \r \t, others \u00xx); with escapeNonAscii every character outside
// 32-126 is written as \u and four lower-case hex digits, characters beyond
// U+FFFF as a surrogate pair, so the text is pure printable ASCII. Invalid
// UTF-8 in a string is written as U+FFFD, so the output always reads back.

#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"

namespace Engine {

struct JsonWriteOptions {
  bool pretty = false;
  bool escapeNonAscii = false;
  int indent = 2;
};

class JsonWriter {
 public:
  static std::string Write(const JsonValue& value, const JsonWriteOptions& options = {});
  static void WriteTo(std::string& out, const JsonValue& value, const JsonWriteOptions& options = {});
  // A quoted, escaped string literal.
  static void WriteString(std::string& out, std::string_view text, bool escapeNonAscii = false);
  // `"key":"text"` added to an object being written out as text, after a
  // comma unless `out` is empty or ends with the object's opening brace: for records
  // whose members are all strings, written without building a value.
  static void WriteStringMember(std::string& out, std::string_view key, std::string_view text);
  // Whether `text` is an object of string members just as WriteTo writes
  // the value it reads as: compact, each key once, every character printable
  // ASCII that needs no escape. Such a text can be copied where its read and
  // rewritten form is wanted; a text this refuses may still be one.
  static bool IsWrittenStringObject(std::string_view text);
};

}  // namespace Engine

/*
 * Ties the parser, the record reader, the serializer and the deserializer together behind one set
 * of static calls, and does the string escaping itself. Writing makes compact text first and
 * reformats it on request. Reading a string tries the direct record reader first and goes through
 * a property tree when that declines. No state is kept between calls: each read of an object
 * starts with its own DeserializationArgs.
 */
#include "core/json/Json.h"

#include "core/json/InvalidJsonFormatException.h"
#include "core/json/JsonParser.h"
#include "core/json/JsonRecordReader.h"
#include "core/json/JsonUtility.h"
#include "core/logging/Log.h"
#include "engine/text/Utf8.h"

namespace Orvandel::Serialization::Json {

namespace {

// Characters other than the C0 controls that are written as \uxxxx: they are
// invisible or break lines in some readers.
bool NeedsUnicodeEscape(char32_t c) {
  return (c >= 127 && c <= 159) || c == 173 || (c >= 1536 && c <= 1540) || c == 1807 || c == 6068 || c == 6069 ||
         (c >= 8204 && c <= 8207) || (c >= 8232 && c <= 8239) || (c >= 8288 && c <= 8303) || c == 65279 ||
         (c >= 65520 && c <= 65535);
}

void AppendUnicodeEscape(std::string& out, char32_t c) {
  static constexpr char Hex[] = "0123456789abcdef";
  out.append("\\u");
  out.push_back(Hex[(c >> 12) & 0xF]);
  out.push_back(Hex[(c >> 8) & 0xF]);
  out.push_back(Hex[(c >> 4) & 0xF]);
  out.push_back(Hex[c & 0xF]);
}

// Byte 0x7F and the bytes of multi-byte characters are not plain, so EscapeTo still examines them.
bool IsPlain(unsigned char b) { return b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '/'; }

}  // namespace

std::shared_ptr<PropertyTree> Json::GetPropertyTreeFromJson(std::string_view input) {
  size_t end = 0;
  return JsonParser::ParseJsonToPropertyTree(input, 0, end);
}

std::shared_ptr<PropertyTree> Json::GetPropertyTreeFromCompleteJson(std::string_view input) {
  size_t end = 0;
  bool closed = false;
  auto tree = JsonParser::ParseJsonToPropertyTree(input, 0, end, closed);
  if (!closed) throw InvalidJsonFormatException("The JSON text ends before its top-level value is closed.");
  return tree;
}

std::string Json::GetJsonFromPropertyTree(const PropertyTree& tree, bool prettyPrint) {
  std::string compact = JsonParser::GetJsonFromPropertyTree(tree);
  return prettyPrint ? JsonUtility::PrettyPrintJson(compact) : compact;
}

std::string Json::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  EscapeTo(out, text);
  return out;
}

// Text that needs no escape is copied in stretches. Before an escape is written, the stretch from
// run up to i is flushed, then run moves past the escaped character. Skipping the flush would lose
// that text; leaving run behind would write the character twice.
void Json::EscapeTo(std::string& out, std::string_view text) {
  const size_t n = text.size();
  size_t run = 0;  // start of the pending stretch of characters copied as they are
  size_t i = 0;
  while (i < n) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (IsPlain(b)) {
      ++i;
      continue;
    }
    if (b < 0x80) {
      out.append(text.substr(run, i - run));
      switch (b) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '/': out.append("\\/"); break;
        case '\b': out.append("\\b"); break;
        case '\t': out.append("\\t"); break;
        case '\n': out.append("\\n"); break;
        case '\f': out.append("\\f"); break;
        case '\r': out.append("\\r"); break;
        default: AppendUnicodeEscape(out, b); break;
      }
      ++i;
      run = i;
      continue;
    }
    size_t next = i;
    const char32_t c = Engine::Utf8::Decode(text, next);
    // A broken sequence stands for U+FFFD, which is escaped like its range.
    if (NeedsUnicodeEscape(c)) {
      out.append(text.substr(run, i - run));
      AppendUnicodeEscape(out, c);
      run = next;
    }
    // When nothing was escaped, run stays where it is and the character goes out unchanged with
    // the next flush.
    i = next;
  }
  out.append(text.substr(run, n - run));
}

std::string Json::SerializeToString(const TypeInfo& type, const void* value, bool prettyPrint) {
  std::string compact = JsonSerializer::Serialize(type, value);
  return prettyPrint ? JsonUtility::PrettyPrintJson(compact) : compact;
}

DeserializedObject Json::DeserializeFromPropertyTree(const TypeInfo& type, const std::shared_ptr<PropertyTree>& tree) {
  DeserializationArgs args;
  return JsonDeserializer::DeserializeFromPropertyTree(type, tree, args);
}

DeserializedObject Json::DeserializeFromString(const TypeInfo& type, std::string_view input) {
  DeserializationArgs args;
  DeserializedObject read;
  // The tree is built only when the record reader returns false; its result counts only when it
  // returns true.
  if (JsonRecordReader::TryRead(type, input, args, read)) return read;
  const std::shared_ptr<PropertyTree> tree = GetPropertyTreeFromJson(input);
  // Caught here, a missing tree ends in a log entry and an empty result instead of the
  // ArgumentNullException the deserializer would raise.
  if (!tree) {
    Log::Error("Can't deserialize as object");
    return {};
  }
  return JsonDeserializer::DeserializeFromPropertyTree(type, tree, args);
}

std::string Json::Enquote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('"');
  out.append(text);
  out.push_back('"');
  return out;
}

}  // namespace Orvandel::Serialization::Json

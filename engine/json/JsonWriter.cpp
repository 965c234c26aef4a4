/*
 * Turns a JsonValue tree into JSON text by appending to a single string, with WriteValue recursing
 * through containers and WriteString quoting keys and text. Beside the tree path,
 * WriteStringMember adds string members to an object's text directly, leaving the braces to the
 * caller, and IsWrittenStringObject recognises compact text of that shape without parsing it into
 * a tree. One table of bytes that need no escaping drives the fast path in all of these.
 */
#include "engine/json/JsonWriter.h"

#include <algorithm>
#include <array>

#include "engine/text/Utf8.h"

namespace Engine {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// The bytes a string literal holds as they are, whatever the options:
// printable ASCII but the quote and the backslash.
constexpr auto kAsIs = [] {
  std::array<bool, 256> asIs{};
  for (int c = 0x20; c < 0x7F; ++c) asIs[c] = c != '"' && c != '\\';
  return asIs;
}();

// The cast matters wherever char is signed: a byte from 0x80 up would otherwise be a negative
// index.
bool AllAsIs(std::string_view text) {
  for (const char c : text)
    if (!kAsIs[static_cast<unsigned char>(c)]) return false;
  return true;
}

void AppendUnit(std::string& out, uint32_t unit) {
  char escape[6] = {'\\', 'u', kHex[(unit >> 12) & 15], kHex[(unit >> 8) & 15], kHex[(unit >> 4) & 15],
                    kHex[unit & 15]};
  out.append(escape, 6);
}

void AppendEscapedCodePoint(std::string& out, uint32_t cp) {
  if (cp >= 0x10000) {
    cp -= 0x10000;
    AppendUnit(out, 0xD800 + (cp >> 10));
    AppendUnit(out, 0xDC00 + (cp & 0x3FF));
  } else {
    AppendUnit(out, cp);
  }
}

void Newline(std::string& out, const JsonWriteOptions& options, int depth) {
  out.push_back('\n');
  // A negative indent counts as zero; cast to size_t unclamped, it would ask for an enormous run
  // of spaces.
  out.append(static_cast<size_t>(depth) * static_cast<size_t>(options.indent > 0 ? options.indent : 0), ' ');
}

void WriteValue(std::string& out, const JsonValue& value, const JsonWriteOptions& options, int depth) {
  // Each case calls only the getter of its own kind, so the optionals dereferenced below hold a
  // value. Number text goes out exactly as stored.
  switch (value.Kind()) {
    case JsonKind::Null: out += "null"; return;
    case JsonKind::Bool: out += value.AsBool() ? "true" : "false"; return;
    case JsonKind::Number: out += *value.NumberText(); return;
    case JsonKind::String: JsonWriter::WriteString(out, *value.GetString(), options.escapeNonAscii); return;
    case JsonKind::Array: {
      const JsonArray& items = value.Items();
      out.push_back('[');
      for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out.push_back(',');
        if (options.pretty) Newline(out, options, depth + 1);
        WriteValue(out, items[i], options, depth + 1);
      }
      // The closing bracket lines up with the parent's depth. An empty array stays "[]" even when
      // pretty.
      if (options.pretty && !items.empty()) Newline(out, options, depth);
      out.push_back(']');
      return;
    }
    case JsonKind::Object: {
      const JsonObject& members = value.Members();
      out.push_back('{');
      for (size_t i = 0; i < members.size(); ++i) {
        if (i > 0) out.push_back(',');
        if (options.pretty) Newline(out, options, depth + 1);
        JsonWriter::WriteString(out, members[i].key, options.escapeNonAscii);
        out += options.pretty ? ": " : ":";
        WriteValue(out, members[i].value, options, depth + 1);
      }
      if (options.pretty && !members.empty()) Newline(out, options, depth);
      out.push_back('}');
      return;
    }
  }
}

}  // namespace

std::string JsonWriter::Write(const JsonValue& value, const JsonWriteOptions& options) {
  std::string out;
  WriteTo(out, value, options);
  return out;
}

// Appends to whatever out already holds. When out is empty, 10 members reserve 320 bytes, and the
// cap of 4096 applies from 128 on.
void JsonWriter::WriteTo(std::string& out, const JsonValue& value, const JsonWriteOptions& options) {
  // Room for a short member or element each, instead of growing from nothing;
  // a long list grows as it is written rather than keep an oversized text.
  if (out.empty() && value.Size() > 0) out.reserve(std::min<size_t>(value.Size() * 32, 4096));
  WriteValue(out, value, options, 0);
}

void JsonWriter::WriteStringMember(std::string& out, std::string_view key, std::string_view text) {
  // A finished member ends in a quote, so a last character of '{' means the object has just been
  // opened and no comma is due.
  const bool comma = !out.empty() && out.back() != '{';
  // Records' keys and values are mostly plain: one copy for the member.
  if (AllAsIs(key) && AllAsIs(text)) {
    const size_t at = out.size();
    // The 5 covers four quotes and the colon. Adding "id" with "7" after another member takes 1 +
    // 2 + 1 + 5 = 9 bytes. The pointer is taken after the resize, which may move the buffer.
    out.resize(at + comma + key.size() + text.size() + 5);
    char* p = out.data() + at;
    if (comma) *p++ = ',';
    *p++ = '"';
    p = std::copy(key.begin(), key.end(), p);
    *p++ = '"';
    *p++ = ':';
    *p++ = '"';
    p = std::copy(text.begin(), text.end(), p);
    *p = '"';
    return;
  }
  if (comma) out.push_back(',');
  WriteString(out, key);
  out.push_back(':');
  WriteString(out, text);
}

// True only for a compact object of unescaped printable ASCII strings with distinct keys, at most
// 48 of them. False does not mean invalid JSON: {"a": "1"} is refused just for its space.
bool JsonWriter::IsWrittenStringObject(std::string_view text) {
  const size_t n = text.size();
  if (n < 2 || text.front() != '{' || text.back() != '}') return false;
  if (n == 2) return true;
  // A repeated key would be dropped by the read; records have a few dozen
  // keys at most, and more are left to the reader.
  std::array<std::string_view, 48> keys;
  size_t count = 0;
  size_t i = 1;
  // A quoted plain string at i; i ends past its closing quote.
  auto quoted = [&](std::string_view& out) {
    if (i >= n || text[i] != '"') return false;
    const size_t start = ++i;
    while (i < n && kAsIs[static_cast<unsigned char>(text[i])]) ++i;
    if (i >= n || text[i] != '"') return false;
    out = text.substr(start, i - start);
    ++i;
    return true;
  };
  for (;;) {
    std::string_view key, value;
    if (count == keys.size() || !quoted(key) || i >= n || text[i++] != ':' || !quoted(value)) return false;
    for (size_t k = 0; k < count; ++k)
      if (keys[k] == key) return false;
    keys[count++] = key;
    if (i >= n) return false;
    // The brace must be the last byte, so {"a":"1"}} fails. After a comma the loop demands another
    // key, which refuses a trailing comma.
    if (text[i] == '}') return i + 1 == n;
    if (text[i++] != ',') return false;
  }
}

void JsonWriter::WriteString(std::string& out, std::string_view text, bool escapeNonAscii) {
  out.push_back('"');
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    // Copy the longest run that needs nothing done.
    size_t run = i;
    while (run < n && kAsIs[static_cast<unsigned char>(text[run])]) ++run;
    out.append(text.data() + i, run - i);
    i = run;
    if (i >= n) break;
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      switch (c) {
        case '"': out += "\\\""; continue;
        case '\\': out += "\\\\"; continue;
        default: break;
      }
      if (escapeNonAscii) {
        AppendUnit(out, c);
        continue;
      }
      switch (c) {
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case 0x7F: out.push_back(static_cast<char>(c)); break;
        default: AppendUnit(out, c); break;
      }
      continue;
    }
    size_t start = i;
    // Decode moves i past the sequence, so start to i spans the original bytes, which are copied
    // unchanged when they decode properly and escaping is off.
    uint32_t cp = Utf8::Decode(text, i);
    if (escapeNonAscii)
      AppendEscapedCodePoint(out, cp);
    else if (cp == Utf8::Replacement)  // also stands in for a bad sequence
      Utf8::Append(out, Utf8::Replacement);
    else
      out.append(text.data() + start, i - start);
  }
  out.push_back('"');
}

}  // namespace Engine

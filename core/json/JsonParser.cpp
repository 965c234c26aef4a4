#include "core/json/JsonParser.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/json/InvalidJsonFormatException.h"
#include "core/json/Json.h"
#include "core/json/JsonProperty.h"
#include "core/json/JsonUtility.h"
#include "core/logging/Log.h"
#include "engine/text/Blanks.h"
#include "engine/text/Utf8.h"

namespace Orvandel::Serialization::Json {

namespace {

constexpr size_t npos = static_cast<size_t>(-1);

// White space as the reader skips it outside quotes: the Unicode White_Space
// characters.
using ::Engine::IsAsciiBlank;
using ::Engine::IsWhiteSpace;

// Up to 30 characters of the text starting 10 before `at`, widened so that no
// UTF-8 sequence is cut, for error messages.
std::string Excerpt(std::string_view json, size_t at) {
  size_t from = at > 10 ? at - 10 : 0;
  size_t to = std::min(json.size(), from + 30);
  while (from > 0 && (static_cast<unsigned char>(json[from]) & 0xC0) == 0x80) --from;
  while (to < json.size() && (static_cast<unsigned char>(json[to]) & 0xC0) == 0x80) ++to;
  return Engine::Utf8::Sanitize(json.substr(from, to - from));
}

std::string CharacterText(char32_t c) {
  std::string text;
  Engine::Utf8::Append(text, c);
  return text;
}

[[noreturn]] void Fail(std::string message) { throw InvalidJsonFormatException(message); }

[[noreturn]] void FailAt(std::string_view json, size_t at, std::string_view what) {
  Fail("JSON error at '" + std::to_string(at) + "' '" + Excerpt(json, at) + "': " + std::string(what));
}

// The first quote or backslash at or after `from` (the text's end when there
// is none); `highBytes` is set when a byte of 0x80 or above comes before it.
// Quoted runs are most of a saved text, so they are scanned eight bytes at a
// time.
size_t EndOfQuotedRun(std::string_view json, size_t from, bool& highBytes) {
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kHighs = 0x8080808080808080ull;
  const char* text = json.data();
  const size_t n = json.size();
  size_t at = from;
  for (; at + 8 <= n; at += 8) {
    uint64_t word;
    std::memcpy(&word, text + at, 8);
    if constexpr (std::endian::native != std::endian::little) break;  // the byte order below is the text's
    const uint64_t quotes = word ^ (kOnes * '"');
    const uint64_t slashes = word ^ (kOnes * '\\');
    // A flag on each byte that is a stop; only the lowest flag is exact,
    // which is the one wanted.
    const uint64_t stops = (((quotes - kOnes) & ~quotes) | ((slashes - kOnes) & ~slashes)) & kHighs;
    if (stops) {
      const int shift = std::countr_zero(stops) - 7;  // the first stop's lowest bit
      if (word & kHighs & ((uint64_t{1} << shift) - 1)) highBytes = true;
      return at + static_cast<size_t>(shift / 8);
    }
    if (word & kHighs) highBytes = true;
  }
  for (; at < n && text[at] != '"' && text[at] != '\\'; ++at)
    if (static_cast<unsigned char>(text[at]) >= 0x80) highBytes = true;
  return at;
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The four characters of a \u escape as a number; blanks may surround the
// digits.
bool ParseHex(std::string_view digits, char16_t& unit) {
  size_t from = 0, to = digits.size();
  auto blank = [](char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); };
  while (from < to && blank(digits[from])) ++from;
  while (to > from && blank(digits[to - 1])) --to;
  if (from == to) return false;
  unsigned value = 0;
  for (size_t i = from; i < to; ++i) {
    const char c = digits[i];
    if (!IsHexDigit(c)) return false;
    value = value * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
  }
  unit = static_cast<char16_t>(value);
  return true;
}

// The text of a token that met an escape. Escapes give UTF-16 units; a
// surrogate pair becomes one code point, a lone surrogate U+FFFD.
class TokenBuffer {
 public:
  bool Active() const { return active_; }

  void Start(std::string_view prefix) {
    active_ = true;
    text_.assign(prefix);
    high_ = 0;
  }
  void AppendRaw(std::string_view raw) {
    FlushHigh();
    text_.append(raw);
  }
  void AppendUnit(char16_t unit) {
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      FlushHigh();
      high_ = unit;
      return;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      if (high_ != 0) {
        const char32_t cp = 0x10000 + ((static_cast<char32_t>(high_) - 0xD800) << 10) + (unit - 0xDC00);
        high_ = 0;
        Engine::Utf8::Append(text_, cp);
      } else {
        Engine::Utf8::Append(text_, Engine::Utf8::Replacement);
      }
      return;
    }
    FlushHigh();
    Engine::Utf8::Append(text_, unit);
  }
  std::string Take() {
    FlushHigh();
    active_ = false;
    return std::move(text_);
  }
  void Reset() {
    active_ = false;
    text_.clear();
    high_ = 0;
  }

 private:
  void FlushHigh() {
    if (high_ != 0) {
      Engine::Utf8::Append(text_, Engine::Utf8::Replacement);
      high_ = 0;
    }
  }

  bool active_ = false;
  std::string text_;
  char16_t high_ = 0;
};

class Reader {
 public:
  Reader(std::string_view json, JsonReadSink& sink) : json_(json), sink_(sink) {}

  // Reads the level that starts at `start` (already opened at the sink).
  // `closed` tells whether its closing bracket was found; when it was not,
  // the text has ended.
  void ReadLevel(size_t start, size_t& end, int depth, bool& closed);

 private:
  std::string_view json_;
  JsonReadSink& sink_;
};

void Reader::ReadLevel(size_t start, size_t& end, int depth, bool& closed) {
  end = start;
  closed = false;
  const std::string_view json = json_;
  const size_t n = json.size();
  if (n == 0) return;

  const bool isList = start > 0 && start <= n && json[start - 1] == '[';
  // A plain key is a view of the input; one that met an escape, high bytes
  // or a list index is kept in `ownKey`, so no key is copied per member.
  std::string ownKey;
  std::string_view currentKey = isList ? "0" : "";
  bool expectingValue = isList;
  bool readingKey = false;
  bool inQuotes = false;
  bool escape = false;
  bool quotedValue = false;
  size_t tokenStart = npos;
  size_t tokenEnd = npos;
  bool tokenHasHighBytes = false;
  TokenBuffer buffer;
  std::string scratch;  // a token's text when it is not a plain stretch of the input
  size_t elementIndex = 0;
  size_t nonBlank = 0;

  auto resetToken = [&] {
    tokenStart = npos;
    tokenEnd = npos;
    quotedValue = false;
    tokenHasHighBytes = false;
    buffer.Reset();
  };
  // Valid until the next token is read.
  auto tokenText = [&](size_t stop) -> std::string_view {
    if (buffer.Active()) {
      scratch = buffer.Take();
      if (tokenHasHighBytes) Engine::Utf8::SanitizeInPlace(scratch);
      return scratch;
    }
    const std::string_view raw = json.substr(tokenStart, stop - tokenStart);
    // Well-formed text (nearly all of it) is used where it lies.
    if (!tokenHasHighBytes || Engine::Utf8::IsValid(raw)) return raw;
    scratch = Engine::Utf8::Sanitize(raw);
    return scratch;
  };

  size_t i = start;
  while (i < n) {
    const auto byte = static_cast<unsigned char>(json[i]);
    char32_t c = byte;
    size_t length = 1;
    if (byte >= 0x80) {
      size_t next = i;
      c = Engine::Utf8::Decode(json, next);
      length = next - i;
      if (tokenStart != npos) tokenHasHighBytes = true;
    }

    if (!inQuotes && IsWhiteSpace(c)) {
      if (expectingValue && tokenStart != npos && tokenEnd == npos) tokenEnd = i;
      i += length;
      // The rest of an indentation run changes nothing either.
      while (i < n && IsAsciiBlank(json[i])) ++i;
      continue;
    }
    ++nonBlank;

    if (escape) {
      escape = false;
      switch (c) {
        case '"': buffer.AppendUnit('"'); break;
        case '\\': buffer.AppendUnit('\\'); break;
        case '/': buffer.AppendUnit('/'); break;
        case 'b': buffer.AppendUnit('\b'); break;
        case 'f': buffer.AppendUnit('\f'); break;
        case 'n': buffer.AppendUnit('\n'); break;
        case 'r': buffer.AppendUnit('\r'); break;
        case 't': buffer.AppendUnit('\t'); break;
        case 'u': {
          const std::string_view digits = json.substr(i + 1, std::min<size_t>(4, n - (i + 1)));
          char16_t unit = 0;
          if (digits.size() < 4 || !ParseHex(digits, unit))
            Fail("The incoming unicode sequence '0x" + Engine::Utf8::Sanitize(digits) +
                 "' can not be parsed to an integer!");
          buffer.AppendUnit(unit);
          i += 4;
          break;
        }
        default:
          Fail("The incoming character '" + CharacterText(c) + "' (" + std::to_string(static_cast<uint32_t>(c)) +
               ") is not a valid escaped character!");
      }
      i += length;
      continue;
    }

    if (c == '\\') {
      if (tokenStart == npos) FailAt(json, i, "Read a '\\' character outside of a key or a value.");
      if (!buffer.Active()) buffer.Start(json.substr(tokenStart, i - tokenStart));
      escape = true;
      ++i;
      continue;
    }

    if (inQuotes && c != '"') {
      // The rest of the quoted run up to the next quote or backslash is all
      // token text.
      const size_t stop = EndOfQuotedRun(json, i + length, tokenHasHighBytes);
      nonBlank += stop - (i + length);
      if (buffer.Active()) buffer.AppendRaw(json.substr(i, stop - i));
      i = stop;
      continue;
    }

    if (nonBlank >= 2 && expectingValue && (c == ',' || c == '}' || c == ']')) {
      if (tokenStart == npos) FailAt(json, i, "Read a '" + CharacterText(c) + "' character where a value is missing.");
      const bool quoted = quotedValue;
      const std::string_view text = tokenText(tokenEnd != npos ? tokenEnd : i);
      JsonObjectType kind = JsonObjectType::String;
      if (!quoted) {
        if (text == "true" || text == "false") {
          kind = JsonObjectType::Boolean;
        } else if (text == "null") {
          kind = JsonObjectType::Null;
        } else if (JsonUtility::IsValidJsonNumber(text)) {
          kind = JsonObjectType::Number;
        } else {
          sink_.ImproperValue(text);
        }
      }
      sink_.Scalar(currentKey, text, kind);
      resetToken();
      currentKey = {};
      expectingValue = false;
    }

    switch (c) {
      case '"':
        if (!readingKey && !expectingValue) {
          readingKey = true;
          inQuotes = true;
          tokenStart = i + 1;
        } else if (readingKey) {
          const bool plain = !buffer.Active() && !tokenHasHighBytes;
          const std::string_view key = tokenText(i);
          if (plain) {
            currentKey = key;
          } else {
            ownKey.assign(key);
            currentKey = ownKey;
          }
          readingKey = false;
          inQuotes = false;
          resetToken();
        } else if (inQuotes) {
          inQuotes = false;
          tokenEnd = i;
          quotedValue = true;
        } else if (tokenStart == npos) {
          inQuotes = true;
          tokenStart = i + 1;
        } else {
          FailAt(json, i, "Read a '\"' character, but currently parsing unenquoted value, this is not allowed!");
        }
        break;
      case ',':
        if (isList) {
          if (expectingValue && tokenStart == npos)
            FailAt(json, i, "Read a ',' character where a value is missing.");
          ++elementIndex;
          ownKey = std::to_string(elementIndex);
          currentKey = ownKey;
          expectingValue = true;
        }
        break;
      case ':':
        if (currentKey.empty()) FailAt(json, i, "Read a ':' character, but there is no key before it.");
        expectingValue = true;
        break;
      case '{':
      case '[': {
        if (depth >= JsonParser::MaxNestingDepth)
          FailAt(json, i, "The text is nested deeper than " + std::to_string(JsonParser::MaxNestingDepth) + " levels.");
        size_t nestedEnd = 0;
        bool nestedClosed = false;
        sink_.Open(currentKey);
        ReadLevel(i + 1, nestedEnd, depth + 1, nestedClosed);
        sink_.Close();
        if (currentKey.empty()) {
          // The nested level stands for this one.
          end = nestedEnd;
          closed = nestedClosed;
          return;
        }
        currentKey = {};
        expectingValue = false;
        resetToken();
        // An unclosed nested level ran to the end of the text; so does this one.
        if (!nestedClosed) return;
        i = nestedEnd + 1;
        continue;
      }
      case '}':
        end = i;
        closed = true;
        return;
      case ']':
        end = i;
        closed = true;
        sink_.ListLayout();
        return;
      default:
        if (!readingKey && !expectingValue) {
          Fail("JSON error at '" + std::to_string(i) + "' '" + Excerpt(json, i) + "': Read a '" + CharacterText(c) +
               "' character, but because currently not parsing neither key, nor value, this is not allowed.");
        }
        if (expectingValue && tokenStart == npos) {
          tokenStart = i;
          tokenHasHighBytes = byte >= 0x80;
        }
        if (buffer.Active()) buffer.AppendRaw(json.substr(i, length));
        break;
    }
    i += length;
  }
}

void WriteTree(const PropertyTree& tree, std::string& out) {
  const bool list = tree.HasSequentialLayout;
  out.push_back(list ? '[' : '{');
  bool first = true;
  auto writeKey = [&](const std::string& key) {
    if (!first) out.push_back(',');
    first = false;
    if (list) return;
    out.push_back('"');
    Json::EscapeTo(out, key);
    out.append("\":");
  };
  for (const auto& [key, property] : tree.Properties()) {
    writeKey(key);
    if (!property) {
      out.append("null");
      continue;
    }
    const auto* json = dynamic_cast<const JsonProperty*>(property.get());
    if (json && !json->EnquoteValue) {
      out.append(property->Value());
    } else {
      out.push_back('"');
      Json::EscapeTo(out, property->Value());
      out.push_back('"');
    }
  }
  for (const auto& [key, nested] : tree.PropertyTrees()) {
    writeKey(key);
    if (nested) {
      WriteTree(*nested, out);
    } else {
      out.append("null");
    }
  }
  out.push_back(list ? ']' : '}');
}

}  // namespace

std::shared_ptr<PropertyTree> JsonParser::ParseJsonToPropertyTree(std::string_view json, size_t start, size_t& end) {
  bool closed = false;
  return ParseJsonToPropertyTree(json, start, end, closed);
}

std::shared_ptr<PropertyTree> JsonParser::ParseJsonToPropertyTree(std::string_view json, size_t start, size_t& end,
                                                                  bool& closed) {
  JsonTreeBuilder builder;
  Read(json, start, end, closed, builder);
  return builder.Result();
}

void JsonParser::Read(std::string_view json, size_t start, size_t& end, bool& closed, JsonReadSink& sink) {
  Reader reader(json, sink);
  closed = false;
  sink.Open({});
  reader.ReadLevel(start, end, 0, closed);
}

void JsonReadSink::ImproperValue(std::string_view text) {
  Log::Error([text] {
    return "The value " + std::string(text) +
           " is not a proper unescaped value in JSON. This will throw exceptions in future updates";
  });
}

void JsonTreeBuilder::Open(std::string_view key) { levels_.push_back({std::make_shared<PropertyTree>(), std::string(key)}); }

void JsonTreeBuilder::Close() {
  Level done = std::move(levels_.back());
  levels_.pop_back();
  if (levels_.empty()) {
    levels_.push_back(std::move(done));
    return;
  }
  if (done.key.empty()) {
    // It takes the place (not the key) of the level around it.
    levels_.back().tree = std::move(done.tree);
  } else {
    levels_.back().tree->AddPropertyTree(done.key, std::move(done.tree));
  }
}

void JsonTreeBuilder::Scalar(std::string_view key, std::string_view text, JsonObjectType kind) {
  levels_.back().tree->AddProperty(key, std::make_shared<JsonProperty>(std::string(text), kind));
}

void JsonTreeBuilder::ListLayout() { levels_.back().tree->HasSequentialLayout = true; }

std::string JsonParser::GetJsonFromPropertyTree(const PropertyTree& tree) {
  std::string out;
  WriteJson(tree, out);
  return out;
}

void JsonParser::WriteJson(const PropertyTree& tree, std::string& out) { WriteTree(tree, out); }

}  // namespace Orvandel::Serialization::Json

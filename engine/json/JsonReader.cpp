#include "engine/json/JsonReader.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonQuickReader.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>
#include <unordered_map>

namespace Engine {

// What both readers keep of a failed read: the parser's reason and place,
// or that the nesting went past the limit.
class JsonSaxFaults {
 public:
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
    errorPosition_ = position;
    error_ = ex.what();
    // Drop the library's "[json.exception.parse_error.101] " tag.
    if (!error_.empty() && error_.front() == '[') {
      size_t close = error_.find("] ");
      if (close != std::string::npos) error_.erase(0, close + 2);
    }
    return false;
  }
  bool DepthExceeded() const { return depthExceeded_; }
  const std::string& Error() const { return error_; }
  size_t ErrorPosition() const { return errorPosition_; }

 protected:
  explicit JsonSaxFaults(size_t maxDepth) : maxDepth_(maxDepth) {}
  // For the handlers that keep no stack of their own: one more level, or
  // false past the limit.
  bool OpenLevel() {
    if (depth_ >= maxDepth_) {
      depthExceeded_ = true;
      return false;
    }
    ++depth_;
    return true;
  }
  void CloseLevel() { --depth_; }

  size_t maxDepth_;
  bool depthExceeded_ = false;

 private:
  size_t depth_ = 0;
  std::string error_;
  size_t errorPosition_ = 0;
};

// Takes every event: reading with it only finds the fault of a text.
class JsonSaxFaultFinder : public JsonSaxFaults {
 public:
  using json = nlohmann::json;
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(json::number_integer_t) { return true; }
  bool number_unsigned(json::number_unsigned_t) { return true; }
  bool number_float(json::number_float_t, const json::string_t&) { return true; }
  bool string(json::string_t&) { return true; }
  bool binary(json::binary_t&) { return false; }
  bool start_object(std::size_t) { return OpenLevel(); }
  bool key(json::string_t&) { return true; }
  bool end_object() { return CloseLevel(), true; }
  bool start_array(std::size_t) { return OpenLevel(); }
  bool end_array() { return CloseLevel(), true; }
  explicit JsonSaxFaultFinder(size_t maxDepth) : JsonSaxFaults(maxDepth) {}
};

// Builds the value tree from the parser's events, each value made in its
// place. It keeps a pointer to each open container; those stay valid because
// a container only grows while it is the innermost open one, and none of its
// closed elements is pointed to.
class JsonSaxBuilder : public JsonSaxFaults {
 public:
  using json = nlohmann::json;

  explicit JsonSaxBuilder(size_t maxDepth) : JsonSaxFaults(maxDepth) { stack_.reserve(std::min<size_t>(maxDepth, 64)); }

  bool null() { return Slot(), true; }
  bool boolean(bool value) { return Slot().value_.emplace<bool>(value), true; }
  bool number_integer(json::number_integer_t value) {
    return SetNumber(JsonValue::IntegerText(static_cast<int64_t>(value)));
  }
  bool number_unsigned(json::number_unsigned_t value) {
    return SetNumber(JsonValue::IntegerText(static_cast<uint64_t>(value)));
  }
  bool number_float(json::number_float_t, const json::string_t& text) { return SetNumber(text); }
  // From the quick reader: a whole number whose text is its shortest form.
  bool whole_number_text(std::string_view text) { return SetNumber(std::string(text)); }
  bool string(json::string_t& text) { return Slot().value_.emplace<std::string>(std::move(text)), true; }
  bool binary(json::binary_t&) { return false; }  // not produced by JSON text

  bool start_object(std::size_t) {
    if (!Deeper()) return false;
    stack_.push_back({nullptr, &Slot().value_.emplace<JsonObject>()});
    return true;
  }
  bool key(json::string_t& key) {
    JsonObject& members = *stack_.back().members;
    // Records mostly have a few members: skip the first steps of growing.
    if (members.empty()) members.reserve(4);
    members.emplace_back().key = std::move(key);
    return true;
  }
  bool end_object() {
    RemoveDuplicateKeys(*stack_.back().members);
    stack_.pop_back();
    return true;
  }
  bool start_array(std::size_t) {
    if (!Deeper()) return false;
    stack_.push_back({&Slot().value_.emplace<JsonArray>(), nullptr});
    return true;
  }
  bool end_array() {
    stack_.pop_back();
    return true;
  }

  JsonValue& Root() { return root_; }

 private:
  // One open container: an array's elements or an object's members.
  struct Open {
    JsonArray* items;
    JsonObject* members;
  };

  // Where the next value goes, still null: the root, a new last element of
  // the open array, or the value of the key just read.
  JsonValue& Slot() {
    if (stack_.empty()) return root_;
    const Open& top = stack_.back();
    if (top.items) {
      // Most arrays are short rows (a rectangle, a few levels): skip the
      // first steps of growing, as for members.
      if (top.items->empty()) top.items->reserve(4);
      return top.items->emplace_back();
    }
    return top.members->back().value;
  }

  bool SetNumber(std::string text) {
    Slot().value_.emplace<JsonValue::Number>(JsonValue::Number{std::move(text)});
    return true;
  }

  bool Deeper() {
    if (stack_.size() < maxDepth_) return true;
    depthExceeded_ = true;
    return false;
  }

  // Most keys differ in length or first letter: those need no full compare.
  static bool SameKey(const std::string& a, const std::string& b) {
    return a.size() == b.size() && (a.empty() || a.front() == b.front()) && a == b;
  }

  // A key given twice keeps its first place and its last value.
  static void RemoveDuplicateKeys(JsonObject& members) {
    const size_t n = members.size();
    if (n < 2) return;
    bool duplicate = false;
    if (n <= 16) {
      for (size_t i = 1; i < n && !duplicate; ++i)
        for (size_t j = 0; j < i; ++j)
          if (SameKey(members[i].key, members[j].key)) {
            duplicate = true;
            break;
          }
    } else {
      std::unordered_map<std::string_view, size_t> seen;
      seen.reserve(n);
      for (const JsonMember& member : members)
        if (!seen.emplace(member.key, 0).second) {
          duplicate = true;
          break;
        }
    }
    if (!duplicate) return;
    JsonObject kept;
    kept.reserve(n);  // no reallocation: the map below points into kept's keys
    std::unordered_map<std::string_view, size_t> place;
    for (JsonMember& member : members) {
      auto found = place.find(member.key);
      if (found != place.end()) {
        kept[found->second].value = std::move(member.value);
      } else {
        kept.push_back(std::move(member));
        place.emplace(kept.back().key, kept.size() - 1);
      }
    }
    members = std::move(kept);
  }

  JsonValue root_;
  std::vector<Open> stack_;
};

// Hands the parser's events on to a JsonEvents, numbers as the text a
// JsonValue keeps for them.
class JsonSaxForwarder : public JsonSaxFaults {
 public:
  using json = nlohmann::json;

  JsonSaxForwarder(JsonEvents& events, size_t maxDepth) : JsonSaxFaults(maxDepth), events_(events) {}

  bool null() { return Go(events_.Null()); }
  bool boolean(bool value) { return Go(events_.Bool(value)); }
  bool number_integer(json::number_integer_t value) {
    return Go(events_.Number(JsonValue::IntegerText(static_cast<int64_t>(value))));
  }
  bool number_unsigned(json::number_unsigned_t value) {
    return Go(events_.Number(JsonValue::IntegerText(static_cast<uint64_t>(value))));
  }
  bool number_float(json::number_float_t, const json::string_t& text) { return Go(events_.Number(text)); }
  bool whole_number_text(std::string_view text) { return Go(events_.Number(text)); }
  bool string(json::string_t& text) { return Go(events_.String(text)); }
  bool binary(json::binary_t&) { return false; }
  bool start_object(std::size_t) { return OpenLevel() && Go(events_.BeginObject()); }
  bool key(json::string_t& key) { return Go(events_.Key(key)); }
  bool end_object() {
    CloseLevel();
    return Go(events_.EndObject());
  }
  bool start_array(std::size_t) { return OpenLevel() && Go(events_.BeginArray()); }
  bool end_array() {
    CloseLevel();
    return Go(events_.EndArray());
  }

  bool Stopped() const { return stopped_; }

 private:
  bool Go(bool goOn) {
    if (!goOn) stopped_ = true;
    return goOn;
  }
  JsonEvents& events_;
  bool stopped_ = false;
};

namespace {

int Hex4(std::string_view text, size_t at) {
  if (at + 4 > text.size()) return -1;
  int value = 0;
  for (size_t k = 0; k < 4; ++k) {
    char c = text[at + k];
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

// The parser refuses an escaped surrogate without its partner; we read it as
// U+FFFD instead, by rewriting its four digits to "fffd" in a copy of the
// text. The length stays the same, so error positions are unchanged.
// Returns false (and leaves `fixed` alone) when there is nothing to rewrite.
bool ReplaceLoneSurrogates(std::string_view text, std::string& fixed) {
  bool rewritten = false;
  auto rewrite = [&](size_t digitsAt) {
    if (!rewritten) fixed.assign(text);
    rewritten = true;
    std::memcpy(fixed.data() + digitsAt, "fffd", 4);
  };
  size_t i = text.find('\\');
  while (i != std::string_view::npos && i + 1 < text.size()) {
    if (text[i + 1] != 'u') {
      i = text.find('\\', i + 2);  // skips the escaped character, "\\" included
      continue;
    }
    int unit = Hex4(text, i + 2);
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      bool paired = i + 12 <= text.size() && text[i + 6] == '\\' && text[i + 7] == 'u' &&
                    Hex4(text, i + 8) >= 0xDC00 && Hex4(text, i + 8) <= 0xDFFF;
      if (paired) {
        i = text.find('\\', i + 12);
        continue;
      }
      rewrite(i + 2);
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      rewrite(i + 2);
    }
    i = text.find('\\', i + 2);
  }
  return rewritten;
}

// Where the nesting first goes past the limit, as bytes read, with its line
// and column. Only called once the parser stopped there, so the text up to
// that point is well-formed.
size_t DepthFaultPosition(std::string_view text, size_t maxDepth, size_t& line, size_t& column) {
  size_t depth = 0;
  bool inString = false;
  line = 1;
  size_t lineStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '\n') {
      ++line;
      lineStart = i + 1;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) {
        column = i - lineStart + 1;
        return i + 1;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  column = text.size() - lineStart;
  return text.size();
}

// Runs the library parser over `text` with `sax`, filling in why and where
// it failed. Returns whether the read went to the end.
template <class Sax>
bool RunSax(std::string_view text, const JsonReadOptions& options, Sax& sax, std::string& error,
            size_t& errorPosition) {
  try {
    if (nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &sax)) return true;
    if (sax.DepthExceeded()) {
      size_t line = 0, column = 0;
      errorPosition = DepthFaultPosition(text, options.maxDepth, line, column);
      error = "nesting deeper than " + std::to_string(options.maxDepth) + " levels at line " +
              std::to_string(line) + ", column " + std::to_string(column);
    } else {
      // The parser counts the end of the text as one more character read.
      errorPosition = std::min(sax.ErrorPosition(), text.size());
      error = sax.Error().empty() ? "malformed JSON" : sax.Error();
      // Range errors ("number overflow parsing '1e400'") come without a place.
      if (error.find("at line ") == std::string::npos) error += " at byte " + std::to_string(errorPosition);
    }
  } catch (const std::bad_alloc&) {
    errorPosition = 0;
    error = "out of memory while reading JSON";
  } catch (const std::exception& ex) {
    errorPosition = 0;
    error = std::string("could not read JSON: ") + ex.what();
  }
  return false;
}

}  // namespace

// Every text is read by the quick reader first; one it refuses is read
// again by the library parser, which says why (or, should the two ever
// disagree, reads it all the same).
JsonReadResult JsonReader::Parse(std::string_view text, const JsonReadOptions& options) {
  JsonReadResult result;
  try {
    std::string fixed;
    if (ReplaceLoneSurrogates(text, fixed)) text = fixed;
    {
      JsonSaxBuilder quick(options.maxDepth);
      if (JsonDetail::JsonQuickReader(text, options.maxDepth, quick).Run() == JsonDetail::QuickReadEnd::Done) {
        result.ok = true;
        result.value = std::move(quick.Root());
        return result;
      }
    }
    JsonSaxBuilder builder(options.maxDepth);
    if (RunSax(text, options, builder, result.error, result.errorPosition)) {
      result.ok = true;
      result.value = std::move(builder.Root());
    }
  } catch (const std::bad_alloc&) {
    result = JsonReadResult{};
    result.error = "out of memory while reading JSON";
  }
  return result;
}

JsonScanResult JsonReader::Scan(std::string_view text, JsonEvents& events, const JsonReadOptions& options) {
  JsonScanResult result;
  try {
    std::string fixed;
    if (ReplaceLoneSurrogates(text, fixed)) text = fixed;
    JsonSaxForwarder forwarder(events, options.maxDepth);
    switch (JsonDetail::JsonQuickReader(text, options.maxDepth, forwarder).Run()) {
      case JsonDetail::QuickReadEnd::Done: result.ok = true; return result;
      case JsonDetail::QuickReadEnd::Stopped:
        result.stopped = true;
        result.error = "stopped by its reader";
        return result;
      case JsonDetail::QuickReadEnd::Fault: break;
    }
    // The events so far have been given; the library parser only finds
    // the fault.
    JsonSaxFaultFinder finder(options.maxDepth);
    if (RunSax(text, options, finder, result.error, result.errorPosition))
      result.error = "refused by the quick reader though well-formed";
  } catch (const std::bad_alloc&) {
    result = JsonScanResult{};
    result.error = "out of memory while reading JSON";
  }
  return result;
}

}  // namespace Engine

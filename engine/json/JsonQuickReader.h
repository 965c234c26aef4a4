#pragma once
// A quick strict reader of JSON text for JsonReader: it accepts exactly the
// texts the library parser accepts and hands the same events to the same
// SAX handlers, but reads strings and numbers in runs instead of a character
// at a time. It does not say why a text is refused: at the first fault it
// stops, and JsonReader asks the library parser, whose reasons and
// positions are the ones reported.
// Internal to engine/json.

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine::JsonDetail {

enum class QuickReadEnd { Done, Fault, Stopped };

// Sax has the library's handler members (null, boolean, number_integer,
// number_unsigned, number_float, string, start_object, key, end_object,
// start_array, end_array), and may have whole_number_text(string_view).
// The bytes a string holds as they are: printable ASCII but the quote and
// the backslash.
inline constexpr auto kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

template <class Sax>
class JsonQuickReader {
 public:
  JsonQuickReader(std::string_view text, size_t maxDepth, Sax& sax)
      : p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth), sax_(sax) {}

  QuickReadEnd Run() {
    // The library skips a byte order mark at the start.
    if (end_ - p_ >= 3 && std::string_view(p_, 3) == "\xEF\xBB\xBF") p_ += 3;
    SkipSpace();
    if (!Value()) return end_state_;
    SkipSpace();
    // The library takes a NUL byte after the value as the end of the text.
    return p_ == end_ || *p_ == '\0' ? QuickReadEnd::Done : QuickReadEnd::Fault;
  }

 private:
  bool Fail() {
    end_state_ = QuickReadEnd::Fault;
    return false;
  }
  bool Emit(bool goOn) {
    if (!goOn) end_state_ = QuickReadEnd::Stopped;
    return goOn;
  }

  void SkipSpace() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool Literal(std::string_view word) {
    if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return Fail();
    p_ += word.size();
    return true;
  }

  bool Value() {
    if (p_ == end_) return Fail();
    switch (*p_) {
      case '{': return Object();
      case '[': return Array();
      case '"': return String(text_) && Emit(sax_.string(text_));
      case 't': return Literal("true") && Emit(sax_.boolean(true));
      case 'f': return Literal("false") && Emit(sax_.boolean(false));
      case 'n': return Literal("null") && Emit(sax_.null());
      default: return Number();
    }
  }

  // The same limit as the handlers': the container past it is refused.
  bool Open() {
    if (depth_ >= maxDepth_) return Fail();
    ++depth_;
    ++p_;
    SkipSpace();
    return true;
  }

  // After an element: a comma and more (`more`), or the container's close.
  bool NextOrClose(char close, bool& more) {
    SkipSpace();
    if (p_ == end_) return Fail();
    more = *p_ == ',';
    if (!more && *p_ != close) return Fail();
    ++p_;
    if (more)
      SkipSpace();
    else
      --depth_;
    return true;
  }

  bool Object() {
    if (!Open() || !Emit(sax_.start_object(static_cast<std::size_t>(-1)))) return false;
    if (p_ < end_ && *p_ == '}') {
      ++p_;
      --depth_;
      return Emit(sax_.end_object());
    }
    for (;;) {
      if (p_ == end_ || *p_ != '"') return Fail();
      if (!String(key_) || !Emit(sax_.key(key_))) return false;
      SkipSpace();
      if (p_ == end_ || *p_ != ':') return Fail();
      ++p_;
      SkipSpace();
      if (!Value()) return false;
      bool more = false;
      if (!NextOrClose('}', more)) return false;
      if (!more) return Emit(sax_.end_object());
    }
  }

  bool Array() {
    if (!Open() || !Emit(sax_.start_array(static_cast<std::size_t>(-1)))) return false;
    if (p_ < end_ && *p_ == ']') {
      ++p_;
      --depth_;
      return Emit(sax_.end_array());
    }
    for (;;) {
      if (!Value()) return false;
      bool more = false;
      if (!NextOrClose(']', more)) return false;
      if (!more) return Emit(sax_.end_array());
    }
  }

  static bool Continuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

  // The length of the well-formed UTF-8 sequence at p_ (RFC 3629: no
  // overlong forms, no surrogates, nothing past U+10FFFF); 0 when it is not.
  size_t Utf8Length() const {
    const auto* s = reinterpret_cast<const unsigned char*>(p_);
    const size_t left = static_cast<size_t>(end_ - p_);
    const unsigned char c = s[0];
    if (c >= 0xC2 && c <= 0xDF) return left >= 2 && Continuation(s[1]) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
      if (left < 3 || !Continuation(s[2])) return 0;
      const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
      return s[1] >= lo && s[1] <= hi ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
      if (left < 4 || !Continuation(s[2]) || !Continuation(s[3])) return 0;
      const unsigned char lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
      return s[1] >= lo && s[1] <= hi ? 4 : 0;
    }
    return 0;
  }

  static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
  // Four hex digits at p_, or -1.
  int Hex4() {
    if (end_ - p_ < 4) return -1;
    int value = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexDigit(p_[i]);
      if (digit < 0) return -1;
      value = value * 16 + digit;
    }
    p_ += 4;
    return value;
  }

  static void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // p_ just past the backslash.
  bool Escape(std::string& out) {
    if (p_ == end_) return Fail();
    const char c = *p_++;
    switch (c) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return Fail();
    }
    const int unit = Hex4();
    if (unit < 0) return Fail();
    uint32_t code = static_cast<uint32_t>(unit);
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return Fail();
      p_ += 2;
      const int low = Hex4();
      if (low < 0xDC00 || low > 0xDFFF) return Fail();
      code = 0x10000 + ((code - 0xD800) << 10) + static_cast<uint32_t>(low - 0xDC00);
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      return Fail();
    }
    AppendUtf8(out, code);
    return true;
  }

  // p_ on the opening quote; out gets the decoded text.
  bool String(std::string& out) {
    ++p_;
    out.clear();
    for (;;) {
      const char* run = p_;
      for (;;) {
        while (p_ < end_ && kPlain[static_cast<unsigned char>(*p_)]) ++p_;
        if (p_ == end_ || static_cast<unsigned char>(*p_) < 0x80) break;
        const size_t length = Utf8Length();
        if (length == 0) return Fail();
        p_ += length;
      }
      out.append(run, static_cast<size_t>(p_ - run));
      if (p_ == end_ || static_cast<unsigned char>(*p_) < 0x20) return Fail();
      if (*p_ == '"') {
        ++p_;
        return true;
      }
      ++p_;  // the backslash
      if (!Escape(out)) return false;
    }
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  bool Number() {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_) return Fail();
    if (*p_ == '0') {
      ++p_;
    } else if (Digit(*p_)) {
      while (p_ < end_ && Digit(*p_)) ++p_;
    } else {
      return Fail();
    }
    bool whole = true;
    if (p_ < end_ && *p_ == '.') {
      whole = false;
      ++p_;
      if (p_ == end_ || !Digit(*p_)) return Fail();
      while (p_ < end_ && Digit(*p_)) ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      whole = false;
      ++p_;
      if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !Digit(*p_)) return Fail();
      while (p_ < end_ && Digit(*p_)) ++p_;
    }
    if (whole) {
      // A handler that keeps the number's text takes its own when that is
      // already the shortest form (all but "-0") and surely in range (18
      // digits at most), without reading it into a number and back.
      if constexpr (requires { sax_.whole_number_text(std::string_view{}); }) {
        const auto digits = p_ - start - (negative ? 1 : 0);
        if (digits <= 18 && !(negative && start[1] == '0'))
          return Emit(sax_.whole_number_text(std::string_view(start, static_cast<size_t>(p_ - start))));
      }
      // As the library: a whole number out of the 64-bit ranges reads as a
      // floating-point one.
      if (negative) {
        int64_t value = 0;
        const auto [at, error] = std::from_chars(start, p_, value);
        if (error == std::errc() && at == p_) return Emit(sax_.number_integer(value));
      } else {
        uint64_t value = 0;
        const auto [at, error] = std::from_chars(start, p_, value);
        if (error == std::errc() && at == p_) return Emit(sax_.number_unsigned(value));
      }
    }
    numberText_.assign(start, p_);
    double value = 0;
    const auto [at, error] = std::from_chars(start, p_, value);
    if (error == std::errc::result_out_of_range) {
      // Too small reads as the nearest value, as in the library; too large
      // is refused there.
      char* stop = nullptr;
      errno = 0;
      value = std::strtod(numberText_.c_str(), &stop);
      if (!std::isfinite(value)) return Fail();
    } else if (error != std::errc() || at != p_) {
      return Fail();
    }
    return Emit(sax_.number_float(value, numberText_));
  }

  const char* p_;
  const char* end_;
  size_t maxDepth_;
  size_t depth_ = 0;
  Sax& sax_;
  QuickReadEnd end_state_ = QuickReadEnd::Fault;
  std::string text_;
  std::string key_;
  std::string numberText_;
};

}  // namespace Engine::JsonDetail

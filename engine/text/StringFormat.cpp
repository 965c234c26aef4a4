/*
 * Expands composite format strings, where items such as {0,-8:0.00} name an argument, an optional
 * width and an optional item format. One forward pass copies literal text, parses an item, appends
 * the argument and repeats until the format ends. Plain integers are written digit by digit into
 * the output; other arguments go through their own ToText and are then padded. A malformed item or
 * a missing argument raises FormatError.
 */
#include "engine/text/StringFormat.h"

#include <cstdint>
#include <type_traits>
#include <variant>

#include "engine/text/Utf8.h"

namespace Engine {
namespace {

// The first value refused, so 999999 is the largest accepted. It is compared after each digit,
// which keeps the int far from overflow.
constexpr int kMaxIndexOrWidth = 1000000;

// The position is a zero-based byte offset into the format. Since this never returns, the parser
// can go on after a check as if it had passed.
[[noreturn]] void Malformed(std::string_view format, size_t pos, const char* what) {
  throw FormatError("malformed format \"" + std::string(format) + "\" at position " + std::to_string(pos) + ": " +
                    what);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An integer with no item format or one of zeros only ("0", "00") is written
// straight into out: the minus sign, then the digits padded with zeros to
// the format's length. False for every other argument.
bool AppendPlainInteger(std::string& out, const FormatArg& arg, std::string_view itemFormat, size_t width,
                        bool leftAlign) {
  // An empty item format passes this test too. A false result is returned before anything is
  // appended, so the caller can still format the argument another way.
  if (itemFormat.find_first_not_of('0') != std::string_view::npos) return false;
  bool negative = false;
  uint64_t magnitude = 0;
  const bool integer = std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
          negative = v < 0;
          // Through unsigned arithmetic, so the smallest value has a magnitude too.
          magnitude = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
          return true;
        } else if constexpr (std::is_same_v<T, uint32_t> || std::is_same_v<T, uint64_t>) {
          magnitude = v;
          return true;
        } else {
          return false;
        }
      },
      arg.Get());
  if (!integer) return false;
  // Twenty digits hold the largest uint64_t, 18446744073709551615.
  char digits[20];
  size_t count = 0;
  // Digits come out lowest first and are written back in reverse below; the loop runs at least
  // once so that zero gives "0".
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  // The sign does not count towards the zeros, but it does count towards the width: -7 with "000"
  // and width 6 has two zeros, length 4 and two blanks, giving "  -007".
  const size_t zeros = itemFormat.size() > count ? itemFormat.size() - count : 0;
  const size_t length = (negative ? 1 : 0) + zeros + count;
  const size_t pad = width > length ? width - length : 0;
  if (!leftAlign) out.append(pad, ' ');
  if (negative) out += '-';
  out.append(zeros, '0');
  while (count > 0) out += digits[--count];
  if (leftAlign) out.append(pad, ' ');
  return true;
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args, const NumberCulture& culture) {
  std::string out;
  // Sixteen bytes per argument is only an estimate; the string grows if the text is longer.
  out.reserve(format.size() + 16 * args.size());
  AppendFormatList(out, format, args, culture);
  return out;
}

// Adds to what out already holds. If an item raises FormatError, the text appended before it stays
// in out. The format must not be a view into out, since appending can move its buffer.
void AppendFormatList(std::string& out, std::string_view format, std::span<const FormatArg> args,
                      const NumberCulture& culture) {
  const size_t len = format.size();
  size_t pos = 0;
  while (true) {
    // Literal text up to the next format item.
    while (pos < len) {
      const char ch = format[pos++];
      // A doubled brace skips its second character and falls through to append one, so "{{0}}"
      // gives the literal "{0}".
      if (ch == '}') {
        if (pos < len && format[pos] == '}') pos++;
        else Malformed(format, pos - 1, "'}' without an opening '{' (write \"}}\" for a literal brace)");
      } else if (ch == '{') {
        if (pos < len && format[pos] == '{') {
          pos++;
        } else {
          // Steps back so that pos rests on the '{' that opens the item.
          pos--;
          break;
        }
      }
      out += ch;
    }
    if (pos >= len) break;

    const size_t itemStart = pos;
    pos++;  // the '{'
    if (pos >= len || !IsDigit(format[pos])) Malformed(format, itemStart, "a format item must start with an argument index");
    int index = 0;
    while (pos < len && IsDigit(format[pos])) {
      index = index * 10 + (format[pos++] - '0');
      if (index >= kMaxIndexOrWidth) Malformed(format, itemStart, "argument index too large");
    }
    while (pos < len && format[pos] == ' ') pos++;

    bool leftAlign = false;
    int width = 0;
    if (pos < len && format[pos] == ',') {
      pos++;
      while (pos < len && format[pos] == ' ') pos++;
      // A minus sign only selects left alignment; the width itself is kept positive.
      if (pos < len && format[pos] == '-') {
        leftAlign = true;
        pos++;
      }
      if (pos >= len || !IsDigit(format[pos])) Malformed(format, itemStart, "alignment must be a whole number");
      while (pos < len && IsDigit(format[pos])) {
        width = width * 10 + (format[pos++] - '0');
        if (width >= kMaxIndexOrWidth) Malformed(format, itemStart, "alignment too large");
      }
      while (pos < len && format[pos] == ' ') pos++;
    }

    // The item format stays a view of the format unless it holds escaped
    // braces, which only a copy can drop.
    std::string_view itemFormat;
    std::string unescaped;
    if (pos < len && format[pos] == ':') {
      pos++;
      const size_t formatStart = pos;
      bool escaped = false;
      while (true) {
        if (pos >= len) Malformed(format, itemStart, "format item is not closed");
        const size_t at = pos;
        const char ch = format[pos++];
        if (ch == '{' || ch == '}') {
          // Pairs are matched before a closing brace, so "{0:0}}}" has the item format "0}" and is
          // closed by the third brace.
          if (pos < len && format[pos] == ch) {
            // Only the first escape copies the text before it; from then on each character is
            // added one by one below.
            if (!escaped) unescaped.assign(format.substr(formatStart, at - formatStart));
            escaped = true;
            pos++;
          } else if (ch == '{') {
            Malformed(format, at, "'{' inside an item format (write \"{{\")");
          } else {
            // The closing brace is left for the common check after the item.
            pos--;
            break;
          }
        }
        if (escaped) unescaped += ch;
      }
      // The view into unescaped is valid only within this pass of the loop, which is where it is
      // used.
      itemFormat = escaped ? std::string_view(unescaped) : format.substr(formatStart, pos - formatStart);
    }
    if (pos >= len || format[pos] != '}') Malformed(format, itemStart, "format item is not closed");
    pos++;

    // Checked once the whole item has parsed, so a malformed item is reported ahead of a missing
    // argument. Arguments that no item refers to raise nothing.
    if (static_cast<size_t>(index) >= args.size())
      throw FormatError("format \"" + std::string(format) + "\" refers to argument {" + std::to_string(index) +
                        "} but " + std::to_string(args.size()) + " were given");

    const FormatArg& arg = args[static_cast<size_t>(index)];
    if (AppendPlainInteger(out, arg, itemFormat, static_cast<size_t>(width), leftAlign)) continue;
    const std::string text = arg.ToText(itemFormat, culture);
    // Width counts code points, not bytes: a two-byte "é" in a width of 3 gets two blanks. Text
    // longer than the width is never cut.
    const size_t length = CodePointCount(text);
    const size_t pad = static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
    if (!leftAlign) out.append(pad, ' ');
    out += text;
    if (leftAlign) out.append(pad, ' ');
  }
}

}  // namespace Engine

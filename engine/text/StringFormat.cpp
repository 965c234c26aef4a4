#include "engine/text/StringFormat.h"

#include "engine/text/Utf8.h"

namespace Engine {
namespace {

constexpr int kMaxIndexOrWidth = 1000000;

[[noreturn]] void Malformed(std::string_view format, size_t pos, const char* what) {
  throw FormatError("malformed format \"" + std::string(format) + "\" at position " + std::to_string(pos) + ": " +
                    what);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args, const NumberCulture& culture) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  const size_t len = format.size();
  size_t pos = 0;
  while (true) {
    // Literal text up to the next format item.
    while (pos < len) {
      const char ch = format[pos++];
      if (ch == '}') {
        if (pos < len && format[pos] == '}') pos++;
        else Malformed(format, pos - 1, "'}' without an opening '{' (write \"}}\" for a literal brace)");
      } else if (ch == '{') {
        if (pos < len && format[pos] == '{') {
          pos++;
        } else {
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

    std::string itemFormat;
    if (pos < len && format[pos] == ':') {
      pos++;
      while (true) {
        if (pos >= len) Malformed(format, itemStart, "format item is not closed");
        const char ch = format[pos++];
        if (ch == '{') {
          if (pos < len && format[pos] == '{') pos++;
          else Malformed(format, pos - 1, "'{' inside an item format (write \"{{\")");
        } else if (ch == '}') {
          if (pos < len && format[pos] == '}') {
            pos++;
          } else {
            pos--;
            break;
          }
        }
        itemFormat += ch;
      }
    }
    if (pos >= len || format[pos] != '}') Malformed(format, itemStart, "format item is not closed");
    pos++;

    if (static_cast<size_t>(index) >= args.size())
      throw FormatError("format \"" + std::string(format) + "\" refers to argument {" + std::to_string(index) +
                        "} but " + std::to_string(args.size()) + " were given");

    const std::string text = args[static_cast<size_t>(index)].ToText(itemFormat, culture);
    const size_t length = CodePointCount(text);
    const size_t pad = static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
    if (!leftAlign) out.append(pad, ' ');
    out += text;
    if (leftAlign) out.append(pad, ' ');
  }
  return out;
}

}  // namespace Engine

#include "core/logging/MessageArgs.h"

#include <cstdlib>

namespace Orvandel {

std::string FormatComposite(std::string_view format, std::span<const MessageArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '{') {
      if (i + 1 < format.size() && format[i + 1] == '{') {
        out += '{';
        i += 2;
        continue;
      }
      const size_t close = format.find('}', i);
      if (close == std::string_view::npos) {
        out.append(format.substr(i));
        break;
      }
      std::string_view item = format.substr(i + 1, close - i - 1);
      std::string_view specifier;
      if (size_t colon = item.find(':'); colon != std::string_view::npos) {
        specifier = item.substr(colon + 1);
        item = item.substr(0, colon);
      }
      int alignment = 0;
      bool hasAlignment = false;
      if (size_t comma = item.find(','); comma != std::string_view::npos) {
        std::string align(item.substr(comma + 1));
        char* end = nullptr;
        long a = std::strtol(align.c_str(), &end, 10);
        if (end && *end == '\0' && !align.empty() && a > -1000 && a < 1000) {
          alignment = static_cast<int>(a);
          hasAlignment = true;
        }
        item = item.substr(0, comma);
      }
      size_t index = 0;
      bool valid = !item.empty() && item.size() < 6;
      for (char d : item) {
        if (d < '0' || d > '9') valid = false;
        else index = index * 10 + static_cast<size_t>(d - '0');
      }
      if (!valid || index >= args.size()) {
        out.append(format.substr(i, close - i + 1));
        i = close + 1;
        continue;
      }
      std::string text = args[index].ToText(specifier);
      if (hasAlignment) {
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width) {
          if (alignment > 0) text.insert(0, width - text.size(), ' ');
          else text.append(width - text.size(), ' ');
        }
      }
      out += text;
      i = close + 1;
      continue;
    }
    if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out += '}';
      i += 2;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

std::string MessageArgs::GetMessage() const {
  switch (argsCount) {
    case 1: {
      const MessageArg a[] = {first};
      return FormatComposite(format, a);
    }
    case 2: {
      const MessageArg a[] = {first, second};
      return FormatComposite(format, a);
    }
    case 3: {
      const MessageArg a[] = {first, second, third};
      return FormatComposite(format, a);
    }
    case ArrayCount:
      return FormatComposite(format, parameters);
    default:
      return std::string(format);
  }
}

}  // namespace Orvandel

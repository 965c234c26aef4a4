#include "core/logging/MessageArgs.h"

#include <algorithm>
#include <cstdlib>

namespace Orvandel {

std::string FormatComposite(std::string_view format, std::span<const MessageArg> args) {
  std::string out;
  AppendComposite(out, format, args);
  return out;
}

void AppendComposite(std::string& out, std::string_view format, std::span<const MessageArg> args) {
  out.reserve(out.size() + format.size() + 16 * args.size());
  size_t i = 0;
  while (i < format.size()) {
    // Plain text up to the next brace goes in at once.
    const size_t brace = std::min({format.find('{', i), format.find('}', i), format.size()});
    if (brace > i) {
      out.append(format.substr(i, brace - i));
      i = brace;
      if (i == format.size()) break;
    }
    const char c = format[i];
    if (c == '{') {
      if (i + 1 < format.size() && format[i + 1] == '{') {
        out += '{';
        i += 2;
        continue;
      }
      // Items are a few characters long: plain scans beat library searches here.
      size_t close = i + 1;
      while (close < format.size() && format[close] != '}') ++close;
      if (close == format.size()) {
        out.append(format.substr(i));
        break;
      }
      std::string_view item = format.substr(i + 1, close - i - 1);
      std::string_view specifier;
      size_t colon = 0;
      while (colon < item.size() && item[colon] != ':') ++colon;
      if (colon < item.size()) {
        specifier = item.substr(colon + 1);
        item = item.substr(0, colon);
      }
      int alignment = 0;
      bool hasAlignment = false;
      size_t comma = 0;
      while (comma < item.size() && item[comma] != ',') ++comma;
      if (comma < item.size()) {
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
      const size_t start = out.size();
      args[index].AppendTo(out, specifier);
      if (hasAlignment) {
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        const size_t length = out.size() - start;
        if (length < width) {
          if (alignment > 0) out.insert(start, width - length, ' ');
          else out.append(width - length, ' ');
        }
      }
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
}

std::string MessageArgs::GetMessage() const {
  std::string out;
  AppendMessage(out);
  return out;
}

void MessageArgs::AppendMessage(std::string& out) const {
  switch (argsCount) {
    case 1: {
      const MessageArg a[] = {first};
      return AppendComposite(out, format, a);
    }
    case 2: {
      const MessageArg a[] = {first, second};
      return AppendComposite(out, format, a);
    }
    case 3: {
      const MessageArg a[] = {first, second, third};
      return AppendComposite(out, format, a);
    }
    case ArrayCount:
      return AppendComposite(out, format, parameters);
    default:
      out += format;
  }
}

}  // namespace Orvandel

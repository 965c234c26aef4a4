#include "core/logging/MessageArgs.h"

#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Orvandel {
namespace {

// The first brace at or after `i`, or the end. Literal runs are most of a
// format, so they are scanned sixteen bytes at a time where the processor
// allows it.
size_t NextBrace(std::string_view format, size_t i) {
  const char* const begin = format.data();
  const char* p = begin + i;
  const char* const end = begin + format.size();
#if defined(__SSE2__)
  if (format.size() >= 16) {
    const __m128i open = _mm_set1_epi8('{');
    const __m128i close = _mm_set1_epi8('}');
    auto braces = [&](const char* at) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
      return static_cast<unsigned>(
          _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, open), _mm_cmpeq_epi8(chunk, close))));
    };
    for (; end - p >= 16; p += 16) {
      if (const unsigned mask = braces(p)) return static_cast<size_t>(p - begin) + __builtin_ctz(mask);
    }
    if (p == end) return format.size();
    // The last sixteen bytes of the format, less those already scanned.
    const auto seen = static_cast<unsigned>(16 - (end - p));
    if (const unsigned mask = braces(end - 16) >> seen) return static_cast<size_t>(p - begin) + __builtin_ctz(mask);
    return format.size();
  }
#endif
  while (p < end && *p != '{' && *p != '}') ++p;
  return static_cast<size_t>(p - begin);
}

// An alignment as strtol reads it (leading blanks and a sign allowed, nothing
// after the digits), within (-1000, 1000).
bool ParseAlignment(std::string_view text, int& alignment) {
  if (text.empty()) return false;
  char small[32];
  std::string large;
  const char* digits = small;
  if (text.size() < sizeof small) {
    std::memcpy(small, text.data(), text.size());
    small[text.size()] = '\0';
  } else {
    large.assign(text);
    digits = large.c_str();
  }
  char* end = nullptr;
  const long a = std::strtol(digits, &end, 10);
  if (!end || *end != '\0' || a <= -1000 || a >= 1000) return false;
  alignment = static_cast<int>(a);
  return true;
}

}  // namespace

std::string FormatComposite(std::string_view format, std::span<const MessageArg> args) {
  std::string out;
  AppendComposite(out, format, args);
  return out;
}

void AppendComposite(std::string& out, std::string_view format, std::span<const MessageArg> args) {
  // A buffer kept from line to line is already large enough: no call then.
  const size_t expected = out.size() + format.size() + 16 * args.size();
  if (out.capacity() < expected) out.reserve(expected);
  size_t i = 0;
  while (i < format.size()) {
    // Plain text up to the next brace goes in at once.
    const size_t brace = NextBrace(format, i);
    if (brace > i) {
      out.append(format.data() + i, brace - i);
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
      // The usual item, one digit alone, skips the general reading below.
      if (i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' && format[i + 1] <= '9') {
        const auto index = static_cast<size_t>(format[i + 1] - '0');
        if (index < args.size()) {
          args[index].AppendTo(out, {});
          i += 3;
          continue;
        }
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
        hasAlignment = ParseAlignment(item.substr(comma + 1), alignment);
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

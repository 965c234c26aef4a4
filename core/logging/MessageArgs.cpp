#include "core/logging/MessageArgs.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Orvandel {
namespace {

std::string Group(const std::string& digits) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Digits of |value| with `decimals` decimals, rounded half away from zero.
std::string Fixed(double magnitude, int decimals) {
  if (decimals > 30) decimals = 30;
  // Nudge exact halves away from zero, as the .NET formats round.
  const double scale = std::pow(10.0, decimals);
  double scaled = magnitude * scale;
  double rounded = std::floor(scaled + 0.5);
  if (!std::isfinite(rounded)) rounded = scaled;
  std::array<char, 400> buffer{};
  if (std::isfinite(scale) && std::fabs(rounded) < 1e300) {
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, rounded / scale);
  } else {
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, magnitude);
  }
  return buffer.data();
}

int Precision(std::string_view format, int fallback) {
  if (format.size() <= 1) return fallback;
  int n = 0;
  for (char c : format.substr(1)) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
    if (n > 99) return 99;
  }
  return n;
}

bool IsCustomPattern(std::string_view format) {
  if (format.empty()) return false;
  for (char c : format)
    if (c != '0' && c != '#' && c != '.' && c != ',') return false;
  return true;
}

std::string Custom(double value, std::string_view pattern) {
  const size_t dot = pattern.find('.');
  std::string_view integral = pattern.substr(0, dot);
  std::string_view fraction = dot == std::string_view::npos ? std::string_view() : pattern.substr(dot + 1);
  int minInteger = 0, minDecimals = 0, maxDecimals = 0;
  bool grouping = false;
  for (char c : integral) {
    if (c == '0') ++minInteger;
    if (c == ',') grouping = true;
  }
  for (char c : fraction) {
    if (c == '0') { ++minDecimals; ++maxDecimals; }
    if (c == '#') ++maxDecimals;
  }
  std::string text = Fixed(std::fabs(value), maxDecimals);
  std::string intPart = text.substr(0, text.find('.'));
  std::string decPart = text.find('.') == std::string::npos ? std::string() : text.substr(text.find('.') + 1);
  while (static_cast<int>(decPart.size()) > minDecimals && !decPart.empty() && decPart.back() == '0') decPart.pop_back();
  if (intPart == "0" && minInteger == 0) intPart.clear();
  while (static_cast<int>(intPart.size()) < minInteger) intPart.insert(intPart.begin(), '0');
  if (grouping) intPart = Group(intPart);
  std::string out = intPart;
  if (!decPart.empty()) out += "." + decPart;
  if (out.empty()) out = "0";
  bool zero = out.find_first_not_of("0.,") == std::string::npos;
  if (value < 0 && !zero) out.insert(out.begin(), '-');
  return out;
}

std::string Hex(uint64_t value, bool upper, int width) {
  std::array<char, 32> buffer{};
  std::snprintf(buffer.data(), buffer.size(), upper ? "%llX" : "%llx", static_cast<unsigned long long>(value));
  std::string out = buffer.data();
  while (static_cast<int>(out.size()) < width) out.insert(out.begin(), '0');
  return out;
}

std::string FormatNumber(bool negative, double magnitude, uint64_t integer, bool isInteger, bool single,
                         std::string_view format, int byteSize = 8) {
  const char kind = format.empty() ? 'G' : format[0];
  const std::string sign = negative ? "-" : "";
  switch (kind) {
    case 'D':
    case 'd': {
      if (!isInteger) break;
      int width = Precision(format, 0);
      if (width < 0) break;
      std::string digits = std::to_string(integer);
      while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), '0');
      return sign + digits;
    }
    case 'N':
    case 'n':
    case 'F':
    case 'f': {
      int decimals = Precision(format, 2);
      if (decimals < 0) break;
      std::string text = isInteger ? std::to_string(integer) + (decimals > 0 ? "." + std::string(decimals, '0') : "")
                                   : Fixed(magnitude, decimals);
      std::string intPart = text.substr(0, text.find('.'));
      std::string rest = text.find('.') == std::string::npos ? std::string() : text.substr(text.find('.'));
      if (kind == 'N' || kind == 'n') intPart = Group(intPart);
      std::string out = intPart + rest;
      bool zero = out.find_first_not_of("0.,") == std::string::npos;
      return (negative && !zero ? "-" : "") + out;
    }
    case 'X':
    case 'x': {
      if (!isInteger) break;
      int width = Precision(format, 0);
      if (width < 0) break;
      // Negative integers show their two's complement at their own width.
      uint64_t bits = negative ? 0 - integer : integer;
      if (byteSize < 8) bits &= (uint64_t{1} << (byteSize * 8)) - 1;
      return Hex(bits, kind == 'X', width);
    }
    default:
      break;
  }
  if (IsCustomPattern(format)) return Custom(negative ? -magnitude : magnitude, format);
  if (isInteger) return sign + std::to_string(integer);
  const double value = negative ? -magnitude : magnitude;
  return single ? Engine::FloatToText(static_cast<float>(value)) : Engine::DoubleToText(value);
}

}  // namespace

std::string FormatInteger(int64_t value, std::string_view format, int byteSize) {
  const bool negative = value < 0;
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return FormatNumber(negative, static_cast<double>(magnitude), magnitude, true, false, format, byteSize);
}

std::string FormatUnsigned(uint64_t value, std::string_view format) {
  return FormatNumber(false, static_cast<double>(value), value, true, false, format);
}

std::string FormatFloating(double value, bool single, std::string_view format) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return FormatNumber(std::signbit(value) && value != 0, std::fabs(value), 0, false, single, format);
}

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

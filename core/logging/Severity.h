#pragma once
// Severity flags of log entries. Every entry carries exactly one of Info,
// Warning and Error; filters are masks over them (0x7FFFFFFF: every bit).

#include <cstdint>

namespace Orvandel {

enum class Severity : int32_t {
  None = 0,
  Info = 1,
  Warning = 2,
  Error = 4,
  All = 7,
};

constexpr Severity operator|(Severity a, Severity b) {
  return static_cast<Severity>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr Severity operator&(Severity a, Severity b) {
  return static_cast<Severity>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr bool Any(Severity s) { return static_cast<int32_t>(s) != 0; }

// Every bit set: the default filter of outputs and categories.
constexpr Severity EverySeverity = static_cast<Severity>(0x7FFFFFFF);

}  // namespace Orvandel

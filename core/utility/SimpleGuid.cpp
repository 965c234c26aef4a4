#include "core/utility/SimpleGuid.h"

#include <random>

#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"

namespace Orvandel::Utility {

std::string SimpleGuid::NewGuid(int length) {
  if (length <= 0) return std::string();
  // Opened once per thread (opening it costs more than the rest); every
  // string still starts from fresh entropy.
  thread_local std::random_device device;
  std::mt19937_64 generator((static_cast<uint64_t>(device()) << 32) ^ device());
  // Uniform over 62 characters: reject the top of the range that 62 does not divide.
  constexpr uint64_t n = Chars.size();
  const uint64_t limit = std::mt19937_64::max() - (std::mt19937_64::max() % n);
  std::string out;
  out.reserve(static_cast<size_t>(length));
  while (static_cast<int>(out.size()) < length) {
    const uint64_t r = generator();
    if (r >= limit) continue;
    out += Chars[r % n];
  }
  return out;
}

std::string SimpleGuid::FirstGuid(int length) { return std::string(length > 0 ? static_cast<size_t>(length) : 0, '0'); }

std::string SimpleGuid::NextGuid(std::string_view previous, int maximumLength) {
  if (previous.empty()) return "0";
  for (char c : previous) {
    if (Chars.find(c) == std::string_view::npos) {
      Exceptions::Throw(ArgumentException("Unable to create next guid from '" + std::string(previous) +
                                              "': it holds characters outside the guid alphabet.",
                                          "previous"));
      return std::string();
    }
  }
  std::string next(previous);
  for (size_t i = next.size(); i-- > 0;) {
    if (next[i] != 'z') {
      next[i] = Chars[Chars.find(next[i]) + 1];
      for (size_t j = i + 1; j < next.size(); ++j) next[j] = '0';
      return next;
    }
  }
  if (maximumLength >= 1 && static_cast<int>(next.size()) >= maximumLength) {
    Exceptions::Throw(InvalidOperationException("Unable to create next guid within provided length."));
    return std::string();
  }
  return std::string(next.size() + 1, '0');
}

std::string SimpleGuid::NextGuidOfLength(std::string_view previous, int length) {
  if (previous.empty() || static_cast<int>(previous.size()) < length) return FirstGuid(length);
  return NextGuid(previous, length);
}

}  // namespace Orvandel::Utility

#include "sdk/providers/ExponeaProvider.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <system_error>

#include "engine/core/Time.h"
#include "engine/device/PlayerPrefs.h"

namespace PM {

namespace {

// Kept as text: a float would lose whole seconds after a few months of play.
double ReadStored() {
  const std::string text = ::Engine::PlayerPrefs::GetString(ExponeaProvider::TimeInGameKey, "");
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !(value >= 0.0)) return 0.0;
  return value;
}

void Store(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  ::Engine::PlayerPrefs::SetString(ExponeaProvider::TimeInGameKey, std::string(buffer.data(), result.ptr));
}

}  // namespace

double ExponeaProvider::GetActualTimeInGame() {
  const float now = ::Engine::Time::RealtimeSinceStartup();
  // A clock that went back (a new runtime) starts a new period.
  const double period = std::max(0.0f, now - foldedAt_);
  foldedAt_ = now;
  const double total = ReadStored() + period;
  if (period > 0.0) Store(total);
  return total;
}

}  // namespace PM

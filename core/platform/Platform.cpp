/*
 * Keeps the platform number in one atomic: Current fills it on first use and then answers from it,
 * while a reload replaces it and tells the listeners.
 */
#include "core/platform/Platform.h"

#include <atomic>
#include <cctype>
#include <charconv>

#include "engine/resources/Resources.h"

namespace Orvandel::Utility {
namespace {
// -1: nothing has been read yet.
std::atomic<int> current{-1};
}

Engine::Event<int>& Platform::platformChanged() {
  static Engine::Event<int> event;
  return event;
}

int Platform::Read() {
  const auto text = Engine::Resources::LoadText(PlatformFileResourcePath);
  if (!text) return MissingPlatformFile;
  std::string_view s = *text;
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  // from_chars accepts no leading plus, so "+3" is cut to "3" first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The number must use up the whole text: "8" gives 8, "8x" gives 0.
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return Unknown;
  return value;
}

int Platform::Current() {
  int value = current.load();
  // -2 counts as an answer, so a missing resource is not looked up again on each call.
  if (value < 0 && value != MissingPlatformFile) {
    value = Read();
    current.store(value);
  }
  return value;
}

void Platform::ReloadCurrentPlatformFile() {
  const int before = current.load();
  const int value = Read();
  current.store(value);
  // Raised after the store, so a listener that calls Current gets the new value.
  if (value != before) platformChanged().Raise(value);
}

std::string Platform::GetPlatformName(int platform) {
  switch (platform) {
    case 1: return "iOS";
    case 2: return "tvOS";
    case 3: return "Android";
    case 4: return "Amazon";
    case 5: return "WSAPlayer";
    case 6: return "Unknown";
    case 7: return "macOS";
    case 8: return "WindowsStandalone";
    case 9: return "Linux";
    case 10: return "WebGL";
    case 11: return "SamsungTV";
    case 12: return "Nintendo Switch";
    default: return "Unknown";
  }
}

}  // namespace Orvandel::Utility

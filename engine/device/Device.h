#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/StdFunction.h"
#include "engine/device/NetworkReachability.h"

namespace Engine {

class Device {
 public:
  // QUENTHAL_DATA when set, else the user's data directory
  // ($XDG_DATA_HOME/quenthal when that is an absolute path, else
  // ~/.local/share/quenthal, with the home from the password database when
  // HOME is not set). Empty when none of these can be had.
  static std::filesystem::path DefaultDataFolder();

  // The device's language as a language name ("English", "Polish",
  // "ChineseSimplified", "ChineseTraditional", ... or "Unknown"), from the
  // locale settings (LC_ALL, LC_MESSAGES, LANG).
  static std::string SystemLanguage();
  // The device's culture name ("pl-PL"); empty for the plain C locale.
  static std::string CurrentCultureName();
  // Test fakes: fixed answers until reset with nullopt.
  static void SetSystemLanguage(std::optional<std::string> language);
  static void SetCurrentCultureName(std::optional<std::string> culture);

  // The device's network. The desktop has no mobile data: a local network
  // when an interface other than loopback is up, running and has an IPv4
  // or IPv6 address, else not reachable.
  static NetworkReachability InternetReachability();
  // Test fake: a fixed answer until reset with nullopt.
  static void SetInternetReachability(std::optional<NetworkReachability> reachability);

  // Opens a web address in the system browser. Only http and https
  // addresses without spaces or control characters are opened; the desktop
  // hands them to xdg-open as a plain argument, never through a shell.
  // False when refused or when nothing could be started.
  static bool OpenURL(const std::string& url);
  // The operating system as a one-line description ("Linux 6.1.0 x86_64").
  static std::string OperatingSystem();
  // The device's model; the desktop's is its product name where known.
  static std::string DeviceModel();
  // Test fake: addresses go to the opener instead; empty for the desktop's.
  using URLOpener = std::function<bool(const std::string&)>;
  static void SetURLOpener(URLOpener opener);
};

}  // namespace Engine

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
  // hands them to xdg-open as a plain argument, never through a shell. False
  // when refused or when nothing could be started.
  static bool OpenURL(const std::string& url);
  // Opens a "mailto:" link in the mail program, the same way. Its query may
  // hold only "subject" and "body" (their text percent-escaped by the
  // caller), and no spaces or control characters; anything else is refused
  // and logged. False when refused or when nothing could be started.
  static bool OpenMailLink(const std::string& link);
  // The operating system as a one-line description: the kernel's name,
  // release and machine ("Linux 6.1.0 x86_64").
  static std::string OperatingSystem();
  // The device's model: the desktop's product name
  // (/sys/class/dmi/id/product_name) where readable and not blank, else
  // "Desktop".
  static std::string DeviceModel();
  // The product name a file holds, trimmed of surrounding white space;
  // "Desktop" when it cannot be read or holds nothing else.
  static std::string DeviceModelFrom(const std::filesystem::path& productNameFile);
  // Test fakes: fixed answers until reset with nullopt.
  static void SetOperatingSystem(std::optional<std::string> description);
  static void SetDeviceModel(std::optional<std::string> model);
  // How the device is held. The desktop's screen never turns, and it
  // reports Unknown, which a caller that follows turns takes as no turn.
  enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };
  static ScreenOrientation Orientation();
  // Test fake: a fixed answer until reset with nullopt.
  static void SetOrientation(std::optional<ScreenOrientation> orientation);
  // Test fake: addresses and mail links go to the opener instead; empty for
  // the desktop's.
  using URLOpener = std::function<bool(const std::string&)>;
  static void SetURLOpener(URLOpener opener);
};

}  // namespace Engine

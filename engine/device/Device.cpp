/*
 * Answers questions about the machine (language, network, system, model, data folder) and hands
 * links to the desktop. Most answers first look for a value set by a test and ask the environment
 * or the system only when there is none. Those values share one mutex and are copied out under it.
 * Links are checked before anything opens them, and then go to the replaceable opener if one is
 * set, or else to a separate desktop program.
 */
#include "engine/device/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <vector>
#include <string_view>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

// The lock and the fakes are function-local statics, built on first use, so they are ready even
// for a call made while other statics are being set up. This one lock guards all the fakes.
std::mutex& FakeMutex() {
  static std::mutex mutex;
  return mutex;
}
std::optional<std::string>& FakeLanguage() {
  static std::optional<std::string> value;
  return value;
}
std::optional<std::string>& FakeCulture() {
  static std::optional<std::string> value;
  return value;
}
std::optional<Device::ScreenOrientation>& FakeOrientation() {
  static std::optional<Device::ScreenOrientation> value;
  return value;
}
std::optional<NetworkReachability>& FakeReachability() {
  static std::optional<NetworkReachability> value;
  return value;
}
std::optional<std::string>& FakeOperatingSystem() {
  static std::optional<std::string> value;
  return value;
}
std::optional<std::string>& FakeDeviceModel() {
  static std::optional<std::string> value;
  return value;
}

// A test fake's answer, read and set under the fakes' lock.
template <class T>
std::optional<T> ReadFake(const std::optional<T>& fake) {
  std::lock_guard lock(FakeMutex());
  return fake;
}
// Passing nullopt removes the fake, and the real answer comes back.
template <class T>
void SetFake(std::optional<T>& fake, std::optional<T> value) {
  std::lock_guard lock(FakeMutex());
  fake = std::move(value);
}

// The home folder the system keeps on record for the user running us; empty
// when it has none.
std::filesystem::path AccountHome() {
  // sysconf gives -1 when the system names no limit; the fixed size serves then.
  long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(bufferSize > 0 ? static_cast<size_t>(bufferSize) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without a record is no error to getpwuid_r: it returns 0 and leaves found null, so both
  // are checked.
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
    return {};
  // pw_dir points into buffer, so the path must be copied out before this function returns.
  std::filesystem::path home(found->pw_dir);
  return home.is_absolute() ? home : std::filesystem::path();
}

// "pl_PL.UTF-8@euro" -> language "pl", region "PL", script ("Hans") when given.
struct LocaleParts {
  std::string language, region, script;
};

// Takes the first of the three variables that is set and not empty. No value, "C" or "POSIX"
// leaves all parts empty, which callers read as an unknown language.
LocaleParts ParseLocale() {
  const char* value = nullptr;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    value = std::getenv(name);
    if (value && *value) break;
  }
  LocaleParts parts;
  if (!value) return parts;
  std::string_view text(value);
  // Cuts the encoding and the modifier: "pl_PL.UTF-8@euro" leaves "pl_PL". With neither present,
  // find_first_of gives npos and the whole text stays.
  text = text.substr(0, text.find_first_of(".@"));
  if (text == "C" || text == "POSIX") return parts;
  const size_t sep = text.find_first_of("_-");
  // A bare "pl" has no separator; npos then takes all of it as the language, and region and script
  // stay empty.
  parts.language = std::string(text.substr(0, sep));
  if (sep != std::string_view::npos) {
    std::string_view rest = text.substr(sep + 1);
    if (rest.size() == 4) {  // a script: zh_Hans
      parts.script = std::string(rest);
    } else {
      parts.region = std::string(rest.substr(0, rest.find_first_of("_-")));
    }
  }
  return parts;
}

}  // namespace

std::string Device::SystemLanguage() {
  if (auto fake = ReadFake(FakeLanguage())) return *fake;
  const LocaleParts parts = ParseLocale();
  // Chinese is settled before the table because its name depends on more than the language code:
  // "zh_TW" is traditional, while "zh_CN" and a bare "zh" are simplified.
  if (parts.language == "zh") {
    const bool traditional = parts.script == "Hant" || parts.region == "TW" || parts.region == "HK" ||
                             parts.region == "MO";
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  // Several codes may share a name, as nb, nn and no do. Codes are compared exactly, in lower
  // case.
  static const std::pair<std::string_view, const char*> names[] = {
      {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
      {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
      {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
      {"el", "Greek"},     {"he", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},  {"id", "Indonesian"},
      {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},
      {"nb", "Norwegian"}, {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
      {"ro", "Romanian"},  {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"},
      {"hr", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},
      {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
  };
  for (const auto& [code, name] : names)
    if (parts.language == code) return name;
  // Reached for a code outside the table and for the empty language of a "C" locale.
  return "Unknown";
}

// Joins the parts with a dash, whatever separator the variable used: "pl_PL.UTF-8" gives "pl-PL"
// and "zh_Hans" gives "zh-Hans". ParseLocale fills either the script or the region, not both, and
// an empty result means no language was found.
std::string Device::CurrentCultureName() {
  if (auto fake = ReadFake(FakeCulture())) return *fake;
  const LocaleParts parts = ParseLocale();
  if (parts.language.empty()) return {};
  if (!parts.script.empty()) return parts.language + "-" + parts.script;
  return parts.region.empty() ? parts.language : parts.language + "-" + parts.region;
}

void Device::SetSystemLanguage(std::optional<std::string> language) {
  SetFake(FakeLanguage(), std::move(language));
}

void Device::SetCurrentCultureName(std::optional<std::string> culture) {
  SetFake(FakeCulture(), std::move(culture));
}

// Judges by the network interfaces alone and sends nothing: one that is up, running, not loopback
// and has an IPv4 or IPv6 address is enough. It does not tell the kinds of link apart, so any such
// interface counts as a local area network.
NetworkReachability Device::InternetReachability() {
  if (auto fake = ReadFake(FakeReachability())) return *fake;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
  bool found = false;
  // Stops at the first match; the list is freed after the loop in either case.
  for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0 || (flags & IFF_LOOPBACK) != 0) continue;
    // A link without an address (a cable in, no lease yet) reaches nothing.
    const sa_family_t family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    found = family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(interfaces);
  return found ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Device::SetInternetReachability(std::optional<NetworkReachability> reachability) {
  SetFake(FakeReachability(), std::move(reachability));
}

// Tries the sources in order and returns a path without creating it. The first variable names the
// data folder itself, so nothing is appended; under the others the game gets a folder of its own.
// An empty path means no home was found, and the caller has to handle that.
std::filesystem::path Device::DefaultDataFolder() {
  if (const char* explicitFolder = std::getenv("QUENTHAL_DATA"); explicitFolder && *explicitFolder)
    return explicitFolder;
  // The XDG rule: a relative value is ignored, or each launch folder would get its own save.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "quenthal";
  std::filesystem::path home;
  if (const char* fromEnvironment = std::getenv("HOME"); fromEnvironment && *fromEnvironment) {
    home = fromEnvironment;
  } else {
    // Never the launch folder: two folders would give two saves.
    home = AccountHome();
  }
  if (home.empty()) return {};
  return home / ".local" / "share" / "quenthal";
}

namespace {
// Holds the replacement that both link calls use; while it is unset, they start the desktop's
// program.
Device::URLOpener& UrlOpener() {
  static Device::URLOpener opener;
  return opener;
}

// No spaces or control characters: the opener must see one whole address.
bool IsOneWord(std::string_view text) {
  // The bytes are read as unsigned, so those of UTF-8 letters, 0x80 and up, pass; as signed values
  // they would be below the space and be refused.
  for (unsigned char c : text)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

bool IsOpenableLink(const std::string& url) {
  // rfind with position 0 looks only at the start of the text, so a scheme further in does not
  // count. Only the lower-case spelling matches.
  const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  return scheme && IsOneWord(url);
}

// Why a mail link is refused; empty when it may be opened. Only a subject and
// a body may ride along: a mail program reads other keys (attach, cc, bcc)
// as files to send or people to copy.
std::string MailLinkFault(std::string_view link) {
  constexpr std::string_view kScheme = "mailto:";
  if (!link.starts_with(kScheme)) return "it is not a mailto: link";
  if (!IsOneWord(link)) return "it holds spaces or control characters";
  const size_t query = link.find('?');
  if (query == std::string_view::npos) return {};
  // Each turn takes one field up to the next '&'. With "subject=Hi&cc=x" the first passes and the
  // second is refused, naming cc.
  std::string_view rest = link.substr(query + 1);
  while (true) {
    const size_t end = rest.find('&');
    const std::string_view field = rest.substr(0, end);
    const std::string_view key = field.substr(0, field.find('='));
    // The match is exact, so "Subject" or a percent-encoded key is refused too, and so is the
    // empty key left by a bare '?' or a trailing '&'.
    if (key != "subject" && key != "body") return "it carries the key \"" + std::string(key) + "\"";
    if (end == std::string_view::npos) return {};
    rest = rest.substr(end + 1);
  }
}

bool OpenWithDesktop(const std::string& url) {
  std::string program = "xdg-open";
  // argv needs writable character pointers, hence the local copies. The new process gets its own,
  // so these may go when the function returns.
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // The program is found through PATH and started without a shell, so the address arrives as one
  // argument and characters such as '&' have no special meaning.
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  // Reaped off the main thread, so the browser's start never holds a frame.
  std::thread([pid] {
    // Without this wait the ended child would stay in the process table as long as the game runs.
    // Its exit status is dropped, so true from this function means only that the program was
    // started.
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}
}  // namespace

bool Device::OpenURL(const std::string& url) {
  if (!IsOpenableLink(url)) return false;
  // The check comes before the opener, so a replacement sees only links that would really have
  // been opened, and its answer is passed on as the result.
  if (UrlOpener()) return UrlOpener()(url);
  return OpenWithDesktop(url);
}

bool Device::OpenMailLink(const std::string& link) {
  if (const std::string fault = MailLinkFault(link); !fault.empty()) {
    // Unlike OpenURL, a refusal here is logged, with the reason but not the whole link.
    Debug::LogWarning("Device: a mail link was refused: " + fault);
    return false;
  }
  if (UrlOpener()) return UrlOpener()(link);
  return OpenWithDesktop(link);
}

// Setting an empty opener goes back to the desktop's program.
void Device::SetURLOpener(URLOpener opener) { UrlOpener() = std::move(opener); }

std::string Device::OperatingSystem() {
  if (auto fake = ReadFake(FakeOperatingSystem())) return *fake;
  utsname system{};
  // The fallback keeps the answer from being empty when the system gives no details.
  if (uname(&system) != 0) return "Linux";
  return std::string(system.sysname) + " " + system.release + " " + system.machine;
}

// Takes the first line of the file without the white space around it. A file that is missing,
// unreadable or blank there gives "Desktop". The path is a parameter, so any file can be read in
// place of the system's.
std::string Device::DeviceModelFrom(const std::filesystem::path& productNameFile) {
  std::ifstream file(productNameFile);
  std::string name;
  if (file) std::getline(file, name);
  // isspace is defined only for unsigned char values and EOF, so the callers below cast each char
  // first.
  const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!name.empty() && isSpace(static_cast<unsigned char>(name.back()))) name.pop_back();
  size_t start = 0;
  while (start < name.size() && isSpace(static_cast<unsigned char>(name[start]))) ++start;
  name.erase(0, start);
  return name.empty() ? "Desktop" : name;
}

std::string Device::DeviceModel() {
  if (auto fake = ReadFake(FakeDeviceModel())) return *fake;
  return DeviceModelFrom("/sys/class/dmi/id/product_name");
}

void Device::SetOperatingSystem(std::optional<std::string> description) {
  SetFake(FakeOperatingSystem(), std::move(description));
}

void Device::SetDeviceModel(std::optional<std::string> model) {
  SetFake(FakeDeviceModel(), std::move(model));
}

Device::ScreenOrientation Device::Orientation() {
  if (auto fake = ReadFake(FakeOrientation())) return *fake;
  // Nothing here asks the system, so without a fake the orientation stays unknown.
  return ScreenOrientation::Unknown;
}

void Device::SetOrientation(std::optional<ScreenOrientation> orientation) {
  SetFake(FakeOrientation(), orientation);
}

}  // namespace Engine

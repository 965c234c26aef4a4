/*
 * Finds and reads resource files, and keeps the registry of object templates. A resource path is
 * normalised, joined to the current root and tried with each known extension until a regular file
 * turns up. Templates come from a map of single paths or, failing that, from families matched by
 * folder prefix. The root and the registry each have their own mutex; families and builders are
 * called after the registry's is released.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/core/Guarded.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {
// Guards RootOverride only; the other root candidates are worked out without it.
std::mutex& RootMutex() {
  static std::mutex m;
  return m;
}
std::optional<fs::path>& RootOverride() {
  static std::optional<fs::path> root;
  return root;
}

// The program's own file does not move while it runs: asked once.
const fs::path& ExecutableFolder() {
  // On an error this stays empty, and Root then looks for "resources" relative to the working
  // directory.
  static const fs::path folder = [] {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path{} : exe.parent_path();
  }();
  return folder;
}

// Built on first call, so a registration made by another file's static initialiser finds it ready.
// std::less<> lets a string_view be looked up without making a std::string.
std::map<std::string, Templates::Builder, std::less<>>& TemplateMap() {
  static std::map<std::string, Templates::Builder, std::less<>> map;
  return map;
}
std::mutex& TemplateMutex() {
  static std::mutex m;
  return m;
}
// Few families, each under its own folder: a list is searched fastest.
std::vector<std::pair<std::string, std::shared_ptr<const TemplateFamily>>>& Families() {
  static std::vector<std::pair<std::string, std::shared_ptr<const TemplateFamily>>> families;
  return families;
}

// Order is precedence: the bare name comes first, so a path that already has its extension matches
// as it is, and config.json hides config.txt.
constexpr const char* kExtensions[] = {"", ".json", ".txt", ".xml", ".bytes", ".csv"};
}  // namespace

fs::path Resources::Root() {
  {
    std::lock_guard lock(RootMutex());
    // Returned as a copy made under the lock, so a later SetRoot can't change it in the caller's
    // hands.
    if (RootOverride()) return *RootOverride();
  }
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("QUENTHAL_RESOURCES"); env && *env) return env;
  std::error_code ec;
  fs::path beside = ExecutableFolder() / "resources";
  if (fs::is_directory(beside, ec)) return beside;
  return QUENTHAL_SOURCE_RESOURCES;
}

void Resources::SetRoot(fs::path root) {
  std::lock_guard lock(RootMutex());
  if (root.empty()) {
    RootOverride().reset();
  } else {
    RootOverride() = std::move(root);
  }
}

std::optional<fs::path> Resources::Locate(std::string_view path) {
  fs::path relative = fs::path(std::string(path)).lexically_normal();
  // Normalising has folded inner "..", so one that climbs out can only stand first: "a/../../b"
  // becomes "../b" and is refused. The empty test must come before begin() is dereferenced.
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  // One name grown by each extension in turn, not a path built per try.
  std::string candidate = (Root() / relative).native();
  const size_t stem = candidate.size();
  for (const char* ext : kExtensions) {
    // Cuts off the extension of the last try: "Core/config.json" goes back to "Core/config" before
    // ".txt" is added.
    candidate.resize(stem);
    candidate += ext;
    struct stat status;
    // Folders are passed over, so "Core" can still find Core.json beside a folder named Core.
    if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return fs::path(std::move(candidate));
  }
  return std::nullopt;
}

bool Resources::Exists(std::string_view path) { return Locate(path).has_value(); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto file = Locate(path);
  if (!file) return std::nullopt;
  return LoadFile(*file);
}

std::optional<std::string> Resources::LoadFile(const std::filesystem::path& file) {
  // Plain reads into a string of the file's size: a stream's set-up costs
  // more than reading most of these files.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status;
  if (::fstat(fd, &status) != 0) {
    ::close(fd);
    return std::nullopt;
  }
  // The size is fixed here: bytes added to the file later are not read, and an empty file gives an
  // empty string rather than nothing.
  std::string text(static_cast<size_t>(status.st_size), '\0');
  size_t read = 0;
  while (read < text.size()) {
    // One call may return fewer bytes than asked, so each continues where the last stopped: 4096
    // of 10000 leaves 5904 to ask for.
    const ssize_t got = ::read(fd, text.data() + read, text.size() - read);
    // A signal interrupted the call before it read anything; it is simply repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    read += static_cast<size_t>(got);
  }
  ::close(fd);
  // A file cut short meanwhile gives what it still holds.
  text.resize(read);
  return text;
}

void Templates::Register(const std::string& path, Builder builder) {
  std::lock_guard lock(TemplateMutex());
  // Registering a path again replaces its builder.
  TemplateMap()[path] = std::move(builder);
}

void Templates::Unregister(std::string_view path) {
  std::lock_guard lock(TemplateMutex());
  if (auto it = TemplateMap().find(path); it != TemplateMap().end()) TemplateMap().erase(it);
}

void Templates::RegisterFamily(std::string folder, std::shared_ptr<const TemplateFamily> family) {
  if (!family) return;
  std::lock_guard lock(TemplateMutex());
  for (auto& [known, registered] : Families())
    if (known == folder) {
      // Replaced in place, so the family keeps its turn in the order families are asked.
      registered = std::move(family);
      return;
    }
  Families().emplace_back(std::move(folder), std::move(family));
}

void Templates::UnregisterFamily(std::string_view folder) {
  std::lock_guard lock(TemplateMutex());
  std::erase_if(Families(), [&](const auto& entry) { return entry.first == folder; });
}

std::shared_ptr<const TemplateFamily> Templates::FamilyAt(std::string_view folder) {
  std::lock_guard lock(TemplateMutex());
  for (const auto& [known, family] : Families())
    if (known == folder) return family;
  return nullptr;
}

namespace {
// The families whose folder holds `path`, or none when the path is
// registered by itself (`alone` then holds its builder if asked for).
std::vector<std::shared_ptr<const TemplateFamily>> FamiliesFor(std::string_view path, Templates::Builder* alone,
                                                               bool& registered) {
  // Shared pointers are copied out, so a family unregistered after the lock is released lives
  // until the caller is done with it.
  std::vector<std::shared_ptr<const TemplateFamily>> asked;
  std::lock_guard lock(TemplateMutex());
  if (auto it = TemplateMap().find(path); it != TemplateMap().end()) {
    registered = true;
    if (alone) *alone = it->second;
    return asked;
  }
  registered = false;
  for (const auto& [folder, family] : Families())
    if (path.starts_with(folder)) asked.push_back(family);
  return asked;
}
}  // namespace

Templates::Builder Templates::Find(std::string_view path) {
  Builder builder;
  bool registered = false;
  const auto asked = FamiliesFor(path, &builder, registered);
  // The path's own entry ends the search; no family is asked.
  if (registered) return builder;
  // Outside the lock: a family may read its table on first use.
  for (const auto& family : asked)
    if ((builder = family->Find(path))) return builder;
  return {};
}

bool Templates::Contains(std::string_view path) {
  bool registered = false;
  const auto asked = FamiliesFor(path, nullptr, registered);
  if (registered) return true;
  // Has is asked instead of Find, so a family that overrides it need not make a builder just to
  // answer.
  return std::any_of(asked.begin(), asked.end(), [&](const auto& family) { return family->Has(path); });
}

GameObject* Templates::Instantiate(std::string_view path, Transform* parent, bool worldPositionStays) {
  // Held by value, so the builder outlives a change to the registry made while it runs.
  const Builder builder = Find(path);
  if (!builder) {
    Debug::LogError("No object template at '" + std::string(path) + "'");
    return nullptr;
  }
  auto& runtime = Runtime::Require();
  // Set only when the builder returns; otherwise it stays null and so does the result.
  GameObject* made = nullptr;
  {
    Runtime::BuildScope scope(runtime);
    Guarded("building template '" + std::string(path) + "'", [&] { made = builder(); });
    // Done before the scope closes, so the object already has its parent by then.
    if (made && parent) made->GetTransform()->SetParent(parent, worldPositionStays);
  }
  return made;
}

}  // namespace Engine

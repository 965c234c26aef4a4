/*
 * Builds the overlay by walking the shipped tree and the replaced paths together, one path
 * component per level of recursion.
 */
#include "tests/support/ResourcesOverlay.h"

#include <fstream>
#include <set>

#include "engine/resources/Resources.h"

namespace Quenthal::Testing {
namespace {

namespace fs = std::filesystem;

// Mirrors `from` into `to`: a folder on the way to a replaced file is made
// for real, everything else is linked.
void Mirror(const fs::path& from, const fs::path& to, const std::map<fs::path, std::string>& replaced) {
  // With only "Fight/sandbox.json" replaced, this holds "Fight" at the top level and
  // "sandbox.json" one level down.
  std::set<fs::path> onTheWay;
  for (const auto& [path, text] : replaced) onTheWay.insert(*path.begin());
  for (const auto& entry : fs::directory_iterator(from)) {
    const fs::path name = entry.path().filename();
    // A replaced file must not be linked first, as writing it would then go through the link into
    // the shipped file.
    if (!onTheWay.contains(name)) {
      if (entry.is_directory()) fs::create_directory_symlink(entry.path(), to / name);
      else fs::create_symlink(entry.path(), to / name);
    }
  }
  for (const fs::path& name : onTheWay) {
    std::map<fs::path, std::string> inside;
    for (const auto& [path, text] : replaced) {
      if (*path.begin() != name) continue;
      const fs::path rest = path.lexically_relative(name);
      // A path relative to itself is ".", so the name is the file itself, not a folder above it.
      if (rest.empty() || rest == ".") {
        std::ofstream(to / name, std::ios::binary) << text;
      } else {
        inside.emplace(rest, text);
      }
    }
    if (inside.empty()) continue;
    fs::create_directories(to / name);
    // The folder must exist in the shipped tree too, since listing a missing one throws.
    Mirror(from / name, to / name, inside);
  }
}

}  // namespace

fs::path ResourcesOverlay::DefaultShipped() { return Engine::Resources::Root(); }

ResourcesOverlay::ResourcesOverlay(const std::map<std::string, std::string>& replaced, const fs::path& shipped) {
  std::map<fs::path, std::string> files;
  for (const auto& [path, text] : replaced) files.emplace(fs::path(path), text);
  Mirror(shipped, root_.Path(), files);
}

}  // namespace Quenthal::Testing

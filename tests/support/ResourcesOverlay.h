#pragma once
// A resources folder that is the shipped one with a few files replaced: the
// rest are links to the shipped files, so nothing shipped is copied or
// changed. Point the game at it with Engine::Resources::SetRoot or, for a
// child process, QUENTHAL_RESOURCES. Removed with the object.

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/TempFolder.h"

namespace Quenthal::Testing {

class ResourcesOverlay {
 public:
  // Relative file paths under resources/ ("Fight/sandbox.json") and the
  // text each holds instead.
  explicit ResourcesOverlay(const std::map<std::string, std::string>& replaced,
                            const std::filesystem::path& shipped = DefaultShipped());
  const std::filesystem::path& Path() const { return root_.Path(); }

  // The shipped resources folder (Engine::Resources::Root()).
  static std::filesystem::path DefaultShipped();

 private:
  TempFolder root_;
};

}  // namespace Quenthal::Testing

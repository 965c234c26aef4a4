#pragma once
#include <filesystem>

namespace Engine {

class Device {
 public:
  // QUENTHAL_DATA when set, else the user's data directory
  // ($XDG_DATA_HOME/quenthal or ~/.local/share/quenthal).
  static std::filesystem::path DefaultDataFolder();
};

}  // namespace Engine

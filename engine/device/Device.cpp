#include "engine/device/Device.h"

#include <cstdlib>

namespace Engine {

std::filesystem::path Device::DefaultDataFolder() {
  if (const char* explicitFolder = std::getenv("QUENTHAL_DATA"); explicitFolder && *explicitFolder)
    return explicitFolder;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quenthal";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "quenthal";
  return std::filesystem::current_path() / "quenthal-data";
}

}  // namespace Engine

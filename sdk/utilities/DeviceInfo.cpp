/*
 * Answers questions about the device and weighs them against fixed limits. Core and memory figures
 * come from a set value if there is one, otherwise from the system, and an unknown figure is 0,
 * which IsGoodDevice counts as too low.
 */
#include "sdk/utilities/DeviceInfo.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/device/GraphicsMemory.h"
#include "engine/ui/Screen.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

int DeviceInfo::GetScreenWidthNative() { return Engine::Screen::Width(); }
int DeviceInfo::GetScreenHeightNative() { return Engine::Screen::Height(); }

int DeviceInfo::GetFontSizeForGUI() {
  const int longer = std::max(Engine::Screen::Width(), Engine::Screen::Height());
  // The two cases meet: 770 / 70 is 11, and a longer side of 1920 gives 27.
  return longer < 770 ? 11 : longer / 70;
}

int DeviceInfo::ProcessorCount() {
  if (cores_) return *cores_;
  return static_cast<int>(std::thread::hardware_concurrency());
}

int DeviceInfo::SystemMemorySize() {
  if (memory_) return *memory_;
  std::ifstream meminfo("/proc/meminfo");
  std::string line;
  while (std::getline(meminfo, line)) {
    if (line.rfind("MemTotal:", 0) != 0) continue;
    // Skips the nine characters of the label; the figure is in kB, so 8000000 becomes 7812 MB.
    std::istringstream fields(line.substr(9));
    long long kilobytes = 0;
    fields >> kilobytes;
    return static_cast<int>(kilobytes / 1024);
  }
  return 0;
}

int DeviceInfo::GraphicsMemorySize() { return graphicsMemory_ ? *graphicsMemory_ : Engine::GraphicsMemory::Megabytes(); }

bool DeviceInfo::IsGoodDevice(bool showDescription) {
  const int cores = ProcessorCount(), memory = SystemMemorySize(), graphics = GraphicsMemorySize();
  const bool good = cores >= 4 && memory >= 1500 && graphics > 199;
  if (!good && showDescription && QZLogger::DEBUG()) {
    // Tested one by one, since a device can miss several limits at once.
    if (cores < 4) QZLogger::Info("Device: " + std::to_string(cores) + " processor cores, 4 wanted");
    if (memory < 1500) QZLogger::Info("Device: " + std::to_string(memory) + " MB of memory, 1500 wanted");
    if (graphics <= 199) QZLogger::Info("Device: " + std::to_string(graphics) + " MB of graphics memory, 200 wanted");
  }
  return good;
}

}  // namespace PM

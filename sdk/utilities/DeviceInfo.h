#pragma once
// What the plug-in manager asks of the device: its screen, processor cores,
// system and graphics memory (in MB), and whether it is good enough for the
// heavier features. On the desktop the memory is /proc/meminfo's total;
// the graphics memory is what the window's driver reported (0 headless and
// on drivers that do not tell). Main thread.

#include <optional>

#include "engine/core/RunWide.h"

namespace PM {

class DeviceInfo {
 public:
  static int GetScreenWidthNative();
  static int GetScreenHeightNative();
  // 11 below 770 pixels on the longer side, else that side / 70.
  static int GetFontSizeForGUI();
  // At least 4 cores and 1500 MB of memory, above 199 MB of graphics
  // memory; with a description wanted (and debug logging on) it logs the
  // limit missed.
  static bool IsGoodDevice(bool showDescription = false);

  static int ProcessorCount();
  static int SystemMemorySize();
  static int GraphicsMemorySize();
  // Test fake: a fixed answer until reset with nullopt.
  static void SetGraphicsMemorySize(std::optional<int> megabytes) { graphicsMemory_ = megabytes; }
  // Test fakes: fixed answers until reset with nullopt.
  static void SetProcessorCount(std::optional<int> cores) { cores_ = cores; }
  static void SetSystemMemorySize(std::optional<int> megabytes) { memory_ = megabytes; }

 private:
  static inline std::optional<int> cores_;
  static inline std::optional<int> memory_;
  static inline std::optional<int> graphicsMemory_;

 public:
  static inline ::Engine::RunWide runWide_{cores_, memory_, graphicsMemory_};
};

}  // namespace PM

#pragma once
// The build platform, read once from the built-in text resource
// "Core/BuildDefines/platformInfo" (an integer).

#include <array>
#include <string>

#include "engine/core/Event.h"

namespace Orvandel::Utility {

class Platform {
 public:
  static constexpr int Unknown = 0;
  static constexpr int iOS = 1;
  static constexpr int tvOS = 2;
  static constexpr int Android = 3;
  static constexpr int Amazon = 4;
  static constexpr int Windows = 5;
  static constexpr int WSAPlayer = 5;
  static constexpr int macOS = 7;
  static constexpr int WindowsStandalone = 8;
  static constexpr int Linux = 9;
  static constexpr int WebGL = 10;
  static constexpr int SamsungTV = 11;
  static constexpr int Switch = 12;
  static constexpr int MissingPlatformFile = -2;
  static constexpr std::array<int, 11> AllPlatforms = {1, 2, 4, 3, 5, 7, 8, 9, 10, 11, 12};
  static constexpr const char* PlatformFileResourcePath = "Core/BuildDefines/platformInfo";
  static constexpr const char* CoreResourcesPath = "Assets/Core/Resources/";

  // -2 without the resource, 0 when it is not an integer, else its value.
  static int Current();
  static std::string CurrentPlatformName() { return GetPlatformName(Current()); }
  static std::string GetPlatformName(int platform);
  // Reads the resource again and raises platformChanged when the value differs.
  static void ReloadCurrentPlatformFile();

  static Engine::Event<int>& platformChanged();

 private:
  static int Read();
};

}  // namespace Orvandel::Utility

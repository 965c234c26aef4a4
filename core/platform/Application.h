#pragma once
// The application's folders and batch-mode flag, copied once at start-up on
// the main thread (CacheRuntimeValues) so that any thread can read them.
//   DataPath            the built-in content folder
//   PersistentDataPath  the device data folder (the running engine's)
//   TemporaryCachePath  "Cache" inside the data folder
//   StreamingAssetsPath "StreamingAssets" inside the content folder

#include <string>

namespace Orvandel::Utility {

class Application {
 public:
  static void CacheRuntimeValues();

  static bool IsBatchMode();
  static void SetIsBatchMode(bool value);
  static const std::string& DataPath();
  static void SetDataPath(std::string value);
  static const std::string& PersistentDataPath();
  static void SetPersistentDataPath(std::string value);
  static const std::string& TemporaryCachePath();
  static void SetTemporaryCachePath(std::string value);
  static const std::string& StreamingAssetsPath();
  static void SetStreamingAssetsPath(std::string value);
};

}  // namespace Orvandel::Utility

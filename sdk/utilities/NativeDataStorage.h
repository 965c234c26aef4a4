#pragma once
// The SDK's own key/value store on the device: its keys live in the
// device preference store prefixed "PMNDS_", and ResetValues clears every
// one of them and nothing else.

#include <string>

namespace PM {

class NativeDataStorage {
 public:
  static constexpr const char* Prefix = "PMNDS_";
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static bool HasKey(const std::string& key);
  static void ResetValues();

 private:
  // False for a key that cannot be listed: it is not stored.
  static bool Remember(const std::string& key);
};

}  // namespace PM

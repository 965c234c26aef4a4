#pragma once
// The static facade on the current runtime's preference store.

#include <cstdint>
#include <string>

namespace Engine {

class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int32_t value);
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
  // Save on the store's thread, returning at once; the frame's end, a pause
  // and a quit wait for it, so nothing is lost that Save would have kept.
  static void SaveInBackground();
  // False when changes stay in memory only (the store's file could not be
  // written): the game can tell the player their progress is not kept.
  static bool IsPersistent();
};

}  // namespace Engine

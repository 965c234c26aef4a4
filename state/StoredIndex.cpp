/*
 * Detects a changed index by comparing it with the device preferences, writing only on a
 * difference.
 */
#include "state/StoredIndex.h"

#include "engine/device/PlayerPrefs.h"

namespace OPLUX {

bool StoreChangedIndex(const std::string& key, int32_t value, int32_t defaultValue) {
  // An absent key reads as defaultValue, so passing that same value stores nothing and returns
  // false.
  if (::Engine::PlayerPrefs::GetInt(key, defaultValue) == value) return false;
  ::Engine::PlayerPrefs::SetInt(key, value);
  ::Engine::PlayerPrefs::Save();
  return true;
}

}  // namespace OPLUX

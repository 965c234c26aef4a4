/*
 * Forwards each static preference call to the current runtime's store, looked up anew every time,
 * so the facade keeps no state.
 */
#include "engine/device/PlayerPrefs.h"

#include "engine/core/Runtime.h"
#include "engine/device/PreferenceStore.h"

namespace Engine {
namespace {
PreferenceStore& Store() { return Runtime::Require().Preferences(); }
}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int32_t value) { Store().SetInt(key, value); }
// A key held as another type also gives the default: after SetFloat("a", 1.5f), GetInt("a", 7)
// returns 7.
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Store().GetString(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
// Memory empties at once; the stored rows go in the next commit, before newer values are written.
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
// Drops the store's result; changes that failed to write stay pending.
void PlayerPrefs::Save() { Store().Commit(); }
// Without a worker thread, as for a store in memory, this commits before returning.
void PlayerPrefs::SaveInBackground() { Store().CommitInBackground(); }
bool PlayerPrefs::IsPersistent() { return Store().IsPersistent(); }

}  // namespace Engine

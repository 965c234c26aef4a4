/*
 * Stores prefixed values in the preference store and keeps a list of the keys beside them. The
 * setters go through Remember before they write; the getters and HasKey read directly, without the
 * list; ResetValues walks the list to delete the values, then deletes the list itself.
 */
#include "sdk/utilities/NativeDataStorage.h"

#include "engine/device/PlayerPrefs.h"
#include "sdk/utilities/QZLogger.h"
#include "sdk/utilities/StringUtils.h"

namespace PM {
namespace {
// The store cannot list its keys: the SDK's own are kept, one a line, under
// a name no SDK key maps to.
const std::string kIndex = "PMNDS-KEYS";
std::string Key(const std::string& key) { return NativeDataStorage::Prefix + key; }
}  // namespace

bool NativeDataStorage::Remember(const std::string& key) {
  // The list has one key a line, so a key with a line break would be read back as two.
  if (key.find('\n') != std::string::npos) {
    QZLogger::Warning("NativeDataStorage: a key holds a line break and is not stored");
    return false;
  }
  const std::string index = Engine::PlayerPrefs::GetString(kIndex);
  // A key set again is found here and not listed twice.
  for (const std::string& known : StringExtensions::SplitWithoutEmpty(index, '\n')) {
    if (known == key) return true;
  }
  Engine::PlayerPrefs::SetString(kIndex, index + key + "\n");
  return true;
}

void NativeDataStorage::SetString(const std::string& key, const std::string& value) {
  if (Remember(key)) Engine::PlayerPrefs::SetString(Key(key), value);
}
std::string NativeDataStorage::GetString(const std::string& key, const std::string& defaultValue) {
  return Engine::PlayerPrefs::GetString(Key(key), defaultValue);
}
void NativeDataStorage::SetInt(const std::string& key, int value) {
  if (Remember(key)) Engine::PlayerPrefs::SetInt(Key(key), value);
}
int NativeDataStorage::GetInt(const std::string& key, int defaultValue) {
  return Engine::PlayerPrefs::GetInt(Key(key), defaultValue);
}
bool NativeDataStorage::HasKey(const std::string& key) { return Engine::PlayerPrefs::HasKey(Key(key)); }

void NativeDataStorage::ResetValues() {
  for (const std::string& key : StringExtensions::SplitWithoutEmpty(Engine::PlayerPrefs::GetString(kIndex), '\n')) {
    Engine::PlayerPrefs::DeleteKey(Key(key));
  }
  // Goes last: should the loop be cut short, the remaining keys are still listed.
  Engine::PlayerPrefs::DeleteKey(kIndex);
}

}  // namespace PM

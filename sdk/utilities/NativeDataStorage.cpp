#include "sdk/utilities/NativeDataStorage.h"

#include "engine/device/PlayerPrefs.h"
#include "sdk/utilities/StringUtils.h"

namespace PM {
namespace {
// The store cannot list its keys: the SDK's own are kept in one of its own.
const std::string kIndex = std::string(NativeDataStorage::Prefix) + "KEYS";
std::string Key(const std::string& key) { return NativeDataStorage::Prefix + key; }
}  // namespace

void NativeDataStorage::Remember(const std::string& key) {
  const std::string index = Engine::PlayerPrefs::GetString(kIndex);
  for (const std::string& known : StringExtensions::SplitWithoutEmpty(index, '\n')) {
    if (known == key) return;
  }
  Engine::PlayerPrefs::SetString(kIndex, index + key + "\n");
}

void NativeDataStorage::SetString(const std::string& key, const std::string& value) {
  Remember(key);
  Engine::PlayerPrefs::SetString(Key(key), value);
}
std::string NativeDataStorage::GetString(const std::string& key, const std::string& defaultValue) {
  return Engine::PlayerPrefs::GetString(Key(key), defaultValue);
}
void NativeDataStorage::SetInt(const std::string& key, int value) {
  Remember(key);
  Engine::PlayerPrefs::SetInt(Key(key), value);
}
int NativeDataStorage::GetInt(const std::string& key, int defaultValue) {
  return Engine::PlayerPrefs::GetInt(Key(key), defaultValue);
}
bool NativeDataStorage::HasKey(const std::string& key) { return Engine::PlayerPrefs::HasKey(Key(key)); }

void NativeDataStorage::ResetValues() {
  for (const std::string& key : StringExtensions::SplitWithoutEmpty(Engine::PlayerPrefs::GetString(kIndex), '\n')) {
    Engine::PlayerPrefs::DeleteKey(Key(key));
  }
  Engine::PlayerPrefs::DeleteKey(kIndex);
}

}  // namespace PM

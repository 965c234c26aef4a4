/*
 * Ties the writes of a dictionary provider to its keys index. SetProfileString and
 * DeleteProfileKey change the index in memory along with the entry, and the three save methods
 * store entries and index in one fixed order: drop unused keys, write, store the index, persist.
 * Without a formatter they leave the save to the base class.
 */
#include "data/providers/KeysStoringDictionaryDataProvider.h"

namespace Orvandel::Data {

// The cache only stores this reference during construction; calling back through it here would
// reach virtual methods of a subclass that is not built yet.
KeysStoringDictionaryDataProvider::KeysStoringDictionaryDataProvider()
    : providerKeysCache(std::make_unique<ProviderKeysCache>(static_cast<IProviderKeysCacheDataProvider&>(*this))) {}

KeysStoringDictionaryDataProvider::~KeysStoringDictionaryDataProvider() = default;

void KeysStoringDictionaryDataProvider::IsProfileEmpty(const std::string& profileIdentifier,
                                                       ProfileEmptyCallback callback) {
  // Reads the stored index, not the set in memory, so keys added since the last SetKeys do not
  // count.
  const bool isEmpty = !providerKeysCache->ProfileMetadataKeyExists(profileIdentifier);
  if (callback) callback(true, isEmpty);
}

void KeysStoringDictionaryDataProvider::DeleteProfileData(const std::string& profileIdentifier,
                                                          SuccessCallback callback) {
  providerKeysCache->DeleteProfileKeys(profileIdentifier);
  if (callback) callback(true);
}

void KeysStoringDictionaryDataProvider::SaveAll(SuccessCallback callback) {
  if (!Formatter()) {
    DictionaryDataProvider::SaveAll(std::move(callback));  // reports the missing formatter
    return;
  }
  // Must come before WriteAllData, which empties the formatter's list of dropped keys.
  providerKeysCache->RemoveUnusedKeys();
  WriteAllData();
  // Comes after the writes, so that keys they add are in the index, and before PersistAll, so that
  // one persist covers both.
  providerKeysCache->SetKeys();
  PersistAll(std::move(callback));
}

void KeysStoringDictionaryDataProvider::SaveProperties(const std::vector<std::string>& keys,
                                                       SuccessCallback callback) {
  if (!Formatter()) {
    DictionaryDataProvider::SaveProperties(keys, std::move(callback));
    return;
  }
  providerKeysCache->RemoveUnusedKeys();
  WriteSelectedData(keys);
  providerKeysCache->SetKeys();
  PersistSelectedKeys(ProfileStrings(keys), std::move(callback));
}

void KeysStoringDictionaryDataProvider::SaveProperty(const std::string& key, SuccessCallback callback) {
  if (!Formatter()) {
    DictionaryDataProvider::SaveProperty(key, std::move(callback));
    return;
  }
  providerKeysCache->RemoveUnusedKeys();
  WriteData(key);
  providerKeysCache->SetKeys();
  PersistKey(CreateProfileString(key), std::move(callback));
}

std::vector<std::string> KeysStoringDictionaryDataProvider::GetAllDataKeys() { return providerKeysCache->Keys(); }

void KeysStoringDictionaryDataProvider::SetProfileString(const std::string& key, const std::string& value) {
  providerKeysCache->AddNewKey(key);
  DictionaryDataProvider::SetProfileString(key, value);
}

void KeysStoringDictionaryDataProvider::DeleteProfileKey(const std::string& key) {
  providerKeysCache->RemoveExistingKey(key);
  DictionaryDataProvider::DeleteProfileKey(key);
}

}  // namespace Orvandel::Data

/*
 * Joins two interfaces in one object: callers see a DictionaryDataProvider, while the keys cache
 * sees the same object as an IProviderKeysCacheDataProvider and reads and writes its index through
 * it. Subclasses supply the raw store calls and the Persist operations; this class adds the index
 * upkeep around them.
 */
#pragma once
// A dictionary provider for stores that cannot list their own keys: it keeps
// a keys index of the container's entries (ProviderKeysCache) in the store
// beside them, updated on every write and removal and saved with the entries.

#include <memory>
#include <string>
#include <vector>

#include "data/providers/DictionaryDataProvider.h"
#include "data/providers/IProviderKeysCacheDataProvider.h"
#include "data/providers/ProviderKeysCache.h"

namespace Orvandel::Data {

// Both bases declare the accessors and store calls below with the same signatures, so each is
// overridden here once; without that, a call by name on this class would be ambiguous.
class KeysStoringDictionaryDataProvider : public DictionaryDataProvider, public IProviderKeysCacheDataProvider {
 public:
  KeysStoringDictionaryDataProvider();
  ~KeysStoringDictionaryDataProvider() override;

  // The accessors both interfaces share.
  const std::string& DataIdentifier() const override { return DictionaryDataProvider::DataIdentifier(); }
  void SetDataIdentifier(std::string dataIdentifier) override {
    DictionaryDataProvider::SetDataIdentifier(std::move(dataIdentifier));
  }
  const std::string& ProfileIdentifier() const override { return DictionaryDataProvider::ProfileIdentifier(); }
  void SetProfileIdentifier(std::string profileIdentifier) override {
    DictionaryDataProvider::SetProfileIdentifier(std::move(profileIdentifier));
  }
  std::shared_ptr<IDictionaryProviderFormatter> Formatter() const override {
    return DictionaryDataProvider::Formatter();
  }
  void SetFormatter(std::shared_ptr<IDictionaryProviderFormatter> formatter) override {
    DictionaryDataProvider::SetFormatter(std::move(formatter));
  }
  std::string GetString(const std::string& storeKey) override = 0;
  void SetString(const std::string& storeKey, const std::string& value) override = 0;
  void DeleteKey(const std::string& storeKey) override = 0;

  void IsProfileEmpty(const std::string& profileIdentifier, ProfileEmptyCallback callback) override;
  void DeleteProfileData(const std::string& profileIdentifier, SuccessCallback callback) override;
  void SaveAll(SuccessCallback callback) override;
  void SaveProperties(const std::vector<std::string>& keys, SuccessCallback callback) override;
  void SaveProperty(const std::string& key, SuccessCallback callback) override;
  std::vector<std::string> GetAllDataKeys() override;
  // Keeps the index in step with the store; a subclass that overrides it again must still call
  // this one, or its new keys stay out of the index.
  void SetProfileString(const std::string& key, const std::string& value) override;
  void DeleteProfileKey(const std::string& key) override;

  ProviderKeysCache& KeysCache() { return *providerKeysCache; }

 private:
  // Holds a reference back to this provider, which stays valid because the base class forbids
  // copying.
  std::unique_ptr<ProviderKeysCache> providerKeysCache;
};

}  // namespace Orvandel::Data

#pragma once
// The whole container as one text (the map from property key to record),
// laid out by its formatter (in chunks, for the default local container).

#include <optional>

#include "data/containers/DataContainer.h"
#include "data/formatters/IStringContainerFormatter.h"

namespace Orvandel::Data {

class StringSerializedDataContainer : public DataContainer {
 public:
  std::string ClassName() const override { return "StringSerializedDataContainer"; }

  void SetupProvider(std::shared_ptr<IDataProvider> provider, const std::string& formatterTypeName,
                     SerializationFormat serializationFormat) override;
  using DataContainer::SetupProvider;

  // Fills the record set from the store; false when the text is unreadable.
  bool TryLoadAll(const DeserializationExceptionHandler& handler);
  bool TryLoadAll(PropertiesMap& propertiesData, const DeserializationExceptionHandler& handler) override;
  bool TryLoad(const std::string& key, Record& record) override;
  void SaveAll(const PropertiesMap& propertiesData, bool forceSynchronousSerialization, SaveCallback callback) override;
  void SaveAllRecords(const std::vector<Record>& records, bool forceSynchronousSerialization,
                      SaveCallback callback) override;
  void SaveProperties(const PropertiesMap& propertiesData, bool forceSynchronousSerialization,
                      SaveCallback callback) override;
  void SaveProperty(const Record& propertyData, bool forceSynchronousSerialization,
                    PropertySaveCallback callback) override;
  void DeleteProperty(const std::string& key, bool forceSynchronousSerialization, SuccessCallback callback) override;
  void DeleteProperties(const std::vector<std::string>& keys, bool forceSynchronousSerialization,
                        SuccessCallback callback) override;

 private:
  // Reloads when nothing is loaded yet; false when the stored text could not
  // be read, in which case nothing may be written over it.
  bool EnsureLoaded();
  // The cache holds exactly these records afterwards.
  void ReplaceCache(const PropertiesMap& propertiesData);
  void ReplaceCache(const std::vector<Record>& records);
  // Every change of the cache but one from a record list forgets that list.
  void ForgetCacheSource() { cacheSource.reset(); }
  void SerializeCacheAndSave(bool forceSynchronousSerialization, std::function<void(bool, const std::string&)> done,
                             const char* serializationError);

  std::shared_ptr<IStringContainerFormatter> formatter;
  std::optional<StoredPropertiesMap> cache;
  // The record list the cache was last made from, while the cache still
  // holds exactly those records (which keeps them alive, so an address
  // here always names the same record). A record keeps its key while it is
  // registered, so the same list means the same cache.
  std::optional<std::vector<const PropertyData*>> cacheSource;
};

}  // namespace Orvandel::Data

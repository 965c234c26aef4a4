#pragma once
// One stored entry per property: the entry key is the property key, its text
// the serialized record.

#include "data/containers/DataContainer.h"
#include "data/formatters/IDictionaryContainerFormatter.h"

namespace Orvandel::Data {

class DictionaryDataContainer : public DataContainer {
 public:
  std::string ClassName() const override { return "DictionaryDataContainer"; }

  void SetupProvider(std::shared_ptr<IDataProvider> provider, const std::string& formatterTypeName,
                     SerializationFormat serializationFormat) override;
  using DataContainer::SetupProvider;

  // Every entry is attempted; unreadable ones are kept as null records and
  // make the result false.
  bool TryLoadAll(PropertiesMap& propertiesData, const DeserializationExceptionHandler& handler) override;
  bool TryLoad(const std::string& key, Record& record) override;
  void SaveAll(const PropertiesMap& propertiesData, bool forceSynchronousSerialization, SaveCallback callback) override;
  void SaveProperties(const PropertiesMap& propertiesData, bool forceSynchronousSerialization,
                      SaveCallback callback) override;
  void SaveProperty(const Record& propertyData, bool forceSynchronousSerialization,
                    PropertySaveCallback callback) override;
  void DeleteProperty(const std::string& key, bool forceSynchronousSerialization, SuccessCallback callback) override;
  void DeleteProperties(const std::vector<std::string>& keys, bool forceSynchronousSerialization,
                        SuccessCallback callback) override;

 private:
  // Serializes the records one after another; the texts, or the first failure.
  void SerializeSequentially(const PropertiesMap& propertiesData, bool forceSynchronousSerialization,
                             std::function<void(bool, const std::string&, DataEntries)> done);
  void SaveWholeFormatter(SuccessCallback callback);

  struct SequentialRun;
  std::shared_ptr<IDictionaryContainerFormatter> containerFormatter;
};

}  // namespace Orvandel::Data

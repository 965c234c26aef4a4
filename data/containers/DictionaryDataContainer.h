#pragma once
// One stored entry per property: the entry key is the property key, its text
// the serialized record. Writes are ordered entry by entry: an entry written
// or deleted by a newer write is left alone by an older one that completes
// later.

#include <map>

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
  // The texts of one sequential serialization with the sequence number each
  // record was captured under, and the number taken when the run chose its
  // records.
  struct SerializedEntries {
    DataEntries texts;
    std::map<std::string, uint64_t> sequences;
    uint64_t startSequence = 0;
  };
  // Serializes the records one after another; the texts, or the first failure.
  void SerializeSequentially(const PropertiesMap& propertiesData, bool forceSynchronousSerialization,
                             std::function<void(bool, const std::string&, SerializedEntries)> done);
  // False when a newer value of the entry is stored (one captured after
  // `captured`), or the entry was deleted after the write chose its entries
  // (`chosen`).
  bool IsEntryCurrent(const std::string& key, uint64_t captured, uint64_t chosen) const;
  void MarkEntryWritten(const std::string& key, uint64_t sequence, bool deleted);
  void SaveWholeFormatter(SuccessCallback callback);

  struct SequentialRun;
  std::shared_ptr<IDictionaryContainerFormatter> containerFormatter;
  // Per entry key, the last write or deletion stored.
  struct EntryWrite {
    uint64_t sequence = 0;
    bool deleted = false;
  };
  std::map<std::string, EntryWrite> entryWrites;
};

}  // namespace Orvandel::Data

#pragma once
// The stored form of one configured container: it binds a provider (where
// the texts are kept), a formatter (how records are laid out in it) and a
// serialization format, and turns property records into text and back. The
// two layouts are DictionaryDataContainer (one entry per property) and
// StringSerializedDataContainer (one text for the whole container).
//
// Writes land in the order they were asked for: each write takes a sequence
// number when its records are captured, and a write that completes after a
// newer one of the same text (or entry) was stored is dropped, its caller
// answered with success since newer data is stored. Threaded encodings can
// be finished early (CompletePendingWrites) when the container must be
// written before the core stops or the program quits.

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/utility/SortedVectorMap.h"
#include "data/IDataProvider.h"
#include "data/OrderedDictionary.h"
#include "data/SerializationFormat.h"
#include "data/configuration/DataContainerDefinition.h"
#include "data/containers/ConflictingDataContainers.h"
#include "engine/core/Event.h"
#include "data/containers/IReadonlyDataContainer.h"
#include "data/properties/PropertyData.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::Serialization {
class AsyncEncoding;
struct LastEncodedDocument;
}

namespace Orvandel::Data {

class DataContainer : public IReadonlyDataContainer, public std::enable_shared_from_this<DataContainer> {
 public:
  using Record = std::shared_ptr<PropertyData>;
  using PropertiesMap = OrderedDictionary<Record>;
  // The whole-container form written to a store, in key order.
  using StoredPropertiesMap = SortedVectorMap<std::string, Record>;
  using SaveCallback = std::function<void(bool success, const std::string& error)>;
  using PropertySaveCallback = std::function<void(const Record& record, bool success, const std::string& error)>;
  using SuccessCallback = std::function<void(bool success)>;
  // Fired later with true to record (log and dump) an unreadable text.
  using ErrorSignal = std::function<void(bool record)>;
  using DeserializationExceptionHandler = std::function<void(const std::string& error, const ErrorSignal& signal)>;
  // From the provider's conflict key (a profile identifier) to the two copies.
  using ConflictingContainers = OrderedDictionary<ConflictingDataContainers>;
  using ConflictEvent = ::Engine::Event<const ConflictingContainers&, const IDataProvider::Action&,
                                        const IDataProvider::Action&, const IDataProvider::Action&>;

  static constexpr const char* ProviderSaveError = "Save failed becase of provider error.";
  static constexpr const char* DumpFolder = "DataContainerDump/";

  DataContainer() = default;
  DataContainer(const DataContainer&) = delete;
  DataContainer& operator=(const DataContainer&) = delete;
  ~DataContainer() override;

  // The class name used for dump files.
  virtual std::string ClassName() const = 0;

  const std::shared_ptr<IDataProvider>& Provider() const { return provider_; }
  bool SerializeOnThread() const { return serializeOnThread_; }
  void SetSerializeOnThread(bool value) { serializeOnThread_ = value; }

  bool IsInitialized() const override { return provider_ && provider_->IsInitialized(); }
  bool IsAvailable() const { return provider_ && provider_->IsAvailable(); }

  // Builds the provider the definition names, then sets it up.
  void SetupProvider(const std::string& uniqueDataIdentifier, const std::string& profileIdentifier,
                     const std::shared_ptr<Configuration::DataContainerDefinition>& dataContainerDefinition);
  virtual void SetupProvider(std::shared_ptr<IDataProvider> provider, const std::string& formatterTypeName,
                             SerializationFormat serializationFormat);

  void Initialize(SuccessCallback callback);
  void Initialize(bool readOnly, SuccessCallback callback);
  void InitializeReadOnly(std::function<void(bool)> callback) override { Initialize(true, std::move(callback)); }
  void Deinitialize();
  void IsProfileEmpty(const std::string& profileIdentifier, std::function<void(bool, bool)> callback);
  void ClearProfileData(const std::string& profileIdentifier, SuccessCallback callback);
  void CanSave(SuccessCallback callback);

  virtual bool TryLoadAll(PropertiesMap& propertiesData, const DeserializationExceptionHandler& handler) = 0;
  virtual void SaveAll(const PropertiesMap& propertiesData, bool forceSynchronousSerialization,
                       SaveCallback callback) = 0;
  // SaveAll of the registry's list of the container's records, each under
  // its own key. The whole-text layout works from the list itself, so a save
  // of unchanged records copies no key.
  virtual void SaveAllRecords(const std::vector<Record>& records, bool forceSynchronousSerialization,
                              SaveCallback callback);
  virtual void SaveProperties(const PropertiesMap& propertiesData, bool forceSynchronousSerialization,
                              SaveCallback callback) = 0;
  virtual void SaveProperty(const Record& propertyData, bool forceSynchronousSerialization,
                            PropertySaveCallback callback) = 0;
  virtual void DeleteProperty(const std::string& key, bool forceSynchronousSerialization,
                              SuccessCallback callback) = 0;
  virtual void DeleteProperties(const std::vector<std::string>& keys, bool forceSynchronousSerialization,
                                SuccessCallback callback) = 0;
  void DeleteAll(SuccessCallback callback);

  // Waits for every threaded encoding still running and writes (or drops)
  // its result now, answering its caller; while this runs, new writes are
  // encoded on the calling thread.
  void CompletePendingWrites();
  bool HasPendingWrites() const;

  // Provider events.
  void AddDataUpdated(IDataProvider::DataUpdatedHandler handler);
  void RemoveDataUpdated(const IDataProvider::DataUpdatedHandler& handler);
  void AddPropertyDataUpdated(IDataProvider::PropertyDataUpdatedHandler handler);
  void RemovePropertyDataUpdated(const IDataProvider::PropertyDataUpdatedHandler& handler);
  void AddWillCheckDataConflict(IDataProvider::ConflictCheckHandler handler);
  void RemoveWillCheckDataConflict(const IDataProvider::ConflictCheckHandler& handler);
  void AddDataConflictChecked(IDataProvider::ConflictCheckHandler handler);
  void RemoveDataConflictChecked(const IDataProvider::ConflictCheckHandler& handler);
  void AddDataConflictResolutionFinished(IDataProvider::DataConflictResolutionFinishedHandler handler);
  void RemoveDataConflictResolutionFinished(const IDataProvider::DataConflictResolutionFinishedHandler& handler);

  // Raised with both copies when the provider reports a conflict; without a
  // subscriber the provider's conflict stays unanswered.
  ConflictEvent DataConflict;

  // A new, not yet initialized container of the same kind, formatter type
  // and format over another provider; null when none can be built.
  std::shared_ptr<DataContainer> CreateDataContainer(std::shared_ptr<IDataProvider> provider) const;
  const std::string& FormatterTypeName() const { return formatterTypeName_; }

  // The unreadable text is logged and written to the dump folder.
  void SignalSerialziationError(const std::string& error, const std::string& serializedData);
  void DumpInvalidData(const std::string& data);
  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 protected:
  SerializationFormat Format() const { return format_; }
  // Serializes a record or a whole-container map; the callback receives the
  // text, or failure and the error.
  void TrySerialize(const Record& record, bool forceSynchronousSerialization,
                    std::function<void(bool, const std::string&)> callback);
  void TrySerialize(const StoredPropertiesMap& records, bool forceSynchronousSerialization,
                    std::function<void(bool, const std::string&)> callback);
  bool TryDeserialize(const std::string& serializedData, Record& record, const DeserializationExceptionHandler& handler);
  bool TryDeserialize(const std::string& serializedData, StoredPropertiesMap& records,
                      const DeserializationExceptionHandler& handler);
  void ReportDeserializationError(const std::string& error, const std::string& serializedData,
                                  const DeserializationExceptionHandler& handler);

  // The order of writes: a number taken when a write captures its records.
  uint64_t NextWriteSequence() { return ++writeSequence_; }
  // True when everything up to `sequence` has been replaced by a later write.
  bool IsSuperseded(uint64_t sequence) const { return sequence < supersededBefore_; }
  // Every write captured before `sequence` is out of date.
  void SupersedeWritesBefore(uint64_t sequence) {
    if (sequence > supersededBefore_) supersededBefore_ = sequence;
  }

  std::shared_ptr<IDataProvider> provider_;

 private:
  template <class T>
  void Serialize(const T& value, bool forceSynchronousSerialization, std::function<void(bool, const std::string&)> callback);
  const std::shared_ptr<Serialization::LastEncodedDocument>& LastWholeText();

  void OnProviderDataUpdateConflict(const IDataProvider::ConflictingProviders& conflicts,
                                    const IDataProvider::Action& useCurrent, const IDataProvider::Action& useAlternative,
                                    const IDataProvider::Action& resolutionFailed);
  IDataProvider::DataUpdateConflictHandler ConflictHandler() {
    return IDataProvider::DataUpdateConflictHandler::Bind(this, &DataContainer::OnProviderDataUpdateConflict);
  }

  bool serializeOnThread_ = false;
  bool completingPendingWrites_ = false;
  uint64_t writeSequence_ = 0;
  uint64_t supersededBefore_ = 0;
  std::vector<std::shared_ptr<Serialization::AsyncEncoding>> pendingEncodings_;
  // The whole-container text last written; made on first use.
  std::shared_ptr<Serialization::LastEncodedDocument> lastWholeText_;
  std::string formatterTypeName_;
  SerializationFormat format_ = SerializationFormat::Binary;

  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel::Data

#pragma once
// One configured container at work: the controller creates its data
// container (falling back to the device store when the configured provider
// is unavailable), loads the stored records into the property registry
// (migrating them from older storage definitions when the newest store is
// empty), marks the container corrupted when its stored data cannot be read,
// saves by the container's saving mode and deletes properties.

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/IEngineHostService.h"
#include "data/SaveRequestBatcher.h"
#include "data/configuration/DataContainerConfiguration.h"
#include "data/containers/DataContainer.h"
#include "data/properties/Properties.h"
#include "engine/core/Event.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::Data {

class DataContainerController : public ISaveRequestBatcherOwner,
                                public std::enable_shared_from_this<DataContainerController> {
 public:
  using Record = std::shared_ptr<PropertyData>;
  using PropertiesMap = DataContainer::PropertiesMap;
  using SaveCallback = SaveRequestBatcher::SaveCallback;
  using PropertySaveCallback = SaveRequestBatcher::SavePropertyCallback;
  using SuccessCallback = std::function<void(bool)>;
  // The data service's save of moved properties (immediate flag, callback).
  using MovedPropertiesSave = std::function<void(bool, std::function<void(bool)>)>;

  DataContainerController(std::shared_ptr<Configuration::DataContainerConfiguration> dataContainerConfiguration,
                          std::shared_ptr<Properties> properties, std::string profileIdentifier);
  ~DataContainerController() override;
  DataContainerController(const DataContainerController&) = delete;
  DataContainerController& operator=(const DataContainerController&) = delete;

  std::string Key() const override { return dataContainerConfiguration->key; }
  const std::shared_ptr<Configuration::DataContainerConfiguration>& Configuration() const {
    return dataContainerConfiguration;
  }
  const std::shared_ptr<DataContainer>& Container() const { return dataContainer; }
  std::shared_ptr<IDataProvider> DataProvider() const { return dataContainer ? dataContainer->Provider() : nullptr; }
  bool IsDataCorrupted() const { return isDataCorrupted; }
  bool IsInitialized() const { return dataContainer && !isDataCorrupted && dataContainer->IsInitialized(); }
  bool IsInitializing() const { return isInitializing; }
  bool IsFallbackProvider() const { return isFallbackProvider; }
  const std::string& ProfileIdentifier() const { return profileIdentifier; }
  void SetProfileIdentifier(std::string value) { profileIdentifier = std::move(value); }
  SavingMode CurrentSavingMode() const { return currentSavingMode; }
  SaveRequestBatcher& Batcher() { return saveBatcher; }

  void SetMovedPropertiesSave(MovedPropertiesSave save) { movedPropertiesSave = std::move(save); }

  void Initialize(SuccessCallback callback);
  void Deinitialize();
  // Writes what is still on its way now: a running batch, and threaded
  // encodings (waited for). Every waiting caller is answered before this
  // returns. Used before the data service stops and when the program quits.
  void CompletePendingSaves();
  // Re-reads the saving mode after a configuration change.
  void UpdateConfigSettings();

  void IsProfileEmpty(const std::string& profileIdentifier, std::function<void(bool, bool)> callback);
  void ClearProfileData(const std::string& profileIdentifier, SuccessCallback callback);
  void CanSave(SuccessCallback callback);

  void DeleteProperty(const std::string& key, bool forceSynchronousSerialization, SuccessCallback callback);
  void DeleteProperties(const std::vector<std::string>& keys, bool forceSynchronousSerialization,
                        SuccessCallback callback);
  void DeleteAllProperties(SuccessCallback callback);

  // The whole container, through the batcher when batching is on.
  void FilterAndSaveProperties(bool isImmediate, SaveCallback callback);
  // The whole container now.
  void FilterAndSavePropertiesInternal(bool forceSynchronousSerialization, SaveCallback callback) override;
  // Exactly these records now.
  void SaveProperties(const std::vector<Record>& propertiesData, bool forceSynchronousSerialization,
                      SaveCallback callback) override;
  void SaveProperty(const Record& propertyData, bool isImmediate, PropertySaveCallback callback);
  void SavePropertyInternal(const Record& propertyData, bool forceSynchronousSerialization,
                            PropertySaveCallback callback);
  bool CanSaveProperties(std::string& error) const;
  PropertiesMap FilterProperties() const;

  ::Engine::Event<DataContainerController&> InitializationSucceeded;
  ::Engine::Event<DataContainerController&> InitializationFailed;
  ::Engine::Event<const std::string&> DataFormatError;
  // The container's conflict events, the container key added.
  ::Engine::Event<> WillCheckDataConflict;
  ::Engine::Event<> DataConflictChecked;
  ::Engine::Event<const std::string&, const DataContainer::ConflictingContainers&, const IDataProvider::Action&,
                  const IDataProvider::Action&, const IDataProvider::Action&>
      DataConflict;
  ::Engine::Event<const std::string&, bool, const std::string&> DataConflictResolutionFinished;
  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  std::shared_ptr<DataContainer> BuildContainer(const std::shared_ptr<Configuration::DataContainerDefinition>& definition);
  void CreateContainer();
  bool LoadStep(bool providerResult);
  bool TryMigrate(PropertiesMap& migrated);
  // Takes the loaded map apart: its keys move into the records.
  void SetProperties(PropertiesMap&& records);
  void SetProperty(std::string loadedKey, const Record& record);
  void UpgradeFormat(PropertyData& record, const Configuration::PropertyDefinition& definition);

  void AttachSaveEvents();
  void DetachSaveEvents();
  void SubscribeDataUpdates();
  void UnsubscribeDataUpdates();
  void SaveContainer();
  void OnApplicationPause(bool paused);
  void OnApplicationQuit();
  bool IsAggressiveRecord(const PropertyData& record) const;
  void OnPropertyCreated(const Record& record);
  void OnPropertyRemoved(const Record& record);
  void OnPropertyUpdated(PropertyData& record);
  void SaveRecordAggressively(const Record& record);
  void OnDataUpdated();
  void OnPropertyDataUpdated(const std::string& key);
  void MarkCorrupted(const std::string& message);
  void SubscribeConflictEvents();
  void UnsubscribeConflictEvents();
  void OnWillCheckDataConflict();
  void OnDataConflictChecked();
  void OnDataConflict(const DataContainer::ConflictingContainers& conflicts, const IDataProvider::Action& useCurrent,
                      const IDataProvider::Action& useAlternative, const IDataProvider::Action& resolutionFailed);
  void OnDataConflictResolutionFinished(bool requiresCoreRestart, const std::string& error);

  std::shared_ptr<DataContainer> dataContainer;
  std::shared_ptr<Configuration::DataContainerConfiguration> dataContainerConfiguration;
  std::shared_ptr<Properties> properties;
  SaveRequestBatcher saveBatcher;
  bool isSettingProperties = false;
  bool isDataCorrupted = false;
  SavingMode currentSavingMode;
  DataContainer::ErrorSignal currentSerializationErrorResponse;
  std::string profileIdentifier;
  bool isInitializing = false;
  bool isFallbackProvider = false;

  MovedPropertiesSave movedPropertiesSave;
  bool saveEventsAttached = false;
  bool dataUpdatesSubscribed = false;
  EngineHost::IEngineHostService* subscribedHost = nullptr;
  ::Engine::Delegate<void(bool)> pauseHandler;
  ::Engine::Delegate<void()> quitHandler;
  // The records whose changes this controller follows (aggressive saving).
  std::unordered_set<Record> watchedRecords;

  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel::Data

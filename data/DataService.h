#pragma once
// The data service of the module core: one controller per configured
// container over a shared property registry, the profiles, and the saving,
// deleting, clearing and profile operations.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AsyncCoreService.h"
#include "core/threading/Semaphore.h"
#include "data/DataConflict.h"
#include "data/DataConflictResolutionStatus.h"
#include "data/DataContainerConflict.h"
#include "data/DataContainerController.h"
#include "data/IDataService.h"
#include "data/Profiles.h"
#include "data/configuration/DataConfigNode.h"
#include "data/properties/Properties.h"
#include "engine/core/LifetimeGuard.h"

namespace Orvandel::Data {

class DataService : public AsyncCoreService, public IDataService {
 public:
  static constexpr const char* CurrentProfileIdentifierPropertyKey = "dataServiceCurrentProfileId";

  DataService();
  ~DataService() override;

  KeyEvent& ContainerInitializationSucceeded() override { return containerInitializationSucceeded_; }
  KeyEvent& ContainerInitializationFailed() override { return containerInitializationFailed_; }
  KeyEvent& DataFormatError() override { return dataFormatError_; }
  KeyEvent& WillSaveContainer() override { return willSaveContainer_; }
  KeyEvent& SavingContainerSucceeded() override { return savingContainerSucceeded_; }
  KeyEvent& SavingContainerFailed() override { return savingContainerFailed_; }
  KeyEvent& PropertyCreated() override { return propertyCreated_; }
  KeyEvent& PropertyRemoved() override { return propertyRemoved_; }
  KeyEvent& WillSaveProperty() override { return willSaveProperty_; }
  KeyEvent& SavingPropertySucceeded() override { return savingPropertySucceeded_; }
  KeyEvent& SavingPropertyFailed() override { return savingPropertyFailed_; }
  KeyEvent& DataSaveError() override { return dataSaveError_; }
  DataConflictEvent& DataConflict() override { return dataConflict_; }
  DataConflictResolutionFinishedEvent& DataConflictResolutionFinished() override {
    return dataConflictResolutionFinished_;
  }
  DataConflictLegacyEvent& DataConflictLegacy() override { return dataConflictLegacy_; }

  std::string CurrentProfileKey() override;
  std::string DefaultContainerKey() const override;
  std::string DefaultLocalContainerKey() const override;
  std::string DefaultCloudContainerKey() const override;
  const std::string& DefaultCloudContainerKeyRef() const override;
  const std::string* UsableCloudContainerKey() const override;
  std::string InternalContainerKey() const override;

  bool IsContainerInitialized(const std::string& containerKey) const override;
  bool IsContainerInitializing(const std::string& containerKey) const override;
  void InitializeDataContainer(const std::string& containerKey, SuccessCallback callback = {}) override;
  void DeinitializeDataContainer(const std::string& containerKey, SuccessCallback callback = {}) override;
  bool IsPersistanceSupported(const std::string& persistence) const override { return IsContainerAvailable(persistence); }
  bool IsContainerAvailable(const std::string& containerKey) const override;
  bool HasContainer(const std::string& containerKey) const override;
  bool IsDataFormatCorrect(const std::string& containerKey) const override;
  // The provider of the container, for the data-point services.
  std::shared_ptr<IDataProvider> GetDataProvider(const std::string& dataContainerKey) const;

  std::shared_ptr<ISmartProperty<>> GetPropertyHandle(const std::string& key, const PropertyFactory& factory,
                                                      const std::string& dataContainerKey) override {
    return properties->GetPropertyHandle(key, factory, dataContainerKey);
  }
  std::shared_ptr<ISmartProperty<>> GetTemporaryPropertyHandle(const std::string& key,
                                                               const PropertyFactory& factory) override {
    return properties->GetTemporaryHandle(key, factory);
  }
  ISmartProperty<>* PeekPropertyHandle(const std::string& key, const PropertyFactory& factory,
                                       const std::string& dataContainerKey) override {
    return properties->PeekPropertyHandle(key, factory, dataContainerKey);
  }
  ISmartProperty<>* RequestedPropertyHandle(const std::string& key, const std::string& dataContainerKey) override {
    return properties->RequestedHandle(key, dataContainerKey);
  }
  bool RemoveProperty(const std::string& key) override { return properties->RemoveProperty(key); }
  void DeleteProperty(const std::string& key, SuccessCallback callback = {}) override;
  void DeleteProperties(const std::vector<std::string>& keys, SuccessCallback callback = {}) override;
  bool ContainsPropertyKey(const std::string& key) const override { return properties->ContainsPropertyKey(key); }
  const TypeInfo* GetPropertyType(const std::string& key) const override { return properties->GetPropertyType(key); }
  const TypeInfo* GetPropertyValueType(const std::string& key) const override {
    return properties->GetPropertyValueType(key);
  }

  void CanSave(const std::string& containerKey, KeyedCallback callback) override;
  void SaveAll(SuccessCallback callback = {}) override { SaveAllInternal(false, std::move(callback)); }
  void SaveAllImmediately(SuccessCallback callback = {}) override { SaveAllInternal(true, std::move(callback)); }
  void Save(const std::string& containerKey, KeyedCallback callback = {}) override {
    SaveInternal(containerKey, false, std::move(callback));
  }
  void SaveImmediately(const std::string& containerKey, KeyedCallback callback = {}) override {
    SaveInternal(containerKey, true, std::move(callback));
  }
  void SaveProperty(const std::string& propertyKey, KeyedCallback callback = {}) override {
    SavePropertyInternal(propertyKey, false, std::move(callback));
  }
  void SavePropertyImmediately(const std::string& propertyKey, KeyedCallback callback = {}) override {
    SavePropertyInternal(propertyKey, true, std::move(callback));
  }
  // Writes every container touched by moved properties, each after the
  // containers its properties moved into, bypassing the batchers.
  void PerformMovedPropertiesSave(bool isImmediate, SuccessCallback callback);

  void SwitchProfile(const std::string& profileKey) override;
  void GetProfileState(const std::string& profileKey, ProfileStateCallback callback) override;
  void GetProfileState(const std::string& profileKey, const std::string& containerKey,
                       ProfileStateCallback callback) override;
  void GetProfilesStates(ProfileStatesCallback callback) override;
  void ClearProfileData(const std::string& profileKey, SuccessCallback callback) override;
  void ClearProfileData(const std::string& profileKey, const std::string& containerKey,
                        SuccessCallback callback) override;
  std::vector<std::string> GetProfilesKeys() const override { return profiles.GetProfilesKeys(); }
  std::shared_ptr<IProfile> GetProfile(const std::string& profileKey) const override {
    return profiles.GetProfile(profileKey);
  }
  std::vector<std::shared_ptr<IProfile>> GetProfiles() const override { return profiles.GetProfiles(); }

  void ClearAllAndQuit() override { ClearAllAndReinitialize(); }
  void ClearAndQuit(const std::string& containerKey) override { ClearAndReinitialize(containerKey); }
  void ClearAllAndReinitialize(SuccessCallback callback = {}) override;
  void ClearAndReinitialize(const std::string& containerKey, SuccessCallback callback = {}) override;
  void ClearAll(SuccessCallback callback = {}) override;
  void Clear(const std::string& containerKey, SuccessCallback callback = {}) override;

  // For tests and diagnostics.
  const std::shared_ptr<Properties>& PropertyTable() const { return properties; }
  std::shared_ptr<DataContainerController> GetController(const std::string& containerKey) const;
  // The controller a container start or stop may act on; otherwise logs why
  // not ("Cannot {verb} data container ..."), fails the callback and gives null.
  std::shared_ptr<DataContainerController> ControllerReadyTo(const char* verb, const char* moduleNotReady,
                                                             const std::string& containerKey,
                                                             const SuccessCallback& callback) const;
  const std::shared_ptr<Configuration::DataConfigNode>& DataConfiguration() const { return dataConfigNode; }
  const ::Engine::LifetimeGuard& Guard() const { return lifetime_; }

 protected:
  void OnInitialize(std::function<void(bool)> done) override;
  void OnDeinitialize(std::function<void()> done) override;

 private:
  void SaveAllInternal(bool isImmediate, SuccessCallback callback);
  void SaveInternal(const std::string& containerKey, bool isImmediate, KeyedCallback callback);
  void SavePropertyInternal(const std::string& propertyKey, bool isImmediate, KeyedCallback callback);
  bool IsTouchedByMovedProperties(const std::string& containerKey) const {
    return properties->WasPropertyMovedToOrFromContainer(containerKey);
  }
  void ReportContainerSave(const std::string& key, bool success, const std::string& error);
  void CreateController(const std::shared_ptr<Configuration::DataContainerConfiguration>& configuration,
                        const std::string& profileIdentifier);
  void StartController(const std::shared_ptr<DataContainerController>& controller);
  void DetachController(DataContainerController& controller);
  void OnConfigurationUpdated();
  void OnRegistryPropertyCreated(const std::shared_ptr<PropertyData>& record);
  void OnRegistryPropertyRemoved(const std::shared_ptr<PropertyData>& record);
  void OnControllerInitializationSucceeded(DataContainerController& controller);
  void OnControllerInitializationFailed(DataContainerController& controller);
  void OnControllerDataFormatError(const std::string& key);
  void OnControllerWillCheckDataConflict();
  void OnControllerDataConflictChecked();
  void OnControllerDataConflict(const std::string& key, const DataContainer::ConflictingContainers& conflicts,
                                const IDataProvider::Action& useCurrent, const IDataProvider::Action& useAlternative,
                                const IDataProvider::Action& resolutionFailed);
  void OnControllerDataConflictResolutionFinished(const std::string& key, bool requiresCoreRestart,
                                                  const std::string& error);
  void OnApplicationQuit();
  void UnsubscribeApplicationQuit();
  void SignalPendingDataConflict();
  void SignalDataConflictLegacy(const std::shared_ptr<::Orvandel::Data::DataConflict>& conflict);
  void CheckProfileState(const std::string& uniqueIdentifier, size_t index,
                         std::function<void(bool success, bool isEmpty)> done);
  void ClearFinished(bool result, SuccessCallback callback);
  std::shared_ptr<SmartProperty<std::string>> CurrentProfileIdentifierProperty();
  std::vector<std::shared_ptr<DataContainerController>> ControllerSnapshot() const;

  std::shared_ptr<Properties> properties;
  // Insertion order is the table order.
  std::vector<std::pair<std::string, std::shared_ptr<DataContainerController>>> dataContainerControllers;
  Profiles profiles;
  std::shared_ptr<SmartProperty<std::string>> currentProfileIdentifierProperty;
  std::shared_ptr<Configuration::DataConfigNode> dataConfigNode;
  bool initialized_ = false;
  EngineHost::IEngineHostService* quitHost_ = nullptr;
  ::Engine::Delegate<void()> quitHandler_;

  Semaphore conflictCheckSemaphore;
  std::shared_ptr<::Orvandel::Data::DataConflict> pendingDataConflict;
  std::shared_ptr<::Orvandel::Data::DataConflictResolutionStatus> pendingDataConflictResolutionStatus;

  KeyEvent containerInitializationSucceeded_, containerInitializationFailed_, dataFormatError_, willSaveContainer_,
      savingContainerSucceeded_, savingContainerFailed_, propertyCreated_, propertyRemoved_, willSaveProperty_,
      savingPropertySucceeded_, savingPropertyFailed_, dataSaveError_;
  DataConflictEvent dataConflict_;
  DataConflictResolutionFinishedEvent dataConflictResolutionFinished_;
  DataConflictLegacyEvent dataConflictLegacy_;
  // Last, so it ends before the members its callbacks use.
  ::Engine::LifetimeGuard lifetime_;
};

}  // namespace Orvandel::Data

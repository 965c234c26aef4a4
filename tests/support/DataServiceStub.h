/*
 * Answers the data service interface with fixed values, except for the property calls, which work
 * on an in-memory table, properties_. Requests that take a callback run it with failure before
 * they return, most through the Fail overloads and the profile state ones directly. The events are
 * members that callers may subscribe to, but no method here raises one. References and raw
 * pointers handed out lead into the stub, so it must outlive their users.
 */
#pragma once
// A data service that keeps nothing: every operation answers at once with
// failure or an empty result. For tests of other services that only need a
// data service to exist.

#include "data/IDataService.h"

namespace Orvandel::Data::Testing {

// Virtual inheritance lets a class that joins this stub with another virtual heir of IDataService
// share a single IDataService base.
class DataServiceStub : public virtual IDataService {
 public:
  // Each key event has its own slot, 0 to 11. Two events on one index would make the subscribers
  // of one hear the other, so a new event needs a new index and a larger events_.
  KeyEvent& ContainerInitializationSucceeded() override { return events_[0]; }
  KeyEvent& ContainerInitializationFailed() override { return events_[1]; }
  KeyEvent& DataFormatError() override { return events_[2]; }
  KeyEvent& WillSaveContainer() override { return events_[3]; }
  KeyEvent& SavingContainerSucceeded() override { return events_[4]; }
  KeyEvent& SavingContainerFailed() override { return events_[5]; }
  KeyEvent& PropertyCreated() override { return events_[6]; }
  KeyEvent& PropertyRemoved() override { return events_[7]; }
  KeyEvent& WillSaveProperty() override { return events_[8]; }
  KeyEvent& SavingPropertySucceeded() override { return events_[9]; }
  KeyEvent& SavingPropertyFailed() override { return events_[10]; }
  KeyEvent& DataSaveError() override { return events_[11]; }
  DataConflictEvent& DataConflict() override { return dataConflict_; }
  DataConflictResolutionFinishedEvent& DataConflictResolutionFinished() override {
    return dataConflictResolutionFinished_;
  }
  Orvandel::Data::DataConflictLegacyEvent& DataConflictLegacy() override { return dataConflictLegacy_; }

  std::string CurrentProfileKey() override { return {}; }
  std::string DefaultContainerKey() const override { return {}; }
  std::string DefaultLocalContainerKey() const override { return {}; }
  std::string DefaultCloudContainerKey() const override { return {}; }
  // Returns a reference, so it needs a member to refer to; returning {} as the neighbours do would
  // leave the reference to a dead temporary.
  const std::string& DefaultCloudContainerKeyRef() const override { return none_; }
  std::string InternalContainerKey() const override { return {}; }

  bool IsContainerInitialized(const std::string&) const override { return false; }
  bool IsContainerInitializing(const std::string&) const override { return false; }
  // The callback runs inside the call, so a caller must have its own state ready before asking.
  // The failure event is not raised with it.
  void InitializeDataContainer(const std::string&, SuccessCallback callback) override { Fail(callback); }
  void DeinitializeDataContainer(const std::string&, SuccessCallback callback) override { Fail(callback); }
  bool IsPersistanceSupported(const std::string&) const override { return false; }
  bool IsContainerAvailable(const std::string&) const override { return false; }
  bool HasContainer(const std::string&) const override { return false; }
  // Unlike the other container queries this answers true, so a container that does not exist is
  // not reported as badly formed.
  bool IsDataFormatCorrect(const std::string&) const override { return true; }

  // The container name is dropped: the same key asked for in two containers reaches the same
  // record of the table.
  std::shared_ptr<ISmartProperty<>> GetPropertyHandle(const std::string& key, const PropertyFactory& factory,
                                                      const std::string&) override {
    return properties_.GetTemporaryHandle(key, factory);
  }
  ISmartProperty<>* PeekPropertyHandle(const std::string& key, const PropertyFactory& factory,
                                       const std::string&) override {
    // The shared_ptr returned by the table dies at the end of this statement, so the raw pointer
    // rests on the table's own reference. Do not keep it past a RemoveProperty of that key.
    return properties_.GetTemporaryHandle(key, factory).get();  // the table keeps it
  }
  // Every request goes through the table's temporary handles, whatever the
  // container, so a record once made counts as requested: an unwatched one
  // is then set in place, as the data service sets it.
  ISmartProperty<>* RequestedPropertyHandle(const std::string& key, const std::string&) override {
    // Looks the record up without a factory, so an unknown key gives null here, where the handle
    // calls above pass one along.
    const Properties::Record record = properties_.GetPropertyData(key);
    return record ? record->Property().get() : nullptr;  // the table keeps it
  }
  std::shared_ptr<ISmartProperty<>> GetTemporaryPropertyHandle(const std::string& key,
                                                               const PropertyFactory& factory) override {
    return properties_.GetTemporaryHandle(key, factory);
  }
  // Really acts on the table, while DeleteProperty and DeleteProperties only report failure: after
  // those, ContainsPropertyKey answers as before.
  bool RemoveProperty(const std::string& key) override { return properties_.RemoveProperty(key); }
  void DeleteProperty(const std::string&, SuccessCallback callback) override { Fail(callback); }
  void DeleteProperties(const std::vector<std::string>&, SuccessCallback callback) override { Fail(callback); }
  bool ContainsPropertyKey(const std::string& key) const override { return properties_.ContainsPropertyKey(key); }
  const TypeInfo* GetPropertyType(const std::string& key) const override { return properties_.GetPropertyType(key); }
  const TypeInfo* GetPropertyValueType(const std::string& key) const override {
    return properties_.GetPropertyValueType(key);
  }

  // The key is handed back with the failure, so one callback shared by several keys can tell which
  // request it belongs to.
  void CanSave(const std::string& key, KeyedCallback callback) override { Fail(key, callback); }
  void SaveAll(SuccessCallback callback) override { Fail(callback); }
  void SaveAllImmediately(SuccessCallback callback) override { Fail(callback); }
  void Save(const std::string& key, KeyedCallback callback) override { Fail(key, callback); }
  void SaveImmediately(const std::string& key, KeyedCallback callback) override { Fail(key, callback); }
  void SaveProperty(const std::string& key, KeyedCallback callback) override { Fail(key, callback); }
  void SavePropertyImmediately(const std::string& key, KeyedCallback callback) override { Fail(key, callback); }

  void SwitchProfile(const std::string&) override {}
  void GetProfileState(const std::string&, ProfileStateCallback callback) override {
    // The state is null on this path, so a callback has to look at the success flag before it
    // reads the state.
    if (callback) callback(false, nullptr);
  }
  void GetProfileState(const std::string&, const std::string&, ProfileStateCallback callback) override {
    if (callback) callback(false, nullptr);
  }
  void GetProfilesStates(ProfileStatesCallback callback) override {
    if (callback) callback(false, {});
  }
  void ClearProfileData(const std::string&, SuccessCallback callback) override { Fail(callback); }
  void ClearProfileData(const std::string&, const std::string&, SuccessCallback callback) override { Fail(callback); }
  std::vector<std::string> GetProfilesKeys() const override { return {}; }
  std::shared_ptr<IProfile> GetProfile(const std::string&) const override { return nullptr; }
  std::vector<std::shared_ptr<IProfile>> GetProfiles() const override { return {}; }

  // Does not end the process, so a test can run through a quitting path and go on to its checks.
  void ClearAllAndQuit() override {}
  void ClearAndQuit(const std::string&) override {}
  void ClearAllAndReinitialize(SuccessCallback callback) override { Fail(callback); }
  void ClearAndReinitialize(const std::string&, SuccessCallback callback) override { Fail(callback); }
  // The clearing calls leave properties_ untouched too; properties made earlier can still be found
  // afterwards.
  void ClearAll(SuccessCallback callback) override { Fail(callback); }
  void Clear(const std::string&, SuccessCallback callback) override { Fail(callback); }

 private:
  // An empty callback is allowed and skipped, so callers that do not care about the outcome may
  // pass none.
  static void Fail(const SuccessCallback& callback) {
    if (callback) callback(false);
  }
  static void Fail(const std::string& key, const KeyedCallback& callback) {
    if (callback) callback(key, false);
  }
  // The size must stay one above the highest index used by the accessors, now 11.
  KeyEvent events_[12];
  // Holds the properties behind all the handle, type and key queries; RemoveProperty and the
  // handle calls are what change it.
  Properties properties_;
  const std::string none_;
 private:
  // These three have their own event types, so they cannot share the events_ array.
  DataConflictEvent dataConflict_;
  DataConflictResolutionFinishedEvent dataConflictResolutionFinished_;
  Orvandel::Data::DataConflictLegacyEvent dataConflictLegacy_;
};

}  // namespace Orvandel::Data::Testing

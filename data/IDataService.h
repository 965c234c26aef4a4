#pragma once
// The data service: the player's persistent state as named, typed,
// observable properties in named containers of the current profile, loaded
// when the service starts and saved on request or by each container's saving
// mode. Reached through Core::Data().
//
// Container and profile keys are texts; the empty text stands for none.
// Every callback may be omitted and is called at most once.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/ICoreService.h"
#include "core/reflection/TypeRegistry.h"
#include "core/utility/SmartProperty.h"
#include "data/IDataConflict.h"
#include "data/IProfile.h"
#include "data/properties/Properties.h"
#include "engine/core/Event.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::Data {

class IDataService : public virtual ::Orvandel::ICoreService {
 public:
  using KeyEvent = ::Engine::Event<const std::string&>;
  using SuccessCallback = std::function<void(bool success)>;
  using KeyedCallback = std::function<void(const std::string& key, bool success)>;
  using ProfileStateCallback = std::function<void(bool success, std::shared_ptr<IProfileState> state)>;
  using ProfileStatesCallback =
      std::function<void(bool success, const std::vector<std::shared_ptr<IProfileState>>& states)>;

  // --- events (argument: container key, property key or message) ---
  virtual KeyEvent& ContainerInitializationSucceeded() = 0;
  virtual KeyEvent& ContainerInitializationFailed() = 0;
  virtual KeyEvent& DataFormatError() = 0;
  virtual KeyEvent& WillSaveContainer() = 0;
  virtual KeyEvent& SavingContainerSucceeded() = 0;
  virtual KeyEvent& SavingContainerFailed() = 0;
  virtual KeyEvent& PropertyCreated() = 0;
  virtual KeyEvent& PropertyRemoved() = 0;
  virtual KeyEvent& WillSaveProperty() = 0;
  virtual KeyEvent& SavingPropertySucceeded() = 0;
  virtual KeyEvent& SavingPropertyFailed() = 0;
  virtual KeyEvent& DataSaveError() = 0;
  // Conflicts between two copies of saved data, once no container is still
  // checking; then the status once every conflicting container applied the
  // listener's choice.
  using DataConflictEvent = ::Engine::Event<const std::shared_ptr<IDataConflict>&>;
  using DataConflictResolutionFinishedEvent = ::Engine::Event<const std::shared_ptr<IDataConflictResolutionStatus>&>;
  virtual DataConflictEvent& DataConflict() = 0;
  virtual DataConflictResolutionFinishedEvent& DataConflictResolutionFinished() = 0;
  // Once per conflicting container, for games with a single profile.
  virtual DataConflictLegacyEvent& DataConflictLegacy() = 0;

  // --- keys ---
  virtual std::string CurrentProfileKey() = 0;
  virtual std::string DefaultContainerKey() const = 0;
  virtual std::string DefaultLocalContainerKey() const = 0;
  virtual std::string DefaultCloudContainerKey() const = 0;
  // The same text without a copy, for callers that ask on every read and
  // write; valid until the data configuration changes.
  virtual const std::string& DefaultCloudContainerKeyRef() const = 0;
  // That key while the service is initialised and the key names a
  // container, else null: what every saved-value read and write of the
  // cloud container asks first, in one call.
  virtual const std::string* UsableCloudContainerKey() const {
    if (!IsInitialized()) return nullptr;
    const std::string& key = DefaultCloudContainerKeyRef();
    return key.empty() ? nullptr : &key;
  }
  virtual std::string InternalContainerKey() const = 0;

  // --- containers ---
  virtual bool IsContainerInitialized(const std::string& containerKey) const = 0;
  virtual bool IsContainerInitializing(const std::string& containerKey) const = 0;
  virtual void InitializeDataContainer(const std::string& containerKey, SuccessCallback callback = {}) = 0;
  virtual void DeinitializeDataContainer(const std::string& containerKey, SuccessCallback callback = {}) = 0;
  virtual bool IsPersistanceSupported(const std::string& persistence) const = 0;
  virtual bool IsContainerAvailable(const std::string& containerKey) const = 0;
  virtual bool HasContainer(const std::string& containerKey) const = 0;
  virtual bool IsDataFormatCorrect(const std::string& containerKey) const = 0;

  // --- properties ---
  // In the default container, with the zero value of T as default.
  template <class T>
  std::shared_ptr<SmartProperty<T>> GetProperty(const std::string& key) {
    return GetProperty<T>(key, T(), DefaultContainerKey());
  }
  // With two arguments, a text second argument always names the container
  // (also for text properties): GetProperty<std::string>(k, "Cloud") is the
  // property k in "Cloud", and GetProperty<bool>(k, "Cloud") never reads the
  // literal as a default of true. A text property's default in the default
  // container takes the full form.
  // In the named container, with the zero value of T as default.
  template <class T, class K>
    requires std::is_convertible_v<const K&, std::string_view>
  std::shared_ptr<SmartProperty<T>> GetProperty(const std::string& key, const K& dataContainerKey) {
    return GetProperty<T>(key, T(), std::string(std::string_view(dataContainerKey)));
  }
  // In the default container.
  template <class T, class V = T>
    requires(!std::is_convertible_v<const V&, std::string_view>)
  std::shared_ptr<SmartProperty<T>> GetProperty(const std::string& key, const V& defaultValue) {
    return GetProperty<T>(key, defaultValue, DefaultContainerKey());
  }
  // The full form. Null when the key was first requested with another type.
  template <class T>
  std::shared_ptr<SmartProperty<T>> GetProperty(const std::string& key, const T& defaultValue,
                                                const std::string& dataContainerKey) {
    return Properties::TypedHandle<T>(key,
                                      GetPropertyHandle(key, PropertyFactory::Of<T>(defaultValue), dataContainerKey));
  }
  // A property of no container: never saved until a GetProperty places it.
  template <class T>
  std::shared_ptr<SmartProperty<T>> GetTemporaryProperty(const std::string& key, const T& defaultValue = T()) {
    return Properties::TypedHandle<T>(key, GetTemporaryPropertyHandle(key, PropertyFactory::Of<T>(defaultValue)));
  }
  // The value of GetProperty<T>(key, defaultValue, dataContainerKey), or
  // the default when that gives none, without sharing the handle out.
  template <class T>
  T GetPropertyValue(const std::string& key, const T& defaultValue, const std::string& dataContainerKey) {
    ISmartProperty<>* handle = PeekPropertyHandle(key, PropertyFactory::Of<T>(defaultValue), dataContainerKey);
    if (const SmartProperty<T>* typed = Properties::AsSmartProperty<T>(handle)) return typed->Value();
    if (handle) Properties::LogTypeMismatch(key, handle);
    return defaultValue;
  }
  template <class T>
  void SetPropertyValue(const std::string& key, const T& value, const std::string& dataContainerKey) {
    if (auto property = GetProperty<T>(key, T(), dataContainerKey)) property->SetValue(value);
  }
  // GetProperty<T>(key, defaultValue, dataContainerKey)->SetValue(value).
  // A property requested before from that container, whose changes nobody
  // watches, is set in place: nothing can run during the set that would
  // drop the handle, so it needs no share, and a plain SmartProperty with
  // no subscriber has no event to raise, so the value is just stored.
  template <class T>
  void SetPropertyValue(const std::string& key, const T& value, const T& defaultValue,
                        const std::string& dataContainerKey) {
    SmartPropertyTypes::Register<T>();
    if (SmartProperty<T>* unwatched = Properties::AsUnwatched<T>(RequestedPropertyHandle(key, dataContainerKey))) {
      unwatched->Update(value);
      return;
    }
    if (auto property = GetProperty<T>(key, defaultValue, dataContainerKey)) property->SetValue(value);
  }

  // The untyped handles behind GetProperty and GetTemporaryProperty: the
  // handle of the registry's record for the key, found or made.
  virtual std::shared_ptr<ISmartProperty<>> GetPropertyHandle(const std::string& key, const PropertyFactory& factory,
                                                              const std::string& dataContainerKey) = 0;
  virtual std::shared_ptr<ISmartProperty<>> GetTemporaryPropertyHandle(const std::string& key,
                                                                       const PropertyFactory& factory) = 0;
  // GetPropertyHandle's handle not shared out: valid while the service
  // holds the record, so only for reading it at once.
  virtual ISmartProperty<>* PeekPropertyHandle(const std::string& key, const PropertyFactory& factory,
                                               const std::string& dataContainerKey) = 0;
  // The handle of a property requested before from this container (the
  // request needs nothing more of it), or null; nothing is made or logged.
  // Not shared out: only for using it at once.
  virtual ISmartProperty<>* RequestedPropertyHandle(const std::string& key, const std::string& dataContainerKey) = 0;
  // Removes the property from the table only.
  virtual bool RemoveProperty(const std::string& key) = 0;
  // Deletes it from its container's store, then from the table.
  virtual void DeleteProperty(const std::string& key, SuccessCallback callback = {}) = 0;
  virtual void DeleteProperties(const std::vector<std::string>& keys, SuccessCallback callback = {}) = 0;
  virtual bool ContainsPropertyKey(const std::string& key) const = 0;
  // The handle's type (a SmartProperty of the value type), or null.
  virtual const TypeInfo* GetPropertyType(const std::string& key) const = 0;
  virtual const TypeInfo* GetPropertyValueType(const std::string& key) const = 0;

  // --- saving ---
  virtual void CanSave(const std::string& containerKey, KeyedCallback callback) = 0;
  virtual void SaveAll(SuccessCallback callback = {}) = 0;
  virtual void SaveAllImmediately(SuccessCallback callback = {}) = 0;
  virtual void Save(const std::string& containerKey, KeyedCallback callback = {}) = 0;
  virtual void SaveImmediately(const std::string& containerKey, KeyedCallback callback = {}) = 0;
  virtual void SaveProperty(const std::string& propertyKey, KeyedCallback callback = {}) = 0;
  virtual void SavePropertyImmediately(const std::string& propertyKey, KeyedCallback callback = {}) = 0;

  // --- profiles ---
  virtual void SwitchProfile(const std::string& profileKey) = 0;
  virtual void GetProfileState(const std::string& profileKey, ProfileStateCallback callback) = 0;
  virtual void GetProfileState(const std::string& profileKey, const std::string& containerKey,
                               ProfileStateCallback callback) = 0;
  virtual void GetProfilesStates(ProfileStatesCallback callback) = 0;
  virtual void ClearProfileData(const std::string& profileKey, SuccessCallback callback) = 0;
  virtual void ClearProfileData(const std::string& profileKey, const std::string& containerKey,
                                SuccessCallback callback) = 0;
  virtual std::vector<std::string> GetProfilesKeys() const = 0;
  virtual std::shared_ptr<IProfile> GetProfile(const std::string& profileKey) const = 0;
  virtual std::vector<std::shared_ptr<IProfile>> GetProfiles() const = 0;

  // --- clearing ---
  virtual void ClearAllAndQuit() = 0;
  virtual void ClearAndQuit(const std::string& containerKey) = 0;
  virtual void ClearAllAndReinitialize(SuccessCallback callback = {}) = 0;
  virtual void ClearAndReinitialize(const std::string& containerKey, SuccessCallback callback = {}) = 0;
  virtual void ClearAll(SuccessCallback callback = {}) = 0;
  virtual void Clear(const std::string& containerKey, SuccessCallback callback = {}) = 0;
};

}  // namespace Orvandel::Data

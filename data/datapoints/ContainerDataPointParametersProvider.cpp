/*
 * Keeps a data point's id, its last update timestamp and other string or bool parameters as
 * properties of the data service's internal container. The id and timestamp keys are built from
 * the owner's data and profile identifiers, so each data and profile pair has its own entries.
 * Setters change the property in memory, while the SetAndSave variants also ask the service to
 * store it at once and report the result through a callback. Before that, Initialize brings up the
 * required containers, counts their reports and raises one success or failure event when the last
 * one has answered. The data service is fetched anew in each call, and its absence yields defaults
 * or a false result.
 */
#include "data/datapoints/ContainerDataPointParametersProvider.h"

#include <algorithm>

#include "core/Core.h"
#include "core/logging/Log.h"
#include "data/IDataProvider.h"
#include "data/IDataService.h"
#include "data/providers/DictionaryDataProvider.h"

namespace Orvandel::DataPoints {

using Data::DictionaryDataProvider;

// The delegates added in Initialize point at this object, so they must be gone before it is.
ContainerDataPointParametersProvider::~ContainerDataPointParametersProvider() { Unsubscribe(); }

// For the data identifier "main" the name handed on is "dataPointId_main", which is then combined
// with the profile. Changing the prefix would leave ids already stored under the old key unfound.
std::string ContainerDataPointParametersProvider::DataPointIdPropertyKey(const std::string& dataIdentifier,
                                                                         const std::string& profileIdentifier) {
  return DictionaryDataProvider::CreateProfileString("dataPointId_" + dataIdentifier, profileIdentifier);
}
std::string ContainerDataPointParametersProvider::LastUpdateTimestampPropertyKey(const std::string& dataIdentifier,
                                                                                 const std::string& profileIdentifier) {
  return DictionaryDataProvider::CreateProfileString("lastDataPointUpdateTimestamp_" + dataIdentifier,
                                                     profileIdentifier);
}
// Works from its arguments alone, without the owner or the cached property, so it can look up the
// id of any profile. An empty result means that no id is stored or that there is no data service.
std::string ContainerDataPointParametersProvider::StoredDataPointId(const std::string& dataIdentifier,
                                                                    const std::string& profileIdentifier) {
  auto* data = Core::Data();
  if (!data) return {};
  auto property = data->GetProperty<std::string>(DataPointIdPropertyKey(dataIdentifier, profileIdentifier),
                                                 std::string(), data->InternalContainerKey());
  return property ? property->Value() : std::string();
}

// Empty keys are dropped and equal ones merged. If the internal and the default local container
// share one key, the list has a single entry, so Initialize waits for one report and not two.
std::vector<std::string> ContainerDataPointParametersProvider::RequiredDataContainersKeys() const {
  std::vector<std::string> keys;
  if (auto* data = Core::Data()) {
    for (const std::string& key : {data->InternalContainerKey(), data->DefaultLocalContainerKey()})
      if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  return keys;
}

// The service is checked here first because without it the key list is empty, and the loop would
// then end in true.
bool ContainerDataPointParametersProvider::IsInitialized() const {
  auto* data = Core::Data();
  if (!data) return false;
  for (const auto& key : RequiredDataContainersKeys())
    if (!data->IsContainerInitialized(key)) return false;
  return true;
}

// The property is looked up once, under the identifiers the owner has at that moment, and reused
// afterwards. While there is no data service nothing is cached, so a later call tries again.
std::shared_ptr<SmartProperty<std::string>> ContainerDataPointParametersProvider::IdProperty() {
  if (!idProperty_) {
    if (auto* data = Core::Data())
      idProperty_ = data->GetProperty<std::string>(
          DataPointIdPropertyKey(owner_.DataIdentifier(), owner_.ProfileIdentifier()), std::string(),
          data->InternalContainerKey());
  }
  return idProperty_;
}

std::shared_ptr<SmartProperty<int64_t>> ContainerDataPointParametersProvider::TimestampProperty() {
  if (!timestampProperty_) {
    if (auto* data = Core::Data())
      timestampProperty_ = data->GetProperty<int64_t>(
          LastUpdateTimestampPropertyKey(owner_.DataIdentifier(), owner_.ProfileIdentifier()), int64_t{0},
          data->InternalContainerKey());
  }
  return timestampProperty_;
}

std::string ContainerDataPointParametersProvider::DataPointId() {
  auto property = IdProperty();
  return property ? property->Value() : std::string();
}
void ContainerDataPointParametersProvider::SetDataPointId(const std::string& dataPointId) {
  if (auto property = IdProperty()) property->SetValue(dataPointId);
}
// Returns 0 both when no timestamp is stored and when the data service is absent.
int64_t ContainerDataPointParametersProvider::LastUpdateTimestamp() {
  auto property = TimestampProperty();
  return property ? property->Value() : 0;
}
void ContainerDataPointParametersProvider::SetLastUpdateTimestamp(int64_t timestamp) {
  if (auto property = TimestampProperty()) property->SetValue(timestamp);
}

// Saves what the property holds at this moment, so the value has to be set beforehand. The
// callback may be empty; without a data service it gets false before this method returns.
void ContainerDataPointParametersProvider::SaveProperty(const std::string& key, Callback callback) {
  auto* data = Core::Data();
  if (!data) {
    if (callback) callback(false);
    return;
  }
  data->SavePropertyImmediately(key, [callback](const std::string&, bool ok) {
    if (callback) callback(ok);
  });
}

// The key built here must match the one used by IdProperty, or the save would miss the value just
// set.
void ContainerDataPointParametersProvider::SetAndSaveDataPointId(const std::string& dataPointId, Callback callback) {
  SetDataPointId(dataPointId);
  SaveProperty(DataPointIdPropertyKey(owner_.DataIdentifier(), owner_.ProfileIdentifier()), std::move(callback));
}
void ContainerDataPointParametersProvider::SetAndSaveLastUpdateTimestamp(int64_t timestamp, Callback callback) {
  SetLastUpdateTimestamp(timestamp);
  SaveProperty(LastUpdateTimestampPropertyKey(owner_.DataIdentifier(), owner_.ProfileIdentifier()),
               std::move(callback));
}
// The key is used as given, with no profile part added; a caller that wants a value per profile
// must build that into the key.
void ContainerDataPointParametersProvider::SetAndSaveStringParameter(const std::string& key, const std::string& value,
                                                                     Callback callback) {
  auto* data = Core::Data();
  if (!data) {
    if (callback) callback(false);
    return;
  }
  data->SetPropertyValue<std::string>(key, value, data->InternalContainerKey());
  SaveProperty(key, std::move(callback));
}
void ContainerDataPointParametersProvider::SetAndSaveBoolParameter(const std::string& key, bool value,
                                                                   Callback callback) {
  auto* data = Core::Data();
  if (!data) {
    if (callback) callback(false);
    return;
  }
  data->SetPropertyValue<bool>(key, value, data->InternalContainerKey());
  SaveProperty(key, std::move(callback));
}
std::optional<std::string> ContainerDataPointParametersProvider::GetStringParameter(const std::string& key) {
  auto* data = Core::Data();
  // The key check keeps an absent parameter (nullopt) apart from one stored as an empty string.
  if (!data || !data->ContainsPropertyKey(key)) return std::nullopt;
  auto property = data->GetProperty<std::string>(key, std::string(), data->InternalContainerKey());
  return property ? std::optional<std::string>(property->Value()) : std::nullopt;
}
// False also stands for a missing parameter; ContainsParameter tells the two apart.
bool ContainerDataPointParametersProvider::GetBoolParameter(const std::string& key) {
  auto* data = Core::Data();
  if (!data) return false;
  auto property = data->GetProperty<bool>(key, false, data->InternalContainerKey());
  return property && property->Value();
}
bool ContainerDataPointParametersProvider::ContainsParameter(const std::string& key) {
  auto* data = Core::Data();
  return data && data->ContainsPropertyKey(key);
}
// Stores the whole internal container, unlike SaveProperty, which stores a single key.
void ContainerDataPointParametersProvider::Save(Callback callback) {
  auto* data = Core::Data();
  if (!data) {
    if (callback) callback(false);
    return;
  }
  data->SaveImmediately(data->InternalContainerKey(), [callback](const std::string&, bool ok) {
    if (callback) callback(ok);
  });
}

void ContainerDataPointParametersProvider::Initialize() {
  auto* data = Core::Data();
  if (!data) {
    initializeFailed_.Raise();
    return;
  }
  const auto required = RequiredDataContainersKeys();
  bool missing = false;
  for (const auto& key : required) {
    if (data->HasContainer(key)) continue;
    Log::ErrorFormat("Cannot initialize Data Point Id Provider. Make sure 'Data Container' '{0}' is configured properly.",
                     key);
    missing = true;
  }
  if (missing) return;
  std::vector<std::string> pending;
  for (const auto& key : required)
    if (!data->IsContainerInitialized(key)) pending.push_back(key);
  // With nothing to wait for, success is raised inside this call, so listeners must be attached
  // before Initialize is called.
  if (pending.empty()) {
    initializeSucceeded_.Raise();
    return;
  }
  // Listening before the containers start: a store that answers at once
  // must still be counted.
  waitingFor_ = pending;
  // The full count is raised before any container starts. With two pending, raising and starting
  // them one by one would let an immediate first answer bring the count to zero and end the wait
  // early.
  for (size_t i = 0; i < pending.size(); ++i) initializingContainers_.Raise();
  if (!subscribed_) {
    data->ContainerInitializationSucceeded().Add(::Engine::Delegate<void(const std::string&)>::Bind(
        this, &ContainerDataPointParametersProvider::OnContainerInitialized));
    data->ContainerInitializationFailed().Add(::Engine::Delegate<void(const std::string&)>::Bind(
        this, &ContainerDataPointParametersProvider::OnContainerInitializationFailed));
    subscribed_ = true;
  }
  // Walks the local list because an immediate answer erases its key from waitingFor_ during the
  // loop. Containers already initializing are not started again; their report is simply awaited.
  for (const auto& key : pending)
    if (!data->IsContainerInitializing(key)) data->InitializeDataContainer(key);
}

void ContainerDataPointParametersProvider::OnContainerInitialized(const std::string& key) {
  OnContainerReported(key, true);
}
void ContainerDataPointParametersProvider::OnContainerInitializationFailed(const std::string& key) {
  OnContainerReported(key, false);
}

void ContainerDataPointParametersProvider::OnContainerReported(const std::string& key, bool succeeded) {
  const auto it = std::find(waitingFor_.begin(), waitingFor_.end(), key);
  // The service's events carry the key of whichever container reported. Keys not waited for, and a
  // second report for the same key, must not lower the count.
  if (it == waitingFor_.end()) return;
  waitingFor_.erase(it);
  if (initializingContainers_.IsLocked()) initializingContainers_.Release();
  if (initializingContainers_.IsLocked()) return;
  // Done before raising, so that a listener calling Initialize again gets a fresh subscription
  // that is not removed afterwards.
  Unsubscribe();
  // The flag covers only the last report, so all containers are checked again. If the first of two
  // fails and the second succeeds, the flag is true but IsInitialized is false, and failure is
  // raised.
  if (succeeded && IsInitialized())
    initializeSucceeded_.Raise();
  else
    initializeFailed_.Raise();
}

// Can be called repeatedly, since the flag lets only the first call after a subscription through.
// Removal uses delegates bound to the same object and methods as in Initialize, so the two places
// must stay in step.
void ContainerDataPointParametersProvider::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (auto* data = Core::Data()) {
    data->ContainerInitializationSucceeded().Remove(::Engine::Delegate<void(const std::string&)>::Bind(
        this, &ContainerDataPointParametersProvider::OnContainerInitialized));
    data->ContainerInitializationFailed().Remove(::Engine::Delegate<void(const std::string&)>::Bind(
        this, &ContainerDataPointParametersProvider::OnContainerInitializationFailed));
  }
}

}  // namespace Orvandel::DataPoints

/*
 * Connects one data container with the property registry: it creates the container, loads its
 * records into the registry and writes them back. Initialize attaches the save triggers and starts
 * the container, whose answer runs LoadStep; later, pause, quit and, in Aggresive mode, property
 * events lead to saves. Explicit saves of the container or of one property use saveBatcher when it
 * is enabled, and the Internal variants reach the container once CanSaveProperties agrees. The
 * flags isInitializing, isSettingProperties and isDataCorrupted are shared by these paths and
 * decide what is refused.
 */
#include "data/DataContainerController.h"

#include "core/Core.h"
#include "core/reflection/ReflectionUtility.h"
#include "data/ISmartPropertyConverter.h"
#include "data/containers/DataContainerUtility.h"

namespace Orvandel::Data {

using Configuration::DataContainerDefinition;

namespace {
// The pair CreateContainer falls back to when the configured provider is not available.
constexpr const char* kFallbackProvider = "Orvandel.Data.PreferencesDataProvider";
constexpr const char* kFallbackFormatter = "Orvandel.Data.StringContainerToDictionaryProviderFormatter";

// Gives the text for the log; a value outside the enumerators becomes "Unknown".
const char* ModeName(SavingMode mode) {
  switch (mode) {
    case SavingMode::Minimal: return "Minimal";
    case SavingMode::Aggresive: return "Aggresive";
    case SavingMode::ManualOnly: return "ManualOnly";
  }
  return "Unknown";
}
}  // namespace

DataContainerController::DataContainerController(
    std::shared_ptr<Configuration::DataContainerConfiguration> configuration, std::shared_ptr<Properties> registry,
    std::string profile)
    : dataContainerConfiguration(std::move(configuration)), properties(std::move(registry)),
      profileIdentifier(std::move(profile)) {
  // The saving mode is read through this pointer below, so a missing configuration has to be
  // rejected first.
  if (!dataContainerConfiguration) throw ArgumentNullException("dataContainerConfiguration");
  if (!properties) throw ArgumentNullException("properties");
  currentSavingMode = dataContainerConfiguration->savingMode;
}

// Handlers made with Bind name this object, so they are taken off the registry, the watched
// records and the container before the members go.
DataContainerController::~DataContainerController() {
  // The engine host may already be gone (a dropped core, the end of the
  // program); its handlers hold this controller weakly and are left alone.
  subscribedHost = nullptr;
  DetachSaveEvents();
  UnsubscribeDataUpdates();
  saveBatcher.Deinitialize();
  UnsubscribeConflictEvents();
}

// --- initialization -------------------------------------------------------

void DataContainerController::Initialize(SuccessCallback callback) {
  // A second call during or after a start gets false and leaves the first start undisturbed.
  if (isInitializing || IsInitialized()) {
    if (callback) callback(false);
    return;
  }
  Log::InfoFormat("Initialize Data Container Controller for Data Container '{0}'", Key());
  isInitializing = true;
  // A container kept from an earlier run is started again as it is; creation and the conflict
  // subscription are not repeated.
  if (!dataContainer) {
    try {
      CreateContainer();
    } catch (...) {
      // Cleared before the exception leaves, or every later Initialize would be turned away as
      // already running.
      isInitializing = false;
      throw;
    }
    if (!dataContainer) {
      isInitializing = false;
      Log::ErrorFormat("Unable to create data container '{0}'.", Key());
      if (callback) callback(false);
      return;
    }
  }
  // Set up on the first start, and again on a start after a stop, so that a
  // restarted container saves and batches as configured.
  if (!saveEventsAttached) {
    saveBatcher.Initialize(this, dataContainerConfiguration->enableSaveBatching,
                           dataContainerConfiguration->saveBatchingDuration);
    AttachSaveEvents();
  }
  // The container may answer after this controller is gone; the lock then fails and the caller's
  // callback is not run.
  std::weak_ptr<DataContainerController> weak = weak_from_this();
  dataContainer->Initialize([weak, callback](bool ok) {
    auto self = weak.lock();
    if (!self) return;
    // Cleared before LoadStep, so a handler of InitializationSucceeded or InitializationFailed
    // that calls Deinitialize is not turned away by this flag.
    self->isInitializing = false;
    const bool result = self->LoadStep(ok);
    if (callback) callback(result);
  });
}

// Null stands for three failures: no definition or formatter name, no container for that
// formatter, or no provider after SetupProvider. Callers test for null before they use the result.
std::shared_ptr<DataContainer> DataContainerController::BuildContainer(
    const std::shared_ptr<DataContainerDefinition>& definition) {
  if (!definition || definition->formatterTypeName.empty()) {
    Log::Error(
        "Invalid formatter type. Check Data Config's Data Storing Config and Storing Config History of each provider.");
    return nullptr;
  }
  auto container = DataContainerUtility::CreateDataContainer(definition->formatterTypeName);
  if (!container) return nullptr;
  container->SetupProvider(dataContainerConfiguration->uniqueDataIdentifier, profileIdentifier, definition);
  return container->Provider() ? container : nullptr;
}

// The member dataContainer is assigned near the end, so each early return leaves it null.
// Initialize reports that as a failure, and a later call can try again.
void DataContainerController::CreateContainer() {
  auto definition = dataContainerConfiguration->CurrentDataContainerDefinition();
  auto container = BuildContainer(definition);
  if (!container) return;
  // The definition is not null here, because BuildContainer gives null for a missing one, so its
  // provider name can be logged.
  if (!container->IsAvailable()) {
    auto fallback = std::make_shared<DataContainerDefinition>(kFallbackProvider, kFallbackFormatter,
                                                              SerializationFormat::Binary, true);
    Log::ErrorFormat("Data provider '{0}' is unavailable. Data dataContainerKey '{1}' will use default data "
                     "dataContainerKey",
                     definition->providerTypeName, Key());
    container = BuildContainer(fallback);
    if (!container) return;
    isFallbackProvider = true;
  }
  container->SetSerializeOnThread(dataContainerConfiguration->serializeOnThread);
  dataContainer = std::move(container);
  SubscribeConflictEvents();
}

// --- conflicts ---------------------------------------------------------------

void DataContainerController::SubscribeConflictEvents() {
  dataContainer->DataConflict.Add(DataContainer::ConflictEvent::Handler::Bind(this, &DataContainerController::OnDataConflict));
  dataContainer->AddWillCheckDataConflict(
      IDataProvider::ConflictCheckHandler::Bind(this, &DataContainerController::OnWillCheckDataConflict));
  dataContainer->AddDataConflictChecked(
      IDataProvider::ConflictCheckHandler::Bind(this, &DataContainerController::OnDataConflictChecked));
  dataContainer->AddDataConflictResolutionFinished(IDataProvider::DataConflictResolutionFinishedHandler::Bind(
      this, &DataContainerController::OnDataConflictResolutionFinished));
}

// Each Bind has to name the same object and method as in SubscribeConflictEvents, as the handlers
// are rebuilt here rather than stored.
void DataContainerController::UnsubscribeConflictEvents() {
  if (!dataContainer) return;
  dataContainer->DataConflict.Remove(
      DataContainer::ConflictEvent::Handler::Bind(this, &DataContainerController::OnDataConflict));
  dataContainer->RemoveWillCheckDataConflict(
      IDataProvider::ConflictCheckHandler::Bind(this, &DataContainerController::OnWillCheckDataConflict));
  dataContainer->RemoveDataConflictChecked(
      IDataProvider::ConflictCheckHandler::Bind(this, &DataContainerController::OnDataConflictChecked));
  dataContainer->RemoveDataConflictResolutionFinished(IDataProvider::DataConflictResolutionFinishedHandler::Bind(
      this, &DataContainerController::OnDataConflictResolutionFinished));
}

void DataContainerController::OnWillCheckDataConflict() { WillCheckDataConflict.Raise(); }
void DataContainerController::OnDataConflictChecked() { DataConflictChecked.Raise(); }
// The container's event carries no key; adding Key() lets a listener on several controllers tell
// which container it has to answer for. The three actions are passed on unchanged.
void DataContainerController::OnDataConflict(const DataContainer::ConflictingContainers& conflicts,
                                             const IDataProvider::Action& useCurrent,
                                             const IDataProvider::Action& useAlternative,
                                             const IDataProvider::Action& resolutionFailed) {
  DataConflict.Raise(Key(), conflicts, useCurrent, useAlternative, resolutionFailed);
}
void DataContainerController::OnDataConflictResolutionFinished(bool requiresCoreRestart, const std::string& error) {
  DataConflictResolutionFinished.Raise(Key(), requiresCoreRestart, error);
}

// Loads the records, turns to older stores if needed and fills the registry. providerResult is the
// container's own start result: when it is false, records that could be read still reach the
// registry, but data updates are not subscribed and the result is false.
bool DataContainerController::LoadStep(bool providerResult) {
  currentSerializationErrorResponse = nullptr;
  PropertiesMap loaded;
  const bool loadedAll = dataContainer->TryLoadAll(
      loaded, [this](const std::string&, const DataContainer::ErrorSignal& signal) {
        // Kept rather than answered, because migration may still supply the data. With several
        // errors, the last signal is the one kept.
        currentSerializationErrorResponse = signal;
      });
  bool usable = loadedAll;
  // A store that loads but is empty is also tried for migration. If no older data turns up, the
  // empty load still counts as usable, so a first start without any data is not an error.
  if (!loadedAll || loaded.empty()) {
    PropertiesMap migrated;
    if (TryMigrate(migrated)) {
      // The newest store receives the older data at once.
      dataContainer->SaveAll(migrated, true, nullptr);
      loaded = std::move(migrated);
      usable = true;
    }
  }
  if (!usable) {
    // The exchange clears the member before the call, so the stored signal cannot be answered
    // twice.
    if (auto signal = std::exchange(currentSerializationErrorResponse, nullptr)) signal(true);
    MarkCorrupted("Unable to load data from container '" + Key() + "'. Marking container as corrupted.");
    return false;
  }
  currentSerializationErrorResponse = nullptr;
  SetProperties(std::move(loaded));
  if (providerResult) {
    // Subscribed after the registry is filled, so OnDataUpdated does not run in the middle of the
    // first load.
    SubscribeDataUpdates();
    if (!InitializationSucceeded.Empty()) {
      Log::InfoFormat("Data container controller '{0}' initialization succeeded", Key());
      InitializationSucceeded.Raise(*this);
    }
    return true;
  }
  if (!InitializationFailed.Empty()) {
    Log::InfoFormat("Data container controller '{0}' initialization failed", Key());
    InitializationFailed.Raise(*this);
  }
  return false;
}

// Walks the history backwards and skips its last entry. With three entries it tries index 1, then
// 0; with one or none the loop body does not run. The first store that loads with at least one
// record wins; otherwise migrated is left untouched.
bool DataContainerController::TryMigrate(PropertiesMap& migrated) {
  const auto& history = dataContainerConfiguration->dataContainerDefinitionHistory;
  for (int i = static_cast<int>(history.size()) - 2; i >= 0; --i) {
    std::shared_ptr<DataContainer> older;
    try {
      older = BuildContainer(history[static_cast<size_t>(i)]);
    } catch (const std::exception& e) {
      // A store that cannot be built must not end the search, so the older ones still get their
      // turn.
      Log::Warning(std::string(e.what()));
      continue;
    }
    if (!older) continue;
    PropertiesMap data;
    // Errors of an old store are answered with false at once, whereas LoadStep holds its signal
    // back and answers true after giving up.
    const bool ok = older->TryLoadAll(
        data, [](const std::string&, const DataContainer::ErrorSignal& signal) { signal(false); });
    if (ok && !data.empty()) {
      migrated = std::move(data);
      return true;
    }
  }
  return false;
}

void DataContainerController::MarkCorrupted(const std::string& message) {
  // From here on CanSaveProperties refuses, so the registry's contents are not saved over a store
  // that could not be read.
  isDataCorrupted = true;
  Log::Error(message);
  DataFormatError.Raise(Key());
}

// While the flag is set, CanSaveProperties and the public delete methods refuse; otherwise a
// trigger firing during the load could write back a half-filled registry. It is cleared on an
// exception too, or saving would stay blocked.
void DataContainerController::SetProperties(PropertiesMap&& records) {
  properties->Reserve(records.size());
  isSettingProperties = true;
  try {
    // Each key moves into its record, which the registry indexes by.
    for (auto& [key, record] : records) SetProperty(std::move(key), record);
  } catch (...) {
    isSettingProperties = false;
    throw;
  }
  isSettingProperties = false;
}

void DataContainerController::SetProperty(std::string loadedKey, const Record& record) {
  if (!record) return;
  record->SetKey(std::move(loadedKey));
  // Read back from the record, because loadedKey has been moved from.
  const std::string& key = record->Key();
  record->SetLoadingDataContainerKey(Key());
  std::shared_ptr<Configuration::PropertyDefinition> definition;
  auto configured = properties->TryGetPropertyConfig(key, definition);
  // A record loaded by container 'A' whose property is now configured for 'B' gets 'B' as both its
  // requested and its loading container key, replacing the 'A' set above.
  if (configured && configured->key != Key()) {
    record->SetRequestDataContainerKey(configured->key);
    record->SetLoadingDataContainerKey(configured->key);
    Log::InfoFormat("Changing dataContainerKey for Property '{0}' from '{1}' to '{2}' based on change in config.", key,
                    Key(), configured->key);
  }
  if (definition && definition->converters.size() > record->Version()) UpgradeFormat(*record, *definition);
  properties->SetPropertyData(record);
}

// The version is the number of converters already applied. With three converters and version 1,
// those at index 1 and 2 run in turn, each fed the result of the one before, and the version
// becomes 3. New converters therefore belong at the end of the list; inserting one earlier would
// shift the indexes that stored versions refer to.
void DataContainerController::UpgradeFormat(PropertyData& record, const Configuration::PropertyDefinition& definition) {
  std::shared_ptr<ISmartProperty<>> handle = record.Property();
  for (size_t i = record.Version(); i < definition.converters.size(); ++i) {
    const std::string& name = definition.converters[i];
    auto converter = Utility::ReflectionUtility::CreateInstance<ISmartPropertyConverter>(name);
    if (!converter) {
      // SetProperty and SetVersion are not reached, so the record keeps its old version and the
      // missing converter is tried again at the next load.
      Log::ErrorFormat("Unable to create converter '{0}'. Data of property '{1}' will not be updated", name,
                       record.Key());
      return;
    }
    handle = converter->ConvertSmartProperty(handle);
  }
  record.SetProperty(handle);
  record.SetVersion(static_cast<uint32_t>(definition.converters.size()));
}

// Does nothing during a start or when not started. The triggers come off before the container
// stops, so none of them asks a stopped container to save. The container object and its conflict
// subscription stay for the next Initialize. CompletePendingSaves is not called from here; a
// caller who relies on it has to call it first.
void DataContainerController::Deinitialize() {
  if (isInitializing || !IsInitialized()) return;
  DetachSaveEvents();
  UnsubscribeDataUpdates();
  dataContainer->Deinitialize();
  saveBatcher.Deinitialize();
}

void DataContainerController::CompletePendingSaves() {
  // The batch goes first, because ending it can hand new writes to the container, which the second
  // step then completes.
  if (saveBatcher.PendingContainerRequests() > 0 || saveBatcher.PendingPropertyRequests() > 0)
    saveBatcher.EndBatchAndSave(true);
  if (dataContainer) dataContainer->CompletePendingWrites();
}

void DataContainerController::UpdateConfigSettings() {
  // The configuration is shared and can change from outside, so its mode is compared with the one
  // last taken over. While no triggers are attached the new mode is just remembered, and
  // AttachSaveEvents uses it later.
  if (dataContainerConfiguration->savingMode == currentSavingMode) return;
  currentSavingMode = dataContainerConfiguration->savingMode;
  if (!saveEventsAttached) return;
  DetachSaveEvents();
  AttachSaveEvents();
}

// --- save triggers ----------------------------------------------------------

void DataContainerController::AttachSaveEvents() {
  Log::InfoFormat("Attach events for '{0}'. Saving mode is '{1}'", Key(), ModeName(currentSavingMode));
  // Set even for ManualOnly, where nothing is subscribed, so that UpdateConfigSettings can still
  // switch to another mode.
  saveEventsAttached = true;
  if (currentSavingMode == SavingMode::ManualOnly) return;
  if (auto* host = Core::EngineHost()) {
    // The host's events may outlive this controller (the engine's objects
    // outlast a dropped core), so the handlers only reach it while it lives.
    std::weak_ptr<DataContainerController> weak = weak_from_this();
    // Stored in a member because a handler around a lambda cannot be rebuilt to match, as Bind
    // handlers are; Remove needs this one again.
    pauseHandler = ::Engine::Delegate<void(bool)>([weak](bool paused) {
      if (auto self = weak.lock()) self->OnApplicationPause(paused);
    });
    quitHandler = ::Engine::Delegate<void()>([weak] {
      if (auto self = weak.lock()) self->OnApplicationQuit();
    });
    host->ApplicationPause().Add(pauseHandler);
    host->ApplicationQuit().Add(quitHandler);
    subscribedHost = host;
  }
  // Minimal ends here with pause and quit; what follows makes single property changes trigger
  // saves too.
  if (currentSavingMode != SavingMode::Aggresive) return;
  properties->PropertyCreated.Add(
      ::Engine::Delegate<void(const Record&)>::Bind(this, &DataContainerController::OnPropertyCreated));
  properties->PropertyRemoved.Add(
      ::Engine::Delegate<void(const Record&)>::Bind(this, &DataContainerController::OnPropertyRemoved));
  const auto handler = PropertyData::UpdatedHandler::Bind(this, &DataContainerController::OnPropertyUpdated);
  // Watches the records already in the registry; those added later come in through
  // OnPropertyCreated.
  for (const auto& [key, record] : FilterProperties()) {
    record->AddPropertyUpdated(handler);
    watchedRecords.insert(record);
  }
}

// Takes off the triggers without looking at the mode, since currentSavingMode already holds the
// new one when UpdateConfigSettings calls this.
void DataContainerController::DetachSaveEvents() {
  if (subscribedHost) {
    // Only a host that is still the one in use is touched.
    if (subscribedHost == Core::EngineHost()) {
      subscribedHost->ApplicationPause().Remove(pauseHandler);
      subscribedHost->ApplicationQuit().Remove(quitHandler);
    }
    subscribedHost = nullptr;
  }
  properties->PropertyCreated.Remove(
      ::Engine::Delegate<void(const Record&)>::Bind(this, &DataContainerController::OnPropertyCreated));
  properties->PropertyRemoved.Remove(
      ::Engine::Delegate<void(const Record&)>::Bind(this, &DataContainerController::OnPropertyRemoved));
  // Every record this controller watches is in watchedRecords, also those
  // that left the container meanwhile.
  const auto handler = PropertyData::UpdatedHandler::Bind(this, &DataContainerController::OnPropertyUpdated);
  for (const auto& record : watchedRecords) record->RemovePropertyUpdated(handler);
  watchedRecords.clear();
  saveEventsAttached = false;
}

void DataContainerController::SubscribeDataUpdates() {
  // The flag keeps the handlers from being added twice, which would load each update twice.
  if (dataUpdatesSubscribed || !dataContainer) return;
  dataContainer->AddDataUpdated(IDataProvider::DataUpdatedHandler::Bind(this, &DataContainerController::OnDataUpdated));
  dataContainer->AddPropertyDataUpdated(
      IDataProvider::PropertyDataUpdatedHandler::Bind(this, &DataContainerController::OnPropertyDataUpdated));
  dataUpdatesSubscribed = true;
}

void DataContainerController::UnsubscribeDataUpdates() {
  if (!dataUpdatesSubscribed || !dataContainer) return;
  dataContainer->RemoveDataUpdated(
      IDataProvider::DataUpdatedHandler::Bind(this, &DataContainerController::OnDataUpdated));
  dataContainer->RemovePropertyDataUpdated(
      IDataProvider::PropertyDataUpdatedHandler::Bind(this, &DataContainerController::OnPropertyDataUpdated));
  dataUpdatesSubscribed = false;
}

void DataContainerController::SaveContainer() {
  // When a property has moved into or out of this container, the request goes to
  // movedPropertiesSave, if one is set, instead of saving this container by itself.
  if (properties->WasPropertyMovedToOrFromContainer(Key()) && movedPropertiesSave) {
    movedPropertiesSave(true, nullptr);
    return;
  }
  FilterAndSaveProperties(true, nullptr);
}

void DataContainerController::OnApplicationPause(bool paused) {
  // Coming back from a pause, with paused false, saves nothing.
  if (paused) SaveContainer();
}

void DataContainerController::OnApplicationQuit() { SaveContainer(); }

bool DataContainerController::IsAggressiveRecord(const PropertyData& record) const {
  // Checks the container key because the handlers are attached to the registry as a whole, which
  // also holds records of other containers.
  return record.CurrentDataContainerKey() == Key() && dataContainerConfiguration->savingMode == SavingMode::Aggresive;
}

void DataContainerController::OnPropertyCreated(const Record& record) {
  if (!record || !IsAggressiveRecord(*record)) return;
  Log::InfoFormat("Saving property '{0}' in container '{1}' because it was just created.", record->Key(), Key());
  SaveRecordAggressively(record);
  const auto handler = PropertyData::UpdatedHandler::Bind(this, &DataContainerController::OnPropertyUpdated);
  // Removing first keeps the handler single if the record was already watched; otherwise one
  // change would save it twice.
  record->RemovePropertyUpdated(handler);
  record->AddPropertyUpdated(handler);
  watchedRecords.insert(record);
}

void DataContainerController::OnPropertyRemoved(const Record& record) {
  if (!record || !IsAggressiveRecord(*record)) return;
  // Unwatched before the deletion, so a later change to the removed record does not save it again.
  record->RemovePropertyUpdated(PropertyData::UpdatedHandler::Bind(this, &DataContainerController::OnPropertyUpdated));
  watchedRecords.erase(record);
  if (dataContainer) dataContainer->DeleteProperty(record->Key(), true, nullptr);
}

void DataContainerController::OnPropertyUpdated(PropertyData& record) {
  Log::InfoFormat("Saving property '{0}' in container '{1}' because its value changed.", record.Key(), Key());
  // The event gives a plain reference while saving needs the shared record, so it is looked up by
  // key; a null result is ignored by SaveRecordAggressively.
  SaveRecordAggressively(properties->GetPropertyData(record.Key()));
}

void DataContainerController::SaveRecordAggressively(const Record& record) {
  if (!record) return;
  if (properties->WasPropertyMovedToOrFromContainer(Key()) && movedPropertiesSave) {
    movedPropertiesSave(true, nullptr);
    return;
  }
  // Goes past the batcher, so a single change in Aggresive mode is not held back until a batch
  // ends.
  SavePropertyInternal(record, true, nullptr);
}

void DataContainerController::OnDataUpdated() {
  PropertiesMap loaded;
  // Unlike LoadStep, a failed reload does not try older stores; it marks the container corrupted
  // at once.
  if (!dataContainer->TryLoadAll(loaded, nullptr)) {
    MarkCorrupted("Unable to load data from container '" + Key() + "' on data update. Marking container as corrupted.");
    return;
  }
  SetProperties(std::move(loaded));
}

void DataContainerController::OnPropertyDataUpdated(const std::string& key) {
  Record record;
  // A load that reports success but gives no record is treated as a failure too.
  if (!dataContainer->TryLoad(key, record) || !record) {
    MarkCorrupted("Unable to load data of property '" + key + "' from container '" + Key() +
                  "'. Marking container as corrupted.");
    return;
  }
  isSettingProperties = true;
  SetProperty(key, record);
  isSettingProperties = false;
}

// --- saving -----------------------------------------------------------------

bool DataContainerController::CanSaveProperties(std::string& error) const {
  error.clear();
  // Corruption is tested first and logged as an error; the other two states can pass, so they are
  // logged as warnings. The text also goes to the caller through error.
  if (isDataCorrupted) {
    error = "Trying to save properties of data container '" + Key() +
            "'. Saving is not possible after data has been corrupted.";
    Log::Error(error);
    return false;
  }
  if (!dataContainer || !dataContainer->IsInitialized()) {
    error = "Trying to save data container '" + Key() + "' before it is initialized.";
    Log::Warning(error);
    return false;
  }
  if (isSettingProperties) {
    error = "Trying to save properties of data container '" + Key() +
            "'. Saving is not possible while properties are being set up.";
    Log::Warning(error);
    return false;
  }
  return true;
}

// Returns a map of its own, so a caller can remove properties from the registry while iterating,
// as DeleteAllProperties does.
DataContainerController::PropertiesMap DataContainerController::FilterProperties() const {
  // The registry holds each key once.
  const std::vector<Record>& records = properties->RecordsOfContainer(Key());
  PropertiesMap selected;
  selected.Reserve(records.size());
  for (const auto& record : records) selected.Append(record->Key(), record);
  return selected;
}

void DataContainerController::FilterAndSaveProperties(bool isImmediate, SaveCallback callback) {
  // With batching on, the batcher takes over the request and the callback.
  // FilterAndSavePropertiesInternal does not look at the batcher, so a call to it cannot end up in
  // a batch again.
  if (saveBatcher.IsEnabled()) {
    if (isImmediate) {
      saveBatcher.SaveContainerImmediate(std::move(callback));
    } else {
      saveBatcher.BatchContainerSave(std::move(callback));
    }
    return;
  }
  FilterAndSavePropertiesInternal(isImmediate, std::move(callback));
}

void DataContainerController::FilterAndSavePropertiesInternal(bool force, SaveCallback callback) {
  Log::InfoFormat("Saving data container '{0}'", Key());
  std::string error;
  if (!CanSaveProperties(error)) {
    if (callback) callback(false, error);
    return;
  }
  // The wrapper tests the callback, so the container gets a callable handler even when the caller
  // passed none.
  dataContainer->SaveAllRecords(properties->RecordsOfContainer(Key()), force, [callback](bool ok, const std::string& e) {
    if (callback) callback(ok, e);
  });
}

void DataContainerController::SaveProperties(const std::vector<Record>& records, bool force, SaveCallback callback) {
  std::string error;
  if (!CanSaveProperties(error)) {
    if (callback) callback(false, error);
    return;
  }
  PropertiesMap selected;
  // The list comes from the caller, so null records are skipped, and Set takes the place of Append
  // in case a key is repeated. The batcher is not asked on this path.
  for (const auto& r : records)
    if (r) selected.Set(r->Key(), r);
  dataContainer->SaveProperties(selected, force, [callback](bool ok, const std::string& e) {
    if (callback) callback(ok, e);
  });
}

void DataContainerController::SaveProperty(const Record& record, bool isImmediate, PropertySaveCallback callback) {
  if (saveBatcher.IsEnabled()) {
    if (isImmediate) {
      saveBatcher.SavePropertyImmediate(record, std::move(callback));
    } else {
      saveBatcher.BatchPropertySave(record, std::move(callback));
    }
    return;
  }
  Log::InfoFormat("Saving property '{0}' from data container '{1}'", record ? record->Key() : std::string(), Key());
  SavePropertyInternal(record, isImmediate, std::move(callback));
}

void DataContainerController::SavePropertyInternal(const Record& record, bool force, PropertySaveCallback callback) {
  std::string error;
  // Checked at the moment of saving, so a request is also refused if the state changed after it
  // was made. The record goes back to the callback with the error.
  if (!CanSaveProperties(error)) {
    if (callback) callback(record, false, error);
    return;
  }
  dataContainer->SaveProperty(record, force, [callback](const Record& r, bool ok, const std::string& e) {
    if (callback) callback(r, ok, e);
  });
}

// --- deleting and profiles ----------------------------------------------------

void DataContainerController::DeleteProperty(const std::string& key, bool force, SuccessCallback callback) {
  if (isSettingProperties) {
    Log::WarningFormat("Deleting property '{0}' is not possible while properties are being set up.", key);
    if (callback) callback(false);
    return;
  }
  if (!dataContainer) {
    if (callback) callback(false);
    return;
  }
  std::weak_ptr<DataContainerController> weak = weak_from_this();
  dataContainer->DeleteProperty(key, force, [weak, key, callback](bool ok) {
    // The registry drops the property after the container has confirmed; if the deletion fails, it
    // stays registered. The caller's callback runs even when the controller is gone.
    if (auto self = weak.lock(); self && ok) self->properties->RemoveProperty(key);
    if (callback) callback(ok);
  });
}

void DataContainerController::DeleteProperties(const std::vector<std::string>& keys, bool force,
                                               SuccessCallback callback) {
  if (isSettingProperties) {
    Log::WarningFormat("Deleting property '{0}' is not possible while properties are being set up.",
                       keys.empty() ? std::string() : keys.front());
    if (callback) callback(false);
    return;
  }
  if (!dataContainer) {
    if (callback) callback(false);
    return;
  }
  std::weak_ptr<DataContainerController> weak = weak_from_this();
  // The keys are copied into the lambda, as the caller's list may be gone when the container
  // answers.
  dataContainer->DeleteProperties(keys, force, [weak, keys, callback](bool ok) {
    if (auto self = weak.lock(); self && ok)
      for (const auto& key : keys) self->properties->RemoveProperty(key);
    if (callback) callback(ok);
  });
}

void DataContainerController::DeleteAllProperties(SuccessCallback callback) {
  if (isSettingProperties) {
    Log::Warning("Deleting properties is not possible while properties are being set up.");
    if (callback) callback(false);
    return;
  }
  auto removeAll = [this] {
    for (const auto& [key, record] : FilterProperties()) {
      Log::InfoFormat("Remove property '{0}' of container '{1}'.", key, Key());
      properties->RemoveProperty(key);
    }
  };
  // Unlike in the two methods above, the registry is emptied first, so the properties are gone
  // from it even if the container is missing or fails. After a confirmed deletion the same step
  // runs again and catches records registered meanwhile.
  removeAll();
  if (!dataContainer) {
    if (callback) callback(false);
    return;
  }
  std::weak_ptr<DataContainerController> weak = weak_from_this();
  dataContainer->DeleteAll([weak, removeAll, callback](bool ok) {
    // removeAll uses the raw this pointer, so it runs only while the lock keeps the controller
    // alive.
    if (auto self = weak.lock(); self && ok) removeAll();
    if (callback) callback(ok);
  });
}

void DataContainerController::IsProfileEmpty(const std::string& profile, std::function<void(bool, bool)> callback) {
  auto definition = dataContainerConfiguration->CurrentDataContainerDefinition();
  // Without profile support the answer is (true, true); without a container it is (false, true),
  // so the first flag tells the two apart.
  if (!definition || !definition->enableProfileSupport) {
    Log::InfoFormat("Is Profile Empty Profile support disabled for container '{0}'.", Key());
    if (callback) callback(true, true);
    return;
  }
  if (!dataContainer) {
    if (callback) callback(false, true);
    return;
  }
  dataContainer->IsProfileEmpty(profile, std::move(callback));
}

void DataContainerController::ClearProfileData(const std::string& profile, SuccessCallback callback) {
  // Without a container the callback gets false at once; otherwise it is handed on for the
  // container to answer.
  if (!dataContainer) {
    if (callback) callback(false);
    return;
  }
  dataContainer->ClearProfileData(profile, std::move(callback));
}

void DataContainerController::CanSave(SuccessCallback callback) {
  if (!dataContainer) {
    if (callback) callback(false);
    return;
  }
  dataContainer->CanSave(std::move(callback));
}

}  // namespace Orvandel::Data

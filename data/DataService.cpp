// The data service: one class behind IDataService, long because the
// interface is. Sections, in order: start and stop; conflicts; keys and
// queries; saving; deleting and clearing; profiles.

#include "data/DataService.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/Core.h"
#include "core/ExtensionMethods.h"
#include "core/config/Config.h"
#include "core/reflection/ReflectionUtility.h"
#include "data/CoreRestart.h"
#include "data/ProfileState.h"
#include "data/containers/DataContainerUtility.h"

namespace Orvandel::Data {

using Configuration::DataConfigNode;
using Configuration::DataConfigNodeExtensions;
using Configuration::DataContainerConfiguration;

// The registry exists from construction on, so the destructor can unhook its handlers even when
// OnInitialize never ran. CreateController hands this same registry to the controllers, which is
// how a property can be found by key whichever container holds it.
DataService::DataService() : properties(std::make_shared<Properties>()) {}

// Takes back the handlers bound to this object, because the registry and the controllers are
// shared pointers and may outlive the service. Pending saves are not written here; OnDeinitialize
// does that.
DataService::~DataService() {
  // Ended before anything else is taken down, so that a callback made with lifetime_.Wrap that
  // arrives late does not run on a half-destroyed service.
  lifetime_.End();
  // The engine host may already be gone; its quit handler finds this
  // service gone and does nothing.
  quitHost_ = nullptr;
  properties->PropertyCreated.Remove(
      Properties::RecordEvent::Handler::Bind(this, &DataService::OnRegistryPropertyCreated));
  properties->PropertyRemoved.Remove(
      Properties::RecordEvent::Handler::Bind(this, &DataService::OnRegistryPropertyRemoved));
  if (dataConfigNode)
    dataConfigNode->UpdatedExternallyEvent.Remove(
        ::Engine::Delegate<void()>::Bind(this, &DataService::OnConfigurationUpdated));
  for (auto& [key, controller] : dataContainerControllers) DetachController(*controller);
}

// --- start and stop -----------------------------------------------------------

void DataService::OnInitialize(std::function<void(bool)> done) {
  // The order of the steps below matters: former type names, then the registry and profiles, then
  // the internal container, then the current profile read from it, and last the containers that
  // need that profile.
  std::shared_ptr<DataConfigNode> section;
  if (auto config = Core::Config()) section = config->GetDeserializedPropertyTree<DataConfigNode>(DataConfigNode::ConfigKey);
  // With no section in the config, a default one is used, so dataConfigNode is set from here on.
  // The null tests elsewhere in this class cover calls made before this point.
  if (!section) section = std::make_shared<DataConfigNode>();
  dataConfigNode = section;

  // Former names are registered before any container is created, so they are known by the time
  // stored records are loaded. An entry whose type cannot be found is logged and skipped, and the
  // start goes on.
  for (const auto& entry : section->formerTypeNameDefinitions) {
    if (!entry) continue;
    const TypeInfo* type = Utility::ReflectionUtility::GetTypeIncludingFormerNames(entry->typeName);
    if (!type) {
      Log::WarningFormat(
          "Data Service unable to load type '{0}' from former type name definition. Check 'Data Config Node'.",
          entry->typeName);
      continue;
    }
    Utility::ReflectionUtility::AddFormerTypeName(*type, entry->formerTypeName);
  }

  // Hooked up before the controllers exist, so that a record created or removed while a container
  // loads is passed on to the service's listeners too.
  properties->PropertyCreated.Add(Properties::RecordEvent::Handler::Bind(this, &DataService::OnRegistryPropertyCreated));
  properties->PropertyRemoved.Add(Properties::RecordEvent::Handler::Bind(this, &DataService::OnRegistryPropertyRemoved));
  properties->Initialize(section);
  profiles.Initialize(section->profiles);

  section->UpdatedExternallyEvent.Add(::Engine::Delegate<void()>::Bind(this, &DataService::OnConfigurationUpdated));
  std::vector<std::shared_ptr<DataContainerConfiguration>> configurations =
      DataConfigNodeExtensions::GetAllDataContainers(section);
  // The internal container is created first and with an empty profile identifier, because it
  // stores which profile is current and so cannot depend on one. It is taken out of the list so
  // that the loop further down does not create it a second time.
  const std::string internalKey = InternalContainerKey();
  if (!internalKey.empty()) {
    auto it = std::find_if(configurations.begin(), configurations.end(),
                           [&](const auto& c) { return c->key == internalKey; });
    if (it != configurations.end()) {
      auto internal = *it;
      configurations.erase(it);
      CreateController(internal, std::string());
    }
  }
  // The internal container has loaded by now (its store answers at once).
  currentProfileIdentifierProperty = nullptr;
  // The stored identifier counts only if a configured profile still has it. Suppose "p2" is stored
  // but no profile has that identifier: profileMatched stays false and the other containers are
  // created with an empty identifier.
  std::string profileIdentifier;
  bool profileMatched = false;
  if (auto stored = CurrentProfileIdentifierProperty()) {
    if (auto profile = profiles.GetProfileByIdentifier(stored->Value())) {
      profileIdentifier = profile->UniqueIdentifier();
      profileMatched = true;
    }
  }
  if (!profileMatched) profileIdentifier.clear();
  for (const auto& configuration : configurations) CreateController(configuration, profileIdentifier);
  // After the controllers' own quit saves: what is still on its way lands too.
  if (auto* host = Core::EngineHost()) {
    // This handler wraps a lambda, so it cannot be rebuilt for removal the way the Bind handlers
    // are. It is kept in quitHandler_, and the host in quitHost_, for UnsubscribeApplicationQuit.
    quitHandler_ = ::Engine::Delegate<void()>(lifetime_.Wrap([this] { OnApplicationQuit(); }));
    host->ApplicationQuit().Add(quitHandler_);
    quitHost_ = host;
  }
  // Success is reported whatever became of the single containers: StartController passes no
  // callback and catches exceptions. Their results arrive through the container initialization
  // events, possibly after this call.
  done(true);
}

// Runs over a snapshot because completing a save answers waiting callers, and such a caller may
// change the list of controllers.
void DataService::OnApplicationQuit() {
  for (const auto& controller : ControllerSnapshot()) controller->CompletePendingSaves();
}

// The pointer is cleared in either case, so a second call does nothing. A host that has been
// replaced is not dereferenced, since its pointer may no longer be valid.
void DataService::UnsubscribeApplicationQuit() {
  // Only a host that is still the one in use is touched.
  if (quitHost_ && quitHost_ == Core::EngineHost()) quitHost_->ApplicationQuit().Remove(quitHandler_);
  quitHost_ = nullptr;
}

// Registers a controller under the configuration's key and starts it if the configuration says so.
// If the key is already taken, the old controller is detached and the new one takes its place in
// the list, so the order of the containers stays the same.
void DataService::CreateController(const std::shared_ptr<DataContainerConfiguration>& configuration,
                                   const std::string& profileIdentifier) {
  auto controller = std::make_shared<DataContainerController>(configuration, properties, profileIdentifier);
  // Saving moved properties involves several containers, so a controller cannot do it alone. It
  // gets this callback into the service, guarded by lifetime_ because the controller may live
  // longer.
  controller->SetMovedPropertiesSave(
      lifetime_.Wrap([this](bool isImmediate, std::function<void(bool)> callback) {
        PerformMovedPropertiesSave(isImmediate, std::move(callback));
      }));
  auto it = std::find_if(dataContainerControllers.begin(), dataContainerControllers.end(),
                         [&](const auto& e) { return e.first == configuration->key; });
  if (it != dataContainerControllers.end()) {
    DetachController(*it->second);
    it->second = controller;
  } else {
    dataContainerControllers.emplace_back(configuration->key, controller);
  }
  // The handlers are attached before StartController, because a container whose store answers at
  // once raises its events inside Initialize and they would otherwise be lost.
  controller->InitializationSucceeded.Add(
      ::Engine::Delegate<void(DataContainerController&)>::Bind(this, &DataService::OnControllerInitializationSucceeded));
  controller->InitializationFailed.Add(
      ::Engine::Delegate<void(DataContainerController&)>::Bind(this, &DataService::OnControllerInitializationFailed));
  controller->DataFormatError.Add(
      ::Engine::Delegate<void(const std::string&)>::Bind(this, &DataService::OnControllerDataFormatError));
  controller->WillCheckDataConflict.Add(::Engine::Delegate<void()>::Bind(this, &DataService::OnControllerWillCheckDataConflict));
  controller->DataConflictChecked.Add(::Engine::Delegate<void()>::Bind(this, &DataService::OnControllerDataConflictChecked));
  controller->DataConflict.Add(decltype(controller->DataConflict)::Handler::Bind(this, &DataService::OnControllerDataConflict));
  controller->DataConflictResolutionFinished.Add(decltype(controller->DataConflictResolutionFinished)::Handler::Bind(
      this, &DataService::OnControllerDataConflictResolutionFinished));
  // A container that does not start by itself is still in the list, so InitializeDataContainer can
  // find and start it later.
  if (configuration->initializeAutomatically) StartController(controller);
}

void DataService::StartController(const std::shared_ptr<DataContainerController>& controller) {
  try {
    controller->Initialize(nullptr);
  } catch (const std::exception& e) {
    // A container that cannot be built must not stop the other containers.
    Log::ErrorFormat("Data container '{0}' could not be started: {1}", controller->Key(), std::string(e.what()));
    // Raised by hand because the exception left Initialize before the normal result could arrive.
    // Listeners thus hear of this failure through the same event as any other.
    containerInitializationFailed_.Raise(controller->Key());
  }
}

// The mirror image of CreateController. An event hooked up there needs its Remove here, or a
// controller that outlives its place in the list would call into a service that has let go of it.
void DataService::DetachController(DataContainerController& controller) {
  controller.InitializationSucceeded.Remove(
      ::Engine::Delegate<void(DataContainerController&)>::Bind(this, &DataService::OnControllerInitializationSucceeded));
  controller.InitializationFailed.Remove(
      ::Engine::Delegate<void(DataContainerController&)>::Bind(this, &DataService::OnControllerInitializationFailed));
  controller.DataFormatError.Remove(
      ::Engine::Delegate<void(const std::string&)>::Bind(this, &DataService::OnControllerDataFormatError));
  controller.WillCheckDataConflict.Remove(
      ::Engine::Delegate<void()>::Bind(this, &DataService::OnControllerWillCheckDataConflict));
  controller.DataConflictChecked.Remove(
      ::Engine::Delegate<void()>::Bind(this, &DataService::OnControllerDataConflictChecked));
  controller.DataConflict.Remove(
      decltype(controller.DataConflict)::Handler::Bind(this, &DataService::OnControllerDataConflict));
  controller.DataConflictResolutionFinished.Remove(decltype(controller.DataConflictResolutionFinished)::Handler::Bind(
      this, &DataService::OnControllerDataConflictResolutionFinished));
}

// Unhooks the registry, optionally saves everything, then runs the stop steps and calls done last.
// Since the registry is unhooked first, records that come or go during the shutdown are no longer
// announced.
void DataService::OnDeinitialize(std::function<void()> done) {
  properties->PropertyCreated.Remove(
      Properties::RecordEvent::Handler::Bind(this, &DataService::OnRegistryPropertyCreated));
  properties->PropertyRemoved.Remove(
      Properties::RecordEvent::Handler::Bind(this, &DataService::OnRegistryPropertyRemoved));
  auto stop = [this, done] {
    // The controllers go with this service: saves still on their way are
    // written now, and their callers answered, before the core starts anew.
    for (auto& [key, controller] : dataContainerControllers) controller->CompletePendingSaves();
    UnsubscribeApplicationQuit();
    // A second loop, entered after all controllers have finished their pending saves. Each one is
    // detached before Deinitialize, so that events raised while it closes do not reach the
    // service's listeners.
    for (auto& [key, controller] : dataContainerControllers) {
      DetachController(*controller);
      controller->Deinitialize();
    }
    if (dataConfigNode)
      dataConfigNode->UpdatedExternallyEvent.Remove(
          ::Engine::Delegate<void()>::Bind(this, &DataService::OnConfigurationUpdated));
    done();
  };
  if (dataConfigNode && dataConfigNode->saveAllDataOnDeinitialization) {
    // Stopping waits for the answer of the save but ignores its result, so a failed save cannot
    // keep the core from shutting down.
    SaveAll(lifetime_.Wrap([stop](bool) { stop(); }));
    return;
  }
  stop();
}

// Applies new settings to the controllers that exist. It does not rebuild the list: a container
// added to the configuration gets its controller at the next OnInitialize.
void DataService::OnConfigurationUpdated() {
  for (auto& [key, controller] : dataContainerControllers) controller->UpdateConfigSettings();
}

void DataService::OnRegistryPropertyCreated(const std::shared_ptr<PropertyData>& record) {
  propertyCreated_.Raise(record->Key());
}
void DataService::OnRegistryPropertyRemoved(const std::shared_ptr<PropertyData>& record) {
  propertyRemoved_.Raise(record->Key());
}
void DataService::OnControllerInitializationSucceeded(DataContainerController& controller) {
  containerInitializationSucceeded_.Raise(controller.Key());
}
void DataService::OnControllerInitializationFailed(DataContainerController& controller) {
  containerInitializationFailed_.Raise(controller.Key());
}
void DataService::OnControllerDataFormatError(const std::string& key) { dataFormatError_.Raise(key); }

// --- conflicts ---------------------------------------------------------------

namespace {
// {0} is the class, {1} the method and {2} the event, which appears twice in the text. With
// "DataConflict" as {2} it reads "but DataConflict event is not subscribed to".
constexpr const char* kNotSubscribed =
    "{0} {1} Data Conflict occured, but {2} event is not subscribed to. This will cause unexpected behaviour of "
    "data. Make sure you subscribe to {2} event at initialization.";

// An unset action becomes an unset function. Wrapping it in the lambda regardless would give a
// function that looks usable and calls an unset action.
std::function<void()> ToFunction(const IDataProvider::Action& action) {
  if (!action) return {};
  return [action] { action(); };
}
}  // namespace

// The semaphore counts the conflict checks under way. If two containers announce a check, the
// first to finish brings the count from 2 to 1 and nothing is signaled; the second brings it to 0,
// and the conflicts of both go out together in one event.
void DataService::OnControllerWillCheckDataConflict() { conflictCheckSemaphore.Raise(); }

void DataService::OnControllerDataConflictChecked() {
  // A check that was never announced must not drive the counter below 0.
  if (conflictCheckSemaphore.IsLocked()) conflictCheckSemaphore.Release();
  if (conflictCheckSemaphore.IsUnlocked()) SignalPendingDataConflict();
}

void DataService::OnControllerDataConflict(const std::string& key,
                                           const DataContainer::ConflictingContainers& conflicts,
                                           const IDataProvider::Action& useCurrent,
                                           const IDataProvider::Action& useAlternative,
                                           const IDataProvider::Action& resolutionFailed) {
  // Conflicts are gathered here, not announced. The first one creates the shared object and later
  // ones join it under their container key, until SignalPendingDataConflict hands it out.
  if (!pendingDataConflict) pendingDataConflict = std::make_shared<::Orvandel::Data::DataConflict>();
  pendingDataConflict->MutableDataContainersConflicts().Set(
      key, std::make_shared<DataContainerConflict>(profiles, conflicts, ToFunction(useCurrent),
                                                   ToFunction(useAlternative), ToFunction(resolutionFailed)));
}

// Opens the conflicting containers whose configuration asks for it, then announces the gathered
// conflict. Without a pending conflict it does nothing, which is the normal end of a check that
// found none.
void DataService::SignalPendingDataConflict() {
  if (!pendingDataConflict) return;
  // A reference of its own, captured by the callback below, keeps the conflict alive after the
  // member is reset.
  auto conflict = pendingDataConflict;
  std::vector<std::shared_ptr<DataContainer>> toOpen;
  for (const auto& configuration : DataConfigNodeExtensions::GetAllDataContainers(dataConfigNode)) {
    if (!configuration || !configuration->initializeConflictingContainers) continue;
    const auto* entry = conflict->DataContainersConflicts().Find(configuration->key);
    if (!entry) continue;
    auto containerConflict = std::dynamic_pointer_cast<DataContainerConflict>(*entry);
    if (!containerConflict) continue;
    // Containers that are already open are left out, so that they are not initialized a second
    // time. The lists of the different keys are joined and opened in one sequence.
    auto selected = DataContainerUtility::SelectUninitializedDataContainers(containerConflict->ConflictingDataContainers());
    toOpen.insert(toOpen.end(), selected.begin(), selected.end());
  }
  // The announcement sits in the callback, so that listeners can read the containers' data when
  // they are asked to choose between them.
  DataContainerUtility::InitializeContainersSequentially(toOpen, true, lifetime_.Wrap([this, conflict](bool ok) {
    // The status is in place before any container can report a resolution,
    // so that a choice made at once (a failure below, a listener that
    // answers while it is called) is counted.
    if (pendingDataConflict == conflict) pendingDataConflict.reset();
    pendingDataConflictResolutionStatus = std::make_shared<::Orvandel::Data::DataConflictResolutionStatus>(*conflict);
    // A failed opening marks the resolution as failed, but the listeners are still told of the
    // conflict below.
    if (!ok) {
      Log::Error("Failed to initialize container during conflict resolution.");
      conflict->ConflictResolutionFailed();
    }
    SignalDataConflictLegacy(conflict);
    if (dataConflict_.Empty())
      Log::ErrorFormat(kNotSubscribed, "DataService", "SignalPendingDataConflict", "DataConflict");
    dataConflict_.Raise(conflict);
  }));
}

// Serves listeners of the older event, which knows just one pair of containers per key: that of
// the current profile. It is a no-op when nobody subscribed, which also spares opening the
// containers for it.
void DataService::SignalDataConflictLegacy(const std::shared_ptr<::Orvandel::Data::DataConflict>& conflict) {
  if (dataConflictLegacy_.Empty()) return;
  Log::Info("SignalDataConflictLegacy");
  const std::string profileKey = CurrentProfileKey();
  auto profile = profiles.GetProfile(profileKey);
  const std::string profileIdentifier = profile ? profile->UniqueIdentifier() : std::string();
  std::vector<std::pair<std::string, std::shared_ptr<DataContainerConflict>>> conflicts;
  // Everything is checked before anything is raised. If one container has no conflict entry for
  // the current profile, the whole older announcement is dropped, so a listener does not get half
  // of the conflicts.
  for (const auto& [key, entry] : conflict->DataContainersConflicts()) {
    auto containerConflict = std::dynamic_pointer_cast<DataContainerConflict>(entry);
    if (!profile || !containerConflict || !containerConflict->ConflictingDataContainers().Contains(profileIdentifier)) {
      Log::Error(
          "Unable to resolve conflict. DataConflictLegacy does not support projects with multiple profiles. Use "
          "DataConflict instead.");
      return;
    }
    conflicts.emplace_back(key, containerConflict);
  }
  std::vector<std::shared_ptr<DataContainer>> toOpen;
  // Here the initializeConflictingContainers setting is not consulted. The older event hands the
  // containers themselves to its listeners, so those not yet open are opened in any case.
  for (const auto& [key, containerConflict] : conflicts) {
    auto selected = DataContainerUtility::SelectUninitializedDataContainers(containerConflict->ConflictingDataContainers());
    toOpen.insert(toOpen.end(), selected.begin(), selected.end());
  }
  Log::InfoFormat("SignalDataConflictLegacy initialize '{0}' before signaling DataConflictLegacy.",
                  std::to_string(toOpen.size()));
  DataContainerUtility::InitializeContainersSequentially(
      toOpen, true, lifetime_.Wrap([this, conflict, conflicts, profileIdentifier](bool ok) {
        Log::InfoFormat("SignalDataConflictLegacy initialize result is '{0}'.", ok);
        if (!ok) conflict->ConflictResolutionFailed();
        for (const auto& [key, containerConflict] : conflicts) {
          const auto* pair = containerConflict->ConflictingDataContainers().Find(profileIdentifier);
          std::shared_ptr<IReadonlyDataContainer> current = pair ? pair->CurrentDataContainer : nullptr;
          std::shared_ptr<IReadonlyDataContainer> alternative = pair ? pair->AlternativeDataContainer : nullptr;
          // The two choices hold a shared pointer to the conflict, so a listener may keep them and
          // decide long after the event has returned.
          std::function<void()> useCurrent = [containerConflict] { containerConflict->UseCurrentData(); };
          std::function<void()> useAlternative = [containerConflict] { containerConflict->UseAlternativeData(); };
          dataConflictLegacy_.Raise(key, current, alternative, useCurrent, useAlternative);
        }
      }));
}

void DataService::OnControllerDataConflictResolutionFinished(const std::string& key, bool requiresCoreRestart,
                                                             const std::string& error) {
  // The local copy keeps the status alive for the event below, after the member has been reset.
  auto status = pendingDataConflictResolutionStatus;
  if (!status) {
    Log::WarningFormat("Data conflict resolution of '{0}' reported while no conflict resolution is pending.", key);
    return;
  }
  // A resolution that does not complete the count ends here. The finished event is raised once,
  // for the report that makes CountResolution return true.
  if (!status->CountResolution(key, requiresCoreRestart, error)) return;
  // Reset before the event is raised, so that a listener that reacts at once finds no resolution
  // pending. A further report would then take the warning branch above.
  pendingDataConflictResolutionStatus.reset();
  if (dataConflictResolutionFinished_.Empty())
    Log::ErrorFormat(kNotSubscribed, "DataService", "SignalPendingDataConflict", "DataConflictResolutionFinished");
  dataConflictResolutionFinished_.Raise(status);
}

// --- keys and queries -------------------------------------------------------

std::string DataService::DefaultContainerKey() const {
  return dataConfigNode ? dataConfigNode->defaultDataContainerKey : std::string();
}
std::string DataService::DefaultLocalContainerKey() const {
  return dataConfigNode ? dataConfigNode->defaultLocalDataContainerKey : std::string();
}
std::string DataService::DefaultCloudContainerKey() const { return DefaultCloudContainerKeyRef(); }
// Returns a reference without copying. The static empty string gives it something to refer to
// while there is no configuration; otherwise it refers into dataConfigNode and is valid as long as
// that node and its key are unchanged.
const std::string& DataService::DefaultCloudContainerKeyRef() const {
  static const std::string none;
  return dataConfigNode ? dataConfigNode->defaultCloudDataContainerKey : none;
}
// One null test tells the caller that the service is not ready, has no configuration or has no
// default cloud container. The pointer leads into dataConfigNode, so it should be used at once and
// not stored.
const std::string* DataService::UsableCloudContainerKey() const {
  // The service's own answers, without a virtual call each.
  if (!AsyncCoreService::IsInitialized() || !dataConfigNode) return nullptr;
  const std::string& key = dataConfigNode->defaultCloudDataContainerKey;
  return key.empty() ? nullptr : &key;
}
std::string DataService::InternalContainerKey() const {
  return dataConfigNode && dataConfigNode->internalDataContainer ? dataConfigNode->internalDataContainer->key
                                                                 : std::string();
}

// Fetched on first use and then kept. OnInitialize drops the kept pointer once the internal
// container has been created, so that the next call asks the registry again and gets the loaded
// value.
std::shared_ptr<SmartProperty<std::string>> DataService::CurrentProfileIdentifierProperty() {
  if (!currentProfileIdentifierProperty)
    currentProfileIdentifierProperty =
        GetProperty<std::string>(CurrentProfileIdentifierPropertyKey, std::string(), InternalContainerKey());
  return currentProfileIdentifierProperty;
}

// The store holds the profile's unique identifier while callers work with profile keys, so this
// translates. If "id7" is stored and belongs to the profile with key "main", the result is "main";
// an identifier no profile has gives an empty string.
std::string DataService::CurrentProfileKey() {
  auto stored = CurrentProfileIdentifierProperty();
  if (!stored) return {};
  auto profile = profiles.GetProfileByIdentifier(stored->Value());
  return profile ? profile->Key() : std::string();
}

// Returns null for an unknown key, which callers must test. The shared pointer keeps the
// controller alive for the caller even if it is replaced in the list meanwhile.
std::shared_ptr<DataContainerController> DataService::GetController(const std::string& containerKey) const {
  for (const auto& [key, controller] : dataContainerControllers)
    if (key == containerKey) return controller;
  return nullptr;
}

// For loops whose calls may run foreign callbacks. The copy stays valid when such a callback
// replaces or adds a controller, and it keeps the controllers alive.
std::vector<std::shared_ptr<DataContainerController>> DataService::ControllerSnapshot() const {
  std::vector<std::shared_ptr<DataContainerController>> snapshot;
  for (const auto& [key, controller] : dataContainerControllers) snapshot.push_back(controller);
  return snapshot;
}

bool DataService::IsContainerInitialized(const std::string& containerKey) const {
  auto controller = GetController(containerKey);
  return controller && controller->IsInitialized();
}
bool DataService::IsContainerInitializing(const std::string& containerKey) const {
  auto controller = GetController(containerKey);
  return controller && controller->IsInitializing();
}
// A container running on the fallback store counts as not available, although it may be
// initialized and usable. Whether it has finished loading is not looked at here.
bool DataService::IsContainerAvailable(const std::string& containerKey) const {
  auto controller = GetController(containerKey);
  return controller && !controller->IsFallbackProvider();
}
// Asks the configuration, not the list of controllers, so a configured container is found even if
// no controller was created for it.
bool DataService::HasContainer(const std::string& containerKey) const {
  for (const auto& c : DataConfigNodeExtensions::GetAllDataContainers(dataConfigNode))
    if (c->key == containerKey) return true;
  return false;
}
// False just for a controller that marked its data as corrupted. An unknown key gives true, so
// this does not tell whether the container exists.
bool DataService::IsDataFormatCorrect(const std::string& containerKey) const {
  auto controller = GetController(containerKey);
  return !(controller && controller->IsDataCorrupted());
}
std::shared_ptr<IDataProvider> DataService::GetDataProvider(const std::string& dataContainerKey) const {
  auto controller = GetController(dataContainerKey);
  return controller ? controller->DataProvider() : nullptr;
}

// The shared entry check for starting and stopping a container. It returns the controller, or null
// after it has logged the reason and answered the callback with false, so on null the caller must
// simply return and not answer again.
std::shared_ptr<DataContainerController> DataService::ControllerReadyTo(const char* verb, const char* moduleNotReady,
                                                                    const std::string& containerKey,
                                                                    const SuccessCallback& callback) const {
  std::string reason;
  auto controller = IsInitialized() ? GetController(containerKey) : nullptr;
  if (!IsInitialized()) {
    reason = fmt::format("Cannot {0} data container '{1}'. {2}", verb, containerKey, moduleNotReady);
  } else if (!controller) {
    reason = fmt::format("Cannot {0} data container '{1}'. Container with this key not found.", verb, containerKey);
  } else if (controller->IsInitializing()) {
    // With the verb "deinitialize" and the key "cloud", the text reads "Cannot deinitialize data
    // container 'cloud' while it's being initialized." Refusing here keeps a second start or a
    // stop from cutting into a running load.
    reason = fmt::format("Cannot {0} data container '{1}' while it's being initialized.", verb, containerKey);
  }
  // An empty reason means that none of the three cases applied, so the controller is known to be
  // non-null.
  if (reason.empty()) return controller;
  Log::Warning(reason);
  if (callback) callback(false);
  return nullptr;
}

void DataService::InitializeDataContainer(const std::string& containerKey, SuccessCallback callback) {
  auto controller = ControllerReadyTo("initialize", "Data module is not yet initialized.", containerKey, callback);
  if (!controller) return;
  // The caller hears once, also when building the container throws before
  // the controller took the callback.
  const auto once = ::Engine::Delegate<void(bool)>(std::move(callback)).Once();
  try {
    // An unset callback is passed on as an unset function, so that a plain test for null on the
    // other side still gives the right answer.
    controller->Initialize(once ? SuccessCallback(once) : SuccessCallback());
  } catch (const std::exception& e) {
    Log::ErrorFormat("Data container '{0}' could not be started: {1}", containerKey, std::string(e.what()));
    containerInitializationFailed_.Raise(containerKey);
    // If Initialize had already answered before it threw, the once-wrapper swallows this second
    // answer.
    once.InvokeIfSet(false);
  }
}

void DataService::DeinitializeDataContainer(const std::string& containerKey, SuccessCallback callback) {
  auto controller = ControllerReadyTo("deinitialize", "Data module is not initialized.", containerKey, callback);
  if (!controller) return;
  // The controller stays in the list after this, so the container can be started again with
  // InitializeDataContainer.
  controller->Deinitialize();
  if (callback) callback(true);
}

// --- saving -----------------------------------------------------------------

void DataService::ReportContainerSave(const std::string& key, bool success, const std::string& error) {
  if (success) {
    savingContainerSucceeded_.Raise(key);
    return;
  }
  // A failure raises two events, first the one with just the key and then the one with the error
  // text. Listeners of both see them in this order.
  savingContainerFailed_.Raise(key);
  dataSaveError_.Raise("DataService failed to save data container '" + key + "' with error:\n" + error + ".");
}

// Saves in two stages: the containers touched by moved properties first, through
// PerformMovedPropertiesSave, then the rest side by side. The callback gets true only if both
// stages succeeded.
void DataService::SaveAllInternal(bool isImmediate, SuccessCallback callback) {
  if (!IsInitialized()) {
    Log::Warning("Cannot save data until all containers are initialized");
    if (callback) callback(false);
    return;
  }
  auto snapshot = ControllerSnapshot();
  if (snapshot.empty()) {
    // Nothing was written, so nothing reports success.
    if (callback) callback(false);
    return;
  }
  // The containers that moved properties touch are written first, in their
  // dependency order; every other container is then saved as usual.
  auto saveRest = lifetime_.Wrap([this, snapshot, isImmediate, callback](bool movedResult,
                                                                         const std::set<std::string>& alreadySaved) {
    std::vector<std::shared_ptr<DataContainerController>> rest;
    for (const auto& c : snapshot)
      if (!alreadySaved.count(c->Key())) rest.push_back(c);
    // When the first stage has covered all containers, its result is the whole answer. This must
    // be settled before the Join, which would otherwise wait for zero answers.
    if (rest.empty()) {
      if (callback) callback(movedResult);
      return;
    }
    Log::Info("Save all properties");
    auto answer = lifetime_.Join(rest.size(), [movedResult, callback](bool allSaved) {
      if (callback) callback(movedResult && allSaved);
    });
    auto report = lifetime_.Wrap(
        [this](const std::string& key, bool ok, const std::string& error) { ReportContainerSave(key, ok, error); });
    for (const auto& controller : rest) {
      const std::string key = controller->Key();
      willSaveContainer_.Raise(key);
      controller->FilterAndSaveProperties(
          isImmediate, DataContainerController::SaveCallback([report, answer, key](bool ok, const std::string& error) {
            // The container's own event goes out before its answer is counted, so listeners have
            // heard of the last container by the time the caller gets the overall result.
            report(key, ok, error);
            answer(ok);
          }));
    }
  });
  // Take containers A, B and C with A and B touched. PerformMovedPropertiesSave writes A and B,
  // then saveRest gets the set {A, B} and saves just C. If the first stage fails, C is still
  // saved, but the caller gets false.
  std::set<std::string> touched;
  for (const auto& c : snapshot)
    if (IsTouchedByMovedProperties(c->Key())) touched.insert(c->Key());
  if (touched.empty()) {
    saveRest(true, std::set<std::string>{});
    return;
  }
  PerformMovedPropertiesSave(isImmediate, [saveRest, touched](bool ok) { saveRest(ok, touched); });
}

// Saves one container by key. In the two refusals at the top the callback is answered before the
// failure event; after a real save the events come first and the callback follows.
void DataService::SaveInternal(const std::string& key, bool isImmediate, KeyedCallback callback) {
  if (!IsInitialized()) {
    willSaveContainer_.Raise(key);
    Log::WarningFormat("Cannot save data of data container '{0}' until data service is initialized", key);
    if (callback) callback(key, false);
    savingContainerFailed_.Raise(key);
    return;
  }
  Log::InfoFormat("Save Data Container '{0}'", key);
  auto controller = GetController(key);
  if (!controller) {
    Log::ErrorFormat("Unknown Data Container '{0}'", key);
    if (callback) callback(key, false);
    savingContainerFailed_.Raise(key);
    return;
  }
  // A container touched by moved properties is not written alone, since the others sharing those
  // properties would then disagree with it. The whole group is saved, and
  // PerformMovedPropertiesSave announces each container as it gets to it.
  if (IsTouchedByMovedProperties(key)) {
    auto raise = lifetime_.Wrap(
        [this, key](bool ok) { (ok ? savingContainerSucceeded_ : savingContainerFailed_).Raise(key); });
    PerformMovedPropertiesSave(isImmediate, [raise, key, callback](bool ok) {
      raise(ok);
      if (callback) callback(key, ok);
    });
    return;
  }
  willSaveContainer_.Raise(key);
  auto report = lifetime_.Wrap(
      [this, key](bool ok, const std::string& error) { ReportContainerSave(key, ok, error); });
  controller->FilterAndSaveProperties(
      isImmediate, DataContainerController::SaveCallback([report, key, callback](bool ok, const std::string& error) {
        report(ok, error);
        if (callback) callback(key, ok);
      }));
}

// Saves one property through the container that holds it now. An unknown property, a temporary one
// (empty container key) and one whose container has no controller differ in their log text but
// share the failure answer below.
void DataService::SavePropertyInternal(const std::string& key, bool isImmediate, KeyedCallback callback) {
  willSaveProperty_.Raise(key);
  auto record = properties->GetPropertyData(key);
  std::shared_ptr<DataContainerController> controller;
  if (!record) {
    Log::WarningFormat("Property '{0}' not found.", key);
  } else if (record->CurrentDataContainerKey().empty()) {
    Log::WarningFormat("Property '{0}' is a temporary property and as such cannot be saved.", key);
  } else if (!(controller = GetController(record->CurrentDataContainerKey()))) {
    Log::ErrorFormat("Cannot save property '{0}' because data container '{1}' does not exist.", key,
                     record->CurrentDataContainerKey());
  }
  if (!controller) {
    if (callback) callback(key, false);
    savingPropertyFailed_.Raise(key);
    return;
  }
  // Writing just this record could leave an older copy in the container it came from, so the save
  // widens to all containers touched by moved properties. The caller still gets its answer under
  // the property's key.
  if (IsTouchedByMovedProperties(record->CurrentDataContainerKey())) {
    PerformMovedPropertiesSave(isImmediate, [key, callback](bool ok) {
      if (callback) callback(key, ok);
    });
    return;
  }
  auto report = lifetime_.Wrap([this, key](bool ok, const std::string& error) {
    if (ok) {
      savingPropertySucceeded_.Raise(key);
      return;
    }
    savingPropertyFailed_.Raise(key);
    dataSaveError_.Raise("DataService failed to save property '" + key + "' with error:\n" + error + ".");
  });
  controller->SaveProperty(
      record, isImmediate,
      DataContainerController::PropertySaveCallback(
          [report, key, callback](const std::shared_ptr<PropertyData>&, bool ok, const std::string& error) {
            // The caller is answered before the events are raised, the reverse of the order in
            // SaveInternal.
            if (callback) callback(key, ok);
            report(ok, error);
          }));
}

// Writes the touched containers one at a time in dependency order, so that a property reaches its
// new container before the old one is rewritten. The first refusal or failure ends the run with
// false.
void DataService::PerformMovedPropertiesSave(bool isImmediate, SuccessCallback callback) {
  std::vector<std::string> keys;
  for (const auto& [key, controller] : dataContainerControllers)
    if (IsTouchedByMovedProperties(key)) keys.push_back(key);
  // A copy for working out the order, so the sort does not depend on the registry's live
  // collection.
  auto moved = properties->MovedProperties;
  // A container comes after the containers its properties moved into.
  const std::vector<std::string> ordered = ExtensionMethods::TopologicalSort<std::string>(
      keys,
      [moved](const std::string& key) {
        // Take a record loaded from A and now held by B. For key A this returns {B}, so B is
        // written first and A after it. If B fails, A is left as it was, and the record still
        // exists in A's stored data.
        std::vector<std::string> dependencies;
        for (const auto& record : moved)
          if (record->LoadingDataContainerKey() == key && record->CurrentDataContainerKey() != key)
            dependencies.push_back(record->CurrentDataContainerKey());
        return dependencies;
      },
      false, [](const std::string& key) { return key; });

  // The state of one run. It lives on the heap because the saves may answer after this method has
  // returned, and the steps then go on from next.
  struct Run {
    std::vector<std::string> keys;
    size_t next = 0;
    bool isImmediate = false;
    SuccessCallback callback;
  };
  auto run = std::make_shared<Run>(Run{ordered, 0, isImmediate, std::move(callback)});
  auto step = std::make_shared<std::function<void()>>();
  // The step function holds just a weak pointer to itself; a strong one would be a cycle that is
  // never freed. While an answer is outstanding, the self captured by the callbacks keeps the
  // function alive.
  std::weak_ptr<std::function<void()>> weakStep = step;
  *step = lifetime_.Wrap([this, run, weakStep] {
    auto self = weakStep.lock();
    // Keys without a controller are passed over, also when the controller disappeared during the
    // run. They do not count as failures.
    while (run->next < run->keys.size() && (run->keys[run->next].empty() || !GetController(run->keys[run->next])))
      ++run->next;
    if (run->next >= run->keys.size()) {
      // The list of moved properties is cleared only here, after the last container was written. A
      // run that stops early leaves it in place, so a later save treats the same containers as
      // touched and tries again.
      properties->MovedProperties.clear();
      if (run->callback) run->callback(true);
      return;
    }
    const std::string key = run->keys[run->next];
    auto controller = GetController(key);
    // Asked right before this container's turn, not for all of them in advance, because the
    // earlier saves take time and the answer may change meanwhile.
    controller->CanSave(lifetime_.Wrap([this, run, self, key, controller](bool canSave) {
      if (!canSave) {
        if (run->callback) run->callback(false);
        return;
      }
      willSaveContainer_.Raise(key);
      // Goes around the batcher, unlike FilterAndSaveProperties: a save put off by batching would
      // break the order worked out above. The immediate flag is passed on as the request for
      // synchronous serialization.
      controller->FilterAndSavePropertiesInternal(
          run->isImmediate,
          DataContainerController::SaveCallback(lifetime_.Wrap([this, run, self, key](bool ok, const std::string& error) {
            ReportContainerSave(key, ok, error);
            if (!ok) {
              if (run->callback) run->callback(false);
              return;
            }
            // Moves on only after a reported success, so two containers of one run are not written
            // at the same time.
            ++run->next;
            (*self)();
          })));
    }));
  });
  (*step)();
}

void DataService::CanSave(const std::string& containerKey, KeyedCallback callback) {
  if (!IsInitialized()) {
    Log::WarningFormat("Cannot save data of data container '{0}' until all data containers are initialized",
                       containerKey);
    if (callback) callback(containerKey, false);
    return;
  }
  auto controller = GetController(containerKey);
  if (!controller) {
    if (callback) callback(containerKey, false);
    return;
  }
  controller->CanSave([containerKey, callback](bool ok) {
    if (callback) callback(containerKey, ok);
  });
}

// --- deleting and clearing --------------------------------------------------

void DataService::DeleteProperty(const std::string& key, SuccessCallback callback) {
  auto record = properties->GetPropertyData(key);
  // An unknown property and one whose container has no controller lead to the same plain false,
  // without a log entry.
  auto controller = record ? GetController(record->CurrentDataContainerKey()) : nullptr;
  if (!controller) {
    if (callback) callback(false);
    return;
  }
  controller->DeleteProperty(key, false, std::move(callback));
}

// Deletes properties that may lie in several containers. All keys are checked before the first
// deletion; after that the containers are worked through one by one. An empty list of keys passes
// the checks and answers true.
void DataService::DeleteProperties(const std::vector<std::string>& keys, SuccessCallback callback) {
  std::vector<std::shared_ptr<PropertyData>> selected;
  for (const auto& record : properties->AllRecords())
    if (std::find(keys.begin(), keys.end(), record->Key()) != keys.end()) selected.push_back(record);
  // Compares records found with keys asked for. With keys "a" and "b" and just "a" existing, 1
  // differs from 2 and nothing is deleted. A key given twice is refused the same way, since it
  // matches one record.
  if (selected.size() != keys.size()) {
    Log::Warning("Unable to remove all properties. Trying to remove properties that do not exist.");
    if (callback) callback(false);
    return;
  }
  // Grouped by controller, so that each container gets one call with all its keys instead of one
  // call per property.
  std::vector<std::pair<std::shared_ptr<DataContainerController>, std::vector<std::string>>> groups;
  for (const auto& record : selected) {
    const std::string& container = record->CurrentDataContainerKey();
    auto controller = container.empty() ? nullptr : GetController(container);
    if (!controller) {
      Log::Warning("Unable to remove all properties. Trying to remove properties from non existing containers.");
      if (callback) callback(false);
      // Leaving in the middle of the grouping is harmless to the data, because the deleting starts
      // only after this loop.
      return;
    }
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == controller; });
    if (it == groups.end()) {
      groups.emplace_back(controller, std::vector<std::string>{});
      // Adding a group may move the vector's storage, which makes the old iterator invalid, so it
      // is taken anew.
      it = groups.end() - 1;
    }
    it->second.push_back(record->Key());
  }
  // The groups move to shared storage because the deletions may finish after this method has
  // returned. The step function below captures them, together with a weak pointer to itself as in
  // PerformMovedPropertiesSave.
  auto pending = std::make_shared<decltype(groups)>(std::move(groups));
  auto step = std::make_shared<std::function<void(size_t)>>();
  std::weak_ptr<std::function<void(size_t)>> weakStep = step;
  *step = [pending, callback, weakStep](size_t index) {
    auto self = weakStep.lock();
    if (index >= pending->size()) {
      if (callback) callback(true);
      return;
    }
    auto& [controller, groupKeys] = (*pending)[index];
    controller->DeleteProperties(groupKeys, false, [self, index, callback](bool ok) {
      // A failure stops the sequence. Containers handled before it have already lost their
      // properties, so false does not mean that nothing was deleted.
      if (!ok) {
        if (callback) callback(false);
        return;
      }
      (*self)(index + 1);
    });
  };
  (*step)(0);
}

// Without a configuration node clearing is permitted; the setting can just forbid it. The refusal
// and the unknown container are both logged and answered with false.
void DataService::Clear(const std::string& containerKey, SuccessCallback callback) {
  if (dataConfigNode && !dataConfigNode->allowClear) {
    Log::WarningFormat("'{0}' clearing properties is disabled in '{1}'. Check remote config to change this.",
                       "DataService", "DataConfigNode");
    if (callback) callback(false);
    return;
  }
  auto controller = GetController(containerKey);
  if (!controller) {
    Log::WarningFormat("'{0}' clear failed. Data Container '{1}' not found.", "DataService", containerKey);
    if (callback) callback(false);
    return;
  }
  controller->DeleteAllProperties(std::move(callback));
}

void DataService::ClearAll(SuccessCallback callback) {
  if (dataConfigNode && !dataConfigNode->allowClear) {
    Log::WarningFormat("'{0}' clearing properties is disabled in '{1}'. Check remote config to change this.",
                       "DataService", "DataConfigNode");
    if (callback) callback(false);
    return;
  }
  auto snapshot = ControllerSnapshot();
  // Answered here because the Join below needs at least one container to wait for.
  if (snapshot.empty()) {
    if (callback) callback(false);
    return;
  }
  // All containers are asked at once and a failure does not hold back the others, unlike in
  // DeleteProperties. The caller gets one answer, true if every container succeeded.
  auto answer = lifetime_.Join(snapshot.size(), [callback](bool allDeleted) {
    if (callback) callback(allDeleted);
  });
  for (const auto& controller : snapshot) {
    const std::string key = controller->Key();
    controller->DeleteAllProperties([answer, key](bool ok) {
      if (!ok) Log::ErrorFormat("Failed to delete properties in '{0}'", key);
      answer(ok);
    });
  }
}

// Requests the restart whatever the result was and hands the caller's callback to the request. The
// lambda captures no pointer to this service, which may not exist any more when the callback runs.
void DataService::ClearFinished(bool result, SuccessCallback callback) {
  CoreRestart::Request([result, callback] {
    if (callback) callback(result);
  });
}

void DataService::ClearAllAndReinitialize(SuccessCallback callback) {
  // The second function is the way out for a service that is gone by the time the clearing
  // answers: the caller still gets the result, but no restart is requested.
  ClearAll(lifetime_.Wrap([this, callback](bool result) { ClearFinished(result, callback); },
                          [callback](bool result) {
                            if (callback) callback(result);
                          }));
}

void DataService::ClearAndReinitialize(const std::string& containerKey, SuccessCallback callback) {
  Clear(containerKey, lifetime_.Wrap([this, callback](bool result) { ClearFinished(result, callback); },
                                     [callback](bool result) {
                                       if (callback) callback(result);
                                     }));
}

// --- profiles ---------------------------------------------------------------

void DataService::SwitchProfile(const std::string& profileKey) {
  // Switching to the current profile would cost a save and a restart for nothing, so it ends with
  // a warning.
  if (CurrentProfileKey() == profileKey) {
    Log::WarningFormat("Profile already set to '{0}'", profileKey);
    return;
  }
  auto profile = profiles.GetProfile(profileKey);
  if (!profile) {
    Log::WarningFormat("Profile does not exist '{0}'", profileKey);
    return;
  }
  // Without a configuration node the switch restarts the core. With one, its setting decides.
  const bool restart = !dataConfigNode || dataConfigNode->reinitializeCoreOnProfileSwitch;
  // The running containers still write under the old profile: what the
  // restart would otherwise lose (containers that save on pause and quit) is
  // saved there before the containers are made anew. A manual-only
  // container is written only when the game asks.
  if (restart)
    for (const auto& controller : ControllerSnapshot())
      if (controller->CurrentSavingMode() != SavingMode::ManualOnly) SaveInternal(controller->Key(), true, nullptr);
  // Stores the identifier and not the key, because OnInitialize looks the profile up by
  // identifier. It is set after the saves above, which still belong to the old profile.
  if (auto stored = CurrentProfileIdentifierProperty()) stored->SetValue(profile->UniqueIdentifier());
  // The restart waits for the answer of this save, since the new start reads the profile from the
  // store. The success flag is ignored, so the restart also follows a failed save. Without a
  // restart, the running controllers keep the profile identifier they were created with.
  SaveProperty(CurrentProfileIdentifierPropertyKey, [restart](const std::string&, bool) {
    if (restart) CoreRestart::Request(nullptr);
  });
}

// Asks the containers one after another, starting at index, and stops at the first that has data.
// With three containers of which the second holds data, index 0 answers empty, index 1 ends the
// check with isEmpty false, and index 2 is not asked.
void DataService::CheckProfileState(const std::string& uniqueIdentifier, size_t index,
                                    std::function<void(bool success, bool isEmpty)> done) {
  auto snapshot = ControllerSnapshot();
  // Reached when no container reported data, or when there are none; either way the profile counts
  // as empty. The snapshot is taken anew at each step, so the index is tested against the current
  // list.
  if (index >= snapshot.size()) {
    done(true, true);
    return;
  }
  auto next = lifetime_.Wrap([this, uniqueIdentifier, index, done] { CheckProfileState(uniqueIdentifier, index + 1, done); });
  snapshot[index]->IsProfileEmpty(uniqueIdentifier, [next, done](bool ok, bool empty) {
    if (!empty) {
      done(ok, false);
      return;
    }
    next();
  });
}

void DataService::GetProfileState(const std::string& profileKey, ProfileStateCallback callback) {
  auto state = std::make_shared<ProfileState>();
  // Set before the lookup, so that the state returned for an unknown profile still carries the key
  // that was asked for.
  state->SetKey(profileKey);
  auto profile = profiles.GetProfile(profileKey);
  if (!profile) {
    Log::WarningFormat("Profile does not exist '{0}'", profileKey);
    state->SetIsEmpty(false);
    if (callback) callback(false, state);
    return;
  }
  state->SetKey(profile->Key());
  CheckProfileState(profile->UniqueIdentifier(), 0, [state, callback](bool ok, bool empty) {
    state->SetIsEmpty(empty);
    if (callback) callback(ok, state);
  });
}

// Asks a single container instead of all. When the profile or the container is unknown, the state
// says empty but the callback gets false, so callers must look at the success flag first.
void DataService::GetProfileState(const std::string& profileKey, const std::string& containerKey,
                                  ProfileStateCallback callback) {
  auto state = std::make_shared<ProfileState>();
  state->SetKey(profileKey);
  state->SetIsEmpty(true);
  auto profile = profiles.GetProfile(profileKey);
  if (!profile) {
    Log::WarningFormat("Profile does not exist '{0}'", profileKey);
    if (callback) callback(false, state);
    return;
  }
  auto controller = GetController(containerKey);
  if (!controller) {
    Log::WarningFormat("Data Container '{0}' does not exist.", containerKey);
    if (callback) callback(false, state);
    return;
  }
  controller->IsProfileEmpty(profile->UniqueIdentifier(), [state, callback](bool ok, bool empty) {
    state->SetIsEmpty(empty);
    if (callback) callback(ok, state);
  });
}

void DataService::GetProfilesStates(ProfileStatesCallback callback) {
  if (!callback) {
    Exceptions::Throw(ArgumentNullException("callback"));
    return;
  }
  auto all = profiles.GetProfiles();
  // Filled over several callbacks, hence shared. The profiles are handled one at a time, so the
  // states come out in the order of GetProfiles.
  auto states = std::make_shared<std::vector<std::shared_ptr<IProfileState>>>();
  auto step = std::make_shared<std::function<void(size_t)>>();
  std::weak_ptr<std::function<void(size_t)>> weakStep = step;
  *step = [this, all, states, callback, weakStep](size_t index) {
    auto self = weakStep.lock();
    // Past the last profile the collected list is delivered. With no profiles at all this happens
    // on the first call, with an empty list.
    if (index >= all.size()) {
      callback(true, *states);
      return;
    }
    // Holds the strong pointer that keeps the step function alive while the containers are asked,
    // and is guarded because the step uses this service.
    auto next = lifetime_.Wrap([self, index] { (*self)(index + 1); });
    CheckProfileState(all[index]->UniqueIdentifier(), 0,
                      [next, all, states, callback, index](bool ok, bool empty) {
                        // One failed check ends the whole query. The states gathered so far are
                        // dropped and the caller gets an empty list with false.
                        if (!ok) {
                          callback(false, {});
                          return;
                        }
                        auto state = std::make_shared<ProfileState>();
                        state->SetKey(all[index]->Key());
                        state->SetIsEmpty(empty);
                        states->push_back(state);
                        next();
                      });
  };
  (*step)(0);
}

// Clears the profile in one container after another. The first failure ends the run with false,
// and the containers before it stay cleared. With no containers the answer is true.
void DataService::ClearProfileData(const std::string& profileKey, SuccessCallback callback) {
  auto profile = profiles.GetProfile(profileKey);
  if (!profile) {
    Log::WarningFormat("Profile does not exist '{0}'", profileKey);
    if (callback) callback(false);
    return;
  }
  // Shared with the step function, so the controllers stay alive until the run is over, even if
  // the service replaces them meanwhile. The steps do not use the service itself, so they need no
  // lifetime guard.
  auto snapshot = std::make_shared<std::vector<std::shared_ptr<DataContainerController>>>(ControllerSnapshot());
  const std::string identifier = profile->UniqueIdentifier();
  auto step = std::make_shared<std::function<void(size_t)>>();
  std::weak_ptr<std::function<void(size_t)>> weakStep = step;
  *step = [snapshot, identifier, callback, weakStep](size_t index) {
    auto self = weakStep.lock();
    if (index >= snapshot->size()) {
      if (callback) callback(true);
      return;
    }
    (*snapshot)[index]->ClearProfileData(identifier, [self, index, callback](bool ok) {
      if (!ok) {
        if (callback) callback(false);
        return;
      }
      (*self)(index + 1);
    });
  };
  (*step)(0);
}

void DataService::ClearProfileData(const std::string& profileKey, const std::string& containerKey,
                                   SuccessCallback callback) {
  auto profile = profiles.GetProfile(profileKey);
  if (!profile) {
    Log::WarningFormat("Profile does not exist '{0}'", profileKey);
    if (callback) callback(false);
    return;
  }
  auto controller = GetController(containerKey);
  if (!controller) {
    Log::WarningFormat("Data Container '{0}' does not exist.", containerKey);
    if (callback) callback(false);
    return;
  }
  // The callback may be moved here because the refusals above have already returned, so it is
  // answered in one place only.
  controller->ClearProfileData(profile->UniqueIdentifier(), std::move(callback));
}

}  // namespace Orvandel::Data

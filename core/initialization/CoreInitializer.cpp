/*
 * Starts and stops a Core class: it loads the config, may start a remote config handler, collects
 * the service types from the registry, sorts them by dependency and initializes them one at a
 * time. Deinitialization walks the same list backwards, then stops the remote handler and drops
 * the config. Either sequence may pause at an asynchronous service and go on from its callback, so
 * the position and the stage flags are kept in members or captured. Those callbacks capture this,
 * so the object must outlive a pending start or stop.
 */
#include "core/initialization/CoreInitializer.h"

#include <algorithm>
#include <stdexcept>

#include "core/ExtensionMethods.h"
#include "core/config/Config.h"
#include "core/config/ConfigTools.h"
#include "core/logging/Log.h"
#include "core/reflection/ReflectionUtility.h"
#include "core/services/IPluginsService.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"

namespace Orvandel::Initialization {

CoreInitializer::CoreInitializer(const CoreClassDescriptor* coreClass) : coreClassType(coreClass) {
  if (!coreClassType) throw ArgumentNullException("coreClassType");
}

CoreInitializer::~CoreInitializer() = default;

std::shared_ptr<ServicesFacadeConfig> CoreInitializer::GetServicesFacadeConfig() {
  // Read on first use and then cached. Without a config the result is null and a later call tries
  // again.
  if (!servicesFacadeConfig && config_)
    servicesFacadeConfig = config_->GetDeserializedPropertyTree<ServicesFacadeConfig>(ServicesFacadeConfig::ConfigKey);
  return servicesFacadeConfig;
}

void CoreInitializer::InitializeLocalConfig() {
  // A config left from a failed start is used again; FinishDeinitialization is what drops it.
  if (config_) return;
  // Looked up before loading, so a class without the property throws while config_ is still null.
  const CoreProperty* property = coreClassType->FindProperty(TypeRegistry::Of<::Orvandel::Config::Config>());
  if (!property)
    throw ArgumentException("Type '" + coreClassType->fullName +
                            "' does not contain public static Config property and as such is not fit to be treated "
                            "as 'Core' class.");
  config_ = ::Orvandel::Config::ConfigTools::LoadConfig();
  property->set(config_, &TypeRegistry::Of<::Orvandel::Config::Config>());
}

void CoreInitializer::Initialize(std::function<void(bool)> callback) {
  // A refused call drops its callback without calling it, and the callback of the running start
  // stays in place.
  if (isInitialized_) {
    Log::Warning("Core is already initialized. Cannot initialize it again until it's deinitialized.");
    return;
  }
  if (isInitializing_) {
    Log::Warning(
        "Core is in process of initialization. Cannot Initialize it again until current initialization process "
        "fails or until it's deinitialized.");
    return;
  }
  isInitializing_ = true;
  initializationCallback = std::move(callback);
  try {
    InitializeLocalConfig();
  } catch (...) {
    // A start that cannot begin must not leave the core marked as starting.
    isInitializing_ = false;
    initializationCallback = nullptr;
    throw;
  }

  remoteConfigHandlerPropertyInfo = coreClassType->FindProperty(TypeRegistry::Of<IRemoteConfigHandler>());
  if (remoteConfigHandlerPropertyInfo) {
    auto facade = GetServicesFacadeConfig();
    const std::string typeName = facade ? facade->remoteConfigHandlerTypeName : std::string();
    const TypeInfo* handlerType = typeName.empty() ? nullptr : Utility::ReflectionUtility::GetTypeIncludingFormerNames(typeName);
    // An empty, unknown or unregistered type name gives no handler, and the start goes on with the
    // local config.
    std::shared_ptr<IRemoteConfigHandler> handler =
        handlerType && handlerType->IsRegistered() ? handlerType->CreateInstanceAs<IRemoteConfigHandler>() : nullptr;
    if (handler) {
      remoteConfigHandler = handler;
      remoteConfigHandlerPropertyInfo->set(std::shared_ptr<void>(handler, handler.get()),
                                           &TypeRegistry::Of<IRemoteConfigHandler>());
      if (facade && facade->waitForRemoteConfig) {
        // The services start from the handler's callback, which may come after this function has
        // returned.
        handler->Initialize([this] { InitializeServices(); });
        return;
      }
      // Without waiting, the services may start before the remote values have arrived.
      handler->Initialize(nullptr);
    }
  }
  InitializeServices();
  if (coreClassType->plugins && !::Orvandel::Config::ConfigTools::IsConfigFileUnchanged())
    if (IPluginsService* plugins = coreClassType->plugins())
      if (auto* tracking = plugins->Tracking()) tracking->LogEvent("core_config_hash_mismatch");
}

void CoreInitializer::InitializeServices() {
  // Done first so that the exception setting is in force for the rest of the service start.
  if (auto diagnostics = config_ ? config_->GetPropertyTree("diagnostics") : nullptr) {
    Exceptions::Initialize(diagnostics->GetProperty("throwExceptions"));
  } else {
    Exceptions::Initialize();
  }

  const TypeInfo& coreService = TypeRegistry::Of<ICoreService>();
  std::vector<const TypeInfo*> serviceTypes;
  for (const TypeInfo* t : TypeRegistry::AllTypes())
    if (t->IsRegistered() && t != &coreService && t->InheritsOrImplements(coreService)) serviceTypes.push_back(t);

  std::vector<const TypeInfo*> keyedInterfaces;
  // Types that carry the service type key get one initializer each, built with the config, in
  // place of one for each implementation.
  for (const TypeInfo* t : serviceTypes)
    if (t->GetDeclaration<ServiceTypeKeyAttribute>()) keyedInterfaces.push_back(t);
  std::vector<std::shared_ptr<CoreServiceInitializer>> keyed;
  for (const TypeInfo* t : keyedInterfaces) {
    auto initializer = std::make_shared<TypeConfigurableCoreServiceInitializer>(t, config_);
    initializer->Initialize();
    keyed.push_back(std::move(initializer));
  }

  std::vector<std::shared_ptr<CoreServiceInitializer>> services;
  for (const TypeInfo* t : serviceTypes) {
    if (t->IsInterface() || t->IsAbstract()) continue;
    // An implementation of a keyed interface is left to that interface's initializer. With a keyed
    // K implemented by A and B, the list gets at most one entry for K and none for A or B;
    // otherwise a service could be created twice.
    const bool implementsKeyed = std::any_of(keyedInterfaces.begin(), keyedInterfaces.end(),
                                             [&](const TypeInfo* k) { return t->InheritsOrImplements(*k); });
    if (!implementsKeyed) services.push_back(std::make_shared<TypeCoreServiceInitializer>(t));
  }
  // A keyed initializer that cannot create an instance is left out, so a service that declares it
  // as required is reported as lacking it.
  for (auto& k : keyed)
    if (k->CanCreateInstance()) services.push_back(k);
  // Holds the keyed types that were left out as well. It serves as the default dependency list,
  // which is not checked for missing entries, so they simply match nothing.
  keyedIdentifyingTypes_ = keyedInterfaces;

  for (auto& s : services)
    if (const TypeInfo* identifying = s->ServiceIdentifyingType())
      s->CorePropertyInfo = coreClassType->FindProperty(*identifying);

  // Dependencies searches this list and sets requirementsUnmet_ during the sort, so both must be
  // ready before it. The pointers are borrowed from the local services vector.
  sortSource_.clear();
  for (auto& s : services) sortSource_.push_back(s.get());
  requirementsUnmet_ = false;
  std::vector<CoreServiceInitializer*> sorted;
  try {
    sorted = ExtensionMethods::TopologicalSort<CoreServiceInitializer*>(
        sortSource_, [this](CoreServiceInitializer* const& s) { return Dependencies(*s); }, true,
        [](CoreServiceInitializer* const& s) { return s->ToString(); });
  } catch (const std::exception& e) {
    // The state is cleared before throwing, so a later Initialize is not refused. The failure is
    // reported by the exception and not by the callback.
    isInitializing_ = false;
    initializationCallback = nullptr;
    throw InvalidOperationException(
        std::string("Core initialization failed. Cyclic dependency between services found. ") +
        "Details can be found in inner exception:\n'" + e.what() + "'");
  }
  // Tested after the sort because Dependencies only sets the flag and lets the sort go on.
  if (requirementsUnmet_) {
    isInitializing_ = false;
    // The stored callback is emptied before the call, so one that calls Initialize again can store
    // a new callback without losing it.
    if (auto callback = std::exchange(initializationCallback, nullptr)) callback(false);
    return;
  }

  coreServiceInitializers.clear();
  // Turns the sorted raw pointers back into owning ones, in sorted order, before the local vector
  // goes away.
  for (CoreServiceInitializer* s : sorted)
    for (auto& owned : services)
      if (owned.get() == s) coreServiceInitializers.push_back(owned);
  // Each service has its create call before the first one is initialized, so initialization can
  // count on that step being over for the whole list.
  for (auto& s : coreServiceInitializers) s->CreateServiceInstance();
  currentlyInitializedServiceIndex = 0;
  InitializeSequential();
}

bool CoreInitializer::IsMatchingDependency(const CoreServiceInitializer& service, const TypeInfo* type) {
  // Null stands for a required type that could not be resolved; it matches no service and so ends
  // up among the missing ones.
  if (!type) return false;
  if (type == service.ServiceType() || type == service.ServiceIdentifyingType()) return true;
  const TypeInfo* identifying = service.ServiceIdentifyingType();
  // A type marked obsolete also matches through inheritance in either direction, so a requirement
  // that still names it can be met by a service identified by a related type.
  return type->Has(TypeFlags::Obsolete) && identifying &&
         (identifying->InheritsOrImplements(*type) || type->InheritsOrImplements(*identifying));
}

std::vector<CoreServiceInitializer*> CoreInitializer::Dependencies(const CoreServiceInitializer& service) {
  // No list and an empty list differ: without a list the service depends on the keyed services,
  // with an empty one on none.
  const bool declaresRequired = service.RequiredServices.has_value();
  const std::vector<const TypeInfo*>& required =
      declaresRequired ? *service.RequiredServices : keyedIdentifyingTypes_;
  std::vector<CoreServiceInitializer*> deps;
  // Going through the candidates, and not the required types, adds each candidate once even when
  // several required types match it.
  for (auto& candidate : sortSource_)
    if (std::any_of(required.begin(), required.end(),
                    [&](const TypeInfo* t) { return IsMatchingDependency(*candidate, t); }))
      deps.push_back(candidate);

  if (declaresRequired) {
    std::vector<std::string> missing;
    std::vector<std::pair<std::string, std::vector<std::string>>> redundant;
    const auto& names = service.RequiredServiceNames;
    for (size_t i = 0; i < required.size(); ++i) {
      std::vector<std::string> matches;
      for (CoreServiceInitializer* d : deps)
        if (IsMatchingDependency(*d, required[i])) matches.push_back(d->ServiceType()->FullName());
      // The names run parallel to the types and stand in for unresolved ones. With types {A, null}
      // and names {"A", "B"}, the second entry is reported as "B".
      const std::string typeName = required[i] ? required[i]->FullName() : (i < names.size() ? names[i] : "");
      if (matches.empty()) missing.push_back(typeName);
      // A required type needs exactly one match; two implementations stop the start just as none
      // does.
      if (matches.size() > 1) redundant.emplace_back(typeName, matches);
    }
    if (!missing.empty() || !redundant.empty()) {
      // Setting a flag instead of throwing lets the sort reach other services, so their problems
      // are logged in the same run.
      requirementsUnmet_ = true;
      const std::string owner = service.ServiceType() ? service.ServiceType()->FullName() : std::string();
      Log::Error([&] {
        std::string text = "Cannot Initialize Core. Services required by '" + owner + "' are not set up correctly.";
        if (!missing.empty()) {
          text += "\nMissing required services: ";
          // Two missing types A and B are written as 'A', 'B'.
          for (size_t i = 0; i < missing.size(); ++i) text += (i ? ", '" : "'") + missing[i] + "'";
          text += ".";
        }
        if (!redundant.empty()) {
          text += "\nRedundant implementations found of required service types:";
          for (const auto& [type, implementations] : redundant) {
            text += "\n'" + type + "': ";
            for (const auto& impl : implementations) text += "'" + impl + "', ";
          }
        }
        text += "\nCheck Service Facade Config Node, install missing services or remove redundant implementations of "
                "services.";
        return text;
      });
    }
  }

  // These types only affect the order: one that matches no service is ignored and not reported.
  if (service.InitializeAfterServices) {
    std::vector<CoreServiceInitializer*> after;
    for (auto& candidate : sortSource_)
      if (std::any_of(service.InitializeAfterServices->begin(), service.InitializeAfterServices->end(),
                      [&](const TypeInfo* t) { return IsMatchingDependency(*candidate, t); }))
        after.push_back(candidate);
    // Without declared requirements this list replaces the default one. With keyed K1 and K2 and a
    // list of only K1, the service waits for K1 and not for K2.
    if (!declaresRequired) return after;
    deps.insert(deps.end(), after.begin(), after.end());
  }
  return deps;
}

void CoreInitializer::InitializeSequential() {
  // Synchronous services report back inside InitializeService; the loop
  // keeps the stack flat for them. An asynchronous one reports later, and
  // the sequence goes on from its callback.
  struct Step {
    bool returned = false;
    bool done = false;
    bool result = false;
  };
  while (currentlyInitializedServiceIndex < static_cast<int>(coreServiceInitializers.size())) {
    // Shared with the callback because an asynchronous service may call it after this function has
    // returned.
    auto step = std::make_shared<Step>();
    auto service = coreServiceInitializers[static_cast<size_t>(currentlyInitializedServiceIndex)];
    service->InitializeService([this, step](bool result) {
      // A report made inside InitializeService is only recorded, and the loop below acts on it.
      // After that call has returned, the callback itself has to move the sequence on.
      if (!step->returned) {
        step->done = true;
        step->result = result;
        return;
      }
      if (OnServiceInitializationFinished(result)) InitializeSequential();
    });
    step->returned = true;
    // The service has not reported yet; its callback will resume from the same index.
    if (!step->done) return;
    if (!OnServiceInitializationFinished(step->result)) return;
  }
  // Also reached with an empty list, so a core without services starts successfully.
  OnInitializationFinished(true);
}

bool CoreInitializer::OnServiceInitializationFinished(bool result) {
  // A report that comes when there is no current service, such as after the list was cleared, is
  // ignored.
  if (currentlyInitializedServiceIndex >= static_cast<int>(coreServiceInitializers.size())) return false;
  const auto& service = coreServiceInitializers[static_cast<size_t>(currentlyInitializedServiceIndex)];
  const std::string name = service->ServiceType() ? service->ServiceType()->FullName() : std::string();
  Log::InfoFormat("Initialize service of type '{0}'", name);
  const auto facade = GetServicesFacadeConfig();
  const bool ignored = facade && std::find(facade->ignoredInitializationFailureTypes.begin(),
                                           facade->ignoredInitializationFailureTypes.end(),
                                           name) != facade->ignoredInitializationFailureTypes.end();
  // A failure is tolerated if the service says it is not essential or its full type name is in the
  // ignored list. A tolerated failure at index 2 moves on to index 3 just as a success does.
  if (result || !service->FailCoreInitializationOnServiceInitializationFail() || ignored) {
    ++currentlyInitializedServiceIndex;
    return true;
  }
  Log::Error("Core initialization failed. Service that failed to initialize is '" + name + "'");
  // The final callback has run by the time false is returned, so the caller must just stop.
  OnInitializationFinished(false);
  return false;
}

void CoreInitializer::OnInitializationFinished(bool result) {
  Log::InfoFormat("'{0}' initialization finished with {1}.", coreClassType->name, result ? "success" : "failure");
  // The flags are settled before the callback runs, so it sees the final state and may call
  // Deinitialize or, after a failure, Initialize.
  isInitializing_ = false;
  isInitialized_ = result;
  currentlyInitializedServiceIndex = 0;
  if (auto callback = std::exchange(initializationCallback, nullptr)) callback(result);
}

void CoreInitializer::Deinitialize(bool clearServiceInstances, std::function<void()> callback) {
  if (!isInitialized_) {
    Log::Warning("Cannot start deinitialization process until Core is initialized.");
    // A refused request still calls back at once, so a caller that waits for the end is not left
    // hanging. A start still in progress is refused here too.
    if (callback) callback();
    return;
  }
  if (isDeinitializing_) {
    Log::Warning(
        "Core is being deinitialized. Cannot start another deinitialization process until current one is finished.");
    if (callback) callback();
    return;
  }
  isDeinitializing_ = true;
  deinitializationCallback = std::move(callback);
  Log::InfoFormat("Deinitializing Core class of type '{0}'", coreClassType->fullName);
  // Goes from the last service to the first: three services give 2, 1, 0. With none the index is
  // -1 and the loop is skipped.
  DeinitializeFrom(static_cast<int>(coreServiceInitializers.size()) - 1, clearServiceInstances);
}

void CoreInitializer::DeinitializeFrom(int index, bool clearServiceInstances) {
  // Asynchronous services call back later; synchronous ones at once.
  while (index >= 0) {
    auto service = coreServiceInitializers[static_cast<size_t>(index)];
    Log::Info([&] {
      return "Deinitialize service of type '" +
             (service->ServiceType() ? service->ServiceType()->FullName() : std::string()) + "'";
    });
    // The same scheme as in InitializeSequential: a callback during the call sets done and the
    // loop goes on, a later one starts again at index - 1.
    auto returned = std::make_shared<bool>(false);
    auto done = std::make_shared<bool>(false);
    service->DeinitializeService([this, index, clearServiceInstances, returned, done] {
      if (!*returned) {
        *done = true;
        return;
      }
      DeinitializeFrom(index - 1, clearServiceInstances);
    });
    *returned = true;
    if (!*done) return;
    --index;
  }
  if (remoteConfigHandler) {
    // The local copy keeps the handler alive while its own callback resets the member.
    auto handler = remoteConfigHandler;
    handler->Deinitialize([this, clearServiceInstances] {
      // The Core property is emptied while the pointer to it is still held; the pointer is cleared
      // afterwards.
      if (remoteConfigHandlerPropertyInfo) remoteConfigHandlerPropertyInfo->set(nullptr, nullptr);
      remoteConfigHandler.reset();
      remoteConfigHandlerPropertyInfo = nullptr;
      FinishDeinitialization(clearServiceInstances);
    });
    return;
  }
  FinishDeinitialization(clearServiceInstances);
}

void CoreInitializer::FinishDeinitialization(bool clearServiceInstances) {
  // Must come before the list is cleared, as the initializers are reached through it. With false,
  // the instances are not cleared.
  if (clearServiceInstances)
    for (auto& s : coreServiceInitializers) s->ClearServiceInstance();
  if (config_) config_->ClearWeakReferences();
  // Without a config the next Initialize loads it again, and the cached facade config goes with it
  // so that it is read from the new one.
  config_.reset();
  servicesFacadeConfig.reset();
  coreServiceInitializers.clear();
  // Reset before the callback, so the callback may start the core again.
  isInitialized_ = false;
  isDeinitializing_ = false;
  // The callback stays kept until the next deinitialization replaces it.
  if (deinitializationCallback) deinitializationCallback();
}

}  // namespace Orvandel::Initialization

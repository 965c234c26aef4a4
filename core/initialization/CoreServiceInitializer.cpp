/*
 * Carries one service from its implementation type to a running instance: it reads the type's
 * dependency declarations, creates the object, publishes it in a core property, and starts and
 * stops it. The two subclasses differ only in how the type is found, by a configuration key or
 * handed in directly. CreateServiceInstance has to run before InitializeService can start
 * anything. Synchronous services answer before the call returns, while asynchronous ones answer
 * through events that fire the stored callbacks.
 */
#include "core/initialization/CoreServiceInitializer.h"

#include "core/config/PropertyTree.h"
#include "core/logging/Log.h"
#include "core/utility/Exceptions.h"
#include "core/reflection/ReflectionUtility.h"
#include "core/utility/SystemExceptions.h"

namespace Orvandel::Initialization {
namespace {
// Names from a declaration become types; an unknown name stays as a null
// entry, which matches no service.
std::vector<const TypeInfo*> TypesOf(const std::vector<std::string>& names) {
  std::vector<const TypeInfo*> types;
  types.reserve(names.size());
  for (const auto& n : names) types.push_back(Utility::ReflectionUtility::GetTypeIncludingFormerNames(n));
  return types;
}
}  // namespace

// The event handlers capture this, and the service object is shared and may outlive the
// initializer, so they must be detached here.
CoreServiceInitializer::~CoreServiceInitializer() { Unsubscribe(); }

std::string CoreServiceInitializer::ToString() const {
  return (ServiceType() ? ServiceType()->FullName() : std::string()) + " - " + InitializerClassName();
}

// A declaration on the identifying type wins over one on the implementation class; null means
// neither carries one.
const ServiceInitializationConfigurationAttribute* CoreServiceInitializer::ServiceInitializationConfiguration() const {
  if (const TypeInfo* identifying = ServiceIdentifyingType())
    if (auto* d = identifying->GetDeclaration<ServiceInitializationConfigurationAttribute>()) return d;
  if (const TypeInfo* type = ServiceType()) return type->GetDeclaration<ServiceInitializationConfigurationAttribute>();
  return nullptr;
}

bool CoreServiceInitializer::FailCoreInitializationOnServiceInitializationFail() const {
  auto* d = ServiceInitializationConfiguration();
  return d && d->FailCoreInitializationOnServiceInitializationFail;
}

// Needs ServiceType to be resolved already; with a null type the lists stay as they were. A reset
// list means "not declared", which differs from a declared but empty list.
void CoreServiceInitializer::InitializeRequiredServicesTypesList() {
  const TypeInfo* type = ServiceType();
  if (!type) return;
  if (auto* required = type->GetDeclaration<RequiredServicesAttribute>()) {
    // Both lists keep the declared order and length, so index i of one belongs to index i of the
    // other, even where the type is null.
    RequiredServices = TypesOf(required->RequiredServicesTypeNames);
    RequiredServiceNames = required->RequiredServicesTypeNames;
  } else {
    RequiredServices.reset();
    RequiredServiceNames.clear();
  }
  if (auto* after = type->GetDeclaration<InitializeAfterServicesAttribute>())
    InitializeAfterServices = TypesOf(after->ServicesTypeNames);
  else
    InitializeAfterServices.reset();
}

// Creates the instance at most once; later calls return at once until ClearServiceInstance drops
// it.
void CoreServiceInitializer::CreateServiceInstance() {
  if (object_) return;
  const TypeInfo* type = ServiceType();
  if (!type) return;
  std::shared_ptr<void> made = type->CreateInstance();
  // The object is held as an untyped pointer, so Upcast has to supply the interface address; a
  // plain static_cast from void* could be wrong with several base classes.
  void* asService = made ? type->Upcast(made.get(), TypeRegistry::Of<ICoreService>()) : nullptr;
  if (!asService) throw InvalidCastException("'" + type->FullName() + "' is not a core service.");
  object_ = std::move(made);
  // A raw pointer into object_, valid only as long as object_ holds the instance.
  service_ = static_cast<ICoreService*>(asService);
  const TypeInfo* identifying = ServiceIdentifyingType();
  if (identifying && !type->InheritsOrImplements(*identifying)) {
    Exceptions::Throw(InvalidCastException("'" + ToString() + "' is not an implementation of '" +
                                           identifying->FullName() + "'. Invalid 'Services Facade Config'."));
    // Reached when Exceptions::Throw comes back instead of raising: the instance is kept, but its
    // events are not subscribed and the core property is not set.
    return;
  }
  if (void* async = type->Upcast(object_.get(), TypeRegistry::Of<IAsyncCoreService>())) {
    AsyncService = static_cast<IAsyncCoreService*>(async);
    onSucceeded_ = [this] {
      IsServiceInitialized = true;
      // Taking the callback out before calling it makes it run once per start, even if the event
      // is raised again, and lets it store a new one.
      if (auto cb = std::exchange(initializeCallback_, nullptr)) cb(true);
    };
    onFailed_ = [this] {
      IsServiceInitialized = false;
      if (auto cb = std::exchange(initializeCallback_, nullptr)) cb(false);
    };
    onDeinitialized_ = [this] {
      IsServiceInitialized = false;
      if (auto cb = std::exchange(deinitializeCallback_, nullptr)) cb();
    };
    AsyncService->InitializationSucceeded() += onSucceeded_;
    AsyncService->InitializationFailed() += onFailed_;
    AsyncService->Deinitialized() += onDeinitialized_;
  }
  if (CorePropertyInfo) CorePropertyInfo->set(object_, type);
}

// Clearing AsyncService makes a second call harmless, as when ClearServiceInstance is followed by
// the destructor.
void CoreServiceInitializer::Unsubscribe() {
  if (!AsyncService) return;
  AsyncService->InitializationSucceeded() -= onSucceeded_;
  AsyncService->InitializationFailed() -= onFailed_;
  AsyncService->Deinitialized() -= onDeinitialized_;
  AsyncService = nullptr;
}

void CoreServiceInitializer::ClearServiceInstance() {
  // Must precede the reset: AsyncService points into the object that the reset may destroy.
  Unsubscribe();
  object_.reset();
  service_ = nullptr;
  if (CorePropertyInfo) CorePropertyInfo->set(nullptr, nullptr);
}

// An already started service reports true without starting again; a missing instance reports
// false.
void CoreServiceInitializer::InitializeService(std::function<void(bool)> callback) {
  if (IsServiceInitialized) {
    if (callback) callback(true);
    return;
  }
  if (!service_) {
    if (callback) callback(false);
    return;
  }
  const std::string shortName = ServiceIdentifyingType() ? ServiceIdentifyingType()->Name() : std::string();
  if (AsyncService) {
    // Stored before Initialize, because the service may raise its result event from inside that
    // call.
    initializeCallback_ = std::move(callback);
    Log::InfoFormat("Will initialize service async: {0}", shortName);
    service_->Initialize();
    return;
  }
  if (!ServiceType() || ServiceType()->Name() != "EditorLoggerConfiguratorService")
    Log::InfoFormat("Will initialize service synch: {0}", shortName);
  service_->Initialize();
  // A synchronous service has no result event, so its own state right after the call decides the
  // outcome.
  IsServiceInitialized = service_->IsInitialized();
  if (callback) callback(IsServiceInitialized);
}

// With no instance there is nothing to stop, and the callback still runs so that a stop sequence
// can go on.
void CoreServiceInitializer::DeinitializeService(std::function<void()> callback) {
  if (!service_) {
    if (callback) callback();
    return;
  }
  if (AsyncService) {
    deinitializeCallback_ = std::move(callback);
    service_->Deinitialize();
    return;
  }
  service_->Deinitialize();
  if (callback) callback();
}

TypeConfigurableCoreServiceInitializer::TypeConfigurableCoreServiceInitializer(const TypeInfo* serviceIdentifyingType,
                                                                               std::shared_ptr<PropertyTree> config)
    : serviceIdentifyingType_(serviceIdentifyingType), config_(std::move(config)) {
  if (!serviceIdentifyingType_) throw ArgumentNullException("serviceIdentifyingType");
}

void TypeConfigurableCoreServiceInitializer::Initialize() {
  serviceType_ = ResolveServiceType();
  if (serviceType_) InitializeRequiredServicesTypesList();
}

const TypeInfo* TypeConfigurableCoreServiceInitializer::ResolveServiceType() {
  auto* key = serviceIdentifyingType_->GetDeclaration<ServiceTypeKeyAttribute>();
  if (!key) {
    Log::Error("Cannot Initialize Service of type " + serviceIdentifyingType_->FullName() +
               ". No 'ServiceTypeKeyAttribute' found on it.");
    return nullptr;
  }
  return GetTypeFromServiceTypeKeyAttribute(*key);
}

// A non-empty configured name is final: if it cannot be resolved, the result is null and the
// default is not tried. With DefaultType "A.Default", an empty or absent setting gives A.Default,
// while a setting of "A.Missing" that matches no registered type logs an error and gives null.
const TypeInfo* TypeConfigurableCoreServiceInitializer::GetTypeFromServiceTypeKeyAttribute(
    const ServiceTypeKeyAttribute& declaration) const {
  if (config_) {
    auto property = config_->GetProperty(declaration.TypeKey, "");
    const std::string configured = property ? property->Value() : std::string();
    if (!configured.empty()) {
      const TypeInfo* found = Utility::ReflectionUtility::GetTypeIncludingFormerNames(configured);
      if (!found || !found->IsRegistered()) {
        Log::Error("The reflected type " + configured +
                   " was not found in Assembly. This might have happened because of namespace change. Please "
                   "verify your 'Services Facade Config'");
        return nullptr;
      }
      return found;
    }
  }
  if (declaration.DefaultType.empty()) return nullptr;
  const TypeInfo* fallback = Utility::ReflectionUtility::GetTypeIncludingFormerNames(declaration.DefaultType);
  return fallback && fallback->IsRegistered() ? fallback : nullptr;
}

TypeCoreServiceInitializer::TypeCoreServiceInitializer(const TypeInfo* serviceType)
    : serviceType_(serviceType), serviceIdentifyingType_(serviceType ? GetIdentifyingType(*serviceType) : nullptr) {
  // The virtual ServiceType call inside resolves to this class's override, and serviceType_ is
  // already set by the initializer list.
  InitializeRequiredServicesTypesList();
}

const TypeInfo* TypeCoreServiceInitializer::GetIdentifyingType(const TypeInfo& serviceType) {
  // Goes from the class towards its bases, so a marked interface listed on the derived class is
  // found before one listed on a base.
  for (const TypeInfo* t = &serviceType; t; t = t->BaseType())
    for (const TypeInfo* i : t->Interfaces())
      if (i->GetDeclaration<ServiceIdentifyingTypeAttribute>()) return i;
  return &serviceType;
}

}  // namespace Orvandel::Initialization

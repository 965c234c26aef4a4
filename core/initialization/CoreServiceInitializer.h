#pragma once
// One service as the module core keeps it: which class implements it, the
// one instance, the core property that publishes it, what it requires and
// starts after, and its start and stop, synchronous or asynchronous.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ICoreService.h"
#include "core/ServiceAttributes.h"
#include "core/initialization/CoreProperty.h"
#include "engine/core/StdFunction.h"

namespace Orvandel {
class PropertyTree;
}

namespace Orvandel::Initialization {

class CoreServiceInitializer {
 public:
  virtual ~CoreServiceInitializer();

  // ServiceType's full name, " - ", and the initializer's own class name.
  virtual std::string ToString() const;
  virtual const TypeInfo* ServiceType() const = 0;
  virtual const TypeInfo* ServiceIdentifyingType() const = 0;
  virtual void Initialize() {}
  virtual void CreateServiceInstance();
  virtual void ClearServiceInstance();

  bool CanCreateInstance() const { return ServiceType() != nullptr; }
  const ServiceInitializationConfigurationAttribute* ServiceInitializationConfiguration() const;
  bool FailCoreInitializationOnServiceInitializationFail() const;

  void InitializeService(std::function<void(bool)> callback);
  void DeinitializeService(std::function<void()> callback);
  void InitializeRequiredServicesTypesList();

  // The instance as the core service contract, and as its complete object.
  ICoreService* ServiceInstance() const { return service_; }
  const std::shared_ptr<void>& ServiceObject() const { return object_; }

  const CoreProperty* CorePropertyInfo = nullptr;
  // Absent: the class carries no such declaration. A name the registry does
  // not know becomes a null entry, which matches no service.
  std::optional<std::vector<const TypeInfo*>> RequiredServices;
  std::optional<std::vector<const TypeInfo*>> InitializeAfterServices;
  // The declared names behind RequiredServices, for messages about names
  // that resolve to nothing.
  std::vector<std::string> RequiredServiceNames;
  bool IsServiceInitialized = false;
  IAsyncCoreService* AsyncService = nullptr;

 protected:
  virtual const char* InitializerClassName() const = 0;

 private:
  void Unsubscribe();

  std::function<void(bool)> initializeCallback_;
  std::function<void()> deinitializeCallback_;
  std::shared_ptr<void> object_;
  ICoreService* service_ = nullptr;
  ::Engine::Delegate<void()> onSucceeded_, onFailed_, onDeinitialized_;
};

// The initializer of a keyed service interface: the implementation class
// comes from the configuration at the interface's key, else its default.
class TypeConfigurableCoreServiceInitializer : public CoreServiceInitializer {
 public:
  TypeConfigurableCoreServiceInitializer(const TypeInfo* serviceIdentifyingType, std::shared_ptr<PropertyTree> config);

  const TypeInfo* ServiceType() const override { return serviceType_; }
  const TypeInfo* ServiceIdentifyingType() const override { return serviceIdentifyingType_; }
  void Initialize() override;
  virtual const TypeInfo* ResolveServiceType();
  const TypeInfo* GetTypeFromServiceTypeKeyAttribute(const ServiceTypeKeyAttribute& declaration) const;

 protected:
  const char* InitializerClassName() const override { return "TypeConfigurableCoreServiceInitializer"; }

 private:
  const TypeInfo* serviceType_ = nullptr;
  const TypeInfo* serviceIdentifyingType_;
  std::shared_ptr<PropertyTree> config_;
};

// The initializer of a plain service class.
class TypeCoreServiceInitializer : public CoreServiceInitializer {
 public:
  explicit TypeCoreServiceInitializer(const TypeInfo* serviceType);

  const TypeInfo* ServiceType() const override { return serviceType_; }
  const TypeInfo* ServiceIdentifyingType() const override { return serviceIdentifyingType_; }
  // The first interface of the class marked as identifying, else the class.
  static const TypeInfo* GetIdentifyingType(const TypeInfo& serviceType);

 protected:
  const char* InitializerClassName() const override { return "TypeCoreServiceInitializer"; }

 private:
  const TypeInfo* serviceType_;
  const TypeInfo* serviceIdentifyingType_;
};

}  // namespace Orvandel::Initialization

#pragma once
// The sequencing behind the module core: loads the configuration, finds the
// service classes, resolves keyed implementations, orders the services by
// their declarations, creates them and starts them one at a time; stops
// them in reverse order.

#include <memory>
#include <string>
#include <vector>

#include "core/initialization/CoreProperty.h"
#include "core/initialization/CoreServiceInitializer.h"
#include "core/initialization/IRemoteConfigHandler.h"
#include "core/initialization/ServicesFacadeConfig.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::Config {
class Config;
}

namespace Orvandel::Initialization {

class CoreInitializer {
 public:
  // The core class whose properties receive the services; must not be null.
  explicit CoreInitializer(const CoreClassDescriptor* coreClassType);
  ~CoreInitializer();

  // Does nothing (but warn) while initialized or initializing. A dependency
  // cycle is raised to the caller.
  void Initialize(std::function<void(bool)> callback);
  void Deinitialize(std::function<void()> callback) { Deinitialize(true, std::move(callback)); }
  void Deinitialize(bool clearServiceInstances, std::function<void()> callback);

  // The first service, in start order, whose implementation class is a T.
  template <class T>
  T* GetService() const {
    for (const auto& s : coreServiceInitializers)
      if (auto* found = dynamic_cast<T*>(s->ServiceInstance())) return found;
    return nullptr;
  }

  void InitializeLocalConfig();
  std::shared_ptr<ServicesFacadeConfig> GetServicesFacadeConfig();
  const std::shared_ptr<::Orvandel::Config::Config>& Config() const { return config_; }
  bool IsInitialized() const { return isInitialized_; }
  bool IsInitializing() const { return isInitializing_; }
  bool IsDeinitializing() const { return isDeinitializing_; }
  // The services in start order (empty before start-up and after a stop).
  const std::vector<std::shared_ptr<CoreServiceInitializer>>& Services() const { return coreServiceInitializers; }

 private:
  void InitializeServices();
  void InitializeSequential();
  // True when the sequence goes on with the next service.
  bool OnServiceInitializationFinished(bool result);
  void OnInitializationFinished(bool result);
  void DeinitializeFrom(int index, bool clearServiceInstances);
  void FinishDeinitialization(bool clearServiceInstances);
  std::vector<CoreServiceInitializer*> Dependencies(const CoreServiceInitializer& service);
  static bool IsMatchingDependency(const CoreServiceInitializer& service, const TypeInfo* type);

  const CoreClassDescriptor* coreClassType;
  std::shared_ptr<IRemoteConfigHandler> remoteConfigHandler;
  const CoreProperty* remoteConfigHandlerPropertyInfo = nullptr;
  std::vector<std::shared_ptr<CoreServiceInitializer>> coreServiceInitializers;
  std::function<void(bool)> initializationCallback;
  std::function<void()> deinitializationCallback;
  int currentlyInitializedServiceIndex = 0;
  std::shared_ptr<ServicesFacadeConfig> servicesFacadeConfig;
  std::shared_ptr<::Orvandel::Config::Config> config_;
  std::vector<const TypeInfo*> keyedIdentifyingTypes_;
  std::vector<CoreServiceInitializer*> sortSource_;
  bool requirementsUnmet_ = false;
  bool isInitialized_ = false;
  bool isInitializing_ = false;
  bool isDeinitializing_ = false;
};

}  // namespace Orvandel::Initialization

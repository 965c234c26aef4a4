#pragma once
// Declarations a service class or interface carries: where its
// implementation is configured, what it requires, what it starts after and
// whether its failure stops the core. They are constant data attached to the
// type's registration.

#include <string>
#include <vector>

#include "core/reflection/TypeRegistry.h"

namespace Orvandel {

// A keyed service interface: its implementation class is named in the
// configuration at TypeKey, else DefaultType.
class ServiceTypeKeyAttribute : public Attribute {
 public:
  ServiceTypeKeyAttribute(std::string typeKey, std::string defaultType = {})
      : TypeKey(std::move(typeKey)), DefaultType(std::move(defaultType)) {}
  std::string TypeKey;
  std::string DefaultType;
};

// The interface identifies a plain service that implements it.
class ServiceIdentifyingTypeAttribute : public Attribute {};

class ServiceInitializationConfigurationAttribute : public Attribute {
 public:
  explicit ServiceInitializationConfigurationAttribute(bool failCore)
      : FailCoreInitializationOnServiceInitializationFail(failCore) {}
  bool FailCoreInitializationOnServiceInitializationFail = false;
};

// Services that must exist exactly once and start first. An empty list
// requires nothing; a class without the declaration is treated by the core as
// requiring every keyed service.
class RequiredServicesAttribute : public Attribute {
 public:
  explicit RequiredServicesAttribute(std::vector<std::string> names = {}) : RequiredServicesTypeNames(std::move(names)) {}
  std::vector<std::string> RequiredServicesTypeNames;
};

// Services to start first when they are present.
class InitializeAfterServicesAttribute : public Attribute {
 public:
  explicit InitializeAfterServicesAttribute(std::vector<std::string> names = {}) : ServicesTypeNames(std::move(names)) {}
  std::vector<std::string> ServicesTypeNames;
};

}  // namespace Orvandel

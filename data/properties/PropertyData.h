#pragma once
// One entry of the property registry and the unit a container stores: the
// property handle and the number of format converters already applied. The
// key and the container keys are not stored: the key comes from where the
// record is stored, and the container keys are set again when it loads.
//
// While a registry holds the record its key is fixed (the registry's index
// reads the record's own key rather than a copy); setting another key then
// is refused. Records are always shared-owned: the registry finds a
// record's owner from the record itself.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "core/utility/SmartProperty.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/LifetimeGuard.h"

namespace Orvandel::Data {

class PropertyData : public std::enable_shared_from_this<PropertyData> {
 public:
  using UpdatedHandler = ::Engine::Delegate<void(PropertyData&)>;

  PropertyData() = default;
  PropertyData(const PropertyData&) = delete;
  PropertyData& operator=(const PropertyData&) = delete;
  ~PropertyData();

  const std::string& Key() const { return key_; }
  // Refused (the key stays) while a registry holds the record, unless the
  // key is the same.
  void SetKey(std::string key);
  bool IsRegistered() const { return registrations_ > 0; }
  const std::string& RequestDataContainerKey() const { return requestDataContainerKey_; }
  void SetRequestDataContainerKey(std::string key) { SetContainerKey(requestDataContainerKey_, std::move(key)); }
  const std::string& LoadingDataContainerKey() const { return loadingDataContainerKey_; }
  void SetLoadingDataContainerKey(std::string key) { SetContainerKey(loadingDataContainerKey_, std::move(key)); }
  // The container the record is saved in; empty for a temporary property.
  const std::string& CurrentDataContainerKey() const {
    return requestDataContainerKey_.empty() ? loadingDataContainerKey_ : requestDataContainerKey_;
  }
  // Counts the changes of any record's container keys, so that a list of one
  // container's records knows when it is out of date.
  static uint64_t ContainerKeyChanges() { return containerKeyChanges_.load(std::memory_order_relaxed); }

  const std::shared_ptr<ISmartProperty<>>& Property() const { return property; }
  // Replaces the handle; change subscribers follow to the new one.
  void SetProperty(std::shared_ptr<ISmartProperty<>> handle);
  uint32_t Version() const { return version; }
  void SetVersion(uint32_t value) { version = value; }

  // Raised with the record each time its handle's value changes. The record
  // watches its handle only while it has subscribers.
  void AddPropertyUpdated(const UpdatedHandler& handler);
  void RemovePropertyUpdated(const UpdatedHandler& handler);
  bool HasPropertyUpdatedSubscribers() const { return !PropertyUpdatedInternal.Empty(); }

  // Stored fields (read by the serializers through the type registry).
  std::shared_ptr<ISmartProperty<>> property;
  uint32_t version = 0;
  // Made on first use: only a watched record binds handlers to itself, and
  // a container loads thousands that never are.
  const ::Engine::LifetimeGuard& Guard() const {
    if (!guard_) guard_ = std::make_unique<::Engine::LifetimeGuard>();
    return *guard_;
  }

 private:
  void OnHandleChanged(ISmartProperty<>& handle);
  void Watch(bool on);
  static void SetContainerKey(std::string& field, std::string key) {
    if (field == key) return;
    field = std::move(key);
    containerKeyChanges_.fetch_add(1, std::memory_order_relaxed);
  }

  friend class Properties;  // marks the records it holds

  inline static std::atomic<uint64_t> containerKeyChanges_{0};

  std::string key_;
  std::string requestDataContainerKey_;
  std::string loadingDataContainerKey_;
  ::Engine::Event<PropertyData&> PropertyUpdatedInternal;
  std::shared_ptr<ISmartProperty<>> watched_;  // the handle subscribed to
  uint32_t registrations_ = 0;  // registries holding the record

  mutable std::unique_ptr<::Engine::LifetimeGuard> guard_;  // last: it ends before the rest goes
};

}  // namespace Orvandel::Data

#pragma once
// The data service's registry of properties: one record per key across the
// containers of the current profile. It creates records on first request,
// decides which container each belongs to, keeps track of properties that
// changed container, and tells the controllers about created and removed
// records.

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/logging/Log.h"
#include "data/configuration/DataConfigNode.h"
#include "data/properties/PropertyData.h"
#include "data/properties/SmartPropertyTypes.h"

namespace Orvandel::Data {

// How to make a new handle of a requested value type with its default. It
// only refers to the requester's default and is made on every request, so it
// holds two plain functions: nothing is built until a record is created.
class PropertyFactory {
 public:
  template <class T>
  static PropertyFactory Of(const T& defaultValue) {
    SmartPropertyTypes::Register<T>();
    return PropertyFactory(&defaultValue, &CreateOf<T>, &TextOf<T>);
  }
  // The default must outlive the factory: a temporary would not.
  template <class T>
  static PropertyFactory Of(const T&&) = delete;

  std::shared_ptr<ISmartProperty<>> Create() const { return create_(defaultValue_); }
  std::string DefaultText() const { return defaultText_(defaultValue_); }

 private:
  using CreateFn = std::shared_ptr<ISmartProperty<>> (*)(const void* defaultValue);
  using TextFn = std::string (*)(const void* defaultValue);

  PropertyFactory(const void* defaultValue, CreateFn create, TextFn defaultText)
      : defaultValue_(defaultValue), create_(create), defaultText_(defaultText) {}
  template <class T>
  static std::shared_ptr<ISmartProperty<>> CreateOf(const void* defaultValue) {
    return std::make_shared<SmartProperty<T>>(*static_cast<const T*>(defaultValue));
  }
  template <class T>
  static std::string TextOf(const void* defaultValue) {
    return ValueToText(*static_cast<const T*>(defaultValue));
  }

  const void* defaultValue_;
  CreateFn create_;
  TextFn defaultText_;
};

class Properties {
 public:
  using Record = std::shared_ptr<PropertyData>;
  using RecordEvent = ::Engine::Event<const Record&>;

  Properties() = default;
  Properties(const Properties&) = delete;
  Properties& operator=(const Properties&) = delete;
  ~Properties();

  void Initialize(std::shared_ptr<Configuration::DataConfigNode> dataConfiguration) {
    dataConfigNode = std::move(dataConfiguration);
  }
  const std::shared_ptr<Configuration::DataConfigNode>& DataConfiguration() const { return dataConfigNode; }

  // --- typed requests (empty container key: none) ---
  template <class T>
  std::shared_ptr<SmartProperty<T>> GetProperty(const std::string& key) {
    return GetProperty<T>(key, T(), GetDefaultDataContainerKey());
  }
  template <class T>
  std::shared_ptr<SmartProperty<T>> GetProperty(const std::string& key, const T& defaultValue) {
    return GetProperty<T>(key, defaultValue, GetDefaultDataContainerKey());
  }
  template <class T>
  std::shared_ptr<SmartProperty<T>> GetProperty(const std::string& key, const T& defaultValue,
                                                const std::string& dataContainerKey) {
    return GetSmartPropertyFromPropertyData<T>(key, GetPropertyRecord(key, PropertyFactory::Of<T>(defaultValue),
                                                                      dataContainerKey));
  }
  template <class T>
  std::shared_ptr<SmartProperty<T>> GetTemporaryProperty(const std::string& key, const T& defaultValue = T()) {
    return GetSmartPropertyFromPropertyData<T>(key, GetTemporaryRecord(key, PropertyFactory::Of<T>(defaultValue)));
  }

  // --- untyped forms behind the typed ones ---
  Record GetPropertyRecord(const std::string& key, const PropertyFactory& factory, const std::string& dataContainerKey);
  Record GetTemporaryRecord(const std::string& key, const PropertyFactory& factory);

  template <class T>
  static std::shared_ptr<SmartProperty<T>> GetSmartPropertyFromPropertyData(const std::string& key,
                                                                           const Record& record) {
    if (!record) return nullptr;
    if (auto typed = std::dynamic_pointer_cast<SmartProperty<T>>(record->Property())) return typed;
    LogTypeMismatch(key, *record);
    return nullptr;
  }

  Record GetPropertyData(const std::string& key) const;
  // A record read from a container: added, or its value copied into the
  // handle already registered under its key.
  void SetPropertyData(const Record& record);
  // Room for this many more records, so that loading a large container does
  // not grow the registry step by step.
  void Reserve(size_t more);
  bool RemoveProperty(const std::string& key);
  bool ContainsPropertyKey(const std::string& key) const { return index_.count(key) > 0; }
  const TypeInfo* GetPropertyType(const std::string& key) const;
  const TypeInfo* GetPropertyValueType(const std::string& key) const;

  bool WasPropertyMovedToOrFromContainer(const std::string& dataContainerKey) const;
  std::shared_ptr<Configuration::DataContainerConfiguration> TryGetPropertyConfig(
      const std::string& key, std::shared_ptr<Configuration::PropertyDefinition>& propertyDefinition) const;
  std::shared_ptr<Configuration::DataContainerConfiguration> GetDataContainerConfig(
      const std::string& dataContainerKey) const;
  std::string GetDefaultDataContainerKey() const {
    return dataConfigNode ? dataConfigNode->defaultDataContainerKey : std::string();
  }
  Record CreatePropertyData(const std::string& key, const std::string& dataContainer, const PropertyFactory& factory,
                            uint32_t version);
  void ValidatePropertyDataContainer(const PropertyData& record, const std::string& dataContainerKey) const;

  // Every record, in the order it entered the registry.
  const std::vector<Record>& AllRecords() const { return order_; }
  // The records whose current container is the given one, in registry order;
  // valid until the registry or a record's container changes. The lists of
  // every container are made in one pass and kept until then, so repeated
  // saves cost the container's records, not the whole registry's.
  const std::vector<Record>& RecordsOfContainer(const std::string& dataContainerKey) const;

  std::vector<Record> MovedProperties;
  RecordEvent PropertyCreated;
  RecordEvent PropertyRemoved;

 private:
  static void LogTypeMismatch(const std::string& key, const PropertyData& record);
  // Keyed by a view of each record's own key, which cannot change while the
  // record is held here; an entry goes before its record does. The entries
  // come from a pool of the registry's own, so a large registry is a few
  // blocks side by side rather than one small block per record. They point
  // at the records `order_` owns: indexing and dropping the index then never
  // touch the records' shared counts, which at ten thousand records are
  // cache misses of their own.
  using Index = std::pmr::unordered_map<std::string_view, PropertyData*>;

  void Store(const Record& record);
  // Indexes a record new to the registry; the present entry when its key is taken.
  std::pair<Index::iterator, bool> TryIndex(const Record& record);
  void Unindex(Index::iterator entry);
  // Drops the per-container lists (they hold records, which a removal must let go).
  void ForgetContainerLists() const {
    byContainer_.clear();
    byContainerValid_ = false;
  }

  std::shared_ptr<Configuration::DataConfigNode> dataConfigNode;
  std::vector<Record> order_;
  std::pmr::unsynchronized_pool_resource indexPool_;  // before index_: outlives it
  Index index_{&indexPool_};
  mutable std::unordered_map<std::string, std::vector<Record>> byContainer_;
  mutable bool byContainerValid_ = false;
  mutable uint64_t byContainerKeyChanges_ = 0;  // PropertyData::ContainerKeyChanges() when made
};

}  // namespace Orvandel::Data

#pragma once
// The data service's registry of properties: one record per key across the
// containers of the current profile. It creates records on first request,
// decides which container each belongs to, keeps track of properties that
// changed container, and tells the controllers about created and removed
// records.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/logging/Log.h"
#include "data/configuration/DataConfigNode.h"
#include "data/properties/PropertyData.h"
#include "data/properties/PropertyIndex.h"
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

  Properties();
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
    return TypedHandle<T>(key, GetPropertyHandle(key, PropertyFactory::Of<T>(defaultValue), dataContainerKey));
  }
  template <class T>
  std::shared_ptr<SmartProperty<T>> GetTemporaryProperty(const std::string& key, const T& defaultValue = T()) {
    return TypedHandle<T>(key, GetTemporaryHandle(key, PropertyFactory::Of<T>(defaultValue)));
  }

  // --- untyped forms behind the typed ones ---
  Record GetPropertyRecord(const std::string& key, const PropertyFactory& factory, const std::string& dataContainerKey);
  Record GetTemporaryRecord(const std::string& key, const PropertyFactory& factory);
  // The handle of the record those give. Typed requests come here: the
  // record itself is only shared out on the rare paths that need it.
  std::shared_ptr<ISmartProperty<>> GetPropertyHandle(const std::string& key, const PropertyFactory& factory,
                                                      const std::string& dataContainerKey);
  std::shared_ptr<ISmartProperty<>> GetTemporaryHandle(const std::string& key, const PropertyFactory& factory);
  // As GetPropertyHandle, but not shared out: for a caller that reads the
  // value at once. Valid while the registry holds the record; null when
  // the record made for the request was removed as it was announced.
  ISmartProperty<>* PeekPropertyHandle(const std::string& key, const PropertyFactory& factory,
                                       const std::string& dataContainerKey) {
    if (const PropertyData* entry = FindRequested(key, dataContainerKey)) return entry->Property().get();
    return PeekNewPropertyHandle(key, factory, dataContainerKey);
  }

  template <class T>
  static std::shared_ptr<SmartProperty<T>> GetSmartPropertyFromPropertyData(const std::string& key,
                                                                           const Record& record) {
    if (!record) return nullptr;
    return TypedHandle<T>(key, record->Property());
  }
  // The handle as a SmartProperty of T; otherwise the type error is logged
  // and the result is null.
  template <class T>
  static std::shared_ptr<SmartProperty<T>> TypedHandle(const std::string& key,
                                                       std::shared_ptr<ISmartProperty<>> handle) {
    if (SmartProperty<T>* typed = AsSmartProperty<T>(handle.get()))
      return std::shared_ptr<SmartProperty<T>>(std::move(handle), typed);
    LogTypeMismatch(key, handle.get());
    return nullptr;
  }
  // "Property with Key ... was already created with different type ...".
  static void LogTypeMismatch(const std::string& key, const ISmartProperty<>* handle);
  // Whether the handle is exactly a SmartProperty of T. The type's record
  // is one object in the program, so its address settles the usual case
  // without the library's out-of-line comparison of names.
  template <class T>
  static bool IsExactly(const ISmartProperty<>& handle) {
    const std::type_info& type = typeid(handle);
    return &type == &typeid(SmartProperty<T>) || type == typeid(SmartProperty<T>);
  }
  // A handle of exactly SmartProperty<T>, by far the usual one, is told by
  // its type alone; only others need the full cast.
  template <class T>
  static SmartProperty<T>* AsSmartProperty(ISmartProperty<>* handle) {
    if (!handle) return nullptr;
    if (IsExactly<T>(*handle)) return static_cast<SmartProperty<T>*>(handle);
    return dynamic_cast<SmartProperty<T>*>(handle);
  }

  // The handle when it is exactly a SmartProperty of T that raises nothing
  // when set (no subscriber to any of its change events), else null.
  template <class T>
  static SmartProperty<T>* AsUnwatched(ISmartProperty<>* handle) {
    if (!handle || !IsExactly<T>(*handle)) return nullptr;
    auto* typed = static_cast<SmartProperty<T>*>(handle);
    // Qualified: the exact type is known, so no virtual call is needed.
    if (!typed->SmartProperty<T>::ValueChanged().Empty() || !typed->SmartProperty<T>::ValueChangedFrom().Empty() ||
        !typed->SmartProperty<T>::SmartPropertyValueChanged().Empty())
      return nullptr;
    return typed;
  }
  // The handle of a record requested before from this container, or null.
  ISmartProperty<>* RequestedHandle(const std::string& key, const std::string& dataContainerKey) const {
    const PropertyData* entry = FindRequested(key, dataContainerKey);
    return entry ? entry->Property().get() : nullptr;
  }

  Record GetPropertyData(const std::string& key) const;
  // A record read from a container: added, or its value copied into the
  // handle already registered under its key.
  void SetPropertyData(const Record& record);
  // Room for this many more records, so that loading a large container does
  // not grow the registry step by step.
  void Reserve(size_t more);
  bool RemoveProperty(const std::string& key);
  bool ContainsPropertyKey(const std::string& key) const { return Find(key) != nullptr; }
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
  // The record under the key, or null. Inline, as is FindRequested: every
  // saved-value read and write comes through here. Only the key asked last
  // is checked in place; the index search is too large to inline, so it
  // is a call of its own rather than making all of Find one.
  PropertyData* Find(std::string_view key) const {
    if (lastFound_ && PropertyIndex::SameKey(lastFound_->Key(), key)) return lastFound_;
    return FindInIndex(key);
  }
  PropertyData* FindInIndex(std::string_view key) const;
  // A registered record the request for the key needs nothing more of than
  // its handle (requested before from this container), or null: nothing to
  // decide, log or track.
  PropertyData* FindRequested(const std::string& key, const std::string& dataContainerKey) const {
    PropertyData* entry = Find(key);
    if (!entry || dataContainerKey.empty()) return nullptr;
    return PropertyIndex::SameKey(entry->RequestDataContainerKey(), dataContainerKey) ? entry : nullptr;
  }
  // PeekPropertyHandle for a key not requested before from this container.
  ISmartProperty<>* PeekNewPropertyHandle(const std::string& key, const PropertyFactory& factory,
                                          const std::string& dataContainerKey);
  void Store(const Record& record);
  // Indexes a record new to the registry; false, with the record under its
  // key in `present`, when the key is taken.
  bool TryIndex(const Record& record, PropertyData*& present);
  // Drops the entry of the record under the key.
  void Unindex(PropertyData& record);
  // Drops the per-container lists (they hold records, which a removal must let go).
  void ForgetContainerLists() const {
    byContainer_.clear();
    byContainerValid_ = false;
  }

  std::shared_ptr<Configuration::DataConfigNode> dataConfigNode;
  std::vector<Record> order_;
  // Keyed by each record's own key, which cannot change while the record is
  // held here; an entry goes before its record does. The entries point at
  // the records `order_` owns: indexing and dropping the index then never
  // touch the records' shared counts, which at ten thousand records are
  // cache misses of their own.
  PropertyIndex index_;
  // The record Find gave last: the same key asked again at once (a read
  // after a write, a read-modify-write) is found without hashing. Cleared
  // before any record leaves the index.
  mutable PropertyData* lastFound_ = nullptr;
  mutable std::unordered_map<std::string, std::vector<Record>> byContainer_;
  mutable bool byContainerValid_ = false;
  mutable uint64_t byContainerKeyChanges_ = 0;  // PropertyData::ContainerKeyChanges() when made
};

}  // namespace Orvandel::Data

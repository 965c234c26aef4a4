/*
 * Keeps one record per property key and decides which data container it belongs to. `order_` owns
 * the records in the order they were registered, while `index_` finds them by key through raw
 * pointers; both must gain and lose a record together. Requests find or create records,
 * SetPropertyData merges in existing ones, and the lists per container are a cache built from
 * `order_` on demand. A change to the set of records has to call ForgetContainerLists.
 */
#include "data/properties/Properties.h"

#include <algorithm>

namespace Orvandel::Data {

Properties::Properties() = default;

// A hit is remembered in `lastFound_`; a miss leaves the earlier one in place. The pointer owns
// nothing, which is why Unindex and the destructor reset it.
PropertyData* Properties::FindInIndex(std::string_view key) const {
  PropertyData* found = index_.Find(key);
  if (found) lastFound_ = found;
  return found;
}

using Configuration::DataConfigNodeExtensions;
using Configuration::DataContainerConfiguration;
using Configuration::PropertyDefinition;

// Finds or creates the record of a key. For a new key the Data Config wins: asking for container
// 'A' when the key is configured in 'B' logs a warning and creates it in 'B'. An unconfigured key
// stays in the requested container if that one exists; otherwise an error is logged and the record
// is created without a container.
Properties::Record Properties::GetPropertyRecord(const std::string& key, const PropertyFactory& factory,
                                                 const std::string& dataContainerKey) {
  Record entry = GetPropertyData(key);
  if (!entry) {
    std::shared_ptr<PropertyDefinition> definition;
    std::string container = dataContainerKey;
    if (auto configured = TryGetPropertyConfig(key, definition)) {
      if (!dataContainerKey.empty() && dataContainerKey != configured->key)
        Log::WarningFormat(
            "Trying to get property '{0}' from container '{1}', but it is configured in Data Config with container "
            "'{2}'. Container '{2}' will be used for this property.",
            key, dataContainerKey, configured->key);
      container = configured->key;
    } else if (!GetDataContainerConfig(dataContainerKey)) {
      Log::ErrorFormat(
          "Attempting to GetProperty '{0}' from data container '{1}', but '{1}' is not valid data container. "
          "Property will not be saved.",
          key, dataContainerKey);
      container.clear();
    }
    // The version is the number of converters in the definition: three converters give 3, an
    // unconfigured key gives 0.
    const auto version = static_cast<uint32_t>(definition ? definition->converters.size() : 0);
    // A new record already sits where it was asked for (or configured).
    return CreatePropertyData(key, container, factory, version);
  }
  // An empty request key means no container has been requested for this record yet, as with a
  // temporary one. The first request that names a container claims it.
  if (entry->RequestDataContainerKey().empty()) {
    entry->SetRequestDataContainerKey(dataContainerKey);
    const std::string& loading = entry->LoadingDataContainerKey();
    // A record loaded from 'A' and first requested from 'B' counts as moved and is listed once. A
    // record without a loading container has nothing to move from.
    if (!loading.empty() && loading != dataContainerKey) {
      Log::InfoFormat("Changing container for property '{0}' from '{1}' to '{2}' based on request change.", key,
                      loading, dataContainerKey);
      if (std::find(MovedProperties.begin(), MovedProperties.end(), entry) == MovedProperties.end())
        MovedProperties.push_back(entry);
    }
  } else {
    // A claimed record is only checked: a different container logs an error, and the caller still
    // gets the record.
    ValidatePropertyDataContainer(*entry, dataContainerKey);
  }
  return entry;
}

Properties::Record Properties::GetTemporaryRecord(const std::string& key, const PropertyFactory& factory) {
  // An existing record is returned whatever its container; only a missing key creates one without
  // a container.
  if (Record entry = GetPropertyData(key)) return entry;
  return CreatePropertyData(key, std::string(), factory, 0);
}

std::shared_ptr<ISmartProperty<>> Properties::GetPropertyHandle(const std::string& key, const PropertyFactory& factory,
                                                                const std::string& dataContainerKey) {
  // A hit skips the record path below with its container checks.
  if (const PropertyData* entry = FindRequested(key, dataContainerKey)) return entry->Property();
  const Record record = GetPropertyRecord(key, factory, dataContainerKey);
  return record ? record->Property() : nullptr;
}

ISmartProperty<>* Properties::PeekNewPropertyHandle(const std::string& key, const PropertyFactory& factory,
                                                    const std::string& dataContainerKey) {
  // The result is a raw pointer, so the registry has to keep the property alive. Creation raises
  // PropertyCreated, and a handler may remove the new record again; then only the local `record`
  // holds it and null is returned.
  const Record record = GetPropertyRecord(key, factory, dataContainerKey);
  // Only a record the registry still holds outlives `record` here.
  return record && record->IsRegistered() ? record->Property().get() : nullptr;
}

std::shared_ptr<ISmartProperty<>> Properties::GetTemporaryHandle(const std::string& key,
                                                                 const PropertyFactory& factory) {
  if (const PropertyData* entry = Find(key)) return entry->Property();
  return CreatePropertyData(key, std::string(), factory, 0)->Property();
}

void Properties::LogTypeMismatch(const std::string& key, const ISmartProperty<>* handle) {
  // typeid on the dereferenced handle gives its dynamic type. A type missing from TypeRegistry is
  // printed as "null", like a missing handle.
  const TypeInfo* type = handle ? TypeRegistry::Find(std::type_index(typeid(*handle))) : nullptr;
  Log::ErrorFormat("Property with Key '{0}' was already created with different type '{1}'.", key,
                   type ? type->FullName() : "null");
}

Properties::~Properties() {
  // The index and the lists go first, so the records are let go in one pass
  // that also unmarks them (a record may outlive the registry in a cache).
  ForgetContainerLists();
  lastFound_ = nullptr;
  index_.Clear();
  for (auto& record : order_) {
    // Balances the one count TryIndex added for this record.
    --record->registrations_;
    record.reset();
  }
}

// Enters the record under its own key. If the key is taken, the index stays as it is and `present`
// points to the record holding it. Only a real insertion is counted in `registrations_`.
bool Properties::TryIndex(const Record& record, PropertyData*& present) {
  const bool added = index_.TryEmplace(record.get(), present);
  if (added) ++record->registrations_;
  return added;
}

// The record must still be alive, because erasing reads its key.
void Properties::Unindex(PropertyData& record) {
  lastFound_ = nullptr;
  index_.Erase(record.Key());
  --record.registrations_;
}

// shared_from_this relies on a shared_ptr owning the record, which `order_` provides.
Properties::Record Properties::GetPropertyData(const std::string& key) const {
  PropertyData* record = Find(key);
  return record ? record->shared_from_this() : nullptr;
}

// Puts the record last, in place of one with the same key: storing a new A after A and B leaves
// the order B, A.
void Properties::Store(const Record& record) {
  ForgetContainerLists();
  if (PropertyData* replaced = Find(record->Key())) {
    // The entry reads the replaced record's key, and `order_` may hold the
    // last reference to it: the entry leaves first.
    Unindex(*replaced);
    auto pos = std::find_if(order_.begin(), order_.end(), [replaced](const Record& r) { return r.get() == replaced; });
    if (pos != order_.end()) order_.erase(pos);
  }
  PropertyData* present = nullptr;
  // The key was freed above, so the insertion succeeds and `present` needs no check.
  TryIndex(record, present);
  order_.push_back(record);
}

Properties::Record Properties::CreatePropertyData(const std::string& key, const std::string& dataContainer,
                                                  const PropertyFactory& factory, uint32_t version) {
  Log::Info([&] {
    return "Create Property data '" + key + "' with default value '" + factory.DefaultText() +
           "', Data Container '" + dataContainer + "', version '" + std::to_string(version) + "'";
  });
  auto record = std::make_shared<PropertyData>();
  // The key has to be set before Store, which indexes the record by it.
  record->SetKey(key);
  // Request and loading container start out equal, so a new record does not count as moved.
  record->SetRequestDataContainerKey(dataContainer);
  record->SetLoadingDataContainerKey(dataContainer);
  record->SetVersion(version);
  record->SetProperty(factory.Create());
  Store(record);
  // Raised last, so that handlers meet a complete record that can already be found by key.
  PropertyCreated.Raise(record);
  return record;
}

// Merges a record into the registry. With a new key the record itself is taken in, without raising
// PropertyCreated; with a known key the present record stays and takes over just the value and the
// loading container.
void Properties::SetPropertyData(const Record& record) {
  if (!record) return;
  Log::InfoFormat("Set Property data '{0}' in Data Container '{1}'", record->Key(), record->CurrentDataContainerKey());
  // One lookup both finds a present record and places a new one.
  PropertyData* existing = nullptr;
  if (TryIndex(record, existing)) {
    ForgetContainerLists();
    order_.push_back(record);
    return;
  }
  if (existing->Property() && record->Property()) {
    if (existing->Property()->ValueType() == record->Property()->ValueType()) {
      // Writing into the present property lets handles already given out see the new value.
      existing->Property()->SetBoxedValue(record->Property()->BoxedValue());
    } else {
      // The handles game code holds keep their type; the stored value of
      // another type is not forced into them.
      Log::ErrorFormat("Property '{0}' was loaded with a value of another type than its handle; the loaded value is "
                       "ignored.",
                       record->Key());
    }
  }
  existing->SetLoadingDataContainerKey(record->LoadingDataContainerKey());
}

void Properties::Reserve(size_t more) {
  // Never less than doubling, so that many small containers still grow the
  // registry geometrically.
  const size_t wanted = std::max(order_.size() + more, order_.size() * 2);
  // With 100 records, room for 105 and 10 more to come, 200 places are reserved; an empty registry
  // reserves just 10. The index is checked by itself, as its capacity can differ.
  if (order_.capacity() < order_.size() + more) order_.reserve(wanted);
  if (index_.Capacity() < index_.Size() + more) index_.Reserve(wanted);
}

bool Properties::RemoveProperty(const std::string& key) {
  PropertyData* found = Find(key);
  if (!found) return false;
  // Keeps the record alive after `order_` lets it go, for the comparison below and for the event
  // handlers.
  Record record = found->shared_from_this();
  ForgetContainerLists();
  Unindex(*found);
  // Relies on every indexed record also being in `order_`; erasing at end() would be undefined.
  order_.erase(std::find(order_.begin(), order_.end(), record));
  PropertyRemoved.Raise(record);
  return true;
}

// Gives the type of the property object, whereas GetPropertyValueType gives that of the value
// inside. Both return null for an unknown key, a record without a property or an unregistered
// type.
const TypeInfo* Properties::GetPropertyType(const std::string& key) const {
  Record record = GetPropertyData(key);
  if (!record || !record->Property()) return nullptr;
  return TypeRegistry::Find(std::type_index(typeid(*record->Property())));
}

const TypeInfo* Properties::GetPropertyValueType(const std::string& key) const {
  Record record = GetPropertyData(key);
  if (!record || !record->Property()) return nullptr;
  return TypeRegistry::Find(std::type_index(record->Property()->ValueType()));
}

// Both ends of a move match: a record loaded from 'A' and now in 'B' gives true for either.
bool Properties::WasPropertyMovedToOrFromContainer(const std::string& dataContainerKey) const {
  return std::any_of(MovedProperties.begin(), MovedProperties.end(), [&](const Record& r) {
    return r->CurrentDataContainerKey() == dataContainerKey || r->LoadingDataContainerKey() == dataContainerKey;
  });
}

// Searches linearly and the first match wins: containers in order, and within each its direct
// definitions before the generated groups. Without a match both the result and
// `propertyDefinition` are null.
std::shared_ptr<DataContainerConfiguration> Properties::TryGetPropertyConfig(
    const std::string& key, std::shared_ptr<PropertyDefinition>& propertyDefinition) const {
  propertyDefinition = nullptr;
  for (const auto& container : DataConfigNodeExtensions::GetAllDataContainers(dataConfigNode)) {
    for (const auto& definition : container->propertiesDefinitions)
      if (definition && definition->key == key) {
        propertyDefinition = definition;
        return container;
      }
    for (const auto& group : container->generatedPropertiesDefinitions) {
      if (!group) continue;
      for (const auto& definition : group->propertiesDefinitions)
        if (definition && definition->key == key) {
          propertyDefinition = definition;
          return container;
        }
    }
  }
  return nullptr;
}

std::shared_ptr<DataContainerConfiguration> Properties::GetDataContainerConfig(
    const std::string& dataContainerKey) const {
  for (const auto& container : DataConfigNodeExtensions::GetAllDataContainers(dataConfigNode))
    if (container->key == dataContainerKey) return container;
  return nullptr;
}

void Properties::ValidatePropertyDataContainer(const PropertyData& record, const std::string& dataContainerKey) const {
  if (record.CurrentDataContainerKey() == dataContainerKey) return;
  Log::ErrorFormat(
      "You are trying to access property '{0}' from two different data containers: '{1}' and '{2}'. This is not "
      "supported. Call either GetProperty or GetTemporaryProperty for one property key.",
      record.Key(), record.CurrentDataContainerKey(), dataContainerKey);
}

// Lists the records of a container in registration order. The reference points into the cache,
// which a later rebuild clears, so copy the list before adding, removing or moving records.
// Records without a container appear in no list.
const std::vector<Properties::Record>& Properties::RecordsOfContainer(const std::string& dataContainerKey) const {
  static const std::vector<Record> none;
  if (dataContainerKey.empty()) return none;
  // The cache goes stale in two ways: records enter or leave, reported through
  // ForgetContainerLists, or a record changes its container key, noticed through the
  // ContainerKeyChanges counter.
  if (!byContainerValid_ || byContainerKeyChanges_ != PropertyData::ContainerKeyChanges()) {
    byContainer_.clear();
    // Records of one container mostly come in runs: a run adds to its list
    // without looking the container up again.
    std::vector<Record>* list = nullptr;
    const std::string* listKey = nullptr;
    for (const auto& r : order_) {
      const std::string& key = r->CurrentDataContainerKey();
      if (key.empty()) continue;
      // Keys A, A, B, A cause three lookups, and the last A joins the list of the first two.
      if (!list || *listKey != key) {
        list = &byContainer_[key];
        listKey = &key;
      }
      list->push_back(r);
    }
    byContainerValid_ = true;
    byContainerKeyChanges_ = PropertyData::ContainerKeyChanges();
  }
  const auto it = byContainer_.find(dataContainerKey);
  return it == byContainer_.end() ? none : it->second;
}

}  // namespace Orvandel::Data

/*
 * Holds a container's records in an in-memory map and stores them as one serialized text. A load
 * pulls the text from the formatter and parses it into the map. Saves and deletions change the map
 * first, then SerializeCacheAndSave turns the whole map into a new text, pushes it to the
 * formatter and asks the provider to store it. Partial changes first need EnsureLoaded to succeed,
 * because the new text replaces the old one completely. Sequence numbers taken at capture time
 * decide which text wins when serializations finish out of order.
 */
#include "data/containers/StringSerializedDataContainer.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace Orvandel::Data {

namespace {
constexpr const char* kUnreadable = "The stored data of this container could not be read; it is left unchanged.";
}

void StringSerializedDataContainer::SetupProvider(std::shared_ptr<IDataProvider> provider,
                                                  const std::string& formatterTypeName,
                                                  SerializationFormat serializationFormat) {
  DataContainer::SetupProvider(std::move(provider), formatterTypeName, serializationFormat);
  // The formatter has to handle the container as a single text. Any other kind, or a missing
  // provider, gives null here and ends in the exception below.
  formatter = provider_ ? std::dynamic_pointer_cast<IStringContainerFormatter>(provider_->FormatterObject()) : nullptr;
  if (!formatter)
    Exceptions::Throw(
        Exception("Invalid Formatter type '" + formatterTypeName + "'. Possible invalid config manipulation."));
}

bool StringSerializedDataContainer::TryLoadAll(const DeserializationExceptionHandler& handler) {
  if (!provider_ || !formatter) return false;
  provider_->LoadAll();
  const std::string text = formatter->PullData();
  // Cleared before parsing, so that a failed read leaves the cache without a value. EnsureLoaded
  // takes that state to mean the stored text is unreadable.
  cache.reset();
  ForgetCacheSource();
  if (!text.empty()) {
    StoredPropertiesMap read;
    if (!TryDeserialize(text, read, handler)) return false;
    cache = std::move(read);
  }
  // An empty text counts as a loaded container with no records, which is different from an
  // unreadable one, so saves may go ahead.
  if (!cache) cache.emplace();
  return true;
}

bool StringSerializedDataContainer::TryLoadAll(PropertiesMap& propertiesData,
                                               const DeserializationExceptionHandler& handler) {
  propertiesData.Clear();
  const bool ok = TryLoadAll(handler);
  // After a failed parse there is no cache, and the caller's map stays empty as cleared above.
  if (cache) {
    propertiesData.Reserve(cache->size());
    for (const auto& [key, record] : *cache) propertiesData.Append(key, record);
  }
  return ok;
}

bool StringSerializedDataContainer::EnsureLoaded() {
  // A cache that is loaded but empty is read again from the store on each call; one that holds
  // records is used as it is.
  if (cache && !cache->empty()) return true;
  TryLoadAll(nullptr);
  return cache.has_value();
}

void StringSerializedDataContainer::ReplaceCache(const PropertiesMap& propertiesData) {
  ForgetCacheSource();
  // In key order, so the map is built by appending, and left as it is when
  // a save finds the records it already holds.
  std::vector<const PropertiesMap::Entry*> sorted;
  sorted.reserve(propertiesData.size());
  for (const auto& entry : propertiesData) sorted.push_back(&entry);
  std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  // Records are compared by key and by pointer, not by content. A record edited in place leaves
  // the map as it is, and its new value still reaches the store because the callers serialize the
  // cache afterwards.
  if (cache && cache->size() == sorted.size() &&
      std::equal(sorted.begin(), sorted.end(), cache->begin(), [](const auto* entry, const auto& held) {
        return entry->first == held.first && entry->second == held.second;
      }))
    return;
  StoredPropertiesMap records;
  records.reserve(sorted.size());
  for (const auto* entry : sorted) records.emplace_hint(records.end(), entry->first, entry->second);
  cache = std::move(records);
}

void StringSerializedDataContainer::ReplaceCache(const std::vector<Record>& records) {
  const auto same = [](const PropertyData* held, const Record& record) { return held == record.get(); };
  // A cheap test in list order, with no sorting and no key comparison. Saving the same three
  // records in the same order again stops here; a different order or one more record goes on to
  // the sort below.
  if (cache && cacheSource && std::equal(cacheSource->begin(), cacheSource->end(), records.begin(), records.end(), same))
    return;
  std::vector<const Record*> sorted;
  sorted.reserve(records.size());
  // Null records are left out because the sort and the map need their keys.
  for (const auto& record : records)
    if (record) sorted.push_back(&record);
  std::sort(sorted.begin(), sorted.end(), [](const Record* a, const Record* b) { return (*a)->Key() < (*b)->Key(); });
  const bool unchanged = cache && cache->size() == sorted.size() &&
                         std::equal(sorted.begin(), sorted.end(), cache->begin(), [](const Record* record, const auto& held) {
                           return held.second == *record && held.first == (*record)->Key();
                         });
  if (!unchanged) {
    StoredPropertiesMap rebuilt;
    rebuilt.reserve(sorted.size());
    for (const Record* record : sorted) rebuilt.emplace_hint(rebuilt.end(), (*record)->Key(), *record);
    cache = std::move(rebuilt);
  }
  // The list is kept in the caller's order with its nulls, since the test at the top compares
  // against it position by position. It is also kept when only the order changed and the map was
  // not rebuilt.
  std::vector<const PropertyData*> source;
  source.reserve(records.size());
  for (const auto& record : records) source.push_back(record.get());
  cacheSource = std::move(source);
}

bool StringSerializedDataContainer::TryLoad(const std::string& key, Record& record) {
  record = nullptr;
  if (!EnsureLoaded()) return false;
  auto it = cache->find(key);
  if (it == cache->end()) return false;
  record = it->second;
  return true;
}

void StringSerializedDataContainer::SerializeCacheAndSave(bool forceSynchronousSerialization,
                                                          std::function<void(bool, const std::string&)> done,
                                                          const char* serializationError) {
  std::weak_ptr<DataContainer> weak = weak_from_this();
  // Taken before serialization starts, so the number stands for the moment of capture and not of
  // completion. If captures 5 and 6 overlap and 6 finishes first, 5 finds itself superseded and
  // reports success without writing.
  const uint64_t sequence = NextWriteSequence();
  TrySerialize(*cache, forceSynchronousSerialization,
               [this, weak, done, serializationError, sequence](bool ok, const std::string& text) {
                 // Once the container is gone the result is dropped, and done is not called.
                 if (weak.expired()) return;
                 // One text holds every record: a text captured later is
                 // already stored, and this older one must not replace it.
                 if (IsSuperseded(sequence)) {
                   if (done) done(true, std::string());
                   return;
                 }
                 if (!ok) {
                   Log::Error(serializationError);
                   if (done) done(false, text);
                   return;
                 }
                 // Recorded before the provider answers, so an older text that completes in the
                 // meantime is already kept out.
                 SupersedeWritesBefore(sequence);
                 // The text has to be with the formatter before the provider is told to save.
                 formatter->PushData(text, provider_->DataIdentifier());
                 provider_->SaveAll(IDataProvider::SuccessCallback([done](bool saved) {
                   if (done) done(saved, saved ? std::string() : std::string(ProviderSaveError));
                 }));
               });
}

void StringSerializedDataContainer::SaveAll(const PropertiesMap& propertiesData, bool forceSynchronousSerialization,
                                            SaveCallback callback) {
  // A whole-container save replaces the text, so an unreadable earlier text
  // only blocks it through the controller (which never saves a container it
  // could not load); migration writes here over an empty store.
  EnsureLoaded();
  ReplaceCache(propertiesData);
  SerializeCacheAndSave(forceSynchronousSerialization, std::move(callback), "Unable to serialize data.");
}

// Works like SaveAll, but takes the caller's record list, which lets ReplaceCache skip its work
// when the list is the same as last time.
void StringSerializedDataContainer::SaveAllRecords(const std::vector<Record>& records,
                                                   bool forceSynchronousSerialization, SaveCallback callback) {
  EnsureLoaded();
  ReplaceCache(records);
  SerializeCacheAndSave(forceSynchronousSerialization, std::move(callback), "Unable to serialize data.");
}

void StringSerializedDataContainer::SaveProperties(const PropertiesMap& propertiesData,
                                                   bool forceSynchronousSerialization, SaveCallback callback) {
  // The text is written whole, so saving a few records over an unread store would drop the others.
  if (!EnsureLoaded()) {
    if (callback) callback(false, kUnreadable);
    return;
  }
  // Without this, a later SaveAllRecords with the earlier list would take the shortcut and keep
  // the records changed here.
  ForgetCacheSource();
  cache->insert_or_assign(propertiesData.begin(), propertiesData.end());
  SerializeCacheAndSave(forceSynchronousSerialization, std::move(callback), "Unable to serialize data.");
}

void StringSerializedDataContainer::SaveProperty(const Record& propertyData, bool forceSynchronousSerialization,
                                                 PropertySaveCallback callback) {
  if (!propertyData || !EnsureLoaded()) {
    if (callback) callback(propertyData, false, kUnreadable);
    return;
  }
  ForgetCacheSource();
  (*cache)[propertyData->Key()] = propertyData;
  SerializeCacheAndSave(
      forceSynchronousSerialization,
      [callback, propertyData](bool ok, const std::string& error) {
        if (callback) callback(propertyData, ok, error);
      },
      "Unable to serialize data.");
}

void StringSerializedDataContainer::DeleteProperty(const std::string& key, bool forceSynchronousSerialization,
                                                   SuccessCallback callback) {
  if (!EnsureLoaded()) {
    if (callback) callback(false);
    return;
  }
  ForgetCacheSource();
  // Deleting a key that is not held answers false, and nothing is serialized.
  if (cache->erase(key) == 0) {
    if (callback) callback(false);
    return;
  }
  SerializeCacheAndSave(
      forceSynchronousSerialization,
      [callback](bool ok, const std::string&) {
        if (callback) callback(ok);
      },
      "StringSerializedDataContainer DeleteProperty Unable to serialize data.");
}

void StringSerializedDataContainer::DeleteProperties(const std::vector<std::string>& keys,
                                                     bool forceSynchronousSerialization, SuccessCallback callback) {
  if (!EnsureLoaded()) {
    if (callback) callback(false);
    return;
  }
  // The keys are all checked before the first is removed, so one unknown key leaves the container
  // untouched. A key listed twice passes, because nothing has been erased yet.
  for (const auto& key : keys)
    if (!cache->count(key)) {
      if (callback) callback(false);
      return;
    }
  ForgetCacheSource();
  // The views point into the caller's strings, which outlive this use, so no key is copied.
  // Sorting them lets a single pass over the cache look each entry up by binary search.
  std::vector<std::string_view> gone(keys.begin(), keys.end());
  std::sort(gone.begin(), gone.end());
  cache->erase_if([&gone](const auto& entry) {
    return std::binary_search(gone.begin(), gone.end(), std::string_view(entry.first));
  });
  SerializeCacheAndSave(
      forceSynchronousSerialization,
      [callback](bool ok, const std::string&) {
        if (callback) callback(ok);
      },
      "StringSerializedDataContainer DeleteProperties Unable to serialize data.");
}

}  // namespace Orvandel::Data

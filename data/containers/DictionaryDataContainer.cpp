/*
 * Keeps one serialized text per property in a dictionary formatter and has the provider load or
 * store them. A save encodes its records one after another, possibly over several frames, so other
 * writes can land in between; sequence numbers taken at the start and at each capture decide,
 * entry by entry, which data stays. Accepted texts go into the formatter first, and then the
 * provider is told to save. Deletions encode nothing but take a number too, which holds back saves
 * still running.
 */
#include "data/containers/DictionaryDataContainer.h"

#include <algorithm>
#include <utility>

namespace Orvandel::Data {

void DictionaryDataContainer::SetupProvider(std::shared_ptr<IDataProvider> provider,
                                            const std::string& formatterTypeName,
                                            SerializationFormat serializationFormat) {
  DataContainer::SetupProvider(std::move(provider), formatterTypeName, serializationFormat);
  // Read from provider_ after the base call, since the parameter has been moved away by then. A
  // null provider leaves the formatter null and so ends in the exception as well.
  containerFormatter = provider_ ? std::dynamic_pointer_cast<IDictionaryContainerFormatter>(provider_->FormatterObject())
                                 : nullptr;
  if (!containerFormatter)
    Exceptions::Throw(Exception("Invalid Formatter type '" + formatterTypeName +
                                "'. Formatter is required to implement IDictionaryFormatter interface. Possible "
                                "invalid remote config manipulation."));
}

bool DictionaryDataContainer::TryLoadAll(PropertiesMap& propertiesData, const DeserializationExceptionHandler& handler) {
  propertiesData.Clear();
  if (!provider_ || !containerFormatter) return false;
  // The provider has to load before the formatter is asked for its texts.
  provider_->LoadAll();
  bool all = true;
  for (const auto& [key, text] : containerFormatter->PullAllData()) {
    Record record;
    // One unreadable entry does not stop the loop. With three entries and one bad, all three keys
    // are set and the result is false, so a caller can still use the others.
    if (!TryDeserialize(text, record, handler)) all = false;
    propertiesData.Set(key, record);
  }
  return all;
}

bool DictionaryDataContainer::TryLoad(const std::string& key, Record& record) {
  // Cleared first, so the early exit and a missing entry both leave the caller with null.
  record = nullptr;
  if (!provider_ || !containerFormatter) return false;
  provider_->Load(key);
  const auto text = containerFormatter->PullData(key);
  return text && TryDeserialize(*text, record, nullptr);
}

// One sequential serialization: each record starts when the previous
// one's text has arrived (at once, or on a later frame from a worker).
struct DictionaryDataContainer::SequentialRun : std::enable_shared_from_this<SequentialRun> {
  // Valid only while the weak pointer below has not expired; a late answer must check that before
  // using it.
  DictionaryDataContainer* owner = nullptr;
  std::weak_ptr<DataContainer> container;  // the owner, held weakly: a run may outlive it
  bool force = false;
  std::vector<std::pair<std::string, Record>> records;
  size_t next = 0;
  SerializedEntries result;
  // Emptied before it is called, so a run reports its end at most once.
  std::function<void(bool, const std::string&, SerializedEntries)> done;

  // Tells an answer given inside the TrySerialize call from one that comes later. The flags are
  // plain bools, so the answer must arrive on the thread that runs the loop.
  struct Pending {
    bool inCall = true;
    bool arrived = false;
    bool ok = false;
    std::string text;
  };

  // False when the run ended with the failure.
  bool Accept(const std::string& key, uint64_t sequence, bool ok, const std::string& text) {
    if (ok) {
      result.texts.Set(key, text);
      result.sequences[key] = sequence;
      return true;
    }
    // On failure the text argument carries the error. The texts gathered so far are dropped, so a
    // save writes either its whole result or nothing.
    Log::ErrorFormat("Unable to serialize property '{0}'. Data save will fail.", key);
    if (auto finish = std::exchange(done, nullptr)) finish(false, text, {});
    return false;
  }

  // Answers given at once are handled by the loop, so many records do not nest calls. A late
  // answer leaves the loop and calls this again for the next record. With no records the run ends
  // at once with success and empty entries.
  void Continue() {
    while (next < records.size()) {
      const std::string key = records[next].first;
      // Each record is captured when its own encoding starts.
      const uint64_t sequence = owner->NextWriteSequence();
      auto pending = std::make_shared<Pending>();
      auto self = shared_from_this();
      owner->TrySerialize(records[next].second, force,
                          [self, pending, key, sequence](bool ok, const std::string& text) {
                            // Still inside the call: only note the answer and let the loop below
                            // take it, or the record would be handled twice.
                            if (pending->inCall) {
                              pending->arrived = true;
                              pending->ok = ok;
                              pending->text = text;
                              return;
                            }
                            if (self->container.expired() || !self->Accept(key, sequence, ok, text)) return;
                            ++self->next;
                            self->Continue();
                          });
      pending->inCall = false;
      // The answer is still to come. The callback holds the run alive and continues it from there.
      if (!pending->arrived) return;
      if (!Accept(key, sequence, pending->ok, pending->text)) return;
      ++next;
    }
    if (auto finish = std::exchange(done, nullptr)) finish(true, std::string(), std::move(result));
  }
};

void DictionaryDataContainer::SerializeSequentially(const PropertiesMap& propertiesData,
                                                    bool forceSynchronousSerialization,
                                                    std::function<void(bool, const std::string&, SerializedEntries)> done) {
  auto run = std::make_shared<SequentialRun>();
  run->owner = this;
  run->container = weak_from_this();
  run->force = forceSynchronousSerialization;
  // The list of records is fixed here, but the records themselves are shared, so a change made
  // before a record's turn still gets into its text.
  run->records.assign(propertiesData.begin(), propertiesData.end());
  // Taken before any capture, so it is lower than every record's number: a first save of two
  // records gets 1 here, then 2 and 3 for the records.
  run->result.startSequence = NextWriteSequence();
  run->done = std::move(done);
  run->Continue();
}

// Say a save starts at 5 and captures the key at 7. A value stored at 6 is older than the capture
// and is replaced; one stored at 8 stays. A deletion at 6 also stays, because the save had chosen
// the key before it was deleted; a deletion at 4 gives way.
bool DictionaryDataContainer::IsEntryCurrent(const std::string& key, uint64_t captured, uint64_t chosen) const {
  if (IsSuperseded(chosen)) return false;
  auto it = entryWrites.find(key);
  if (it == entryWrites.end()) return true;
  // A deletion counts against the moment the write chose its entries, a
  // stored value against the moment this value was captured.
  return it->second.deleted ? it->second.sequence < chosen : it->second.sequence <= captured;
}

void DictionaryDataContainer::MarkEntryWritten(const std::string& key, uint64_t sequence, bool deleted) {
  EntryWrite& entry = entryWrites[key];
  // The number of an entry never goes down, so a late, older write cannot hide a newer one. An
  // equal number does overwrite the mark.
  if (sequence < entry.sequence) return;
  entry.sequence = sequence;
  entry.deleted = deleted;
}

void DictionaryDataContainer::SaveAll(const PropertiesMap& propertiesData, bool forceSynchronousSerialization,
                                      SaveCallback callback) {
  std::weak_ptr<DataContainer> weak = weak_from_this();
  SerializeSequentially(propertiesData, forceSynchronousSerialization,
                        [this, weak, callback](bool ok, const std::string& error, SerializedEntries entries) {
                          // The captured this may be used only past this check. If the container
                          // is gone, nothing is written and the callback is not called.
                          if (weak.expired()) return;
                          if (!ok) {
                            if (callback) callback(false, error);
                            return;
                          }
                          // Entries written or deleted after this save captured
                          // them stay as they are; so does an entry stored after
                          // the save chose which records belong to the container.
                          const DataEntries& stored = containerFormatter->PullAllData();
                          DataEntries merged;
                          for (const auto& [key, text] : entries.texts) {
                            if (IsEntryCurrent(key, entries.sequences[key], entries.startSequence)) {
                              merged.Set(key, text);
                              MarkEntryWritten(key, entries.sequences[key], false);
                            } else if (const std::string* kept = stored.Find(key)) {
                              merged.Set(key, *kept);
                            }
                          }
                          // Entries the save does not list are removed, unless written after it
                          // started: with a start of 5, one written at 3 goes and one written at 9
                          // stays. The removal is marked with 5, so a single save captured at 4
                          // and still encoding cannot bring the entry back.
                          for (const auto& [key, text] : stored) {
                            if (entries.texts.Contains(key)) continue;
                            if (IsEntryCurrent(key, entries.startSequence, entries.startSequence))
                              MarkEntryWritten(key, entries.startSequence, true);
                            else
                              merged.Set(key, text);
                          }
                          containerFormatter->PushAllData(std::move(merged));
                          provider_->SaveAll(IDataProvider::SuccessCallback([callback](bool saved) {
                            if (callback) callback(saved, saved ? std::string() : std::string(ProviderSaveError));
                          }));
                        });
}

void DictionaryDataContainer::SaveProperties(const PropertiesMap& propertiesData, bool forceSynchronousSerialization,
                                             SaveCallback callback) {
  std::weak_ptr<DataContainer> weak = weak_from_this();
  SerializeSequentially(propertiesData, forceSynchronousSerialization,
                        [this, weak, callback](bool ok, const std::string& error, SerializedEntries entries) {
                          if (weak.expired()) return;
                          if (!ok) {
                            if (callback) callback(false, error);
                            return;
                          }
                          DataEntries current;
                          std::vector<std::string> keys;
                          for (const auto& [key, text] : entries.texts) {
                            // Unlike SaveAll, an outdated entry is just left out, and entries not
                            // in the list are not touched.
                            if (!IsEntryCurrent(key, entries.sequences[key], entries.startSequence)) continue;
                            MarkEntryWritten(key, entries.sequences[key], false);
                            current.Set(key, text);
                            keys.push_back(key);
                          }
                          // Newer data of every entry is stored already.
                          if (keys.empty()) {
                            if (callback) callback(true, std::string());
                            return;
                          }
                          // The provider gets only the keys, so the texts must be in the formatter
                          // before it is called.
                          containerFormatter->PushSelectedData(current);
                          provider_->SaveProperties(keys, IDataProvider::SuccessCallback([callback](bool saved) {
                            if (callback) callback(saved, saved ? std::string() : std::string(ProviderSaveError));
                          }));
                        });
}

void DictionaryDataContainer::SaveProperty(const Record& propertyData, bool forceSynchronousSerialization,
                                           PropertySaveCallback callback) {
  std::weak_ptr<DataContainer> weak = weak_from_this();
  const uint64_t sequence = NextWriteSequence();
  TrySerialize(propertyData, forceSynchronousSerialization,
               [this, weak, propertyData, callback, sequence](bool ok, const std::string& text) {
                 if (weak.expired()) return;
                 const std::string key = propertyData ? propertyData->Key() : std::string();
                 // Tested before the encoding result, so an outdated write reports success even if
                 // its encoding failed. If save 3 finishes after save 4 has stored the key, 3 is
                 // dropped.
                 if (!IsEntryCurrent(key, sequence, sequence)) {
                   if (callback) callback(propertyData, true, std::string());
                   return;
                 }
                 if (!ok) {
                   Log::ErrorFormat("Unable to serialize property '{0}'. Data save will fail.", key);
                   if (callback) callback(propertyData, false, text);
                   return;
                 }
                 MarkEntryWritten(key, sequence, false);
                 containerFormatter->PushData(key, text);
                 provider_->SaveProperty(key, IDataProvider::SuccessCallback([callback, propertyData](bool saved) {
                   if (callback)
                     callback(propertyData, saved, saved ? std::string() : "Data provider failed to save property.");
                 }));
               });
}

void DictionaryDataContainer::SaveWholeFormatter(SuccessCallback callback) {
  provider_->SaveAll(IDataProvider::SuccessCallback([callback](bool saved) {
    if (callback) callback(saved);
  }));
}

void DictionaryDataContainer::DeleteProperty(const std::string& key, bool, SuccessCallback callback) {
  if (!containerFormatter) {
    if (callback) callback(false);
    return;
  }
  DataEntries copy = containerFormatter->PullAllData();
  // An unknown key answers false, with nothing pushed, marked or saved.
  if (!copy.Remove(key)) {
    if (callback) callback(false);
    return;
  }
  // A save of the key still being encoded must not bring it back.
  MarkEntryWritten(key, NextWriteSequence(), true);
  containerFormatter->PushAllData(std::move(copy));
  SaveWholeFormatter(std::move(callback));
}

void DictionaryDataContainer::DeleteProperties(const std::vector<std::string>& keys, bool, SuccessCallback callback) {
  if (!containerFormatter) {
    if (callback) callback(false);
    return;
  }
  DataEntries copy = containerFormatter->PullAllData();
  // All keys are checked before the first is removed, so one unknown key leaves every entry in
  // place. A key listed twice passes, since its second removal finds nothing to do.
  for (const auto& key : keys)
    if (!copy.Contains(key)) {
      if (callback) callback(false);
      return;
    }
  // One number serves the whole batch, so a running save sees all these deletions as made at the
  // same moment.
  const uint64_t sequence = NextWriteSequence();
  for (const auto& key : keys) {
    copy.Remove(key);
    MarkEntryWritten(key, sequence, true);
  }
  containerFormatter->PushAllData(std::move(copy));
  SaveWholeFormatter(std::move(callback));
}

}  // namespace Orvandel::Data

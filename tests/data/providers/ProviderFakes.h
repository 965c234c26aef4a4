/*
 * Keeps a provider's formatter and its backing store in plain memory, with public fields so a test
 * can preset them and read back what happened. The formatter holds the current entries plus the
 * keys that a full replacement dropped; the provider keeps strings by store key and logs writes,
 * deletes and persist requests. Callbacks run inside the call that takes them, so a test has
 * nothing to wait for.
 */
#pragma once
// Stand-ins for the provider tests: a dictionary formatter with the
// provider-facing behaviour of the real one, and a keys-storing provider over
// an in-memory store that counts its writes and can refuse to persist.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/IDictionaryProviderFormatter.h"
#include "data/providers/KeysStoringDictionaryDataProvider.h"

namespace ProviderFakes {

using Orvandel::Data::DataEntries;

class FakeFormatter : public Orvandel::Data::IDictionaryProviderFormatter {
 public:
  std::vector<std::string>& KeysToRemove() override { return keysToRemove; }
  void SetKeysToRemove(std::vector<std::string> keys) override { keysToRemove = std::move(keys); }
  void SetAllData(DataEntries data) override {
    // Compares against the old cache, so it has to run before the move below. With {a, b} cached
    // and {b, c} given, "a" is appended; keys listed earlier stay in the list.
    for (const auto& [key, value] : cache)
      if (!data.Contains(key)) keysToRemove.push_back(key);
    cache = std::move(data);
  }
  void SetSelectedData(const DataEntries& data) override {
    for (const auto& [key, value] : data) cache.Set(key, value);
  }
  void SetData(const std::string& key, const std::string& value) override { cache.Set(key, value); }
  const DataEntries& GetAllData() const override { return cache; }
  std::optional<std::string> GetData(const std::string& key) const override {
    const std::string* v = cache.Find(key);
    return v ? std::optional<std::string>(*v) : std::nullopt;
  }

  DataEntries cache;
  std::vector<std::string> keysToRemove;
};

class MemoryDataProvider : public Orvandel::Data::KeysStoringDictionaryDataProvider {
 public:
  bool IsAvailable() const override { return true; }
  void CanSave(CanSaveCallback callback) override {
    if (callback) callback(true);
  }
  std::string GetString(const std::string& storeKey) override {
    // Uses find because operator[] would insert an empty entry for a missing key.
    const auto it = store.find(storeKey);
    return it == store.end() ? std::string() : it->second;
  }
  void SetString(const std::string& storeKey, const std::string& value) override {
    ++writes;
    store[storeKey] = value;
  }
  void DeleteKey(const std::string& storeKey) override {
    // Counts the call even when the key isn't stored.
    ++deletes;
    store.erase(storeKey);
  }
  void PersistAll(SuccessCallback callback) override { Persist("all", std::move(callback)); }
  void PersistSelectedKeys(const std::vector<std::string>& storeKeys, SuccessCallback callback) override {
    persistedKeys.push_back(storeKeys);
    Persist("selected", std::move(callback));
  }
  void PersistKey(const std::string& storeKey, SuccessCallback callback) override {
    persistedKeys.push_back({storeKey});
    Persist("key", std::move(callback));
  }

  std::map<std::string, std::string> store;
  int writes = 0;
  int deletes = 0;
  std::vector<std::string> persists;
  // Filled by the selected and single-key calls but not by PersistAll, so its indexes can differ
  // from those of persists.
  std::vector<std::vector<std::string>> persistedKeys;
  bool refusePersist = false;

 private:
  // Logs the attempt before answering. A refusal changes just the reported result; store keeps its
  // values.
  void Persist(const char* kind, SuccessCallback callback) {
    persists.push_back(kind);
    if (callback) callback(!refusePersist);
  }
};

}  // namespace ProviderFakes

#pragma once
// The keys index of a provider whose store cannot list its own keys: the
// entry keys of one container and profile (without the profile prefix), kept
// in insertion order in memory and stored under the profile string of
// "dict_formatter_meta_{data identifier}", joined by ";".
//
// A key that contains ";" (or the escape character) makes the index use its
// escaped form: the marker character first, then the keys with ";" and "\"
// escaped by "\". An index without the marker is read as plain pieces split
// at every ";", exactly as indexes were always written, so old indexes read
// as before and an index of ordinary keys is written as before.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Orvandel::Data {

class IProviderKeysCacheDataProvider;

class ProviderKeysCache {
 public:
  static constexpr const char* MetadataKeyFormat = "dict_formatter_meta_{0}";
  static constexpr char MetaSeparators[] = {';'};
  // Starts an index in the escaped form.
  static constexpr char EscapedIndexMarker = '\x1B';
  static constexpr char EscapeCharacter = '\\';

  // The provider is not owned; it outlives the cache.
  explicit ProviderKeysCache(IProviderKeysCacheDataProvider& dictionaryDataProvider);

  // The key set of the provider's current profile, read on first use.
  const std::vector<std::string>& Keys();
  // Reads the key set from the store and marks it clean.
  void LoadKeys();
  bool IsKeysDirty() const { return isKeysDirty; }

  // The store key of a profile's index.
  std::string GetProfileMetadataKey(const std::string& profileIdentifier) const;

  void AddNewKey(const std::string& key);
  // When the set is empty afterwards, the current profile's index entry is
  // deleted from the store at once.
  void RemoveExistingKey(const std::string& key);
  // Takes the keys the formatter dropped out of the set.
  void RemoveUnusedKeys();
  // Writes the index when the set is dirty (deletes it when the set is empty).
  void SetKeys();

  bool ProfileMetadataKeyExists(const std::string& profileIdentifier);
  // Deletes every entry listed in that profile's stored index, then the index.
  // The key set in memory is not changed.
  void DeleteProfileKeys(const std::string& profileIdentifier);

  static std::string SerializeKeys(const std::vector<std::string>& keys);
  static std::vector<std::string> DeserializeKeys(std::string_view text);

 private:
  void EnsureKeys();

  IProviderKeysCacheDataProvider& dictionaryDataProvider;
  bool isKeysDirty = false;
  bool keysLoaded = false;
  std::vector<std::string> keys;
  std::unordered_set<std::string> keyLookup;
};

}  // namespace Orvandel::Data

/*
 * Keeps the list of a profile's entry keys in memory and turns it into one stored text and back.
 * The vector holds the order and the lookup set answers whether a key is known; both must hold the
 * same keys. The first use loads the stored index, changes mark the set dirty, and SetKeys writes
 * it back through the provider. ProfileMetadataKeyExists and DeleteProfileKeys go straight to the
 * stored index and can serve profiles other than the current one.
 */
#include "data/providers/ProviderKeysCache.h"

#include <algorithm>

#include "data/providers/DictionaryDataProvider.h"
#include "data/providers/IProviderKeysCacheDataProvider.h"

namespace Orvandel::Data {

namespace {
constexpr char Separator = ProviderKeysCache::MetaSeparators[0];
constexpr char Marker = ProviderKeysCache::EscapedIndexMarker;
constexpr char Escape = ProviderKeysCache::EscapeCharacter;

// The marker counts too: a plain text whose first key began with it would be read back as the
// escaped form.
bool NeedsEscapedForm(const std::vector<std::string>& keys) {
  for (const std::string& key : keys)
    if (key.find_first_of(std::string{Separator, Escape, Marker}) != std::string::npos) return true;
  return false;
}
}  // namespace

ProviderKeysCache::ProviderKeysCache(IProviderKeysCacheDataProvider& provider) : dictionaryDataProvider(provider) {}

const std::vector<std::string>& ProviderKeysCache::Keys() {
  EnsureKeys();
  return keys;
}

void ProviderKeysCache::EnsureKeys() {
  if (!keysLoaded) LoadKeys();
}

void ProviderKeysCache::LoadKeys() {
  // Unsaved additions and removals are discarded, since the stored text replaces the set.
  isKeysDirty = false;
  keysLoaded = true;
  keys.clear();
  keyLookup.clear();
  const std::string text =
      dictionaryDataProvider.GetString(GetProfileMetadataKey(dictionaryDataProvider.ProfileIdentifier()));
  // A key listed twice is kept at its first position only.
  for (std::string& key : DeserializeKeys(text))
    if (keyLookup.insert(key).second) keys.push_back(std::move(key));
}

std::string ProviderKeysCache::GetProfileMetadataKey(const std::string& profileIdentifier) const {
  return DictionaryDataProvider::CreateProfileString("dict_formatter_meta_" + dictionaryDataProvider.DataIdentifier(),
                                                     profileIdentifier);
}

void ProviderKeysCache::AddNewKey(const std::string& key) {
  // Loading after the insertion would clear the new key again.
  EnsureKeys();
  if (!keyLookup.insert(key).second) return;
  keys.push_back(key);
  isKeysDirty = true;
}

void ProviderKeysCache::RemoveExistingKey(const std::string& key) {
  EnsureKeys();
  if (keyLookup.erase(key) > 0) {
    // The lookup held the key, so the search cannot end without finding it.
    keys.erase(std::find(keys.begin(), keys.end(), key));
    isKeysDirty = true;
  }
  if (keys.empty())
    dictionaryDataProvider.DeleteKey(GetProfileMetadataKey(dictionaryDataProvider.ProfileIdentifier()));
}

void ProviderKeysCache::RemoveUnusedKeys() {
  const auto formatter = dictionaryDataProvider.Formatter();
  if (!formatter || formatter->KeysToRemove().empty()) return;
  EnsureKeys();
  for (const std::string& key : formatter->KeysToRemove()) {
    if (keyLookup.erase(key) > 0) keys.erase(std::find(keys.begin(), keys.end(), key));
  }
  // Set even when no dropped key was listed; the next SetKeys then writes the index anyway.
  isKeysDirty = true;
}

void ProviderKeysCache::SetKeys() {
  if (!isKeysDirty) return;
  const std::string metadataKey = GetProfileMetadataKey(dictionaryDataProvider.ProfileIdentifier());
  if (keys.empty()) {
    dictionaryDataProvider.DeleteKey(metadataKey);
  } else {
    dictionaryDataProvider.SetString(metadataKey, SerializeKeys(keys));
  }
  isKeysDirty = false;
}

bool ProviderKeysCache::ProfileMetadataKeyExists(const std::string& profileIdentifier) {
  return !dictionaryDataProvider.GetString(GetProfileMetadataKey(profileIdentifier)).empty();
}

void ProviderKeysCache::DeleteProfileKeys(const std::string& profileIdentifier) {
  const std::string metadataKey = GetProfileMetadataKey(profileIdentifier);
  for (const std::string& key : DeserializeKeys(dictionaryDataProvider.GetString(metadataKey)))
    dictionaryDataProvider.DeleteKey(DictionaryDataProvider::CreateProfileString(key, profileIdentifier));
  // The index goes last, so a stop halfway leaves the remaining entries still listed.
  dictionaryDataProvider.DeleteKey(metadataKey);
}

std::string ProviderKeysCache::SerializeKeys(const std::vector<std::string>& keys) {
  std::string text;
  if (!NeedsEscapedForm(keys)) {
    for (size_t i = 0; i < keys.size(); ++i) {
      if (i > 0) text.push_back(Separator);
      text.append(keys[i]);
    }
    return text;
  }
  text.push_back(Marker);
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) text.push_back(Separator);
    // The keys a;b and c become the marker followed by a\;b;c.
    for (const char c : keys[i]) {
      if (c == Separator || c == Escape) text.push_back(Escape);
      text.push_back(c);
    }
  }
  return text;
}

std::vector<std::string> ProviderKeysCache::DeserializeKeys(std::string_view text) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  if (text.front() != Marker) {
    // Plain pieces, empty ones kept.
    size_t start = 0;
    // The text a;;b gives a, an empty key and b.
    while (true) {
      const size_t end = text.find(Separator, start);
      pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    return pieces;
  }
  std::string current;
  for (size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    // An escape as the very last character has nothing to protect and is kept as text.
    if (c == Escape && i + 1 < text.size()) {
      current.push_back(text[++i]);
    } else if (c == Separator) {
      pieces.push_back(std::move(current));
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  // No separator follows the last key, so it is added here.
  pieces.push_back(std::move(current));
  return pieces;
}

}  // namespace Orvandel::Data

#include "data/formatters/DictionaryProviderFormatter.h"

namespace Orvandel::Data {

void DictionaryProviderFormatter::SetAllData(DataEntries data) {
  for (const auto& [key, value] : cache)
    if (!data.Contains(key)) keysToRemove.push_back(key);
  cache = std::move(data);
}

void DictionaryProviderFormatter::SetSelectedData(const DataEntries& data) {
  for (const auto& [key, value] : data) cache.Set(key, value);
}

std::optional<std::string> DictionaryProviderFormatter::GetData(const std::string& key) const {
  if (const std::string* value = cache.Find(key)) return *value;
  return std::nullopt;
}

void DictionaryContainerFormatter::DeleteKey(const std::string& key) {
  if (cache.Remove(key)) keysToRemove.push_back(key);
}

}  // namespace Orvandel::Data

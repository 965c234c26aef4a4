#pragma once
// The provider's entries in memory, as last pulled from or pushed to it, and
// the keys dropped since the last full save.

#include "data/IDictionaryProviderFormatter.h"
#include "data/formatters/IDictionaryContainerFormatter.h"
#include "data/formatters/IStringContainerFormatter.h"

namespace Orvandel::Data {

class DictionaryProviderFormatter : public virtual IDictionaryProviderFormatter {
 public:
  std::vector<std::string>& KeysToRemove() override { return keysToRemove; }
  void SetKeysToRemove(std::vector<std::string> keys) override { keysToRemove = std::move(keys); }
  // Every key the new data lacks is scheduled for deletion.
  void SetAllData(DataEntries data) override;
  void SetSelectedData(const DataEntries& data) override;
  void SetData(const std::string& key, const std::string& value) override { cache.Set(key, value); }
  const DataEntries& GetAllData() const override { return cache; }
  std::optional<std::string> GetData(const std::string& key) const override;

 protected:
  DataEntries cache;
  std::vector<std::string> keysToRemove;
};

class DictionaryContainerFormatter : public DictionaryProviderFormatter, public IDictionaryContainerFormatter {
 public:
  void PushAllData(DataEntries data) override { SetAllData(std::move(data)); }
  void PushSelectedData(const DataEntries& data) override { SetSelectedData(data); }
  void PushData(const std::string& key, const std::string& value) override { SetData(key, value); }
  const DataEntries& PullAllData() const override { return cache; }
  std::optional<std::string> PullData(const std::string& key) const override { return GetData(key); }
  void DeleteKey(const std::string& key) override;
};

}  // namespace Orvandel::Data

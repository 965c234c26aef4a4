#pragma once
// The provider's view of a formatter: the container's entries as a map from
// entry key to text, filled by the provider when it loads and written out by
// it when it saves.

#include <optional>
#include <string>
#include <vector>

#include "data/IFormatter.h"
#include "data/OrderedDictionary.h"

namespace Orvandel::Data {

using DataEntries = OrderedDictionary<std::string>;

class IDictionaryProviderFormatter : public virtual IFormatter {
 public:
  // Entry keys that the next full provider save must delete.
  virtual std::vector<std::string>& KeysToRemove() = 0;
  virtual void SetKeysToRemove(std::vector<std::string> keys) = 0;
  virtual void SetAllData(DataEntries data) = 0;
  virtual void SetSelectedData(const DataEntries& data) = 0;
  virtual void SetData(const std::string& key, const std::string& value) = 0;
  virtual const DataEntries& GetAllData() const = 0;
  virtual std::optional<std::string> GetData(const std::string& key) const = 0;
};

}  // namespace Orvandel::Data

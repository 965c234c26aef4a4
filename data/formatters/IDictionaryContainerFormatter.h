#pragma once
// The dictionary container's view of its formatter: one entry per property.

#include <optional>
#include <string>

#include "data/IDictionaryProviderFormatter.h"

namespace Orvandel::Data {

class IDictionaryContainerFormatter : public virtual IFormatter {
 public:
  virtual void PushAllData(DataEntries data) = 0;
  virtual void PushSelectedData(const DataEntries& data) = 0;
  virtual void PushData(const std::string& key, const std::string& value) = 0;
  virtual const DataEntries& PullAllData() const = 0;
  virtual std::optional<std::string> PullData(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
};

}  // namespace Orvandel::Data

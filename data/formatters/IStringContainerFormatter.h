#pragma once
// The string container's view of its formatter: one text for the whole
// container.

#include <string>

#include "data/IFormatter.h"

namespace Orvandel::Data {

class IStringContainerFormatter : public virtual IFormatter {
 public:
  virtual void PushData(const std::string& data, const std::string& dataIdentifier) = 0;
  virtual std::string PullData() const = 0;
};

}  // namespace Orvandel::Data

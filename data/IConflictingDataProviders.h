#pragma once
// Two providers over the two copies of one profile's data that a provider
// found in conflict (the device's copy and another one).

#include <memory>

namespace Orvandel::Data {

class IDataProvider;

class IConflictingDataProviders {
 public:
  virtual ~IConflictingDataProviders() = default;
  virtual std::shared_ptr<IDataProvider> CurrentDataProvider() const = 0;
  virtual std::shared_ptr<IDataProvider> AlternativeDataProvider() const = 0;
};

}  // namespace Orvandel::Data

#pragma once
// The two providers over the two copies of one profile's data, built by the
// provider that found them in conflict.

#include <memory>

#include "data/IConflictingDataProviders.h"

namespace Orvandel::Data {

class ConflictingDataProviders : public IConflictingDataProviders {
 public:
  ConflictingDataProviders(std::shared_ptr<IDataProvider> currentDataProvider,
                           std::shared_ptr<IDataProvider> alternativeDataProvider)
      : current_(std::move(currentDataProvider)), alternative_(std::move(alternativeDataProvider)) {}
  std::shared_ptr<IDataProvider> CurrentDataProvider() const override { return current_; }
  std::shared_ptr<IDataProvider> AlternativeDataProvider() const override { return alternative_; }

 private:
  std::shared_ptr<IDataProvider> current_;
  std::shared_ptr<IDataProvider> alternative_;
};

}  // namespace Orvandel::Data

#pragma once
// The two containers over the two copies of one profile's data in conflict.

#include <memory>

namespace Orvandel::Data {

class DataContainer;

struct ConflictingDataContainers {
  std::shared_ptr<DataContainer> CurrentDataContainer;
  std::shared_ptr<DataContainer> AlternativeDataContainer;
};

}  // namespace Orvandel::Data

#pragma once
// One container in an alias operation.

#include <memory>
#include <string>

namespace Orvandel::DataPoints {
class DataPointDataProvider;
}

namespace Orvandel::DataPoints::Aliasing {

struct AliasArgs {
  std::string dataContainerKey;
  std::shared_ptr<DataPointDataProvider> dataPointDataProvider;
  // Set when assignment found a conflict for this container.
  bool dataConflict = false;
};

}  // namespace Orvandel::DataPoints::Aliasing

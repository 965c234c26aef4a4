#pragma once
// One container and profile of an alias assignment.

#include <memory>
#include <string>

#include "data/datapoints/AliasParameters.h"
#include "data/datapoints/aliasing/AliasArgs.h"

namespace Orvandel::DataPoints {
class CachedDataPointDataProvider;
}

namespace Orvandel::DataPoints::Aliasing {

struct AssignAliasArgs {
  // A cached provider and the provider whose downloaded data replaces its
  // cache once the request succeeds.
  struct ConflictingProviders {
    std::shared_ptr<CachedDataPointDataProvider> cachedProvider;
    std::shared_ptr<DataPointDataProvider> alternativeProvider;
  };

  std::shared_ptr<AliasArgs> aliasArgs;
  std::string profileIdentifier;
  // The data-point id stored for the profile (empty when none), the alias
  // type for the profile and the alias id.
  DataPointAliasParameters dataPointAliasParameters;
  bool profileMetadataExists = false;
  std::shared_ptr<ConflictingProviders> conflictingProviders;
};

}  // namespace Orvandel::DataPoints::Aliasing

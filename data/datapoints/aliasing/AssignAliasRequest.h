#pragma once
// The alias assignment under way (at most one at a time).

#include <memory>
#include <string>
#include <vector>

#include "data/datapoints/aliasing/AssignAliasArgs.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::DataPoints::Aliasing {

// (success, core restart required)
using AssignAliasCallback = std::function<void(bool isSuccessful, bool requiresCoreRestart)>;

struct AssignAliasRequest {
  std::vector<std::shared_ptr<AliasArgs>> aliasArgs;
  std::string aliasingServiceKey;
  std::function<void(bool)> callback;
  AssignAliasCallback callbackLegacy;
  // Entries whose data-point id is stored for their profile after success.
  std::vector<std::shared_ptr<AssignAliasArgs>> dataPointIdsToSave;
  // Providers whose local alias list is brought up to date after success.
  std::vector<std::shared_ptr<DataPointDataProvider>> aliasListUpdate;

  void AddToAliasListUpdate(const std::shared_ptr<DataPointDataProvider>& provider) {
    for (const auto& p : aliasListUpdate)
      if (p == provider) return;
    aliasListUpdate.push_back(provider);
  }
  bool InAliasListUpdate(const std::shared_ptr<DataPointDataProvider>& provider) const {
    for (const auto& p : aliasListUpdate)
      if (p == provider) return true;
    return false;
  }
};

}  // namespace Orvandel::DataPoints::Aliasing

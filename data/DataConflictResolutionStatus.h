/*
 * Counts the reports of containers against the keys that were in conflict at construction and
 * keeps the error texts by container key. CountResolution is the one method that changes state;
 * the queries give a final answer only after it has returned true.
 */
#pragma once
// The outcome of a resolved conflict: how many containers reported, which
// failed and whether the module core must restart.

#include <map>
#include <string>
#include <vector>

#include "data/IDataConflict.h"

namespace Orvandel::Data {

class DataConflictResolutionStatus : public IDataConflictResolutionStatus {
 public:
  // Stores its own list of keys, so entries added to the conflict later do not raise the number of
  // reports awaited.
  explicit DataConflictResolutionStatus(const IDataConflict& conflict)
      : conflictingDataContainersKeys(conflict.DataContainersConflicts().Keys()) {}

  bool IsCoreRestartRequired() const override { return isCoreRestartRequired; }
  // With three keys and two reports without error this is still false; a third such report makes
  // it true.
  bool IsSuccessful() const override {
    return conflictResolutionErrors.empty() &&
           ResolvedConflictsCount() == static_cast<int>(conflictingDataContainersKeys.size());
  }
  const std::vector<std::string>& ConflictingDataContainersKeys() const override {
    return conflictingDataContainersKeys;
  }
  // Also true for a container that has not reported yet, since only failures are recorded.
  bool IsDataContainerConflictResolutionSuccessful(const std::string& dataContainerKey) const override {
    return conflictResolutionErrors.count(dataContainerKey) == 0;
  }
  std::string GetDataContainerConflictResolutionError(const std::string& dataContainerKey) const override {
    const auto it = conflictResolutionErrors.find(dataContainerKey);
    return it == conflictResolutionErrors.end() ? std::string() : it->second;
  }

  int ResolvedConflictsCount() const { return resolvedConflictsCount; }
  // One container's report; true once every conflicting container reported.
  bool CountResolution(const std::string& dataContainerKey, bool requiresCoreRestart, const std::string& error) {
    // Counts calls, not distinct keys, so each container has to report exactly once.
    ++resolvedConflictsCount;
    if (!error.empty()) conflictResolutionErrors[dataContainerKey] = error;
    if (requiresCoreRestart) isCoreRestartRequired = true;
    return resolvedConflictsCount == static_cast<int>(conflictingDataContainersKeys.size());
  }

 private:
  std::map<std::string, std::string> conflictResolutionErrors;
  int resolvedConflictsCount = 0;
  bool isCoreRestartRequired = false;
  std::vector<std::string> conflictingDataContainersKeys;
};

}  // namespace Orvandel::Data

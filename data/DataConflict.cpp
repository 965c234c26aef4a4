/*
 * Applies one decision to all open container conflicts of a profile and looks up the containers on
 * either side of a conflict. The three resolution methods share ForEachUnresolved, which leaves
 * settled conflicts alone, so a choice made earlier for one container is kept.
 */
#include "data/DataConflict.h"

#include <vector>

namespace Orvandel::Data {

// Null entries count as resolved, and so does an empty set of conflicts.
bool DataConflict::IsResolved() const {
  for (const auto& [key, conflict] : dataContainersConflicts)
    if (conflict && !conflict->IsResolved()) return false;
  return true;
}

template <class F>
void DataConflict::ForEachUnresolved(F&& apply) {
  // A snapshot: an action may report back and change what the service holds.
  std::vector<std::shared_ptr<IDataContainerConflict>> snapshot;
  // Copying the shared pointers also keeps each conflict alive if an action removes it from the
  // map.
  for (const auto& [key, conflict] : dataContainersConflicts) snapshot.push_back(conflict);
  // IsResolved is asked right before each action, not when the snapshot is taken, so a conflict
  // settled by an earlier action in this loop is skipped.
  for (const auto& conflict : snapshot)
    if (conflict && !conflict->IsResolved()) apply(*conflict);
}

void DataConflict::UseCurrentData() {
  ForEachUnresolved([](IDataContainerConflict& c) { c.UseCurrentData(); });
}
void DataConflict::UseAlternativeData() {
  ForEachUnresolved([](IDataContainerConflict& c) { c.UseAlternativeData(); });
}
void DataConflict::ConflictResolutionFailed() {
  ForEachUnresolved([](IDataContainerConflict& c) { c.ConflictResolutionFailed(); });
}

std::shared_ptr<IReadonlyDataContainer> DataConflict::GetCurrentReadOnlyDataContainer(
    const std::string& dataContainerKey) const {
  const auto* conflict = dataContainersConflicts.Find(dataContainerKey);
  // Find returns a pointer to the map's entry, so both the pointer and the entry are tested: an
  // unknown key and a null conflict each give null. The other three lookups follow the same
  // pattern.
  return conflict && *conflict ? (*conflict)->GetCurrentReadOnlyDataContainer() : nullptr;
}
std::shared_ptr<IReadonlyDataContainer> DataConflict::GetCurrentReadOnlyDataContainer(
    const std::string& dataContainerKey, const std::string& profileKey) const {
  const auto* conflict = dataContainersConflicts.Find(dataContainerKey);
  return conflict && *conflict ? (*conflict)->GetCurrentReadOnlyDataContainer(profileKey) : nullptr;
}
std::shared_ptr<IReadonlyDataContainer> DataConflict::GetAlternativeReadOnlyDataContainer(
    const std::string& dataContainerKey) const {
  const auto* conflict = dataContainersConflicts.Find(dataContainerKey);
  return conflict && *conflict ? (*conflict)->GetAlternativeReadOnlyDataContainer() : nullptr;
}
std::shared_ptr<IReadonlyDataContainer> DataConflict::GetAlternativeReadOnlyDataContainer(
    const std::string& dataContainerKey, const std::string& profileKey) const {
  const auto* conflict = dataContainersConflicts.Find(dataContainerKey);
  return conflict && *conflict ? (*conflict)->GetAlternativeReadOnlyDataContainer(profileKey) : nullptr;
}

}  // namespace Orvandel::Data

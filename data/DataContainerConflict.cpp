/*
 * Runs the chosen answer to a container's conflict and looks up its two copies. The three public
 * answers all pass through Resolve, which lets the first through and ignores the rest. Lookups
 * without a profile key use the first profile's identifier, while those with one go through
 * PairOfProfile; both give null when there is no pair.
 */
#include "data/DataContainerConflict.h"

#include "core/logging/Log.h"
#include "data/containers/DataContainer.h"

namespace Orvandel::Data {

DataContainerConflict::DataContainerConflict(Profiles profiles, ContainersByProfile conflictingDataContainers,
                                             Action useCurrentContainer, Action useAlternativeContainer,
                                             Action conflictResolutionFailed)
    : profiles(std::move(profiles)),
      useCurrentContainer(std::move(useCurrentContainer)),
      useAlternativeContainer(std::move(useAlternativeContainer)),
      conflictResolutionFailed(std::move(conflictResolutionFailed)),
      conflictingDataContainers(std::move(conflictingDataContainers)) {}

void DataContainerConflict::Resolve(const Action& action) {
  if (isResolved) return;
  // Marked first: the action may resolve other conflicts or raise events
  // that come back here.
  isResolved = true;
  // An empty action is skipped, yet the conflict still counts as resolved.
  if (action) action();
}

// The pairs are stored by unique identifier, so the key is translated through the profiles first.
// An unknown profile is logged and gives null; a known profile without a pair gives null with no
// log entry here. The pointer refers into conflictingDataContainers and must not outlive this
// object.
const ConflictingDataContainers* DataContainerConflict::PairOfProfile(const std::string& profileKey) const {
  auto profile = profiles.GetProfile(profileKey);
  if (!profile) {
    Log::ErrorFormat("Profile with id '{0}' not found. Unable to get container.", profileKey);
    return nullptr;
  }
  return conflictingDataContainers.Find(profile->UniqueIdentifier());
}

std::shared_ptr<IReadonlyDataContainer> DataContainerConflict::GetCurrentReadOnlyDataContainer() const {
  const auto* pair = conflictingDataContainers.Find(Profiles::FirstProfileUniqueId);
  return pair ? pair->CurrentDataContainer : nullptr;
}
std::shared_ptr<IReadonlyDataContainer> DataContainerConflict::GetCurrentReadOnlyDataContainer(
    const std::string& profileKey) const {
  const auto* pair = PairOfProfile(profileKey);
  return pair ? pair->CurrentDataContainer : nullptr;
}
std::shared_ptr<IReadonlyDataContainer> DataContainerConflict::GetAlternativeReadOnlyDataContainer() const {
  const auto* pair = conflictingDataContainers.Find(Profiles::FirstProfileUniqueId);
  return pair ? pair->AlternativeDataContainer : nullptr;
}
std::shared_ptr<IReadonlyDataContainer> DataContainerConflict::GetAlternativeReadOnlyDataContainer(
    const std::string& profileKey) const {
  const auto* pair = PairOfProfile(profileKey);
  return pair ? pair->AlternativeDataContainer : nullptr;
}
// Asking about an unknown profile gives false and also logs an error.
bool DataContainerConflict::ProfileConflictExists(const std::string& profileKey) const {
  return PairOfProfile(profileKey) != nullptr;
}

}  // namespace Orvandel::Data

/*
 * Holds what is needed to answer one container's conflict later: the pairs of copies, the
 * callbacks and the profiles used to find a pair. A conflict starts unresolved; the first of the
 * three answers makes it resolved, and nothing moves it back. The copies can be read in both
 * states.
 */
#pragma once
// The conflict of one container: the two copies per profile and the
// provider's three answers, of which at most one ever runs.

#include <memory>
#include <string>

#include "data/IDataConflict.h"
#include "data/OrderedDictionary.h"
#include "data/Profiles.h"
#include "data/containers/ConflictingDataContainers.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::Data {

class DataContainerConflict : public IDataContainerConflict {
 public:
  using Action = std::function<void()>;
  // From profile unique identifier to the two copies of that profile.
  using ContainersByProfile = OrderedDictionary<::Orvandel::Data::ConflictingDataContainers>;

  DataContainerConflict(Profiles profiles, ContainersByProfile conflictingDataContainers, Action useCurrentContainer,
                        Action useAlternativeContainer, Action conflictResolutionFailed);

  bool IsResolved() const override { return isResolved; }
  void UseCurrentData() override { Resolve(useCurrentContainer); }
  void UseAlternativeData() override { Resolve(useAlternativeContainer); }
  void ConflictResolutionFailed() override { Resolve(conflictResolutionFailed); }
  std::shared_ptr<IReadonlyDataContainer> GetCurrentReadOnlyDataContainer() const override;
  std::shared_ptr<IReadonlyDataContainer> GetCurrentReadOnlyDataContainer(const std::string& profileKey) const override;
  std::shared_ptr<IReadonlyDataContainer> GetAlternativeReadOnlyDataContainer() const override;
  std::shared_ptr<IReadonlyDataContainer> GetAlternativeReadOnlyDataContainer(
      const std::string& profileKey) const override;
  bool ProfileConflictExists(const std::string& profileKey) const override;

  const ContainersByProfile& ConflictingDataContainers() const { return conflictingDataContainers; }

 private:
  void Resolve(const Action& action);
  // The type is written with its full namespace because the method ConflictingDataContainers hides
  // the plain name inside this class.
  const ::Orvandel::Data::ConflictingDataContainers* PairOfProfile(const std::string& profileKey) const;

  Profiles profiles;
  // This and the next two may be empty; Resolve checks before calling.
  Action useCurrentContainer;
  Action useAlternativeContainer;
  Action conflictResolutionFailed;
  ContainersByProfile conflictingDataContainers;
  // Set before the chosen callback runs, so a callback that asks IsResolved gets true.
  bool isResolved = false;
};

}  // namespace Orvandel::Data

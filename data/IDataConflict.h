#pragma once
// What the game sees of a conflict between two copies of saved data: the
// whole conflict over every conflicting container, the conflict of one
// container, the status reported once every container applied the choice,
// and the listener type of the single-profile announcement.

#include <memory>
#include <string>
#include <vector>

#include "data/OrderedDictionary.h"
#include "data/containers/IReadonlyDataContainer.h"
#include "engine/core/Event.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::Data {

class IDataContainerConflict {
 public:
  virtual ~IDataContainerConflict() = default;
  virtual bool IsResolved() const = 0;
  virtual void UseCurrentData() = 0;
  virtual void UseAlternativeData() = 0;
  virtual void ConflictResolutionFailed() = 0;
  // The pair of the default profile (empty identifier).
  virtual std::shared_ptr<IReadonlyDataContainer> GetCurrentReadOnlyDataContainer() const = 0;
  virtual std::shared_ptr<IReadonlyDataContainer> GetCurrentReadOnlyDataContainer(const std::string& profileKey) const = 0;
  virtual std::shared_ptr<IReadonlyDataContainer> GetAlternativeReadOnlyDataContainer() const = 0;
  virtual std::shared_ptr<IReadonlyDataContainer> GetAlternativeReadOnlyDataContainer(
      const std::string& profileKey) const = 0;
  virtual bool ProfileConflictExists(const std::string& profileKey) const = 0;
};

class IDataConflict {
 public:
  using ContainersConflicts = OrderedDictionary<std::shared_ptr<IDataContainerConflict>>;

  virtual ~IDataConflict() = default;
  // True when every container conflict is resolved (also when there is none).
  virtual bool IsResolved() const = 0;
  virtual const ContainersConflicts& DataContainersConflicts() const = 0;
  virtual void UseCurrentData() = 0;
  virtual void UseAlternativeData() = 0;
  virtual void ConflictResolutionFailed() = 0;
  virtual std::shared_ptr<IReadonlyDataContainer> GetCurrentReadOnlyDataContainer(
      const std::string& dataContainerKey) const = 0;
  virtual std::shared_ptr<IReadonlyDataContainer> GetCurrentReadOnlyDataContainer(const std::string& dataContainerKey,
                                                                                  const std::string& profileKey) const = 0;
  virtual std::shared_ptr<IReadonlyDataContainer> GetAlternativeReadOnlyDataContainer(
      const std::string& dataContainerKey) const = 0;
  virtual std::shared_ptr<IReadonlyDataContainer> GetAlternativeReadOnlyDataContainer(
      const std::string& dataContainerKey, const std::string& profileKey) const = 0;
};

class IDataConflictResolutionStatus {
 public:
  virtual ~IDataConflictResolutionStatus() = default;
  virtual bool IsCoreRestartRequired() const = 0;
  // No container reported an error and every conflicting container reported.
  virtual bool IsSuccessful() const = 0;
  virtual const std::vector<std::string>& ConflictingDataContainersKeys() const = 0;
  virtual bool IsDataContainerConflictResolutionSuccessful(const std::string& dataContainerKey) const = 0;
  // Empty without an error.
  virtual std::string GetDataContainerConflictResolutionError(const std::string& dataContainerKey) const = 0;
};

// The single-profile announcement: container key, current and alternative
// copies, and the two choices.
using DataConflictLegacyEvent =
    ::Engine::Event<const std::string&, const std::shared_ptr<IReadonlyDataContainer>&,
                    const std::shared_ptr<IReadonlyDataContainer>&, const std::function<void()>&,
                    const std::function<void()>&>;
using DataConflictDelegate = DataConflictLegacyEvent::Handler;

}  // namespace Orvandel::Data

/*
 * Gathers one entry per container key, so that a single answer can be given for all of them, or
 * the two copies of one container can be read by its key. Entries are put in through the mutable
 * accessor and read back through the const one, from which DataConflictResolutionStatus takes its
 * keys.
 */
#pragma once
// The conflicts of every container collected while the containers checked
// their copies, handed to the game as one.

#include "data/IDataConflict.h"

namespace Orvandel::Data {

class DataConflict : public IDataConflict {
 public:
  bool IsResolved() const override;
  const ContainersConflicts& DataContainersConflicts() const override { return dataContainersConflicts; }
  // Hands out the member itself, not a copy, so entries added through it are seen at once by
  // DataContainersConflicts.
  ContainersConflicts& MutableDataContainersConflicts() { return dataContainersConflicts; }
  void UseCurrentData() override;
  void UseAlternativeData() override;
  void ConflictResolutionFailed() override;
  std::shared_ptr<IReadonlyDataContainer> GetCurrentReadOnlyDataContainer(
      const std::string& dataContainerKey) const override;
  std::shared_ptr<IReadonlyDataContainer> GetCurrentReadOnlyDataContainer(const std::string& dataContainerKey,
                                                                          const std::string& profileKey) const override;
  std::shared_ptr<IReadonlyDataContainer> GetAlternativeReadOnlyDataContainer(
      const std::string& dataContainerKey) const override;
  std::shared_ptr<IReadonlyDataContainer> GetAlternativeReadOnlyDataContainer(
      const std::string& dataContainerKey, const std::string& profileKey) const override;

 private:
  template <class F>
  void ForEachUnresolved(F&& apply);

  ContainersConflicts dataContainersConflicts;
};

}  // namespace Orvandel::Data

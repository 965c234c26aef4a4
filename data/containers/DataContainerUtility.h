#pragma once
// Picks the container class for a formatter type, builds read-only
// containers for other modules, and initializes lists of containers one
// after another.

#include <memory>
#include <string>
#include <vector>

#include "data/containers/DataContainer.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::Data {

class DataContainerUtility {
 public:
  // A string-layout container for a string formatter, a dictionary-layout
  // one for a dictionary formatter; null otherwise. No provider yet.
  static std::shared_ptr<DataContainer> CreateDataContainer(const std::string& formatterTypeName);
  // A container over the given provider for the configured container of
  // that key, not yet initialized.
  static std::shared_ptr<IReadonlyDataContainer> CreateAndSetupDataContainer(const std::string& dataContainerKey,
                                                                             std::shared_ptr<IDataProvider> provider);
  // Of each pair, the copies not yet open: both (alternative first), or the
  // one that is not.
  template <class Pairs>
  static std::vector<std::shared_ptr<DataContainer>> SelectUninitializedDataContainers(const Pairs& pairs) {
    std::vector<std::shared_ptr<DataContainer>> selected;
    for (const auto& [key, pair] : pairs) {
      const bool current = pair.CurrentDataContainer && pair.CurrentDataContainer->IsInitialized();
      const bool alternative = pair.AlternativeDataContainer && pair.AlternativeDataContainer->IsInitialized();
      if (!alternative && pair.AlternativeDataContainer) selected.push_back(pair.AlternativeDataContainer);
      if (!current && pair.CurrentDataContainer) selected.push_back(pair.CurrentDataContainer);
    }
    return selected;
  }
  static void InitializeContainersSequentially(const std::vector<std::shared_ptr<DataContainer>>& containers,
                                               bool readOnly, std::function<void(bool)> callback);
  static void InitializeContainersSequentially(const std::vector<std::shared_ptr<DataContainer>>& containers,
                                               std::function<void(bool)> callback) {
    InitializeContainersSequentially(containers, false, std::move(callback));
  }
  static void InitializeContainersSequentially(
      const std::vector<std::shared_ptr<IReadonlyDataContainer>>& readOnlyContainers,
      std::function<void(bool)> callback);
};

}  // namespace Orvandel::Data

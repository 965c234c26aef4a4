#pragma once
// The core service of data points: reads the "dataPointService" section,
// owns the data-point client and finds the data-point provider of a
// container through the data service.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/CoreService.h"
#include "data/datapoints/DataPointClient.h"
#include "data/datapoints/DataPointConfigNode.h"
#include "data/datapoints/IDataPointProviderSource.h"

namespace Orvandel::DataPoints {

class DataPointService : public CoreService {
 public:
  DataPointService();

  const std::shared_ptr<Configuration::DataPointConfigNode>& ConfigNode() const { return configNode_; }
  DataPointClient* Client() { return client_.get(); }

  bool TryGetValidDataProvider(const std::string& containerKey, std::shared_ptr<IDataPointDataProvider>& provider);
  std::optional<std::string> GetDataPointId(const std::string& containerKey, const std::string& profileKey);
  // On success the access code, on failure the error code in decimal.
  void GetAccessCode(const std::string& containerKey, std::function<void(bool, std::string)> callback);
  // On success the id of the data point with the alias, on failure the error code.
  void GetDataPointWithAlias(const std::string& containerKey, const std::string& aliasType, const std::string& aliasId,
                             std::function<void(bool, std::string)> callback);

  // The data service side, when it is not the core's data service (tests).
  void SetProviderSource(IDataPointProviderSource* source) { providerSource_ = source; }

 protected:
  void OnInitialize() override {}
  void OnDeinitialize() override {}

 private:
  IDataPointProviderSource* Source() const;

  std::shared_ptr<Configuration::DataPointConfigNode> configNode_;
  std::unique_ptr<DataPointClient> client_;
  IDataPointProviderSource* providerSource_ = nullptr;
};

}  // namespace Orvandel::DataPoints

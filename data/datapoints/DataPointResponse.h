#pragma once
// The data-point reply: the game-host envelope with an access code and the
// "Data" record. Only read from JSON.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/config/PropertyTree.h"
#include "data/datapoints/AliasParameters.h"
#include "data/gamehost/GameHostResponse.h"

namespace Orvandel::DataPoints {

struct DataPointResponseData {
  std::string dataPointId;
  std::string signature;
  int64_t lastUpdateTimestamp = 0;
  std::shared_ptr<PropertyTree> contents;
  std::vector<Aliasing::DataPointAliasParameters> aliasParameters;
  std::vector<Aliasing::AliasParameters> aliases;
};

class DataPointResponse : public GameHost::GameHostResponse {
 public:
  using GameHostResponse::GameHostResponse;

  std::string accessCode;
  // Present on every decoded reply; nothing on replies the client made up
  // for transport failures.
  std::shared_ptr<DataPointResponseData> data;

  void DeserializeFromPropertyTree(const PropertyTree& tree) override;

 protected:
  void UpdateErrorMessage() override;
};

}  // namespace Orvandel::DataPoints

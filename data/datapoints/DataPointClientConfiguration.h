/*
 * Default endpoints and switches that DataPointClient copies at construction and reads for each
 * request.
 */
#pragma once
// Endpoints and request options of the data-point client.

#include <string>

#include "data/gamehost/EndpointConfiguration.h"

namespace Orvandel::DataPoints::Configuration {

struct DataPointClientConfiguration {
  using Endpoint = GameHost::Configuration::EndpointConfiguration;
  Endpoint updateDatapointEndpointConfiguration{"UpdateDatapoint", false};
  Endpoint getDatapointEndpointConfiguration{"GetDatapoint", false};
  Endpoint getDatapointsInfoEndpointConfiguration{"GetDatapointsInfo", false};
  Endpoint getDatapointAccessCodeEndpointConfiguration{"GetDatapointAccessCode", false};
  Endpoint manageDatapointAliasEndpointConfiguration{"ManageDatapointAlias", false};
  Endpoint manageDatapointsAliasesEndpointConfiguration{"ManageDatapointsAliases", false};
  Endpoint overrideDatapointAppIdEndpointConfiguration{"OverrideApplicationID", false};
  // Applies to calls that send contents or lists; the short single-alias forms are sent
  // uncompressed.
  bool compressRequestsPayload = true;
  bool acceptCompressedResponses = true;
  // While this is on, an empty uniqueAppId makes the client answer with InvalidDataPointAppId
  // instead of sending.
  bool requireUniqueAppId = true;
  // DataPointConfigNode::Validate fills this from its own setting or with a new GUID.
  std::string uniqueAppId;
};

}  // namespace Orvandel::DataPoints::Configuration

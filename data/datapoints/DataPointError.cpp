#include "data/datapoints/DataPointError.h"

namespace Orvandel::DataPoints {

std::string DataPointError::GetMessage(int32_t code) {
  switch (code) {
    case NoInternet: return "Internet connection unavailable.";
    case WrontDataPointIdStructure: return "Wrong Data Point id structure";
    case DataPointWithAliasNotFound: return "Data Point with alias not found";
    case DataPointNotFound: return "Data Point not found";
    case WrongManageAliasRequest: return "Wrong manage alias request";
    case DataPointAccessCodeUsed: return "Data Point access code already used";
    case InvalidDataPointAppId: return "Data Point AppID invalid.";
    case UpdateBlockedByServer: return "Data Point update blocked by server.";
    case DataPointNotInitialized: return "Data Point is not initialized";
    case RequiredContainerNotInitialized: return "Data Container required by Data Point is not initialized.";
    case FailedToApplyData: return "Data Container failed to apply downloaded data.";
    case DataPointServiceNotFound: return "Data Point Service not found.";
    default: return {};
  }
}

std::string DataPointInfo::GetMessage(int32_t code) {
  return code == DataPointAlreadyUpdated ? "Data Point already updated" : std::string();
}

}  // namespace Orvandel::DataPoints

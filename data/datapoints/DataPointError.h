#pragma once
// Error and information codes of data-point replies.

#include <cstdint>
#include <string>

namespace Orvandel::DataPoints {

struct DataPointError {
  static constexpr int32_t NoInternet = 11;
  static constexpr int32_t WrontDataPointIdStructure = 800;
  static constexpr int32_t DataPointWithAliasNotFound = 801;
  static constexpr int32_t DataPointNotFound = 802;
  static constexpr int32_t WrongManageAliasRequest = 803;
  static constexpr int32_t DataPointAccessCodeUsed = 810;
  static constexpr int32_t InvalidDataPointAppId = 811;
  static constexpr int32_t UpdateBlockedByServer = 812;
  static constexpr int32_t DataPointNotInitialized = 900;
  static constexpr int32_t RequiredContainerNotInitialized = 50001;
  static constexpr int32_t FailedToApplyData = 50002;
  static constexpr int32_t DataPointServiceNotFound = 50003;

  // Empty for a code without a message here.
  static std::string GetMessage(int32_t code);
};

struct DataPointInfo {
  static constexpr int32_t DataPointAlreadyUpdated = 700;
  static std::string GetMessage(int32_t code);
};

}  // namespace Orvandel::DataPoints

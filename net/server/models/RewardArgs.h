#pragma once
// The reply of the reward confirmation.

#include <string>
#include <type_traits>

#include "net/server/json/JsonModel.h"

namespace OPLUX {

struct AuthRewardArgs {
  std::string C;
};

const JsonModel& DescribeJson(std::type_identity<AuthRewardArgs>);

}  // namespace OPLUX

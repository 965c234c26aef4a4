#include "net/server/models/RewardArgs.h"

#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

const JsonModel& DescribeJson(std::type_identity<AuthRewardArgs>) {
  static const JsonModel model = JsonModelBuilder<AuthRewardArgs>("AuthRewardArgs").Field("C", &AuthRewardArgs::C, {"C"});
  return model;
}

}  // namespace OPLUX

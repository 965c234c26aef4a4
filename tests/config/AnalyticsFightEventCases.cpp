#include "tests/support/AnalyticsEventCase.h"

namespace Quenthal::Testing {

// The rows of the fight events come with their operations.
std::vector<AnalyticsEventCase> FightEventCases() { return {}; }

}  // namespace Quenthal::Testing

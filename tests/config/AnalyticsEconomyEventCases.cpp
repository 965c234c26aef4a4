#include "tests/support/AnalyticsEventCase.h"

namespace Quenthal::Testing {

// The rows of the economy events come with their operations.
std::vector<AnalyticsEventCase> EconomyEventCases() { return {}; }

}  // namespace Quenthal::Testing

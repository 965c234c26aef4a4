#include "tests/support/AnalyticsEventCase.h"

namespace Quenthal::Testing {

// The rows of the progression events come with their operations.
std::vector<AnalyticsEventCase> ProgressionEventCases() { return {}; }

}  // namespace Quenthal::Testing

#pragma once
// One row of the table that checks every analytics event operation: the
// operation called with fixed arguments, and the events it must send, each
// with its own properties in order (the value's type is part of the value:
// an int32 1 is not an int64 1 nor a float 1).
//
// The table test gives every row a fresh test host, an ExponeaManager on an
// object of its own and a recorder; the row sets up whatever state its
// operation reads, then calls it. Rows live in one file per event group.

#include <ostream>
#include <string>
#include <vector>

#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/StdFunction.h"
#include "engine/testing/TestHost.h"
#include "sdk/providers/PropertyMap.h"

namespace Quenthal::Testing {

struct AnalyticsEventContext {
  Engine::TestHost& host;
  ExponeaManager& manager;
  // A parent for the objects a row creates (they go with the row).
  Engine::GameObject& root;
};

struct ExpectedAnalyticsEvent {
  std::string name;
  PM::PropertyMap properties;
};

struct AnalyticsEventCase {
  std::string name;  // letters, digits and '_' only: it names the test
  std::function<void(AnalyticsEventContext&)> call;
  // In the order sent; empty when the operation must send nothing.
  std::vector<ExpectedAnalyticsEvent> expected;
};

// A failing row is named by its name, not dumped as bytes.
inline void PrintTo(const AnalyticsEventCase& row, std::ostream* out) { *out << row.name; }

std::vector<AnalyticsEventCase> FightEventCases();
std::vector<AnalyticsEventCase> EconomyEventCases();
std::vector<AnalyticsEventCase> ProgressionEventCases();

}  // namespace Quenthal::Testing

/*
 * Runs every row of the fight, economy and progression groups as its own test. A row's call acts
 * on a new ExponeaManager, the recorder collects what was sent, and the events are then compared
 * by count, order, name and properties.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "tests/support/AnalyticsEventCase.h"
#include "tests/support/AnalyticsRecorder.h"

namespace {

using Quenthal::ExponeaManager;
using Quenthal::Testing::AnalyticsEventCase;
using Quenthal::Testing::AnalyticsEventContext;
using Quenthal::Testing::AnalyticsRecorder;

// The order of the groups and of their rows fixes each row's index, which ends up in its test
// name.
std::vector<AnalyticsEventCase> AllCases() {
  std::vector<AnalyticsEventCase> all;
  for (auto group : {Quenthal::Testing::FightEventCases, Quenthal::Testing::EconomyEventCases,
                     Quenthal::Testing::ProgressionEventCases})
    for (auto& row : group()) all.push_back(std::move(row));
  return all;
}

// Prints the type next to the value, so a 5 sent in another integer width can be told apart in a
// failure message.
std::string Describe(const PM::PropertyMap& properties) {
  std::string out;
  for (const auto& [key, value] : properties)
    out += "  " + key + " = " + value.ToJson() + " (" + std::string(PM::ToString(value.Type())) + ")\n";
  return out;
}

class AnalyticsEventsTable : public ::testing::TestWithParam<AnalyticsEventCase> {
 protected:
  // Declared before the recorder, so the host is constructed first and destroyed last.
  Engine::TestHost host;
  AnalyticsRecorder recorder;
};

TEST_P(AnalyticsEventsTable, SendsItsEventsWithTheirPropertiesInOrder) {
  const AnalyticsEventCase& row = GetParam();
  auto* root = Engine::GameObject::Create("AnalyticsRow");
  auto* manager = Engine::GameObject::Create("ExponeaManager", root->GetTransform())->AddComponent<ExponeaManager>();
  AnalyticsEventContext context{host, *manager, *root};

  row.call(context);

  const auto& sent = recorder.Events();
  // Must stop the test on a mismatch, since the loop below indexes expected by the size of sent.
  ASSERT_EQ(sent.size(), row.expected.size()) << "events sent: " << ::testing::PrintToString(recorder.Names());
  for (size_t i = 0; i < sent.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i) + " \"" + row.expected[i].name + "\"");
    EXPECT_EQ(sent[i].name, row.expected[i].name);
    EXPECT_TRUE(sent[i].own == row.expected[i].properties)
        << "sent:\n" << Describe(sent[i].own) << "expected:\n" << Describe(row.expected[i].properties);
    // The event's own values go first and win over the customer parameters.
    const auto& merged = sent[i].properties.Entries();
    // Guards the indexing of merged in the next loop.
    ASSERT_GE(merged.size(), sent[i].own.Size());
    for (size_t k = 0; k < sent[i].own.Size(); ++k) EXPECT_EQ(merged[k], sent[i].own.Entries()[k]) << merged[k].first;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, AnalyticsEventsTable, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<AnalyticsEventCase>& info) {
                           // Test names may hold only letters, digits and underscores. Two names
                           // could become equal after the replacement, and the index keeps them
                           // distinct.
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name + "_" + std::to_string(info.index);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AnalyticsEventsTable);

}  // namespace

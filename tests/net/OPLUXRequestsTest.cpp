// The game server's requests still queued by name, as the client records
// them until it sends them: a failure reaches every listener with the request itself, and a new
// run forgets what the last one queued.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "net/server/OPLUXRequests.h"

namespace {

using OPLUX::ErrorType;
using OPLUX::OPLUXRequest;
using OPLUX::OPLUXRequests;

TEST(OPLUXRequests, AFailureReachesItsListenersWithTheRequestAndANewRunForgetsTheQueue) {
  int answered = 0;
  auto first = OPLUXRequests::ReportZuliScore([&] { ++answered; }, "open", 4, "", "", 1);
  auto second = OPLUXRequests::ReportZuliScore(nullptr, "open", 5, "", "", 1);
  ASSERT_EQ(OPLUXRequests::queuedReportZuliScore.size(), 2u);
  EXPECT_EQ(OPLUXRequests::queuedReportZuliScore[0], first) << "oldest first";

  std::vector<std::string> failures;
  first->RequestFailed += [&](ErrorType type, const std::string& message, const OPLUXRequest& request) {
    failures.push_back(std::to_string(static_cast<int>(type)) + " " + message + (&request == first.get() ? " first" : ""));
  };
  second->Fail(ErrorType::OPLUX, "340");
  EXPECT_TRUE(failures.empty()) << "another request's failure";
  first->Fail(ErrorType::Timeout, "late");
  EXPECT_EQ(failures, std::vector<std::string>{"0 late first"});
  first->callback();
  EXPECT_EQ(answered, 1);

  Engine::RunWideState::Reset();
  EXPECT_TRUE(OPLUXRequests::queuedReportZuliScore.empty());
}

}  // namespace

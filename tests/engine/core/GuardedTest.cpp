/*
 * Runs work that returns, throws a standard exception or throws an int through Guarded, and checks
 * its answer and the one line logged for each failure.
 */
#include "engine/core/Guarded.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(GuardedTest, ContainsAFailureAndNamesWhereItHappened) {
  struct Case {
    std::function<void()> work;
    bool finished;
    std::vector<std::string> logged;
  };
  const std::vector<Case> cases = {
      {[] {}, true, {}},
      {[] { throw std::runtime_error("boom"); }, false, {"physics callback: boom"}},
      {[] { throw 42; }, false, {"physics callback: non-standard exception"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    auto previous = Debug::SetSink([&](LogType type, std::string_view text) {
      EXPECT_EQ(type, LogType::Exception);
      lines.emplace_back(text);
    });
    const bool finished = Guarded("physics callback", c.work);
    // The sink refers to this round's lines, so it must be replaced before they go out of scope.
    Debug::SetSink(std::move(previous));
    EXPECT_EQ(finished, c.finished);
    EXPECT_EQ(lines, c.logged);
  }
}

}  // namespace
}  // namespace Engine

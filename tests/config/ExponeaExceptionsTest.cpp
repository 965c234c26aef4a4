/*
 * Checks how logged exceptions become "exception" events and how repeats are limited. Reports
 * arrive either by a direct call to LogException or through the engine's log, and are counted per
 * message until ClearExceptionsHistory() starts the count anew. That history is static, so the
 * fixture clears it before and after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "config/analytics/ExponeaManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "tests/support/AnalyticsRecorder.h"

namespace {

using PM::PropertyValue;
using Quenthal::ExponeaManager;

class ExponeaExceptionsTest : public ::testing::Test {
 protected:
  ExponeaExceptionsTest() {
    ExponeaManager::ClearExceptionsHistory();
    Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
  }
  ~ExponeaExceptionsTest() override { ExponeaManager::ClearExceptionsHistory(); }

  // Counts by message alone, looking at the event's own properties rather than the common
  // attributes sent along with it.
  size_t Reports(const std::string& message) const {
    size_t count = 0;
    for (const auto* event : recorder.Named("exception"))
      if (*event->own.Find("message") == PropertyValue(message)) ++count;
    return count;
  }

  Engine::TestHost host;
  Quenthal::Testing::AnalyticsRecorder recorder;
};

TEST_F(ExponeaExceptionsTest, AMessageIsReportedFiveTimesBetweenFightStarts) {
  // Six calls against a limit of five: the sixth is dropped. Another message has its own count and
  // is not held back.
  for (int i = 0; i < 6; ++i) ExponeaManager::LogException("NullReference", "at Fight.Update");
  EXPECT_EQ(Reports("NullReference"), 5u);
  ExponeaManager::LogException("IndexOutOfRange", "at Shop.Open");
  EXPECT_EQ(Reports("IndexOutOfRange"), 1u);

  // A fight start gives every message its five reports again.
  ExponeaManager::ClearExceptionsHistory();
  for (int i = 0; i < 6; ++i) ExponeaManager::LogException("NullReference", "at Fight.Update");
  // The recorder is not cleared between the rounds, so this is five from before plus five new
  // ones.
  EXPECT_EQ(Reports("NullReference"), 10u);

  const auto* last = recorder.Last("exception");
  ASSERT_NE(last, nullptr);
  // Without a scene manager the scenes are null.
  EXPECT_EQ(last->own.ToCompactJson(),
            R"({"message":"NullReference","current_scene":null,"previous_scene":null,"stacktrace":"at Fight.Update"})");
}

TEST_F(ExponeaExceptionsTest, OnlyExceptionsThatReachTheLogAreReported) {
  Engine::Debug::LogWarning("a warning");
  Engine::Debug::LogError("an error");
  // Warnings and errors share the log with exceptions but must not produce events.
  EXPECT_TRUE(recorder.Events().empty());
  Engine::Debug::LogException(std::make_exception_ptr(std::runtime_error("bad index")), "routine");
  ASSERT_EQ(recorder.Events().size(), 1u);
  EXPECT_EQ(*recorder.Events()[0].own.Find("message"), PropertyValue("bad index"));
  EXPECT_EQ(*recorder.Events()[0].own.Find("stacktrace"), PropertyValue("routine"));

  // A second component does not make one exception count twice.
  Engine::GameObject::Create("Another")->AddComponent<ExponeaManager>();
  Engine::Debug::LogException(std::make_exception_ptr(std::runtime_error("other")), "routine");
  EXPECT_EQ(Reports("other"), 1u);
}

}  // namespace

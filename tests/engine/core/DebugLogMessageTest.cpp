/*
 * Checks that what is logged through Debug reaches the handlers of LogMessageReceived with its
 * text, trace and type. The fixture's handler gathers every call in one list, and the tests
 * compare that list as a whole, so a lost, repeated or reordered line fails. The sink is state
 * shared by all callers of Debug, so a test that sets one puts the previous one back before it
 * ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Debug;
using Engine::LogType;
using Line = std::tuple<std::string, std::string, LogType>;

class DebugLogMessageTest : public ::testing::Test {
 protected:
  DebugLogMessageTest() { Debug::LogMessageReceived().Add(handler); }
  ~DebugLogMessageTest() override { Debug::LogMessageReceived().Remove(handler); }

  Engine::TestHost host;
  std::vector<Line> lines;
  // The lambda holds the fixture's address, so it has to be off the event before the fixture is
  // gone; the destructor body sees to that, as it runs before the members are destroyed.
  Debug::LogMessageEvent::Handler handler = [this](const std::string& message, const std::string& trace,
                                                   LogType type) { lines.emplace_back(message, trace, type); };
};

TEST_F(DebugLogMessageTest, EveryLineIsRaisedOnceWithItsType) {
  // A sink that hands the line on to the console past Write (as the
  // framework's logger does) must not make it count twice.
  int written = 0;
  auto previous = Debug::SetSink([&](LogType type, std::string_view message) {
    ++written;
    Debug::NotifyLogMessage(type, message);
  });
  Debug::Log("one");
  Debug::LogWarning("two");
  Debug::LogError("three");
  Debug::NotifyLogMessage(LogType::Info, "from the framework");
  Debug::SetSink(std::move(previous));
  EXPECT_EQ(lines, (std::vector<Line>{{"one", "", LogType::Info},
                                      {"two", "", LogType::Warning},
                                      {"three", "", LogType::Error},
                                      {"from the framework", "", LogType::Info}}));
  // Four lines were raised but the sink saw three: the last went straight to NotifyLogMessage,
  // which does not pass through the sink.
  EXPECT_EQ(written, 3);
}

// A plain function can capture nothing, so its lines live in a static that outlasts the test; the
// test clears it first, or a repeated run would find the old lines.
std::vector<std::string>& PlainSinkLines() {
  static std::vector<std::string> written;
  return written;
}
void PlainSink(LogType type, std::string_view message) {
  PlainSinkLines().emplace_back(message);
  Debug::NotifyLogMessage(type, message);
}

// A sink that is a plain function, as the framework's is, behaves as any
// other, and the sink set after it takes every later line.
TEST_F(DebugLogMessageTest, APlainFunctionSinkIsUsedUntilItIsReplaced) {
  PlainSinkLines().clear();
  auto previous = Debug::SetSink(&PlainSink);
  Debug::Log("to the function");
  std::vector<std::string> second;
  // The returned sink is dropped here because it is just PlainSink; the one to restore at the end
  // is already held in previous.
  Debug::SetSink([&](LogType, std::string_view message) { second.emplace_back(message); });
  Debug::LogWarning("to the second sink");
  Debug::SetSink(&PlainSink);
  Debug::LogError("back to the function");
  Debug::SetSink(std::move(previous));
  EXPECT_EQ(PlainSinkLines(), (std::vector<std::string>{"to the function", "back to the function"}));
  EXPECT_EQ(second, (std::vector<std::string>{"to the second sink"}));
  // The second sink never calls NotifyLogMessage, yet its line is here: the event is raised
  // whether or not the sink hands the line on.
  EXPECT_EQ(lines, (std::vector<Line>{{"to the function", "", LogType::Info},
                                      {"to the second sink", "", LogType::Warning},
                                      {"back to the function", "", LogType::Error}}));
}

TEST_F(DebugLogMessageTest, AnExceptionCarriesItsTextAndWhereItWasCaughtAsTheTrace) {
  Quenthal::Testing::LogCapture logs;
  Debug::LogException(std::make_exception_ptr(std::runtime_error("index out of range")), "routine");
  EXPECT_EQ(lines, (std::vector<Line>{{"index out of range", "routine", LogType::Exception}}));
  // The event gets text and place apart, while the log joins them as "place: text".
  EXPECT_TRUE(logs.Contains("routine: index out of range"));
}

TEST_F(DebugLogMessageTest, LinesOfOtherThreadsAreRaisedOnTheMainThreadNextFrame) {
  Quenthal::Testing::LogCapture logs;
  std::thread::id raisedOn;
  Debug::LogMessageEvent::Handler where = [&](const std::string&, const std::string&, LogType) {
    raisedOn = std::this_thread::get_id();
  };
  Debug::LogMessageReceived().Add(where);
  std::thread worker([] { Debug::LogError("from a worker"); });
  worker.join();
  // The worker has been joined, so its line is surely logged by now; the empty list shows that it
  // waits for the frame step, not that the thread was slow.
  EXPECT_TRUE(lines.empty());
  host.Step();
  EXPECT_EQ(lines, (std::vector<Line>{{"from a worker", "", LogType::Error}}));
  EXPECT_EQ(raisedOn, std::this_thread::get_id());
  Debug::LogMessageReceived().Remove(where);
}

}  // namespace

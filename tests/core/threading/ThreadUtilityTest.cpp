/*
 * Checks how work reaches the main thread through a queue and how worker threads report the
 * outcome of their target. The recorded main thread, the queue and the console sink belong to the
 * process, so what one test leaves behind can be seen by the next, and some tests allow for either
 * state. ConsoleCapture turns console lines into values to compare. Some tests drain the queue by
 * hand, while others install the dispatcher in a test host and step its frames. The final test
 * uses the same capture for named time measurements.
 */
#include "core/threading/ThreadUtility.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/utility/SystemExceptions.h"
#include "engine/core/Debug.h"
#include "engine/testing/TestHost.h"

namespace Orvandel::Utility {
namespace {

// Collects the engine console's lines (where the built-in log output writes).
class ConsoleCapture {
 public:
  // Swaps in a sink that refers to this object and keeps the former one for the destructor.
  // Messages may come from worker threads, hence the lock, and each is copied because a
  // string_view does not own its text.
  ConsoleCapture() {
    previous_ = Engine::Debug::SetSink([this](Engine::LogType type, std::string_view m) {
      std::lock_guard lock(mutex_);
      lines_.push_back({type, std::string(m)});
    });
  }
  // Ends the sink's use of this object. Overlapping captures must be destroyed in reverse order,
  // or a sink pointing at a dead capture would be put back.
  ~ConsoleCapture() { Engine::Debug::SetSink(std::move(previous_)); }
  std::vector<std::string> Lines(Engine::LogType type) {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& [t, m] : lines_)
      if (t == type) out.push_back(m);
    return out;
  }

 private:
  std::mutex mutex_;
  std::vector<std::pair<Engine::LogType, std::string>> lines_;
  Engine::Debug::Sink previous_;
};

TEST(ThreadUtilityTest, BeforeTheMainThreadIsKnownEverythingIsQueued) {
  // The state needed here exists only until something records the main thread, so the result
  // depends on test order and the test skips when it comes too late.
  if (ThreadUtility::IsMainThread()) GTEST_SKIP() << "the main thread was recorded earlier in this process";
  int ran = 0;
  ThreadUtility::ExecuteOnMainThread([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  ThreadUtility::InvokeAwaitingCallbacks();
  EXPECT_EQ(ran, 1);
}

TEST(ThreadUtilityTest, OnTheMainThreadWorkRunsAtOnceAndWarnsUntilDispatched) {
  ConsoleCapture console;
  ThreadUtility::SetMainThreadId();
  int ran = 0;
  ThreadUtility::ExecuteOnMainThread([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  if (!ThreadUtility::WasDispatched()) {
    EXPECT_EQ(console.Lines(Engine::LogType::Warning).size(), 1u);
    ThreadUtility::ExecuteOnMainThread([&] { ++ran; });
    EXPECT_EQ(console.Lines(Engine::LogType::Warning).size(), 2u) << "once per call";
  }
  ThreadUtility::InvokeAwaitingCallbacks();
  ThreadUtility::ExecuteOnMainThread([&] { ++ran; });
  // Without an earlier dispatch ran goes 1, 2, 3; with one, the second call is skipped and it ends
  // at 2, so only the lower bound is fixed.
  EXPECT_GE(ran, 2);
  ThreadUtility::ExecuteOnMainThread(nullptr);  // nothing to run
}

TEST(ThreadUtilityTest, ThreeThreadsHandingOverWhileTheFramesRun) {
  Engine::TestHost host;
  ThreadUtility::Install(host.GetRuntime());
  const auto mainId = std::this_thread::get_id();
  constexpr int kThreads = 3;
  constexpr int kPerThread = 10000;
  // One list per worker, because order is promised only within a thread; work from different
  // threads may interleave freely.
  std::vector<std::vector<int>> seen(kThreads);
  // Atomic because it counts just those runs that would happen on a wrong thread. ran and seen
  // stay plain, as they are meant to be touched by the main thread alone.
  std::atomic<int> offMain{0};
  int ran = 0;

  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        // t and i are copied because the callback may run after the loop has moved on, while
        // everything captured by reference lives until the end of the test.
        ThreadUtility::ExecuteOnMainThread([&, t, i] {
          if (std::this_thread::get_id() != mainId || !ThreadUtility::IsMainThread()) ++offMain;
          seen[t].push_back(i);
          ++ran;
        });
      }
    });
  }
  // Frames run before the joins, so the queue can be drained while workers are still adding to it.
  // The goal is 3 * 10000 = 30000 runs.
  EXPECT_TRUE(host.RunUntil([&] { return ran == kThreads * kPerThread; }, 1000000));
  for (auto& w : workers) w.join();
  // One more frame gives any callback wrongly left in the queue the chance to run again and push
  // the count past 30000.
  host.Step();
  EXPECT_EQ(ran, kThreads * kPerThread) << "nothing ran twice";
  EXPECT_EQ(offMain.load(), 0);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread));
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

TEST(ThreadUtilityTest, QueuedWorkRunsInOrderAndWorkQueuedDuringADispatchWaits) {
  ThreadUtility::SetMainThreadId();
  std::vector<int> order;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) ThreadUtility::ExecuteOnMainThread([&, i] { order.push_back(i); });
  });
  // Joining here puts 0, 1 and 2 in the queue ahead of the callback added next, which makes the
  // expected order certain.
  worker.join();
  ThreadUtility::AddAwaitingCallback([&] {
    // Handed over from the main thread inside a dispatch: runs at once.
    ThreadUtility::ExecuteOnMainThread([&] { order.push_back(10); });
    // Queued during the dispatch: waits for the next one.
    std::thread([&] { ThreadUtility::ExecuteOnMainThread([&] { order.push_back(20); }); }).join();
  });
  ThreadUtility::InvokeAwaitingCallbacks();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 10}));
  ThreadUtility::InvokeAwaitingCallbacks();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 10, 20}));
}

TEST(ThreadUtilityTest, AFailingCallbackIsLoggedAndTheBatchGoesOn) {
  ConsoleCapture console;
  ThreadUtility::SetMainThreadId();
  int ran = 0;
  // The failing callback is queued first, so ran can reach 1 only if the batch carries on past it.
  ThreadUtility::AddAwaitingCallback([] { throw std::runtime_error("broken"); });
  ThreadUtility::AddAwaitingCallback([&] { ++ran; });
  EXPECT_NO_THROW(ThreadUtility::InvokeAwaitingCallbacks());
  EXPECT_EQ(ran, 1);
  ASSERT_EQ(console.Lines(Engine::LogType::Exception).size(), 1u);
  EXPECT_NE(console.Lines(Engine::LogType::Exception)[0].find("broken"), std::string::npos);
}

TEST(ThreadUtilityTest, TheDispatcherRunsAfterTheFramesUpdates) {
  struct Probe : Engine::Behaviour {
    std::vector<std::string>* log;
    void Update() override { log->push_back("update"); }
  };
  Engine::TestHost host;
  ThreadUtility::Install(host.GetRuntime());
  ThreadUtility::Install(host.GetRuntime());  // once per runtime
  std::vector<std::string> log;
  auto* object = Engine::GameObject::Create("probe");
  object->AddComponent<Probe>()->log = &log;
  // The first step gets the probe going; its entries are cleared so that the log holds a single
  // frame.
  host.Step();
  log.clear();
  // Joined before the step, so the work is already waiting when the frame begins and must still
  // come after the update.
  std::thread([&] { ThreadUtility::ExecuteOnMainThread([&] { log.push_back("work"); }); }).join();
  host.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"update", "work"}));
}

TEST(ThreadUtilityTest, WorkerThreadsLogStartAndResultAndCallBackOnTheWorker) {
  struct Case {
    std::string name;
    ThreadUtility::Callback target;
    std::string result;
    size_t errors;
  };
  const Case cases[] = {
      {"ok", [] {}, "Success", 0},
      {"throws", [] { throw std::runtime_error("bad"); }, "Unexpected error", 1},
  };
  for (const auto& c : cases) {
    ConsoleCapture console;
    std::thread::id callbackThread;
    auto worker = ThreadUtility::RunMethodInThread(c.target, [&] { callbackThread = std::this_thread::get_id(); },
                                                   c.name);
    const auto workerId = worker.Id();
    worker.Join();
    // The worker writes callbackThread and the test reads it after Join, which orders the two. The
    // callback is expected after a throwing target as well.
    EXPECT_EQ(callbackThread, workerId) << c.name;
    const auto infos = console.Lines(Engine::LogType::Info);
    ASSERT_EQ(infos.size(), 2u) << c.name;
    EXPECT_EQ(infos[0], "[Thread / " + c.name + "] Started");
    EXPECT_EQ(infos[1], "[Thread / " + c.name + "] Result: " + c.result);
    const auto errors = console.Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), c.errors) << c.name;
    if (c.errors) {
      EXPECT_EQ(errors[0], "Exception while executing thread:\nbad");
    }
  }
}

TEST(ThreadUtilityTest, MissingTargetAndAsyncOutcomes) {
  {
    ConsoleCapture console;
    bool called = false;
    // With no target there is nothing to call back about: one error is logged and the callback is
    // left out, unlike for a target that throws.
    ThreadUtility::RunMethodInThread(nullptr, [&] { called = true; }, "none").Join();
    EXPECT_FALSE(called);
    EXPECT_EQ(console.Lines(Engine::LogType::Error), std::vector<std::string>{"Target method passed to the thread is null"});
  }
  struct Case {
    std::function<std::future<void>()> target;
    std::string result;
    size_t errors;
  };
  // std::async stores an exception in the future, so the failure surfaces when the future is read,
  // not when the target is called. Cancellation has its own result text and logs no error, while
  // other exceptions log one.
  const Case cases[] = {
      {[] { return std::async(std::launch::async, [] {}); }, "Success", 0},
      {[] { return std::async(std::launch::async, [] { throw TaskCanceledException(); }); }, "Async task cancelled.", 0},
      {[] { return std::async(std::launch::async, [] { throw std::runtime_error("x"); }); }, "Unexpected error", 1},
  };
  for (const auto& c : cases) {
    ConsoleCapture console;
    bool called = false;
    ThreadUtility::RunMethodInThreadAsync(c.target, [&] { called = true; }, "task").Join();
    EXPECT_TRUE(called);
    EXPECT_EQ(console.Lines(Engine::LogType::Info).back(), "[Thread / task] Result: " + c.result);
    EXPECT_EQ(console.Lines(Engine::LogType::Error).size(), c.errors);
  }
}

}  // namespace
}  // namespace Orvandel::Utility

#include "core/platform/Performance.h"

namespace Orvandel::Diagnostics {
namespace {

TEST(PerformanceTest, MeasuresNamedDurationsOnce) {
  Utility::ConsoleCapture console;
  Performance::EndExecution("load");
  Performance::StartExecution("load");
  Performance::StartExecution("load");
  Performance::EndExecution("load");
  const auto lines = console.Lines(Engine::LogType::Info);
  // Four calls give three lines: the early end and the repeated start are each reported as
  // ignored, the first start is silent, and the last end reports the time.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "The key load already not being currently measured. ignoring");
  EXPECT_EQ(lines[1], "The key load already is measured. ignoring");
  EXPECT_TRUE(lines[2].starts_with("Execution of load ended. Measured time: ")) << lines[2];
  EXPECT_NE(lines[2].find(" 60FPS frames"), std::string::npos);
}

}  // namespace
}  // namespace Orvandel::Diagnostics

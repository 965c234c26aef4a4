/*
 * Checks how a Worker queues, tidies, runs and drops tasks. NamedTask writes what happens to it
 * into a journal shared with the fixture, and Run ticks the tasks made so far before it steps the
 * host, so a task finishes after a chosen number of frames. The worker's routine runs on a
 * separate owner object. Most expectations compare the journal, which shows both which tasks ran
 * and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/worker/Worker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"

namespace {

using Orvandel::Worker::Task;

// A task named by its action and target ("open shop"); "close" undoes
// "open" of the same target. It finishes after a given number of frames.
class NamedTask : public Task {
 public:
  NamedTask(std::vector<std::string>& journal, std::string action, std::string target, int frames = 1,
            bool valid = true)
      : journal_(journal), action_(std::move(action)), target_(std::move(target)), frames_(frames), valid_(valid) {}

  void Execute() override {
    Task::Execute();
    journal_.push_back(action_ + " " + target_);
    // A task of 0 frames is finished before Execute returns and needs no Tick.
    if (frames_ == 0) Success();
  }
  void Abort() override {
    Task::Abort();
    journal_.push_back("abort " + action_ + " " + target_);
  }
  bool IsValidTask() override { return valid_; }
  // Works in one direction only: closing a target cancels its opening, but opening never cancels a
  // close. A task of another type gives a null cast and so false.
  bool WouldCancel(const Task& task) const override {
    auto* other = dynamic_cast<const NamedTask*>(&task);
    return other && other->target_ == target_ && action_ == "close" && other->action_ == "open";
  }
  // Compares action and target only, so two separate objects with different frame counts can still
  // be the same work.
  bool IsTheSameAs(const Task& task) const override {
    auto* other = dynamic_cast<const NamedTask*>(&task);
    return other && other->target_ == target_ && other->action_ == action_;
  }
  // Called by the test each frame while running.
  void Tick() {
    // The state is tested first, so a waiting task loses no frames. With 2 frames, the first Tick
    // leaves 1 and the second finishes the task.
    if (CurrentState() == State::Running && --frames_ <= 0) Success();
  }

 private:
  std::vector<std::string>& journal_;
  std::string action_, target_;
  int frames_;
  bool valid_;
};

struct RoutineOwner : Engine::Behaviour {};

class WorkerTest : public ::testing::Test {
 protected:
  using Worker = Orvandel::Worker::Worker<NamedTask>;

  std::shared_ptr<NamedTask> Make(const std::string& action, const std::string& target, int frames = 1,
                                  bool valid = true) {
    auto task = std::make_shared<NamedTask>(journal, action, target, frames, valid);
    // Kept here so that Run can tick the task, and so that it stays alive after the worker has let
    // go of it.
    made.push_back(task);
    return task;
  }
  // Steps frames, ticking every running task first.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Ticking comes before the step, so the worker can notice a finished task within the same
      // frame.
      for (auto& t : made) t->Tick();
      host.Step();
    }
  }

  Engine::TestHost host;
  // Initialised after host because members are set up in the order they are declared.
  RoutineOwner* owner = Engine::GameObject::Create("worker")->AddComponent<RoutineOwner>();
  std::unique_ptr<Worker> worker =
      std::make_unique<Worker>([this](Engine::Routine r) { owner->StartRoutine(std::move(r)); });
  std::vector<std::string> journal;
  std::vector<std::shared_ptr<NamedTask>> made;
};

TEST_F(WorkerTest, QueuedTasksRunOneAfterAnother) {
  auto a = Make("open", "shop", 2);
  auto b = Make("open", "mail", 1);
  EXPECT_TRUE(worker->RegisterTask(a));
  EXPECT_TRUE(worker->RegisterTask(b));
  EXPECT_EQ(worker->CurrentTask(), a);
  // The first task starts within RegisterTask, before any frame has been stepped, while the second
  // waits.
  EXPECT_EQ(journal, (std::vector<std::string>{"open shop"}));
  Run(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"open shop"}));
  // The next tick finishes the first task; the remaining frames let mail start, use its single
  // frame and leave the worker idle.
  Run(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"open shop", "open mail"}));
  EXPECT_TRUE(a->IsFinished());
  EXPECT_TRUE(b->IsFinished());
  EXPECT_EQ(worker->CurrentTask(), nullptr);
  EXPECT_FALSE(worker->IsRunning());
  // A later registration starts a new pass.
  EXPECT_TRUE(worker->RegisterTask(Make("open", "clan", 0)));
  Run(2);
  EXPECT_EQ(journal.back(), "open clan");
}

TEST_F(WorkerTest, TidyingTheQueueWhileLocked) {
  // queued is registered in order under the lock, and ran is what the journal must show after the
  // unlock.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> queued;
    std::vector<std::string> ran;
  } cases[] = {
      // The task between two copies is still wanted.
      {"repeat keeps what lies between", {{"open", "A"}, {"open", "B"}, {"open", "A"}}, {"open B", "open A"}},
      {"undo drops both", {{"open", "shop"}, {"close", "shop"}}, {}},
      {"undo of another target stays", {{"open", "shop"}, {"close", "mail"}}, {"open shop", "close mail"}},
      {"undo then repeat",
       {{"open", "A"}, {"close", "A"}, {"open", "B"}, {"open", "C"}, {"open", "B"}},
       {"open C", "open B"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    // Without the lock the first task would start at once and never meet the later ones in the
    // queue.
    worker->Lock();
    // Registration succeeds even for a task that is dropped again. In the last case close A
    // removes open A, and the second open B replaces the first, which leaves C and then B.
    for (const auto& [action, target] : c.queued) EXPECT_TRUE(worker->RegisterTask(Make(action, target, 0)));
    Run(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(worker->LockDepth(), 1);
    worker->Unlock();
    Run(10);
    EXPECT_EQ(journal, c.ran);
    EXPECT_TRUE(worker->Tasks().empty());
  }
}

TEST_F(WorkerTest, RefusedAndInvalidTasks) {
  Quenthal::Testing::LogCapture logs;
  auto running = Make("open", "shop", 3);
  ASSERT_TRUE(worker->RegisterTask(running));
  // The same work as the running task, with nothing queued: refused quietly.
  EXPECT_FALSE(worker->RegisterTask(Make("open", "shop")));
  EXPECT_TRUE(logs.Lines().empty() || !logs.Contains("Task already registered!"));
  auto queued = Make("open", "mail", 0);
  EXPECT_TRUE(worker->RegisterTask(queued));
  // The very same object is already queued, which is refused with a message. A different object
  // for the same work would be accepted and replace the earlier one, as in the test above.
  EXPECT_FALSE(worker->RegisterTask(queued));
  EXPECT_TRUE(logs.Contains("Task already registered!"));
  auto invalid = Make("open", "clan", 0, false);
  // Validity does not matter on registration. When its turn comes the task is aborted instead of
  // executed.
  EXPECT_TRUE(worker->RegisterTask(invalid));
  Run(10);
  EXPECT_EQ(journal, (std::vector<std::string>{"open shop", "open mail", "abort open clan"}));
  EXPECT_EQ(invalid->CurrentState(), Task::State::Aborted);
}

TEST_F(WorkerTest, RemovingAndClearingQueuedTasks) {
  // Locks are counted: after two locks, the first unlock leaves the worker locked and D waiting.
  worker->Lock();
  worker->Lock();
  worker->RegisterTask(Make("open", "A", 0));
  worker->RegisterTask(Make("open", "B", 0));
  worker->RegisterTask(Make("close", "C", 0));
  worker->RemoveTask([](const std::shared_ptr<NamedTask>&) { return true; });
  EXPECT_TRUE(worker->Tasks().empty());
  worker->RegisterTask(Make("open", "D", 0));
  worker->Unlock();
  Run(2);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(worker->IsLocked());
  worker->Unlock();
  Run(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"open D"}));
  worker->Lock();
  worker->RegisterTask(Make("open", "E", 0));
  // Clearing under the lock removes E before it can start, so the journal stays as it was.
  worker->ClearTasks();
  worker->Unlock();
  Run(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"open D"}));
}

TEST_F(WorkerTest, AWorkerGoneWhileItsTaskRunsStopsQuietly) {
  ASSERT_TRUE(worker->RegisterTask(Make("open", "shop", 5)));
  worker->RegisterTask(Make("open", "mail", 0));
  // The routine was handed to owner, which lives on, so it is still stepped after the worker is
  // gone. Eight frames let shop finish, and mail must still not start.
  worker.reset();
  Run(8);
  EXPECT_EQ(journal, (std::vector<std::string>{"open shop"}));
}

}  // namespace

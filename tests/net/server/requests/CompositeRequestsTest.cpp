#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestHost.h"
#include "net/server/requests/AsyncRequest.h"
#include "net/server/requests/RequestFunc.h"
#include "net/server/requests/RequestQueue.h"
#include "net/server/requests/RequestSequence.h"
#include "net/server/requests/WebConnection.h"
#include "tests/net/server/requests/ManualRequest.h"

namespace Quenthal::Testing {
namespace {

using OPLUX::AsyncRequest;
using OPLUX::ErrorType;
using OPLUX::Request;
using OPLUX::RequestFunc;
using OPLUX::RequestQueue;
using OPLUX::RequestSequence;

// What one untyped request reported.
struct Outcome {
  int succeeded = 0, failed = 0, canceled = 0;
  explicit Outcome(Request<>& request) {
    request.RequestSucceeded += Engine::Delegate<void()>([this] { ++succeeded; });
    request.RequestFailed += Engine::Delegate<void()>([this] { ++failed; });
    request.Canceled += Engine::Delegate<void()>([this] { ++canceled; });
  }
};

TEST(CompositeRequestsTest, ARequestCancelledWhileWaitingIsSkippedUnsent) {
  RequestQueue queue;
  auto head = MakeManual(), cancelled = MakeManual(), last = MakeManual();
  queue.Add(head);
  queue.Add(cancelled);
  queue.Add(last);
  cancelled->Cancel();
  head->Succeed();
  EXPECT_FALSE(cancelled->Sent());
  EXPECT_TRUE(last->Sent());
  EXPECT_EQ(queue.Count(), 1);
}

TEST(CompositeRequestsTest, ASequenceStopsAtItsFirstFailureAndSucceedsOnlyWithItsLastStep) {
  const struct {
    const char* name;
    int failingStep;  // -1: none fails
    int sentSteps;
    bool succeeds;
  } cases[] = {
      {"all succeed", -1, 3, true},
      {"the second fails", 1, 2, false},
      {"the first fails", 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::shared_ptr<ManualRequest>> steps = {MakeManual(), MakeManual(), MakeManual()};
    auto sequence = std::make_shared<RequestSequence>(std::vector<std::shared_ptr<Request<>>>(steps.begin(), steps.end()));
    Outcome outcome(*sequence);
    RequestQueue queue;
    queue.Add(sequence);
    auto next = MakeManual();
    queue.Add(next);
    for (int i = 0; i < 3 && steps[static_cast<size_t>(i)]->Sent(); ++i) {
      if (i == c.failingStep)
        steps[static_cast<size_t>(i)]->Fail();
      else
        steps[static_cast<size_t>(i)]->Succeed();
    }
    int sent = 0;
    for (const auto& step : steps) sent += step->sends;
    EXPECT_EQ(sent, c.sentSteps);
    EXPECT_EQ(outcome.succeeded, c.succeeds ? 1 : 0);
    EXPECT_EQ(outcome.failed, c.succeeds ? 0 : 1);
    EXPECT_TRUE(next->Sent()) << "the sequence's outcome ends its turn";
  }
}

TEST(CompositeRequestsTest, ACancelledStepCancelsTheSequence) {
  auto first = MakeManual(), second = MakeManual();
  auto sequence = std::make_shared<RequestSequence>(std::vector<std::shared_ptr<Request<>>>{first, second});
  Outcome outcome(*sequence);
  RequestQueue queue;
  queue.Add(sequence);
  auto next = MakeManual();
  queue.Add(next);
  first->Cancel();
  EXPECT_EQ(outcome.canceled, 1);
  EXPECT_TRUE(next->Sent());
  first->Succeed();
  EXPECT_FALSE(second->Sent());
  EXPECT_EQ(outcome.succeeded + outcome.failed, 0);
}

// A wrapped request that is cancelled never reports; its wrapper must end
// its own turn, or the queue waits for ever.
TEST(CompositeRequestsTest, AnInnerRequestCancelledAnyTimeCancelsItsWrapperAndTheQueueMovesOn) {
  const struct {
    const char* name;
    bool inSequence;
  } cases[] = {
      {"a sequence step cancelled before its turn", true},
      {"a request a factory built, cancelled in flight", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto first = MakeManual(), inner = MakeManual();
    std::shared_ptr<Request<>> wrapper;
    if (c.inSequence)
      wrapper = std::make_shared<RequestSequence>(std::vector<std::shared_ptr<Request<>>>{first, inner});
    else
      wrapper = std::make_shared<RequestFunc>([&] { return inner; });
    Outcome outcome(*wrapper);
    RequestQueue queue;
    queue.Add(wrapper);
    auto next = MakeManual();
    queue.Add(next);
    if (c.inSequence) {
      inner->Cancel();
      first->Succeed();
      EXPECT_FALSE(inner->Sent()) << "a cancelled step is not sent";
    } else {
      ASSERT_TRUE(inner->Sent());
      inner->Cancel();
    }
    EXPECT_EQ(outcome.canceled, 1);
    EXPECT_TRUE(next->Sent());
    inner->Succeed();
    EXPECT_EQ(outcome.succeeded + outcome.failed, 0);
  }
}

TEST(CompositeRequestsTest, NothingToSendFailsAtOnce) {
  const struct {
    const char* name;
    std::shared_ptr<Request<>> request;
  } cases[] = {
      {"an empty sequence", std::make_shared<RequestSequence>(std::vector<std::shared_ptr<Request<>>>{})},
      {"a factory that builds none", std::make_shared<RequestFunc>([] { return std::shared_ptr<Request<>>(); })},
      {"no factory", std::make_shared<RequestFunc>(RequestFunc::Factory())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome outcome(*c.request);
    bool completed = true;
    c.request->Send([&](bool ok) { completed = ok; });
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_FALSE(completed);
  }
}

TEST(CompositeRequestsTest, AFactoryBuildsItsRequestOnlyWhenItsTurnComes) {
  RequestQueue queue;
  auto head = MakeManual();
  std::shared_ptr<ManualRequest> built;
  queue.Add(head);
  queue.Add(RequestFunc::Factory([&] {
    built = MakeManual();
    return built;
  }));
  EXPECT_EQ(built, nullptr);
  head->Succeed();
  ASSERT_NE(built, nullptr);
  EXPECT_TRUE(built->Sent());
  built->Succeed();
  EXPECT_TRUE(queue.IsEmpty());
}

TEST(CompositeRequestsTest, AnOutsideCallSilentForTenSecondsIsCancelledAndTheQueueMovesOn) {
  Engine::TestHost host;
  RequestQueue queue;
  AsyncRequest<std::string>::Handler report;
  int typed = 0;
  auto call = std::make_shared<AsyncRequest<std::string>>(
      [&](AsyncRequest<std::string>::Handler handler) { report = std::move(handler); },
      Engine::Delegate<void(const std::string&)>([&](const std::string&) { ++typed; }));
  EXPECT_EQ(call->ToString(), "FB Request");
  Outcome outcome(*call);
  auto next = MakeManual();
  queue.Add(call);
  queue.Add(next);
  ASSERT_TRUE(report);

  host.StepSeconds(9.5);
  EXPECT_EQ(outcome.canceled, 0);
  EXPECT_FALSE(next->Sent());
  host.StepSeconds(1);
  EXPECT_EQ(outcome.canceled, 1);
  EXPECT_TRUE(next->Sent());

  report(true, "late", ErrorType::Timeout, "");
  EXPECT_EQ(typed, 0) << "a report after the watchdog is dropped";
  EXPECT_EQ(outcome.succeeded, 0);
}

TEST(CompositeRequestsTest, AnOutsideCallThatAnswersInTimeIsNotCancelled) {
  Engine::TestHost host;
  std::string received;
  auto call = std::make_shared<AsyncRequest<std::string>>(
      [](AsyncRequest<std::string>::Handler handler) { handler(true, "friends", ErrorType::Timeout, ""); },
      Engine::Delegate<void(const std::string&)>([&](const std::string& text) { received = text; }));
  Outcome outcome(*call);
  call->Send();
  host.StepSeconds(12);
  EXPECT_EQ(received, "friends");
  EXPECT_EQ(outcome.succeeded, 1);
  EXPECT_EQ(outcome.canceled, 0);
}

}  // namespace
}  // namespace Quenthal::Testing

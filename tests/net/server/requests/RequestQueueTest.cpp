#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/net/HttpForm.h"
#include "net/server/requests/RequestQueue.h"
#include "net/server/requests/WWWRequest.h"
#include "tests/net/server/requests/ManualRequest.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

using OPLUX::ErrorType;
using OPLUX::RequestQueue;

struct QueueProbe {
  RequestQueue queue;
  int emptied = 0;
  QueueProbe() { queue.QueueEmptyEvent += Engine::Delegate<void()>([this] { ++emptied; }); }
};

TEST(RequestQueueTest, OnlyTheHeadIsInFlightAndAnyOutcomeHandsTheTurnOn) {
  for (const bool firstSucceeds : {true, false}) {
    SCOPED_TRACE(firstSucceeds ? "first succeeds" : "first fails");
    QueueProbe probe;
    auto first = MakeManual(), second = MakeManual(), third = MakeManual();
    probe.queue.Add(first);
    probe.queue.Add(second);
    probe.queue.Add(third);
    EXPECT_TRUE(first->Sent());
    EXPECT_FALSE(second->Sent());
    EXPECT_FALSE(third->Sent());
    EXPECT_EQ(probe.queue.Count(), 3);

    if (firstSucceeds)
      first->Succeed();
    else
      first->Fail();
    EXPECT_EQ(first->sends, 1) << "a failed request is not sent again";
    EXPECT_TRUE(second->Sent());
    EXPECT_FALSE(third->Sent());

    second->Succeed();
    EXPECT_TRUE(third->Sent());
    EXPECT_EQ(probe.emptied, 0);
    third->Fail();
    EXPECT_EQ(probe.emptied, 1);
    EXPECT_TRUE(probe.queue.IsEmpty());
  }
}

TEST(RequestQueueTest, CancelAllSilencesTheHeadDropsTheWaitingAndAlwaysReportsEmpty) {
  QueueProbe probe;
  probe.queue.CancelAll();
  EXPECT_EQ(probe.emptied, 1) << "even an empty queue reports itself empty";

  auto head = MakeManual(), waiting = MakeManual();
  int headEvents = 0;
  head->RequestSucceeded += Engine::Delegate<void(const int&)>([&](const int&) { ++headEvents; });
  head->Request<>::RequestSucceeded += Engine::Delegate<void()>([&] { ++headEvents; });
  probe.queue.Add(head);
  probe.queue.Add(waiting);
  probe.queue.CancelAll();
  EXPECT_EQ(probe.emptied, 2);
  EXPECT_TRUE(probe.queue.IsEmpty());

  head->Succeed();
  EXPECT_EQ(headEvents, 0) << "the dropped head's reply raises nothing";
  EXPECT_FALSE(waiting->Sent());
  EXPECT_EQ(probe.emptied, 2);

  auto next = MakeManual();
  probe.queue.Add(next);
  EXPECT_TRUE(next->Sent()) << "the queue works again";
}

TEST(RequestQueueTest, ABlockedQueueKeepsWhatIsAddedUnsentUntilCancelAllDropsIt) {
  QueueProbe probe;
  LogCapture log;
  probe.queue.Block();
  auto first = MakeManual(), second = MakeManual();
  probe.queue.Add(first);
  probe.queue.Add(second);
  EXPECT_FALSE(first->Sent());
  EXPECT_EQ(probe.queue.Count(), 2);
  EXPECT_TRUE(log.Contains("request count: 2\naddded request:\nmanual"));

  probe.queue.CancelAll();
  EXPECT_TRUE(probe.queue.IsEmpty());
  auto after = MakeManual();
  probe.queue.Add(after);
  EXPECT_TRUE(after->Sent());
  EXPECT_FALSE(first->Sent());
}

TEST(RequestQueueTest, LoggedRequestsShowTheirAuthAndSessionAsStars) {
  QueueProbe probe;
  LogCapture log;
  const std::string text = "http://server/api/GetUTC\nr=0123456789abcdef\nauth=5f4dcc3b5aa765d61d8327deb882cf99\nsessid=s-42\nAp=app";
  auto request = MakeManual(text);
  probe.queue.Add(request);
  request->Succeed();

  const std::string shown = "http://server/api/GetUTC\nr=0123456789abcdef\nauth=***\nsessid=***\nAp=app";
  EXPECT_TRUE(log.Contains("request count: 1\naddded request:\n" + shown));
  EXPECT_TRUE(log.Contains("sending request:\n" + shown));
  EXPECT_TRUE(log.Contains("request count: 0\nremoved request:\n" + shown));
  EXPECT_FALSE(log.Contains("5f4dcc3b5aa765d61d8327deb882cf99"));
  EXPECT_FALSE(log.Contains("s-42"));
  EXPECT_EQ(request->ToString(), text) << "the request's own text is unchanged";
}

TEST(RequestQueueTest, AThrowingSuccessHandlerIsLoggedAndTheRestStillRuns) {
  QueueProbe probe;
  LogCapture log;
  auto request = MakeManual(), next = MakeManual();
  std::vector<std::string> order;
  request->RequestSucceeded += Engine::Delegate<void(const int&)>([](const int&) -> void {
    throw std::runtime_error("handler broke");
  });
  request->Request<>::RequestSucceeded += Engine::Delegate<void()>([&] { order.push_back("untyped"); });
  probe.queue.Add(request);
  probe.queue.Add(next);
  request->Succeed();
  EXPECT_EQ(order, std::vector<std::string>{"untyped"});
  EXPECT_TRUE(next->Sent()) << "the turn went on";
  EXPECT_TRUE(log.Contains("handler broke"));
}

// The caller's handler comes before the queue's turn-over in the event: one
// that throws must not keep the turn-over from running.
TEST(RequestQueueTest, AThrowingCancelHandlerAddedBeforeTheQueueStillLetsTheTurnGoOn) {
  QueueProbe probe;
  LogCapture log;
  auto request = MakeManual(), next = MakeManual();
  request->Canceled += Engine::Delegate<void()>([]() -> void { throw std::runtime_error("cancel handler broke"); });
  probe.queue.Add(request);
  probe.queue.Add(next);
  request->Cancel();
  EXPECT_TRUE(next->Sent()) << "the turn went on";
  EXPECT_TRUE(log.Contains("cancel handler broke"));
}

TEST(RequestQueueTest, ALateWordFromADroppedHeadLeavesTheNextHeadsTurnAlone) {
  QueueProbe probe;
  auto dropped = MakeManual(), head = MakeManual(), waiting = MakeManual();
  probe.queue.Add(dropped);
  probe.queue.CancelAll();
  probe.queue.Add(head);
  probe.queue.Add(waiting);
  ASSERT_TRUE(head->Sent());

  dropped->Cancel();  // as a watchdog would, after the queue let it go
  dropped->Succeed();
  EXPECT_FALSE(waiting->Sent());
  EXPECT_EQ(probe.queue.Count(), 2);

  head->Succeed();
  EXPECT_TRUE(waiting->Sent());
  EXPECT_EQ(probe.queue.Count(), 1);
}

TEST(RequestQueueTest, ACancelledHeadEndsItsTurn) {
  QueueProbe probe;
  auto head = MakeManual(), next = MakeManual();
  int failed = 0;
  head->Request<>::RequestFailed += Engine::Delegate<void()>([&] { ++failed; });
  probe.queue.Add(head);
  probe.queue.Add(next);
  head->Cancel();
  EXPECT_TRUE(next->Sent());
  head->Fail();
  EXPECT_EQ(failed, 0) << "a cancelled request reports nothing";
}

TEST(RequestQueueTest, OneOutcomeRaisesTypedThenUntypedThenTheCompletion) {
  const struct {
    bool ok;
    std::vector<std::string> expected;
  } cases[] = {
      {true, {"typed success 7", "untyped success", "completion true"}},
      {false, {"typed failure 1 broken", "untyped failure", "completion false"}},
  };
  for (const auto& c : cases) {
    auto request = MakeManual();
    std::vector<std::string> order;
    request->RequestSucceeded +=
        Engine::Delegate<void(const int&)>([&](const int& v) { order.push_back("typed success " + std::to_string(v)); });
    request->RequestFailed += OPLUX::ErrorHandler([&](ErrorType type, const std::string& error, const OPLUX::Request<>& r) {
      EXPECT_EQ(&r, request.get());
      order.push_back("typed failure " + std::to_string(static_cast<int>(type)) + " " + error);
    });
    request->Request<>::RequestSucceeded += Engine::Delegate<void()>([&] { order.push_back("untyped success"); });
    request->Request<>::RequestFailed += Engine::Delegate<void()>([&] { order.push_back("untyped failure"); });
    int sent = 0;
    request->RequestSent += Engine::Delegate<void()>([&] { ++sent; });
    request->Send([&](bool ok) { order.push_back(std::string("completion ") + (ok ? "true" : "false")); });
    EXPECT_EQ(sent, 1);
    if (c.ok)
      request->Succeed(7);
    else
      request->Fail(ErrorType::HTTP, "broken");
    request->Succeed(8);  // a transport reporting twice is heard once
    EXPECT_TRUE(request->done);
    EXPECT_EQ(order, c.expected);
  }
}

}  // namespace
}  // namespace Quenthal::Testing

namespace Quenthal::Testing {
namespace {

TEST(FormRequestTextTest, IsTheAddressThenOneEncodedFieldALineFromTheFirst2000Bytes) {
  Engine::HttpForm pair;
  pair.AddField("a", "1");
  pair.AddField("b", "2");
  Engine::HttpForm spaced;
  spaced.AddField("n", "Zoë & co");
  Engine::HttpForm longForm;
  longForm.AddField("a", std::string(1990, 'x'));
  longForm.AddField("b", "123456789");
  const struct {
    const char* name;
    std::string adress;
    Engine::HttpForm form;
    std::string text;
  } cases[] = {
      {"two fields", "http://s/api/X", pair, "http://s/api/X\na=1\nb=2"},
      {"no form", "http://s/api/X", Engine::HttpForm(), "http://s/api/X"},
      {"no address", "", pair, "\na=1\nb=2"},
      {"values stay encoded", "u", spaced, "u\nn=Zo%C3%AB+%26+co"},
      {"cut at 2000 bytes", "u", longForm, "u\na=" + std::string(1990, 'x') + "\nb=12345"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OPLUX::WWWRequest(c.adress, c.form).ToString(), c.text);
  }
}

}  // namespace
}  // namespace Quenthal::Testing

/*
 * Drives the save request batcher with a plain record type and a scripted controller, so batching
 * is checked without a data service or a store. Requests go into the batcher, and stepping the
 * host moves time forward until the batch is handed to the controller as one write. The controller
 * logs the write and answers with a chosen result, which the batcher passes on to the gathered
 * callbacks. Tests then compare two shared lists: the controller's writes and the texts the
 * callbacks left in the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkTypes.h"
#include "core/EngineHostService.h"
#include "data/SaveRequestBatcher.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHost.h"

namespace {

struct FakeRecord {
  std::string key;
  const std::string& Key() const { return key; }
};

using Batcher = Orvandel::Data::BasicSaveRequestBatcher<FakeRecord>;
using RecordPtr = std::shared_ptr<FakeRecord>;

// A controller that records what it was asked to save and answers at once,
// or holds the answer until the test releases it.
class FakeController : public Batcher::IOwner {
 public:
  // One call received from the batcher. A whole-container write leaves keys empty, so look at
  // wholeContainer before drawing conclusions from an empty list.
  struct Write {
    bool wholeContainer;
    std::vector<std::string> keys;
    bool force;
  };
  std::string Key() const override { return "container"; }
  // Like SaveProperties, logs the write before Finish answers, so a callback that runs at once
  // already finds it in writes.
  void FilterAndSavePropertiesInternal(bool force, Batcher::SaveCallback callback) override {
    writes.push_back({true, {}, force});
    Finish(std::move(callback));
  }
  void SaveProperties(const std::vector<RecordPtr>& records, bool force, Batcher::SaveCallback callback) override {
    Write w{false, {}, force};
    for (const RecordPtr& r : records) w.keys.push_back(r->key);
    writes.push_back(w);
    Finish(std::move(callback));
  }
  // Empties the slot before calling, so a save started from inside the callback can be held in
  // turn, and a second Release does nothing. The result and error sent are the ones set now, not
  // those at the time of the write.
  void Release() {
    auto callback = std::move(held);
    held = {};
    if (callback) callback(result, error);
  }

  std::vector<Write> writes;
  bool result = true;
  std::string error;
  // Read when a write arrives. Clearing it affects later writes; an answer already held still
  // waits for Release.
  bool holdAnswers = false;
  Batcher::SaveCallback held;

 private:
  // There is a single slot: a second write arriving while an answer is held would replace the
  // first callback, which would then go unanswered. Hold one write at a time.
  void Finish(Batcher::SaveCallback callback) {
    if (holdAnswers) {
      held = std::move(callback);
      return;
    }
    if (callback) callback(result, error);
  }
};

class SaveRequestBatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Orvandel::RegisterFrameworkTypes();
    hostService = std::make_unique<Orvandel::EngineHost::EngineHostService>();
    hostService->Initialize();
    batcher.SetEngineHostService(hostService.get());
    batcher.Initialize(&controller, true, Batcher::DefaultBatchingDuration);
  }
  // The batcher holds a raw pointer to the host service, so it is stopped first, while that
  // service is still running.
  void TearDown() override {
    batcher.Deinitialize();
    hostService->Deinitialize();
  }
  static RecordPtr Record(const std::string& key) { return std::make_shared<FakeRecord>(FakeRecord{key}); }
  // The tag names the request and the key names the record: tag "p" on record "a" gives "p:a:ok",
  // or "p:a:failed disk full" after a failed write.
  Batcher::SavePropertyCallback Note(const std::string& tag) {
    return [this, tag](const RecordPtr& r, bool ok, const std::string& error) {
      calls.push_back(tag + ":" + r->key + (ok ? ":ok" : ":failed " + error));
    };
  }
  Batcher::SaveCallback NoteContainer(const std::string& tag) {
    return [this, tag](bool ok, const std::string& error) {
      calls.push_back(tag + (ok ? ":ok" : ":failed " + error));
    };
  }

  // A fixed 10 ms frame makes the number of steps in a batch predictable. Declared first, the host
  // is destroyed last, after the batcher and the host service.
  Engine::TestHost host{{.frameTime = 0.01f}};
  std::unique_ptr<Orvandel::EngineHost::EngineHostService> hostService;
  FakeController controller;
  Batcher batcher;
  std::vector<std::string> calls;
};

TEST_F(SaveRequestBatcherTest, TenPropertySavesInAFrameMakeOneWriteAtTheFirstFrameEndAfterTheDuration) {
  host.Step();
  std::vector<RecordPtr> records;
  for (int i = 0; i < 10; ++i) {
    records.push_back(Record("p" + std::to_string(i)));
    batcher.BatchPropertySave(records.back(), Note("cb"));
  }
  EXPECT_TRUE(batcher.IsBatchInProgress());
  const float start = Engine::Time::RealtimeSinceStartup();
  int frames = 0;
  // After frames 1 to 3, 0.01, 0.02 and 0.03 s have passed, still under the duration, so a write
  // there would be early. The cap of 20 frames turns a batch that never ends into a failed size
  // check instead of an endless loop.
  while (controller.writes.empty() && frames < 20) {
    host.Step();
    ++frames;
    if (controller.writes.empty()) {
      EXPECT_LT(Engine::Time::RealtimeSinceStartup() - start, Batcher::DefaultBatchingDuration) << frames;
    }
  }
  ASSERT_EQ(controller.writes.size(), 1u);
  EXPECT_GE(Engine::Time::RealtimeSinceStartup() - start, Batcher::DefaultBatchingDuration);
  EXPECT_EQ(frames, 4) << "0.04 s is the first frame end past 0.0333 s at 0.01 s a frame";
  const auto& write = controller.writes[0];
  EXPECT_FALSE(write.wholeContainer);
  EXPECT_FALSE(write.force);
  EXPECT_EQ(write.keys, (std::vector<std::string>{"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"}));
  ASSERT_EQ(calls.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(calls[static_cast<size_t>(i)], "cb:p" + std::to_string(i) + ":ok");
  EXPECT_FALSE(batcher.IsBatchInProgress());
  host.Step(10);
  EXPECT_EQ(controller.writes.size(), 1u) << "nothing more to write";
}

TEST_F(SaveRequestBatcherTest, BatchesCountRealTimeNotScaledTime) {
  // Scaled time stands still at 0, so the write within five frames (0.05 s) can come only from
  // counting real time. The scale is set through a static call, not on this host, so it is put
  // back afterwards.
  Engine::Time::SetTimeScale(0);
  batcher.BatchContainerSave({});
  host.Step(5);
  EXPECT_EQ(controller.writes.size(), 1u);
  Engine::Time::SetTimeScale(1);
}

TEST_F(SaveRequestBatcherTest, AContainerRequestTurnsTheBatchIntoOneFullWrite) {
  struct Case {
    const char* title;
    bool withContainerCallback;
    std::vector<std::string> expectedCalls;
  };
  // Requests arrive as a, b, container, a, but the answers come as a, a, b, container, because the
  // second request for a joins the entry of the first.
  for (const Case& c : {Case{"property then container", true, {"prop:a:ok", "prop:a:ok", "prop:b:ok", "container:ok"}},
                        Case{"container without callback", false, {"prop:a:ok", "prop:a:ok", "prop:b:ok"}}}) {
    SCOPED_TRACE(c.title);
    controller.writes.clear();
    calls.clear();
    const RecordPtr a = Record("a");
    batcher.BatchPropertySave(a, Note("prop"));
    batcher.BatchPropertySave(Record("b"), Note("prop"));
    batcher.BatchContainerSave(c.withContainerCallback ? NoteContainer("container") : Batcher::SaveCallback{});
    batcher.BatchPropertySave(a, Note("prop"));  // the same record again: one entry, two callbacks
    host.Step(10);
    ASSERT_EQ(controller.writes.size(), 1u);
    EXPECT_TRUE(controller.writes[0].wholeContainer);
    // Property callbacks first, record by record in request order, then the container's.
    EXPECT_EQ(calls, c.expectedCalls);
  }
}

TEST_F(SaveRequestBatcherTest, AnImmediateSaveWritesAtOnceAndAnswersEverythingGathered) {
  batcher.BatchPropertySave(Record("a"), Note("deferred"));
  batcher.BatchContainerSave(NoteContainer("deferred container"));
  // Takes the pending requests along in its own write and answers them before its own callback,
  // all before the call returns.
  batcher.SaveContainerImmediate(NoteContainer("immediate"));
  ASSERT_EQ(controller.writes.size(), 1u);
  EXPECT_TRUE(controller.writes[0].wholeContainer);
  EXPECT_TRUE(controller.writes[0].force) << "an immediate save serializes on the calling thread";
  EXPECT_EQ(calls, (std::vector<std::string>{"deferred:a:ok", "deferred container:ok", "immediate:ok"}));
  EXPECT_FALSE(batcher.IsBatchInProgress());
  host.Step(10);
  EXPECT_EQ(controller.writes.size(), 1u);

  calls.clear();
  batcher.BatchPropertySave(Record("x"), Note("deferred"));
  batcher.SavePropertyImmediate(Record("y"), Note("immediate"));
  ASSERT_EQ(controller.writes.size(), 2u);
  // No container request is pending this time, so the write stays a list of records: the gathered
  // x, then the immediate y. It is the second entry because writes is not cleared in between.
  EXPECT_EQ(controller.writes[1].keys, (std::vector<std::string>{"x", "y"}));
  EXPECT_TRUE(controller.writes[1].force);
  EXPECT_EQ(calls, (std::vector<std::string>{"deferred:x:ok", "immediate:y:ok"}));
}

TEST_F(SaveRequestBatcherTest, AFailedWriteFailsEveryBatchedRequestWithItsError) {
  controller.result = false;
  controller.error = "disk full";
  batcher.BatchPropertySave(Record("a"), Note("p"));
  batcher.BatchContainerSave(NoteContainer("c"));
  host.Step(10);
  EXPECT_EQ(calls, (std::vector<std::string>{"p:a:failed disk full", "c:failed disk full"}));
}

TEST_F(SaveRequestBatcherTest, RequestsArrivingDuringAWriteAreAnsweredByTheNextWrite) {
  controller.holdAnswers = true;
  batcher.BatchPropertySave(Record("a"), Note("first"));
  host.Step(10);
  ASSERT_EQ(controller.writes.size(), 1u);
  batcher.BatchPropertySave(Record("b"), Note("during"));
  EXPECT_TRUE(batcher.IsBatchInProgress()) << "the late request starts a new batch";
  // Switched off before Release so that the write holding b is answered at once; the answer for a
  // is already in the slot.
  controller.holdAnswers = false;
  controller.Release();
  // The running write never held b: reporting b saved would be a lie.
  EXPECT_EQ(calls, (std::vector<std::string>{"first:a:ok"}));
  host.Step(10);
  ASSERT_EQ(controller.writes.size(), 2u);
  EXPECT_EQ(controller.writes[1].keys, std::vector<std::string>{"b"});
  EXPECT_EQ(calls, (std::vector<std::string>{"first:a:ok", "during:b:ok"}));
}

TEST_F(SaveRequestBatcherTest, DeinitializeKeepsPendingRequestsForTheNextBatch) {
  batcher.BatchPropertySave(Record("a"), Note("before"));
  batcher.Deinitialize();
  EXPECT_FALSE(batcher.IsEnabled());
  EXPECT_FALSE(batcher.IsBatchInProgress());
  host.Step(10);
  EXPECT_TRUE(controller.writes.empty());
  EXPECT_TRUE(calls.empty());

  // Ten frames make 0.1 s, twice this new duration. Record a waited through the stop with its
  // callback, so it precedes b in the write and in the answers.
  batcher.Initialize(&controller, true, 0.05f);
  EXPECT_TRUE(batcher.IsEnabled());
  batcher.BatchPropertySave(Record("b"), Note("after"));
  host.Step(10);
  ASSERT_EQ(controller.writes.size(), 1u);
  EXPECT_EQ(controller.writes[0].keys, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"before:a:ok", "after:b:ok"}));
}

// The lone batcher has a host service but no Initialize call, hence no controller. Both requests
// must be answered with failure during the call, not silently dropped. The rfind comparisons test
// the start of the text and leave the error wording open.
TEST_F(SaveRequestBatcherTest, WithoutAControllerNothingIsReportedAsSaved) {
  Batcher lone;
  lone.SetEngineHostService(hostService.get());
  lone.BatchPropertySave(Record("a"), Note("p"));
  lone.SaveContainerImmediate(NoteContainer("c"));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].rfind("p:a:failed", 0), 0u) << calls[0];
  EXPECT_EQ(calls[1].rfind("c:failed", 0), 0u) << calls[1];
}

TEST_F(SaveRequestBatcherTest, ABatcherDestroyedMidBatchLeavesNoSubscription) {
  {
    // No frame passes inside this scope, so the batch is still pending when the destructor runs.
    // The 200 steps that follow make 2 s, well past the 1 s at which it would have been due.
    Batcher shortLived;
    shortLived.SetEngineHostService(hostService.get());
    shortLived.Initialize(&controller, true, 1.0f);
    shortLived.BatchContainerSave({});
  }
  host.Step(200);  // a dangling handler would run here
  EXPECT_TRUE(controller.writes.empty());
}

}  // namespace

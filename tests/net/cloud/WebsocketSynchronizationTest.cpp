// The main-thread queue of the cloud socket's events: order, a clear from
// inside an action, actions queued while draining, a faulting action, and
// the adapter's frames and close over a real WebSocket.

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/TestHost.h"
#include "net/cloud/WebsocketAdapter.h"
#include "net/cloud/WebsocketSynchronization.h"
#include "tests/support/LoopbackWebSocketServer.h"
#include "tests/support/NetWait.h"

namespace Quenthal::Testing {
namespace {

using TarvoskCloud::WebsocketSynchronization;

// The queue is reached through static calls and outlives a single test, while queued actions
// capture the test's own members. TearDown empties it so that no leftover action runs against a
// fixture already destroyed. The host is a member, so it exists before SetUp touches the queue.
class WebsocketSynchronizationTest : public ::testing::Test {
 protected:
  void SetUp() override { WebsocketSynchronization::Instance(); }
  void TearDown() override { WebsocketSynchronization::ClearQueue(); }
  Engine::TestHost host;
  std::vector<std::string> ran;
};

TEST_F(WebsocketSynchronizationTest, ActionsQueuedWhileDrainingRunInTheSamePassAndAClearEndsIt) {
  // What the pass's own actions queue runs in it, behind what waited; what a
  // worker queues meanwhile waits for the next frame.
  WebsocketSynchronization::Queue([&] {
    ran.push_back("a");
    WebsocketSynchronization::Queue([&] {
      ran.push_back("queued by a");
      WebsocketSynchronization::Queue([&] { ran.push_back("queued by that"); });
    });
    std::thread worker([&] { WebsocketSynchronization::Queue([&] { ran.push_back("from a worker"); }); });
    // Joining inside the action also proves that another thread can queue during a pass: if the
    // worker had to wait for the pass to end, this join would never return.
    worker.join();
  });
  WebsocketSynchronization::Queue([&] { ran.push_back("b"); });
  host.Step();
  // The entry queued by a goes behind b, and the one it queues goes behind that. The worker's
  // entry is the one left over, hence a Pending of 1.
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "queued by a", "queued by that"}));
  EXPECT_EQ(WebsocketSynchronization::Pending(), 1u);
  host.Step();
  EXPECT_EQ(ran.back(), "from a worker");

  ran.clear();
  WebsocketSynchronization::Queue([&] {
    ran.push_back("c");
    WebsocketSynchronization::Queue([&] { ran.push_back("queued by c"); });
  });
  WebsocketSynchronization::Queue([&] {
    ran.push_back("d");
    // At this point "behind d" and "queued by c" both wait, in that order, and the clear drops the
    // two of them.
    WebsocketSynchronization::ClearQueue();
  });
  WebsocketSynchronization::Queue([&] { ran.push_back("behind d"); });
  host.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"c", "d"})) << "the clear drops what waits behind it";
  EXPECT_EQ(WebsocketSynchronization::Pending(), 0u);
  // One more frame shows that the dropped actions were not merely put off.
  host.Step();
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(WebsocketSynchronizationTest, AFaultingActionFreesTheLockAndTheRestRunNextFrame) {
  WebsocketSynchronization::Queue([&] { throw std::runtime_error("broken handler"); });
  WebsocketSynchronization::Queue([&] { ran.push_back("after"); });
  // Drain is called directly so that the exception arrives here and not inside a host step.
  EXPECT_THROW(WebsocketSynchronization::Drain(), std::runtime_error);
  // Another thread can queue: the lock was given back.
  std::thread worker([&] { WebsocketSynchronization::Queue([&] { ran.push_back("from a worker"); }); });
  worker.join();
  // The throw ended the pass before the second action. The broken action is not kept either, or
  // the next Step would throw again.
  EXPECT_TRUE(ran.empty());
  host.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"after", "from a worker"}));
}

TEST_F(WebsocketSynchronizationTest, FramesBetweenTwoEngineFramesArriveInOrderInTheNextAndTheCloseAfterThem) {
  TestSupport::LoopbackWebSocketServer server;
  server.OnMessage([](TestSupport::WebSocketPeer& peer, const std::string&) {
    for (const char* text : {"one", "two", "three"}) peer.Send(text);
    peer.Close(4000, "done");
  });
  server.Start();
  bool open = false;
  Phoenix::WebsocketConfiguration config;
  config.uri = server.Url("/");
  config.onOpenCallback = [&](Phoenix::IWebsocket&) { open = true; };
  config.onMessageCallback = [&](Phoenix::IWebsocket&, const std::string& data) { ran.push_back(data); };
  config.onCloseCallback = [&](Phoenix::IWebsocket&, uint16_t code, const std::string& reason) {
    ran.push_back("closed " + std::to_string(code) + " " + reason);
  };
  // Declared after the server, the flag and the configuration, the socket is destroyed before
  // them, so what its callbacks capture outlives it.
  std::unique_ptr<Phoenix::IWebsocket> ws = TarvoskCloud::WebsocketFactory().Build(config);
  ws->Connect();
  // The callbacks run from the queue, so the host has to be stepped for the open to be seen.
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return open; }));
  ws->Send("go");
  // Nothing runs between engine frames: the four events wait in the queue.
  for (int i = 0; i < 5000 && WebsocketSynchronization::Pending() < 4; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Three texts and the close make four. The exact count shows that they all arrived without an
  // engine frame, so the single Step below has to deliver them together.
  ASSERT_EQ(WebsocketSynchronization::Pending(), 4u);
  EXPECT_TRUE(ran.empty());
  host.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"one", "two", "three", "closed 4000 done"}));
}

TEST_F(WebsocketSynchronizationTest, CloseSendsANormalCloseWithoutTheCodeGiven) {
  TestSupport::LoopbackWebSocketServer server;
  server.Start();
  bool open = false;
  Phoenix::WebsocketConfiguration config;
  config.uri = server.Url("/");
  config.onOpenCallback = [&](Phoenix::IWebsocket&) { open = true; };
  std::unique_ptr<Phoenix::IWebsocket> ws = TarvoskCloud::WebsocketFactory().Build(config);
  ws->Connect();
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return open; }));
  // The code and reason given here do not reach the server, which sees 1000.
  ws->Close(4001, "bye");
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return !server.CloseCodes().empty(); }));
  EXPECT_EQ(server.CloseCodes(), std::vector<uint16_t>{1000});
}

}  // namespace
}  // namespace Quenthal::Testing

// The room kit's own rules: a receiver may end the kit inside any report,
// its clock reads when a frame arrived rather than when it was read, and
// its frames keep the wire's bounds (counts past 255, nothing over 64 KB,
// not even once the relay has rewritten a view's state).

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "net/realtime/kit/FrameRoomKit.h"
#include "net/realtime/kit/InProcessRoomService.h"
#include "net/realtime/kit/KitView.h"
#include "net/realtime/kit/RoomWire.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Orvandel::Networking::Kit;
using Orvandel::Networking::NetworkValue;
using Orvandel::Networking::Region;

// Notes what a kit reports; can run something inside a report.
class Receiver final : public IRoomKitCallbacks {
 public:
  std::vector<std::string> lines;
  std::function<void()> onEntered;
  std::vector<NetworkValue> lastArgs;
  size_t lastPlayers = 0, lastRoomProperties = 0;
  RoomKit* kit = nullptr;
  void OnJoinedRoom() override {
    lines.push_back("joined");
    lastPlayers = kit->PlayerList().size();
    lastRoomProperties = kit->CurrentRoom()->CustomProperties.size();
  }
  void OnJoinRoomFailed(int16_t, const std::string& m) override { lines.push_back("join failed " + m); }
  void OnPlayerEnteredRoom(const KitPlayer& p) override {
    lines.push_back("entered " + std::to_string(p.ActorNumber));
    if (onEntered) onEntered();
  }
  void OnDisconnected(const std::string& cause) override { lines.push_back("ended " + cause); }
  void OnRpc(int32_t, const std::string& name, int32_t, const std::vector<NetworkValue>& args) override {
    lines.push_back("call " + name);
    lastArgs = args;
  }
  bool Saw(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

struct Kit {
  std::unique_ptr<RoomKit> kit;
  Receiver receiver;
  explicit Kit(std::unique_ptr<RoomKit> made) : kit(std::move(made)) {
    kit->SetCallbacks(&receiver);
    receiver.kit = kit.get();
  }
  ~Kit() {
    if (kit) kit->SetCallbacks(nullptr);
  }
  void Join(const std::string& room, const RoomOptions& options = {}) {
    kit->Connect("g", Region::none);
    kit->Service();  // greets the relay
    kit->Service();  // is greeted
    kit->JoinOrCreateRoom(room, options, {});
    kit->Service();
  }
};

TEST(RoomKit, AReceiverThatEndsTheKitInsideAReportStopsItsService) {
  InProcessRoomService service;
  Kit first(service.MakeKit());
  first.Join("duel");
  // Two arrive before the first kit reads either: ending it at the first
  // leaves the second unread, and nothing of the kit is touched again.
  Kit second(service.MakeKit()), third(service.MakeKit());
  second.Join("duel");
  third.Join("duel");
  first.receiver.onEntered = [&] { first.kit.reset(); };
  RoomKit* ending = first.kit.get();
  ending->Service();
  EXPECT_FALSE(first.kit);
  EXPECT_EQ(first.receiver.lines, (std::vector<std::string>{"joined", "entered 2"}));
}

// A link the test drives: it says what arrived and when, on its own clock.
class ScriptedLink final : public IKitLink {
 public:
  struct Shared {
    int64_t nowMs = 0;
    std::deque<LinkEvent> inbox;
    std::vector<std::string> sent;
  };
  explicit ScriptedLink(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
  void Open() override {}
  void Send(std::string payload) override { shared_->sent.push_back(std::move(payload)); }
  void Close() override {}
  std::deque<LinkEvent> Drain() override { return std::exchange(shared_->inbox, {}); }
  int64_t NowMs() const override { return shared_->nowMs; }

 private:
  std::shared_ptr<Shared> shared_;
};

TEST(RoomKit, TheRoundTripAndServerTimeCountFromWhenTheAnswerArrived) {
  struct Case {
    const char* name;
    int64_t arrivedMs;  // after the greeting left at 0
    int64_t readMs;     // when Service() comes to it
    int32_t roundTrip;
    int32_t serverTimeWhenRead;  // the relay said 1000 as it answered
  };
  const Case cases[] = {
      {"read in the frame it came", 40, 40, 40, 1020},
      {"read a long frame later", 40, 400, 40, 1380},
      {"a round trip past what an int holds", int64_t{3'000'000'000}, int64_t{3'000'000'000}, INT32_MAX,
       static_cast<int32_t>(static_cast<uint32_t>(1000 + INT32_MAX / 2))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto shared = std::make_shared<ScriptedLink::Shared>();
    FrameRoomKit kit(std::make_unique<ScriptedLink>(shared));
    kit.Connect("g", Region::none);
    shared->inbox.push_back({LinkEvent::Type::Opened, {}, 0});
    kit.Service();
    ASSERT_EQ(shared->sent.size(), 1u) << "the greeting";
    shared->inbox.push_back({LinkEvent::Type::Frame, Wire::Writer(Wire::Kind::Welcome).Int(1000).Take(), c.arrivedMs});
    shared->nowMs = c.readMs;
    kit.Service();
    EXPECT_EQ(kit.RoundTripTime(), c.roundTrip);
    EXPECT_EQ(kit.ServerTimestamp(), c.serverTimeWhenRead);
  }

  // A keep-alive answer the same way: the ping leaves at 1400, its answer
  // arrives at 1430 and is read at 1900.
  auto shared = std::make_shared<ScriptedLink::Shared>();
  FrameRoomKit kit(std::make_unique<ScriptedLink>(shared));
  kit.Connect("g", Region::none);
  shared->inbox.push_back({LinkEvent::Type::Opened, {}, 0});
  kit.Service();
  shared->inbox.push_back({LinkEvent::Type::Frame, Wire::Writer(Wire::Kind::Welcome).Int(1000).Take(), 0});
  shared->nowMs = 400;
  kit.Service();
  shared->nowMs = 1400;
  kit.Service();
  ASSERT_EQ(shared->sent.size(), 2u) << "the ping";
  shared->inbox.push_back({LinkEvent::Type::Frame, Wire::Writer(Wire::Kind::Pong).Int(1400).Int(2400).Take(), 1430});
  shared->nowMs = 1900;
  kit.Service();
  EXPECT_EQ(kit.RoundTripTime(), 30);
  EXPECT_EQ(kit.ServerTimestamp(), 2400 + 15 + 470);
}

TEST(RoomKit, CountsPast255TravelWhole) {
  InProcessRoomService service;
  Kit host(service.MakeKit()), guest(service.MakeKit());
  RoomOptions crowded;
  for (int i = 0; i < 300; ++i) crowded.CustomRoomProperties.push_back({"k" + std::to_string(i), i});
  host.Join("duel", crowded);
  guest.Join("duel");
  ASSERT_TRUE(guest.receiver.Saw("joined"));
  EXPECT_EQ(guest.receiver.lastRoomProperties, 300u);

  std::vector<NetworkValue> many;
  for (int i = 0; i < 300; ++i) many.push_back(i);
  host.kit->Rpc(1, "many", {}, many);
  guest.kit->Service();
  ASSERT_TRUE(guest.receiver.Saw("call many"));
  EXPECT_EQ(guest.receiver.lastArgs.size(), 300u);
}

TEST(RoomKit, NothingOverTheFrameLimitIsSentAndTheRelayRefusesARoomTooLargeToJoin) {
  Quenthal::Testing::LogCapture log;
  InProcessRoomService service;
  Kit host(service.MakeKit()), guest(service.MakeKit());
  host.Join("duel");
  guest.Join("duel");

  // A key and a value each as long as a text goes: together over the limit.
  const std::string longest(32767, 'x');
  EXPECT_FALSE(host.kit->SetRoomCustomProperty(longest, longest));
  EXPECT_FALSE(FindProperty(host.kit->CurrentRoom()->CustomProperties, longest)) << "refused: nothing changed";
  EXPECT_FALSE(host.kit->SetPlayerCustomProperty(host.kit->LocalActor(), longest, longest));
  host.kit->Rpc(1, "huge", RpcTarget{RpcTarget::Kind::All}, {longest, longest});
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 3u);
  guest.kit->Service();
  host.kit->Service();
  EXPECT_FALSE(guest.receiver.Saw("call huge"));
  EXPECT_TRUE(host.kit->InRoom()) << "the relay never saw a frame to drop it for";

  // Three properties of 30000 bytes each fit one at a time, but no frame
  // can bring them all to a newcomer.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(host.kit->SetRoomCustomProperty("big" + std::to_string(i), std::string(30000, 'y')));
  guest.kit->Service();
  Kit late(service.MakeKit());
  late.Join("duel");
  EXPECT_TRUE(late.receiver.Saw("join failed room too large"));
  EXPECT_FALSE(late.receiver.Saw("ended bad frame"));
  host.kit->Service();
  EXPECT_TRUE(host.kit->InRoom());
}

// Writes the values the test sets as its object's state.
class SetState final : public Engine::Behaviour, public IViewObserver {
 public:
  std::vector<NetworkValue> values;
  void OnSerializeView(ViewStream& stream) override {
    if (stream.isWriting)
      for (const NetworkValue& value : values) stream.SendNext(value);
  }
};

TEST(RoomKit, AViewStateAsLargeAsAFrameGoesNeverEndsTheOtherMembersLinks) {
  Engine::TestHost host;
  Quenthal::Testing::LogCapture log;
  InProcessRoomService service;
  Kit sender(service.MakeKit()), first(service.MakeKit()), second(service.MakeKit());
  for (Kit* k : {&sender, &first, &second}) k->Join("duel");

  Engine::GameObject* object = Engine::GameObject::Create("Big");
  auto* state = object->AddComponent<SetState>();
  auto* view = object->AddComponent<KitView>();
  view->viewID = sender.kit->AllocateViewID(sender.kit->LocalActor());
  view->ownerActor = sender.kit->LocalActor();
  view->synchronization = ViewSynchronization::ReliableDeltaCompressed;
  view->observed = Engine::Handle<Engine::Behaviour>(state);
  ASSERT_TRUE(sender.kit->RegisterView(*view));
  // Two texts that make the sender's own frame exactly as large as a frame goes.
  const std::string longest(32767, 'x');
  const auto frameOf = [&](const std::vector<NetworkValue>& values) {
    Wire::Writer frame(Wire::Kind::ViewSync);
    frame.Byte(view->group).Int(view->viewID).Values(values);
    return frame.Bytes().size();
  };
  state->values = {longest, std::string(Wire::MaxFrame - frameOf({longest, std::string()}), 'y')};
  ASSERT_EQ(frameOf(state->values), Wire::MaxFrame);

  service.AdvanceMs(200);
  sender.kit->Service();
  for (Kit* k : {&sender, &first, &second}) {
    k->kit->Service();
    EXPECT_TRUE(k->kit->InRoom());
    EXPECT_FALSE(k->receiver.Saw("ended bad frame"));
  }
  EXPECT_TRUE(log.Contains("view state is too large to pass on"));
}

TEST(RoomKit, AViewOfARoomLeftUnregistersOnlyItselfNotTheNextRoomsViewUnderItsId) {
  Engine::TestHost host;
  InProcessRoomService service;
  Kit kit(service.MakeKit());
  kit.Join("duel");
  const auto viewIn = [&](const char* name) {
    auto* view = Engine::GameObject::Create(name)->AddComponent<KitView>();
    view->viewID = 1001;
    EXPECT_TRUE(kit.kit->RegisterView(*view));
    return view;
  };
  KitView* old = viewIn("Old");
  kit.kit->LeaveRoom(false);
  kit.Join("rematch");
  KitView* live = viewIn("Live");
  kit.kit->UnregisterView(1001, *old);
  EXPECT_EQ(kit.kit->FindView(1001), live);
  kit.kit->UnregisterView(1001, *live);
  EXPECT_EQ(kit.kit->FindView(1001), nullptr);
}

}  // namespace

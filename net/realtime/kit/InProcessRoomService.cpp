/*
 * Runs a RoomCore in memory and joins kits to it through queues. A kit's Send calls straight into
 * the core, while what the core sends back passes through Deliver into an inbox shared with the
 * link and waits there until the kit drains it. The service owns the one State; links, kits and
 * the core's callbacks hold it weakly and lock it for each use, so each can tell when the service
 * has ended. A link whose client number is 0 has no connection.
 */
#include "net/realtime/kit/InProcessRoomService.h"

#include <map>

#include "engine/core/Debug.h"
#include "net/realtime/kit/FrameRoomKit.h"
#include "net/realtime/kit/RoomCore.h"
#include "net/realtime/kit/RoomWire.h"

namespace Orvandel::Networking::Kit {

struct InProcessRoomService::State {
  int64_t nowMs = 0;
  int32_t roundTripMs = 0;
  std::map<Region, int32_t> regionRoundTrips;
  // Starts at 1 because a link reads 0 as "no client".
  int32_t nextClient = 1;
  // Each open link's inbox, shared with the link.
  std::map<int32_t, std::weak_ptr<std::deque<LinkEvent>>> inboxes;
  std::unique_ptr<RoomCore> core;

  // Stamps the event with the service clock and queues it. An event for a client without an inbox,
  // or whose link has been destroyed, is dropped.
  void Deliver(int32_t client, LinkEvent event) {
    const auto it = inboxes.find(client);
    if (it == inboxes.end()) return;
    auto inbox = it->second.lock();
    if (!inbox) return;
    event.atMs = nowMs;
    // As over TCP: the kit's side refuses the frame, and its link goes when
    // the kit reads that.
    if (event.type == LinkEvent::Type::Frame && !WithinBounds(event.data))
      event = {LinkEvent::Type::Closed, "bad frame", nowMs};
    inbox->push_back(std::move(event));
  }
  // An empty payload is out of bounds; one of exactly MaxFrame bytes is still within them.
  static bool WithinBounds(const std::string& payload) { return !payload.empty() && payload.size() <= Wire::MaxFrame; }
};

namespace {

class MemoryLink final : public IKitLink {
 public:
  explicit MemoryLink(std::weak_ptr<InProcessRoomService::State> service) : service_(std::move(service)) {}
  ~MemoryLink() override { Close(); }

  // Set by the kit before it opens: its region is out of the service's reach.
  bool unreachable = false;

  void Open() override {
    auto service = service_.lock();
    // A failed open is reported like any other event, so the kit learns of it when it drains. The
    // client number stays 0 and the core never hears of the attempt.
    if (!service || unreachable) return inbox_->push_back({LinkEvent::Type::Closed, "connect failed", NowMs()});
    client_ = service->nextClient++;
    // Registered before the core is told, since Deliver drops whatever is addressed to a client
    // without an inbox.
    service->inboxes[client_] = inbox_;
    service->core->Opened(client_, service->nowMs);
    inbox_->push_back({LinkEvent::Type::Opened, {}, service->nowMs});
  }
  void Send(std::string payload) override {
    auto service = service_.lock();
    if (!client_) return;
    if (!service) {
      // Cleared as the close is queued, so that Drain doesn't report the same end a second time.
      client_ = 0;
      return inbox_->push_back({LinkEvent::Type::Closed, "relay closed the connection", 0});
    }
    if (!InProcessRoomService::State::WithinBounds(payload)) {
      // As over TCP: the relay's side refuses the frame and drops its sender.
      const int32_t client = std::exchange(client_, 0);
      // With the inbox gone first, nothing the core sends this client while closing it can arrive;
      // the kit gets just the close queued below.
      service->inboxes.erase(client);
      service->core->Closed(client, "bad frame");
      return inbox_->push_back({LinkEvent::Type::Closed, "relay closed the connection", service->nowMs});
    }
    service->core->Received(client_, payload, service->nowMs);
  }
  void Close() override {
    // Taking the number and leaving 0 makes a second Close do nothing, which the destructor relies
    // on after an explicit one.
    const int32_t client = std::exchange(client_, 0);
    if (!client) return;
    if (auto service = service_.lock()) {
      service->inboxes.erase(client);
      service->core->Closed(client, "closed");
    }
  }
  std::deque<LinkEvent> Drain() override {
    // A kit that sends nothing still learns here that the service has ended. The event is stamped
    // 0, as NowMs() also gives once the clock is gone.
    if (client_ && service_.expired()) {
      client_ = 0;
      inbox_->push_back({LinkEvent::Type::Closed, "relay closed the connection", 0});
    }
    // Empties the shared deque in place; replacing the pointer instead would leave the service's
    // map pointing at an expired inbox.
    return std::exchange(*inbox_, {});
  }
  int64_t NowMs() const override {
    auto service = service_.lock();
    return service ? service->nowMs : 0;
  }

 private:
  std::weak_ptr<InProcessRoomService::State> service_;
  std::shared_ptr<std::deque<LinkEvent>> inbox_ = std::make_shared<std::deque<LinkEvent>>();
  int32_t client_ = 0;
};

// The kit of one process: the service's clock is its server time exactly,
// and its round trip is the one the test set.
class InProcessKit final : public FrameRoomKit {
 public:
  explicit InProcessKit(std::weak_ptr<InProcessRoomService::State> service)
      : InProcessKit(std::make_unique<MemoryLink>(service), service) {}
  void Connect(const std::string& gameVersion, Region region) override {
    region_ = region;
    // With no regional entry every region is reachable. With only eu set, a kit asking for us gets
    // "connect failed".
    if (auto service = service_.lock())
      link_->unreachable = !service->regionRoundTrips.empty() && !service->regionRoundTrips.contains(region);
    FrameRoomKit::Connect(gameVersion, region);
  }
  int32_t ServerTimestamp() const override {
    if (!PeerExists()) return 0;
    auto service = service_.lock();
    return service ? RoomCore::ServerTime(service->nowMs) : 0;
  }
  int32_t RoundTripTime() const override {
    auto service = service_.lock();
    if (!service) return 0;
    // With eu at 40 and a general round trip of 100, a kit that connected to eu reports 40, and
    // one that has not connected yet (region none) reports 100.
    const auto regional = service->regionRoundTrips.find(region_);
    return regional != service->regionRoundTrips.end() ? regional->second : service->roundTripMs;
  }

 private:
  // The base starts without a link so that the typed pointer can be taken before ownership moves
  // to it.
  InProcessKit(std::unique_ptr<MemoryLink> link, std::weak_ptr<InProcessRoomService::State> service)
      : FrameRoomKit(nullptr), link_(link.get()), service_(std::move(service)) {
    AdoptLink(std::move(link));
  }
  MemoryLink* link_;  // owned by the base
  std::weak_ptr<InProcessRoomService::State> service_;
  Region region_ = Region::none;
};

}  // namespace

InProcessRoomService::InProcessRoomService() : state_(std::make_shared<State>()) {
  // The State owns the core and the core owns these callbacks; a strong pointer in them would be a
  // cycle that keeps the State alive for good.
  std::weak_ptr<State> weak = state_;
  state_->core = std::make_unique<RoomCore>(
      [weak](int32_t client, std::string payload) {
        if (auto state = weak.lock()) state->Deliver(client, {LinkEvent::Type::Frame, std::move(payload)});
      },
      [weak](int32_t client) {
        auto state = weak.lock();
        if (!state) return;
        // Delivered before the inbox is erased, or the kit would never hear of the close.
        state->Deliver(client, {LinkEvent::Type::Closed, "relay closed the connection"});
        state->inboxes.erase(client);
      },
      [](const std::string& line) { ::Engine::Debug::Log(line); });
}

InProcessRoomService::~InProcessRoomService() = default;

std::unique_ptr<RoomKit> InProcessRoomService::MakeKit() { return std::make_unique<InProcessKit>(state_); }

int64_t InProcessRoomService::NowMs() const { return state_->nowMs; }

void InProcessRoomService::AdvanceMs(int64_t ms) {
  // The clock moves before the tick, so frames the core sends from it carry the new time.
  state_->nowMs += ms;
  state_->core->Tick(state_->nowMs);
}

void InProcessRoomService::SetRoundTripMs(int32_t ms) { state_->roundTripMs = ms; }

void InProcessRoomService::SetRegionRoundTripMs(Region region, int32_t ms) { state_->regionRoundTrips[region] = ms; }

size_t InProcessRoomService::RoomCount() const { return state_->core->RoomCount(); }

void InProcessRoomService::DropClient(int32_t client) {
  state_->core->Closed(client, "closed");
  state_->Deliver(client, {LinkEvent::Type::Closed, "relay closed the connection"});
  state_->inboxes.erase(client);
}

}  // namespace Orvandel::Networking::Kit


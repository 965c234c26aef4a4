#pragma once
// The room kit over the relay's frames, on any link that carries whole
// frames both ways (a TCP connection, or memory in one process). The link
// only queues what arrives; Service() reads it in arrival order, keeps the
// room's mirror (players, master, properties) and reports to the receiver.
//
// Keep-alive: a ping every PingIntervalMs gives the round trip and the
// server time; no frame for SilenceLimitMs ends the connection "timed out".
// Times are read from when each event reached the link, not from when
// Service() came to it.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/LifetimeGuard.h"
#include "net/realtime/kit/RoomKit.h"

namespace Orvandel::Networking::Kit {

namespace Wire {
class Writer;
}

// What a link reports, queued until the kit's Service().
struct LinkEvent {
  enum class Type : uint8_t { Opened, Frame, Closed };
  Type type = Type::Frame;
  std::string data;  // the payload of a frame, or the cause of a close
  int64_t atMs = 0;  // the link's NowMs() when it arrived
};

class IKitLink {
 public:
  virtual ~IKitLink() = default;
  virtual void Open() = 0;
  virtual void Send(std::string payload) = 0;
  // Ends the link; nothing more is reported.
  virtual void Close() = 0;
  // Everything reported since the last call, oldest first.
  virtual std::deque<LinkEvent> Drain() = 0;
  // The local clock, in milliseconds.
  virtual int64_t NowMs() const = 0;
};

class FrameRoomKit : public RoomKit {
 public:
  static constexpr int64_t PingIntervalMs = 1000;
  static constexpr int64_t SilenceLimitMs = 10000;

  explicit FrameRoomKit(std::unique_ptr<IKitLink> link);
  ~FrameRoomKit() override;

  void Connect(const std::string& gameVersion, Region region) override;
  void Disconnect() override;
  bool PeerExists() const override { return OfflineMode || state_ != State::Idle; }
  void CreateOfflineRoom(const std::string& name) override;
  void JoinRoom(const std::string& name) override;
  void RejoinRoom(const std::string& name) override;
  void CreateRoom(const std::string& name, const RoomOptions& options, const TypedLobby& lobby) override;
  void JoinOrCreateRoom(const std::string& name, const RoomOptions& options, const TypedLobby& lobby) override;
  void JoinRandomRoom(const TypedLobby& lobby, uint8_t expectedMaxPlayers, const std::string& sqlFilter,
                      MatchmakingMode mode) override;
  void LeaveRoom(bool becomeInactive) override;
  void SetRoomOpen(bool open) override;
  void SetRoomVisible(bool visible) override;
  void SetMasterClient(int32_t actor) override;
  bool SetPlayerCustomProperty(int32_t actor, const std::string& key, const NetworkValue& value) override;
  bool SetRoomCustomProperty(const std::string& key, const NetworkValue& value) override;
  void Rpc(int32_t viewId, const std::string& name, RpcTarget target, const std::vector<NetworkValue>& args) override;
  int32_t ServerTimestamp() const override;
  int32_t RoundTripTime() const override { return roundTrip_; }
  void FetchServerTimestamp() override;
  void SendOutgoingCommands() override {}
  void Service() override;
  void SetReceivingGroup(uint8_t group, bool receive) override;
  void TransferOwnership(int32_t viewId, int32_t newOwner) override;
  void DestroyView(int32_t viewId) override;

 protected:
  // For a kit that keeps a view of its own link: made without one, it hands
  // it over before anything runs.
  void AdoptLink(std::unique_ptr<IKitLink> link) { link_ = std::move(link); }
  // The relay greeted this kit: it can enter rooms now.
  virtual void Welcomed() {}

 private:
  enum class State : uint8_t { Idle, Connecting, Connected };

  // False (with a warning) when the frame is too large to send.
  bool Fits(const Wire::Writer& frame) const;
  void SendFrame(const Wire::Writer& frame);
  // Each of these that reports returns whether the kit still lives: a
  // receiver may end the kit's owner, and the kit with it, in any report.
  template <class Call>
  bool Report(Call call);
  bool Read(std::string_view payload, int64_t arrivedMs);
  bool End(const std::string& cause);
  bool ApplyProperty(bool ofPlayer, int32_t actor, const std::string& key, const NetworkValue& value);
  void LearnServerTime(int32_t serverTime, int64_t sentMs, int64_t arrivedMs);
  // For the offline room: reports made without a relay, delivered at Service().
  void Later(std::string payload);
  void SerializeViews();
  bool ReceiveViewState(int32_t sender, int32_t viewId, std::vector<NetworkValue> values);

  std::unique_ptr<IKitLink> link_;
  State state_ = State::Idle;
  std::string gameVersion_;
  Region region_ = Region::none;
  int64_t lastFrameMs_ = 0;
  int64_t lastPingMs_ = 0;
  int64_t helloSentMs_ = 0;
  bool serverTimeKnown_ = false;
  int64_t serverOffsetMs_ = 0;
  int32_t roundTrip_ = 0;
  int64_t lastSerializationMs_ = 0;
  std::deque<std::string> offline_;
  ::Engine::LifetimeGuard life_;  // last: it ends before the rest goes
};

}  // namespace Orvandel::Networking::Kit

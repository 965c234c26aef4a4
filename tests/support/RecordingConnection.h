#pragma once
// A connection the facade can hold in a test that only needs to see what
// the game sends and to hand it what the room would: it keeps every game
// message and timed input sent through Networking, echoes a message to All
// back as the room does, and lists the local player (actor 1) and any
// players added. Attaches itself on construction (construct it after the
// test's RunWideState::Reset, which forgets the facade's connection) and
// leaves silently when it goes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/realtime/CharacterGameInput.h"
#include "net/realtime/IConnection.h"
#include "net/realtime/Networking.h"
#include "net/realtime/NetworkingInput.h"

namespace Quenthal::Testing {

class RecordingConnection final : public ::Orvandel::Networking::IConnection {
 public:
  using NetworkValue = ::Orvandel::Networking::NetworkValue;
  struct SentMessage {
    NetworkTargets targets = NetworkTargets::Others;
    int32_t id = 0;
    std::string text;
  };

  class RecordedPlayer final : public ::Orvandel::Networking::IPlayer {
   public:
    explicit RecordedPlayer(int32_t actor) : actor_(actor) {}
    int32_t actorID() const override { return actor_; }
    float ping() const override { return 0; }
    bool isMasterClient() const override { return actor_ == 1; }
    ::Orvandel::Networking::IConnection* connection() const override { return nullptr; }
    ::Orvandel::Networking::INetworkingInput& input() override { return input_; }
    NetworkValue GetPlayerProperty(const std::string&) const override { return ::Orvandel::Networking::NoValue(); }
    bool SetPlayerProperty(const std::string&, const NetworkValue&) override { return false; }

   private:
    int32_t actor_;
    ::Orvandel::Networking::Input::NetworkingInput input_;
  };

  RecordingConnection() {
    players_.push_back(std::make_shared<RecordedPlayer>(1));
    Networking::Attach(*this, ::Orvandel::Networking::ConnectionMode::PlainRoom);
  }
  ~RecordingConnection() override {
    if (Networking::connection() == this) Networking::Disconect("", true);
  }

  std::vector<SentMessage> sent;
  std::vector<CharacterGameInput> inputs;
  // This device is the room's master.
  bool master = true;

  std::shared_ptr<::Orvandel::Networking::IPlayer> AddPlayer(int32_t actor) {
    players_.push_back(std::make_shared<RecordedPlayer>(actor));
    return players_.back();
  }
  // A game message with this text arrives from the room.
  void Receive(int32_t id, const std::string& text) {
    messageRecived.Raise(id, text, ::Orvandel::Networking::NoValue(), ::Orvandel::Networking::NoValue());
  }

  ::Orvandel::Networking::ViewsList viewsList() const override { return views_; }
  float inputDelay() const override { return 0; }
  ::Orvandel::Networking::INetworkGameTime* gameTime() override { return nullptr; }
  int32_t myID() const override { return 1; }
  const ::Orvandel::Networking::PlayerList& players() const override { return players_; }
  bool syncInProgress() const override { return false; }
  bool FlushCommands() const override { return false; }
  void SetFlushCommands(bool) override {}
  int32_t GetServerTime() const override { return 0; }
  bool IsMasterClient() const override { return master; }
  void Connect() override {}
  void StartGame() override {}
  void Disconect() override {}
  void SyncObjects() override {}
  std::shared_ptr<::Orvandel::Networking::IPlayer> GetPlayer(int32_t ID) const override {
    for (const auto& player : players_)
      if (player->actorID() == ID) return player;
    return nullptr;
  }
  ::Orvandel::Networking::ConnectionStatus GetConnectionState() const override {
    return ::Orvandel::Networking::ConnectionStatus::InGame;
  }
  ::Engine::GameObject* NetworkInstantiate(const std::string&, ::Engine::Vector3, ::Orvandel::Networking::Quaternion,
                                           bool, const std::string&) override {
    return nullptr;
  }
  void SendMessage(NetworkTargets targets, int32_t messageID, const NetworkValue& param2, const NetworkValue&,
                   const NetworkValue&) override {
    sent.push_back({targets, messageID, ::Orvandel::Networking::TextOf(param2)});
    if (targets == NetworkTargets::All) Receive(messageID, sent.back().text);
  }
  void AddInput(std::shared_ptr<::Orvandel::Networking::NetworkInputData> input) override {
    if (const auto* fighter = dynamic_cast<const CharacterGameInput*>(input.get())) inputs.push_back(*fighter);
  }
  void ViewDestroyed(::Orvandel::Networking::INetworkingView*) override {}
  NetworkValue GetRoomProperty(const std::string&) const override { return ::Orvandel::Networking::NoValue(); }
  bool SetRoomProperty(const std::string&, const NetworkValue&) override { return false; }

 private:
  ::Orvandel::Networking::PlayerList players_;
  ::Orvandel::Networking::ViewsList views_;
};

}  // namespace Quenthal::Testing

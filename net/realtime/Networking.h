#pragma once
// The real-time session as the fighters use it: the local room player, the
// input objects and the event that executes a received input, and numbered
// game messages with a text payload sent to the other players.
//
// Debt: no real-time connection exists yet, so SendMessage and AddInput
// only keep what was sent (the last SentMessagesKept of each, oldest first)
// for the real-time client to come and for tests to read; a message to All
// also arrives here at once, as the room echoes it to its sender.
// Static state, put back by RunWideState::Reset; main thread.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "net/realtime/CharacterGameInput.h"

namespace Quenthal {

enum class NetworkTargets { Others, All };

// A player of the real-time room.
class IPlayer {
 public:
  virtual ~IPlayer() = default;
  int32_t actorID = 0;
};

class Networking {
 public:
  // Game message numbers the fighters send.
  static constexpr int32_t AttackPressedMessage = 2;
  static constexpr int32_t AttackReleasedMessage = 3;
  static constexpr int32_t JumpMessage = 4;
  // The move buttons: left held, right held, both let go.
  static constexpr int32_t MoveLeftMessage = 5;
  static constexpr int32_t MoveRightMessage = 6;
  static constexpr int32_t MoveReleasedMessage = 7;
  // A hit's damage record, its four effect rolls, and a dodge (no payload).
  static constexpr int32_t DamageRecordMessage = 12;
  static constexpr int32_t EffectRollsMessage = 13;
  static constexpr int32_t DodgeMessage = 16;
  // The fight's start handshake: the client that is not the room's master
  // is ready; the master starts both sides' countdowns.
  static constexpr int32_t ReadyMessage = 14;
  static constexpr int32_t StartMessage = 15;

  struct SentMessage {
    NetworkTargets targets = NetworkTargets::Others;
    int32_t id = 0;
    std::string text;
  };
  static constexpr size_t SentMessagesKept = 16;

  // A fresh input object with no flags.
  static CharacterGameInput getInputInstance() { return {}; }
  // The longest an input may wait before it is executed, in seconds.
  static inline float maxInputDelay = 0.15f;
  // Raised with the room player an input came from and the input.
  static inline Engine::Event<const IPlayer&, const CharacterGameInput&> executeInput;
  // The local room player; none outside a session.
  static inline std::shared_ptr<IPlayer> myPlayer;

  static void SendMessage(NetworkTargets targets, int32_t id, const std::string& text);
  static const std::deque<SentMessage>& SentMessages() { return sent_; }
  // A local fighter's input for the room, which runs it on both devices
  // through executeInput.
  static void AddInput(const CharacterGameInput& input);
  static const std::deque<CharacterGameInput>& SentInputs() { return sentInputs_; }
  // A game message that arrived from the room.
  static void ReceiveMessage(int32_t id, const std::string& text);

 private:
  static inline std::deque<SentMessage> sent_;
  static inline std::deque<CharacterGameInput> sentInputs_;
  static inline ::Engine::RunWide runWide_{maxInputDelay, myPlayer, sent_, sentInputs_, executeInput};
};

}  // namespace Quenthal

#pragma once
// The message records of a room's life: who is connected, pings and their
// answers, a changed property, the match start and a timed input. Each
// writes its fields in the listed order (MessageWriter) and reads them back
// in the same order; the defaults are those of a record nobody filled.

#include <cstdint>
#include <string>
#include <vector>

#include "net/realtime/NetworkValue.h"
#include "net/realtime/messages/CustomMessages.h"

namespace Orvandel::Networking::Messages {

struct ConnectingInfo {
  int32_t myID = -1;                // packed
  std::vector<int32_t> playersIDs;  // int array
  void Serialize(MessageWriter& writer) const;
  void Deserialize(MessageReader& reader);
};

struct PlayerConnected {
  int32_t playerID = -1;  // packed
  void Serialize(MessageWriter& writer) const;
  void Deserialize(MessageReader& reader);
};

struct PlayerDisconected {
  int32_t playerID = -1;  // packed
  void Serialize(MessageWriter& writer) const;
  void Deserialize(MessageReader& reader);
};

struct Ping {
  float timestamp = -1;
  int32_t playerID = -1;  // packed
  void Serialize(MessageWriter& writer) const;
  void Deserialize(MessageReader& reader);
};

struct Pong {
  int32_t playerID = -1;  // packed
  float timestamp = -1;
  float serverTime = -1;
  void Serialize(MessageWriter& writer) const;
  void Deserialize(MessageReader& reader);
};

// A player's property (playerID names the player) or the room's.
struct PropertyChanged {
  bool playerProperty = false;
  int32_t playerID = -1;  // plain
  std::string propertyName;
  NetworkValue propertyValue = NoValue();  // tagged; none is not written
  void Serialize(MessageWriter& writer) const;
  void Deserialize(MessageReader& reader);
};

struct StartGame {
  int32_t startGameTime = 0;  // packed
  void Serialize(MessageWriter& writer) const;
  void Deserialize(MessageReader& reader);
};

struct InputData {
  int32_t playerID = -1;  // packed
  float executeTimestamp = -1;
  int32_t compressedInput = 0;  // packed
  void Serialize(MessageWriter& writer) const;
  void Deserialize(MessageReader& reader);
};

}  // namespace Orvandel::Networking::Messages

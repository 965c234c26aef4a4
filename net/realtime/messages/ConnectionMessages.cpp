/*
 * Gives each record its byte layout twice, as a chain of writer calls and as reads in the same
 * order. The record's type number is not part of these bytes, and neither direction returns a
 * result, so the caller has to know which record it holds and ask the writer or reader for Ok().
 */
#include "net/realtime/messages/ConnectionMessages.h"

namespace Orvandel::Networking::Messages {

void ConnectingInfo::Serialize(MessageWriter& w) const { w.PackedInt(myID).IntArray(playersIDs); }
void ConnectingInfo::Deserialize(MessageReader& r) {
  myID = r.PackedInt();
  playersIDs = r.IntArray();
}

void PlayerConnected::Serialize(MessageWriter& w) const { w.PackedInt(playerID); }
void PlayerConnected::Deserialize(MessageReader& r) { playerID = r.PackedInt(); }

void PlayerDisconected::Serialize(MessageWriter& w) const { w.PackedInt(playerID); }
void PlayerDisconected::Deserialize(MessageReader& r) { playerID = r.PackedInt(); }

// The timestamp leads here while Pong puts the player first, so the shared fields of the two
// cannot be read with one routine.
void Ping::Serialize(MessageWriter& w) const { w.Float(timestamp).PackedInt(playerID); }
void Ping::Deserialize(MessageReader& r) {
  timestamp = r.Float();
  playerID = r.PackedInt();
}

void Pong::Serialize(MessageWriter& w) const { w.PackedInt(playerID).Float(timestamp).Float(serverTime); }
void Pong::Deserialize(MessageReader& r) {
  playerID = r.PackedInt();
  timestamp = r.Float();
  serverTime = r.Float();
}

void PropertyChanged::Serialize(MessageWriter& w) const {
  // The ID takes four bytes whatever its value, so Deserialize has to use Int(): PackedInt() would
  // take the first byte for a length marker.
  w.Bool(playerProperty).Int(playerID).Text(propertyName);
  CustomMessages::WriteAsType(propertyValue, w);
}
void PropertyChanged::Deserialize(MessageReader& r) {
  playerProperty = r.Bool();
  playerID = r.Int();
  propertyName = r.Text();
  propertyValue = CustomMessages::GetNextValue(r);
}

void StartGame::Serialize(MessageWriter& w) const { w.PackedInt(startGameTime); }
void StartGame::Deserialize(MessageReader& r) { startGameTime = r.PackedInt(); }

void InputData::Serialize(MessageWriter& w) const { w.PackedInt(playerID).Float(executeTimestamp).PackedInt(compressedInput); }
void InputData::Deserialize(MessageReader& r) {
  playerID = r.PackedInt();
  executeTimestamp = r.Float();
  compressedInput = r.PackedInt();
}

}  // namespace Orvandel::Networking::Messages

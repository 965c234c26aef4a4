/*
 * Writes and reads three networked-view records field by field; the calls pass no field names, so
 * a Deserialize must read in exactly the order its Serialize writes.
 */
#include "net/realtime/messages/ViewMessages.h"

namespace Orvandel::Networking::Messages {

void NetworkViewCreate::Serialize(MessageWriter& w) const {
  w.Text(prefabPath).PackedInt(networkViewID).Vector3(position).Quaternion(rotation);
}
void NetworkViewCreate::Deserialize(MessageReader& r) {
  prefabPath = r.Text();
  networkViewID = r.PackedInt();
  position = r.Vector3();
  rotation = r.Quaternion();
}

void NetworkViewDestroy::Serialize(MessageWriter& w) const { w.PackedInt(networkViewID); }
void NetworkViewDestroy::Deserialize(MessageReader& r) { networkViewID = r.PackedInt(); }

void NetworkViewSyncData::Serialize(MessageWriter& w) const {
  w.PackedInt(networkViewID).Vector3(position).Quaternion(rotation).Vector3(velocity).Vector3(angularVelocity).Float(
      timestamp);
}
// Swapping two reads of one type, such as velocity and angularVelocity, would still compile and
// silently exchange the values.
void NetworkViewSyncData::Deserialize(MessageReader& r) {
  networkViewID = r.PackedInt();
  position = r.Vector3();
  rotation = r.Quaternion();
  velocity = r.Vector3();
  angularVelocity = r.Vector3();
  timestamp = r.Float();
}

}  // namespace Orvandel::Networking::Messages

#pragma once
// The cloud client as the game-server client and the message manager reach
// it. Static state only; main thread.
//
// Debt: the least form until the cloud client comes: Init keeps the player
// id it runs for, and nothing connects, so the player's "user" channel is
// never joined, SendFirebaseMessage does nothing and FirebaseMessageReceived
// is never raised by it.

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"

namespace TarvoskCloud {

class Client {
 public:
  // Set when the socket connects, cleared when it drops; false before.
  static inline bool connectedToServer = false;

  // Runs the client for the server player id: an empty id is refused with an
  // error line, the id it already runs for changes nothing, another id ends
  // the running client first.
  static void Init(const std::string& playerId);
  // The id the client runs for; empty before Init.
  static const std::string& PlayerId() { return playerId_; }
  // How many times a running client was ended for another id.
  static int Restarts() { return restarts_; }

  // Pushes "send_firebase_message" {"receiver", "data"} on the joined "user"
  // channel; without one, nothing happens and nothing is reported.
  static void SendFirebaseMessage(const std::string& receiver, const std::map<std::string, std::string>& message);
  // A "firebase_message" of the player's channel, as JSON text.
  static inline ::Engine::Event<const std::string&> FirebaseMessageReceived;

 private:
  static void Deinit();

  static inline std::string playerId_;
  static inline int restarts_ = 0;

 public:
  static inline ::Engine::RunWide runWide_{connectedToServer, playerId_, restarts_, FirebaseMessageReceived};
};

}  // namespace TarvoskCloud

#include "net/cloud/CloudClient.h"

#include "core/logging/Log.h"

namespace TarvoskCloud {

void Client::Init(const std::string& playerId) {
  if (playerId.empty()) {
    ::Orvandel::Log::Error("TarvoskCloud.Client.Init: the player id is empty.");
    return;
  }
  if (playerId == playerId_) return;
  if (!playerId_.empty()) Deinit();
  playerId_ = playerId;
}

void Client::Deinit() {
  ++restarts_;
  playerId_.clear();
  connectedToServer = false;
}

// No channel is ever joined yet, so there is nothing to push on.
void Client::SendFirebaseMessage(const std::string&, const std::map<std::string, std::string>&) {}

}  // namespace TarvoskCloud

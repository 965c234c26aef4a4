#include "net/realtime/Networking.h"

namespace Quenthal {

void Networking::SendMessage(NetworkTargets targets, int32_t id, const std::string& text) {
  sent_.push_back(SentMessage{targets, id, text});
  if (sent_.size() > SentMessagesKept) sent_.pop_front();
}

}  // namespace Quenthal

#include "net/realtime/Networking.h"

#include "net/realtime/pvp/RealTimePvPManager.h"

namespace Quenthal {

void Networking::SendMessage(NetworkTargets targets, int32_t id, const std::string& text) {
  sent_.push_back(SentMessage{targets, id, text});
  if (sent_.size() > SentMessagesKept) sent_.pop_front();
  if (targets == NetworkTargets::All) ReceiveMessage(id, text);
}

void Networking::AddInput(const CharacterGameInput& input) {
  sentInputs_.push_back(input);
  if (sentInputs_.size() > SentMessagesKept) sentInputs_.pop_front();
}

void Networking::ReceiveMessage(int32_t id, const std::string& text) { RealTimePvPManager::OnGameMessage(id, text); }

}  // namespace Quenthal

/*
 * Keeps one player's timed inputs in registration order and picks the one in force by scanning
 * from the back for the first whose time has come.
 */
#include "net/realtime/NetworkingInput.h"

#include "net/realtime/Networking.h"

namespace Orvandel::Networking::Input {

void NetworkingInput::RegisterInput(std::shared_ptr<NetworkInputData> newInput) {
  if (!newInput) return;
  inputInternal.push_back(std::move(newInput));
  ClearInput();
}

std::shared_ptr<NetworkInputData> NetworkingInput::LastDue() const {
  const float now = Networking::timestamp();
  for (auto it = inputInternal.rbegin(); it != inputInternal.rend(); ++it)
    if ((*it)->executeTimestamp <= now) return *it;
  return nullptr;
}

void NetworkingInput::ClearInput() {
  // With entries timed 1, 2 and 5 and the clock at 3, the input at 2 is in force, so 1 is erased
  // while 2 and 5 stay.
  const std::shared_ptr<NetworkInputData> inForce = LastDue();
  while (inputInternal.size() > 1 && inputInternal.front() != inForce) inputInternal.erase(inputInternal.begin());
}

std::shared_ptr<NetworkInputData> NetworkingInput::GetLastInput() const {
  if (std::shared_ptr<NetworkInputData> due = LastDue()) return due;
  return Networking::getInputInstance ? Networking::getInputInstance() : nullptr;
}

}  // namespace Orvandel::Networking::Input

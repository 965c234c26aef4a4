#pragma once
// One player's queue of timed inputs, oldest first. Registering trims the
// front so the queue keeps the input in force now and every later one: the
// input check and GetLastInput stay short however long a match runs.

#include <limits>
#include <memory>
#include <vector>

#include "net/realtime/IConnection.h"

namespace Orvandel::Networking::Input {

class NetworkingInput final : public INetworkingInput {
 public:
  std::vector<std::shared_ptr<NetworkInputData>> inputInternal;
  // Read and written only by the connection's input check.
  float lastExecutedTimestampe = std::numeric_limits<float>::lowest();

  const std::vector<std::shared_ptr<NetworkInputData>>& input() const override { return inputInternal; }
  void RegisterInput(std::shared_ptr<NetworkInputData> newInput) override;
  void ClearInput();
  // The newest input already due on the match clock, else a fresh neutral
  // one from the facade's factory (null only while no factory is set).
  std::shared_ptr<NetworkInputData> GetLastInput() const;

 private:
  // The newest due entry, or null.
  std::shared_ptr<NetworkInputData> LastDue() const;
};

}  // namespace Orvandel::Networking::Input

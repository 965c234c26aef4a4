#pragma once
// The cloud client's matchmaking module (desktop stand-in: it starts and stops).

#include "net/cloud/TarvoskCloudModule.h"

namespace TarvoskCloud::Matchmaking {

class MatchmakingModule : public TarvoskCloudModule {
 public:
  // No channel of its own yet.
  void Connect() override {}
  void Disconnect() override {}
};

}  // namespace TarvoskCloud::Matchmaking

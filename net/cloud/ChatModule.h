#pragma once
// The cloud client's chat module (desktop stand-in: it starts and stops).

#include "net/cloud/TarvoskCloudModule.h"

namespace TarvoskCloud::Chat {

class ChatModule : public TarvoskCloudModule {
 public:
  // No channel of its own yet.
  void Connect() override {}
  void Disconnect() override {}
};

}  // namespace TarvoskCloud::Chat

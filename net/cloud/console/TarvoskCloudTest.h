#pragma once
// The cloud developer console: connects with the throw-away test user id
// when it is made, joins any channel by its raw topic (no application
// prefix, no payload; a topic already joined is not joined again) and
// pushes any event with a JSON payload on the selected channel. A
// disconnect empties the channel list: the channels must be joined again.
// Laid out in screen pixels. Not a game screen.

#include <string>
#include <vector>

#include "engine/ui/ImmediateGui.h"
#include "net/cloud/Channel.h"

namespace TarvoskCloud {

class TarvoskCloudTest : public ::Engine::ImmediateGuiBehaviour {
 public:
  std::vector<Channel> channels;
  std::string channelName;
  std::string payload;
  std::string event;
  int selectedChannel = -1;

  void DrawImmediateGui() override;
  // Joins the topic unless a joined channel has it; listed once joined.
  void JoinTopic(const std::string& topic);
  // Pushes `event` on the selected channel with `payload` read as JSON.
  void SendEvent();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnDisconnected();
};

}  // namespace TarvoskCloud

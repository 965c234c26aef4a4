/*
 * Runs a raw channel console on the client's socket. Start opens the connection and watches for
 * its loss; JoinTopic asks for a channel, and the join's callback adds it to the list. The
 * selection is an index into that list: entries are added at the end, so it stays right until
 * OnDisconnected empties the list and resets it to -1. SendEvent pushes on the selected channel.
 */
#include "net/cloud/console/TarvoskCloudTest.h"

#include <algorithm>

#include "engine/core/Handle.h"
#include "engine/json/JsonReader.h"
#include "net/cloud/CloudClient.h"
#include "net/cloud/console/TestUserId.h"
#include "net/cloud/phoenix/Socket.h"

namespace TarvoskCloud {

using ::Engine::GUI;

void TarvoskCloudTest::Start() {
  Client::Init(TestUserId());
  Client::Disconnected += ::Engine::Delegate<void()>::Bind(this, &TarvoskCloudTest::OnDisconnected);
}

void TarvoskCloudTest::OnDestroy() {
  // Bound with the same object and method as in Start, so that this names the binding to remove.
  Client::Disconnected -= ::Engine::Delegate<void()>::Bind(this, &TarvoskCloudTest::OnDisconnected);
}

void TarvoskCloudTest::OnDisconnected() {
  channels.clear();
  selectedChannel = -1;
}

void TarvoskCloudTest::JoinTopic(const std::string& topic) {
  // Looks at finished joins alone, so a topic still on its way is not found here.
  const auto joined = [&] {
    return std::any_of(channels.begin(), channels.end(), [&](const Channel& c) { return c.Topic() == topic; });
  };
  const std::shared_ptr<::Phoenix::Socket> socket = Client::Socket();
  if (topic.empty() || !socket || joined()) return;
  Channel channel(socket->MakeChannel(topic));
  // The join may be answered after the console is destroyed.
  const ::Engine::Handle<TarvoskCloudTest> self(this);
  // The channel keeps its join's callback: a weak reference breaks the cycle.
  const std::weak_ptr<::Phoenix::Channel> wrapped = channel.channel;
  channel.Join([self, wrapped] {
    TarvoskCloudTest* console = self.Get();
    const std::shared_ptr<::Phoenix::Channel> joined = wrapped.lock();
    if (!console || !joined) return;
    // Two joins of one topic on their way are listed once.
    for (const Channel& held : console->channels)
      if (held.Topic() == joined->Topic()) return;
    console->channels.emplace_back(joined);
  });
}

void TarvoskCloudTest::SendEvent() {
  // -1 means no selection and must not reach the cast to size_t below.
  if (selectedChannel < 0 || selectedChannel >= static_cast<int>(channels.size())) return;
  ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(payload);
  // Text that does not parse is replaced by a default JsonValue; the event is pushed all the same.
  channels[static_cast<size_t>(selectedChannel)].Push(event, JObject(read ? read.value : ::Engine::JsonValue()));
}

void TarvoskCloudTest::DrawImmediateGui() {
  if (!Client::connectedToServer) {
    GUI::Label(GUI::Pixels(0, 0, 200, 50), "disconnected");
    return;
  }
  GUI::Label(GUI::Pixels(0, 0, 150, 50), "channel");
  channelName = GUI::TextField(GUI::Pixels(150, 0, 500, 50), channelName);
  if (GUI::Button(GUI::Pixels(650, 0, 150, 50), "connect")) JoinTopic(channelName);
  for (size_t i = 0; i < channels.size(); ++i) {
    const ::Engine::Rect row = GUI::Pixels(0, 50 + 50 * static_cast<float>(i), 300, 50);
    if (static_cast<int>(i) == selectedChannel) GUI::Label(row, channels[i].Topic());
    else if (GUI::Button(row, channels[i].Topic())) selectedChannel = static_cast<int>(i);
  }
  if (selectedChannel < 0 || selectedChannel >= static_cast<int>(channels.size())) return;
  GUI::Label(GUI::Pixels(0, 400, 150, 50), "event");
  event = GUI::TextField(GUI::Pixels(150, 400, 500, 50), event);
  payload = GUI::TextArea(GUI::Pixels(0, 450, 800, 300), payload);
  if (GUI::Button(GUI::Pixels(650, 400, 150, 50), "send")) SendEvent();
}

}  // namespace TarvoskCloud

// The cloud developer console as a developer drives it, against the
// loopback channel server: the stored test user id, joining raw topics
// from its field, pushing an event, and the channel list a disconnect
// empties.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PreferenceStore.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/random/Random.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Screen.h"
#include "net/cloud/console/ChatExample.h"
#include "net/cloud/console/FriendsExample.h"
#include "net/cloud/console/TarvoskCloudTest.h"
#include "net/cloud/console/TestUserId.h"
#include "tests/net/cloud/CloudClientFixture.h"
#include "tests/support/TempFolder.h"

namespace Quenthal::Testing {
namespace {

using Engine::GUI;

TEST(CloudTestUserId, AFreshInstallStoresEightDigitsWithoutANineAtOnceAndTheNextRunReusesThem) {
  TempFolder folder;
  const std::string prefs = (folder.Path() / "prefs.sqlite").string();
  std::string first;
  {
    Engine::TestHost host({.preferencesPath = prefs});
    Engine::Random::InitState(177);
    std::set<char> digits;
    for (int run = 0; run < 200; ++run) {
      Engine::PlayerPrefs::DeleteKey(TarvoskCloud::TestUserIdKey);
      const std::string id = TarvoskCloud::TestUserId();
      ASSERT_EQ(id.size(), 8u);
      ASSERT_EQ(id.find_first_not_of("012345678"), std::string::npos) << id;
      digits.insert(id.begin(), id.end());
    }
    EXPECT_EQ(digits.size(), 9u) << "every digit from 0 to 8 is drawn";
    first = TarvoskCloud::TestUserId();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("kvr_id"), first);
    // Saved at once: the file holds it while the host still runs.
    const Engine::PreferenceStore onDisk(prefs);
    EXPECT_EQ(onDisk.GetString("kvr_id"), first);
  }
  Engine::TestHost next({.preferencesPath = prefs});
  EXPECT_EQ(TarvoskCloud::TestUserId(), first);
}

// A developer tool tapped and typed into as a developer does.
class CloudPanelTest : public CloudClientFixture {
 protected:
  void SetUp() override {
    CloudClientFixture::SetUp();
    Engine::PlayerPrefs::SetString("kvr_id", "12345678");
    Engine::InputSystem::Install(Host().GetRuntime()).SetSource(input);
  }
  const GUI::Control* Find(const std::string& name) const {
    for (const GUI::Control& control : GUI::LastPass())
      if (GUI::ObjectName(control) == name) return &control;
    return nullptr;
  }
  // Taps the centre of the control drawn under that name.
  bool Tap(const std::string& name) {
    const GUI::Control* control = Find(name);
    if (!control) return false;
    const Engine::Rect r = control->rect;
    input->Tap(0, {r.x + r.width / 2, static_cast<float>(Engine::Screen::Height()) - (r.y + r.height / 2)});
    Host().Step();
    Host().Step();
    return true;
  }
  bool Type(const std::string& field, const std::string& text) {
    if (!Tap(field)) return false;
    input->Type(text);
    Host().Step();
    return true;
  }

  std::shared_ptr<Engine::InputScript> input = std::make_shared<Engine::InputScript>();
};

class CloudConsoleTest : public CloudPanelTest {
 protected:
  void SetUp() override {
    CloudPanelTest::SetUp();
    console = Engine::GameObject::Create("Console")->AddComponent<TarvoskCloud::TarvoskCloudTest>();
  }

  TarvoskCloud::TarvoskCloudTest* console = nullptr;
};

TEST_F(CloudConsoleTest, ItConnectsByItselfAndJoinsATopicTwiceAskedOnce) {
  Host().Step();
  EXPECT_EQ(GUI::LastPass().at(0).text, "disconnected");
  ASSERT_TRUE(WaitNet([] { return Client::connectedToServer; }));
  EXPECT_EQ(Param(server->Handshakes().at(0).target, "user_id"), "12345678");
  Host().Step();
  ASSERT_TRUE(Type("field ", "room:0:lobby"));
  ASSERT_TRUE(Tap("button connect"));
  ASSERT_TRUE(Tap("button connect"));
  ASSERT_TRUE(WaitNet([&] { return console->channels.size() == 1; }));
  // Replies come in order: once a later topic is listed, every answer to
  // the lobby's joins was handled, and the service counted those joins.
  const auto joinNext = [&](const std::string& topic, size_t listed) {
    console->channelName = topic;
    Host().Step();
    return Tap("button connect") && WaitNet([&] { return console->channels.size() == listed; });
  };
  ASSERT_TRUE(joinNext("room:0:a", 2));
  std::vector<std::string> topics;
  for (const auto& channel : console->channels) topics.push_back(channel.Topic());
  EXPECT_EQ(topics, (std::vector<std::string>{"room:0:lobby", "room:0:a"}));
  const size_t joins = server->Count("phx_join", "room:0:lobby");

  console->channelName = "room:0:lobby";
  Host().Step();
  ASSERT_TRUE(Tap("button connect"));
  ASSERT_TRUE(joinNext("room:0:b", 3));
  EXPECT_EQ(server->Count("phx_join", "room:0:lobby"), joins) << "a joined topic is not joined again";
}

TEST_F(CloudConsoleTest, TheSelectedChannelPushesTheEventAndADisconnectEmptiesTheList) {
  ASSERT_TRUE(WaitNet([] { return Client::connectedToServer; }));
  Host().Step();
  ASSERT_TRUE(Type("field ", "svc:0:a"));
  ASSERT_TRUE(Tap("button connect"));
  ASSERT_TRUE(WaitNet([&] { return console->channels.size() == 1; }));
  ASSERT_TRUE(Tap("button svc:0:a"));
  ASSERT_TRUE(Type("field ", "hello"));
  ASSERT_TRUE(Type("area ", R"({"to":"you"})"));
  ASSERT_TRUE(Tap("button send"));
  ASSERT_TRUE(WaitNet([&] { return server->Count("hello", "svc:0:a") == 1; }));
  EXPECT_EQ(server->Frames("hello")[0].payload.ToJson(), R"({"to":"you"})");

  server->DropAll();
  ASSERT_TRUE(WaitNet([] { return !Client::connectedToServer; }));
  EXPECT_TRUE(console->channels.empty());
}

TEST_F(CloudPanelTest, TheChatPanelsConnectTappedTwiceNamesThePlayerOnFirstConnectionOnly) {
  Engine::GameObject::Create("Chat")->AddComponent<TarvoskCloud::ChatExample>();
  // Offline, so both taps come before the connection.
  reachability.Set(false);
  Host().Step();
  ASSERT_TRUE(Tap("button connect"));
  ASSERT_TRUE(Tap("button connect"));
  EXPECT_FALSE(Client::connectedToServer);
  reachability.Set(true);
  ASSERT_TRUE(WaitNet([] { return Client::connectedToServer; }));
  // A handler a second tap left behind would name the player again on the
  // next connection.
  reachability.Set(false);
  Host().Step();
  reachability.Set(true);
  ASSERT_TRUE(WaitNet([&] { return server->Handshakes().size() == 2 && Client::connectedToServer; }));
  // Frames reach the service in order: once this naming is in, every one
  // the connections raised was counted.
  Client::SetUserName("after");
  const auto names = [&] {
    std::vector<std::string> sent;
    for (const auto& frame : server->Frames("set_user_data")) sent.push_back(frame.payload["user_name"].AsString());
    return sent;
  };
  ASSERT_TRUE(WaitNet([&] { return !names().empty() && names().back() == "after"; }));
  EXPECT_EQ(names(), (std::vector<std::string>{"name", "after"}));
}

TEST_F(CloudPanelTest, TheFriendsPanelShowsTheIdInItsOwnTallLabel) {
  Engine::GameObject::Create("Friends")->AddComponent<TarvoskCloud::FriendsExample>();
  Host().Step();
  const GUI::Control* button = Find("button connect");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->rect, GUI::Thousandths(0, 0, 200, 100));
  ASSERT_TRUE(Connect("p7"));
  Host().Step();
  const GUI::Control* label = Find("label id: id");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->rect, GUI::Thousandths(0, 0, 200, 400));
}

}  // namespace
}  // namespace Quenthal::Testing

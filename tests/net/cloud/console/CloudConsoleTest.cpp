// The cloud developer console as a developer drives it, against the
// loopback channel server: the stored test user id, joining raw topics
// from its field, pushing an event, and the channel list a disconnect
// empties.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Screen.h"
#include "net/cloud/console/TarvoskCloudTest.h"
#include "net/cloud/console/TestUserId.h"
#include "tests/net/cloud/CloudClientFixture.h"
#include "tests/support/TempFolder.h"

namespace Quenthal::Testing {
namespace {

using Engine::GUI;

TEST(CloudTestUserId, AFreshInstallStoresEightDigitsWithoutANineAndTheNextRunReusesThem) {
  TempFolder folder;
  const std::string prefs = (folder.Path() / "prefs.sqlite").string();
  std::string first;
  {
    Engine::TestHost host({.preferencesPath = prefs});
    first = TarvoskCloud::TestUserId();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("kvr_id"), first);
  }
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(first.find_first_not_of("012345678"), std::string::npos) << first;
  Engine::TestHost next({.preferencesPath = prefs});
  EXPECT_EQ(TarvoskCloud::TestUserId(), first);
}

class CloudConsoleTest : public CloudClientFixture {
 protected:
  void SetUp() override {
    CloudClientFixture::SetUp();
    Engine::PlayerPrefs::SetString("kvr_id", "12345678");
    Engine::InputSystem::Install(Host().GetRuntime()).SetSource(input);
    console = Engine::GameObject::Create("Console")->AddComponent<TarvoskCloud::TarvoskCloudTest>();
  }
  // Taps the centre of the control drawn under that name.
  bool Tap(const std::string& name) {
    for (const GUI::Control& control : GUI::LastPass())
      if (GUI::ObjectName(control) == name) {
        const Engine::Rect& r = control.rect;
        input->Tap(0, {r.x + r.width / 2, static_cast<float>(Engine::Screen::Height()) - (r.y + r.height / 2)});
        Host().Step();
        Host().Step();
        return true;
      }
    return false;
  }
  bool Type(const std::string& field, const std::string& text) {
    if (!Tap(field)) return false;
    input->Type(text);
    Host().Step();
    return true;
  }

  std::shared_ptr<Engine::InputScript> input = std::make_shared<Engine::InputScript>();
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
  Settle();
  EXPECT_EQ(console->channels.size(), 1u);
  const size_t joins = server->Count("phx_join", "room:0:lobby");
  ASSERT_TRUE(Tap("button connect"));
  Settle();
  EXPECT_EQ(server->Count("phx_join", "room:0:lobby"), joins) << "a joined topic is not joined again";
  EXPECT_EQ(console->channels.size(), 1u);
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

}  // namespace
}  // namespace Quenthal::Testing

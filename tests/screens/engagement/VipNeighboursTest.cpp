// The least form the VIP manager leans on: the avatar update that waits
// for the game-server client.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "screens/heroes/AvatarManager.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

constexpr const char* kSent = "Avatar sent: -1,0,0,0";

struct ServerNotInitialized {
  ServerNotInitialized() { OPLUX::MultiplayerState::isInitialized = false; }
  ~ServerNotInitialized() { OPLUX::MultiplayerState::isInitialized = false; }
};

TEST(VipNeighbours, TheAvatarIsSentAtOnceWithAnInitializedServerElseOnceWhenItReportsSo) {
  ServerNotInitialized server;
  Engine::TestHost host;
  auto* avatars = Engine::GameObject::Create("Avatars")->AddComponent<AvatarManager>();
  LogCapture log;

  avatars->UpdateAvatar();
  avatars->UpdateAvatar();
  EXPECT_EQ(log.Count(Engine::LogType::Info, kSent), 0u) << "the desktop waits";
  OPLUX::MultiplayerState::isInitialized = true;
  OPLUX::OPLUXHandler::Initialized.Raise();
  EXPECT_EQ(log.Count(Engine::LogType::Info, kSent), 1u) << "one wait however often asked";
  OPLUX::OPLUXHandler::Initialized.Raise();
  EXPECT_EQ(log.Count(Engine::LogType::Info, kSent), 1u);

  // A string not sent yet in this run goes at once.
  avatars->lastAvatarData.clear();
  avatars->UpdateAvatar();
  EXPECT_EQ(log.Count(Engine::LogType::Info, kSent), 2u);

  // A manager that ends while waiting is no longer asked.
  OPLUX::MultiplayerState::isInitialized = false;
  avatars->UpdateAvatar();
  Engine::Object::Destroy(avatars->GetGameObject());
  host.Step();
  OPLUX::OPLUXHandler::Initialized.Raise();
  EXPECT_EQ(log.Count(Engine::LogType::Info, kSent), 2u);
}

}  // namespace
}  // namespace Quenthal::Testing

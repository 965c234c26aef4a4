// The central state's game-server neighbours reach the client's requests:
// each queued with its arguments, its answer and its failure coming back;
// the player's server profile written before its update is queued; the
// realm move's chat clearing reaching the chat and the clan view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "game/StateServices.h"
#include "net/server/Client.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/cloud/chat/Room.h"
#include "net/social/ChatManager.h"
#include "screens/clans/ClanManager.h"
#include "net/server/api/Configuration.h"
#include "tests/support/HeldServerRequests.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using N = Quenthal::SharedManagerNeighbours;
using OPLUX::OPLUXRequests;

class ServerServices : public ::testing::Test {
 protected:
  void SetUp() override { Quenthal::RegisterStateServices(); }
  void TearDown() override {
    Engine::RunWideState::Reset();
    OPLUX::Client::Reset();
  }
  Engine::TestHost host;
};

TEST_F(ServerServices, RequestsAreQueuedWithTheirArgumentsAndAnswerOrFailOnce) {
  ASSERT_TRUE(N::SelectRealm && N::CreateReport && N::GetHeroesTrophies && N::ReportZuliScore);
  ASSERT_EQ(OPLUX::Client::Instance(), nullptr);
  std::vector<std::string> heard;
  // Built and given to the client's queue; with no client running they fail
  // at once, each once.
  N::SelectRealm("12", true, [&] { heard.push_back("realm selected"); }, [&] { heard.push_back("realm refused"); });
  N::CreateReport("P-1", "cheating", "none", "null", [&] { heard.push_back("reported"); },
                  [&] { heard.push_back("report failed"); });
  N::GetHeroesTrophies([&](const N::ServerHeroesTrophies& answer) {
    heard.push_back("trophies " + std::to_string(answer.userGeneralTrophies) + " " +
                    std::to_string(answer.heroTrophies.at("3")) + " " + std::to_string(answer.seasonScore));
  }, [&] { heard.push_back("trophies failed"); });
  N::ReportZuliScore(N::ServerScoreReport{"open", 12.5f, "records", "0@1", 8});
  EXPECT_EQ(heard, (std::vector<std::string>{"realm refused", "report failed", "trophies failed"}));
}

TEST_F(ServerServices, ThePlayersProfileIsWrittenBeforeItsUpdateIsQueued) {
  // The profile stores it in the data service's container.
  Quenthal::Testing::ShippedCoreHost core{host};
  ASSERT_TRUE(core.Started());
  OPLUX::PlayerProfile::SetUserNickname("Keld");
  N::SendPlayerData(std::string("dp-77"), 4321, "records");
  EXPECT_EQ(OPLUX::PlayerProfile::userData().dataPointId, "dp-77");
  EXPECT_EQ(OPLUX::PlayerProfile::smallCustomDataJson(), R"({"power":4321})");
  EXPECT_EQ(OPLUX::PlayerProfile::userData().customData, Engine::JsonValue("records"));
  ASSERT_EQ(OPLUX::Client::QueuedPlayerDataRequests().size(), 1u);
  const auto& request = OPLUX::Client::QueuedPlayerDataRequests()[0];
  EXPECT_EQ(request.nickname, "Keld");
  EXPECT_FALSE(request.friendsIds);
  EXPECT_EQ(request.userLevel, 4321);

  // Without a data point the profile keeps the id it has.
  N::SendPlayerData(std::nullopt, 5, "other");
  EXPECT_EQ(OPLUX::PlayerProfile::userData().dataPointId, "dp-77");

  EXPECT_FALSE(N::IsLoggedInOnServer());
  OPLUX::OPLUXHandler::isLoggedIn = true;
  EXPECT_TRUE(N::IsLoggedInOnServer());
}

TEST_F(ServerServices, ARealmMoveClearsTheChatAndTheClanViewWhereTheyExist) {
  Zuli2Social::ChatManager::rooms["friend-room"] = std::make_shared<TarvoskCloud::Chat::Room>();
  Zuli2Social::ChatManager::roomsWhileConnect = {"other-room"};
  N::ClearChat();
  EXPECT_TRUE(Zuli2Social::ChatManager::rooms.empty());
  EXPECT_TRUE(Zuli2Social::ChatManager::roomsWhileConnect.empty());

  N::ClearClanChat();  // no clans: nothing to do
  N::GetPlayerProfile();
  auto* clans = Engine::GameObject::Create("Clans")->AddComponent<Quenthal::ClanManager>();
  N::ClearClanChat();
  EXPECT_FALSE(clans->clanRefresh) << "no chat view, nothing to refresh for";

  auto* chat = Engine::GameObject::Create("ClanChat")->AddComponent<Quenthal::ClanViewChatController>();
  chat->chatRoomWorld_TarvoskCloud = std::make_shared<TarvoskCloud::Chat::Room>();
  chat->ChatMessages.resize(2);
  clans->clanViewChat = Engine::Handle<Quenthal::ClanViewChatController>(chat);
  N::ClearClanChat();
  EXPECT_EQ(chat->chatRoomWorld_TarvoskCloud, nullptr);
  EXPECT_TRUE(chat->ChatMessages.empty());
  EXPECT_TRUE(clans->clanRefresh);

  Quenthal::Testing::HeldServerRequests held;
  OPLUX::Configuration::SetPlayerId("P-3");
  N::GetPlayerProfile();
  ASSERT_EQ(held.Of("GetPlayerProfile").size(), 1u);
  EXPECT_EQ(held.Field(*held.Of("GetPlayerProfile")[0], "O"), "P-3") << "the player's own profile";
  OPLUX::Configuration::SetPlayerId("");
}

}  // namespace

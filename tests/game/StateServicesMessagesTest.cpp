// The central state's messages-and-overlays neighbours as the game fills
// them: the game-server client's queue behind the overlay's cancel, and the
// profile card behind ShowProfileDetails.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "game/StateServices.h"
#include "net/server/Client.h"
#include "net/server/Clan.h"
#include "screens/clans/RequestManager.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "state/SharedManager.h"
#include "tests/support/HeldServerRequests.h"

namespace {

using Quenthal::SharedManager;

class StateServicesMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::RunWideState::Reset();
    Quenthal::RegisterStateServices();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  }
  void TearDown() override {
    Engine::RunWideState::Reset();
    OPLUX::Client::Reset();
  }
  Engine::TestHost host;
  SharedManager* shared = nullptr;
};

TEST_F(StateServicesMessages, CancellingTheOverlayCancelsTheGameServersQueue) {
  shared->Click_Cancel();  // no client yet: nothing to cancel
  OPLUX::OPLUXHandler::StartOPLUXManager();
  int emptied = 0;
  OPLUX::Client::Instance()->requestQueue.QueueEmptyEvent += Engine::Delegate<void()>([&] { ++emptied; });
  shared->ShowClanLoading();
  shared->Click_Cancel();
  EXPECT_EQ(emptied, 1);
  EXPECT_FALSE(shared->IsClanLoadingActive());
}

// Both forms open the card the state holds, the member's with its own id
// and name and no callbacks; a card already shown is left as it is.
TEST_F(StateServicesMessages, TheProfileCardOpensFromAMemberOrAPlayerUnlessItShows) {
  Quenthal::Testing::HeldServerRequests held;
  shared->ShowProfileDetails("p-1", "Nobody", 0);  // no card: nothing happens
  auto* card = Engine::GameObject::Create("Card")->AddComponent<Quenthal::ProfileDetailsController>();
  shared->ProfileDetails = card;

  OPLUX::ClanMember member;
  member.PlayerID = "player-7";
  member.PlayerName = "Ysolde";
  shared->ShowProfileDetails(member, nullptr, true, 3);
  EXPECT_TRUE(card->isVisible);
  EXPECT_EQ(card->PlayerId(), "player-7");
  EXPECT_EQ(card->Nickname(), "Ysolde");
  EXPECT_EQ(card->NickColorId(), 3);

  int loaded = 0;
  shared->ShowProfileDetails("player-9", "Brannoc", 2, Engine::Delegate<void()>([&] { ++loaded; }));
  EXPECT_EQ(card->PlayerId(), "player-7") << "already visible";
  EXPECT_EQ(loaded, 0);

  card->isVisible = false;
  host.StepSeconds(0.3);  // the first show's fade ends
  int hidden = 0;
  shared->ShowProfileDetails("player-9", "Brannoc", 2, Engine::Delegate<void()>([&] { ++loaded; }),
                             Engine::Delegate<void()>([&] { ++hidden; }));
  EXPECT_EQ(card->PlayerId(), "player-9");
  EXPECT_EQ(card->Nickname(), "Brannoc");
  // The card asks for the profile; its loading ends with the answer.
  ASSERT_FALSE(held.Of("GetPlayerProfile").empty());
  EXPECT_EQ(held.Field(*held.Of("GetPlayerProfile").back(), "O"), "player-9");
  EXPECT_EQ(loaded, 0);
  held.Of("GetPlayerProfile").back()->Fail(OPLUX::ErrorType::Timeout, "no server");
  held.Clear();
  EXPECT_EQ(loaded, 1);
  host.StepSeconds(0.3);
  card->Hide();
  host.StepSeconds(0.3);
  EXPECT_EQ(hidden, 1);
}

}  // namespace

// The profile card's opening: its rise, the profile request and what its
// answer does: another player's reply, another realm's player, a failure.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "net/server/api/Configuration.h"
#include "net/server/models/ProfileArgs.h"
#include "screens/clans/RequestManager.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;
using Action = Engine::Delegate<void()>;

class ProfileCardOpening : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    ASSERT_TRUE(core->Started());
    RequestManager::QueuedPlayerProfileRequests.clear();
    Engine::GameObject* object = Engine::GameObject::Create("Card");
    card = object->AddComponent<ProfileDetailsController>();
    Engine::Transform* t = object->GetTransform();
    Engine::GameObject* container = UIChild("Container", t, {12, 0, -1});
    card->Container = container->GetTransform();
    card->avatar = AddUISprite(UIChild("Avatar", container->GetTransform(), {0, 0, 0}), kAvatarsCollection, "playerAvatar0");
    card->noDataAvailableContainer = UIChild("NoData", container->GetTransform(), {0, 0, 0});
    card->loadingIcon = UIChild("Loading", container->GetTransform(), {0, 0, 0});
    for (auto* button : {&card->friendlyBattleButton, &card->showMessageButton, &card->addToBlackListButton,
                         &card->removeFromBlackListButton, &card->addFriendButton, &card->removeFriendButton,
                         &card->ButtonsContainer, &card->reportPlayer})
      *button = UIChild("Button", container->GetTransform(), {0, 0, 0});
    VARNSaveLoadManager::Instance().SetIntFromCore("realmId", 0);
  }
  void TearDown() override {
    RequestManager::QueuedPlayerProfileRequests.clear();
    OPLUX::Configuration::SetPlayerId("");
    Engine::Object::Destroy(card->GetGameObject());
    Engine::Object::Destroy(managersObject);
    host.Step();
    core.reset();
    PopupFixture::TearDown();
  }
  // Opens the card on player-5 and answers with `reply`.
  void OpenAndAnswer(const OPLUX::GetPlayerProfileArgs& reply) {
    card->Show("player-5", "Isolde", Action([this] { ++loaded; }));
    ASSERT_EQ(RequestManager::QueuedPlayerProfileRequests.size(), 1u);
    EXPECT_EQ(RequestManager::QueuedPlayerProfileRequests[0]->playerId, "player-5");
    RequestManager::QueuedPlayerProfileRequests[0]->callback(reply);
  }
  static OPLUX::GetPlayerProfileArgs Reply(const std::string& id, const std::string& avatar) {
    OPLUX::GetPlayerProfileArgs reply;
    reply.clanMemberData.PlayerID = id;
    reply.clanMemberData.avatarId = avatar;
    return reply;
  }
  bool NoData() const { return card->noDataAvailableContainer->ActiveSelf(); }

  std::unique_ptr<Testing::ShippedCoreHost> core;
  ProfileDetailsController* card = nullptr;
  int loaded = 0;
};

TEST_F(ProfileCardOpening, TheCardRisesFromBelowInFourTenthsOfASecond) {
  card->Show("player-5", "Isolde");
  Engine::Transform* panel = card->Container.Get();
  EXPECT_EQ(panel->LocalPosition(), (Engine::Vector3{12, -550, -1}));
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 0.7f);
  StepSeconds(0.2);
  EXPECT_GT(panel->LocalPosition().y, -550);
  EXPECT_NE(panel->LocalPosition().y, 0) << "still rising (and overshooting)";
  StepSeconds(0.25);
  EXPECT_EQ(panel->LocalPosition(), (Engine::Vector3{12, 0, -1}));
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 1.0f);
}

TEST_F(ProfileCardOpening, AReplyForAnotherPlayerIsDroppedAndTheLoadingStillEnds) {
  OpenAndAnswer(Reply("player-9", "12,0,0,0"));
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(card->avatar->SpriteName(), "playerAvatar0") << "not drawn";
  EXPECT_FALSE(NoData());
  StepSeconds(0.5);
  PressBack();
  StepSeconds(0.5);
  loaded = 0;
  RequestManager::QueuedPlayerProfileRequests.clear();
  OpenAndAnswer(Reply("player-5", "12,0,0,0"));
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(card->avatar->SpriteName(), "playerAvatar12");
  EXPECT_FALSE(card->loadingIcon->ActiveSelf());
}

TEST_F(ProfileCardOpening, AnotherRealmsPlayerAndAFailedRequestShowTheNoDataNote) {
  OPLUX::GetPlayerProfileArgs other = Reply("player-5", "12,0,0,0");
  other.realmData = OPLUX::GetPlayerProfileArgs::RealmData{2, 0};
  OpenAndAnswer(other);
  EXPECT_TRUE(NoData());
  EXPECT_FALSE(card->loadingIcon->ActiveSelf());
  EXPECT_EQ(card->avatar->SpriteName(), "playerAvatar0");
  EXPECT_EQ(loaded, 1);
  StepSeconds(0.5);
  PressBack();
  StepSeconds(0.5);

  RequestManager::QueuedPlayerProfileRequests.clear();
  card->Show("player-5", "Isolde", Action([this] { ++loaded; }));
  EXPECT_FALSE(NoData()) << "hidden again on opening";
  ASSERT_EQ(RequestManager::QueuedPlayerProfileRequests.size(), 1u);
  RequestManager::QueuedPlayerProfileRequests[0]->Fail(OPLUX::ErrorType::Timeout, "no server");
  EXPECT_TRUE(NoData());
  EXPECT_FALSE(card->loadingIcon->ActiveSelf());
  EXPECT_EQ(loaded, 2);
}

TEST_F(ProfileCardOpening, OnesOwnCardOffersNoActionTowardsHimselfAndTheReportFollowsItsFlag) {
  OPLUX::Configuration::SetPlayerId("player-5");
  VARNSaveLoadManager::Instance().SetInt("already_reported_player-5", 1);
  OpenAndAnswer(Reply("player-5", "12,0,0,0"));
  for (const auto* button : {&card->friendlyBattleButton, &card->showMessageButton, &card->addToBlackListButton,
                             &card->removeFromBlackListButton, &card->addFriendButton, &card->removeFriendButton,
                             &card->ButtonsContainer})
    EXPECT_FALSE((*button)->ActiveSelf());
  EXPECT_FALSE(card->reportPlayer->ActiveSelf()) << "reported before, from this device";
  StepSeconds(0.5);
  PressBack();
  StepSeconds(0.5);

  // Someone else, not reported: the challenge, message, block and report show.
  OPLUX::Configuration::SetPlayerId("player-1");
  RequestManager::QueuedPlayerProfileRequests.clear();
  VARNSaveLoadManager::Instance().SetInt("already_reported_player-5", 0);
  OpenAndAnswer(Reply("player-5", "12,0,0,0"));
  EXPECT_TRUE(card->friendlyBattleButton->ActiveSelf());
  EXPECT_TRUE(card->showMessageButton->ActiveSelf());
  EXPECT_TRUE(card->addToBlackListButton->ActiveSelf());
  EXPECT_FALSE(card->removeFromBlackListButton->ActiveSelf());
  EXPECT_TRUE(card->reportPlayer->ActiveSelf());
}

}  // namespace

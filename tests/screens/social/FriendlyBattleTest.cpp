// The friendly battle popup in its two uses and the match glue around it:
// matches found, invitations offered or refused, challenges declined.

#include <gtest/gtest.h>

#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/records/CurrentFight.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "net/cloud/MatchmakingManagerKVR.h"
#include "net/realtime/Networking.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "screens/social/FriendlyBattlePopupNew.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/PvpSessionStandIn.h"

namespace {

using namespace Quenthal;
using Kvr = TarvoskCloud::MatchmakingManagerKVR;
using Label = Orvandel::Localization::TextMeshOutline;

// The name under which the save keeps the player's choice. With false stored here an invitation is
// refused without being shown.
constexpr const char* kFriendlyBattlesOption = "_is_friendly_battle_popups_enabled";

// Builds the popup by hand beside the back button and scene managers, in a state where an
// invitation can be answered: hub scene, set-up complete, no search running. Tests then break one
// of these conditions at a time.
class FriendlyBattle : public ::testing::Test {
 protected:
  FriendlyBattle() {
    Engine::RunWideState::Reset();
    host.SetFrameTime(1.0f / 60);
    Engine::GameObject* managers = Engine::GameObject::Create("VARNManagers");
    back = managers->AddComponent<VARNBackButtonManager>();
    scenes = managers->AddComponent<VARNScenesManager>();
    scenes->currentSceneName = "Main_Scene";
    Engine::GameObject* root = Engine::GameObject::Create("FriendlyBattlePopup");
    // The popup stays inactive while its parts are attached and is switched on only when they are
    // all there, so nothing that runs on activation meets a null label or button.
    root->SetActive(false);
    popup = root->AddComponent<FriendlyBattlePopupNew>();
    Engine::Transform* t = root->GetTransform();
    popup->container = Engine::GameObject::Create("Container", t);
    popup->dimmer = Engine::GameObject::Create("Dimmer", t)->AddComponent<Engine::Sprite>();
    confirm = Engine::GameObject::Create("ButtonConfirmation", t)->AddComponent<Engine::UIItem>();
    popup->buttonConfirmation = confirm;
    popup->labelInvitationInfo = Engine::GameObject::Create("Info", t)->AddComponent<Label>();
    popup->labelInvitationBody = Engine::GameObject::Create("Body", t)->AddComponent<Label>();
    popup->labelButtonConfirmation = Engine::GameObject::Create("Caption", t)->AddComponent<Label>();
    root->SetActive(true);
    SharedManager::IsSetupComplete = true;
    host.Step();
  }
  // Much of what these tests touch is static and outlives the fixture, so run-wide state is reset
  // at both ends.
  ~FriendlyBattle() override { Engine::RunWideState::Reset(); }

 public:
  static TarvoskCloud::Matchmaking::Invitation Invitation() {
    TarvoskCloud::Matchmaking::Invitation invitation;
    invitation.opponent.id = "p9";
    invitation.opponent.name = "Ivo";
    invitation.game_data.room = "friends-1";
    invitation.game_data.region = "eu";
    return invitation;
  }

  // Public because the case functions below get a FriendlyBattle reference, and a test class
  // derived from it may not use protected members through a reference to the base.
  Engine::TestHost host;
  VARNBackButtonManager* back = nullptr;
  VARNScenesManager* scenes = nullptr;
  FriendlyBattlePopupNew* popup = nullptr;
  Engine::UIItem* confirm = nullptr;
  Testing::PvpSessionStandIn pvp;
  // Answers the matchmaking's question whether trophies are loaded with yes for as long as the
  // fixture lives.
  NeighbourEntry<bool()> trophies{Zuli2Matchmaking::TrophiesLoaded, [] { return true; }};
};

// ---- the popup ----

TEST_F(FriendlyBattle, EachUseShowsItsOwnButtonPlaceAndTexts) {
  struct Case {
    FriendlyBattlePopupNew::EnumLocation location;
    float confirmY;
    bool info;
    const char* body;
    const char* caption;
  };
  const Case cases[] = {
      {FriendlyBattlePopupNew::EnumLocation::Invitation, -141, true, "ID_YOU_HAVE_BEEN_CHALLENGED", "ID_FIGHT"},
      {FriendlyBattlePopupNew::EnumLocation::Request, -156, false, "ID_CHALLENGE_INVITATION", "ID_CLAN_INVITE"},
  };
  const TarvoskCloud::Matchmaking::Invitation invitation = Invitation();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // Put back before each use. A height of 0 matches neither expected value, so Show must have
    // set it, and x staying at 40 shows that only the height is moved.
    confirm->GetTransform()->SetLocalPosition({40, 0, 2});
    popup->Show(&invitation.opponent, {}, {}, c.location, std::string("Nadia"));
    EXPECT_TRUE(popup->isVisible);
    EXPECT_FLOAT_EQ(confirm->GetTransform()->LocalPosition().y, c.confirmY);
    EXPECT_FLOAT_EQ(confirm->GetTransform()->LocalPosition().x, 40);
    EXPECT_EQ(popup->labelInvitationInfo->GetGameObject()->ActiveSelf(), c.info);
    EXPECT_EQ(popup->labelInvitationBody->LocaleKey(), c.body);
    EXPECT_EQ(popup->labelButtonConfirmation->LocaleKey(), c.caption);
    // Lets the entrance finish first, because a cancel during it is ignored. The 0.4 seconds after
    // the tap do the same for the exit.
    host.StepSeconds(0.3);
    popup->ClickCancel();
    host.StepSeconds(0.4);
    EXPECT_FALSE(popup->isVisible);
    // Every lock that the popup puts on the back button must be released again, or the key would
    // stay dead after it closes.
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

TEST_F(FriendlyBattle, TheBackKeyRunsAnInvitationsCancelAndOnlyHidesARequest) {
  for (auto location :
       {FriendlyBattlePopupNew::EnumLocation::Invitation, FriendlyBattlePopupNew::EnumLocation::Request}) {
    const bool invitation = location == FriendlyBattlePopupNew::EnumLocation::Invitation;
    SCOPED_TRACE(invitation ? "invitation" : "request");
    int cancels = 0;
    int accepts = 0;
    // A request comes with no cancel action.
    popup->Show(
        nullptr, [&] { ++accepts; },
        invitation ? FriendlyBattlePopupNew::Action([&] { ++cancels; }) : FriendlyBattlePopupNew::Action(), location,
        std::string("Nadia"));
    host.StepSeconds(0.3);
    // Goes through the back button manager, as the real key does, and not through the popup's own
    // cancel method. For a request the cancel action is empty, so hiding must work without one.
    back->PerformBack();
    host.StepSeconds(0.4);
    EXPECT_FALSE(popup->isVisible);
    EXPECT_EQ(cancels, invitation ? 1 : 0);
    EXPECT_EQ(accepts, 0);
  }
}

TEST_F(FriendlyBattle, ATapWhileItShowsOrHidesRunsNoAction) {
  int accepts = 0;
  int cancels = 0;
  popup->Show(
      nullptr, [&] { ++accepts; }, [&] { ++cancels; }, FriendlyBattlePopupNew::EnumLocation::Invitation,
      std::string("Nadia"));
  popup->ClickFight();  // still fading in
  popup->ClickCancel();
  // Both taps came before the entrance had ended, so neither action may have run. The sum catches
  // either of them.
  EXPECT_EQ(accepts + cancels, 0);
  host.StepSeconds(0.3);
  popup->ClickFight();
  popup->ClickFight();  // a double tap: the first already hides it
  popup->ClickCancel();
  host.StepSeconds(0.4);
  // Of the three taps after the entrance only the first counts: it starts the hiding, and the
  // second fight and the cancel fall into that time.
  EXPECT_EQ(accepts, 1);
  EXPECT_EQ(cancels, 0);
  EXPECT_FALSE(popup->isVisible);
  EXPECT_EQ(back->LockCounter(), 0);
}

// ---- the glue ----

TEST_F(FriendlyBattle, AMatchWithABotStartsNoConnectionAndKeepsTheMatch) {
  TarvoskCloud::Matchmaking::MatchData match;
  match.game_data.room = "r1";
  match.game_data.region = "eu";
  match.players.resize(1);
  match.players[0].id = "bot";
  Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  // Starts from 0 so that any widening of the search shows as a value above it.
  SharedManager::matchmakingThreshold = 0;
  Zuli2Matchmaking::OnConnectionEstablished(match);
  // The bot match began: it widens the search for next time.
  EXPECT_GT(SharedManager::matchmakingThreshold, 0);
  EXPECT_EQ(Networking::connection(), nullptr);
  // The match data is optional, so the test stops here if it is empty rather than read through it
  // on the next line.
  ASSERT_TRUE(Zuli2Matchmaking::MatchmakingGameConnectionData.has_value());
  EXPECT_EQ(Zuli2Matchmaking::MatchmakingGameConnectionData->game_data.room, "r1");
  EXPECT_TRUE(CurrentFight::IsMatchmakingGame);
}

TEST_F(FriendlyBattle, AnInvitationThePlayerCannotAnswerIsRejectedUnseen) {
  // A save to keep the player's friendly-battle option in.
  Testing::CloudSaveCore core{host};
  struct Case {
    const char* name;
    void (*set)(FriendlyBattle& t);
  };
  // Each entry spoils one condition and leaves the others as they were, so a refusal can come only
  // from that one.
  const Case cases[] = {
      {"in the fight scene", [](FriendlyBattle& t) { t.scenes->currentSceneName = "FightScene"; }},
      {"during a search", [](FriendlyBattle& t) { t.pvp.session->ToggleLoadingIndicator(true); }},
      {"before the set-up ends", [](FriendlyBattle&) { SharedManager::IsSetupComplete = false; }},
      {"with friendly battles turned off",
       [](FriendlyBattle&) { VARNSaveLoadManager::Instance().SetBoolFromCore(kFriendlyBattlesOption, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(*this);
    // The counter is static and grows over the cases, so each case compares it with its own
    // starting value.
    const int32_t rejected = Kvr::invitationsRejected;
    Zuli2Matchmaking::OnInvitationFromAFriendReceived(Invitation());
    EXPECT_FALSE(popup->isVisible);
    EXPECT_EQ(Kvr::invitationsRejected, rejected + 1);
    // Back to an answerable hub.
    scenes->currentSceneName = "Main_Scene";
    // All four conditions are restored every time, whichever the case changed, so the next case
    // and the final invitation start from an answerable state.
    pvp.session->ToggleLoadingIndicator(false);
    SharedManager::IsSetupComplete = true;
    VARNSaveLoadManager::Instance().SetBoolFromCore(kFriendlyBattlesOption, true);
  }
  // An answerable one is offered, and its accept waits for the friend.
  Zuli2Matchmaking::OnInvitationFromAFriendReceived(Invitation());
  ASSERT_TRUE(popup->isVisible);
  // The entrance has to end before the tap, or the accept would be ignored.
  host.StepSeconds(0.3);
  popup->ClickFight();
  EXPECT_EQ(Kvr::invitationsAccepted, 1);
  EXPECT_TRUE(Zuli2Matchmaking::isVsFriend);
  EXPECT_TRUE(pvp.search->waitForOpponent);
  host.StepSeconds(0.4);
}

TEST_F(FriendlyBattle, AChallengeDeclinedWhileTheRequestShowsWithdrawsItThenHidesThenToasts) {
  popup->Show(nullptr, {}, {}, FriendlyBattlePopupNew::EnumLocation::Request, std::string("Nadia"));
  host.StepSeconds(0.3);
  pvp.session->ToggleLoadingIndicator(true);  // waiting for the friend
  // The last message is static, so it is emptied first; a toast left from earlier could otherwise
  // pass for this one.
  SharedManager::lastMessage.clear();
  Zuli2Matchmaking::OnFriendInvitationFailed();
  // The order is the point of this test: the withdrawal happens at once, while the toast appears
  // only after the popup has had its 0.4 seconds to hide.
  EXPECT_EQ(Kvr::invitationsWithdrawn, 1);
  EXPECT_TRUE(SharedManager::lastMessage.empty()) << "the toast waits for the popup to go";
  host.StepSeconds(0.4);
  EXPECT_FALSE(popup->isVisible);
  EXPECT_FALSE(pvp.Shown()) << "no search overlay is left waiting";
  // Compared through the same localisation lookup, so the test does not depend on the wording or
  // the language.
  EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_INVITATION_DECLINED"));
  EXPECT_FALSE(Zuli2Matchmaking::isVsFriend);
}

TEST_F(FriendlyBattle, AFailedSearchToastsTheServicesOwnTextAndLeavesNoOverlay) {
  // Sets the session up first, so that the failure has something to take down; otherwise the last
  // two checks would show nothing.
  pvp.session->SetupConnection();
  SharedManager::lastMessage.clear();
  Zuli2Matchmaking::OnConnectionFailed("matchmaking: pool closed");
  // The text from the service arrives unchanged, unlike the declined invitation, whose toast is
  // looked up by a key.
  EXPECT_EQ(SharedManager::lastMessage, "matchmaking: pool closed");
  EXPECT_FALSE(pvp.Shown());
  EXPECT_FALSE(pvp.Listening());
}

}  // namespace

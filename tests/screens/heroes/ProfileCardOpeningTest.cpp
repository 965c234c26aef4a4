// The profile card's opening: its rise, the profile request and what its
// answer does: another player's reply, another realm's player, a failure.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/DateTime.h"
#include "engine/text/WallClock.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "net/server/api/Configuration.h"
#include "net/server/models/ProfileArgs.h"
#include "net/cloud/friends/FriendsModule.h"
#include "net/social/FriendsManager.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/RequestManager.h"
#include "screens/social/MailboxManager.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/CloudUsers.h"
#include "tests/support/HeldServerRequests.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using TestSupport::Named;

using namespace Quenthal;
using Action = Engine::Delegate<void()>;

// Opens the profile card inside a running core whose server requests are held back, so a test
// decides when and how the profile request is answered. Show starts the rise, the dimmer's fade
// and the request; the reply or failure then settles the avatar, the loading icon, the no-data
// note and the loaded callback. Other tests skip the request and call Setup with a member record
// to check buttons and labels. Clan, player id, saved flags and friends lists are shared outside
// the card, so tests set them before Setup and put back what they changed.
class ProfileCardOpening : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    ASSERT_TRUE(core->Started());
    friends = TestSupport::CoreFriendsModule::Stopped();
    ASSERT_TRUE(friends);
    held = std::make_unique<Testing::HeldServerRequests>();
    // Drops whatever the core's start has already asked for, so that later counts see the card's
    // own requests.
    held->Clear();
    Engine::GameObject* object = Engine::GameObject::Create("Card");
    card = object->AddComponent<ProfileDetailsController>();
    Engine::Transform* t = object->GetTransform();
    Engine::GameObject* container = UIChild("Container", t, {12, 0, -1});
    card->Container = container->GetTransform();
    card->avatar = AddUISprite(UIChild("Avatar", container->GetTransform(), {0, 0, 0}), kAvatarsCollection, "playerAvatar0");
    card->noDataAvailableContainer = UIChild("NoData", container->GetTransform(), {0, 0, 0});
    card->loadingIcon = UIChild("Loading", container->GetTransform(), {0, 0, 0});
    // The loop takes the address of each field so it can assign the handle itself. A braced list
    // like this deduces one type, so a field of another type cannot simply be added to it.
    for (auto* button : {&card->friendlyBattleButton, &card->showMessageButton, &card->addToBlackListButton,
                         &card->removeFromBlackListButton, &card->addFriendButton, &card->removeFriendButton,
                         &card->ButtonsContainer, &card->reportPlayer, &card->buttonKick, &card->buttonDemote,
                         &card->buttonPromote, &card->ClanObject, &card->NoClanObject, &card->JoinIcon,
                         &card->inviteButton, &card->PlayersContainer, &card->NoData})
      *button = UIChild("Button", container->GetTransform(), {0, 0, 0});
    // The viewer's own realm. A reply whose realm data names realm 2 therefore counts as another
    // realm's player.
    VARNSaveLoadManager::Instance().SetIntFromCore("realmId", 0);
  }
  // The clan statics and the report flag outlive the card, so they are cleared by hand. The
  // objects are destroyed and stepped while the core still runs; then held and core go in the
  // reverse of the order SetUp made them, and the base fixture comes last.
  void TearDown() override {
    ClanManager::myClan.reset();
    ClanManager::myMember.reset();
    VARNSaveLoadManager::Instance().DeleteKey("already_reported_player-5");
    held->Clear();
    OPLUX::Configuration::SetPlayerId("");
    Engine::Object::Destroy(card->GetGameObject());
    Engine::Object::Destroy(managersObject);
    host.Step();
    held.reset();
    core.reset();
    PopupFixture::TearDown();
  }
  // Opens the card on player-5 and answers with `reply`.
  void OpenAndAnswer(const OPLUX::GetPlayerProfileArgs& reply) {
    // The callback counts into loaded, which is how the tests see that loading ended, whatever the
    // answer was.
    card->Show("player-5", "Isolde", Action([this] { ++loaded; }));
    // Exactly one request may be held, so a test that opens the card a second time must clear held
    // first. ASSERT leaves only this helper on failure; the calling test goes on.
    ASSERT_EQ(held->Of("GetPlayerProfile").size(), 1u);
    EXPECT_EQ(held->Field(*held->Of("GetPlayerProfile")[0], "O"), "player-5");
    held->Answer(*held->Of("GetPlayerProfile")[0], reply);
  }
  static OPLUX::GetPlayerProfileArgs Reply(const std::string& id, const std::string& avatar) {
    OPLUX::GetPlayerProfileArgs reply;
    reply.clanMemberData.PlayerID = id;
    reply.clanMemberData.avatarId = avatar;
    return reply;
  }
  bool NoData() const { return card->noDataAvailableContainer->ActiveSelf(); }

  // The viewer in clan "c1" with the given role; None: no clan.
  static void Viewer(OPLUX::ClanMemberRole role) {
    // Returns without touching the statics, so a viewer set earlier stays in his clan. A caller
    // going from a clan member to None has to reset myClan and myMember itself.
    if (role == OPLUX::ClanMemberRole::None) return;
    ClanManager::myClan = std::make_shared<OPLUX::Clan>();
    ClanManager::myClan->ClanID = "c1";
    ClanManager::myMember = std::make_shared<OPLUX::ClanMember>();
    ClanManager::myMember->PlayerRole = role;
  }
  static OPLUX::ClanMember Member(OPLUX::ClanMemberRole role) {
    OPLUX::ClanMember member;
    member.PlayerID = "player-5";
    member.PlayerRole = role;
    return member;
  }
  static OPLUX::Clan ClanNamed(const std::string& id) {
    OPLUX::Clan clan;
    clan.ClanID = id;
    clan.ClanName = "Ravens";
    return clan;
  }
  bool Shown(const Engine::Handle<Engine::GameObject>& part) const { return part->ActiveSelf(); }

  TestSupport::CoreFriendsModule friendsModule;
  std::unique_ptr<Testing::ShippedCoreHost> core;
  // The core's, stopped until a test starts it.
  TarvoskCloud::Friends::FriendsModule* friends = nullptr;
  std::unique_ptr<Testing::HeldServerRequests> held;
  ProfileDetailsController* card = nullptr;
  int loaded = 0;
};

TEST_F(ProfileCardOpening, TheCardRisesFromBelowInFourTenthsOfASecond) {
  host.SetFrameTime(0.01f);  // fine enough to tell 0.37 s from 0.4 s
  Engine::Time::SetTimeScale(0);  // a paused game: the card still rises
  card->Show("player-5", "Isolde");
  Engine::Transform* panel = card->Container.Get();
  // The start of the rise: 550 below the resting place and at 0.7 of full size. x and z keep the
  // 12 and -1 given in SetUp, because the rise moves y alone.
  EXPECT_EQ(panel->LocalPosition(), (Engine::Vector3{12, -550, -1}));
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 0.7f);
  // The three waits add up to 0.2, 0.37 and 0.42 seconds, which puts the end of the rise between
  // the last two. The middle checks ask for "not 0" instead of "below 0", since the panel may be
  // above its place while overshooting.
  StepSeconds(0.2);
  EXPECT_GT(panel->LocalPosition().y, -550);
  EXPECT_NE(panel->LocalPosition().y, 0) << "still rising (and overshooting)";
  StepSeconds(0.17);
  EXPECT_NE(panel->LocalPosition().y, 0) << "not settled before four tenths of a second";
  StepSeconds(0.05);
  EXPECT_EQ(panel->LocalPosition(), (Engine::Vector3{12, 0, -1}));
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 1.0f);
  // The time scale is global. The checks above are EXPECTs, which do not leave the test, so this
  // line is reached even when one of them fails.
  Engine::Time::SetTimeScale(1);
}

// While the dimmer fades in, the back key is held and a second opening is
// dropped: the card keeps its player and asks the server only once.
TEST_F(ProfileCardOpening, AShowDuringTheDimmersFadeIsIgnoredAndTheBackKeyWaitsForIt) {
  Engine::GameObject* dim = UIChild("Dimmer", card->GetTransform(), {0, 0, 0});
  // SetUp gives the card no dimmer, so this is the test in which Show has a fade to wait for. It
  // starts transparent and inactive, and the fade brings it to 0.8.
  card->dimmer = AddUISprite(dim, kUICollection, "popupOverlay", 400, 400);
  card->dimmer->SetAlpha(0);
  dim->SetActive(false);
  host.SetFrameTime(0.02f);  // fine enough to press the key inside the fade
  // Show takes the back-key lock and sets isWhileAnimation at once, before any frame has run; both
  // are released together when the fade ends.
  card->Show("player-5", "Isolde");
  EXPECT_TRUE(back->isLocked());
  EXPECT_TRUE(card->isWhileAnimation);
  StepSeconds(0.1);
  // Comes about 0.1 seconds into the fade. Had it been taken, a second request would be held and
  // PlayerId would read player-9.
  card->Show("player-9", "Brannoc");
  EXPECT_EQ(held->Of("GetPlayerProfile").size(), 1u) << "the second opening asks nothing";
  EXPECT_EQ(card->PlayerId(), "player-5");
  PressBack();
  EXPECT_TRUE(back->isLocked());
  StepSeconds(0.1);
  EXPECT_NEAR(card->dimmer->GetColor().a, 0.8f, 1e-4);
  EXPECT_FALSE(back->isLocked());
  EXPECT_FALSE(card->isWhileAnimation);
  // Waits long enough for a close to show, had the earlier key press been stored and carried out
  // after the unlock.
  StepSeconds(0.3);
  EXPECT_TRUE(card->isVisible) << "the back key pressed during the fade did nothing";
  PressBack();
  StepSeconds(0.3);
  EXPECT_FALSE(card->isVisible) << "after the fade the card's own back action closes it";
  StepSeconds(0.3);
}

TEST_F(ProfileCardOpening, AReplyForAnotherPlayerIsDroppedAndTheLoadingStillEnds) {
  // The card was opened on player-5, so an answer carrying player-9 must not be drawn: the sprite
  // stays at the playerAvatar0 from SetUp. The callback still runs, or whoever waits for the
  // loading would wait for good.
  OpenAndAnswer(Reply("player-9", "12,0,0,0"));
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(card->avatar->SpriteName(), "playerAvatar0") << "not drawn";
  EXPECT_FALSE(NoData());
  // Half a second outlasts the 0.4 second rise, so the back key meets a settled card; the second
  // half second lets it close before it is opened again.
  StepSeconds(0.5);
  PressBack();
  StepSeconds(0.5);
  loaded = 0;
  held->Clear();
  OpenAndAnswer(Reply("player-5", "12,0,0,0"));
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(card->avatar->SpriteName(), "playerAvatar12");
  EXPECT_FALSE(card->loadingIcon->ActiveSelf());
}

TEST_F(ProfileCardOpening, AnotherRealmsPlayerAndAFailedRequestShowTheNoDataNote) {
  OPLUX::GetPlayerProfileArgs other = Reply("player-5", "12,0,0,0");
  // The player id matches, so it is the realm alone that keeps avatar 12 from being drawn and
  // brings up the note.
  other.realmData = OPLUX::GetPlayerProfileArgs::RealmData{2, 0};
  OpenAndAnswer(other);
  EXPECT_TRUE(NoData());
  EXPECT_FALSE(card->loadingIcon->ActiveSelf());
  EXPECT_EQ(card->avatar->SpriteName(), "playerAvatar0");
  EXPECT_EQ(loaded, 1);
  StepSeconds(0.5);
  PressBack();
  StepSeconds(0.5);

  held->Clear();
  card->Show("player-5", "Isolde", Action([this] { ++loaded; }));
  EXPECT_FALSE(NoData()) << "hidden again on opening";
  ASSERT_EQ(held->Of("GetPlayerProfile").size(), 1u);
  // A failure ends the loading the same way an answer does. The counter was not reset after the
  // first opening, so it now reads 2.
  held->Of("GetPlayerProfile")[0]->Fail(OPLUX::ErrorType::Timeout, "no server");
  EXPECT_TRUE(NoData());
  EXPECT_FALSE(card->loadingIcon->ActiveSelf());
  EXPECT_EQ(loaded, 2);
}

TEST_F(ProfileCardOpening, OnesOwnCardOffersNoActionTowardsHimselfAndTheReportFollowsItsFlag) {
  // With the friends module on and opened from his own clan's member list as
  // its leader, where another player's card shows friend and clan buttons.
  friends->Initialize();
  Viewer(OPLUX::ClanMemberRole::Leader);
  const OPLUX::Clan clan = ClanNamed("c1");
  // Deduced as a std::initializer_list of pointers to the card's fields, so the loop reads each
  // handle as it stands after the latest Setup.
  const auto actions = {&card->friendlyBattleButton, &card->showMessageButton,  &card->addToBlackListButton,
                        &card->removeFromBlackListButton, &card->addFriendButton, &card->removeFriendButton,
                        &card->ButtonsContainer};
  for (const bool reported : {true, false}) {
    SCOPED_TRACE(reported ? "reported before" : "never reported");
    OPLUX::Configuration::SetPlayerId("player-5");
    // The flag's key ends in the id of the player shown. Going from set to unset on one card
    // proves that the report button is brought back as well as hidden.
    VARNSaveLoadManager::Instance().SetInt("already_reported_player-5", reported ? 1 : 0);
    held->Clear();
    OpenAndAnswer(Reply("player-5", "12,0,0,0"));
    card->Setup(Member(OPLUX::ClanMemberRole::Member), &clan, true);
    for (const auto* button : actions) EXPECT_FALSE((*button)->ActiveSelf());
    EXPECT_EQ(card->reportPlayer->ActiveSelf(), !reported) << "the report follows this device's flag alone";
    StepSeconds(0.5);
    PressBack();
    StepSeconds(0.5);
  }

  // Someone else, not reported: every action towards him shows.
  OPLUX::Configuration::SetPlayerId("player-1");
  held->Clear();
  OpenAndAnswer(Reply("player-5", "12,0,0,0"));
  // The record, clan and member-list flag are the same as in the loop. Only the viewer's id
  // differs, so the buttons that now appear had been held back because the card was his own.
  card->Setup(Member(OPLUX::ClanMemberRole::Member), &clan, true);
  EXPECT_TRUE(card->friendlyBattleButton->ActiveSelf());
  EXPECT_TRUE(card->showMessageButton->ActiveSelf());
  EXPECT_TRUE(card->addToBlackListButton->ActiveSelf());
  EXPECT_FALSE(card->removeFromBlackListButton->ActiveSelf());
  EXPECT_TRUE(card->addFriendButton->ActiveSelf());
  EXPECT_TRUE(card->ButtonsContainer->ActiveSelf());
  EXPECT_TRUE(card->reportPlayer->ActiveSelf());
}

TEST_F(ProfileCardOpening, ClanOfficersFromTheMemberListGetTheButtonsTheirRoleAllows) {
  using R = OPLUX::ClanMemberRole;
  struct Case {
    R own, member;
    bool fromMembers;
    std::string clanId;
    bool container, kick, demote, promote;
  };
  // The last four columns are the button container, kick, demote and promote. A leader may act on
  // another leader but not promote him, and a plain member cannot be demoted further. Co-leaders
  // and elders get no button towards someone of their own rank. An elder may promote a member, yet
  // a co-leader may not promote an elder.
  const Case cases[] = {
      {R::Leader, R::CoLeader, true, "c1", true, true, true, true},
      {R::Leader, R::Member, true, "c1", true, true, false, true},
      {R::Leader, R::Leader, true, "c1", true, true, true, false},
      {R::CoLeader, R::Elder, true, "c1", true, true, true, false},
      {R::CoLeader, R::CoLeader, true, "c1", true, false, false, false},
      {R::Elder, R::Member, true, "c1", true, true, false, true},
      {R::Elder, R::Elder, true, "c1", true, false, false, false},
      // A plain member, another clan, or a card opened elsewhere offer none.
      {R::Member, R::Member, true, "c1", false, false, false, false},
      {R::Leader, R::Member, true, "c2", false, false, false, false},
      {R::Leader, R::Member, false, "c1", false, false, false, false},
  };
  OPLUX::Configuration::SetPlayerId("player-1");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.own)) + " viewing " + std::string(EnumName(c.member)) + " of " + c.clanId);
    Viewer(c.own);
    const OPLUX::Clan clan = ClanNamed(c.clanId);
    // One card goes through all the rows, so Setup has to hide what the row before showed: promote
    // is on for a leader viewing a member and off again for the leader in the next row.
    card->Setup(Member(c.member), &clan, c.fromMembers);
    EXPECT_EQ(Shown(card->ButtonsContainer), c.container);
    // With the container hidden the three buttons cannot be reached, so their own flags are left
    // open and the last rows' false values are not compared.
    if (c.container) {
      EXPECT_EQ(Shown(card->buttonKick), c.kick);
      EXPECT_EQ(Shown(card->buttonDemote), c.demote);
      EXPECT_EQ(Shown(card->buttonPromote), c.promote);
    }
  }
}

TEST_F(ProfileCardOpening, AClanlessPlayerFromARankingShowsTheNoClanBlockAndTheInviteForLeaders) {
  using R = OPLUX::ClanMemberRole;
  OPLUX::Configuration::SetPlayerId("player-1");
  const std::pair<R, bool> cases[] = {
      {R::Leader, true}, {R::CoLeader, true}, {R::Elder, false}, {R::Member, false}, {R::None, false}};
  for (const auto& [own, invite] : cases) {
    SCOPED_TRACE(std::string(EnumName(own)));
    // Needed for the None case, where Viewer sets nothing: without the resets the plain member's
    // clan from the case before would still be in place.
    ClanManager::myClan.reset();
    ClanManager::myMember.reset();
    Viewer(own);
    card->Setup(Member(R::None), nullptr, false);
    EXPECT_TRUE(Shown(card->NoClanObject));
    EXPECT_FALSE(Shown(card->ClanObject));
    EXPECT_FALSE(Shown(card->JoinIcon));
    EXPECT_EQ(Shown(card->inviteButton), invite);
  }
  // One already invited is not invited twice.
  Viewer(R::Leader);
  // The same leader was offered the invite in the loop's first case, so the recorded invitation is
  // what hides the button now. It is looked up by the player's id.
  Zuli2Social::MailboxManager::AddInvitation("player-5");
  card->Setup(Member(R::None), nullptr, false);
  EXPECT_FALSE(Shown(card->inviteButton));

  // A clan member shows his clan, and the join mark to a clanless viewer.
  ClanManager::myClan.reset();
  ClanManager::myMember.reset();
  const OPLUX::Clan clan = ClanNamed("c9");
  // The viewer has no clan at this point, which is why the join mark shows and the invite does
  // not: he has nothing to invite anyone to.
  card->Setup(Member(R::Elder), &clan, false);
  EXPECT_TRUE(Shown(card->ClanObject));
  EXPECT_FALSE(Shown(card->NoClanObject));
  EXPECT_TRUE(Shown(card->JoinIcon));
  EXPECT_FALSE(Shown(card->inviteButton));
  // The mailbox is static and the suite's TearDown does not empty it, so the invitation to
  // player-5 has to go here.
  Zuli2Social::MailboxManager::RemoveInvitations();
}

TEST_F(ProfileCardOpening, FriendAndBlockButtonsFollowTheSocialLists) {
  OPLUX::Configuration::SetPlayerId("player-1");
  // Without the friends module neither friend button shows.
  card->Setup(Member(OPLUX::ClanMemberRole::None));
  EXPECT_FALSE(Shown(card->addFriendButton));
  EXPECT_FALSE(Shown(card->removeFriendButton));

  friends->Initialize();
  // Must come after Initialize. The Raise() further down is followed by no Setup, so it can change
  // the buttons only if the card is listening by then.
  card->GetGameObject()->SetActive(false);
  card->GetGameObject()->SetActive(true);  // listens to the friends data from now on
  card->Setup(Member(OPLUX::ClanMemberRole::None));
  EXPECT_TRUE(Shown(card->addFriendButton));
  EXPECT_TRUE(Shown(card->addToBlackListButton));
  EXPECT_FALSE(Shown(card->removeFromBlackListButton));

  // An invitation he sent us still lets us add him; one we sent does not.
  friends->receivedInvitations.push_back(Named("player-5", "Isolde"));
  // The static check reads the module's lists directly, so entries pushed by hand count at once,
  // with no event and no card refresh.
  EXPECT_TRUE(ProfileDetailsController::CanShowAddFriendButton("player-5"));
  friends->sentInvitations.push_back(Named("player-5", "Isolde"));
  EXPECT_FALSE(ProfileDetailsController::CanShowAddFriendButton("player-5"));
  // The sent invitation alone had blocked adding him. The received one stays, as it does no harm
  // to the button.
  friends->sentInvitations.clear();

  // Becoming friends swaps the buttons once the friends data says so.
  friends->friends.push_back(Named<TarvoskCloud::Friends::Friend>("player-5", "Isolde"));
  // Changing the list does not redraw the card; this event does, for the player of the last Setup.
  Zuli2Social::FriendsManager::FriendsDataModified.Raise();
  EXPECT_FALSE(Shown(card->addFriendButton));
  EXPECT_TRUE(Shown(card->removeFriendButton));

  // The block list counts once the connection was handled and its data came.
  Zuli2Social::FriendsManager::isConnectedToServer = true;
  friends->dataReceived = true;
  friends->blacklist.push_back(Named("player-5", "Isolde"));
  card->Setup(Member(OPLUX::ClanMemberRole::None));
  EXPECT_FALSE(Shown(card->addToBlackListButton));
  EXPECT_TRUE(Shown(card->removeFromBlackListButton));
  card->GetGameObject()->SetActive(false);
}

TEST_F(ProfileCardOpening, NumbersStatusRoleAndTrophiesReadFromTheRecord) {
  auto label = [&](const char* name) {
    return LabelAt(name, card->Container.Get(), {0, 0, 0}, 20, 300, 40);
  };
  // SetUp leaves these labels unset, so the other tests run Setup without them. Setup must go on
  // accepting a card that lacks them.
  card->TeamPower = label("Power");
  card->DonatedGold = label("Gold");
  card->Role = label("Role");
  card->OnlineStatus = label("Status");
  card->lastSeasonTrophies = label("Best");
  card->currentSeasonTrophies = label("Current");
  OPLUX::ClanMember member = Member(OPLUX::ClanMemberRole::CoLeader);
  member.PlayerLevel = 1234567;
  member.PlayerStatus = OPLUX::UserStatus::Waiting;
  // The season score has to be given a value before its fields can be written through the arrow
  // below.
  member.seasonScore = OPLUX::SeasonScore{};
  member.seasonScore->currentScore = 4321;
  card->Setup(member);
  EXPECT_EQ(card->TeamPower->TextMesh()->Text(), "1,234,567");
  EXPECT_EQ(card->DonatedGold->TextMesh()->Text(), "0") << "no donations given";
  EXPECT_EQ(card->Role->TextMesh()->Text(), "Co-leader");
  EXPECT_EQ(card->OnlineStatus->TextMesh()->Text(), "Playing");
  EXPECT_FALSE(card->lastSeasonTrophies->GetGameObject()->ActiveSelf()) << "no past season";
  EXPECT_EQ(card->currentSeasonTrophies->TextMesh()->Text(), "This season: 4,321");
  // With no best-season label beside it the current season sits at x 100; once that label shows,
  // further down, it moves to x 250. y and z stay the same.
  EXPECT_EQ(card->currentSeasonTrophies->GetTransform()->LocalPosition(), (Engine::Vector3{100, -32, -0.5f}));

  // The two scores differ on purpose: the label must read 2,500 from bestScore, not the 10, which
  // merely says that there was a past season.
  member.seasonScore->previousSeasonBestScore = 10;
  member.seasonScore->bestScore = 2500;
  member.PlayerStatus = OPLUX::UserStatus::Active;
  card->Setup(member);
  EXPECT_EQ(card->lastSeasonTrophies->TextMesh()->Text(), "Best season: 2,500");
  EXPECT_EQ(card->currentSeasonTrophies->GetTransform()->LocalPosition(), (Engine::Vector3{250, -32, -0.5f}));
  EXPECT_EQ(card->OnlineStatus->TextMesh()->Text(), "Online");

  // Offline: the translated word in capitals and the time since.
  card->LastOnline = label("LastOnline");
  card->StatusOnline = UIChild("Online", card->Container.Get(), {0, 0, 0});
  card->StatusOffline = UIChild("Offline", card->Container.Get(), {0, 0, 0});
  const int64_t now = 1767225600;
  Engine::DateTime::SetClock(
      std::make_shared<Engine::ManualWallClock>(Engine::DateTime::FromUnixSeconds(now).Ticks()));
  member.PlayerStatus = OPLUX::UserStatus::Offline;
  // LastOnline is a 32-bit count of Unix seconds, and the value still fits. The difference is
  // 277,200 seconds: three days leave 18,000, which is five hours, hence "3d 05h".
  member.LastOnline = static_cast<int32_t>(now - (3 * 86400 + 5 * 3600));
  card->Setup(member);
  // The span was written into the label during Setup, so the real clock can return before the
  // checks. TearDown here does not restore it.
  Engine::DateTime::SetClock(nullptr);
  EXPECT_EQ(card->LastOnline->TextMesh()->Text(), "OFFLINE: 3d 05h");
  EXPECT_TRUE(Shown(card->StatusOffline));
  EXPECT_FALSE(Shown(card->StatusOnline));
}

}  // namespace

// The profile card as the hub builds it: closing and its two confirmations,
// the party's figures with their talismans, and what its buttons do towards
// the viewed player.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/social/MatchmakingManagerKVR.h"
#include "tests/support/PvpSessionStandIn.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/GameUtils.h"
#include "combat/fighters/PlayerUIController.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScopeExit.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/HubHeroFigures.h"
#include "game/content/ProfileCardContent.h"
#include "net/cloud/friends/FriendsModule.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/social/FriendsManager.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "net/server/api/Configuration.h"
#include "net/server/models/ProfileArgs.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/RequestManager.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/social/FriendlyBattlePopupNew.h"
#include "screens/social/MailboxManager.h"
#include "tests/support/LogCapture.h"
#include "net/cloud/matchmaking/MatchmakingModule.h"
#include "core/Core.h"
#include "net/cloud/mailbox/MailboxModule.h"
#include "net/server/PlayerProfile.h"
#include "net/server/MultiplayerState.h"
#include "tests/support/LoopbackCloud.h"
#include "screens/social/SendMessagePopupController.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/CloudUsers.h"
#include "tests/support/HeldServerRequests.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using TestSupport::Named;

using namespace Quenthal;
using R = OPLUX::ClanMemberRole;
using Handle = Engine::Handle<Engine::GameObject>;
using Action = Engine::Delegate<void()>;

// Each test gets a fresh card over the shipped core. Server requests are held back until the test
// answers them, and the social services stay unconnected until ConnectSocial, so a test decides
// itself what the card knows at each step.
class ProfileCardActions : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    ASSERT_TRUE(core->Started());
    friends = TestSupport::CoreFriendsModule::Stopped();
    ASSERT_TRUE(friends);
    held = std::make_unique<Testing::HeldServerRequests>();
    RegisterBackdropTemplates();
    RegisterHubHeroFigures();
    hub = Engine::GameObject::Create("Hub");
    card = BuildProfileCard(*hub->GetTransform());
    OPLUX::Configuration::SetPlayerId("player-1");
    VARNSaveLoadManager::Instance().SetIntFromCore("realmId", 0);
  }
  void TearDown() override {
    OPLUX::Configuration::SetPlayerId("");
    // An accepted report is remembered in the save under this key and would hide the report button
    // in later tests.
    VARNSaveLoadManager::Instance().SetInt("already_reported_player-5", 0);
    // The card goes before the cloud and the held requests it uses, with one frame for the
    // destruction to take effect.
    Engine::Object::Destroy(hub);
    host.Step();
    cloud.reset();
    OPLUX::PlayerProfile::SetPlayerId("");
    Engine::RunWideState::Reset();
    held.reset();
    core.reset();
    PopupFixture::TearDown();
  }

  // Carries no user data, so a card filled with it alone shows the note instead of a party; tests
  // that need heroes add userData themselves.
  static OPLUX::ClanMember Member(R role, OPLUX::UserStatus status = OPLUX::UserStatus::Active) {
    OPLUX::ClanMember member;
    member.PlayerID = "player-5";
    member.PlayerName = "Isolde";
    member.PlayerRole = role;
    member.PlayerStatus = status;
    return member;
  }
  // Opens the card from the member list of the viewer's clan "c1", where
  // the viewer has `own` role, on a member of role `member`.
  void OpenFromMembers(R own, R member) {
    // Open copies myClan into the server's reply for a member with a role, so the clan has to be
    // set first.
    ClanManager::myClan = std::make_shared<OPLUX::Clan>();
    ClanManager::myClan->ClanID = "c1";
    ClanManager::myMember = std::make_shared<OPLUX::ClanMember>();
    ClanManager::myMember->PlayerRole = own;
    Open(Member(member), true);
  }
  // Shows the card, answers the profile request that this sends and lets the entrance run out. For
  // a member with a role, myClan must exist, as it is dereferenced here; for R::None the reply has
  // no clan.
  void Open(const OPLUX::ClanMember& member, bool fromMembers = false) {
    card->Show(member.PlayerID, member.PlayerName, {}, {}, nullptr, nullptr, 0, fromMembers);
    ASSERT_FALSE(held->Of("GetPlayerProfile").empty());
    OPLUX::GetPlayerProfileArgs reply;
    reply.clanMemberData = member;
    if (member.PlayerRole != R::None) reply.clanData = *ClanManager::myClan;
    // The newest request is the one this opening sent. Clearing afterwards means that whatever a
    // test finds held later was sent after the opening.
    held->Answer(*held->Of("GetPlayerProfile").back(), reply);
    held->Clear();
    StepSeconds(0.5);
  }
  static void Tap(const Handle& button) {
    ASSERT_TRUE(button) << "the card has the button";
    // Raises the click directly, whether or not the button is shown or covered, so a test that
    // cares has to check Shown first.
    button->GetComponent<Engine::UIItem>()->OnClick.Raise();
  }
  // A part whose own switch is on still counts as hidden when a container above it is off.
  static bool Shown(const Handle& part) { return part->ActiveInHierarchy(); }
  // The friends and the mailbox connected for the player, against a
  // loopback cloud.
  void ConnectSocial() {
    // The player id and both managers are set up before the connection is made. Returning only
    // after the friends' data and the mailbox have arrived keeps a test from acting on
    // half-connected services.
    friends->Initialize();
    OPLUX::PlayerProfile::SetPlayerId("player-1");
    OPLUX::MultiplayerState::isInitialized = true;
    Zuli2Social::FriendsManager::Init();
    Zuli2Social::MailboxManager::Init();
    cloud = std::make_unique<TestSupport::LoopbackCloud>(host);
    ASSERT_TRUE(cloud->Connect("player-1"));
    auto* mails = Orvandel::Core::GetService<TarvoskCloud::Mailbox::MailboxModule>();
    ASSERT_TRUE(cloud->Wait([&] { return friends->dataReceived && mails && mails->mailbox; }));
  }
  // The frames of this push the cloud received, waited for.
  std::vector<std::string> Pushed(const std::string& event, size_t count) {
    // Waits for at least count frames but returns all that came, so comparing the list also
    // catches one too many. Frames from earlier in the test count as well.
    EXPECT_TRUE(cloud->Wait([&] { return cloud->Server().Count(event) >= count; })) << event;
    std::vector<std::string> ids;
    for (const auto& frame : cloud->Server().Frames(event)) {
      const Engine::JsonValue& payload = frame.payload;
      // The services name the player differently in their payloads: friend_id where it is present,
      // user_id otherwise.
      ids.push_back(payload.Has("friend_id") ? payload["friend_id"].AsString() : payload["user_id"].AsString());
    }
    return ids;
  }
  // The service's full refresh after a change, as the friends list it sends.
  void Refreshed() { friends->FriendsDataRefreshed.Raise(); }
  static std::string Localized(const char* key) { return VARNPopupManager::Localized(key); }

  // As members, the modules exist before SetUp starts the core and are still there when TearDown
  // resets it.
  TestSupport::CoreFriendsModule friendsModule;
  TestSupport::CoreMailboxModule mailboxModule;
  TestSupport::CoreCloudModule<TarvoskCloud::Matchmaking::MatchmakingModule> matchmakingModule{
      "TarvoskCloud.Matchmaking.MatchmakingModule"};
  std::unique_ptr<Testing::ShippedCoreHost> core;
  std::unique_ptr<TestSupport::LoopbackCloud> cloud;
  // The core's, stopped until ConnectSocial.
  TarvoskCloud::Friends::FriendsModule* friends = nullptr;
  std::unique_ptr<Testing::HeldServerRequests> held;
  // The officers' requests about a member, oldest first.
  std::vector<std::shared_ptr<OPLUX::OPLUXRequest>> Members() const {
    return held->OfAny({"RemoveMember", "PromoteMember", "DemoteMember"});
  }
  Engine::GameObject* hub = nullptr;
  ProfileDetailsController* card = nullptr;
};

// ---- closing ------------------------------------------------------------------------------

TEST_F(ProfileCardActions, TheDimmerClosesTheCardAndTakesItsBackActionAlong) {
  // A back action from below the card, to show that closing removes the card's own and leaves this
  // one.
  back->AddBackAction(Action([] {}));
  Open(Member(R::None));
  EXPECT_TRUE(card->Container->GetGameObject()->ActiveSelf());
  EXPECT_NEAR(card->dimmer->GetColor().a, 0.8f, 1e-4);
  EXPECT_NEAR(card->avatarContainer->LocalPosition().y, 15, 1e-3) << "the avatar has risen into place";
  ASSERT_EQ(back->BackActions().size(), 2u);

  Tap(Handle(card->dimmer->GetGameObject()));
  EXPECT_EQ(back->BackActions().size(), 1u) << "only the card's own action goes";
  EXPECT_TRUE(back->isLocked());
  // Closing has two ends: by 0.25 s the card counts as hidden, while the back key stays held until
  // the panel is down, which the second step, to 0.35 s, goes past.
  StepSeconds(0.25);
  EXPECT_FALSE(card->isVisible);
  EXPECT_FALSE(card->Container->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(card->dimmer->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(back->isLocked()) << "until the panel has sunk, 0.3 s";
  StepSeconds(0.1);
  EXPECT_FALSE(back->isLocked());
  EXPECT_FLOAT_EQ(card->Container->LocalPosition().y, ProfileDetailsController::HiddenY);
}

TEST_F(ProfileCardActions, InstantHideClosesAtOnceAndBuiltHeroesGo) {
  OPLUX::ClanMember member = Member(R::None);
  member.userData = OPLUX::UserData{};
  Engine::JsonValue record = Engine::JsonValue::MakeObject();
  record.Set("Class", "0");
  record.Set("Name", "stored");
  record.Set("Skills", Engine::JsonValue::MakeObject());
  record.Set("Items", Engine::JsonValue::MakeArray());
  Engine::JsonValue party = Engine::JsonValue::MakeArray();
  party.Append(record);
  // The party travels as a string: the list is turned into JSON text, encoded and stored as
  // customData. Should encoding fail, the empty string builds no hero and the assertion below
  // stops the test.
  member.userData->customData = Engine::JsonValue(GameUtils::CharacterJson_Encode(party.ToJson()).value_or(""));
  Open(member);
  Engine::Transform* figure = card->Players[0]->GetTransform();
  ASSERT_GT(figure->ChildCount(), 0) << "the hero is built";
  card->InstantHide();
  EXPECT_FALSE(card->isVisible);
  EXPECT_FALSE(card->isWhileAnimation);
  EXPECT_FALSE(card->Container->GetGameObject()->ActiveSelf());
  EXPECT_EQ(figure->ChildCount(), 0);
  // Unlike the dimmer, which takes the card's back action away, InstantHide leaves it, so the
  // entry outlasts the card's showing.
  EXPECT_EQ(back->BackActions().size(), 1u) << "the back action stays";
}

TEST_F(ProfileCardActions, TheReportChoiceFirstFoldsAwayAnOpenConfirmation) {
  OpenFromMembers(R::Leader, R::CoLeader);
  Tap(card->buttonPromote);
  StepSeconds(0.2);
  ASSERT_TRUE(Shown(card->ConfirmationContainer));
  Tap(card->reportPlayer);
  EXPECT_FALSE(Shown(card->reportDetailsContainer)) << "waits for the confirmation to fold";
  // Two folds run one after the other, each done within 0.12 s: the confirmation closes, then the
  // report choice opens and reaches full height.
  StepSeconds(0.12);
  EXPECT_FALSE(Shown(card->ConfirmationContainer));
  EXPECT_TRUE(Shown(card->reportDetailsContainer));
  StepSeconds(0.12);
  EXPECT_FLOAT_EQ(card->reportDetailsContainer->GetTransform()->LocalScale().y, 1);
  Tap(card->closeReportPlayerContainer);
  StepSeconds(0.15);
  EXPECT_FALSE(Shown(card->reportDetailsContainer));
}

TEST_F(ProfileCardActions, AGivenMemberAndClanFillTheCardWithoutAsking) {
  OPLUX::ClanMember member;
  member.PlayerID = "player-5";
  member.PlayerName = "Isolde";
  member.PlayerRole = R::Elder;
  OPLUX::Clan clan;
  clan.ClanID = "c9";
  clan.ClanName = "Ravens";
  int loaded = 0;
  // With both the member and the clan passed in, Show fills the card and runs the loaded callback
  // before it returns; no request is sent, so nothing has to be answered. The last argument, 2,
  // picks the nick colour.
  card->Show("player-5", "Isolde", Action([&] { ++loaded; }), {}, &member, &clan, 2);
  EXPECT_TRUE(held->Of("GetPlayerProfile").empty());
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(card->ClanName->TextMesh()->Text(), "Ravens");
  EXPECT_TRUE(card->ClanObject->ActiveSelf());
  EXPECT_FALSE(card->loadingIcon->ActiveSelf());
  EXPECT_EQ(card->Name->TextMesh()->Text(), "Isolde");
  EXPECT_EQ(card->Name->Color(), (Engine::Color::FromBytes(184, 34, 217, 255))) << "the nick colour by its id";
}

TEST_F(ProfileCardActions, ALateAnswerForAPlayerOpenedBeforeTouchesOnlyItsOwnOpening) {
  int loadedFirst = 0, loadedSecond = 0;
  // This first request stays unanswered while the card is closed and opened for another player,
  // which leaves two requests held, oldest first.
  card->Show("player-5", "Isolde", Action([&] { ++loadedFirst; }));
  StepSeconds(0.5);
  PressBack();
  StepSeconds(0.5);
  card->Show("player-7", "Brannoc", Action([&] { ++loadedSecond; }));
  ASSERT_EQ(held->Of("GetPlayerProfile").size(), 2u);
  OPLUX::GetPlayerProfileArgs late;
  late.clanMemberData = Member(R::None);
  late.realmData = OPLUX::GetPlayerProfileArgs::RealmData{2, 0};
  held->Answer(*held->Of("GetPlayerProfile")[0], late);
  // The late answer still runs the callback of its own opening, so that caller is not left
  // waiting, but the card keeps its loading icon for the second player.
  EXPECT_EQ(loadedFirst, 1);
  EXPECT_EQ(loadedSecond, 0);
  EXPECT_FALSE(card->noDataAvailableContainer->ActiveSelf()) << "the card shows another player now";
  EXPECT_TRUE(card->loadingIcon->ActiveSelf());
  // A failure ends an opening too: its callback runs just as on success, and the card says that
  // there is no data.
  held->Of("GetPlayerProfile")[1]->Fail(OPLUX::ErrorType::Timeout, "no server");
  held->Clear();
  EXPECT_EQ(loadedSecond, 1);
  EXPECT_TRUE(card->noDataAvailableContainer->ActiveSelf());
}

// ---- the party ----------------------------------------------------------------------------

TEST_F(ProfileCardActions, TheFirstTalismanSkillOfAHeroMarksItsFigure) {
  // Skills are tried in their stored order and unknown ones skipped. In the second case NotASkill
  // gives nothing, A_Fury is the first talisman skill, and A_Earthquake after it no longer counts.
  const struct {
    std::vector<std::string> skills;
    const char* background;  // null: no mark
    const char* icon;
  } cases[] = {
      {{"A_Earthquake"}, "backgroundRarityLegendary", "talismanEarthquake"},
      {{"NotASkill", "A_Fury", "A_Earthquake"}, "backgroundRarityEpic", "talismanFury"},
      {{}, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skills.empty() ? "none" : c.skills[0]);
    Engine::JsonValue skills = Engine::JsonValue::MakeObject();
    for (const std::string& s : c.skills) skills.Set(s, "1");
    card->SetTalisman(1, skills);
    EXPECT_EQ(card->talismanObjects[1]->ActiveSelf(), c.background != nullptr);
    if (!c.background) continue;
    EXPECT_EQ(card->spriteTalismanBackground[1]->SpriteName(), c.background);
    EXPECT_EQ(card->spriteTalisman[1]->SpriteName(), c.icon);
  }
  card->SetTalisman(1, Engine::JsonValue::MakeObject());
  EXPECT_FALSE(card->talismanObjects[1]->ActiveSelf());
}

TEST_F(ProfileCardActions, ThePartyShowsAFigureAHeroAndTheNoteWithoutData) {
  // Gives an encoded party of the wanted size. Classes repeat after three, so four heroes get 0,
  // 1, 2 and 0, and each has A_Heal so that a built hero also shows a talisman.
  auto party = [](size_t heroes) {
    Engine::JsonValue list = Engine::JsonValue::MakeArray();
    for (size_t i = 0; i < heroes; ++i) {
      Engine::JsonValue record = Engine::JsonValue::MakeObject();
      record.Set("Class", std::to_string(i % 3));
      record.Set("Name", "stored");
      Engine::JsonValue skills = Engine::JsonValue::MakeObject();
      skills.Set("A_Heal", "1");
      record.Set("Skills", skills);
      record.Set("Items", Engine::JsonValue::MakeArray());
      list.Append(record);
    }
    return GameUtils::CharacterJson_Encode(list.ToJson()).value_or("");
  };
  // The note depends on whether there is custom data, not on whether it can be read: missing and
  // empty data bring the note, while text that is no party brings an empty container without it.
  // Of four heroes only three are shown, one for each figure.
  const struct {
    const char* name;
    std::optional<std::string> custom;  // none: no user data
    bool container, note;
    size_t figures;
  } cases[] = {
      {"two heroes", party(2), true, false, 2},
      {"more heroes than figures", party(4), true, false, 3},
      {"no user data", std::nullopt, false, true, 0},
      {"empty custom data", std::string(), false, true, 0},
      {"no list", std::string("not a party"), true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OPLUX::ClanMember member = Member(R::None);
    if (c.custom) {
      member.userData = OPLUX::UserData{};
      member.userData->customData = Engine::JsonValue(*c.custom);
    }
    // Setup fills the card without a server request. The cases share one card, so the last one
    // also shows that the figures lit by earlier parties are switched off again.
    card->Setup(member);
    EXPECT_EQ(card->PlayersContainer->ActiveSelf(), c.container);
    EXPECT_EQ(card->NoData->ActiveSelf(), c.note);
    size_t shown = 0, marked = 0;
    for (size_t i = 0; i < card->Players.size(); ++i) {
      shown += card->Players[i]->GetGameObject()->ActiveSelf();
      marked += card->talismanObjects[i]->ActiveSelf();
    }
    // Under a hidden container the figures' own switches mean nothing, so they are compared only
    // where it shows.
    if (c.container) {
      EXPECT_EQ(shown, c.figures);
      EXPECT_EQ(marked, c.figures) << "each hero wears the healing talisman";
    }
  }
}

// ---- clan management ----------------------------------------------------------------------

TEST_F(ProfileCardActions, TwoQuickKickTapsSendOneRemovalAndItsAnswerClosesTheCard) {
  OpenFromMembers(R::Leader, R::Member);
  // The first tap sets waitingForAnswer and the second is ignored while it is set, so one request
  // goes out.
  Tap(card->buttonKick);
  Tap(card->buttonKick);
  ASSERT_EQ(Members().size(), 1u);
  EXPECT_EQ(Testing::HeldServerRequests::Endpoint(*Members()[0]), "RemoveMember");
  EXPECT_EQ(held->Field(*Members()[0], "CMB"), "player-5");
  EXPECT_TRUE(card->waitingForAnswer);

  // A refusal leaves the card open and the button answering again.
  Members()[0]->Fail(OPLUX::ErrorType::OPLUX, "506");
  EXPECT_FALSE(card->waitingForAnswer);
  EXPECT_TRUE(card->isVisible);
  Tap(card->buttonKick);
  ASSERT_EQ(Members().size(), 2u);
  held->Succeed(*Members()[1]);
  EXPECT_FALSE(card->waitingForAnswer);
  // The back action is gone as soon as the answer arrives, before the closing animation has run.
  EXPECT_TRUE(back->BackActions().empty()) << "the card's back action goes with it";
  StepSeconds(0.5);
  EXPECT_FALSE(card->isVisible);
}

TEST_F(ProfileCardActions, AKickReportsTheClanWithItsUpgradeExperienceAndWhatTheNextLevelStillNeeds) {
  auto* analytics = Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
  std::vector<std::string> sent;
  // Kept under a name because the same delegate is needed again to remove it.
  const Engine::Delegate<void(const std::string&, const PM::PropertyMap&)> record(
      [&sent](const std::string& name, const PM::PropertyMap& properties) {
        if (name == "kick_from_clan") sent.push_back(properties.ToCompactJson());
      });
  ExponeaManager::EventTracked().Add(record);
  // Runs however the test ends, even when an assertion returns early; otherwise the event would go
  // on calling a delegate that refers to the dead sent list.
  const Engine::ScopeExit cleanup([&] {
    ExponeaManager::EventTracked().Remove(record);
    Engine::Object::Destroy(analytics->GetGameObject());
  });
  OpenFromMembers(R::Leader, R::Member);
  OPLUX::Clan& clan = *ClanManager::myClan;
  clan.ClanName = "Iron Wolves";
  clan.ClanCountry = "PL";
  clan.MembersCount = 12;
  clan.Rank = 4;
  // 5,100 in upgrades and 1,500 of clan experience: 6,600 in all, level 8,
  // which ends at 8,000. The upgrades alone would be level 7.
  clan.ClansUpgradeDonations = {{"CU_DMG", 5000}, {"CU_HP", 100}, {"CLAN_XP", 1500}};

  Tap(card->buttonKick);
  ASSERT_EQ(Members().size(), 1u);
  Members()[0]->Fail(OPLUX::ErrorType::OPLUX, "506");
  EXPECT_TRUE(sent.empty()) << "a refused kick reports nothing";
  Tap(card->buttonKick);
  ASSERT_EQ(Members().size(), 2u);
  held->Succeed(*Members()[1]);
  // clan_xp holds the upgrades alone, 5,000 + 100 = 5,100, and clan_xp_next_level is 8,000 - 5,100
  // = 2,900; only the level uses the 6,600 that include CLAN_XP. The text is compared whole, so
  // the order of the properties counts too.
  EXPECT_EQ(sent, std::vector<std::string>{
                      R"({"clan_id":"c1","name":"Iron Wolves","country":"PL","members":12,"members_max":50,)"
                      R"("clan_rank":4,"clan_xp":5100,"clan_xp_next_level":2900,"clan_level":8,)"
                      R"("playerID":"player-1","kicked_playerID":"player-5"})"});
}

TEST_F(ProfileCardActions, PromotingACoLeaderIsConfirmedFirstAndAMemberAtOnce) {
  OpenFromMembers(R::Leader, R::CoLeader);
  Tap(card->buttonPromote);
  EXPECT_TRUE(Members().empty());
  StepSeconds(0.2);
  ASSERT_TRUE(Shown(card->ConfirmationContainer));
  Tap(card->buttonConfirmationNo);
  StepSeconds(0.2);
  EXPECT_FALSE(Shown(card->ConfirmationContainer));
  EXPECT_TRUE(Members().empty()) << "no sends nothing";

  Tap(card->buttonPromote);
  StepSeconds(0.2);
  // Yes only folds the confirmation; the request follows when the fold is done, so it is looked
  // for after the wait.
  Tap(card->buttonConfirmationYes);
  EXPECT_TRUE(Members().empty()) << "once the confirmation has folded";
  StepSeconds(0.2);
  ASSERT_EQ(Members().size(), 1u);
  EXPECT_EQ(Testing::HeldServerRequests::Endpoint(*Members()[0]), "PromoteMember");

  held->Clear();
  // The promotion above was never answered, so the card still waits; without clearing the flag by
  // hand the next tap would be ignored.
  card->waitingForAnswer = false;
  ClanManager::myMember->PlayerRole = R::CoLeader;
  card->Setup(Member(R::Member), ClanManager::myClan.get(), true);
  Tap(card->buttonPromote);
  ASSERT_EQ(Members().size(), 1u) << "a co-leader promotes a member at once";
  // The promotion just sent is still open, and the flag it set blocks the other role button as
  // well.
  Tap(card->buttonDemote);
  EXPECT_EQ(Members().size(), 1u) << "one role request at a time";
}

// ---- reports ------------------------------------------------------------------------------

TEST_F(ProfileCardActions, AnAcceptedReportHidesTheButtonOnLaterOpeningsARejectedOneNot) {
  struct Sent {
    std::string id, category, comment, dataPoint;
  };
  std::vector<Sent> sent;
  bool accept = false;
  // Takes the place of the report call while server lives. It answers within the call and reads
  // accept by reference, so each case can choose the outcome.
  NeighbourEntry<void(const std::string&, const std::string&, const std::string&, const std::string&,
                      std::function<void()>, std::function<void()>)>
      server{SharedManagerNeighbours::CreateReport,
             [&](const std::string& id, const std::string& category, const std::string& comment,
                 const std::string& dataPoint, std::function<void()> success, std::function<void()> failure) {
               sent.push_back({id, category, comment, dataPoint});
               accept ? success() : failure();
             }};
  // The rejected report has to come first: an accepted one is stored for player-5 and would hide
  // the button that the other case needs.
  const struct {
    bool accepted;
    Handle ProfileDetailsController::*button;
    const char* category;
  } cases[] = {
      {false, &ProfileDetailsController::reportPlayerVerbalHarassment, "verbal_harassment"},
      {true, &ProfileDetailsController::reportPlayerCheats, "suspected_cheater"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    accept = c.accepted;
    sent.clear();
    Open(Member(R::None));
    Tap(card->reportPlayer);
    StepSeconds(0.2);
    ASSERT_TRUE(Shown(card->reportDetailsContainer));
    Tap(card->*c.button);
    StepSeconds(0.2);
    EXPECT_FALSE(Shown(card->reportDetailsContainer));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].category, c.category);
    EXPECT_EQ(sent[0].comment, "none");
    EXPECT_EQ(sent[0].dataPoint, "null") << "no data point known";
    EXPECT_EQ(Shown(card->reportPlayer), !c.accepted);
    // Closes and opens the card again, since the hidden button must come from what was stored and
    // not from the last showing.
    PressBack();
    StepSeconds(0.5);
    Open(Member(R::None));
    EXPECT_EQ(Shown(card->reportPlayer), !c.accepted) << "on the next opening";
    PressBack();
    StepSeconds(0.5);
  }
}

// ---- friends and blocks -------------------------------------------------------------------

TEST_F(ProfileCardActions, AddingAFriendKeepsTheLimitAndAcceptsHisInvitation) {
  ConnectSocial();
  // The card was enabled before the services were connected; turning it off and on lets it take up
  // the friends' change events, which the redraws after Refreshed rest on.
  card->SetEnabled(false);
  card->SetEnabled(true);
  // The limit counts friends and sent invitations together: 48 + 2 = 50 is refused, and dropping
  // one invitation, which makes 49, lets the next tap through.
  for (int i = 0; i < 48; ++i) friends->friends.push_back(Named<TarvoskCloud::Friends::Friend>("friend-" + std::to_string(i)));
  friends->sentInvitations = {Named("sent-1"), Named("sent-2")};
  Open(Member(R::None));
  ASSERT_TRUE(Shown(card->addFriendButton));
  Tap(card->addFriendButton);
  EXPECT_EQ(SharedManager::lastMessage, Localized("ID_TOO_MANY_FRIENDS"));
  EXPECT_FLOAT_EQ(SharedManager::lastMessageTime, 2.5f);
  EXPECT_EQ(friends->sentInvitations.size(), 2u);
  EXPECT_TRUE(Shown(card->addFriendButton));

  // Below the limit his own invitation is accepted instead of a new one sent.
  friends->sentInvitations.pop_back();
  friends->receivedInvitations.push_back(Named("player-5", "Isolde"));
  Tap(card->addFriendButton);
  EXPECT_EQ(Pushed("accept", 1), std::vector<std::string>{"player-5"});
  EXPECT_EQ(cloud->Server().Count("invite"), 0u);
  EXPECT_FALSE(Shown(card->addFriendButton));
  // The service adds him; its next refresh redraws the card.
  ASSERT_TRUE(cloud->Wait([&] { return !friends->friends.empty() && friends->friends.back().id == "player-5"; }));
  Refreshed();
  EXPECT_TRUE(Shown(card->removeFriendButton)) << "the friends data changed";

  Tap(card->removeFriendButton);
  EXPECT_EQ(Pushed("remove_friend", 1), std::vector<std::string>{"player-5"});
  EXPECT_FALSE(Shown(card->removeFriendButton));
  ASSERT_TRUE(cloud->Wait([&] { return friends->friends.empty() || friends->friends.back().id != "player-5"; }));
  Refreshed();
  EXPECT_TRUE(Shown(card->addFriendButton));
  // His invitation is used up by now, so this tap sends one instead of accepting.
  Tap(card->addFriendButton);
  EXPECT_EQ(Pushed("invite", 1), std::vector<std::string>{"player-5"}) << "invited";
  card->SetEnabled(false);
}

TEST_F(ProfileCardActions, BlockingSwapsTheTwoButtonsAtOnceAndNeedsBothServices) {
  Open(Member(R::None));
  ASSERT_TRUE(Shown(card->addToBlackListButton));
  Tap(card->addToBlackListButton);
  EXPECT_TRUE(Shown(card->addToBlackListButton)) << "no services: nothing";

  ConnectSocial();
  Tap(card->addToBlackListButton);
  // The buttons swap within the tap, without waiting for the cloud; the lists themselves change
  // only when the services answer.
  EXPECT_FALSE(Shown(card->addToBlackListButton));
  EXPECT_TRUE(Shown(card->removeFromBlackListButton));
  // Both services are told, and the block comes back from each.
  EXPECT_EQ(Pushed("blacklist", 2), (std::vector<std::string>{"player-5", "player-5"}));
  ASSERT_TRUE(cloud->Wait([] {
    return Zuli2Social::MailboxManager::IsInBlackList("player-5") && Zuli2Social::FriendsManager::IsInBlackList("player-5");
  }));

  Tap(card->removeFromBlackListButton);
  EXPECT_TRUE(Shown(card->addToBlackListButton));
  EXPECT_FALSE(Shown(card->removeFromBlackListButton));
  // One frame comes from the friends and one from the mailbox, hence the same id twice.
  EXPECT_EQ(Pushed("cancel_blacklist", 2), (std::vector<std::string>{"player-5", "player-5"}));
  ASSERT_TRUE(cloud->Wait([] {
    return !Zuli2Social::MailboxManager::IsInBlackList("player-5") &&
           !Zuli2Social::FriendsManager::IsInBlackList("player-5");
  }));
}

TEST_F(ProfileCardActions, TheClanInvitationGoesByMessageAndIsRememberedOnceSent) {
  ConnectSocial();
  ClanManager::myClan = std::make_shared<OPLUX::Clan>();
  ClanManager::myClan->ClanID = "c1";
  ClanManager::myMember = std::make_shared<OPLUX::ClanMember>();
  ClanManager::myMember->PlayerRole = R::CoLeader;
  Open(Member(R::None));
  ASSERT_TRUE(Shown(card->inviteButton));
  Tap(card->inviteButton);
  ASSERT_TRUE(host.RunUntil([&] { return popups->GetCurrentPopup() != nullptr; }, 100));
  auto* message = popups->GetCurrentPopup()->GetComponent<SendMessagePopupController>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->playerID, "player-5");
  EXPECT_TRUE(message->isInvitationMessage);
  EXPECT_FALSE(Zuli2Social::MailboxManager::IsExistInvitation("player-5")) << "not before it is sent";
  // Called by hand in place of sending the message; the invitation is recorded by this callback,
  // not by opening the popup.
  message->successAction();
  EXPECT_TRUE(Zuli2Social::MailboxManager::IsExistInvitation("player-5"));
  // The id is stored with a semicolon in front, even when it is the only one.
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetString(Zuli2Social::MailboxManager::InvitationsKey, ""), ";player-5");
  EXPECT_FALSE(Shown(card->inviteButton));
  // TearDown does not clear this entry, and with it left behind player-5 would count as invited in
  // later tests.
  VARNSaveLoadManager::Instance().SetString(Zuli2Social::MailboxManager::InvitationsKey, "");
}

// ---- the challenge ------------------------------------------------------------------------

TEST_F(ProfileCardActions, AChallengeToAPlayerGoneOfflineRefreshesTheCardAndSaysSo) {
  Testing::PvpSessionStandIn pvp;
  auto* internet = Engine::GameObject::Create("Internet")->AddComponent<InternetReachabilityManager>();
  internet->connectedToInternet(true);
  auto* popup = Engine::GameObject::Create("FriendlyBattlePopup")->AddComponent<FriendlyBattlePopupNew>();
  OPLUX::MultiplayerState::isInitialized = true;
  Zuli2Social::MatchmakingManagerKVR::Init();
  Testing::LogCapture log;
  Open(Member(R::None));
  Tap(card->friendlyBattleButton);
  ASSERT_TRUE(popup->isVisible);
  host.StepSeconds(0.3);
  popup->ClickFight();
  host.StepSeconds(0.3);
  EXPECT_FALSE(popup->isVisible);
  // Fighting does not send the challenge yet: the profile is asked for again first, and the search
  // already waits for the opponent meanwhile.
  EXPECT_TRUE(pvp.search->waitForOpponent);
  ASSERT_EQ(held->Of("GetPlayerProfile").size(), 1u) << "asked again";
  OPLUX::GetPlayerProfileArgs reply;
  reply.clanMemberData = Member(R::None, OPLUX::UserStatus::Offline);
  held->Answer(*held->Of("GetPlayerProfile")[0], reply);
  held->Clear();
  EXPECT_TRUE(Shown(card->StatusOffline)) << "refilled";
  EXPECT_FALSE(pvp.Shown());
  EXPECT_EQ(SharedManager::lastMessage, Localized("ID_PLAYER_IS_OFFLINE"));
  // ConnectSocial was not called, so a challenge that goes out shows up as an error line with
  // Invite in it. Counting those lines tells whether one was tried: none here, one after the
  // active reply below.
  EXPECT_EQ(log.Count(Engine::LogType::Error, "Invite"), 0u) << "no challenge sent";

  // Still active: the challenge goes out; offline on the card: refused at once.
  SharedManager::lastMessage.clear();
  // The last message was emptied first, so the offline message checked further down cannot be the
  // one from the first challenge.
  Open(Member(R::None));
  Tap(card->friendlyBattleButton);
  host.StepSeconds(0.3);
  popup->ClickFight();
  host.StepSeconds(0.3);
  reply.clanMemberData = Member(R::None);
  held->Answer(*held->Of("GetPlayerProfile")[0], reply);
  held->Clear();
  EXPECT_EQ(log.Count(Engine::LogType::Error, "Invite"), 1u) << "the challenge went to the cloud";
  // Playing is refused like offline, with the same message and without opening the popup.
  card->Setup(Member(R::None, OPLUX::UserStatus::Playing));
  Tap(card->friendlyBattleButton);
  EXPECT_FALSE(popup->isVisible);
  EXPECT_EQ(SharedManager::lastMessage, Localized("ID_PLAYER_IS_OFFLINE"));

  internet->connectedToInternet(false);
  // The card still holds a player who is Playing, yet the message is about the connection: that
  // check comes first.
  Tap(card->friendlyBattleButton);
  EXPECT_EQ(SharedManager::lastMessage, Localized("ID_INTERNET_NOT_REACHABLE_SHORT"));
  Engine::Object::Destroy(internet->GetGameObject());
}

}  // namespace

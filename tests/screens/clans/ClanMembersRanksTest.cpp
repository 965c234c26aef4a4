// The clan's own lists over the shipped clan screen: the members list in
// role and power order with its rows' texts and avatars, and the rankings
// view's requests, tabs, filter buttons and the own clan pinned over the
// list, against the loopback game server.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/FriendlyBattlePopupContent.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/server/MultiplayerState.h"
#include "screens/clans/ClamMemberEntryController.h"
#include "screens/clans/ClanListEntryController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/ClanViewMembersController.h"
#include "screens/clans/ClanViewRanksController.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/social/FriendlyBattlePopupNew.h"
#include "screens/social/FriendlyBattleRequestPopup.h"
#include "tests/screens/clans/ClanServerFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

using Role = OPLUX::ClanMemberRole;

// PlayerLevel carries the power shown in the TeamPower column; left out, it stays unset, which the
// sort treats as unknown and not as zero. The member is online unless a test changes the status.
OPLUX::ClanMember MemberOf(const std::string& id, Role role, std::optional<int64_t> power = std::nullopt) {
  OPLUX::ClanMember member;
  member.PlayerID = id;
  member.PlayerName = "Player " + id;
  member.PlayerRole = role;
  member.PlayerLevel = power;
  member.PlayerStatus = OPLUX::UserStatus::Active;
  return member;
}

// Reduces a list to its ids, so one comparison checks both the order and that nobody is missing or
// doubled.
std::vector<std::string> Ids(const std::vector<OPLUX::ClanMember>& members) {
  std::vector<std::string> ids;
  for (const auto& member : members) ids.push_back(member.PlayerID);
  return ids;
}

// Role comes before power: the leader with 100 stands above a co-leader with 5000, and E1 with 10
// above M1 with 50. Within the co-leaders C2, whose power is unknown, precedes C1; within the
// elders 900 precedes 10. Seven entries go in and six come out.
TEST(ClanMembersOrder, TheLeaderShowsOnceAndEachRoleListsUnknownPowerFirstThenTheStrongest) {
  OPLUX::Clan clan;
  clan.Leader = MemberOf("L", Role::Leader, 100);
  clan.CoLeaders = {MemberOf("C1", Role::CoLeader, 5000), MemberOf("C2", Role::CoLeader)};
  clan.Elders = {MemberOf("E1", Role::Elder, 10), MemberOf("E2", Role::Elder, 900)};
  // The server lists the leader among the members too.
  clan.Members = {MemberOf("M1", Role::Member, 50), MemberOf("L", Role::Member, 100)};
  std::vector<OPLUX::ClanMember> members = ClanViewMembersController::GatherMembers(clan);
  ClanViewMembersController::SortMembersList(members);
  EXPECT_EQ(Ids(members), (std::vector<std::string>{"L", "C2", "C1", "E2", "E1", "M1"}));
  // The entry kept for L is the one from the Leader field and not the copy with the Member role.
  EXPECT_EQ(members[0].PlayerRole, Role::Leader);
}

TEST(ClanMembersOrder, LastSeenReadsInWeeksDaysHoursOrMinutes) {
  // A fixed now keeps the texts independent of the clock; all values are in seconds.
  constexpr int64_t now = 2'000'000'000, hour = 3600, day = 24 * hour;
  const struct {
    int64_t ago;
    const char* text;
  } cases[] = {{15 * day, "2w"},    {8 * day, "1w"},         {7 * day + 3 * hour, "7d 03h"}, {day, "1d 00h"},
               {2 * hour + 5 * 60, "02h 05m"}, {5 * 60 + 10, "05m"}, {30, "1m"}, {0, "1m"}};
  for (const auto& c : cases)
    EXPECT_EQ(ClamMemberEntryController::LastSeenText(now - c.ago, now), c.text) << c.ago;
}

// A clan of the leader "P-5" and `members` members (below).
std::shared_ptr<OPLUX::Clan> ClanOfMembers(int members);

// The client counts as up from the start here. A test sets ClanManager::myClan and the static
// filters first and then opens the screen through OpenScreen or a helper built on it, since the
// views are filled while they open.
class ClanMembersRanksTest : public ClanTests::ClanServerFixture {
 protected:
  // The base comes first because it provides the fake server used here. A failed ASSERT in SetUp
  // keeps the test body from running, so no ranking test goes on with an undeclared endpoint.
  void SetUp() override {
    ClanServerFixture::SetUp();
    for (const char* endpoint : {"GetClanRanking", "GetClanBossRanking"})
      ASSERT_TRUE(fake->DeclareAnyValuesFromTable(endpoint)) << endpoint;
    UseRemoteTable();
    clans = MakeClanManager();
    // Just the flag is set; the Initialized event is not raised here.
    OPLUX::MultiplayerState::isInitialized = true;
  }
  // The flag and the resolution are global and would carry over into the next test; the wide
  // screen test leaves its own resolution behind.
  void TearDown() override {
    OPLUX::MultiplayerState::isInitialized = false;
    Engine::Screen::SetResolution(1280, 720);
    ClanServerFixture::TearDown();
  }
  // Shows the clan popup and stores its controller in `screen`, which ViewOf reads, so this has to
  // run before ViewOf. Gives null when the popup did not come up, and callers must check for it.
  ClanPopupController* OpenScreen() {
    popups->ShowClanPopup();
    Step();
    screen = ClanPopupController::Instance();
    if (!screen) return nullptr;
    // Length serves as "no view chosen yet"; the views can be read once the controller has moved
    // off it.
    EXPECT_TRUE(host.RunUntil([&] { return screen->tweensController->currentView != ClanContentView::Length; }, 200));
    StepSeconds(0.6);
    return screen;
  }
  // The enum value is the index into the screen's views. The cast gives null when the view there
  // is of another type.
  template <class View>
  View* ViewOf(ClanContentView entry) {
    return dynamic_cast<View*>(screen->views[static_cast<size_t>(entry)].Get());
  }
  // A destroyed row can stay among its parent's children for a while, so rows on their way out are
  // skipped; otherwise a rebuilt list would be counted together with its old rows. The order is
  // that of the children.
  template <class Row>
  static std::vector<Row*> Rows(Engine::Transform* container) {
    std::vector<Row*> rows;
    for (Engine::Transform* child : container->Children())
      if (!child->GetGameObject()->IsBeingDestroyed()) rows.push_back(child->GetGameObject()->GetComponent<Row>());
    return rows;
  }
  // The members list of the leader's clan with this one elder, opened.
  std::vector<ClamMemberEntryController*> OpenMembersWith(const OPLUX::ClanMember& elder) {
    auto clan = ClanOfMembers(0);
    clan->Elders = {elder};
    // Set before the screen opens, as the members list is built from it. The leader takes row 0
    // and the elder row 1.
    ClanManager::myClan = clan;
    if (!OpenScreen()) return {};
    StepSeconds(0.5);
    auto* view = ViewOf<ClanViewMembersController>(ClanContentView::Members);
    return Rows<ClamMemberEntryController>(view->ClanMembersEntriesContainer.Get());
  }
  // The card of the clan's one elder, "Cy" and online, opened from his row
  // as the front popup; null when no card is in front.
  ProfileDetailsController* OpenElderCard() {
    OPLUX::ClanMember elder = MemberOf("E-1", Role::Elder, 1234);
    elder.PlayerName = "Cy";
    const auto rows = OpenMembersWith(elder);
    // Leader and elder make two rows. Any other count, also the empty list of a screen that did
    // not open, ends here before rows[1] is touched.
    if (rows.size() != 2u) return nullptr;
    rows[1]->Click();
    StepSeconds(0.6);
    if (!Front() || Front()->Type != EnumPopup::ProfilDetails) return nullptr;
    return Front()->GetComponent<ProfileDetailsController>();
  }
  // The ranks view, its first ranking answered with `reply`.
  ClanViewRanksController* OpenRanks(const std::string& reply) {
    // Scripted before the press, because opening the ranks view is what sends the request.
    fake->Script("GetClanRanking", Fake::Reply::Success(reply));
    if (!OpenScreen()) return nullptr;
    // Starts after the screen is open, so the line waited for below belongs to this press.
    Testing::LogCapture ranked;
    Press(screen->buttonRanking);
    auto* view = ViewOf<ClanViewRanksController>(ClanContentView::Ranks);
    EXPECT_TRUE(WaitNet([&] { return ranked.Contains("Clan ranking: "); }));
    Step();
    Step();
    return view;
  }

  ClanManager* clans = nullptr;
  // Null until OpenScreen; each opening replaces it.
  ClanPopupController* screen = nullptr;
};

// Powers fall from 100 by one per member, so the members already stand in list order. The leader
// is the player himself, and the list gets members + 1 rows.
std::shared_ptr<OPLUX::Clan> ClanOfMembers(int members) {
  auto clan = std::make_shared<OPLUX::Clan>();
  clan->ClanID = "C-7";
  clan->ClanName = "Wolves";
  clan->Leader = MemberOf("P-5", Role::Leader, 9000);
  for (int i = 0; i < members; ++i) clan->Members.push_back(MemberOf("M" + std::to_string(i), Role::Member, 100 - i));
  return clan;
}

TEST_F(ClanMembersRanksTest, TheMembersListPlacesItsRows85ApartAndScrollsFromSevenRows) {
  // Four and ten rows, one case on each side of the six that fit without scrolling.
  for (const int members : {3, 9}) {
    SCOPED_TRACE(members);
    ClanManager::myClan = ClanOfMembers(members);
    Testing::LogCapture log;
    ASSERT_NE(OpenScreen(), nullptr);
    auto* view = ViewOf<ClanViewMembersController>(ClanContentView::Members);
    ASSERT_NE(view, nullptr);
    StepSeconds(0.5);
    ASSERT_TRUE(log.Contains("Clan members: " + std::to_string(members + 1) + " rows"));
    const auto rows = Rows<ClamMemberEntryController>(view->ClanMembersEntriesContainer.Get());
    ASSERT_EQ(rows.size(), static_cast<size_t>(members + 1));
    // Row 0 is at 0 and row 3 at -255; y falls down the list.
    for (size_t i = 0; i < rows.size(); ++i)
      EXPECT_FLOAT_EQ(rows[i]->GetTransform()->LocalPosition().y, -85.0f * static_cast<float>(i));
    EXPECT_EQ(Text(rows[0]->Rank), "1.");
    EXPECT_EQ(Text(rows[0]->TeamPower), "9,000");
    Engine::UIScrollArea* area = view->ClanMembersEntriesArea.Get();
    // Past six rows the scroll length is the measured content less 285; up to six it is 0 and the
    // list does not scroll.
    if (members + 1 > 6)
      EXPECT_NEAR(area->ContentLength(), area->MeasureContentLength() - 285, 1e-3f);
    else
      EXPECT_EQ(area->ContentLength(), 0);
    EXPECT_FALSE(view->IsLoading());
    // Closed at the end of each round, so the next OpenScreen builds its list from the new clan.
    Close();
  }
}

TEST_F(ClanMembersRanksTest, AMemberRowShowsItsAvatarFrameVipBadgeRoleAndLastSeen) {
  OPLUX::ClanMember elder = MemberOf("E-1", Role::Elder, 1234);
  // The three parts are read one by one: -3 gives the sprite playerAvatarSimple3, 0 leaves the
  // frame hidden and 6 is the level on the VIP badge.
  elder.avatarId = "-3,0,6";
  elder.PlayerStatus = OPLUX::UserStatus::Offline;
  // Two hours, five minutes and twenty seconds ago. The text drops the seconds, so up to 39 more
  // may pass while the screen opens and it still reads 02h 05m.
  elder.LastOnline = static_cast<int32_t>(Engine::DateTime::UtcNow().ToUnixSeconds() - 2 * 3600 - 5 * 60 - 20);
  elder.DonationsSum = 2500;
  const auto rows = OpenMembersWith(elder);
  ASSERT_EQ(rows.size(), 2u);
  ClamMemberEntryController& row = *rows[1];
  EXPECT_EQ(row.avatar->SpriteName(), "playerAvatarSimple3");
  EXPECT_FALSE(row.avatarFrame->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(row.vipBadge->ActiveSelf());
  EXPECT_EQ(Text(row.vipLvl), "6");
  EXPECT_EQ(Text(row.LastOnline), "02h 05m");
  EXPECT_EQ(Text(row.DonatedGold), "2,500");
  EXPECT_TRUE(row.StatusOffline->ActiveSelf());
  EXPECT_FALSE(row.StatusOnline->ActiveSelf());
  EXPECT_EQ(Text(row.Role), "Elder");
  // The leader is the player: online, nothing for last seen, no badge without an avatar text.
  EXPECT_EQ(Text(rows[0]->LastOnline), "");
  EXPECT_FALSE(rows[0]->vipBadge->ActiveSelf());
  Close();
}

TEST_F(ClanMembersRanksTest, AMemberRowOpensTheCardOverTheClanScreenAndTheCardsCloseLeavesTheScreen) {
  // The hub's card would stand behind the clan screen: this one is a popup above it.
  ProfileDetailsController* card = OpenElderCard();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->isVisible);
  EXPECT_EQ(Text(card->Name), "Cy");
  ASSERT_TRUE(card->friendlyBattleButton);
  EXPECT_TRUE(card->friendlyBattleButton->ActiveInHierarchy()) << "the Challenge within reach";
  // Hides the card alone; the clan screen under it must then be the front popup again.
  card->HideClick();
  StepSeconds(1);
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->Type, EnumPopup::Clan);
  Close();
}

TEST_F(ClanMembersRanksTest, TheCardsChallengeOpensTheFriendlyFightInFrontAndItsInviteAsksAfterTheMember) {
  auto* internet = Engine::GameObject::Create("Internet")->AddComponent<InternetReachabilityManager>();
  internet->connectedToInternet(true);
  // The hub's own friendly battle popup, as the hub builds it.
  auto* hub = Engine::GameObject::Create("Hub");
  // Built before the card is opened, so the test can tell the popup it opens from the hub's own
  // and see that the hub's stays hidden.
  FriendlyBattlePopupNew* hubPopup = BuildFriendlyBattlePopup(*hub->GetTransform());
  ProfileDetailsController* card = OpenElderCard();
  ASSERT_NE(card, nullptr);
  // Kept now, because Front() will name the battle popup after the press.
  PopupController* cardPopup = Front();
  ASSERT_TRUE(card->friendlyBattleButton);
  Press(card->friendlyBattleButton->GetComponent<Engine::UIItem>());

  // In front of the card, on the popups' plane, the hub's popup left hidden.
  ASSERT_NE(Front(), nullptr);
  ASSERT_EQ(Front()->Type, EnumPopup::FriendlyBattle);
  PopupController* battlePopup = Front();
  // Local z values compare only under the same parent, so that is checked first; the smaller z is
  // in front.
  EXPECT_EQ(battlePopup->GetTransform()->Parent(), cardPopup->GetTransform()->Parent());
  EXPECT_LT(battlePopup->GetTransform()->LocalPosition().z, cardPopup->GetTransform()->LocalPosition().z);
  EXPECT_FALSE(hubPopup->isVisible);
  auto* request = battlePopup->GetComponent<FriendlyBattleRequestPopup>();
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(Text(request->labelNickName), "Cy");
  EXPECT_TRUE(request->buttonConfirmation->GetGameObject()->ActiveInHierarchy());
  // The hook has to be set before it can be called on the next line.
  ASSERT_TRUE(Zuli2Matchmaking::FriendlyBattlePopupVisible);
  EXPECT_TRUE(Zuli2Matchmaking::FriendlyBattlePopupVisible()) << "an invitation waits while it is up";

  // Invite asks after the member before challenging; the request closes onto the card.
  OPLUX::Client* client = OPLUX::Client::Instance();
  ASSERT_NE(client, nullptr);
  // The card sends questions of its own on opening. The count is taken once the queue is empty, so
  // that the one extra profile request further down can only come from the invite.
  ASSERT_TRUE(WaitNet([&] { return client->requestQueue.Count() == 0; })) << "the card's own questions answered";
  const size_t asked = Requests("GetPlayerProfile");
  Press(request->buttonConfirmation);
  StepSeconds(0.6);
  EXPECT_TRUE(WaitNet([&] { return Requests("GetPlayerProfile") == asked + 1; }));
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->Type, EnumPopup::ProfilDetails);
  // The hub's popup is again the one the hub and the match glue reach.
  EXPECT_EQ(FriendlyBattlePopupNew::Instance(), hubPopup);
  EXPECT_FALSE(Zuli2Matchmaking::FriendlyBattlePopupVisible());
  card->HideClick();
  StepSeconds(1);
  Close();
  // Made by this test outside the popup stack, so it removes them itself.
  Engine::Object::Destroy(hub);
  Engine::Object::Destroy(internet->GetGameObject());
}

// Two members and the leader give three rows, four and the leader five.
TEST_F(ClanMembersRanksTest, AFreshClanRebuildsTheOpenMembersList) {
  ClanManager::myClan = ClanOfMembers(2);
  ASSERT_NE(OpenScreen(), nullptr);
  StepSeconds(0.5);
  auto* view = ViewOf<ClanViewMembersController>(ClanContentView::Members);
  ASSERT_EQ(view->EntriesCount(), 3);
  // What a role action's fresh clan does: the list follows it.
  ClanManager::myClan = ClanOfMembers(4);
  // Setting myClan tells nobody; the event makes the view rebuild. No frame runs before the count
  // below, so the rebuild happens inside the raise.
  ClanManager::MyClanUpdate.Raise();
  EXPECT_EQ(view->EntriesCount(), 5);
  Close();
}

// Neither id is the own clan's C-7.
constexpr const char* kTwoClans = R"({"Hs":[{"CId":"c-1","CN":"One","MCt":5},{"CId":"c-2","CN":"Two","MCt":4}],"Tot":2})";

TEST_F(ClanMembersRanksTest, EachRankingAsksItsEndpointForSixtyWithTheCountryOrNone) {
  ClanManager::myClan = ClanOfMembers(0);
  // Both choices are static and outlive the screen and the test, so they are set here rather than
  // taken from whatever ran before.
  ClanViewRanksController::filter = RankingFilter::Xp;
  ClanViewRanksController::filterCountry = true;
  ClanViewRanksController* view = OpenRanks(kTwoClans);
  ASSERT_NE(view, nullptr);
  const std::string country = ClanUtils::MyDeviceCountry();
  Fake::Exchange asked = Last("GetClanRanking");
  EXPECT_EQ(asked.Field("T"), "60");
  // Start index 0 is the server's default and goes unsaid.
  EXPECT_FALSE(asked.Has("F"));
  EXPECT_EQ(asked.Field("Co"), country);
  // The experience ranking is asked for as "donate" and the clan wars one as "elopoints" on the
  // same endpoint, while the boss raids have an endpoint of their own.
  EXPECT_EQ(asked.Field("Sort"), "donate");
  EXPECT_EQ(view->EntriesCount(), 2);
  const auto rows = Rows<ClanListEntryController>(view->ClanEntriesContainer.Get());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FLOAT_EQ(rows[1]->GetTransform()->LocalPosition().y, -95) << "the rankings stand 95 apart";
  // Yellow marks the current ranking and blue the others; the colours swap after the change below.
  EXPECT_EQ(view->FilterXpButton->SpriteName(), "buttonSlicedBigYellow");

  // The current ranking's button sends nothing.
  const size_t before = Requests("GetClanRanking");
  view->buttonFilterClanXP->SimulateClick();
  // Time for a wrongly sent request to show in the count.
  Pass(0.5);
  EXPECT_EQ(Requests("GetClanRanking"), before);

  fake->Script("GetClanRanking", Fake::Reply::Success(kTwoClans));
  view->buttonFilterClanWars->SimulateClick();
  ASSERT_TRUE(WaitNet([&] { return Requests("GetClanRanking") == before + 1; }));
  EXPECT_EQ(Last("GetClanRanking").Field("Sort"), "elopoints");
  EXPECT_EQ(view->FilterClanWarsButton->SpriteName(), "buttonSlicedBigYellow");
  EXPECT_EQ(view->FilterXpButton->SpriteName(), "buttonSlicedBigBlue");

  // A fresh capture, so the lines waited for below cannot be those of the earlier rankings.
  Testing::LogCapture log;
  fake->Script("GetClanRanking", Fake::Reply::Success(kTwoClans));
  fake->Script("GetClanBossRanking", Fake::Reply::Success(kTwoClans));
  // The region and the ranking change separately: the world button keeps ClanWars, and the boss
  // raid button then keeps the world.
  view->buttonFilterWorld->SimulateClick();
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan ranking: ClanWars, world, 2 clans"); }));
  EXPECT_EQ(Last("GetClanRanking").Field("Co"), "");
  view->buttonFilterBossRaid->SimulateClick();
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan ranking: BossRaids, world, 2 clans"); }));
  EXPECT_EQ(Last("GetClanBossRanking").Field("T"), "60");
  EXPECT_EQ(Last("GetClanBossRanking").Field("Co"), "");
  Close();
  // The choice is kept for the next opening.
  EXPECT_EQ(ClanViewRanksController::filter, RankingFilter::BossRaids);
  EXPECT_FALSE(ClanViewRanksController::filterCountry);
}

TEST_F(ClanMembersRanksTest, AnAnswerToARankingLeftForAnotherIsNotDrawnAndKeepsTheLoaderUp) {
  ClanManager::myClan = ClanOfMembers(0);
  ClanViewRanksController::filter = RankingFilter::Xp;
  ClanViewRanksController::filterCountry = true;
  ClanViewRanksController* view = OpenRanks(kTwoClans);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->EntriesCount(), 2);
  // Two holds, so the test decides the order in which the answers arrive.
  Fake::Hold xpHeld, bossHeld;
  // The clan counts tell the answers apart: two are drawn already, the experience answer left
  // behind has three and the boss raids have one.
  fake->Script("GetClanRanking",
               Fake::Reply::Success(R"({"Hs":[{"CId":"c-1","CN":"One"},{"CId":"c-2","CN":"Two"},)"
                                    R"({"CId":"c-3","CN":"Three"}],"Tot":3})")
                   .HeldBy(xpHeld));
  fake->Script("GetClanBossRanking",
               Fake::Reply::Success(R"({"Hs":[{"CId":"c-9","CN":"Nine"}],"Tot":1})").HeldBy(bossHeld));
  // The world's experience ranking, then the boss raids before it answers.
  view->buttonFilterWorld->SimulateClick();
  // Pressed while the first answer is still held, so that answer belongs to a ranking no longer
  // shown when it comes.
  view->buttonFilterBossRaid->SimulateClick();
  xpHeld.Release();
  // The boss raids' question goes out once the one before it was answered.
  ASSERT_TRUE(WaitNet([&] { return Requests("GetClanBossRanking") == 1; }));
  // One more frame, so that a wrongly drawn answer would show in the count of rows.
  Step();
  EXPECT_EQ(view->EntriesCount(), 2) << "the experience answer is not drawn as boss raid rows";
  // The answer that was thrown away must not take the loader down; that is left to the boss raids'
  // own answer.
  EXPECT_TRUE(view->IsLoading()) << "still waiting for the boss raids";
  Testing::LogCapture log;
  bossHeld.Release();
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan ranking: BossRaids, world, 1 clans"); }));
  EXPECT_EQ(view->EntriesCount(), 1);
  EXPECT_FALSE(view->IsLoading());
  Close();
}

TEST_F(ClanMembersRanksTest, TheOwnClanOutsideTheSixtyIsPinnedAtTheBottomEdgeWithItsServerRank) {
  ClanManager::myClan = ClanOfMembers(0);
  ClanViewRanksController::filter = RankingFilter::Xp;
  // HP is the own clan's entry, apart from the list in Hs. Its rank counts from 0, so 74 is shown
  // as 75.
  std::string reply = R"({"HP":{"CId":"C-7","CN":"Wolves","MCt":1,"Rk":74},"Hs":[)";
  // Sixty clans, a full request, and the own one is not among them. One of them is c-7, which
  // differs from the own C-7 in case alone and must not be taken for it.
  for (int i = 0; i < 60; ++i)
    reply += std::string(i ? "," : "") + R"({"CId":"c-)" + std::to_string(i) + R"(","CN":"Clan","MCt":5})";
  reply += R"(],"Tot":60})";
  ClanViewRanksController* view = OpenRanks(reply);
  ASSERT_NE(view, nullptr);
  // The pinned entry is not counted among the rows.
  ASSERT_EQ(view->EntriesCount(), 60);
  ClanListEntryController* me = view->me.Get();
  ASSERT_TRUE(me && me->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Text(me->Rank), "75.");
  // With its place below the sixty rows, the entry rests at the lowest position it may take.
  EXPECT_FLOAT_EQ(me->GetTransform()->LocalPosition().y, ClanViewRanksController::kPinnedLowest);
  Close();
}

TEST_F(ClanMembersRanksTest, TheFilterButtonsStandFurtherOutOnAWideScreen) {
  ClanManager::myClan = ClanOfMembers(0);
  const struct {
    int width, height;
    float x;
  } cases[] = {{1920, 1080, 420}, {1024, 768, 385}};
  for (const auto& c : cases) {
    // Set before the view opens, so that the buttons are placed for this size.
    Engine::Screen::SetResolution(c.width, c.height);
    ClanViewRanksController* view = OpenRanks(kTwoClans);
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->filterButtons->LocalPosition().x, c.x) << c.width;
    Close();
  }
}

}  // namespace
}  // namespace Quenthal

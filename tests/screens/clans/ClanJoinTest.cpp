// Finding and joining a clan over the shipped clan screen, against the
// loopback game server: the suggestions and the name and id searches, the
// rows' list lengths and their details' motion, the join checks and buttons
// on rows and on the clan card, the leave question before a member joins
// elsewhere, a join recorded as a request, and the card's slide.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/widgets/text/UITextOutlineInput.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "net/server/MultiplayerState.h"
#include "screens/clans/ClanListEntryController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanSmallInfoController.h"
#include "screens/clans/ClanViewJoinController.h"
#include "screens/clans/RequestManager.h"
#include "tests/screens/clans/ClanServerFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

// The list measures its rows where their tweens left them, a few millionths
// off the exact sum in some runs; a length is right to a thousandth of a unit.
constexpr float kLengthSlack = 1e-3f;

using Type = OPLUX::Clan::Type;

// n clans as the server lists them: ids "c-0" on, open, five members, no requirement.
std::string ClansJson(int n) {
  // With n = 2 this gives records c-0 and c-1 with one comma between them; with n = 0 the loop
  // adds nothing and the result is a valid record with an empty list, which the no-data test
  // relies on.
  std::string json = R"({"Cs":[)";
  for (int i = 0; i < n; ++i)
    json += std::string(i ? "," : "") + R"({"CId":"c-)" + std::to_string(i) + R"(","CN":"Clan )" +
            std::to_string(i) + R"(","CT":2,"MCt":5,"Co":"PL","CB":"1;0;2"})";
  return json + "]}";
}

// Each test opens the real screen through OpenJoin or builds a lone card with Card, scripts the
// server's replies, taps buttons and then reads widgets, logs and request counts. The current
// clan, the kept search list and the last toast are static members of the managers, so a test that
// opens the screen more than once has to clear what it does not want carried over.
class ClanJoinTest : public ClanTests::ClanServerFixture {
 protected:
  void SetUp() override {
    ClanServerFixture::SetUp();
    // A failed ASSERT here returns from SetUp at once, and gtest then skips the test body but
    // still runs TearDown.
    for (const char* endpoint : {"AbandonClan", "GetFilteredClans"})
      ASSERT_TRUE(fake->DeclareAnyValuesFromTable(endpoint)) << endpoint;
    UseRemoteTable();
    clans = MakeClanManager();
    OPLUX::MultiplayerState::isInitialized = true;
    // No join bonus unless a test offers it.
    remote["_GAME_JOIN_TO_CLAN_BRIBE"] = "0";
  }
  void TearDown() override {
    // The flag is static and would stay set for whatever test runs next, so it is lowered here
    // whatever the test did.
    OPLUX::MultiplayerState::isInitialized = false;
    ClanServerFixture::TearDown();
  }

  // The screen open on the join view, its suggestions answered with `clans` rows.
  ClanViewJoinController* OpenJoin(int clanCount) {
    // The capture starts before the popup is shown, so the line logged when the suggestions arrive
    // cannot be missed.
    Testing::LogCapture listed;
    fake->Script("GetClans", Fake::Reply::Success(ClansJson(clanCount)));
    popups->ShowClanPopup();
    Step();
    screen = ClanPopupController::Instance();
    // ASSERT macros need a function returning void, so failures here are EXPECTs or a null result.
    // That is why the callers check the returned view with ASSERT_NE before using it.
    if (!screen) return nullptr;
    // The screen has picked no view while currentView is still Length. Only after that changes,
    // and 0.6 s more for the opening motion, is the view taken from the screen.
    EXPECT_TRUE(host.RunUntil([&] { return screen->tweensController->currentView != ClanContentView::Length; }, 200));
    StepSeconds(0.6);
    // The cast gives null when slot 1 holds some other kind of view; the check on EntriesCount
    // below tests for that before it reads the count.
    auto* view = dynamic_cast<ClanViewJoinController*>(screen->views[1].Get());
    EXPECT_TRUE(WaitNet([&] { return listed.Contains("Clan list: " + std::to_string(clanCount) + " clans"); }));
    EXPECT_TRUE(view && view->EntriesCount() == clanCount);
    Step();
    Step();
    return view;
  }
  std::vector<ClanListEntryController*> Rows(ClanViewJoinController& view) const {
    // The result is in child order, so rows[i] is the i-th live row from the top. Rows already
    // marked for destruction can still hang under the container after a list is replaced, and
    // counting them would shift every index.
    std::vector<ClanListEntryController*> rows;
    for (Engine::Transform* child : view.ClanEntriesContainer->Children())
      if (!child->GetGameObject()->IsBeingDestroyed())
        rows.push_back(child->GetGameObject()->GetComponent<ClanListEntryController>());
    return rows;
  }
  void Search(ClanViewJoinController& view, const std::string& text) {
    // The text goes in first because the click is what starts the search. Going through the button
    // runs the same handler a player's tap does.
    view.SearchInput->SetText(text);
    view.buttonSearch->SimulateClick();
  }
  // An empty handle reads as not active, so a part that was never set and a part that is switched
  // off look the same to the tests.
  static bool Active(const Engine::Handle<Engine::GameObject>& part) { return part && part->ActiveSelf(); }
  static OPLUX::Clan ClanOf(const std::string& id, Type type, int32_t members, const std::string& required) {
    // Only these five fields are filled; the others keep their defaults. The required level is
    // text, as the server sends it, which lets a test pass something that is no number.
    OPLUX::Clan clan;
    clan.ClanID = id;
    clan.ClanName = "Clan " + id;
    clan.ClanType = type;
    clan.MembersCount = members;
    clan.RequiredLevel = required;
    return clan;
  }
  ClanSmallInfoController* Card() {
    // The card is put together by hand with just the parts its slide and its cover need. A test
    // that reads or presses anything else, such as the power label or the join button, has to
    // attach it first.
    auto* card = Engine::GameObject::Create("Card")->AddComponent<ClanSmallInfoController>();
    card->Container = Engine::GameObject::Create("Container", card->GetTransform())->GetTransform();
    card->JoinNotAvailableContainer = Engine::GameObject::Create("Cover", card->GetTransform());
    card->ClosedClan = Engine::GameObject::Create("Closed", card->GetTransform());
    card->Dimmer = Engine::GameObject::Create("Dimmer", card->GetTransform())->AddComponent<Engine::Sprite>();
    return card;
  }

  ClanManager* clans = nullptr;
  // Set by OpenJoin and null before it, so tests that use only a card must not touch it.
  ClanPopupController* screen = nullptr;
};

TEST_F(ClanJoinTest, SuggestionsAreKeptUntilASearchAndTheSearchAsksByIdOrNameInLowerCase) {
  // Opened once the suggestions' line, "Clan list: 2 clans (suggestions)", is logged.
  ClanViewJoinController* view = OpenJoin(2);
  ASSERT_NE(view, nullptr);
  Testing::LogCapture log;
  EXPECT_EQ(Requests("GetClans"), 1u);
  EXPECT_FALSE(view->usedSearch);

  // Back on the view: the kept suggestions, without a request.
  Press(screen->buttonCreate);
  Press(screen->buttonJoin);
  EXPECT_EQ(Requests("GetClans"), 1u);
  EXPECT_EQ(view->EntriesCount(), 2);

  // The leading # selects the search by id. It is cut off and the rest is lowered, so "#AbC12"
  // reaches GetClanInfo as "abc12"; text without it goes to GetFilteredClans as a name.
  fake->Script("GetClanInfo", Fake::Reply::Success(R"({"CId":"abc12","CN":"Found"})"));
  Search(*view, "#AbC12");
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan list: 1 clans (id)"); }));
  EXPECT_EQ(Last("GetClanInfo").Field("CId"), "abc12");
  EXPECT_TRUE(view->usedSearch);
  // An id the server answers with an empty record finds no clan: no row to join "no clan" with.
  fake->Script("GetClanInfo", Fake::Reply::Success("{}"));
  Search(*view, "#gone");
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan list: 0 clans (id)"); }));
  Step();
  EXPECT_EQ(view->EntriesCount(), 0);

  fake->Script("GetFilteredClans", Fake::Reply::Success(ClansJson(3)));
  Search(*view, "Knights");
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan list: 3 clans (name)"); }));
  EXPECT_EQ(Last("GetFilteredClans").Field("CN"), "knights");

  // A typed search is never reused: the view asks for suggestions again.
  fake->Script("GetClans", Fake::Reply::Success(ClansJson(2)));
  Press(screen->buttonCreate);
  Press(screen->buttonJoin);
  // The request counts run over the whole test: one from opening the screen, a second from coming
  // back after a typed search, and a third from the empty search below.
  ASSERT_TRUE(WaitNet([&] { return Requests("GetClans") == 2u; }));
  EXPECT_EQ(view->SearchInput->Text(), "") << "the search field is emptied";

  // An empty text asks for the suggestions again.
  fake->Script("GetClans", Fake::Reply::Success(ClansJson(2)));
  Search(*view, "");
  ASSERT_TRUE(WaitNet([&] { return Requests("GetClans") == 3u; }));
}

TEST_F(ClanJoinTest, AnEmptyListGrowsTheNoDataLabelAndOnlyATypedSearchToastsIt) {
  ClanViewJoinController* view = OpenJoin(0);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Active(view->NoDataLabel));
  EXPECT_EQ(SharedManager::lastMessage, "") << "an empty suggestion list says nothing";
  StepSeconds(0.3);
  EXPECT_EQ(view->NoDataLabel->GetTransform()->LocalScale(), (Engine::Vector3{1, 1, 1}));

  struct Case {
    const char* text;
    Fake::Reply reply;
    const char* endpoint;
  };
  // One search succeeds with no clans and the other fails outright; both must end in the same
  // toast and the same label.
  for (const Case& c : {Case{"Nobody", Fake::Reply::Success(ClansJson(0)), "GetFilteredClans"},
                        Case{"#zz9", Fake::Reply::Failure("503"), "GetClanInfo"}}) {
    SCOPED_TRACE(c.text);
    // Both cases give the same text, so without this the wait below would end at once on the toast
    // of the case before.
    SharedManager::lastMessage.clear();
    fake->Script(c.endpoint, c.reply);
    Search(*view, c.text);
    ASSERT_TRUE(WaitNet([&] { return !SharedManager::lastMessage.empty(); }));
    EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_CLAN_NOT_FOUND_ONLY"));
    EXPECT_TRUE(Active(view->NoDataLabel));
    Step();
    // The label had reached full scale before the first search, so a scale below 1 one step after
    // the toast shows that its growth was started afresh.
    EXPECT_LT(view->NoDataLabel->GetTransform()->LocalScale().x, 1.0f) << "grown again from nothing";
  }
}

TEST_F(ClanJoinTest, TheListLengthAndTheDetailsMotionFollowTheRowCount) {
  struct Case {
    int rows;
    float added;
  };
  // The second number is what one open row adds to the scroll length: nothing at three rows, 45 at
  // four and 160 from five on. With every row closed, five rows or fewer give a length of 0.
  for (const Case& c : {Case{3, 0}, Case{4, 45}, Case{5, 160}, Case{6, 160}}) {
    SCOPED_TRACE(c.rows);
    // The suggestions are kept in a static list and reused without a request. Left in place, the
    // next round would show the rows of the round before and OpenJoin would wait for a reply
    // nobody asked for.
    ClanManager::searchClans.clear();
    ClanViewJoinController* view = OpenJoin(c.rows);
    ASSERT_NE(view, nullptr);
    Engine::UIScrollArea* area = view->ClanEntriesArea.Get();
    // Measured while every row is closed, so it can serve as the base for the later checks. Six
    // rows scroll by their measured length less 490.
    const float base = c.rows > 5 ? area->MeasureContentLength() - 490 : 0.0f;
    EXPECT_NEAR(area->ContentLength(), base, kLengthSlack);
    EXPECT_EQ(area->Value(), 0);

    std::vector<ClanListEntryController*> rows = Rows(*view);
    rows[0]->buttonClick->SimulateClick();
    StepSeconds(0.1);
    // Halfway the rows after it have sunk half of 1.63 row distances.
    const float halfway = rows[1]->GetTransform()->LocalPosition().y;
    // Rows stand 100 apart, so row 1 travels from -100 to -263. The check asks only that it is
    // strictly between the two, since its exact place depends on the easing.
    EXPECT_LT(halfway, -100.0f);
    EXPECT_GT(halfway, -100.0f - 163);
    StepSeconds(0.2);
    EXPECT_TRUE(rows[0]->IsDetailsVisible());
    EXPECT_FLOAT_EQ(rows[1]->GetTransform()->LocalPosition().y, -100.0f - 163);
    EXPECT_FLOAT_EQ(rows[0]->GetTransform()->LocalPosition().y, 0) << "the opened row stays";
    EXPECT_NEAR(area->ContentLength(), base + c.added, kLengthSlack);
    // Four rows or fewer have nothing to scroll: the position stays.
    if (c.rows <= 4) { EXPECT_EQ(area->Value(), 0); }

    // Row 2 while row 0 is open: row 0 closes first, row 2 opens 0.2 s later.
    rows[2]->buttonClick->SimulateClick();
    // At 0.1 s neither row is open, at 0.25 s row 2 is, and by 0.55 s all motion has ended. Row 1
    // lies above row 2, so opening row 2 leaves it at -100 while the closing of row 0 brings it
    // back up.
    StepSeconds(0.1);
    EXPECT_FALSE(rows[0]->IsDetailsVisible());
    EXPECT_FALSE(rows[2]->IsDetailsVisible());
    StepSeconds(0.15);
    EXPECT_TRUE(rows[2]->IsDetailsVisible());
    EXPECT_EQ(view->CurrentClanListEntry.Get(), rows[2]);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(rows[1]->GetTransform()->LocalPosition().y, -100.0f) << "back in place";
    EXPECT_NEAR(area->ContentLength(), base + c.added, kLengthSlack);
    // The next round opens the screen anew with another row count, so this one has to be gone
    // first.
    Close();
  }
}

TEST_F(ClanJoinTest, TapsDuringAHandOverOpenOnlyTheRowTappedLastAndKeepTheListLength) {
  ClanViewJoinController* view = OpenJoin(6);
  ASSERT_NE(view, nullptr);
  Engine::UIScrollArea* area = view->ClanEntriesArea.Get();
  const float base = area->MeasureContentLength() - 490;
  std::vector<ClanListEntryController*> rows = Rows(*view);
  // Pass -1 for no open row; rows[open] is then not evaluated. Every row is compared, so a second
  // open row fails as surely as a missing one, and the length must hold exactly one row's 160 or
  // none of it.
  const auto expectOpen = [&](int open) {
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) EXPECT_EQ(rows[i]->IsDetailsVisible(), i == open) << i;
    EXPECT_EQ(view->CurrentClanListEntry.Get(), open < 0 ? nullptr : rows[open]);
    EXPECT_NEAR(area->ContentLength(), open < 0 ? base : base + 160, kLengthSlack);
  };
  rows[0]->buttonClick->SimulateClick();
  StepSeconds(0.6);
  expectOpen(0);

  // Row 2 twice and then row 4 while row 0 closes: only row 4 opens.
  rows[2]->buttonClick->SimulateClick();
  StepSeconds(0.05);
  rows[2]->buttonClick->SimulateClick();
  StepSeconds(0.05);
  rows[4]->buttonClick->SimulateClick();
  StepSeconds(0.6);
  expectOpen(4);

  // The row tapped again while the hand-over to it runs opens once.
  rows[1]->buttonClick->SimulateClick();
  StepSeconds(0.05);
  rows[1]->buttonClick->SimulateClick();
  StepSeconds(0.6);
  expectOpen(1);

  // Closed and opened again halfway through the closing: the list is as long as one open row makes it.
  rows[1]->buttonClick->SimulateClick();
  StepSeconds(0.1);
  rows[1]->buttonClick->SimulateClick();
  StepSeconds(0.6);
  expectOpen(1);
  rows[1]->buttonClick->SimulateClick();
  StepSeconds(0.6);
  expectOpen(-1);
}

TEST_F(ClanJoinTest, ASearchWhileARowIsOpenGivesTheNewListItsOwnLengthAndPlaces) {
  // One and seven lie on either side of the five-row limit, so one new list must not scroll at all
  // and the other must get its own measured length.
  for (int found : {1, 7}) {
    SCOPED_TRACE(found);
    ClanManager::searchClans.clear();
    ClanViewJoinController* view = OpenJoin(10);
    ASSERT_NE(view, nullptr);
    // This leaves the rows below row 2 sunk by 163 and the list 160 longer, which are the
    // leftovers the new list must not inherit.
    Rows(*view)[2]->buttonClick->SimulateClick();
    StepSeconds(0.6);
    Testing::LogCapture log;
    fake->Script("GetFilteredClans", Fake::Reply::Success(ClansJson(found)));
    Search(*view, "Knights");
    ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan list: " + std::to_string(found) + " clans (name)"); }));
    // The wait is longer than the open and close motions, so a tween of the old list still running
    // would have moved the new rows by the time they are read.
    StepSeconds(0.6);
    Engine::UIScrollArea* area = view->ClanEntriesArea.Get();
    EXPECT_NEAR(area->ContentLength(), found > 5 ? area->MeasureContentLength() - 490 : 0.0f, kLengthSlack);
    // The rows are fetched again because the pointers taken before the search belong to the
    // replaced list.
    const std::vector<ClanListEntryController*> rows = Rows(*view);
    ASSERT_EQ(static_cast<int>(rows.size()), found);
    for (int i = 0; i < found; ++i) {
      // Row 3 belongs at -300; if the old open row's shift had been kept, it would stand at -463.
      EXPECT_FLOAT_EQ(rows[i]->GetTransform()->LocalPosition().y, -100.0f * i) << i;
      EXPECT_FALSE(rows[i]->IsDetailsVisible()) << i;
    }
    EXPECT_EQ(view->CurrentClanListEntry.Get(), nullptr);
    Close();
  }
}

TEST_F(ClanJoinTest, ServerTextIsDrawnAsItStandsAndARequirementThatIsNoNumberIsNotShown) {
  ClanViewJoinController* view = OpenJoin(1);
  ASSERT_NE(view, nullptr);
  ClanListEntryController* row = Rows(*view)[0];
  ClanSmallInfoController* card = Card();
  Engine::GameObject* powerLabel = Engine::GameObject::Create("Power", card->GetTransform());
  // The power label is not among the parts Card makes, so it is built here: the plain text mesh
  // first, then the outline component on the same object.
  powerLabel->AddComponent<Engine::TextMesh>();
  card->RequiredPower = powerLabel->AddComponent<Orvandel::Localization::TextMeshOutline>();
  struct Case {
    const char* required;
    bool shown;
  };
  // The hidden case runs first on purpose. The same row and card are set up again for "5000", so
  // this also shows that a label switched off for one clan comes back for the next.
  for (const Case& c : {Case{"<size=90>5000", false}, Case{"5000", true}}) {
    SCOPED_TRACE(c.required);
    OPLUX::Clan clan = ClanOf("c-0", Type::Open, 5, c.required);
    clan.ClanCountry = "<color=red>PL</color>";
    row->Setup(clan, {}, {}, view, 0, RankingFilter::Xp, -1, true);
    card->Setup(std::make_shared<OPLUX::Clan>(clan), true);
    EXPECT_FALSE(row->Country->TextMesh()->RichText());
    for (Orvandel::Localization::TextMeshOutline* power : {row->RequiredPower.Get(), card->RequiredPower.Get()}) {
      EXPECT_EQ(power->GetGameObject()->ActiveSelf(), c.shown);
      if (c.shown) { EXPECT_FALSE(power->TextMesh()->RichText()); }
    }
  }
}

TEST_F(ClanJoinTest, AnArabicNameAndDescriptionOnARowShowWhatAPlainLabelShows) {
  ClanViewJoinController* view = OpenJoin(1);
  ASSERT_NE(view, nullptr);
  ClanListEntryController* row = Rows(*view)[0];
  OPLUX::Clan clan = ClanOf("c-0", Type::Open, 5, "");
  clan.ClanName = "\u0633\u0644\u0627\u0645";                          // salam
  clan.ClanDescription = "\u0645\u0631\u062D\u0628\u0627 \u0633\u0644\u0627\u0645 1";  // marhaba salam 1
  row->Setup(clan, {}, {}, view, 0, RankingFilter::Xp, -1, true);
  // Open, so the description is laid out too.
  row->buttonClick->SimulateClick();
  StepSeconds(0.6);
  // Both texts are read before the labels are overwritten below. If Setup had already turned the
  // letters round, the label would turn them a second time and the two readings would differ.
  const std::string name = Text(row->Name);
  const std::string description = Text(row->Description);
  // Two empty texts would compare as equal, so both must hold something for the comparison to mean
  // anything.
  ASSERT_NE(name, "");
  ASSERT_NE(description, "");
  // The same labels given the texts as they stand: the label lays right to left itself.
  row->Name->SetTextDirectly(clan.ClanName);
  row->Description->SetTextDirectly(clan.ClanDescription);
  Step();
  EXPECT_EQ(name, Text(row->Name));
  EXPECT_EQ(description, Text(row->Description));
}

TEST_F(ClanJoinTest, AJoinFromARowChecksPowerThenMembersAndMakesTheClanThePlayers) {
  ClanViewJoinController* view = OpenJoin(1);
  ASSERT_NE(view, nullptr);
  ClanListEntryController* row = Rows(*view)[0];
  // 9999.9 against 10000 is refused, so the power is not rounded up before it is compared. Exactly
  // 10000 passes, and then 50 members stop the join. Neighbouring cases expect different toasts,
  // so a message left over from the case before cannot pass for the new one.
  struct Check {
    float power;
    int32_t members;
    const char* required;
    const char* toast;  // none: the join goes
  };
  // A full clan whose power the player misses says the power on a row.
  for (const Check& c : {Check{9999.9f, 5, "10000", "ID_CLAN_MORE_TEAM_POWER_REQUIRED"},
                         Check{10000.0f, 50, "10000", "ID_CLAN_IS_FULL"},
                         Check{100.0f, 50, "10000", "ID_CLAN_MORE_TEAM_POWER_REQUIRED"}}) {
    SCOPED_TRACE(c.toast);
    shared->lastTeamPower = c.power;
    row->Setup(ClanOf("c-0", Type::Open, c.members, c.required), {}, {}, view, 0, RankingFilter::Xp, -1, true);
    row->buttonJoin->SimulateClick();
    EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized(c.toast));
    // Gives a join sent by mistake time to reach the server before the posts are counted.
    Settle();
    EXPECT_EQ(Posts("JoinClan"), 0u);
  }

  // 10000.0 against "10000" and 49 of 50: the join goes, and the answer's clan is the player's.
  shared->lastTeamPower = 10000.0f;
  row->Setup(ClanOf("c-0", Type::Open, 49, "10000"), {}, {}, view, 0, RankingFilter::Xp, -1, true);
  // Holding the reply keeps the first join unanswered while the second tap is made; answered at
  // once, the first might be over before the second came.
  Fake::Hold hold;
  fake->Script("JoinClan", Fake::Reply::Success(R"({"CId":"c-0","CN":"Clan c-0","MCt":50})").HeldBy(hold));
  Testing::LogCapture log;
  row->buttonJoin->SimulateClick();
  // A second tap while the first join waits sends nothing.
  row->buttonJoin->SimulateClick();
  hold.Release();
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan join: c-0 joined"); }));
  // A second request could arrive after the first has been logged, so time passes before they are
  // counted.
  Pass(0.5);
  EXPECT_EQ(Requests("JoinClan"), 1u);
  ASSERT_NE(ClanManager::myClan, nullptr);
  EXPECT_EQ(ClanManager::myClan->ClanID, "c-0");
  StepSeconds(0.6);
  EXPECT_EQ(screen->currentView, ClanContentView::Members);
}

TEST_F(ClanJoinTest, AMemberJoiningFromARowIsAskedToLeaveFirstAndAJoinWithoutAClanIsARequest) {
  ClanViewJoinController* view = OpenJoin(1);
  ASSERT_NE(view, nullptr);
  ClanListEntryController* row = Rows(*view)[0];
  ClanManager::myClan = std::make_shared<OPLUX::Clan>(ClanOf("old", Type::Open, 3, ""));
  row->buttonJoin->SimulateClick();
  Settle();
  StepSeconds(0.6);
  ASSERT_EQ(Front()->Type, EnumPopup::LeavePopup);
  // Button 0 closes the question and button 1, pressed further down, agrees to leave. The two
  // posts are summed so that one check covers both.
  Click(Front(), 0);
  StepSeconds(0.6);
  Settle();
  EXPECT_EQ(Posts("AbandonClan") + Posts("JoinClan"), 0u) << "closing the question sends nothing";

  row->buttonJoin->SimulateClick();
  Settle();
  StepSeconds(0.6);
  fake->Script("AbandonClan", Fake::Reply::Success("{}"));
  fake->Script("JoinClan", Fake::Reply::Success(R"({"CId":""})"));
  Testing::LogCapture log;
  Click(Front(), 1);
  StepSeconds(0.6);
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan join: c-0 requested"); }));
  // The question was shown twice but only the agreement leaves the clan. The old clan is then gone
  // and the join puts none in its place, so the player ends with no clan and a request sent.
  EXPECT_EQ(Posts("AbandonClan"), 1u);
  EXPECT_EQ(ClanManager::myClan, nullptr);
  EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_CLAN_REQUEST_JOIN_SENT"));
}

TEST_F(ClanJoinTest, TheJoinBonusIsPaidOnceByItsPopupAndReachesTheSave) {
  remote["_GAME_JOIN_TO_CLAN_BRIBE"] = "200";
  // The bonus needs both the amount in the remote table and this flag, and both are set before the
  // screen is opened and its rows are built.
  RequestManager::SetisActiveBribe(true);
  ClanViewJoinController* view = OpenJoin(1);
  ASSERT_NE(view, nullptr);
  shared->SetDiamonds(50, "test");
  fake->Script("JoinClan", Fake::Reply::Success(R"({"CId":"c-0","CN":"Clan c-0","MCt":6})"));
  Testing::LogCapture log;
  Rows(*view)[0]->buttonJoinBribe->SimulateClick();
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan join: c-0 joined"); }));
  Settle();
  StepSeconds(0.6);
  PopupController* reward = Front();
  ASSERT_NE(reward, nullptr);
  ASSERT_NE(reward->Type, EnumPopup::Clan) << "the bonus popup is shown";
  EXPECT_EQ(shared->Diamonds(), 50) << "paid by the popup's button, not before";
  // Its button tapped twice.
  Click(reward, 0);
  // The click goes to the same popup again before it has had time to close. Paid once, 50 becomes
  // 250; paid twice it would be 450.
  Click(reward, 0);
  Settle();
  StepSeconds(0.6);
  EXPECT_EQ(shared->Diamonds(), 250);
  // Read from the save and not from memory; a missing key would give -1.
  EXPECT_EQ(Save().GetIntFromCore(SharedManager::DiamondsSaveKey, -1), 250);
  EXPECT_FALSE(RequestManager::isAvailableReward());
  // Asked again, it pays nothing more.
  shared->GiveClanJoinReward();
  Settle();
  StepSeconds(0.6);
  EXPECT_EQ(shared->Diamonds(), 250);
}

TEST_F(ClanJoinTest, ClosedClansAreCoveredAndPrivateOnesAskToJoinWithoutTheBonus) {
  remote["_GAME_JOIN_TO_CLAN_BRIBE"] = "200";
  RequestManager::SetisActiveBribe(true);
  ClanViewJoinController* view = OpenJoin(1);
  ASSERT_NE(view, nullptr);
  ClanListEntryController* row = Rows(*view)[0];
  ClanSmallInfoController* card = Card();
  // A row shows either the bonus button or the plain join button, never both. A closed clan keeps
  // the bonus button but has the cover over it, while a private one drops the bonus and its button
  // asks to join.
  struct Case {
    Type type;
    bool covered, bonus;
    const char* key;
  };
  for (const Case& c : {Case{Type::Closed, true, true, nullptr}, Case{Type::Private, false, false, "ID_CLAN_REQUEST_JOIN"},
                        Case{Type::Open, false, true, nullptr}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const OPLUX::Clan clan = ClanOf("c-3", c.type, 5, "");
    row->Setup(clan, {}, {}, view, 0, RankingFilter::Xp, -1, true);
    // The buttons' labels are drawn once the details are open.
    row->ShowDetails();
    StepSeconds(0.3);
    EXPECT_EQ(Active(row->JoinNotAvailableContainer), c.covered);
    EXPECT_EQ(Active(row->ClosedClan), c.type == Type::Closed);
    EXPECT_EQ(Active(row->BribeButton), c.bonus);
    EXPECT_EQ(Active(row->JoinButton), !c.bonus);
    // Each label is checked only in the cases that show its button.
    if (c.bonus) { EXPECT_EQ(Text(row->BribeValueText), "200"); }
    if (c.key) { EXPECT_EQ(Text(row->JoinButtonText), VARNPopupManager::Localized(c.key)); }
    card->Setup(std::make_shared<OPLUX::Clan>(clan), true);
    EXPECT_EQ(Active(card->JoinNotAvailableContainer), c.covered);
    EXPECT_EQ(Active(card->ClosedClan), c.type == Type::Closed);
    // The details are closed and given time to settle, so that the next case opens them from the
    // same start.
    row->HideDetails();
    StepSeconds(0.3);
  }
}

TEST_F(ClanJoinTest, TheCardSaysTheLimitFirstAndIsCoveredFromClanWarsAndForTheOwnClan) {
  ClanSmallInfoController* card = Card();
  shared->lastTeamPower = 100;
  card->Show(std::make_shared<OPLUX::Clan>(ClanOf("c-5", Type::Open, 50, "10000")), true, {}, {});
  // It slides from 605 to 0 over 0.15 s, the dimmer to 0.8.
  EXPECT_FLOAT_EQ(card->Container->LocalPosition().y, ClanSmallInfoController::kHiddenY);
  // The back button is locked for as long as the card slides and must be released once it has
  // arrived.
  EXPECT_EQ(back->LockCounter(), 1);
  StepSeconds(0.07);
  EXPECT_GT(card->Container->LocalPosition().y, 0);
  // ClickJoin needs a join button, which Card does not make, so one is attached before the first
  // press.
  card->buttonJoin = Engine::GameObject::Create("Join")->AddComponent<Engine::UIItem>();
  card->ClickJoin();
  EXPECT_EQ(SharedManager::lastMessage, "") << "ignored while it moves";
  // 0.07 s and 0.1 s make 0.17 s, just past the 0.15 s slide.
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(card->Container->LocalPosition().y, 0);
  EXPECT_NEAR(card->Dimmer->GetColor().a, 0.8f, 1e-4f);
  EXPECT_EQ(back->LockCounter(), 0);
  // This clan fails both checks, with power 100 against 10000 and 50 members. The card names the
  // full clan, while a row with the same numbers names the power.
  card->ClickJoin();
  EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_CLAN_IS_FULL"));

  // From clan wars (no joining), and the player's own clan even with joining asked.
  card->Setup(std::make_shared<OPLUX::Clan>(ClanOf("enemy", Type::Open, 5, "")), false);
  EXPECT_TRUE(Active(card->JoinNotAvailableContainer));
  // The player's clan and the one shown are separate objects, so the card has to match them by
  // what they hold and not by pointer.
  ClanManager::myClan = std::make_shared<OPLUX::Clan>(ClanOf("mine", Type::Open, 5, ""));
  card->Setup(std::make_shared<OPLUX::Clan>(ClanOf("mine", Type::Open, 5, "")), true);
  EXPECT_TRUE(Active(card->JoinNotAvailableContainer));
  // The same card was covered a moment ago, so this shows that each Setup works the cover out
  // anew.
  card->Setup(std::make_shared<OPLUX::Clan>(ClanOf("other", Type::Open, 5, "")), true);
  EXPECT_FALSE(Active(card->JoinNotAvailableContainer));

  // Back closes the card the way a player would. Afterwards no back action and no lock may remain,
  // or the next back press would be swallowed or go to a card that is hidden.
  PressBack();
  StepSeconds(0.3);
  EXPECT_FALSE(card->IsVisible());
  EXPECT_FLOAT_EQ(card->Container->LocalPosition().y, ClanSmallInfoController::kHiddenY);
  EXPECT_TRUE(back->BackActions().empty());
  EXPECT_EQ(back->LockCounter(), 0);
}

}  // namespace
}  // namespace Quenthal

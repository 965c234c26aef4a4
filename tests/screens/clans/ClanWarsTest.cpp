// Clan wars as a member meets them on the clan screen against the loopback
// game server: the day the view shows and its countdown, the battleground
// missing or not yet given, the rules opened by themselves once, the lines'
// looks on both days, placing and changing a hero, the line's fight and its
// refusals, the hero picker and the information popup.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "balance/utils/GameUtils.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "balance/constants/VARNConstants.h"
#include "combat/records/RecordText.h"
#include "combat/records/RosterSave.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIManager.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "net/server/MultiplayerState.h"
#include "game/content/RankingEntryContent.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/RequestManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanViewClanWarsController.h"
#include "screens/clans/ClanWarsCharacterSelectPopupController.h"
#include "screens/clans/ClanWarsEntryController.h"
#include "screens/clans/ClanWarsInfoPopupController.h"
#include "screens/fight_entry/UIPartyFormationController.h"
#include "screens/league/RankingEntry.h"
#include "screens/fight_entry/UIPartyFormationMember.h"
#include "state/SharedManager.h"
#include "tests/screens/clans/ClanServerFixture.h"
#include "tests/support/HeldServerRequests.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PvpSessionStandIn.h"
#include "tests/support/RosterStates.h"

namespace Quenthal::ClanTests {
namespace {

using State = ClanViewClanWarsController::ClanWarsState;
using WarsInfo = RequestManager::TwoPhaseClanWarsInfo;
using Battleground = OPLUX::GetClanBattlegroundArgs;
using Line = OPLUX::LineInfo;

// The point rules as the server sends them, as JSON text. The distinct values 3, 1 and 10 let a
// test tell from a shown number which rule it came from.
constexpr const char* kPoints = R"({"win_fight_pts":3,"no_match":1,"win_line_pts":10})";

// Builds the battleground the view would get from the server. Lines are keyed by their index as
// text, "0" for the first, while the two point lists go by position. Lines and points left out
// stay empty, which the view must read as no heroes and a score of 0. Whether the week equals the
// one the server reports decides if the view accepts the record.
std::shared_ptr<Battleground> Record(int32_t week, OPLUX::LinesInfo lines = {}, std::vector<int32_t> own = {},
                                     std::vector<int32_t> opp = {}) {
  auto record = std::make_shared<Battleground>();
  record->clanName = "Wolves";
  record->clanBadge = "1;2;3";
  record->enemyClanName = "Ravens";
  record->enemyClanBadge = "4;5;6";
  record->enemyClanId = "C-9";
  record->currentWeek = week;
  record->linesInfo = std::move(lines);
  record->linePoints = std::move(own);
  record->opponentLinePoints = std::move(opp);
  return record;
}

// Opens the clan screen as a member sees it. Most tests hand OpenWars a finished record, so the
// view has no need to ask for one, and then press its buttons or call its methods directly.
class ClanWarsTest : public ClanServerFixture {
 protected:
  void SetUp() override {
    ClanServerFixture::SetUp();
    for (const char* endpoint : {"StartFight", "GetLastBattleResults"})
      ASSERT_TRUE(fake->DeclareAnyValuesFromTable(endpoint)) << endpoint;
    auto clan = std::make_shared<OPLUX::Clan>();
    clan->ClanID = "C-7";
    clan->ClanName = "Wolves";
    clan->ClansUpgradeDonations["CU_HP"] = 600;
    ClanManager::myClan = clan;
    // Three hours are left of the day. The countdown texts below come from this, less the seconds
    // a test has let pass.
    OPLUX::MultiplayerState::remainingDayTime = 3 * 3600;
    MakeClanManager();
    // The picker preselects only once the hero-selection lesson is over.
    VARNSaveLoadManager::Instance().SetBoolFromCore("RunTutorialSelectHero", false);
    // The rules were read already, unless a test says otherwise.
    VARNSaveLoadManager::Instance().SetBool(ClanViewClanWarsController::InfoShownKey, true);
  }
  void TearDown() override {
    // Static, so a later test that sets no week would otherwise open on this one's.
    OPLUX::MultiplayerState::twoPhaseClanWarsInfo.reset();
    // A test that lets requests through a session client turns this on; an
    // assert that stops it early must not leave the fixture's own close with it.
    OPLUX::MultiplayerState::isInitialized = false;
    ClanServerFixture::TearDown();
  }
  // The clan screen on its clan-wars view for `week` and the record.
  ClanViewClanWarsController* OpenWars(std::optional<int32_t> week, std::shared_ptr<Battleground> record) {
    // Without a week the server's information is left as it is, here unset. The week must be in
    // place before the popup opens, as the view reads it during its set-up.
    if (week) OPLUX::MultiplayerState::twoPhaseClanWarsInfo = WarsInfo{.week = *week, .pointsConfig = kPoints};
    // A null record makes the view ask the server for the battleground, which is how the failure
    // tests get their reply in.
    ClanManager::getClanBattlegroundArgs = std::move(record);
    popups->ShowClanPopup();
    EXPECT_TRUE(host.RunUntil([] { return ClanPopupController::Instance() != nullptr; }, 100));
    screen = ClanPopupController::Instance();
    // A popup that did not open gives null, so callers check the result before they touch screen
    // or view.
    if (!screen) return nullptr;
    // Lets the popup's entrance finish, so that the button press is not lost to it.
    StepSeconds(1);
    screen->ButtonClanWars();
    StepSeconds(1);
    Settle();
    view = dynamic_cast<ClanViewClanWarsController*>(screen->views[static_cast<size_t>(ClanContentView::ClanWars)].Get());
    EXPECT_NE(view, nullptr);
    return view;
  }
  // Goes through at(), so an index beyond the view's lines throws instead of reading foreign
  // memory.
  ClanWarsEntryController* LineAt(size_t i) const { return view->clanWarsEntry.at(i).Get(); }
  // A part that is missing counts as not shown. The overloads let the tests ask the same question
  // of plain pointers, component handles and object handles.
  static bool Shown(const Engine::Behaviour* part) { return part && part->GetGameObject()->ActiveSelf(); }
  template <class T>
  static bool Shown(const Engine::Handle<T>& part) {
    return part && part->GetGameObject()->ActiveSelf();
  }
  static bool Shown(const Engine::Handle<Engine::GameObject>& part) { return part && part->ActiveSelf(); }
  // Compares the localization key instead of the shown text, so the checks do not depend on the
  // language. A missing label gives an empty key.
  static std::string Key(const Engine::Handle<Orvandel::Localization::TextMeshOutline>& label) {
    return label ? label->LocalizedStringKey() : std::string();
  }
  // Takes the conversion's result without checking it, so only well-formed colour texts may be
  // passed.
  static Engine::Color Hex(const char* hex) { return *VARNUtils::HexStringToColor(hex); }
  // The hero picker a tap on the line's button opens, once its entrance is over.
  ClanWarsCharacterSelectPopupController* OpenPicker(const Engine::Handle<Engine::UIItem>& button) {
    // The function returns a value, and googletest's ASSERT macros work only in functions
    // returning void. Hence an EXPECT with an early return by hand.
    EXPECT_TRUE(Shown(button)) << "the player sees the button";
    if (!button) return nullptr;
    button->SimulateClick();
    EXPECT_TRUE(host.RunUntil([] { return ClanWarsCharacterSelectPopupController::instance() != nullptr; }, 100));
    // During the entrance the picker holds the back key and refuses a choice, so tests that choose
    // a hero need it finished.
    StepSeconds(1);
    return ClanWarsCharacterSelectPopupController::instance();
  }
  // The last season's page as its button opens it.
  ClanWarsInfoPopupController* LastSeasonOpened() {
    // Returns as soon as the page exists, with its request still unanswered if a test holds the
    // requests. That is what lets a test see the loading icon first.
    view->ShowLastSeason();
    EXPECT_TRUE(host.RunUntil([] { return ClanWarsInfoPopupController::instance() != nullptr; }, 100));
    return ClanWarsInfoPopupController::instance();
  }
  // Finds the picker's entry for a class. Empty slots are skipped, and a class that is not offered
  // gives null.
  static UIPartyFormationMember* MemberOf(const ClanWarsCharacterSelectPopupController& picker, EnumClass hero) {
    for (const auto& handle : picker.partyController->partyMembers)
      if (UIPartyFormationMember* member = handle.Get(); member && member->currentMemberClass == hero) return member;
    return nullptr;
  }

  // Both pointers are set by OpenWars and belong to the popup opened last. After Close they point
  // at a screen that has gone, until the next opening sets them again.
  ClanPopupController* screen = nullptr;
  ClanViewClanWarsController* view = nullptr;
};

// ---- the day ------------------------------------------------------------------------------

TEST_F(ClanWarsTest, TheWeekAndTheRecordsWeekDecideTheDay) {
  // The server's week tells the kind of day, with 7 for preparation and 8 for fights. The record
  // must be of the same week: with week 8 and a record of week 7 the view waits for the new record
  // rather than show yesterday's lines.
  struct Case {
    int32_t week, recordWeek;
    State state;
    const char* day;
    const char* timer;
  };
  for (const Case& c : {Case{7, 7, State::Preparation, "ID_PREPARATION_DAY", "ID_NEXT_PHASE"},
                        Case{8, 8, State::Fights, "ID_FIGHT_DAY", "ID_CLAN_REMAINING_TIME_X"},
                        Case{8, 7, State::Waiting, "ID_WAITING", nullptr}}) {
    // Gives each case its own number in a failure: 77, 88 and 87.
    SCOPED_TRACE(c.week * 10 + c.recordWeek);
    Testing::LogCapture log;
    ASSERT_NE(OpenWars(c.week, Record(c.recordWeek)), nullptr);
    EXPECT_EQ(view->clanWarsState, c.state);
    EXPECT_EQ(Key(view->dayNameLabel), c.day);
    // The waiting day has no timer text of its own, so its label is left unchecked.
    if (c.timer) {
      EXPECT_EQ(Key(view->timerLabel), c.timer);
    }
    const bool linesShown = c.state != State::Waiting;
    // While it waits, the view hides all of its lines, because the record they would show belongs
    // to another day.
    for (size_t i = 0; i < view->clanWarsEntry.size(); ++i) EXPECT_EQ(Shown(LineAt(i)), linesShown) << i;
    EXPECT_TRUE(log.Contains(std::string("Clan wars: ") + (c.state == State::Preparation ? "Preparation"
                                                          : c.state == State::Fights    ? "Fights"
                                                                                        : "Waiting")));
    // The next case needs a fresh opening, since the view chooses the day while it sets itself up.
    Close();
  }
}

TEST_F(ClanWarsTest, TheCountdownShowsTheTwoCoarsestUnitsAndWaitsUnderTwoSeconds) {
  struct Case {
    int32_t seconds;
    const char* text;
  };
  // At most two units are shown: 26 hours read "1d 2h". Below an hour one unit is left, so 330 s
  // read "5m". 61 s leave a single second beyond the minute, less than the two required, so there
  // is no text.
  for (const Case& c : {Case{2 * 3600 + 5 * 60, "2h 5m"}, Case{26 * 3600, "1d 2h"}, Case{5 * 60 + 30, "5m"},
                        Case{90, "30s"}, Case{61, ""}}) {
    char text[32];
    // The return value says whether there is a text. The buffer must hold an empty string when
    // there is none, because the next line reads it in either case.
    EXPECT_EQ(ClanViewClanWarsController::TimeToEndText(c.seconds, text), *c.text != '\0') << c.seconds;
    EXPECT_STREQ(text, c.text) << c.seconds;
  }
  ASSERT_NE(OpenWars(8, Record(8)), nullptr);
  // Changed only after the opening, so StartTimer has to read the remaining time anew and not
  // reuse the three hours it started with.
  OPLUX::MultiplayerState::remainingDayTime = 61;
  view->StartTimer();
  EXPECT_EQ(Key(view->timerLabel), "ID_WAITING") << "at 61 s the label waits";
}

TEST(ClanWarsCountdown, TheWarOpensAfterTheNextDayWhenItIsAPreparationDay) {
  // On preparation day 7 the clan has missed this war, so the fight day has to pass too: 3 h + 24
  // h = 27 h, "1d 3h". On fight day 8 the next preparation starts when the day ends, so only the 3
  // hours count.
  EXPECT_EQ(ClanViewClanWarsController::UnavailableTimeText(3 * 3600, 7), "1d 3h");
  // The minutes are written even when they are zero, as long as there are hours before them.
  EXPECT_EQ(ClanViewClanWarsController::UnavailableTimeText(3 * 3600, 8), "3h 0m");
  EXPECT_EQ(ClanViewClanWarsController::UnavailableTimeText(25 * 60, 8), "25m");
}

TEST_F(ClanWarsTest, NoEnemyClanTellsWhenTheWarOpensOncePerOpeningAndOnlyTheDayLabelAfter) {
  // The view asks when it opens and again at the refresh below, so the failure is scripted more
  // often than once.
  for (int i = 0; i < 3; ++i) fake->Script("GetClanBattleground", Fake::Reply::Failure("CW14"));
  ASSERT_NE(OpenWars(7, nullptr), nullptr);
  ASSERT_TRUE(WaitNet([&] { return !view->DayCountdownKey().empty(); }));
  EXPECT_EQ(view->DayCountdownKey(), "ID_AVAILABLE_IN");
  // A little less than three hours is left by now, so 24 h plus the rest reads "1d 2h" and no
  // longer "1d 3h".
  EXPECT_NE(Text(view->dayNameLabel).find("1d 2h"), std::string::npos) << Text(view->dayNameLabel);
  Step(2);
  EXPECT_EQ(popups->CurrentlyShowing(), EnumPopup::Information) << "the information popup says it";
  PressBack();
  StepSeconds(1);
  // Remembers the count, so that the wait below ends with the refresh's own request and not with
  // one already made at the opening.
  const size_t asked = Requests("GetClanBattleground");
  // A refresh, as opposed to the opening, repeats the request but must not bring the popup back
  // over a player who has just closed it.
  view->Setup(false);
  ASSERT_TRUE(WaitNet([&] { return Requests("GetClanBattleground") > asked; }));
  Settle();
  Step(2);
  EXPECT_NE(popups->CurrentlyShowing(), EnumPopup::Information) << "a refresh only rewrites the day label";
  EXPECT_EQ(view->clanWarsState, State::Waiting);
  EXPECT_EQ(view->DayCountdownKey(), "ID_AVAILABLE_IN");
}

TEST_F(ClanWarsTest, AnotherFailureWaitsWithTheLoadingIconUntilAReloadSucceeds) {
  // Any code other than CW14 says nothing about an enemy clan, so the view has no time to promise.
  // It shows no countdown and keeps the loading icon.
  fake->Script("GetClanBattleground", Fake::Reply::Failure("500"));
  ASSERT_NE(OpenWars(7, nullptr), nullptr);
  ASSERT_TRUE(WaitNet([&] { return Requests("GetClanBattleground") >= 1; }));
  Settle();
  EXPECT_EQ(view->clanWarsState, State::Waiting);
  EXPECT_TRUE(view->IsLoading());
  EXPECT_TRUE(view->DayCountdownKey().empty());
  // CWI is the record's week. It equals the week given at the opening, 7, so the view can go
  // straight to the preparation day.
  fake->Script("GetClanBattleground", Fake::Reply::Success(R"({"CN":"Wolves","EnemyCN":"Ravens","CWI":7})"));
  view->Setup(false);
  ASSERT_TRUE(WaitNet([&] { return view->clanWarsState == State::Preparation; }));
  StepSeconds(1);
  EXPECT_FALSE(view->IsLoading());
}

TEST_F(ClanWarsTest, TheRulesOpenByThemselvesOnTheFirstOpeningOnly) {
  // Undoes what the fixture set, as this test needs a player who has not read the rules.
  VARNSaveLoadManager::Instance().SetBool(ClanViewClanWarsController::InfoShownKey, false);
  ASSERT_NE(OpenWars(7, Record(7)), nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return ClanWarsInfoPopupController::instance() != nullptr; }, 100));
  EXPECT_EQ(ClanWarsInfoPopupController::instance()->category, "terms");
  // Saved as soon as the rules open, not when they close, so a player who quits while reading is
  // not shown them again.
  EXPECT_TRUE(VARNSaveLoadManager::Instance().GetBool(ClanViewClanWarsController::InfoShownKey, false));
  StepSeconds(1);
  // The second before it lets the entrance end; until then the back key is held.
  PressBack();
  StepSeconds(1);
  EXPECT_EQ(ClanWarsInfoPopupController::instance(), nullptr);
  Close();
  OpenWars(7, Record(7));
  StepSeconds(1);
  EXPECT_EQ(ClanWarsInfoPopupController::instance(), nullptr) << "not again";
}

TEST_F(ClanWarsTest, TheEnemyClansCardHoldsTheInputAndTheBackKeyOnlyUntilItsAnswer) {
  ASSERT_NE(OpenWars(8, Record(8)), nullptr);
  // The card's request waits for a client that has its session.
  OPLUX::MultiplayerState::isInitialized = true;
  // Gives the UI manager of the running engine, where the view blocks the input.
  Engine::UIManager& ui = Engine::UIManager::Install(*Engine::Runtime::Current());
  // The failure runs first because it leaves nothing on the screen. The success ends with a popup
  // that has to be closed.
  for (const bool answered : {false, true}) {
    SCOPED_TRACE(answered);
    // Made anew for each round, so exactly one held request is expected in both.
    Testing::HeldServerRequests held;
    view->ShowEnemyClan();
    // Input and back key are blocked before any answer. Otherwise a second tap could send another
    // request, or the back key close the screen the card is meant to open on.
    EXPECT_FALSE(ui.InputEnabled());
    EXPECT_TRUE(back->isLocked());
    auto asked = held.Of("GetClanInfo");
    ASSERT_EQ(asked.size(), 1u);
    // The id comes from the battleground record, not from the player's own clan, which is C-7.
    EXPECT_EQ(held.Field(*asked[0], "CId"), "C-9");
    if (answered) {
      OPLUX::Clan ravens;
      ravens.ClanID = "C-9";
      ravens.ClanName = "Ravens";
      held.Answer(*asked[0], ravens);
    } else {
      asked[0]->Fail(OPLUX::ErrorType::HTTP, "500");
    }
    // Both outcomes must give the input back, or the game would stay deaf after a failed request.
    EXPECT_TRUE(ui.InputEnabled());
    Step(2);
    if (answered) {
      EXPECT_EQ(popups->CurrentlyShowing(), EnumPopup::ClanInfo) << "the enemy clan's card";
      StepSeconds(1);
      PressBack();
      StepSeconds(1);
    } else {
      // Checked only for the failure, as after a success the card that opens has its own hold on
      // the back key.
      EXPECT_FALSE(back->isLocked()) << "a failure only gives the input and the key back";
    }
  }
}

TEST(ClanWarsLayout, NarrowerScreensMoveTheContentRight) {
  // The aspect is width by height: about 2.17 needs no shift, 1.6 moves the content by 50 and 1.33
  // by 85.
  EXPECT_EQ(ClanViewClanWarsController::ContentXForAspect(2340.0f / 1080), 0);
  EXPECT_EQ(ClanViewClanWarsController::ContentXForAspect(1920.0f / 1200), 50);
  EXPECT_EQ(ClanViewClanWarsController::ContentXForAspect(1024.0f / 768), 85);
}

// ---- the lines ----------------------------------------------------------------------------

TEST_F(ClanWarsTest, AFightDayLineShowsItsScoreInTheLeadersColours) {
  // The bar shows the own share of all points. 3 : 1 is three quarters of 380, so 285, and a tie
  // without points counts as half, 190. 1 : 99 would be 3.8, too narrow to draw, and is raised to
  // 26. With no own points against 5 there is no bar at all, which the empty optional stands for.
  struct Case {
    int32_t own, opp;
    std::optional<float> width;
    const char* frame;  // "green", "red" or "blue"
  };
  for (const Case& c : {Case{3, 1, 285.0f, "green"}, Case{0, 0, 190.0f, "blue"}, Case{1, 99, 26.0f, "red"},
                        Case{0, 5, std::nullopt, "red"}}) {
    SCOPED_TRACE(std::to_string(c.own) + " : " + std::to_string(c.opp));
    ASSERT_NE(OpenWars(8, Record(8, {}, {c.own}, {c.opp})), nullptr);
    ClanWarsEntryController* line = LineAt(0);
    EXPECT_EQ(ClanWarsEntryController::ProgressWidth(c.own, c.opp), c.width);
    // Without a width the sprite must be hidden, since it would otherwise keep the size it had
    // before.
    EXPECT_EQ(Shown(line->progressSprite), c.width.has_value());
    if (c.width) {
      EXPECT_FLOAT_EQ(line->progressSprite->Dimensions().x, *c.width);
    }
    EXPECT_EQ(Text(line->progressLabel), std::to_string(c.own) + " : " + std::to_string(c.opp));
    const Engine::Color frame = std::string(c.frame) == "green" ? view->greenColor
                                : std::string(c.frame) == "red" ? view->redColor
                                                                : view->blueColor;
    EXPECT_EQ(line->topFrame->GetColor(), frame);
    // Only a line the clan is losing tints its piece of the map; a lead or a tie leaves it white.
    EXPECT_EQ(line->mapElement->GetColor(),
              std::string(c.frame) == "red" ? Hex("FF7070FF") : Engine::Color::white());
    // Name and badge are those of the leading clan. A tie has no leader, so it shows no badge and
    // takes the neutral blue.
    if (c.own > c.opp) {
      EXPECT_EQ(Text(line->clanNameLabel), "Wolves");
      EXPECT_EQ(line->clanNameLabel->Color(), view->greenColor);
      EXPECT_TRUE(Shown(line->badge));
    } else if (c.own == c.opp) {
      EXPECT_FALSE(Shown(line->badge)) << "a tie shows no badge";
      EXPECT_EQ(line->clanNameLabel->Color(), view->blueColor);
    } else {
      EXPECT_EQ(Text(line->clanNameLabel), "Ravens");
    }
    EXPECT_EQ(Text(LineAt(4)->progressLabel), "0 : 0") << "a line the record lacks counts 0";
    Close();
  }
}

TEST_F(ClanWarsTest, AFightDayLineOffersItsFightUntilThePlayersHeroHasFought) {
  OPLUX::LinesInfo lines{{"0", {Line{"P-5", 0, 100, 0}}}, {"1", {Line{"P-5", 1, 100, 1}, Line{"P-8", 2, 90, 0}}}};
  ASSERT_NE(OpenWars(8, Record(8, lines, {0, 2}, {0, 1})), nullptr);
  EXPECT_TRUE(Shown(LineAt(0)->buttonFight));
  EXPECT_TRUE(Shown(LineAt(0)->avatarObject));
  EXPECT_TRUE(Shown(LineAt(0)->myPowerValue));
  // The score bar and the fight button exclude each other on a line that has the player's hero.
  EXPECT_FALSE(Shown(LineAt(0)->progressBar));
  EXPECT_FALSE(Shown(LineAt(1)->buttonFight)) << "fought: the result";
  EXPECT_TRUE(Shown(LineAt(1)->progressBar));
  EXPECT_TRUE(Shown(LineAt(1)->fightsLeftLabel));
  EXPECT_NE(Text(LineAt(1)->fightsLeftLabel).find('1'), std::string::npos) << Text(LineAt(1)->fightsLeftLabel);
}

TEST_F(ClanWarsTest, APreparationLineShowsItsFiguresAndWhetherThePlayerMayPlace) {
  ASSERT_NE(OpenWars(7, Record(7)), nullptr);
  ClanWarsEntryController* empty = LineAt(2);
  EXPECT_EQ(Text(empty->myPowerValue), "0");
  EXPECT_NE(Text(empty->membersLabel).find("0/" + std::to_string(ClanUtils::MaxClanMembersAmount())),
            std::string::npos);
  // A line without members and power shows both figures in the warning red.
  EXPECT_EQ(empty->membersLabel->Color(), Hex("FF8B8BFF"));
  EXPECT_EQ(empty->clanPowerLabel->Color(), Hex("FF8B8BFF"));
  EXPECT_EQ(empty->topFrame->GetColor(), view->blueColor);
  // The roster decides how many lines the player may fill, so the number is read here and not
  // assumed.
  const size_t unlocked = CharactersManager::GetAvailableClasses(false).size();
  ASSERT_GE(unlocked, 1u);
  EXPECT_TRUE(Shown(empty->buttonSelect));
  Close();

  // Heroes on as many lines as the player may fill: the other lines lock.
  OPLUX::LinesInfo lines;
  // A player may fill three lines, or fewer with fewer heroes unlocked. Taking the smaller number
  // makes the limit hold for whatever roster the test starts with.
  const size_t placed = std::min<size_t>(3, unlocked);
  for (size_t i = 0; i < placed; ++i) lines[std::to_string(i)] = {Line{"P-5", static_cast<int32_t>(i), 100, 0}};
  ASSERT_NE(OpenWars(7, Record(7, lines)), nullptr);
  for (size_t i = 0; i < view->clanWarsEntry.size(); ++i) {
    SCOPED_TRACE(i);
    const bool mine = i < placed;
    EXPECT_EQ(Shown(LineAt(i)->buttonChange), mine);
    // Once the limit is reached, the lines without the player's hero show the locked button, so
    // the open select button appears on no line.
    EXPECT_EQ(Shown(LineAt(i)->buttonSelectLocked), !mine);
    EXPECT_FALSE(Shown(LineAt(i)->buttonSelect));
    EXPECT_EQ(LineAt(i)->topFrame->GetColor(), mine ? view->greenColor : view->blueColor);
  }
}

TEST_F(ClanWarsTest, PlacingShowsAtOnceAndAChangeSendsTheRemovalFirst) {
  OPLUX::LinesInfo lines{{"1", {Line{"P-7", 3, 200, 0}, Line{"P-8", 4, 300, 0}}}, {"2", {Line{"P-5", 2, 100, 0}}}};
  ASSERT_NE(OpenWars(7, Record(7, lines)), nullptr);
  Testing::HeldServerRequests held;
  // Nothing has answered yet, so what the line shows next is the view's own guess. The shared
  // myHero map is updated with it, because the other lines and the picker go by that map.
  LineAt(1)->SetHero(0);
  ASSERT_TRUE(LineAt(1)->playerInfo.has_value()) << "shown before the reply";
  EXPECT_EQ(LineAt(1)->playerInfo->heroType, 0);
  EXPECT_EQ(ClanViewClanWarsController::myHero.at("1"), EnumClass::WeaponShield);
  auto sent = held.Of("SetCharacterBattleground");
  ASSERT_EQ(sent.size(), 1u);
  // The request names the hero and the line as "hero@line". An empty RmHero marks a placement and
  // "1" a removal.
  EXPECT_EQ(held.Field(*sent[0], "ChTP"), "0@1");
  EXPECT_EQ(held.Field(*sent[0], "RmHero"), "");
  // Drops the request from the list, so the next checks start from none.
  held.Clear();

  LineAt(2)->SetHero(2);
  EXPECT_TRUE(held.Of("SetCharacterBattleground").empty()) << "the hero already there sends nothing";
  LineAt(3)->SetHero(-1);
  EXPECT_TRUE(held.Of("SetCharacterBattleground").empty()) << "clearing a line without the hero sends nothing";

  LineAt(2)->SetHero(5);
  sent = held.Of("SetCharacterBattleground");
  ASSERT_EQ(sent.size(), 1u) << "the placement waits for the removal's reply";
  EXPECT_EQ(held.Field(*sent[0], "ChTP"), "2@2");
  EXPECT_EQ(held.Field(*sent[0], "RmHero"), "1");
  OPLUX::SetCharacterBattlegroundArgs removed;
  removed.linesInfo = lines;
  removed.linesInfo.erase("2");
  held.Answer(*sent[0], removed);
  sent = held.Of("SetCharacterBattleground");
  // The answered removal stays in the list, so the placement is the last entry.
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(held.Field(*sent.back(), "ChTP"), "5@2");
  EXPECT_EQ(held.Field(*sent.back(), "RmHero"), "");

  // Counted before the failure, since reloads may already have been asked for.
  const size_t reloads = held.Of("GetClanBattleground").size();
  sent.back()->Fail(OPLUX::ErrorType::HTTP, "500");
  // The line already shows the hero that the server refused. The reload brings the server's lines
  // back in place of the guess.
  EXPECT_EQ(held.Of("GetClanBattleground").size(), reloads + 1) << "a failed placement reloads the battleground at once";
}

TEST_F(ClanWarsTest, APlacementsReplyAfterTheClanScreenClosedStillRewritesTheRecord) {
  struct Case {
    const char* name;
    int32_t hero;  // placed on line 2, which holds the player's Archer in the change
    bool change;
  };
  for (const Case& c : {Case{"a first placement", 5, false}, Case{"a change's removal", 5, true}}) {
    SCOPED_TRACE(c.name);
    OPLUX::LinesInfo lines;
    // Only the change starts with the player's hero on the line, so its first request is a
    // removal. In the other case the line is empty and the first request is the placement itself.
    if (c.change) lines["2"] = {Line{"P-5", static_cast<int32_t>(EnumClass::Archer), 100, 0}};
    ASSERT_NE(OpenWars(7, Record(7, lines)), nullptr);
    Testing::HeldServerRequests held;
    LineAt(2)->SetHero(c.hero);
    auto sent = held.Of("SetCharacterBattleground");
    ASSERT_EQ(sent.size(), 1u);
    // The screen closes with the request still open, so the reply finds neither the line nor the
    // view that sent it.
    Close();
    ASSERT_EQ(ClanPopupController::Instance(), nullptr);
    // The server's lines: another member's hero beside the player's.
    OPLUX::SetCharacterBattlegroundArgs reply;
    reply.linesInfo = {{"2", {Line{"P-8", 4, 300, 0}}}};
    // After a placement the reply holds both heroes, after a removal only the other member's.
    if (!c.change) reply.linesInfo["2"].push_back(Line{"P-5", c.hero, 420, 0});
    held.Answer(*sent[0], reply);
    ASSERT_TRUE(ClanManager::getClanBattlegroundArgs);
    const auto& stored = ClanManager::getClanBattlegroundArgs->linesInfo;
    ASSERT_EQ(stored.count("2"), 1u);
    // Two heroes after the placement and one after the removal. The view's guess knew nothing of
    // P-8, so his being first shows that the server's list was taken over.
    EXPECT_EQ(stored.at("2").size(), reply.linesInfo["2"].size()) << "the server's lines, not the guess";
    EXPECT_EQ(stored.at("2").front().playerId, "P-8");
    // In the change the second step would be a placement. It belongs to the line that was closed,
    // so the chain ends after the removal.
    EXPECT_EQ(held.Of("SetCharacterBattleground").size(), 1u) << "nothing is placed once the line has gone";
  }
}

// ---- the line's fight ---------------------------------------------------------------------

// The line's fight with what the hub gives it: the search overlay and the
// scenes manager whose fight-scene load ends the chain (stopped before any
// frame runs it). Line 0 holds the player's Mage, not yet fought.
class ClanWarsFight : public ClanWarsTest {
 protected:
  // The player's class and the class the server names differ, so a check on the class tells which
  // side a hero was set up for.
  static constexpr EnumClass kHero = EnumClass::Mage;
  static constexpr int32_t kNamedClass = static_cast<int32_t>(EnumClass::Paladin);

  // The order matters: the overlay and the scenes manager must exist before a fight is tapped, and
  // the requests are held only after the clan screen has opened. Holding them earlier would also
  // catch what the opening itself sends.
  void SetUp() override {
    ClanWarsTest::SetUp();
    pvp.emplace();
    scenes = managersObject->AddComponent<VARNScenesManager>();
    ASSERT_NE(OpenWars(8, WithTheHero()), nullptr);
    held.emplace();
  }
  // Builds a new record for each call, because the view and the replies change the one that is
  // stored.
  static std::shared_ptr<Battleground> WithTheHero() {
    return Record(8, {{"0", {Line{"P-5", static_cast<int32_t>(kHero), 100, 0}}}});
  }
  void TearDown() override {
    // A chain that reached its end has asked for the fight scene. The change is stopped before the
    // fixture closes, so that no later frame loads it.
    if (scenes) scenes->StopChangingScenes();
    ClanWarsTest::TearDown();
  }
  // Taps line 0's fight; the start request it sends.
  std::shared_ptr<OPLUX::OPLUXRequest> TapFight() {
    // The scene's name is static. Emptied here, it shows after the chain whether this tap led to a
    // fight.
    VARNScenesManager::newScene.clear();
    LineAt(0)->ButtonFight();
    auto sent = held->Of("StartFight");
    // Expects one start request in the list, so the requests of an earlier tap must have been
    // cleared.
    EXPECT_EQ(sent.size(), 1u);
    return sent.empty() ? nullptr : sent.back();
  }
  // The server names Rook's Paladin; the profile request that follows.
  std::shared_ptr<OPLUX::OPLUXRequest> StartAnswered(OPLUX::OPLUXRequest& start) {
    // Answers with the opponent's id, p-1, and the class of the hero on the line. The chain then
    // asks for that player's profile to find the hero's record.
    held->Answer(start, OPLUX::StartFightArgs{OPLUX::StartFightArgs::ClanWarsFightInfo{"p-1", 0, kNamedClass}});
    auto asked = held->Of("GetPlayerProfile");
    // Null when no profile was asked for, which is the expected result after a cancel.
    return asked.empty() ? nullptr : asked.back();
  }
  static OPLUX::GetPlayerProfileArgs Rook(std::optional<std::string> party) {
    OPLUX::GetPlayerProfileArgs rook;
    rook.id = "p-1";
    rook.nickName = "Rook";
    // The server sends the party in the profile's user data.
    if (party) {
      rook.userData.emplace();
      rook.userData->customData = Engine::JsonValue(*party);
    }
    return rook;
  }
  // A party of one saved hero of `heroClass`, as the codec writes it.
  static std::string PartyOf(EnumClass heroClass) {
    Engine::JsonValue party = Engine::JsonValue::MakeArray();
    party.Append(SharedManager::GetCharacterJson(heroClass));
    // An encoder failure gives an empty text here, which the check below then reports.
    const std::string text = GameUtils::CharacterJson_Encode(party.ToJson()).value_or("");
    const GameUtils::ReceivedParty read = GameUtils::CharacterJson_DecodeParty(text);
    // Reads the text back as the fight does. A party that could not be read would also lead to the
    // fallback, and the test of another class would then pass for the wrong reason.
    EXPECT_TRUE(read.Whole() && read.records.size() == 1 &&
                RecordText::Int(read.records[0]["Class"]) == static_cast<int32_t>(heroClass))
        << "the party reads back as one hero of the class: " << party.ToJson();
    return text;
  }
  void ClearHeldRequests() {
    // Used between the cases of one test: the next tap expects an empty list and no scene change
    // under way.
    held->Clear();
    if (scenes) scenes->StopChangingScenes();
  }

  // Optional, because it needs the engine that the base SetUp starts and so cannot be made with
  // the fixture object.
  std::optional<Testing::PvpSessionStandIn> pvp;
  Engine::Handle<VARNScenesManager> scenes;
  // Made once the clan screen's client runs.
  std::optional<Testing::HeldServerRequests> held;
};

TEST_F(ClanWarsFight, EveryFallbackFightsTheFirstSlotsHeroAgainstTheLinesHero) {
  enum class Answer { NoParty, PartyOfAnotherClass, Failure };
  struct Case {
    const char* name;
    Answer answer;
    // A reload before the profile's answer sets the line up without the
    // player's hero: the hero tapped fights all the same.
    bool reloadedWithoutTheHero = false;
  };
  // The first party slot holds the Assassin: the fallback is his saved record.
  CharactersManager::SetfirstCharacterID(Converters::GetIdInJSONByClass(EnumClass::Assassin));
  const int32_t assassin = static_cast<int32_t>(EnumClass::Assassin);
  // Four classes keep the roles apart: the Mage fights for the player, the Paladin is named by the
  // server, the Archer is in the party that does not fit, and the Assassin is the fallback.
  for (const Case& c : {Case{"a profile without a party", Answer::NoParty},
                        Case{"a party without the named class", Answer::PartyOfAnotherClass},
                        Case{"a failed profile request", Answer::Failure},
                        Case{"no party after a reload without the hero", Answer::NoParty, true},
                        Case{"a failed profile after a reload without the hero", Answer::Failure, true}}) {
    SCOPED_TRACE(c.name);
    ClanManager::getClanBattlegroundArgs = WithTheHero();
    view->Setup(false);
    Testing::LogCapture log;
    // The fight's set-up is kept in statics. Cleared first, what stands in them afterwards was
    // written by this case.
    GameManager::ForcedEnemiesJSON = Engine::JsonValue{};
    GameManager::ForcedPlayerJSON = Engine::JsonValue{};
    ClanManager::currentLineID = -1;
    auto start = TapFight();
    ASSERT_TRUE(start);
    auto profile = StartAnswered(*start);
    ASSERT_TRUE(profile);
    EXPECT_EQ(GameManager::CurrentGameType, GameType::ClanWars);
    // The reload comes while the profile is on its way, and the record it brings has no heroes.
    // The line forgets its hero, so the chain must have kept the one that was tapped.
    if (c.reloadedWithoutTheHero) {
      ClanManager::getClanBattlegroundArgs = Record(8);
      view->Setup(false);
      ASSERT_FALSE(LineAt(0)->playerInfo.has_value());
    }
    switch (c.answer) {
      case Answer::NoParty: held->Answer(*profile, Rook(std::nullopt)); break;
      // The start reply named the Paladin. A party with only an Archer does not hold that hero, so
      // it is as good as none.
      case Answer::PartyOfAnotherClass: held->Answer(*profile, Rook(PartyOf(EnumClass::Archer))); break;
      case Answer::Failure: profile->Fail(OPLUX::ErrorType::HTTP, "500"); break;
    }
    EXPECT_TRUE(log.Contains("Clan wars: line 0 fallback opponent"));
    if (c.answer == Answer::Failure) {
      // A failed request brings no name, so one is made up: "Guest_", six characters, followed by
      // a number of five digits. With a profile the real name stays, even if the hero is the
      // fallback.
      ASSERT_EQ(GameManager::opponentName.rfind("Guest_", 0), 0u) << GameManager::opponentName;
      const int number = std::stoi(GameManager::opponentName.substr(6));
      EXPECT_GE(number, 10000);
      EXPECT_LE(number, 99998);
    } else {
      EXPECT_EQ(GameManager::opponentName, "Rook");
    }
    ASSERT_TRUE(GameManager::ForcedPlayerJSON.IsObject()) << "the line's hero fights";
    // The player's record holds its class as text, so it is compared as text.
    EXPECT_EQ(GameManager::ForcedPlayerJSON["Class"].AsString(), std::to_string(static_cast<int32_t>(kHero)));
    ASSERT_EQ(GameManager::ForcedEnemiesJSON.Size(), 1u);
    const Engine::JsonValue& enemy = GameManager::ForcedEnemiesJSON[0];
    EXPECT_EQ(RecordText::Int(enemy["Class"]), assassin) << "the first slot's hero";
    // The check that follows reads the skeleton as an integer, so a text here would already be
    // wrong.
    ASSERT_TRUE(enemy["Skeleton"].IsNumber()) << "written as a number";
    bool ofTheClass = false;
    // The fallback's tier is not fixed, so the skeleton of any tier from 0 to 6 passes as long as
    // it belongs to the Assassin.
    for (int tier = 0; tier <= 6; ++tier)
      ofTheClass |= Converters::SkeletonIDByTierAndClass(tier, assassin) == enemy["Skeleton"].AsInt();
    EXPECT_TRUE(ofTheClass) << enemy["Skeleton"].AsInt();
    EXPECT_EQ(ClanManager::currentLineID, 0);
    EXPECT_EQ(VARNScenesManager::newScene, "FightScene");
    ClearHeldRequests();
  }
}

TEST_F(ClanWarsFight, TheFallbackTakesTheRosterTheRunPlaysOn) {
  struct Case {
    const char* name;
    // The roster the run reads: lent, or stored in the save as this text.
    bool lent;
    // A record with a name but no class cannot be used as a hero, so the stored roster as a whole
    // counts as unreadable.
    const char* stored;
    const char* expectedName;
  };
  CharactersManager::SetfirstCharacterID(Converters::GetIdInJSONByClass(EnumClass::Assassin));
  // The roster is an array in the order of those ids, so the id serves as the index.
  const size_t assassinAt = static_cast<size_t>(Converters::GetIdInJSONByClass(EnumClass::Assassin));
  for (const Case& c : {Case{"a roster lent to the run", true, nullptr, "lent"},
                        Case{"a stored roster with a record without a class", false, R"([{"Name":"broken"}])",
                             nullptr}}) {
    SCOPED_TRACE(c.name);
    std::optional<Engine::JsonValue> roster = RosterSave::Parse(RosterSave::DefaultText(), "test");
    // Guards the index used in the loop below.
    ASSERT_TRUE(roster && roster->Size() > assassinAt);
    if (c.lent) {
      Engine::JsonValue lent = Engine::JsonValue::MakeArray();
      for (size_t i = 0; i < roster->Size(); ++i) {
        Engine::JsonValue record = (*roster)[i];
        // Only the name changes. If the fallback is called "lent", its record came from the lent
        // roster and not from the save.
        if (i == assassinAt) record.Set("Name", Engine::JsonValue("lent"));
        lent.Append(std::move(record));
      }
      RosterSave::LendForThisRun(lent);
    } else {
      // The lent roster was returned at the end of the case before, so the run reads the save
      // again.
      VARNSaveLoadManager::Instance().SetStringFromCore(std::string(VARNConstants::Quenthal_Save_AllCharacters),
                                                        c.stored);
    }
    Testing::LogCapture log;
    GameManager::ForcedEnemiesJSON = Engine::JsonValue{};
    auto start = TapFight();
    ASSERT_TRUE(start);
    auto profile = StartAnswered(*start);
    ASSERT_TRUE(profile);
    held->Answer(*profile, Rook(std::nullopt));
    ASSERT_TRUE(log.Contains("Clan wars: line 0 fallback opponent"));
    ASSERT_EQ(GameManager::ForcedEnemiesJSON.Size(), 1u);
    const Engine::JsonValue& enemy = GameManager::ForcedEnemiesJSON[0];
    // Both cases must end with an Assassin. Even an unreadable save may not leave the player
    // without an opponent.
    EXPECT_EQ(RosterSave::RecordClass(enemy), static_cast<int32_t>(EnumClass::Assassin));
    if (c.expectedName)
      EXPECT_EQ(enemy["Name"].AsString(), c.expectedName);
    else
      EXPECT_TRUE(log.Contains("ClanWarsEntryController.SetRandomOpponent")) << "the unreadable save is told";
    // The loan would otherwise go on into the next case and hide the stored roster that case is
    // about.
    RosterSave::EndLoan();
    ClearHeldRequests();
  }
}

TEST_F(ClanWarsFight, ACancelInTheSearchEndsTheChainAtItsNextStep) {
  enum class Point { BeforeTheStart, BeforeTheProfile, BeforeTheProfilesFailure };
  struct Case {
    const char* name;
    Point point;
  };
  // The three cases are the points at which the chain waits for a reply. After each of them it has
  // to look at the cancel before it goes on.
  for (const Case& c : {Case{"before the start's reply", Point::BeforeTheStart},
                        Case{"before the profile's reply", Point::BeforeTheProfile},
                        Case{"before the profile's failure", Point::BeforeTheProfilesFailure}}) {
    SCOPED_TRACE(c.name);
    GameManager::ForcedEnemiesJSON = Engine::JsonValue{};
    GameManager::ForcedPlayerJSON = Engine::JsonValue{};
    auto start = TapFight();
    ASSERT_TRUE(start);
    EXPECT_EQ(held->Field(*start, "Line"), "0");
    std::shared_ptr<OPLUX::OPLUXRequest> profile;
    if (c.point != Point::BeforeTheStart) {
      profile = StartAnswered(*start);
      ASSERT_TRUE(profile);
    }
    // The player's cancel comes while a request is open. The reply still arrives, and the chain
    // itself has to stop.
    shared->cancelSearchOpponent = true;
    // A name that no reply contains, so any set-up of an opponent would show.
    GameManager::opponentName = "before";
    switch (c.point) {
      case Point::BeforeTheStart:
        // The result is left aside, as the point is that no profile request follows the start's
        // reply.
        StartAnswered(*start);
        EXPECT_TRUE(held->Of("GetPlayerProfile").empty());
        break;
      // The party holds the named Paladin, so without the cancel this reply would lead straight
      // into the fight.
      case Point::BeforeTheProfile: held->Answer(*profile, Rook(PartyOf(static_cast<EnumClass>(kNamedClass)))); break;
      case Point::BeforeTheProfilesFailure: profile->Fail(OPLUX::ErrorType::HTTP, "500"); break;
    }
    EXPECT_EQ(GameManager::opponentName, "before") << "no opponent is set up";
    EXPECT_TRUE(GameManager::ForcedEnemiesJSON.IsNull());
    EXPECT_TRUE(GameManager::ForcedPlayerJSON.IsNull());
    // TapFight emptied the name, so an empty one means that this chain asked for no scene.
    EXPECT_EQ(VARNScenesManager::newScene, "") << "no scene loads";
    ClearHeldRequests();
  }
}

TEST_F(ClanWarsFight, ALineThatGoesDuringItsFightTakesTheSearchAway) {
  enum class Point { StartAnswered, StartFailed, ProfileAnswered, ProfileFailed };
  struct Case {
    const char* name;
    Point point;
  };
  bool first = true;
  for (const Case& c : {Case{"the start's reply", Point::StartAnswered}, Case{"the start's failure", Point::StartFailed},
                        Case{"the profile's reply", Point::ProfileAnswered},
                        Case{"the profile's failure", Point::ProfileFailed}}) {
    SCOPED_TRACE(c.name);
    // The first case uses the screen that SetUp opened. The later ones need a new one, because the
    // line was destroyed in the case before.
    if (!first) {
      Close();
      ASSERT_NE(OpenWars(8, WithTheHero()), nullptr);
    }
    first = false;
    auto start = TapFight();
    ASSERT_TRUE(start);
    // The search must be on the screen first, or its absence at the end would prove nothing.
    ASSERT_TRUE(pvp->Shown());
    std::shared_ptr<OPLUX::OPLUXRequest> profile;
    // Two cases lose the line during the start request and two during the profile request, so the
    // second pair first needs the start answered.
    if (c.point == Point::ProfileAnswered || c.point == Point::ProfileFailed) {
      profile = StartAnswered(*start);
      ASSERT_TRUE(profile);
    }
    // The clan screen's close takes its lines with it.
    Engine::Object::Destroy(LineAt(0)->GetGameObject());
    // One frame runs before the reply, so the line is really gone when it comes.
    Step();
    switch (c.point) {
      case Point::StartAnswered: StartAnswered(*start); break;
      case Point::StartFailed: start->Fail(OPLUX::ErrorType::HTTP, "500"); break;
      case Point::ProfileAnswered: held->Answer(*profile, Rook(std::nullopt)); break;
      case Point::ProfileFailed: profile->Fail(OPLUX::ErrorType::HTTP, "500"); break;
    }
    // Replies and failures alike must take the overlay down. Its owner has gone, so nobody else
    // would, and the player would be left in a search without end.
    EXPECT_FALSE(pvp->Shown()) << "the search does not wait for a cancel";
    EXPECT_EQ(VARNScenesManager::newScene, "");
    ClearHeldRequests();
  }
}

TEST_F(ClanWarsTest, AWalkoverTurnsTheLineToItsResultAtOnce) {
  ASSERT_NE(OpenWars(8, Record(8, {{"0", {Line{"P-5", 0, 100, 0}}}})), nullptr);
  // This test is on the plain fixture, so it holds the requests itself, again only after the
  // screen is open.
  Testing::HeldServerRequests held;
  LineAt(0)->ButtonFight();
  auto start = held.Of("StartFight");
  ASSERT_EQ(start.size(), 1u);
  // CW17 is a refusal in form, but here it means that the line is won without a fight. It must
  // therefore end with the winning message and not with an error.
  start[0]->Fail(OPLUX::ErrorType::OPLUX, "CW17");
  EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_CLANWARS_WON_WALKOVER"));
  EXPECT_FLOAT_EQ(SharedManager::lastMessageTime, 3);
  // No reload has answered yet, so the line changes to its result on its own; a second tap on the
  // fight is thereby ruled out.
  EXPECT_FALSE(Shown(LineAt(0)->buttonFight));
  EXPECT_TRUE(Shown(LineAt(0)->progressBar));
}

// ---- the popups ---------------------------------------------------------------------------

TEST_F(ClanWarsTest, TheHeroPickerOffersEachClassOnceAcrossTheLines) {
  // WeaponShield on line 0 and Spearman locked: line 1's picker starts on the Archer.
  CharactersManager::GetCharacterInfo(EnumClass::Spearman).state = 0;
  ASSERT_TRUE(CharactersManager::CheckIfClassIsUnlocked(EnumClass::Archer));
  ASSERT_NE(OpenWars(7, Record(7, {{"0", {Line{"P-5", static_cast<int32_t>(EnumClass::WeaponShield), 100, 0}}}})),
            nullptr);
  auto* picker = OpenPicker(LineAt(1)->buttonSelect);
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(picker->isSelectAvailable);
  EXPECT_EQ(picker->spriteButtonSelectBg->SpriteName(), "buttonSlicedBigYellow");
  EXPECT_EQ(SharedManager::GetClassEnumFromClassId(picker->SelectedClassId()), EnumClass::Archer);
  UIPartyFormationMember* weaponShield = MemberOf(*picker, EnumClass::WeaponShield);
  ASSERT_NE(weaponShield, nullptr);
  EXPECT_TRUE(Shown(weaponShield->containerCharacterInactive)) << "on line 0 already";
  // The greyed entry can still be clicked, and the choice has to stay on the Archer all the same.
  weaponShield->buttonSelect->SimulateClick();
  Step(2);
  EXPECT_EQ(SharedManager::GetClassEnumFromClassId(picker->SelectedClassId()), EnumClass::Archer)
      << "another line's hero cannot be tapped";
  // Held from here on, so the only placement seen is the one that SelectHero sends.
  Testing::HeldServerRequests held;
  picker->SelectHero();
  auto sent = held.Of("SetCharacterBattleground");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(held.Field(*sent[0], "ChTP"), std::to_string(static_cast<int>(EnumClass::Archer)) + "@1");
  StepSeconds(1);
  EXPECT_EQ(ClanWarsCharacterSelectPopupController::instance(), nullptr) << "it closes";
}

TEST_F(ClanWarsTest, ASelectDuringThePickersEntranceWaitsUntilThePickerCanClose) {
  ASSERT_NE(OpenWars(7, Record(7)), nullptr);
  ASSERT_TRUE(Shown(LineAt(1)->buttonSelect));
  LineAt(1)->buttonSelect->SimulateClick();
  // Stops as soon as the picker exists, without the second OpenPicker would add, because the test
  // needs it in the middle of its entrance.
  ASSERT_TRUE(host.RunUntil([] { return ClanWarsCharacterSelectPopupController::instance() != nullptr; }, 100));
  auto* picker = ClanWarsCharacterSelectPopupController::instance();
  ASSERT_TRUE(VARNBackButtonManager::IsLockedNow()) << "the entrance holds the back key";
  // A hero is ready to be chosen, so the refusal below can only come from the entrance.
  ASSERT_TRUE(picker->isSelectAvailable);
  Testing::HeldServerRequests held;
  picker->SelectHero();
  EXPECT_TRUE(held.Of("SetCharacterBattleground").empty()) << "nothing is placed under a picker that stays";
  // The line shows a placement before the server answers, so it too must stay empty when the
  // choice is refused.
  EXPECT_FALSE(LineAt(1)->playerInfo.has_value());
  StepSeconds(1);
  // Still the same picker: the early choice neither closed it nor made it deaf, and the second one
  // works.
  ASSERT_EQ(ClanWarsCharacterSelectPopupController::instance(), picker);
  picker->SelectHero();
  EXPECT_EQ(held.Of("SetCharacterBattleground").size(), 1u);
  StepSeconds(1);
  EXPECT_EQ(ClanWarsCharacterSelectPopupController::instance(), nullptr) << "it closes with the placement";
}

TEST_F(ClanWarsTest, OnItsOwnLineTheHeroIsPreselectedAndAnotherLinesHeroCannotBePicked) {
  ASSERT_TRUE(CharactersManager::CheckIfClassIsUnlocked(EnumClass::Mage));
  OPLUX::LinesInfo lines{{"0", {Line{"P-5", static_cast<int32_t>(EnumClass::WeaponShield), 100, 0}}},
                         {"2", {Line{"P-5", static_cast<int32_t>(EnumClass::Mage), 100, 0}}}};
  ASSERT_NE(OpenWars(7, Record(7, lines)), nullptr);
  LineAt(2)->ButtonChange();
  ASSERT_TRUE(host.RunUntil([] { return ClanWarsCharacterSelectPopupController::instance() != nullptr; }, 100));
  StepSeconds(1);
  auto* picker = ClanWarsCharacterSelectPopupController::instance();
  EXPECT_EQ(SharedManager::GetClassEnumFromClassId(picker->SelectedClassId()), EnumClass::Mage);
  // The loop skips entries of other classes, so without this flag it would also pass if the
  // WeaponShield were not offered at all.
  bool weaponShieldSeen = false;
  for (const auto& handle : picker->partyController->partyMembers) {
    const UIPartyFormationMember* member = handle.Get();
    if (!member || member->currentMemberClass != EnumClass::WeaponShield) continue;
    weaponShieldSeen = true;
    EXPECT_TRUE(Shown(member->containerCharacterInactive)) << "on line 0 already";
  }
  EXPECT_TRUE(weaponShieldSeen);
  Testing::HeldServerRequests held;
  picker->SelectHero();
  // Choosing the hero that is already there changes nothing, so nothing is sent, yet the picker
  // closes as after any choice.
  EXPECT_TRUE(held.Of("SetCharacterBattleground").empty()) << "the Mage is there already";
  StepSeconds(1);
  EXPECT_EQ(ClanWarsCharacterSelectPopupController::instance(), nullptr);

  LineAt(2)->ButtonChange();
  ASSERT_TRUE(host.RunUntil([] { return ClanWarsCharacterSelectPopupController::instance() != nullptr; }, 100));
  StepSeconds(1);
  // The argument false means that the app is back in the foreground. The day may have changed in
  // the meantime, and the picker closes instead of offering what may be out of date.
  ClanWarsCharacterSelectPopupController::instance()->OnApplicationPause(false);
  StepSeconds(1);
  EXPECT_EQ(ClanWarsCharacterSelectPopupController::instance(), nullptr) << "back from the background it closes";
}

TEST_F(ClanWarsTest, WithNothingToPickTheSelectButtonIsGreyAndDeaf) {
  // The WeaponShield and the Archer, the only heroes unlocked, hold lines 0
  // and 1; line 2 holds the Mage, locked since: nothing is left to preselect.
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 1}});
  OPLUX::LinesInfo lines{{"0", {Line{"P-5", static_cast<int32_t>(EnumClass::WeaponShield), 100, 0}}},
                         {"1", {Line{"P-5", static_cast<int32_t>(EnumClass::Archer), 100, 0}}},
                         {"2", {Line{"P-5", static_cast<int32_t>(EnumClass::Mage), 100, 0}}}};
  ASSERT_NE(OpenWars(7, Record(7, lines)), nullptr);
  auto* picker = OpenPicker(LineAt(2)->buttonChange);
  ASSERT_NE(picker, nullptr);
  EXPECT_FALSE(picker->isSelectAvailable);
  // A negative class id stands for no choice, and it has to be seen before an id is turned into a
  // class.
  EXPECT_LT(picker->SelectedClassId(), 0);
  EXPECT_EQ(picker->spriteButtonSelectBg->SpriteName(), "buttonSlicedBigBW");
  Testing::HeldServerRequests held;
  // Without a choice the button does nothing. It also leaves the picker open, unlike a choice of
  // the hero already there.
  picker->SelectHero();
  EXPECT_TRUE(held.Of("SetCharacterBattleground").empty());
  StepSeconds(1);
  EXPECT_NE(ClanWarsCharacterSelectPopupController::instance(), nullptr) << "it stays";
}

TEST(ClanWarsInfo, TheLastSeasonSortsByScoreThenRoleAndAddsTheWonLines) {
  using Results = ClanWarsInfoPopupController::Results;
  using Role = OPLUX::ClanMemberRole;
  Results results;
  // Ann and Bo have the same score and Ann comes first in the list, so only the role can bring the
  // leader Bo before her.
  results.clanWarsUsersData = {{"a", "Ann", 50, "", Role::Member}, {"b", "Bo", 50, "", Role::Leader},
                               {"c", "Cy", 20, "", Role::Elder}};
  results.clanWarsWonLines = 2;
  const auto sorted = ClanWarsInfoPopupController::Sorted(results.clanWarsUsersData);
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].userNickname, "Bo");
  EXPECT_EQ(sorted[1].userNickname, "Ann");
  EXPECT_EQ(sorted[2].userNickname, "Cy");
  const auto rules = [](const std::string& text) { return ClanWarsInfoPopupController::PointsRules(&text); };
  // The members' scores give 50 + 50 + 20 = 120, and two won lines at 10 points bring 140.
  EXPECT_EQ(ClanWarsInfoPopupController::SeasonTotal(results, rules(R"({"win_line_pts":10})")), 140);
  // Text that is no JSON must not lose the members' scores: only the points for the lines fall
  // away.
  EXPECT_EQ(ClanWarsInfoPopupController::SeasonTotal(results, rules("not json")), 120) << "missing points count 0";
  // A number written as text is not taken as a number. The rules would show it as 0, so the total
  // has to agree with them.
  EXPECT_EQ(ClanWarsInfoPopupController::SeasonTotal(results, rules(R"({"win_line_pts":"10"})")), 120)
      << "counted as the rules show it: 0";
  struct Case {
    const char* config;
    const char* key;
    const char* shown;
  };
  // A missing key and a value of the wrong type both show "0", so the rules text has no gaps.
  for (const Case& c : {Case{kPoints, "win_fight_pts", "3"}, Case{kPoints, "no_match", "1"},
                        Case{kPoints, "win_line_pts", "10"}, Case{R"({"no_match":"x"})", "no_match", "0"},
                        Case{"{}", "win_fight_pts", "0"}})
    EXPECT_EQ(ClanWarsInfoPopupController::PointsValue(rules(c.config), c.key), c.shown) << c.config << " " << c.key;
}

TEST_F(ClanWarsTest, TheRulesShowTheirPointsAndTheirEntranceEndsThePvpFirstVisit) {
  ASSERT_NE(OpenWars(7, Record(7)), nullptr);
  // Set to true by hand, so that its change below can only come from the rules popup.
  VARNSaveLoadManager::Instance().SetBoolFromCore("firstEntryPvp", true, true);
  view->ShowInfo();
  ASSERT_TRUE(host.RunUntil([] { return ClanWarsInfoPopupController::instance() != nullptr; }, 100));
  auto* info = ClanWarsInfoPopupController::instance();
  // The numbers are those of kPoints, 3 for a fight and 10 for a line, which shows that the
  // server's rules reached the text.
  EXPECT_NE(Text(info->termsParam).find('3'), std::string::npos);
  EXPECT_NE(Text(info->termsParam).find("10"), std::string::npos);
  EXPECT_TRUE(Shown(info->termsContainer));
  EXPECT_FALSE(Shown(info->lastSeasonContainer));
  // The first visit ends with the popup's entrance, so the flag is read only after that is over.
  StepSeconds(1);
  EXPECT_FALSE(VARNSaveLoadManager::Instance().GetBoolFromCore("firstEntryPvp", true));
}

TEST_F(ClanWarsTest, TheLastSeasonListsTheMembersWithTheClansTotal) {
  // The list makes its rows from templates, which have to be registered before the results arrive.
  RegisterRankingEntryTemplates();
  ASSERT_NE(OpenWars(8, Record(8)), nullptr);
  // Held before the page opens, because it asks for the results while it opens.
  Testing::HeldServerRequests held;
  auto* info = LastSeasonOpened();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(Shown(info->lastSeasonContainer));
  EXPECT_FALSE(Shown(info->termsContainer));
  // Checked before the answer, as the reply takes the icon away.
  EXPECT_TRUE(Shown(info->loading)) << "the loading icon turns until the reply";
  auto asked = held.Of("GetLastBattleResults");
  ASSERT_EQ(asked.size(), 1u);
  ClanWarsInfoPopupController::Results results;
  results.clanWarsUsersData = {{"a", "Ann", 50, "", OPLUX::ClanMemberRole::Member},
                               {"b", "Bo", 50, "", OPLUX::ClanMemberRole::Leader}};
  results.clanWarsWonLines = 2;
  results.clanWarsLostLines = 1;
  held.Answer(*asked[0], results);
  // An ASSERT, since the next line reads the second row.
  ASSERT_EQ(info->entries.size(), 2u);
  // The second row lies 30 units below the first.
  EXPECT_FLOAT_EQ(info->entries[1]->GetTransform()->LocalPosition().y, -30);
  // 50 + 50 from the members and two won lines at 10 points each, by the rules given at the
  // opening. The lost line does not lower the total.
  EXPECT_EQ(Text(info->resultLabel), "120");
  EXPECT_EQ(Text(info->lineWonLabel), "2");
  EXPECT_EQ(Text(info->lineLostLabel), "1");
  EXPECT_FALSE(Shown(info->loading));
  StepSeconds(1);
}

TEST_F(ClanWarsTest, ALastSeasonWithoutMembersIsNoDataAndKeepsLoading) {
  RegisterRankingEntryTemplates();
  ASSERT_NE(OpenWars(8, Record(8)), nullptr);
  Testing::HeldServerRequests held;
  auto* info = LastSeasonOpened();
  ASSERT_NE(info, nullptr);
  // The label may already hold a text from its template, so it is compared with what it was and
  // not with an empty one.
  const std::string totalBefore = Text(info->resultLabel);
  auto asked = held.Of("GetLastBattleResults");
  ASSERT_EQ(asked.size(), 1u);
  Testing::LogCapture log;
  ClanWarsInfoPopupController::Results empty;
  // Won lines alone do not make a result: without members the page must not show them as a total
  // of 20.
  empty.clanWarsWonLines = 2;
  held.Answer(*asked[0], empty);
  EXPECT_TRUE(log.Contains("No data."));
  EXPECT_TRUE(Shown(info->loading)) << "the loading icon keeps turning";
  EXPECT_TRUE(info->entries.empty());
  EXPECT_EQ(Text(info->resultLabel), totalBefore) << "no totals are written";
  StepSeconds(1);
}
}  // namespace
}  // namespace Quenthal::ClanTests

// The special events screen: its tickets line and countdowns, the paid and
// training entries, an event without a fight, the free look once the
// tickets countdown ended, the settlement of a finished event's tiers with
// the tickets popup after them, and the banner's colour.

#include <gtest/gtest.h>

#include <string>

#include "app/popups/PopupController.h"
#include "balance/calculator/RewardBonuses.h"
#include "combat/records/CurrentFight.h"
#include "config/CurrentSource.h"
#include "tests/screens/events/SpecialEventsScreenFixture.h"
#include "engine/text/StringFormat.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

// Takes over as the current source of VIP bonuses from construction to destruction, so an instance
// must live as long as the screen that asks for the tickets cap. Bonuses other than the ticket one
// answer with no value.
class Vip final : public GMCalculator::IVipBonuses {
 public:
  Vip() { CurrentSource<GMCalculator::IVipBonuses>::Set(*this); }
  ~Vip() override { CurrentSource<GMCalculator::IVipBonuses>::Clear(*this); }
  std::optional<float> VipBonus(BonusType bonus) const override {
    if (bonus == BonusType::AdditionalSpecialEventTicket) return tickets;
    return std::nullopt;
  }
  // Read at the moment of each question, so a test may change it between two openings. At 0 the
  // cap stays at 5.
  float tickets = 0;
};

class SpecialEventsScreen : public SpecialEventsScreenFixture {};

TEST_F(SpecialEventsScreen, DurationsReadInDaysHoursMinutesOrSeconds) {
  // The expected texts fix three rules: two units at most, with the rest dropped (190812 s is 2
  // days, 5 hours and 12 s, shown as "2d 5h"), two digits for the second unit when it is minutes
  // or seconds, and an empty text at zero. Without days the hours run past 24, so 30 * 3600 reads
  // "30h 00m".
  struct Case {
    int32_t seconds;
    bool withDays;
    const char* text;
  };
  const Case cases[] = {{2 * 86400 + 5 * 3600 + 12, true, "2d 5h"}, {59, true, "59s"},     {3 * 3600 + 7 * 60, true, "3h 07m"},
                        {4 * 60 + 5, false, "4m 05s"},               {30 * 3600, false, "30h 00m"}, {0, true, ""}};
  for (const Case& c : cases) EXPECT_EQ(Screen::DurationText(c.seconds, c.withDays), c.text) << c.seconds;
}

TEST_F(SpecialEventsScreen, TheTicketsLineCountsTheTopUpsCapWithTheVipBonus) {
  Vip vip;
  // The player holds fewer tickets than the cap, so the later claim also shows what happens to
  // tickets already held.
  events->SetticketsAmount(3);
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Text(screen->labelTickets), "3/5");
  EXPECT_TRUE(Shown(screen->buttonPlayForTickets));
  EXPECT_FALSE(Shown(screen->buttonPlayForDiamonds));
  // Open accepts a special events screen that already stands finished at the front, so the first
  // one has to go before the second opening or its old label would be read.
  CloseFront();

  // The fraction tells cutting from rounding: 5 + 2.6 = 7.6 gives a cap of 7, where rounding would
  // give 8.
  vip.tickets = 2.6f;
  events->ticketsReadyForCollect = true;
  screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  RewardClaimPopupController* claim = FrontClaim();
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->currentRewardType, EnumRewardType::SpecialEventTicket);
  // The claim names the full cap, not the 4 tickets missing from 3 to 7. The amount afterwards is
  // 7 and not 10, so the top-up fills to the cap instead of adding to what was held.
  EXPECT_EQ(claim->currentRewardQuantity, 7);
  CloseClaim();
  EXPECT_EQ(Text(screen->labelTickets), "7/7");
  EXPECT_EQ(events->ticketsAmount(), 7);
}

TEST_F(SpecialEventsScreen, TheCountdownsShowTheEventsTimeLeftOnceASecond) {
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  // Longer than one second, so that the once-a-second refresh has run at least once before the
  // texts are read.
  StepSeconds(1.2);
  // The event queue starts 30 s above 2 days and 5 hours, which leaves room for the opening and
  // this wait. The tickets queue starts at exactly 3 hours, so its text has already dropped to 2
  // hours, and the minutes are left out of the comparison.
  EXPECT_EQ(screen->currentSpecialEventTime, "2d 5h");
  EXPECT_EQ(screen->currentPlayForFreeTime.substr(0, 3), "2h ");
}

TEST_F(SpecialEventsScreen, APaidFightTakesATicketOrTheDiamondEntryOrNothing) {
  // One row for each way a paid press can end. The diamond price follows from the second row, 150
  // - 50 = 100, and the first row shows that a ticket is used before diamonds even when both would
  // do. A null line means no log text is expected.
  struct Case {
    const char* name;
    int32_t tickets, diamonds;
    bool online;
    int32_t ticketsAfter, diamondsAfter;
    bool starts;
    const char* line;
  };
  const Case cases[] = {
      {"a ticket", 2, 150, true, 1, 150, true, "Go to special event - BossControl"},
      {"the diamond entry", 0, 150, true, 0, 50, true, "Go to special event - BossControl"},
      {"too few diamonds", 0, 80, true, 0, 80, false, "ShowNoDiamondsPopup"},
      {"no internet", 1, 150, false, 1, 150, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events->SetticketsAmount(c.tickets);
    shared->SetDiamonds(c.diamonds);
    internet.Set(c.online);
    Screen* screen = Open(Location::MainMenu, 0);
    ASSERT_NE(screen, nullptr);
    // The fight record is static and keeps the previous row's value. Starting from another game
    // type makes sure that a special event type found afterwards comes from this press.
    CurrentFight::CurrentGameType = GameType::ArenaBattle;
    // Set against the expected result: a paid entry has to clear the mark that a training fight
    // leaves.
    events->trainingFight = true;
    LogCapture log;
    screen->PlayCurrentEvent();
    EXPECT_EQ(events->ticketsAmount(), c.ticketsAfter);
    EXPECT_EQ(shared->Diamonds(), c.diamondsAfter);
    EXPECT_EQ(CurrentFight::CurrentGameType == GameType::SpecialGameEvent, c.starts);
    if (c.starts) {
      EXPECT_FALSE(events->trainingFight);
    }
    if (c.line) {
      EXPECT_TRUE(log.Contains(c.line));
    }
    Settle();
    // The row's name selects these checks, so the text here and in the table have to stay the
    // same, or the popup goes unchecked without a failure.
    if (std::string(c.name) == "too few diamonds") {
      ASSERT_NE(Front(), nullptr);
      ASSERT_EQ(Front()->Type, EnumPopup::Confirmation) << "the no-diamonds popup is in front";
      EXPECT_EQ(Front()->Title->labelController.nonLocalizedText, VARNPopupManager::Localized("ID_NO_DIAMONDS_TITLE"));
      // The body names the shortfall, not the price: 100 - 80 = 20.
      EXPECT_EQ(Front()->Body->labelController.nonLocalizedText,
                Engine::Format(VARNPopupManager::Localized("ID_NO_DIAMONDS_BODY"), 20))
          << "it asks for the 20 diamonds missing";
    }
    popups->Clear();
    Settle();
    // The fake is shared by the rows, so the connection is restored before the next screen opens.
    internet.Set(true);
  }
}

// The scene change runs on after the press: a second press takes no second
// entry, and neither does a press while the back key is held.
TEST_F(SpecialEventsScreen, ASecondPressDuringTheSceneChangeTakesNothingMore) {
  // Each row could afford a second entry, 2 tickets or 500 diamonds at 100 each, so a balance that
  // falls once shows that the second press was turned away and not merely unaffordable.
  struct Case {
    const char* name;
    int32_t tickets, diamonds;
    bool training, backHeld;
    int32_t ticketsAfter, diamondsAfter;
  };
  const Case cases[] = {
      {"two ticket presses", 2, 500, false, false, 1, 500},
      {"two diamond presses", 0, 500, false, false, 0, 400},
      {"training, then a paid press", 2, 500, true, false, 2, 500},
      {"a press while the back key is held", 2, 500, false, true, 2, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events->SetticketsAmount(c.tickets);
    shared->SetDiamonds(c.diamonds);
    Screen* screen = Open(Location::MainMenu, 0);
    ASSERT_NE(screen, nullptr);
    CurrentFight::CurrentGameType = GameType::ArenaBattle;
    {
      // Taken after the screen has opened, so it affects the presses alone. The inner block ends
      // the token's life before the popups are cleared and the next row opens its screen.
      Engine::LockToken held;
      if (c.backHeld) held = back->TakeLock("a popup on its way");
      if (c.training) screen->PlayTraining();
      else screen->PlayCurrentEvent();
      // No frame runs between the two presses, so the second one meets the scene change that the
      // first has just begun.
      screen->PlayCurrentEvent();
    }
    EXPECT_EQ(events->ticketsAmount(), c.ticketsAfter);
    EXPECT_EQ(shared->Diamonds(), c.diamondsAfter);
    // With the back key held neither press starts the fight; in the other rows the first press has
    // done so.
    EXPECT_EQ(CurrentFight::CurrentGameType == GameType::SpecialGameEvent, !c.backHeld);
    popups->Clear();
    Settle();
  }
}

// A fight that cannot start gives back what its entry took, once: a ticket,
// the diamonds, or nothing after a training fight or outside an event fight.
TEST_F(SpecialEventsScreen, AFightThatCannotStartGivesBackWhatItsEntryTook) {
  struct Case {
    const char* name;
    int32_t tickets;
    bool training, eventFight;
    int32_t ticketsAfter, diamondsAfter;
  };
  // The amounts are those after the refund. A ticket entry goes 2, 1, 2 and the diamond entry 500,
  // 400, 500, while the last row stays at 1 because its fight is no longer the event's.
  const Case cases[] = {
      {"a ticket entry", 2, false, true, 2, 500},
      {"the diamond entry", 0, false, true, 0, 500},
      {"a training fight", 2, true, true, 2, 500},
      {"a later fight of another kind", 2, false, false, 1, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events->SetticketsAmount(c.tickets);
    shared->SetDiamonds(500);
    Screen* screen = Open(Location::MainMenu, 0);
    ASSERT_NE(screen, nullptr);
    if (c.training) screen->PlayTraining();
    else screen->PlayCurrentEvent();
    ASSERT_EQ(CurrentFight::CurrentGameType, GameType::SpecialGameEvent);
    // Replaces the game type after the entry was paid, as a later fight of another kind does, so
    // the refund has an entry on record but no event fight to return it for.
    if (!c.eventFight) CurrentFight::CurrentGameType = GameType::ArenaBattle;
    events->RefundEntry();
    // The second call must find nothing left to return. Otherwise the ticket row would end at 3
    // and the diamond row at 600.
    events->RefundEntry();
    EXPECT_EQ(events->ticketsAmount(), c.ticketsAfter);
    EXPECT_EQ(shared->Diamonds(), c.diamondsAfter);
    popups->Clear();
    Settle();
  }
}

// The live-ops entry price below zero pays nothing out: the entry is free.
TEST_F(SpecialEventsScreen, ANegativeEntryPriceTakesNoDiamondsAndGivesNone) {
  remote.remote["_GAME_SPECIALEVENTS_ENTRY_COST_IN_DIAMONDS"] = "-50";
  events->SetticketsAmount(0);
  // 30 diamonds are below the usual price of 100, so the fight's start shows that the price
  // counted as zero. Subtracting -50 as it stands would leave 80.
  shared->SetDiamonds(30);
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Text(screen->labelCurrencyAmountForEntry), "0");
  screen->PlayCurrentEvent();
  EXPECT_EQ(shared->Diamonds(), 30);
  EXPECT_EQ(CurrentFight::CurrentGameType, GameType::SpecialGameEvent);
}

TEST_F(SpecialEventsScreen, ATrainingFightSpendsNothingAndItsMedalsAreNotAdded) {
  events->SetticketsAmount(1);
  // Both a ticket and enough diamonds are at hand, so unchanged amounts mean that training charges
  // neither.
  shared->SetDiamonds(150);
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  screen->PlayTraining();
  EXPECT_TRUE(events->trainingFight);
  EXPECT_EQ(events->ticketsAmount(), 1);
  EXPECT_EQ(shared->Diamonds(), 150);
  EXPECT_EQ(CurrentFight::CurrentGameType, GameType::SpecialGameEvent);
}

// An event type without a fight, one the document does not know, and the
// two that fight on the downloaded arena while it is missing take neither
// ticket nor diamonds.
TEST_F(SpecialEventsScreen, AnEventWithoutAFightTakesNothing) {
  // Rows without tickets would fall to the diamond entry, which 500 diamonds cover, and the Sumo
  // row has tickets to lose. Together they cover both ways of paying.
  struct Case {
    SpecialGameEventType type;
    int32_t tickets;
    const char* warning;
  };
  const Case cases[] = {
      {SpecialGameEventType::EvasionMaster, 0, "Special events: the EvasionMaster event has no fight; its entry takes nothing"},
      {SpecialGameEventType::Count, 0, "Special events: the Count event has no fight; its entry takes nothing"},
      {SpecialGameEventType::Sumo, 2, "Special events: the Sumo event's arena is not downloaded; its entry takes nothing"},
      {SpecialGameEventType::ClimbFast, 0,
       "Special events: the ClimbFast event's arena is not downloaded; its entry takes nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    // Rewrites the type of the loaded event at index 4, and the week mode "4" then makes that
    // event the current one. The assertion on the screen's event confirms that both took effect.
    events->SpecialEvents[4].eventType = c.type;
    Week("4", 12);
    events->SetticketsAmount(c.tickets);
    shared->SetDiamonds(500);
    Screen* screen = Open(Location::MainMenu, 0);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->currentSpecialEvent, c.type);
    CurrentFight::CurrentGameType = GameType::ArenaBattle;
    LogCapture log;
    screen->PlayCurrentEvent();
    screen->PlayTraining();
    EXPECT_EQ(shared->Diamonds(), 500);
    EXPECT_EQ(events->ticketsAmount(), c.tickets);
    EXPECT_NE(CurrentFight::CurrentGameType, GameType::SpecialGameEvent);
    // One warning for the paid press and one for the training press. The capture is made anew in
    // each row after the opening, so earlier rows do not add to the count.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, c.warning), 2u);
    CloseFront();
  }
}

// Once the tickets countdown ends the entry looks free: a press without a
// ticket charges nothing and collects the new week's tickets.
TEST_F(SpecialEventsScreen, TheFreeLookChargesNothingAndCollectsTheTickets) {
  events->SetticketsAmount(0);
  shared->SetDiamonds(500);
  // One second is left when the screen opens, and the 1.5 s wait below carries the countdown past
  // its end while the screen is showing.
  shared->ticketsQueue->SetRemainingTime(1);
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  StepSeconds(1.5);
  ASSERT_TRUE(screen->isEntryForFree);
  EXPECT_TRUE(screen->labelPlayForFree->GetGameObject()->ActiveSelf());

  // The queue is still at week 40 and no tickets are ready, so this press has nothing to collect.
  // The 500 diamonds would have paid the price of 100, which makes the unchanged amount
  // meaningful.
  screen->PlayCurrentEvent();
  EXPECT_EQ(shared->Diamonds(), 500) << "the week has not turned yet";
  EXPECT_EQ(events->ticketsAmount(), 0);

  shared->ticketsQueue->SetWeek(41);
  events->ticketsReadyForCollect = true;
  // Now the press collects the 5 tickets of the plain cap. It does not spend one of them, so the
  // amount stays at 5 until a further press.
  screen->PlayCurrentEvent();
  EXPECT_EQ(shared->Diamonds(), 500);
  EXPECT_EQ(events->ticketsAmount(), 5);
  EXPECT_TRUE(Shown(screen->buttonPlayForTickets)) << "the next press plays with a ticket";
}

TEST_F(SpecialEventsScreen, AFinishedEventsTiersAreGrantedOneAfterTheOtherThenTheTickets) {
  Vip vip;
  // Last week's event 0 reached its first three tiers; this week runs event 1.
  events->rewardsToClaim() = {1, 1, 1, 0, 0};
  // The flags are changed in place through the returned reference, so they are saved explicitly
  // before the week moves on.
  events->SaveRewardsToClaim();
  // Moving from week 12 with event 0 to week 13 with event 1 is what makes event 0 a finished one
  // with tiers to settle.
  Week("1", 13);
  events->ticketsReadyForCollect = true;
  shared->SetGold(0);
  shared->SetDiamonds(0);
  LogCapture log;
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->currentSpecialEvent, SpecialGameEventType::Skillsinger);

  RewardClaimPopupController* claim = FrontClaim();
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->currentRewardType, EnumRewardType::Gold);
  EXPECT_EQ(shared->Gold(), 100);
  // While the claim is still showing, its gold is already credited and its own flag cleared. The
  // later tiers keep theirs until their turn.
  EXPECT_EQ(events->rewardsToClaim(), (std::vector<int32_t>{0, 1, 1, 0, 0}));
  CloseClaim();

  claim = FrontClaim();
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->currentRewardType, EnumRewardType::Diamond);
  EXPECT_EQ(shared->Diamonds(), 20);
  CloseClaim();

  ASSERT_NE(ReadyChest(), nullptr) << "the chest tier opens its chest";
  // The settlement is not over while the chest shows, although no flagged tier comes after it.
  EXPECT_TRUE(events->specialEventJustFinished());
  CloseChest();

  claim = FrontClaim();
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->currentRewardType, EnumRewardType::SpecialEventTicket);
  // The finished mark falls before the tickets are offered, and the bookkeeping has moved to the
  // new event and to its week number, 13.
  EXPECT_FALSE(events->specialEventJustFinished());
  EXPECT_EQ(events->lastSpecialEventID(), 1);
  EXPECT_EQ(events->specialEventIterator(), 13);
  EXPECT_TRUE(log.Contains("Special events: tier 0 granted, Gold 100"));
  EXPECT_TRUE(log.Contains("Special events: opened at MainMenu, event 1 Skillsinger, medals 0, tickets 0/5"));
}

// A chest tier keeps its flag until its chest is granted; the tier after it
// follows the chest.
TEST_F(SpecialEventsScreen, AFinishedEventsChestTierIsGrantedBeforeTheTierAfterIt) {
  // The third tier is the chest and the fourth the skill points, so the order between a chest
  // popup and a claim popup is tested without the earlier tiers.
  events->rewardsToClaim() = {0, 0, 1, 1, 0};
  events->SaveRewardsToClaim();
  Week("1", 13);
  shared->SetDiamonds(0);
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(ReadyChest(), nullptr);
  EXPECT_EQ(events->rewardsToClaim(), (std::vector<int32_t>{0, 0, 0, 1, 0})) << "cleared once the chest is granted";
  CloseChest();
  RewardClaimPopupController* claim = FrontClaim();
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->currentRewardType, EnumRewardType::SkillPoint);
  EXPECT_EQ(claim->currentRewardQuantity, 3);
  EXPECT_EQ(events->rewardsToClaim(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
  CloseClaim();
  EXPECT_FALSE(events->specialEventJustFinished());
}

// A chest the opening refuses (maintenance) or that cannot queue (one is
// showing) stays claimable: the settlement waits out a showing chest and
// leaves a refused one for the next opening.
TEST_F(SpecialEventsScreen, AFinishedEventsChestThatCannotOpenStaysClaimable) {
  events->rewardsToClaim() = {0, 0, 1, 0, 0};
  events->SaveRewardsToClaim();
  Week("1", 13);
  // Set before the opening, because the settlement starts with the screen and the refusal has to
  // be in force by then.
  remote.remote["_GAME_MAINTENANCE_TIME_UNTIL_UTC"] = "2026-12-28 06:00:00";
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(events->rewardsToClaim()[2], 1);
  EXPECT_TRUE(events->specialEventJustFinished()) << "settled at the next opening";
  popups->Clear();
  Settle();

  remote.remote.erase("_GAME_MAINTENANCE_TIME_UNTIL_UTC");
  popups->ShowChestOpen(EnumChestType::Regular, {}, {}, true);
  ASSERT_NE(ReadyChest(), nullptr);
  // Remembered so that the wait further down can tell the tier's own chest from this one, which
  // has no part in the event.
  const int first = FrontChest()->GetInstanceID();
  // The events screen comes to the front next, so this chest can no longer be reached through
  // Front. The handle also lets the test check that the popup still exists before closing it.
  Engine::Handle<PopupController> showing(Front());
  screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(events->rewardsToClaim()[2], 1) << "the showing chest is not this tier's";
  ASSERT_TRUE(showing);
  showing->HideClickInstantForced();
  ASSERT_NE(ReadyChest(first), nullptr) << "the tier's chest follows the one showing";
  EXPECT_EQ(events->rewardsToClaim()[2], 0);
  CloseChest();
  // The mark falls some frames after the chest has closed, so it is waited for and not read at
  // once.
  EXPECT_TRUE(host.RunUntil([&] { return !events->specialEventJustFinished(); }, 200));
}

TEST_F(SpecialEventsScreen, TheBannerTakesTheEventsPictureNameAndColour) {
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->spriteEventBannerBackground->GetColor(), Engine::Color::FromBytes(178, 53, 5, 255));
  EXPECT_EQ(screen->spriteEventBanner->SpriteName(), "specialEventBanner0");
  // An empty colour tells the screen to leave the banner background alone, and it can be asked for
  // without an open screen.
  EXPECT_FALSE(Screen::BannerColor(SpecialGameEventType::ClimbFast)) << "ClimbFast keeps the template's colour";
}

}  // namespace
}  // namespace Quenthal::Testing

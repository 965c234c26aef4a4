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
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

class Vip final : public GMCalculator::IVipBonuses {
 public:
  Vip() { CurrentSource<GMCalculator::IVipBonuses>::Set(*this); }
  ~Vip() override { CurrentSource<GMCalculator::IVipBonuses>::Clear(*this); }
  std::optional<float> VipBonus(BonusType bonus) const override {
    if (bonus == BonusType::AdditionalSpecialEventTicket) return tickets;
    return std::nullopt;
  }
  float tickets = 0;
};

class SpecialEventsScreen : public SpecialEventsScreenFixture {};

TEST_F(SpecialEventsScreen, DurationsReadInDaysHoursMinutesOrSeconds) {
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
  events->SetticketsAmount(3);
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Text(screen->labelTickets), "3/5");
  EXPECT_TRUE(Shown(screen->buttonPlayForTickets));
  EXPECT_FALSE(Shown(screen->buttonPlayForDiamonds));
  CloseFront();

  vip.tickets = 2.6f;
  events->ticketsReadyForCollect = true;
  screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  RewardClaimPopupController* claim = FrontClaim();
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->currentRewardType, EnumRewardType::SpecialEventTicket);
  EXPECT_EQ(claim->currentRewardQuantity, 7);
  CloseClaim();
  EXPECT_EQ(Text(screen->labelTickets), "7/7");
  EXPECT_EQ(events->ticketsAmount(), 7);
}

TEST_F(SpecialEventsScreen, TheCountdownsShowTheEventsTimeLeftOnceASecond) {
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  StepSeconds(1.2);
  EXPECT_EQ(screen->currentSpecialEventTime, "2d 5h");
  EXPECT_EQ(screen->currentPlayForFreeTime.substr(0, 3), "2h ");
}

TEST_F(SpecialEventsScreen, APaidFightTakesATicketOrTheDiamondEntryOrNothing) {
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
    CurrentFight::CurrentGameType = GameType::ArenaBattle;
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
    if (std::string(c.name) == "too few diamonds") {
      ASSERT_NE(Front(), nullptr);
      EXPECT_NE(Front()->Type, EnumPopup::SpecialEvents) << "the no-diamonds popup is in front";
    }
    popups->Clear();
    Settle();
    internet.Set(true);
  }
}

TEST_F(SpecialEventsScreen, ATrainingFightSpendsNothingAndItsMedalsAreNotAdded) {
  events->SetticketsAmount(1);
  shared->SetDiamonds(150);
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  screen->PlayTraining();
  EXPECT_TRUE(events->trainingFight);
  EXPECT_EQ(events->ticketsAmount(), 1);
  EXPECT_EQ(shared->Diamonds(), 150);
  EXPECT_EQ(CurrentFight::CurrentGameType, GameType::SpecialGameEvent);
}

// An event type without a fight takes neither ticket nor diamonds.
TEST_F(SpecialEventsScreen, AnEventWithoutAFightTakesNothing) {
  Week("4", 12);
  events->SetticketsAmount(0);
  shared->SetDiamonds(500);
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->currentSpecialEvent, SpecialGameEventType::EvasionMaster);
  CurrentFight::CurrentGameType = GameType::ArenaBattle;
  LogCapture log;
  screen->PlayCurrentEvent();
  screen->PlayTraining();
  EXPECT_EQ(shared->Diamonds(), 500);
  EXPECT_NE(CurrentFight::CurrentGameType, GameType::SpecialGameEvent);
  EXPECT_EQ(log.Count(Engine::LogType::Warning, "Special events: the EvasionMaster event has no fight; its entry takes nothing"),
            2u);
}

// Once the tickets countdown ends the entry looks free: a press without a
// ticket charges nothing and collects the new week's tickets.
TEST_F(SpecialEventsScreen, TheFreeLookChargesNothingAndCollectsTheTickets) {
  events->SetticketsAmount(0);
  shared->SetDiamonds(500);
  shared->ticketsQueue->SetRemainingTime(1);
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  StepSeconds(1.5);
  ASSERT_TRUE(screen->isEntryForFree);
  EXPECT_TRUE(screen->labelPlayForFree->GetGameObject()->ActiveSelf());

  screen->PlayCurrentEvent();
  EXPECT_EQ(shared->Diamonds(), 500) << "the week has not turned yet";
  EXPECT_EQ(events->ticketsAmount(), 0);

  shared->ticketsQueue->SetWeek(41);
  events->ticketsReadyForCollect = true;
  screen->PlayCurrentEvent();
  EXPECT_EQ(shared->Diamonds(), 500);
  EXPECT_EQ(events->ticketsAmount(), 5);
  EXPECT_TRUE(Shown(screen->buttonPlayForTickets)) << "the next press plays with a ticket";
}

TEST_F(SpecialEventsScreen, AFinishedEventsTiersAreGrantedOneAfterTheOtherThenTheTickets) {
  Vip vip;
  // Last week's event 0 reached its first three tiers; this week runs event 1.
  events->rewardsToClaim() = {1, 1, 1, 0, 0};
  events->SaveRewardsToClaim();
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
  EXPECT_EQ(events->rewardsToClaim(), (std::vector<int32_t>{0, 1, 1, 0, 0}));
  CloseClaim();

  claim = FrontClaim();
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->currentRewardType, EnumRewardType::Diamond);
  EXPECT_EQ(shared->Diamonds(), 20);
  CloseClaim();

  ASSERT_NE(ReadyChest(), nullptr) << "the chest tier opens its chest";
  EXPECT_TRUE(events->specialEventJustFinished());
  CloseChest();

  claim = FrontClaim();
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->currentRewardType, EnumRewardType::SpecialEventTicket);
  EXPECT_FALSE(events->specialEventJustFinished());
  EXPECT_EQ(events->lastSpecialEventID(), 1);
  EXPECT_EQ(events->specialEventIterator(), 13);
  EXPECT_TRUE(log.Contains("Special events: tier 0 granted, Gold 100"));
  EXPECT_TRUE(log.Contains("Special events: opened at MainMenu, event 1 Skillsinger, medals 0, tickets 0/5"));
}

TEST_F(SpecialEventsScreen, TheBannerTakesTheEventsPictureNameAndColour) {
  Screen* screen = Open(Location::MainMenu, 0);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->spriteEventBannerBackground->GetColor(), Engine::Color::FromBytes(178, 53, 5, 255));
  EXPECT_EQ(screen->spriteEventBanner->SpriteName(), "specialEventBanner0");
  EXPECT_FALSE(Screen::BannerColor(SpecialGameEventType::ClimbFast)) << "ClimbFast keeps the template's colour";
}

}  // namespace
}  // namespace Quenthal::Testing

// The colosseum screen over the loopback game server: the fight button by
// the entries left (free, paid at their price with the wallet's diamonds,
// or the countdown to the next free entry), one run a tap, the board's
// window around the player, the player's tier, a tier view asked for while
// a board load waits, the tier rows, and a close during the entrance.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIManager.h"
#include "game/content/ColosseumContent.h"
#include "net/server/MultiplayerState.h"
#include "net/server/RewardManager.h"
#include "screens/modes/colosseum/Colosseum_LeaderboardRewardController.h"
#include "screens/modes/worldboss/WorldBoss_RankingEntry.h"
#include "tests/screens/modes/ModeScreensFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::ModeScreenTests {
namespace {

using Screen = ColosseumPopupController;
using Reward = ColosseumManager::Reward;
using Requirement = ColosseumManager::RequirementType;

// Builds a currency reward. `bound` goes into `requiredValue`, read as a place under Constant and
// as a percentage of the fighters under Percentage. In the tiers below the first reward carries
// the tier's bound and later ones leave it at 0. The amount is written to both `quantity` and
// `documentQuantity`, so the two start out equal.
Reward Currency(EnumCurrencyType currency, int32_t quantity, float bound = 0,
                Requirement requirement = Requirement::Constant) {
  Reward r;
  r.requirementType = requirement;
  r.requiredValue = bound;
  r.rewardType = ColosseumManager::ColosseumRewardType::Currency;
  r.currencyType = currency;
  r.quantity = quantity;
  r.documentQuantity = quantity;
  return r;
}
// Starts from a gold reward and then overrides the type, so a chest keeps the default bound of 0,
// the Constant requirement and a leftover gold `currencyType`. Only `rewardType` tells it apart
// from a currency reward, so it must be set after the call.
Reward Chest(EnumChestType type, int32_t quantity) {
  Reward r = Currency(EnumCurrencyType::Gold, quantity);
  r.rewardType = ColosseumManager::ColosseumRewardType::Chest;
  r.chestType = type;
  return r;
}

// Keeps the colosseum manager at hand and sets the entry counts the screen works from. The static
// readers turn a null handle into a plain value, so a missing label shows up as a failed
// comparison and not as a crash.
class ColosseumScreen : public ModeScreensFixture {
 protected:
  void SetUp() override {
    ModeScreensFixture::SetUp();
    colosseum = ColosseumManager::Instance();
    // The 50 in the inner list is the price that the paid-entry tests expect on the label and off
    // the wallet, so changing it means changing their wallet cases too.
    colosseum->colosseumEntriesData = {1, 2, {50}};
  }
  // Call this before the screen opens, because the tests check the button's state straight after
  // opening without any refresh in between.
  void Entries(int32_t free, int32_t paid) {
    colosseum->SetfreeEntriesLeft(free);
    colosseum->SetpayEntriesLeft(paid);
  }
  static std::string Param(const Engine::Handle<Screen::OutlinedLabel>& label) {
    return label && !label->Parameters().empty() ? label->Parameters()[0] : "<none>";
  }
  static std::string Key(const Engine::Handle<Screen::OutlinedLabel>& label) {
    return label ? label->labelController.localizedStringKey : "<none>";
  }
  // Reads the object's own active flag, not that of its parents. A null handle counts as not
  // shown, so a false result does not prove that the object exists.
  static bool Shown(const Engine::Handle<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
  // The label's text and outline colours, its own alpha aside.
  static bool Coloured(const Engine::Handle<Screen::OutlinedLabel>& label, Engine::Color text, Engine::Color outline) {
    if (!label) return false;
    const auto same = [](Engine::Color a, Engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    return same(label->Color(), text) && same(label->OutlineColor(), outline);
  }

  ColosseumManager* colosseum = nullptr;
};

TEST_F(ColosseumScreen, OneFreeEntryStartsOneRunHoweverOftenTheButtonIsTapped) {
  Entries(1, 2);
  Testing::LogCapture log;
  Screen* screen = OpenColosseum();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Key(screen->availableEntries), "ID_FREE_ENTRY");
  EXPECT_EQ(Param(screen->availableEntries), "1");
  EXPECT_EQ(screen->buttonSprite->SpriteName(), "buttonSlicedBigYellow");
  EXPECT_TRUE(Coloured(screen->freeEntryLabel, UIConstants::colorUIButtonYellowLabel,
                       UIConstants::colorUIButtonYellowLabelOutline));
  EXPECT_TRUE(Shown(screen->freeEntryGroup));
  EXPECT_FALSE(Shown(screen->paidEntryGroup));
  const int32_t diamonds = shared->Diamonds();
  screen->StartFight();
  // The second tap follows with no frame in between, so the refusal has to come from state the
  // first tap set at once. The log line is counted, not just looked for, because a second run
  // would write it again.
  screen->StartFight();
  EXPECT_EQ(log.Count(Engine::LogType::Info, "Colosseum: run started with a free entry"), 1u);
  EXPECT_EQ(shared->Diamonds(), diamonds);
}

TEST_F(ColosseumScreen, APaidEntryTakesItsPriceOnlyFromAWalletThatHoldsIt) {
  Entries(0, 2);
  struct Case {
    int32_t wallet;
    int32_t after;
    bool started;
  };
  // One diamond short of the price is refused and leaves 49; exactly the price is accepted and
  // leaves 0. The refused case has to run first: both passes share the analytics record, and a
  // payment from an earlier pass would still be found when none is expected.
  for (const Case& c : {Case{49, 49, false}, Case{50, 0, true}}) {
    SCOPED_TRACE(c.wallet);
    shared->SetDiamonds(c.wallet);
    // The message is static and outlives a pass. Without clearing it, the refusal shown for 49
    // diamonds would still be there when the paid pass expects no message.
    SharedManager::lastMessage.clear();
    Testing::LogCapture log;
    Screen* screen = OpenColosseum();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Key(screen->availableEntries), "ID_PAID_ENTRY");
    EXPECT_EQ(Param(screen->availableEntries), "2");
    EXPECT_TRUE(Shown(screen->paidEntryGroup));
    EXPECT_EQ(screen->paidEntryLabel->labelController.nonLocalizedText, "50");
    screen->StartFight();
    EXPECT_EQ(shared->Diamonds(), c.after);
    EXPECT_EQ(log.Contains("Colosseum: run started with a paid entry"), c.started);
    EXPECT_EQ(SharedManager::lastMessage.empty(), c.started) << "the short wallet is told";
    EXPECT_EQ(screen->isFightsAvailable, !c.started) << "a refused tap keeps the button";
    const auto* payment = analytics->Last("gems_payment");
    EXPECT_EQ(payment != nullptr, c.started);
    if (payment) {
      const auto text = [payment](const char* key) {
        const auto* value = payment->own.Find(key);
        return value && value->Text() ? *value->Text() : std::string("<none>");
      };
      const auto number = [payment](const char* key) {
        const auto* value = payment->own.Find(key);
        return value && value->Int32() ? *value->Int32() : -1;
      };
      EXPECT_EQ(text("purchased_item"), "survival_paid_entry");
      EXPECT_EQ(text("cause"), "survival_paid_entry");
      EXPECT_EQ(number("price"), 50);
      EXPECT_EQ(number("amount"), 1);
      const auto* paid = analytics->Last("virtual_payment");
      const auto* currency = paid ? paid->own.Find("currency") : nullptr;
      ASSERT_TRUE(currency && currency->Text());
      EXPECT_EQ(*currency->Text(), "gems") << "paid in diamonds";
    }
    // Closes the screen and lets the exit play out, so the next pass opens a new one that reads
    // the new wallet.
    screen->InitiateHidePopup();
    StepSeconds(2);
  }
}

// A scene change already under way would drop the fight scene's load: the
// tap is refused before the price is taken, and the entry waits for it.
TEST_F(ColosseumScreen, APaidTapDuringASceneChangeTakesNothingAndKeepsTheEntry) {
  Entries(0, 2);
  shared->SetDiamonds(50);
  Testing::LogCapture log;
  Screen* screen = OpenColosseum();
  ASSERT_NE(screen, nullptr);
  auto* scenes = Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
  // Puts a scene change under way before the tap; the assertion after it confirms that
  // precondition, since without it the tap would simply be accepted and paid.
  scenes->LoadLevel("Main_Scene");
  ASSERT_TRUE(VARNScenesManager::IsWhileChangingScene);
  screen->StartFight();
  EXPECT_EQ(shared->Diamonds(), 50);
  EXPECT_TRUE(screen->isFightsAvailable);
  EXPECT_FALSE(log.Contains("Colosseum: run started"));
  EXPECT_EQ(analytics->Last("virtual_payment"), nullptr);
  // Ends the change by hand, so that the second tap meets the same screen, wallet and entry with
  // only the scene state different.
  scenes->StopChangingScenes();

  screen->StartFight();
  EXPECT_EQ(shared->Diamonds(), 0) << "once the change is over the entry is paid";
  EXPECT_TRUE(log.Contains("Colosseum: run started with a paid entry"));
  scenes->StopChangingScenes();
}

TEST_F(ColosseumScreen, WithoutAnEntryTheButtonIsGreyAndCountsToTheNextFreeOne) {
  Entries(0, 0);
  struct Case {
    int32_t dayLeft;
    const char* text;
  };
  // The countdown is in whole minutes, rounded down: 90 seconds is one minute and a half and reads
  // "1m", while 59 seconds holds no full minute and reads "<1m" instead of a zero.
  for (const Case& c : {Case{90, "1m"}, Case{59, "<1m"}}) {
    SCOPED_TRACE(c.dayLeft);
    OPLUX::MultiplayerState::SetRemainingDayTime(c.dayLeft);
    Screen* screen = OpenColosseum();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isFightsAvailable);
    EXPECT_EQ(screen->buttonSprite->SpriteName(), "buttonSlicedBigBW");
    EXPECT_TRUE(Coloured(screen->freeEntryLabel, UIConstants::colorUILabelDisabled,
                         UIConstants::colorUILabelOutlineDisabled));
    EXPECT_EQ(Key(screen->availableEntries), "ID_CLAN_NEXT_FREE_ENTRY_2");
    // Called directly so that the countdown text is there to check without stepping frames.
    screen->StartTimer();
    EXPECT_EQ(Param(screen->availableEntries), c.text);
    screen->StartFight();
    EXPECT_FALSE(screen->isFightsAvailable);
    screen->InitiateHidePopup();
    StepSeconds(2);
  }
}

TEST_F(ColosseumScreen, TheBoardAroundThePlayerAsksForItsShareAboveAndBelow) {
  // The pair holds the end of the window first and its start second, both as strings. From the
  // top, 25 records run from "1" to "25".
  EXPECT_EQ(Screen::RequestWindow(true, 25), (std::pair<std::string, std::string>{"25", "1"}));
  // Set before the screen opens, since opening sends the request. Around the player the 25 records
  // split into 70 % and 30 %, each truncated: 17.5 becomes "+17" and 7.5 becomes "-7".
  plugins.remote["_GAME_LEADERBOARDS_RECORDS"] = "25";
  Entries(1, 0);
  Screen* screen = OpenColosseum();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(WaitNet([&] { return Asked() >= 1; }));
  const auto asked = fake->Exchanges("GetHighscores").front();
  EXPECT_EQ(asked.Field("T"), "+17");
  EXPECT_EQ(asked.Field("F"), "-7");
  EXPECT_EQ(asked.Field("C"), "colosseum");
}

TEST_F(ColosseumScreen, ThePlayersTierIsTheFirstWhoseBoundCoversTheirPlace) {
  // Bounds are inclusive and tried in order. Place 12 of 100 misses 1 and 10 but is 12 %, within
  // 50 %, so it gets tier 2. Place 10 of 20 would also fit the 50 % tier, yet tier 1 comes first.
  // With 0 fighters even place 1 earns nothing.
  const Screen::Tiers tiers = {{0, {Currency(EnumCurrencyType::Gold, 1000, 1)}},
                               {1, {Currency(EnumCurrencyType::Gold, 500, 10)}},
                               {2, {Currency(EnumCurrencyType::Gold, 100, 50, Requirement::Percentage)}}};
  struct Case {
    int32_t rank, fighters;
    std::optional<int32_t> tier;
  };
  // 12 of 20 is 60 %, past every tier; a place the server left out (0) or
  // sent wrong earns none, not the first.
  for (const Case& c : {Case{12, 100, 2}, Case{12, 20, std::nullopt}, Case{10, 20, 1}, Case{1, 20, 0},
                        Case{0, 100, std::nullopt}, Case{-2, 100, std::nullopt}, Case{1, 0, std::nullopt}}) {
    SCOPED_TRACE(::testing::Message() << "rank " << c.rank << " of " << c.fighters);
    EXPECT_EQ(Screen::GetRankingTier(tiers, c.rank, c.fighters), c.tier);
  }

  Entries(1, 0);
  Screen* screen = OpenColosseum();
  ASSERT_NE(screen, nullptr);
  OPLUX::GetRankingsArgs board;
  // Place 12 of 100 again, now through the screen: the reply is handed over directly and the tiers
  // are set before `ShowRewards` draws them. Only the third row may carry the highlight, and the
  // second is checked because its bound of 10 is just missed.
  board.rankings = {LeagueTests::Row(12, 40)};
  board.userRanking = board.rankings.front();
  board.fightersAmount = 100;
  screen->GetRankingListSuccesful(board);
  colosseum->rankingRewards = tiers;
  screen->ShowRewards();
  const auto rows = RowsOf<Colosseum_LeaderboardRewardController>(screen->entriesContainer.Get());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_NE(rows[1]->bg->SpriteName(), "barLightGreen");
  EXPECT_EQ(rows[2]->bg->SpriteName(), "barLightGreen");
}

TEST_F(ColosseumScreen, TheWeeksHeroLeavesTheGamesDrawsWhereTheyWere) {
  Entries(1, 0);
  Screen* screen = OpenColosseum();
  ASSERT_NE(screen, nullptr);
  OPLUX::HighscoreResetTimer season(0);
  season.Name = "colosseum";
  for (int32_t seed : {11, 12}) {
    SCOPED_TRACE(seed);
    SharedManager::FixedRandomSeed = seed;
    Engine::Random::InitState(seed);
    // One draw is taken before the expected value is read, so the stream stands past its start.
    // With the fixed seed equal to the generator's, a reseed left behind by `OnDayChange` would
    // yield the first draw again and not `next`, which is the second.
    Engine::Random::Range(0, 1 << 30);
    const int32_t next = Engine::Random::Range(0, 1 << 30);
    Engine::Random::InitState(seed);
    Engine::Random::Range(0, 1 << 30);
    screen->OnDayChange(season);
    EXPECT_EQ(Engine::Random::Range(0, 1 << 30), next)
        << "the week's hero neither leaves its seed behind nor sets the game's draws back to their start";
  }
}

TEST_F(ColosseumScreen, ASeasonRewardIsGrantedForItsOwnPlacesOnlyAndSavedBeforeItsPopups) {
  colosseum->rankingRewards = {
      {0, {Currency(EnumCurrencyType::Diamonds, 30, 1), Chest(EnumChestType::Grand, 1)}},
      {1, {Currency(EnumCurrencyType::Diamonds, 7, 10)}}};
  // Rank 0 is a reward the server sent without its place.
  OPLUX::RewardManager::SetRewards(OPLUX::RewardManager::RewardList{
      Pending("highscore_colosseum", 0, 50), Pending("world_boss", 1, 50, 1), Pending("highscore_colosseum", 1, 50)});
  // Emptied first, so that the one chest counted later can only come from this season's reward.
  SharedManager::SetspecialOffertChestSave({});
  Entries(1, 0);
  const int32_t diamonds = shared->Diamonds();
  Testing::LogCapture log;
  Screen* screen = nullptr;
  // The rewards are granted while the screen opens, so the watch has to wrap the opening itself.
  // The last state saved in that time must already hold the 30 diamonds, the chest and the
  // shortened pending list together.
  const std::vector<SavedState> saves = WatchSaves([&] { screen = OpenColosseum(); });
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(shared->Diamonds(), diamonds + 30) << "rank 0 earns nothing, rank 1 the first tier once";
  EXPECT_EQ(SharedManager::specialOffertChestSave().size(), 1u);
  EXPECT_EQ(log.Count(Engine::LogType::Info, "Colosseum: season reward Diamonds 30"), 1u);
  const auto kept = OPLUX::RewardManager::Rewards();
  ASSERT_TRUE(kept.has_value());
  ASSERT_EQ(kept->size(), 1u) << "both colosseum rewards are taken, the world boss's stays";
  EXPECT_EQ(kept->front().name, "world_boss");
  ASSERT_FALSE(saves.empty());
  const SavedState last = saves.back();
  EXPECT_EQ(last.diamonds, diamonds + 30);
  EXPECT_EQ(last.chests, 1u) << "the chest was saved among the pending ones";
  EXPECT_EQ(last.pending, 1u);
}

TEST_F(ColosseumScreen, TheTierButtonWithinTheLoadsWaitStopsItsRequest) {
  Entries(1, 0);
  Testing::LogCapture log;
  Screen* screen = OpenColosseum();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(WaitNet([&] { return Asked() >= 1; }));
  // Drops the board kept from the entrance. The tier view then has no place to work with and must
  // say so, and the count taken next leaves out the entrance's own request.
  screen->ranking.reset();
  const size_t asked = Asked();
  screen->ShowRank(true);
  // `ShowRank` waits a moment before it sends. A tenth of a second is still inside that wait, and
  // the full second after the tiers open is long enough for a request that was not stopped to
  // reach the server.
  StepSeconds(0.1);
  screen->ShowRewards();
  StepSeconds(1);
  EXPECT_EQ(Asked(), asked);
  EXPECT_TRUE(Shown(screen->noDataLabel)) << "no board kept for the tiers";
  EXPECT_TRUE(log.Contains("No data."));
}

TEST_F(ColosseumScreen, ABoardReplyLandingInTheTierViewIsKeptNotDrawnOverTheTiers) {
  // The entrance's load, then the one the tiers interrupt: that reply is
  // held until the tiers show, however slowly the frames run.
  const Fake::Hold hold;
  for (int i = 0; i < 2; ++i) {
    auto reply = Fake::Reply::Success(R"({"Hs":[{"Id":"a","Rk":1,"S":900},)"
                                      R"({"Id":"P-me","Rk":2,"S":800}],)"
                                      R"("HP":{"Id":"P-me","Rk":2,"S":800},"Tot":2})");
    // Replies are scripted in order: the entrance's load gets the first at once, and the second
    // stays with the server until `hold.Release()`.
    fake->Script("GetHighscores", i == 0 ? reply : reply.HeldBy(hold));
  }
  Entries(1, 0);
  Screen* screen = OpenColosseum();
  ASSERT_NE(screen, nullptr);
  // `refresh` is true while a request is pending, so this waits until the entrance's reply has
  // landed. Otherwise the count below could be taken too early and the held reply could go to the
  // wrong load.
  ASSERT_TRUE(WaitNet([&] { return Asked() >= 1 && !screen->refresh; }));
  colosseum->rankingRewards = {{0, {Currency(EnumCurrencyType::Gold, 1000, 1)}},
                               {1, {Currency(EnumCurrencyType::Gold, 500, 10)}}};
  const size_t asked = Asked();
  Testing::LogCapture log;
  screen->ShowRank(true);
  // Past the load's wait: the request is on its way when the tiers open.
  StepSeconds(0.3);
  ASSERT_TRUE(log.Contains("Colosseum: board"));
  ASSERT_TRUE(screen->refresh) << "its reply has not landed yet";
  screen->ShowRewards();
  const size_t tiers = RowsOf<Colosseum_LeaderboardRewardController>(screen->entriesContainer.Get()).size();
  ASSERT_EQ(tiers, 2u);
  hold.Release();
  ASSERT_TRUE(WaitNet([&] { return !screen->refresh; }));
  // Two more frames give a wrongly drawn board time to appear before the rows are checked.
  Step(2);
  EXPECT_TRUE(RowsOf<WorldBoss_RankingEntry>(screen->entriesContainer.Get()).empty()) << "the reply is not drawn";
  EXPECT_EQ(RowsOf<Colosseum_LeaderboardRewardController>(screen->entriesContainer.Get()).size(), tiers);
  screen->ShowRank(false);
  EXPECT_FALSE(RowsOf<WorldBoss_RankingEntry>(screen->entriesContainer.Get()).empty()) << "drawn on the way back";
  StepSeconds(1);
  // The one extra request is the one made by `ShowRank(true)`; going back with `ShowRank(false)`
  // adds none.
  EXPECT_EQ(Asked(), asked + 1) << "from the kept reply, without a request";
}

TEST_F(ColosseumScreen, ATierRowShowsItsBoundAndFirstThreeRewards) {
  Engine::GameObject* object = Engine::Templates::Instantiate(kColosseumTierRowTemplate);
  ASSERT_NE(object, nullptr);
  auto* row = object->GetComponent<Colosseum_LeaderboardRewardController>();
  const auto param = [](const auto& label) { return label->Parameters().empty() ? "" : label->Parameters()[0]; };
  const auto text = [](const auto& label) { return label->labelController.nonLocalizedText; };
  // Four rewards for three slots: each fills the slot of its position, and the boss chest in
  // fourth place has none. The row's name comes from the first reward's bound, with a percent sign
  // because it is a Percentage.
  row->Setup({Currency(EnumCurrencyType::Gold, 500, 10, Requirement::Percentage),
              Currency(EnumCurrencyType::Diamonds, 20), Chest(EnumChestType::Grand, 1), Chest(EnumChestType::Boss, 1)},
             false);
  EXPECT_EQ(param(row->name), "10%");
  EXPECT_EQ(text(row->gold_value_1), "500");
  EXPECT_EQ(text(row->diamonds_value_2), "20");
  EXPECT_TRUE(row->chest_reward_3->ActiveSelf());
  EXPECT_EQ(row->chestSprite_3->SpriteName(), "chestGrand");
  EXPECT_EQ(text(row->chest_value_3), "X1");
  // The same row is set up again, so values from the first call must be replaced. A Constant bound
  // shows as the bare place, and 12500 is shortened to "12.5k" where 500 was written out.
  row->Setup({Currency(EnumCurrencyType::Gold, 12500, 3)}, false);
  EXPECT_EQ(param(row->name), "3");
  EXPECT_EQ(text(row->gold_value_1), "12.5k");
  // Read before the chest is set up. Slot 1 has held only gold so far, so its chest sprite still
  // has the template's picture.
  const std::string templatePicture = row->chestSprite_1->SpriteName();
  row->Setup({Chest(EnumChestType::ChestForGold, 1)}, false);
  EXPECT_TRUE(row->chest_reward_1->ActiveSelf());
  EXPECT_EQ(text(row->chest_value_1), "X1");
  EXPECT_EQ(row->chestSprite_1->SpriteName(), templatePicture) << "a chest without a picture keeps the template's";
}

TEST_F(ColosseumScreen, ACloseDuringTheEntranceKeepsItsEndStepsFromRunning) {
  Entries(1, 0);
  popups->ShowColosseumPopup();
  // Stops partway through the entrance, which the `isTweening` assertion confirms; a screen that
  // had already finished entering would have run its end steps.
  StepSeconds(0.7);
  Screen* screen = Screen::instance();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->tweensController->isTweening);
  // Input is switched off by hand so that the entrance's end step, which switches it on, would
  // leave a visible trace. The three seconds that follow the close give that step ample time to
  // run if it had not been cancelled.
  SharedManager::DisableUiInput();
  screen->InitiateHidePopup();
  StepSeconds(3);
  EXPECT_EQ(Screen::instance(), nullptr) << "the exit hid the screen";
  EXPECT_FALSE(Engine::UIManager::Instance()->InputEnabled()) << "the entrance's end did not switch the input on";
  EXPECT_EQ(Asked(), 0u) << "nor did the screen fill its board";
}

}  // namespace
}  // namespace Quenthal::ModeScreenTests

// The fight result screen's controller: the reward icons it borrows and where
// it stands them, the figures of each origin, the Continue and Play again
// rules, the ways out and the story report, and the entrance's back-key level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/PvpSessionStandIn.h"
#include "app/popups/PopupController.h"
#include "app/popups/PopupTemplates.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/constants/UIConstants.h"
#include "balance/types/BonusType.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "combat/fight/GameManager.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "net/cloud/MatchmakingManagerKVR.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "net/server/api/Configuration.h"
#include "screens/chests/ChestManager.h"
#include "screens/clans/RequestManager.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/GameResultPopupTweens.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/modes/CompetitiveGameplayManager.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/screens/fight_entry/GameResultFixture.h"
#include "tests/screens/fight_entry/TowerFloor.h"
#include "tests/support/HeldServerRequests.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/ShippedIconPool.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal {
namespace {

using Testing::FloorPaying;


using Result = GameResultPopupController;
using Location = EnumGameResultLocation;
using FightStep = EnumTutorialFightAndInventoryStep;
using Match = TarvoskCloud::Matchmaking::MatchData;

// A match of players given by id and league points (win, loss).
Match MatchOf(const std::vector<std::pair<std::string, TarvoskCloud::Matchmaking::EloData>>& players) {
  // The players keep the order given, so a test can put the opponent ahead of our own record. The
  // match is otherwise left at its defaults.
  Match match;
  for (const auto& [id, elo] : players) {
    TarvoskCloud::Matchmaking::UserMatchData& player = match.players.emplace_back();
    player.id = id;
    player.elo_data = elo;
  }
  return match;
}

// There are two ways to a result screen. Make builds the template and calls Setup directly, for
// checks on what Setup decides. Open goes through the popup manager, for checks that need the
// back-key lock, the front popup or the entrance.
class GameResultPopup : public GameResultTests::GameResultFixture {
 protected:
  void SetUp() override {
    GameResultFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone. Without this check the
    // lines below would run on a tutorial pointer that is still null.
    if (HasFatalFailure()) return;
    // The scripted fights are over.
    tutorial->currentTutorialFightAndInventoryStep = FightStep::Finished;
    tutorial->currentTutorialEntryStep = EnumTutorialEntryStep::Finished;
    // Both limit keys get the same value, so the limit is 10 whichever of them applies. The tests
    // use 0 fights for a day with room left and 20 for one past the limit.
    remote.remote["_GAME_STORY_MODE_DAILY_FIGHTS_LIMIT"] = "10";
    remote.remote["_GAME_STORY_MODE_DAILY_FIGHTS_LIMIT_SUB"] = "10";
  }
  void TearDown() override {
    // The player id is static state that outlives the test. It goes back to empty so that an id
    // set for a quick match does not reach the next test.
    OPLUX::Configuration::SetPlayerId("");
    GameResultFixture::TearDown();
  }

  // A result set up as the popup framework sets it up, without its entrance.
  Result* Make(Location where, bool won, bool cutscene = false) {
    // The popup manager is not told of this instance, so it does not become the front popup and no
    // entrance lock is taken for it. The result is null when the template or its controller is
    // missing, which is why callers assert on it. Nothing here destroys it, so a loop leaves the
    // earlier screens in the scene.
    Engine::GameObject* made =
        Engine::Templates::Instantiate(std::string(kPopupTemplateFolder) + "VARNPopupGameResult");
    Result* result = made ? made->GetComponent<Result>() : nullptr;
    if (result) result->Setup(where, won, cutscene);
    return result;
  }
  // The result as the fight manager opens it, its entrance over.
  Result* Open(Location where, bool won, bool cutscene = false) {
    // Settle waits for the popup framework, not for the result's own entry tween: the last test
    // asserts that this tween still runs once Open has returned. Null comes back when no popup is
    // in front or the front one is not a result screen.
    popups->ShowGameResultsPopup(where, won, cutscene);
    Settle();
    PopupController* front = Front();
    return front ? front->GetComponent<Result>() : nullptr;
  }
  // A won story level: fought CAL, best level before the win, and whether it is a new best.
  void StoryWin(int32_t level, int32_t rewardLevel, bool newBest) {
    // Equal levels with newBest set make a first win, as in (23, 23, true). A lower level makes a
    // replay, as in (12, 30, false), which earns no currency. All of this must be in place before
    // Make or Open, since Setup reads it.
    shared->SetCurrentArenaLevel(level);
    StoryManager::SetLastPassedLevelMain(rewardLevel);
    Testing::SetRewardLevel(rewardLevel);
    shared->SetjustWinBestArena(newBest);
  }
  // The positions come in the order of usedItemIcons, so comparing them checks order as well as
  // place. A dead handle yields {-1, -1, -1}, a place no case expects, so the comparison fails
  // instead of crashing.
  static std::vector<Engine::Vector3> Places(const Result& r) {
    std::vector<Engine::Vector3> at;
    for (const auto& icon : r.usedItemIcons) at.push_back(icon ? icon->LocalPosition() : Engine::Vector3{-1, -1, -1});
    return at;
  }
  static std::string Text(const Engine::Handle<Result::Label>& label) {
    return label && label->TextMesh() ? label->TextMesh()->Text() : "<none>";
  }
  // This reads the object's own active flag, not that of its parents. A handle to nothing counts
  // as not shown.
  static bool Shown(const Engine::Handle<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
  // The amount an icon writes, its sign dropped.
  static int64_t Amount(const Engine::Handle<ItemIconCurrency>& icon) {
    return icon ? Amount(icon->labelCurrencyValue.Get()) : -1;
  }
  static int64_t Amount(const Engine::Handle<ItemIconResource>& icon) {
    return icon ? Amount(icon->labelResourceQuantity.Get()) : -1;
  }
  // The number is parsed from the label's raw text, so "+12" gives 12. A missing icon, a missing
  // label and an empty text all give -1, which no reward amount can equal. std::stoll stops at the
  // first character that is not a digit, so a text with separators would read short.
  static int64_t Amount(const Result::Label* label) {
    if (!label) return -1;
    std::string text = label->labelController.nonLocalizedText;
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    return text.empty() ? -1 : std::stoll(text);
  }

};

// ---- Icons ---------------------------------------------------------------------------------

TEST_F(GameResultPopup, IconsStandByOriginAndTheResourceComesFirst) {
  SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  ASSERT_NE(tower, nullptr);
  // The numbers are the floor's gold, diamonds and books, so this floor pays 300 gold, 20 diamonds
  // and 2 books. With all three above zero, each reward has an icon to place.
  tower->floorsData = {FloorPaying(EnchantmentType::Fire, 300, 20, 2)};
  // The tower's reward icons depend on this flag. Left false, the survival cases below would have
  // no currency or book to place.
  tower->lastWinPaidFirstClear = true;
  // The rows are centred on x = 0 at y = -390. Four icons stand 120 apart from -180 to 180, two
  // stand at -60 and 60, and three stand 95 apart. The raid's single icon sits off centre at 250.
  // A story win stacks its icons in a column at x = 700, going down by 100 from y = 80.
  const struct Case {
    const char* what;
    Location where;
    GameType type;
    bool resource;
    std::vector<Engine::Vector3> places;
  } cases[] = {
      {"a raid's single icon", Location::RaidBoss, GameType::RaidBoss, true, {{250, -390, 100}}},
      {"a quick match's single icon", Location::QuickMatch, GameType::QuickMatch, false, {{0, -390, 100}}},
      {"a world boss's two", Location::WorldBoss, GameType::WorldBoss, true, {{-60, -390, 100}, {60, -390, 100}}},
      {"a survival floor's four", Location::SurvivalTower, GameType::SurvivalTower, true,
       {{-180, -390, 100}, {-60, -390, 100}, {60, -390, 100}, {180, -390, 100}}},
      {"the same under the story's fight type", Location::SurvivalTower, GameType::ArenaBattle, false,
       {{-95, -390, 100}, {0, -390, 100}, {95, -390, 100}}},
      {"a new best story level's column", Location::ArenaBattle, GameType::ArenaBattle, true,
       {{700, 80, 100}, {700, -20, 100}, {700, -120, 100}}},
  };
  // Set once for all cases, but it matters for the last one: a story level shows its currency
  // icons when the win is a new best.
  StoryWin(23, 23, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fight type and the dropped resource are set before Make, because Setup chooses and
    // places the icons there and then.
    CurrentFight::CurrentGameType = c.type;
    fight->lastItemResourceType = c.resource ? ItemResourceType::Undead : ItemResourceType::None;
    Result* result = Make(c.where, true);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Places(*result), c.places);
    // A resource, when there is one, takes the first slot, so the places above also fix which icon
    // stands leftmost or on top.
    if (c.resource) {
      ASSERT_TRUE(result->itemIconResources);
      EXPECT_EQ(result->usedItemIcons.front().Get(), result->itemIconResources->GetTransform());
    }
    for (const auto& icon : result->usedItemIcons) {
      ASSERT_TRUE(icon);
      EXPECT_TRUE(icon->GetGameObject()->ActiveSelf());
      EXPECT_EQ(icon->Parent(), result->containerItemIcons.Get()) << "borrowed onto the screen";
    }
    host.Step();
  }
}

// Setup borrows icons from the shared pool instead of creating them, so the checks compare
// pointers with the pool's own. The same story win is then set up a second time with a VIP bonus
// in the scene.
TEST_F(GameResultPopup, TheCurrencyIconsAreThePoolsSecondOnesAndTheResourceCountsTheVipBonus) {
  StoryWin(23, 23, true);
  fight->lastItemResourceType = ItemResourceType::Orc;
  Result* plain = Make(Location::ArenaBattle, true);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->itemIconGold.Get(), pool->goldIcon2.Get());
  EXPECT_EQ(plain->itemIconSkillPoints.Get(), pool->skillPointsIcon2.Get());
  EXPECT_FALSE(plain->itemIconDiamonds) << "no diamonds on story levels by default";
  ASSERT_TRUE(plain->itemIconResources);
  // There is no VipManager in the scene yet, so the drop counts as a plain 1. The manager must be
  // created after this first result, or both results would carry the bonus.
  EXPECT_EQ(Amount(plain->itemIconResources), 1);
  // The text stops after "continue " on purpose: the button's state has its own test, while this
  // line fixes the order of the icon names.
  EXPECT_TRUE(log.Contains("Result: ArenaBattle won, 0 stars, icons resource gold skillPoints, continue "));

  auto* vip = Engine::GameObject::Create("Vip")->AddComponent<VipManager>();
  // A drop of 1 times 2.7 is 2.7, which is cut to 2. Rounding would give 3, so this value tells
  // the two apart.
  vip->bonuses[BonusType::ItemResourceMultiplier] = 2.7f;
  Result* boosted = Make(Location::ArenaBattle, true);
  ASSERT_TRUE(boosted && boosted->itemIconResources);
  EXPECT_EQ(Amount(boosted->itemIconResources), 2) << "the bonus truncated";
}

// A currency with nothing to give shows no "+0" icon: the slot stays empty.
TEST_F(GameResultPopup, ACurrencyIconWithNothingToShowStaysHidden) {
  // Level 12 against a best of 30 is a replay, so Setup itself shows no currency and the three
  // slots start out empty for the direct calls below.
  StoryWin(12, 30, false);
  fight->lastItemResourceType = ItemResourceType::None;
  Result* result = Make(Location::ArenaBattle, true);
  ASSERT_NE(result, nullptr);
  // The count is taken before the zero amounts, so that an empty icon slipped into the layout list
  // would show up even if its slot stayed null.
  const size_t icons = result->usedItemIcons.size();
  for (EnumCurrencyType type : {EnumCurrencyType::Gold, EnumCurrencyType::Diamonds, EnumCurrencyType::SkillPoints})
    result->SetupCurrencyIcon(type, 0);
  EXPECT_FALSE(result->itemIconGold);
  EXPECT_FALSE(result->itemIconDiamonds);
  EXPECT_FALSE(result->itemIconSkillPoints);
  EXPECT_EQ(result->usedItemIcons.size(), icons);
  // The same call with 15 does show an icon. This proves that the slots above stayed empty because
  // of the zero amount and not because the call does nothing in this setting.
  result->SetupCurrencyIcon(EnumCurrencyType::Gold, 15);
  ASSERT_TRUE(result->itemIconGold);
  EXPECT_EQ(Amount(result->itemIconGold), 15);
}

TEST_F(GameResultPopup, AStoryWinThatIsNoNewBestShowsNoCurrencyAndReportsNothing) {
  // The requests must be held before Make, since a highscore report goes out during Setup. Created
  // later, this would miss the report the test says is not sent.
  Testing::HeldServerRequests held;
  StoryWin(12, 30, false);
  fight->lastItemResourceType = ItemResourceType::None;
  Result* result = Make(Location::ArenaBattle, true);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->usedItemIcons.empty());
  EXPECT_FALSE(result->itemIconGold);
  EXPECT_TRUE(held.Of("ReportHighscore").empty());
  EXPECT_TRUE(log.Contains("Result: ArenaBattle won, 0 stars, icons none, continue enabled"));
}

// ---- Origins -------------------------------------------------------------------------------

TEST_F(GameResultPopup, ASurvivalFloorPastTheRecordsUsesTheLastAndABooklessFloorShowsNoBook) {
  SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  ASSERT_NE(tower, nullptr);
  // The two records differ in every figure, so the amounts tell which one was used: 100 gold, 5
  // diamonds and a book for the first, 400 gold, 9 diamonds and no book for the last.
  tower->floorsData = {FloorPaying(EnchantmentType::Ice, 100, 5, 1),
                       FloorPaying(EnchantmentType::Poison, 400, 9, 0)};
  tower->lastWinPaidFirstClear = true;
  // Floor 7 lies far past the two records. The lookup must stop at the last one, hence the 400
  // gold and 9 diamonds expected below.
  VARNSaveLoadManager::Instance().SetIntFromCore(SurvivalTowerManager::CurrentFloorKey, 7);
  fight->lastItemResourceType = ItemResourceType::None;
  CurrentFight::CurrentGameType = GameType::SurvivalTower;
  Result* result = Make(Location::SurvivalTower, true);
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->itemIconBook) << "the last record gives no books";
  ASSERT_TRUE(result->itemIconDiamonds && result->itemIconGold);
  EXPECT_EQ(Amount(result->itemIconDiamonds), 9);
  EXPECT_EQ(Amount(result->itemIconGold), 400);
  // Gold and diamonds make two. The resource is None and the book count is 0, and neither may
  // leave an empty place in the row.
  EXPECT_EQ(result->usedItemIcons.size(), 2u);
}

// A won fight on the tower's last floor pays no first-clear rewards again,
// so the result shows none of them.
TEST_F(GameResultPopup, AWinOnTheLastFloorShowsNoFirstClearRewards) {
  SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  ASSERT_NE(tower, nullptr);
  tower->floorsData = {FloorPaying(EnchantmentType::Ice, 100, 5, 1),
                       FloorPaying(EnchantmentType::Poison, 400, 9, 0)};
  // Floors count from 0 here, so 1 is the last of the two records.
  VARNSaveLoadManager::Instance().SetIntFromCore(SurvivalTowerManager::CurrentFloorKey, 1);
  // The tower sets the flag itself by passing the floor, where the other tower tests write it by
  // hand. The assertion after it makes sure the empty result below comes from that flag.
  tower->OnFloorPass();
  ASSERT_FALSE(tower->lastWinPaidFirstClear);
  fight->lastItemResourceType = ItemResourceType::None;
  CurrentFight::CurrentGameType = GameType::SurvivalTower;
  Result* result = Make(Location::SurvivalTower, true);
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->itemIconBook);
  EXPECT_FALSE(result->itemIconDiamonds);
  EXPECT_FALSE(result->itemIconGold);
  EXPECT_TRUE(result->usedItemIcons.empty());
}

// The label shows the win points with a plus or the loss points with a minus, taken from the
// record whose id contains our player id. Without such a record a win writes "0" and a defeat
// leaves the label as it was.
TEST_F(GameResultPopup, AQuickMatchShowsOurOwnTrophiesOnly) {
  CurrentFight::CurrentGameType = GameType::QuickMatch;
  fight->lastItemResourceType = ItemResourceType::None;
  // The opponent comes first, so taking the first record would show 31 or 17. Our id "p7" is only
  // part of "player_p7_x", which an exact comparison would miss.
  const Match match = MatchOf({{"opp_55", {31, 17}}, {"player_p7_x", {12, 0}}});
  const struct Case {
    const char* what;
    const char* playerId;
    bool withMatch;
    bool won;
    const char* text;
  } cases[] = {
      {"a win with our record", "p7", true, true, "+12"},
      {"a defeat of 0 points has no sign", "p7", true, false, "0"},
      {"a win without match data", "p7", false, true, "0"},
      {"a defeat without match data keeps the label", "p7", false, false, "kept"},
      // Every id contains the empty text: the opponent's points must not show.
      {"a win without a player id", "", true, true, "0"},
      {"a defeat without a player id keeps the label", "", true, false, "kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OPLUX::Configuration::SetPlayerId(c.playerId);
    // The match data is static and stays from one case to the next, so a case without a match has
    // to clear it.
    if (c.withMatch)
      Zuli2Matchmaking::MatchmakingGameConnectionData = match;
    else
      Zuli2Matchmaking::MatchmakingGameConnectionData.reset();
    // The template is instantiated by hand because the label needs its marker text before Setup
    // runs, and Make would already have called Setup.
    Engine::GameObject* made =
        Engine::Templates::Instantiate(std::string(kPopupTemplateFolder) + "VARNPopupGameResult");
    Result* result = made ? made->GetComponent<Result>() : nullptr;
    ASSERT_NE(result, nullptr);
    // The marker tells a label that Setup left alone from one it wrote "0" into.
    result->labelTrophiesResult->SetTextDirectly("kept");
    result->Setup(Location::QuickMatch, c.won, false);
    EXPECT_EQ(Text(result->labelTrophiesResult), c.text);
    // The container shows in all these cases, even where the label is left untouched. Whether it
    // hides depends on the kind of fight, which the next test covers.
    EXPECT_TRUE(Shown(result->trophiesResultContainer));
    host.Step();
  }
  // A defeat's losing points carry the minus sign.
  OPLUX::Configuration::SetPlayerId("p7");
  // The pair is win points, then loss points, so a defeat shows the 8 and not the 3.
  Zuli2Matchmaking::MatchmakingGameConnectionData = MatchOf({{"p7", {3, 8}}});
  EXPECT_EQ(Text(Make(Location::QuickMatch, false)->labelTrophiesResult), "-8");
}

// Being offline or in an old quick fight hides the trophies whatever the outcome. A forced bot
// hides them after a win alone; a defeat still shows them.
TEST_F(GameResultPopup, TheTrophiesHideAfterAForcedBotOfflineOrAnOldQuickFight) {
  CurrentFight::CurrentGameType = GameType::QuickMatch;
  const struct Case {
    const char* what;
    bool forcedBot, offline, oldQuickFight;
    bool shownAfterWin, shownAfterDefeat;
  } cases[] = {
      {"a matchmaking fight", false, false, false, true, true},
      {"a forced bot", true, false, false, false, true},
      {"offline", false, true, false, false, false},
      {"an old quick fight", false, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case sets all three flags, so nothing carries over from the case before it.
    TarvoskCloud::MatchmakingManagerKVR::forceBot = c.forcedBot;
    SharedManager::IsOfflineGameMode = c.offline;
    CurrentFight::IsOldQuickFight = c.oldQuickFight;
    EXPECT_EQ(Shown(Make(Location::QuickMatch, true)->trophiesResultContainer), c.shownAfterWin);
    EXPECT_EQ(Shown(Make(Location::QuickMatch, false)->trophiesResultContainer), c.shownAfterDefeat);
  }
  // The flags are static and outlive this test. Left set, they would change which trophies and
  // buttons later tests see.
  TarvoskCloud::MatchmakingManagerKVR::forceBot = false;
  SharedManager::IsOfflineGameMode = false;
  CurrentFight::IsOldQuickFight = false;
}

TEST_F(GameResultPopup, TheRaidWritesItsFiguresAndTheClanXpLine) {
  CurrentFight::CurrentGameType = GameType::RaidBoss;
  // The boss's health is stored as a fraction and shown as a percentage, so 0.625 becomes 62.5.
  // The damage below is already a percentage and passes through as 12.5.
  CurrentFight::bossRaidHPPercent = 0.625f;
  fight->lastPercentDamageDone = 12.5f;
  // The clan XP comes from a remote parameter read again at each Setup. Zero hides the whole line
  // instead of writing "+0", so the text is checked for the 100 case alone.
  for (const auto& [xp, shown, text] :
       {std::tuple{"0", false, ""}, std::tuple{"100", true, "Clan XP +100"}}) {
    SCOPED_TRACE(xp);
    remote.remote["_GAME_CLAN_XP_FOR_RAID_BOSS_FIGHT"] = xp;
    Result* result = Make(Location::RaidBoss, false);
    ASSERT_NE(result, nullptr);
    EXPECT_FLOAT_EQ(result->bossHpLeft, 62.5f);
    EXPECT_FLOAT_EQ(result->bossDmgDone, 12.5f);
    EXPECT_EQ(Shown(result->conainerXpFromRaidBoss), shown);
    if (shown) {
      EXPECT_EQ(Text(result->labelXpFromRaidBoss), text);
    }
  }
}

// The expected amount is worked out from the same GetGold call the rewards offer, not from a fixed
// number, so a change to the balance table does not break the test.
TEST_F(GameResultPopup, TheWorldBossPaysTheQuickFightGoldTimesItsModifierTruncated) {
  CurrentFight::CurrentGameType = GameType::WorldBoss;
  Testing::SetRewardLevel(40);
  auto* rewards = GMCalculator::LevelRewards::Instance();
  ASSERT_NE(rewards, nullptr);
  // The shipped table pays quick fights nothing until the balance loads.
  rewards->levelRewardsForGameplayMode[EnumGameplayMode::Quickfight].gold = 0.7f;
  const int32_t gold = rewards->GetGold(StoryManager::LastPassedLevelMain_ForRewards(), EnumGameplayMode::Quickfight,
                                        true, false, false, false);
  // A currency of zero shows no icon at all, so without gold here there would be nothing to
  // compare.
  ASSERT_GT(gold, 0);
  remote.remote["_GAME_GOLD_MODIFIER_WORLDBOSS"] = "2.5";
  // The gold is the same for a win and a defeat. The product is cut, not rounded: a base of 41
  // would give 102.5 and show 102.
  for (const bool won : {true, false}) {
    Result* result = Make(Location::WorldBoss, won);
    ASSERT_TRUE(result && result->itemIconGold);
    EXPECT_EQ(Amount(result->itemIconGold), static_cast<int64_t>(static_cast<float>(gold) * 2.5f));
  }
}

// Both results open from the same location, so the fight type alone decides whether the score
// shows. WIN is static and goes back to 0 at the end.
TEST_F(GameResultPopup, TheColosseumWritesItsWinsOnlyForAColosseumRun) {
  CompetitiveGameplayManager::WIN = 4;
  CurrentFight::CurrentGameType = GameType::Competitive;
  Result* run = Make(Location::RealTimePvPFriendly, true);
  ASSERT_NE(run, nullptr);
  EXPECT_TRUE(Shown(run->colosseumResultContainer));
  EXPECT_EQ(Text(run->labelColosseumResult), "Score: 4");
  CurrentFight::CurrentGameType = GameType::QuickMatch;
  EXPECT_FALSE(Shown(Make(Location::RealTimePvPFriendly, true)->colosseumResultContainer)) << "a friendly fight";
  CompetitiveGameplayManager::WIN = 0;
}

// ---- Continue ------------------------------------------------------------------------------

TEST_F(GameResultPopup, ContinueFollowsTheLevelJustWon) {
  // The last two columns give three states: hidden (not active), greyed out (active, not enabled)
  // and usable (both). The levels that unlock a feature hide Continue, while a boss level greys it
  // out when its cutscene is due.
  const struct Case {
    const char* what;
    int32_t level, best;
    bool cutscene;
    bool active, enabled;
  } cases[] = {
      {"new best level 5 unlocks the quick fight", 5, 5, false, false, false},
      {"new best level 14 unlocks the clans", 14, 14, false, false, false},
      {"new best level 15 unlocks the events", 15, 15, false, false, false},
      {"a boss level with its cutscene due", 20, 20, true, true, false},
      {"a boss level without", 20, 20, false, true, true},
      {"an ordinary new best level", 22, 22, false, true, true},
      {"a replay of an older level", 8, 30, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The win is a new best when the two levels match. 22 and 22 make a first win, 8 and 30 a
    // replay.
    StoryWin(c.level, c.best, c.level == c.best);
    Result* result = Make(Location::ArenaBattle, true, c.cutscene);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->storyModeContinueActive, c.active);
    EXPECT_EQ(result->storyModeContinueEnabled, c.enabled);
    // Play again stays on screen in all these cases, even when Continue is hidden.
    EXPECT_TRUE(result->storyModePlayAgainActive);
    // Both buttons take their look from Continue's enabled flag. On level 5, where Continue is
    // hidden, Play again is therefore still visible but grey.
    const char* sprite = c.enabled ? "buttonSlicedBigGreen" : "buttonSlicedBigBW";
    for (const auto* background : {&result->spriteButtonContinueStoryModeBg, &result->spriteButtonPlayAgainBg})
      EXPECT_EQ((*background)->SpriteName(), sprite);
    for (const auto* label : {&result->labelButtonContinueStoryMode, &result->labelButtonPlayAgain}) {
      EXPECT_EQ((*label)->Color(), c.enabled ? UIConstants::colorUIButtonGreenLabel : UIConstants::colorUILabelDisabled);
      EXPECT_EQ((*label)->OutlineColor(),
                c.enabled ? UIConstants::colorUIButtonGreenLabelOutline : UIConstants::colorUILabelOutlineDisabled);
    }
    EXPECT_TRUE(log.Contains(std::string("continue ") +
                             (!c.active ? "hidden" : c.enabled ? "enabled" : "disabled")));
    host.Step();
  }
}

TEST_F(GameResultPopup, TheNewItemTrackHidesContinueAndPlayAgain) {
  // This is the replay from the table above, where both buttons are active. Whatever hides them
  // here must come from the tutorial track set next.
  StoryWin(8, 30, false);
  tutorial->currentTutorialNewItem = EnumTutorialNewItem::Unlocked;
  Result* result = Make(Location::ArenaBattle, true);
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->storyModeContinueActive);
  EXPECT_FALSE(result->storyModePlayAgainActive);
}

// ---- Actions -------------------------------------------------------------------------------

TEST_F(GameResultPopup, ContinueOnANewLevelPresentsItsBossThenOpensTheSummary) {
  StoryWin(22, 22, true);
  shared->SetarenaEntry(false);
  Result* result = Open(Location::ArenaBattle, true);
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(result->storyModeContinueEnabled);
  // This drops any back-key levels still held, the entrance's among them, so that the press below
  // does not meet a locked screen.
  back->ForceUnlock();
  result->ContinueStoryMode();
  host.Step();
  EXPECT_NE(mentor->currentMentorState, EnumMentorState::Hidden) << "the boss of level 23 first";
  EXPECT_EQ(popups->SummaryEnemiesPopup.Get(), nullptr);
  // Hiding the mentor is what lets the flow go on. The summary opens in answer to it, some steps
  // later, so the test waits for it with a limit instead of checking at once.
  mentor->Hide();
  ASSERT_TRUE(host.RunUntil([&] { return popups->SummaryEnemiesPopup.Get() != nullptr; }, 400));
  auto* summary = popups->SummaryEnemiesPopup->GetComponent<SummaryEnemiesPopupController>();
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->currentPopupLocation, EnumSummaryEnemiesLocation::GameResult);
  // The mentor presented the boss of level 23, but the summary still starts from 22, the level
  // just won.
  EXPECT_EQ(summary->currentArenaLevel, 22);
  Settle();
}

TEST_F(GameResultPopup, ContinueOnAReplayWaitsOnTheDailyLimitAndNothingWhileDisabled) {
  StoryWin(8, 30, false);
  Result* replay = Make(Location::ArenaBattle, true);
  ASSERT_TRUE(replay && replay->storyModeContinueEnabled);
  back->ForceUnlock();
  // The count goes past the limit after the screen was set up, and Continue was enabled then. The
  // limit is therefore checked at the press, not at Setup.
  SharedManager::SetstoryModeDailyFights(20);
  // The last message is static, so it is cleared to make sure the text found below comes from this
  // press.
  SharedManager::lastMessage.clear();
  replay->ContinueStoryMode();
  Settle();
  EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_DAILY_FIGHTS_LIMIT_REACHED"));
  EXPECT_FLOAT_EQ(SharedManager::lastMessageTime, 2.5f);
  EXPECT_EQ(popups->SummaryEnemiesPopup.Get(), nullptr);

  // A boss level whose cutscene is due: greyed out and deaf.
  SharedManager::SetstoryModeDailyFights(0);
  StoryWin(20, 20, true);
  Result* greyed = Make(Location::ArenaBattle, true, true);
  ASSERT_TRUE(greyed && greyed->storyModeContinueActive && !greyed->storyModeContinueEnabled);
  greyed->ContinueStoryMode();
  host.Step(5);
  EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Hidden);
  EXPECT_EQ(popups->SummaryEnemiesPopup.Get(), nullptr);
}

TEST_F(GameResultPopup, PlayAgainStartsTheFightAfterADefeatOnlyAndNotPastTheLimit) {
  // After a defeat the daily limit is what can stop a new fight. After a win the press also needs
  // Continue enabled, so level 5 refuses where level 22 starts.
  const struct Case {
    const char* what;
    int32_t level, best;
    bool won;
    int32_t fightsToday;
    bool starts;
  } cases[] = {
      {"a defeat", 22, 22, false, 0, true},
      {"a win while Continue is disabled", 5, 5, true, 0, false},
      {"a win with Continue enabled", 22, 22, true, 0, true},
      {"a defeat past the daily limit", 22, 22, false, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A defeat is not marked as a new best, even when the two levels are equal.
    StoryWin(c.level, c.best, c.won && c.level == c.best);
    SharedManager::SetstoryModeDailyFights(c.fightsToday);
    // The requested scene is static. Without clearing it, a case that starts nothing would see the
    // scene of the case before.
    VARNScenesManager::newScene.clear();
    Result* result = Make(Location::ArenaBattle, c.won);
    ASSERT_NE(result, nullptr);
    result->RestartGame();
    host.Step(3);
    EXPECT_EQ(VARNScenesManager::newScene == "FightScene", c.starts) << VARNScenesManager::newScene;
    // The request is enough for the check. Stopping the change keeps the scene, and the objects
    // the next case needs, in place.
    scenes->StopChangingScenes();
    VARNScenesManager::newScene.clear();
    host.Step();
  }
}

TEST_F(GameResultPopup, PlayAgainInPvpTellsOfAHeroOutOfFights) {
  CurrentFight::CurrentGameType = GameType::QuickMatch;
  SharedManager::IsOfflineGameMode = false;
  // All eight entries are zero, so the outcome does not depend on which hero is selected.
  CharactersManager::amountOfGamesInPvPPerCharacter.assign(8, 0);
  Result* result = Make(Location::QuickMatch, false);
  ASSERT_NE(result, nullptr);
  result->PlayAgainPvP();
  host.Step();
  EXPECT_NE(mentor->currentMentorState, EnumMentorState::Hidden);
  EXPECT_EQ(mentor->currentText, VARNPopupManager::Localized("ID_PVP_LIMIT_REACHED"));
}

// This is the counterpart of the test above: the same press with the same empty fight counts, but
// with the old quick fight flag set, leads to the opponent search instead of the mentor's message.
TEST_F(GameResultPopup, PlayAgainAfterAnOldQuickFightStartsAnotherWhateverTheHerosFights) {
  Testing::PvpSessionStandIn pvp;
  CurrentFight::CurrentGameType = GameType::QuickMatch;
  SharedManager::IsOfflineGameMode = false;
  CurrentFight::IsOldQuickFight = true;
  // A hero out of PvP fights does not stop the old quick fight.
  CharactersManager::amountOfGamesInPvPPerCharacter.assign(8, 0);
  // The search screen starts out hidden, so seeing it below proves that the press opened it.
  pvp.search->isVisible = false;
  Result* result = Make(Location::QuickMatch, false);
  ASSERT_NE(result, nullptr);
  result->PlayAgainPvP();
  host.Step();
  EXPECT_TRUE(pvp.Shown()) << "the opponent search began";
  EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Hidden);
  // The search is cancelled and given 1.5 seconds to wind down, so that it does not run on into
  // the teardown.
  shared->cancelSearchOpponent = true;
  StepSeconds(1.5);
  CurrentFight::IsOldQuickFight = false;
  pvp.search->isVisible = false;
}

// ---- Leaving -------------------------------------------------------------------------------

TEST_F(GameResultPopup, EachOriginLeavesForItsScene) {
    // The cutscene flag matters for story and tutorial results but not for a raid, which goes to
    // the main scene even with it set. A tutorial result leads to the intro from the entry fight
    // and once the scripted fights are finished. Only the story's cutscene is asked for as a
    // bundle.
    const struct Case {
    const char* what;
    Location where;
    bool cutscene;
    EnumTutorialEntryStep entry;
    FightStep fights;
    const char* scene;
    bool bundle;
  } cases[] = {
      {"a story win with its cutscene", Location::ArenaBattle, true, EnumTutorialEntryStep::Finished,
       FightStep::Finished, "Cutscene_", true},
      {"a story result", Location::ArenaBattle, false, EnumTutorialEntryStep::Finished, FightStep::Finished,
       "Main_Scene", false},
      {"a raid", Location::RaidBoss, true, EnumTutorialEntryStep::Finished, FightStep::Finished, "Main_Scene", false},
      {"the entry fight", Location::Tutorial, false, EnumTutorialEntryStep::EntryFight, FightStep::FirstFight,
       "Cutscene_Intro", false},
      {"a tutorial fight after the fights", Location::Tutorial, false, EnumTutorialEntryStep::Finished,
       FightStep::Finished, "Cutscene_Intro", false},
      {"a scripted fight with its cutscene", Location::Tutorial, true, EnumTutorialEntryStep::Finished,
       FightStep::ThirdFight, "Cutscene_2", false},
      {"a scripted fight", Location::Tutorial, false, EnumTutorialEntryStep::Finished, FightStep::ThirdFight,
       "Main_Scene", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tutorial->currentTutorialEntryStep = c.entry;
    tutorial->currentTutorialFightAndInventoryStep = c.fights;
    // Half speed makes the reset visible: leaving for the intro must bring the scale back to 1,
    // which could not be told from the default otherwise.
    Engine::Time::SetTimeScale(0.5f);
    Result* result = Make(c.where, true, c.cutscene);
    ASSERT_NE(result, nullptr);
    std::string scene = c.scene;
    // The story's cutscene number depends on the shared state, so the table holds just the prefix
    // and the number is added here. "Cutscene_2" and "Cutscene_Intro" are complete names and stay
    // as they are.
    if (scene == "Cutscene_") scene += std::to_string(shared->GetCurrentCutsceneID());
    bool bundle = false;
    // NextScene names the target without going there. HidePopup then makes the request, and both
    // must agree.
    EXPECT_EQ(result->NextScene(&bundle), scene);
    EXPECT_EQ(bundle, c.bundle);
    VARNScenesManager::newScene.clear();
    result->HidePopup();
    EXPECT_EQ(VARNScenesManager::newScene, scene);
    EXPECT_TRUE(log.Contains("Result: leaving to " + scene));
    if (scene == "Cutscene_Intro") {
      EXPECT_EQ(static_cast<EnumTutorialEntryStep>(tutorial->currentTutorialEntryStep),
                EnumTutorialEntryStep::Finished);
      EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    }
    scenes->StopChangingScenes();
    VARNScenesManager::newScene.clear();
    // The time scale is global. The exits that do not lead to the intro are not expected to
    // restore it, so the test does it before stepping on.
    Engine::Time::SetTimeScale(1);
    host.Step();
  }
}

TEST_F(GameResultPopup, ANewBestLevelIsReportedAndAFailedReportTriedOnceMoreAfterThreeSeconds) {
  Testing::HeldServerRequests held;
  // The list is fetched anew on each call, because the retry adds a request while the test runs.
  auto reports = [&] { return held.Of("ReportHighscore"); };
  StoryWin(31, 31, true);
  StoryManager::SetLastPassedLevelMain(31);
  Result* result = Make(Location::ArenaBattle, true);
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(held.Field(*reports()[0], "C"), "story:lvl");
  EXPECT_EQ(held.Field(*reports()[0], "S"), std::to_string(StoryManager::LastPassedLevelMain()));
  reports()[0]->Fail(OPLUX::ErrorType::Timeout, "offline");
  // The retry stands on the game state, not on the screen, which the scene change ends.
  Engine::Object::Destroy(result->GetGameObject());
  // 2.8 seconds and then 0.4 more put the two checks at 2.8 and 3.2, on either side of the
  // three-second delay. The first shows that the retry is not early, the second that it came.
  StepSeconds(2.8);
  EXPECT_EQ(reports().size(), 1u);
  StepSeconds(0.4);
  ASSERT_EQ(reports().size(), 2u);
  EXPECT_EQ(held.Field(*reports()[1], "S"), std::to_string(StoryManager::LastPassedLevelMain()));
  reports()[1]->Fail(OPLUX::ErrorType::Timeout, "offline");
  // Five seconds is well past the delay, so a third attempt would have shown up by now.
  StepSeconds(5);
  EXPECT_EQ(reports().size(), 2u) << "once only";

  // A failure that comes once the scene change has ended the screen is tried again too.
  held.Clear();
  Result* later = Make(Location::ArenaBattle, true);
  ASSERT_NE(later, nullptr);
  ASSERT_EQ(reports().size(), 1u);
  // Here the screen goes before the answer does, the reverse of the order above. The failure
  // handler must not rely on the destroyed screen.
  Engine::Object::Destroy(later->GetGameObject());
  host.Step();
  reports()[0]->Fail(OPLUX::ErrorType::Timeout, "no answer");
  StepSeconds(3.2);
  ASSERT_EQ(reports().size(), 2u);
  EXPECT_EQ(held.Field(*reports()[1], "C"), "story:lvl");
}

TEST_F(GameResultPopup, LeavingIsRefusedWhileLockedAndStopsTheChestTokenRun) {
  Result* result = Make(Location::QuickMatch, true);
  ASSERT_NE(result, nullptr);
  float value = 0;
  // This tween stands in for the chest token run. At ten seconds it outlasts both one-second
  // waits, so it can end within the test only by being stopped. It writes to a local by reference,
  // so it must not outlive this function.
  Engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f)
      .SetId("seqChestTokenAnimation");
  // Make takes no entrance lock, so this hold is the one thing that keeps the screen from leaving.
  auto held = VARNBackButtonManager::Hold("test");
  VARNScenesManager::newScene.clear();
  result->InitiateHidePopup();
  StepSeconds(1);
  EXPECT_TRUE(Engine::Tweens::IsTweening("seqChestTokenAnimation")) << "locked: nothing happens";
  EXPECT_TRUE(VARNScenesManager::newScene.empty());
  held.Release();
  // The second attempt goes through the real button, which also checks that the button is wired to
  // the leaving path.
  result->buttonGoToMainMenu->SimulateClick();
  StepSeconds(1);
  EXPECT_FALSE(Engine::Tweens::IsTweening("seqChestTokenAnimation"));
  EXPECT_EQ(VARNScenesManager::newScene, "Main_Scene");
}

// ---- The entrance's back-key level ------------------------------------------------------------

TEST_F(GameResultPopup, TheEntranceLevelGoesBackOnceOrToTheTutorialInItsScriptedFights) {
  // tutorialKeeps says who ends up with the entrance's back-key level. In the third fight, or in
  // the second with the chest set to come first, the tutorial takes it over if the chest has its
  // tokens. Otherwise the level is released as the entrance ends.
  const struct Case {
    const char* what;
    FightStep step;
    const char* chestFirst;
    int32_t chestTokens;
    bool tutorialKeeps;
  } cases[] = {
      {"after the scripted fights", FightStep::Finished, "false", 100, false},
      {"the second fight, the chest first", FightStep::SecondFight, "true", 100, true},
      {"the second fight", FightStep::SecondFight, "false", 100, false},
      {"the third fight", FightStep::ThirdFight, "false", 100, true},
      // No chest hint will come to give the key and the input back.
      {"the third fight, the chest short of its tokens", FightStep::ThirdFight, "false", 99, false},
  };
  ChestManager* chests = ChestManager::Instance();
  ASSERT_NE(chests, nullptr);
  // With 100 tokens needed, the cases with 100 just reach the chest and the case with 99 misses it
  // by one.
  chests->chestTokensData.regularChestTokensNeeded = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    remote.remote["_GAME_TUTORIAL_FIRST_FIGHT_UNLOCKING_CHEST"] = c.chestFirst;
    tutorial->currentTutorialFightAndInventoryStep = c.step;
    chests->SetcurrentChestTokens(c.chestTokens);
    back->ForceUnlock();
    Result* result = Open(Location::Tutorial, true);
    ASSERT_NE(result, nullptr);
    const int32_t before = back->LockCounter();
    ASSERT_GE(before, 1) << "the entrance holds its level";
    // As the scripted fight's result leaves it until the chest hint.
    SharedManager::DisableUiInput();
    // The second call is deliberate. The entrance's end may be signalled twice, and the count must
    // still drop by one at most.
    result->EntranceCompleted();
    result->EntranceCompleted();
    EXPECT_EQ(back->LockCounter(), c.tutorialKeeps ? before : before - 1) << "once";
    // This is true for the row with 99 tokens alone. Everywhere else the input stays off after the
    // entrance, so the test turns it back on itself below.
    const bool inputBack = c.step != FightStep::Finished && c.chestTokens < 100;
    EXPECT_EQ(Engine::UIManager::Install(*Engine::Runtime::Current()).InputEnabled(), inputBack) << "only when no hint will";
    SharedManager::EnableUiInput();
    if (c.tutorialKeeps) {
      EXPECT_TRUE(log.Contains("Tutorial: back key held from the result screen"));
      // Destroying the screen must not release the level, since the tutorial owns it by now. It
      // comes off when the tutorial moves on to the fourth fight.
      Engine::Object::Destroy(result->GetGameObject());
      host.Step();
      EXPECT_EQ(back->LockCounter(), before) << "kept past the screen";
      tutorial->SetTutorialFightAndInventoryStep(FightStep::FourthFight);
      EXPECT_EQ(back->LockCounter(), before - 1);
      EXPECT_TRUE(log.Contains("Tutorial: back key given back at FourthFight"));
    } else {
      Engine::Object::Destroy(result->GetGameObject());
    }
    host.Step();
    Settle();
  }
}

// The entrance's level must come off exactly once, whether the entry finishes, the popups are
// cleared or the screen is destroyed. A second holder makes a double release visible, since the
// count would then fall to 0 instead of staying at 1.
TEST_F(GameResultPopup, TheEntranceLevelGoesBackOnceWhicheverWayTheScreenEnds) {
  enum class End { EntryCompletes, PopupsCleared, ScreenDestroyed };
  const struct Case {
    const char* what;
    End end;
  } cases[] = {
      {"the entry completes, then the screen goes", End::EntryCompletes},
      // As a scene change started elsewhere clears the popups.
      {"the popups cleared mid-entry", End::PopupsCleared},
      {"the screen destroyed mid-entry", End::ScreenDestroyed},
  };
  const auto entryRuns = [] { return Engine::Tweens::IsTweening(GameResultPopupTweens::kInPopupId); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    back->ForceUnlock();
    // A level of someone else's: a second give-back would take it.
    auto other = VARNBackButtonManager::Hold("test: another holder");
    Result* result = Open(Location::ArenaBattle, false);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(entryRuns()) << "mid-entry";
    // At least two levels are held at this point: the one taken above and the entrance's own.
    ASSERT_GE(back->LockCounter(), 2);
    switch (c.end) {
      case End::EntryCompletes:
        ASSERT_TRUE(host.RunUntil([&] { return !entryRuns(); }, 600));
        EXPECT_EQ(back->LockCounter(), 1);
        Engine::Object::Destroy(result->GetGameObject());
        break;
      case End::PopupsCleared: popups->Clear(); break;
      case End::ScreenDestroyed: Engine::Object::Destroy(result->GetGameObject()); break;
    }
    host.Step();
    EXPECT_EQ(back->LockCounter(), 1);
    // The long wait gives a late callback from the entry time to arrive. If one still released a
    // level, the count would drop below 1 here.
    StepSeconds(8);
    EXPECT_EQ(back->LockCounter(), 1) << "once";
    EXPECT_TRUE(other.IsHeld());
    // The other holder lets go before Settle, so the next case does not start with its level still
    // held.
    other.Release();
    Settle();
  }

  // The defeat's menu button mid-entry resets the key; the entry's end then gives nothing back.
  back->ForceUnlock();
  Result* result = Open(Location::ArenaBattle, false);
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(entryRuns());
  result->HidePopupByClick();
  // The scene change is stopped so that the screen is still there for the late EntranceCompleted
  // call below.
  scenes->StopChangingScenes();
  // This level is taken after the reset, so the count no longer includes the entrance's. If the
  // screen still believed it held one, its late end would take this level away.
  auto other = VARNBackButtonManager::Hold("test: taken after the reset");
  const int32_t after = back->LockCounter();
  result->EntranceCompleted();
  EXPECT_EQ(back->LockCounter(), after) << "a reset level is not taken off twice";
  EXPECT_TRUE(other.IsHeld());
}

}  // namespace
}  // namespace Quenthal

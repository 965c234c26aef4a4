// The pre-fight summary as the story map opens it: its set-up (skips and the
// top bar after the first tier, rewards, refill offers and the chest-token
// labels, the badge layout), the skips of one and ten fights, Fight and its
// reminder, the cutscene button, and the locks the screen takes and gives
// back.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/popups/generic/RewardsPopupController.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "config/binding/PluginManagerBinding.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/chests/ChestManager.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/UIShopItemSkipTokens.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "game/content/ChestShopPopupPrefabs.h"
#include "game/content/TopHudContent.h"
#include "game/content/UITutorialElementContent.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/screens/fight_entry/SummaryFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/ShippedIconPool.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal {
namespace {

using Summary = SummaryEnemiesPopupController;
using Location = EnumSummaryEnemiesLocation;

// Opens the pre-fight summary the way its callers do and checks the state, the labels and the
// locks it leaves. Story sets the progress, Open forces the opponents and waits out the entrance,
// Tap clicks a button and runs one frame, and Close uses the back key. Levels count from 0 here,
// so with 30 levels passed, level 30 is the next to fight, and its arena level is 31.
class SummaryEnemiesPopup : public Testing::SummaryFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SummaryFixture::SetUp());
    // Enough for several skips. The tests count from this number, so ten skips at the default
    // price leave 40.
    shared->SetSkipTokens(50, "");
  }

  // Builds a JSON array of n equal opponents. The comma goes before every entry but the first, so
  // 3 gives two commas and 0 gives an empty array.
  static Engine::JsonValue Opponents(int32_t n) {
    std::string text = "[";
    for (int32_t i = 0; i < n; ++i)
      text += std::string(i ? "," : "") + R"({"HP": 120, "DMG": 14, "Skeleton": 0, "Class": 0})";
    return Engine::JsonReader::Parse(text + "]").value;
  }
  // The summary of level L as a level tap opens it, once its entrance is over.
  Summary* Open(int32_t level, int32_t opponents = 3, Location where = Location::SagaMap) {
    // The story map asks by level and the other openers by arena level, one higher: level 30 is
    // requested as 30 from the map and as 31 from elsewhere.
    shared->SetCurrentArenaLevel(level + 1);
    // Set before the request, because the summary takes its opponents from here when it is set up.
    CurrentFight::ForcedEnemiesJSON = Opponents(opponents);
    popups->ShowSummaryEnemiesPopup(where, where == Location::SagaMap ? level : level + 1);
    Settle();
    // The entrance with the Fight button's flare lasts 1.8 s.
    StepSeconds(2);
    // Null if nothing is in front or another screen is; the tests assert on it before using the
    // summary.
    PopupController* front = Front();
    return front ? front->GetComponent<Summary>() : nullptr;
  }
  // Closes the front popup by the back key: the screen's exit, then its frame's.
  void Close() {
    PressBack();
    StepSeconds(1.5);
    Settle();
  }
  // A missing item counts as not shown, so the tests need no separate null check.
  static bool Shown(const Engine::UIItem* item) { return item && item->GetGameObject()->ActiveSelf(); }
  static bool Shown(const Engine::GameObject* object) { return object && object->ActiveSelf(); }
  static std::string Text(const Summary::Label* label) { return label->labelController.nonLocalizedText; }
  static Engine::Vector3 At(const Summary::Label* label) { return label->GetTransform()->LocalPosition(); }
  static float LocalY(const Engine::GameObject* object) { return object->GetTransform()->LocalPosition().y; }
  // Taps a button of the summary as the player would, and lets the frame run.
  void Tap(Engine::UIItem* button) {
    // A fatal failure leaves only this helper; the test that called it carries on.
    ASSERT_NE(button, nullptr);
    button->SimulateClick();
    // One frame, enough for the click's direct effects. Popups it requests need Settle as well.
    host.Step();
  }

  Testing::LogCapture log;
};

// ---- Set-up -------------------------------------------------------------------------------

TEST_F(SummaryEnemiesPopup, SkipsAndTheRefillBoxComeWithTheFirstTierDone) {
  // The bar is built for this test because the summary changes its state and moves its skip-token
  // counter.
  MenuManager* menu = BuildTopHud(*Engine::GameObject::Create("Hub")->GetTransform());
  ASSERT_NE(menu, nullptr);
  host.Step();
  struct Case {
    int32_t rewardLevel;
    bool shown;
  } cases[] = {{59, false}, {60, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewardLevel);
    Story(c.rewardLevel, c.rewardLevel);
    // Puts the bar back to its full state, so the second case does not start from what the first
    // left.
    menu->ToggleTopHUD(EnumTopHudState::VisibleFull);
    StepSeconds(1);
    const TopHUDController* hud = TopHUDController::Instance();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->tweensController && hud->tweensController->containerCurrencySkipTokens);
    const Engine::Transform* skipTokens = hud->tweensController->containerCurrencySkipTokens.Get();
    // Remembered before the opening: at level 59 the counter must stay where it was, at 60 it
    // moves to -20.
    const float skipTokensX = skipTokens->LocalPosition().x;
    Summary* summary = Open(c.rewardLevel);
    // After the first tier the bar shows only the currencies, and the gold and
    // diamond shortcuts are off while the summary is open.
    EXPECT_EQ(menu->currentTopHudState(), c.shown ? EnumTopHudState::VisibleCurrenciesOnly : EnumTopHudState::VisibleFull);
    EXPECT_FLOAT_EQ(skipTokens->LocalPosition().x, c.shown ? -20.0f : skipTokensX)
        << "the skip-token counter stands at its right-hand place";
    ASSERT_TRUE(hud->spritePlusSignDiamonds);
    EXPECT_EQ(hud->spritePlusSignDiamonds->GetGameObject()->ActiveSelf(), !c.shown);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(back->LockCounter(), 0) << "the entrance gave back the request's lock and its own";
    EXPECT_EQ(Shown(summary->buttonSkip1.Get()), c.shown);
    EXPECT_EQ(Shown(summary->buttonSkip2.Get()), c.shown);
    EXPECT_EQ(Shown(summary->buttonRefill.Get()), c.shown);
    EXPECT_TRUE(log.Contains("Summary: level " + std::to_string(c.rewardLevel) + ", 3 opponents, gold "));
    Close();
    EXPECT_EQ(back->LockCounter(), 0) << "the close gives back what it took";
    EXPECT_TRUE(hud->spritePlusSignDiamonds->GetGameObject()->ActiveSelf()) << "the shortcuts come back with the close";
  }
}

TEST_F(SummaryEnemiesPopup, TheFrontierShowsItsRewardsAndAPassedLevelNone) {
  // The first number is the last level passed, the second the level up to which rewards have been
  // reached. With 12 passed, level 12 is the frontier.
  Story(12, 12);
  Summary* frontier = Open(12);
  ASSERT_NE(frontier, nullptr);
  ASSERT_GT(frontier->rewardGold, 0);
  EXPECT_TRUE(frontier->isRewardGold);
  ASSERT_TRUE(frontier->itemIconGold);
  // The icon is borrowed from a shared pool and hung under the summary's container, which is why
  // the close has to return it.
  EXPECT_EQ(frontier->itemIconGold->GetTransform()->Parent(), frontier->containerItemIcons.Get());
  EXPECT_TRUE(frontier->itemIconGold->GetGameObject()->ActiveSelf());
  Close();
  EXPECT_NE(pool->goldIcon->GetTransform()->Parent(), nullptr);
  EXPECT_FALSE(pool->goldIcon->GetGameObject()->ActiveSelf()) << "borrowed icons go back to the pool";

  // Below the frontier of 12, so each reward, its flag and its icon have to be empty.
  Summary* passed = Open(5);
  ASSERT_NE(passed, nullptr);
  EXPECT_EQ(passed->rewardGold + passed->rewardDiamonds + passed->rewardSkillPoints, 0);
  EXPECT_FALSE(passed->isRewardGold || passed->isRewardDiamonds || passed->isRewardSkillPoint);
  EXPECT_FALSE(passed->itemIconGold || passed->itemIconDiamonds || passed->itemIconSkillPoints);
}

TEST_F(SummaryEnemiesPopup, TheRefillOffersStandByTheAdLimit) {
  Story(30, 30);
  Summary* summary = Open(30);
  ASSERT_NE(summary, nullptr);
  EXPECT_TRUE(Shown(summary->containerRefillVideoAd.Get()));
  EXPECT_FLOAT_EQ(LocalY(summary->containerRefillVideoAd.Get()), 78);
  EXPECT_FLOAT_EQ(LocalY(summary->containerRefillDiamonds.Get()), 15);
  Close();

  // The limit of 40 lies above level 30, so the video offer goes. It is set between two openings,
  // as the offers are laid out when the summary opens.
  remote.remote["_GAME_LIMITED_ADS_UNTIL_LEVEL"] = "40";
  remote.remote["_GAME_LIMITED_ADS_UNTIL_LEVEL_HI_TIER"] = "40";
  summary = Open(30);
  ASSERT_NE(summary, nullptr);
  EXPECT_FALSE(Shown(summary->containerRefillVideoAd.Get()));
  EXPECT_TRUE(Shown(summary->containerRefillDiamonds.Get()));
  // Alone, the diamond offer moves up from 15 to 60.
  EXPECT_FLOAT_EQ(LocalY(summary->containerRefillDiamonds.Get()), 60);
}

TEST_F(SummaryEnemiesPopup, TheChestTokenLabelsMoveUpWhenARefillWouldAddTokens) {
  // A win of any level brings 10 base tokens.
  chests->chestTokensData.tokensFromArena = 10;
  // Neutral multipliers, so that the win stays at 10 tokens and the labels below can be worked out
  // by hand.
  chests->chestTokensData.tokensFirstTimeArenaMultiplier = 1;
  chests->chestTokensData.tokensFirstTimeBossMultiplier = 1;
  chests->chestTokensData.levelDifferenceModifierPerTier = 1000;
  // Doubling adds 10 tokens, and these come out of the pool. A pool of 25 pays all of them, so the
  // bonus is +10 and no refill is offered. A pool of 4 pays only +4; a refill would add the
  // missing 6, which the additional label shows as +6. To make room for it the two other labels
  // stand higher, 47 instead of 40 and 25 instead of 17.
  chests->chestTokensData.tokensBoostMultiplier = 2;
  struct Case {
    const char* name;
    int32_t pool;
    Engine::Vector3 base, bonus;
    bool current;
    std::string bonusText, currentText;
  };
  const std::string bonusWord = VARNPopupManager::Localized("ID_BONUS");
  const Case cases[] = {
      {"full pool", 25, {30, 40, -5}, {30, 17, -5}, false, "+10 " + bonusWord, ""},
      {"short pool", 4, {30, 47, -5}, {30, 25, -5}, true, "+4 " + bonusWord, "+6"},
  };
  Story(30, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before each opening, because the labels are placed during the set-up.
    chests->SetcurrentChestTokensBoost(c.pool);
    Summary* summary = Open(30);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(Text(summary->labelChestTokensReward.Get()), "+10");
    EXPECT_EQ(At(summary->labelChestTokensReward.Get()), c.base);
    EXPECT_EQ(At(summary->labelChestTokensBonus.Get()), c.bonus);
    EXPECT_EQ(Text(summary->labelChestTokensBonus.Get()), c.bonusText);
    EXPECT_EQ(Shown(summary->labelChestTokensBonusCurrent->GetGameObject()), c.current);
    EXPECT_EQ(summary->refillIsActive, c.current);
    if (c.current) {
      EXPECT_EQ(summary->labelChestTokensBonusCurrent->LocalizedStringKey(), "ID_BONUS_WITH_REFILL");
      // Searched for inside the text, since the number is a parameter of a localized sentence.
      EXPECT_NE(summary->labelChestTokensBonusCurrent->TextMesh()->Text().find(c.currentText), std::string::npos);
    }
    EXPECT_FLOAT_EQ(LocalY(summary->containerChestTokens.Get()), -77.5f);
    Close();
  }
}

TEST_F(SummaryEnemiesPopup, AVideoOfferLooksUsableWithinASecondOfAVideoArriving) {
  Story(30, 30);
  // Switched off before the opening, so the offer starts grey and unusable.
  remote.videoAvailable = false;
  Summary* summary = Open(30);
  ASSERT_NE(summary, nullptr);
  EXPECT_FALSE(summary->videoRefillUsable);
  EXPECT_EQ(summary->spriteButtonRefillBgVideoAd->SpriteName(), "buttonSlicedBigBW");
  // Nothing tells the summary about the change; it has to notice by itself. The 1.1 s leave room
  // for one check a second.
  remote.videoAvailable = true;
  StepSeconds(1.1);
  EXPECT_TRUE(summary->videoRefillUsable);
  EXPECT_EQ(summary->spriteButtonRefillBgVideoAd->SpriteName(), "buttonSlicedBigYellow");
}

TEST_F(SummaryEnemiesPopup, OpenedFromTheResultAndClosedUnfoughtPutsTheLevelBack) {
  Story(20, 20);
  // The result screen of level 19 asks for the next one.
  shared->SetCurrentArenaLevel(20);
  // From the result screen the number is an arena level: 20 is asked for while 20 is current, and
  // the summary moves it on to 21. Closing without a fight has to undo this step, or the level
  // would stay one too high.
  popups->ShowSummaryEnemiesPopup(Location::GameResult, 20);
  Settle();
  StepSeconds(1);
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(shared->CurrentArenaLevel(), 21);
  Close();
  EXPECT_EQ(shared->CurrentArenaLevel(), 20);
}

TEST_F(SummaryEnemiesPopup, AnOpenSummaryRefusesASecondRequestUntilItHides) {
  Story(30, 30);
  Summary* summary = Open(30);
  ASSERT_NE(summary, nullptr);
  // The manager keeps a handle to the open summary, and this is what makes it refuse the next
  // request. It must be empty again after the hide.
  EXPECT_EQ(popups->SummaryEnemiesPopup.Get(), Front());
  popups->ShowSummaryEnemiesPopup(Location::SagaMap, 30);
  EXPECT_TRUE(popups->Queue().empty()) << "a second tap while the summary shows asks for nothing";
  Close();
  EXPECT_FALSE(popups->SummaryEnemiesPopup);
  popups->ShowSummaryEnemiesPopup(Location::SagaMap, 30);
  // Read before a frame runs, while the request still waits in the queue.
  EXPECT_EQ(popups->Queue().size(), 1u) << "once it has hidden, the next tap opens one again";
  Settle();
  StepSeconds(1);
  Close();
  EXPECT_EQ(back->LockCounter(), 0);
}

// ---- Badges and layout -------------------------------------------------------------------------

TEST_F(SummaryEnemiesPopup, TheBadgesStandInOneRowUpToFourAndTwoFromFive) {
  // One to three badges stand at full size. Four keep the single row but shrink to 0.9, with the
  // last at x 120. From five on the container moves up to 0 and the rest go to a second row at y
  // -90, centred: the fifth alone at 0, the sixth at 40, the eighth at 120, below the fourth.
  struct Case {
    int32_t n;
    float containerY, scale;
    Engine::Vector3 last;
  } cases[] = {
      {1, -50, 1.1f, {0, 20, 0}},       {3, -50, 1.1f, {100, 20, 0}}, {4, -50, 0.9f, {120, 20, 0}},
      {5, 0, 0.9f, {0, -90, 0}},        {6, 0, 0.9f, {40, -90, 0}},   {8, 0, 0.9f, {120, -90, 0}},
  };
  Story(30, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    Summary* summary = Open(30, c.n);
    ASSERT_NE(summary, nullptr);
    EXPECT_FLOAT_EQ(summary->containerEnemies->LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(summary->containerEnemies->LocalPosition().y, c.containerY);
    int32_t shown = 0;
    // Counts the active slots among all of them, so a slot left on from a case with more badges
    // would be noticed.
    for (const auto& slot : summary->allEnemies) shown += slot->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.n);
    for (int32_t i = 0; i < c.n; ++i) EXPECT_FLOAT_EQ(summary->allEnemies[i]->GetTransform()->LocalScale().x, c.scale);
    EXPECT_EQ(summary->allEnemies[c.n - 1]->GetTransform()->LocalPosition(), c.last);
    Close();
  }
  // Asked of the layout directly, without a summary: too many opponents give an empty layout and
  // no partial one.
  EXPECT_TRUE(Summary::LayoutForEnemies(9).slots.empty()) << "no layout places more than eight";
}

// ---- Skips and Fight --------------------------------------------------------------------------

TEST_F(SummaryEnemiesPopup, TenSkipsNeedTenLevelsBelowTheRewardLevel) {
  // Ten skips from level 70 end at 80. A reward level of 80 just allows that, 79 is one short.
  struct Case {
    int32_t rewardLevel;
    bool usable;
  } cases[] = {{80, true}, {79, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewardLevel);
    Story(70, c.rewardLevel);
    Summary* summary = Open(70);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->skip2Usable, c.usable);
    EXPECT_EQ(Shown(summary->buttonSkip2Mask.Get()), !c.usable);
    EXPECT_EQ(summary->buttonSkip1LabelTitle->LocalizedStringKey(), "ID_SKIP_BUTTON_1");
    EXPECT_EQ(summary->buttonSkip2LabelTitle->LocalizedStringKey(), "ID_SKIP_BUTTON_2");
    // The message is static. Cleared here, it can only come from the tap below.
    SharedManager::lastMessage.clear();
    Tap(summary->buttonSkip2.Get());
    if (c.usable) {
      // The frontier and the arena level move on by ten, 70 to 80 and 71 to 81, and the ten fights
      // count towards the daily limit.
      EXPECT_EQ(StoryManager::LastPassedLevelMain(), 80);
      EXPECT_EQ(shared->CurrentArenaLevel(), 81);
      EXPECT_FLOAT_EQ(shared->SkipTokens(), 40);
      EXPECT_EQ(SharedManager::storyModeDailyFights(), 10);
      EXPECT_TRUE(log.Contains("Summary: skip x10"));
    } else {
      // The unusable button still takes the tap: it answers with the reason and spends nothing.
      EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_NO_LEVELS_SKIP"));
      EXPECT_FLOAT_EQ(SharedManager::lastMessage.empty() ? 0 : SharedManager::lastMessageTime, 2.5f);
      EXPECT_EQ(StoryManager::LastPassedLevelMain(), 70);
      EXPECT_FLOAT_EQ(shared->SkipTokens(), 50);
    }
    // The skips leave a rewards list waiting and possibly a lock. Both are cleared first, since
    // Close works through the back key and a lock would block it.
    popups->Clear();
    back->ForceUnlock();
    if (Front()) Close();
    // Tokens and the day's fights outlast the summary, so they are set back for the next case.
    shared->SetSkipTokens(50, "");
    SharedManager::SetstoryModeDailyFights(0);
  }
}

TEST_F(SummaryEnemiesPopup, APassedLevelPlaysAgainForTokensAndDropsOnly) {
  // Level 70 lies below the 75 passed, which turns the skip buttons into play-again buttons.
  Story(75, 75);
  Summary* summary = Open(70);
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->buttonSkip1LabelTitle->LocalizedStringKey(), "ID_PLAY_AGAIN");
  EXPECT_EQ(summary->buttonSkip2LabelTitle->LocalizedStringKey(), "ID_PLAY_AGAIN_X10");
  EXPECT_EQ(summary->buttonSkip2LabelTitle->Color(), UIConstants::colorUIButtonYellowLabel);
  EXPECT_EQ(summary->buttonSkip1Sprite->SpriteName(), "buttonSlicedBigYellow");
  const float gold = shared->Gold();
  Tap(summary->buttonSkip2.Get());
  EXPECT_FLOAT_EQ(shared->SkipTokens(), 40);
  EXPECT_EQ(SharedManager::storyModeDailyFights(), 10);
  // Replaying spends tokens and daily fights like a skip, but the frontier, the arena level and
  // the gold stay as they were.
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 75);
  EXPECT_EQ(shared->CurrentArenaLevel(), 71);
  EXPECT_FLOAT_EQ(shared->Gold(), gold);

  // The rewards list's button sets the same level up again.
  Settle();
  StepSeconds(1);
  auto* rewards = Front() ? Front()->GetComponent<RewardsPopupController>() : nullptr;
  ASSERT_NE(rewards, nullptr);
  // Tells whether the same summary survived the rewards list; the raw pointer is used again only
  // after this has been checked.
  Engine::Handle<Summary> kept(summary);
  // The first opening logged the same line, which would otherwise satisfy the check below.
  log.Clear();
  rewards->buttonOk->SimulateClick();
  Settle();
  StepSeconds(1);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(log.Contains("Summary: level 70, 3 opponents"));
  EXPECT_EQ(summary->currentArenaLevel, 70);
}

TEST_F(SummaryEnemiesPopup, NineFightsLeftAllowOneSkipButNotTen) {
  remote.remote["_GAME_STORY_MODE_DAILY_FIGHTS_LIMIT"] = "10";
  remote.remote["_GAME_STORY_MODE_DAILY_FIGHTS_LIMIT_SUB"] = "10";
  // The two limits add up to 20, so 11 fights leave 9: enough for one skip, too few for ten.
  SharedManager::SetstoryModeDailyFights(11);
  Story(70, 90);
  Summary* summary = Open(70);
  ASSERT_NE(summary, nullptr);
  EXPECT_TRUE(summary->skip1Usable);
  EXPECT_FALSE(summary->skip2Usable);
  EXPECT_NE(summary->dailyStoryLimitLabel->TextMesh()->Text().find("11/20"), std::string::npos)
      << summary->dailyStoryLimitLabel->TextMesh()->Text();
  // The larger button refuses and names the daily limit, and the frontier stays at 70. The smaller
  // one then still works and brings the count to 12.
  Tap(summary->buttonSkip2.Get());
  EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_DAILY_FIGHTS_LIMIT_REACHED"));
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 70);
  Tap(summary->buttonSkip1.Get());
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 71);
  EXPECT_EQ(SharedManager::storyModeDailyFights(), 12);
  EXPECT_TRUE(log.Contains("Summary: skip x1"));
  StepSeconds(1);
}

TEST_F(SummaryEnemiesPopup, ASkipCreditsItsRewardsEvenWhenTheListNeverShows) {
  Story(70, 90);
  Summary* summary = Open(70);
  ASSERT_NE(summary, nullptr);
  // Copied before the click, since the summary moves on to the next level afterwards and its
  // rewards change with it.
  const int32_t reward = summary->rewardGold;
  ASSERT_GT(reward, 0);
  const float gold = shared->Gold();
  // Read before any frame runs: the queue sets the list up only in its next update.
  summary->buttonSkip1->SimulateClick();
  EXPECT_FLOAT_EQ(shared->Gold(), gold + static_cast<float>(reward)) << "credited with the spending";
  // The list shows it, and adds nothing a second time.
  Settle();
  ASSERT_NE(Front() ? Front()->GetComponent<RewardsPopupController>() : nullptr, nullptr);
  EXPECT_FLOAT_EQ(shared->Gold(), gold + static_cast<float>(reward));

  // A list dropped before it shows loses nothing.
  Front()->GetComponent<RewardsPopupController>()->buttonOk->SimulateClick();
  Settle();
  StepSeconds(1);
  const float before = shared->Gold();
  // Read again: this is now the reward of level 71.
  const int32_t next = summary->rewardGold;
  ASSERT_GT(next, 0);
  summary->buttonSkip1->SimulateClick();
  // Drops the queued rewards list before its first update. The gold must be there all the same,
  // because it is credited by the click and not by the list.
  popups->Clear();
  host.Step();
  EXPECT_FLOAT_EQ(shared->Gold(), before + static_cast<float>(next));
}

TEST_F(SummaryEnemiesPopup, TooFewTokensOpenTheShopOnItsSkipTokenTabAndItGivesTheLockBack) {
  Story(70, 90);
  // Replaces the 50 tokens from SetUp, so even a single skip can't be paid.
  shared->SetSkipTokens(0, "");
  Summary* summary = Open(70);
  ASSERT_NE(summary, nullptr);
  EXPECT_FALSE(summary->skip1Usable);
  Tap(summary->buttonSkip1.Get());
  // The summary locks the key on the tap and hands the lock to the shop's request, which keeps the
  // key from closing the summary in between.
  EXPECT_TRUE(back->isLocked());
  Settle();
  StepSeconds(1);
  PopupController* front = Front();
  auto* shop = front ? front->GetComponent<ShopPopupController>() : nullptr;
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->startingTab, EnumShopStartingTab::SkipTokens);
  EXPECT_EQ(shop->cause, EnumShopCause::No_skip_tokens);
  EXPECT_EQ(back->LockCounter(), 0) << "the entrance's end gave the summary's level back: the back key closes the shop";
  EXPECT_TRUE(back->LockHolders().empty());
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 70);

  // A purchase in the shop makes the skips usable on the summary behind it.
  auto* item = Engine::GameObject::Create("SkipTokensItem")->AddComponent<UIShopItemSkipTokens>();
  shared->SetDiamonds(int64_t{100}, "");
  item->packCost = 10;
  item->quantityInPack = 15;
  item->TryToBuy();
  EXPECT_FLOAT_EQ(shared->SkipTokens(), 15);
  // 100 - 10 diamonds; the 15 tokens bought cover both the one-token and the ten-token skip.
  EXPECT_EQ(shared->Diamonds(), 90);
  // The summary is neither closed nor opened again, so it must have followed the purchase while it
  // was behind the shop.
  EXPECT_TRUE(summary->skip1Usable);
  EXPECT_TRUE(summary->skip2Usable);

  Close();
  EXPECT_EQ(back->LockCounter(), 0) << "the shop gave back exactly the summary's level";
  // Compared by address: the very same summary is back in front, not a new one.
  EXPECT_EQ(Front() ? Front()->GetComponent<Summary>() : nullptr, summary);
}

TEST_F(SummaryEnemiesPopup, AShopRequestDroppedAfterItIsQueuedLeavesTheSummaryUsable) {
  Story(70, 90);
  shared->SetSkipTokens(0, "");
  Summary* summary = Open(70);
  ASSERT_NE(summary, nullptr);
  // The shop's template goes missing: its request is dropped when its turn comes.
  const std::string path = std::string(kPopupTemplateFolder) + popups->templateNames.at(EnumPopup::Shop);
  // Proves that the path is the one in use; removing a wrong one would leave the shop working and
  // the test without meaning.
  ASSERT_TRUE(Engine::Templates::Contains(path));
  Engine::Templates::Unregister(path);
  // The manager keeps its own copy of a loaded template, so this goes as well.
  popups->Templates[static_cast<size_t>(EnumPopup::Shop)].reset();
  Tap(summary->buttonSkip1.Get());
  Settle();
  StepSeconds(1);
  // Registered again before the checks, so that even a failed one leaves the template there for
  // other tests.
  RegisterChestShopPopupTemplates();
  EXPECT_EQ(Front() ? Front()->GetComponent<Summary>() : nullptr, summary) << "no shop opened";
  EXPECT_EQ(back->LockCounter(), 0) << "the dropped request gave the summary's level back";

  // The summary still answers its buttons.
  shared->SetSkipTokens(15, "");
  // A lock or a busy state left by the dropped request would make this tap do nothing.
  Tap(summary->buttonSkip1.Get());
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 71);
  Settle();
  StepSeconds(1);
}

TEST_F(SummaryEnemiesPopup, TheLackOfTokensReminderComesOnceAndFightStartsTheFight) {
  Story(30, 30);
  // An empty pool means that the win brings no bonus tokens, which is what the reminder is about.
  chests->SetcurrentChestTokensBoost(0);
  Summary* summary = Open(30);
  ASSERT_NE(summary, nullptr);
  Tap(summary->buttonFight.Get());
  // The flag is static and remembers that the reminder has been given; this lets the second tap
  // through.
  EXPECT_TRUE(Summary::isMaxOnLevelMentorReminderShown);
  EXPECT_EQ(mentor->currentText, VARNPopupManager::Localized("ID_LACK_OF_TOKENS"));
  EXPECT_FALSE(summary->goToArenaExecuted) << "declining keeps the summary";
  // The mentor is put away first, so the second tap meets the summary alone.
  mentor->DisableMentor();
  host.Step();

  Tap(summary->buttonFight.Get());
  EXPECT_TRUE(summary->goToArenaExecuted);
  EXPECT_TRUE(log.Contains("Summary: fight"));
  EXPECT_EQ(CurrentFight::CurrentGameMode, GameMode::SinglePlayer);
  // The fight's lock is held until the exit animation has ended, so the count is read only after
  // it.
  StepSeconds(1.5);
  EXPECT_EQ(back->LockCounter(), 0) << "the exit's end gives back the fight's lock";
}

TEST_F(SummaryEnemiesPopup, TheFightWaitsForTheConnectionAndTheDailyLimit) {
  Story(30, 30);
  Summary* summary = Open(30);
  ASSERT_NE(summary, nullptr);
  // Without a connection the tap shows the no-internet popup and goes no further.
  internet.Set(false);
  Tap(summary->buttonFight.Get());
  EXPECT_EQ(noInternetPopups, 1);
  EXPECT_FALSE(summary->goToArenaExecuted);
  internet.Set(true);
  // The limits add up to 5 and 5 fights are done, so none is left. The connection is back by then,
  // which leaves the daily limit as the only obstacle.
  remote.remote["_GAME_STORY_MODE_DAILY_FIGHTS_LIMIT"] = "0";
  remote.remote["_GAME_STORY_MODE_DAILY_FIGHTS_LIMIT_SUB"] = "5";
  SharedManager::SetstoryModeDailyFights(5);
  Tap(summary->buttonFight.Get());
  EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_DAILY_FIGHTS_LIMIT_REACHED"));
  EXPECT_FALSE(summary->goToArenaExecuted);
}

TEST_F(SummaryEnemiesPopup, ANeverSeenBossCutsceneOpensOnceTheBossIsBeaten) {
  struct Case {
    const char* name;
    int32_t passed;
    bool available;
  } cases[] = {{"the boss is the frontier", 29, false}, {"the boss is beaten", 30, true}};
  // With 29 passed, level 29 is the one still to fight; with 30 passed it is beaten. The button
  // shows in both cases, but the lock goes and the button is enabled only in the second.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Story(c.passed, c.passed);
    Summary* summary = Open(29);
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(Shown(summary->buttonStoryCinematic.Get()));
    EXPECT_EQ(summary->cinematicAvailable, c.available);
    EXPECT_EQ(summary->buttonStoryCinematic->Enabled(), c.available);
    EXPECT_EQ(Shown(summary->spriteStoryCinematicLock.Get()), !c.available);
    Close();
  }
  // Level 27 has no boss, so the button is hidden altogether and not merely locked.
  Summary* normal = Open(27);
  ASSERT_NE(normal, nullptr);
  EXPECT_FALSE(Shown(normal->buttonStoryCinematic.Get()));
}

TEST_F(SummaryEnemiesPopup, TheSkipPricesFallBackToOneAndTenOnABadList) {
  struct Case {
    const char* text;
    int32_t first, second;
    bool error;
  } cases[] = {{"2,15", 2, 15, false}, {"3", 1, 10, true}, {"a,b", 1, 10, true}, {"", 1, 10, true}};
  // A bad list is replaced as a whole: the single "3" is not kept as the first price, both fall
  // back to 1 and 10.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Emptied for each case, because a good list must log no error and an old entry would look
    // like one.
    log.Clear();
    const auto prices = Summary::ParseSkipCost(c.text);
    EXPECT_EQ(prices[0], c.first);
    EXPECT_EQ(prices[1], c.second);
    EXPECT_EQ(log.Contains("the skip prices"), c.error);
  }
  Story(70, 90);
  // Set before the opening, so the summary reads it and its two labels show the prices 2 and 15.
  remote.remote["_GAME_SKIP_COST"] = "2,15";
  Summary* summary = Open(70);
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(Text(summary->buttonSkip1Label.Get()), "2");
  EXPECT_EQ(Text(summary->buttonSkip2Label.Get()), "15");
}

// ---- Tutorial prompts -------------------------------------------------------------------------

TEST_F(SummaryEnemiesPopup, TheFirstTutorialFightPointsAtFightAndTheSeventhAsksToArrangeTheTeam) {
  // The templates come before the manager, which makes its prompts from them.
  RegisterTutorialElementTemplates();
  UITutorialElementsManager* elements = BuildTutorialElementsManager(*managersObject);
  ASSERT_NE(elements, nullptr);
  Story(0, 0);

  tutorial->currentTutorialFightAndInventoryStep = EnumTutorialFightAndInventoryStep::FirstFight;
  // Level 0 with one opponent, the set-up of the first tutorial fight.
  Summary* first = Open(0, 1);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(elements->buttonSummaryPlay);
  EXPECT_TRUE(elements->buttonSummaryPlay->isActive);
  EXPECT_EQ(first->labelArenaName->LocalizedStringKey(), "ID_TUTORIAL_LEVEL");
  EXPECT_FALSE(Shown(first->containerResourceChance.Get())) << "no resource drops in the tutorial";
  Tap(first->buttonFight.Get());
  StepSeconds(1.5);
  // Passes if the prompt is gone or if it is only switched off; either way it no longer points at
  // the button.
  EXPECT_FALSE(elements->buttonSummaryPlay && elements->buttonSummaryPlay->isActive);
  EXPECT_TRUE(log.Contains("Summary: fight"));
  // Puts away whatever the mentor still shows, so the text read further down belongs to the
  // seventh fight.
  mentor->DisableMentor();

  tutorial->currentTutorialFightAndInventoryStep = EnumTutorialFightAndInventoryStep::SeventhFight;
  // Makes three heroes available, since arranging a team needs at least two to choose from. The
  // assertion after the loop confirms that before the summary opens.
  for (EnumClass hero : {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage})
    CharactersManager::GetCharacterInfo(hero).state = 2;
  ASSERT_GE(CharactersManager::GetAvailableClasses(false).size(), 2u);
  // Level 6 is the seventh fight, as the levels count from 0.
  Summary* seventh = Open(6, 3);
  ASSERT_NE(seventh, nullptr);
  EXPECT_EQ(mentor->currentText, VARNPopupManager::Localized("ID_TUTORIAL_TEAM_ARRANGEMENT"));
  ASSERT_TRUE(elements->containerFormation);
  EXPECT_TRUE(elements->containerFormation->isActive);
}

}  // namespace
}  // namespace Quenthal

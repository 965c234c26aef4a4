// The fight's result: the story result with
// its stars, best level, unlocks and talismans, the branches of the other
// kinds of fight, and the quick-match bot's difficulty modifier.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/calculator/Chests.h"
#include "combat/match/DDAManager.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/records/StoryManager.h"
#include "combat/rig/SkeletonController.h"
#include "config/NeighbourSlot.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/content/ChestProgressWidgetContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "net/cloud/matchmaking/MatchData.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/server/PlayerProfile.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/chests/UIChestTokensReward.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using namespace Quenthal;
using N = FightResultNeighbours;
using Track = FightResultNeighbours::Track;

// A fight scene after its fighters were set up (its start does not run):
// the manager, a party of heroes and one opponent, the central state, the
// popups and the scene manager; the tutorial's tracks are the test's own.
class FightResult : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    RegisterUIAtlases();
    RegisterPopupTemplates();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("FightScene"));
    Engine::GameObject* managers = Engine::GameObject::Create("VARNManagers");
    BuildPopupManagers(*managers);
    popups = managers->GetComponent<VARNPopupManager>();
    if (!VARNScenesManager::Instance()) managers->AddComponent<VARNScenesManager>();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    Engine::GameObject::Create("ExponeaManager")->AddComponent<ExponeaManager>();
    recorder.emplace();
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    GameManager::CurrentGameType = GameType::ArenaBattle;
  }
  void TearDown() override {
    recorder.reset();
    CloudSaveFixture::TearDown();
  }

  // The manager and a party of heroes (HP of 1000 each) against one opponent.
  void NewFight(int heroes = 1) {
    Engine::Runtime::BuildScope scope(host->GetRuntime());
    fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    for (int i = 0; i < heroes; ++i) Fighter(false, i == 0);
    Fighter(true, true);
    // The fight's own start does not run: the fighters stand as set here.
    fight->SetEnabled(false);
  }

  CharacterBase* Fighter(bool isEnemy, bool active) {
    auto* object = Engine::GameObject::Create(isEnemy ? "Enemy" : "Player");
    object->AddComponent<Engine::Rigidbody>();
    auto* fighter = object->AddComponent<CharacterBase>();
    fighter->InitializeSkeleton(EnumSkeleton::HumanMale, 0, isEnemy, Engine::JsonValue{}, false, false);
    if (fighter->Skeleton) fighter->Skeleton->ReferencedCharacter = fighter;
    fighter->Stats.emplace();
    fighter->IsEnemy = isEnemy;
    fighter->IsMainCharacter = active;
    fighter->IS_FORCED_MAX_HP = true;
    fighter->FORCED_MAX_HP = 1000;
    fighter->HP = 1000;
    fighter->used = active;
    (isEnemy ? fight->Enemies : fight->Players).emplace_back(fighter);
    if (active) (isEnemy ? fight->Enemy : fight->Player) = fighter;
    return fighter;
  }
  CharacterBase* Hero(size_t i = 0) { return fight->Players[i].Get(); }
  CharacterBase* Opponent() { return fight->Enemy.Get(); }

  // The story level fought and the best level before it.
  void StoryLevel(int32_t level, int32_t best) {
    shared->SetCurrentArenaLevel(level);
    StoryManager::SetLastPassedLevelMain(best);
  }

  // The result popup once it is up.
  GameResultPopupController* ResultPopup() {
    for (int i = 0; i < 200 && !popups->GetCurrentPopup(); ++i) host->Step();
    PopupController* popup = popups->GetCurrentPopup();
    return popup ? popup->GetComponent<GameResultPopupController>() : nullptr;
  }

  // A won story fight on the first level, its result screen in, left by its
  // Menu or by the back key.
  void LeaveAWonStoryFight(bool byBackKey) {
    StoryLevel(1, 0);
    NewFight();
    Opponent()->HP = 0;
    fight->ShowVicoryDefeatScreen();
    EXPECT_TRUE(VARNBackButtonManager::IsLockedNow()) << "the result is held until its screen is in";
    GameResultPopupController* result = ResultPopup();
    ASSERT_NE(result, nullptr);
    for (int i = 0; i < 1200 && VARNBackButtonManager::IsLockedNow(); ++i) host->Step();
    ASSERT_FALSE(VARNBackButtonManager::IsLockedNow()) << "the screen's entrance is over, the key is free";

    Testing::LogCapture log;
    if (byBackKey)
      VARNBackButtonManager::Instance()->PerformBack();
    else
      result->InitiateHidePopup();
    for (int i = 0; i < 300 && !log.Contains("Result: leaving to Main_Scene"); ++i) host->Step();
    EXPECT_TRUE(log.Contains("Result: leaving to Main_Scene"));
  }

  VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

  // The result the last "level_end" reported; none when none was sent.
  std::optional<std::string> ReportedResult() const {
    const Testing::AnalyticsRecorder::Event* end = recorder->Last("level_end");
    const PM::PropertyValue* result = end ? end->own.Find("result") : nullptr;
    if (!result || !result->Text()) return std::nullopt;
    return *result->Text();
  }

  // Made once the host runs: the provider reads the clock.
  std::optional<Testing::AnalyticsRecorder> recorder;

  Testing::RemoteParametersFake remote;
  Testing::TutorialProgressFake tutorials{true, true};
  std::map<Track, int32_t> steps{{Track::Entry, N::EntryFinished},
                                 {Track::FightAndInventory, N::FightFinished},
                                 {Track::NewCharacters, 6},
                                 {Track::QuickFight, 2},
                                 {Track::Clans, 2},
                                 {Track::SpecialEvents, 2},
                                 {Track::FirstLose, 2}};
  NeighbourEntry<int32_t(Track)> stepEntry{N::TutorialStep, [this](Track t) { return steps[t]; }};
  NeighbourEntry<void(Track, int32_t)> setStepEntry{N::SetTutorialStep,
                                                   [this](Track t, int32_t step) { steps[t] = step; }};
  std::vector<N::Unlocked> announced;
  NeighbourEntry<void(N::Unlocked)> announceEntry{N::AnnounceUnlocked,
                                                 [this](N::Unlocked u) { announced.push_back(u); }};
  VARNPopupManager* popups = nullptr;
  SharedManager* shared = nullptr;
  GameManager* fight = nullptr;
};

// ---- the story result ----

TEST_F(FightResult, TheHeroAliveWinsAStoryFight) {
  struct Case {
    const char* name;
    float heroHP, opponentHP;
    bool won;
  };
  const Case cases[] = {
      {"opponent down", 500, 0, true},
      {"equal fractions, timer out", 500, 500, true},
      {"hero down", 0, 500, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoryLevel(3, 5);
    NewFight();
    Hero()->HP = c.heroHP;
    Opponent()->HP = c.opponentHP;
    fight->ShowVicoryDefeatScreen();
    EXPECT_EQ(fight->isWon, c.won);
    EXPECT_EQ(ReportedResult(), c.won ? "Won" : "Loss");
    EXPECT_EQ(fight->deadEnemiesCount, c.won ? 1 : 0);
    EXPECT_EQ(fight->deadPlayersCount, c.won ? 0 : 1);
  }
}

// Each won story fight reports one win to the daily quests: the tenth
// finishes the quest, a lost fight counts nothing, and the next start reads
// the count back from the save.
TEST_F(FightResult, EachStoryWinCountsTowardsTheDailyQuestAndTheTenthFinishesIt) {
  using Quest = EnumDailyQuest;
  auto* missions = Engine::GameObject::Create("Missions")->AddComponent<MissionsManager>();
  missions->Init();
  int finished = 0;
  missions->OnJustFinishDailyQuest.Add(Engine::Delegate<void()>([&] { ++finished; }));
  int32_t wins = 0;
  for (int played = 0; played < 11; ++played) {
    const bool win = played != 4;
    SCOPED_TRACE(testing::Message() << "fight " << played << (win ? " won" : " lost"));
    StoryLevel(3, 5);
    NewFight();
    Hero()->HP = win ? 500 : 0;
    Opponent()->HP = win ? 0 : 500;
    fight->ShowVicoryDefeatScreen();
    wins += win ? 1 : 0;
    EXPECT_EQ(missions->dailyQuests.at(Quest::WinInStoryMode).currentProgress, wins);
    EXPECT_EQ(missions->GetDailyState(Quest::WinInStoryMode),
              wins < 10 ? EnumDailyQuestState::NotReached : EnumDailyQuestState::ReadyToClaim);
  }
  EXPECT_EQ(finished, 1);

  Engine::Object::Destroy(missions->GetGameObject());
  host->Step();
  missions = Engine::GameObject::Create("Missions")->AddComponent<MissionsManager>();
  missions->Init();
  EXPECT_EQ(missions->dailyQuests.at(Quest::WinInStoryMode).currentProgress, 10);
  EXPECT_EQ(missions->GetDailyState(Quest::WinInStoryMode), EnumDailyQuestState::ReadyToClaim);
  EXPECT_EQ(missions->Progress(EnumAchievement::FinishDailyQuests), 1);
}

TEST_F(FightResult, StarsFollowWhatIsLeftOfThePartysHealth) {
  struct Case {
    const char* name;
    float first, second;
    bool secondEntered;
    int32_t stars;
  };
  // Two heroes of 1000 HP: the ratio is what is left of 2000.
  const Case cases[] = {
      {"0.81", 1000, 620, true, 3},
      {"exactly 0.8", 1000, 600, true, 2},
      {"exactly 0.5", 1000, 0, true, 1},
      {"a reserve that never entered counts full", 620, 0, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoryLevel(3, 5);
    NewFight(2);
    Hero(0)->HP = c.first;
    Hero(1)->HP = c.second;
    Hero(1)->used = c.secondEntered;
    Opponent()->HP = 0;
    fight->ShowVicoryDefeatScreen();
    EXPECT_EQ(fight->justAchivedStars, c.stars);
  }
}

TEST_F(FightResult, AReplayedLevelStoresTheHintAndPaysOnlyWhatAReplayPays) {
  StoryLevel(3, 5);
  NewFight();
  Opponent()->HP = 0;
  const int32_t difficulty = Save().GetIntFromCore(DDAManager::StoredKey, 0);
  fight->ShowVicoryDefeatScreen();
  EXPECT_EQ(Save().GetIntFromCore(SharedManager::InfoPlayOnAnyLevelKey, 0), 2);
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 5);
  EXPECT_FALSE(shared->justWinBestArena());
  EXPECT_TRUE(announced.empty());
  EXPECT_EQ(Save().GetIntFromCore(DDAManager::StoredKey, 0), difficulty) << "a replay leaves the difficulty";
  EXPECT_EQ(fight->rewardsAskedByMode, EnumGameplayMode::ArenaBattle);
}

TEST_F(FightResult, ANewBestLevelRaisesTheBestAndAnnouncesTheFeatureOfItsLevel) {
  struct Case {
    int32_t level;
    std::optional<N::Unlocked> feature;
  };
  const Case cases[] = {{10, N::Unlocked::Colosseum},
                        {20, N::Unlocked::PathOfGods},
                        {40, N::Unlocked::WorldBoss},
                        {60, N::Unlocked::TowerOfLegends},
                        {11, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    announced.clear();
    // The win writes the level, which is then the reward level.
    StoryLevel(c.level, c.level - 1);
    NewFight();
    Opponent()->HP = 0;
    const int32_t difficulty = Save().GetIntFromCore(DDAManager::StoredKey, 0);
    fight->ShowVicoryDefeatScreen();
    EXPECT_EQ(StoryManager::LastPassedLevelMain(), c.level);
    EXPECT_TRUE(shared->justWinBestArena());
    EXPECT_GT(Save().GetIntFromCore(DDAManager::StoredKey, 0), difficulty) << "a win makes the next level harder";
    if (c.feature) {
      ASSERT_EQ(announced.size(), 1u);
      EXPECT_EQ(announced[0], *c.feature);
    } else {
      EXPECT_TRUE(announced.empty());
    }
  }
}

TEST_F(FightResult, TheColosseumIsAnnouncedAtTheLevelThatOpensThePotions) {
  // The colosseum has no key of its own: a document that moves the potions
  // moves it too.
  remote.remote["_GAME_HERO_VALLEY_UNLOCK_LEVEL_POTIONS"] = "12";
  struct Case {
    int32_t level;
    bool announced;
  };
  for (const Case& c : {Case{12, true}, Case{10, false}}) {
    SCOPED_TRACE(c.level);
    announced.clear();
    // The win writes the level, which is then the reward level.
    StoryLevel(c.level, c.level - 1);
    NewFight();
    Opponent()->HP = 0;
    fight->ShowVicoryDefeatScreen();
    if (c.announced) {
      ASSERT_EQ(announced.size(), 1u);
      EXPECT_EQ(announced[0], N::Unlocked::Colosseum);
    } else {
      EXPECT_TRUE(announced.empty());
    }
  }
}

TEST_F(FightResult, ABossArenaFlagsItsCutsceneAndUnlocksItsTalisman) {
  TalismansManager& talismans = *TalismansManager::Instance();
  StoryLevel(30, 29);
  NewFight();
  Opponent()->HP = 0;
  fight->ShowVicoryDefeatScreen();
  EXPECT_TRUE(Save().GetBoolFromCore("CS_5", false));
  EXPECT_TRUE(fight->showCutscene);
  // Tier 2: the spinning axe, and the orc boss beaten perfectly.
  EXPECT_EQ(talismans.spinning.level, 0);
  EXPECT_TRUE(talismans.spinning.justUnlocked);
  EXPECT_TRUE(TalismansManager::orcBossPerfect());
  ResultPopup();
  EXPECT_TRUE(ResultPopup()->showCutscene);
}

TEST_F(FightResult, LevelSixtyUnlocksFuryPerfectOrNot) {
  TalismansManager& talismans = *TalismansManager::Instance();
  struct Case {
    const char* name;
    float heroHP;
    bool perfect;
  };
  const Case cases[] = {{"perfect", 1000, true}, {"hurt", 949, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    talismans.fury.level = -1;
    TalismansManager::SetchaosBossPerfect(false);
    StoryLevel(60, 59);
    NewFight();
    Hero()->HP = c.heroHP;
    Opponent()->HP = 0;
    fight->ShowVicoryDefeatScreen();
    EXPECT_EQ(talismans.fury.level, 0);
    EXPECT_EQ(TalismansManager::chaosBossPerfect(), c.perfect);
  }
  // A fallen hero spoils a perfect win.
  TalismansManager::SetchaosBossPerfect(false);
  StoryLevel(60, 60);
  NewFight();
  fight->deadPlayersCount = 1;
  Opponent()->HP = 0;
  fight->ShowVicoryDefeatScreen();
  EXPECT_FALSE(TalismansManager::chaosBossPerfect());
}

TEST_F(FightResult, ALossOnTheNextLevelTellsTheDifficulty) {
  steps[Track::FirstLose] = N::FeatureLocked;
  StoryLevel(6, 5);
  NewFight();
  Hero()->HP = 0;
  const int32_t tries = SharedManager::arenaTries();
  const int32_t difficulty = Save().GetIntFromCore(DDAManager::StoredKey, 0);
  fight->ShowVicoryDefeatScreen();
  EXPECT_FALSE(fight->isWon);
  EXPECT_EQ(SharedManager::arenaTries(), tries + 1);
  EXPECT_EQ(steps[Track::FirstLose], N::FeatureUnlocked);
  EXPECT_LT(Save().GetIntFromCore(DDAManager::StoredKey, 0), difficulty) << "a loss makes the level easier";
}

// The fight locks the back key for its result; the result screen's entrance
// gives that hold back, so once the screen is in, its Menu (a won story
// fight's only way out) and the back key lead to the hub. Each way is its own
// test: leaving loads the hub.
TEST_F(FightResult, AWonStoryFightsResultLeavesByItsMenuOnceItsEntranceIsOver) { LeaveAWonStoryFight(false); }

TEST_F(FightResult, AWonStoryFightsResultLeavesByTheBackKeyOnceItsEntranceIsOver) { LeaveAWonStoryFight(true); }

// ---- the other kinds of fight ----

TEST_F(FightResult, TrainingOnlyGoesBackToTheHub) {
  SharedManager::IsTraining = true;
  NewFight();
  fight->ShowVicoryDefeatScreen();
  EXPECT_FALSE(fight->IsResultPopupShown);
  EXPECT_EQ(ReportedResult(), std::nullopt);
  EXPECT_EQ(VARNScenesManager::newScene, "Main_Scene");
}

TEST_F(FightResult, AnEventMapFightWritesItsResultAndGoesToTheEvent) {
  GameManager::IsBigEvent = true;
  std::optional<bool> written;
  NeighbourEntry<void(bool)> entry{N::SetEventMapResult, [&](bool won) { written = won; }};
  NewFight();
  Opponent()->HP = 0;
  fight->ShowVicoryDefeatScreen();
  EXPECT_EQ(written, true);
  EXPECT_EQ(VARNScenesManager::newScene, "Event");
}

TEST_F(FightResult, TheColosseumShowsAWinAndIsTakenOnce) {
  GameManager::CurrentGameMode = GameMode::MultiPlayer;
  GameManager::CurrentGameType = GameType::Competitive;
  int reports = 0;
  NeighbourEntry<void()> entry{N::CompetitiveReportScore, [&] { ++reports; }};
  NewFight();
  Hero()->HP = 0;
  fight->ShowVicoryDefeatScreen();
  fight->ShowVicoryDefeatScreen();
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(fight->isWon);
  GameResultPopupController* popup = ResultPopup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->currentPopupLocation, EnumGameResultLocation::RealTimePvPFriendly);
  EXPECT_TRUE(popup->isWon);
}

TEST_F(FightResult, ARaidLossReportsTheShareOfTheBossTaken) {
  GameManager::CurrentGameMode = GameMode::MultiPlayer;
  GameManager::CurrentGameType = GameType::RaidBoss;
  GameManager::bossRaidInitialMaxHP = 8000;
  GameManager::bossRaidMaxHP = 10000;
  GameManager::IsBossRaidPaidEntry = true;
  float reported = -1;
  bool paid = false;
  NeighbourEntry<void(const std::string&, float, bool)> entry{
      N::ReportBossFightResult, [&](const std::string&, float percent, bool p) { reported = percent, paid = p; }};
  NewFight();
  Hero()->HP = 0;
  Opponent()->HP = 6000;
  fight->ShowVicoryDefeatScreen();
  EXPECT_FLOAT_EQ(reported, 20);
  EXPECT_FLOAT_EQ(fight->lastPercentDamageDone, 20);
  EXPECT_TRUE(paid);
  EXPECT_FALSE(GameManager::IsBossRaidPaidEntry);
  EXPECT_EQ(fight->rewardsAskedByType, GameType::RaidBoss);
}

TEST_F(FightResult, TheSixthTutorialFightMovesOnAndAddsTheWelcomeOffer) {
  steps[Track::FightAndInventory] = N::FightSixth;
  int offers = 0;
  NeighbourEntry<void()> entry{N::AddWelcomeOffer, [&] { ++offers; }};
  NewFight();
  Hero()->HP = 0;
  fight->ShowVicoryDefeatScreen();
  EXPECT_EQ(steps[Track::FightAndInventory], N::FightSeventh);
  EXPECT_EQ(offers, 1);
  EXPECT_FALSE(fight->isWon);
  GameResultPopupController* popup = ResultPopup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->currentPopupLocation, EnumGameResultLocation::Tutorial);
}

// A save out of step, as a restart left one: the scripted fights back at
// their second while the refill lesson the later fights brought is due. The
// chest opens on no tap while that lesson runs, so a first-chest lock taken
// with it was never given back and the lesson's diamond button never answered.
TEST_F(FightResult, ARefillLessonDueInTheScriptedFightsLeavesNoLockAndTheChestOpensAfterIt) {
  auto* chests = Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
  auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  UIChestProgressMini* widget = BuildChestProgressWidget();
  ASSERT_NE(widget, nullptr);
  host->Step();
  chests->chestTokensData.regularChestTokensNeeded = 100;
  chests->SetcurrentChestTokens(100);
  Save().SetIntFromCore(ChestManager::TutorialRefillKey, 1);
  // The play that brought the lesson opened the tutorial's first chests.
  Save().SetIntFromCore(GMCalculator::Chests::ChestOpenedKey, 2);
  remote.remote["_GAME_TUTORIAL_FIRST_FIGHT_UNLOCKING_CHEST"] = "false";
  steps[Track::FightAndInventory] = N::FightSecond;
  // Where the result moves it: the step of the first chest's lesson.
  tutorial->currentTutorialFightAndInventoryStep = EnumTutorialFightAndInventoryStep::ThirdFight;
  NewFight();
  Opponent()->HP = 0;
  fight->ShowVicoryDefeatScreen();
  ASSERT_TRUE(fight->HoldsForRefillTutorial());
  GameResultPopupController* result = ResultPopup();
  ASSERT_NE(result, nullptr);
  for (int i = 0; i < 600; ++i) host->Step();

  // The refill lesson's pointing gives its hold back; nothing else may stay.
  const auto panels = result->GetGameObject()->GetComponentsInChildren<UIChestTokensReward>(true);
  ASSERT_FALSE(panels.empty());
  panels.front()->HandleRefill();
  VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->isLocked()) << "held by " << ::testing::PrintToString(back->LockHolders());

  widget->RefillDiamonds();
  EXPECT_EQ(Save().GetIntFromCore(ChestManager::TutorialRefillKey, 0), 2) << "the lesson's refill was paid";
  widget->OpenChest();
  EXPECT_EQ(chests->currentChestTokens(), 0) << "the chest opens on its tap";
}

TEST_F(FightResult, AFriendlyRealTimeWinPostsToTheClanChat) {
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  GameManager::IsMatchmakingGame = false;
  GameManager::realtimePvPopponentId = "id";
  GameManager::opponentName = "name";
  OPLUX::PlayerProfile::SetUserNickname("me");
  std::string winner, loser;
  NeighbourEntry<void(const std::string&, const std::string&)> entry{
      N::SendPvPFightResultMessage, [&](const std::string& w, const std::string& l) { winner = w, loser = l; }};
  NewFight();
  Opponent()->HP = 0;
  fight->ShowVicoryDefeatScreen();
  EXPECT_EQ(winner, "me");
  EXPECT_EQ(loser, "id&#^%%!@#name");
  EXPECT_EQ(SharedManager::GetAmountOfWinsRealtimePvP(), 1);
}

// ---- the quick-match bot's modifier ----

TEST_F(FightResult, TheBotModifierMovesWithEachResult) {
  struct Case {
    float from;
    bool won;
    float to;
  };
  const Case cases[] = {
      {0, true, 0.05f}, {-0.2f, true, -0.125f}, {0.05f, false, -0.1f}, {0.12f, false, 0.02f}, {0.6f, false, 0.4f},
      {0.98f, true, 1.0f}, {-0.45f, false, -0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << (c.won ? " won" : " lost"));
    EXPECT_NEAR(GameManager::PvPModificatorAfter(c.from, c.won), c.to, 1e-5);
  }
}

TEST_F(FightResult, AQuickMatchAgainstTheBotStoresTheModifierOfTheHerosClass) {
  GameManager::CurrentGameMode = GameMode::SinglePlayer;
  GameManager::CurrentGameType = GameType::QuickMatch;
  GameManager::IsMatchmakingGame = true;
  shared->SetcurrentPvpCharacter(EnumClass::Archer);
  Save().SetFloat("pvp_modificator_ZV2_UD_4", 0.12f);
  NewFight();
  Hero()->HP = 0;
  fight->ShowVicoryDefeatScreen();
  EXPECT_NEAR(Save().GetFloat("pvp_modificator_ZV2_UD_4", 0), 0.02f, 1e-5);
  EXPECT_NEAR(SharedManager::pvpLeagueDifficultyModifier, 0.02f, 1e-5);
  EXPECT_EQ(SharedManager::realTimePvP_losses(), 1);
}

}  // namespace

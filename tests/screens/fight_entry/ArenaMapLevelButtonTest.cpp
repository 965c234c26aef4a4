// The story map's level buttons: their look for each state, their show and
// unlock, and the tap that records the level, builds the fight's opponents
// and opens the pre-fight summary (after the boss's presentation on a first
// frontier visit), with the tutorial's road through the same buttons.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/GameUtils.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "config/analytics/ExponeaManager.h"
#include "core/Core.h"
#include "core/config/Config.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "screens/fight_entry/ArenaMapLevelButton.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using Button = ArenaMapLevelButton;
using State = Button::EnumButtonState;
using Type = Button::EnumButtonType;
using FightStep = EnumTutorialFightAndInventoryStep;
using Label = Orvandel::Localization::TextMeshOutline;

// The collection is registered, looked up and unregistered under this one name.
constexpr const char* kPictures = "StoryLevelButtonTestPictures";
// Fixed wording keeps the expectations independent of the shipped translations. The placeholder
// takes the zero-based level: tapping level 12, whose button reads 13, gives "Level 12 opens
// later".
constexpr const char* kLockedText = "Level {0} opens later";
constexpr const char* kPassedText = "You have won this one";

// Builds buttons by hand over small test pictures, with the story, tutorial and mentor managers
// alive around them. Levels count from 0 and the last passed level is set to 37, which makes 37
// the frontier, lower levels won and higher ones locked. Popups, locks, log and mentor words
// outlast a tap, so tests that tap several buttons call Forget between them.
class StoryLevelButton : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    // The language and text calls below go through the core's services, so a core that did not
    // start ends the set-up here.
    ASSERT_TRUE(core.Started());
    PopupFixture::SetUp();
    Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
    SetText("ID_LEVEL_LOCKED_BODY", kLockedText);
    SetText("ID_TUTORIAL_ARENA_COMPLETED", kPassedText);
    auto pictures = std::make_shared<Engine::SpriteCollection>(kPictures);
    for (const char* name : {"buttonPuckPurple", "buttonPuckYellow", "buttonPuckGreen", "buttonBoss", "star"})
      pictures->Add(Engine::SpriteDefinition::Centered(name, 40, 40));
    // Registered before a button is made, since Picture looks its sprites up in this collection by
    // name.
    Engine::SpriteCollection::Register(pictures);
    VARNSaveLoadManager::Instance().SetIntFromCore("currentTutorialFightAndInventoryStep", 8);
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    mentor = Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
    // Progress is set before the first step, so the managers' first frame already runs with this
    // frontier.
    StoryManager::SetLastPassedLevelMain(37);
    // The frontier's boss counts as not yet met, so a first tap there presents it.
    shared->SetarenaEntry(false);
    host.Step();
    noInternet.emplace(SharedManagerNeighbours::ShowNoInternetPopup, [this] { ++noInternetPopups; });
  }
  void TearDown() override {
    // Running tweens are stopped before the pictures and the objects they move go away.
    Engine::Tweens::KillAll();
    Engine::SpriteCollection::Unregister(kPictures);
    // Static, so the opponents a tap built would otherwise reach the next test. The core is reset
    // last, once the popup fixture has finished with it.
    CurrentFight::ForcedEnemiesJSON = {};
    PopupFixture::TearDown();
    Orvandel::Core::Reset();
  }

  static void SetText(const std::string& key, const std::string& text) {
    auto english = Orvandel::Core::Config()->GetPropertyTree("localization/languageTranslationsCollection/english");
    // A failed assertion leaves this helper alone, not the test that called it; the test goes on
    // and is reported as failed.
    ASSERT_TRUE(english);
    english->AddOrUpdateProperty(key, text);
  }

  // A button as its template makes one: created inactive, then set up.
  Button* Make(int32_t level, State state, bool frontier = false, Type type = Type::Normal) {
    // A map has ten levels, so the name repeats on every map: level 37 becomes "Level 8".
    Engine::GameObject* root = Engine::GameObject::Create("Level " + std::to_string(level % 10 + 1));
    root->SetActive(false);
    root->AddComponent<Engine::UIItem>();
    auto* button = root->AddComponent<Button>();
    // Has to stand before Setup, which treats a boss differently from a normal level. The puck
    // below starts with the boss picture for the same reason, so a test can see that Setup keeps
    // it.
    button->currentButtonType = type;
    Engine::Transform* t = root->GetTransform();
    button->tweenTarget = Engine::GameObject::Create("TweenTarget", t)->GetTransform();
    button->spriteButtonShadow = Picture("Shadow", t, "star");
    button->spriteButtonColorPuck = Picture("Puck", t, type == Type::Boss ? "buttonBoss" : "buttonPuckPurple");
    button->spriteButtonIcon = Picture("Icon", t, "star");
    button->padlock = Engine::GameObject::Create("Padlock", t)->GetTransform();
    Engine::GameObject* number = Engine::GameObject::Create("Number", t);
    number->AddComponent<Engine::TextMesh>();
    button->labelLevelNumber = number->AddComponent<Label>();
    for (int k = 0; k < 3; ++k) {
      button->spritesStars[k] = Picture("Star", t, "star");
      button->spritesStarsEmpty[k] = Picture("StarEmpty", t, "star");
    }
    // Comes last because it works on the pieces attached above: the puck, the padlock, the number
    // and the stars.
    button->Setup(level, state, frontier);
    return button;
  }
  // Made, placed and shown without the drop, as a map shown again does.
  Button* Shown(int32_t level, State state, bool frontier = false, Type type = Type::Normal) {
    Button* button = Make(level, state, frontier, type);
    button->PrepareButton();
    button->ShowButton(0, {}, true);
    // A tap is ignored until the button is ready, so callers get a button that can be tapped at
    // once.
    EXPECT_TRUE(host.RunUntil([&] { return button->buttonIsReady; }, 20));
    return button;
  }
  static Engine::Handle<Engine::Sprite> Picture(const char* name, Engine::Transform* parent, const char* sprite) {
    auto* made = Engine::GameObject::Create(name, parent)->AddComponent<Engine::Sprite>();
    made->SetSprite(Engine::SpriteCollection::Get(kPictures), sprite);
    return made;
  }
  // The number as the label was given it (it shows once the button wakes).
  static std::string Number(const Button& button) { return button.labelLevelNumber->labelController.nonLocalizedText; }
  // Buttons show and hide stars by scale and not by activity: 0 is hidden and 1 full size. The x
  // axis stands for the whole.
  static float Scale(const Engine::Handle<Engine::Sprite>& sprite) { return sprite->GetTransform()->LocalScale().x; }

  // The summary at the front, once the queue has settled.
  SummaryEnemiesPopupController* Summary() {
    // Settling first lets a queued popup reach the front. The result is null when nothing is there
    // or when another kind of popup is.
    Settle();
    PopupController* front = Front();
    return front ? front->GetComponent<SummaryEnemiesPopupController>() : nullptr;
  }
  // Forgets what a tap left: popups, locks, the mentor's words.
  void Forget() {
    // Puts back what one tap can leave for the next. The steps matter: the back key is released
    // once more after the popup and the mentor are gone, so that a lock from closing them does not
    // stay, and the log is cleared after the last frame so that lines from the cleanup are dropped
    // too.
    popups->Clear();
    back->ForceUnlock();
    if (Front()) CloseFront();
    mentor->DisableMentor();
    // The words are emptied by hand, so a later check cannot pass on what the mentor said in an
    // earlier case.
    mentor->currentText.clear();
    mentor->currentAudioID.clear();
    back->ForceUnlock();
    host.Step();
    log.Clear();
  }

  // Members are built in this order, after the base class's host that the core needs, and
  // destroyed in reverse. The no-internet entry below therefore goes before the counter its
  // callback writes to.
  Testing::ShippedCoreHost core{host};
  Testing::RemoteParametersFake remote;
  TestSupport::NetworkReachabilityFake internet;
  Testing::LogCapture log;
  SharedManager* shared = nullptr;
  TutorialManager* tutorial = nullptr;
  MentorController* mentor = nullptr;
  int32_t noInternetPopups = 0;
  // Filled once the set-up has run: the popup managers it builds fill this
  // slot with the game's popup the first time in a process, over an earlier
  // filler.
  std::optional<NeighbourEntry<void()>> noInternet;
};

TEST_F(StoryLevelButton, EachStateHasItsPuckPadlockAndNumber) {
  // Two rules give the number. A normal level shows its index plus one, so 30 reads 31 and 899
  // reads 900. A hard level counts from where hard mode starts: with a start of 61, level 75 reads
  // 75 - 61 + 1 = 15, and level 900 with the default start reads 1.
  struct Case {
    const char* name;
    int32_t level;
    State state;
    Type type;
    const char* hardFrom;  // remote "_GAME_HARDCORE_MODE_FROM_LEVEL"; empty: the default 900
    bool padlock;
    const char* puck;
    const char* number;
  };
  const Case cases[] = {
      {"passed", 30, State::Unlocked, Type::Normal, "", false, "buttonPuckGreen", "31"},
      {"frontier before its unlock", 37, State::AnimToUnlock, Type::Normal, "", false, "buttonPuckPurple", "38"},
      {"locked", 38, State::Locked, Type::Normal, "", true, "buttonPuckPurple", "39"},
      {"locked boss keeps its own look", 39, State::Locked, Type::Boss, "", true, "buttonBoss", "40"},
      {"open boss", 39, State::Unlocked, Type::Boss, "", false, "buttonBoss", "40"},
      {"last normal level", 899, State::Unlocked, Type::Normal, "", false, "buttonPuckGreen", "900"},
      {"first hard level counts from 1", 900, State::Locked, Type::Normal, "", true, "buttonPuckPurple", "1"},
      {"hard from a remote level", 75, State::Locked, Type::Normal, "61", true, "buttonPuckPurple", "15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remote.remote["_GAME_HARDCORE_MODE_FROM_LEVEL"] = c.hardFrom;
    // The button is made but not shown, so the look checked here comes from Setup alone.
    Button* button = Make(c.level, c.state, false, c.type);
    EXPECT_EQ(button->padlock->GetGameObject()->ActiveSelf(), c.padlock);
    EXPECT_EQ(button->spriteButtonColorPuck->SpriteName(), c.puck);
    EXPECT_EQ(Number(*button), c.number);
    // The stored level stays the zero-based index whatever number the label shows.
    EXPECT_EQ(button->currentArenaLevel, c.level);
  }
}

TEST_F(StoryLevelButton, TheFrontierUnlocksOnceShownAndEveryOpenButtonShowsItsStars) {
  Button* frontier = Shown(37, State::AnimToUnlock, true);
  // Being ready does not mean being unlocked: the unlock plays after the show has ended.
  EXPECT_EQ(frontier->currentButtonState, State::AnimToUnlock);
  EXPECT_EQ(frontier->spriteButtonColorPuck->SpriteName(), "buttonPuckPurple");
  // Stops shortly before the turn at 1 s; the next wait reaches 1.4 s and passes it. Together they
  // bound the moment from both sides.
  host.StepSeconds(0.9);
  EXPECT_EQ(frontier->spriteButtonColorPuck->SpriteName(), "buttonPuckPurple") << "the puck turns at 1 s";
  host.StepSeconds(0.5);
  EXPECT_EQ(frontier->currentButtonState, State::Unlocked);
  EXPECT_EQ(frontier->spriteButtonColorPuck->SpriteName(), "buttonPuckGreen");
  host.StepSeconds(0.3);
  // The frontier is not won yet: three empty slots.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Scale(frontier->spritesStars[k]), 0) << k;
    EXPECT_EQ(Scale(frontier->spritesStarsEmpty[k]), 1) << k;
  }

  // A passed level beyond the saved stars has one; a locked one none, and its padlock grows in.
  Button* passed = Shown(31, State::Unlocked);
  Button* locked = Shown(38, State::Locked);
  host.StepSeconds(0.3);
  // States what the star checks rest on: level 31 is passed but has no higher count saved, and so
  // counts one star.
  ASSERT_EQ(SharedManager::GetStarsOnLevel(31), 1);
  EXPECT_EQ(Scale(passed->spritesStars[0]), 1);
  // A full star and its empty slot exclude each other, so slot 0 hides its empty picture while
  // slots 1 and 2 show theirs.
  EXPECT_EQ(Scale(passed->spritesStarsEmpty[0]), 0);
  EXPECT_EQ(Scale(passed->spritesStarsEmpty[1]), 1);
  EXPECT_EQ(Scale(passed->spritesStarsEmpty[2]), 1);
  EXPECT_EQ(locked->padlock->LocalScale().x, 1);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Scale(locked->spritesStars[k]) + Scale(locked->spritesStarsEmpty[k]), 0);
}

TEST_F(StoryLevelButton, AButtonFallingInTakesNoTapUntilItHasLanded) {
  remote.remote["_GAME_HARDCORE_MODE_FROM_LEVEL"] = "";
  // A marker value: a tap that got through on level 30 would replace it with 31.
  shared->SetCurrentArenaLevel(5);
  Button* button = Make(30, State::Unlocked);
  button->PrepareButton();
  button->ShowButton(0.3f, {}, false);
  // Tapped in the same frame as the show begins, while the button is still on its way down.
  button->button->SimulateClick();
  EXPECT_TRUE(log.Contains("Story level 30: ignored"));
  EXPECT_EQ(shared->CurrentArenaLevel(), 5);
  int landed = 0;
  // Shown a second time before the first show has ended. The callback still has to come exactly
  // once, and the button has to end at its resting place and full size.
  button->ShowButton(0.1f, [&] { ++landed; }, false);
  ASSERT_TRUE(host.RunUntil([&] { return button->buttonIsReady; }, 40));
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(button->tweenTarget->LocalPosition().y, 0);
  EXPECT_EQ(button->tweenTarget->LocalScale().x, 1);
}

TEST_F(StoryLevelButton, ATapAfterTheTutorialRecordsTheLevelAndOpensItsSummary) {
  // Each row gives the tap's surroundings first and then its expected effects. The outcome text is
  // the end of the log line that the tap writes, so it has to match that line's wording.
  struct Case {
    const char* name;
    int32_t level;
    State state;
    bool online;
    bool arenaEntry;
    const char* hardFrom;
    const char* outcome;
    bool boss;        // the mentor presents the level's boss first
    bool summary;
    int32_t attempts;  // added to "attempts_total"
  };
  // P = R = 37 throughout.
  const Case cases[] = {
      {"locked", 12, State::Locked, true, false, "", "locked", false, false, 0},
      {"passed level", 30, State::Unlocked, true, false, "", "summary", false, true, 0},
      {"frontier, first visit", 37, State::Unlocked, true, false, "", "boss, then summary", true, true, 1},
      {"frontier, boss already met", 37, State::Unlocked, true, true, "", "summary", false, true, 1},
      {"hard frontier never presents", 37, State::Unlocked, true, false, "31", "summary", false, true, 1},
      {"off line", 30, State::Unlocked, false, false, "", "no internet", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remote.remote["_GAME_HARDCORE_MODE_FROM_LEVEL"] = c.hardFrom;
    internet.Set(c.online);
    shared->SetarenaEntry(c.arenaEntry);
    shared->SetCurrentArenaLevel(5);
    noInternetPopups = 0;
    // A marker that shows whether the tap saved the passed level: an online tap on an open level
    // writes 37, while a locked or offline one leaves -1.
    VARNSaveLoadManager::Instance().SetIntFromCore("CurrentPassedLevelMain", -1);
    // The total runs on across the rows, so the check is on the difference. Taps at the frontier
    // add one and replays of level 30 add none.
    const int32_t attempts = ExponeaManager::attempts_total();
    // The frontier flag is left false even for level 37. The attempt and the boss therefore follow
    // from the story's progress and not from how the button was set up.
    Button* button = Shown(c.level, c.state);
    log.Clear();

    button->button->SimulateClick();
    EXPECT_TRUE(log.Contains("Story level " + std::to_string(c.level) + ": " + c.outcome));
    EXPECT_EQ(ExponeaManager::attempts_total(), attempts + c.attempts);
    EXPECT_EQ(noInternetPopups, c.online ? 0 : 1);
    if (c.state == State::Locked) {
      EXPECT_EQ(mentor->currentText, "Level 12 opens later");
      EXPECT_EQ(mentor->currentAudioID, "ID_LEVEL_LOCKED_BODY");
      EXPECT_EQ(shared->CurrentArenaLevel(), 5) << "a locked level records nothing";
      EXPECT_EQ(VARNSaveLoadManager::Instance().GetIntFromCore("CurrentPassedLevelMain", -1), -1);
    } else {
      // The shared state counts levels from 1, so tapping level 30 records 31. This happens
      // without internet as well; what the missing connection holds back is the saved passed level
      // and the summary.
      EXPECT_EQ(shared->CurrentArenaLevel(), c.level + 1);
      EXPECT_EQ(CurrentFight::CurrentGameType, GameType::ArenaBattle);
      EXPECT_EQ(VARNSaveLoadManager::Instance().GetIntFromCore("CurrentPassedLevelMain", -1), c.online ? 37 : -1);
    }
    if (c.boss) {
      // The tap itself marks the boss as met, which is why the row that starts with this mark set
      // goes straight to the summary.
      EXPECT_TRUE(shared->arenaEntry());
      EXPECT_TRUE(back->isLocked()) << "the back key waits for the presentation";
      // A few frames pass so that a summary that merely opens late would be noticed.
      host.Step(3);
      EXPECT_EQ(Front(), nullptr) << "the summary waits for the presentation";
      EXPECT_NE(mentor->currentMentorState, EnumMentorState::Hidden);
      // The end of the presentation is what lets the summary open; without this call the wait
      // below would find none.
      mentor->Hide();
    }
    SummaryEnemiesPopupController* summary = Summary();
    if (c.summary) {
      ASSERT_NE(summary, nullptr);
      // The summary keeps the zero-based level, unlike the shared state checked above.
      EXPECT_EQ(summary->currentArenaLevel, c.level);
      EXPECT_EQ(summary->currentPopupLocation, EnumSummaryEnemiesLocation::SagaMap);
    } else {
      EXPECT_EQ(summary, nullptr);
    }
    Forget();
  }
}

// After a story reset the reward level runs ahead of the frontier: the
// frontier's first tap still presents its boss, and the reward level's
// number alone presents nothing.
TEST_F(StoryLevelButton, TheBossIsPresentedAtTheFrontierWhileTheRewardLevelIsAhead) {
  internet.Set(true);
  // Lifts the reward level to 45 while the last passed level stays at 37. A tap that compared 37
  // with the reward level would take the frontier for a level won long ago and skip the boss.
  VARNSaveLoadManager::Instance().SetIntFromCore("minRewardLevel", 45);
  ASSERT_EQ(StoryManager::LastPassedLevelMain_ForRewards(), 45);
  Button* frontier = Shown(37, State::Unlocked);
  log.Clear();
  frontier->button->SimulateClick();
  EXPECT_TRUE(log.Contains("Story level 37: boss, then summary"));
  EXPECT_TRUE(shared->arenaEntry());
  mentor->Hide();
  Forget();
}

TEST_F(StoryLevelButton, ATapBuildsTheBossOnAMapsTenthLevelAndGeneratedOpponentsElsewhere) {
  Button* boss = Shown(39, State::Unlocked, false, Type::Boss);
  boss->button->SimulateClick();
  // Level 39 is the tenth of its map, as 39 % 10 = 9, and 39 / 10 = 3 is the map whose boss is
  // expected. The comparison uses the skeleton to recognise him.
  const std::optional<Engine::JsonValue> record = GameUtils::CreateBossJSON(3);
  ASSERT_TRUE(record);
  ASSERT_TRUE(CurrentFight::ForcedEnemiesJSON.IsArray());
  ASSERT_EQ(CurrentFight::ForcedEnemiesJSON.Size(), 1u);
  EXPECT_EQ(CurrentFight::ForcedEnemiesJSON[0]["Skeleton"], (*record)["Skeleton"]);
  Forget();

  // Forget does not touch the forced opponents, so the boss is still recorded here and this tap
  // has to replace him.
  Button* normal = Shown(38, State::Unlocked);
  normal->button->SimulateClick();
  ASSERT_TRUE(CurrentFight::ForcedEnemiesJSON.IsArray());
  // The number of generated opponents is left open; at least one is needed before the first can be
  // looked at.
  ASSERT_GE(CurrentFight::ForcedEnemiesJSON.Size(), 1u);
  EXPECT_TRUE(CurrentFight::ForcedEnemiesJSON[0].IsObject());
  EXPECT_NE(CurrentFight::ForcedEnemiesJSON[0]["Skeleton"], (*record)["Skeleton"]) << "not the boss";
}

TEST_F(StoryLevelButton, DuringTheTutorialTheButtonsLeadToItsFixedOpponent) {
  // Levels count from 0, so the third fight belongs to level 2 and the seventh to level 6. At the
  // third fight, level 1 is already won and level 4 is still to come, which gives the two rows
  // without a fight.
  struct Case {
    const char* name;
    FightStep step;
    int32_t level;
    const char* outcome;
    bool fight;
    bool boss;
  };
  const Case cases[] = {
      {"the current tutorial level", FightStep::ThirdFight, 2, "tutorial fight", true, false},
      {"a tutorial level already won", FightStep::ThirdFight, 1, "tutorial level passed", false, false},
      {"a later level", FightStep::ThirdFight, 4, "ignored", false, false},
      {"the seventh fight presents its boss", FightStep::SeventhFight, 6, "tutorial fight", true, true},
      {"after the seventh fight any open level", FightStep::Congratulations, 3, "tutorial fight", true, false},
  };
  // The fight rows all expect this same opponent, whatever their level. It is parsed so that the
  // comparison is between values and not between texts.
  const Engine::JsonReadResult opponent = Engine::JsonReader::Parse(tutorial->GetOpponent(0, false));
  ASSERT_TRUE(opponent.ok);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tutorial->currentTutorialFightAndInventoryStep = c.step;
    // Emptied in each row, because the rows without a fight are recognised by the opponents still
    // being null after the tap.
    CurrentFight::ForcedEnemiesJSON = {};
    Button* button = Shown(c.level, State::Unlocked);
    log.Clear();
    button->button->SimulateClick();
    EXPECT_TRUE(log.Contains("Story level " + std::to_string(c.level) + ": " + c.outcome));
    if (c.fight) {
      ASSERT_EQ(CurrentFight::ForcedEnemiesJSON.Size(), 1u);
      EXPECT_EQ(CurrentFight::ForcedEnemiesJSON[0], opponent.value);
    } else {
      EXPECT_TRUE(CurrentFight::ForcedEnemiesJSON.IsNull());
    }
    if (c.step == FightStep::SeventhFight) {
      // The seventh fight is the exception to the level plus one recorded after the tutorial: the
      // current level is 0 here, not 7.
      EXPECT_EQ(shared->CurrentArenaLevel(), 0);
    }
    // Picks the row with the level already won. The later level is ignored without a word, so no
    // text is expected there.
    if (!c.fight && c.level < 2) {
      EXPECT_EQ(mentor->currentText, kPassedText);
    }
    if (c.boss) {
      EXPECT_EQ(Front(), nullptr);
      // As after the tutorial, the summary waits until the boss's presentation is over.
      mentor->Hide();
    }
    SummaryEnemiesPopupController* summary = Summary();
    EXPECT_EQ(summary != nullptr, c.fight);
    Forget();
  }
}

// The tutorial fight's tap holds the back key, and the summary's request
// takes it over: from the tap until the summary is presented no frame leaves
// the back key free.
TEST_F(StoryLevelButton, TheBackKeyStaysHeldFromATutorialTapUntilTheSummaryIsPresented) {
  tutorial->currentTutorialFightAndInventoryStep = FightStep::ThirdFight;
  Button* button = Shown(2, State::Unlocked);
  button->button->SimulateClick();
  // Looks at the lock right after the tap, before a frame has run; the wait below then goes on
  // looking until the summary arrives.
  bool freed = !back->isLocked();
  const bool shown = host.RunUntil(
      [&] {
        PopupController* front = Front();
        // Tested before the lock, so a release that comes with the summary's presentation does not
        // count as a gap.
        if (front && front->Type == EnumPopup::SummaryEnemies) return true;
        if (!back->isLocked()) freed = true;
        return false;
      },
      200);
  // Needed beside the check on the lock: if the summary never came and the key stayed held, that
  // check alone would pass.
  EXPECT_TRUE(shown);
  EXPECT_FALSE(freed);
  Forget();
}

}  // namespace
}  // namespace Quenthal

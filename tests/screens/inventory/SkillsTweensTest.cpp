// The skills screen's motion as the popup manager shows it: when each part
// reaches its shown place and when the back key comes back, the tutorial's
// upgrade step without the panel until a pick and its highlights, the
// panel's hidden place on a notched screen, the separators on the way out,
// and the tab switch's snap.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/MentorContent.h"
#include "game/content/UITutorialElementContent.h"
#include "screens/inventory/SkillsPopupTweens.h"
#include "screens/inventory/UISkillGroupSeparator.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "tests/screens/inventory/SkillsScreenFixture.h"

namespace Quenthal::SkillsScreenTests {
namespace {

using Tweens = SkillsPopupTweens;
using Part = std::function<float(const Tweens&)>;

// Finer than the popup fixture's frames, to time the motion.
constexpr float kStep = 0.02f;

// Steps the popup in frames of 0.02 s and compares the positions, scales and colours of its parts
// with the values expected at chosen moments. StartEntrance fixes time zero at the first frame in
// which the tween controller reports motion, RunTo advances to times counted from there, and
// RunExit taps close and stops when the exit motion ends. All waiting on the motion rests on the
// controller's isTweening flag. Tutorial step, party and notch flag are set before StartEntrance,
// since the entrance itself depends on them.
float Y(const Tweens::Anchor& t) { return t->LocalPosition().y; }
float X(const Tweens::Anchor& t) { return t->LocalPosition().x; }
float S(const Tweens::Anchor& t) { return t->LocalScale().x; }

class SkillsTweens : public SkillsScreenFixture {
 protected:
  void SetUp() override {
    // A fatal failure in the base set-up only returns from that function; the wrapper makes this
    // one stop too, instead of going on with a half-built screen.
    ASSERT_NO_FATAL_FAILURE(SkillsScreenFixture::SetUp());
    host.SetFrameTime(kStep);
  }

  // Asks for the screen as the hub does, its request holding the "skills"
  // level, and runs until its entrance has begun (time 0).
  Tweens* StartEntrance(Tab tab) {
    // The lock token travels with the queued request, so the back key is held from the moment of
    // asking, before the screen exists. Passing false for the last tab makes the given tab decide.
    popups->QueueHolding(VARNBackButtonManager::Hold("skills"), [this, tab] { popups->ShowSkillsPopup(false, tab); });
    // The frames spent waiting below are not added, so zero means the start of the motion and not
    // the time of the request.
    elapsed_ = 0;
    const bool started = host.RunUntil(
        [] {
          // The instance and its controller may both be absent while the request is still queued,
          // hence the checks before the flag is read.
          Screen* screen = Screen::Instance();
          return screen && screen->tweensController && screen->tweensController->isTweening;
        },
        400);
    // Returns null if the entrance never began in the allowed run; callers assert on it before
    // using the pointer.
    return started ? Screen::Instance()->tweensController.Get() : nullptr;
  }
  // Takes a time since the entrance began, not a duration: going from 0.34 to 0.42 runs 0.08 /
  // 0.02 = 4 frames. Times must rise from call to call. Frames run by Tap, Pick or
  // host.StepSeconds are not counted, so a RunTo after one of those would land late.
  void RunTo(double t) {
    // Whole frames: the clock's sum of frame times drifts off a multiple.
    for (long frames = std::lround((t - elapsed_) / kStep); frames > 0; --frames) host.Step();
    elapsed_ = t;
  }
  // Looks for a level by its holder's name, which tells whose level was given back where the bare
  // count cannot. Without a manager nothing is held.
  static bool Holds(const std::string& holder) {
    const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
    if (!back) return false;
    for (const std::string& h : back->LockHolders())
      if (h == holder) return true;
    return false;
  }
  // Returns 0 without a manager, which looks the same as no locks; the entrance test therefore
  // asserts first that the manager exists.
  static int32_t BackLocks() {
    const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
    return back ? back->LockCounter() : 0;
  }
  // Taps close and runs until the exit is over (the popup is not hidden yet).
  void RunExit(Tweens* tweens) {
    // Tap also runs one frame, which lets the exit set isTweening; without it the wait below could
    // see the flag still clear and end at once.
    Tap(tweens->skillsPopupController->buttonClose);
    ASSERT_TRUE(host.RunUntil([tweens] { return !tweens->isTweening; }, 100));
  }

  double elapsed_ = 0;
};

TEST_F(SkillsTweens, TheEntranceBringsEachPartInAtItsOwnTimeAndGivesTheBackKeyBackAfterOneSecond) {
  struct Row {
    const char* part;
    Part value;
    float shown;
    // Seconds from the start of the entrance: the part must still be on its way before this time
    // and in place after it.
    float endsAt;
  };
  const std::vector<Row> rows = {
      {"close y", [](const Tweens& t) { return Y(t.buttonClose); }, -39, 0.4f},
      {"close scale", [](const Tweens& t) { return S(t.buttonClose); }, 1, 0.4f},
      {"panel x", [](const Tweens& t) { return X(t.containerSkillDetails); }, 0, 0.4f},
      {"tile scale", [](const Tweens& t) { return t.tabSkillsPassive.front()->GetTransform()->LocalScale().x; }, 1,
       0.4f},
      {"passive list y", [](const Tweens& t) { return Y(t.containerSkillsPassive); }, -305, 0.6f},
      {"passive tab y", [](const Tweens& t) { return Y(t.buttonSkillTabPassive); }, 0, 1.0f},
      {"heroes tab scale", [](const Tweens& t) { return S(t.buttonSkillTabCharacters); }, 1, 1.0f},
  };
  ASSERT_NE(VARNBackButtonManager::Instance(), nullptr);
  Tweens* tweens = StartEntrance(Tab::Passive);
  ASSERT_NE(tweens, nullptr);
  ASSERT_FALSE(tweens->tabSkillsPassive.empty());
  // The template's own shown places.
  const float shown[] = {-39, 1, tweens->ePosContainerSkillDetails, 1, -305, tweens->ePosButtonSkillTab, 1};
  int32_t locksBefore = 0;
  // The times bracket the three endings at 0.4, 0.6 and 1.0 s. The passive list, due at 0.6, must
  // still be moving at 0.58 and be in place at 0.62.
  for (const double t : {0.34, 0.42, 0.58, 0.62, 0.96, 1.02}) {
    // Taken only ahead of the last step, at 0.96 s, so the difference checked below covers just
    // the end of the entrance.
    if (t > 1) locksBefore = BackLocks();
    RunTo(t);
    for (size_t i = 0; i < rows.size(); ++i) {
      const bool arrived = std::abs(rows[i].value(*tweens) - shown[i]) < 1e-3f;
      // Compares both ways, so a part that arrives too early fails just like one that arrives too
      // late.
      EXPECT_EQ(arrived, t > rows[i].endsAt) << rows[i].part << " at " << t << " s: " << rows[i].value(*tweens);
    }
    EXPECT_EQ(tweens->isTweening, t < 1.0) << t;
  }
  EXPECT_EQ(BackLocks(), locksBefore - 1) << "one unlock as the entrance ends";
  EXPECT_FALSE(Holds("skills")) << "the request's own level went back";
}

TEST_F(SkillsTweens, TheEntranceGivesBackItsRequestsLevelNotOneTakenByAnotherDuringIt) {
  Tweens* tweens = StartEntrance(Tab::Passive);
  ASSERT_NE(tweens, nullptr);
  RunTo(0.5);
  ASSERT_TRUE(Holds("skills"));
  // Taken after the request's level and while the entrance still runs. An entrance that simply
  // dropped the newest level would release this one and leave "skills" held.
  Engine::LockToken other = VARNBackButtonManager::Hold("someone else");
  RunTo(1.1);
  EXPECT_FALSE(tweens->isTweening);
  EXPECT_FALSE(Holds("skills"));
  EXPECT_TRUE(Holds("someone else")) << testing::PrintToString(VARNBackButtonManager::Instance()->LockHolders());
  // Hiding later gives nothing back a second time.
  const int32_t held = BackLocks();
  RunExit(tweens);
  EXPECT_EQ(BackLocks(), held) << testing::PrintToString(VARNBackButtonManager::Instance()->LockHolders());
}

TEST_F(SkillsTweens, TheUpgradeStepEntersWithoutThePanelAndAPickBringsItInBesideTheHeroesList) {
  auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  tutorial->currentTutorialSkillsStep = EnumTutorialSkillsStep::UpgradeSkill;
  auto* elements = Engine::GameObject::Create("Elements")->AddComponent<UITutorialElementsManager>();
  auto* mentor = Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
  // The heroes' first skills carry the screen's highlights; the assassin stays locked.
  SetParty({EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage}, {EnumClass::Spearman});
  const EnumUITutorialElements ids[] = {EnumUITutorialElements::buttonSkill1, EnumUITutorialElements::buttonSkill2,
                                        EnumUITutorialElements::buttonSkill3, EnumUITutorialElements::buttonSkill4,
                                        EnumUITutorialElements::buttonSkill5};
  // In the order of the ids above. The three party heroes and the unlocked spearman are pointed
  // at, the locked assassin is not: being unlocked is enough, a place in the party is not needed.
  const bool pointed[] = {true, true, true, false, true};

  Tweens* tweens = StartEntrance(Tab::Characters);
  ASSERT_NE(tweens, nullptr);
  std::vector<UITutorialElement*> highlights;
  for (EnumUITutorialElements id : ids) {
    UITutorialElement* element = elements->Get(id);
    ASSERT_NE(element, nullptr) << static_cast<int>(id);
    highlights.push_back(element);
  }
  // The heroes list starts 300 left of its usual x of -400, since no panel stands beside it yet.
  EXPECT_FLOAT_EQ(X(tweens->containerSkillsCharacters), -700);
  RunTo(1.02);
  EXPECT_FLOAT_EQ(X(tweens->containerSkillDetails), -360) << "the panel stays out";
  EXPECT_FLOAT_EQ(X(tweens->containerSkillsCharacters), -700);
  // Only the sideways place is held back; the list still drops to its normal height during the
  // entrance.
  EXPECT_FLOAT_EQ(Y(tweens->containerSkillsCharacters), -305);
  for (size_t i = 0; i < highlights.size(); ++i) {
    EXPECT_EQ(highlights[i]->isActive, pointed[i]) << "buttonSkill" << i + 1;
    if (pointed[i]) {
      EXPECT_EQ(highlights[i]->currentIndicatorSide, EnumIndicatorSide::Bottom);
    }
  }
  EXPECT_EQ(mentor->currentTutorialStep, EnumTutorialStep::TutorialSkillsSelect);
  EXPECT_EQ(mentor->currentMentorSide, EnumMentorSide::Right);
  EXPECT_EQ(mentor->currentSpeechBubblePosition, EnumSpeechBubblePosition::Up);

  Pick(tweens->skillsPopupController.Get(), S::SpecialAttack1Warrior);
  // Together with the frame run by Pick this gives the panel and the list 0.44 s to reach their
  // places.
  host.StepSeconds(0.42);
  EXPECT_FLOAT_EQ(X(tweens->containerSkillDetails), tweens->ePosContainerSkillDetails);
  // The list moves from -700 to -400 to make room for the panel that has come in.
  EXPECT_FLOAT_EQ(X(tweens->containerSkillsCharacters), -400);
  CloseAll();
}

// The screen as the game builds it carries the lesson's highlights itself:
// the playable hero's first special attack is pointed at (its tile brought
// in front of the mentor's dimmer), a locked hero's is not.
TEST_F(SkillsTweens, TheUpgradeStepPointsAtThePlayableHerosFirstSkillTile) {
  auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  tutorial->currentTutorialSkillsStep = EnumTutorialSkillsStep::UpgradeSkill;
  auto* elements = Engine::GameObject::Create("Elements")->AddComponent<UITutorialElementsManager>();
  Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
  // With the warrior alone in the party the archer is locked, which gives the test its
  // counterexample.
  SetParty({EnumClass::WeaponShield});

  Tweens* tweens = StartEntrance(Tab::Characters);
  ASSERT_NE(tweens, nullptr);
  RunTo(1.02);
  UITutorialElement* warrior = elements->buttonSkill1.Get();
  ASSERT_NE(warrior, nullptr) << "the warrior's first skill has no highlight";
  EXPECT_TRUE(warrior->isActive);
  // The highlight must sit on the tile's own object, not on a copy or a parent, so that the tile
  // itself is what gets brought forward.
  EXPECT_EQ(warrior->GetGameObject(), Tile(tweens->skillsPopupController.Get(), S::SpecialAttack1Warrior)->GetGameObject());
  const UITutorialElement* archer = elements->buttonSkill2.Get();
  // Needs the highlight to exist as well as be inactive, so a tile built without one does not pass
  // by accident.
  EXPECT_TRUE(archer && !archer->isActive) << "the locked archer's tile is not pointed at";
  CloseAll();
}

// The pick moves the lesson on: the tile's hand goes, the hand comes to the
// panel's Upgrade button with the mentor's next line, and its tap ends it.
TEST_F(SkillsTweens, ThePickInTheUpgradeStepPointsAtUpgradeWhoseTapEndsTheLesson) {
  auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  tutorial->currentTutorialSkillsStep = EnumTutorialSkillsStep::UpgradeSkill;
  auto* elements = Engine::GameObject::Create("Elements")->AddComponent<UITutorialElementsManager>();
  auto* mentor = Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
  SetParty({EnumClass::WeaponShield});
  // The lesson ends on a real upgrade, so there has to be a point to spend.
  Allocate("", 1);

  Tweens* tweens = StartEntrance(Tab::Characters);
  ASSERT_NE(tweens, nullptr);
  RunTo(1.02);
  UITutorialElement* warrior = elements->buttonSkill1.Get();
  UITutorialElement* upgrade = elements->buttonUpgradeSkill.Get();
  ASSERT_TRUE(warrior && upgrade);
  ASSERT_TRUE(warrior->isActive);
  EXPECT_FALSE(upgrade->isActive) << "nothing to upgrade before a pick";

  Screen* screen = tweens->skillsPopupController.Get();
  Pick(screen, S::SpecialAttack1Warrior);
  EXPECT_TRUE(upgrade->isActive);
  EXPECT_EQ(upgrade->currentIndicator, EnumIndicatorType::Hand);
  EXPECT_EQ(upgrade->currentIndicatorSide, EnumIndicatorSide::Right);
  EXPECT_TRUE(upgrade->spriteHand->GetGameObject()->ActiveInHierarchy()) << "the hand shows on Upgrade";
  EXPECT_EQ(mentor->currentTutorialStep, EnumTutorialStep::TutorialSkillsUpgrade);
  EXPECT_TRUE(warrior->isActive) << "the tile keeps its glow";
  EXPECT_FALSE(warrior->spriteHand->GetGameObject()->ActiveSelf()) << "only its hand goes";

  // Lets the panel finish coming in before its button is tapped.
  host.StepSeconds(0.42);
  Tap(screen->skillDetail->buttonUpgradeSkill);
  EXPECT_EQ(tutorial->currentTutorialSkillsStep, EnumTutorialSkillsStep::Finished);
  // Confirms that the tap spent a point as well as closing the lesson.
  EXPECT_GT(skills->GetSkillPointsSpentOnSkill(S::SpecialAttack1Warrior), 0);
  EXPECT_FALSE(upgrade->isActive);
  EXPECT_FALSE(warrior->isActive);
  EXPECT_TRUE(screen->scrollableAreaCharacters->Enabled()) << "the heroes list scrolls again";
  CloseAll();
  // The fixture's teardown does not delete this key, so the finished step could otherwise carry
  // over into later tests.
  Save().DeleteKey(tutorial->currentTutorialSkillsStep.Key());
}

// With the mentor's own figure and bubble: the line that asks for the tap on
// Upgrade leaves the button and its hand in sight.
TEST_F(SkillsTweens, TheMentorsBubbleLeavesTheUpgradeButtonAndItsHandInSight) {
  // The destructor unregisters the art on every way out, including the early return of a failed
  // assertion, so the collections do not stay registered for later tests.
  struct MentorArt {
    ~MentorArt() {
      for (const char* art : {"Tutorial/Mentor", "Tutorial/Clips"}) Engine::SpriteCollection::Unregister(art);
    }
  } art;
  // This builds the mentor with its real art, so no bare MentorController is added here as in the
  // tests above; it is fetched through instance() later.
  BuildMentorContent(*managersObject);
  auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  tutorial->currentTutorialSkillsStep = EnumTutorialSkillsStep::UpgradeSkill;
  auto* elements = Engine::GameObject::Create("Elements")->AddComponent<UITutorialElementsManager>();
  SetParty({EnumClass::WeaponShield});
  Allocate("", 1);

  Tweens* tweens = StartEntrance(Tab::Characters);
  ASSERT_NE(tweens, nullptr);
  RunTo(1.02);
  Screen* screen = tweens->skillsPopupController.Get();
  Pick(screen, S::SpecialAttack1Warrior);
  MentorController* mentor = MentorController::instance();
  ASSERT_NE(mentor, nullptr);
  // Waits for the mentor to be fully shown and then half a second more, so the bounds are not read
  // in mid-motion.
  ASSERT_TRUE(host.RunUntil([&] { return mentor->currentMentorState == EnumMentorState::Visible; }, 300));
  host.StepSeconds(0.5);
  ASSERT_EQ(mentor->currentTutorialStep, EnumTutorialStep::TutorialSkillsUpgrade);

  const MentorSpeechBubble& bubble = mentor->containerSpeechBubbleNormal;
  ASSERT_TRUE(bubble.container && bubble.container->ActiveInHierarchy());
  // The "Back" sprite stands for the bubble's whole extent. All three rectangles are world bounds,
  // so they can be compared although their objects have different parents.
  const Engine::Rect said = bubble.container->GetTransform()->Find("Back")->GetGameObject()
                                ->GetComponent<Engine::SlicedSprite>()->WorldBounds();
  const Engine::Rect button =
      screen->skillDetail->updateButtonEnabled->GetComponent<Engine::SlicedSprite>()->WorldBounds();
  const Engine::Rect hand = elements->buttonUpgradeSkill->spriteHand->WorldBounds();
  EXPECT_FALSE(said.Overlaps(button)) << "the bubble covers Upgrade";
  EXPECT_FALSE(said.Overlaps(hand)) << "the bubble covers the hand";
  CloseAll();
}

TEST_F(SkillsTweens, ANotchedScreenSendsThePanelSixtyFurtherOut) {
  // The notched value is the plain one moved by the notch width: -360 - 60 = -420.
  for (const auto& [notched, out] : {std::pair{false, -360.0f}, std::pair{true, -420.0f}}) {
    shared->isIphoneX = notched;
    Tweens* tweens = StartEntrance(Tab::Passive);
    ASSERT_NE(tweens, nullptr);
    // Read at time zero, before the panel has moved, and again after the exit: both must use the
    // same hidden place.
    EXPECT_FLOAT_EQ(X(tweens->containerSkillDetails), out) << notched;
    RunTo(1.02);
    ASSERT_NO_FATAL_FAILURE(RunExit(tweens));
    EXPECT_FLOAT_EQ(X(tweens->containerSkillDetails), out) << notched;
    // RunExit stops before the popup itself is hidden, so this sees the panel being switched off
    // on its own account.
    EXPECT_FALSE(tweens->containerSkillDetails->GetGameObject()->ActiveSelf()) << "hidden once out";
    CloseAll();
  }
}

TEST_F(SkillsTweens, OnlyClosingOnThePassiveTabFadesTheSeparatorsOutAndTheShownTilesShrink) {
  Allocate("", 0);
  for (const auto& [tab, fades] : {std::pair{Tab::Passive, true}, std::pair{Tab::Characters, false}}) {
    Tweens* tweens = StartEntrance(tab);
    ASSERT_NE(tweens, nullptr);
    RunTo(1.02);
    ASSERT_FALSE(tweens->groupSeparators.empty());
    const UISkillGroupSeparator* separator = tweens->groupSeparators.front().Get();
    ASSERT_FALSE(separator->tabSpritesLines.empty());
    // Read once the entrance is over, so it holds the settled alpha that must stay unchanged when
    // closing on the heroes tab.
    const float before = separator->tabSpritesLines.front()->GetColor().a;
    Tap(tweens->skillsPopupController->buttonClose);
    // With the frame run by Tap this is 0.08 s into the exit, by which time the separators must
    // already be fully clear.
    host.StepSeconds(0.06);
    EXPECT_FLOAT_EQ(separator->tabSpritesLines.front()->GetColor().a, fades ? 0.0f : before) << int(tab);
    ASSERT_TRUE(host.RunUntil([tweens] { return !tweens->isTweening; }, 100));
    // Picks the tiles of the tab that was open, as those are the ones expected to shrink to half
    // size.
    const auto& tiles = tab == Tab::Passive ? tweens->tabSkillsPassive : tweens->tabSkillsCharacters;
    EXPECT_FLOAT_EQ(tiles.front()->GetTransform()->LocalScale().x, 0.5f) << int(tab);
    CloseAll();
  }
}

TEST_F(SkillsTweens, ATabSwitchSnapsTheNewListToItsShownPlace) {
  Tweens* tweens = StartEntrance(Tab::Passive);
  ASSERT_NE(tweens, nullptr);
  // Stops early in the entrance on purpose, so the switch has to place the list while other parts
  // are still moving.
  RunTo(0.1);
  EXPECT_FLOAT_EQ(Y(tweens->containerSkillsCharacters), 395) << "still hidden";
  Tap(tweens->skillsPopupController->buttonSkillTabCharacters);
  // Tap runs a single frame, so covering the 700 units from 395 to -305 by now means a jump and
  // not a tween.
  EXPECT_FLOAT_EQ(Y(tweens->containerSkillsCharacters), -305);
  EXPECT_FLOAT_EQ(X(tweens->containerSkillsCharacters), -400);
}

}  // namespace
}  // namespace Quenthal::SkillsScreenTests

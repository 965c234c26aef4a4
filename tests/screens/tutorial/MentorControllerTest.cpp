#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/testing/TestHost.h"
#include "combat/presentation/CinematicViewController.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "screens/tutorial/MentorController.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;
using Side = EnumMentorSide;
using Visibility = EnumMentorVisibility;
using Bubble = EnumSpeechBubblePosition;

class Mentor : public ::testing::Test {
 protected:
  Engine::TestHost host;
  MentorController* mentor = Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
  std::vector<std::string> ran;
};

TEST_F(Mentor, AStepSaysItsCapitalisedKeyAlwaysDimmedAndAFreeTextItsOwnWords) {
  // The shipped texts, so the step's words are its key's and not the key.
  Quenthal::Testing::ShippedCoreHost core(host);
  ASSERT_TRUE(core.Started());
  auto* locale = Orvandel::Core::Locale();
  ASSERT_NE(locale, nullptr);
  struct Case {
    EnumTutorialStep step;
    const char* key;
  };
  const Case cases[] = {
      {EnumTutorialStep::TutorialNotReadyYet_Skills, "ID_TUTORIALNOTREADYYET_SKILLS"},
      {EnumTutorialStep::TutorialNotReadyYet_QuickMatch, "ID_TUTORIALNOTREADYYET_QUICKMATCH"},
      {EnumTutorialStep::TutorialArcherUnlockedOn, "ID_TUTORIALARCHERUNLOCKEDON"},
      {EnumTutorialStep::TutorialMageUnlockedOn, "ID_TUTORIALMAGEUNLOCKEDON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    mentor->Show(c.step, Side::Right, Visibility::Full, Bubble::Down, false, true);
    EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Visible);
    EXPECT_EQ(mentor->currentTutorialStep, c.step);
    EXPECT_EQ(mentor->currentAudioID, c.key);
    EXPECT_EQ(mentor->currentText, locale->GetString(c.key));
    EXPECT_NE(mentor->currentText, c.key) << "a shipped text";
    EXPECT_TRUE(mentor->dimBackground);
    EXPECT_EQ(mentor->currentMentorSide, Side::Right);
    EXPECT_EQ(mentor->currentMentorVisibility, Visibility::Full);
    EXPECT_EQ(mentor->currentSpeechBubblePosition, Bubble::Down);
    mentor->Hide();
  }
  EXPECT_EQ(static_cast<int>(EnumTutorialStep::TutorialArcherUnlockedOn), 35);
  EXPECT_EQ(static_cast<int>(EnumTutorialStep::TutorialMageUnlockedOn), 36);

  mentor->Show("Well fought!", "ID_RATE_ME_TEXT_SOFT", Side::Left, Visibility::Partial, Bubble::UpHigh, false, false);
  EXPECT_EQ(mentor->currentText, "Well fought!");
  EXPECT_EQ(mentor->currentAudioID, "ID_RATE_ME_TEXT_SOFT");
  EXPECT_FALSE(mentor->dimBackground);
  EXPECT_EQ(mentor->currentSpeechBubblePosition, Bubble::UpHigh);
}

TEST_F(Mentor, AShownPresentationIsNeverReplaced) {
  mentor->Show("first", "A", Side::Left, Visibility::Full, Bubble::Up, true, true, [&] { ran.push_back("first"); });
  mentor->Show(EnumTutorialStep::TutorialArena, Side::Right, Visibility::Full, Bubble::Up, true, true,
               [&] { ran.push_back("second"); });
  EXPECT_EQ(mentor->currentText, "first");
  EXPECT_EQ(mentor->currentTutorialStep, EnumTutorialStep::Count);
  mentor->Hide();
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
}

TEST_F(Mentor, HideRunsTheHideActionOnceOrTheForcedOneAndNothingWhileHidden) {
  mentor->Hide([&] { ran.push_back("hidden already"); });
  EXPECT_TRUE(ran.empty());

  mentor->Show("a", "A", Side::Left, Visibility::Full, Bubble::Up, true, true, [&] { ran.push_back("own"); });
  mentor->Hide({}, true);
  EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Visible) << "only a dimmer shown alone is lifted";
  mentor->Hide();
  EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Hidden);
  mentor->Hide();
  EXPECT_EQ(ran, std::vector<std::string>{"own"});

  mentor->Show("b", "B", Side::Left, Visibility::Full, Bubble::Up, true, true, [&] { ran.push_back("own"); });
  mentor->Hide([&] { ran.push_back("forced"); });
  EXPECT_EQ(ran, (std::vector<std::string>{"own", "forced"}));
}

// The letterbox comes with the speech and goes when the mentor is tapped away
// or hidden.
TEST_F(Mentor, TheCinematicBarsShowWithTheSpeechAndHideWithIt) {
  Engine::GameObject* view = Engine::GameObject::Create("CinematicView");
  auto* bars = view->AddComponent<CinematicViewController>();
  bars->container = view;
  mentor->Show("a", "A", Side::Left, Visibility::Full, Bubble::Up, true, true);
  EXPECT_TRUE(bars->isVisible);
  host.StepSeconds(0.4);
  mentor->OnClick();
  EXPECT_EQ(mentor->currentMentorState, EnumMentorState::Hidden);
  EXPECT_FALSE(bars->isVisible) << "no top band: hidden at once";

  mentor->Show("b", "B", Side::Left, Visibility::Full, Bubble::Up, true, true);
  EXPECT_TRUE(bars->isVisible);
  mentor->Hide();
  EXPECT_FALSE(bars->isVisible);
  EXPECT_FALSE(view->ActiveSelf());
  Engine::Object::Destroy(view);
  host.Step();
}

}  // namespace

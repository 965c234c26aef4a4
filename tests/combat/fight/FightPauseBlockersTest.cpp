// The fight's pause asks the tutorial and the mentor, which live above it,
// through the blockers they register for as long as they exist.

#include "combat/fight/FightPauseBlockers.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"

namespace {

using namespace Quenthal;

class FightPauseBlockersTest : public ::testing::Test {
 protected:
  Engine::TestHost host;
};

TEST_F(FightPauseBlockersTest, TheTutorialsFirstFightAndAShownMentorBlockWhileTheyLive) {
  EXPECT_FALSE(FightPauseBlockers::AnyBlocks());
  auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  auto* mentor = Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();

  struct Case {
    const char* name;
    EnumTutorialNewCharacters step;
    EnumMentorState mentorState;
    bool blocks;
  };
  const Case cases[] = {
      {"first fight", EnumTutorialNewCharacters::FirstCharacterChose, EnumMentorState::Hidden, true},
      {"tutorial done", EnumTutorialNewCharacters::Finished, EnumMentorState::Hidden, false},
      {"mentor sliding", EnumTutorialNewCharacters::Finished, EnumMentorState::Tweening, true},
      {"mentor up", EnumTutorialNewCharacters::Finished, EnumMentorState::Visible, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tutorial->currentTutorialNewCharacters = c.step;
    mentor->currentMentorState = c.mentorState;
    EXPECT_EQ(FightPauseBlockers::AnyBlocks(), c.blocks);
  }

  // Gone, they no longer answer (nor are they asked: the sanitizer would see it).
  tutorial->currentTutorialNewCharacters = EnumTutorialNewCharacters::FirstCharacterChose;
  mentor->currentMentorState = EnumMentorState::Visible;
  Engine::Object::Destroy(tutorial->GetGameObject());
  Engine::Object::Destroy(mentor->GetGameObject());
  host.Step();
  EXPECT_FALSE(FightPauseBlockers::AnyBlocks());
}

}  // namespace

// The hub's three hero figures: where each goes when a screen opens for a
// slot and when it closes, with one, two or three heroes unlocked, and the
// placements at once (start places, tutorial depth, centre preview).

#include "screens/hub/MainMenuCharactersTweens.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "tests/support/RosterStates.h"

namespace {

using namespace Quenthal;
using Engine::Transform;
using Engine::Vector3;

class HubFigures : public ::testing::Test {
 protected:
  // The containers are assigned before any frame runs, because the component takes their places in
  // its first one. All three start at z 7, so the depths 300, 310 and 320 found later can come
  // from the component alone.
  void SetUp() override {
    Engine::GameObject* hub = Engine::GameObject::Create("MainMenu");
    figures = hub->AddComponent<MainMenuCharactersTweens>();
    first = Container("Hero1", hub, {0, -150, 7});
    second = Container("Hero2", hub, {-280, -160, 7});
    third = Container("Hero3", hub, {280, -160, 7});
    figures->containerPlayer1 = Engine::Handle<Transform>(first);
    figures->containerPlayer2 = Engine::Handle<Transform>(second);
    figures->containerPlayer3 = Engine::Handle<Transform>(third);
  }
  void TearDown() override { Engine::RunWideState::Reset(); }

  static Transform* Container(const char* name, Engine::GameObject* hub, Vector3 at) {
    Transform* t = Engine::GameObject::Create(name, hub->GetTransform())->GetTransform();
    t->SetLocalPosition(at);
    return t;
  }
  // The heroes unlocked, then the figures' first frame.
  void Start(int heroes) {
    // Heroes unlock in roster order, so Start(2) gives the shield bearer and the archer state 2.
    // The states are set before the step, since the first frame already decides which side figures
    // leave the screen. A second call changes the roster but does not place the figures again;
    // ResetCharactersPosition does that.
    const EnumClass roster[] = {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage};
    Testing::SetRosterStates();
    for (int i = 0; i < heroes; ++i) CharactersManager::GetCharacterInfo(roster[i]).state = 2;
    host.Step();
  }
  // Long enough for every move of the figures to end.
  void Settle() { host.StepSeconds(0.5); }
  static float X(const Transform* t) { return t->LocalPosition().x; }

  // Frames of 0.05 seconds are short enough for a single step to catch a figure in the middle of
  // its move.
  Engine::TestHost host{{.frameTime = 0.05f}};
  MainMenuCharactersTweens* figures = nullptr;
  Transform* first = nullptr;
  Transform* second = nullptr;
  Transform* third = nullptr;
};

TEST_F(HubFigures, TheFirstFrameTakesThePlacesAndSetsTheDepthsAndHidesFiguresWithoutAHero) {
  Start(1);
  // These are the places the containers had before the frame; the second figure itself is already
  // at -1200, so its home has to be remembered from before it was hidden.
  EXPECT_EQ(figures->defaultPosXContainerPlayer2, -280);
  EXPECT_EQ(figures->defaultPosYContainerPlayer3, -160);
  EXPECT_EQ(first->LocalPosition(), (Vector3{0, -150, 300}));
  EXPECT_EQ(second->LocalPosition(), (Vector3{-1200, -160, 310})) << "no second hero: off the screen";
  EXPECT_EQ(third->LocalPosition(), (Vector3{1200, -160, 320}));

  struct Case {
    int heroes;
    bool hideUnactive;
    float secondX, thirdX;
  };
  // The last row has one hero but hiding switched off, and both side figures stay at their homes
  // of -280 and 280.
  for (const Case& c : {Case{2, true, -280, 1200}, Case{3, true, -280, 280}, Case{1, false, -280, 280}}) {
    SCOPED_TRACE(c.heroes);
    Start(c.heroes);
    // The flag takes effect when the places are set again, so it is changed before the reset.
    figures->hideUnactiveCharacters = c.hideUnactive;
    figures->ResetCharactersPosition();
    EXPECT_EQ(X(second), c.secondX);
    EXPECT_EQ(X(third), c.thirdX);
  }
}

TEST_F(HubFigures, WithOneHeroSlotZeroLeavesTheSideFiguresOffTheScreenAndOnlyResizesThem) {
  Start(1);
  figures->TweenCharacters(true, 0);
  // No frame has run since the call, so these are direct placements and not the end of a move:
  // from 1200 to 1050 on each side.
  EXPECT_EQ(X(second), -1050) << "placed at once";
  EXPECT_EQ(X(third), 1050);
  Settle();
  EXPECT_EQ(X(second), -1050);
  EXPECT_EQ(X(third), 1050);
  EXPECT_EQ(X(first), 0) << "the centre figure stays";

  // Scale and height are put out of place by hand, so that closing has something to bring back,
  // while x stays where opening left it.
  second->SetLocalScale({1, 1, 1});
  second->SetLocalPosition({-1050, -40, 310});
  figures->TweenCharacters(false, 0);
  // Two frames, 0.1 seconds, land inside the move: scale and height are under way while x has not
  // changed. A sideways move that ended where it began would show here.
  host.Step(2);
  EXPECT_EQ(X(second), -1050);
  EXPECT_EQ(X(third), 1050);
  EXPECT_LT(second->LocalScale().x, 1) << "the scale comes back";
  EXPECT_LT(second->LocalPosition().y, -40) << "and the height";
  Settle();
  EXPECT_EQ(X(second), -1050) << "no sideways move all along";
  EXPECT_EQ(X(third), 1050);
  EXPECT_EQ(second->LocalScale(), (Vector3{0.8f, 0.8f, 1}));
  EXPECT_FLOAT_EQ(second->LocalPosition().y, -160);
  EXPECT_EQ(first->LocalPosition(), (Vector3{0, -150, 300}));
}

TEST_F(HubFigures, WithTwoHeroesSlotOneBringsTheSecondFigureToTheCentreAndSendsTheThirdAway) {
  Start(2);
  figures->TweenCharacters(true, 1);
  EXPECT_EQ(X(third), 1200) << "no third hero: placed at once, past the edge";
  host.Step();
  // After one frame the second figure is between its home and the centre, which shows that it
  // travels while the third was placed at once.
  EXPECT_GT(X(second), -280);
  EXPECT_LT(X(second), 0);
  Settle();
  EXPECT_FLOAT_EQ(X(second), 0);
  EXPECT_FLOAT_EQ(second->LocalPosition().y, -150) << "the centre figure's height";
  EXPECT_EQ(second->LocalScale(), (Vector3{0.9f, 0.9f, 1}));
  EXPECT_FLOAT_EQ(X(first), 1050);
  EXPECT_EQ(X(third), 1200);

  // Closing: the second goes home from the centre, the first comes in from the right.
  figures->TweenCharacters(false, 1);
  // Read before a frame runs: closing begins from the places opening ended at, without a jump.
  EXPECT_EQ(X(first), 1050);
  EXPECT_EQ(X(second), 0);
  Settle();
  EXPECT_FLOAT_EQ(X(first), 0);
  EXPECT_FLOAT_EQ(X(second), -280);
  EXPECT_EQ(second->LocalScale(), (Vector3{0.8f, 0.8f, 1}));
  EXPECT_FLOAT_EQ(second->LocalPosition().y, -160);
  EXPECT_EQ(X(third), 1200);
}

TEST_F(HubFigures, WithThreeHeroesEachSlotOpensAroundItsFigureAndClosesBackToThePlaces) {
  struct Case {
    int slot;
    float firstX, secondX, thirdX;
  };
  // The figure of the open slot stands at 0 and the others beyond the sides. With slot 1 the first
  // figure goes right to 1050 and the third to 1200; with slot 2 the first goes left to -1050 and
  // the second to -1200. Slot -1 sends all three away.
  const Case cases[] = {
      {0, 0, -1050, 1050},
      {1, 1050, 0, 1200},
      {2, -1050, -1200, 0},
      {-1, -1050, -1200, 1200},
  };
  Start(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // Brings the figures home at once, so that each row starts from the same places whatever the
    // row before it left.
    figures->ResetCharactersPosition();
    figures->TweenCharacters(true, c.slot);
    Settle();
    EXPECT_FLOAT_EQ(X(first), c.firstX);
    EXPECT_FLOAT_EQ(X(second), c.secondX);
    EXPECT_FLOAT_EQ(X(third), c.thirdX);
    if (c.slot == 2) {
      EXPECT_EQ(third->LocalScale(), (Vector3{0.9f, 0.9f, 1}));
    }
    if (c.slot == -1) continue;  // no screen for a slot closes this way
    figures->TweenCharacters(false, c.slot);
    Settle();
    EXPECT_FLOAT_EQ(X(first), 0);
    EXPECT_FLOAT_EQ(X(second), -280);
    EXPECT_FLOAT_EQ(X(third), 280);
    EXPECT_FLOAT_EQ(third->LocalPosition().y, -160);
    // The moves change x and y, and the depth from the first frame survives opening and closing.
    EXPECT_EQ(third->LocalPosition().z, 320);
  }
}

TEST_F(HubFigures, AnUnknownSlotMovesNothingOpeningAndOnlyResizesClosing) {
  Start(3);
  figures->TweenCharacters(true, 5);
  // Counted right after the call, so a move that had started would still be running and be seen.
  EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
  // Both scales start away from 0.8, since a figure already at its resting size could not show
  // that closing resizes it.
  second->SetLocalScale({1, 1, 1});
  third->SetLocalScale({1, 1, 1});
  figures->TweenCharacters(false, 5);
  Settle();
  EXPECT_EQ(X(first), 0);
  EXPECT_EQ(X(second), -280);
  EXPECT_EQ(X(third), 280);
  EXPECT_EQ(second->LocalScale(), (Vector3{0.8f, 0.8f, 1}));
  EXPECT_EQ(third->LocalScale(), (Vector3{0.8f, 0.8f, 1}));
}

TEST_F(HubFigures, TheTutorialBringsOneFigureInFrontAndPutsEveryDepthBack) {
  Start(3);
  struct Case {
    int id;
    Transform* lowered;
  };
  // Id 0 lowers the third figure, just as id 3 does.
  for (const Case& c : {Case{1, first}, Case{2, second}, Case{3, third}, Case{0, third}}) {
    SCOPED_TRACE(c.id);
    // Taken before the call so that x and y can be compared as well: just the depth may change,
    // for the first figure from 300 to -40.
    const Vector3 before = c.lowered->LocalPosition();
    figures->SetForTutorial(c.id);
    EXPECT_EQ(c.lowered->LocalPosition(), (Vector3{before.x, before.y, -40}));
    figures->ResetFromTutorial();
    EXPECT_EQ(first->LocalPosition().z, 300);
    EXPECT_EQ(second->LocalPosition().z, 310);
    EXPECT_EQ(third->LocalPosition().z, 320);
  }
}

TEST_F(HubFigures, ThePreviewCentresASideFigureAtItsOwnHeightAndTheWholeRowMovesAtOnce) {
  Start(2);
  figures->SetCenterPositionPlayer2();
  // The height stays at -160, the side figure's own, while opening its slot would bring it to the
  // centre figure's -150.
  EXPECT_EQ(second->LocalPosition(), (Vector3{0, -160, 310}));
  figures->SetCenterPositionPlayer3();
  EXPECT_EQ(third->LocalPosition(), (Vector3{0, -160, 320}));

  // The first figure leaves to the left together with the second, so the two share x -1200 while
  // the third is at 1200.
  figures->SetCharactersPosition(true);
  EXPECT_EQ(X(first), -1200);
  EXPECT_EQ(X(second), -1200);
  EXPECT_EQ(X(third), 1200);
  // The third figure stood at 0 in the preview, yet it ends at 1200 and not at its home of 280,
  // because just two heroes are unlocked.
  figures->SetCharactersPosition(false);
  EXPECT_EQ(X(first), 0);
  EXPECT_EQ(X(second), -280);
  EXPECT_EQ(X(third), 1200) << "no third hero";
  EXPECT_EQ(third->LocalPosition().y, -160);
}

}  // namespace

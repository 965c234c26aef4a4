// The story map's motion: the opening under its logo cover and the closing,
// the map change under the map's cover with the back key and the input held
// for it, the boxes and tier buttons that come and go, the level buttons'
// fall with the camera's nudge, and the frontier marker's rise and bob.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/widgets/UIBackgroundCleanerController.h"
#include "combat/records/SoundEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "state/SharedManager.h"
#include "screens/fight_entry/ArenaMapController.h"
#include "screens/fight_entry/ArenaMapLevelButton.h"
#include "screens/tutorial/UITutorialElement.h"
#include "tests/screens/fight_entry/StoryMapMotionFixture.h"

namespace Quenthal::StoryMapMotion {
namespace {

using Slide = ArenaMapPopupTweens::Slide;

// Adds readers to the fixture that look the live objects up again on each call, so a value read
// after Run is that frame's value and not a copy kept from before. The tests follow one pattern:
// Show puts the map up, Run moves time to a chosen point of a tween, and the readers tell what the
// screen has at that point.
class ArenaMapTweens : public StoryMapMotionFixture {
 protected:
  float CoverAlpha() const { return tweens->spriteOverlay->GetColor().a; }
  float MapCoverAlpha() const { return tweens->spriteMapOverlay->GetColor().a; }
  // A missing cleaner counts as not cleaned, so the check gives false instead of reading through a
  // null instance.
  bool Cleaned() const {
    const auto* cleaner = UIBackgroundCleanerController::Instance();
    return cleaner && cleaner->isEnabled;
  }
  // Lists the buttons of the map that is current now, in the controller's order with empty handles
  // left out. The list is empty while no map is loaded, and its raw pointers belong to that map,
  // so after a map change it has to be asked for again.
  std::vector<ArenaMapLevelButton*> Buttons() const {
    std::vector<ArenaMapLevelButton*> out;
    if (const ArenaMapController* controller = map->currentMapController.Get())
      for (const auto& b : controller->arenaButtons)
        if (b) out.push_back(b.Get());
    return out;
  }
  static float Y(const Engine::Handle<Engine::Transform>& t) { return t->LocalPosition().y; }
  // Reads x alone, which stands for the whole scale in these checks.
  static float Scale(const Engine::Handle<Engine::Transform>& t) { return t->LocalScale().x; }
};

// ---- Opening and closing ---------------------------------------------------------------------

TEST_F(ArenaMapTweens, TheOpeningFadesTheMapInUnderItsCoverAndTheClosingTakesItAway) {
  // Frontier 40 lies in the first tier and 130 past it; the flag tells whether the ranking box
  // takes part in the opening at all.
  const struct Case {
    const char* name;
    int32_t frontier;
    bool ranking;
  } cases[] = {
      {"first tier: no ranking box", 40, false},
      {"past the first tier: the ranking box slides in", 130, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.frontier);
    EXPECT_TRUE(map->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Active(tweens->buttonClose));
    EXPECT_EQ(Active(tweens->containerRankingButton), c.ranking);
    EXPECT_EQ(Y(tweens->buttonClose), tweens->sPosButtonClose);

    // The trailing comments below add up the time since Show. At 0.1 s the cover is in the middle
    // of its fade, and the wide bounds 0.2 to 0.8 leave room for frame steps. The map's container
    // must still be off here, or it would be seen popping in through a half-clear cover.
    Run(0.1);
    EXPECT_GT(CoverAlpha(), 0.2f);
    EXPECT_LT(CoverAlpha(), 0.8f);
    EXPECT_FALSE(Active(tweens->containerArenaMap));
    EXPECT_FALSE(Cleaned());
    Run(0.15);  // 0.25
    EXPECT_FLOAT_EQ(CoverAlpha(), 1);
    EXPECT_TRUE(Active(tweens->containerArenaMap));
    EXPECT_TRUE(Cleaned()) << "the hub's background goes behind the cover";
    // Stops the test before front() is called, which is undefined on an empty vector.
    ASSERT_FALSE(Buttons().empty());
    EXPECT_EQ(Y(Buttons().front()->tweenTarget), 640) << "the buttons wait for 0.5 s";
    // 0.55 s is just past the 0.5 s at which the first button starts, so any height below 640
    // proves the fall has begun.
    Run(0.3);  // 0.55
    EXPECT_LT(Y(Buttons().front()->tweenTarget), 640);
    EXPECT_LT(CoverAlpha(), 1);
    EXPECT_EQ(Y(tweens->buttonClose), tweens->sPosButtonClose) << "the close button comes at 0.7 s";
    Run(0.25);  // 0.8
    EXPECT_LT(Y(tweens->buttonClose), tweens->sPosButtonClose);
    EXPECT_TRUE(map->isTweening);
    // The sum is 0.1 + 0.15 + 0.3 + 0.25 + 0.33 = 1.13 s, which is 0.03 s past the end, so that
    // the last frame of each tween has been applied and the exact end values can be compared.
    Run(0.33);  // 1.13
    EXPECT_FALSE(map->isTweening) << "the opening lasts 1.1 s";
    EXPECT_FLOAT_EQ(Y(tweens->buttonClose), -39);
    EXPECT_FLOAT_EQ(Scale(tweens->buttonClose), 1);
    EXPECT_FALSE(tweens->spriteOverlay->GetGameObject()->ActiveSelf());
    if (c.ranking) {
      EXPECT_FLOAT_EQ(tweens->containerRankingButton->LocalPosition().x, tweens->ePosButtonRanking);
      EXPECT_FLOAT_EQ(Scale(tweens->containerRankingButton), 1);
    } else {
      EXPECT_FALSE(Active(tweens->containerRankingButton)) << "neither shown nor tweened";
    }
    EXPECT_TRUE(log.Contains("Story map: opened"));
    // The end of the map's own tween does not free the back key: one lock is still held after
    // isTweening has gone false, and only after Opened() is the list of holders empty.
    EXPECT_TRUE(back->isLocked()) << "the hub's level waits for the selector's entrance";
    Opened();
    EXPECT_TRUE(back->LockHolders().empty());

    // The closing runs inside the same pass, so the second case starts from a hidden popup with no
    // map loaded, as the first one did.
    map->InitiateHidePopup();
    EXPECT_TRUE(back->isLocked());
    Run(0.1);
    EXPECT_GT(CoverAlpha(), 0);
    EXPECT_TRUE(Active(tweens->containerArenaMap));
    // At 0.35 s the cover is closed again, and the close button is already back at its starting
    // height and at scale 0.7, ready for the next opening.
    Run(0.25);  // 0.35
    EXPECT_FALSE(Active(tweens->containerArenaMap));
    EXPECT_FALSE(Cleaned()) << "the hub's background is back under the cover";
    EXPECT_FLOAT_EQ(Y(tweens->buttonClose), tweens->sPosButtonClose);
    EXPECT_FLOAT_EQ(Scale(tweens->buttonClose), 0.7f);
    EXPECT_TRUE(map->GetGameObject()->ActiveSelf());
    Run(0.47);  // 0.82
    EXPECT_FALSE(map->GetGameObject()->ActiveSelf()) << "the closing lasts 0.8 s";
    EXPECT_FALSE(map->currentArenaMapObj);
    EXPECT_TRUE(map->containerLevelButtons->Children().empty());
    EXPECT_FALSE(Active(tweens->buttonClose));
    EXPECT_FALSE(Active(tweens->containerRankingButton));
    EXPECT_TRUE(back->LockHolders().empty()) << "the closing's level goes back once";
    // Without this the second pass would find the first pass's "opened" line and its check would
    // prove nothing.
    log.Clear();
  }
}

// ---- Map changes -------------------------------------------------------------------------------

TEST_F(ArenaMapTweens, AMapChangeLoadsTheMapUnderItsCoverWithTheKeyAndInputHeld) {
  Show(25);  // map 3; map 2 behind it is open
  Opened();
  // Kept only to be compared with the later pointer. It is never read through, since the old map
  // may be gone by then.
  const Engine::GameObject* before = map->currentArenaMapObj.Get();
  map->ChangeMapPrevious();
  EXPECT_TRUE(map->isMapChanging);
  EXPECT_TRUE(back->isLocked());
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(tweens->spriteMapOverlay->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(log.Contains("Story map: map change to 2"));
  map->ChangeMapPrevious();
  EXPECT_FALSE(log.Contains("Story map: map change to 1")) << "a tap during the change does nothing";

  Run(0.15);
  EXPECT_GT(MapCoverAlpha(), 0);
  EXPECT_LT(MapCoverAlpha(), 1);
  EXPECT_EQ(map->currentArenaMapObj.Get(), before) << "the map waits for its cover";
  // At 0.35 s the cover is opaque, and the number of the current map and its object have both
  // changed behind it.
  Run(0.2);  // 0.35
  EXPECT_FLOAT_EQ(MapCoverAlpha(), 1);
  EXPECT_EQ(map->currentArenaMap, 2);
  EXPECT_NE(map->currentArenaMapObj.Get(), before);
  Run(0.25);  // 0.6
  EXPECT_LT(MapCoverAlpha(), 1);
  EXPECT_TRUE(map->isMapChanging);
  EXPECT_FALSE(InputOn());
  // 0.82 s is just past the end of the change. The flag, the cover, the back key and the input
  // must all be given back by then, as one left held would block the player on the new map.
  Run(0.22);  // 0.82
  EXPECT_FALSE(map->isMapChanging) << "a change lasts 0.8 s";
  EXPECT_FALSE(tweens->spriteMapOverlay->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(back->isLocked());
  EXPECT_TRUE(InputOn());
  // The emptiness check matters because all_of answers true for an empty range, which would end
  // the wait before the new map has buttons.
  ASSERT_TRUE(host.RunUntil([this] {
    const auto buttons = Buttons();
    return !buttons.empty() && std::all_of(buttons.begin(), buttons.end(), [](auto* b) { return b->buttonIsReady; });
  }, 300)) << "the new map's buttons show once the cover is gone";
}

TEST_F(ArenaMapTweens, AScreenGoneInTheMiddleOfAMapChangeGivesTheKeyAndInputBack) {
  Show(5);
  Opened();
  map->ChangeMapNext();
  // Halfway through the 0.8 s change. The assertion below first proves that the lock is held,
  // otherwise finding it free after the destruction would say nothing.
  Run(0.4);
  ASSERT_TRUE(back->isLocked());
  Engine::Object::Destroy(map->GetGameObject());
  // The destruction gets a frame to take effect before the key and the input are looked at.
  host.Step();
  EXPECT_FALSE(back->isLocked());
  EXPECT_TRUE(InputOn());
}

// ---- Boxes and tier buttons -----------------------------------------------------------------------

TEST_F(ArenaMapTweens, BoxesSlideAndButtonsPopInAndOutWithoutRestartingWhenShown) {
  Show(130);
  Opened();
  // The two heights are read only where moves is true, so the zeros in the scaling rows are
  // fillers. The fields in and out are the lengths of the showing and hiding tweens in seconds,
  // from which the run times below are worked out.
  struct Case {
    const char* name;
    Slide slide;
    bool moves;
    float hiddenY, shownY, startScale, shownScale, hiddenScale, in, out;
  };
  const Case cases[] = {
      {"story reset", Slide::StoryReset, true, 340, 245, 0.7f, 1, 0.7f, 0.4f, 0.3f},
      {"small reset", Slide::StorySmallReset, true, 340, 245, 0.7f, 1, 0.7f, 0.4f, 0.3f},
      {"current tier", Slide::CurrentTier, true, 340, 280, 0.7f, 1, 0.7f, 0.4f, 0.3f},
      {"replay tip", Slide::TipPreviousLevels, true, 290, 210.5f, 0.7f, 1, 0.7f, 0.4f, 0.3f},
      {"map chest", Slide::MapChest, false, 0, 0, 0, 1, 0, 0.4f, 0.3f},
      {"tier -1", Slide::TierDecrease, false, 0, 0, 0, 1, 0, 0.25f, 0.15f},
      {"tier +5", Slide::TierIncreaseX5, false, 0, 0, 0, 0.8f, 0, 0.25f, 0.15f},
  };
  // Pairs a slide with the transform its tween moves. The default branch answers with the +5
  // button, so a row for another slide needs a case of its own here.
  auto target = [this](Slide s) -> Engine::Transform* {
    switch (s) {
      case Slide::StoryReset: return tweens->containerStoryReset.Get();
      case Slide::StorySmallReset: return tweens->containerStorySmallReset.Get();
      case Slide::CurrentTier: return tweens->containerCurrentTier.Get();
      case Slide::TipPreviousLevels: return tweens->containerTipPreviousLevels.Get();
      case Slide::MapChest: return tweens->containerMapChest.Get();
      case Slide::TierDecrease: return tweens->buttonTierDecrease.Get();
      default: return tweens->buttonTierIncreaseX5.Get();
    }
  };
  // The rows share one opened map. Each row hides its element first and leaves it hidden at the
  // end, so their order does not matter.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Transform* t = target(c.slide);
    ASSERT_NE(t, nullptr);
    // From hidden, as a map without the element leaves it (the chest
    // hidden by its own tween ends at scale 0).
    tweens->HideSlide(c.slide);
    // Half a second outlasts the longest hiding tween in the table, 0.3 s.
    Run(0.5);
    ASSERT_FALSE(t->GetGameObject()->ActiveSelf());
    tweens->HideSlide(c.slide);
    EXPECT_FALSE(t->GetGameObject()->ActiveSelf()) << "hiding a hidden element does nothing";

    // No frame runs between this call and the checks, so they see the values the show sets at
    // once, before its tween has moved anything.
    tweens->ShowSlide(c.slide);
    EXPECT_TRUE(t->GetGameObject()->ActiveSelf());
    if (c.moves) {
      EXPECT_FLOAT_EQ(t->LocalPosition().y, c.hiddenY);
    }
    EXPECT_FLOAT_EQ(t->LocalScale().x, c.startScale);
    Run(c.in / 2);
    const Engine::Vector3 midway = t->LocalPosition();
    const float midScale = t->LocalScale().x;
    // Called at half the tween, and compared exactly with no step in between, so a jump back to
    // the start would be seen. A restart would also miss the next check: for a 0.4 s box only 0.2
    // + 0.03 s are left to run.
    tweens->ShowSlide(c.slide);
    EXPECT_EQ(t->LocalPosition().y, midway.y) << "a show of a shown element does not restart it";
    EXPECT_EQ(t->LocalScale().x, midScale);
    Run(c.in / 2 + 0.03);
    if (c.moves) {
      EXPECT_FLOAT_EQ(t->LocalPosition().y, c.shownY);
    }
    EXPECT_FLOAT_EQ(t->LocalScale().x, c.shownScale);

    tweens->HideSlide(c.slide);
    // For a 0.3 s tween this stops at 0.25 s with the element still active; the next 0.08 s
    // carries it to 0.33 s, just past the end.
    Run(c.out - 0.05);
    EXPECT_TRUE(t->GetGameObject()->ActiveSelf()) << "it stays until its tween ends";
    Run(0.08);
    EXPECT_FALSE(t->GetGameObject()->ActiveSelf());
    if (c.moves) {
      EXPECT_FLOAT_EQ(t->LocalPosition().y, c.hiddenY);
    }
    EXPECT_FLOAT_EQ(t->LocalScale().x, c.hiddenScale);
  }
}

TEST_F(ArenaMapTweens, AShowDuringAHideTurnsTheBoxBack) {
  Show(130);
  Opened();
  Engine::Transform* tier = tweens->containerCurrentTier.Get();
  ASSERT_TRUE(tier && tier->GetGameObject()->ActiveSelf());
  tweens->HideCurrentTier();
  // The hide is cut at 0.1 s of its 0.3 s. The 0.6 s run afterwards outlasts both what was left of
  // the hide and the whole 0.4 s show, so a hide still alive would have switched the box off by
  // the time it is checked.
  Run(0.1);
  tweens->ShowCurrentTier();
  Run(0.6);
  EXPECT_TRUE(tier->GetGameObject()->ActiveSelf()) << "the last word is the show";
  EXPECT_FLOAT_EQ(tier->LocalPosition().y, 280);
  EXPECT_FLOAT_EQ(tier->LocalScale().x, 1);
}

// ---- Level buttons and the frontier marker ------------------------------------------------------------

TEST_F(ArenaMapTweens, ButtonsFallOneAfterAnotherEachNudgingTheCameraThatComesBackToRest) {
  Show(5);  // map 1, shown for the first time: its buttons fall
  ASSERT_TRUE(map->buttonsDropAnimationEnabled);
  Engine::Camera* camera = map->camera.Get();
  ASSERT_NE(camera, nullptr);
  // Taken before any landing. The nudge lives in the camera's view shake offset, and the checks at
  // the end prove that the transform itself has not been left displaced.
  const Engine::Vector3 rest = camera->GetTransform()->LocalPosition();
  const auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 10u);
  // A value of -1 means "not seen yet", so each button keeps the first time it was below 640 and
  // the first time it stood at exactly 0.
  std::vector<float> started(buttons.size(), -1), landed(buttons.size(), -1);
  float time = 0, furthest = 0;
  size_t sounds = 0;
  float firstSound = -1;
  // Two seconds cover the last button, number 9: it starts at 0.5 + 0.9 = 1.4 s and lands at 1.65
  // s, which leaves 0.35 s for the camera to settle.
  while (time < 2.0f) {
    host.Step();
    time += kFrame;
    for (size_t k = 0; k < buttons.size(); ++k) {
      const float y = buttons[k]->tweenTarget->LocalPosition().y;
      if (started[k] < 0 && y < 640) started[k] = time;
      if (landed[k] < 0 && y == 0) landed[k] = time;
    }
    const Engine::Vector3 off = camera->ViewShakeOffset();
    furthest = std::max({furthest, std::abs(off.x), std::abs(off.y)});
    const auto shots = OneShots();
    const size_t falls = static_cast<size_t>(std::count_if(shots.begin(), shots.end(), [](const std::string& s) {
      return s == SoundEffects::Map_fall || s == SoundEffects::Map_fall_boss;
    }));
    if (falls > 0 && firstSound < 0) firstSound = time;
    // Replaced and not added to, because the sounds are counted again from the whole list on every
    // step.
    sounds = falls;
  }
  for (size_t k = 0; k < buttons.size(); ++k) {
    SCOPED_TRACE("button " + std::to_string(k));
    // Button 3, for example, is due at 0.5 + 0.3 = 0.8 s and lands at 1.05 s. The next one starts
    // at 0.9 s, so several are in the air at the same time.
    const float due = 0.5f + 0.1f * static_cast<float>(k);
    EXPECT_NEAR(started[k], due, 0.025f);
    EXPECT_NEAR(landed[k], due + 0.25f, 0.025f);
  }
  EXPECT_EQ(sounds, 10u) << "one landing sound a button";
  EXPECT_NEAR(firstSound, 0.6f, 0.025f) << "0.1 s into the first drop";
  EXPECT_GT(furthest, 0) << "landings nudge the camera";
  EXPECT_LE(furthest, 2.0f);
  EXPECT_EQ(camera->ViewShakeOffset(), Engine::Vector3::zero()) << "and the view comes back to rest";
  EXPECT_EQ(camera->ViewShakeRotation(), 0);
  EXPECT_EQ(camera->GetTransform()->LocalPosition(), rest);
  EXPECT_EQ(camera->GetTransform()->LocalEulerZ(), 0);
}

TEST_F(ArenaMapTweens, AFrontierJustWonUnlocksWithItsSoundThenTurnsGreen) {
  SharedManager::Instance()->SetjustWinBestArena(true);
  Show(5);
  // Buttons are counted from zero, so frontier 5 is the sixth one.
  ArenaMapLevelButton* frontier = Buttons().at(5);
  ASSERT_EQ(frontier->currentButtonState, ArenaMapLevelButton::EnumButtonState::AnimToUnlock);
  ASSERT_TRUE(host.RunUntil([&] { return frontier->buttonIsReady; }, 400)) << "it lands first";
  // Time is counted from the frame in which the button became ready, not from the opening, so the
  // 0.8 s and 1.0 s below are measured from its landing.
  float time = 0, sounded = -1, green = -1;
  while (time < 1.5f) {
    host.Step();
    time += kFrame;
    const auto shots = OneShots();
    if (sounded < 0 && std::find(shots.begin(), shots.end(), SoundEffects::Map_unlock) != shots.end()) sounded = time;
    if (green < 0 && frontier->spriteButtonColorPuck->SpriteName() == "buttonPuckGreen") green = time;
  }
  EXPECT_NEAR(sounded, 0.8f, 0.025f);
  EXPECT_NEAR(green, 1.0f, 0.025f);
  EXPECT_EQ(frontier->currentButtonState, ArenaMapLevelButton::EnumButtonState::Unlocked);
  Opened();
}

TEST_F(ArenaMapTweens, AMapShownAgainShowsItsButtonsAtOnce) {
  Show(5);
  Opened();
  Close();
  Show(5);
  EXPECT_FALSE(map->buttonsDropAnimationEnabled);
  // The buttons are not ready at 0.55 s even without a fall, and 0.08 s later all of them are,
  // already at height 0. With the staggered fall the last would land only at 1.65 s.
  Run(0.55);
  for (auto* b : Buttons()) EXPECT_FALSE(b->buttonIsReady);
  Run(0.08);  // 0.63: 0.1 s after the buttons were asked to show
  for (auto* b : Buttons()) {
    EXPECT_TRUE(b->buttonIsReady);
    EXPECT_EQ(b->tweenTarget->LocalPosition().y, 0);
  }
  Opened();
}

// In the first fight the marker stands in front of the mentor's dimmer from
// its placing on, through its rise and its bob.
TEST_F(ArenaMapTweens, InTheFirstFightTheMarkerStandsInFrontOfTheMentorsDimmer) {
  tutorial->fightAndInventoryStep = EnumTutorialFightAndInventoryStep::FirstFight;
  Show(0);
  Engine::Transform* marker = map->tPartyIndicator.Get();
  ASSERT_NE(marker, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return marker->LocalScale().x > 0; }, 400)) << "the frontier's button lands";
  EXPECT_EQ(marker->LocalPosition().z, -235) << "as placed";
  // Long enough for the whole rise and part of the bob. In an ordinary fight the marker moves to
  // depth -10 once it is large; here it must keep -235 at that size too.
  Run(1.5);
  EXPECT_GT(marker->LocalScale().x, 0.75f);
  EXPECT_TRUE(Engine::Tweens::IsTweening(Map::HighlightTweenId)) << "bobbing";
  EXPECT_EQ(marker->LocalPosition().z, -235);
}

// The first fight's hint covers the screen with the mentor's dimmer and tap
// area; the first level's button stands at the highlight's world depth in
// front of them, whatever the map's own depth and scale.
TEST_F(ArenaMapTweens, InTheFirstFightTheFirstLevelStandsAtTheHighlightsDepth) {
  tutorial->fightAndInventoryStep = EnumTutorialFightAndInventoryStep::FirstFight;
  Show(0);
  ArenaMapLevelButton* first = Buttons().at(0);
  ASSERT_TRUE(host.RunUntil([&] { return first->buttonIsReady; }, 400)) << "the first button lands";
  // Position is the world position, so the offsets and scales of the map's parents are counted in,
  // unlike with the local positions read elsewhere.
  EXPECT_FLOAT_EQ(first->GetTransform()->Position().z, UITutorialElement::TransitionDepth);
  Opened();
}

TEST_F(ArenaMapTweens, TheFrontierMarkerRisesInFrontOnceLargeAndBobsForever) {
  Show(5);
  Engine::Transform* marker = map->tPartyIndicator.Get();
  ASSERT_NE(marker, nullptr);
  // Where the frontier's button put it.
  const float base = marker->LocalPosition().y;
  EXPECT_EQ(marker->LocalScale().x, 0);
  ASSERT_TRUE(host.RunUntil([&] { return marker->LocalScale().x > 0; }, 400)) << "the frontier's button lands";
  bool behindWhileSmall = true, frontWhenLarge = true;
  // Samples before each step, so the first frame with a scale above 0 is looked at too. Scales
  // from 0.65 to 0.75 are left out, since the depth switches at 0.7 and a frame near it could fall
  // on either side.
  for (int frame = 1; frame < 40; ++frame) {
    const float scale = marker->LocalScale().x, z = marker->LocalPosition().z;
    if (scale < 0.65f && z != -4.9f) behindWhileSmall = false;
    if (scale > 0.75f && z != -10) frontWhenLarge = false;
    host.Step();
  }
  EXPECT_TRUE(behindWhileSmall);
  EXPECT_TRUE(frontWhenLarge) << "depth -10 once the scale reaches 0.7";
  const float top = marker->LocalPosition().y;
  EXPECT_NEAR(top - base, 55, 1.5f) << "0.4 s after it started";
  // The bob: up 15 and down to 0.9 in 0.6 s, back in 0.6 s, again and again.
  float highest = top, smallest = 1;
  for (int frame = 0; frame < 250; ++frame) {
    host.Step();
    highest = std::max(highest, marker->LocalPosition().y);
    smallest = std::min(smallest, marker->LocalScale().x);
  }
  EXPECT_NEAR(highest - top, 15, 0.5f);
  EXPECT_NEAR(smallest, 0.9f, 0.01f);
  EXPECT_TRUE(Engine::Tweens::IsTweening(Map::HighlightTweenId)) << "the bob never ends";
  EXPECT_EQ(marker->LocalPosition().z, -10);

  map->HidePartyIndicator();
  Run(0.35);
  EXPECT_EQ(marker->LocalScale().x, 0);
  // The bob may hold the marker up to 15 above top when the hide begins, and the hide moves it
  // down from there, so the tolerance of 16 covers that range.
  EXPECT_NEAR(marker->LocalPosition().y, top - 55, 16);
  EXPECT_FLOAT_EQ(marker->LocalPosition().z, 0.1f) << "behind the buttons once small";
}

}  // namespace
}  // namespace Quenthal::StoryMapMotion

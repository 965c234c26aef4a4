// The houses of the modes map on fixed draws: the coin-toss pacing of the
// potion house's explosions and the dragon's breaths, the explosion's
// timeline, the enchantments house's colours in their shuffled rounds (dim
// while locked), and nothing new scheduled once the map starts closing.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/modes/map/ModesMapHousePacing.h"
#include "screens/modes/map/UIButtonModesEnchantments.h"
#include "screens/modes/map/UIButtonModesPotions.h"
#include "screens/modes/map/UIButtonModesWorldBoss.h"
#include "tests/screens/modes/ModesMapStage.h"

namespace Quenthal {
namespace {

using Engine::Color;

// Every test starts on an opened map whose own cycles have been stopped, then calls a house's
// method directly and steps the clock. Random draws come from a script that counts them: a float
// drawn means that a wait was asked for, an int is a toss or a choice. The source is swapped only
// while a test's scope object lives.
class ModesMapHouseAnimations : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stage.ready) << "the stage is up";
    // The enchantments house's unlock level, so it opens with its full colours. The dim colours
    // are tested at 59.
    Testing::SetRewardLevel(60);
    stage.Open();
    // The houses' own cycles from the opening stop: each test starts its own.
    for (const char* id : {Quenthal::ModesMapHouses::TweenId, UIButtonModesEnchantments::ChangeMainColorId,
                           UIButtonModesEnchantments::TweenHouseRunesId})
      Engine::Tweens::Kill(id);
  }
  UIButtonModesPotions& potions() { return *stage.tweens->buttonModesPotions.Get(); }
  UIButtonModesWorldBoss& lair() { return *stage.tweens->buttonModesWorldBoss.Get(); }
  UIButtonModesEnchantments& enchantments() { return *stage.tweens->buttonEnchantments.Get(); }
  void Step(float seconds) { stage.Step(seconds); }
  // The window light tells whether an explosion is playing. The small threshold keeps a trace of
  // alpha from counting as one.
  bool Flashing() { return potions().spriteWindowLightsExplosion->GetColor().a > 0.05f; }

  Testing::ModesMapStage stage;
  std::shared_ptr<Testing::ScriptedDraws> draws = std::make_shared<Testing::ScriptedDraws>();
};

// Each wait lasts its shortest (3 s); a toss of 1 puts the explosion off.
TEST_F(ModesMapHouseAnimations, ThreeTossesThatPutItOffMakeEveryLaterCheckPlayAtOnce) {
  struct Case {
    const char* name;
    std::vector<int32_t> tosses;
    std::vector<bool> plays;  // at each check in turn
    int tossesDrawn;
    int failedAfter;
  };
  // In the first case three tosses of 1 fail and bring the counter to 3. The fourth and fifth
  // checks then play without a toss, and the counter stays at 3. In the second case the 1 raises
  // the counter to 1, then the 0 plays and sets it back to 0.
  const Case cases[] = {
      {"1, 1, 1", {1, 1, 1}, {false, false, false, true, true}, 3, 3},
      {"1, 0", {1, 0}, {false, true}, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case ends with a wait still running under this id, which would fire into this
    // one. The counter lives on the house, so it is cleared as well.
    Engine::Tweens::Kill(Quenthal::ModesMapHouses::TweenId);
    potions().additionalAnimationsFailedAttempts = 0;
    auto scripted = std::make_shared<Testing::ScriptedDraws>();
    scripted->ints.assign(c.tosses.begin(), c.tosses.end());
    Engine::ScopedRandomSource scope(scripted, Engine::RandomStreamKind::Presentation);
    potions().TryToTweenAdditionalAnimations();
    // Seconds since the wait running now began.
    float waited = 0;
    for (size_t check = 0; check < c.plays.size(); ++check) {
      SCOPED_TRACE(check);
      // Stops 0.05 s short of the check. With a fresh wait that is a step of 2.95 s. After a check
      // that did not play, 0.2 s of the new wait has already passed and the step is 2.75 s.
      Step(UIButtonModesPotions::WaitMinSeconds - 0.05f - waited);
      EXPECT_FALSE(Flashing());
      // Crosses the check and goes 0.2 s beyond it, far enough for a flash to be visible.
      Step(0.25f);
      EXPECT_EQ(Flashing(), c.plays[check]);
      waited = 0.2f;
      // A play runs its 1.95 s before the next wait starts.
      if (c.plays[check]) {
        // Of the play's 1.95 s, 0.2 have gone by, so 1.75 remain. The next wait starts just then,
        // which is why nothing of it counts as waited.
        Step(1.95f - 0.2f);
        waited = 0;
      }
    }
    EXPECT_EQ(scripted->intsDrawn, c.tossesDrawn) << "a check at the cap draws nothing";
    EXPECT_EQ(potions().additionalAnimationsFailedAttempts, c.failedAfter);
  }
}

TEST_F(ModesMapHouseAnimations, TheExplosionBurstsClipsAndResetsOnItsTimeline) {
  Engine::ScopedRandomSource scope(draws, Engine::RandomStreamKind::Presentation);
  UIButtonModesPotions& house = potions();
  // Started directly, with no wait or toss before it, so the times below count from this call.
  potions().TweenHouseAdditionalAnimations();
  const auto playing = [](const Engine::Handle<Engine::SpriteAnimator>& a) { return a->IsPlaying(); };
  // Each step lands just before or just after an event, so both sides of it are seen: 0.55 and
  // 0.65 around the burst, 0.95 and 1.05 around window 3, 1.2 and 1.3 around the other three
  // clips, 1.85 and 2.0 around the reset. The steps add up, so changing one moves all later
  // checks.
  Step(0.55f);
  EXPECT_FALSE(house.psWindowExplosion->IsPlaying());
  Step(0.1f);
  EXPECT_TRUE(house.psWindowExplosion->IsPlaying()) << "the burst at 0.6 s";
  Step(0.3f);  // 0.95
  EXPECT_FALSE(playing(house.spriteAnimatedWindowExplosion3));
  Step(0.1f);  // 1.05
  EXPECT_TRUE(playing(house.spriteAnimatedWindowExplosion3)) << "window 3 at 1.0 s";
  EXPECT_FALSE(playing(house.spriteAnimatedWindowExplosion2));
  Step(0.15f);  // 1.2
  EXPECT_FALSE(playing(house.spriteAnimatedWindowExplosion1));
  Step(0.1f);  // 1.3
  for (const auto* a : {&house.spriteAnimatedWindowExplosion2, &house.spriteAnimatedWindowExplosion1,
                        &house.spriteAnimatedChimneyExplosion})
    EXPECT_TRUE(playing(*a)) << "the other three at 1.25 s";
  Step(0.55f);  // 1.85
  EXPECT_FLOAT_EQ(house.spriteWindowExplosion1->GetTransform()->LocalScale().x, 1);
  // Nothing is drawn while the explosion runs. The next wait is asked for only at its end.
  EXPECT_EQ(draws->floatsDrawn, 0);
  Step(0.15f);  // 2.0
  EXPECT_FLOAT_EQ(house.spriteWindowExplosion1->GetTransform()->LocalScale().x, 0.5f) << "reset at 1.95 s";
  EXPECT_FLOAT_EQ(house.spriteChimneyExplosion->GetTransform()->LocalScale().y, 0);
  EXPECT_FLOAT_EQ(house.spriteWindowExplosion3->GetColor().a, 0);
  EXPECT_EQ(draws->floatsDrawn, 1) << "and the next wait";
}

TEST_F(ModesMapHouseAnimations, TheDragonBreathesFlameOrSmokeByItsDrawAndWaitsAgainAfterTheFade) {
  // The breath is chosen by a single int: 1 gives smoke, 0 gives flame.
  for (const auto& [draw, smoke] : {std::tuple{1, true}, std::tuple{0, false}}) {
    SCOPED_TRACE(smoke ? "smoke" : "flame");
    // The previous breath ended by starting a wait under this id. It must not run into the next
    // one.
    Engine::Tweens::Kill(Quenthal::ModesMapHouses::TweenId);
    auto scripted = std::make_shared<Testing::ScriptedDraws>();
    scripted->ints = {draw};
    Engine::ScopedRandomSource scope(scripted, Engine::RandomStreamKind::Presentation);
    lair().TweenDragonElements();
    // Long enough for the chosen sprite to fade in fully, while the other has to stay at zero.
    Step(0.3f);
    EXPECT_NEAR(lair().spriteDragonSmoke->GetColor().a, smoke ? 1 : 0, 1e-4);
    EXPECT_NEAR(lair().spriteDragonFlame->GetColor().a, smoke ? 0 : 1, 1e-4);
    // No wait yet: it is drawn after the breath has faded, as the count of 1 below shows.
    EXPECT_EQ(scripted->floatsDrawn, 0);
    // The clip's "end" frame fades the breath out; then the pacing waits again.
    Step(1.5f);
    EXPECT_NEAR(lair().spriteDragonSmoke->GetColor().a, 0, 1e-4);
    EXPECT_NEAR(lair().spriteDragonFlame->GetColor().a, 0, 1e-4);
    EXPECT_EQ(scripted->floatsDrawn, 1);
  }
}

// The runes' colour now and after each of `flashes` window flashes.
std::vector<Color> ColoursShown(UIButtonModesEnchantments& house, int flashes) {
  // The colour already showing comes first, so the result has one entry more than there are
  // flashes. No time is stepped: each call changes the colour at once.
  std::vector<Color> seen{house.spriteRocksRunes->GetColor()};
  for (int flash = 0; flash < flashes; ++flash) {
    house.TweenWindowLight();
    seen.push_back(house.spriteRocksRunes->GetColor());
  }
  return seen;
}

// Drops the order, which is shuffled, and merges repeats. A colour shown twice within a round
// leaves fewer than four entries, so the comparison with the full set fails.
std::set<std::tuple<float, float, float>> AsSet(const std::vector<Color>& colours) {
  std::set<std::tuple<float, float, float>> set;
  for (const Color& c : colours) set.insert({c.r, c.g, c.b});
  return set;
}

TEST_F(ModesMapHouseAnimations, TheRunesShowEachColourOnceInEveryRoundOfFour) {
  const std::vector<Color> open = {Color::FromBytes(255, 235, 0), Color::FromBytes(56, 211, 255),
                                   Color::FromBytes(255, 37, 0), Color::FromBytes(157, 255, 41)};
  UIButtonModesEnchantments& house = enchantments();
  // Seven flashes and the colour before them make eight entries, two rounds of four.
  const std::vector<Color> seen = ColoursShown(house, 7);
  // Entries 0 to 3. The split matters: over all eight, a colour missing from one round could be
  // hidden by the other.
  EXPECT_EQ(AsSet({seen.begin(), seen.begin() + 4}), AsSet(open))
      << "the colour of the activation and of the first three flashes";
  EXPECT_EQ(AsSet({seen.begin() + 4, seen.end()}), AsSet(open)) << "the fourth flash starts a new round";
  EXPECT_EQ(house.spriteHouseRunes->GetColor(), house.spriteRocksRunes->GetColor());
  EXPECT_FLOAT_EQ(house.spriteHouseWindowLight->GetColor().r, house.spriteRocksRunes->GetColor().r);
}

TEST_F(ModesMapHouseAnimations, ALockedEnchantmentsHouseUsesTheDimColours) {
  Testing::SetRewardLevel(59);
  // The house takes its colours as the map opens, so the new level needs a full close and
  // reopening.
  stage.map->InitiateHidePopup();
  Step(1);
  stage.Open();
  // The open colours in the same order, each channel at about 0.7 of its value: 255 becomes 178
  // and 56 becomes 39.
  const std::vector<Color> dim = {Color::FromBytes(178, 164, 0), Color::FromBytes(39, 147, 178),
                                  Color::FromBytes(178, 26, 0), Color::FromBytes(110, 178, 28)};
  // Three flashes after the colour on show make exactly one round.
  EXPECT_EQ(AsSet(ColoursShown(enchantments(), 3)), AsSet(dim));
  EXPECT_TRUE(Engine::Tweens::IsTweening(UIButtonModesEnchantments::ChangeMainColorId))
      << "the colour timer runs as when open";
}

TEST_F(ModesMapHouseAnimations, OnceTheMapStartsClosingNoHouseSchedulesAnything) {
  // The closing flag is set within this call, with no step needed, so the calls below meet a map
  // that is already on its way out.
  stage.map->InitiateHidePopup();
  ASSERT_TRUE(stage.tweens->isTweeningOut);
  Engine::ScopedRandomSource scope(draws, Engine::RandomStreamKind::Presentation);
  // The three entry points that would start a new wait or colour timer are called as a late
  // callback would call them.
  potions().TryToTweenAdditionalAnimations();
  lair().TryToTweenAdditionalAnimations();
  enchantments().ChangeMainColor();
  EXPECT_EQ(draws->floatsDrawn, 0);
  // The fixture stopped the houses' cycles before the test, so a tween found under either id would
  // have been started by the calls above.
  EXPECT_FALSE(Engine::Tweens::IsTweening(Quenthal::ModesMapHouses::TweenId));
  EXPECT_FALSE(Engine::Tweens::IsTweening(UIButtonModesEnchantments::ChangeMainColorId));
}

// An explosion under way when the map starts closing ends during the exit
// (its reset at 1.95 s) without asking for the next wait.
TEST_F(ModesMapHouseAnimations, AnExplosionThatEndsDuringTheExitSchedulesNothingAfterIt) {
  Engine::ScopedRandomSource scope(draws, Engine::RandomStreamKind::Presentation);
  UIButtonModesPotions& house = potions();
  house.TweenHouseAdditionalAnimations();
  // At 1.5 s the reset is still 0.45 s away, which puts it after the start of the exit.
  Step(1.5f);
  stage.map->InitiateHidePopup();
  ASSERT_TRUE(stage.tweens->isTweeningOut);
  // Looks for the reset in steps of 0.05 s and gives up after 2 s or once the map is hidden.
  for (int frame = 0; frame < 40 && stage.Shown(); ++frame) {
    if (house.spriteWindowExplosion1->GetTransform()->LocalScale().x == 0.5f) break;
    Step(0.05f);
  }
  // The loop also ends when the map disappears. A map still on its way out shows that the reset
  // came first, and was not missed.
  ASSERT_TRUE(stage.tweens->isTweeningOut) << "the explosion's end falls within the exit";
  EXPECT_FLOAT_EQ(house.spriteWindowExplosion1->GetTransform()->LocalScale().x, 0.5f) << "reset during the exit";
  EXPECT_EQ(draws->floatsDrawn, 0) << "no next wait drawn";
  EXPECT_FALSE(Engine::Tweens::IsTweening(Quenthal::ModesMapHouses::TweenId));
  // Lets the exit finish, to show that the explosion's end did not hold the map open.
  Step(1);
  EXPECT_FALSE(stage.Shown());
}

}  // namespace
}  // namespace Quenthal

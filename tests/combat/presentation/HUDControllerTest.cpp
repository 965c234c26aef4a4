// A side's fight HUD: the two bars and their timing, the effect registry and
// its ordering, and the used-potion icon.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/effects/EffectBase.h"
#include "combat/fight/GameManager.h"
#include "combat/presentation/HUDController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/UIAtlases.h"
#include "state/ConsumableItemType.h"
#include "tests/support/FightTestScene.h"

namespace {

using namespace Quenthal;

// Drives a HUDController in a test host and reads the bar values, object activity and effect lists
// straight from its public fields. The bars hold the share of health that is gone, so a health
// fraction f ends as 1 - f on both of them. Time passes only through the host's steps, so each
// timing check counts frames from the update call. The bar tests step once after building the HUD
// and before the first update, which puts the initial fill behind them. The registry tests share
// the running id and the two parallel lists inside one HUD, and the potion tests need the atlases
// registered before they fetch a collection.
class HUDControllerTest : public ::testing::Test {
 protected:
  // A HUD as a scene builds it: a container holding the two bars.
  HUDController* Hud(bool small = false) {
    // The scope stays open until the return, so the container and both bars are attached while the
    // build is still going on.
    Engine::Runtime::BuildScope scope(host.GetRuntime());
    auto* hud = Engine::GameObject::Create("HUD")->AddComponent<HUDController>();
    hud->IsSmall = small;
    Engine::GameObject* container = Engine::GameObject::Create("HPBar", hud->GetTransform());
    hud->HPBarContainer = container;
    hud->HPProgressBar = Bar("Front", container);
    hud->HPBackgroundProgressBar = Bar("Trail", container);
    return hud;
  }

  static Engine::UIProgressBar* Bar(const char* name, Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent->GetTransform());
    auto* bar = object->AddComponent<Engine::UIProgressBar>();
    // The clipped sprite sits on the bar's own object, so the active flag that Shown() reads is
    // that of this bar alone.
    bar->clippedSpriteBar = object->AddComponent<Engine::ClippedSprite>();
    // A start value of 0.9 matches neither a full nor an emptied bar, so a later reading of 0 has
    // to come from the HUD.
    bar->SetValue(0.9f);
    return bar;
  }

  static EffectBase* Effect(EnumEffect kind, EnumEffectType sign = EnumEffectType::Negative, float time = 5,
                            bool infinite = false) {
    auto* object = Engine::GameObject::Create("Effect");
    // A position away from the origin makes the reset done by AddEffect visible.
    object->GetTransform()->SetLocalPosition({3, 4, 5});
    auto* effect = object->AddComponent<EffectBase>();
    effect->Effect = kind;
    effect->EffectType = sign;
    effect->EffectTime = time;
    effect->IsInfinite = infinite;
    return effect;
  }

  static float Front(const HUDController& hud) { return hud.HPProgressBar->Value(); }
  static float Trail(const HUDController& hud) { return hud.HPBackgroundProgressBar->Value(); }
  static bool Shown(const Engine::Handle<Engine::UIProgressBar>& bar) {
    return bar->clippedSpriteBar->GetGameObject()->ActiveSelf();
  }

  // With 0.05 s a frame, 20 steps make one second; the step counts in the hit test depend on this
  // value.
  Engine::TestHost host{Engine::TestHostOptions{.frameTime = 0.05f}};
};

// ---- the bars ----

TEST_F(HUDControllerTest, ASkippedUpdateSetsBothBarsToTheEmptiedShareAndCallsBackAtOnce) {
  HUDController* hud = Hud();
  host.Step();
  EXPECT_FLOAT_EQ(Front(*hud), 0) << "a new HUD shows full bars";
  EXPECT_FLOAT_EQ(Trail(*hud), 0);
  // The cases run on one HUD, each from where the last one left the bars: health 0.25 reads as
  // 0.75 and health 0 as 1.
  for (const auto& [fraction, emptied] : std::vector<std::pair<float, float>>{{1, 0}, {0.25f, 0.75f}, {0, 1}}) {
    SCOPED_TRACE(fraction);
    int calls = 0;
    hud->UpdateHPBar(fraction, true, false, [&] { ++calls; });
    EXPECT_FLOAT_EQ(Front(*hud), emptied);
    EXPECT_FLOAT_EQ(Trail(*hud), emptied);
    // No frame has passed since the call, so the callback has to run inside UpdateHPBar itself.
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(HUDControllerTest, AHitMovesTheFrontBarFirstAndTheTrailingOneLaterThenCallsBack) {
  HUDController* hud = Hud();
  host.Step();
  int calls = 0;
  hud->UpdateHPBar(0.4f, false, false, [&] { ++calls; });
  // A frame is 0.05 s.
  host.Step(2);
  // After 0.1 s of 0.25 s the front bar is near 0.6 * 0.4 = 0.24; the wide bounds leave room for a
  // tween that starts a frame late or early.
  EXPECT_GT(Front(*hud), 0.1f);
  EXPECT_LT(Front(*hud), 0.5f) << "linear over 0.25 s";
  host.Step(4);  // 0.3 s
  EXPECT_FLOAT_EQ(Front(*hud), 0.6f);
  EXPECT_FLOAT_EQ(Trail(*hud), 0) << "the trailing bar holds for 0.3 s";
  host.Step(4);  // 0.5 s: halfway through its 0.4 s
  // The trailing bar has run 0.2 s of its 0.4 s, so it stands at 0.6 / 2 = 0.3. One frame more or
  // less would shift it by 0.075, well past the tolerance.
  EXPECT_NEAR(Trail(*hud), 0.3f, 0.01f);
  host.Step(3);  // 0.65 s
  // The trailing bar ends at 0.3 + 0.4 = 0.7 s, so 13 frames are too few for the callback and 15
  // are enough.
  EXPECT_EQ(calls, 0);
  host.Step(2);  // 0.75 s
  EXPECT_FLOAT_EQ(Trail(*hud), 0.6f);
  EXPECT_EQ(calls, 1);
  host.Step(20);
  EXPECT_EQ(calls, 1);
}

TEST_F(HUDControllerTest, AnUpdateOnTheBarPunchesItsContainerAndLeavesItsScale) {
  HUDController* hud = Hud();
  host.Step();
  Engine::Transform* container = hud->HPBarContainer->GetTransform();
  hud->UpdateHPBar(0.8f, false, true);
  host.StepSeconds(0.1);
  EXPECT_NE(container->LocalScale().x, 1) << "punched";
  EXPECT_EQ(container->LocalScale().z, 1) << "not in depth";
  // A second punch in the middle of the first rests where the first does.
  hud->UpdateHPBar(0.7f, false, true);
  // The wait outlasts the second punch. Had that punch taken the scale it found midway as its
  // resting scale, the container would stay off one for good.
  host.StepSeconds(0.5);
  EXPECT_EQ(container->LocalScale(), Engine::Vector3::one());
}

TEST_F(HUDControllerTest, OverlappingUpdatesCallTheLatestCallbackAtEachTrailingEnd) {
  HUDController* hud = Hud();
  host.Step();
  int first = 0, latest = 0;
  hud->UpdateHPBar(0.8f, false, false, [&] { ++first; });
  // At 0.2 s the first update's trailing bar is still in its hold, so the second update overlaps
  // both of its tweens.
  host.StepSeconds(0.2);
  hud->UpdateHPBar(0.5f, false, false, [&] { ++latest; });
  host.StepSeconds(1);
  EXPECT_EQ(first, 0);
  // The trailing ends fall at 0.7 s and at 0.2 + 0.7 = 0.9 s. Both call whatever callback is
  // stored at that moment, and the second update has replaced the first one's.
  EXPECT_EQ(latest, 2);
  EXPECT_FLOAT_EQ(Trail(*hud), 0.5f);
}

TEST_F(HUDControllerTest, OnlyASmallHudsAnimatedUpdateToFullHealthHidesTheBars) {
  struct Case {
    bool small, skip;
    float fraction;
    bool hidden;
  };
  // 1.2 stands for a fraction above full health and 0.99 for one just short of it; the other two
  // rows change only the skip flag or the size.
  for (const Case& c : {Case{true, false, 1, true}, Case{true, false, 1.2f, true}, Case{true, true, 1, false},
                        Case{true, false, 0.99f, false}, Case{false, false, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.small) + std::to_string(c.skip) + " " + std::to_string(c.fraction));
    // Each case needs a new HUD, because bars hidden by one case would stay hidden in the next.
    HUDController* hud = Hud(c.small);
    host.Step();
    hud->UpdateHPBar(c.fraction, c.skip, false);
    // 0.3 s lies between the front bar's end at 0.25 s and the trailing bar's at 0.7 s; the
    // further 0.5 s passes the second one.
    host.StepSeconds(0.3);
    EXPECT_EQ(Shown(hud->HPProgressBar), !c.hidden) << "the front bar when it ends";
    EXPECT_TRUE(Shown(hud->HPBackgroundProgressBar)) << "the trailing bar still runs";
    host.StepSeconds(0.5);
    EXPECT_EQ(Shown(hud->HPBackgroundProgressBar), !c.hidden);
    // Nothing in the HUD brings them back.
    hud->UpdateHPBar(0.5f, true, false);
    EXPECT_EQ(Shown(hud->HPProgressBar), !c.hidden);
  }
}

TEST_F(HUDControllerTest, StoppingTheAnimationPutsTheBarsAtTheirTargetsWithoutTheCallback) {
  HUDController* hud = Hud();
  host.Step();
  int calls = 0;
  hud->UpdateHPBar(0.3f, false, true, [&] { ++calls; });
  host.StepSeconds(0.1);
  hud->StopHPBarAnimation();
  // At 0.1 s the front bar was only part of the way and the trailing bar had not moved, so both
  // readings of 1 - 0.3 come from the stop.
  EXPECT_FLOAT_EQ(Front(*hud), 0.7f);
  EXPECT_FLOAT_EQ(Trail(*hud), 0.7f);
  host.StepSeconds(1);
  EXPECT_EQ(calls, 0);
  // The stop empties the stored callback as well, so a later trailing end has nothing old to call.
  EXPECT_FALSE(hud->hpBarCallback);
  EXPECT_EQ(hud->HPBarContainer->GetTransform()->LocalScale(), Engine::Vector3::one()) << "the punch plays out";
}

// A new fighter's full bar takes over from the fallen one's still running.
TEST_F(HUDControllerTest, ARefillAfterAStopIsNotUndoneByTheFallensTweens) {
  HUDController* hud = Hud();
  host.Step();
  hud->UpdateHPBar(0, false, false);
  host.StepSeconds(0.2);
  hud->StopHPBarAnimation();
  hud->UpdateHPBar(1, true, false);
  // The fall would have driven both bars to 1 by 0.7 s. Waiting a full second shows that no tween
  // of it is left to overwrite the refill.
  host.StepSeconds(1);
  EXPECT_FLOAT_EQ(Front(*hud), 0);
  EXPECT_FLOAT_EQ(Trail(*hud), 0);
}

TEST_F(HUDControllerTest, AHudWithoutBarsStillCallsBackWhenTheTrailingBarWouldEnd) {
  // This HUD has neither bars nor a container, and the update also asks for a punch, so each of
  // the three missing parts has to be tolerated.
  auto* hud = Engine::GameObject::Create("HUD")->AddComponent<HUDController>();
  int calls = 0;
  hud->UpdateHPBar(0.5f, false, true, [&] { ++calls; });
  host.StepSeconds(0.6);
  // The callback keeps the usual 0.7 s even with nothing to move: not yet at 0.6 s, done by 0.8 s.
  EXPECT_EQ(calls, 0);
  host.StepSeconds(0.2);
  EXPECT_EQ(calls, 1);
}

// ---- the effect registry ----

TEST_F(HUDControllerTest, EffectsGetRunningIdsAndSitAtTheHudsOriginInRegistrationOrder) {
  HUDController* hud = Hud();
  EffectBase* bleeding = Effect(EnumEffect::Bleeding);
  EffectBase* rage = Effect(EnumEffect::Rage, EnumEffectType::Positive);
  EffectBase* field = Effect(EnumEffect::ElectricField, EnumEffectType::None);
  // An effect of sign None is registered like the others; the sign matters only when the negative
  // ones are picked out.
  for (EffectBase* e : {bleeding, rage, field}) hud->AddEffect(e);
  EXPECT_EQ((std::vector<int32_t>{bleeding->ID, rage->ID, field->ID}), (std::vector<int32_t>{0, 1, 2}));
  for (EffectBase* e : {bleeding, rage, field}) EXPECT_EQ(e->GetTransform()->LocalPosition(), Engine::Vector3::zero());
  EXPECT_EQ(hud->EffectsTypes,
            (std::vector<EnumEffect>{EnumEffect::Bleeding, EnumEffect::Rage, EnumEffect::ElectricField}));

  // Ids keep running past removals and a clear.
  hud->RemoveEffect(rage);
  hud->Clear();
  EXPECT_TRUE(hud->EffectsList.empty());
  EXPECT_TRUE(hud->EffectsTypes.empty());
  EXPECT_TRUE(bleeding->GetGameObject()->ActiveSelf()) << "cleared effects run on";
  EffectBase* stun = Effect(EnumEffect::Stun);
  hud->AddEffect(stun);
  // Three effects came before, so the next id is 3 although the lists are empty; an id taken from
  // the list size would repeat 0.
  EXPECT_EQ(stun->ID, 3);
}

TEST_F(HUDControllerTest, AKindStaysContainedUntilItsLastEffectGoes) {
  HUDController* hud = Hud();
  EffectBase* first = Effect(EnumEffect::Stun);
  EffectBase* second = Effect(EnumEffect::Stun);
  EffectBase* other = Effect(EnumEffect::Bleeding);
  for (EffectBase* e : {first, second, other}) hud->AddEffect(e);
  hud->RemoveEffect(first);
  EXPECT_TRUE(hud->Contains(EnumEffect::Stun));
  hud->RemoveEffect(first);  // no longer registered: nothing changes
  // If the repeated removal still took out a Stun entry, the kind would vanish here while the
  // second effect is registered.
  EXPECT_TRUE(hud->Contains(EnumEffect::Stun));
  EXPECT_EQ(hud->EffectsList.size(), 2u);
  hud->RemoveEffect(second);
  EXPECT_FALSE(hud->Contains(EnumEffect::Stun));
  EXPECT_TRUE(hud->Contains(EnumEffect::Bleeding));
  EXPECT_EQ(hud->EffectsTypes, std::vector<EnumEffect>{EnumEffect::Bleeding});
}

TEST_F(HUDControllerTest, TheNegativeEffectsComeAsACopyInRegistrationOrder) {
  HUDController* hud = Hud();
  EXPECT_TRUE(hud->NegativeEffectsList().empty());
  EffectBase* bleeding = Effect(EnumEffect::Bleeding);
  EffectBase* rage = Effect(EnumEffect::Rage, EnumEffectType::Positive);
  EffectBase* stun = Effect(EnumEffect::Stun);
  for (EffectBase* e : {bleeding, rage, stun}) hud->AddEffect(e);

  const std::vector<Engine::Handle<EffectBase>> negative = hud->NegativeEffectsList();
  ASSERT_EQ(negative.size(), 2u);
  EXPECT_EQ(negative[0].Get(), bleeding);
  EXPECT_EQ(negative[1].Get(), stun);
  // Walking the copy while each one unregisters reaches every one.
  int walked = 0;
  for (const auto& e : negative) {
    hud->RemoveEffect(e.Get());
    ++walked;
  }
  EXPECT_EQ(walked, 2);
  ASSERT_EQ(hud->EffectsList.size(), 1u);
  EXPECT_EQ(hud->EffectsList[0].Get(), rage);

  // An effect destroyed before it unregistered is no longer listed.
  hud->AddEffect(bleeding);
  // The effect is destroyed without RemoveEffect, so the negative list itself has to leave out a
  // handle whose object is gone. Only the positive effect remains, hence the empty result.
  Engine::Object::Destroy(bleeding->GetGameObject());
  host.Step();
  EXPECT_TRUE(hud->NegativeEffectsList().empty());
}

TEST_F(HUDControllerTest, EffectsOrderByRemainingTimeWithTheHigherIdFirstOnTiesAndInfiniteLast) {
  struct Side {
    int32_t id;
    float time;
    bool infinite;
  };
  struct Case {
    Side x, y;
    int order;  // < 0: x first
  };
  const Case cases[] = {
      {{0, 2, false}, {1, 5, false}, -1},
      {{0, 5, false}, {1, 2, false}, 1},
      {{0, 3, false}, {1, 3, false}, 1},   // tie: the higher id first
      {{4, 3, false}, {1, 3, false}, -1},
      {{0, 1, true}, {1, 9, false}, 1},    // infinite last, whatever its time says
      {{0, 9, false}, {1, 1, true}, -1},
      {{2, 1, true}, {5, 7, true}, 1},     // both infinite: the higher id first
      {{3, 3, false}, {3, 3, false}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x.id) + " against " + std::to_string(c.y.id));
    EffectBase* x = Effect(EnumEffect::Stun, EnumEffectType::Negative, c.x.time, c.x.infinite);
    EffectBase* y = Effect(EnumEffect::Stun, EnumEffectType::Negative, c.y.time, c.y.infinite);
    // The ids are written by hand because these effects are never registered, and AddEffect would
    // hand out its own running numbers.
    x->ID = c.x.id;
    y->ID = c.y.id;
    const int order = HUDController::CompareByTime(*x, *y);
    // Only the sign of the result counts: a return of -7 becomes 0 - 1 = -1, and a 0 stays 0.
    EXPECT_EQ((order > 0) - (order < 0), c.order);
  }
}

// ---- the potion ----

TEST_F(HUDControllerTest, TheUsedPotionShowsItsIconAndNoneHidesIt) {
  RegisterUIAtlases();
  GameManager* fight = Testing::AddFightTestManager(host);
  HUDController* hud = Hud();
  auto* icon = Engine::GameObject::Create("UsedPotion", hud->GetTransform())->AddComponent<Engine::Sprite>();
  // The icon starts with another potion's picture, so the name checked further down proves that
  // SetUsedPotion replaced it.
  icon->SetSprite(Engine::SpriteCollection::Get("Fight"), "potionDmgBoost");
  hud->SetUsedPotion();
  EXPECT_TRUE(icon->GetGameObject()->ActiveSelf()) << "without an icon nothing happens";
  hud->spriteUsedPotion = icon;
  hud->SetUsedPotion();
  EXPECT_FALSE(icon->GetGameObject()->ActiveSelf()) << "no potion at the fight's set-up";

  fight->currentConsumableItemUsed = ConsumableItemType::HPBoost;
  hud->SetUsedPotion();
  // The icon was hidden a moment ago, so a potion has to switch the object back on as well as
  // change its sprite.
  EXPECT_TRUE(icon->GetGameObject()->ActiveSelf());
  EXPECT_EQ(icon->SpriteName(), "potionHPBoost");

  fight->currentConsumableItemUsed = ConsumableItemType::None;
  hud->SetUsedPotion();
  EXPECT_FALSE(icon->GetGameObject()->ActiveSelf());
}

// Every potion has its picture in the fight's collection.
TEST_F(HUDControllerTest, EveryPotionNamesASpriteOfTheFightCollection) {
  RegisterUIAtlases();
  const auto fight = Engine::SpriteCollection::Get("Fight");
  ASSERT_NE(fight, nullptr);
  // The loop relies on the potions being numbered from 0 without gaps and on None coming after
  // them; a potion placed behind None would go unchecked.
  for (int i = 0; i < static_cast<int>(ConsumableItemType::None); ++i) {
    const std::string name = HUDController::PotionSpriteName(static_cast<ConsumableItemType>(i));
    SCOPED_TRACE(name);
    EXPECT_GE(fight->GetSpriteIdByName(name), 0);
  }
}

}  // namespace

/*
 * Checks tutorial highlights by driving real elements through simulated time: which slot of the
 * manager an element fills, what a highlight shows, how it moves, and what is put back afterwards.
 * The fixture builds a host, a manager and one element; a test activates the element through Full
 * or the lock-only Activate, steps the host, then reads parts, transforms and tweens. The host
 * advances in frames of 0.05 s, so timing checks sit on or between known points of a cycle.
 * Tweens, templates and run-wide state outlive a single element, so the fixture clears them after
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/widgets/SpriteGrayscale.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "tests/support/UITutorialElementParts.h"

namespace {

using namespace Quenthal;
using Engine::Vector3;

// The key the fixture both registers and hands to the manager. The two uses have to match, since
// the touch burst is made from the template found under it.
constexpr const char* kTouchTemplate = "Tests/TutorialTouchEffect";
// No coordinate is zero, so a depth wrongly reset to 0 shows up in the position checks.
constexpr Vector3 kRest{100, 50, -2};

// An element as the content builds one, at rest at kRest, each indicator
// side at its own place.
UITutorialElement* MakeElement(EnumUITutorialElements id, const char* name = "Element") {
  // Making the element with an id is what files it in the manager; the registry tests rely on this
  // and assign no slot themselves.
  UITutorialElement* element = Testing::MakeHighlightElement(name, nullptr, id);
  element->GetTransform()->SetPosition(kRest);
  // Fully opaque on purpose: the glow test expects activation to turn this alpha of 255 into 0
  // before fading in.
  element->colorGlow = {200, 150, 50, 255};
  // The eight places differ from one another, and the arrows carry odd offsets (1, 2, 3, 4) on the
  // minor axis, so a mix-up of sides or of hand and arrow fails the placement test.
  element->indicatorPositionHandLeft = {-80, 0, -5};
  element->indicatorPositionHandRight = {80, 0, -5};
  element->indicatorPositionHandTop = {0, 70, -5};
  element->indicatorPositionHandBottom = {0, -70, -5};
  element->indicatorPositionArrowLeft = {-90, 1, -5};
  element->indicatorPositionArrowRight = {90, 2, -5};
  element->indicatorPositionArrowTop = {3, 80, -5};
  element->indicatorPositionArrowBottom = {4, -80, -5};
  return element;
}

// Asks about the part's own object only. Whether the container is active is checked separately,
// because the lock-only Activate(false) hides the container while the highlight stays active.
bool Shown(const Engine::Component* part) { return part->GetGameObject()->ActiveSelf(); }

// The sprite's scale as drawn, its flips as negative components.
Vector3 DrawnScale(const Engine::Sprite& sprite) {
  // Scale() is read as a size without sign, so a sprite of {0.5, 0.5, 1} flipped in y comes out as
  // {0.5, -0.5, 1}. One comparison then covers size and mirroring; the transform's own scale,
  // which the pulse changes, is not included.
  const Vector3 s = sprite.Scale();
  return {sprite.FlipX() ? -s.x : s.x, sprite.FlipY() ? -s.y : s.y, s.z};
}

class TutorialElement : public ::testing::Test {
 protected:
  // The body runs after the members below are built, so the element exists before the template
  // does. That works because the burst is made when a pointing hand is activated, not when the
  // element is made. Play-on-awake is off so that a playing burst can only mean the highlight
  // started it.
  TutorialElement() {
    Engine::Templates::Register(kTouchTemplate, [] {
      Engine::GameObject* burst = Engine::GameObject::Create("TouchEffect");
      burst->AddComponent<Engine::ParticleSystem>()->SetPlayOnAwake(false);
      return burst;
    });
    manager->touchEffectTemplate = kTouchTemplate;
  }
  // Runs before the members are destroyed, so the tweens are killed while the host is still there.
  // Without this, looping pulses, the template or the registered state could carry over into the
  // next test.
  ~TutorialElement() override {
    Engine::Tweens::KillAll();
    Engine::Templates::Unregister(kTouchTemplate);
    Engine::RunWideState::Reset();
  }

  // Puts the optional arguments in the order glow, lock, transition, delay; a null target means
  // the fixture's own element.
  void Full(EnumIndicatorType type, EnumIndicatorSide side, EnumIndicatorTweenType tween, bool glow = false,
            bool lock = false, bool transition = false, float delay = 0, UITutorialElement* on = nullptr) {
    (on ? on : element)->Activate(type, side, tween, glow, lock, transition, delay);
  }

  // Members are built in the order declared, and it matters: the host comes first so that the
  // objects are made while it exists, then the manager, then the element that fills a slot in it.
  Engine::TestHost host{{.frameTime = 0.05f}};
  UITutorialElementsManager* manager =
      Engine::GameObject::Create("TutorialElements")->AddComponent<UITutorialElementsManager>();
  UITutorialElement* element = MakeElement(EnumUITutorialElements::buttonSkills, "ButtonSkills");
};

// ---------------------------------------------------------------- registry

TEST_F(TutorialElement, EveryIdFillsItsOwnSlotAndALaterElementReplacesTheEarlier) {
  // Keeps each element by its id's number, so the second loop can compare them all once every slot
  // has been filled.
  std::vector<UITutorialElement*> made;
  for (int32_t id = 0; id < kTutorialElementCount; ++id) {
    const auto value = static_cast<EnumUITutorialElements>(id);
    UITutorialElementsManager::Slot slot = UITutorialElementsManager::SlotOf(value);
    // Stops the test here, because a null member pointer could not be applied to the manager
    // below.
    ASSERT_NE(slot, nullptr) << id;
    EXPECT_FALSE(UITutorialElementsManager::IdName(value).empty()) << id;
    made.push_back(MakeElement(value));
    EXPECT_EQ((manager->*slot).Get(), made.back()) << UITutorialElementsManager::IdName(value);
  }
  // Had two ids shared a slot, the later would have pushed the earlier out.
  for (int32_t id = 0; id < kTutorialElementCount; ++id)
    EXPECT_EQ(manager->Get(static_cast<EnumUITutorialElements>(id)), made[static_cast<size_t>(id)])
        << UITutorialElementsManager::IdName(static_cast<EnumUITutorialElements>(id));

  struct Renamed {
    EnumUITutorialElements id;
    UITutorialElementsManager::Slot slot;
  };
  // The loop above asks SlotOf for the slot it then checks, so it would accept a consistent but
  // wrong mapping. These three ids have slots of a different name, so their fields are named
  // outright.
  for (const Renamed& r : {Renamed{EnumUITutorialElements::inventoryWeaponSlot,
                                   &UITutorialElementsManager::buttonWeaponSlotUpgrade},
                           Renamed{EnumUITutorialElements::buttonEvolve, &UITutorialElementsManager::buttonEvolveItem},
                           Renamed{EnumUITutorialElements::buttonMissions, &UITutorialElementsManager::buttonMission}}) {
    UITutorialElement* later = MakeElement(r.id);
    EXPECT_EQ((manager->*r.slot).Get(), later) << UITutorialElementsManager::IdName(r.id);
  }
  UITutorialElement* second = MakeElement(EnumUITutorialElements::buttonSkills);
  EXPECT_EQ(manager->buttonSkills.Get(), second) << "the later element of an id is the one reached";
}

TEST_F(TutorialElement, NoneAndUnknownIdsFillNothingAndAGoneElementIsNotReached) {
  // A second manager is needed because the fixture's element already holds a slot in the first.
  // Elements made from here on go to the newer manager, as the buttonSkills check below shows.
  UITutorialElementsManager* fresh =
      Engine::GameObject::Create("Fresh")->AddComponent<UITutorialElementsManager>();
  MakeElement(EnumUITutorialElements::none);
  // The count is one past the last valid id, the nearest value out of range.
  MakeElement(static_cast<EnumUITutorialElements>(kTutorialElementCount));
  // Made without an id, as tests and plain objects do.
  Engine::GameObject::Create("Plain")->AddComponent<UITutorialElement>();
  for (int32_t id = 0; id < kTutorialElementCount; ++id)
    EXPECT_EQ(fresh->Get(static_cast<EnumUITutorialElements>(id)), nullptr) << id;
  EXPECT_EQ(UITutorialElementsManager::SlotOf(EnumUITutorialElements::none), nullptr);
  EXPECT_EQ(UITutorialElementsManager::IdName(EnumUITutorialElements::none), "none");

  UITutorialElement* skills = MakeElement(EnumUITutorialElements::buttonSkills);
  EXPECT_EQ(fresh->buttonSkills.Get(), skills);
  Engine::Object::Destroy(skills->GetGameObject());
  // The handle is read after a step, so the test claims nothing about its state between Destroy
  // and the next frame.
  host.Step();
  EXPECT_FALSE(fresh->buttonSkills) << "a gone element is not reached";
}

TEST_F(TutorialElement, TheManagerReachesTheHubsElementsWhileTheyLive) {
  EXPECT_EQ(UITutorialElementsManager::Instance(), manager);
  // A slot can also be assigned by hand. Calling through it must act on the same object, which the
  // lock flag on the element confirms.
  manager->buttonSkills = element;
  manager->buttonSkills->Activate(true);
  EXPECT_TRUE(element->useLock);
  Engine::Object::Destroy(element->GetGameObject());
  host.Step();
  EXPECT_FALSE(manager->buttonSkills) << "a gone element is not reached";
}

// ---------------------------------------------------------------- activation and depth

TEST_F(TutorialElement, AFullHighlightIsActiveUntilDeactivatedAndKeepsWhatItShows) {
  EXPECT_FALSE(element->isActive);
  Full(EnumIndicatorType::Hand, EnumIndicatorSide::Bottom, EnumIndicatorTweenType::Point, true, false, true);
  EXPECT_TRUE(element->isActive);
  EXPECT_EQ(element->currentIndicator, EnumIndicatorType::Hand);
  EXPECT_EQ(element->currentIndicatorSide, EnumIndicatorSide::Bottom);
  EXPECT_EQ(element->currentIndicatorTweenType, EnumIndicatorTweenType::Point);
  EXPECT_TRUE(element->useGlow);
  EXPECT_FALSE(element->useLock);
  EXPECT_TRUE(element->containerTutorialElements->ActiveSelf());
  EXPECT_TRUE(Shown(element->spriteHand.Get()));
  EXPECT_FALSE(Shown(element->spriteArrow.Get()));
  EXPECT_TRUE(Shown(element->spriteGlow.Get()));
  EXPECT_FALSE(element->spriteLock->ActiveSelf());

  // No Deactivate comes in between, so this activation has to hide the hand and the glow left by
  // the first one as well as show its own parts.
  Full(EnumIndicatorType::Arrow, EnumIndicatorSide::Top, EnumIndicatorTweenType::Swipe, false, true);
  EXPECT_TRUE(element->isActive) << "a second highlight replaces the first";
  EXPECT_EQ(element->currentIndicator, EnumIndicatorType::Arrow);
  EXPECT_TRUE(element->useLock);
  EXPECT_FALSE(Shown(element->spriteHand.Get()));
  EXPECT_TRUE(Shown(element->spriteArrow.Get()));
  EXPECT_FALSE(Shown(element->spriteGlow.Get()));
  EXPECT_TRUE(element->spriteLock->ActiveSelf());

  element->Deactivate();
  EXPECT_FALSE(element->isActive);
  EXPECT_FALSE(element->containerTutorialElements->ActiveSelf());
  for (const Engine::Component* part : {static_cast<const Engine::Component*>(element->spriteHand.Get()),
                                        static_cast<const Engine::Component*>(element->spriteArrow.Get()),
                                        static_cast<const Engine::Component*>(element->spriteGlow.Get())})
    EXPECT_FALSE(Shown(part)) << part->Name();
  EXPECT_FALSE(element->spriteLock->ActiveSelf());
}

TEST_F(TutorialElement, TwoTransitionsThenDeactivateGoBackToTheFirstRestingDepthKeepingTheMove) {
  Full(EnumIndicatorType::Hand, EnumIndicatorSide::Left, EnumIndicatorTweenType::Point, true, false, true);
  EXPECT_EQ(element->GetTransform()->Position(), (Vector3{kRest.x, kRest.y, UITutorialElement::TransitionDepth}));
  // The element already sits at the highlight depth here. If this activation took the current z as
  // the resting one, Deactivate would leave it there instead of going back to -2.
  Full(EnumIndicatorType::Hand, EnumIndicatorSide::Right, EnumIndicatorTweenType::Point, true, false, true);
  EXPECT_FLOAT_EQ(element->GetTransform()->Position().z, UITutorialElement::TransitionDepth);

  // The screen slid the element meanwhile: x and y stay where they are.
  element->GetTransform()->SetPosition({130, 60, UITutorialElement::TransitionDepth});
  element->Deactivate();
  EXPECT_EQ(element->GetTransform()->Position(), (Vector3{130, 60, kRest.z})) << "not the highlight's depth";
}

// A button of a popup stacked in front of the mentor (the item details over
// the inventory) would go behind its own panel if the transition pushed it
// back to the highlight depth, and the panel would take the player's tap.
TEST_F(TutorialElement, ATransitionOnlyBringsAnElementForwardAndDeactivateRestoresEither) {
  // Smaller z is nearer: 13 less than the highlight depth counts as in front of it, while the
  // resting -2 lies behind.
  struct Case {
    const char* what;
    float restingZ;
    float highlightedZ;
  };
  const Case cases[] = {
      {"behind the highlight depth: comes forward", kRest.z, UITutorialElement::TransitionDepth},
      {"already nearer: stays", UITutorialElement::TransitionDepth - 13, UITutorialElement::TransitionDepth - 13},
  };
  // Both cases use the same element, so the second also proves that the remembered depth is taken
  // afresh after a Deactivate: it must return to its own restingZ, not to the -2 of the first
  // round.
  for (const Case& c : cases) {
    element->GetTransform()->SetPosition({kRest.x, kRest.y, c.restingZ});
    Full(EnumIndicatorType::Hand, EnumIndicatorSide::Bottom, EnumIndicatorTweenType::Point, true, false, true);
    EXPECT_FLOAT_EQ(element->GetTransform()->Position().z, c.highlightedZ) << c.what;
    element->Deactivate();
    EXPECT_FLOAT_EQ(element->GetTransform()->Position().z, c.restingZ) << c.what;
  }
}

TEST_F(TutorialElement, ADeactivateBeforeAnyActivationLeavesTheDepthAlone) {
  // With no depth remembered yet, Deactivate must not write one; a default of 0 would replace the
  // resting -2.
  element->Deactivate();
  EXPECT_EQ(element->GetTransform()->Position(), kRest);
  Full(EnumIndicatorType::Hand, EnumIndicatorSide::Left, EnumIndicatorTweenType::None);
  element->Deactivate();
  EXPECT_EQ(element->GetTransform()->Position(), kRest) << "no transition asked: the depth never moved";
}

TEST_F(TutorialElement, WithoutItsContainerAnElementOnlyTakesTheDepth) {
  Engine::GameObject* bare = Engine::GameObject::Create("Bare");
  bare->GetTransform()->SetPosition(kRest);
  auto* plain = bare->AddComponent<UITutorialElement>(EnumUITutorialElements::buttonClans);
  Full(EnumIndicatorType::Hand, EnumIndicatorSide::Left, EnumIndicatorTweenType::Point, true, true, true, 0, plain);
  // The highlight is skipped for lack of a container, yet the depth is taken. Deactivate must
  // therefore restore z without relying on isActive, which stays false throughout.
  EXPECT_FALSE(plain->isActive);
  EXPECT_EQ(plain->currentIndicator, EnumIndicatorType::None);
  EXPECT_FLOAT_EQ(bare->GetTransform()->Position().z, UITutorialElement::TransitionDepth);
  plain->Deactivate();
  EXPECT_FLOAT_EQ(bare->GetTransform()->Position().z, kRest.z);
}

TEST_F(TutorialElement, IndicatorNoneHidesBothButStillGlowsLocksAndMoves) {
  Full(EnumIndicatorType::None, EnumIndicatorSide::Left, EnumIndicatorTweenType::Point, true, true, true);
  EXPECT_FALSE(Shown(element->spriteHand.Get()));
  EXPECT_FALSE(Shown(element->spriteArrow.Get()));
  EXPECT_TRUE(Shown(element->spriteGlow.Get()));
  EXPECT_TRUE(element->spriteLock->ActiveSelf());
  EXPECT_FLOAT_EQ(element->GetTransform()->Position().z, UITutorialElement::TransitionDepth);
}

// ---------------------------------------------------------------- indicators

TEST_F(TutorialElement, EachSidePlacesMirrorsAndTurnsTheHandAndTheArrow) {
  // Expected results for one side. The sprite vectors carry flips as negative y: the hand is
  // mirrored on Left and Top, the arrow on Right and Bottom. Left and Right turn by 90 degrees,
  // Top and Bottom by none.
  struct Case {
    EnumIndicatorSide side;
    Vector3 hand, handSprite;
    Vector3 arrow, arrowSprite;
    float rotation;
  };
  const Case cases[] = {
      {EnumIndicatorSide::Left, {-80, 0, -5}, {0.5f, -0.5f, 1}, {-90, 1, -5}, {0.6f, 0.6f, 1}, 90},
      {EnumIndicatorSide::Right, {80, 0, -5}, {0.5f, 0.5f, 1}, {90, 2, -5}, {0.6f, -0.6f, 1}, 90},
      {EnumIndicatorSide::Top, {0, 70, -5}, {0.5f, -0.5f, 1}, {3, 80, -5}, {0.6f, 0.6f, 1}, 0},
      {EnumIndicatorSide::Bottom, {0, -70, -5}, {0.5f, 0.5f, 1}, {4, -80, -5}, {0.6f, -0.6f, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.side));
    // No tween is asked for, so the positions are the exact places without the sway's offset of 5.
    // The element is reused from side to side, so a flip set for Left has to be cleared again for
    // Right.
    Full(EnumIndicatorType::Hand, c.side, EnumIndicatorTweenType::None);
    const Engine::Transform* hand = element->spriteHand->GetTransform();
    EXPECT_EQ(hand->LocalPosition(), c.hand);
    EXPECT_EQ(DrawnScale(*element->spriteHand), c.handSprite);
    EXPECT_EQ(hand->LocalScale(), (Vector3{0.9f, 0.9f, 0.9f}));
    EXPECT_FLOAT_EQ(hand->LocalEulerZ(), c.rotation);

    Full(EnumIndicatorType::Arrow, c.side, EnumIndicatorTweenType::None);
    const Engine::Transform* arrow = element->spriteArrow->GetTransform();
    EXPECT_EQ(arrow->LocalPosition(), c.arrow);
    EXPECT_EQ(DrawnScale(*element->spriteArrow), c.arrowSprite);
    EXPECT_EQ(arrow->LocalScale(), (Vector3{0.9f, 0.9f, 0.9f}));
    EXPECT_FLOAT_EQ(arrow->LocalEulerZ(), c.rotation);
  }
}

TEST_F(TutorialElement, APointingHandSwaysAndPulsesInOneAndAHalfSecondsWithTheBurstAtOnePointOne) {
  // The sway starts 5 nearer the element's origin and ends 5 beyond the place: for Left at -80
  // that is -75 to -85 and back in 1.5 s, with the scale going from 0.9 to 1.1 in step. The burst
  // comes 1.1 s into each cycle, so the second is due at 1.5 + 1.1 = 2.6 s.
  Full(EnumIndicatorType::Hand, EnumIndicatorSide::Left, EnumIndicatorTweenType::Point);
  Engine::Transform* hand = element->spriteHand->GetTransform();
  EXPECT_FLOAT_EQ(hand->LocalPosition().x, -75) << "starts 5 to the right of its place";
  ASSERT_TRUE(element->particleHandTouchEffect) << "the burst is made from the registry's template";
  Engine::ParticleSystem* burst = element->particleHandTouchEffect.Get();
  EXPECT_EQ(burst->GetTransform()->Parent(), element->containerTutorialElements->GetTransform());
  // The burst sits back at the hand's resting x, since -75 - 5 = -80, moved 22 across the sway and
  // 0.4 nearer than the hand's z of -5.
  EXPECT_EQ(burst->GetTransform()->LocalPosition(), (Vector3{-75 - 5, 22, -5.4f}));

  host.StepSeconds(0.75);
  EXPECT_NEAR(hand->LocalScale().x, 1.1f, 1e-3f);
  EXPECT_NEAR(hand->LocalPosition().x, -85, 1e-3f) << "and sways to 5 on the left";
  host.StepSeconds(0.3);  // 1.05 s
  EXPECT_FALSE(burst->IsPlaying()) << "the burst waits for 1.1 s";
  host.StepSeconds(0.1);  // 1.15 s
  EXPECT_TRUE(burst->IsPlaying());
  // Clears the first burst, so that the later check for a playing one can only be met by the
  // second cycle.
  burst->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  host.StepSeconds(0.35);  // 1.5 s: one cycle
  EXPECT_NEAR(hand->LocalScale().x, 0.9f, 1e-3f);
  EXPECT_NEAR(hand->LocalPosition().x, -75, 1e-3f);
  host.StepSeconds(0.75);
  EXPECT_NEAR(hand->LocalScale().x, 1.1f, 1e-3f) << "the pulse starts over";
  EXPECT_FALSE(burst->IsPlaying());
  host.StepSeconds(0.45);  // 2.65 s
  EXPECT_TRUE(burst->IsPlaying()) << "and bursts again";

  element->Deactivate();
  // The tweens are tagged with the name of the element's id, not with its object name, which is
  // spelled ButtonSkills.
  EXPECT_FALSE(Engine::Tweens::IsTweening("buttonSkills"));
  // A second activation moves the burst it has instead of making another.
  Full(EnumIndicatorType::Hand, EnumIndicatorSide::Top, EnumIndicatorTweenType::Point);
  EXPECT_EQ(element->particleHandTouchEffect.Get(), burst);
  // For Top the sway runs along y, so the offsets swap axes: 22 goes to x, and y is the start at
  // 65 plus 5, the resting 70.
  EXPECT_EQ(burst->GetTransform()->LocalPosition(), (Vector3{22, 65 + 5, -5.4f}));
}

TEST_F(TutorialElement, ADelayHoldsBackTheSwayAndTheBurst) {
  Full(EnumIndicatorType::Hand, EnumIndicatorSide::Bottom, EnumIndicatorTweenType::Point, false, false, false, 1);
  Engine::Transform* hand = element->spriteHand->GetTransform();
  Engine::ParticleSystem* burst = element->particleHandTouchEffect.Get();
  // The burst object exists at once even with a delay; only its playing is held back, to 1 + 1.1 =
  // 2.1 s. The checks at 2.0 and 2.2 s stand on either side of that.
  ASSERT_NE(burst, nullptr);
  host.StepSeconds(0.9);
  EXPECT_FLOAT_EQ(hand->LocalPosition().y, -65) << "the sway has not started";
  host.StepSeconds(1.1);  // 2.0 s
  EXPECT_FALSE(burst->IsPlaying());
  host.StepSeconds(0.2);  // 2.2 s
  EXPECT_TRUE(burst->IsPlaying());
}

TEST_F(TutorialElement, APointingArrowOnlyPulsesAndHasNoBurst) {
  Full(EnumIndicatorType::Arrow, EnumIndicatorSide::Right, EnumIndicatorTweenType::Point);
  Engine::Transform* arrow = element->spriteArrow->GetTransform();
  host.StepSeconds(0.75);
  EXPECT_NEAR(arrow->LocalScale().x, 1.1f, 1e-3f);
  EXPECT_EQ(arrow->LocalPosition(), (Vector3{90, 2, -5})) << "the arrow does not sway";
  host.StepSeconds(0.75);
  EXPECT_NEAR(arrow->LocalScale().x, 0.9f, 1e-3f);
  EXPECT_FALSE(element->particleHandTouchEffect);
}

TEST_F(TutorialElement, TheSwipeFollowsItsPathAndAnyDeactivateStopsEverySwipe) {
  // For a swipe the waypoints decide where the hand is, not the side: it starts at {0, 0, -5}
  // although Bottom would place it at {0, -70, -5}. It fades in over the first 0.2 s, walks the
  // path and then fades out.
  element->indicatorSwipeWaypoints = {{0, 0, -5}, {40, 30, -5}, {120, 0, -5}};
  Full(EnumIndicatorType::Hand, EnumIndicatorSide::Bottom, EnumIndicatorTweenType::Swipe);
  Engine::Transform* hand = element->spriteHand->GetTransform();
  EXPECT_EQ(hand->LocalPosition(), (Vector3{0, 0, -5})) << "on the first point";
  EXPECT_FLOAT_EQ(element->spriteHand->Alpha(), 0);
  EXPECT_TRUE(Shown(element->spriteHand.Get()));
  host.StepSeconds(0.2);
  EXPECT_NEAR(element->spriteHand->Alpha(), 1, 1e-3f);
  host.StepSeconds(1.95);  // 2.15 s: the path is walked
  EXPECT_NEAR(hand->LocalPosition().x, 120, 1e-2f);
  EXPECT_NEAR(hand->LocalPosition().y, 0, 1e-2f);
  host.StepSeconds(0.15);  // 2.3 s: fading out
  EXPECT_LT(element->spriteHand->Alpha(), 0.2f);

  UITutorialElement* other = MakeElement(EnumUITutorialElements::buttonArenaBattle, "Other");
  other->indicatorSwipeWaypoints = {{0, 0, 0}, {10, 10, 0}};
  Full(EnumIndicatorType::Hand, EnumIndicatorSide::Top, EnumIndicatorTweenType::Swipe, false, false, false, 0,
       other);
  // Asserted first, because the check that no swipe is left would mean nothing if none had been
  // running.
  ASSERT_TRUE(Engine::Tweens::IsTweening(UITutorialElement::SwipeTweenId));
  // This element was never highlighted, yet its Deactivate ends the swipes of the others. Code
  // that deactivates one element while another is swiping has to reckon with that.
  MakeElement(EnumUITutorialElements::buttonChest, "Third")->Deactivate();
  EXPECT_FALSE(Engine::Tweens::IsTweening(UITutorialElement::SwipeTweenId)) << "every swipe shares its tag";

  // A hand shown after a stopped swipe is whole again.
  Full(EnumIndicatorType::Hand, EnumIndicatorSide::Top, EnumIndicatorTweenType::None);
  EXPECT_FLOAT_EQ(element->spriteHand->Alpha(), 1);
}

TEST_F(TutorialElement, ASwipeWithoutWaypointsShowsTheHandStill) {
  // No waypoints are set, so the swipe falls back to a still hand: neither tag has a tween, and
  // the alpha is 1 rather than the 0 a real swipe starts from.
  Full(EnumIndicatorType::Hand, EnumIndicatorSide::Left, EnumIndicatorTweenType::Swipe);
  EXPECT_TRUE(Shown(element->spriteHand.Get()));
  EXPECT_FALSE(Engine::Tweens::IsTweening(UITutorialElement::SwipeTweenId));
  EXPECT_FALSE(Engine::Tweens::IsTweening("buttonSkills"));
  EXPECT_FLOAT_EQ(element->spriteHand->Alpha(), 1);
}

// ---------------------------------------------------------------- glow and lock

TEST_F(TutorialElement, AnOpaqueGlowColourStartsClearFadesInAndPulsesUntilDeactivated) {
  Full(EnumIndicatorType::Hand, EnumIndicatorSide::Left, EnumIndicatorTweenType::None, true);
  // Activation changes the element's own field, keeping the red, green and blue, so the configured
  // alpha of 255 is gone afterwards.
  EXPECT_EQ(element->colorGlow, (Engine::Color32{200, 150, 50, 0})) << "written back with alpha 0";
  EXPECT_FLOAT_EQ(element->spriteGlow->Alpha(), 0);
  EXPECT_NEAR(element->spriteGlow->GetColor().r, 200 / 255.0f, 1e-6f);
  // The fade takes 0.4 s to reach 1; the pulse then swings to 0.7 at 0.8 s and back to 1 at 1.2 s.
  // The later checks allow a wider tolerance than the fade.
  host.StepSeconds(0.4);
  EXPECT_NEAR(element->spriteGlow->Alpha(), 1, 1e-3f);
  host.StepSeconds(0.4);
  EXPECT_NEAR(element->spriteGlow->Alpha(), 0.7f, 2e-2f);
  host.StepSeconds(0.4);
  EXPECT_NEAR(element->spriteGlow->Alpha(), 1, 2e-2f);

  // Dropping the indicators leaves the glow pulsing and the depth as it is.
  element->GetTransform()->SetPosition({kRest.x, kRest.y, UITutorialElement::TransitionDepth});
  // The depth was set by hand because this highlight asked for no transition. The next low point,
  // at 1.6 s, also shows that the pulse keeps its phase instead of starting over.
  element->DeactivateIndicatorsOnly();
  EXPECT_FALSE(Shown(element->spriteHand.Get()));
  EXPECT_TRUE(Shown(element->spriteGlow.Get()));
  host.StepSeconds(0.4);
  EXPECT_NEAR(element->spriteGlow->Alpha(), 0.7f, 2e-2f);
  EXPECT_FLOAT_EQ(element->GetTransform()->Position().z, UITutorialElement::TransitionDepth);

  element->Deactivate();
  EXPECT_FALSE(Engine::Tweens::IsTweening("buttonSkills")) << "the pulse is stopped";
}

TEST_F(TutorialElement, TheLockAloneLeavesTheHighlightAsItIs) {
  // The one-argument Activate switches the lock and the container but not isActive, so the
  // container can be visible with no highlight running.
  element->Activate(true);
  EXPECT_TRUE(element->useLock);
  EXPECT_FALSE(element->isActive);
  EXPECT_TRUE(element->spriteLock->ActiveSelf());
  EXPECT_TRUE(element->containerTutorialElements->ActiveSelf());
  Full(EnumIndicatorType::Hand, EnumIndicatorSide::Left, EnumIndicatorTweenType::Point, true, false, true);
  // Unlocking hides the container even in the middle of a highlight, while isActive, the tweens
  // and the depth stay as they were. Putting those back takes a Deactivate.
  element->Activate(false);
  EXPECT_FALSE(element->useLock);
  EXPECT_TRUE(element->isActive);
  EXPECT_FALSE(element->containerTutorialElements->ActiveSelf());
  EXPECT_TRUE(Engine::Tweens::IsTweening("buttonSkills")) << "its animations run on";
  EXPECT_FLOAT_EQ(element->GetTransform()->Position().z, UITutorialElement::TransitionDepth);
}

TEST_F(TutorialElement, ALockGreysTheElementOnlyWhileItHasAGreyingComponent) {
  element->GetGameObject()->AddComponent<Engine::Sprite>();
  auto* grey = element->GetGameObject()->AddComponent<SpriteGrayscale>();
  // Switched off beforehand, so that finding it enabled below can only come from the lock.
  grey->SetEnabled(false);
  element->spriteWithGrayscale = grey;
  element->useGrayscale = true;

  element->Activate(true);
  EXPECT_TRUE(grey->Enabled());
  EXPECT_FLOAT_EQ(grey->GrayscaleAmount(), 1);
  element->Activate(false);
  EXPECT_FALSE(grey->Enabled());
  EXPECT_FLOAT_EQ(grey->GrayscaleAmount(), 0);
  // Greying also follows the lock flag of a full highlight, and there it is Deactivate that
  // removes it rather than Activate(false).
  Full(EnumIndicatorType::Arrow, EnumIndicatorSide::Top, EnumIndicatorTweenType::None, false, true);
  EXPECT_TRUE(grey->Enabled());
  element->Deactivate();
  EXPECT_FALSE(grey->Enabled());
  EXPECT_FLOAT_EQ(grey->GrayscaleAmount(), 0);

  // Without the component greying is off for good.
  UITutorialElement* other = MakeElement(EnumUITutorialElements::buttonLeague, "Other");
  other->useGrayscale = true;
  other->Activate(true);
  // The flag itself is cleared, not merely ignored while the component is absent.
  EXPECT_FALSE(other->useGrayscale);
}

// ---------------------------------------------------------------- lifetime

TEST_F(TutorialElement, AnElementDestroyedMidHighlightStopsItsAnimations) {
  // The two elements cover both kinds of tag: one sways and glows under its id's name, the other
  // swipes under the shared tag and glows as well.
  element->indicatorSwipeWaypoints = {{0, 0, 0}, {50, 0, 0}};
  UITutorialElement* other = MakeElement(EnumUITutorialElements::buttonSkin, "Other");
  Full(EnumIndicatorType::Hand, EnumIndicatorSide::Left, EnumIndicatorTweenType::Point, true, false, false, 0,
       other);
  Full(EnumIndicatorType::Hand, EnumIndicatorSide::Left, EnumIndicatorTweenType::Swipe, true);
  host.StepSeconds(0.5);
  Engine::Object::Destroy(other->GetGameObject());
  Engine::Object::Destroy(element->GetGameObject());
  // The sway and the glow pulse repeat, so waiting would not end them. A count of 0 therefore
  // means that destroying the elements stopped them.
  host.StepSeconds(3);
  EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

}  // namespace

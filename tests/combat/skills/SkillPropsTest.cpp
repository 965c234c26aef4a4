// The skills' props: the thrown item's arc and fall, the falling item, the
// bombarding item's hits and edges, the gas cloud's ticks and removal, and
// the spear's length.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/skills/SkillController.h"
#include "combat/skills/props/BombardingItemController.h"
#include "combat/skills/props/FallingItemController.h"
#include "combat/skills/props/InfiniteGasController.h"
#include "combat/skills/props/SpearSizeController.h"
#include "combat/skills/props/ThrowingItemController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/SlicedSprite.h"
#include "tests/combat/items/WeaponFixture.h"
#include "tests/combat/skills/SkillSounds.h"

namespace {

using namespace Quenthal;

// Drives the skills' props one at a time against two fighters, an owner at x 0 and a target at x
// 300 on the other side. A test puts a prop component on a bare object, sets its fields or calls
// its Setup, steps the host and then reads the transform, a callback's record or the health a
// fighter lost. Random draws come from a scripted stream, so values must be queued before the step
// or Setup that uses them. The arena's edges are set to -1000 and 1000, and the edge tests build
// their positions on these.
class SkillProps : public Testing::WeaponFixture {
 protected:
  // The base set-up has to come first, since the fighters and the fight used below are reached
  // through the fixture it prepares.
  void SetUp() override {
    WeaponFixture::SetUp();
    owner = Fighter(0, false);
    target = Fighter(300, true);
    fight->LeftBoundary = -1000;
    fight->RightBoundary = 1000;
  }
  // Queues forty draws of 1, with which the tests expect exact losses, such as 50 from a hit of
  // 50. Tests with several hits call it again, so that the stream doesn't run short.
  void Rolls() {
    for (int i = 0; i < 40; ++i) rolls->PushValue(1);
  }
  // The object is already active when the component is added. A test whose fields must be in place
  // before the component is shown has to build its object by hand, as the spin test does.
  template <typename T>
  T* Prop(Engine::Vector3 at = {}) {
    Engine::GameObject* object = Engine::GameObject::Create("Prop");
    object->GetTransform()->SetPosition(at);
    return object->AddComponent<T>();
  }
  // Takes the flight's start and the item's present x apart from each other, so an item can begin
  // anywhere on its way: Thrown(0, 100, 0, 101) is already one unit past its destination. The
  // given y is also the height the arc rises from.
  ThrowingItemController* Thrown(float from, float to, float y, float x) {
    auto* item = Prop<ThrowingItemController>({x, y, 0});
    item->InitialPositionX = item->StartPositionX = from;
    item->DestinationPositionX = to;
    item->InitialPositionY = y;
    // Equal ends count as a throw to the right, so the direction is never zero.
    item->Direction = to >= from ? 1.0f : -1.0f;
    return item;
  }

  CharacterBase* owner = nullptr;
  CharacterBase* target = nullptr;
};

// ---- thrown items ----

TEST_F(SkillProps, AThrownItemPeaksHalfwayAtAThirdOfItsSpanButNeverLowerThanAHundred) {
  struct Case {
    float span;
    float direction;
    // Height above the start, not above zero.
    float peak;
  };
  // The peak is 0.3 of the span but at least 100: a span of 1000 gives 300, while 300 would give
  // 90 and is raised to 100. The sign of the direction changes nothing in the height.
  for (const Case c : {Case{200, 1, 100}, Case{1000, 1, 300}, Case{1000, -1, 300}, Case{300, 1, 100}}) {
    SCOPED_TRACE(c.span * c.direction);
    // Signed midpoint: a span of 1000 thrown left gives -500.
    const float half = c.span / 2 * c.direction;
    ThrowingItemController* item = Thrown(0, c.span * c.direction, 40, 0);
    // One frame short of halfway.
    item->GetTransform()->SetLocalPosition({half - item->Speed * host.FrameTime() * c.direction, 40, 3});
    host.Step();
    const Engine::Vector3 p = item->GetTransform()->LocalPosition();
    EXPECT_NEAR(p.x, half, 1e-2f);
    EXPECT_NEAR(p.y, 40 + c.peak, 1e-2f);
    EXPECT_FLOAT_EQ(p.z, 3);
    // Back at its start height on its destination.
    item->GetTransform()->SetLocalPosition({c.span * c.direction - item->Speed * host.FrameTime() * c.direction, 0, 3});
    host.Step();
    EXPECT_NEAR(item->GetTransform()->LocalPosition().y, 40, 0.5f);
    Engine::Object::Destroy(item->GetGameObject());
  }
}

TEST_F(SkillProps, AThrownItemPastItsDestinationSinksAndSlowsUnlessItFliesLevel) {
  const float dt = host.FrameTime();
  // Starting one unit beyond the destination makes the very first frame a sinking one.
  ThrowingItemController* item = Thrown(0, 100, 0, 101);
  // Kept aside because sinking lowers the item's own Speed; the level item at the end is compared
  // with it too.
  const float speed = item->Speed;
  host.Step();
  // Sinks 750 units a second and loses speed in proportion to the frame: with a frame of 0.02 s
  // that is 15 units down and 98 percent of the speed left.
  EXPECT_NEAR(item->GetTransform()->LocalPosition().y, -750 * dt, 1e-3f);
  EXPECT_NEAR(item->Speed, speed * (1 - dt), 1e-3f);
  const float x = item->GetTransform()->LocalPosition().x;
  host.Step();
  EXPECT_NEAR(item->GetTransform()->LocalPosition().y, -2 * 750 * dt, 1e-3f);
  // The second frame moves with the speed left by the first one, so the slowing carries over from
  // frame to frame.
  EXPECT_NEAR(item->GetTransform()->LocalPosition().x - x, speed * (1 - dt) * dt, 1e-3f);

  ThrowingItemController* level = Thrown(0, 100, 20, 60);
  // Starts short of the destination at x 60 and crosses it within the ten frames, so both parts of
  // the flight are covered.
  level->HorizontalOnly = true;
  host.Step(10);
  EXPECT_GT(level->GetTransform()->LocalPosition().x, 100);
  EXPECT_FLOAT_EQ(level->GetTransform()->LocalPosition().y, 20);
  EXPECT_FLOAT_EQ(level->Speed, speed);
}

// With a span of zero, a height taken as a share of the span would be 0 / 0. Speed 0 holds the
// item on that point for all three frames.
TEST_F(SkillProps, AnItemThrownAtItsOwnStartKeepsItsHeight) {
  ThrowingItemController* item = Thrown(50, 50, 30, 50);
  item->Speed = 0;
  host.Step(3);
  const Engine::Vector3 p = item->GetTransform()->LocalPosition();
  EXPECT_FALSE(std::isnan(p.y));
  EXPECT_FLOAT_EQ(p.y, 30);
  EXPECT_FLOAT_EQ(p.x, 50);
}

TEST_F(SkillProps, AThrownItemReportsEveryFrameItSpendsAtOrBelowTheLandingHeight) {
  struct Case {
    float y;
    int reports;
  };
  // The landing height is -110 and belongs to the landing: -109 reports nothing, -110 reports in
  // each of the four frames. Level flight at speed 0 keeps the item at the height it was given.
  for (const Case c : {Case{-109, 0}, Case{-110, 4}, Case{-400, 4}}) {
    SCOPED_TRACE(c.y);
    ThrowingItemController* item = Thrown(0, 100, c.y, 0);
    item->HorizontalOnly = true;
    item->Speed = 0;
    item->ParameterToPass = 7;
    std::vector<int> reported;
    item->OnDistancePassed = [&](int parameter) { reported.push_back(parameter); };
    host.Step(4);
    // Compares number and content at once: four reports must read 7, 7, 7, 7, and no report is the
    // empty list.
    EXPECT_EQ(reported, std::vector<int>(static_cast<size_t>(c.reports), 7));
    Engine::Object::Destroy(item->GetGameObject());
    // The callback refers to this pass's list, so the item is destroyed and a frame run while the
    // list still exists.
    host.Step();
  }
}

// ---- falling items ----

TEST_F(SkillProps, AFallingItemFallsMirroredWhenFlippedAndReportsEachStepOnTheGround) {
  auto* item = Prop<FallingItemController>({0, 0, 0});
  item->groundPosition = FallingItemController::ArenaGroundLine;
  item->Direction = {0.5f, -1};
  item->Speed = 100;
  item->Rotation = 15;
  // The angle is expected to turn from 15 to -15 at once, without a step in between.
  item->SetFlipX(true);
  EXPECT_FLOAT_EQ(item->GetTransform()->LocalEulerZ(), -15);
  int reports = 0;
  item->OnDistancePassed = [&](int) { ++reports; };
  const float step = Engine::Time::FixedDeltaTime();
  // An ASSERT, because the position read next means something only once the item has landed.
  ASSERT_TRUE(host.RunUntil([&] { return reports > 0; }, 200));
  const Engine::Vector3 landed = item->GetTransform()->LocalPosition();
  EXPECT_LE(landed.y, FallingItemController::ArenaGroundLine);
  // With a fixed step of 0.02 s the item drops 2 units a step, so it may be found at most 4 below
  // the line.
  EXPECT_GT(landed.y, FallingItemController::ArenaGroundLine - 2 * 100 * step) << "the first step below reports";
  // The direction's x is half its y in size, so the sideways way is half the fall. Unflipped, the
  // item would drift right by as much.
  EXPECT_NEAR(landed.x, landed.y / 2, 1e-3f) << "mirrored: left while falling";
  item->IsExploded = true;
  const int before = reports;
  host.Step(10);
  EXPECT_EQ(reports, before) << "an exploded item stays put and silent";
  EXPECT_FLOAT_EQ(item->GetTransform()->LocalPosition().y, landed.y);

  item->IsExploded = false;
  // Without speed the item rests where it landed, below the line, so further reports come from its
  // position alone.
  item->Speed = 0;
  const int held = reports;
  host.StepSeconds(0.2);
  // At 0.02 s a step, 0.2 s holds about ten steps; one fewer is allowed, as the time run needn't
  // line up with the fixed steps.
  EXPECT_GE(reports - held, static_cast<int>(0.2f / step) - 1) << "every step while on the ground";
}

TEST_F(SkillProps, AShownFallingItemDrawsASpinWithinItsClampAndTurnsItsSprite) {
  Engine::GameObject* object = Engine::GameObject::Create("Falling");
  // Hidden while it is put together: the spin is drawn when the object is shown, so the clamp has
  // to be set by then. The range is checked right after SetActive(true), before a frame has run.
  object->SetActive(false);
  Engine::GameObject* sprite = Engine::GameObject::Create("Sprite", object->GetTransform());
  auto* item = object->AddComponent<FallingItemController>();
  item->enableRotation = true;
  item->RotationZClamp = {10, 20};
  item->spriteObject = sprite->GetTransform();
  item->Speed = 0;
  object->SetActive(true);
  EXPECT_GE(item->RotationZ, 10);
  EXPECT_LE(item->RotationZ, 20);
  host.StepSeconds(0.1);
  // The size of the angle is compared, so a turn in either direction passes; 10 is the lowest spin
  // the clamp allows.
  EXPECT_GE(std::fabs(sprite->GetTransform()->LocalEulerZ()), 10);
}

// ---- bombarding items ----

class Bombarding : public SkillProps {
 protected:
  // Makes an item with a 20 by 20 collider that deals 50. The direction is its travel per second,
  // and zero keeps it in place; the sign tells which edge it heads for, independently of the
  // travel. Without a skill there is no clip for the blast.
  BombardingItemController* Item(Engine::Vector3 at, Engine::Vector3 direction, float sign,
                                 SkillController* skill = nullptr) {
    auto* item = Prop<BombardingItemController>(at);
    item->GetGameObject()->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{20, 20}, true);
    item->Setup(skill, 50, 0, direction, sign, owner, target);
    return item;
  }
};

TEST_F(Bombarding, AnItemHitsOnlyTheOtherSidesBodyAndExplodesOnce) {
  Rolls();
  // Over its owner's own body: nothing.
  BombardingItemController* own = Item({0, -20, 0}, {}, 1);
  host.Step(5);
  EXPECT_FALSE(own->isExploded);
  EXPECT_FLOAT_EQ(Lost(owner), 0);

  BombardingItemController* item = Item({300, -20, 0}, {}, 1);
  host.Step(3);
  EXPECT_TRUE(item->isExploded);
  EXPECT_FLOAT_EQ(Lost(target), 50);
  // The item still lies over the target during these frames, so a second hit would show as a loss
  // of 100.
  host.Step(5);
  EXPECT_FLOAT_EQ(Lost(target), 50) << "one hit";
  // A handle turns null when its object is destroyed, where a raw pointer would dangle.
  const Engine::Handle<Engine::GameObject> gone(item->GetGameObject());
  host.StepSeconds(1.1);
  EXPECT_EQ(gone.Get(), nullptr) << "gone a second after its explosion";
}

TEST_F(Bombarding, AnItemSparesAShieldedOrInvulnerableTarget) {
  Rolls();
  target->Skeleton->IsProtectedByShield = true;
  BombardingItemController* item = Item({300, -20, 0}, {}, 1);
  host.Step(3);
  EXPECT_FALSE(item->isExploded);
  // The shield goes before the invulnerability comes, so each protection is tested alone, with the
  // same item still over the target.
  target->Skeleton->IsProtectedByShield = false;
  target->Skeleton->IsVulnerable(false);
  host.Step(3);
  EXPECT_FALSE(item->isExploded);
  EXPECT_FLOAT_EQ(Lost(target), 0);
}

TEST_F(Bombarding, AnItemBurstsWithoutHarm210PastTheEdgeItHeadsFor) {
  struct Case {
    const char* name;
    float x;
    float direction;
    bool exploded;
  };
  // The edges lie at -1000 and 1000, so the bursts begin beyond 1210 on either side: 1205 stays
  // whole and 1215 bursts. At -1215 an item heading right must survive, since it's still on its
  // way in. A height of 500 keeps the items clear of the bodies.
  const Case cases[] = {
      {"right, inside the margin", 1205, 1, false},
      {"right, past the margin", 1215, 1, true},
      {"left, past the margin", -1215, -1, true},
      {"past the edge behind it", -1215, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BombardingItemController* item = Item({c.x, 500, 0}, {0, 0, 0}, c.direction);
    host.Step();
    EXPECT_EQ(item->isExploded, c.exploded);
    Engine::Object::Destroy(item->GetGameObject());
  }
  EXPECT_FLOAT_EQ(Lost(target), 0);
}

TEST_F(Bombarding, OnlyAHitWhileItsOwnerLivesSoundsTheBlast) {
  Testing::SkillSounds sounds(host, {"Blast"});
  auto* skill = Engine::GameObject::Create("Skill")->AddComponent<SkillController>();
  skill->additional_skill2AudioClip = "Blast";
  struct Case {
    const char* name;
    Engine::Vector3 at;
    bool ownerDead;
    int sounds;
  };
  const Case cases[] = {
      {"burst past the edge", {1215, 500, 0}, false, 0},
      {"hit, the owner alive", {300, -20, 0}, false, 1},
      {"hit, the owner dead", {300, -20, 0}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rolls();
    owner->HP = c.ownerDead ? 0 : owner->MaxHP();
    // Played counts from the start of the test, so a case looks at the increase only.
    const int before = sounds.Played("Blast");
    BombardingItemController* item = Item(c.at, {}, 1, skill);
    host.Step(3);
    // All three items explode, so the silent cases are silent by rule and not for want of an
    // explosion.
    EXPECT_TRUE(item->isExploded);
    EXPECT_EQ(sounds.Played("Blast") - before, c.sounds);
    Engine::Object::Destroy(item->GetGameObject());
  }
  owner->HP = owner->MaxHP();
  Engine::Object::Destroy(skill->GetGameObject());
}

TEST_F(Bombarding, AnItemTravelsSpinsAndFacesItsWay) {
  BombardingItemController* item = Item({0, 500, 0}, {-120, 0, 0}, -1);
  Engine::GameObject* art = Engine::GameObject::Create("Sprite", item->GetTransform());
  item->Sprite = art->AddComponent<Engine::Sprite>();
  host.StepSeconds(0.5);
  // At -120 a second, half a second leads to -60.
  EXPECT_NEAR(item->GetTransform()->Position().x, -60, 3);
  EXPECT_GT(art->GetTransform()->LocalScale().x, 0) << "moving left, not mirrored";
  // 175 degrees after half a second is a spin of about 350 a second.
  EXPECT_NEAR(art->GetTransform()->LocalEulerZ(), 175, 6);
}

TEST_F(Bombarding, AWeavingItemDrawsItsWaveFromTheGameplayStream) {
  struct Case {
    std::vector<float> draws;  // the wave's size, its way, its factor, as shares of their ranges
    float wave;
    float factor;
  };
  // The shares show the ranges. The size runs from 0.5 to 1.5, so 0.5 gives 1 and 0.25 gives 0.75.
  // The second draw turns the wave down at 0.7 but not at 0.5 or 0. The factor runs from 0.5 to 1,
  // so 0.6 gives 0.8.
  const Case cases[] = {
      {{0.5f, 0.7f, 0.6f}, -1.0f, 0.8f},
      {{0.25f, 0.5f, 0}, 0.75f, 0.5f},
      {{1, 0, 1}, 1.5f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wave);
    auto* item = Prop<BombardingItemController>({0, 500, 0});
    // Must be set before Setup, which makes the draws, in the order size, way, factor.
    item->GoUpOrDown = true;
    for (float draw : c.draws) rolls->PushValue(draw);
    item->Setup(nullptr, 50, 0, {}, -1, owner, target);
    EXPECT_FLOAT_EQ(item->directionUpOrDown.y, c.wave);
    EXPECT_FLOAT_EQ(item->upAndDownFactor, c.factor);
    EXPECT_FALSE(item->RemoveOnOutOfScreenRight);
    EXPECT_TRUE(item->RemoveOnOutOfScreenLeft);
    Engine::Object::Destroy(item->GetGameObject());
  }
}

// ---- gas clouds ----

TEST_F(SkillProps, AGasCloudWithATimeToRemoveShrinksAwayAndOneWithoutStays) {
  struct Case {
    float timeToRemove;
    bool removed;
  };
  // The shrinking begins at 3 s and is over by 3.6 s. Zero and negative times both mean that the
  // cloud stays.
  for (const Case c : {Case{3, true}, Case{0, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.timeToRemove);
    auto* cloud = Prop<InfiniteGasController>({0, 5000, 0});
    cloud->Setup(10, 1, 50, owner, target, false, {}, false, c.timeToRemove);
    const Engine::Handle<Engine::GameObject> object(cloud->GetGameObject());
    host.StepSeconds(2.95);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, 1);
    host.StepSeconds(0.3);  // 3.25 s
    const float scale = object->GetTransform()->LocalScale().x;
    if (c.removed) {
      EXPECT_GT(scale, 0);
      EXPECT_LT(scale, 1);
      EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().z, 1);
    } else {
      EXPECT_FLOAT_EQ(scale, 1);
    }
    host.StepSeconds(0.35);  // 3.6 s
    EXPECT_EQ(object.Get() == nullptr, c.removed);
    // Clears away the clouds that stay, before the next case.
    if (Engine::GameObject* left = object.Get()) Engine::Object::Destroy(left);
  }
}

TEST_F(SkillProps, AGasCloudTicksOnTheTargetsWithinItsReach) {
  Rolls();
  CharacterBase* far = Fighter(700, true);
  // At the target's feet, with the far one out of reach.
  auto* cloud = Prop<InfiniteGasController>({300, -70, 0});
  // Ticks every 0.5 s with a reach of 100: the target at x 300 is inside, the far one 400 units
  // off isn't. The checks fall just before the first tick at 0.45 s, and just after a tick at 0.55
  // s and 1.05 s.
  cloud->Setup(10, 0.5f, 100, owner, nullptr, false, {target, far}, true, 0);
  host.StepSeconds(0.45);
  EXPECT_FLOAT_EQ(Lost(target), 0) << "the first tick comes after one delay";
  Rolls();
  host.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(Lost(target), 10);
  Rolls();
  host.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Lost(target), 20);
  EXPECT_FLOAT_EQ(Lost(far), 0);

  // Without a list, the single target.
  auto* single = Prop<InfiniteGasController>({700, -70, 0});
  // The first cloud keeps ticking meanwhile, but at x 300 it can't reach the far fighter, so the
  // loss of 7 is this cloud's alone.
  single->Setup(7, 0.5f, 100, owner, far, false, {}, true, 0);
  Rolls();
  host.StepSeconds(0.55);
  EXPECT_FLOAT_EQ(Lost(far), 7);
}

// ---- spears ----

TEST_F(SkillProps, ASpearsShaftAndHeadFollowItsSize) {
  Engine::GameObject* spear = Engine::GameObject::Create("Spear");
  Engine::GameObject* fill = Engine::GameObject::Create("Fill", spear->GetTransform());
  auto* shaft = fill->AddComponent<Engine::SlicedSprite>();
  shaft->SetDimensions({6, 27});
  Engine::GameObject* pike = Engine::GameObject::Create("Pike", spear->GetTransform());
  pike->GetTransform()->SetLocalPosition({2, 369.5416f, 1});
  auto* size = spear->AddComponent<SpearSizeController>();
  size->Fill = shaft;
  size->Pike = pike;
  size->Size = 2;
  // The component takes up its size in this step, so the references and the size must be set
  // before it.
  host.Step();
  EXPECT_FLOAT_EQ(shaft->Dimensions().y, 54) << "its own size when it starts";
  size->Resize(1.5f);
  EXPECT_FLOAT_EQ(size->Size, 1.5f);
  EXPECT_FLOAT_EQ(shaft->Dimensions().x, 6);
  // 27 times 1.5, measured from the original length; from the current 54 it would be 81.
  EXPECT_FLOAT_EQ(shaft->Dimensions().y, 40.5f);
  // The head moves by what the shaft has gained: 40.5 less 27 is 13.5.
  EXPECT_NEAR(pike->GetTransform()->LocalPosition().y, 369.5416f + 13.5f, 1e-3f);
  EXPECT_FLOAT_EQ(pike->GetTransform()->LocalPosition().x, 2);
  // Size 1 brings back the original measures, so repeated resizing doesn't add up.
  size->Resize(1);
  EXPECT_FLOAT_EQ(shaft->Dimensions().y, 27);
  EXPECT_NEAR(pike->GetTransform()->LocalPosition().y, 369.5416f, 1e-3f);
}

}  // namespace

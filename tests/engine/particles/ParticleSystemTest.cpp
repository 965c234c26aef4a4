/*
 * Checks how particle systems and trails change over time by stepping a test host and reading back
 * counts, ages, colours and quads. Frames last 0.1 s, so a number of steps stands for a time, and
 * the expected values can be worked out by hand from rate, lifetime, speed and gravity. Googletest
 * builds a new fixture for each test, so tests do not share a host. Where one test runs several
 * cases, it destroys a case's object before making the next one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleLooks.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/testing/TestHost.h"

namespace Engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  TestHost host;  // 0.1 s frames

  // Play on awake is switched off before any frame runs, so a system starts only when the test
  // calls Play, or when Play on its parent reaches it.
  ParticleSystem* Effect(const char* name, Transform* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    auto* p = o->AddComponent<ParticleSystem>();
    p->SetPlayOnAwake(false);
    return p;
  }
};

TEST_F(ParticleSystemTest, StopEmittingLetsParticlesFinishAndClearEndsAtOnce) {
  ParticleSystem* p = Effect("Blood");
  p->SetRateOverTime(10);
  p->SetStartLifetime(0.5f);
  p->Play();
  EXPECT_TRUE(p->IsPlaying());
  EXPECT_TRUE(p->IsEmitting());
  host.Step(10);
  EXPECT_EQ(p->ParticleCount(), 5);  // one born every 0.1 s, each lives 0.5 s

  p->Stop();
  EXPECT_FALSE(p->IsEmitting());
  EXPECT_TRUE(p->IsPlaying());  // its particles live on
  // Six frames are 0.6 s, longer than the 0.5 s lifetime, so even a particle born just before the
  // stop has died.
  host.Step(6);
  EXPECT_EQ(p->ParticleCount(), 0);
  EXPECT_FALSE(p->IsPlaying());
  EXPECT_TRUE(p->IsStopped());

  // A stopped system is passed over by the frame: playing or pausing it
  // must bring it back.
  p->Play();
  host.Step(3);
  // An assert, not an expect: front() below must not be called on an empty list.
  ASSERT_GT(p->ParticleCount(), 0) << "played again after it stopped";
  p->Pause();
  const int held = p->ParticleCount();
  const float heldAge = p->Particles().front().age;
  host.Step(2);
  EXPECT_EQ(p->ParticleCount(), held);
  // Compared exactly, since a pause must leave the age untouched, not merely close.
  EXPECT_EQ(p->Particles().front().age, heldAge);
  p->Play();
  // One frame only: after 3 + 1 played frames the oldest particle is at most 0.4 s old out of 0.5,
  // so front() is still the one whose age was noted.
  host.Step(1);
  EXPECT_GT(p->Particles().front().age, heldAge) << "moves on after the pause";
  p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(p->ParticleCount(), 0);
  EXPECT_FALSE(p->IsPlaying());
}

TEST_F(ParticleSystemTest, DurationLoopAndSimulationSpeed) {
  struct Case {
    const char* what;
    bool loop;
    float simulationSpeed;
    int frames;
    bool emitting;
  };
  // The time reached is frames * 0.1 * speed against a duration of 1 s: 0.9, 1.1, 2.5, 0.6 * 2 =
  // 1.2, and 0 however many frames pass. No case lands right on the end, where rounding of the
  // summed frame times would decide.
  const Case cases[] = {
      {"one-shot before its end", false, 1, 9, true},
      {"one-shot after its end", false, 1, 11, false},
      {"looping after its end", true, 1, 25, true},
      {"double speed ends sooner", false, 2, 6, false},
      {"zero speed stands still", false, 0, 30, true},
  };
  for (const Case& c : cases) {
    ParticleSystem* p = Effect("Effect");
    p->SetDuration(1);
    p->SetLoop(c.loop);
    p->SetSimulationSpeed(c.simulationSpeed);
    p->Play();
    host.Step(c.frames);
    EXPECT_EQ(p->IsEmitting(), c.emitting) << c.what;
    Object::Destroy(p->GetGameObject());
  }
}

TEST_F(ParticleSystemTest, StartColourRangeEmissionSwitchAndChildren) {
  ParticleSystem* parent = Effect("Aura");
  ParticleSystem* child = Effect("Sparks", parent->GetTransform());
  const Color a = Color::red(), b = Color::blue();
  parent->SetStartColor(MinMaxGradient(a, b));
  child->SetEmissionEnabled(false);
  parent->Play();
  EXPECT_TRUE(child->IsPlaying());
  host.Step(20);
  // The child plays, as the parent's Play reached it, yet with emission off it bears nothing.
  EXPECT_EQ(child->ParticleCount(), 0);
  ASSERT_GT(parent->ParticleCount(), 10);
  bool varied = false;
  for (const auto& particle : parent->Particles()) {
    EXPECT_GE(particle.color.r, 0.0f);
    // A mix t of the way from red to blue has r = 1 - t and b = t, so they add up to 1: t = 0.3
    // gives 0.7 + 0.3.
    EXPECT_NEAR(particle.color.r + particle.color.b, 1.0f, 1e-5f);  // between red and blue
    varied = varied || particle.color != parent->Particles().front().color;
  }
  EXPECT_TRUE(varied);
  // False keeps the stop to this one system; the Pause below, called without an argument, takes
  // the child along.
  parent->Stop(false);
  EXPECT_FALSE(parent->IsEmitting());
  EXPECT_TRUE(child->IsEmitting());
  parent->Pause();
  EXPECT_TRUE(child->IsPaused());
  EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleSystemTest, TrailKeepsPointsForItsTimeWhileEmitting) {
  GameObject* sword = GameObject::Create("Sword");
  auto* trail = sword->AddComponent<TrailRenderer>();
  trail->SetTime(0.3f);
  trail->SetColor(Color(1, 0, 1, 0.5f));
  EXPECT_EQ(trail->StartColor(), trail->EndColor());
  for (int i = 0; i < 6; ++i) {
    // Moved before each step, so every frame records a new place, x = 1 to 6. The four points kept
    // are x = 3, 4, 5, 6, oldest first, which puts the newest at index 3.
    sword->GetTransform()->Translate({1, 0, 0});
    host.Step(1);
  }
  EXPECT_EQ(trail->PositionCount(), 4);  // ages 0, 0.1, 0.2, 0.3
  EXPECT_FLOAT_EQ(trail->GetPosition(3).x, 6.0f);
  trail->SetEmitting(false);
  host.Step(5);
  EXPECT_EQ(trail->PositionCount(), 0);
  Time::SetTimeScale(0);  // game time: a paused fight keeps its trail
  trail->SetEmitting(true);
  host.Step(1);
  // These five frames would outlast the 0.3 s trail time, but with the time scale at 0 the point
  // does not age, and the sword stands still, so no second one is added.
  host.Step(5);
  EXPECT_EQ(trail->PositionCount(), 1);
}

// A particle's place, size and colour follow from its age and the look:
// straight up at its speed less the gravity's pull, shrinking and fading to
// the look's end values; a world-space particle stays where it was emitted.
TEST_F(ParticleSystemTest, QuadsFollowAgeSpeedGravityAndTheLooksEndValues) {
  struct Case {
    const char* what;
    ParticleSimulationSpace space;
    float gravity;
    float expectedY;  // after 0.5 s at 100 units/s, 0.5 * g * t^2 pulled down
  };
  // With gravity 200 the rise is 100 * 0.5 - 0.5 * 200 * 0.25 = 50 - 25 = 25. The space changes
  // only the origin the rise is counted from.
  for (const Case& c : {Case{"local, no gravity", ParticleSimulationSpace::Local, 0, 50},
                        Case{"local, gravity", ParticleSimulationSpace::Local, 200, 25},
                        Case{"world, gravity", ParticleSimulationSpace::World, 200, 25}}) {
    SCOPED_TRACE(c.what);
    ParticleSystem* p = Effect("Puff");
    p->GetTransform()->SetPosition({10, 20, 0});
    // No spread, so the particle goes straight up and its x can be checked exactly.
    p->SetLook({.picture = "Particles/spark", .direction = 90, .spread = 0, .gravity = c.gravity, .endSize = 0.5f,
                .endAlpha = 0, .space = c.space});
    p->SetStartSpeed(100);
    p->SetStartSize(10);
    p->SetStartLifetime(1);
    p->SetStartColor(Color(1, 0, 0, 1));
    p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);  // only the one emitted below
    p->Emit(1);
    host.Step(5);
    // Moved after emitting: only a local particle comes along.
    p->GetTransform()->SetPosition({1000, 20, 0});
    std::vector<ParticleQuad> quads;
    // The counter is static and not tied to this system, so only its growth is compared.
    const uint64_t before = ParticleSystem::QuadsBuilt();
    p->BuildQuads(quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(ParticleSystem::QuadsBuilt(), before + 1);
    const bool world = c.space == ParticleSimulationSpace::World;
    // A local quad is given relative to its system, so neither 10 nor 1000 shows in it. A world
    // quad keeps the 10, 20 it was emitted from.
    EXPECT_NEAR(quads[0].x, world ? 10 : 0, 1e-3f);
    EXPECT_NEAR(quads[0].y, (world ? 20 : 0) + c.expectedY, 1e-2f);
    EXPECT_NEAR(quads[0].size, 7.5f, 1e-3f);  // half way from 10 to 5
    EXPECT_NEAR(quads[0].color.a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(quads[0].color.r, 1);
    Object::Destroy(p->GetGameObject());
  }
}

// A look changes where particles go, never which colours they are born with.
TEST_F(ParticleSystemTest, ALookLeavesTheColourStreamAlone) {
  const auto colours = [&](bool looked) {
    ParticleSystem* p = Effect("Sparks");
    // The same seed gives both runs the same random numbers. If a look drew from the numbers meant
    // for colours, the colours after it would shift and the lists would differ.
    p->SetRandomSeed(5);
    p->SetStartColor(MinMaxGradient(Color::red(), Color::blue()));
    if (looked) ParticleLooks::Apply(*p, ParticleLookKind::Spark);
    // Set again after the look, so both runs emit from the same range even if the look brings a
    // start colour of its own.
    p->SetStartColor(MinMaxGradient(Color::red(), Color::blue()));
    p->Emit(8);
    std::vector<Color> out;
    for (const auto& particle : p->Particles()) out.push_back(particle.color);
    Object::Destroy(p->GetGameObject());
    return out;
  };
  EXPECT_EQ(colours(false), colours(true));
}

}  // namespace
}  // namespace Engine

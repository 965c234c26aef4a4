// Sprite and particle quads are laid out only where something draws them.
// A headless fight lays out none: its sprites change colour, picture and flip, and its
// cool-down clocks turn, all fight long, and every change is kept as state
// for a renderer that never comes. In the window the fight looks the same whether or not every
// sprite's mesh is laid out on every frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/widgets/RadialSprite.h"
#include "combat/fight/GameManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "game/FightReplay.h"
#include "game/GameContent.h"
#include "tests/support/FightSceneServices.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using namespace Quenthal;

// Every rebuild of every sprite alive now, summed.
uint64_t SpriteRebuilds(const Engine::Runtime& runtime) {
  uint64_t sum = 0;
  for (const Engine::GameObject* object : runtime.AllGameObjects())
    for (const Engine::Sprite* sprite : object->GetComponents<Engine::Sprite>()) sum += sprite->BuildVersion();
  return sum;
}

// Layouts and visible amounts of every radial clock alive now, summed.
struct Clocks {
  uint64_t layouts = 0;
  double amounts = 0;
};
Clocks RadialClocks(const Engine::Runtime& runtime) {
  Clocks clocks;
  for (const Engine::GameObject* object : runtime.AllGameObjects())
    for (const RadialSprite* clock : object->GetComponents<RadialSprite>()) {
      clocks.layouts += clock->GeometryBuilds();
      clocks.amounts += clock->VisibleAmount();
    }
  return clocks;
}

// Some shown particle system alive now has particles of a picture.
bool LiveParticlesWithAPicture(const Engine::Runtime& runtime) {
  for (const Engine::GameObject* object : runtime.AllGameObjects())
    for (const Engine::ParticleSystem* system : object->GetComponents<Engine::ParticleSystem>())
      if (system->IsActiveAndEnabled() && system->ParticleCount() > 0 && !system->Look().picture.empty()) return true;
  return false;
}

// Lays out every sprite's mesh late in each frame, before the frame is drawn.
struct LayOutEverySprite : Engine::Behaviour {
  void LateUpdate() override {
    for (const Engine::GameObject* object : Engine::Runtime::Require().AllGameObjects())
      for (const Engine::Sprite* sprite : object->GetComponents<Engine::Sprite>()) sprite->GetMesh();
  }
};

FightReplay::Options SeedSeven() {
  FightReplay::Options options;
  options.seed = 7;
  return options;
}

class FightSpriteQuads : public ::testing::Test {
 protected:
  FightSpriteQuads() {
    Engine::RunWideState::Reset();
    RegisterGameContent();
  }
  ~FightSpriteQuads() override {
    Engine::PresentationRandom::SetSource(nullptr);
    Engine::RunWideState::Reset();
  }
};

TEST_F(FightSpriteQuads, AHeadlessFightChangesItsSpritesButLaysOutNoQuads) {
  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  Testing::FightSceneServices services;
  FightReplay replay(host.GetRuntime(), SeedSeven());
  ASSERT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
  host.Step(2);
  const uint64_t quads = Engine::Sprite::QuadsBuilt();
  const uint64_t particleQuads = Engine::ParticleSystem::QuadsBuilt();
  const uint64_t rebuilds = SpriteRebuilds(host.GetRuntime());
  const Clocks clocks = RadialClocks(host.GetRuntime());
  // Ten seconds: the countdown, the fighters' entrance and the first blows.
  bool particlesAlive = false;
  for (int frame = 0; frame < 600; ++frame) {
    host.Step();
    particlesAlive = particlesAlive || LiveParticlesWithAPicture(host.GetRuntime());
  }
  const GameManager* fight = GameManager::Instance();
  ASSERT_NE(fight, nullptr);
  EXPECT_TRUE(fight->isGameStarted);
  EXPECT_GT(SpriteRebuilds(host.GetRuntime()), rebuilds) << "the fight changed no sprite: the check proves nothing";
  EXPECT_EQ(Engine::Sprite::QuadsBuilt(), quads);
  // Nor a single particle, though there were some a window would have drawn.
  EXPECT_TRUE(particlesAlive) << "no particle lived: the check proves nothing";
  EXPECT_EQ(Engine::ParticleSystem::QuadsBuilt(), particleQuads);
  // The skill buttons' cool-down clocks turn, and lay out nothing.
  const Clocks after = RadialClocks(host.GetRuntime());
  EXPECT_NE(after.amounts, clocks.amounts) << "no clock turned: the check proves nothing";
  EXPECT_EQ(after.layouts, clocks.layouts);
}

// Four seconds of the seed-7 fight in the window, as its last frame shows.
Engine::WindowPixels WindowedFight(bool layOutEverySprite) {
  Engine::WindowPixels pixels;
  {
    Engine::TestHost host{{.frameTime = 1.0f / 60}};
    auto window = Engine::DesktopWindow::Open(
        host.GetRuntime(), {.width = 1280, .height = 720, .title = "fight", .vsync = false, .sound = false});
    EXPECT_NE(window, nullptr);
    if (!window) return pixels;
    Testing::FightSceneServices services;
    FightReplay replay(host.GetRuntime(), SeedSeven());
    EXPECT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
    if (layOutEverySprite)
      Engine::GameObject::Create("LayOutEverySprite")->AddComponent<LayOutEverySprite>();
    host.Step(240);
    pixels = window->ReadPixels();
    EXPECT_TRUE(window->WriteScreenshot(std::filesystem::path(testing::TempDir()) /
                                        (layOutEverySprite ? "fight-laid-out.png" : "fight.png")));
    host.GetRuntime().Shutdown();
  }
  Engine::PresentationRandom::SetSource(nullptr);
  Engine::RunWideState::Reset();
  RegisterGameContent();
  return pixels;
}

TEST_F(FightSpriteQuads, TheWindowShowsTheFightAlikeWithEveryMeshLaidOutOrNone) {
  Testing::VirtualDisplay& display = Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  const Engine::WindowPixels lazy = WindowedFight(false);
  const Engine::WindowPixels eager = WindowedFight(true);
  ASSERT_EQ(lazy.width, 1280);
  ASSERT_EQ(lazy.rgba.size(), eager.rgba.size());
  size_t differing = 0;
  for (size_t i = 0; i < lazy.rgba.size(); ++i) differing += lazy.rgba[i] != eager.rgba[i];
  EXPECT_EQ(differing, 0u) << "colour bytes that differ, of " << lazy.rgba.size();
}

}  // namespace

// The fight scene's weather manager and map overlay as the scene builds
// them: both templates registered by the paths the manager names, the
// weather's container and the overlay riding with the fight camera in front
// of the arena's floor and behind the fighters, the overlay hidden.

#include <gtest/gtest.h>

#include "combat/fight/EnvironmentController.h"
#include "combat/fight/GameManager.h"
#include "combat/fight/WeatherManager.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "game/GameContent.h"

namespace {

using namespace Quenthal;

// The rigs sit at depth 2.5 under their fighters.
constexpr float kFightersDepth = 2.5f;

TEST(FightSceneWeather, TheWeatherAndTheMapOverlayRideWithTheCameraBehindTheFighters) {
  Engine::RunWideState::Reset();
  RegisterGameContent();
  {
    Engine::TestHost host{{.frameTime = 1.0f / 60}};
    ASSERT_TRUE(Engine::SceneManager::LoadScene("FightScene"));
    host.Step();
    GameManager* fight = GameManager::Instance();
    WeatherManager* weather = WeatherManager::Instance();
    GamePlayCameraManager* cameras = GamePlayCameraManager::Instance();
    ASSERT_TRUE(fight && weather && cameras);
    ASSERT_TRUE(fight->Environment);
    const auto* arena = fight->Environment->GetComponent<EnvironmentController>();
    ASSERT_TRUE(arena && arena->GroundSprite);
    const float floorDepth = arena->GroundSprite->GetTransform()->Position().z;

    EXPECT_TRUE(Engine::Templates::Contains(weather->Weather_RainPrefab)) << weather->Weather_RainPrefab;
    EXPECT_TRUE(Engine::Templates::Contains(weather->Weather_SnowPrefab)) << weather->Weather_SnowPrefab;
    EXPECT_NE(weather->Weather_RainPrefab, weather->Weather_SnowPrefab);
    ASSERT_TRUE(weather->WeatherContainer);
    ASSERT_TRUE(fight->MapOverlay);
    EXPECT_FALSE(fight->MapOverlay->ActiveSelf());
    EXPECT_TRUE(fight->MapOverlay->GetComponent<Engine::Sprite>() &&
                fight->MapOverlay->GetComponent<Engine::Sprite>()->CurrentSprite());
    for (Engine::GameObject* rider : {weather->WeatherContainer.Get(), fight->MapOverlay.Get()}) {
      SCOPED_TRACE(rider->Name());
      EXPECT_EQ(rider->GetTransform()->Parent(), cameras->GetTransform());
      const float depth = rider->GetTransform()->Position().z;
      EXPECT_GT(depth, kFightersDepth);
      EXPECT_LT(depth, floorDepth);
    }
  }
  Engine::RunWideState::Reset();
}

}  // namespace

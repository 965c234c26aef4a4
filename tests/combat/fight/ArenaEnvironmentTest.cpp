// An arena background on a test host: its parallax layers under the fight
// camera, the clouds' drift and wrap, the container that turns the wind,
// arena 100's late look, the survival tower's backdrops by floor, and the
// random rain or snow.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "combat/fight/EnvironmentController.h"
#include "combat/fight/GameManager.h"
#include "combat/fight/WeatherManager.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Screen.h"
#include "state/SharedManager.h"
#include "tests/combat/items/PieceFixture.h"
#include "tests/support/CloudSaveFake.h"

namespace {

using namespace Quenthal;
using Engine::Vector3;

// A fight manager and the central state that never start (their objects are
// inactive), a background object that waits to be started, and scripted
// draws behind both random streams.
class ArenaEnvironment : public ::testing::Test {
 protected:
  // The reset comes first so that nothing from an earlier test is found as the current fight or
  // state. Each holder is switched off before its component is added; in the other order the
  // component could start.
  ArenaEnvironment() {
    Engine::RunWideState::Reset();
    Engine::GameObject* holder = Engine::GameObject::Create("GameManager");
    holder->SetActive(false);
    fight = holder->AddComponent<GameManager>();
    fight->LeftBoundary = -500;
    fight->RightBoundary = 500;
    Engine::GameObject* stateHolder = Engine::GameObject::Create("SharedManager");
    stateHolder->SetActive(false);
    state = stateHolder->AddComponent<SharedManager>();
    Engine::Screen::SetResolution(1000, 600);
    NewBackground();
  }
  ~ArenaEnvironment() override {
    // The resolution is put back by hand for later tests, as the constructor had narrowed it to
    // 1000 pixels to give the cloud limits round numbers.
    Engine::Screen::SetResolution(1280, 720);
    Engine::RunWideState::Reset();
  }

  // A background object that waits to be started, in place of the last one.
  void NewBackground() {
    // Null on the first call, from the constructor. Later calls give table cases a component with
    // empty lists and default settings.
    if (backgroundObject) Engine::Object::Destroy(backgroundObject);
    backgroundObject = Engine::GameObject::Create("Background");
    backgroundObject->SetActive(false);
    background = backgroundObject->AddComponent<EnvironmentController>();
  }
  Engine::GameObject* Child(const std::string& name, Vector3 position) {
    Engine::GameObject* object = Engine::GameObject::Create(name, backgroundObject->GetTransform());
    object->GetTransform()->SetLocalPosition(position);
    return object;
  }
  // Clouds are listed in the order of the calls, and the scripted speeds are matched to them in
  // that order.
  Engine::GameObject* Cloud(float x) {
    Engine::GameObject* cloud = Child("Cloud", {x, 120, 4});
    background->Clouds.push_back(cloud);
    return cloud;
  }
  // Starts the background: its Start runs in the first frame.
  void Begin() {
    // Everything a test configures must be in place before this, as Start reads it. The frame that
    // runs Start also moves the clouds once, so a test that steps three more frames sees four
    // moves.
    backgroundObject->SetActive(true);
    host.Step();
  }
  // To be called before Begin, because the draws happen in Start. A unit of 0 becomes a speed of
  // 0.5 and a unit of 1 a speed of 1.
  void Speeds(std::initializer_list<float> units) { presentation->PushValues(units); }

  // Declared first, so it exists before the objects the constructor makes and is destroyed after
  // the other members.
  Engine::TestHost host{Engine::TestHostOptions{.frameTime = 0.02f}};
  std::shared_ptr<Engine::ScriptedRandom> gameplay = std::make_shared<Engine::ScriptedRandom>(1);
  std::shared_ptr<Engine::ScriptedRandom> presentation = std::make_shared<Engine::ScriptedRandom>(2);
  Engine::ScopedRandomSource gameplaySource{gameplay};
  // Separate sources for the two streams let a test tell which one was drawn from, by looking at
  // what is still pending in each.
  Engine::ScopedRandomSource presentationSource{presentation, Engine::RandomStreamKind::Presentation};
  GameManager* fight = nullptr;
  SharedManager* state = nullptr;
  Engine::GameObject* backgroundObject = nullptr;
  EnvironmentController* background = nullptr;
};

// ---- parallax ----

TEST_F(ArenaEnvironment, LayersFollowTheCameraByTheirIndexAndDirectionAndTheFirstStays) {
  Engine::GameObject* camera = Engine::GameObject::Create("Camera");
  camera->AddComponent<GamePlayCameraManager>();
  camera->GetTransform()->SetLocalPosition({50, 20, -10});
  for (int i = 0; i < 4; ++i)
    background->ParallaxLayers.push_back(Child("Layer", {7.0f * static_cast<float>(i), 30, 10.0f + i}));
  // Shorter than the layers: layers 2 and 3 count as 1.
  background->ParallaxDirections = {5, -1};
  Begin();
  struct Case {
    int layer;
    Vector3 position;
  };
  // With the camera at (50, 20), layer 1 goes to x = -10 and y = 28, layer 2 to 20 and 34, layer 3
  // to 30 and 36. The layers were made at x = 7, 14 and 21, which leaves no trace, while their own
  // y of 30 is the base of the vertical shift.
  const Case cases[] = {
      {0, {0, 30, 10}},  // the first one stays where it was
      {1, {-1 * 50 * 0.2f * 1, 30 - 1 * 20 * 0.1f * 1, 11}},
      {2, {50 * 0.2f * 2, 30 + 20 * 0.1f * 2, 12}},
      {3, {50 * 0.2f * 3, 30 + 20 * 0.1f * 3, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    const Vector3 p = background->ParallaxLayers[static_cast<size_t>(c.layer)]->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(p.x, c.position.x) << "a multiple of the camera's x, whatever the layer's own";
    EXPECT_FLOAT_EQ(p.y, c.position.y);
    EXPECT_FLOAT_EQ(p.z, c.position.z);
  }
  EXPECT_EQ(background->ParallaxLayersInitialPositions.size(), 4u);
  EXPECT_EQ(gameplay->PendingValues() + gameplay->PendingInts(), 0u);
}

TEST_F(ArenaEnvironment, AMenuBackgroundHasNoParallaxNorFightRules) {
  Engine::GameObject* camera = Engine::GameObject::Create("Camera");
  camera->AddComponent<GamePlayCameraManager>();
  camera->GetTransform()->SetLocalPosition({50, 20, -10});
  background->IsInMenu = true;
  background->ParallaxLayers = {Child("Layer0", {0, 0, 0}), Child("Layer1", {3, 4, 5})};
  fight->EnvironmentID = 100;
  // Boss 12 in arena 100 would bring the overlay and the dark look in a fight, so a hidden overlay
  // shows that the menu flag wins.
  state->SelectedLevelBossID = 12;
  fight->MapOverlay = Engine::GameObject::Create("Overlay");
  fight->MapOverlay->SetActive(false);
  Begin();
  host.Step();
  EXPECT_EQ(background->ParallaxLayers[1]->GetTransform()->LocalPosition(), (Vector3{3, 4, 5}));
  EXPECT_FALSE(fight->MapOverlay->ActiveSelf());
}

// ---- clouds ----

TEST_F(ArenaEnvironment, CloudsDriftByTheirSpeedFromThePresentationStream) {
  Engine::GameObject* slow = Cloud(0);
  Engine::GameObject* fast = Cloud(10);
  Speeds({0, 1});  // 0.5 and 1
  Begin();
  EXPECT_EQ(background->cloudsSpeed, (std::vector<float>{0.5f, 1}));
  EXPECT_EQ(gameplay->PendingValues(), 0u);
  host.Step(3);
  // Four moves, one from Begin and three from the steps: -0.5 * 4 = -2 here and 10 - 4 = 6 for the
  // other cloud. The drift is per frame and not scaled by the frame time of 0.02 s.
  EXPECT_FLOAT_EQ(slow->GetTransform()->Position().x, -0.5f * 4);
  EXPECT_FLOAT_EQ(fast->GetTransform()->Position().x, 10 - 1.0f * 4);
  EXPECT_EQ(fast->GetTransform()->Position().y, 120) << "only x drifts";
  EXPECT_EQ(fast->GetTransform()->Position().z, 4);
}

TEST_F(ArenaEnvironment, ACloudPastALimitComesBackOneScreenBeyondTheOtherBoundary) {
  // The limits: the bounds -500 and 500 widened by 1.5 screens of 1000 pixels.
  struct Case {
    const char* name;
    bool inMenu;
    float wind, start, after;
  };
  // In a fight the limits are -500 - 1500 = -2000 and 500 + 1500 = 2000. A cloud at -1999.5 moves
  // to -2000.5 and reappears at 1500, while one at -1990 just moves to -1991. A menu uses its own
  // boundaries of -300 and 400 without widening, so -299.5 becomes -300.5 and wraps to 400.
  const Case cases[] = {
      {"past the left limit", false, -1, -1999.5f, 500 + 1000},
      {"not yet past it", false, -1, -1990, -1991},
      {"past the right limit", false, 1, 1999.5f, -500 - 1000},
      {"a menu's left limit", true, -1, -299.5f, 400},
      {"a menu's right limit", true, 1, 399.5f, -300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewBackground();
    background->IsInMenu = c.inMenu;
    background->LeftMenuBoundary = -300;
    background->RightMenuBoundary = 400;
    background->WindDirection = c.wind;
    Engine::GameObject* cloud = Cloud(c.start);
    Speeds({1});
    Begin();
    // The move and the limit check share a frame, so one frame is enough to cross the limit and
    // come back on the other side.
    EXPECT_FLOAT_EQ(cloud->GetTransform()->Position().x, c.after);
    EXPECT_EQ(cloud->GetTransform()->Position().y, 120);
    host.Step();
    EXPECT_FLOAT_EQ(cloud->GetTransform()->Position().x, c.after + c.wind) << "inside the limits: no second wrap";
  }
}

// The range is checked before the move. The first frame sees -199.5 and drifts to -200.5 with the
// wind unchanged; the second sees -200.5, turns the wind and moves back to -199.5; the third finds
// nothing to turn and goes on to -198.5.
TEST_F(ArenaEnvironment, TheContainerTurnsTheWindWhenItLeavesItsRange) {
  Engine::GameObject* container = Child("Clouds", {-199.5f, 0, 0});
  background->CloudsContainer = container;
  Begin();
  EXPECT_FLOAT_EQ(container->GetTransform()->Position().x, -200.5f) << "inside the range it drifts on";
  EXPECT_EQ(background->WindDirection, -1);
  host.Step();
  EXPECT_EQ(background->WindDirection, 1) << "below the range";
  EXPECT_FLOAT_EQ(container->GetTransform()->Position().x, -199.5f);
  host.Step();
  EXPECT_FLOAT_EQ(container->GetTransform()->Position().x, -198.5f) << "back in the range, the wind holds";
  EXPECT_EQ(background->WindDirection, 1);
}

// ---- arena 100's late levels ----

TEST_F(ArenaEnvironment, Arena100ShowsItsOverlayFromBoss4AndDarkensFromBoss9) {
  struct Case {
    int32_t arena, boss;
    bool overlay, dark;
  };
  // The pairs sit on both sides of each threshold: 3 and 4 for the overlay, 8 and 9 for the
  // darkening. Arena 5 with boss 12 shows that a high boss number alone changes nothing.
  const Case cases[] = {
      {100, 3, false, false}, {100, 4, true, false}, {100, 8, true, false},
      {100, 9, true, true},   {100, 15, true, true}, {5, 12, false, false},
  };
  // Four different channels and a half alpha, so an untouched sprite cannot be mistaken for a
  // darkened one, whose alpha becomes 1.
  const Engine::Color own{0.9f, 0.8f, 0.7f, 0.5f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arena * 100 + c.boss);
    NewBackground();
    fight->EnvironmentID = c.arena;
    state->SelectedLevelBossID = c.boss;
    fight->MapOverlay = Child("Overlay", {});
    fight->MapOverlay->SetActive(false);
    background->SkySprite = Testing::AddSprite(Child("Sky", {}), own);
    background->SkyFlat = Testing::AddSprite(Child("Flat", {}), own);
    background->GroundSprite = Testing::AddSprite(Child("Ground", {}), own);
    // The empty entry in the middle must be skipped without ending the loop, which is why the
    // sprite behind it is checked too.
    background->ArenaElementsSprites = {Testing::AddSprite(Child("Rock", {}), own), nullptr,
                                        Testing::AddSprite(Child("Tree", {}), own)};
    Begin();
    EXPECT_EQ(fight->MapOverlay->ActiveSelf(), c.overlay);
    const auto grey = [&](float g) { return c.dark ? Engine::Color{g, g, g, 1} : own; };
    EXPECT_EQ(background->SkySprite->GetColor(), grey(0.35f));
    // The flat sky gets a bluish tint of its own instead of a grey, so the helper does not fit
    // here.
    EXPECT_EQ(background->SkyFlat->GetColor(),
              c.dark ? Engine::Color(45 / 255.0f, 69 / 255.0f, 81 / 255.0f, 1) : own);
    EXPECT_EQ(background->GroundSprite->GetColor(), grey(0.55f));
    EXPECT_EQ(background->ArenaElementsSprites[0]->GetColor(), grey(0.68f));
    EXPECT_EQ(background->ArenaElementsSprites[2]->GetColor(), grey(0.68f)) << "past an empty entry";
  }
}

// ---- the survival tower's backdrops ----

TEST_F(ArenaEnvironment, ThreeBackdropsSwitchByTheTowersFloorAndTwoStayAsTheyAre) {
  // The saved floor is written through this core, so it has to exist before the first case and
  // last through all of them.
  Testing::CloudSaveCore core{host};
  struct Case {
    size_t backdrops;
    int32_t floor;
    std::vector<bool> active;
  };
  // Floors 0, 1 and 2 pick the backdrop of the same index. Floor 7 picks index 2, so higher floors
  // stay on the third backdrop and do not start over, and a fourth one remains off.
  const Case cases[] = {
      {2, 0, {true, false}},  // left as the scene made them
      {3, 0, {true, false, false}},
      {3, 1, {false, true, false}},
      {3, 2, {false, false, true}},
      {4, 7, {false, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.backdrops * 100 + static_cast<size_t>(c.floor));
    // Stored before Begin, since the backdrop is chosen from the saved floor when the background
    // starts.
    VARNSaveLoadManager::Instance().SetIntFromCore("currentFloor", c.floor);
    NewBackground();
    for (size_t i = 0; i < c.backdrops; ++i) {
      Engine::GameObject* backdrop = Child("Backdrop", {});
      // Only the first is active, so the case with two backdrops can show that the floor leaves
      // them alone.
      backdrop->SetActive(i == 0);
      background->additionalBackgrounds.push_back(backdrop);
    }
    Begin();
    for (size_t i = 0; i < c.backdrops; ++i)
      EXPECT_EQ(background->additionalBackgrounds[i]->ActiveSelf(), c.active[i]) << "backdrop " << i;
  }
}

// ---- weather ----

class ArenaWeather : public ArenaEnvironment {
 protected:
  ArenaWeather() {
    // Each template names its object after its own path, which lets a test tell rain from snow by
    // the name alone.
    for (const char* path : {kRain, kSnow})
      Engine::Templates::Register(path, [path] { return Engine::GameObject::Create(path); });
  }
  ~ArenaWeather() override {
    Engine::Templates::Unregister(kRain);
    Engine::Templates::Unregister(kSnow);
  }
  // The weather made under a fresh container in arena `arena`: the
  // container's children.
  std::vector<Engine::Transform*> Weather(int32_t arena) {
    fight->EnvironmentID = arena;
    Engine::GameObject* holder = Engine::GameObject::Create("Weather");
    // Kept off until the prefabs and the container are set, because the weather is made when the
    // manager starts.
    holder->SetActive(false);
    auto* weather = holder->AddComponent<WeatherManager>();
    weather->Weather_RainPrefab = kRain;
    weather->Weather_SnowPrefab = kSnow;
    weather->WeatherContainer = Engine::GameObject::Create("WeatherContainer");
    // An offset and a scale on the container make the later checks meaningful: weather placed in
    // world terms would not end up with a local position of zero and a scale of one.
    weather->WeatherContainer->GetTransform()->SetPosition({40, 50, 3});
    weather->WeatherContainer->GetTransform()->SetLocalScale({2, 2, 1});
    holder->SetActive(true);
    host.Step();
    EXPECT_EQ(WeatherManager::Instance(), weather);
    return weather->WeatherContainer->GetTransform()->Children();
  }

  static constexpr const char* kRain = "Tests/Weather/Rain";
  static constexpr const char* kSnow = "Tests/Weather/Snow";
};

TEST_F(ArenaWeather, TheFirstFourArenasHaveNoWeatherAndDrawNothing) {
  for (int32_t arena = 0; arena <= 3; ++arena) {
    SCOPED_TRACE(arena);
    // A 1 would mean rain in a later arena, so a roll made by mistake would leave both a child and
    // an empty queue.
    presentation->PushInt(1);
    EXPECT_TRUE(Weather(arena).empty());
    EXPECT_EQ(presentation->PendingInts(), 1u) << "no roll";
    // Takes the unused number off the queue, so the next arena starts with just its own.
    presentation->Range(0, 3);
  }
}

TEST_F(ArenaWeather, OtherArenasRollNoneRainOrSnowOnThePresentationStream) {
  struct Case {
    int32_t roll;
    const char* made;  // none when null
  };
  const Case cases[] = {{0, nullptr}, {1, kRain}, {2, kSnow}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    presentation->PushInt(c.roll);
    const std::vector<Engine::Transform*> made = Weather(7);
    EXPECT_EQ(presentation->PendingInts(), 0u);
    EXPECT_EQ(gameplay->PendingInts() + gameplay->PendingValues(), 0u);
    if (!c.made) {
      EXPECT_TRUE(made.empty());
      // Nothing was made on a roll of 0, so the checks on the first child must be skipped.
      continue;
    }
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->GetGameObject()->Name(), c.made);
    EXPECT_EQ(made[0]->LocalPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(made[0]->LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(made[0]->LocalEulerZ(), 0);
  }
}

}  // namespace

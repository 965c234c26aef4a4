// The fight camera's follow on a test host: how far it zooms out as the
// fighters part, how fast it catches up at different frame rates, the
// limits it takes from the arena's boundary objects, the world boss's
// fixed view, and the anchors that measure the visible width.

#include <gtest/gtest.h>

#include <cmath>

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/CameraAnchorsController.h"
#include "combat/presentation/CameraFollowController.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;

// Anchors this far apart make the view exactly the reference width, so
// the default fighter distance is 350.
constexpr float kReferenceHalfWidth = CameraFollowController::ReferenceWidth / 2;

// A fight manager that never starts (its object is inactive) holding a hero
// and an opponent, and the fight camera with its follow and anchors. The
// follow's start runs on the first Begin frame.
class CameraFollow : public ::testing::Test {
 protected:
  // Run-wide state is reset first, since the game mode and type are static and would carry over
  // from another test. The fighters exist before the first frame because the follow's start
  // collects its enemies then.
  CameraFollow() {
    Engine::RunWideState::Reset();
    Engine::Screen::SetResolution(1920, 1080);
    host.SetFrameTime(1.0f / 60);
    Engine::GameObject* holder = Engine::GameObject::Create("GameManager");
    // Switched off before the manager is added, so the manager never has an active object under
    // it.
    holder->SetActive(false);
    fight = holder->AddComponent<GameManager>();
    hero = Fighter("Hero", false);
    opponent = Fighter("Opponent", true);

    view = Engine::GameObject::Create("FightCamera");
    view->GetTransform()->SetPosition({0, 150, -100});
    camera = view->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(370);
    anchors = view->AddComponent<CameraAnchorsController>();
    follow = view->AddComponent<CameraFollowController>();
    // Equal top and bottom limits pin the camera's height at 150, which leaves the tests sideways
    // movement and zoom to measure.
    follow->TopBoundary = 150;
    follow->BottomBoundary = 150;
  }
  // The step lets the engine finish the destruction before the shared state is reset. The screen
  // size is shared too, so it is set back.
  ~CameraFollow() override {
    Engine::Object::Destroy(view);
    Engine::Object::Destroy(fight->GetGameObject());
    host.Step();
    Engine::Screen::SetResolution(1280, 720);
    Engine::RunWideState::Reset();
  }

  // Fills the current fighter and the team list together. A second call for the same side would
  // add to the list but take over the current place.
  CharacterBase* Fighter(const char* name, bool isEnemy) {
    Engine::GameObject* object = Engine::GameObject::Create(name, fight->GetTransform());
    auto* fighter = object->AddComponent<CharacterBase>();
    fighter->IsEnemy = isEnemy;
    (isEnemy ? fight->Enemy : fight->Player) = fighter;
    (isEnemy ? fight->Enemies : fight->Players).emplace_back(fighter);
    return fighter;
  }

  // The anchors are children of the camera placed by local position, so the width between them is
  // twice halfWidth wherever the camera goes.
  void Anchors(float halfWidth) {
    Engine::GameObject* left = Engine::GameObject::Create("LeftAnchor", view->GetTransform());
    left->GetTransform()->SetLocalPosition({-halfWidth, 0, 0});
    Engine::GameObject* right = Engine::GameObject::Create("RightAnchor", view->GetTransform());
    right->GetTransform()->SetLocalPosition({halfWidth, 0, 0});
    anchors->LeftAnchor = left->GetTransform();
    anchors->RightAnchor = right->GetTransform();
  }

  // The follow's start, with boundaries far enough apart not to clamp.
  void Begin() {
    // The step comes first, so nothing the start sets can replace these limits. The defaults are
    // written with the current values to keep the two in agreement.
    host.Step();
    follow->LeftBoundary = follow->defaultLeftBoundary = -5000;
    follow->RightBoundary = follow->defaultRightBoundary = 5000;
  }

  // Both fighters stand at the same height, so their distance is the difference in x alone.
  void Place(CharacterBase* fighter, float x) { fighter->GetTransform()->SetPosition({x, -70, 0}); }
  float CameraX() const { return view->GetTransform()->Position().x; }

  Engine::TestHost host;
  Testing::RemoteParametersFake remote;
  GameManager* fight = nullptr;
  CharacterBase* hero = nullptr;
  CharacterBase* opponent = nullptr;
  Engine::GameObject* view = nullptr;
  Engine::Camera* camera = nullptr;
  CameraAnchorsController* anchors = nullptr;
  CameraFollowController* follow = nullptr;
};

// Beyond the default distance of 350 the size grows in proportion: 700 gives 370 * 700 / 350 =
// 740, cut to the cap of 450, or of 550 on a 4:3 screen. Closer than 350 it stays at 370 and never
// shrinks.
TEST_F(CameraFollow, TheViewGrowsWithTheFightersDistanceUpToItsCap) {
  struct Case {
    const char* name;
    int screenWidth, screenHeight;
    float distance;
    float cap;  // 0: the follow's own
    float size;
  } cases[] = {
      {"closer than the default distance", 1920, 1080, 300, 0, 370},
      {"twice the default distance, uncapped", 1920, 1080, 700, 1000, 740},
      {"twice the default distance", 1920, 1080, 700, 0, 450},
      {"twice the default distance on a 4:3 screen", 1024, 768, 700, 0, 550},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before Begin, so the follow starts on the screen shape of this case.
    Engine::Screen::SetResolution(c.screenWidth, c.screenHeight);
    Anchors(kReferenceHalfWidth);
    // Size and position are put back because the last case left the camera zoomed out.
    camera->SetOrthographicSize(370);
    view->GetTransform()->SetPosition({0, 150, -100});
    Begin();
    EXPECT_FLOAT_EQ(follow->defaultCharactersDistance, 350);
    if (c.cap > 0) follow->maxOrtographicSize = c.cap;
    Place(hero, 0);
    Place(opponent, c.distance);
    follow->ObjectToFollow = hero->GetTransform();
    // Each frame covers a tenth of what is left, so 600 frames bring the view to its final size
    // well within the tolerance.
    host.Step(600);
    EXPECT_NEAR(camera->OrthographicSize(), c.size, 0.01f);
    EXPECT_NEAR(CameraX(), 0, 0.01f) << "the hero stands under the camera";
    // A wider view keeps the camera's centre further from the arena's ends.
    const float grown = camera->OrthographicSize() - 370;
    // Growing from 370 to 450 adds 80: the side limits move in by 160 to -4840 and 4840, and the
    // bottom one rises to 230.
    EXPECT_NEAR(follow->LeftBoundary, -5000 + 2 * grown, 0.01f);
    EXPECT_NEAR(follow->RightBoundary, 5000 - 2 * grown, 0.01f);
    EXPECT_NEAR(follow->BottomBoundary, 150 + grown, 0.01f);
    follow->ObjectToFollow = {};
    // The next case starts the follow again.
    Engine::Object::Destroy(follow);
    host.Step();
    // A new follow starts only on the next Begin, so it takes its default distance and cap afresh
    // from that case's screen.
    follow = view->AddComponent<CameraFollowController>();
    follow->TopBoundary = follow->BottomBoundary = 150;
  }
}

TEST_F(CameraFollow, ACameraLaggingBehindTheHeroTakesTheLagOffTheDistance) {
  Anchors(kReferenceHalfWidth);
  Begin();
  // The size aimed at is about 644.9, which the follow's own cap of 450 would cut.
  follow->maxOrtographicSize = 1000;
  view->GetTransform()->SetPosition({-100, 150, -100});
  Place(hero, 0);
  Place(opponent, 700);
  follow->ObjectToFollow = hero->GetTransform();
  host.Step();
  // The camera moves first (to -90), then the zoom reads a distance of
  // 700 - 90 and covers a tenth of the way to its size.
  EXPECT_NEAR(CameraX(), -90, 0.001f);
  // 370 * 610 / 350 is about 644.9, and a tenth of the way there from 370 is about 397.5. Reading
  // the distance before the camera moved would use 600 in place of 610 and end lower.
  EXPECT_NEAR(camera->OrthographicSize(), 370 + (370 * 610.0f / 350 - 370) * 0.1f, 0.01f);
}

// The share grows with the frame time: speed 0.1 covers a tenth of the way in 1/60 s and a fifth
// in 1/30 s. With the hero at 200 the camera goes to 20, 40 and, at speed 0.5, to 100.
TEST_F(CameraFollow, EachFrameCoversTheSameShareOfTheWayPerSecond) {
  struct Case {
    float frameTime;
    float followSpeed;
    float share;
  } cases[] = {{1.0f / 60, 0.1f, 0.1f}, {1.0f / 30, 0.1f, 0.2f}, {1.0f / 60, 0.5f, 0.5f}};
  Anchors(kReferenceHalfWidth);
  Begin();
  // The zoom also moves the side limits, so it is off and only the follow speed decides where the
  // camera lands.
  follow->UseZoomInOut = false;
  Place(opponent, 300);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frameTime);
    host.SetFrameTime(c.frameTime);
    follow->FollowSpeed = c.followSpeed;
    view->GetTransform()->SetPosition({0, 150, -100});
    Place(hero, 200);
    follow->ObjectToFollow = hero->GetTransform();
    host.Step();
    EXPECT_NEAR(CameraX(), 200 * c.share, 0.01f);
    // The hero stands at -70, so without the limits the camera would be drawn down towards him.
    EXPECT_FLOAT_EQ(view->GetTransform()->Position().y, 150) << "held between the top and bottom limits";
  }
  // The camera was left at 100 with the hero at 200, so an active follow would have moved on this
  // frame.
  follow->IsActive = false;
  const float x = CameraX();
  host.Step();
  EXPECT_FLOAT_EQ(CameraX(), x) << "following is off";
}

// The story limits sit half the reference width inside each end. The world boss uses fixed limits
// and a size of 400, whatever the boundary objects say.
TEST_F(CameraFollow, TheLimitsComeFromTheArenaHalfAViewInsideItsEnds) {
  struct Case {
    const char* name;
    GameMode mode;
    GameType type;
    float left, right, size;
  } cases[] = {
      {"story", GameMode::SinglePlayer, GameType::ArenaBattle, -1000 + kReferenceHalfWidth,
       1000 - kReferenceHalfWidth, 370},
      // A quarter view inside, then halved.
      {"clan fight", GameMode::ClanFights, GameType::ClanFight, (-1000 + kReferenceHalfWidth / 2) / 2,
       (1000 - kReferenceHalfWidth / 2) / 2, 450},
      {"world boss", GameMode::SinglePlayer, GameType::WorldBoss, -250, 200, 400},
  };
  Anchors(kReferenceHalfWidth);
  Engine::GameObject* left = Engine::GameObject::Create("LeftBoundary");
  left->GetTransform()->SetPosition({-1000, 0, 0});
  Engine::GameObject* right = Engine::GameObject::Create("RightBoundary");
  right->GetTransform()->SetPosition({1000, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Mode and type have to be in place before the step, because the follow's start picks its
    // limits and view size from them.
    GameManager::CurrentGameMode = c.mode;
    GameManager::CurrentGameType = c.type;
    camera->SetOrthographicSize(370);
    follow->LeftBoundaryObject = left;
    follow->RightBoundaryObject = right;
    host.Step();
    EXPECT_NEAR(follow->LeftBoundary, c.left, 0.01f);
    EXPECT_NEAR(follow->RightBoundary, c.right, 0.01f);
    EXPECT_FLOAT_EQ(follow->defaultLeftBoundary, follow->LeftBoundary);
    EXPECT_FLOAT_EQ(follow->defaultRightBoundary, follow->RightBoundary);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.size);
    ASSERT_EQ(follow->Enemies.size(), 1u);
    EXPECT_EQ(follow->Enemies[0].Get(), opponent);
    // Both limits are spoiled on purpose, so that the reset has something to restore from the
    // defaults.
    follow->LeftBoundary = 0;
    follow->BottomBoundary = 0;
    follow->ResetBoundaries();
    EXPECT_FLOAT_EQ(follow->LeftBoundary, c.left);
    EXPECT_FLOAT_EQ(follow->BottomBoundary, follow->defaultBottomBoundary);
    Engine::Object::Destroy(follow);
    host.Step();
    follow = view->AddComponent<CameraFollowController>();
  }
  // Left by the last case, so the world boss must stay last. The follow added at the end of the
  // loop has had no frame to move the camera.
  EXPECT_EQ(view->GetTransform()->Position().y, 200) << "the world boss's view";
  EXPECT_EQ(view->GetTransform()->Position().z, -100);
  Engine::Object::Destroy(left);
  Engine::Object::Destroy(right);
}

// Fighters 700 apart would ask for 740, yet the boss view holds 400 for 300 frames. Once the fight
// is finished the normal zoom takes over and grows to its cap of 450.
TEST_F(CameraFollow, AWorldBossFightKeepsItsViewUntilTheFightIsOver) {
  GameManager::CurrentGameType = GameType::WorldBoss;
  Anchors(kReferenceHalfWidth);
  host.Step();
  Place(hero, 0);
  Place(opponent, 700);
  view->GetTransform()->SetPosition({0, 200, -100});
  follow->ObjectToFollow = hero->GetTransform();
  host.Step(300);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 400);
  fight->IsGameFinished = true;
  host.Step(600);
  EXPECT_NEAR(camera->OrthographicSize(), 450, 0.01f);
}

// The zoom divides by the default distance, so with a distance of 0 it has to leave the size alone
// instead of growing without bound.
TEST_F(CameraFollow, WithoutAMeasuredWidthTheViewKeepsItsDefaultSize) {
  // No anchors: the width, and the default fighter distance, are 0.
  Begin();
  EXPECT_FLOAT_EQ(follow->defaultCharactersDistance, 0);
  Place(hero, 0);
  Place(opponent, 700);
  follow->ObjectToFollow = hero->GetTransform();
  host.Step(60);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 370);
}

TEST_F(CameraFollow, TheDeathCameraMakesTheFollowCatchUpFaster) {
  auto* cameras = Engine::GameObject::Create("Cameras")->AddComponent<GamePlayCameraManager>();
  cameras->CameraFollowScript = follow;
  cameras->ZoomToPlayerWithDieAnimation(opponent, true, false);
  // Half of the remaining way for each 1/60 s frame, where the follow otherwise covers a tenth.
  EXPECT_FLOAT_EQ(follow->FollowSpeed, 0.5f);
  Engine::Object::Destroy(cameras->GetGameObject());
}

TEST(CameraAnchors, TheWidthIsMeasuredOnceAndASetWidthReplacesIt) {
  Engine::TestHost host;
  Engine::GameObject* view = Engine::GameObject::Create("FightCamera");
  auto* anchors = view->AddComponent<CameraAnchorsController>();
  // This 0 must not be kept as the measured width, or the read after the anchors are set could not
  // give 1100.
  EXPECT_EQ(anchors->Width(), 0) << "no anchors to measure";
  Engine::GameObject* left = Engine::GameObject::Create("LeftAnchor", view->GetTransform());
  left->GetTransform()->SetLocalPosition({-600, 0, 0});
  Engine::GameObject* right = Engine::GameObject::Create("RightAnchor", view->GetTransform());
  right->GetTransform()->SetLocalPosition({500, 0, 0});
  anchors->LeftAnchor = left->GetTransform();
  anchors->RightAnchor = right->GetTransform();
  EXPECT_FLOAT_EQ(anchors->Width(), 1100);
  // A fresh measurement would now give 1500.
  right->GetTransform()->SetLocalPosition({900, 0, 0});
  EXPECT_FLOAT_EQ(anchors->Width(), 1100) << "kept from the first read";
  anchors->SetWidth(800);
  EXPECT_FLOAT_EQ(anchors->Width(), 800);
  Engine::Object::Destroy(view);
  host.Step();
}

}  // namespace

// The fight's arena on a test host: the number each kind of fight chooses,
// the downloaded bundles and the built-in arenas it falls back to, the
// hidden scenery, the missing sumo arena that sends the player back to the
// hub, the camera's connection to the arena and the special events' layout.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/VARNScenesManager.h"
#include "combat/fight/EnvironmentController.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/HUDController.h"
#include "combat/rig/SkeletonController.h"
#include "config/NeighbourSlot.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "game/content/ArenaTemplates.h"
#include "state/SharedManager.h"
#include "tests/support/ArenaLevelFake.h"
#include "tests/support/FightSceneServices.h"
#include "tests/support/LoadedBundles.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using namespace Quenthal;

// A fight manager that never starts on its own (its object is inactive),
// its arena layer, the game's arenas and the content-bundle downloader,
// which the test tells by hand which bundles are loaded.
class ArenaSetup : public ::testing::Test {
 public:
  // The members below are already built when this body runs, so the core's host exists before the
  // run-wide state is reset and any object is made. The arena templates are registered next, as
  // initEnvironment has built-in arenas to fall back on only once they are known by path.
  ArenaSetup() {
    Engine::RunWideState::Reset();
    paths = RegisterArenaTemplates();
    Engine::GameObject* holder = Engine::GameObject::Create("GameManager");
    // Switching the object off comes before AddComponent, so the manager is never part of an
    // active object. The tests call initEnvironment, initGameplayCamera and initSpecialEvents by
    // hand, in the order each one needs.
    holder->SetActive(false);
    fight = holder->AddComponent<GameManager>();
    layer = Engine::GameObject::Create("EnvironmentLayer");
    layer->GetTransform()->SetPosition({0, 0, 0});
    // The manager places its arena under this transform. The layer stands at the origin here, so
    // the bounds the tests expect are the plain constants unless a test moves the layer.
    fight->EnvironmentLayer = layer->GetTransform();
  }
  // The two objects are destroyed and the host steps once before the bundles and templates go, so
  // that a destruction left for the end of the frame is carried out while the arena's sources
  // still exist.
  ~ArenaSetup() override {
    Engine::Object::Destroy(fight->GetGameObject());
    Engine::Object::Destroy(layer);
    core.Host().Step();
    Engine::ContentBundle::UnloadAllAssetBundles(true);
    // These are the paths RegisterArenaTemplates returned, so exactly what the constructor
    // registered is taken out again and the next test can register it afresh.
    for (const std::string& path : paths) Engine::Templates::Unregister(path);
    Engine::RunWideState::Reset();
  }

  // A loaded bundle with arena assets: asset name and the template it names.
  void LoadBundle(const std::string& id, const std::vector<std::pair<std::string, std::string>>& assets) {
    // A failed ASSERT leaves only this helper, not the test that called it. The test then runs on
    // and fails a second time on its arena.
    ASSERT_TRUE(Testing::LoadBundle(folder.Path(), id, assets));
  }

  // Gives a word for a missing arena instead of following a null reference, so a comparison fails
  // with a readable message.
  std::string ArenaName() const { return fight->Environment ? fight->Environment->Name() : std::string("none"); }

  // Built first and destroyed last of the members. The destructor's body runs before any member
  // goes, which is why it can still step this host.
  Testing::ShippedCoreHost core;
  Testing::FightSceneServices services;
  Testing::TempFolder folder;
  std::vector<std::string> paths;
  // Empty unless a row of the table makes one. It is held here rather than in the row's function
  // because initEnvironment runs after that function has returned.
  std::unique_ptr<Testing::TutorialProgressFake> tutorial;
  // Neither pointer owns its object: the engine does, and the destructor asks it to destroy both.
  GameManager* fight = nullptr;
  Engine::GameObject* layer = nullptr;
};

// Each row is arranged over a story at tier 3, run through initEnvironment, checked and then
// undone. The order of the rows should not matter, so whatever a row switches on has to be covered
// by the clean-up at the end of the loop.
TEST_F(ArenaSetup, EachKindOfFightFightsInItsArena) {
  struct Case {
    const char* name;
    // Called after the story level is in place and just before initEnvironment. A row that changes
    // nothing leaves the plain story fight.
    std::function<void(ArenaSetup&)> arrange;
    // The number and the arena's name are checked apart because a bundle decides which template
    // its asset stands for. In the second row the number is 4, but the asset BG_Zuli2_004 names
    // template 200, so BG_Zuli2_200 is placed; that proves the arena came from the bundle and not
    // from a built-in one.
    int32_t environmentID;
    const char* arena;  // the root's name of the arena placed
    // Only the left bound is listed. The layer stands at x = 0, so the right bound has to be its
    // mirror image.
    float left;
  } cases[] = {
      {"a story level whose bundle is missing", [](ArenaSetup&) {}, 1, "BG_Zuli2_001", -kArenaBoundaryX},
      {"a story level with its bundle",
       [](ArenaSetup& t) { t.LoadBundle("arena_004", {{"BG_Zuli2_004", BundledArenaTemplatePath(200) + "\n"}}); }, 4,
       "BG_Zuli2_200", -kArenaBoundaryX},
      {"a bundle without the arena asset",
       [](ArenaSetup& t) { t.LoadBundle("arena_004", {{"BG_Zuli2_005", BundledArenaTemplatePath(200)}}); }, 0,
       "BG_Zuli2_000", -kArenaBoundaryX},
      {"a bundle asset naming no arena",
       [](ArenaSetup& t) { t.LoadBundle("arena_004", {{"BG_Zuli2_004", "Prefabs/TEST_Platforms"}}); }, 0,
       "BG_Zuli2_000", -kArenaBoundaryX},
      {"a matchmaking quick match",
       [](ArenaSetup&) {
         // No bundle is loaded in this row, yet arena 400 is placed under its own number: this
         // choice does not depend on a download.
         GameManager::CurrentGameType = GameType::QuickMatch;
         GameManager::IsOldQuickFight = false;
       },
       400, "BG_Zuli2_400", -kArenaBoundaryX},
      {"a matchmaking quick match in the offline game",
       [](ArenaSetup&) {
         GameManager::CurrentGameType = GameType::QuickMatch;
         GameManager::IsOldQuickFight = false;
         // The only difference from the row before. With the same game type and the same old-fight
         // flag, the offline mode turns arena 400 into arena 0.
         SharedManager::IsOfflineGameMode = true;
       },
       0, "BG_Zuli2_000", -kArenaBoundaryX},
      {"a real-time fight during the tutorial",
       [](ArenaSetup& t) {
         // The same tutorial progress gives arena 0 in the next row. Here the real-time mode is
         // set as well, and its forced number wins over the tutorial.
         t.tutorial = std::make_unique<Testing::TutorialProgressFake>(false, true);
         // Number 7 is looked up as bundle arena_007 and asset BG_Zuli2_007, which here names
         // template 100. The expected bounds are therefore the sumo ring's: they come from the
         // arena that was placed, not from the number.
         t.LoadBundle("arena_007", {{"BG_Zuli2_007", BundledArenaTemplatePath(100)}});
         GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
         GameManager::ForcedRealTimePvPEnvironmentID = 7;
       },
       7, "BG_Zuli2_100", -kSumoRingBoundaryX},
      {"the fight-and-inventory tutorial", [](ArenaSetup& t) {
         // Nothing but the progress is set, so the tutorial alone overrides the story's arena 4.
         t.tutorial = std::make_unique<Testing::TutorialProgressFake>(false, true);
       }, 0, "BG_Zuli2_000", -kArenaBoundaryX},
      {"the entry tutorial", [](ArenaSetup& t) {
         // The second flag is the only change from the row before, and it moves the fight from
         // arena 0 to arena 500, the same one the colosseum uses.
         t.tutorial = std::make_unique<Testing::TutorialProgressFake>(false, false);
       }, 500, "BG_Zuli2_500", -kArenaBoundaryX},
      {"the colosseum", [](ArenaSetup&) { GameManager::CurrentGameType = GameType::Competitive; }, 500, "BG_Zuli2_500",
       -kArenaBoundaryX},
      {"the survival tower", [](ArenaSetup&) { GameManager::CurrentGameType = GameType::SurvivalTower; }, 300,
       "BG_Zuli2_300", -kArenaBoundaryX},
      {"a world boss without its bundle", [](ArenaSetup&) { GameManager::CurrentGameType = GameType::WorldBoss; }, 1,
       "BG_Zuli2_001", -kArenaBoundaryX},
      {"a world boss",
       [](ArenaSetup& t) {
         GameManager::CurrentGameType = GameType::WorldBoss;
         // The boss arena lies in a bundle with a name of its own, not in one named after the
         // number 200. Without it, the row above falls back to arena 1, as a story level without
         // its bundle does; a story bundle that is present but yields no arena ends at 0 instead.
         t.LoadBundle("world_bosses", {{"BG_Zuli2_200", BundledArenaTemplatePath(200)}});
       },
       200, "BG_Zuli2_200", -kArenaBoundaryX},
      {"the sumo event",
       [](ArenaSetup& t) {
         GameManager::CurrentGameType = GameType::SpecialGameEvent;
         GameManager::CurrentSpecialGameEventType = SpecialGameEventType::Sumo;
         // This bundle is required: the sumo event has no built-in arena to fall back to, as a
         // later test shows.
         t.LoadBundle("arena_100", {{"BG_Zuli2_100", BundledArenaTemplatePath(100)}});
       },
       100, "BG_Zuli2_100", -kSumoRingBoundaryX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The story stands at tier 3: its background is arena 4.
      Testing::ArenaLevel story(31, 3);
      // The story level lives only in this inner block, so it is gone before the state is reset
      // below. The row is arranged inside it because initEnvironment needs both at once.
      c.arrange(*this);
      ASSERT_TRUE(fight->initEnvironment());
    }
    EXPECT_EQ(fight->EnvironmentID, c.environmentID);
    // Checked before the null test below, so a missing arena is reported as "none" together with
    // the name that was expected.
    EXPECT_EQ(ArenaName(), c.arena);
    ASSERT_NE(fight->Environment.Get(), nullptr);
    // The arena has to hang under the layer, or moving the layer would not move the arena and its
    // bounds.
    EXPECT_EQ(fight->Environment->GetTransform()->Parent(), layer->GetTransform());
    EXPECT_FLOAT_EQ(fight->LeftBoundary, c.left);
    EXPECT_FLOAT_EQ(fight->RightBoundary, -c.left);

    // From here on the row is undone. The tutorial fake goes first, then the static game type,
    // mode, event and offline flag that a row may have set; left standing, they would choose the
    // next row's arena.
    tutorial.reset();
    Engine::RunWideState::Reset();
    auto* downloads = Orvandel::Core::GetService<DownloadAssetsManagerSpace::DownloadAssetsManager>();
    // The downloader keeps its own record of loaded bundles. Several rows load arena_004 with
    // different contents, so the record and the bundles themselves both have to be emptied between
    // rows.
    downloads->allBundlesDictionary.Clear();
    Engine::ContentBundle::UnloadAllAssetBundles(true);
    core.Host().Step();
  }
}

TEST_F(ArenaSetup, WithTheSceneryHiddenOnlyTheArenasBaseShows) {
  // Only this flag differs from a plain start: no bundle, tutorial or special event is arranged.
  SharedManager::disableEnvironmentInGameplay = true;
  ASSERT_TRUE(fight->initEnvironment());
  Engine::Transform* arena = fight->Environment->GetTransform();
  // At least three children, so the loop below checks two or more hidden ones and cannot pass by
  // having nothing to look at.
  ASSERT_GE(arena->ChildCount(), 3);
  EXPECT_TRUE(arena->GetChild(0)->GetGameObject()->ActiveSelf());
  EXPECT_EQ(arena->GetChild(0)->GetGameObject()->Name(), "Ground");
  for (int i = 1; i < arena->ChildCount(); ++i) EXPECT_FALSE(arena->GetChild(i)->GetGameObject()->ActiveSelf()) << i;
  EXPECT_FLOAT_EQ(fight->LeftBoundary, -kArenaBoundaryX) << "the bounds are read all the same";
}

// Bundle arena_100 is deliberately not loaded. Where a story level or a world boss would get a
// built-in arena, this event has to give up the fight.
TEST_F(ArenaSetup, AMissingSumoArenaGivesTheTicketBackAndReturnsToTheHub) {
  GameManager::CurrentGameType = GameType::SpecialGameEvent;
  GameManager::CurrentSpecialGameEventType = SpecialGameEventType::Sumo;
  int refunds = 0;
  // Stands in for the refund call and counts it. The function holds a reference to the counter,
  // which is declared first and so outlives it.
  NeighbourEntry<void()> refund{FightNeighbours::RefundSpecialEventTicket, [&] { ++refunds; }};
  // A value no arena would give. Finding it unchanged at the end shows that the bounds were not
  // read on the failing path.
  fight->LeftBoundary = -1234;

  // The false result tells the caller that there is no arena to fight in. The ticket must come
  // back exactly once, since a second refund would give the player one too many.
  EXPECT_FALSE(fight->initEnvironment());
  EXPECT_EQ(refunds, 1);
  EXPECT_EQ(VARNScenesManager::newScene, "Main_Scene");
  // The next scene's name is a static field, but the two transitions belong to the instance, so
  // that has to exist before they can be read.
  const VARNScenesManager* scenes = VARNScenesManager::Instance();
  ASSERT_NE(scenes, nullptr);
  EXPECT_EQ(scenes->intro, TransitionType::BackgroundIn);
  EXPECT_EQ(scenes->outro, TransitionType::BackgroundOut);
  EXPECT_EQ(fight->Environment.Get(), nullptr);
  EXPECT_FLOAT_EQ(fight->LeftBoundary, -1234) << "nothing of the arena is set up";
}

TEST_F(ArenaSetup, TheCameraFollowsInsideTheArenaFromItsMiddle) {
  auto* cameras = Engine::GameObject::Create("Cameras")->AddComponent<GamePlayCameraManager>();
  Engine::GameObject* view = Engine::GameObject::Create("FightCamera");
  // The camera starts off-centre at x = 300, so that a move to the arena's middle can be seen.
  view->GetTransform()->SetPosition({300, 150, -100});
  cameras->CameraFollowScript = view->AddComponent<CameraFollowController>();
  // The layer moves before the arena is placed, which shifts both bounds by 200 and shows that
  // they are read as world positions.
  layer->GetTransform()->SetPosition({200, 0, 0});

  ASSERT_TRUE(fight->initEnvironment());
  // Runs after initEnvironment because it takes the boundary objects from the arena that call has
  // placed.
  fight->initGameplayCamera();
  const auto* environment = fight->Environment->GetComponent<EnvironmentController>();
  ASSERT_NE(environment, nullptr);
  // Compares the objects themselves, not their positions: the camera must hold this arena's own
  // boundary objects.
  EXPECT_EQ(cameras->CameraFollowScript->LeftBoundaryObject.Get(), environment->LeftBoundary.Get());
  EXPECT_EQ(cameras->CameraFollowScript->RightBoundaryObject.Get(), environment->RightBoundary.Get());
  EXPECT_FLOAT_EQ(fight->LeftBoundary, 200 - kArenaBoundaryX);
  // The bounds lie at 200 - kArenaBoundaryX and 200 + kArenaBoundaryX, so the middle is x = 200.
  // Height and depth stay at 150 and -100.
  EXPECT_EQ(view->GetTransform()->Position(), (Engine::Vector3{200, 150, -100}));
  // The fixture removes only its own manager and layer, so a test has to destroy whatever else it
  // creates.
  Engine::Object::Destroy(view);
  Engine::Object::Destroy(cameras->GetGameObject());
}

TEST_F(ArenaSetup, SpecialEventsShowTheirPanelsAndTheClimbingPlatforms) {
  Engine::GameObject* container = Engine::GameObject::Create("SpecialGameEventUI_Container");
  Engine::GameObject* survival = Engine::GameObject::Create("SpecialGameEventUI_Survival", container->GetTransform());
  // Starts switched off, so finding it active later proves that initSpecialEvents turned it on.
  survival->SetActive(false);
  fight->SpecialGameEventUI_Container = container;
  fight->SpecialGameEventUI_Survival = survival;
  fight->HUDPlayerController = Engine::GameObject::Create("HUDPlayer")->AddComponent<HUDController>();
  fight->HUDEnemyController = Engine::GameObject::Create("HUDEnemy")->AddComponent<HUDController>();
  int panelInits = 0;
  // Takes the place of the survival panel's set-up, checks that it is handed the right object and
  // counts the calls.
  NeighbourEntry<void(Engine::GameObject*)> panel{FightNeighbours::SurvivalPanelInit, [&](Engine::GameObject* p) {
                                                    EXPECT_EQ(p, survival);
                                                    ++panelInits;
                                                  }};

  // No special event is chosen yet. The container starts active, so this call has to hide it.
  fight->initSpecialEvents();
  EXPECT_FALSE(container->ActiveSelf()) << "outside special events";

  GameManager::CurrentGameType = GameType::SpecialGameEvent;
  GameManager::CurrentSpecialGameEventType = SpecialGameEventType::Survival;
  // The same manager is set up again after the game type changes, and this call has to undo the
  // hiding done by the first one.
  fight->initSpecialEvents();
  EXPECT_TRUE(container->ActiveSelf());
  EXPECT_TRUE(survival->ActiveSelf());
  EXPECT_EQ(panelInits, 1);
  // Survival keeps the ordinary health displays; the climbing event below switches both of them
  // off.
  EXPECT_TRUE(fight->HUDPlayerController->GetGameObject()->ActiveSelf());

  // The climbing event fights in the sumo event's arena.
  GameManager::CurrentSpecialGameEventType = SpecialGameEventType::ClimbFast;
  LoadBundle("arena_100", {{"BG_Zuli2_100", BundledArenaTemplatePath(100)}});
  // The arena must stand before the third initSpecialEvents, because the climbing platforms are
  // put under it.
  ASSERT_TRUE(fight->initEnvironment());
  EXPECT_EQ(fight->EnvironmentID, 100);
  Engine::GameObject* heroObject = Engine::GameObject::Create("Player");
  auto* hero = heroObject->AddComponent<CharacterBase>();
  // The climbing event tags the collider of the hero's legs, so the hero needs a built skeleton
  // and must be set as the fight's player before the event is set up.
  hero->InitializeSkeleton(EnumSkeleton::HumanMale, 0, false, Engine::JsonValue{}, false, false);
  ASSERT_NE(hero->Skeleton.Get(), nullptr);
  fight->Player = hero;
  fight->initSpecialEvents();
  EXPECT_FALSE(fight->HUDPlayerController->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(fight->HUDEnemyController->GetGameObject()->ActiveSelf());
  Engine::Transform* platforms = fight->Environment->GetTransform()->Find("TEST_Platforms");
  ASSERT_NE(platforms, nullptr);
  // An empty platform object would not do: there must be something to climb.
  EXPECT_GT(platforms->ChildCount(), 0);
  EXPECT_EQ(hero->Skeleton->legsBoxCollider->GetGameObject()->Tag(), "Legs");
  // Still one call, so the climbing event did not set up the survival panel again.
  EXPECT_EQ(panelInits, 1);

  // The survival panel goes with its parent container, and the arena with its platforms goes with
  // the layer in the fixture's destructor.
  for (Engine::GameObject* o : {container, heroObject, fight->HUDPlayerController->GetGameObject(),
                                fight->HUDEnemyController->GetGameObject()})
    Engine::Object::Destroy(o);
}

}  // namespace

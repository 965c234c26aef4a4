#include "game/content/ArenaTemplates.h"

#include <fmt/format.h>

#include <array>
#include <string_view>
#include <vector>

#include "combat/fight/EnvironmentController.h"
#include "combat/fight/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "game/content/SceneTransitions.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"

namespace Quenthal {

// The fighters stand on the floor the fight expects.
static_assert(kArenaGroundTopY == GameManager::ArenaGroundTopY);
static_assert(std::string_view(kPlatformsTemplatePath) == GameManager::PlatformsTemplate);

namespace {

using Engine::Color;

// A parallax layer's picture and light; its centre height and its parallax
// strength (sign and factor on top of the layer's own index).
struct Layer {
  const char* picture;
  Color tint;
  float centreY;
  float direction;
};

// A picture standing on the back of the floor, behind the fighters.
struct Element {
  const char* picture;
  float x;
};

struct Arena {
  int id;
  const char* sky;
  Color skyFlat;  // the sky's top colour, above its picture on tall views
  // Nearest first: they become parallax layers 1, 2, 3 behind the sky's 0,
  // each farther one following the camera more closely.
  std::vector<Layer> layers;
  const char* ground;
  Color groundTint;
  std::vector<Element> elements;
  Color cloudTint;
  int clouds;
  bool towerFloors = false;
  float boundaryX = kArenaBoundaryX;
};

constexpr Color kWhite = Color::white();

// The layers every arena chooses from, each peeking over the nearer ones.
// The nearest layer's bottom stays under the floor's back edge (-10)
// however high the parallax lifts it on the widest view.
Layer Stands(Color tint = kWhite) { return {"arenaStands", tint, -40, 1}; }
Layer Palisade(Color tint = kWhite) { return {"arenaPalisade", tint, -20, 1}; }
Layer Town(Color tint = kWhite) { return {"arenaTown", tint, 150, 1}; }
Layer Hills(Color tint = kWhite) { return {"arenaHills", tint, 110, 1}; }
Layer Mountains(Color tint = kWhite) { return {"arenaMountains", tint, 180, 1.2f}; }

// 0 and 1 are the story fallbacks, 300 the survival tower, 400 the quick
// match, 500 the tutorial and the colosseum.
const std::vector<Arena>& BuiltInArenas() {
  static const std::vector<Arena> arenas = {
      {0, "arenaSkyDusk", Color::FromBytes(35, 24, 69), {Palisade(), Hills(Color::FromBytes(150, 120, 150)),
        Mountains(Color::FromBytes(150, 130, 170))},
       "arenaGroundSand", Color::FromBytes(235, 200, 170), {{"arenaRock", -900}, {"arenaTorch", -620},
        {"arenaTorch", 620}, {"arenaBanner", 880}},
       Color::FromBytes(240, 200, 210), 6},
      {1, "arenaSkyDay", Color::FromBytes(61, 111, 184), {Stands(), Hills(), Mountains()}, "arenaGroundSand", kWhite,
       {{"arenaTorch", -860}, {"arenaBanner", -560}, {"arenaBanner", 560}, {"arenaTorch", 860}}, kWhite, 8},
      {300, "arenaSkyNight", Color::FromBytes(10, 15, 46), {Hills(Color::FromBytes(90, 100, 140)),
        Mountains(Color::FromBytes(100, 110, 160))},
       "arenaGroundStone", Color::FromBytes(170, 170, 200), {{"arenaTorch", -700}, {"arenaTorch", 700}},
       Color::FromBytes(120, 130, 170), 4, true},
      {400, "arenaSkyDay", Color::FromBytes(61, 111, 184), {Stands(Color::FromBytes(230, 225, 240)), Town(),
        Mountains()},
       "arenaGroundStone", kWhite, {{"arenaBanner", -520}, {"arenaBanner", 520}, {"arenaRock", 900}}, kWhite, 10},
      {500, "arenaSkyDusk", Color::FromBytes(35, 24, 69), {Stands(Color::FromBytes(255, 220, 190)),
        Hills(Color::FromBytes(200, 150, 150)), Mountains(Color::FromBytes(180, 140, 170))},
       "arenaGroundSand", Color::FromBytes(255, 215, 170), {{"arenaTorch", -900}, {"arenaTorch", -500},
        {"arenaTorch", 500}, {"arenaTorch", 900}},
       Color::FromBytes(250, 205, 200), 5},
  };
  return arenas;
}

// Arenas that only a downloaded bundle names: 100 the sumo ring, narrower
// than the others, 200 the world bosses' arena.
const std::vector<Arena>& BundledArenas() {
  static const std::vector<Arena> arenas = {
      {100, "arenaSkyDay", Color::FromBytes(61, 111, 184), {Stands(), Hills(), Mountains()}, "arenaGroundSand",
       kWhite, {{"arenaTorch", -450}, {"arenaTorch", 450}}, kWhite, 6, false, kSumoRingBoundaryX},
      {200, "arenaSkyNight", Color::FromBytes(10, 15, 46), {Palisade(Color::FromBytes(150, 140, 170)),
        Hills(Color::FromBytes(90, 100, 140)), Mountains(Color::FromBytes(100, 110, 160))},
       "arenaGroundStone", Color::FromBytes(170, 170, 200), {{"arenaRock", -700}, {"arenaRock", 760}},
       Color::FromBytes(120, 130, 170), 5},
  };
  return arenas;
}

// Where the clouds hang, above the far peaks and under the top HUD's bars;
// an arena takes the first of them. Three pictures, scaled for variety.
struct CloudPlace {
  float x, y;
  int picture;
  float scale;
};
constexpr std::array<CloudPlace, 10> kCloudPlaces = {{{-1050, 470, 1, 1.0f},
                                                      {-620, 380, 2, 0.9f},
                                                      {-200, 500, 3, 1.0f},
                                                      {250, 410, 1, 0.8f},
                                                      {700, 480, 2, 1.1f},
                                                      {1100, 360, 3, 0.9f},
                                                      {-850, 560, 2, 0.7f},
                                                      {40, 330, 2, 0.6f},
                                                      {480, 560, 3, 0.7f},
                                                      {-400, 300, 1, 0.6f}}};

// The climbing event's platforms: solid steps the fighters stand on, from
// left to right, each higher than the one before.
struct Platform {
  float x, top, width;
};
const std::array<Platform, 3> kPlatforms = {{{-500, 20, 300}, {0, 140, 300}, {500, 260, 300}}};
constexpr float kPlatformDepth = 30;

// Wider than any view of the clamped arena, deep enough that no fall
// passes through it in one step.
constexpr float kGroundWidth = 4000;
constexpr float kGroundDepth = 100;
// The view's middle height and half height, which the backdrop fills.
constexpr float kBackdropY = 230;
constexpr float kBackdropHalfHeight = 450;
// Far behind the fighters (the rigs sit at depth 2.5 under their fighter).
constexpr float kBackdropDepth = 50;

// Depths, far to near: all of it behind the fighters (the rigs sit at
// depth 2.5 under their fighter) and their footprints.
constexpr float kSkyFlatDepth = 60;
constexpr float kSkyDepth = 58;
constexpr float kCloudsDepth = 55;
constexpr float kFarthestLayerDepth = 50;
constexpr float kLayerDepthStep = 5;
constexpr float kTowerFloorDepth = 38;
constexpr float kGroundPictureDepth = 30;
constexpr float kBurnedGroundDepth = 28;
constexpr float kElementsDepth = 25;
constexpr float kDimmerDepth = 20;

// The sky covers the widest view (its bottom at -220, up to 880 on narrow
// screens) wherever the camera stands between the bounds; the flat colour
// fills what lies above its picture.
constexpr float kSkyY = 330;
constexpr Engine::Vector2 kSkyFlatSize{3200, 1800};
constexpr float kSkyFlatY = 400;
// The floor's picture: its top edge is the horizon, behind the fighters'
// feet at -105.
constexpr float kGroundPictureY = -190;
// Standing pictures rest on the floor's back, just under the horizon.
constexpr float kElementsBaseY = -30;

Engine::Sprite* Picture(const char* name, Engine::Transform* parent, const char* picture, Engine::Vector3 at,
                        Color tint = kWhite, float width = 0, float height = 0) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  object->GetTransform()->SetLocalPosition(at);
  Engine::Sprite* sprite = AddUISprite(object, kArenasCollection, picture, width, height);
  sprite->SetColor(tint);
  return sprite;
}

float PictureHeight(const Engine::Sprite* sprite) {
  const Engine::SpriteDefinition* definition = sprite->CurrentSprite();
  return definition ? definition->bounds.height * sprite->Scale().y : 0;
}

void BuildScenery(const Arena& arena, Engine::Transform* t, EnvironmentController& environment) {
  // Parallax layer 0, fixed to the arena.
  Engine::GameObject* sky = Engine::GameObject::Create("Sky", t);
  environment.ParallaxLayers.emplace_back(sky);
  environment.ParallaxDirections.push_back(0);
  environment.SkyFlat = Picture("SkyFlat", sky->GetTransform(), "arenaFlat", {0, kSkyFlatY, kSkyFlatDepth},
                                arena.skyFlat, kSkyFlatSize.x, kSkyFlatSize.y);
  environment.SkySprite = Picture("SkySprite", sky->GetTransform(), arena.sky, {0, kSkyY, kSkyDepth});

  const int layers = static_cast<int>(arena.layers.size());
  for (int i = 0; i < layers; ++i) {
    const Layer& layer = arena.layers[i];
    const float depth = kFarthestLayerDepth - kLayerDepthStep * static_cast<float>(layers - 1 - i);
    Engine::Sprite* picture =
        Picture(fmt::format("Layer{}", i + 1).c_str(), t, layer.picture, {0, layer.centreY, depth}, layer.tint);
    environment.ParallaxLayers.emplace_back(picture->GetGameObject());
    environment.ParallaxDirections.push_back(layer.direction);
    environment.ArenaElementsSprites.emplace_back(picture);
  }

  Engine::GameObject* clouds = Engine::GameObject::Create("Clouds", t);
  clouds->GetTransform()->SetLocalPosition({0, 0, kCloudsDepth});
  environment.CloudsContainer = clouds;
  for (int i = 0; i < arena.clouds && i < static_cast<int>(kCloudPlaces.size()); ++i) {
    const CloudPlace& place = kCloudPlaces[i];
    Engine::Sprite* cloud = Picture(fmt::format("Cloud{}", i + 1).c_str(), clouds->GetTransform(),
                                    fmt::format("arenaCloud{}", place.picture).c_str(), {place.x, place.y, 0},
                                    arena.cloudTint);
    cloud->SetScale(Engine::Vector3{place.scale, place.scale, 1});
    cloud->SetFlipX(i % 2 == 1);
    environment.Clouds.emplace_back(cloud->GetGameObject());
  }

  if (arena.towerFloors) {
    // Floor 0 the tower's foot, floor 1 its hall, above that its top; each
    // stands on the floor's back, in front of the far layers.
    Engine::GameObject* floors = Engine::GameObject::Create("TowerFloors", t);
    const char* pictures[] = {"towerFloorBase", "towerFloorHall", "towerFloorTop"};
    for (int i = 0; i < 3; ++i) {
      Engine::Sprite* backdrop = Picture(fmt::format("Floor{}", i).c_str(), floors->GetTransform(), pictures[i],
                                         {0, 0, kTowerFloorDepth}, arena.groundTint);
      Engine::Transform* at = backdrop->GetTransform();
      at->SetLocalPosition({0, -160 + PictureHeight(backdrop) / 2, kTowerFloorDepth});
      // The floor the tower starts on shows until the background knows it.
      backdrop->GetGameObject()->SetActive(i == 0);
      environment.additionalBackgrounds.emplace_back(backdrop->GetGameObject());
    }
  }

  environment.GroundSprite =
      Picture("GroundSprite", t, arena.ground, {0, kGroundPictureY, kGroundPictureDepth}, arena.groundTint);

  Engine::GameObject* elements = Engine::GameObject::Create("Elements", t);
  for (const Element& element : arena.elements) {
    Engine::Sprite* picture =
        Picture(element.picture, elements->GetTransform(), element.picture, {element.x, 0, kElementsDepth});
    picture->SetFlipX(element.x > 0);
    picture->GetTransform()->SetLocalPosition({element.x, kElementsBaseY + PictureHeight(picture) / 2, kElementsDepth});
    environment.ArenaElementsSprites.emplace_back(picture);
  }

  // Shown and faded by the world boss's screen.
  Engine::Sprite* burned =
      Picture("BurnedGround", t, "arenaBurnedGround", {0, kArenaGroundTopY, kBurnedGroundDepth});
  burned->GetGameObject()->SetActive(false);
  environment.burnedGround = burned;
  Engine::Sprite* dimmer = Picture("Dimmer", t, "arenaDimmer", {0, kSkyFlatY, kDimmerDepth}, kWhite, kSkyFlatSize.x,
                                   kSkyFlatSize.y);
  dimmer->GetGameObject()->SetActive(false);
  environment.dimmerTexture = dimmer;
  environment.additionalAnimations = Engine::GameObject::Create("AdditionalAnimations", t);
}

Engine::GameObject* Build(const Arena& arena) {
  Engine::GameObject* root = Engine::GameObject::Create(fmt::format("BG_Zuli2_{:03d}", arena.id));
  Engine::Transform* t = root->GetTransform();

  Engine::GameObject* ground = Engine::GameObject::Create("Ground", t);
  ground->SetTag("Ground");
  ground->GetTransform()->SetLocalPosition({0, kArenaGroundTopY - kGroundDepth / 2, 0});
  ground->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{kGroundWidth, kGroundDepth}, false);

  Engine::GameObject* left = Engine::GameObject::Create("LeftBoundary", t);
  left->GetTransform()->SetLocalPosition({-arena.boundaryX, 0, 0});
  Engine::GameObject* right = Engine::GameObject::Create("RightBoundary", t);
  right->GetTransform()->SetLocalPosition({arena.boundaryX, 0, 0});
  auto* environment = root->AddComponent<EnvironmentController>();
  environment->LeftBoundary = left;
  environment->RightBoundary = right;
  BuildScenery(arena, t, *environment);
  return root;
}

Engine::GameObject* BuildPlatforms() {
  Engine::GameObject* root = Engine::GameObject::Create("TEST_Platforms");
  for (const Platform& platform : kPlatforms) {
    Engine::GameObject* step = Engine::GameObject::Create("Platform", root->GetTransform());
    step->SetTag("Ground");
    step->GetTransform()->SetLocalPosition({platform.x, platform.top - kPlatformDepth / 2, 0});
    step->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{platform.width, kPlatformDepth}, false);
  }
  return root;
}

}  // namespace

std::string ArenaTemplatePath(int environmentID) {
  return fmt::format("Prefabs/Environments/BG_Zuli2_{:03d}", environmentID);
}

std::string BundledArenaTemplatePath(int environmentID) {
  return fmt::format("Prefabs/Environments/Bundles/BG_Zuli2_{:03d}", environmentID);
}

Engine::GameObject* BuildArenaBackdrop(Engine::Transform* parent, Engine::Color tint) {
  Engine::GameObject* backdrop = Engine::GameObject::Create("Backdrop", parent);
  backdrop->GetTransform()->SetLocalPosition({0, kBackdropY, kBackdropDepth});
  auto* picture = backdrop->AddComponent<Engine::Sprite>();
  if (auto atlas = Engine::SpriteCollection::Get(kScenesAtlas)) {
    picture->SetSprite(atlas, "hubBackground");
    // As high as the view, its own proportions kept (wider than the view).
    if (const auto* definition = picture->CurrentSprite()) {
      const float scale = kBackdropHalfHeight * 2 / definition->bounds.height;
      picture->SetScale({scale, scale, 1});
    }
  }
  picture->SetColor(tint);
  return backdrop;
}

std::vector<std::string> RegisterArenaTemplates() {
  std::vector<std::string> paths;
  for (const Arena& arena : BuiltInArenas()) {
    std::string path = ArenaTemplatePath(arena.id);
    Engine::Templates::Register(path, [&arena] { return Build(arena); });
    paths.push_back(std::move(path));
  }
  for (const Arena& arena : BundledArenas()) {
    std::string path = BundledArenaTemplatePath(arena.id);
    Engine::Templates::Register(path, [&arena] { return Build(arena); });
    paths.push_back(std::move(path));
  }
  Engine::Templates::Register(kPlatformsTemplatePath, &BuildPlatforms);
  paths.emplace_back(kPlatformsTemplatePath);
  return paths;
}

}  // namespace Quenthal

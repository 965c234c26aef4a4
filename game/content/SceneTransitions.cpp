#include "game/content/SceneTransitions.h"

#include <memory>

#include "app/scenes/VARNScenesManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "game/GameSceneChangeNeighbours.h"
#include "game/content/UIParts.h"
#include "game/content/VARNManagers.h"

namespace Quenthal {
namespace {

// In front of the popups, which take depths 0 down to -275.
constexpr float kTransitionsDepth = -300;
// The overlay reaches far past any screen the UI camera shows.
constexpr float kOverlayScale = 1000;
constexpr float kCurtainHeight = 420, kSideCurtainWidth = 1400;

// A curtain half whose picture hangs from its origin towards `direction`
// (+1 up, -1 down), so its local y is the edge that closes on the middle.
Engine::GameObject* CurtainHalf(const char* name, Engine::Transform* parent, float openY, float direction) {
  Engine::GameObject* half = UIChild(name, parent, {0, openY, -2});
  Engine::GameObject* picture = UIChild("Picture", half->GetTransform(), {0, direction * kCurtainHeight / 2, 0});
  Engine::Sprite* sprite = AddUISprite(picture, kScenesAtlas, "sceneCurtain");
  // The picture's fringe is on its lower edge.
  sprite->SetFlipY(direction < 0);
  return half;
}

// A side curtain whose picture lies beside its origin towards `direction`
// (-1 left, +1 right): at local x 0 both meet in the middle.
Engine::GameObject* SideCurtain(const char* name, Engine::Transform* parent, float openX, float direction) {
  Engine::GameObject* side = UIChild(name, parent, {openX, 0, 0});
  Engine::GameObject* picture = UIChild("Picture", side->GetTransform(), {direction * kSideCurtainWidth / 2, 0, 0});
  Engine::Sprite* sprite = AddUISprite(picture, kScenesAtlas, "sceneCurtainSide");
  // The picture's gold band is on its right edge.
  sprite->SetFlipX(direction > 0);
  return side;
}

}  // namespace

void BuildSceneTransitions(Engine::GameObject& managers) {
  Engine::Transform* camera = UICameraOf(managers, "BuildSceneTransitions");
  if (!camera) return;
  auto* scenes = managers.AddComponent<VARNScenesManager>();
  scenes->SetNeighbours(std::make_unique<GameSceneChangeNeighbours>());
  Engine::GameObject* root = UIChild(kSceneTransitions, camera, {0, 0, kUICameraDistance + kTransitionsDepth});
  Engine::Transform* parent = root->GetTransform();

  // Loading background, farthest back of the transitions.
  Engine::GameObject* background = UIChild("LoadingBackground", parent, {0, 0, 0});
  Engine::Sprite* backdrop = AddUISprite(UIChild("Backdrop", background->GetTransform(), {0, 0, 0}), kScenesAtlas,
                                         "loadingBackground");
  Engine::Sprite* emblem = AddUISprite(UIChild("Emblem", background->GetTransform(), {0, 70, -0.5f}),
                                       kScenesAtlas, "loadingEmblem");
  auto* title = AddUILabel(UIChild("Title", background->GetTransform(), {0, -120, -1}), 64, 900, 90);
  title->SetTextDirectly("QUENTHAL");
  title->SetColor(Engine::Color::FromBytes(255, 243, 212, 255));
  title->SetOutlineColor(Engine::Color::FromBytes(86, 30, 40, 255));
  auto* waiting = AddUILabel(UIChild("Waiting", background->GetTransform(), {0, -220, -1}), 34, 600, 50);
  waiting->SetText("ID_WAITING");
  background->SetActive(false);
  scenes->BackgroundContainer = background;
  scenes->BackgroundElements = {backdrop, emblem};
  scenes->BackgroundLabelsElements = {title, waiting};

  // Side curtains, open beyond the widest screen.
  Engine::GameObject* sides = UIChild("CurtainsLeftRight", parent, {0, 0, -1});
  scenes->CurtainLeft = SideCurtain("CurtainLeft", sides->GetTransform(), -2500, -1);
  scenes->CurtainRight = SideCurtain("CurtainRight", sides->GetTransform(), 2500, 1);
  sides->SetActive(false);
  scenes->CurtainsLeftRightContainer = sides;

  // Vertical curtain, open above and below the screen.
  scenes->CurtainTop = CurtainHalf("CurtainTop", parent, 500, 1);
  scenes->CurtainBottom = CurtainHalf("CurtainBottom", parent, -500, -1);
  Engine::GameObject* sparks = UIChild("CurtainParticles", parent, {0, 0, -2.5f});
  // Set up while inactive, so it never plays on waking, even when built
  // outside a scene build.
  sparks->SetActive(false);
  auto* particles = sparks->AddComponent<Engine::ParticleSystem>();
  particles->SetPlayOnAwake(false);
  particles->SetLoop(false);
  sparks->SetActive(true);
  scenes->CurtainParticles = particles;

  // Overlay of the fades, in front of everything, clear until a fade.
  Engine::GameObject* overlay = UIChild("Overlay", parent, {0, 0, -3});
  Engine::Sprite* overlaySprite = AddUISprite(overlay, kScenesAtlas, "sceneOverlay");
  overlaySprite->SetScale({kOverlayScale, kOverlayScale, 1});
  overlaySprite->SetColor(Engine::Color::black().WithAlpha(0));
  scenes->Overlay = overlaySprite;
}

}  // namespace Quenthal

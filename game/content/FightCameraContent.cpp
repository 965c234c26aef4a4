#include "game/content/FightCameraContent.h"

#include "combat/fight/GameManager.h"
#include "combat/presentation/CameraAnchorsController.h"
#include "combat/presentation/CameraFollowController.h"
#include "combat/presentation/CameraPositionController.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SlicedSprite.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/TutorialInGamePrefab.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"

namespace Quenthal {
namespace {

// The fight's world view at the follow's default size: 370 world units
// half high, its centre at 150 so the view's bottom lies at -220, 115 units
// under the floor's top. The follow holds the centre there and raises it as
// it zooms out, so the floor keeps its place on screen. It draws before the
// UI camera and never sees the UI layer, so popups stay on top of the
// fighters.
constexpr float kViewCentreY = 150;
constexpr float kCameraZ = -100;

// The flash hangs just in front of the camera, nearer than anything of the
// fight, and covers the widest view the follow zooms out to (550 half high)
// on any screen up to 3:1.
constexpr float kFlashDistance = 1;
constexpr float kFlashWidth = 3400;
constexpr float kFlashHeight = 1200;

void BuildFlash(GamePlayCameraManager& cameras) {
  Engine::GameObject* flash = Engine::GameObject::Create("Flash", cameras.GetTransform());
  flash->GetTransform()->SetLocalPosition({0, 0, kFlashDistance});
  Engine::SlicedSprite* sprite = AddUISlicedSprite(flash, kFightCollection, "flashWhite", kFlashWidth, kFlashHeight);
  sprite->SetColor(Engine::Color::white().WithAlpha(0));
  cameras.Flash = sprite;
  // Shown by its first flash.
  flash->SetActive(false);
}

}  // namespace

void BuildFightCamera(GameManager& fight) {
  Engine::GameObject* cameraObject = Engine::GameObject::Create("FightCamera", fight.GetTransform());
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition({0, kViewCentreY, kCameraZ});
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->SetDepth(0);
  // The tutorial overlay's cameras draw the highlight layers above its dimmer;
  // the immediate GUI's controls are drawn by its own camera only.
  camera->SetCullingMask(~(1 << kUILayer | 1 << kHighlightedLayer | 1 << kHighlightedCharactersLayer |
                           1 << Engine::GUI::Layer));
  auto* follow = cameraObject->AddComponent<CameraFollowController>();
  camera->SetOrthographicSize(follow->defaultOrtographicSize);
  follow->TopBoundary = kViewCentreY;
  follow->BottomBoundary = kViewCentreY;

  const float halfWidth = follow->defaultOrtographicSize * static_cast<float>(Engine::Screen::Width()) /
                          static_cast<float>(Engine::Screen::Height());
  auto* anchors = cameraObject->AddComponent<CameraAnchorsController>();
  Engine::GameObject* left = Engine::GameObject::Create("LeftAnchor", cameraObject->GetTransform());
  left->GetTransform()->SetLocalPosition({-halfWidth, 0, 0});
  Engine::GameObject* right = Engine::GameObject::Create("RightAnchor", cameraObject->GetTransform());
  right->GetTransform()->SetLocalPosition({halfWidth, 0, 0});
  anchors->LeftAnchor = left->GetTransform();
  anchors->RightAnchor = right->GetTransform();
  cameraObject->AddComponent<CameraPositionController>();

  auto* cameras = cameraObject->AddComponent<GamePlayCameraManager>();
  cameras->camera = camera;
  cameras->CameraFollowScript = follow;
  cameras->CameraAnchors = anchors;
  BuildFlash(*cameras);
}

}  // namespace Quenthal

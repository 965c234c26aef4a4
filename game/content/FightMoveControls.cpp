#include "game/content/FightMoveControls.h"

#include "combat/fight/GameManager.h"
#include "combat/fight/LeftRightButtonsController.h"
#include "combat/fight/ThumbstickController.h"
#include "combat/fighters/PlayerController.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"

namespace Quenthal {
namespace {

using Press = Engine::Delegate<void()>;

// On the 1280 x 720 UI view. The buttons' object is the left arrow's centre;
// the right arrow sits two halves right of it, the dividing line between
// them (75 right of the object) and the area's right edge (250) follow the
// controller's own offsets.
constexpr Engine::Vector3 kButtonsAt{-510, -250, 0};
constexpr float kArrowSize = 130;
constexpr float kRightArrowX = 150;
constexpr float kAreaLeft = -100;
constexpr float kAreaRight = LeftRightButtonsController::EndOffset;
constexpr float kAreaHeight = 220;
// Depth of the right arrow's own area behind the shared one (the joystick's
// area lies 1 behind).
constexpr float kArrowAreaBehind = 0.5f;

// The joystick's area: the left 30 % of the screen's lower half, behind the
// buttons so that a press on an arrow stays the buttons'.
constexpr float kStickXScale = 0.3f;
constexpr float kStickYScale = 0.5f;
constexpr Engine::Vector3 kStickAreaAt{-640 + 1280 * kStickXScale / 2, -360 + 720 * kStickYScale / 2, 1};
constexpr float kRingSize = 220;
constexpr float kKnobSize = 100;

void BuildButtons(Engine::Transform& container, Engine::Camera* camera) {
  Engine::GameObject* root = UIChild("LeftRightButtons", &container, kButtonsAt);
  auto* area = root->AddComponent<Engine::UIHitArea>();
  area->SetCenter({(kAreaLeft + kAreaRight) / 2, 0, 0});
  area->SetSize({kAreaRight - kAreaLeft, kAreaHeight, 0});
  auto* item = root->AddComponent<Engine::UIItem>();

  Engine::GameObject* left = UIChild("LeftButton", root->GetTransform(), {0, 0, 0});
  AddUISprite(left, kFightCollection, "moveArrow", kArrowSize, kArrowSize)->SetFlipX(true);
  Engine::GameObject* right = UIChild("RightButton", root->GetTransform(), {kRightArrowX, 0, 0});
  AddUISprite(right, kFightCollection, "moveArrow", kArrowSize, kArrowSize);
  // The right arrow's own area, for whatever aims a finger at that arrow (a
  // UI script) rather than at the shared area, whose centre is the dividing
  // line. It lies inside the shared area and behind it, so every touch on
  // it is still the shared area's and is read as before.
  auto* rightArea = right->AddComponent<Engine::UIHitArea>();
  rightArea->SetCenter({0, 0, kArrowAreaBehind});
  rightArea->SetSize({kArrowSize, kArrowSize, 0});

  auto* buttons = root->AddComponent<LeftRightButtonsController>();
  buttons->button = item;
  buttons->Camera = camera;
  buttons->LeftButton = left;
  buttons->RightButton = right;
}

void BuildThumbstick(Engine::Transform& container, Engine::Camera* camera) {
  Engine::GameObject* root = UIChild("Thumbstick", &container, kStickAreaAt);
  root->AddComponent<Engine::UIHitArea>();
  auto* item = root->AddComponent<Engine::UIItem>();
  // The ring is moved to the finger; the knob, created after it, draws on top.
  Engine::GameObject* ring = UIChild("Base", root->GetTransform(), {0, 0, 0});
  Engine::Sprite* base = AddUISprite(ring, kFightCollection, "thumbstickBase", kRingSize, kRingSize);
  Engine::GameObject* knob = UIChild("Circle", ring->GetTransform(), {0, 0, 0});
  Engine::Sprite* circle = AddUISprite(knob, kFightCollection, "thumbstickKnob", kKnobSize, kKnobSize);

  auto* stick = root->AddComponent<ThumbstickController>();
  stick->Camera = camera;
  stick->Base = base;
  stick->Circle = circle;
  stick->XScale = kStickXScale;
  stick->YScale = kStickYScale;
  item->OnDown.Add(Press::Bind(stick, &ThumbstickController::downThumbstick));
  item->OnRelease.Add(Press::Bind(stick, &ThumbstickController::releaseThumbstick));
}

}  // namespace

void BuildFightMoveControls(Engine::Transform& container) {
  container.GetGameObject()->SetLayer(kUILayer);
  Engine::Camera* camera = Engine::Camera::ForLayer(kUILayer);
  BuildThumbstick(container, camera);
  BuildButtons(container, camera);
}

void WireFightMoveControls(GameManager& fight) {
  Engine::GameObject* container = fight.InputMovementContainer.Get();
  if (!container) return;
  auto* buttons = container->GetComponentInChildren<LeftRightButtonsController>(true);
  auto* stick = container->GetComponentInChildren<ThumbstickController>(true);
  for (const auto& member : fight.Players)
    if (auto* hero = dynamic_cast<PlayerController*>(member.Get())) {
      hero->LeftRightButtons = buttons;
      hero->Thumbstick = stick;
    }
}

}  // namespace Quenthal

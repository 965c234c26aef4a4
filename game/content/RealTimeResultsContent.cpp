/*
 * Builds the banner shown over a finished live fight: a dark sheet that catches taps, a victory
 * group and a defeat group at the same spot, and a next button at the bottom edge. The builder
 * keeps the root inactive while it adds the controller and hands it the parts, partly through
 * BuildVictory and BuildDefeat, and activates the root last. The controller's own start offsets
 * place the result container and the button, so the built pose and the controller use the same
 * numbers. Registration ties the builder to the controller's template path.
 */
#include "game/content/RealTimeResultsContent.h"

#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/pvp/RealTimeResultsPopupController.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Controller = RealTimeResultsPopupController;

constexpr const char* kArt = "Pvp";
// In front of the fight and its HUD; behind the popups.
constexpr float kDepth = -8;
constexpr float kButtonWidth = 220, kButtonHeight = 66;
// The bottom edge of the 720-high screen.
constexpr float kBottomEdgeY = -360;

// Returns the sprite rather than its object, so callers can flip it, turn it or keep its
// transform. Throughout this tree a smaller z lies nearer the viewer.
Engine::Sprite* Picture(const char* name, Transform* parent, Vector3 at, const char* art, float w, float h) {
  return AddUISprite(UIChild(name, parent, at), kArt, art, w, h);
}

// The label is a child of the ribbon, and its step of -0.02 puts the text just in front of the
// ribbon's picture.
void Caption(Transform* parent, const char* key, Engine::Color color) {
  auto* label = AddUILabel(UIChild("Label", parent, {0, 4, -0.02f}), 44, 300, 56);
  label->SetText(key);
  label->SetColor(color);
}

// The confetti picture is made as an ordinary sprite first, then AddPictureBurst turns it into the
// particle system that the controller keeps.
Engine::ParticleSystem* Confetti(const char* name, Transform* parent, Vector3 at) {
  return AddPictureBurst(Picture(name, parent, at, "rtResultConfetti", 180, 180));
}

void BuildVictory(Transform* result, Controller& c) {
  Transform* victory = UIChild("ContainerResultVictory", result, {0, 0, 0})->GetTransform();
  c.containerResultVictory = victory;
  // One container holds both ray pictures, so they can be moved or hidden together, while the
  // controller also gets each one by itself. Depths add up down the tree: the big rays end at 0.02
  // + 0.02 = 0.04 and the small ones at 0.02 + 0.01 = 0.03, both behind the crown at 0.01.
  Transform* rays = UIChild("ContainerLightRays", victory, {0, 0, 0.02f})->GetTransform();
  c.containerLightRays = rays;
  c.containerLightRaysBig = Picture("ContainerLightRaysBig", rays, {0, 0, 0.02f}, "rtResultRaysBig", 440, 440)
                                ->GetTransform();
  c.containerLightRaysSmall =
      Picture("ContainerLightRaysSmall", rays, {0, 0, 0.01f}, "rtResultRaysSmall", 300, 300)->GetTransform();
  Engine::Sprite* left = Picture("SpriteVictoryFlagLeft", victory, {-196, 24, 0.03f}, "rtResultFlagVictory", 140, 180);
  Engine::Sprite* right = Picture("SpriteVictoryFlagRight", victory, {196, 24, 0.03f}, "rtResultFlagVictory", 140, 180);
  // Both flags use the same art, so the right one is mirrored to make a symmetric pair.
  right->SetFlipX(true);
  c.spriteVictoryFlagLeft = left->GetTransform();
  c.spriteVictoryFlagRight = right->GetTransform();
  c.spriteCrown = Picture("SpriteCrown", victory, {0, 0, 0.01f}, "rtResultCrown", 120, 90)->GetTransform();
  // At -0.03 the ribbon covers the crown and flags where they overlap. Its caption ends at -0.03 -
  // 0.02 = -0.05, and the confetti at -0.08 flies in front of both.
  Transform* ribbon = UIChild("Ribbon", victory, {0, 0, -0.03f})->GetTransform();
  AddUISprite(ribbon->GetGameObject(), kArt, "rtResultRibbonVictory", 440, 100);
  Caption(ribbon, "ID_VICTORY", Engine::Color::FromBytes(255, 246, 200));
  c.particleConfettiLeft = Confetti("ParticleConfettiLeft", victory, {-230, 70, -0.08f});
  c.particleConfettiRight = Confetti("ParticleConfettiRight", victory, {230, 70, -0.08f});
}

void BuildDefeat(Transform* result, Controller& c) {
  Transform* defeat = UIChild("ContainerResultDefeat", result, {0, 0, 0})->GetTransform();
  c.containerResultDefeat = defeat;
  Engine::Sprite* left = Picture("SpriteDefeatFlagLeft", defeat, {-196, 16, 0.03f}, "rtResultFlagDefeat", 140, 180);
  Engine::Sprite* right = Picture("SpriteDefeatFlagRight", defeat, {196, 16, 0.03f}, "rtResultFlagDefeat", 140, 180);
  right->SetFlipX(true);
  c.spriteDefeatFlagLeft = left->GetTransform();
  c.spriteDefeatFlagRight = right->GetTransform();
  // Skull and bones move as one through this container. The bones' depths, 0.01 and 0.005, differ
  // so that their drawing order is fixed, and the skull at 0 covers the point where they cross.
  Transform* skull = UIChild("ContainerSkull", defeat, {0, 0, 0.01f})->GetTransform();
  c.containerSkull = skull;
  Engine::Sprite* boneLeft = Picture("SpriteBoneLeft", skull, {0, -6, 0.01f}, "rtResultBone", 150, 40);
  // A single level bone picture is used twice, turned 30 degrees one way and 30 the other, to make
  // the cross.
  boneLeft->GetTransform()->SetLocalEulerZ(30);
  Engine::Sprite* boneRight = Picture("SpriteBoneRight", skull, {0, -6, 0.005f}, "rtResultBone", 150, 40);
  boneRight->GetTransform()->SetLocalEulerZ(-30);
  c.spriteBoneLeft = boneLeft->GetTransform();
  c.spriteBoneRight = boneRight->GetTransform();
  c.spriteSkull = Picture("SpriteSkull", skull, {0, 0, 0}, "rtResultSkull", 100, 110)->GetTransform();
  Transform* ribbon = UIChild("Ribbon", defeat, {0, 0, -0.03f})->GetTransform();
  AddUISprite(ribbon->GetGameObject(), kArt, "rtResultRibbonDefeat", 440, 100);
  Caption(ribbon, "ID_DEFEAT", Engine::Color::FromBytes(226, 230, 238));
}

}  // namespace

GameObject* BuildRealTimeResultsPopup() {
  GameObject* root = UIChild(Controller::TemplatePath, nullptr, {0, 0, kDepth});
  Transform* t = root->GetTransform();
  // Built inactive, so the controller wakes (and takes its hidden pose)
  // with every part set.
  root->SetActive(false);
  // Far larger than the 720-high screen, so its edges stay out of sight. The tap area has the same
  // size and takes the taps that miss the button.
  Engine::Sprite* dimmer = AddUISprite(UIChild("Dimmer", t, {0, 0, 0.5f}), kUICollection, "popupOverlay", 4000, 4000);
  dimmer->SetColor(Engine::Color::black().WithAlpha(0.7f));
  AddTapArea(dimmer->GetGameObject(), 4000, 4000);

  // Added before the parts because its position fields are read below to place the container and
  // the button.
  auto* controller = root->AddComponent<Controller>();
  Transform* result = UIChild("ContainerResult", t, {0, controller->sPosContainerResult, 0})->GetTransform();
  controller->containerResult = result;
  BuildVictory(result, *controller);
  BuildDefeat(result, *controller);

  // The next button rises from below the screen's bottom edge.
  Transform* bottom = UIChild("BottomAnchor", t, {0, kBottomEdgeY, -1})->GetTransform();
  // The y is relative to the anchor, so the button's height on screen is -360 +
  // sPosButtonOpenChest; a negative offset puts it below the edge.
  GameObject* next = UIChild("ButtonNext", bottom, {0, controller->sPosButtonOpenChest, 0});
  AddUISlicedSprite(next, kUICollection, "buttonYellow", kButtonWidth, kButtonHeight, 18);
  auto* caption = AddUILabel(UIChild("Label", next->GetTransform(), {0, 2, -0.1f}), 30, kButtonWidth - 24, 48);
  caption->SetText("ID_NEXT");
  Engine::UIItem* tap = AddTapArea(next, kButtonWidth, kButtonHeight);
  // The button sits under the same root as the controller, so the pointer bound here refers to
  // this banner's own controller.
  tap->OnClick.Add(Engine::Delegate<void()>::Bind(controller, &Controller::Click));
  controller->buttonNext = tap;
  // Must stay last: activation wakes the controller, and a part assigned after it would be missing
  // from the hidden pose.
  root->SetActive(true);
  return root;
}

void RegisterRealTimeResultsTemplate() {
  Engine::Templates::Register(Controller::TemplatePath, BuildRealTimeResultsPopup);
}

}  // namespace Quenthal

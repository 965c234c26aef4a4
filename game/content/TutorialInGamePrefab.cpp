/*
 * Builds the tutorial overlay shown during a fight as one object tree and registers its builder as
 * a template under the controller's path. The builder first sees to layer names and sprites, then
 * makes the root with its components, two cameras, the dimmer, the full-screen button, six caption
 * steps and the tap prompt. Small helpers make each arrow, label and camera, and the builder
 * stores the resulting pointers in the controller, the tweens and the holder, which therefore
 * share the same objects. The captions change layer last, once their tree is complete.
 */
#include "game/content/TutorialInGamePrefab.h"

#include <memory>
#include <string>

#include "balance/utils/VARNExtensions.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/VARNManagers.h"
#include "screens/tutorial/TutorialUIController.h"
#include "screens/tutorial/UITutorialBackButtonManager.h"
#include "screens/tutorial/UITutorialInGameController.h"
#include "screens/tutorial/UITutorialInGameTweens.h"

namespace Quenthal {
namespace {

using Orvandel::Localization::TextMeshOutline;

// On the 1280 x 720 UI view, relative to the overlay, which the tutorial
// places 50 behind the UI plane. The dimmer and the button come in front of
// the fight's HUD, which the UI camera draws too.
constexpr float kDimmerZ = -60;
// Lower z is nearer the viewer: with the overlay 50 behind the UI plane, the dimmer ends up 10 in
// front of it (50 - 60) and the button 20 in front (50 - 70), so the button also lies over the
// dimmer.
constexpr float kButtonZ = -70;
// Wide enough for any screen shape.
constexpr float kCoverWidth = 4000;
constexpr float kCoverHeight = 3000;
// Text sizes also set the label's height, at 1.4 times the pixels: 30 gives a box 42 high, 24
// gives 33.6.
constexpr int kCaptionPixels = 30;
constexpr int kSmallCaptionPixels = 24;
constexpr int kTapPixels = 34;
constexpr float kArrowSize = 56;
// The fight HUD's bars and where the first fight's fighters stand.
constexpr Engine::Vector3 kPlayerBarCaption{-275, 225, 0};
// The player's captions lie at negative x and the enemy's at positive x, nearly mirrored about the
// centre.
constexpr Engine::Vector3 kPlayerCaption{-268, -5, 0};
constexpr Engine::Vector3 kEnemyBarCaption{275, 225, 0};
constexpr Engine::Vector3 kEnemyCaption{267, -5, 0};
constexpr Engine::Vector3 kTapToContinueAt{0, 170, 0};

Engine::GameObject* Part(const char* name, Engine::Transform* parent, Engine::Vector3 at = {}) {
  return UIChild(name, parent, at);
}

// An arrow pointing at `degrees` (0 up, 90 left, 180 down).
Engine::Sprite* Arrow(const char* name, Engine::Transform* parent, Engine::Vector3 at, float degrees) {
  Engine::GameObject* object = Part(name, parent, at);
  // The sprite is turned by its object's own rotation, so the position in the parent is
  // unaffected. Angles run counterclockwise, which makes 270 right and 225 down and to the right.
  object->GetTransform()->SetLocalEulerZ(degrees);
  return AddUISprite(object, kTutorialOverlayCollection, "captionArrow", kArrowSize, kArrowSize);
}

TextMeshOutline* Label(const char* name, Engine::Transform* parent, Engine::Vector3 at, const char* key,
                       int pixels = kCaptionPixels) {
  TextMeshOutline* label = AddUILabel(Part(name, parent, at), pixels, 320, static_cast<float>(pixels) * 1.4f);
  // The text handed over is the ID_ key itself, not a finished sentence.
  label->SetText(key);
  return label;
}

// The four fighter and bar captions: an arrow up to the bar with the label
// under it, or a label with an arrow down to the fighter.
struct BarCaption {
  // Handles to one finished caption, returned together so that the builder can pass each to its
  // own tween field. The struct owns nothing; the objects belong to the tree under the step.
  Engine::GameObject* container;
  Engine::Sprite* arrow;
  TextMeshOutline* label;
};
// Offsets are from the container, so moving it moves arrow and label together. For the player's
// bar at y 225 the arrow sits at 250 and the label at 200.
BarCaption CaptionUnder(const char* name, Engine::Transform* step, Engine::Vector3 at, const char* key) {
  Engine::GameObject* container = Part(name, step, at);
  Engine::Sprite* arrow = Arrow("Arrow", container->GetTransform(), {0, 25, 0}, 0);
  return {container, arrow, Label("Label", container->GetTransform(), {0, -25, 0}, key)};
}
// The reverse layout: for the player at y -5 the label sits at 35 and the arrow at -20, turned to
// 180 to point down. The label is made first here, so it is the container's first child, while the
// other layout has the arrow first.
BarCaption CaptionAbove(const char* name, Engine::Transform* step, Engine::Vector3 at, const char* key) {
  Engine::GameObject* container = Part(name, step, at);
  TextMeshOutline* label = Label("Label", container->GetTransform(), {0, 40, 0}, key);
  return {container, Arrow("Arrow", container->GetTransform(), {0, -15, 0}, 180), label};
}

// The mask has a single bit set, so the camera draws one layer and nothing else; `layer` must be a
// valid bit index. Sharing the UI's half height keeps caption coordinates at the UI's scale.
Engine::Camera* OverlayCamera(const char* name, Engine::Transform* parent, int layer, float depth) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  auto* camera = object->AddComponent<Engine::Camera>();
  camera->SetCullingMask(1 << layer);
  camera->SetDepth(depth);
  camera->SetOrthographicSize(kUIHalfHeight);
  return camera;
}

Engine::GameObject* BuildOverlay() {
  // Must come before the layer change at the end of this function, which looks the layer up by
  // name.
  NameTutorialHighlightLayers();
  // The arrows below take their picture from this collection, so it has to exist before the first
  // caption is built.
  RegisterTutorialOverlaySprites();
  Engine::GameObject* root = Engine::GameObject::Create("UITutorialInGame");
  root->SetLayer(kUILayer);
  Engine::Transform* r = root->GetTransform();
  auto* controller = root->AddComponent<UITutorialInGameController>();
  auto* tweens = root->AddComponent<UITutorialInGameTweens>();
  auto* holder = root->AddComponent<TutorialUIController>();
  controller->tweens = tweens;
  root->AddComponent<UITutorialBackButtonManager>()->ingameTutorialController = controller;

  // The highlighted fighters and the captions have separate cameras on separate layers, each with
  // its own depth, so their drawing order is set apart from z.
  controller->cameraTutorialCharacters =
      OverlayCamera("CameraTutorialCharacters", r, kHighlightedCharactersLayer, kTutorialCharactersCameraDepth);
  controller->cameraTutorialUI = OverlayCamera("CameraTutorialUI", r, kHighlightedLayer, kTutorialUICameraDepth);
  holder->TutorialCameraCharacters = controller->cameraTutorialCharacters;
  holder->TutorialCamera = controller->cameraTutorialUI;

  Engine::GameObject* dimmer = Part("BackgroundOverlay", r, {0, 0, kDimmerZ});
  Engine::SlicedSprite* dim = AddUISlicedSprite(dimmer, kUICollection, "popupOverlay", kCoverWidth, kCoverHeight);
  // Black but fully transparent at first: the dimmer is present from the start and darkens nothing
  // until its alpha is raised.
  dim->SetColor(Engine::Color::black().WithAlpha(0));
  tweens->spriteBackgroundOverlay = dim;
  holder->Overlay = static_cast<Engine::Sprite*>(dim);

  Engine::GameObject* button = Part("ButtonNextStep", r, {0, 0, kButtonZ});
  AddTapArea(button, kCoverWidth, kCoverHeight);
  // Starts inactive because its tap area covers the whole screen and would otherwise lie over the
  // fight's controls.
  button->SetActive(false);
  controller->buttonNextStep = button;

  // Everything below is drawn by the overlay's UI camera.
  Engine::GameObject* captions = Part("Captions", r);

  // Each step is a container at the captions' origin, so positions given inside it read as overlay
  // coordinates. The tweens and the holder get the same object, so a change made through one is
  // seen by the other.
  Engine::Transform* step1 = Part("Step1", captions->GetTransform())->GetTransform();
  tweens->containerStep1 = step1->GetGameObject();
  holder->UI_ShowYou = step1->GetGameObject();
  BarCaption hp1 = CaptionUnder("YourHPBar", step1, kPlayerBarCaption, "ID_TUTORIALINGAME_YOUR_HEALTH");
  tweens->containerStep1YourHPBar = hp1.container;
  tweens->spriteStep1ArrowHPBar = hp1.arrow;
  tweens->labelStep1YourHPBar = hp1.label;
  BarCaption you = CaptionAbove("You", step1, kPlayerCaption, "ID_TUTORIALINGAME_YOU");
  tweens->containerStep1You = you.container;
  tweens->spriteStep1ArrowYou = you.arrow;
  tweens->labelStep1You = you.label;

  Engine::Transform* step2 = Part("Step2", captions->GetTransform())->GetTransform();
  tweens->containerStep2 = step2->GetGameObject();
  holder->UI_ShowEnemy = step2->GetGameObject();
  BarCaption hp2 = CaptionUnder("EnemyHPBar", step2, kEnemyBarCaption, "ID_TUTORIALINGAME_ENEMY_HEALTH");
  tweens->containerStep2EnemyHPBar = hp2.container;
  tweens->spriteStep2ArrowHPBar = hp2.arrow;
  tweens->labelStep2EnemyHPBar = hp2.label;
  BarCaption enemy = CaptionAbove("Enemy", step2, kEnemyCaption, "ID_TUTORIALINGAME_ENEMY");
  tweens->containerStep2Enemy = enemy.container;
  tweens->spriteStep2ArrowEnemy = enemy.arrow;
  tweens->labelStep2Enemy = enemy.label;

  // The control captions are placed beside the fight's buttons when shown.
  Engine::Transform* step3 = Part("Step3", captions->GetTransform())->GetTransform();
  tweens->containerStep3 = step3->GetGameObject();
  holder->UI_ShowInput_Movement = step3->GetGameObject();
  Engine::Transform* move = Part("MoveControls", step3)->GetTransform();
  tweens->containerStep3MoveControls = move->GetGameObject();
  tweens->labelStep3Move = Label("LabelMove", move, {0, 40, 0}, "ID_TUTORIALINGAME_MOVE");
  tweens->labelStep3Block = Label("LabelBlock", move, {0, 8, 0}, "ID_TUTORIALINGAME_BLOCK", kSmallCaptionPixels);
  // Both arrows point down, at 180; left and right tell only which side of the captions they stand
  // on, at x -75 and 75.
  tweens->spriteStep3ArrowLeft = Arrow("ArrowLeft", move, {-75, -40, 0}, 180);
  tweens->spriteStep3ArrowRight = Arrow("ArrowRight", move, {75, -40, 0}, 180);
  holder->UI_ShowInputLeftObjects = {move->GetGameObject()};

  Engine::Transform* step4 = Part("Step4", captions->GetTransform())->GetTransform();
  tweens->containerStep4 = step4->GetGameObject();
  holder->UI_ShowInput_Jump = step4->GetGameObject();
  Engine::Transform* jump = Part("JumpControls", step4)->GetTransform();
  tweens->containerStep4JumpControls = jump->GetGameObject();
  tweens->labelStep4Jump = Label("Label", jump, {-10, 22, 0}, "ID_TUTORIALINGAME_JUMP");
  // 225 is halfway between down (180) and right (270), so the arrow points diagonally away from
  // the label at its upper left.
  tweens->spriteStep4Arrow = Arrow("Arrow", jump, {42, -22, 0}, 225);

  Engine::Transform* step5 = Part("Step5", captions->GetTransform())->GetTransform();
  tweens->containerStep5 = step5->GetGameObject();
  holder->UI_ShowInput_Attack = step5->GetGameObject();
  Engine::Transform* attack = Part("AttackControls", step5)->GetTransform();
  tweens->containerStep5AttackControls = attack->GetGameObject();
  tweens->labelStep5Attack = Label("Label", attack, {-10, 22, 0}, "ID_TUTORIALINGAME_ATTACK");
  tweens->spriteStep5Arrow = Arrow("Arrow", attack, {46, -22, 0}, 225);

  Engine::Transform* step6 = Part("Step6", captions->GetTransform())->GetTransform();
  tweens->containerStep6 = step6->GetGameObject();
  holder->UI_ShowInput_Skills = step6->GetGameObject();
  Engine::Transform* skill1 = Part("Skill1", step6)->GetTransform();
  tweens->containerStep6Skill1 = skill1->GetGameObject();
  tweens->labelStep6Skill1 = Label("Label", skill1, {-20, 22, 0}, "ID_TUTORIALINGAME_SKILL1");
  tweens->spriteStep6ArrowSkill1 = Arrow("Arrow", skill1, {44, -24, 0}, 225);
  Engine::Transform* skill2 = Part("Skill2", step6)->GetTransform();
  tweens->containerStep6Skill2 = skill2->GetGameObject();
  tweens->labelStep6Skill2 = Label("Label", skill2, {-40, 10, 0}, "ID_TUTORIALINGAME_SKILL2");
  // 15 degrees further round than the other diagonal arrows, so this one points more to the right
  // than down.
  tweens->spriteStep6ArrowSkill2 = Arrow("Arrow", skill2, {50, -20, 0}, 240);
  // Gathers the groups from three different steps: jump from the fourth, attack from the fifth and
  // both skills from the sixth. The movement group is in the left list instead.
  holder->UI_ShowInputRightObjects = {jump->GetGameObject(), attack->GetGameObject(), skill1->GetGameObject(),
                                      skill2->GetGameObject()};

  Engine::GameObject* tap = Part("TapToContinue", captions->GetTransform(), kTapToContinueAt);
  // The label starts at its hidden height inside a container that stays put, so it can be moved
  // without touching the prompt's own position.
  Engine::GameObject* tapLabel =
      Part("Label", tap->GetTransform(), {0, UITutorialInGameTweens::TapToContinueHiddenY, 0});
  TextMeshOutline* tapText = AddUILabel(tapLabel, kTapPixels, 600, kTapPixels * 1.4f);
  tapText->SetText("ID_TAP_TO_CONTINUE");
  tap->SetActive(false);
  tweens->containerTapToContinue = tap;
  // This field takes the label's object, not its text component, unlike the step labels above.
  tweens->labelTapToContinue = tapLabel;
  holder->UI_TapToContinue = tap;

  // Runs after all captions exist, since a child added later would miss the change and the UI
  // overlay camera draws only that layer. The dimmer and button hang from the root, outside this
  // subtree, and are not touched.
  VARNExtensions::ChangeLayersRecursively(captions->GetTransform(), UITutorialInGameController::HighlightedLayer);
  return root;
}

}  // namespace

// Names a layer only while its name is empty, so repeated calls are harmless and a name set
// earlier is kept.
void NameTutorialHighlightLayers() {
  if (Engine::LayerMask::LayerToName(kHighlightedCharactersLayer).empty())
    Engine::LayerMask::SetLayerName(kHighlightedCharactersLayer,
                                    UITutorialInGameController::HighlightedCharactersLayer);
  if (Engine::LayerMask::LayerToName(kHighlightedLayer).empty())
    Engine::LayerMask::SetLayerName(kHighlightedLayer, UITutorialInGameController::HighlightedLayer);
}

void RegisterTutorialOverlaySprites() {
  // Returns early when the collection is already registered, so building the overlay again does
  // not register a second one.
  if (Engine::SpriteCollection::Get(kTutorialOverlayCollection)) return;
  Engine::SpriteCollection::Register(std::make_shared<Engine::SpriteCollection>(
      kTutorialOverlayCollection,
      std::vector<Engine::SpriteDefinition>{Engine::SpriteDefinition::Centered("captionArrow", 64, 64),
                                            Engine::SpriteDefinition::Centered("buttonGlow", 128, 128)}));
}

void RegisterTutorialInGameTemplate() {
  // Hands over the builder function rather than a finished tree.
  Engine::Templates::Register(UITutorialInGameController::TemplatePath, BuildOverlay);
}

}  // namespace Quenthal

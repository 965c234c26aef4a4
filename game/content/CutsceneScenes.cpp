#include "game/content/CutsceneScenes.h"

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "app/scenes/CutSceneElementLocaleController.h"
#include "app/scenes/CutSceneManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"

namespace Quenthal {
namespace {

using Orvandel::Localization::TextMeshOutline;

constexpr const char* kCollection = "Cutscenes";
// The camera shows 10 world units from bottom to top; the pictures and texts
// are laid out in pixels of a 720-high screen under a canvas scaled to match.
constexpr float kCameraHalfHeight = 5;
constexpr float kPixel = 2 * kCameraHalfHeight / 720;
// The backdrop reaches past the screen by more than the strongest shake (6).
constexpr float kBackdropWidth = 2400, kBackdropHeight = 1650;
// The skip button waits below the screen's lower right until it slides up
// to local y -3 (world units).
constexpr float kSkipX = 6.9f, kSkipAnchorY = -1.1f, kSkipHiddenY = -5;
constexpr float kButtonWidth = 220, kButtonHeight = 80;

struct Marker {
  float time;
  const char* operation;
};

// What each cutscene shows and when its timeline calls the manager.
struct CutsceneLayout {
  const char* scene;
  const char* pictures;  // the sprite names' middle: "cutscene<pictures>Backdrop"
  const char* keys;      // the text keys' middle: "ID_CUTSCENE_<keys>_TEXT_1"
  bool first;
  bool continueButton;
  float length;
  std::initializer_list<Marker> markers;
};

// The intro opens with three hits on the gate (the third one silent) and
// leads on at its end; the later ones darken at their end and wait.
const CutsceneLayout kCutscenes[] = {
    {"Cutscene_Intro", "Intro", "INTRO", true, false, 7.0f,
     {{0.4f, "shake"}, {1.0f, "shake"}, {1.6f, "shake"}, {2.2f, "showText1"}, {3.6f, "showText2"},
      {5.6f, "wooshSFX"}, {7.0f, "navigateFromCutScenes"}}},
    {"Cutscene_2", "2", "2", false, false, 5.5f,
     {{0.5f, "wooshSFX"}, {1.0f, "showText1"}, {2.4f, "shake"}, {3.0f, "showText2"}, {4.6f, "showOverlay"},
      {5.5f, "navigateFromCutScenes"}}},
    {"Cutscene_3", "3", "3", false, false, 5.5f,
     {{0.6f, "showText1"}, {1.6f, "shake"}, {2.2f, "shake"}, {3.0f, "showText2"}, {4.6f, "showOverlay"},
      {5.5f, "navigateFromCutScenes"}}},
    {"Cutscene_4", "4", "4", false, false, 5.5f,
     {{0.5f, "wooshSFX"}, {1.0f, "showText1"}, {2.2f, "shakeOnly"}, {3.0f, "showText2"}, {4.6f, "showOverlay"},
      {5.5f, "navigateFromCutScenes"}}},
    {"Cutscene_5", "5", "5", false, false, 5.5f,
     {{0.8f, "showText1"}, {2.0f, "shake"}, {3.0f, "showText2"}, {4.6f, "showOverlay"},
      {5.5f, "navigateFromCutScenes"}}},
    {"Cutscene_6", "6", "6", false, false, 5.5f,
     {{0.5f, "wooshSFX"}, {1.0f, "showText1"}, {3.0f, "showText2"}, {4.6f, "showOverlay"},
      {5.5f, "navigateFromCutScenes"}}},
    {"Cutscene_7", "7", "7", false, false, 5.5f,
     {{0.6f, "showText1"}, {1.4f, "shakeOnly"}, {2.6f, "shake"}, {3.0f, "showText2"}, {4.6f, "showOverlay"},
      {5.5f, "navigateFromCutScenes"}}},
    {"Cutscene_8", "8", "8", false, true, 5.5f,
     {{0.5f, "wooshSFX"}, {1.0f, "showText1"}, {3.0f, "showText2"}, {4.6f, "showOverlay"},
      {5.5f, "navigateFromCutScenes"}}},
};

Engine::GameObject* Child(const char* name, Engine::Transform* parent, Engine::Vector3 position) {
  Engine::GameObject* object = UIChild(name, parent, position);
  object->SetLayer(kCutsceneLayer);
  return object;
}

TextMeshOutline* Label(const char* name, Engine::Transform* parent, Engine::Vector3 position, int pixels,
                       float width, float height, const std::string& key) {
  TextMeshOutline* label = AddUILabel(Child(name, parent, position), pixels, width, height, true);
  label->SetText(key);
  return label;
}

// A button of the UI collection, its picture and label in pixels under a
// holder scaled down to world units.
Engine::UIItem* Button(const char* name, Engine::Transform* parent, Engine::Vector3 position, const char* sprite,
                       const char* key) {
  Engine::GameObject* object = Child(name, parent, position);
  Engine::Sprite* picture = AddUISprite(object, kUICollection, sprite, kButtonWidth, kButtonHeight);
  auto* area = object->AddComponent<Engine::UIHitArea>();
  area->FitTo(picture->CurrentSprite() ? picture->LocalBounds()
                                       : Engine::Rect{-kButtonWidth / 2, -kButtonHeight / 2, kButtonWidth,
                                                      kButtonHeight});
  auto* item = object->AddComponent<Engine::UIItem>();
  Label("Label", object->GetTransform(), {0, 0, -0.5f}, 30, kButtonWidth - 30, kButtonHeight - 20, key);
  return item;
}

void OnClick(Engine::UIItem* item, CutSceneManager* manager, void (CutSceneManager::*operation)()) {
  item->OnClick.Add(Engine::Delegate<void()>([manager = Engine::Handle<CutSceneManager>(manager), operation] {
    if (CutSceneManager* m = manager.Get()) (m->*operation)();
  }));
}

// The timeline's markers call the manager's operations by name.
void RegisterOperations(Engine::GameObject& object, CutSceneManager* manager) {
  using Operation = void (CutSceneManager::*)();
  const std::pair<const char*, Operation> operations[] = {
      {"skip", &CutSceneManager::skip},
      {"navigateFromCutScenes", &CutSceneManager::navigateFromCutScenes},
      {"exitCutscene", &CutSceneManager::exitCutscene},
      {"fbClick", &CutSceneManager::fbClick},
      {"showText1", &CutSceneManager::showText1},
      {"showText2", &CutSceneManager::showText2},
      {"showOverlay", &CutSceneManager::showOverlay},
      {"shake", static_cast<Operation>(&CutSceneManager::shake)},
      {"shakeOnly", &CutSceneManager::shakeOnly},
      {"wooshSFX", &CutSceneManager::wooshSFX},
  };
  auto& receiver = Engine::AnimationEventReceiver::On(object);
  for (const auto& [name, operation] : operations)
    receiver.Register(name, Engine::AnimationEventReceiver::Handler(
                                [manager = Engine::Handle<CutSceneManager>(manager), operation](const auto&) {
                                  if (CutSceneManager* m = manager.Get()) (m->*operation)();
                                }));
}

void Build(const CutsceneLayout& cutscene) {
  const std::string pictures = cutscene.pictures;
  const std::string keys = std::string("ID_CUTSCENE_") + cutscene.keys;

  Engine::GameObject* root = Engine::GameObject::Create(cutscene.scene);
  root->SetLayer(kCutsceneLayer);

  Engine::GameObject* cameraObject = Child("CutsceneCamera", root->GetTransform(), {0, 0, -10});
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->SetOrthographicSize(kCameraHalfHeight);
  camera->SetCullingMask(1 << kCutsceneLayer);

  Engine::GameObject* canvas = Child("Canvas", root->GetTransform(), {0, 0, 0});
  canvas->GetTransform()->SetLocalScale({kPixel, kPixel, 1});
  Engine::Transform* c = canvas->GetTransform();

  AddUISprite(Child("Backdrop", c, {0, 0, 10}), kCollection, "cutscene" + pictures + "Backdrop", kBackdropWidth,
              kBackdropHeight);

  // The speech bubble: English artwork or the localized text on it.
  // With end buttons, the bubble makes room for them above the prompt.
  Engine::GameObject* bubbleObject = Child("Bubble", c, {150, cutscene.continueButton ? -90.0f : -170.0f, 6});
  bubbleObject->GetTransform()->SetLocalScale({0.8f, 0.8f, 1});
  Engine::Sprite* bubble = AddUISprite(bubbleObject, kCollection, "cutsceneBubble");
  Engine::Sprite* english =
      AddUISprite(Child("English", bubbleObject->GetTransform(), {0, 14, -0.5f}), kCollection,
                  "cutscene" + pictures + "English");
  TextMeshOutline* others =
      Label("Text", bubbleObject->GetTransform(), {0, 14, -0.5f}, 38, 860, 170, keys + "_BUBBLE");
  others->SetColor(Engine::Color::FromBytes(42, 30, 83, 255));
  others->SetOutlineColor(Engine::Color::FromBytes(255, 255, 255, 0));
  auto* locale = bubbleObject->AddComponent<CutSceneElementLocaleController>();
  locale->bubble = bubble;
  locale->EnglishGraphics = {english};
  locale->OthersText = {others->GetGameObject()->GetComponent<Engine::MeshRenderer>()};
  locale->otherBubbleColor = Engine::Color::FromBytes(255, 243, 212, 255);

  Engine::GameObject* overlayObject = Child("Overlay", c, {0, 0, 4});
  Engine::Sprite* overlay = AddUISprite(overlayObject, kCollection, "cutsceneOverlay", kBackdropWidth,
                                        kBackdropHeight);
  overlay->SetColor(Engine::Color::black().WithAlpha(0));
  overlayObject->SetActive(false);

  TextMeshOutline* text1 = Label("Text1", c, {0, 250, 2}, 44, 1100, 70, keys + "_TEXT_1");
  TextMeshOutline* text2 = Label("Text2", c, {0, 170, 2}, 36, 1100, 60, keys + "_TEXT_2");
  text1->SetAlpha(0);
  text2->SetAlpha(0);
  TextMeshOutline* prompt = Label("TapToContinue", c, {0, -320, 1}, 32, 700, 50, "ID_TAP_TO_CONTINUE");

  Engine::GameObject* managerObject = Child("CutSceneManager", root->GetTransform(), {0, 0, 0});
  auto* manager = managerObject->AddComponent<CutSceneManager>();
  manager->SceneCamera = cameraObject;
  manager->IsFirstCutScene = cutscene.first;
  manager->SceneToLoad = cutscene.first ? "CharacterCreationScene" : "Main_Scene";
  manager->Overlay = overlay;
  manager->Text1 = text1;
  manager->Text2 = text2;
  manager->TapToContinue = prompt;

  // The skip button, in world units so it slides by the manager's distance.
  Engine::GameObject* skipAnchor = Child("SkipAnchor", root->GetTransform(), {kSkipX, kSkipAnchorY, 0});
  Engine::GameObject* skip = Child("Skip", skipAnchor->GetTransform(), {0, kSkipHiddenY, 0});
  Engine::GameObject* skipButtonHolder = Child("Holder", skip->GetTransform(), {0, 0, 0});
  skipButtonHolder->GetTransform()->SetLocalScale({kPixel, kPixel, 1});
  OnClick(Button("SkipButton", skipButtonHolder->GetTransform(), {0, 0, 0}, "buttonBlue", "ID_SKIP"), manager,
          &CutSceneManager::skip);
  manager->SkipObject = skip;

  if (cutscene.continueButton) {
    // Shown at the end: the continue button, with the community link beside it.
    Engine::GameObject* buttons = Child("ContinueButtons", c, {0, -235, 0});
    OnClick(Button("CommunityButton", buttons->GetTransform(), {-150, 0, 0}, "buttonBlue", "ID_JOIN_OUR_COMMUNITY"),
            manager, &CutSceneManager::fbClick);
    OnClick(Button("ContinueButton", buttons->GetTransform(), {150, 0, 0}, "buttonYellow", "ID_CONTINUE"), manager,
            &CutSceneManager::exitCutscene);
    manager->alternativeContinueButton = buttons;
  }

  auto timeline = Engine::TimelineAsset::Create(cutscene.scene, cutscene.length);
  for (const Marker& marker : cutscene.markers) timeline->AddMarker(marker.time, marker.operation);
  RegisterOperations(*managerObject, manager);
  auto* director = managerObject->AddComponent<Engine::PlayableDirector>();
  director->SetAsset(timeline);
  director->SetPlayOnAwake(true);
}

}  // namespace

void BuildCutscene(const std::string& sceneName) {
  for (const CutsceneLayout& cutscene : kCutscenes)
    if (sceneName == cutscene.scene) return Build(cutscene);
}

void RegisterCutsceneScenes() {
  for (const char* name : kCutsceneScenes)
    Engine::SceneRegistry::Register(name, [scene = std::string(name)](Engine::Scene&) { BuildCutscene(scene); });
}

}  // namespace Quenthal

#include "game/content/CutsceneScenes.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/scenes/CutSceneElementLocaleController.h"
#include "app/scenes/CutSceneManager.h"
#include "app/widgets/RadialSprite.h"
#include "app/widgets/text/TextMeshWriter.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/hub/AutoPlayVO.h"
#include "screens/hub/CutSceneCameraScaler.h"
#include "screens/hub/OnDirectorFinished.h"

namespace Quenthal {
namespace {

using Orvandel::Localization::TextMeshOutline;

constexpr const char* kCollection = "Cutscenes";
// The camera counts pixels of a 720-high screen; its scaler then fits a
// 925-wide view (a 16:9 screen sees 925 x 520 of it, so the content keeps
// inside that).
constexpr float kCameraHalfHeight = 360;
// The backdrop reaches past the widest view by more than the strongest shake.
constexpr float kBackdropWidth = 2400, kBackdropHeight = 1650;
constexpr float kButtonWidth = 220, kButtonHeight = 80;
// The round skip button in the lower right corner; its ring is the ring
// picture's own size around it.
constexpr float kSkipX = 395, kSkipY = -195, kSkipFace = 84;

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

// A button of the UI collection with its label.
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

// The timeline's markers call the manager's operations by name; the two
// captions are enabled as they are shown, which starts their voice lines.
void RegisterOperations(Engine::GameObject& object, CutSceneManager* manager, Engine::GameObject* text1,
                        Engine::GameObject* text2) {
  using Operation = void (CutSceneManager::*)();
  struct Entry {
    const char* name;
    Operation operation;
    Engine::GameObject* panel;
  };
  const Entry operations[] = {
      {"skip", &CutSceneManager::skip, nullptr},
      {"navigateFromCutScenes", &CutSceneManager::navigateFromCutScenes, nullptr},
      {"exitCutscene", &CutSceneManager::exitCutscene, nullptr},
      {"fbClick", &CutSceneManager::fbClick, nullptr},
      {"showText1", &CutSceneManager::showText1, text1},
      {"showText2", &CutSceneManager::showText2, text2},
      {"showOverlay", &CutSceneManager::showOverlay, nullptr},
      {"shake", static_cast<Operation>(&CutSceneManager::shake), nullptr},
      {"shakeOnly", &CutSceneManager::shakeOnly, nullptr},
      {"wooshSFX", &CutSceneManager::wooshSFX, nullptr},
  };
  auto& receiver = Engine::AnimationEventReceiver::On(object);
  for (const Entry& entry : operations)
    receiver.Register(entry.name, Engine::AnimationEventReceiver::Handler(
                                      [manager = Engine::Handle<CutSceneManager>(manager), operation = entry.operation,
                                       panel = Engine::Handle<Engine::GameObject>(entry.panel)](const auto&) {
                                        if (Engine::GameObject* p = panel.Get()) p->SetActive(true);
                                        if (CutSceneManager* m = manager.Get()) (m->*operation)();
                                      }));
}

// A caption that types its line out and speaks it when enabled; hidden
// until its marker.
TextMeshOutline* Caption(const char* name, Engine::Transform* parent, Engine::Vector3 position, int pixels,
                         float width, float height, const std::string& key) {
  TextMeshOutline* label = Label(name, parent, position, pixels, width, height, key);
  label->SetAlpha(0);
  // The outline keeps the writer's hiding tag, or the unwritten rest would show in it.
  label->outlinesSupportRichText = true;
  Engine::GameObject* object = label->GetGameObject();
  auto* writer = object->AddComponent<TextMeshWriter>();
  writer->textMesh = label;
  writer->localeKeyOnEnable = key;
  object->AddComponent<AutoPlayVO>()->textComponent = writer;
  object->SetActive(false);
  return label;
}

RadialSprite* Ring(const char* name, Engine::Transform* parent, float z, Engine::Color color) {
  auto* ring = Child(name, parent, {0, 0, z})->AddComponent<RadialSprite>();
  if (auto atlas = Engine::SpriteCollection::Get(kCollection)) ring->SetSprite(atlas, "cutsceneSkipRing");
  ring->SetColor(color);
  return ring;
}

// The skip button: its face and label scale in as one; holding it fills the
// ring (shown at the first press), letting go empties it, a click skips.
void BuildSkipButton(Engine::Transform* parent, OnDirectorFinished* director) {
  Engine::GameObject* button = Child("SkipButton", parent, {kSkipX, kSkipY, 0});
  auto* item = button->AddComponent<Engine::UIItem>();
  Engine::GameObject* target = Child("TweenTarget", button->GetTransform(), {0, 0, 0});
  AddUISprite(Child("Face", target->GetTransform(), {0, 0, 0}), kCollection, "cutsceneSkipButton", kSkipFace,
              kSkipFace);
  Label("Label", target->GetTransform(), {0, 0, -0.5f}, 24, kSkipFace - 8, 40, "ID_SKIP");
  RadialSprite* track = Ring("RingBackground", target->GetTransform(), -1, Engine::Color::black().WithAlpha(0.45f));
  RadialSprite* progress = Ring("Ring", target->GetTransform(), -1.5f, Engine::Color::FromBytes(255, 208, 64, 255));
  progress->SetVisibleAmount(0);
  // Fills clockwise from 12 o'clock, as a clock hand runs.
  progress->SetRotationDirection(RadialSprite::Direction::CounterClockwise);

  director->buttonSkipCutscene = item;
  director->buttonSkipTweenTarget = target->GetTransform();
  director->spriteRadialSkipProgressBackground = track;
  director->spriteRadialSkipProgress = progress;

  const Engine::Handle<OnDirectorFinished> self(director);
  item->OnDown.Add(Engine::Delegate<void()>([self, track = Engine::Handle<RadialSprite>(track),
                                             progress = Engine::Handle<RadialSprite>(progress)] {
    for (RadialSprite* ring : {track.Get(), progress.Get()})
      if (ring) ring->GetGameObject()->SetActive(true);
    if (OnDirectorFinished* d = self.Get()) d->OnDownSkip();
  }));
  item->OnRelease.Add(Engine::Delegate<void()>([self] {
    if (OnDirectorFinished* d = self.Get()) d->OnReleaseSkip();
  }));
}

// Fits the camera to the screen's width: the anchors stand on its edges.
void AddCameraScaler(Engine::GameObject* cameraObject) {
  const float halfWidth =
      kCameraHalfHeight * static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
  auto* scaler = cameraObject->AddComponent<CutSceneCameraScaler>();
  scaler->LeftAnchor = Child("LeftAnchor", cameraObject->GetTransform(), {-halfWidth, 0, 0});
  scaler->RightAnchor = Child("RightAnchor", cameraObject->GetTransform(), {halfWidth, 0, 0});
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
  AddCameraScaler(cameraObject);

  Engine::GameObject* canvas = Child("Canvas", root->GetTransform(), {0, 0, 0});
  Engine::Transform* c = canvas->GetTransform();

  AddUISprite(Child("Backdrop", c, {0, 0, 10}), kCollection, "cutscene" + pictures + "Backdrop", kBackdropWidth,
              kBackdropHeight);

  // The speech bubble: English artwork or the localized text on it.
  // With end buttons, the bubble makes room for them above the prompt.
  Engine::GameObject* bubbleObject = Child("Bubble", c, {-40, cutscene.continueButton ? -55.0f : -120.0f, 6});
  bubbleObject->GetTransform()->SetLocalScale({0.7f, 0.7f, 1});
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

  TextMeshOutline* text1 = Caption("Text1", c, {0, 205, 2}, 40, 880, 64, keys + "_TEXT_1");
  TextMeshOutline* text2 = Caption("Text2", c, {0, 140, 2}, 32, 880, 54, keys + "_TEXT_2");
  TextMeshOutline* prompt = Label("TapToContinue", c, {0, -245, 1}, 28, 600, 40, "ID_TAP_TO_CONTINUE");

  Engine::GameObject* managerObject = Child("CutSceneManager", root->GetTransform(), {0, 0, 0});
  // The director starts first, so the manager's cutscene music is the one
  // that plays over the menu music the director asks for.
  auto* director = managerObject->AddComponent<OnDirectorFinished>();
  auto* manager = managerObject->AddComponent<CutSceneManager>();
  manager->SceneCamera = cameraObject;
  manager->IsFirstCutScene = cutscene.first;
  // A replay from the theatre goes back to it; the story's own showing leads on.
  const bool replay = CutSceneManager::TakeTheaterReplay();
  manager->SceneToLoad = cutscene.first && !replay ? "CharacterCreationScene" : "Main_Scene";
  manager->returnToTheater = replay;
  // Skipping the intro leads on to the hero's creation as its end does.
  director->SceneToLoad = manager->SceneToLoad;
  director->returnToTheater = replay;
  manager->Overlay = overlay;
  manager->Text1 = text1;
  manager->Text2 = text2;
  manager->TapToContinue = prompt;

  // One skip control: the director's button. The manager has no skip
  // object of its own, so it slides nothing in and hides nothing.
  BuildSkipButton(root->GetTransform(), director);

  if (cutscene.continueButton) {
    // Shown at the end: the continue button, with the community link beside it.
    Engine::GameObject* buttons = Child("ContinueButtons", c, {0, -190, 0});
    OnClick(Button("CommunityButton", buttons->GetTransform(), {-130, 0, 0}, "buttonBlue", "ID_JOIN_OUR_COMMUNITY"),
            manager, &CutSceneManager::fbClick);
    OnClick(Button("ContinueButton", buttons->GetTransform(), {130, 0, 0}, "buttonYellow", "ID_CONTINUE"), manager,
            &CutSceneManager::exitCutscene);
    manager->alternativeContinueButton = buttons;
  }

  auto timeline = Engine::TimelineAsset::Create(cutscene.scene, cutscene.length);
  for (const Marker& marker : cutscene.markers) timeline->AddMarker(marker.time, marker.operation);
  RegisterOperations(*managerObject, manager, text1->GetGameObject(), text2->GetGameObject());
  auto* playable = managerObject->AddComponent<Engine::PlayableDirector>();
  playable->SetAsset(timeline);
  // Started by the director component, after its wait.
  playable->SetPlayOnAwake(false);
  director->playableDirector = playable;
}

}  // namespace

void BuildCutscene(const std::string& sceneName) {
  for (const CutsceneLayout& cutscene : kCutscenes)
    if (sceneName == cutscene.scene) return Build(cutscene);
}

std::optional<std::string> BuiltInCutsceneBundleScene(const std::string& bundleID) {
  // The intro and the second cutscene are no bundle's: they load by name.
  for (int number = 3; number <= 8; ++number)
    if (bundleID == "cutscene_" + std::to_string(number))
      return "Assets/Scenes/Cutscene_" + std::to_string(number) + ".scene";
  return std::nullopt;
}

void RegisterCutsceneScenes() {
  for (const char* name : kCutsceneScenes)
    Engine::SceneRegistry::Register(name, [scene = std::string(name)](Engine::Scene&) { BuildCutscene(scene); });
}

}  // namespace Quenthal

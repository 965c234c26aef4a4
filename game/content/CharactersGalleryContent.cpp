/*
 * Builds the characters gallery, a test scene where heroes stand in a row and every action can be
 * tried from a button. BuildCharactersGallery makes the fight manager, the effects factory and the
 * gallery controller, then BuildStage sets up cameras, floor and the heroes' row, and BuildPanel
 * adds the read-outs, the scroll area and the buttons. Both builders share their results through
 * the gallery's public fields. The hero template is registered separately and must be known before
 * the gallery asks for its first hero.
 */
#include "game/content/CharactersGalleryContent.h"

#include <string>
#include <utility>

#include "app/scenes/TransitionType.h"
#include "app/scenes/VARNScenesManager.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/PlayerController.h"
#include "combat/rig/FightPhysics.h"
#include "combat/rig/SkeletonController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/GameScenes.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/SceneTransitions.h"
#include "game/content/TutorialInGamePrefab.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/VARNManagers.h"
#include "tools/debug/CharactersGalleryManager.h"

namespace Quenthal {
namespace {

using Gallery = CharactersGalleryManager;
using Label = Orvandel::Localization::TextMeshOutline;

// The gallery's view is the fight's (370 units half high) with the floor
// lower on the screen, so the three rows of buttons under it leave the
// heroes' feet in sight.
constexpr float kViewHalfHeight = 370;
// With the half height of 370 the camera sees from y -310 to 430.
constexpr float kViewCentreY = 60;
constexpr float kCameraZ = -100;
constexpr float kFloorTopY = GameManager::ArenaGroundTopY;
// The first hero stands left of the middle; the row scrolls to the left.
constexpr float kFirstHeroX = -420;
// The UI stands behind the popups (0 down to -275), as the hub does.
constexpr float kUIDepth = 200;

// The steps leave a gap of 8 units between buttons both ways: 126 - 118 across and 54 - 46 down.
constexpr float kButtonWidth = 118;
constexpr float kButtonHeight = 46;
constexpr float kButtonStep = 126;
constexpr int kButtonsPerRow = 10;
constexpr float kFirstRowY = -220;
constexpr float kRowStep = 54;

// The handlers in the panel's order: actions, then the selectors.
struct Handler {
  // Used twice: as the button object's name, and in BuildPanel to pick out the one button with a
  // yellow face.
  const char* name;
  const char* caption;
  // The handlers all take nothing and return nothing, which lets one pointer type hold any of
  // them.
  void (Gallery::*call)();
};
// A handler's place in this table is its place on the panel, filled row by row, so an entry
// inserted in the middle moves all the later buttons along by one.
constexpr Handler kHandlers[] = {
    {"idle", "Idle", &Gallery::idle},
    {"run", "Run", &Gallery::run},
    {"block", "Block", &Gallery::block},
    {"jump", "Jump", &Gallery::jump},
    {"attack_01", "Attack 1", &Gallery::attack_01},
    {"attack_02", "Attack 2", &Gallery::attack_02},
    {"attack_03", "Attack 3", &Gallery::attack_03},
    {"flip", "Flip", &Gallery::flip},
    {"blacker", "Black", &Gallery::blacker},
    {"particles", "Particles", &Gallery::particles},
    {"SetAnger", "Anger", &Gallery::SetAnger},
    {"SetHurt", "Hurt", &Gallery::SetHurt},
    {"SetRage", "Rage", &Gallery::SetRage},
    {"StartSpeaking", "Speak", &Gallery::StartSpeaking},
    {"StopSpeaking", "Silence", &Gallery::StopSpeaking},
    {"Freeze", "Freeze", &Gallery::Freeze},
    {"Stun", "Stun", &Gallery::Stun},
    {"PlayEffect", "Effect", &Gallery::PlayEffect},
    {"Bleeding", "Bleeding", &Gallery::Bleeding},
    {"ScreenButton", "Screenshot", &Gallery::ScreenButton},
    {"SetAnimation", "Play anim", &Gallery::SetAnimation},
    {"SelectAnimation", "Next anim", &Gallery::SelectAnimation},
    {"SetSkill", "Use skill", &Gallery::SetSkill},
    {"SelectSkill", "Next skill", &Gallery::SelectSkill},
    {"SelectRace", "Race", &Gallery::SelectRace},
    {"SelectClass", "Class", &Gallery::SelectClass},
    {"SelectOutfits", "Outfit", &Gallery::SelectOutfits},
    {"ShowTest", "Rebuild", &Gallery::ShowTest},
    {"UI", "Hide UI", &Gallery::UI},
};
// Adding or removing a handler means changing this number too. Three rows hold 30 buttons; a 31st
// would open a fourth row at y -382.
static_assert(std::size(kHandlers) == 29, "the gallery's panel has a button per handler");

// The face lies just behind the button's own plane and the caption just in front. The caption is
// shown as written, not looked up as a text ID, and the caller attaches the action to the item
// returned.
Engine::UIItem* Button(const char* name, Engine::Transform* parent, Engine::Vector3 at, const char* caption,
                       const char* sprite = "buttonSlicedBigBlue") {
  Engine::GameObject* button = UIChild(name, parent, at);
  AddUISlicedSprite(UIChild("Background", button->GetTransform(), {0, 0, 0.1f}), kUICollection, sprite,
                    kButtonWidth, kButtonHeight, 16);
  LabelAt("Label", button->GetTransform(), {0, 0, -0.1f}, 20, kButtonWidth - 14, kButtonHeight - 12)
      ->SetTextDirectly(caption);
  return AddTapArea(button, kButtonWidth, kButtonHeight);
}

// A read-out: its caption above, the value the gallery writes under it.
Engine::Handle<Label> ReadOut(const char* name, const char* caption, Engine::Transform* parent, float x) {
  // The joined name is a temporary that lives until the end of this statement, long enough for the
  // call but not to be kept as a pointer.
  Label* title = LabelAt((std::string(name) + "Caption").c_str(), parent, {x, 330, 0}, 18, 220, 24);
  title->SetTextDirectly(caption);
  title->SetColor(Engine::Color::FromBytes(255, 214, 120, 255));
  Label* value = LabelAt(name, parent, {x, 302, 0}, 24, 240, 30);
  value->SetColor(Engine::Color::FromBytes(255, 243, 212, 255));
  value->SetOutlineColor(Engine::Color::FromBytes(40, 20, 30, 255));
  // Only the value label is given back; the caption never changes after this.
  return value;
}

// The world side: cameras, floor, the row the heroes stand in.
void BuildStage(Gallery& gallery) {
  Engine::GameObject* stage = Engine::GameObject::Create("CharactersGalleryStage");
  // Without a current runtime the physics setup is skipped and the rest of the stage is still
  // built. The gravity is the fight's own, so jumps and falls look as they do there.
  if (Engine::Runtime* runtime = Engine::Runtime::Current())
    Engine::PhysicsWorld::Install(*runtime).SetGravity({0, SkeletonController::FightGravity()});

  Engine::GameObject* view = Engine::GameObject::Create("GalleryCamera", stage->GetTransform());
  view->SetTag("MainCamera");
  view->GetTransform()->SetPosition({0, kViewCentreY, kCameraZ});
  auto* camera = view->AddComponent<Engine::Camera>();
  camera->SetOrthographicSize(kViewHalfHeight);
  camera->SetDepth(0);
  // A list of exceptions: the camera draws every layer but the UI, the two highlight layers, the
  // backdrop and the immediate GUI. A layer added later will be drawn by this camera unless it is
  // named here as well.
  camera->SetCullingMask(~(1 << kUILayer | 1 << kHighlightedLayer | 1 << kHighlightedCharactersLayer |
                           1 << kGalleryBackdropLayer | 1 << Engine::GUI::Layer));
  gallery.camera = camera;

  // Behind everything: the backdrop, drawn by its own camera first.
  Engine::GameObject* back = Engine::GameObject::Create("GalleryBackgroundCamera", stage->GetTransform());
  back->GetTransform()->SetPosition({0, 0, kCameraZ});
  auto* backCamera = back->AddComponent<Engine::Camera>();
  backCamera->SetOrthographicSize(kUIHalfHeight);
  backCamera->SetDepth(-1);
  backCamera->SetCullingMask(1 << kGalleryBackdropLayer);
  gallery.cameraBG = backCamera;
  Engine::GameObject* backdrop = Engine::GameObject::Create("Backdrop", back->GetTransform());
  // The backdrop is a child of its camera, 500 units ahead of it, which puts it at z 400 and keeps
  // it in view if that camera moves.
  backdrop->GetTransform()->SetLocalPosition({0, 0, 500});
  // The camera fixes the height of the view and the screen's shape decides the width, so the
  // picture is half as wide again as the UI to fill wider screens. The bluish tint darkens it
  // behind the heroes.
  AddUISprite(backdrop, kScenesAtlas, "hubBackground", 2 * kUIHalfWidth * 1.5f, 2 * kUIHalfHeight)
      ->SetColor(Engine::Color::FromBytes(120, 130, 170, 255));
  // Ties the backdrop to the back camera, which draws this layer alone, while the main camera
  // leaves it out.
  backdrop->SetLayer(kGalleryBackdropLayer);

  // The floor the heroes stand and land on, as wide as any row.
  Engine::GameObject* ground = Engine::GameObject::Create("Ground", stage->GetTransform());
  ground->SetTag("Ground");
  // The box is 100 high and centred 50 below the floor line, so its upper face lies exactly at
  // kFloorTopY.
  ground->GetTransform()->SetPosition({0, kFloorTopY - 50, 0});
  ground->AddComponent<Engine::BoxCollider>()->SetSize({400000, 100});

  Engine::GameObject* row = Engine::GameObject::Create("Row", stage->GetTransform());
  row->GetTransform()->SetPosition({kFirstHeroX, kFloorTopY, 0});
  // Two objects on purpose: Row holds the place of the first hero, and the container inside it
  // starts at local 0, so scrolling moves the container and zero always means the start of the
  // row.
  Engine::GameObject* heroes = Engine::GameObject::Create("Characters", row->GetTransform());
  gallery.container = heroes;
}

// Does nothing when there is no scenes manager, so Back is then without effect.
void LoadHub() {
  if (VARNScenesManager* scenes = VARNScenesManager::Instance())
    scenes->LoadLevel(kHubScene, {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false,
                      0.25f, 0.25f);
}

// Needs gallery.container, which BuildStage fills.
void BuildPanel(Gallery& gallery) {
  Engine::GameObject* root = UIChild("CharactersGallery", nullptr, {0, 0, kUIDepth});
  Engine::Transform* r = root->GetTransform();

  // Dragging anywhere over the heroes scrolls the row.
  Engine::GameObject* drag = UIChild("ScrollArea", r, {0, 80, 1});
  Engine::UIItem* dragItem = AddTapArea(drag, 2 * kUIHalfWidth, 440);
  auto* scroll = drag->AddComponent<Engine::UIScrollArea>();
  scroll->scrollAxes = Engine::UIScrollArea::Axes::XAxis;
  scroll->backgroundUIItem = dragItem;
  // The content is the heroes' container in the world, not a UI object: a drag on the panel moves
  // the heroes themselves.
  scroll->contentContainer = gallery.container->GetTransform();
  scroll->SetVisibleAreaLength(0);
  gallery.scrollableArea = scroll;

  gallery.currentAnimation = ReadOut("CurrentAnimation", "ANIMATION", r, -380);
  gallery.currentSkill = ReadOut("CurrentSkill", "SKILL", r, -130);
  gallery.currentClass = ReadOut("CurrentClass", "CLASS", r, 110);
  gallery.currentRace = ReadOut("CurrentRace", "RACE", r, 310);
  gallery.currentOutfit = ReadOut("CurrentOutfit", "OUTFIT", r, 500);

  Engine::UIItem* backButton = Button("Back", r, {-kUIHalfWidth + 75, 310, -1}, "Back", "buttonSlicedBigYellow");
  backButton->OnClick.Add(Engine::Delegate<void()>(&LoadHub));

  // The handler buttons share one parent so that the gallery can hide them together. Back, the
  // read-outs and the scroll area hang from the root and are not affected by it.
  Engine::GameObject* panel = UIChild("Buttons", r, {0, 0, -1});
  gallery.buttons = panel;
  // Centres a full row: -126 * 9 / 2 = -567, so the ten columns run from -567 to 567. The last row
  // has nine buttons and starts at the same left edge.
  const float left = -kButtonStep * (kButtonsPerRow - 1) / 2.0f;
  int index = 0;
  for (const Handler& h : kHandlers) {
    const int column = index % kButtonsPerRow, line = index / kButtonsPerRow;
    // The string_view makes this a comparison of characters; comparing two plain char pointers
    // would compare addresses.
    const char* sprite = std::string_view(h.name) == "ScreenButton" ? "buttonSlicedBigYellow" : "buttonSlicedBigBlue";
    Engine::UIItem* item = Button(h.name, panel->GetTransform(),
                                  {left + kButtonStep * static_cast<float>(column),
                                   kFirstRowY - kRowStep * static_cast<float>(line), 0},
                                  h.caption, sprite);
    item->OnClick.Add(Engine::Delegate<void()>::Bind(&gallery, h.call));
    ++index;
  }
}

}  // namespace

void RegisterCharactersGalleryTemplates() {
  Engine::Templates::Register(Gallery::HeroTemplate, [] {
    Engine::GameObject* object = Engine::GameObject::Create("Player");
    // The body goes on before PlayerController so that the controller finds it when it wakes.
    // Rotation is frozen to keep heroes upright when they are pushed or land, and the mass is the
    // shipped fighter's, so they move as in a fight.
    auto* body = object->AddComponent<Engine::Rigidbody>();
    body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
    body->SetMass(FightPhysics::Shipped().fighterMass);
    object->AddComponent<PlayerController>();
    return object;
  });
}

void BuildCharactersGallery() {
  // The heroes register with the fight manager; switched off, it never
  // starts a fight of its own.
  Engine::GameObject* fightObject = Engine::GameObject::Create("GameManager");
  fightObject->AddComponent<GameManager>()->SetEnabled(false);
  Engine::GameObject::Create("EffectsFactory")->AddComponent<EffectsFactory>();

  auto* gallery = Engine::GameObject::Create("CharactersGalleryManager")->AddComponent<Gallery>();
  // The choice the gallery opens with: outfit 0 on a human warrior, with all four item levels at
  // LVL1.
  gallery->outfitID = {0};
  gallery->character_Class = {ClassEnum::Warrior};
  gallery->character_Race = {RaceEnum::Human};
  gallery->helmet_LVL = gallery->armour_LVL = gallery->weapon_LVL = gallery->additional_item_LVL = {LvlEnum::LVL1};
  // A kind every class's weapon has particles of.
  gallery->particlesType = EnumDamageType::Arcane;
  // The stage has to come first, since the panel's scroll area is given the container made there.
  BuildStage(*gallery);
  BuildPanel(*gallery);
}

}  // namespace Quenthal

/*
 * Assembles the shared scene objects of the mode screens: the frame on a popup, the leaderboard,
 * the reward slots and the sweeping mask. The Build functions create children under a parent they
 * are given and return a small struct of pointers or handles, so a caller reaches the parts
 * without searching by name. The row template has to be registered before a board is built,
 * because the board makes its pinned row from it. Reward groups and the pinned row start inactive
 * and the sparks start silent. Along z, smaller values lie nearer the viewer, which is what the
 * small offsets decide.
 */
#include "game/content/ModeScreenParts.h"

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIParts.h"
#include "screens/modes/worldboss/WorldBoss_RankingEntry.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;

constexpr const char* kIcons = "Icons";
constexpr const char* kAvatars = "Avatars";
// Height of a row's picture and of its tap area; BuildModeBoard also adds it to the drag area so
// that the outer rows are covered in full.
constexpr float kRowHeight = 34;

GameObject* BuildRow(const char* name, const char* background) {
  GameObject* root = GameObject::Create(name);
  root->SetLayer(kUILayer);
  // Fields first: the row binds its tap once it wakes with them.
  root->SetActive(false);
  Transform* r = root->GetTransform();
  auto* entry = root->AddComponent<WorldBoss_RankingEntry>();
  // BuildModeBoard finds this child by the name "Background" to change its picture for the
  // player's own row; after a rename that lookup finds nothing and the row silently keeps its
  // normal look.
  AddUISlicedSprite(UIChild("Background", r, {0, 0, 0.2f}), kWorldBossCollection, background, kModeRowWidth,
                    kRowHeight, 10);
  entry->button = AddTapArea(root, kModeRowWidth, kRowHeight);
  entry->idLabel = LabelAt("Id", r, {-196, 0, 0}, 20, 60, 26);
  GameObject* avatar = UIChild("Avatar", r, {-140, 0, 0.1f});
  entry->avatar = AddUISprite(avatar, kAvatars, "playerAvatar0", 28, 28);
  // Hangs from the avatar so that the two move together; 32 units against the picture's 28 leave a
  // rim of 2 on each side.
  GameObject* frame = UIChild("Frame", avatar->GetTransform(), {0, 0, -0.05f});
  entry->avatarFrame = AddUISlicedSprite(frame, kAvatars, "playerAvatarFrameType0", 32, 32);
  frame->SetActive(false);
  entry->nameLabel = LeftLabel("Name", r, {-116, 0, 0}, 20, 200, 26);
  entry->dmgLabel = LabelAt("Damage", r, {160, 0, 0}, 20, 120, 26);
  root->SetActive(true);
  return root;
}

// An empty, inactive container at its parent's origin. The groups of a reward slot therefore share
// one spot, and two active at once would draw over each other.
GameObject* Group(const char* name, Transform* parent) {
  GameObject* group = UIChild(name, parent, {0, 0, 0});
  group->SetActive(false);
  return group;
}

// A looping emitter that waits to be played. At 40 particles a second living 0.6 seconds, about 24
// are alive at once; `speed` sets their reach, so 120 carries a spark about 72 units and 80 about
// 48.
Engine::ParticleSystem* Sparks(const char* name, Transform* parent, Engine::Color colour, float speed) {
  auto* system = UIChild(name, parent, {0, 0, -0.5f})->AddComponent<Engine::ParticleSystem>();
  system->SetPlayOnAwake(false);
  system->SetLoop(true);
  system->SetDuration(1);
  system->SetRateOverTime(40);
  system->SetStartSpeed(speed);
  system->SetStartSize(6);
  system->SetStartLifetime(0.6f);
  system->SetStartColor(colour);
  return system;
}

}  // namespace

// Stores a builder under the shared name, not a finished row. It must have run before the first
// BuildModeBoard, which instantiates the template by that name.
void RegisterModeRankingEntryTemplate() {
  Engine::Templates::Register(kModeRankingEntryTemplate, [] { return BuildRow("ModeRankingEntry", "rowBackground"); });
}

ModeSlotParts BuildModeRewardSlot(Transform* parent, Engine::Vector3 at, bool withResources) {
  ModeSlotParts slot;
  GameObject* root = UIChild("Slot", parent, at);
  Transform* s = root->GetTransform();
  AddUISprite(UIChild("Back", s, {0, 0, 0.1f}), kWorldBossCollection, "slot", 56, 56);
  GameObject* gold = Group("Gold", s);
  AddUISprite(UIChild("Icon", gold->GetTransform(), {0, 6, 0}), kIcons, "iconCurrencyGold", 34, 34);
  slot.goldValue = LabelAt("Value", gold->GetTransform(), {0, -20, -0.1f}, 18, 56, 20);
  slot.gold = gold;
  GameObject* diamonds = Group("Diamonds", s);
  AddUISprite(UIChild("Icon", diamonds->GetTransform(), {0, 6, 0}), kIcons, "iconCurrencyGems", 34, 34);
  slot.diamondsValue = LabelAt("Value", diamonds->GetTransform(), {0, -20, -0.1f}, 18, 56, 20);
  slot.diamonds = diamonds;
  GameObject* chest = Group("Chest", s);
  GameObject* picture = UIChild("Picture", chest->GetTransform(), {0, 0, 0});
  // The chest table scales and places the picture for its type.
  slot.chestSprite = AddUISprite(picture, kIcons, "chestNormal");
  // Shrinks the picture, which was added without an explicit size. The scale sits on the Picture
  // child alone, so the value label beside it keeps its own size.
  picture->GetTransform()->SetLocalScale({0.18f, 0.18f, 1});
  slot.chestValue = LabelAt("Value", chest->GetTransform(), {0, -20, -0.1f}, 18, 56, 20);
  slot.chest = chest;
  // Without resources the three resource handles stay empty, so a caller that passed false has to
  // test them before use.
  if (withResources) {
    GameObject* resources = Group("Resources", s);
    slot.resourcesSprite = AddUISprite(UIChild("Icon", resources->GetTransform(), {0, 6, 0}), "Potions",
                                       "resourceBeastFur", 34, 34);
    slot.resourcesValue = LabelAt("Value", resources->GetTransform(), {0, -20, -0.1f}, 18, 56, 20);
    slot.resources = resources;
  }
  return slot;
}

ModeBoard BuildModeBoard(Transform* parent, Engine::Vector3 at, float top, float lowest) {
  ModeBoard board;
  GameObject* list = UIChild("Board", parent, at);
  Transform* l = list->GetTransform();
  GameObject* area = UIChild("ScrollArea", l, {0, 0, 0});
  auto* scroll = area->AddComponent<Engine::UIScrollArea>();
  // The window is measured between row centres, so one row height is added to reach the outer
  // edges. With top 100 and lowest -200 the area is centred at -50 and 334 high, from 117 down to
  // -217.
  scroll->backgroundUIItem = AddTapArea(UIChild("Background", area->GetTransform(), {0, (top + lowest) / 2, 0.2f}),
                                        kModeRowWidth, top - lowest + kRowHeight);
  GameObject* content = UIChild("Content", area->GetTransform(), {0, 0, 0});
  scroll->contentContainer = content->GetTransform();
  // The screen sets the content length as the board's whole scroll range.
  scroll->SetVisibleAreaLength(0);
  board.scroll = scroll;
  // Starting the container at `top` lets rows be placed from local y 0 downwards: with top 100, a
  // row at -34 lands at 66.
  board.rows = UIChild("Rows", content->GetTransform(), {0, top, 0})->GetTransform();
  // A child of the area and not of the content, so scrolling leaves it in place; z -1 draws it
  // over the rows that pass beneath.
  GameObject* pinned = UIChild("Pinned", area->GetTransform(), {0, 0, -1});
  if (GameObject* me = Engine::Templates::Instantiate(kModeRankingEntryTemplate, pinned->GetTransform())) {
    // The player's own row on its green bar.
    if (Transform* back = me->GetTransform()->Find("Background"))
      if (auto* sprite = back->GetGameObject()->GetComponent<Engine::SlicedSprite>()) sprite->SetSprite("rowPlayer");
    // Stays null when the template could not be instantiated, so users of the board check it
    // first.
    board.me = me->GetComponent<WorldBoss_RankingEntry>();
    me->SetActive(false);
  }
  return board;
}

// Both spark systems are children of the mask, so moving the returned transform carries the band
// and its sparks together. At 760 units the band overshoots a 720-unit screen by 20 at the top and
// bottom.
ModeMask BuildModeMask(Transform* parent, const char* collection) {
  ModeMask parts;
  GameObject* mask = UIChild("ContainerScreenMask", parent, {0, 0, -8});
  AddUISprite(UIChild("Band", mask->GetTransform(), {0, 0, 0}), collection, "mask", 220, 760);
  parts.mask = mask->GetTransform();
  parts.particles1 = Sparks("MaskParticles1", parts.mask, Engine::Color::FromBytes(255, 214, 120), 120);
  parts.particles2 = Sparks("MaskParticles2", parts.mask, Engine::Color::FromBytes(255, 150, 70), 80);
  return parts;
}

ModeScreenFrame BuildModeScreenFrame(GameObject& root, PopupController& popup, const char* collection, float closeY) {
  ModeScreenFrame frame;
  HideFrameLooks(popup);
  Transform* r = root.GetTransform();
  frame.environment = UIChild("EnviromentContainer", r, {0, 0, 6})->GetTransform();
  // Below the arena's ground: the screen covers what lies under it.
  AddUISprite(UIChild("Backdrop", r, {0, 0, 8}), collection, "backdrop", 1400, 760);
  // The anchors at 360 and -360 are the edges of the 720-unit height given in
  // ModeScreenPopupFrame; the two have to change together.
  frame.top = UIChild("AnchorTop", r, {0, 360, -2})->GetTransform();
  frame.bottom = UIChild("AnchorBottom", r, {0, -360, -2})->GetTransform();
  frame.close = HandMotionToScreen(&popup);
  // `closeY` counts from the top anchor: with -40 the button sits at 360 - 40 = 320. Its depth
  // adds up to -2 - 9 = -11, in front of the mask at -8, so the sweep does not cover it. With no
  // button, `frame.close` stays null.
  if (frame.close) {
    frame.close->GetTransform()->SetParent(frame.top, false);
    frame.close->GetTransform()->SetLocalPosition({590, closeY, -9});
  }
  frame.mask = BuildModeMask(r, collection);
  return frame;
}

PopupFrameSpec ModeScreenPopupFrame() { return TitledPanel("", 1280, 720, false); }

}  // namespace Quenthal

/*
 * Builds two templates in code, a character button and the row that holds such buttons, and
 * registers each builder under a name. The row keeps only the button template's name and an empty
 * parent, so BuildRow makes no buttons itself. RegisterPartyFormationTemplates has to run before
 * AttachPartyFormationRow, which creates the row by name, places it and returns its controller.
 * Both builders write their parts into component fields, which is how the member and row
 * controllers reach them.
 */
#include "game/content/PartyFormationContent.h"

#include <string>

#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/UIParts.h"
#include "screens/fight_entry/UIPartyFormationController.h"
#include "screens/fight_entry/UIPartyFormationMember.h"

namespace Quenthal {
namespace {

using Color = Engine::Color;
using Label = Orvandel::Localization::TextMeshOutline;

// Portraits have their own collection; the frame, strip, icons and badge come from
// kPartyFormationCollection.
constexpr const char* kPortraitCollection = "FightEntryPortraits";
// One button fits the narrowest spacing of a picker row (92) with a gap.
constexpr float kWidth = 86, kHeight = 124, kPortrait = 70, kPortraitY = 16;
// The strip spans y -49 to -23, just under the portrait's backing, whose lower edge is 16 - 38 =
// -22.
constexpr float kStripY = -36, kStripWidth = 80, kStripHeight = 26;
// Back to front inside the button.
constexpr float kFrameZ = 0.5f, kAvatarBackZ = 0.4f, kAvatarZ = 0.3f, kStripZ = 0.2f, kTextZ = 0.1f,
                kInactiveZ = -0.1f, kLockZ = -0.2f, kBadgeZ = -0.3f;

// The six tints from here to kNotSelectedFlagIcon are only copied into the member's fields;
// BuildMember itself tints nothing with them.
const Color kSelected = Color::FromBytes(255, 214, 96, 255);
const Color kSwappable = Color::FromBytes(150, 210, 255, 255);
const Color kNotSelectedBack = Color::FromBytes(92, 92, 116, 255);
const Color kNotSelectedAvatar = Color::FromBytes(150, 150, 160, 255);
const Color kNotSelectedFlag = Color::FromBytes(112, 112, 124, 255);
const Color kNotSelectedFlagIcon = Color::FromBytes(176, 176, 184, 255);
const Color kSparkle = Color::FromBytes(255, 236, 140, 255);

Engine::Sprite* Picture(const char* name, Engine::Transform* parent, Engine::Vector3 at, const char* sprite, float width,
                        float height) {
  return AddUISprite(UIChild(name, parent, at), kPartyFormationCollection, sprite, width, height);
}

// The fixed border of 10 keeps the corners unstretched at any size.
Engine::SlicedSprite* Sliced(const char* name, Engine::Transform* parent, Engine::Vector3 at, const char* sprite,
                             float width, float height) {
  return AddUISlicedSprite(UIChild(name, parent, at), kPartyFormationCollection, sprite, width, height, 10);
}

// A row of eight buttons makes a lot of text: only the title and the power
// carry outlines (the order number sits on its badge), and four copies draw
// them well enough at these sizes.
Label* Text(const char* name, Engine::Transform* parent, Engine::Vector3 at, int pixels, float width, float height,
            bool outlined = false) {
  // The callback reaches the label while AddUILabel is still setting it up, so the outline choice
  // is made before the label is returned.
  return AddUILabel(UIChild(name, parent, at), pixels, width, height, false, [outlined](Label& label) {
    label.outlinesEnabledAtStart = outlined;
    label.outlinesCount = 4;
  });
}

// The root carries the tap area and the component, and everything visible hangs under Content.
// Animating Content therefore moves the picture while the tap area stays put.
Engine::GameObject* BuildMember() {
  Engine::GameObject* root = UIChild("Button - Character", nullptr, {0, 0, 0});
  auto* member = root->AddComponent<UIPartyFormationMember>();
  member->buttonSelect = AddTapArea(root, kWidth, kHeight);
  member->colorBackgroundOriginal = Color::white();
  member->colorBackgroundSelected = kSelected;
  member->colorBackgroundSwappable = kSwappable;
  member->colorBackgroundHeroNotSelected = kNotSelectedBack;
  member->colorAvatarHeroNotSelected = kNotSelectedAvatar;
  member->colorFlagHeroNotSelected = kNotSelectedFlag;
  member->colorFlagIconHeroNotSelected = kNotSelectedFlagIcon;

  Engine::Transform* content = UIChild("Content", root->GetTransform(), {0, 0, 0})->GetTransform();
  member->containerTweenContent = content;
  member->spriteMainBackground = Sliced("Frame", content, {0, 0, kFrameZ}, "MemberFrame", kWidth, kHeight);
  member->spriteAvatarBackground = Picture("AvatarBackground", content, {0, kPortraitY, kAvatarBackZ},
                                           "MemberAvatarBackground", kPortrait + 6, kPortrait + 6);
  Engine::GameObject* avatar = UIChild("Avatar", content, {0, kPortraitY, kAvatarZ});
  // The badges' portraits; the avatar setter picks the hero's by name.
  Engine::Sprite* portrait = AddUISprite(avatar, kPortraitCollection, "HumanWarrior_big_01");
  // The member and the avatar setter point at the same sprite, so a portrait picked by the setter
  // is the one the member tints.
  member->spriteAvatar = portrait;
  auto* setter = avatar->AddComponent<UIClassAvatarSetter>();
  setter->spriteAvatar = portrait;
  // Repeats the Avatar object's own position; if one changes, change the other.
  setter->avatarPos = {0, kPortraitY, kAvatarZ};
  // 70 / 200 gives a scale of 0.35, so a portrait 200 units wide is drawn 70 wide.
  setter->avatarScale = {kPortrait / 200.0f, kPortrait / 200.0f, 1};
  member->avatarSetter = setter;

  member->spriteDataBackground =
      Sliced("DataStrip", content, {0, kStripY, kStripZ}, "MemberDataStrip", kStripWidth, kStripHeight);
  member->spriteStatFlag = Picture("StatFlag", content, {-28, kStripY, kTextZ}, "MemberStatFlag", 22, 26);
  // Slightly nearer than the flag it sits on, so the icon draws over it.
  member->spriteStatIcon = Picture("StatIcon", content, {-28, kStripY + 1, kTextZ - 0.05f}, "MemberPowerIcon", 14, 14);
  member->labelPower = Text("Power", content, {8, kStripY, kTextZ}, 20, 56, 22, true);
  member->labelClassAttribute = Text("ClassAttribute", content, {0, -54, kTextZ}, 14, 82, 16);
  // No class name label: the button hides it as it wakes, so it would never show.
  member->labelTextDmgDealt = Text("DamageCaption", content, {0, -72, kTextZ}, 12, 82, 14);
  member->labelTextDmgDealt->SetText("ID_STAT_DMG_SHORTTITLE");
  // The frame ends at y -62, so both damage lines hang below it, outside the tap area.
  member->labelDmgDealt = Text("Damage", content, {0, -86, kTextZ}, 16, 82, 16);
  // Only the world-boss picker shows the damage dealt; its set-up turns them on.
  member->labelTextDmgDealt->GetGameObject()->SetActive(false);
  member->labelDmgDealt->GetGameObject()->SetActive(false);

  // Covers the frame, portrait and texts, but the lock and the order badge are nearer and stay
  // readable over it.
  Engine::GameObject* inactive = UIChild("Inactive", content, {0, 0, kInactiveZ});
  AddUISlicedSprite(inactive, kPartyFormationCollection, "MemberInactive", kWidth, kHeight, 10);
  inactive->SetActive(false);
  member->containerCharacterInactive = inactive;

  member->spriteLockIcon = Picture("Lock", content, {0, kPortraitY + 4, kLockZ}, "MemberLock", 34, 40);
  member->labelTextGladiatorLocked = Text("Locked", content, {0, kPortraitY - 26, kLockZ}, 13, 80, 16);
  // Debt: the locked caption waits for its text key; the padlock says it meanwhile.
  member->spriteLockIcon->GetGameObject()->SetActive(false);
  member->labelTextGladiatorLocked->GetGameObject()->SetActive(false);

  // Works out to (-37, 56); at 30 wide, the badge sticks out 9 past the button's left and top
  // edges.
  Engine::GameObject* badge = UIChild("FormationNumber", content, {-kWidth / 2 + 6, kHeight / 2 - 6, kBadgeZ});
  AddUISprite(badge, kPartyFormationCollection, "MemberNumberBadge", 30, 30);
  member->containerFormationNumber = badge;
  // A child of the badge, so hiding containerFormationNumber hides the number too.
  member->labelOrderIndex = Text("Number", badge->GetTransform(), {0, 0, -0.05f}, 20, 24, 24);

  auto* sparkle = UIChild("SelectedSparkle", content, {0, 0, kBadgeZ - 0.1f})->AddComponent<Engine::ParticleSystem>();
  // Waits to be played, then loops until stopped. At 18 a second living 0.8 seconds, about 14
  // sparkles show at once.
  sparkle->SetPlayOnAwake(false);
  sparkle->SetLoop(true);
  sparkle->SetDuration(1);
  sparkle->SetRateOverTime(18);
  sparkle->SetStartLifetime(0.8f);
  sparkle->SetStartSpeed(30);
  sparkle->SetStartSize(6);
  sparkle->SetStartColor(kSparkle);
  member->particleCharacterSelected = sparkle;
  return root;
}

Engine::GameObject* BuildRow() {
  Engine::GameObject* root = UIChild("PartyFormationRow", nullptr, {0, 0, 0});
  // Made inactive so the row's wiring is in place before it first wakes.
  root->SetActive(false);
  auto* row = root->AddComponent<UIPartyFormationController>();
  // Stored as a name, not an object, so it must match the name the member builder is registered
  // under.
  row->templatePartyMemberButton = kPartyFormationMemberTemplate;
  row->parentPartyMemberButtons = UIChild("Members", root->GetTransform(), {0, 0, 0})->GetTransform();
  row->labelTitle = Text("Title", root->GetTransform(), {0, kHeight / 2 + 22, 0}, 24, 360, 28, true);
  // Lands at (169, 84), level with the title and in front of its label, which reaches x 180.
  Engine::GameObject* cancel = UIChild("ButtonCancelSwap", root->GetTransform(), {kWidth * 1.5f + 40, kHeight / 2 + 22, -1});
  AddUISprite(cancel, kPartyFormationCollection, "MemberCancelSwap", 40, 40);
  row->buttonCancelSwap = AddTapArea(cancel, 44, 44);
  // The controller first wakes here, so any field it needs on waking must be set above this line.
  root->SetActive(true);
  return root;
}

}  // namespace

void RegisterPartyFormationTemplates() {
  Engine::Templates::Register(kPartyFormationMemberTemplate, &BuildMember);
  Engine::Templates::Register(kPartyFormationRowTemplate, &BuildRow);
}

// Returns null when the template can't be instantiated, and PartyPickerPair stores that result
// unchecked. The position is local to `parent`.
UIPartyFormationController* AttachPartyFormationRow(Engine::Transform* parent, Engine::Vector3 at) {
  Engine::GameObject* made = Engine::Templates::Instantiate(kPartyFormationRowTemplate, parent);
  if (!made) return nullptr;
  made->GetTransform()->SetLocalPosition(at);
  return made->GetComponent<UIPartyFormationController>();
}

}  // namespace Quenthal

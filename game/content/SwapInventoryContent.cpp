/*
 * Supplies the frame and finishing function of the inventory swap popup, plus two templates it
 * depends on. Asking for the finishing function also registers the slot and selector templates, so
 * they exist by the time the popup is finished. The finisher then builds two mirrored sides, each
 * with its own selector copy, and adds the swap button and the enchantment switch. The parts built
 * for the popup are stored in its controller, which gives them their changing texts and states.
 * PrepareScreen runs on the tweens at the end.
 */
#include "game/content/SwapInventoryContent.h"

#include "app/popups/PopupController.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/SelfAnimatedScreen.h"
#include "game/content/UIParts.h"
#include "screens/heroes/SwapCharacterInventoryPopupController.h"
#include "screens/heroes/UISimpleCharacterSelectorController.h"
#include "screens/heroes/UISimpleCharacterSelectorSlot.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Engine::GameObject;
using Engine::Transform;

constexpr const char* kC = kSwapInventoryCollection;
constexpr float kPanelWidth = 900, kPanelHeight = 560;
// One slot: a 60-unit ring with the portrait inside and the class name under
// it, clear of the next row's ring 80 lower.
constexpr float kRing = 60, kPortrait = 50, kTap = 66;
// Distance of each side's column from the middle. The 300-wide name and power labels run from 85
// to 385, inside the panel's half width of 450.
constexpr float kSideX = 235;
// Under the title bar (down to 80 below the panel's top): the instruction,
// then each side's name and power over its selector's three rows.
constexpr float kInstructionY = 165, kNameY = 125, kPowerY = 102, kSelectorY = 40;
// The 44-wide class icons span 40 to 84 on each side. The arrows between them reach 32, so 8 units
// stay free.
constexpr float kCentreY = -10, kClassIconX = 62;
constexpr float kButtonY = -215, kButtonWidth = 230, kButtonHeight = 62;
// Centres the 150-wide switch plate so that it runs from 255 to 405, well clear of the swap
// button, whose edge is at 115.
constexpr float kSwitchX = 330;

// ---- The selector and its slot ----------------------------------------------------------------

GameObject* BuildSlot() {
  // Builds the slot template: a tap area with the ring's inside, portrait, frame, lock and class
  // name stacked forwards from z 0 to -0.3. The portrait must stay between the inside and the
  // frame for the frame to cover its edge.
  GameObject* root = UIChild("UISimpleCharacterSelectorSlot", nullptr, {0, 0, 0});
  // Hidden like the template: the selector shows each copy it places.
  root->SetActive(false);
  auto* slot = root->AddComponent<UISimpleCharacterSelectorSlot>();
  Transform* t = root->GetTransform();
  slot->buttonSlot = AddTapArea(root, kTap, kTap);
  slot->spriteBackgroundInside = AddUISprite(UIChild("Inside", t, {0, 0, 0}), kC, "slotInside", kRing, kRing);
  GameObject* avatar = UIChild("Avatar", t, {0, 0, -0.1f});
  // No size is given here; the setter's scale below decides it. The picture named is a starting
  // one.
  Engine::Sprite* portrait = AddUISprite(avatar, UIClassAvatarSetter::PortraitCollection, "HumanWarrior_big_01");
  auto* setter = avatar->AddComponent<UIClassAvatarSetter>();
  setter->spriteAvatar = portrait;
  // Repeats the avatar object's own place, depth included. A different z here could put the
  // portrait in front of the frame or behind the ring's inside.
  setter->avatarPos = {0, 0, -0.1f};
  // Gives 50 / 200 = 0.25, so a 200-unit picture comes out 50 wide and fits inside the 60-unit
  // ring.
  setter->avatarScale = {kPortrait / 200.0f, kPortrait / 200.0f, 1};
  slot->avatarSetter = setter;
  slot->spriteBackgroundFrame = AddUISprite(UIChild("Frame", t, {0, 0, -0.2f}), kC, "slotFrame", kRing, kRing);
  slot->spriteLock = AddUISprite(UIChild("Lock", t, {18, -16, -0.3f}), kC, "slotLock", 20, 23);
  // Centred at -36 and 15 high, the name ends at -43.5. The ring of a row 80 lower begins at -50,
  // so the two do not touch.
  Label* name = LabelAt("ClassName", t, {0, -kRing / 2 - 6, -0.3f}, 12, 80, 15);
  slot->labelCharacterClass = name;
  return root;
}

// Builds an empty selector: a parent for the slots, a marker for the first row and the name of the
// slot template. No slot is made here, so the slot template must be registered before the selector
// fills itself.
GameObject* BuildSelector() {
  GameObject* root = UIChild("UISimpleCharacterSelector", nullptr, {0, 0, 0});
  auto* selector = root->AddComponent<UISimpleCharacterSelectorController>();
  Transform* t = root->GetTransform();
  selector->containerSlotsParent = UIChild("Slots", t, {0, 0, 0})->GetTransform();
  // The placed template only marks where the first row stands.
  selector->containerSlotTemplate = UIChild("SlotTemplate", t, {0, 0, -0.1f});
  selector->slotTemplatePath = kSimpleCharacterSelectorSlotTemplate;
  return root;
}

// Places a named copy of the selector under the parent. The result is null when the template
// yields no object, or when the copy has no selector component.
UISimpleCharacterSelectorController* AttachSelector(const char* name, Transform* parent, Engine::Vector3 at) {
  GameObject* made = Engine::Templates::Instantiate(kSimpleCharacterSelectorTemplate, parent);
  if (!made) return nullptr;
  made->SetName(name);
  made->GetTransform()->SetLocalPosition(at);
  return made->GetComponent<UISimpleCharacterSelectorController>();
}

// ---- The popup --------------------------------------------------------------------------------

void BuildSide(SwapCharacterInventoryPopupController& screen, Transform* panel, bool left) {
  // One layout serves both sides: the flag picks the sign of x, the part names and the screen's
  // fields. The left column is centred at -235 and the right at 235.
  const float x = left ? -kSideX : kSideX;
  // The screen colours the name with a tag; the outline copies drop it and
  // stay dark, or they would fatten the letters in the name's colour.
  Label* name = LabelAt(left ? "LabelSelectedLeft" : "LabelSelectedRight", panel, {x, kNameY, -1}, 22, 300, 28);
  Label* power = LabelAt(left ? "LabelPowerLeft" : "LabelPowerRight", panel, {x, kPowerY, -1}, 16, 300, 20);
  power->SetColor(UIConstants::colorSkillNameLabelDeselected);
  Engine::Sprite* icon = AddUISprite(UIChild(left ? "ClassIconLeft" : "ClassIconRight", panel,
                                             {left ? -kClassIconX : kClassIconX, kCentreY, -1}),
                                     kC, "iconClassWeaponShield", 44, 44);
  // Each conditional below picks the field itself and not a copy, so the assignment reaches the
  // screen; this needs both fields of a pair to have the same type. A null selector is stored as
  // it is, and the rest of the side still stands.
  UISimpleCharacterSelectorController* selector =
      AttachSelector(left ? "SelectorLeft" : "SelectorRight", panel, {x, kSelectorY, -1});
  (left ? screen.labelSelectedCharacterLeft : screen.labelSelectedCharacterRight) = name;
  (left ? screen.labelSelectedCharacterPowerLeft : screen.labelSelectedCharacterPowerRight) = power;
  (left ? screen.spriteClassIconLeft : screen.spriteClassIconRight) = icon;
  (left ? screen.characterSelectorControllerLeft : screen.characterSelectorControllerRight) = selector;
}

// Builds the button in two layers under one holder: the pad behind, which slides, and the button
// in front, which stays. Keeping them as siblings lets the pad move without taking the text, price
// or tap area with it.
void BuildSwapButton(SwapCharacterInventoryPopupController& screen, Transform* panel) {
  GameObject* holder = UIChild("ButtonSwap", panel, {0, kButtonY, -1});
  Transform* h = holder->GetTransform();
  // Behind the button: the pad that slides up with the confirmation text on it.
  GameObject* pad = UIChild("Pad", h, {0, SwapCharacterInventoryPopupController::PadRestY, 0.5f});
  // The pad is 246 by 96, so it shows 8 beyond the button at the sides. Its y comes from the
  // controller's own constant, which keeps the built place and the slide's start equal.
  screen.spriteButtonSwapBgPad = AddUISprite(pad, kC, "swapPad", kButtonWidth + 16, kButtonHeight + 34);
  // A child of the pad, so it rises with it. At y 35 and 18 high it spans 26 to 44, inside the
  // pad's upper half of 48.
  Label* confirm = LabelAt("Confirmation", pad->GetTransform(), {0, kButtonHeight / 2 + 4, -0.1f}, 14, 220, 18);
  confirm->SetText("ID_INV_SWAP_CONFIRM");
  confirm->SetColor(UIConstants::colorUIButtonGreenLabel);
  screen.labelTextSwapConfirmation = confirm;

  GameObject* button = UIChild("Button", h, {0, 0, 0});
  screen.spriteButtonSwapBg = AddUISlicedSprite(button, kC, "buttonSlicedBigBW", kButtonWidth, kButtonHeight, 22);
  screen.buttonSwap = AddTapArea(button, kButtonWidth, kButtonHeight);
  Transform* b = button->GetTransform();
  // Label and price share the button's width: this box runs from -103 to 7, and the price is
  // centred at 36.
  Label* text = LabelAt("Text", b, {-48, 0, -0.2f}, 22, 110, 30);
  text->SetText("ID_INV_SWAP_BUTTON");
  screen.labelButtonSwapText = text;
  // The price is centred in its holder, the diamond kept beside its end.
  Transform* priceHolder = UIChild("Price", b, {36, 0, -0.2f})->GetTransform();
  Label* price = LabelAt("Label", priceHolder, {0, 0, 0}, 22, 80, 30);
  screen.labelButtonSwapPrice = price;
  Engine::Sprite* diamond = AddUISprite(UIChild("CurrencyIcon", priceHolder, {50, 0, 0}), kC, "iconCurrencyDiamondBW", 30, 30);
  screen.spriteButtonSwapCurrencyIcon = diamond;
  // Keeps the diamond at the right end of the price as the number's width changes. The x of 50
  // given to the diamond above is just a starting place.
  auto* keep = price->GetGameObject()->AddComponent<UIObjectPositionToTextMesh>();
  keep->label = price->GetGameObject()->GetComponent<Engine::TextMesh>();
  keep->tSprite = diamond->GetTransform();
  keep->selectedSide = UIObjectPositionToTextMesh::IconSide::Right;
  keep->offsetValue = 20;
  screen.labelButtonSwapPricePosToTm = keep;
  // Covers the button exactly. Its depth is the controller's MaskZ, so change it there and not
  // here.
  screen.spriteButtonSwapMask =
      AddUISprite(UIChild("Mask", b, {0, 0, SwapCharacterInventoryPopupController::MaskZ}), kC, "swapMask",
                  kButtonWidth, kButtonHeight);
}

// Builds the enchantment switch with its caption. The caption lies outside the button object, so
// it is not part of the 150 by 46 tap area.
void BuildSwitch(SwapCharacterInventoryPopupController& screen, Transform* panel) {
  GameObject* holder = UIChild("EnchantsSwitch", panel, {kSwitchX, kButtonY - 10, -1});
  Transform* h = holder->GetTransform();
  // Under the right selector's last row, above the switch.
  Label* caption = LabelAt("Caption", h, {0, 37, 0}, 13, 200, 16);
  caption->SetText("ID_INV_SWAP_ENCHANTMENTS");
  GameObject* button = UIChild("ButtonToggleEnchants", h, {0, 0, 0});
  AddUISlicedSprite(button, kC, "switchPlate", 150, 46, 14);
  screen.buttonToggleEnchants = AddTapArea(button, 150, 46);
  screen.labelButtonToggleEnchants = LabelAt("Label", button->GetTransform(), {0, 0, -0.1f}, 18, 136, 26);
}

// Completes the popup on its framed root. The panel itself is the container that the tweens move,
// with its rest position at 0, so all parts below are parented to it and travel together.
void FinishScreen(GameObject& root) {
  const auto [screen, tweens, popup, panel] =
      LinkSelfAnimatedScreen(root, &SwapCharacterInventoryPopupTweens::popupController);
  tweens->containerContentMain = panel;
  tweens->ePosContentMain = 0;

  Label* instruction = LabelAt("LabelInstruction", panel, {0, kInstructionY, -1}, 20, 820, 26);
  screen->labelInstruction = instruction;
  BuildSide(*screen, panel, true);
  BuildSide(*screen, panel, false);
  GameObject* arrows = UIChild("ContainerArrows", panel, {0, kCentreY, -1});
  AddUISprite(arrows, kC, "swapArrows", 64, 48);
  screen->containerArrows = arrows;
  BuildSwapButton(*screen, panel);
  BuildSwitch(*screen, panel);
  // Called last, when the container, its rest position and the screen's parts have been set.
  tweens->PrepareScreen();
}

}  // namespace

PopupFrameSpec SwapInventoryPopupFrame() { return TitledPanel("ID_SWAP_INVENTORY", kPanelWidth, kPanelHeight, false); }

// Fetching the finisher has a needed side effect: it registers both templates. FinishScreen
// instantiates the selector by name, and the selector in turn names the slot, so neither
// registration can be dropped.
PopupFinish SwapInventoryScreenParts() {
  Engine::Templates::Register(kSimpleCharacterSelectorSlotTemplate, &BuildSlot);
  Engine::Templates::Register(kSimpleCharacterSelectorTemplate, &BuildSelector);
  return &FinishScreen;
}

}  // namespace Quenthal

/*
 * Builds the item details screen in code: it creates the child objects under the popup frame's
 * content and stores the parts in the controller's fields as it goes. Small helpers make texts,
 * pictures, buttons and price lines, and the larger build functions use them for one region each.
 * The Default and Red looks are both built in full by the same code, with names that differ in
 * their ending. Order matters in places: the controller comes first, the mythic skill needs the
 * Red look's panel, and the motion set-up follows the parts.
 */
#include "game/content/ItemDetailsContent.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/ItemDetailsMotionContent.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/ItemStatContent.h"
#include "game/content/UIParts.h"
#include "game/content/UITutorialElementContent.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "screens/inventory/ItemDetailsPopupTweens.h"
#include "screens/inventory/ItemStat.h"
#include "screens/inventory/UIMythicSynergyController.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;
using Screen = ItemDetailsPopupController;

constexpr const char* kC = kItemDetailsCollection;
// The item column's anchor; the screen places the icon holder at x -186.9 in it.
constexpr Engine::Vector3 kItemArea{-90, -10, -1};
// The information side: labels and rows, centred right of the column.
constexpr float kInfoX = 180, kInfoY = 40, kRowX = 170, kLabelX = 130;
// The class portrait stands left of the statistics panel's top, clear of the
// panel (from x -70) and of the column's enchantment plate (to -177); its ring
// is small enough to stay under the title bar (from y 250) in the Red look.
constexpr float kAvatarX = -124, kAvatarRing = 88;
// Row centres in the panel's frame: 118, 62, 6 and -50. The statistics plate, 250 high around y
// 40, spans -85 to 165, so all four lie on it.
constexpr float kRowTopY = 118, kRowStep = 56;
constexpr float kBottomY = -240;
// The options plate is 112 high, so around y -148 it spans -204 to -92 and stays just below the
// statistics plate's lower edge at -85.
constexpr float kMoreOptionsX = 180, kMoreOptionsY = -148;
constexpr float kPanelButtonWidth = 170, kPanelButtonHeight = 100;

// A height of 0 means one line: 1.4 times the pixel size, so 42 for 30 pixels. Without a key no
// text is set here, and the label waits for the screen to fill it.
Label* Text(const char* name, Transform* parent, Engine::Vector3 at, int pixels, float width, const char* key = nullptr,
            bool wrap = false, float height = 0) {
  Label* label = AddUILabel(UIChild(name, parent, at), pixels, width, height > 0 ? height : pixels * 1.4f, wrap);
  if (key) label->SetText(key);
  return label;
}

Engine::Sprite* Picture(const char* name, Transform* parent, Engine::Vector3 at, const char* sprite, float size) {
  return AddUISprite(UIChild(name, parent, at), kC, sprite, size, size);
}

// A button: its sliced background named `backgroundName` and a tap area.
Engine::UIItem* ButtonAt(const char* name, Transform* parent, Engine::Vector3 at, float width, float height,
                         const char* backgroundName, Engine::SlicedSprite** background, const char* sprite) {
  GameObject* button = UIChild(name, parent, at);
  // The plate is a child 0.2 behind the button's origin, which leaves labels and icons added to
  // the button in front of it. Smaller z is nearer the viewer.
  Engine::SlicedSprite* plate =
      AddUISlicedSprite(UIChild(backgroundName, button->GetTransform(), {0, 0, 0.2f}), kC, sprite, width, height, 18);
  if (background) *background = plate;
  return AddTapArea(button, width, height);
}

// A price text with its currency icon kept just left of it.
Label* Price(const char* name, Transform* parent, Engine::Vector3 at, const char* iconName, const char* iconSprite,
             Engine::Sprite** icon) {
  // The icon is the label's sibling, not its child, and its first place 40 to the left is
  // provisional: the component added below is told to hold it on the left side, 6 away from the
  // text. The icon pointer is written without a check, so it must not be null.
  Label* price = Text(name, parent, at, 22, 110);
  *icon = Picture(iconName, parent, {at.x - 40, at.y, at.z}, iconSprite, 26);
  auto* keep = price->GetGameObject()->AddComponent<UIObjectPositionToTextMesh>();
  keep->label = price->GetGameObject()->GetComponent<Engine::TextMesh>();
  keep->tSprite = (*icon)->GetTransform();
  keep->selectedSide = UIObjectPositionToTextMesh::IconSide::Left;
  keep->offsetValue = 6;
  return price;
}

GameObject* SlicedObject(const char* name, Transform* parent, Engine::Vector3 at, const std::string& sprite, float width,
                         float height, float border) {
  GameObject* object = UIChild(name, parent, at);
  AddUISlicedSprite(object, kC, sprite, width, height, border);
  return object;
}

// The screen's fields of one look; the objects are named after them.
struct LookFields {
  const char* look;  // "Default" or "Red"
  // The references lead into the controller itself, so an assignment through them fills the
  // screen's own field.
  Screen::Object& information;
  Screen::Ref<Label>& rarity;
  Screen::Ref<Label>& type;
  Screen::Ref<ItemStat>* rows[4];
  Screen::Object& characterBg;
  Screen::Object& background;
};

// The lists follow the member order of LookFields. Several members share a type, so two swapped
// entries would still compile and put a part in the wrong field.
LookFields FieldsOf(Screen& c, bool red) {
  if (red)
    return {"Red",
            c.containerItemInformationsRed,
            c.labelItemRarityRed,
            c.labelItemTypeRed,
            {&c.itemStatBaseRed, &c.itemStatEffect1Red, &c.itemStatEffect2Red, &c.itemStatEffect3Red},
            c.containerCharacterBgRed,
            c.containerBackgroundRed};
  return {"Default",
          c.containerItemInformationsDefault,
          c.labelItemRarityDefault,
          c.labelItemTypeDefault,
          {&c.itemStatBaseDefault, &c.itemStatEffect1Default, &c.itemStatEffect2Default, &c.itemStatEffect3Default},
          c.containerCharacterBgDefault,
          c.containerBackgroundDefault};
}

// One look's information side: its panel, rarity and type labels and rows.
void BuildLook(Screen& c, Transform* panel, bool red) {
  const LookFields f = FieldsOf(c, red);
  // Each call returns a temporary string, so its c_str() is good only inside the call it is passed
  // to.
  const auto named = [&f](const char* field) { return std::string(field) + f.look; };
  // The Red labels stand 14 higher. In both looks rarity and type, 35 lower, are centred above the
  // plate's top edge at 165: 228 and 193, or 214 and 179.
  const float labelsTop = red ? 228.0f : 214.0f;
  GameObject* info = SlicedObject(named("ContainerItemInformations").c_str(), panel, {kInfoX, kInfoY, -0.5f},
                                  named("Informations"), 500, 250, 16);
  f.information = info;
  Transform* t = info->GetTransform();
  // The rows and labels are laid out in the panel's frame, not the plate's.
  const float dx = -kInfoX, dy = -kInfoY;
  // The offsets undo the plate's own position: local x 130 - 180 = -50 comes out at 130 in the
  // panel again.
  f.rarity = Text(named("LabelItemRarity").c_str(), t, {kLabelX + dx, labelsTop + dy, -0.5f}, 30, 300);
  f.type = Text(named("LabelItemType").c_str(), t, {kLabelX + dx, labelsTop - 35 + dy, -0.5f}, 24, 300,
                "ID_ITEM_ADDITIONAL_GEAR");
  const char* rowNames[4] = {"ItemStatBase", "ItemStatEffect1", "ItemStatEffect2", "ItemStatEffect3"};
  // rowNames and the field list must run in the same order, or a row named after one field would
  // be stored in another. Each row is also given the controller.
  for (int k = 0; k < 4; ++k)
    *f.rows[k] = BuildItemStatRow(*info, named(rowNames[k]).c_str(),
                                  {kRowX + dx, kRowTopY - kRowStep * static_cast<float>(k) + dy, -0.6f}, &c);
  // The ring is 88 wide, so around x -124 it spans -168 to -80 and misses both the enchantment
  // plate and the statistics panel. Its top is at 204 + 44 = 248 in the Red look, 2 under the
  // title bar.
  f.characterBg = SlicedObject(named("ContainerCharacterBg").c_str(), panel, {kAvatarX, red ? 204.0f : 156.0f, -0.6f},
                               named("CharacterBg"), kAvatarRing, kAvatarRing, 0);
  f.background = SlicedObject(named("ContainerBackground").c_str(), panel, {0, -20, -0.2f}, named("Background"),
                              kItemDetailsWidth - 30, kItemDetailsHeight - 110, 24);
}

// The item column: level, enchantment line, icon holders, synergy and mythic skill.
void BuildItemColumn(Screen& c, Transform* panel) {
  GameObject* area = UIChild("ItemArea", panel, kItemArea);
  Transform* a = area->GetTransform();
  // Both holders are empty at this point and share one place. The evolve holder is half a unit
  // nearer the viewer, so that its icon can lie over the other.
  c.containerItemIcon = UIChild("ContainerItemIcon", a, {Screen::IconHolderX, 16, -0.5f})->GetTransform();
  c.containerItemIconEvolve = UIChild("ContainerItemIconEvolve", a, {Screen::IconHolderX, 16, -1})->GetTransform();
  GameObject* column = UIChild("ItemColumn", a, {Screen::IconHolderX, 0, -1.2f});
  Transform* col = column->GetTransform();
  // The level and the enchantment stand above the card; their anchors lift them clear of it.
  Transform* levelAnchor = UIChild("LevelAnchor", col, {0, 20, 0})->GetTransform();
  // Heights above the column's origin: the level is at 20 + 154 = 174 with a box 42 high, the
  // plate at 30 + 96 = 126 and 36 high. The level's box thus ends at 153 and the plate begins at
  // 144, leaving 9 between them.
  c.labelCurrentItemLevel = Text("LabelCurrentItemLevel", levelAnchor, {0, 154, 0}, 30, 260);
  Transform* enchantAnchor = UIChild("EnchantmentAnchor", col, {0, 30, 0})->GetTransform();
  GameObject* enchantment = SlicedObject("ContainerEnchantmentInfo", enchantAnchor, {0, 96, 0}, "EnchantmentPlate",
                                         200, 36, 12);
  c.labelEnchantmentLevel = Text("LabelEnchantmentLevel", enchantment->GetTransform(), {0, 0, -0.2f}, 22, 180);
  enchantment->SetActive(false);
  c.containerEnchantmentInfo = enchantment;

  // The synergy tooltip in BuildMythicSkill depends on this -74. The widget stands at -10 - 74 =
  // -84 in the panel and the skill at -185, which makes the 101 used there; moving either calls
  // for a new number.
  UIMythicSynergyController* widget = BuildMythicSynergyWidget(*column, "MythicSynergyController", {0, -74, 0});
  widget->GetGameObject()->SetActive(false);
  c.mythicSynergyController = widget;
}

// The class's mythic skill, part of the Red look's information.
void BuildMythicSkill(Screen& c, Transform* redInfo) {
  // Laid out in the item column's frame: the column sits at this offset from the plate.
  const Engine::Vector3 at{kItemArea.x + Screen::IconHolderX - kInfoX, -185 - kInfoY, -0.5f};
  GameObject* skill = UIChild("ContainerMythicSkill", redInfo, at);
  Transform* s = skill->GetTransform();
  c.spriteSkillMythicBonusFrame = Picture("SpriteSkillMythicBonusFrame", s, {-95, 0, 0}, "SkillFrame", 84);
  Engine::Sprite* icon = Picture("SpriteSkillMythicBonus", s, {-95, 0, -0.1f}, "skillCharge", 64);
  c.spriteSkillMythicBonus = icon;
  c.spriteSkillMythicBonusGrayscale = icon->GetGameObject()->AddComponent<SpriteGrayscale>();
  Text("LabelMythicSkillTitle", s, {40, 34, -0.1f}, 18, 210, "ID_MYTHIC_SKILL");
  // Wrapped text needs the explicit height: a 16 pixel label would otherwise get a box of 22, room
  // for one line.
  c.labelMythicBonusDesc = Text("LabelMythicBonusDesc", s, {40, 2, -0.1f}, 16, 210, nullptr, true, 44);
  c.labelMythicBonusStatus = Text("LabelMythicBonusStatus", s, {40, -34, -0.1f}, 20, 210);
  GameObject* tip = UIChild("ButtonTooltipMythicBonus", s, {165, 34, -0.3f});
  AddUISprite(tip, kC, "ButtonTooltip", 36, 36);
  c.buttonTooltipMythicBonus = AddTapArea(tip, 48, 48);
  // Beside the synergy pips, which stand 101 above the skill in the item column.
  GameObject* synergyTip = UIChild("ButtonTooltipMythicSynergy", s, {115, 101, -0.3f});
  AddUISprite(synergyTip, kC, "ButtonTooltip", 36, 36);
  c.buttonTooltipMythicSynergy = AddTapArea(synergyTip, 48, 48);
}

// A panel button's value line: the parts it takes (a card stack and its
// count), an arrow, and what they become with its count.
struct ValueLineSpec {
  const char* action;  // in the parts' names: "Sprite" + action + "Arrow"
  const char* result;  // likewise: "Sprite" + action + result + "IconTo"
  const char* resultSprite;
  float y, iconSize, arrowSize, resultIconX, resultIconSize;
  int pixels;
  float resultLabelWidth;
};

// The screen's fields the line's parts go into.
struct ValueLineFields {
  // The callers fill this by position, and the three sprite members have one type, so a swapped
  // pair would compile unnoticed.
  Screen::Object& container;
  Screen::Ref<Engine::Sprite>& iconFrom;
  Screen::Ref<Label>& labelFrom;
  Screen::Ref<Engine::Sprite>& arrow;
  Screen::Ref<Engine::Sprite>& iconTo;
  Screen::Ref<Label>& labelTo;
};

void BuildValueLine(Transform* button, const ValueLineSpec& spec, const ValueLineFields& out) {
  // "Evolve" with "Card" makes "SpriteEvolveArrow" and "LabelEvolveCardTo"; "Convert" with "Ingot"
  // makes "SpriteConvertIngotIconTo". The source side says "Card" whatever the result is.
  const std::string action = spec.action, result = spec.result;
  GameObject* container = UIChild(("Container" + action + "Values").c_str(), button, {0, spec.y, -0.5f});
  out.container = container;
  Transform* v = container->GetTransform();
  out.iconFrom =
      Picture(("Sprite" + action + "CardIconFrom").c_str(), v, {-62, 0, 0}, "cardsStackCommon", spec.iconSize);
  out.labelFrom = Text(("Label" + action + "CardFrom").c_str(), v, {-30, 0, -0.1f}, spec.pixels, 44);
  out.arrow = Picture(("Sprite" + action + "Arrow").c_str(), v, {2, 0, 0}, "arrowRight", spec.arrowSize);
  out.iconTo = Picture(("Sprite" + action + result + "IconTo").c_str(), v, {spec.resultIconX, 0, 0}, spec.resultSprite,
                       spec.resultIconSize);
  out.labelTo =
      Text(("Label" + action + result + "To").c_str(), v, {62, 0, -0.1f}, spec.pixels, spec.resultLabelWidth);
}

void BuildEvolveButton(Screen& c, Transform* panel) {
  Engine::SlicedSprite* background = nullptr;
  Engine::UIItem* button = ButtonAt("ButtonEvolve", panel, {20, kBottomY, -2}, kPanelButtonWidth, kPanelButtonHeight - 10,
                                    "SpriteButtonEvolveBackground", &background, "buttonSlicedBigYellow");
  c.buttonEvolve = button;
  c.spriteButtonEvolveBackground = background;
  // The first evolution's lesson points the hand at it.
  AddTutorialHighlight(button->GetGameObject(), EnumUITutorialElements::buttonEvolve, kPanelButtonWidth,
                       kPanelButtonHeight - 10);
  Transform* b = button->GetTransform();
  // The pad lies 0.1 behind the plate, 94 high against 90 and moved down by 4. It therefore
  // reaches to -51 where the plate ends at -45, showing a rim of 6 below, while its top at 43
  // hides behind the plate's 45.
  c.spriteButtonEvolveBackgroundPad =
      AddUISlicedSprite(UIChild("SpriteButtonEvolveBackgroundPad", b, {0, -4, 0.3f}), kC, "ButtonPad",
                        kPanelButtonWidth, kPanelButtonHeight - 6, 18);
  c.labelTextEvolve = Text("LabelTextEvolve", b, {0, 22, -0.5f}, 22, kPanelButtonWidth - 20, "ID_EVOLVE");
  BuildValueLine(b,
                 {.action = "Evolve", .result = "Card", .resultSprite = "cardsStackRare", .y = -14, .iconSize = 34,
                  .arrowSize = 22, .resultIconX = 32, .resultIconSize = 34, .pixels = 20, .resultLabelWidth = 40},
                 {c.containerEvolveValues, c.spriteEvolveCardIconFrom, c.labelEvolveCardFrom, c.spriteEvolveArrow,
                  c.spriteEvolveCardIconTo, c.labelEvolveCardTo});
  // This text takes the same line, y -14, as the evolve values. Neither is hidden in this
  // function, so choosing between them is left to the screen.
  c.labelMaxRarity = Text("LabelMaxRarity", b, {0, -14, -0.5f}, 18, kPanelButtonWidth - 16, "ID_MAX_RARITY");
}

void BuildMoreOptions(Screen& c, Transform* panel) {
  GameObject* options = UIChild("ContainerMoreOptions", panel, {kMoreOptionsX, kMoreOptionsY, -3});
  Transform* o = options->GetTransform();
  AddUISlicedSprite(UIChild("SpritBackgroundMoreOptionsDefault", o, {0, 0, 0.4f}), kC, "MoreOptionsBackgroundDefault",
                    576, 112, 16);
  c.containerMoreOptions = o;

  // Both buttons of this group use this one variable. ButtonAt overwrites it, so each plate must
  // go into its field before the next button is made.
  Engine::SlicedSprite* background = nullptr;
  Engine::UIItem* convert = ButtonAt("ButtonConvert", o, {0, Screen::EvolveInMoreOptionsY, -0.5f}, kPanelButtonWidth,
                                     kPanelButtonHeight, "SpriteButtonConvertBackground", &background,
                                     "buttonSlicedBigYellow");
  c.buttonConvert = convert;
  c.spriteButtonConvertBackground = background;
  Transform* b = convert->GetTransform();
  c.spriteButtonConvertBackgroundPad = AddUISlicedSprite(UIChild("SpriteButtonConvertBackgroundPad", b, {0, -4, 0.3f}),
                                                         kC, "ButtonPad", kPanelButtonWidth, kPanelButtonHeight + 4, 18);
  c.labelTextConvert = Text("LabelTextConvert", b, {0, 15.7f, -5}, 22, kPanelButtonWidth - 20, "ID_SMELT");
  BuildValueLine(b,
                 {.action = "Convert", .result = "Ingot", .resultSprite = "iconCurrencyIngot", .y = -10, .iconSize = 30,
                  .arrowSize = 20, .resultIconX = 30, .resultIconSize = 28, .pixels = 18, .resultLabelWidth = 44},
                 {c.containerConvertValues, c.spriteConvertCardIconFrom, c.labelConvertCardFrom, c.spriteConvertArrow,
                  c.spriteConvertIngotIconTo, c.labelConvertIngotTo});
  Engine::Sprite* goldIcon = nullptr;
  c.labelConvertPrice = Price("LabelConvertPrice", b, {12, -34, -0.5f}, "SpriteConvertCurrencyIcon", "iconCurrencyGold",
                              &goldIcon);
  c.spriteConvertCurrencyIcon = goldIcon;
  // It lies across the value line and the price, so it starts hidden and should not be shown
  // together with them.
  c.labelConvertLocked = Text("LabelConvertLocked", b, {0, -24, -0.5f}, 20, kPanelButtonWidth - 20, "ID_LOCKED");
  c.labelConvertLocked->GetGameObject()->SetActive(false);

  // 188 from the convert button leaves 18 between two buttons of 170, and its right edge at 273
  // stays within the plate's 288.
  Engine::UIItem* extended = ButtonAt("ButtonUpgradeExtended", o, {188, Screen::EvolveInMoreOptionsY, -0.5f},
                                      kPanelButtonWidth, kPanelButtonHeight, "SpriteButtonUpgradeExtendedBackground",
                                      &background, "buttonSlicedBigGreen");
  c.buttonUpgradeExtended = extended;
  c.spriteButtonUpgradeExtendedBackground = background;
  Transform* e = extended->GetTransform();
  c.labelTextUpgradeExtended = Text("LabelTextUpgradeExtended", e, {0, 26, -0.5f}, 22, kPanelButtonWidth - 20, "ID_UPGRADE");
  Engine::Sprite* gold = nullptr;
  Engine::Sprite* ingots = nullptr;
  c.labelUpgradeExtendedPriceGold = Price("LabelUpgradeExtendedPriceGold", e, {12, -2, -0.5f},
                                          "SpriteUpgradeExtendedCurrencyIconGold", "iconCurrencyGold", &gold);
  c.labelUpgradeExtendedPriceIngots = Price("LabelUpgradeExtendedPriceIngots", e, {12, -30, -0.5f},
                                            "SpriteUpgradeExtendedCurrencyIconIngots", "iconCurrencyIngot", &ingots);
  c.spriteUpgradeExtendedCurrencyIconGold = gold;
  c.spriteUpgradeExtendedCurrencyIconIngots = ingots;
  options->SetActive(false);
}

void BuildBottomRow(Screen& c, Transform* panel) {
  // This stands on the evolve button's spot, half a unit behind it, so where both are shown the
  // evolve button covers it. It starts hidden.
  Engine::UIItem* toggle = ButtonAt("ButtonMoreOptionsToggle", panel, {20, kBottomY, -1.5f}, 170, 80,
                                    "SpriteButtonMoreOptionsBackground", nullptr, "ButtonMoreOptions");
  c.buttonMoreOptionsToggle = toggle;
  c.labelMoreOptions =
      Text("LabelMoreOptions", toggle->GetTransform(), {0, -24, -0.5f}, 18, 160, "ID_SHOW_MORE_OPTIONS");
  toggle->GetGameObject()->SetActive(false);

  Engine::SlicedSprite* background = nullptr;
  // On the bottom line evolve covers x -65 to 105, this button 110 to 290 and the next 305 to 455,
  // so a wider one would soon run into its neighbour.
  Engine::UIItem* upgrade = ButtonAt("ButtonUpgrade", panel, {200, kBottomY, -1.5f}, 180, 84,
                                     "SpriteButtonUpgradeBackground", &background, "buttonSlicedBigGreen");
  c.buttonUpgrade = upgrade;
  c.spriteButtonUpgradeBackground = background;
  c.labelTextUpgrade = Text("LabelTextUpgrade", upgrade->GetTransform(), {0, 16, -0.5f}, 24, 160, "ID_UPGRADE");
  Engine::Sprite* gold = nullptr;
  c.labelUpgradePrice =
      Price("LabelUpgradePrice", upgrade->GetTransform(), {12, -16, -0.5f}, "SpriteUpgradeCurrencyIcon", "iconCurrencyGold",
            &gold);
  c.spriteUpgradeCurrencyIcon = gold;
  // The upgrade and new-item lessons point the hand at these two.
  AddTutorialHighlight(upgrade->GetGameObject(), EnumUITutorialElements::buttonUpgradeItem, 180, 84);

  Engine::UIItem* use = ButtonAt("ButtonUse", panel, {380, kBottomY, -1.5f}, 150, 84, "SpriteButtonUseBackground",
                                 &background, "buttonSlicedBigYellow");
  c.buttonUse = use;
  c.spriteButtonUseBackground = background;
  c.labelTextUse = Text("LabelTextUse", use->GetTransform(), {0, 0, -0.5f}, 26, 130, "ID_USE");
  AddTutorialHighlight(use->GetGameObject(), EnumUITutorialElements::buttonEquipItem, 150, 84);

  // Select and use have exactly the same place and depth, so only one of them should be active at
  // a time. This one starts hidden.
  Engine::UIItem* select = ButtonAt("ButtonToggleSelection", panel, {380, kBottomY, -1.5f}, 150, 84,
                                    "SpriteButtonToggleSelectionBackground", nullptr, "buttonSlicedBigYellow");
  c.buttonToggleSelection = select;
  c.labelTextToggleSelection =
      Text("LabelTextToggleSelection", select->GetTransform(), {0, 0, -0.5f}, 26, 130, "ID_SELECT");
  select->GetGameObject()->SetActive(false);
}

}  // namespace

// The same two constants size the frame and, in BuildItemDetailsPopup, the parts placed from its
// edges, so a resize moves both.
PopupFrameSpec ItemDetailsPopupFrame() {
  return TitledPanel("ID_ITEM_DETAILS", kItemDetailsWidth, kItemDetailsHeight, false);
}

void BuildItemDetailsPopup(GameObject& root) {
  // The popup frame should already be on the root, since its controller is looked up here and not
  // added.
  auto* popup = root.GetComponent<PopupController>();
  auto* c = root.AddComponent<Screen>();
  c->tweensController = root.AddComponent<ItemDetailsPopupTweens>();
  c->popupController = popup;
  c->itemIconTemplate = kItemIconTemplate;
  // Without a popup controller or content the parts hang from the root itself.
  Transform* panel = popup && popup->Content ? popup->Content->GetTransform() : root.GetTransform();

  BuildLook(*c, panel, false);
  BuildLook(*c, panel, true);
  // Needs the Red look from the line above, whose information object becomes the skill's parent.
  if (GameObject* red = c->containerItemInformationsRed.Get()) BuildMythicSkill(*c, red->GetTransform());
  GameObject* flag = UIChild("SpriteBannerFlagRed", panel, {-kItemDetailsWidth / 2 + 60, 200, -0.4f});
  c->spriteBannerFlagRed = AddUISlicedSprite(flag, kC, "BannerFlagRed", 64, 110, 0);

  GameObject* avatar = UIChild("ContainerCharacterAvatar", panel, {kAvatarX, 156, -0.8f});
  Engine::Sprite* portrait = AddUISprite(UIChild("SpriteAvatar", avatar->GetTransform(), {0, 0, 0}),
                                         UIClassAvatarSetter::PortraitCollection, "HumanWarrior_big_01");
  // The object is found again by name and used without a check, so this string must match the one
  // given to UIChild above.
  auto* setter = avatar->GetTransform()->Find("SpriteAvatar")->GetGameObject()->AddComponent<UIClassAvatarSetter>();
  setter->spriteAvatar = portrait;
  setter->avatarPos = {0, 0, 0};
  setter->avatarScale = {0.4f, 0.4f, 1};
  c->containerCharacterAvatar = avatar;
  c->avatarSetter = setter;

  BuildItemColumn(*c, panel);
  BuildEvolveButton(*c, panel);
  BuildMoreOptions(*c, panel);
  BuildBottomRow(*c, panel);
  c->tIngotsCurrencyAnimationBackup =
      UIChild("TIngotsCurrencyAnimationBackup", panel, {-kItemDetailsWidth / 2 + 60, kItemDetailsHeight / 2 - 60, -2})
          ->GetTransform();
  // Runs after the builders because it is handed the controller whose fields they fill.
  BuildItemDetailsMotion(root, *panel, *c);
  // Both looks start hidden but Default; the set-up picks one.
  c->SetDisplayElementsAsDefault();
}

}  // namespace Quenthal

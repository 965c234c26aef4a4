/*
 * Fills an existing popup with the skills screen: tab buttons, the passive tree, the hero columns,
 * the detail panel and the particle bursts. BuildSkillsPopup adds the controller and its tweens
 * first, and each helper then creates objects and stores them in the handles and lists of those
 * two, which are the only state the steps share. Resting positions are taken from the tweens' own
 * fields, so the built layout and the end of the motion agree. The order matters: the tab
 * positions are set before the tabs read them, and the lists are filled before the tweens receive
 * them.
 */
#include "game/content/SkillsContent.h"

#include <map>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "balance/calculator/Skills.h"
#include "balance/skills/SkillsManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleLooks.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/MotionAnchors.h"
#include "game/content/SkillWidgetsContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/UITutorialElementContent.h"
#include "screens/inventory/SkillDetail.h"
#include "screens/inventory/SkillsPopupController.h"
#include "screens/inventory/UISkillCharacter.h"
#include "screens/inventory/UISkillController.h"
#include "screens/inventory/UISkillGroupSeparator.h"
#include "screens/inventory/UISkillPoints.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using S = EnumSkills;

// Positions in the panel count from its centre, so its edges are at x -620 and 620 and at y 340
// and -340.
constexpr float kPanelWidth = 1240, kPanelHeight = 680;
constexpr float kTop = kPanelHeight / 2;
// The lists' area: its left edge, its middle row and the width it shows at a
// 16:9 screen (the screen scales it as it opens).
constexpr float kListLeft = -kPanelWidth / 2 + 12;
constexpr float kListMiddleY = -95;
// The lists show from x -608 to 292, and the detail panel starts at 300, so widening the lists
// would push them under it.
constexpr float kListVisible = 900;
// The passive tree: three rows of tiles a column, a gap before each group.
constexpr float kTreeColumn = 170, kTreeGroupGap = 120;
// Rows are 155 apart for tiles 150 high, which leaves 5 units between them; columns at 170 leave
// 20.
constexpr float kTreeRows[3] = {155, 0, -155};
// A hero column is 164 wide, so this pitch leaves 16 units between neighbours.
constexpr float kHeroColumn = 180;
// The detail panel, right of the lists and in front of them.
constexpr float kDetailX = 455, kDetailWidth = 310, kDetailHeight = 520;
// The depth of the detail panel and of the left mask. The lists end up at -1, so both cover them.
constexpr float kFrontZ = -3;

// Makes a sliced picture and a tap area of the same size on one object and returns the tap item.
// Pass `background` when the picture must be recoloured or swapped later.
Engine::UIItem* Button(const char* name, Engine::Transform* parent, Engine::Vector3 at, const char* sprite, float width,
                       float height, Engine::SlicedSprite** background = nullptr) {
  Engine::GameObject* button = UIChild(name, parent, at);
  Engine::SlicedSprite* look = AddUISlicedSprite(button, kSkillsPanelCollection, sprite, width, height, 18);
  if (background) *background = look;
  return AddTapArea(button, width, height);
}

// The lists and the detail panel move along x in mirrored anchors, so the
// panel at the right comes in from the right and the heroes list steps right
// while the tutorial keeps the panel out.
constexpr float kListsAnchorX = kListLeft + SkillsPopupTweens::PosHeroesListBesidePanel;
// Lies 20 units outside the panel's right edge, at 640. Mirrored positions count leftwards from
// here.
constexpr float kDetailAnchorX = kPanelWidth / 2 + 20;

// A scroll area along x whose content starts at its left edge, in its list's container.
Engine::UIScrollArea* ListArea(const char* name, Engine::Transform* container, float contentLength) {
  // The area's origin is its left edge, so the background is centred at 450 to cover 0 to 900. It
  // lies behind the tiles and catches drags that start between them.
  Engine::GameObject* area = UIChild(name, container, {0, 0, 0});
  auto* scroll = area->AddComponent<Engine::UIScrollArea>();
  scroll->scrollAxes = Engine::UIScrollArea::Axes::XAxis;
  Engine::GameObject* background = UIChild("Background", area->GetTransform(), {kListVisible / 2, 0, 0.5f});
  scroll->backgroundUIItem = AddTapArea(background, kListVisible, kDetailHeight);
  Engine::GameObject* content = UIChild("Content", area->GetTransform(), {0, 0, 0});
  scroll->contentContainer = content->GetTransform();
  // The two lengths together decide how far the content can scroll: 1460 of content in 900 visible
  // leaves 560.
  scroll->SetContentLength(contentLength);
  scroll->SetVisibleAreaLength(kListVisible);
  return scroll;
}

// The passive skills grouped by the points that unlock them, lowest first,
// each group in the enumeration's order.
std::map<int32_t, std::vector<S>> PassiveGroups() {
  // Without the balance table each passive skill falls under threshold 0, which gives a single
  // group and no separators.
  const GMCalculator::Skills* table = GMCalculator::Skills::Instance();
  std::map<int32_t, std::vector<S>> groups;
  // Walks the enumeration by number, so it relies on the values running from 0 up to Count without
  // gaps.
  for (int32_t i = 0; i < static_cast<int32_t>(S::Count); ++i) {
    const S skill = static_cast<S>(i);
    if (SkillsManager::CheckForCharacterSkill(skill)) continue;
    // A group comes into being with its first skill, so none is ever empty; the map's key order
    // gives the groups lowest threshold first.
    groups[table ? table->GetSkillPointsThresholdToUnlock(skill) : 0].push_back(skill);
  }
  return groups;
}

// Works in two passes over the same groups: the first adds up the length the scroll area needs,
// the second places tiles and separators. Both must use the same column count and gaps, or the
// list would scroll too far or not far enough.
void BuildPassiveTree(SkillsPopupController& c, SkillsPopupTweens& tweens, Engine::Transform* lists) {
  const std::map<int32_t, std::vector<S>> groups = PassiveGroups();
  float length = 0;
  for (const auto& [threshold, skills] : groups)
    length += kTreeGroupGap + kTreeColumn * static_cast<float>((skills.size() + 2) / 3);
  // The first group is open from the start: no separator, no gap before it.
  length -= kTreeGroupGap;
  Engine::Transform* container = MirroredPart("ContainerSkillsPassive", lists,
                                              {SkillsPopupTweens::PosHeroesListBesidePanel, tweens.ePosContainerSkills, 1});
  tweens.containerSkillsPassive = container;
  // A column holds three tiles and a started one counts in full: 7 skills give (7 + 2) / 3 = 3
  // columns. Groups of 7 and 4 need 510 + 120 + 340 = 970, and the extra gap makes 1090, leaving
  // room after the last column. With no groups the length comes out as 0.
  Engine::UIScrollArea* area = ListArea("ScrollableAreaPassive", container, length + kTreeGroupGap);
  c.scrollableAreaPassive = area;
  Engine::Transform* content = area->contentContainer.Get();
  float x = 0;
  bool first = true;
  for (const auto& [threshold, skills] : groups) {
    // Taken before x steps over the gap, so the separator lands in its middle. After a first group
    // of 510 it stands at 570, the next group starts at 630 and its first tile is centred at 715.
    const float separatorX = x + kTreeGroupGap / 2;
    if (!first) x += kTreeGroupGap;
    UISkillController* firstTile = nullptr;
    for (size_t i = 0; i < skills.size(); ++i) {
      SkillTileSpec spec;
      spec.skill = skills[i];
      spec.tab = EnumSkillTab::Passive;
      spec.screen = &c;
      // The per-point skills count their levels past three.
      const bool perPoint = GMCalculator::Skills::UsesLevelOneRowOnly(skills[i]);
      spec.withLevelText = perPoint;
      spec.withProgressBar = perPoint;
      // Fills each column from top to bottom before moving right. The fifth skill (i = 4) goes to
      // column 1, row 1, which is x + 255 and y 0.
      const float tileX = x + kTreeColumn * static_cast<float>(i / 3) + kTreeColumn / 2;
      UISkillController* tile = BuildSkillTile(content, {tileX, kTreeRows[i % 3], 0}, spec);
      if (!firstTile) firstTile = tile;
      // Tiles are stored in the order they are placed, by threshold and then by enumeration.
      c.skillsPassive.emplace_back(tile);
    }
    x += kTreeColumn * static_cast<float>((skills.size() + 2) / 3);
    // Built after the group's tiles because it needs the first of them. There is one separator
    // fewer than there are groups.
    if (!first) tweens.groupSeparators.emplace_back(BuildSkillGroupSeparator(content, {separatorX, 0, 0}, firstTile));
    first = false;
  }
}

// Gives each hero a slot from left to right and builds the column inside it. The heroes array here
// and the columns array below are matched by index, so adding or moving a hero means changing both
// in the same way.
void BuildHeroColumns(SkillsPopupController& c, SkillsPopupTweens& tweens, Engine::Transform* lists) {
  constexpr EnumClass heroes[] = {EnumClass::WeaponShield, EnumClass::Archer,  EnumClass::Mage,
                                  EnumClass::Assassin,     EnumClass::Spearman, EnumClass::Reaper,
                                  EnumClass::Paladin,      EnumClass::Shinobi};
  Engine::Transform* container = MirroredPart("ContainerSkillsCharacters", lists,
                                              {SkillsPopupTweens::PosHeroesListBesidePanel, tweens.ePosContainerSkills, 1});
  tweens.containerSkillsCharacters = container;
  // Eight columns of 180 plus a margin of 10 at either end make 1460; the slots are centred from
  // 100 to 1360.
  Engine::UIScrollArea* area =
      ListArea("ScrollableAreaCharacters", container, kHeroColumn * static_cast<float>(std::size(heroes)) + 20);
  c.scrollableAreaCharacters = area;
  Engine::Transform* content = area->contentContainer.Get();
  Engine::Handle<Engine::Transform>* columns[] = {
      &c.containerContentWarrior, &c.containerContentArcher,  &c.containerContentMage,
      &c.containerContentAssassin, &c.containerContentSpearman, &c.containerContentReaper,
      &c.containerContentPaladin,  &c.containerContentShinobi};
  for (size_t i = 0; i < std::size(heroes); ++i) {
    const std::string slotName = "CharacterSlot" + std::to_string(i + 1);
    Engine::GameObject* slot =
        UIChild(slotName.c_str(), content, {10 + kHeroColumn * (static_cast<float>(i) + 0.5f), 0, 0});
    // The slots are kept by position and the columns by hero, so the controller can address a
    // place and its content separately. A column sits at its slot's origin.
    c.characterSlots.emplace_back(slot->GetTransform());
    UISkillCharacter* column = BuildSkillColumn(slot->GetTransform(), {0, 0, 0}, heroes[i], &c);
    *columns[i] = column->GetTransform();
    // Each hero adds its first and then its second attack, so the list holds the tiles in pairs in
    // hero order.
    for (UISkillController* tile : {column->skill1.Get(), column->skill2.Get()})
      if (tile) c.skillsCharacters.emplace_back(tile);
  }
  // Both lists rest at the same place, so only one may show; the passive one is left on as the
  // first.
  area->GetGameObject()->SetActive(false);
}

// Builds the panel around SkillDetail and links it with the controller in both directions. Several
// parts share a spot and replace each other, and for each such pair one is built hidden: level
// text over point slots, maximum note over upgrade cost, disabled look over enabled look.
void BuildDetailPanel(SkillsPopupController& c, SkillsPopupTweens& tweens, Engine::Transform* panel) {
  // Its depth in front of the lists is the anchor's with the panel's own.
  Engine::Transform* anchor = MirroredMotionAnchor("AnchorSkillDetail", panel, {kDetailAnchorX, kListMiddleY, kFrontZ + 8});
  // 640 - 455 = 185. In the mirrored anchor this brings the panel back to x 455, and the same
  // value is the end of its motion.
  tweens.ePosContainerSkillDetails = kDetailAnchorX - kDetailX;
  Engine::GameObject* root =
      MirroredPart("SkillDetail", anchor, {tweens.ePosContainerSkillDetails, 0, -8})->GetGameObject();
  // Wired whole before it first wakes and binds its buttons.
  root->SetActive(false);
  // The object is inactive at this point, so the component's start waits for the SetActive at the
  // end of this method.
  auto* d = root->AddComponent<SkillDetail>();
  d->skillsPopupController = &c;
  c.skillDetail = d;
  tweens.containerSkillDetails = root->GetTransform();
  Engine::Transform* t = root->GetTransform();
  AddUISlicedSprite(root, kSkillsPanelCollection, "SkillsPanelBackground", kDetailWidth, kDetailHeight, 18);

  AddUISlicedSprite(UIChild("IconWindow", t, {0, 190, -0.2f}), kSkillsScreenCollection, "skillTileIconWindow", 110,
                    110, 10);
  Engine::GameObject* holder = UIChild("IconHolder", t, {0, 190, -0.4f});
  d->spriteSkillIcon = AddUISprite(UIChild("SpriteSkillIcon", holder->GetTransform(), {0, 0, 0}),
                                   kSkillsScreenCollection, "skillIconDamageBonus");
  d->labelSkillName = LabelAt("LabelSkillName", t, {0, 112, -0.5f}, 26, kDetailWidth - 24, 32);
  Label* description = LabelAt("LabelSkillDescription", t, {0, 55, -0.5f}, 17, kDetailWidth - 30, 72, true);
  d->labelSkillDescription = description;

  // The widget points back to the detail panel here, where a tile's widget points to its tile.
  UISkillPoints* points = BuildSkillPointsWidget(t, {0, 0, -0.5f}, 240);
  points->skillDetail = d;
  d->skillPoints = points;
  // Lies at the same place as the point widget and starts hidden, so the slots are the first look.
  Label* level = LabelAt("LabelSkillLevel", t, {0, 0, -0.5f}, 24, 200, 30);
  level->GetGameObject()->SetActive(false);
  d->labelSkillLevel = level;

  // The bonus texts sit in their own holder: their places are set in it.
  Engine::GameObject* bonus = UIChild("Bonus", t, {0, -48, -0.5f});
  Engine::Transform* b = bonus->GetTransform();
  d->labelSkillBonusCurrentLevel = LabelAt("LabelSkillBonusCurrentLevel", b, {-55, 0, -5}, 26, 100, 32);
  d->labelSkillBonusNextLevel = LabelAt("LabelSkillBonusNextLevel", b, {55, 0, -5}, 26, 100, 32);
  Engine::GameObject* arrow = UIChild("SpriteBonusDifferenceArrow", b, {0, 0, -5});
  AddUISprite(arrow, kSkillsPanelCollection, "SkillsPanelArrow", 28, 22);
  d->spriteBonusDifferenceArrow = arrow;

  Label* max = LabelAt("LabelMaxSkillLevel", t, {0, -100, -0.5f}, 24, kDetailWidth - 30, 30);
  // The text set is a localization key, as with the other fixed captions here.
  max->SetText("ID_SKILL_MAX_LEVEL");
  max->GetGameObject()->SetActive(false);
  d->labelMaxSkillLevel = max;
  Engine::GameObject* cost = UIChild("ContainerUpgradeCost", t, {0, -100, -0.5f});
  AddUISprite(UIChild("Icon", cost->GetTransform(), {-26, 0, -0.1f}), "Icons", "iconCurrencySkillPoints", 34, 34);
  d->labelSkillCostNextLevel = LabelAt("LabelSkillCostNextLevel", cost->GetTransform(), {16, 0, -0.1f}, 26, 60, 30);
  d->containerUpgradeCost = cost;

  Engine::GameObject* upgrade = UIChild("ButtonUpgradeSkill", t, {0, -155, -0.5f});
  Engine::Transform* u = upgrade->GetTransform();
  // The two looks are siblings under the button, while the tap area is on the button itself. A tap
  // is therefore taken in both looks, and switching them does not change what can be pressed.
  Engine::GameObject* enabled = UIChild("UpdateButtonEnabled", u, {0, 0, 0});
  AddUISlicedSprite(enabled, kSkillsPanelCollection, "SkillsPanelUpgradeEnabled", 230, 66, 18);
  Engine::GameObject* disabled = UIChild("UpdateButtonDisabled", u, {0, 0, 0});
  AddUISlicedSprite(disabled, kSkillsPanelCollection, "SkillsPanelUpgradeDisabled", 230, 66, 18);
  disabled->SetActive(false);
  d->updateButtonEnabled = enabled;
  d->updateButtonDisabled = disabled;
  // The caption belongs to the button, not to one of its looks, so it stays when they are
  // switched.
  LabelAt("Caption", u, {0, 0, -0.2f}, 28, 200, 40)->SetText("ID_SKILL_UPGRADE");
  d->buttonUpgradeSkill = AddTapArea(upgrade, 230, 66);
  AddTutorialHighlight(upgrade, EnumUITutorialElements::buttonUpgradeSkill, 230, 66);

  LabelAt("CaptionAvailableSkillPoints", t, {-30, -218, -0.5f}, 18, 180, 24)->SetText("ID_SKILL_POINTS_AVAILABLE");
  AddUISprite(UIChild("IconAvailableSkillPoints", t, {80, -218, -0.5f}), "Icons", "iconCurrencySkillPoints", 28, 28);
  d->labelAvailableSkillPoints = LabelAt("LabelAvailableSkillPoints", t, {115, -218, -0.5f}, 24, 50, 28);

  // The reset button stands above the panel, beside the tabs.
  Engine::UIItem* reset =
      Button("ButtonResetSkills", panel, {kDetailX, kTop - 125, -1}, "SkillsPanelButtonReset", 290, 56);
  // The button is a child of the panel, not of the detail root, so it does not travel with the
  // detail panel although SkillDetail holds its tap item.
  c.labelResetSkills = LabelAt("LabelResetSkills", reset->GetTransform(), {0, 0, -0.2f}, 22, 270, 30);
  d->buttonResetSkills = reset;

  // Shows nothing until a tile is picked.
  d->labelSkillName->SetText("");
  root->SetActive(true);
}

}  // namespace

// The frame's own close button is turned off because BuildSkillsPopup makes one that can move on
// its own anchor.
PopupFrameSpec SkillsPopupFrame() {
  PopupFrameSpec frame = TitledPanel("ID_SKILLS", kPanelWidth, kPanelHeight);
  frame.closeButton = false;
  return frame;
}

// The root must already carry a PopupController with its Content, since both are used at once.
// Controller, tweens and popup are linked before any helper runs, because the helpers read
// positions from the tweens and hand the controller on to the tiles.
void BuildSkillsPopup(Engine::GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  popup->DestroyOnHide = true;
  auto* c = root.AddComponent<SkillsPopupController>();
  auto* tweens = root.AddComponent<SkillsPopupTweens>();
  c->tweensController = tweens;
  tweens->skillsPopupController = c;
  c->popupController = popup;
  Engine::Transform* panel = popup->Content->GetTransform();

  // The close button drops from above the panel's top right corner.
  Engine::Transform* closeAnchor = MotionAnchor("AnchorButtonClose", panel, {kPanelWidth / 2 - 73, kTop + 9, 0});
  // The anchor at 547 and the offset of 43 put the button's centre at x 590. Its height is the
  // tween's end value, so it is built where its motion ends.
  Engine::GameObject* close = UIChild("ButtonClose", closeAnchor, {43, tweens->ePosButtonClose, -9});
  AddUISprite(close, kUICollection, "buttonClose", 64, 64);
  c->buttonClose = AddTapArea(close, 64, 64);
  tweens->buttonClose = close->GetTransform();

  // The tab buttons stand above the lists, so they come down from above the panel.
  tweens->sPosButtonSkillTab = 70;
  // Must be set before tabsY is read below. With the anchor at the panel's top edge, 340, the tabs
  // rest at 215 and start at 410, clear of the panel.
  tweens->ePosButtonSkillTab = -125;
  Engine::Transform* tabs = MotionAnchor("AnchorSkillTabs", panel, {0, kTop, 0});
  const float tabsY = tweens->ePosButtonSkillTab;
  Engine::SlicedSprite* background = nullptr;
  // The tabs are 210 wide and centred at -498 and -273, which leaves 15 units between them.
  c->buttonSkillTabPassive = Button("ButtonSkillTabPassive", tabs, {kListLeft + 110, tabsY, -1},
                                    "buttonSlicedRoundedBlue", 210, 56, &background);
  // The same local pointer serves both tabs, so it has to be stored before the next Button call
  // overwrites it.
  c->spriteButtonSkillTabPassive = background;
  c->labelSkillTabPassive =
      LabelAt("LabelSkillTabPassive", c->buttonSkillTabPassive->GetTransform(), {0, 0, -0.2f}, 26, 190, 34);
  c->labelSkillTabPassive->SetText("ID_SKILLS_TAB_PASSIVE");
  c->buttonSkillTabCharacters = Button("ButtonSkillTabCharacters", tabs, {kListLeft + 335, tabsY, -1},
                                       "buttonSlicedRoundedBlue", 210, 56, &background);
  c->spriteButtonSkillTabCharacters = background;
  c->labelSkillTabCharacters =
      LabelAt("LabelSkillTabCharacters", c->buttonSkillTabCharacters->GetTransform(), {0, 0, -0.2f}, 26, 190, 34);
  c->labelSkillTabCharacters->SetText("ID_SKILLS_TAB_HEROES");

  // The tweens get the transforms, as they move the buttons, while the controller keeps the tap
  // items.
  tweens->buttonSkillTabPassive = c->buttonSkillTabPassive->GetTransform();
  tweens->buttonSkillTabCharacters = c->buttonSkillTabCharacters->GetTransform();

  // Anchor and container add up: y gives the middle row at -95 whatever the tween's end value is,
  // and z gives -2 + 1 = -1. Both lists hang on this one anchor.
  Engine::Transform* lists = MirroredMotionAnchor("AnchorSkillLists", panel,
                                            {kListsAnchorX, kListMiddleY - tweens->ePosContainerSkills, -2});
  BuildPassiveTree(*c, *tweens, lists);
  BuildHeroColumns(*c, *tweens, lists);
  // Handed over only after both builders have run; any earlier the lists would still be empty.
  tweens->tabSkillsPassive = c->skillsPassive;
  tweens->tabSkillsCharacters = c->skillsCharacters;
  // What a list shows past its left edge stays under the panel's rim.
  AddUISprite(UIChild("MaskLeft", panel, {-kPanelWidth / 2 - 500, 0, kFrontZ}), kSkillsPanelCollection,
              "SkillsPanelMask", 1000, 2000);
  BuildDetailPanel(*c, *tweens, panel);

  // One burst for each of the three point slots, in slot order. They hang on the popup's root
  // rather than on the panel, well in front of the other parts.
  for (int i = 0; i < 3; ++i) {
    const std::string name = "ParticleUpgradeSkillPoint" + std::to_string(i + 1);
    Engine::GameObject* particles = UIChild(name.c_str(), root.GetTransform(), {0, 0, -13});
    auto* burst = particles->AddComponent<Engine::ParticleSystem>();
    // The point's upgrade bursts in stars.
    Engine::ParticleLooks::Apply(*burst, Engine::ParticleLookKind::Star);
    // Set after the look is applied so that these values stand. A burst runs once for 0.2 seconds
    // at 120 a second, about 24 stars.
    burst->SetLoop(false);
    burst->SetDuration(0.2f);
    burst->SetRateOverTime(120);
    burst->SetPlayOnAwake(false);
    // Clears anything that adding the component may have started, so no stars show before the
    // first upgrade.
    burst->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    c->listParticlesUpgradeSkillPoint.emplace_back(burst);
  }
}

}  // namespace Quenthal

/*
 * Builds the talisman selection screen, the button template it repeats, and the details popup for
 * a single talisman. The selection finisher instantiates one button per entry of an ordered list
 * inside a horizontal scroll, and gives the same buttons to the screen and to a group object. The
 * details finisher builds the art on the left and the information on the right, through a small
 * struct that carries the controller, tweens and panel. Parts that both move and change are stored
 * in the controller and in the tweens. Both finishers link the pair first and call PrepareScreen
 * last.
 */
#include "game/content/TalismanScreensContent.h"

#include <array>
#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "app/widgets/woven/UIWovenBackgroundController.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/PartyFormationContent.h"
#include "game/content/UIParts.h"
#include "screens/crafting/TalismanDetailsPopupController.h"
#include "screens/crafting/TalismanDetailsPopupTweens.h"
#include "screens/crafting/TalismansSelectionPopupController.h"
#include "screens/crafting/TalismansSelectionPopupTweens.h"
#include "screens/crafting/talismans/UITalismanButton.h"
#include "screens/crafting/talismans/UITalismanGroup.h"
#include "state/TalismanType.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Engine::GameObject;
using Engine::Transform;

constexpr const char* kT = kTalismansCollection;
constexpr const char* kIcons = "Icons";
constexpr const char* kC = "Crafting";
// The step leaves 158 - 150 = 8 units between neighbouring buttons. It also sets the scroll's
// content width, so the two change together.
constexpr float kButtonWidth = 150, kButtonHeight = 210, kButtonStep = 158;
// The buttons stand this far above the talismans container, so its shown
// place (-274) puts them in the screen's middle.
constexpr float kButtonsRaise = 274;

// The frame's close button becomes the screen's own, under `anchor`.
Engine::UIItem* TakeCloseButton(PopupController* popup, Transform* anchor, Engine::Vector3 at) {
  // Returns null when the frame gives up no close button, and each caller checks for that before
  // storing it. The place is measured from the new parent, so the position is set after the move.
  Engine::UIItem* close = TakeFrameCloseButton(popup);
  if (!close) return nullptr;
  close->GetTransform()->SetParent(anchor, false);
  close->GetTransform()->SetLocalPosition(at);
  return close;
}

// ---- The button ----------------------------------------------------------------------------

GameObject* BuildButton() {
  // Builds the template that is copied for each talisman. Depth orders the layers: plates at 0.12
  // to 0.1, the talisman's background at 0, its picture and frame in front, and the badges from
  // -0.25 to -0.35. Objects with equal or swapped depths could hide one another.
  GameObject* root = UIChild("UITalismanButton", nullptr, {0, 0, 0});
  auto* button = root->AddComponent<UITalismanButton>();
  Transform* t = root->GetTransform();
  button->spriteBackgroundBorder =
      AddUISlicedSprite(UIChild("PlateBorder", t, {0, 0, 0.12f}), kC, "talismanPlateBorder", kButtonWidth, kButtonHeight, 18);
  button->spriteBackgroundInside = AddUISlicedSprite(UIChild("PlateInside", t, {0, 0, 0.11f}), kC,
                                                     "talismanPlateInside", kButtonWidth, kButtonHeight, 18);
  button->spriteBackgroundIcon = AddUISlicedSprite(UIChild("PlateIcon", t, {0, 28, 0.1f}), kC, "talismanPlateIcon",
                                                   kButtonWidth, kButtonHeight, 14);
  button->spriteTalismanBackground =
      AddUISprite(UIChild("Background", t, {0, 40, 0}), kIcons, "backgroundRarityRare", 110, 110);
  // The ice talisman and the rare background are starting pictures. Each copy gets its real type
  // in FinishSelection.
  button->spriteTalisman = AddUISprite(UIChild("Talisman", t, {0, 40, -0.1f}), kIcons, "talismanIce", 88, 88);
  button->spriteTalismanFrame =
      AddUISlicedSprite(UIChild("Frame", t, {0, 40, -0.2f}), kC, "talismanFrame", 116, 116, 12);
  // The band spans y -93 to -23 and carries both texts: the name runs from -61 to -27 and the
  // level from -88 to -68. Moving one of the three means checking the others.
  button->spriteTalismanBottomBackground =
      AddUISlicedSprite(UIChild("BottomBand", t, {0, -58, -0.05f}), kC, "talismanBottomBand", kButtonWidth - 14, 70, 10);
  button->labelTalismanName = LabelAt("Name", t, {0, -44, -0.2f}, 15, 136, 34, true);
  button->labelTalismanLevel = LabelAt("Level", t, {0, -78, -0.2f}, 15, 136, 20);
  button->spriteTalismanSkillBackground =
      AddUISprite(UIChild("SkillBackground", t, {-50, -10, -0.25f}), kT, "skillBackground", 38, 38);
  button->spriteTalismanSkill = AddUISprite(UIChild("Skill", t, {-50, -10, -0.3f}), kT, "skillIce", 30, 30);
  button->spritePadlock = AddUISprite(UIChild("Padlock", t, {48, 82, -0.3f}), kT, "padlock", 34, 40);
  // The portrait sits in a container of its own, and the button holds that container as well as
  // the setter, so the wearer's badge can be shown or hidden as a whole.
  GameObject* wearer = UIChild("ContainerCharacter", t, {-48, 82, -0.3f});
  button->containerCharacter = wearer;
  GameObject* avatar = UIChild("AvatarSetter", wearer->GetTransform(), {0, 0, 0});
  Engine::Sprite* portrait = AddUISprite(avatar, UIClassAvatarSetter::PortraitCollection, "HumanWarrior_big_01");
  auto* setter = avatar->AddComponent<UIClassAvatarSetter>();
  setter->spriteAvatar = portrait;
  setter->avatarPos = {0, 0, 0};
  setter->avatarScale = {0.2f, 0.2f, 1};
  button->avatarSetter = setter;
  button->spriteUpgradeArrow = AddUISprite(UIChild("UpgradeArrow", t, {54, -6, -0.35f}), kT, "upgradeArrow", 30, 36);
  // Sits at -0.32, just behind the arrow at -0.35, so the particles appear around the arrow and do
  // not cover it.
  auto* glow = UIChild("UpgradeReady", t, {54, -6, -0.32f})->AddComponent<Engine::ParticleSystem>();
  // Stays quiet until it is started by code, then loops. At 6 particles a second living 0.8
  // seconds, about 5 are alive at once, and each drifts about 20 * 0.8 = 16 units.
  glow->SetPlayOnAwake(false);
  glow->SetLoop(true);
  glow->SetRateOverTime(6);
  glow->SetStartSize(8);
  glow->SetStartLifetime(0.8f);
  glow->SetStartSpeed(20);
  button->psTalismanUpgradeReady = glow;
  // The tap area lies on the root and covers the whole plate, badges included. FinishSelection
  // later ties it to the scroll.
  button->buttonDetails = AddTapArea(root, kButtonWidth, kButtonHeight);
  return root;
}

// ---- The selection screen ------------------------------------------------------------------

void FinishSelection(GameObject& root) {
  // Must run before the lookups below, which use the controller and its tweens without a null
  // check.
  ScreenPair<TalismansSelectionPopupController, TalismansSelectionPopupTweens>()(root);
  auto* screen = root.GetComponent<TalismansSelectionPopupController>();
  auto* tweens = screen->tweensController.Get();
  // The link runs both ways: the screen already holds its tweens, and here the tweens learn their
  // screen.
  tweens->controller = screen;
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  Transform* r = root.GetTransform();
  tweens->wovenBackground = AddWovenScreenBackdrop(popup, r);

  // The close button rests 43 right of this anchor, in the top right corner.
  GameObject* top = UIChild("AnchorTop", r, {520, 360, -2});
  if (Engine::UIItem* close = TakeCloseButton(popup, top->GetTransform(), {43, tweens->sPosButtonClose, -9})) {
    screen->buttonClose = close;
    tweens->buttonClose = close->GetTransform();
  }
  // The banner and the talismans container are created at the tweens' start positions, not at
  // their places of rest, so each of them still has to be moved in.
  GameObject* banner = UIChild("TitleBanner", r, {0, tweens->sPosTitleBanner, -2});
  AddUISprite(UIChild("Banner", banner->GetTransform(), {0, 0, 0}), kT, "titleBanner", 520, 90);
  LabelAt("Title", banner->GetTransform(), {0, 2, -0.1f}, 38, 420, 50)->SetText("ID_TALISMANS");
  tweens->containerTitleBanner = banner->GetTransform();

  GameObject* talismans = UIChild("Talismans", r, {0, tweens->sPosTalismans, -2});
  tweens->containerTalismans = talismans->GetTransform();
  // The width comes from the enum's count, but the buttons come from the list below. A new
  // talisman type must be added to that list too, or the strip ends in an empty step. Eight types
  // give 8 * 158 = 1264.
  constexpr float kCount = static_cast<float>(TalismanType::Count);
  const float width = kCount * kButtonStep;
  // The scroll's visible box is a 4:3 screen's width; a wide one fits all eight.
  constexpr float kVisible = 940;
  // The scroll's origin is the left edge of the visible box, -470 from the middle. The raise
  // cancels the container's shown place: -274 + 274 = 0.
  GameObject* scroll = UIChild("Scroll", talismans->GetTransform(), {-kVisible / 2, kButtonsRaise, 0});
  // The touch area is as wide as the content and centred on the visible box. With eight types it
  // starts at -(1264 - 940) / 2 = -162 and ends at 1102, whose middle is 470, half of 940. It
  // reaches 10 units above and below the buttons.
  scroll->AddComponent<Engine::UIHitArea>()->FitTo(
      Engine::Rect{-(width - kVisible) / 2, -kButtonHeight / 2 - 10, width, kButtonHeight + 20});
  // This item serves twice: as the scroll's background and, further down, as the parent of each
  // button's tap area.
  auto* scrollButton = scroll->AddComponent<Engine::UIItem>();
  GameObject* content = UIChild("Container", scroll->GetTransform(), {0, 0, 0});
  auto* area = scroll->AddComponent<Engine::UIScrollArea>();
  area->scrollAxes = Engine::UIScrollArea::Axes::XAxis;
  area->contentContainer = content->GetTransform();
  area->backgroundUIItem = scrollButton;
  // The visible length is 940 against a content length of 1264 for eight types, which leaves 324
  // units of travel. Both lengths are along x, the axis set above.
  area->SetVisibleAreaLength(kVisible);
  area->SetContentLength(width);
  screen->scrollArea = area;

  // The group lives on the root beside the screen and receives the same buttons in the same order,
  // so an index means the same button in both lists.
  auto* group = root.AddComponent<UITalismanGroup>();
  // Shown in the order of the player's road to them.
  const TalismanType order[] = {TalismanType::Ice,  TalismanType::Scorpion, TalismanType::Spinning,
                                TalismanType::Bats, TalismanType::Fury,     TalismanType::Heal,
                                TalismanType::Earthquake, TalismanType::Necromancy};
  // The content runs from the scroll's left edge; scrolled to its middle it is centred.
  float x = kButtonStep / 2;
  // Places the buttons from left to right by their centres. The first stands at 79 and the eighth
  // at 79 + 7 * 158 = 1185, so its right edge, 1260, stays inside the 1264 of content.
  for (TalismanType type : order) {
    GameObject* made = Engine::Templates::Instantiate(kTalismanButtonTemplate, content->GetTransform());
    // If the template yields nothing, the loop ends and the screen keeps the buttons made so far.
    // Later entries would fail in the same way, as they use the same template.
    if (!made) break;
    made->SetLayer(kUILayer);
    made->GetTransform()->SetLocalPosition({x, 0, 0});
    x += kButtonStep;
    // Used unchecked, so the registered template has to carry a UITalismanButton on its root, as
    // BuildButton makes it.
    auto* button = made->GetComponent<UITalismanButton>();
    button->currentTalismanType = type;
    if (Engine::UIItem* tap = button->buttonDetails.Get()) {
      // The buttons cover nearly the whole strip, so their tap areas are tied to the scroll's item
      // and a press on a button can still belong to the strip. The flag and the parent go
      // together.
      tap->isChildOfAnotherUIItem = true;
      tap->parentUIItem = scrollButton;
    }
    screen->talismanButtons.emplace_back(button);
    group->tabTalismanButtons.emplace_back(button);
  }
  // Comes after the buttons and containers, so the tweens find the complete screen.
  tweens->PrepareScreen();
}

// ---- The details popup ---------------------------------------------------------------------

struct DetailsParts {
  // Borrowed pointers, passed together to the two builders of the details popup. The struct owns
  // nothing and lives just as long as FinishDetails runs.
  TalismanDetailsPopupController* screen;
  TalismanDetailsPopupTweens* tweens;
  Transform* panel;
};

// Builds the left half: the talisman with its glow, mask and upgrade effects, the skill below it,
// and the row of bosses. The screen gets what changes with the talisman, and the tweens get what
// is animated.
void BuildTalismanArt(const DetailsParts& d) {
  TalismanDetailsPopupController& s = *d.screen;
  GameObject* anchor = UIChild("TalismanAnchor", d.panel, {-300, 70, 0});
  GameObject* holder = UIChild("Talisman", anchor->GetTransform(),
                               {TalismanDetailsPopupTweens::TalismanRestPlace.x,
                                TalismanDetailsPopupTweens::TalismanRestPlace.y, TalismanDetailsPopupTweens::TalismanRestZ});
  // Scales the art as a whole, so the sizes below are given before scaling: the 200-unit
  // background shows 140 wide and the 220-unit frame 154.
  holder->GetTransform()->SetLocalScale({0.7f, 0.7f, 1});
  d.tweens->containerTalisman = holder->GetTransform();
  Transform* h = holder->GetTransform();
  auto* glow = AddUISprite(UIChild("OuterGlow", h, {0, 0, 0.1f}), kT, "talismanOuterGlow", 300, 300);
  d.tweens->spriteOuterGlow = glow;
  s.spriteTalismanBackground = AddUISprite(UIChild("Background", h, {0, 0, 0}), kIcons, "backgroundRarityRare", 200, 200);
  s.spriteTalisman = AddUISprite(UIChild("Picture", h, {0, 0, -0.1f}), kIcons, "talismanIce", 160, 160);
  s.spriteFrame = AddUISprite(UIChild("Frame", h, {0, 0, -0.2f}), kIcons, "frameTalisman", 220, 220);
  d.tweens->spriteTalismanMask = AddUISprite(UIChild("Mask", h, {0, 0, -0.3f}), kT, "talismanMask", 200, 200);
  // Collects the pictures that can turn grey together; the skill picture joins the same list
  // further down. The glow, the mask and the skill's background stay out of it and keep their
  // colours.
  for (Engine::Sprite* art : {s.spriteTalismanBackground.Get(), s.spriteTalisman.Get(), s.spriteFrame.Get()})
    s.grayscaleArt.emplace_back(art->GetGameObject()->AddComponent<SpriteGrayscale>());

  // The arrow hangs from the anchor and not from the scaled holder, so it keeps its full size and
  // stays put when the talisman moves. The screen and the tweens both hold it, so each must allow
  // for the other's changes.
  auto* arrow = AddUISprite(UIChild("UpgradeArrow", anchor->GetTransform(), TalismanDetailsPopupController::UpgradeArrowRest),
                            kT, "upgradeArrow", 40, 46);
  s.spriteUpgradeArrow = arrow;
  d.tweens->spriteUpgradeArrow = arrow;
  auto* ready = UIChild("UpgradeReady", anchor->GetTransform(), {-54, 6, -1.4f})->AddComponent<Engine::ParticleSystem>();
  ready->SetPlayOnAwake(false);
  s.particlesUpgradeReady = ready;
  // Makes one of the two upgrade bursts: a single run of 0.6 seconds that waits to be started.
  // Both come from the same spot, in front of the ready particles at -1.4.
  const auto burst = [&](const char* name) {
    auto* system = UIChild(name, anchor->GetTransform(), {-54, 6, -2})->AddComponent<Engine::ParticleSystem>();
    system->SetPlayOnAwake(false);
    system->SetLoop(false);
    system->SetDuration(0.6f);
    system->SetStartSpeed(200);
    return system;
  };
  d.tweens->psUpgrade1 = burst("ParticlesUpgrade1");
  d.tweens->psUpgrade2 = burst("ParticlesUpgrade2");

  // The skill under the art.
  GameObject* skill = UIChild("Skill", d.panel, {-380, -60, -1});
  s.spriteSkillBackground = AddUISprite(UIChild("SkillBackground", skill->GetTransform(), {0, 0, 0}), kT,
                                        "skillBackground", 74, 74);
  s.spriteSkillBackground->SetColor(Engine::Color::FromBytes(60, 46, 84, 255));
  s.spriteSkill = AddUISprite(UIChild("SkillPicture", skill->GetTransform(), {0, 0, -0.1f}), kT, "skillIce", 66, 66);
  s.grayscaleArt.emplace_back(s.spriteSkill->GetGameObject()->AddComponent<SpriteGrayscale>());
  s.labelSkillName = LabelAt("SkillName", skill->GetTransform(), {50, 0, -0.1f}, 20, 190, 26);
  AlignLeft(s.labelSkillName.Get());

  // Necromancy's six bosses.
  GameObject* bosses = UIChild("PerfectBoss", d.panel, {-300, -130, -1});
  LabelAt("Caption", bosses->GetTransform(), {0, 30, 0}, 14, 260, 18)->SetText("ID_TALISMAN_PERFECT_BOSSES");
  const char* marks[] = {"bossBeast", "bossUndead", "bossOrc", "bossDrow", "bossDemon", "bossChaos"};
  // Centres six marks around the caption: (i - 2.5) * 42 gives -105, -63, -21, 21, 63 and 105,
  // with 6 units between the 36-wide pictures. The index is also the place in spritesBosses, so
  // the order of the names above matters. A different count needs a new middle value in place of
  // 2.5.
  for (size_t i = 0; i < 6; ++i)
    s.spritesBosses[i] = AddUISprite(UIChild(marks[i], bosses->GetTransform(), {(static_cast<float>(i) - 2.5f) * 42, 0, 0}),
                                     kT, marks[i], 36, 36);
  // The caption and marks share this container, so the whole row can be hidden for talismans that
  // have no use for it.
  s.containerPerfectBoss = bosses;
}

// Builds the right half. The locked notice with its requirements and the unlocked block with
// levels and upgrade button occupy the same area, so the screen has to show the set that fits the
// talisman's state.
void BuildInformation(const DetailsParts& d) {
  TalismanDetailsPopupController& s = *d.screen;
  Transform* p = d.panel;
  s.labelTalismanName = LabelAt("TalismanName", p, {0, 185, -1}, 30, 900, 38);
  s.labelTalismanName->SetColor(UIConstants::colorUIOrange);
  s.labelDescription = LabelAt("Description", p, {190, 130, -1}, 18, 540, 60, true);

  GameObject* locked = UIChild("IsLocked", p, {190, 60, -1});
  AddUISprite(UIChild("Padlock", locked->GetTransform(), {-90, 0, 0}), kT, "padlock", 40, 46);
  LabelAt("Locked", locked->GetTransform(), {20, 0, 0}, 26, 200, 32)->SetText("ID_TALISMAN_LOCKED");
  s.containerIsLocked = locked;
  GameObject* requirements = UIChild("Requirements", p, {190, -10, -1});
  s.labelRequirements = LabelAt("Text", requirements->GetTransform(), {0, 0, 0}, 19, 520, 70, true);
  s.containerRequirements = requirements;

  // Levels, statistics and the upgrade button are all children of this object, so hiding it
  // removes them together.
  GameObject* unlocked = UIChild("Unlocked", p, {190, 0, -1});
  s.containerUnlocked = unlocked;
  Transform* u = unlocked->GetTransform();
  GameObject* current = UIChild("CurrentLevel", u, {-80, 70, 0});
  s.containerCurrentLevel = current;
  s.labelCurrentLevel = LabelAt("Label", current->GetTransform(), {0, 0, 0}, 24, 150, 30);
  GameObject* next = UIChild("NextLevel", u, {80, 70, 0});
  s.containerNextLevel = next;
  AddUISprite(UIChild("Arrow", next->GetTransform(), {-80, 0, 0}), kT, "statArrow", 30, 22);
  s.labelNextLevel = LabelAt("Label", next->GetTransform(), {0, 0, 0}, 24, 150, 30);
  s.labelNextLevel->SetColor(UIConstants::colorUIGreen);
  // Overlaps the next level, which is centred at 80 on the same line, so the two are alternatives:
  // a talisman has either a next level or this text.
  s.labelMaxLevel = LabelAt("MaxLevel", u, {120, 70, 0}, 22, 160, 28);
  s.labelMaxLevel->SetText("ID_TALISMAN_MAX_LEVEL");
  s.labelMaxLevel->SetColor(UIConstants::colorUIOrange);
  // Rows run downwards in steps of 30: 28, -2, -32. A label is 24 high, so row 2 ends at -44, just
  // above the upgrade button's top edge at -75 + 29 = -46. Adding rows means moving the button.
  for (size_t row = 0; row < TalismanDetailsPopupController::StatisticRows; ++row) {
    const float y = 28 - static_cast<float>(row) * 30;
    auto& r = s.statisticRows[row];
    r.labelCurrent = LabelAt("StatCurrent", u, {-140, y, 0}, 17, 230, 24);
    r.labelNext = LabelAt("StatNext", u, {140, y, 0}, 17, 230, 24);
    r.labelNext->SetColor(UIConstants::colorUIGreen);
    // The holder carries the row's height, so the arrow rests at 0 inside it and can be shifted
    // without knowing which row it is in.
    GameObject* arrowHolder = UIChild("StatArrowHolder", u, {0, y, 0});
    r.spriteArrow = AddUISprite(UIChild("StatArrow", arrowHolder->GetTransform(), {0, 0, 0}), kT, "statArrow", 26, 18);
  }

  GameObject* upgrade = UIChild("ButtonUpgrade", u, {0, -75, -0.2f});
  s.spriteButtonUpgradeBackground = AddUISlicedSprite(upgrade, kT, "buttonSlicedBigGreen", 250, 58, 12);
  // The caption's box runs from -117 to -7 and the price's from 10 to 110, both inside the
  // button's half width of 125.
  s.labelButtonUpgrade = LabelAt("Caption", upgrade->GetTransform(), {-62, 0, -0.1f}, 21, 110, 30);
  s.labelButtonUpgrade->SetText("ID_TALISMAN_UPGRADE");
  Label* price = LabelAt("Price", upgrade->GetTransform(), {60, 0, -0.1f}, 20, 100, 28);
  s.labelUpgradePrice = price;
  // The icon placer puts the coin beside the text, from the label's middle.
  GameObject* gold = UIChild("Gold", price->GetTransform(), {60, 0, -0.1f});
  s.spriteGoldIcon = AddUISprite(gold, kIcons, "iconCurrencyGold", 28, 28);
  // Moves the coin to the right end of the price whenever the text's width calls for it. The coin
  // must stay a child of the label, since its place is counted from there.
  auto* placer = price->GetGameObject()->AddComponent<UIObjectPositionToTextMesh>();
  placer->label = price->TextMesh();
  placer->tSprite = gold->GetTransform();
  placer->selectedSide = UIObjectPositionToTextMesh::IconSide::Right;
  placer->offsetValue = 18;
  s.buttonUpgrade = AddTapArea(upgrade, 250, 58);
}

void FinishDetails(GameObject& root) {
  ScreenPair<TalismanDetailsPopupController, TalismanDetailsPopupTweens>()(root);
  auto* screen = root.GetComponent<TalismanDetailsPopupController>();
  auto* tweens = screen->tweensController.Get();
  tweens->controller = screen;
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  // The popup's own overlay is kept clear because this screen brings its own background, made
  // below. With both visible the darkening would add up.
  if (popup) popup->OverlayShowAlpha = 0;
  Transform* r = root.GetTransform();
  // Without a popup or its content, the root takes the panel's part, so the builders below have a
  // parent in either case.
  Transform* panel = popup && popup->Content ? popup->Content->GetTransform() : r;
  tweens->containerDetails = panel;

  // Starts fully transparent behind the panel, at z 1.5, and is handed to the tweens, which own
  // its fading from there.
  auto* background = AddUISprite(UIChild("Background", r, {0, 0, 1.5f}), "UI", "popupOverlay", 1400, 800);
  background->SetColor(Engine::Color::black().WithAlpha(0));
  tweens->spriteBackground = background;

  const DetailsParts parts{screen, tweens, panel};
  BuildTalismanArt(parts);
  BuildInformation(parts);
  // The party row hangs from the panel and so moves with the details.
  screen->partyFormationController = AttachPartyFormationRow(panel, {0, -215, -1});

  // Hangs from the root, not the panel, so it covers the screen wherever the panel is. At z -5 it
  // lies in front of the panel's information.
  auto* upgradeDimmer = AddUISprite(UIChild("UpgradeDimmer", r, {0, 0, -5}), "UI", "popupOverlay", 1400, 800);
  tweens->spriteUpgradeDimmer = upgradeDimmer;
  // Covers just the right half: 580 by 300 around {190, 40} spans x -100 to 480, which takes in
  // the 540-wide description. At z -3 it stands in front of the texts at -1.
  auto* infoDimmer = AddUISlicedSprite(UIChild("InformationDimmer", panel, {190, 40, -3}), kT, "detailsPanel", 580,
                                       300, 18);
  tweens->spriteInformationDimmer = infoDimmer;
  // The talisman stands in front of the upgrade dimmer while it lights up.
  if (Engine::UIItem* close = TakeCloseButton(popup, panel, {470, 270, -2})) screen->buttonClose = close;
  // Last for the same reason as on the selection screen: the panel, background, dimmers and
  // talisman holder have all been handed to the tweens.
  tweens->PrepareScreen();
}

}  // namespace

// Registers the button template along with returning the finisher, because FinishSelection
// instantiates that template by name and would otherwise show an empty strip.
PopupFinish TalismansSelectionScreenParts() {
  Engine::Templates::Register(kTalismanButtonTemplate, &BuildButton);
  return &FinishSelection;
}

// Nothing to register here: the details popup makes its own parts directly and does not use the
// talisman button.
PopupFinish TalismanDetailsScreenParts() { return &FinishDetails; }

}  // namespace Quenthal

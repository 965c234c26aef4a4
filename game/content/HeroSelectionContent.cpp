/*
 * Builds the hero selection popup in one pass, handing the screen controller the parts it binds
 * and the tweens component the transforms it moves. BuildHeroSelectionPopup sets the order: both
 * components first, then the close button, the carousel, the try button, the two sides and the
 * slot row's parts. The sides follow the carousel because the left one links the skills to it and
 * the right one takes over its statistics panel. The sides, the close button and the try button
 * hang under anchors, at offsets read from the tweens component. The screen stays disabled until
 * its parts are stored, and a null carousel merely skips its links.
 */
#include "game/content/HeroSelectionContent.h"

#include "app/popups/PopupController.h"
#include "app/widgets/UICharactersSelectionCharacterTooltip.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/HeroCarouselContent.h"
#include "game/content/HeroStatisticsContent.h"
#include "game/content/HeroTooltipContent.h"
#include "game/content/InventoryContent.h"
#include "game/content/MotionAnchors.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/heroes/CharactersSelectionPopupController.h"
#include "screens/heroes/CharactersSelectionTweens.h"
#include "screens/heroes/UICharactersSelectionSkills.h"
#include "screens/heroes/UICharactersSelector.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;
using Screen = CharactersSelectionPopupController;

constexpr const char* kC = kHeroCarouselCollection;
// The screen is laid out on 1280 x 720 around its centre.
// The close button sits under the top bar's counters; the sides start under
// the slot row.
constexpr float kLeftEdge = -640, kRightEdge = 640, kCloseY = 228, kBottomY = -360, kSidesY = -20;
// The panels of a side are centred on its container, so their edges lie at -150 and 150. The label
// widths and the statistics panel's offset are derived from this width.
constexpr float kSideWidth = 300;
constexpr float kButtonWidth = 220, kButtonHeight = 80;
// In the slot row's space: the shelf spans the eight slots with their names,
// the info button stands past the last slot.
constexpr float kRowShelfX = 45, kRowShelfY = -16, kRowShelfWidth = 1030, kRowShelfHeight = 140;
// The button still stands on the shelf: that runs from 45 - 515 = -470 to 45 + 515 = 560, which
// leaves 40 units to the right of the button's centre.
constexpr float kRowInfoX = 520, kRowInfoY = 0;

// A height of 0 means one line at 1.4 times the font size, so 30 pixels give 42; wrapped texts
// pass their own height. White is a default that callers may replace on the returned label.
Label* Text(const char* name, Transform* parent, Engine::Vector3 at, int pixels, float width, float height = 0,
            bool wrap = false) {
  Label* label = AddUILabel(UIChild(name, parent, at), pixels, width, height > 0 ? height : pixels * 1.4f, wrap);
  label->SetColor(Color::white());
  label->SetOutlineColor(Color::FromBytes(42, 30, 83, 255));
  return label;
}

// A speech-bubble tooltip (frame, inside, arrow under it, wrapped text),
// built hidden; its arrow points down at (arrowX, the bubble's bottom).
TooltipBubble Bubble(const char* name, Transform* parent, Engine::Vector3 at, float width, float height,
                       float arrowX) {
  GameObject* container = UIChild(name, parent, at);
  Transform* t = container->GetTransform();
  TooltipBubble tooltip;
  tooltip.container = t;
  // The z offsets stack the parts with smaller values in front: frame, arrow, inside, text. The
  // inside is 12 smaller both ways, which leaves a border of 6 on each side.
  tooltip.frame = AddUISlicedSprite(UIChild("SpriteFrame", t, {0, 0, 0}), kUICollection, "tooltipBorder", width,
                                    height, 20);
  tooltip.inside = AddUISlicedSprite(UIChild("SpriteInside", t, {0, 0, -0.1f}), kUICollection, "tooltipMain",
                                     width - 12, height - 12, 20);
  // The arrow's top tucks under the bubble's edge so that no gap shows. With a height of 150 the
  // frame ends at -75, while the 32-high arrow is centred at -89 and starts at -73.
  tooltip.arrow = AddUISprite(UIChild("SpriteArrow", t, {arrowX, -height / 2 - 14, -0.05f}), "Items",
                              "itemArrowDown", 28, 32);
  tooltip.description = Text("LabelDesc", t, {0, 0, -0.2f}, 22, width - 36, height - 24, true);
  container->SetActive(false);
  return tooltip;
}

// Links the skills and the carousel in both directions; without a carousel the icons and bubbles
// are still built, just unlinked. The new object is switched off before its component is added and
// switched on at the end, so the component becomes active with its buttons, icons and tooltips
// already assigned.
void BuildSkills(Transform* side, UICharactersSelector* carousel) {
  GameObject* object = UIChild("Skills", side, {0, -100, 0});
  Transform* t = object->GetTransform();
  object->SetActive(false);
  auto* skills = object->AddComponent<UICharactersSelectionSkills>();
  skills->charactersSelector = carousel;
  if (carousel) carousel->charactersSelectionSkills = skills;
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -62.f : 62.f;
    GameObject* button = UIChild(i == 0 ? "ButtonSkill1" : "ButtonSkill2", t, {x, 0, 0});
    AddUISprite(UIChild("SpriteFrame", button->GetTransform(), {0, 0, 0.05f}), kC, "carouselSlotInside", 96, 96)
        ->SetColor(Color::FromBytes(25, 31, 67, 255));
    Engine::Sprite* icon =
        AddUISprite(UIChild("SpriteSkill", button->GetTransform(), {0, 0, 0}), kC, "skillIconSpecialAttackWarrior1",
                    80, 80);
    // The tap area is as large as the slot behind the icon, 96 units, so a tap on the rim around
    // the 80-unit icon counts too.
    Engine::UIItem* tap = AddTapArea(button, 96, 96);
    // The bubble opens above the icons, across the side's width.
    GameObject* tooltipObject = UIChild(i == 0 ? "SkillTooltip1" : "SkillTooltip2", t, {0, 0, -3});
    auto* tooltip = tooltipObject->AddComponent<UICharactersSelectionSkillTooltip>();
    // Both bubbles are centred on the side, so the button's own x, -62 or 62, is passed as the
    // arrow's position; that is what ties each bubble to its icon.
    const TooltipBubble bubble = Bubble("ContainerTooltipSkill", tooltipObject->GetTransform(), {0, 130, 0},
                                        kSideWidth + 20, 150, x);
    tooltip->skills = skills;
    tooltip->containerTooltipSkill = bubble.container;
    tooltip->spriteBackgroundFrame = bubble.frame;
    tooltip->spriteBackgroundInside = bubble.inside;
    tooltip->spriteArrow = bubble.arrow;
    tooltip->labelTooltipSkillDesc = bubble.description;
    // Called once the fields above are filled; a new tooltip part has to be assigned before this
    // call.
    tooltip->Prepare();
    if (i == 0) {
      skills->buttonSkill1 = tap;
      skills->spriteSkill1 = icon;
      skills->skillTooltip1 = tooltip;
    } else {
      skills->buttonSkill2 = tap;
      skills->spriteSkill2 = icon;
      skills->skillTooltip2 = tooltip;
    }
  }
  object->SetActive(true);
}

// The anchor stands on the screen's left edge and the container sits inside it at the tweens' own
// offset, so that value counts from the edge and not from the screen's centre. The container is
// what the tweens move; the anchor is not handed to them.
void BuildLeftSide(Screen& screen, CharactersSelectionTweens& tweens, Transform* panel, UICharactersSelector* carousel) {
  Transform* anchor = MotionAnchor("AnchorLeftSide", panel, {kLeftEdge, kSidesY, -1});
  Transform* side = UIChild("ContainerLeftSide", anchor, {tweens.ePosContainerLeftSide, 0, 0})->GetTransform();
  tweens.containerLeftSide = side;
  // The frame reaches from 180 down to -170 and has to hold the class name at 145, the description
  // from 120 to -30 and the skill slots from -52 to -148. Making one of them taller means shifting
  // the others or the frame.
  screen.spriteBackgroundCharacterDescription =
      AddUISlicedSprite(UIChild("SpriteBackground", side, {0, 5, 0.2f}), kUICollection, "popupFrame", kSideWidth,
                        350, 24);
  Label* className = Text("LabelCharacterClassName", side, {0, 145, 0}, 32, kSideWidth - 30);
  className->SetColor(Color::FromBytes(255, 208, 83, 255));
  screen.labelCharacterClassName = className;
  screen.labelCharacterDescription = Text("LabelCharacterDescription", side, {0, 45, 0}, 22, kSideWidth - 36, 150, true);
  BuildSkills(side, carousel);
}

// Fills the screen's drop-rate fields and keeps the container itself in containerCharacterBonus,
// so the whole block can be switched as one object.
void BuildDropRate(Screen& screen, Transform* side) {
  GameObject* bonus = UIChild("ContainerCharacterBonus", side, {0, -75, 0});
  Transform* b = bonus->GetTransform();
  AddUISlicedSprite(UIChild("SpriteBackground", b, {0, 0, 0.2f}), kUICollection, "popupFrame", kSideWidth, 90, 20);
  Label* caption = Text("LabelTextItemDropRate", b, {-30, 18, 0}, 22, 200);
  caption->SetText(kHeroSelectionDropRateKey);
  screen.labelTextItemDropRate = caption;
  Label* value = Text("LabelItemDropRateBonus", b, {-30, -18, 0}, 30, 160);
  value->SetColor(Color::FromBytes(129, 224, 76, 255));
  screen.labelItemDropRateBonus = value;
  // This text is an alternative to the caption and value: its 70 units of height around the centre
  // cover their lines at 18 and -18. The screen receives all three labels.
  Label* none = Text("LabelTextItemDropRateNoCharacters", b, {0, 0, 0}, 22, kSideWidth - 30, 70, true);
  none->SetText(kHeroSelectionNoDropRateKey);
  screen.labelTextItemDropRateNoCharacters = none;
  GameObject* button = UIChild("ButtonCharacterDropRate", b, {110, 0, -0.1f});
  AddUISprite(button, kC, "dropRateBadge", 56, 56);
  screen.buttonCharacterDropRate = AddTapArea(button, 68, 68);
  screen.containerCharacterBonus = bonus;
  // It opens to the left, towards the screen's middle, over the statistics.
  screen.tooltipItemDropRate = Bubble("ContainerTooltipItemDropRate", b, {-70, 120, -3}, 320, 130, 180);
  screen.tooltipItemDropRate.description->SetText(kHeroSelectionDropRateTooltipKey);
}

// Besides the button, this prepares a short particle burst that does not start by itself; it has
// to be played through psButtonStoryMode.
void BuildStoryButton(Screen& screen, Transform* side) {
  GameObject* button = UIChild("ButtonStoryModeUnlock", side, {0, -180, 0});
  AddUISprite(button, kC, "storyModeUnlock", 80, 80);
  GameObject* sparkle = UIChild("PsButtonStoryMode", button->GetTransform(), {0, 0, -0.2f});
  // Alpha 0 keeps the sprite itself from standing visibly on the button.
  AddUISprite(sparkle, kC, "unlockHelix", 30, 30)->SetAlpha(0);
  auto* particles = sparkle->AddComponent<Engine::ParticleSystem>();
  particles->SetLoop(false);
  particles->SetPlayOnAwake(false);
  // Half a second at 40 a second gives about 20 particles. At speed 60 and with a life of 0.5 each
  // travels some 30 units, and the burst is over about a second after its start.
  particles->SetDuration(0.5f);
  particles->SetRateOverTime(40);
  particles->SetStartSpeed(60);
  particles->SetStartLifetime(0.5f);
  // Unscaled time lets the burst run even while the game's time scale is slowed or stopped.
  particles->SetUseUnscaledTime(true);
  screen.psButtonStoryMode = particles;
  screen.buttonStoryModeUnlock = AddTapArea(button, 92, 92);
  // The arrow's 70 cancels the bubble's -70, which puts it at x 0 over the button. Its tip comes
  // to -55 - 55 - 14 - 16 = -140, the top of the 80-high picture centred at -180, so moving the
  // button means moving the bubble as well.
  screen.tooltipStoryModeUnlock = Bubble("ContainerTooltipStoryModeUnlock", side, {-70, -55, -3}, 320, 110, 70);
  screen.tooltipStoryModeUnlock.description->SetText(kHeroSelectionStoryTooltipKey);
}

// Mirrors the left side at the right screen edge. The statistics panel is built with the carousel
// and reparented here; if the carousel or its "Statistics" child is absent, the rest of the side
// is built all the same.
void BuildRightSide(Screen& screen, CharactersSelectionTweens& tweens, Transform* panel, UICharactersSelector* carousel) {
  Transform* anchor = MotionAnchor("AnchorRightSide", panel, {kRightEdge, kSidesY, -1});
  Transform* side = UIChild("ContainerRightSide", anchor, {tweens.ePosContainerRightSide, 0, 0})->GetTransform();
  tweens.containerRightSide = side;
  // The carousel's statistics panel slides in with this side.
  if (carousel)
    if (Transform* statistics = carousel->GetTransform()->Find("Statistics")) {
      // From here on the panel is no longer a child of the carousel, so a later search for
      // "Statistics" has to start at this side. As an example of the offset below, a scaled width
      // of 360 would give x = (300 - 360) / 2 = -30 and a right edge at -30 + 180 = 150.
      statistics->SetParent(side, false);
      // Wider than the side: its right edge lines up with the side's so it stays on screen.
      statistics->SetLocalPosition({(kSideWidth - kHeroStatisticsWidth * kHeroStatisticsScale) / 2, 95, 0});
    }
  BuildDropRate(screen, side);
  BuildStoryButton(screen, side);
}

// The slot row's shelf, and at its right end the bubble that explains the
// heroes of the row.
void BuildSlotRowParts(Transform* row) {
  // The screen lets the hub show through; the shelf keeps the hub's sky
  // (its moon among it) from reading as parts of the row.
  AddUISlicedSprite(UIChild("SpriteShelf", row, {kRowShelfX, kRowShelfY, 0.4f}), kUICollection, "popupFrame",
                    kRowShelfWidth, kRowShelfHeight, 24);
  UICharactersSelectionCharacterTooltip* tooltip = AddHeroSelectionTooltip(row, kRowInfoX, kRowInfoY);
  if (!tooltip) return;
  tooltip->referencedObject = row->GetGameObject();
  if (auto* button = tooltip->button.Get()) button->GetTransform()->SetLocalScale({0.75f, 0.75f, 1});
  // Under the row the bubble opens down and to the left, over the screen's
  // right side, its arrow turned up at the button.
  if (Transform* bubble = tooltip->containerTooltip.Get()) bubble->SetLocalPosition({-120, -150, -1});
  if (auto* arrow = tooltip->spriteArrow.Get()) {
    // The 120 cancels the bubble's -120 and brings the arrow back under the button, so the two x
    // values have to change together.
    arrow->GetTransform()->SetLocalPosition({120, 100, -0.1f});
    arrow->SetFlipY(true);
  }
}

}  // namespace

PopupFrameSpec HeroSelectionFrame() { return SeeThroughScreenFrame(); }

// The anchor's height is chosen so that the button ends at kCloseY for any shownY: with -50 the
// anchor stands at 278 and the button at 278 - 50 = 228. A caller can therefore pass its tween's
// target without moving the button's final place.
Engine::UIItem* BuildCornerClose(Transform* panel, float x, float shownY) {
  Transform* closeAnchor = MotionAnchor("AnchorButtonClose", panel, {-633, kCloseY - shownY, -1});
  GameObject* close = UIChild("ButtonClose", closeAnchor, {x, shownY, 0});
  AddUISprite(close, kInventoryCollection, "InventoryButtonBack", 72, 72);
  return AddTapArea(close, 84, 84);
}

// The root must already carry a PopupController whose Content is set, since the panel is taken
// from it at once.
void BuildHeroSelectionPopup(GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  Transform* panel = popup->Content->GetTransform();
  OpenOverHub(*popup);

  auto* screen = root.AddComponent<Screen>();
  // It binds its buttons as it is enabled, once they are in place.
  screen->SetEnabled(false);
  // Added before any part is built, because the builders read their starting offsets from it and
  // store in it the transforms to move.
  auto* tweens = root.AddComponent<CharactersSelectionTweens>();
  screen->popupController = popup;
  screen->tweensController = tweens;
  tweens->charactersSelectionPopupController = screen;

  Engine::UIItem* close = BuildCornerClose(panel, CharactersSelectionTweens::ButtonCloseX, tweens->ePosButtonClose);
  screen->buttonClose = close;
  tweens->buttonClose = close->GetTransform();

  // Has to come before both sides and the slot row's parts, which look up or link to pieces of the
  // carousel.
  UICharactersSelector* carousel = BuildHeroCarousel(*panel, screen);
  screen->charactersSelector = carousel;
  if (carousel) {
    Transform* c = carousel->GetTransform();
    screen->labelCharacterName = carousel->labelHeroName;
    // Each look-up goes through the anchor to the piece inside it, because the piece is what moves
    // while the anchor keeps its place. A missing anchor leaves that tween target as it was.
    if (Transform* name = c->Find(kHeroNameAnchor)) tweens->labelCharacterName = name->Find("HeroName");
    if (Transform* select = c->Find(kSelectAnchor)) tweens->buttonSelectHero = select->Find("ButtonSelect");
    if (Transform* buy = c->Find(kBuyAnchor)) tweens->buttonBuyHero = buy->Find("RubiesHolder");
  }

  Transform* tryAnchor = MotionAnchor("AnchorButtonTryHero", panel, {-260, kBottomY, -1});
  // The offset counts up from the screen's bottom edge, where the anchor stands. The button is 220
  // - 40 = 180 wide, so around x -260 it covers -350 to -170.
  GameObject* tryHero = UIChild("ButtonTryHero", tryAnchor, {0, tweens->ePosButtonTryHero, 0});
  AddUISlicedSprite(UIChild("SpriteBackground", tryHero->GetTransform(), {0, 0, 0.2f}), kUICollection,
                    "buttonSlicedBigBlue", kButtonWidth - 40, kButtonHeight, 24);
  Text("LabelTryHero", tryHero->GetTransform(), {0, 0, 0}, 30, kButtonWidth - 60)->SetText(kHeroSelectionTryHeroKey);
  screen->buttonTryHero = AddTapArea(tryHero, kButtonWidth - 40, kButtonHeight);
  tweens->buttonTryHero = tryHero->GetTransform();

  BuildLeftSide(*screen, *tweens, panel, carousel);
  BuildRightSide(*screen, *tweens, panel, carousel);
  if (carousel)
    if (Transform* row = carousel->GetTransform()->Find("Slots")) BuildSlotRowParts(row);
  // Runs after the last transform has been handed to the tweens and before the screen is enabled;
  // a part added later in this function would miss both steps.
  tweens->PrepareScreen();
  screen->SetEnabled(true);
}

}  // namespace Quenthal

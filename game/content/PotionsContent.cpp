/*
 * Builds the insides of two potion popups: the cauldron screen, where potions are brewed, and the
 * row of collected potions. Each ScreenParts function registers the templates its screen needs and
 * returns the finish that fills the popup's frame, so the card templates are in place before the
 * screen is built. The finish functions create the objects, store them in the fields of
 * controllers, views and tweens, and link these to each other. PrepareScreen comes last in both,
 * once the fields it may rely on are set. The recipe card and the detailed view share the builders
 * for the create button, resource slots and brew particles.
 */
#include "game/content/PotionsContent.h"

#include <string>

#include "app/popups/PopupController.h"
#include "balance/constants/UIConstants.h"
#include "balance/types/ItemStatEnums.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/CauldronContent.h"
#include "game/content/CollectedResourcesContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/SelfAnimatedScreen.h"
#include "game/content/UIParts.h"
#include "screens/crafting/PotionsCollectedPopupController.h"
#include "screens/crafting/UICollectedResources.h"
#include "screens/crafting/potions/UICreatedPotionsController.h"
#include "screens/crafting/UIPotionsRecipesController.h"
#include "screens/crafting/potions/PotionsCreationPopupController.h"
#include "screens/crafting/potions/PotionsCreationPopupTweens.h"
#include "screens/crafting/potions/UICauldronTweensController.h"
#include "screens/crafting/potions/UIPotionRecipe.h"
#include "screens/crafting/potions/UIPotionRecipeDetailedView.h"
#include "state/ItemResourcesManager.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Engine::GameObject;
using Engine::Transform;
using List = UIPotionsRecipesController;

constexpr const char* kC = kPotionsCollection;
// The cauldron's 1000 x 600 panel, its title bar hidden: the cauldron on
// the left, the recipes' container on the right.
constexpr float kCauldronWidth = 1000, kCauldronHeight = 600;
// One card, 540 x 140; the list's window holds three of them, and the
// collected resources run along the bottom below it. The window's top stays
// under the frame's close button in the corner, clear of its tap area.
constexpr float kRowWidth = 540, kRowHeight = 140;
// The first card's centre is half a card below the window's top: 228 - 70 = 158.
constexpr float kWindowTop = 228, kFirstRowY = kWindowTop - kRowHeight / 2;
// Cards are 154.5 apart, so the third is centred at -151 and the window ends at -221. Its height
// is 449: three cards of 140 and two gaps of 14.5. The scrollbar and the detailed view take their
// sizes from this, so a change to the card height or window top carries through to them.
constexpr float kWindowBottom = kFirstRowY - 2 * 154.5f - kRowHeight / 2;
constexpr float kResourcesY = -268, kResourceSpacing = 57;
constexpr float kScrollbarX = 290, kScrollbarLength = kWindowTop - kWindowBottom, kThumbLength = 90;
// The detailed view fills the list's window.
constexpr float kViewHeight = kWindowTop - kWindowBottom;
// The window is not centred on the panel: its middle is at (228 - 221) / 2 = 3.5.
constexpr float kViewY = (kWindowTop + kWindowBottom) / 2;
constexpr float kCollectedWidth = 1200, kCollectedHeight = 400;
// One potion of the collected potions, 190 x 290, drawn at 0.62.
constexpr float kUseRowWidth = 190, kUseRowHeight = 290, kUseButtonWidth = 150, kUseRowScale = 0.62f;

// ---- The create button -----------------------------------------------------------------------

// The two-step create button: its face, its caption, and behind it the pad
// with the confirmation caption, the face's pulsing mask in front.
void BuildCreateButton(PotionRecipeView& view, Transform* parent, Engine::Vector3 at, float width, float height,
                       float padRestY) {
  GameObject* button = UIChild("ButtonCreatePotion", parent, at);
  Transform* b = button->GetTransform();
  // At rest the pad hides behind the face; raised, its caption shows above it.
  GameObject* pad = UIChild("ButtonCreatePad", b, {0, padRestY, 0.05f});
  // The pad is 6 narrower and 6 taller than the face. For a 130 x 46 button it is 124 x 52.
  view.spriteButtonCreateBackgroundPad = AddUISlicedSprite(pad, kC, "createConfirmation", width - 6, height + 6, 16);
  // The caption is a child of the pad and rises with it. It sits near the pad's top edge, the part
  // that comes into sight first.
  view.labelTextCreateConfirmation = LabelAt("LabelConfirmation", pad->GetTransform(), {0, height / 2 - 4, -0.01f}, 12,
                                             width, 14);
  view.labelTextCreateConfirmation->SetText("ID_POTION_CONFIRM");
  view.spriteButtonCreateBackground =
      AddUISlicedSprite(UIChild("Face", b, {0, 0, 0}), kC, "buttonSlicedBigYellow", width, height, 16);
  // The mask is 6 smaller than the face in both directions and lies just in front of it, but
  // behind the label at -0.1.
  view.spriteButtonCreateMask = AddUISlicedSprite(UIChild("Mask", b, {0, 0, -0.01f}), kC, "tooltipFrame", width - 6,
                                                  height - 6, 12);
  view.labelButtonCreate = LabelAt("Label", b, {0, 0, -0.1f}, 18, width - 14, height - 12);
  view.labelButtonCreate->SetText("ID_POTION_CREATE");
  // The tap area belongs to the button object and has the face's size, so it stays where it is
  // when the pad moves.
  view.buttonCreatePotion = AddTapArea(button, width, height);
  // The pad, its caption and the mask start switched off. The caption has its own flag besides its
  // parent's, so showing the pad alone does not show the caption. The casts give the three
  // pointers one type, which the braced list needs.
  for (Engine::Component* part : {static_cast<Engine::Component*>(view.spriteButtonCreateBackgroundPad.Get()),
                                  static_cast<Engine::Component*>(view.labelTextCreateConfirmation.Get()),
                                  static_cast<Engine::Component*>(view.spriteButtonCreateMask.Get())})
    part->GetGameObject()->SetActive(false);
}

// The resource slots, `count` of them in a row under `parent` (the views place them).
void BuildResourceSlots(PotionRecipeView& view, Transform* parent, float frame, int pixels) {
  // A view always gets five slots, all at the parent's origin; they lie on top of each other until
  // the view places them.
  for (int i = 0; i < 5; ++i) {
    GameObject* slot = UIChild("SlotResource", parent, {0, 0, 0});
    auto* resource = slot->AddComponent<UIPotionRecipeResource>();
    Transform* t = slot->GetTransform();
    AddUISprite(UIChild("Frame", t, {0, 0, 0}), kC, "resourceFrame", frame, frame);
    // The Beast picture is a starting value that gives the sprite its size. The icon is 8 smaller
    // than the frame, so 30 in the card's frame of 38 and 42 in the detailed view's frame of 50.
    resource->spriteResource = AddUISprite(UIChild("Resource", t, {0, 0, -0.1f}), kC,
                                           ItemResourcesManager::GetItemResourceSpriteName(ItemResourceType::Beast),
                                           frame - 8, frame - 8);
    // The amount needed at the frame's lower right.
    resource->labelAmountNeeded = LabelAt("AmountNeeded", t, {frame / 2 - 4, -frame / 2 + 4, -0.2f}, pixels, 30, 20);
    // Slots are stored in the order they are built, so an index in this list matches the order of
    // the children.
    view.slotsResources.emplace_back(resource);
  }
}

// Makes the three particle systems under the potion's picture, so they follow it when it moves.
// They neither start by themselves nor loop: each needs an explicit play for each brew.
void BuildBrewParticles(PotionRecipeView& view, Transform* at) {
  const auto burst = [&](const char* name, float speed, float size) {
    auto* system = UIChild(name, at, {0, 0, -0.3f})->AddComponent<Engine::ParticleSystem>();
    system->SetPlayOnAwake(false);
    system->SetLoop(false);
    system->SetDuration(0.4f);
    // At 60 a second for 0.4 seconds a burst gives about 24 particles. The last ones live 0.6
    // seconds more, so the effect is over after about one second.
    system->SetRateOverTime(60);
    system->SetStartSpeed(speed);
    system->SetStartSize(size);
    system->SetStartLifetime(0.6f);
    return system;
  };
  // The bursts differ in speed and size alone: the sparks are small and fast, the explosion large
  // and slow.
  view.psPotionSparks1 = burst("PotionSparks1", 120, 7);
  view.psPotionSparks2 = burst("PotionSparks2", 90, 6);
  view.psPotionExplosion = burst("PotionExplosion", 40, 30);
}

// ---- One card ----------------------------------------------------------------------------------

GameObject* BuildCard() {
  // The card is built without a parent; whoever creates it from the template has to attach and
  // place it. Its coordinates count from the card's centre, so x runs from -270 to 270 and y from
  // -70 to 70.
  GameObject* root = UIChild("UIPotionRecipe", nullptr, {0, 0, 0});
  // Hidden like the template: the list shows each card it places.
  root->SetActive(false);
  auto* card = root->AddComponent<UIPotionRecipe>();
  Transform* t = root->GetTransform();
  AddUISlicedSprite(UIChild("Background", t, {0, 0, 0}), kC, "recipeRow", kRowWidth, kRowHeight, 20);
  // The picture name here and on the small icon below is a starting value, the same for every new
  // card.
  card->spritePotion = AddUISprite(UIChild("Potion", t, {-212, 12, -0.2f}), kUICollection, "potionHPBoost", 84, 84);
  BuildBrewParticles(*card, card->spritePotion->GetTransform());
  card->spritePotionIcon = AddUISprite(UIChild("PotionIcon", t, {-236, -50, -0.3f}), kUICollection, "potionHPBoost", 22, 22);
  // The particles are a child of the small icon beside the count, apart from the brew bursts on
  // the large picture.
  auto* created = UIChild("PotionCreated", card->spritePotionIcon->GetTransform(), {0, 0, -0.1f})
                      ->AddComponent<Engine::ParticleSystem>();
  created->SetPlayOnAwake(false);
  created->SetLoop(false);
  created->SetStartColor(Engine::Color::FromBytes(255, 230, 140));
  card->psPotionCreated = created;
  card->labelNumberOfCreatedPotions = LeftLabel("NumberOfCreatedPotions", t, {-220, -50, -0.3f}, 17, 60, 22);
  card->labelPotionName = LeftLabel("PotionName", t, {-158, 50, -0.2f}, 21, 250, 26);
  card->labelPotionName->SetColor(UIConstants::colorSkillNameLabelSelected);
  card->labelPotionEffect = LeftLabel("PotionEffect", t, {-158, 22, -0.2f}, 13, 250, 30, true);
  // The badge and its number share one container, so a single switch shows or hides both.
  GameObject* level = UIChild("ContainerPermanentEffectLevel", t, {-146, -12, -0.2f});
  AddUISprite(level, kC, "potionLevelBadge", 26, 26);
  card->labelPermanentPotionEffectLevel = LabelAt("Level", level->GetTransform(), {0, 0, -0.1f}, 14, 24, 18);
  card->containerPermanentEffectLevel = level;
  card->labelPermanentPotionEffect = LeftLabel("PermanentPotionEffect", t, {-128, -12, -0.2f}, 12, 236, 22, true);
  // This label lies on the same line as the level badge and the effect text: it starts at x -158,
  // they at about -159 and -128. They are alternatives, and showing them together would draw one
  // text over the other.
  card->labelPermanentPotionEffectActivation =
      LeftLabel("PermanentPotionEffectActivation", t, {-158, -12, -0.2f}, 12, 260, 22, true);
  // The key takes an argument; "0" fills it until the real number is set.
  card->labelPermanentPotionEffectActivation->SetText("ID_POTION_ACTIVATION", "0");
  GameObject* slots = UIChild("Resources", t, {-28, -46, -0.2f});
  BuildResourceSlots(*card, slots->GetTransform(), 38, 15);
  // The create button covers y -53 to -7 and the details button above it 15 to 53. The gap of 22
  // keeps the tap areas apart and gives the raised pad some room.
  BuildCreateButton(*card, t, {188, -30, -0.3f}, 130, 46, UIPotionRecipe::PadRestY);
  GameObject* info = UIChild("ButtonDetailedPotionInfo", t, {188, 34, -0.3f});
  AddUISlicedSprite(info, kC, "buttonSlicedBigGreen", 130, 38, 16);
  LabelAt("Label", info->GetTransform(), {0, 0, -0.1f}, 16, 116, 26)->SetText("ID_POTION_DETAILS");
  // The tap area matches the face, 130 x 38, and sits on the button object, so it moves with the
  // picture.
  card->buttonDetailedPotionInfo = AddTapArea(info, 130, 38);
  return root;
}

// ---- The detailed view ---------------------------------------------------------------------

UIPotionRecipeDetailedView* BuildDetailedView(Transform* parent) {
  // The view starts inactive and to the side, at ViewAsideX, because the list is what shows first.
  // Its y and height are those of the list's window, so it covers the same area once it is brought
  // in.
  GameObject* root = UIChild("PotionRecipeDetailedView", parent, {List::ViewAsideX, kViewY, -1});
  root->SetActive(false);
  auto* view = root->AddComponent<UIPotionRecipeDetailedView>();
  Transform* t = root->GetTransform();
  AddUISlicedSprite(UIChild("Background", t, {0, 0, 0}), kC, "recipeRow", kRowWidth, kViewHeight, 20);
  // The same parts as on the card, drawn larger. They fill the fields that both views have in
  // common.
  view->spritePotion = AddUISprite(UIChild("Potion", t, {-190, 70, -0.2f}), kUICollection, "potionHPBoost", 130, 130);
  BuildBrewParticles(*view, view->spritePotion->GetTransform());
  view->spritePotionIcon = AddUISprite(UIChild("PotionIcon", t, {-214, -10, -0.3f}), kUICollection, "potionHPBoost", 26, 26);
  auto* created = UIChild("PotionCreated", view->spritePotionIcon->GetTransform(), {0, 0, -0.1f})
                      ->AddComponent<Engine::ParticleSystem>();
  created->SetPlayOnAwake(false);
  created->SetLoop(false);
  view->psPotionCreated = created;
  view->labelNumberOfCreatedPotions = LeftLabel("NumberOfCreatedPotions", t, {-196, -10, -0.3f}, 19, 70, 24);
  view->labelPotionName = LeftLabel("PotionName", t, {-100, 150, -0.2f}, 26, 330, 32);
  view->labelPotionName->SetColor(UIConstants::colorSkillNameLabelSelected);
  view->labelPotionEffect = LeftLabel("PotionEffect", t, {-100, 110, -0.2f}, 14, 340, 40, true);

  // The levels: current, the arrow, next.
  view->labelLevelCurrent = LabelAt("LevelCurrent", t, {-40, 58, -0.2f}, 18, 120, 22);
  view->labelLevelCurrentBonus = LabelAt("LevelCurrentBonus", t, {-40, 28, -0.2f}, 12, 160, 34);
  // This shares its place with the current bonus above: boxes 34 and 40 high, centred at 28 and
  // 40, overlap. Only one of the two can be shown at a time and stay readable.
  view->labelLevelCurrentBonusInactive = LabelAt("LevelCurrentBonusInactive", t, {-40, 40, -0.2f}, 13, 160, 40);
  view->labelLevelCurrentBonusInactive->SetText("ID_POTION_PERMANENT_BONUS");
  // The holder sets where the arrow stands, at x 60, midway between the two levels at -40 and 160.
  // The arrow's home offsets are relative to it, so the arrow can be moved on the screen without
  // touching the view's constants.
  GameObject* holder = UIChild("UpgradeArrowHolder", t, {60, 30, -0.2f});
  view->spriteUpgradeArrow = AddUISprite(
      UIChild("UpgradeArrow", holder->GetTransform(), {0, UIPotionRecipeDetailedView::ArrowHomeY, UIPotionRecipeDetailedView::ArrowHomeZ}),
      kC, "upgradeArrow", 26, 30);
  // The turn is on the arrow and not on its holder, so movement from the home offsets still
  // follows the view's upright axes.
  view->spriteUpgradeArrow->GetTransform()->SetLocalEulerZ(-90);
  view->labelLevelNext = LabelAt("LevelNext", t, {160, 58, -0.2f}, 18, 140, 22);
  view->labelLevelNextBonus = LabelAt("LevelNextBonus", t, {160, 28, -0.2f}, 12, 160, 34);

  // The bar towards the next level with its count, and the potions still to brew.
  GameObject* bar = UIChild("ProgressBarLevel", t, {60, -8, -0.2f});
  AddUISlicedSprite(UIChild("Track", bar->GetTransform(), {0, 0, 0}), kC, "scrollbarTrack", 300, 18, 6)
      ->SetColor(Engine::Color::FromBytes(40, 30, 60));
  auto* progress = bar->AddComponent<Engine::UIProgressBar>();
  progress->slicedSpriteBar =
      AddUISlicedSprite(UIChild("Fill", bar->GetTransform(), {0, 0, -0.05f}), kC, "scrollbarThumb", 300, 14, 6);
  // The full width must equal the width of the Fill sprite above, or a full bar would not match
  // its track. The fill is 4 lower than the track, which leaves a rim of 2 above and below.
  progress->slicedFullWidth = 300;
  view->progressBarLevel = progress;
  view->labelProgress = LabelAt("Progress", bar->GetTransform(), {0, 0, -0.1f}, 13, 200, 16);
  view->labelNumberOfPotionsToLevelUp = LabelAt("NumberOfPotionsToLevelUp", t, {60, -32, -0.2f}, 12, 320, 18);
  // As on the card, "0" only holds the argument's place until the view sets the real count.
  view->labelNumberOfPotionsToLevelUp->SetText("ID_POTIONS_TO_LEVEL_UP", "0");

  GameObject* slots = UIChild("Resources", t, {0, -82, -0.2f});
  BuildResourceSlots(*view, slots->GetTransform(), 50, 17);
  // Larger than on the card and with the view's own rest position for the pad, which has to suit
  // this button's height.
  BuildCreateButton(*view, t, {0, -146, -0.3f}, 190, 50, UIPotionRecipeDetailedView::PadRestY);
  // At the view's upper left, clear of the screen's own close button.
  GameObject* close = UIChild("ButtonClose", t, {-kRowWidth / 2 + 28, kViewHeight / 2 - 28, -0.3f});
  AddUISprite(close, kUICollection, "buttonClose", 44, 44);
  // The tap area reaches 2 units past the 44 x 44 picture on each side, which makes the small
  // button easier to hit.
  view->buttonClose = AddTapArea(close, 48, 48);
  return view;
}

// ---- The collected resources and their toggle ---------------------------------------------

void BuildCollectedResources(Transform* panel, PotionsCreationPopupController& screen, PotionsCreationPopupTweens& tweens,
                             List& list) {
  CollectedResourcesLook look;
  look.collection = kC;
  look.frameSprite = "resourceFrame";
  // Steps of 57 with frames of 44 leave 13 between neighbouring slots.
  look.slotStep = kResourceSpacing;
  look.frameSize = 44;
  look.iconSize = 36;
  // The count at the frame's lower right.
  look.countAt = {12, -17, -0.2f};
  look.countPixels = 13;
  look.countWidth = 34;
  look.countHeight = 16;
  // One panel is made and handed to the list, the screen and the tweens, so all three act on the
  // same slots and counts.
  UICollectedResources* panelOfResources = AttachCollectedResourcesPanel(panel, {0, kResourcesY, -3}, look);
  list.collectedResources = panelOfResources;
  screen.collectedResources = panelOfResources;
  tweens.collectedResources = panelOfResources;

  GameObject* button = UIChild("ButtonCollectedResources", panel, {-455, -255, -1});
  // The tweens get the whole button as well as its background, icon and label, so they can move it
  // as one and still treat each part by itself.
  tweens.containerButtonCollectedResources = button->GetTransform();
  tweens.spriteButtonCollectedResourcesBg =
      AddUISprite(UIChild("Background", button->GetTransform(), {0, 0, 0}), kC, "potionButtonToggle", 64, 64);
  tweens.spriteButtonCollectedResourcesIcon =
      AddUISprite(UIChild("Icon", button->GetTransform(), {0, 4, -0.1f}), kC, "potionResourcesBag", 44, 44);
  Label* label = LabelAt("Label", button->GetTransform(), {0, -42, -0.1f}, 14, 100, 18);
  label->SetText("ID_COLLECTED_RESOURCES");
  tweens.labelButtonCollectedResources = label;
  // The tap area is a little larger than the 64 x 64 background. It belongs to the button, so it
  // moves along when the tweens move the container.
  screen.buttonCollectedResources = AddTapArea(button, 70, 70);
}

// The mask hangs under the popup's root and not under the panel, so moving the panel does not
// carry it along. It starts at its hidden x.
void BuildMask(Transform* root, PotionsCreationPopupTweens& tweens) {
  const ScreenMask mask = BuildScreenMask(root, PotionsCreationPopupTweens::MaskHiddenX, kC, "cauldronScreenMask");
  tweens.containerScreenMask = mask.mask->GetTransform();
  // The cauldron's trails are green.
  for (Engine::ParticleSystem* system : mask.particles) system->SetStartColor(Engine::Color::FromBytes(160, 255, 140));
  // Reads entries 0 and 1, so the mask has to come with at least two particle systems.
  tweens.psMaskParticles1 = mask.particles[0];
  tweens.psMaskParticles2 = mask.particles[1];
}

// ---- The cauldron screen -------------------------------------------------------------------

void FinishCauldron(GameObject& root) {
  // The member pointer names the tweens field that links back to the screen's controller. The call
  // returns the four objects that the rest of the build fills in.
  const auto [screen, tweens, popup, panel] =
      LinkScreenPair(root, &PotionsCreationPopupTweens::potionsCreationPopupController);
  // The parts are switched off and not removed, so the popup's Title field still points to a
  // living label. The names must match those BuildPopupFrame gives.
  for (const char* part : {"TitleBar", "Title"})
    if (Transform* t = panel->Find(part)) t->GetGameObject()->SetActive(false);

  UICauldronTweensController* cauldron = BuildCauldron(panel, {-300, -150, -0.5f}, 0.62f);

  // The recipes: the list and the detailed view swap inside the container, which slides in from the left.
  GameObject* recipes = UIChild("ContainerPotionsRecipes", panel, {tweens->ePosPotionsRecipes, 0, -1});
  // The tweens move this container, and with it the list, the scrollbar and the detailed view.
  tweens->containerPotionsRecipes = recipes->GetTransform();
  auto* list = recipes->AddComponent<UIPotionsRecipesController>();
  screen->potionsRecipesController = list;
  list->cauldronTweensController = cauldron;
  Transform* r = recipes->GetTransform();

  // The list sits at its rest x with its cards centred on the container.
  GameObject* area = UIChild("ScrollArea", r, {List::ListRestX, 0, 0});
  auto* scroll = area->AddComponent<Engine::UIScrollArea>();
  // The area stands at ListRestX and the background at -ListRestX inside it, so the two cancel and
  // the background is centred on the container. At z 0.5 it lies behind the cards.
  GameObject* background = UIChild("Background", area->GetTransform(), {-List::ListRestX, (kWindowTop + kWindowBottom) / 2, 0.5f});
  // Covers the window, 540 x 449, so a drag can also start in the gaps between the cards.
  scroll->backgroundUIItem = AddTapArea(background, kRowWidth, kWindowTop - kWindowBottom);
  GameObject* content = UIChild("ContainerPotions", area->GetTransform(), {0, 0, 0});
  // The content is what the scroll moves; the background is its sibling and stays in place.
  scroll->contentContainer = content->GetTransform();
  GameObject* rows = UIChild("Rows", content->GetTransform(), {-List::ListRestX, kFirstRowY, 0});
  // The scroll moves the cards by at most the list's length past its first three.
  scroll->SetVisibleAreaLength(kWindowTop - kWindowBottom - kRowHeight + List::ContentLengthPadding);
  // From here the list gets what it needs to create, place and clip its cards. The template named
  // below has already been registered by PotionsCreationScreenParts.
  list->scrollArea = scroll;
  list->containerPotionsParent = rows->GetTransform();
  list->templateRecipe = kPotionRecipeTemplate;
  list->windowTop = kWindowTop;
  list->windowBottom = kWindowBottom;
  // With a half height of 70, a card is wholly outside the window once its centre is above 298 or
  // below -291.
  list->rowHalfHeight = kRowHeight / 2;

  // The scrollbar is a child of the container and not of the scroll area, so it stays put while
  // the cards scroll.
  list->spriteScrollbarBg = AddUISlicedSprite(UIChild("ScrollbarBg", r, {kScrollbarX, (kWindowTop + kWindowBottom) / 2, 0}),
                                              kC, "scrollbarTrack", 14, kScrollbarLength, 6);
  list->spriteScrollbarBg->SetAlpha(List::ScrollbarBgAlpha);
  // These are the limits for the thumb's centre, half a thumb inside the window: 228 - 45 = 183 at
  // the top and -221 + 45 = -176 at the bottom, a travel of 359. The thumb is created at the top
  // limit, which matches an unscrolled list.
  list->thumbTopY = kWindowTop - kThumbLength / 2;
  list->thumbBottomY = kWindowBottom + kThumbLength / 2;
  list->spriteScrollbarThumb =
      AddUISlicedSprite(UIChild("ScrollbarThumb", r, {kScrollbarX, list->thumbTopY, -0.1f}), kC, "scrollbarThumb", 14,
                        kThumbLength, 6);

  UIPotionRecipeDetailedView* view = BuildDetailedView(r);
  // The list and the view point to each other, since either one can hand over to the other.
  view->potionsRecipesController = list;
  list->potionRecipeDetailedView = view;
  // Comes after the list is made, because the list also receives the resources panel. It is
  // attached to the panel, so it does not slide with the recipes.
  BuildCollectedResources(panel, *screen, *tweens, *list);

  // The frame's close button is the screen's: it closes through the screen's exit.
  GameObject* top = UIChild("AnchorClose", panel, {0, kCauldronHeight / 2, 0});
  // If the frame has no close button, both buttonClose fields stay unset and the screen is built
  // without one.
  if (Engine::UIItem* close = TakeFrameCloseButton(popup)) {
    close->GetTransform()->SetParent(top->GetTransform(), false);
    // The y is the tweens' start position, relative to the anchor on the panel's upper edge; the x
    // is 470, which is 30 inside the right edge.
    close->GetTransform()->SetLocalPosition({kCauldronWidth / 2 - 30, tweens->sPosButtonClose, -2});
    screen->buttonClose = close;
    tweens->buttonClose = close->GetTransform();
  }
  BuildMask(root.GetTransform(), *tweens);
  // This has to follow BuildMask and the links above: the tweens' containers, buttons and
  // particles are set by then.
  tweens->PrepareScreen();
}

// ---- The collected potions -----------------------------------------------------------------------

GameObject* BuildCreatedPotion() {
  // One collected potion, inactive and without a parent, like the recipe card. Its x runs from -95
  // to 95 and its y from -145 to 145, before the holder's scale.
  GameObject* root = UIChild("UICreatedPotion", nullptr, {0, 0, 0});
  root->SetActive(false);
  auto* row = root->AddComponent<UICreatedPotion>();
  Transform* t = root->GetTransform();
  AddUISlicedSprite(UIChild("Background", t, {0, 0, 0}), kC, "recipeRow", kUseRowWidth, kUseRowHeight, 20);
  row->spritePotion = AddUISprite(UIChild("Potion", t, {0, 78, -0.1f}), kUICollection, "potionHPBoost", 100, 100);
  row->labelPotionName = LabelAt("PotionName", t, {0, 8, -0.2f}, 19, kUseRowWidth - 14, 24);
  row->labelPotionName->SetColor(UIConstants::colorSkillNameLabelSelected);
  // Two lines, so the longer effects keep a readable size on the narrow card.
  row->labelPotionEffect = LabelAt("PotionEffect", t, {0, -30, -0.2f}, 14, kUseRowWidth - 16, 44, true);
  row->spritePotionIcon = AddUISprite(UIChild("PotionIcon", t, {-24, -74, -0.2f}), kUICollection, "potionHPBoost", 24, 24);
  row->labelNumberOfCreatedPotions = LeftLabel("NumberOfCreatedPotions", t, {-8, -74, -0.2f}, 18, 60, 22);
  GameObject* button = UIChild("ButtonUsePotion", t, {0, -118, -0.3f});
  Transform* b = button->GetTransform();
  // The use button has the same layers as the create button: pad behind, then face, mask and
  // label. The pad is 144 x 50 behind a face of 150 x 44, and its caption moves with it.
  row->spriteButtonUseBackgroundPad =
      AddUISlicedSprite(UIChild("ButtonUsePad", b, {0, UICreatedPotion::PadRestY, 0.05f}), kC, "createConfirmation",
                        kUseButtonWidth - 6, 50, 16);
  // Hidden behind the face at rest; raised, its caption shows above it.
  row->labelTextUseConfirmation = LabelAt("LabelConfirmation", row->spriteButtonUseBackgroundPad->GetTransform(),
                                          {0, 18, -0.01f}, 11, kUseButtonWidth, 14);
  row->labelTextUseConfirmation->SetText("ID_POTION_USE_CONFIRM");
  row->spriteButtonUseBackground =
      AddUISlicedSprite(UIChild("Face", b, {0, 0, 0}), kC, "buttonSlicedBigGreen", kUseButtonWidth, 44, 16);
  row->spriteButtonUseMask =
      AddUISlicedSprite(UIChild("Mask", b, {0, 0, -0.01f}), kC, "tooltipFrame", kUseButtonWidth - 6, 38, 12);
  row->labelButtonUse = LabelAt("Label", b, {0, 0, -0.1f}, 18, kUseButtonWidth - 14, 32);
  row->labelButtonUse->SetText("ID_POTION_USE");
  row->buttonUsePotion = AddTapArea(button, kUseButtonWidth, 44);
  // The pad, caption and mask are hidden until a confirmation needs them; each has its own flag
  // and has to be switched on by itself.
  for (Engine::Component* part : {static_cast<Engine::Component*>(row->spriteButtonUseBackgroundPad.Get()),
                                  static_cast<Engine::Component*>(row->labelTextUseConfirmation.Get()),
                                  static_cast<Engine::Component*>(row->spriteButtonUseMask.Get())})
    part->GetGameObject()->SetActive(false);
  return root;
}

// Fills the collected potions' popup. The tweens move the whole panel here, with 0 as its end
// position, the x at which the frame builder placed it.
void FinishCollected(GameObject& root) {
  const auto [screen, tweens, popup, panel] =
      LinkSelfAnimatedScreen(root, &PotionsCollectedPopupTweens::potionsCollectedPopupController);
  tweens->containerCreatedPotions = panel;
  tweens->ePosContainerPotions = 0;
  LabelAt("Hint", panel, {0, kCollectedHeight / 2 - 100, -1}, 18, kCollectedWidth - 80, 24)
      ->SetText("ID_POTIONS_COLLECTED_HINT");
  // The nine rows, drawn small enough that the whole row fits the panel.
  GameObject* holder = UIChild("CreatedPotions", panel, {-4 * 206 * kUseRowScale, -40, -1});
  // The scale is on the holder, so the rows keep their full-size numbers. Rows 206 apart become
  // 127.72 apart on the panel; the holder's x of -4 steps, -510.88, puts the fifth of nine in the
  // middle. The outer rows end at about 570, inside the panel's half width of 600.
  holder->GetTransform()->SetLocalScale({kUseRowScale, kUseRowScale, 1});
  auto* list = holder->AddComponent<UICreatedPotionsController>();
  auto* scroll = holder->AddComponent<Engine::UIScrollArea>();
  scroll->scrollAxes = Engine::UIScrollArea::Axes::XAxis;
  // Given in the holder's unscaled units: eight steps of 206, or 1648, from the first row's centre
  // to the ninth's, plus the padding.
  scroll->SetVisibleAreaLength(206 * 8 + UICreatedPotionsController::ContentLengthPadding);
  list->scrollArea = scroll;
  list->potionsCollectedPopupController = screen;
  list->containerCreatedPotionsParent = UIChild("Rows", holder->GetTransform(), {0, 0, 0})->GetTransform();
  // The scroll moves the same object that the list puts its rows under. With two different
  // objects, scrolling would leave the rows behind.
  scroll->contentContainer = list->containerCreatedPotionsParent;
  list->templateCreatedPotion = kCreatedPotionTemplate;
  screen->createdPotionsController = list;
  // Runs after the list and the scroll are linked, as the last step of the build.
  tweens->PrepareScreen();
}

}  // namespace

// The title key is set although FinishCauldron hides the title.
PopupFrameSpec PotionsCreationPopupFrame() { return TitledPanel("ID_POTIONS_CREATION", kCauldronWidth, kCauldronHeight); }

// The templates are registered when this is called, not when the popup opens. The returned finish
// then runs for each new popup, after its frame is built.
PopupFinish PotionsCreationScreenParts() {
  Engine::Templates::Register(kPotionRecipeTemplate, &BuildCard);
  RegisterCauldronTemplates();
  return &FinishCauldron;
}

PopupFrameSpec PotionsCollectedPopupFrame() {
  return TitledPanel("ID_POTIONS_COLLECTED", kCollectedWidth, kCollectedHeight);
}

PopupFinish PotionsCollectedScreenParts() {
  // The list refers to this template by its path alone, so the path here and the one given in
  // FinishCollected must be the same constant.
  Engine::Templates::Register(kCreatedPotionTemplate, &BuildCreatedPotion);
  return &FinishCollected;
}

}  // namespace Quenthal

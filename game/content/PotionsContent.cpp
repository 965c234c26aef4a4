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
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/CollectedResourcesContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/crafting/PotionsCollectedPopupController.h"
#include "screens/crafting/PotionsCreationPopupController.h"
#include "screens/crafting/UICollectedResources.h"
#include "screens/crafting/UICreatedPotionsController.h"
#include "screens/crafting/UIPotionRecipe.h"
#include "screens/crafting/UIPotionsRecipesController.h"
#include "screens/modes/ModesMapPopupController.h"
#include "state/ItemResourcesManager.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Engine::GameObject;
using Engine::Transform;
using List = UIPotionsRecipesController;

constexpr const char* kC = kPotionsCollection;
// The cauldron's 1000 x 600 panel: the title bar reaches 80 below its top.
constexpr float kCauldronWidth = 1000, kCauldronHeight = 600;
// One row, 640 x 140; the list's window holds three of them under the title
// bar, and the collected resources run along the bottom below it.
constexpr float kRowWidth = 640, kRowHeight = 140;
constexpr float kWindowTop = 205, kFirstRowY = kWindowTop - kRowHeight / 2;
constexpr float kWindowBottom = kFirstRowY - 2 * 154.5f - kRowHeight / 2;
constexpr float kResourcesY = -268, kResourceSpacing = 57, kLineSpacing = 62;
constexpr float kScrollbarX = 345, kScrollbarLength = kWindowTop - kWindowBottom, kThumbLength = 90;
// The detailed view fills the list's window.
constexpr float kViewHeight = kWindowTop - kWindowBottom;
constexpr float kViewY = (kWindowTop + kWindowBottom) / 2;
constexpr float kCollectedWidth = 820, kCollectedHeight = 330, kCollectedSpacing = 84;

// A yellow button with a caption, and the green confirmation plate behind it.
Engine::UIItem* Button(const char* name, Transform* parent, Engine::Vector3 at, float width, float height,
                       const char* sprite, const char* key) {
  GameObject* object = UIChild(name, parent, at);
  AddUISlicedSprite(object, kC, sprite, width, height, 16);
  LabelAt("Label", object->GetTransform(), {0, 0, -0.1f}, 18, width - 14, height - 12)->SetText(key);
  return AddTapArea(object, width, height);
}

GameObject* Confirmation(Transform* parent, Engine::Vector3 at, float width) {
  GameObject* pad = UIChild("CreateConfirmation", parent, at);
  AddUISlicedSprite(pad, kC, "createConfirmation", width + 16, 80, 16);
  LabelAt("Label", pad->GetTransform(), {0, 28, -0.1f}, 13, width, 16)->SetText("ID_POTION_CONFIRM");
  pad->SetActive(false);
  return pad;
}

// ---- One resource line and one row ----------------------------------------------------------

GameObject* BuildResourceLine() {
  GameObject* root = UIChild("UIPotionRecipeResource", nullptr, {0, 0, 0});
  auto* line = root->AddComponent<UIPotionRecipeResource>();
  Transform* t = root->GetTransform();
  AddUISprite(UIChild("Frame", t, {0, 0, 0}), kC, "resourceFrame", 42, 42);
  line->spriteResource = AddUISprite(UIChild("Resource", t, {0, 0, -0.1f}), kC,
                                     ItemResourcesManager::GetItemResourceSpriteName(ItemResourceType::Beast), 34, 34);
  // The amount needed stands at the frame's lower right, inside the line's step.
  line->labelAmountNeeded = LabelAt("AmountNeeded", t, {20, -12, -0.2f}, 18, 24, 20);
  return root;
}

GameObject* BuildRow() {
  GameObject* root = UIChild("UIPotionRecipe", nullptr, {0, 0, 0});
  // Hidden like the template: the list shows each row it places.
  root->SetActive(false);
  auto* row = root->AddComponent<UIPotionRecipe>();
  Transform* t = root->GetTransform();
  AddUISlicedSprite(UIChild("Background", t, {0, 0, 0}), kC, "recipeRow", kRowWidth, kRowHeight, 20);
  row->spritePotion = AddUISprite(UIChild("Potion", t, {-258, 12, -0.2f}), kUICollection, "potionHPBoost", 88, 88);
  row->labelHeld = LabelAt("Held", t, {-258, -50, -0.3f}, 18, 90, 22);
  row->labelName = LeftLabel("Name", t, {-190, 46, -0.2f}, 22, 320, 28);
  row->labelName->SetColor(UIConstants::colorSkillNameLabelSelected);
  row->labelEffect = LeftLabel("Effect", t, {-190, 10, -0.2f}, 13, 330, 38, true);
  // The bonus and the next level's count stand right of the resource lines.
  row->labelPermanentBonus = LeftLabel("PermanentBonus", t, {50, -42, -0.2f}, 16, 64, 20);
  row->labelPermanentBonus->SetColor(UIConstants::colorUIGreen);
  row->labelNextLevel = LeftLabel("NextLevel", t, {118, -42, -0.2f}, 16, 56, 20);
  row->templateResource = kPotionRecipeResourceTemplate;
  row->containerResources = UIChild("Resources", t, {-172, -42, -0.2f})->GetTransform();
  row->resourceSpacing = kLineSpacing;
  row->containerCreateConfirmation = Confirmation(t, {235, -10, -0.1f}, 130);
  row->buttonCreate = Button("ButtonCreate", t, {235, -28, -0.3f}, 130, 48, "buttonSlicedBigGreen", "ID_POTION_CREATE");
  row->buttonDetails = Button("ButtonDetails", t, {235, 36, -0.3f}, 130, 40, "buttonSlicedBigYellow", "ID_POTION_DETAILS");
  return root;
}

// ---- The cauldron -------------------------------------------------------------------------------

UIPotionRecipeDetailedView* BuildDetailedView(Transform* parent) {
  GameObject* root = UIChild("PotionRecipeDetailedView", parent, {List::ViewAsideX, kViewY, -1});
  auto* view = root->AddComponent<UIPotionRecipeDetailedView>();
  Transform* t = root->GetTransform();
  AddUISlicedSprite(UIChild("Background", t, {0, 0, 0}), kC, "recipeRow", kRowWidth, kViewHeight, 20);
  view->spritePotion = AddUISprite(UIChild("Potion", t, {-210, 40, -0.2f}), kUICollection, "potionHPBoost", 150, 150);
  view->labelHeld = LabelAt("Held", t, {-210, -60, -0.3f}, 22, 120, 26);
  view->labelName = LeftLabel("Name", t, {-110, 150, -0.2f}, 28, 400, 34);
  view->labelName->SetColor(UIConstants::colorSkillNameLabelSelected);
  view->labelDescription = LeftLabel("Description", t, {-110, 85, -0.2f}, 16, 400, 80, true);
  LeftLabel("BonusCaption", t, {-110, 20, -0.2f}, 15, 220, 18)->SetText("ID_POTION_PERMANENT_BONUS");
  view->labelPermanentBonus = LeftLabel("PermanentBonus", t, {120, 20, -0.2f}, 18, 90, 22);
  view->labelPermanentBonus->SetColor(UIConstants::colorUIGreen);
  GameObject* arrow = UIChild("UpgradeArrow", UIChild("ArrowHolder", t, {200, 8, -0.2f})->GetTransform(),
                              {0, UIPotionRecipeDetailedView::ArrowRestY, UIPotionRecipeDetailedView::ArrowRestZ});
  AddUISprite(arrow, kC, "upgradeArrow", 26, 30);
  view->upgradeArrow = arrow;
  view->templateResource = kPotionRecipeResourceTemplate;
  view->containerResources = UIChild("Resources", t, {100, -50, -0.2f})->GetTransform();
  view->containerCreateConfirmation = Confirmation(t, {100, -118, -0.1f}, 180);
  view->buttonCreate = Button("ButtonCreate", t, {100, -140, -0.3f}, 180, 54, "buttonSlicedBigGreen", "ID_POTION_CREATE");
  GameObject* close = UIChild("ButtonClose", t, {kRowWidth / 2 - 30, kViewHeight / 2 - 30, -0.3f});
  AddUISprite(close, kUICollection, "buttonClose", 48, 48);
  view->buttonClose = AddTapArea(close, 52, 52);
  root->SetActive(false);
  return view;
}

void BuildCollectedResources(Transform* panel, List& list) {
  CollectedResourcesLook look;
  look.collection = kC;
  look.frameSprite = "resourceFrame";
  look.slotStep = kResourceSpacing;
  look.frameSize = 44;
  look.iconSize = 36;
  // The count at the frame's lower right.
  look.countAt = {12, -15, -0.2f};
  look.countPixels = 14;
  look.countWidth = 34;
  look.countHeight = 16;
  look.spentY = 28;
  look.spentPixels = 16;
  look.spentWidth = 40;
  look.spentHeight = 18;
  look.hiddenDrop = 120;
  look.startsShown = true;
  list.collectedResources = AttachCollectedResourcesPanel(panel, {0, kResourcesY, -1}, look);
}

void FinishCauldron(GameObject& root) {
  ScreenPair<PotionsCreationPopupController, PotionsCreationPopupTweens>()(root);
  auto* screen = root.GetComponent<PotionsCreationPopupController>();
  auto* popup = root.GetComponent<PopupController>();
  Transform* panel = popup && popup->Content ? popup->Content->GetTransform() : root.GetTransform();

  GameObject* recipes = UIChild("PotionsRecipes", panel, {0, 0, -1});
  auto* list = recipes->AddComponent<UIPotionsRecipesController>();
  screen->recipesController = list;
  Transform* r = recipes->GetTransform();

  // The list sits at its rest x with its rows centred on the panel.
  GameObject* area = UIChild("ScrollArea", r, {List::ListRestX, 0, 0});
  auto* scroll = area->AddComponent<Engine::UIScrollArea>();
  GameObject* background = UIChild("Background", area->GetTransform(), {-List::ListRestX, (kWindowTop + kWindowBottom) / 2, 0.5f});
  scroll->backgroundUIItem = AddTapArea(background, kRowWidth, kWindowTop - kWindowBottom);
  GameObject* content = UIChild("ContainerPotions", area->GetTransform(), {0, 0, 0});
  scroll->contentContainer = content->GetTransform();
  GameObject* rows = UIChild("Rows", content->GetTransform(), {-List::ListRestX, kFirstRowY, 0});
  // The scroll moves the rows by at most the list's length past its first three rows.
  scroll->SetVisibleAreaLength(kWindowTop - kWindowBottom - kRowHeight + List::ContentLengthPadding);
  list->scrollArea = scroll;
  list->containerPotionsParent = rows->GetTransform();
  list->templateRecipe = kPotionRecipeTemplate;
  list->windowTop = kWindowTop;
  list->windowBottom = kWindowBottom;
  list->rowHalfHeight = kRowHeight / 2;

  list->spriteScrollbarBg = AddUISlicedSprite(UIChild("ScrollbarBg", r, {kScrollbarX, (kWindowTop + kWindowBottom) / 2, 0}),
                                              kC, "scrollbarTrack", 14, kScrollbarLength, 6);
  list->spriteScrollbarBg->SetAlpha(List::ScrollbarBgAlpha);
  list->thumbTopY = kWindowTop - kThumbLength / 2;
  list->thumbBottomY = kWindowBottom + kThumbLength / 2;
  list->spriteScrollbarThumb =
      AddUISlicedSprite(UIChild("ScrollbarThumb", r, {kScrollbarX, list->thumbTopY, -0.1f}), kC, "scrollbarThumb", 14,
                        kThumbLength, 6);

  UIPotionRecipeDetailedView* view = BuildDetailedView(r);
  view->recipesController = list;
  list->potionRecipeDetailedView = view;
  BuildCollectedResources(panel, *list);
}

// ---- The collected potions -----------------------------------------------------------------------

GameObject* BuildCreatedPotion() {
  GameObject* root = UIChild("UICreatedPotion", nullptr, {0, 0, 0});
  auto* potion = root->AddComponent<UICreatedPotion>();
  Transform* t = root->GetTransform();
  AddUISprite(UIChild("Frame", t, {0, 0, 0}), kC, "resourceFrame", 76, 76);
  potion->spritePotion = AddUISprite(UIChild("Potion", t, {0, 0, -0.1f}), kUICollection, "potionHPBoost", 64, 64);
  potion->labelQuantity = LabelAt("Quantity", t, {0, -50, -0.2f}, 18, 70, 22);
  potion->button = AddTapArea(root, 78, 100);
  return root;
}

void FinishCollected(GameObject& root) {
  ScreenPair<PotionsCollectedPopupController, PotionsCollectedPopupTweens>()(root);
  auto* screen = root.GetComponent<PotionsCollectedPopupController>();
  auto* tweens = screen->tweensController.Get();
  tweens->potionsCollectedPopupController = screen;
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  Transform* panel = popup && popup->Content ? popup->Content->GetTransform() : root.GetTransform();
  if (popup) {
    tweens->spriteBackground = popup->Overlay;
    screen->buttonClose = HandMotionToScreen(popup);
  }
  tweens->containerCreatedPotions = panel;
  tweens->ePosContainerPotions = 0;
  LabelAt("Hint", panel, {0, 60, -1}, 18, kCollectedWidth - 80, 24)->SetText("ID_POTIONS_COLLECTED_HINT");
  GameObject* holder = UIChild("CreatedPotions", panel, {-4 * kCollectedSpacing, -40, -1});
  auto* list = holder->AddComponent<UICreatedPotionsController>();
  list->templatePotion = kCreatedPotionTemplate;
  list->spacingX = kCollectedSpacing;
  screen->createdPotionsController = list;
  tweens->PrepareScreen();
}

}  // namespace

PopupFrameSpec PotionsCreationPopupFrame() { return TitledPanel("ID_POTIONS_CREATION", kCauldronWidth, kCauldronHeight); }

PopupFinish PotionsCreationScreenParts() {
  Engine::Templates::Register(kPotionRecipeResourceTemplate, &BuildResourceLine);
  Engine::Templates::Register(kPotionRecipeTemplate, &BuildRow);
  return &FinishCauldron;
}

PopupFrameSpec PotionsCollectedPopupFrame() {
  return TitledPanel("ID_POTIONS_COLLECTED", kCollectedWidth, kCollectedHeight);
}

PopupFinish PotionsCollectedScreenParts() {
  Engine::Templates::Register(kCreatedPotionTemplate, &BuildCreatedPotion);
  return &FinishCollected;
}

void AttachModesMapCauldronEntry(ModesMapPopupController& map) {
  GameObject* entries = map.containerEntries.Get();
  if (!entries) return;
  GameObject* button = UIChild("ButtonPotionsCreation", entries->GetTransform(), {300, -20, 0});
  AddUISlicedSprite(button, kC, "recipeRow", 260, 150, 20);
  AddUISprite(UIChild("Icon", button->GetTransform(), {0, 18, -0.1f}), kC, "cauldron", 80, 72);
  LabelAt("Label", button->GetTransform(), {0, -48, -0.1f}, 24, 240, 32)->SetText("ID_POTIONS_CREATION");
  AddTapArea(button, 260, 150)->OnClick.Add(
      Engine::Delegate<void()>::Bind(&map, &ModesMapPopupController::ShowPotionsCreation));
}

}  // namespace Quenthal

/*
 * Turns the standard titled popup panel into the chest information popup. FinishChestInfo adds the
 * controller to the panel, creates the chest pictures and two groups of picture-and-amount
 * elements, and stores each in the controller or in the chest helper. Pictures and elements start
 * inactive, so the popup shows none of them until the set-up picks those that apply.
 */
#include "game/content/ChestInfoPopupContent.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIParts.h"
#include "screens/chests/ChestInfoPopupController.h"
#include "screens/chests/ChestTypeHelper.h"

namespace Quenthal {
namespace {

using Label = ChestInfoPopupController::Label;

constexpr const char* kCollection = "FreeRewards";
constexpr float kWidth = 800, kHeight = 560;
// The screen's rows sit below its chest; the rarity row's background is drawn
// narrowed, so its widest form still fits the panel, and tall enough to hold
// the pictures and their chances.
constexpr float kRowsY = -40;
// Multiplied into the background's own size further down: 662 by 196 is drawn at about 265 by 153.
constexpr float kRarityBackgroundScaleX = 0.4f, kRarityBackgroundScaleY = 0.78f;

// An element: its picture above its amount, hidden until the set-up shows it.
Engine::GameObject* Element(const char* name, Engine::Transform* parent, const char* sprite, float size,
                            Engine::Handle<Label>& text) {
  // Elements are created at the rows' origin, one on top of another; their places are not set
  // here.
  Engine::GameObject* element = UIChild(name, parent, {0, 0, 0});
  AddUISprite(UIChild("Icon", element->GetTransform(), {0, 18, -0.1f}), kCollection, sprite, size, size);
  // Passes the label back through the reference, so the picture's container and its text reach the
  // controller together. A picture of 64 covers -14 to 50, above the text's box from -22 to -62.
  text = AddUILabel(UIChild("Amount", element->GetTransform(), {0, -42, -0.2f}), 28, 140, 40);
  element->SetActive(false);
  return element;
}

// One picture stands for the container, the top and the body alike. Moving or hiding the top
// therefore affects the whole chest.
void ChestPicture(Engine::Transform* parent, const char* name, const char* sprite,
                  Engine::Handle<Engine::GameObject>& container, Engine::Handle<Engine::GameObject>& top,
                  Engine::Handle<Engine::GameObject>& body) {
  Engine::GameObject* picture = UIChild(name, parent, {0, 0, 0});
  AddUISprite(picture, "Chests", sprite, 128, 112);
  picture->SetActive(false);
  container = picture;
  top = picture;
  body = picture;
}

void FinishChestInfo(Engine::GameObject& root) {
  auto* controller = root.AddComponent<ChestInfoPopupController>();
  auto* popup = root.GetComponent<PopupController>();
  // The rest hangs on the panel's content, so without it the controller is left on the popup with
  // nothing linked.
  if (!popup || !popup->Content) return;
  // The panel's own title label is reused, so text set through the controller replaces the heading
  // given at registration.
  controller->labelBannerTitle = popup->Title;
  Engine::Transform* panel = popup->Content->GetTransform();

  Engine::GameObject* chests = UIChild("Chests", panel, {0, 128, -0.2f});
  auto* helper = chests->AddComponent<ChestTypeHelper>();
  Engine::Transform* c = chests->GetTransform();
  // The six pictures share one position, so showing another kind means hiding the one before it.
  ChestPicture(c, "ChestNormal", "chestNormal", helper->containerChestNormal, helper->containerChestNormalTop,
               helper->containerChestNormalBody);
  ChestPicture(c, "ChestBig", "chestBig", helper->containerChestBig, helper->containerChestBigTop,
               helper->containerChestBigBody);
  ChestPicture(c, "ChestSponsor", "chestSponsor", helper->containerChestSponsor,
               helper->containerChestSponsorTop, helper->containerChestSponsorBody);
  // The object and the fields say "Sparking", the sprite "Sparkling". The sprite's name has to
  // match the picture in the collection, so the spellings are not interchangeable.
  ChestPicture(c, "ChestSparking", "chestSparkling", helper->containerChestSparking,
               helper->containerChestSparkingTop, helper->containerChestSparkingBody);
  ChestPicture(c, "ChestGrand", "chestGrand", helper->containerChestGrand, helper->containerChestGrandTop,
               helper->containerChestGrandBody);
  ChestPicture(c, "ChestBoss", "chestBoss", helper->containerChestBoss, helper->containerChestBossTop,
               helper->containerChestBossBody);
  controller->containerChests = helper;

  Engine::Transform* rows = UIChild("Rows", panel, {0, kRowsY, -0.3f})->GetTransform();
  controller->containerCoins = Element("Coins", rows, "iconCurrencyGold", 84, controller->textCoinsProbability);
  controller->containerDiamonds =
      Element("Diamonds", rows, "iconCurrencyDiamond", 84, controller->textDiamondsProbability);
  controller->containerCards = Element("Cards", rows, "cardsStackCommon", 72, controller->textCardsProbability);

  // Centred on the elements' picture and chance, which stand above and below their origin.
  Engine::GameObject* background = UIChild("BackgroundItems", rows, {0, -141, 0.05f});
  background->GetTransform()->SetLocalScale({kRarityBackgroundScaleX, kRarityBackgroundScaleY, 1});
  controller->spriteBackroundItems = AddUISlicedSprite(background, "Chests", "chestRefillPanelBg", 662, 196, 20);
  controller->containerItemsCommon =
      Element("ItemsCommon", rows, "cardsStackCommon", 64, controller->textCommonProbability);
  controller->containerItemsRare = Element("ItemsRare", rows, "cardsStackRare", 64, controller->textRareProbability);
  controller->containerItemsEpic = Element("ItemsEpic", rows, "cardsStackEpic", 64, controller->textEpicProbability);
  controller->containerItemsLegendary =
      Element("ItemsLegendary", rows, "cardsStackLegendary", 64, controller->textLegendaryProbability);
}

}  // namespace

void RegisterChestInfoPopupTemplate() {
  // FinishChestInfo is passed along as the step that completes the panel; it needs the panel's
  // title and content in place.
  RegisterPopupTemplate("VARNPopupChestInfo", TitledPanel("ID_CHEST_CONTENTS", kWidth, kHeight, true),
                        FinishChestInfo);
}

}  // namespace Quenthal

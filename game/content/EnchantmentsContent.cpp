#include "game/content/EnchantmentsContent.h"

#include <algorithm>
#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/icons/ItemIcon.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/MiniCharacterSelectorContent.h"
#include "game/content/UIParts.h"
#include "screens/crafting/EnchantmentsPopupController.h"
#include "screens/crafting/EnchantmentsPopupTweens.h"
#include "screens/crafting/UIEnchantedItemsController.h"
#include "screens/crafting/UIStonePlatform.h"
#include "screens/inventory/UIMiniCharacterSelectorController.h"
#include "screens/modes/ModesMapPopupController.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Engine::GameObject;
using Engine::Transform;

constexpr const char* kIcons = "Icons";
// The 1000 x 600 panel: the anchors the moving parts are placed from.
constexpr float kPanelTop = 300, kPanelBottom = -300, kLeftAnchorX = -386;
// One row: 300 x 94, its card at 0.45 of the 150 x 190 card (the row's 0.6 in a 0.75 holder).
constexpr float kRowWidth = 300, kRowHeight = 94, kRowCardHolderScale = 0.75f;
constexpr float kRowSpacingX = 310, kRowSpacingY = 100;
// The hero row under the title bar, its picked hero's caption clear of the
// bar's bottom edge (80 under the panel's top), and the list's first line
// under the row.
constexpr float kHeroRowY = 180, kListY = 108;
// The right bottom container's x, and its rows above the bottom anchor at their shown height.
constexpr float kRightX = 300;

// ---- One row -------------------------------------------------------------------------------

GameObject* BuildRow() {
  GameObject* root = UIChild("UIEnchantedItem", nullptr, {0, 0, 0});
  auto* row = root->AddComponent<UIEnchantedItem>();
  Transform* t = root->GetTransform();
  row->spriteBackground =
      AddUISlicedSprite(UIChild("Background", t, {0, 0, 0}), kEnchantmentsCollection, "enchantRowBackground",
                        kRowWidth, kRowHeight, 14);
  row->spritePlatform = AddUISlicedSprite(UIChild("Platform", t, {0, 0, -0.05f}), kEnchantmentsCollection,
                                          "enchantRowPlatform", kRowWidth, kRowHeight, 14);
  row->spritePlatform->GetGameObject()->SetActive(false);
  row->spriteSelectionOutline = AddUISlicedSprite(UIChild("SelectionOutline", t, {0, 0, -1.2f}), kEnchantmentsCollection,
                                                  "enchantRowOutline", kRowWidth + 6, kRowHeight + 6, 14);
  row->spriteSelectionOutline->GetGameObject()->SetActive(false);

  GameObject* holder = UIChild("CardHolder", t, {-112, 0, -0.2f});
  holder->GetTransform()->SetLocalScale({kRowCardHolderScale, kRowCardHolderScale, 1});
  if (GameObject* card = Engine::Templates::Instantiate(kItemIconTemplate, holder->GetTransform())) {
    card->SetLayer(kUILayer);
    row->itemIcon = card->GetComponent<ItemIcon>();
  }

  row->labelItemName = LeftLabel("ItemName", t, {-70, 32, -0.3f}, 17, 170, 20);
  row->labelNotEnchanted = LeftLabel("NotEnchanted", t, {-70, 0, -0.3f}, 15, 170, 40, true);
  row->labelNotEnchanted->SetText("ID_ENCHANT_NOT_ENCHANTED");
  row->labelNotEnchanted->SetColor(UIConstants::colorUILabelDisabled);
  row->spriteEnchantmentEmpty = AddUISprite(UIChild("EnchantmentEmpty", t, {118, 28, -0.3f}), kEnchantmentsCollection,
                                            "enchantEmpty", 26, 26);

  GameObject* info = UIChild("EnchantmentInfo", t, {0, 0, -0.3f});
  Transform* it = info->GetTransform();
  row->containerEnchantmentInfo = info;
  row->labelDescription = LeftLabel("Description", it, {-70, 13, 0}, 12, 150, 16);
  row->labelEffectCaption = LeftLabel("EffectCaption", it, {-70, -2, 0}, 12, 170, 14);
  row->labelEffectCaption->SetText("ID_ENCHANT_EFFECT");
  row->labelEffect1 = LeftLabel("Effect1", it, {-70, -17, 0}, 11, 150, 14);
  row->labelEffect2 = LeftLabel("Effect2", it, {-70, -32, 0}, 11, 150, 14);
  row->labelEffectTwoLines = LeftLabel("EffectTwoLines", it, {-70, -25, 0}, 11, 150, 30, true);

  row->spriteEnchantment = AddUISprite(UIChild("Enchantment", t, {118, 28, -0.3f}), kIcons, "enchantFire", 26, 26);
  GameObject* level = UIChild("Level", t, {118, 0, -0.3f});
  row->containerLevel = level;
  row->labelElementName = LabelAt("ElementName", level->GetTransform(), {0, 9, 0}, 11, 60, 13);
  row->labelLevel = LabelAt("LevelValue", level->GetTransform(), {0, -5, 0}, 12, 60, 14);

  GameObject* select = UIChild("ButtonSelect", t, {118, -30, -0.4f});
  row->spriteButtonSelect =
      AddUISlicedSprite(select, kEnchantmentsCollection, "buttonSlicedBigYellow", 70, 28, 10);
  row->buttonSelect = AddTapArea(select, 70, 28);
  row->labelButtonSelect = LabelAt("Label", select->GetTransform(), {0, 0, -0.1f}, 14, 62, 20);
  row->labelButtonSelect->SetText("ID_SELECT");

  row->spriteMask = AddUISlicedSprite(UIChild("Mask", t, {0, 0, -1}), kEnchantmentsCollection, "enchantRowMask",
                                      kRowWidth, kRowHeight, 14);
  row->spriteMask->GetGameObject()->SetActive(false);
  GameObject* with = UIChild("EnchantedWith", t, {0, 0, -1.1f});
  row->containerEnchantedWith = with;
  row->labelEnchantedWithCaption = LabelAt("Caption", with->GetTransform(), {0, 26, 0}, 16, 260, 20);
  row->labelEnchantedWithCaption->SetText("ID_ENCHANT_ENCHANTED_WITH");
  row->labelEnchantedWithName = LabelAt("ElementName", with->GetTransform(), {0, 4, 0}, 20, 260, 24);
  row->spriteEnchantedWith = AddUISprite(UIChild("Element", with->GetTransform(), {0, -26, 0}), kIcons, "enchantFire",
                                         30, 30);
  with->SetActive(false);
  row->labelDisenchanted = LabelAt("Disenchanted", t, {0, 0, -1.1f}, 22, 260, 28);
  row->labelDisenchanted->SetText("ID_ENCHANT_DISENCHANTED");
  row->labelDisenchanted->GetGameObject()->SetActive(false);
  return root;
}

// ---- Platforms -----------------------------------------------------------------------------

UIStonePlatform* Platform(const char* name, Transform* parent, Engine::Vector3 at, float width) {
  GameObject* root = UIChild(name, parent, at);
  auto* platform = root->AddComponent<UIStonePlatform>();
  Transform* t = root->GetTransform();
  const float height = width * 0.45f;
  platform->spriteShadow =
      AddUISprite(UIChild("Shadow", t, {0, -height * 0.35f, 0}), kEnchantmentsCollection, "stonePlatformShadow",
                  width * 1.1f, height * 0.5f);
  GameObject* stone = UIChild("Stone", t, {0, 0, -0.1f});
  platform->stone = stone->GetTransform();
  platform->spriteGlow = AddUISprite(UIChild("Glow", stone->GetTransform(), {0, height * 0.2f, 0.05f}),
                                     kEnchantmentsCollection, "stonePlatformGlow", width * 1.2f, width * 0.8f);
  platform->spriteGlow->SetAlpha(0);
  AddUISprite(UIChild("Top", stone->GetTransform(), {0, 0, 0}), kEnchantmentsCollection, "stonePlatform", width,
              height);
  return platform;
}

// ---- The screen ----------------------------------------------------------------------------

void BuildTomes(EnchantmentsPopupController& screen, Transform* top, EnchantmentsPopupTweens& tweens) {
  GameObject* tomes = UIChild("ContainerTomes", top, {0, tweens.sPosContainerTomes, -1});
  tweens.containerTomes = tomes->GetTransform();
  struct Tome {
    const char* sprite;
    Engine::Handle<Label>* label;
  };
  const Tome order[] = {{"bookOfIce", &screen.labelIceTomCount},
                        {"bookOfElectricity", &screen.labelElectricityTomCount},
                        {"bookOfToxicity", &screen.labelPoisonTomCount},
                        {"bookOfFire", &screen.labelFireTomCount}};
  // Right of the centred title, left of the close button.
  float x = 175;
  for (const Tome& tome : order) {
    GameObject* counter = UIChild(tome.sprite, tomes->GetTransform(), {x, 0, 0});
    AddUISlicedSprite(UIChild("Background", counter->GetTransform(), {14, 0, 0.1f}), kEnchantmentsCollection,
                      "tomeCounterBackground", 70, 30, 10);
    AddUISprite(UIChild("Icon", counter->GetTransform(), {-12, 0, -0.1f}), kIcons, tome.sprite, 34, 34);
    *tome.label = LabelAt("Count", counter->GetTransform(), {22, 0, -0.1f}, 17, 46, 22);
    x += 70;
  }
}

void BuildMask(Transform* root, EnchantmentsPopupTweens& tweens) {
  GameObject* mask = UIChild("ScreenMask", root, {tweens.sPosScreenMask, 0, -6});
  AddUISprite(mask, kEnchantmentsCollection, "enchantScreenMask", 1400, 760);
  mask->AddComponent<Engine::UIHitArea>()->SetSize({1400, 760, 1});
  tweens.containerScreenMask = mask->GetTransform();
  const auto particles = [&](const char* name, float x, float rate) {
    auto* system = UIChild(name, mask->GetTransform(), {x, 0, -0.1f})->AddComponent<Engine::ParticleSystem>();
    system->SetPlayOnAwake(false);
    system->SetDuration(1.0f);
    system->SetRateOverTime(rate);
    system->SetStartSpeed(60);
    system->SetStartSize(10);
    system->SetStartLifetime(0.8f);
    system->SetMaxParticles(80);
    return system;
  };
  tweens.particlesMaskA = particles("ParticlesA", -680, 40);
  tweens.particlesMaskB = particles("ParticlesB", -640, 25);
  mask->SetActive(false);
}

void BuildLeftSide(EnchantmentsPopupController& screen, Transform* panel, EnchantmentsPopupTweens& tweens,
                   UIEnchantedItemsController& items) {
  GameObject* anchor = UIChild("AnchorLeft", panel, {kLeftAnchorX, 0, 0});
  GameObject* left = UIChild("ContainerLeftSide", anchor->GetTransform(), {tweens.sPosContainerLeftSide, 0, -1});
  tweens.containerLeftSide = left->GetTransform();
  items.GetTransform()->SetParent(left->GetTransform(), false);
  items.GetTransform()->SetLocalPosition({0, kListY, 0});
  items.templateItem = kEnchantedItemTemplate;
  items.spacingX = kRowSpacingX;
  items.spacingY = kRowSpacingY;
  GameObject* dimmer = UIChild("Dimmer", left->GetTransform(), {0, kListY - 1.5f * kRowSpacingY, -3});
  items.dimmer = AddUISprite(dimmer, kEnchantmentsCollection, "enchantRowMask", 630, 420);
  items.dimmer->SetColor(Engine::Color::FromBytes(22, 39, 51, 0));
  dimmer->SetActive(false);
  if (UIMiniCharacterSelectorController* row = AttachMiniCharacterSelector(left->GetTransform(), {0, kHeroRowY, 0}))
    screen.miniCharacterSelectorController = row;
}

void BuildRightBottom(Transform* panel, EnchantmentsPopupTweens& tweens, UIEnchantedItemsController& items,
                      UIEnchantmentController& enchanting) {
  GameObject* anchor = UIChild("AnchorBottom", panel, {kRightX, kPanelBottom, 0});
  GameObject* right = UIChild("ContainerRightBottom", anchor->GetTransform(), {0, tweens.sPosContainerRightBottom, -1});
  Transform* r = right->GetTransform();
  tweens.containerRightBottom = r;
  enchanting.GetTransform()->SetParent(r, false);
  enchanting.GetTransform()->SetLocalPosition({0, 0, 0});
  enchanting.enchantedItemsController = &items;
  Transform* e = enchanting.GetTransform();

  // The item's platform with its card, above the four tomes'.
  UIStonePlatform* item = Platform("StonePlatformItem", e, {0, 175, 0}, 190);
  item->enchantmentController = &enchanting;
  GameObject* cardHolder = UIChild("Card", item->stone->GetGameObject()->GetTransform(), {0, 52, -0.5f});
  if (GameObject* card = Engine::Templates::Instantiate(kItemIconTemplate, cardHolder->GetTransform())) {
    card->SetLayer(kUILayer);
    card->SetActive(false);
    item->itemIcon = card->GetComponent<ItemIcon>();
  }
  items.itemStonePlatform = item;

  struct Book {
    EnchantmentType type;
    const char* sprite;
  };
  const Book books[] = {{EnchantmentType::Ice, "bookOfIce"},
                        {EnchantmentType::Lightning, "bookOfElectricity"},
                        {EnchantmentType::Poison, "bookOfToxicity"},
                        {EnchantmentType::Fire, "bookOfFire"}};
  for (size_t k = 0; k < 4; ++k) {
    const float x = (static_cast<float>(k) - 1.5f) * 86;
    UIStonePlatform* book = Platform(books[k].sprite, e, {x, 45, 0}, 78);
    book->enchantmentType = books[k].type;
    book->enchantmentController = &enchanting;
    book->raisedY = 10;
    AddUISprite(UIChild("Tome", book->stone->GetGameObject()->GetTransform(), {0, 22, -0.5f}), kIcons,
                books[k].sprite, 44, 44);
    book->button = AddTapArea(book->GetGameObject(), 80, 80);
    enchanting.bookPlatforms[k] = book;
  }

  enchanting.labelInformation = LabelAt("Information", e, {0, -12, -0.5f}, 15, 340, 40, true);
  const auto button = [&](const char* name, float x, const char* sprite, const char* key,
                          Engine::Handle<Label>& label) {
    GameObject* object = UIChild(name, e, {x, -62, -0.5f});
    AddUISlicedSprite(object, kEnchantmentsCollection, sprite, 150, 48, 12);
    label = LabelAt("Label", object->GetTransform(), {0, 0, -0.1f}, 18, 136, 30);
    label->SetText(key);
    Engine::UIItem* tap = AddTapArea(object, 150, 48);
    object->SetActive(false);
    return tap;
  };
  enchanting.buttonEnchant = button("ButtonEnchant", 0, "buttonSlicedBigGreen", "ID_ENCHANT_BUTTON",
                                    enchanting.labelButtonEnchant);
  enchanting.buttonUpgrade = button("ButtonUpgrade", -85, "buttonSlicedBigGreen", "ID_ENCHANT_UPGRADE",
                                    enchanting.labelButtonUpgrade);
  enchanting.buttonDisenchant = button("ButtonDisenchant", 85, "buttonSlicedBigRed", "ID_ENCHANT_DISENCHANT",
                                       enchanting.labelButtonDisenchant);
}

void FinishScreen(GameObject& root) {
  ScreenPair<EnchantmentsPopupController, EnchantmentsPopupTweens>()(root);
  auto* screen = root.GetComponent<EnchantmentsPopupController>();
  auto* tweens = screen->tweensController.Get();
  tweens->controller = screen;
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  Transform* panel = popup && popup->Content ? popup->Content->GetTransform() : root.GetTransform();

  auto* items = UIChild("EnchantedItems", panel, {0, 0, -1})->AddComponent<UIEnchantedItemsController>();
  auto* enchanting = UIChild("Enchanting", panel, {0, 0, -1})->AddComponent<UIEnchantmentController>();
  items->enchantmentController = enchanting;
  screen->enchantedItemsController = items;
  screen->enchantmentController = enchanting;

  GameObject* top = UIChild("AnchorTop", panel, {0, kPanelTop, 0});
  BuildTomes(*screen, top->GetTransform(), *tweens);
  // The frame's close button is the screen's: it closes through the screen's exit, not the popup's.
  if (popup && popup->CloseButton) {
    GameObject* close = popup->CloseButton.Get();
    for (size_t k = 0; k < popup->buttons.size(); ++k)
      if (popup->buttons[k] && popup->buttons[k]->GetGameObject() == close && k < popup->closingButtons.size())
        popup->closingButtons[k] = false;
    close->GetTransform()->SetParent(top->GetTransform(), false);
    close->GetTransform()->SetLocalPosition({470, tweens->sPosButtonClose, -2});
    screen->buttonClose = close->GetComponent<Engine::UIItem>();
    tweens->buttonClose = close->GetTransform();
  }
  BuildLeftSide(*screen, panel, *tweens, *items);
  BuildRightBottom(panel, *tweens, *items, *enchanting);
  BuildMask(root.GetTransform(), *tweens);

  if (UIMiniCharacterSelectorController* row = screen->miniCharacterSelectorController.Get()) {
    row->enchantedItemsController = items;
    row->enchantmentController = enchanting;
    items->miniCharacterSelectorController = row;
  }
  tweens->PrepareScreen();
}

}  // namespace

void AttachModesMapEnchantingEntry(ModesMapPopupController& map) {
  GameObject* entries = UIChild("Entries", map.GetTransform(), {0, 0, 0});
  GameObject* button = UIChild("ButtonEnchantments", entries->GetTransform(), {0, -20, 0});
  AddUISlicedSprite(button, kEnchantmentsCollection, "enchantRowBackground", 260, 150, 14);
  AddUISprite(UIChild("Icon", button->GetTransform(), {0, 18, -0.1f}), kIcons, "bookOfFire", 72, 72);
  LabelAt("Label", button->GetTransform(), {0, -48, -0.1f}, 24, 240, 32)->SetText("ID_ENCHANTMENTS");
  AddTapArea(button, 260, 150)->OnClick.Add(
      Engine::Delegate<void()>::Bind(&map, &ModesMapPopupController::ShowEnchantmentsPopup));
  map.containerEntries = entries;
  entries->SetActive(false);
}

PopupFinish EnchantmentsScreenParts() {
  Engine::Templates::Register(kEnchantedItemTemplate, &BuildRow);
  return &FinishScreen;
}

}  // namespace Quenthal

#include "game/content/ChestOpenPopupContent.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/PopupTemplates.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/chests/ChestOpenPopupController.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;

constexpr const char* kCollection = "ChestOpen";
constexpr float kChestY = -20;
constexpr float kBannerY = 250;
constexpr float kTapLabelY = -250;
constexpr float kScreen = 4000;

Label* Boost(const char* name, Transform* parent, float y) {
  GameObject* row = UIChild(name, parent, {-470, y, -1});
  Label* label = AddUILabel(row, 26, 300, 36);
  label->SetColor(Color::FromBytes(255, 236, 170));
  row->SetActive(false);
  return label;
}

GameObject* BuildChestOpenPopup() {
  GameObject* root = GameObject::Create("VARNPopupChestOpen");
  root->SetLayer(kUILayer);
  Transform* rootT = root->GetTransform();
  auto* popup = root->AddComponent<PopupController>();
  popup->EnterAnimation = EnumEnterAnimation::None;
  popup->ExitAnimation = EnumExitAnimation::None;
  popup->DestroyOnHide = true;
  // The proceed button takes every tap; the back key's action stays on top.
  popup->AddDefaultOverlayClick = false;
  popup->ignoreDefaultBackQueue = true;
  popup->OverlayShowAlpha = 0.85f;

  GameObject* overlay = UIChild("Overlay", rootT, {0, 0, 5});
  auto* dim = AddUISprite(overlay, kUICollection, "popupOverlay", kScreen, kScreen);
  dim->SetColor(Color::black().WithAlpha(0));
  popup->Overlay = dim;

  GameObject* content = UIChild("Content", rootT, {0, 0, 0});
  popup->Content = content;
  Transform* contentT = content->GetTransform();

  auto* controller = root->AddComponent<ChestOpenPopupController>();
  auto* tweens = root->AddComponent<ChestOpenPopupTweens>();
  controller->popupController = popup;
  controller->tweensController = tweens;

  // Light behind the chest, then the chest with its two looks.
  AddUISprite(UIChild("Glow", contentT, {0, kChestY, 2}), kCollection, "chestGlow", 720, 720);
  GameObject* chest = UIChild("Chest", contentT, {0, kChestY, 0});
  tweens->chest = chest->GetTransform();
  GameObject* closed = UIChild("ChestClosed", chest->GetTransform(), {0, 0, 0});
  AddUISprite(closed, kCollection, "chestClosed", 340, 300);
  tweens->chestClosed = closed;
  GameObject* opened = UIChild("ChestOpened", chest->GetTransform(), {0, 0, 0});
  AddUISprite(opened, kCollection, "chestOpened", 340, 340);
  opened->SetActive(false);
  tweens->chestOpened = opened;
  controller->chestOpenContainer = opened->GetTransform();

  // The items-left card: a plate that flips, its number on top.
  GameObject* card = UIChild("ContainerItemsLeftInChest", contentT, {0, 0, -1});
  controller->containerItemsLeftInChest = card;
  tweens->itemsLeftCard = card->GetTransform();
  GameObject* cardBg = UIChild("CardBg", card->GetTransform(), {0, 0, 0});
  AddUISprite(cardBg, kCollection, "itemsLeftCard", 76, 96);
  controller->containerItemsLeftInChestCardBg = cardBg;
  tweens->itemsLeftCardBg = cardBg->GetTransform();
  Label* count = AddUILabel(UIChild("LabelItemsLeft", cardBg->GetTransform(), {0, 0, -0.5f}), 44, 70, 56);
  count->SetColor(Color::white());
  controller->labelItemsLeftInChest = count;
  card->SetActive(false);

  // The banner with the chest's name, and the tap label under the chest.
  GameObject* banner = UIChild("ContainerBanner", contentT, {0, kBannerY, -1});
  tweens->containerBanner = banner->GetTransform();
  AddUISprite(UIChild("Ribbon", banner->GetTransform(), {0, 0, 0}), kUICollection, "rewardBanner");
  Label* name = AddUILabel(UIChild("LabelTextBanner", banner->GetTransform(), {0, 6, -0.5f}), 46, 480, 64);
  name->SetColor(Color::white());
  name->SetText("ID_OPEN_CHEST");
  controller->labelTextBanner = name;
  GameObject* tap = UIChild("LabelTapToOpen", contentT, {0, kTapLabelY, -1});
  Label* tapLabel = AddUILabel(tap, 36, 600, 50);
  tapLabel->SetText("ID_CHEST_TAP_TO_OPEN");
  tweens->transformLabelTapToOpen = tap->GetTransform();

  GameObject* boosts = UIChild("ContainerBoosts", contentT, {0, 0, -1});
  Transform* boostsT = boosts->GetTransform();
  controller->labelBoostLeague = Boost("BoostLeague", boostsT, 120);
  controller->labelBoostCharacters = Boost("BoostCharacters", boostsT, 80);
  controller->labelBoostSubscription = Boost("BoostSubscription", boostsT, 40);
  controller->labelBoostMasterLevel = Boost("BoostMasterLevel", boostsT, 0);

  controller->transformIconContainer = UIChild("IconContainer", rootT, {0, 0, -5})->GetTransform();

  // Over everything: the whole screen is the tap.
  GameObject* proceed = UIChild("ButtonProceedPopupState", rootT, {0, 0, -20});
  controller->buttonProceedPopupState = AddTapArea(proceed, kScreen, kScreen);
  return root;
}

}  // namespace

void RegisterChestOpenPopupTemplate() {
  Engine::Templates::Register(std::string(kPopupTemplateFolder) + "VARNPopupChestOpen", BuildChestOpenPopup);
}

}  // namespace Quenthal

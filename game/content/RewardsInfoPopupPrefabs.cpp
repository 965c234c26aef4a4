/*
 * Registers the rewards, info, rate-me and tournament popups and the event item icon as templates.
 * Each popup pairs a PopupFrameSpec, which describes the frame, with a finishing function that
 * takes the root object, adds the popup's controller and hands it the labels, buttons and
 * containers. Finishers read back what their spec asked for, such as buttons by index, so the two
 * must change together. The rewards and info finishers also attach a tweens component, while the
 * other two use the PopupController already on the root.
 */
#include "game/content/RewardsInfoPopupPrefabs.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/PopupTemplates.h"
#include "app/popups/generic/InfoPopupController.h"
#include "app/popups/generic/RateMePopupController.h"
#include "app/popups/generic/RewardsPopupController.h"
#include "app/popups/generic/TournamentRewardsPopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/TextMesh.h"
#include "game/content/PanelPopupParts.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "app/widgets/icons/EventItemIconController.h"

namespace Quenthal {
namespace {

// Measured from the panel's centre: with a height of 400, for example, the result is -200 + 70 =
// -130. It uses the default height, so a spec with its own height would not move these buttons.
constexpr float kButtonY = PopupFrameSpec{}.height / -2 + 70;

using PanelPopupParts::Outlined;
using PanelPopupParts::SelfAnimated;
using PanelPopupParts::WirePanel;

// The two popupController fields differ: the controller's points at the PopupController, the
// tweens' at the RewardsPopupController.
void FinishRewards(Engine::GameObject& root) {
  PopupController& popup = SelfAnimated(root);
  auto* controller = root.AddComponent<RewardsPopupController>();
  auto* tweens = root.AddComponent<RewardsPopupTweens>();
  controller->popupController = &popup;
  controller->tweensController = tweens;
  tweens->popupController = controller;
  controller->buttonOk = popup.buttons.at(0);
  controller->titleLabel = Outlined(popup.Title);
  // This is a template path, not an object, so it must match the key under which
  // BuildEventItemIcon is registered.
  controller->eventCurrencyTemplate = kEventItemIconTemplate;
  Engine::Transform* panel = popup.Content->GetTransform();
  controller->containerIcons = UIChild("Icons", panel, {0, 40, -1})->GetTransform();
  Engine::GameObject* info = UIChild("InfoLabel", panel, {0, 0, -1});
  controller->infoLabel = AddUILabel(info, 32, 560, 120, true);
  // Starts hidden, so the panel opens with only the icon container.
  info->SetActive(false);
  WirePanel(*tweens, popup);
}

void FinishInfo(Engine::GameObject& root) {
  PopupController& popup = SelfAnimated(root);
  auto* controller = root.AddComponent<InfoPopupController>();
  auto* tweens = root.AddComponent<InfoPopupTweens>();
  controller->popupController = &popup;
  controller->tweensController = tweens;
  tweens->popupController = controller;
  controller->buttonOk = popup.buttons.at(0);
  // The indexes follow the order of info.buttons in the registration: 0 is OK, 1 is close.
  // Reordering that list would swap their roles.
  controller->buttonClose = popup.buttons.at(1);
  controller->titleLabel = Outlined(popup.Title);
  controller->bodyLabel = Outlined(popup.Body);
  controller->buttonLabel = Outlined(popup.AdditionalLabel);
  WirePanel(*tweens, popup);
}

// One version of the rate-me content: its text and its two buttons.
Engine::GameObject* RateMeContent(Engine::Transform* panel, const char* name, const char* bodyKey) {
  Engine::GameObject* content = UIChild(name, panel, {0, 0, -1});
  AddUILabel(UIChild("Body", content->GetTransform(), {0, 40, 0}), 30, 600, 160, true)->SetText(bodyKey);
  // The buttons are 220 wide and centred at -140 and 140, so they span -250 to -30 and 30 to 250,
  // leaving a gap of 60.
  const struct {
    const char* key;
    const char* sprite;
    float x;
  } buttons[] = {{"ID_LATER", "buttonBlue", -140}, {"ID_RATE_US", "buttonYellow", 140}};
  for (const auto& b : buttons) {
    Engine::GameObject* button = UIChild("Button", content->GetTransform(), {b.x, kButtonY, -1});
    AddUISprite(button, kUICollection, b.sprite, 220, 80);
    AddUILabel(UIChild("Label", button->GetTransform(), {0, 0, -0.5f}), 30, 190, 60)->SetText(b.key);
  }
  return content;
}

// Both versions sit at the same spot on the panel. The controller gets each root, so it can switch
// a whole version on or off.
void FinishRateMe(Engine::GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  auto* controller = root.AddComponent<RateMePopupController>();
  Engine::Transform* panel = popup->Content->GetTransform();
  controller->SafeContent = RateMeContent(panel, "SafeContent", "ID_RATE_US_SAFE_BODY");
  controller->NotSafeContent = RateMeContent(panel, "NotSafeContent", "ID_RATE_US_BODY");
}

// A reward row of the tournament popup: a currency picture and its amount.
Engine::TextMesh* TournamentReward(Engine::Transform* panel, const char* name, const char* picture,
                                   Engine::GameObject** rowOut) {
  Engine::GameObject* row = UIChild(name, panel, {0, 0, -1});
  AddUISprite(UIChild("Icon", row->GetTransform(), {-70, 0, 0}), kIconsAtlas, picture, 56, 56);
  // A plain number, never looked up or fitted.
  Engine::GameObject* amount = UIChild("Amount", row->GetTransform(), {40, 0, 0});
  // AddUILabel is bypassed here, so the font, sizes, anchor and renderer all have to be set by
  // hand.
  auto* mesh = amount->AddComponent<Engine::TextMesh>();
  mesh->SetFont(Engine::FontRegistry::Default());
  mesh->SetFontSize(36);
  mesh->SetCharacterSize(10);
  mesh->SetAnchor(Engine::TextAnchor::MiddleCenter);
  mesh->SetAlignment(Engine::TextAlignment::Center);
  amount->AddComponent<Engine::MeshRenderer>();
  *rowOut = row;
  return mesh;
}

// TournamentReward returns the amount's label and passes the row out by pointer, so the controller
// can fill in a number and also handle its row as a whole.
void FinishTournament(Engine::GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  auto* controller = root.AddComponent<TournamentRewardsPopupController>();
  Engine::Transform* panel = popup->Content->GetTransform();
  Engine::GameObject* diamonds = nullptr;
  Engine::GameObject* gold = nullptr;
  controller->DiamondsLabel = TournamentReward(panel, "RewardDiamonds", "iconCurrencyGems", &diamonds);
  controller->GoldLabel = TournamentReward(panel, "RewardGold", "iconCurrencyGold", &gold);
  controller->RewardsDiamondsContainer = diamonds;
  controller->RewardsGoldContainer = gold;
}

// Depth falls from frame (2) to item (1) to value (-1), which keeps the amount in front of the
// picture.
Engine::GameObject* BuildEventItemIcon() {
  Engine::GameObject* root = Engine::GameObject::Create("EventItemIcon");
  root->SetLayer(kUILayer);
  auto* icon = root->AddComponent<EventItemIconController>();
  AddUISprite(UIChild("Frame", root->GetTransform(), {0, 0, 2}), kIconsAtlas, "frameCurrencyTicketSpecialEvent", 140,
              140);
  // The event's icon is drawn at 96 units a side, as the other reward icons.
  Engine::GameObject* item = UIChild("ContainerItem", root->GetTransform(), {0, 12, 1});
  // A 60-unit picture scaled by 1.6 gives the 96 units.
  item->GetTransform()->SetLocalScale({1.6f, 1.6f, 1});
  icon->containerItem = item->GetTransform();
  auto* label = AddUILabel(UIChild("Value", root->GetTransform(), {0, -46, -1}), 30, 130, 36);
  label->SetColor(Engine::Color::white());
  icon->currencyValue = label;
  return root;
}

}  // namespace

void RegisterRewardsInfoPopupTemplates() {
  PopupFrameSpec rewards;
  rewards.titleKey = "ID_REWARDS";
  rewards.withBody = false;
  rewards.buttons = {{"ID_OK", "buttonYellow", {0, kButtonY, -1}, false}};
  RegisterPopupTemplate("VARNPopupRewards", rewards, FinishRewards);

  // OK carries the caller's caption; the close button runs through the
  // popup's own exit, so neither closes by itself.
  PopupFrameSpec info;
  info.additionalOnFirstButton = true;
  // The close button is placed from this spec's own size, 30 in from the top right corner: a 700
  // by 500 frame would put it at 320, 220.
  info.buttons = {{"ID_OK", "buttonYellow", {0, kButtonY, -1}, false},
                  {"", "buttonClose", {info.width / 2 - 30, info.height / 2 - 30, -2}, false}};
  RegisterPopupTemplate("VARNPopupInfoNew", info, FinishInfo);

  // No body or buttons are requested, because RateMeContent builds its own for each version.
  PopupFrameSpec rateMe;
  rateMe.titleKey = "ID_RATE_US";
  rateMe.withBody = false;
  rateMe.closeButton = true;
  RegisterPopupTemplate("VARNPopupRateMe", rateMe, FinishRateMe);

  PopupFrameSpec tournament;
  tournament.titleKey = "ID_TOURNAMENT_REWARDS";
  tournament.withBody = false;
  // The fourth value is left out, so this button takes the default instead of the false used
  // above.
  tournament.buttons = {{"ID_OK", "buttonYellow", {0, kButtonY, -1}}};
  RegisterPopupTemplate("VARNPopupTournamentRewards", tournament, FinishTournament);

  Engine::Templates::Register(kEventItemIconTemplate, BuildEventItemIcon);
}

}  // namespace Quenthal

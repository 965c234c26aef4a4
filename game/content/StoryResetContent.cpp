/*
 * Fills in the two reset popups and registers them as templates. RegisterStoryResetPopupTemplates
 * pairs a frame description with a finishing function, which takes the framed root and adds a
 * controller, a tweens component, the links between them and the frame, and then the plates, texts
 * and buttons. What the builders make is left in the controller's fields, so the controller can
 * reach it without searching by name. Container, Line and BigButton hold the layout that the four
 * containers of the story reset panel share.
 */
#include "game/content/StoryResetContent.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIItem.h"
#include "game/content/PanelPopupParts.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/fight_entry/PrestigeLevelRewardPopupController.h"
#include "screens/fight_entry/StoryResetPopupController.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Engine::Handle;

constexpr const char* kCollection = "StoryReset";
constexpr float kResetWidth = 840, kResetHeight = 560;
constexpr float kPrestigeWidth = 720, kPrestigeHeight = 460;
// The texts stand right of the emblem.
constexpr float kTextX = 90, kTextWidth = 540;
// A 150 wide emblem centred here ends at -195, and a 540 wide text centred on kTextX starts at 90
// - 270 = -180, so 15 units lie between them. Changing either width or place changes that gap.
constexpr float kEmblemX = -270;
// Comes to -280 + 70 = -210. An 86 high button centred there reaches up to -167, just under the
// plate, whose lower edge is 20 - 170 = -150.
constexpr float kButtonY = -kResetHeight / 2 + 70;

using PanelPopupParts::Outlined;
using PanelPopupParts::SelfAnimated;
using PanelPopupParts::WirePanel;

// One line of a container: its key's text, wrapped to the room it has.
Label* Line(const char* name, Engine::Transform* parent, float y, const char* key, int pixels, float height) {
  Label* label = AddUILabel(UIChild(name, parent, {kTextX, y, -0.5f}), pixels, kTextWidth, height, true);
  label->SetText(key);
  return label;
}

// A big sliced button with its caption.
Engine::UIItem* BigButton(const char* name, Engine::Transform* parent, const char* sprite, const char* key) {
  Engine::GameObject* button = UIChild(name, parent, {0, kButtonY, -1});
  AddUISlicedSprite(button, kUICollection, sprite, 280, 86, 24);
  Engine::UIItem* item = AddTapArea(button, 280, 86);
  // The caption is the button's child and moves with it; its 240 by 60 room leaves 20 units at
  // each side and 13 above and below.
  AddUILabel(UIChild("Label", button->GetTransform(), {0, 0, -0.5f}), 32, 240, 60)->SetText(key);
  return item;
}

// A container: the inner plate, the emblem on the left, hidden until the
// set-up picks it.
Engine::Transform* Container(const char* name, Engine::Transform* panel, const char* emblem,
                             Handle<Engine::GameObject>& out) {
  Engine::GameObject* container = UIChild(name, panel, {0, 0, -1});
  Engine::Transform* t = container->GetTransform();
  AddUISlicedSprite(UIChild("Plate", t, {0, 20, 0.2f}), kCollection, "StoryResetPanel", kResetWidth - 60, 340, 18);
  AddUISprite(UIChild("Emblem", t, {kEmblemX, 20, -0.2f}), kCollection, emblem, 150, 150);
  // The handle goes out through the parameter and the transform is returned, so the caller goes on
  // filling a container that is already inactive.
  container->SetActive(false);
  out = container;
  return t;
}

// All four containers sit at the same place on the panel and start inactive, so two active at once
// would overlap. Each fills its own set of controller fields, although the object names Param1 to
// Param4 repeat between them.
void FinishStoryReset(Engine::GameObject& root) {
  PopupController& popup = SelfAnimated(root);
  auto* controller = root.AddComponent<StoryResetPopupController>();
  auto* tweens = root.AddComponent<StoryResetPopupTweens>();
  controller->popupController = &popup;
  controller->tweensController = tweens;
  tweens->popupController = controller;
  controller->titleLabel = Outlined(popup.Title);
  // The last button of the frame is taken as the close button. The test is needed because back()
  // on an empty list is undefined.
  if (!popup.buttons.empty()) controller->buttonClose = popup.buttons.back();
  Engine::Transform* panel = popup.Content->GetTransform();
  StoryResetPopupController& c = *controller;

  Engine::Transform* reset = Container("ResetContainer", panel, "StoryResetEmblem", c.resetContainer);
  c.resetParam1 = Line("Param1", reset, 150, "ID_STORY_RESET_PASSED", 32, 40);
  c.resetParam2 = Line("Param2", reset, 104, "ID_STORY_RESET_RETURN", 28, 40);
  c.resetParam3 = Line("Param3", reset, 60, "ID_STORY_RESET_KEEP", 24, 36);
  c.resetParam4 = Line("Param4", reset, -40, "ID_STORY_RESET_GAINS", 26, 140);
  c.buttonReset = BigButton("ButtonReset", reset, "buttonSlicedBigYellow", "ID_ADVANCE");

  Engine::Transform* info = Container("InfoContainer", panel, "StoryResetEmblem", c.infoContainer);
  c.termsParam1 = Line("Param1", info, 150, "ID_STORY_TERMS_LEVEL", 32, 40);
  c.termsParam2 = Line("Param2", info, 96, "ID_STORY_TERMS_BONUSES", 26, 64);
  c.termsParam3 = Line("Param3", info, 36, "ID_STORY_TERMS_NEXT", 28, 40);
  c.termsParam4 = Line("Param4", info, -46, "ID_STORY_TERMS_NEXT_GAINS", 26, 110);
  c.buttonRanking = BigButton("ButtonRanking", info, "buttonSlicedBigBlue", "ID_LEADERBOARD");

  Engine::Transform* small = Container("SmallResetContainer", panel, "PrestigeEmblem", c.smallResetContainer);
  c.smallResetParam1 = Line("Param1", small, 150, "ID_STORY_RESET_PASSED", 32, 40);
  c.smallResetParam2 = Line("Param2", small, 104, "ID_PRESTIGE_RESET_RETURN", 28, 40);
  c.smallResetParam3 = Line("Param3", small, 60, "ID_STORY_RESET_KEEP", 24, 36);
  c.smallResetParam4 = Line("Param4", small, -30, "ID_PRESTIGE_RESET_GAINS", 28, 120);
  c.buttonSmallReset = BigButton("ButtonSmallReset", small, "buttonSlicedBigYellow", "ID_ADVANCE");

  // This container has two taller texts and no big button, so there is no tap area to store for
  // it.
  Engine::Transform* terms = Container("SmallInfoContainer", panel, "PrestigeEmblem", c.smallInfoContainer);
  c.smallTermsParam1 = Line("Param1", terms, 120, "ID_PRESTIGE_TERMS_ABOUT", 28, 110);
  c.smallTermsParam2 = Line("Param2", terms, -20, "ID_PRESTIGE_LEVEL_RESET_1", 28, 130);
  WirePanel(*tweens, popup);
}

// There is one fixed layout here, so nothing starts hidden. The body label gets no text, only a
// place in the controller.
void FinishPrestige(Engine::GameObject& root) {
  PopupController& popup = SelfAnimated(root);
  auto* controller = root.AddComponent<PrestigeLevelRewardPopupController>();
  auto* tweens = root.AddComponent<PrestigeLevelRewardPopupTweens>();
  controller->popupController = &popup;
  controller->tweensController = tweens;
  tweens->popupController = controller;
  controller->titleLabel = Outlined(popup.Title);
  if (!popup.buttons.empty()) controller->buttonOk = popup.buttons.front();
  Engine::Transform* panel = popup.Content->GetTransform();
  AddUISlicedSprite(UIChild("Plate", panel, {0, 10, -0.3f}), kCollection, "StoryResetPanel", kPrestigeWidth - 60, 240,
                    18);
  AddUISprite(UIChild("Emblem", panel, {-230, 10, -0.6f}), kCollection, "PrestigeEmblem", 140, 140);
  controller->bodyLabel = AddUILabel(UIChild("Body", panel, {80, 10, -1}), 30, 440, 210, true);
  WirePanel(*tweens, popup);
}

}  // namespace

// The finishing functions depend on the order of the frame's buttons: one takes the last as close,
// the other the first as OK. A button added to either frame can change which one is wired.
void RegisterStoryResetPopupTemplates() {
  PopupFrameSpec reset = TitledPanel("ID_STORY_RESET", kResetWidth, kResetHeight);
  RegisterPopupTemplate("VARNPopupStoryResetInfo", reset, FinishStoryReset);

  PopupFrameSpec prestige = TitledPanel("ID_PRESTIGE_LEVEL", kPrestigeWidth, kPrestigeHeight);
  prestige.closeButton = false;
  // The OK button stands at -230 + 70 = -160, below the plate, which ends at 10 - 120 = -110.
  prestige.buttons = {{"ID_OK", "buttonYellow", {0, -kPrestigeHeight / 2 + 70, -1}, false}};
  RegisterPopupTemplate("VARNPopupPrestigeLevelReward", prestige, FinishPrestige);
}

}  // namespace Quenthal

#include "game/content/GameResultContent.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/GameResultBannerContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIParts.h"
#include "screens/fight_entry/GameResultPopupController.h"

namespace Quenthal {
namespace {

using Label = GameResultPopupController::Label;

constexpr float kPanelWidth = 1000, kPanelHeight = 640;
constexpr float kButtonWidth = 170, kButtonHeight = 70, kButtonBorder = 24;
constexpr float kBoxWidth = 240, kBoxHeight = 70, kBoxBorder = 16;
// The buttons rise from below into the panel's bottom row; the animation
// moves them in their row's local y.
constexpr float kButtonsRowY = -330;
// The reward icons slide up into the panel's middle.
constexpr float kIconsRowY = -40;

struct ButtonParts {
  Engine::UIItem* item;
  Engine::Sprite* background;
  Label* label;
};

ButtonParts Button(const char* name, Engine::Transform* row, float x, const char* sprite, const char* key) {
  Engine::GameObject* object = UIChild(name, row, {x, -80, 0});
  Engine::Sprite* background =
      AddUISlicedSprite(object, kGameResultCollection, sprite, kButtonWidth, kButtonHeight, kButtonBorder);
  Engine::UIItem* item = AddTapArea(object, kButtonWidth, kButtonHeight);
  Label* label = AddUILabel(UIChild("Label", object->GetTransform(), {0, 0, -0.5f}), 28, kButtonWidth - 24,
                            kButtonHeight - 20);
  label->SetText(key);
  return {item, background, label};
}

// A box under the banner: its picture on the left, its figure beside it.
Label* ResultBox(const char* name, Engine::Transform* panel, const char* box, const char* icon,
                 Engine::GameObject** container) {
  Engine::GameObject* object = UIChild(name, panel, {0, -10, -1});
  AddUISlicedSprite(object, kGameResultCollection, box, kBoxWidth, kBoxHeight, kBoxBorder);
  AddUISprite(UIChild("Icon", object->GetTransform(), {-80, 0, -0.3f}), kGameResultCollection, icon, 52, 52);
  Label* label = AddUILabel(UIChild("Label", object->GetTransform(), {24, 0, -0.3f}), 34, kBoxWidth - 90, 50);
  *container = object;
  return label;
}

}  // namespace

void BuildGameResultContent(Engine::GameObject& root) {
  auto* c = root.AddComponent<GameResultPopupController>();
  c->tweensController = root.AddComponent<GameResultPopupTweens>();
  auto* popup = root.GetComponent<PopupController>();
  c->popupController = popup;
  popup->DestroyOnHide = true;
  Engine::Transform* panel = popup->Content->GetTransform();
  // The banner is the screen's title.
  if (Engine::Transform* bar = panel->Find("TitleBar")) bar->GetGameObject()->SetActive(false);
  if (auto* title = popup->Title.Get()) title->GetGameObject()->SetActive(false);

  BuildGameResultBanner(root, *c->tweensController.Get());

  Engine::GameObject* trophies = nullptr;
  c->labelTrophiesResult = ResultBox("ContainerTrophiesResult", panel, "ResultTrophyBox", "ResultTrophyIcon", &trophies);
  c->trophiesResultContainer = trophies;
  Engine::GameObject* colosseum = nullptr;
  c->labelColosseumResult =
      ResultBox("ContainerColosseumResult", panel, "ResultColosseumBox", "ResultColosseumIcon", &colosseum);
  c->colosseumResultContainer = colosseum;

  // The raid's clan-XP line, under the boss panel.
  Engine::GameObject* xp = UIChild("ContainerXpFromRaidBoss", panel, {0, -150, -1});
  AddUISlicedSprite(xp, kGameResultCollection, "ResultRaidBox", kBoxWidth + 60, 56, kBoxBorder);
  Engine::Sprite* xpIcon = AddUISprite(UIChild("SpriteXp", xp->GetTransform(), {-110, 0, -0.3f}),
                                       kGameResultCollection, "ResultClanXpIcon", 44, 44);
  c->labelXpFromRaidBoss = AddUILabel(UIChild("LabelXpFromRaidBoss", xp->GetTransform(), {20, 0, -0.3f}), 28,
                                      kBoxWidth - 20, 44);
  c->conainerXpFromRaidBoss = xp;
  xp->SetActive(false);

  c->containerItemIcons = UIChild("ContainerItemIcons", panel, {0, kIconsRowY, -2})->GetTransform();

  Engine::Transform* row = UIChild("ContainerButtons", panel, {0, kButtonsRowY, -2})->GetTransform();
  const ButtonParts menu = Button("ButtonGoToMainMenu", row, 0, "buttonSlicedBigYellow", "ID_MENU");
  c->buttonGoToMainMenu = menu.item;
  const ButtonParts menuDefeat = Button("ButtonGoToMainMenuDefeat", row, 92, "buttonSlicedBigYellow", "ID_MENU");
  c->buttonGoToMainMenuDefeat = menuDefeat.item;
  const ButtonParts again = Button("ButtonPlayAgain", row, -174, "buttonSlicedBigGreen", "ID_PLAY_AGAIN");
  c->buttonPlayAgain = again.item;
  c->spriteButtonPlayAgainBg = again.background;
  c->labelButtonPlayAgain = again.label;
  const ButtonParts againPvP = Button("ButtonPlayAgainPvP", row, -92, "buttonSlicedBigGreen", "ID_PLAY_AGAIN");
  c->buttonPlayAgainPvP = againPvP.item;
  const ButtonParts next = Button("ButtonContinueStoryMode", row, 174, "buttonSlicedBigGreen", "ID_CONTINUE");
  c->buttonContinueStoryMode = next.item;
  c->spriteButtonContinueStoryModeBg = next.background;
  c->labelButtonContinueStoryMode = next.label;

  // The animation moves the same buttons.
  GameResultPopupTweens* tweens = c->tweensController.Get();
  tweens->gameResultPopupController = c;
  tweens->buttonGoToMainMenu = menu.item->GetTransform();
  tweens->buttonGoToMainMenuDefeat = menuDefeat.item->GetTransform();
  tweens->buttonPlayAgain = again.item->GetTransform();
  tweens->buttonPlayAgainPvP = againPvP.item->GetTransform();
  tweens->buttonContinueStoryMode = next.item->GetTransform();
  tweens->labelXpFromRaidBoss = c->labelXpFromRaidBoss;
  tweens->spriteXp = xpIcon;
}

void RegisterGameResultTemplate() {
  PopupFrameSpec frame = TitledPanel("", kPanelWidth, kPanelHeight);
  // Its ways out are its own buttons.
  frame.closeButton = false;
  RegisterPopupTemplate("VARNPopupGameResult", frame, BuildGameResultContent);
}

}  // namespace Quenthal

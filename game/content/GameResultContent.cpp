#include "game/content/GameResultContent.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RadialFillSprite.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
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
// The icons stand at z 100 in their row (nearer is lower z): the row sits far
// enough forward to draw them in front of the panel and the banner.
constexpr float kIconsRowZ = -105;
// Narrow enough to leave the raid's single reward icon (x 250) clear.
constexpr float kRaidPanelWidth = 400, kRaidPanelHeight = 150, kRingSize = 130;
// Above the story's reward column (x 350, from y 80 down in the icons' row).
constexpr Engine::Vector3 kRewardsCaptionAt{350, 100, -3};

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

// A radial fill of the result's atlas, stretched to `size` across.
Engine::RadialFillSprite* Radial(const char* name, Engine::Transform* parent, Engine::Vector3 at, const char* art,
                                 float size) {
  auto* radial = UIChild(name, parent, at)->AddComponent<Engine::RadialFillSprite>();
  if (auto atlas = Engine::SpriteCollection::Get(kGameResultCollection)) {
    radial->SetSprite(atlas, art);
    if (const auto* definition = radial->CurrentSprite())
      radial->SetScale({size / definition->bounds.width, size / definition->bounds.height, 1});
  }
  return radial;
}

Label* PanelLabel(const char* name, Engine::Transform* parent, Engine::Vector3 at, int pixels, float width,
                  const char* key = nullptr) {
  Label* label = AddUILabel(UIChild(name, parent, at), pixels, width, static_cast<float>(pixels) + 12);
  if (key) label->SetText(key);
  return label;
}

// The raid's health panel: the boss's health before this fight in the
// damage radial, the health left in front of it, and both figures.
void BuildRaidPanel(Engine::Transform* panel, GameResultPopupTweens& t) {
  Engine::GameObject* box = UIChild("ContainerBossFightInformations", panel, {0, t.sPosContainerBossFightInformation, 0});
  box->GetTransform()->SetLocalScale({0.7f, 0.7f, 0.7f});
  Engine::Transform* b = box->GetTransform();
  AddUISlicedSprite(UIChild("Box", b, {0, 0, -1}), kGameResultCollection, "ResultRaidPanel", kRaidPanelWidth,
                    kRaidPanelHeight, kBoxBorder);
  constexpr float ringX = -120;
  t.spriteRadialDecoration =
      AddUISprite(UIChild("SpriteRadialDecoration", b, {ringX, 0, -1.1f}), kGameResultCollection, "ResultRaidRing",
                  kRingSize, kRingSize);
  t.spriteRadialDmgDone = Radial("SpriteRadialDmgDone", b, {ringX, 0, -1.2f}, "ResultRaidDamage", kRingSize - 22);
  t.spriteRadialHpLeft = Radial("SpriteRadialHpLeft", b, {ringX, 0, -1.3f}, "ResultRaidHealth", kRingSize - 22);
  t.labelTextDmgDone = PanelLabel("LabelTextDmgDone", b, {5, 30, -1.2f}, 26, 110, "ID_STAT_DAMAGE_TITLE");
  t.labelDmgDone = PanelLabel("LabelDmgDone", b, {132, 30, -1.2f}, 30, 120);
  t.labelTextHpLeft = PanelLabel("LabelTextHpLeft", b, {5, -30, -1.2f}, 26, 110, "ID_STAT_HP_TITLE");
  t.labelHpLeft = PanelLabel("LabelHpLeft", b, {132, -30, -1.2f}, 30, 120);
  t.containerBossFightInformations = b;
  box->SetActive(false);
}

// The world boss's damage of this fight, counted up by the entry.
void BuildWorldBossPanel(Engine::Transform* panel, GameResultPopupTweens& t) {
  Engine::GameObject* box = UIChild("ContainerWorldBossDmgDone", panel, {0, 0, 0});
  Engine::Transform* b = box->GetTransform();
  AddUISlicedSprite(UIChild("Box", b, {0, 0, -1}), kGameResultCollection, "ResultRaidPanel", 320, 110, kBoxBorder);
  t.labelTextWorldBossDmgDone = PanelLabel("LabelTextWorldBossDmgDone", b, {0, 22, -1.2f}, 26, 280, "ID_STAT_DAMAGE_TITLE");
  t.labelWorldBossDmgDone = PanelLabel("LabelWorldBossDmgDone", b, {0, -18, -1.2f}, 40, 280);
  t.containerWorldBossDmgDone = b;
  box->SetActive(false);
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

  c->containerItemIcons = UIChild("ContainerItemIcons", panel, {0, kIconsRowY, kIconsRowZ})->GetTransform();
  GameResultPopupTweens* tweens = c->tweensController.Get();
  // Stands where the icons start; the story places it beside its column.
  Engine::GameObject* chest = UIChild("ContainerChestAward", c->containerItemIcons.Get(), {0, tweens->sPosContainerChestAward, -0.3f});
  AddUISprite(chest, kGameResultCollection, "ResultChestAward", 96, 80);
  chest->SetActive(false);
  tweens->containerChestAward = chest->GetTransform();
  Label* rewards = PanelLabel("LabelTextRewards", panel, kRewardsCaptionAt, 30, 200, "ID_REWARDS");
  rewards->GetGameObject()->SetActive(false);
  tweens->labelTextRewards = rewards;
  BuildRaidPanel(panel, *tweens);
  BuildWorldBossPanel(panel, *tweens);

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

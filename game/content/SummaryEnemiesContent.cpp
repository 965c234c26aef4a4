#include "game/content/SummaryEnemiesContent.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/CharacterBadgeContent.h"
#include "game/content/PartyFormationContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/UITutorialElementContent.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;

constexpr float kPanelWidth = 960, kPanelHeight = 620;
constexpr const char* kIcons = "Icons";
constexpr float kSideX = 355;
constexpr float kBoxWidth = 220;

Label* LabelAt(const char* name, Engine::Transform* parent, Engine::Vector3 at, int pixels, float width,
               float height) {
  return AddUILabel(UIChild(name, parent, at), pixels, width, height);
}

// One skip button: background, price with the token icon, title, and the
// cover shown while the skip cannot be used.
void BuildSkipButton(SummaryEnemiesPopupController& c, Engine::Transform* panel, int which, float x, float y) {
  const char* name = which == 1 ? "ButtonSkip1" : "ButtonSkip2";
  Engine::GameObject* button = UIChild(name, panel, {x, y, -1});
  Engine::Transform* t = button->GetTransform();
  Engine::Sprite* background = AddUISlicedSprite(button, kUICollection, "buttonSlicedBigBlue", 210, 84, 24);
  Engine::UIItem* item = AddTapArea(button, 210, 84);
  Label* title = LabelAt("Title", t, {0, 16, -0.5f}, 26, 190, 32);
  title->SetText(which == 1 ? "ID_SKIP_BUTTON_1" : "ID_SKIP_BUTTON_2");
  AddUISprite(UIChild("TokenIcon", t, {-22, -18, -0.5f}), kIcons, "iconCurrencySkipTokens", 30, 30);
  Label* price = LabelAt("Price", t, {14, -18, -0.5f}, 26, 70, 30);
  Engine::GameObject* mask = UIChild("Mask", t, {0, 0, -0.8f});
  AddUISlicedSprite(mask, kSummaryCollection, "SummarySkipMask", 210, 84, 24);
  if (which == 1) {
    c.buttonSkip1 = item;
    c.buttonSkip1Sprite = background;
    c.buttonSkip1LabelTitle = title;
    c.buttonSkip1Label = price;
    c.buttonSkip1Mask = mask;
  } else {
    c.buttonSkip2 = item;
    c.buttonSkip2Sprite = background;
    c.buttonSkip2LabelTitle = title;
    c.buttonSkip2Label = price;
    c.buttonSkip2Mask = mask;
  }
}

// One refill offer: what it adds and multiplies, its button and refills left.
void BuildRefillOffer(SummaryEnemiesPopupController& c, Engine::Transform* parent, bool video) {
  Engine::GameObject* offer = UIChild(video ? "ContainerRefillVideoAd" : "ContainerRefillDiamonds", parent,
                                      {0, video ? 78.0f : 15.0f, -0.5f});
  Engine::Transform* t = offer->GetTransform();
  AddUISlicedSprite(offer, kSummaryCollection, "SummaryRefillOffer", kBoxWidth - 10, 58, 14);
  Label* multiplier = LabelAt("Multiplier", t, {-78, 10, -0.3f}, 22, 50, 24);
  Label* added = LabelAt("AdditionalTokens", t, {-78, -12, -0.3f}, 20, 50, 22);
  Engine::GameObject* button = UIChild(video ? "ButtonRefillVideoAd" : "ButtonRefillDiamonds", t, {38, 0, -0.3f});
  Engine::Transform* b = button->GetTransform();
  Engine::Sprite* background = AddUISlicedSprite(button, kUICollection, "buttonSlicedBigYellow", 120, 46, 16);
  Engine::UIItem* item = AddTapArea(button, 120, 46);
  Engine::Sprite* icon = AddUISprite(UIChild("Icon", b, {-30, 0, -0.3f}), video ? kUICollection : kIcons,
                                     video ? "iconWatchAd" : "iconCurrencyGems", 28, 28);
  icon->GetGameObject()->AddComponent<SpriteGrayscale>();
  Label* label = LabelAt("Label", b, {12, 0, -0.3f}, 22, 70, 28);
  if (video) label->SetText("ID_BOOST_WATCH_AD");
  auto* place = button->AddComponent<UIObjectPositionToTextMesh>();
  place->label = label->TextMesh();
  place->tSprite = icon->GetTransform();
  place->offsetValue = 6;
  Label* left = LabelAt("AvailableRefills", t, {38, -34, -0.3f}, 18, 80, 20);
  if (video) {
    c.containerRefillVideoAd = offer;
    c.labelBoostMultiplierVideoAd = multiplier;
    c.labelAdditionalTokensVideoAd = added;
    c.buttonRefillVideoAd = item;
    c.spriteButtonRefillBgVideoAd = background;
    c.spriteButtonRefillIconVideoAd = icon;
    c.labelButtonRefillVideoAd = label;
    c.buttonRefillVideoAdPosToTm = place;
    c.labelAvailableAdRefills = left;
  } else {
    c.containerRefillDiamonds = offer;
    c.labelBoostMultiplierDiamonds = multiplier;
    c.labelAdditionalTokensDiamonds = added;
    c.buttonRefillDiamonds = item;
    c.spriteButtonRefillBgDiamonds = background;
    c.spriteButtonRefillIconDiamonds = icon;
    c.labelButtonRefillDiamonds = label;
    c.buttonRefillDiamondsPosToTm = place;
    c.labelAvailableDiamondRefills = left;
  }
}

void FinishSummary(Engine::GameObject& root) {
  auto* c = root.AddComponent<SummaryEnemiesPopupController>();
  c->tweensController = root.AddComponent<SummaryEnemiesPopupTweens>();
  auto* popup = root.GetComponent<PopupController>();
  popup->DestroyOnHide = true;
  c->popupController = popup;
  Engine::Transform* panel = popup->Content->GetTransform();
  const float top = kPanelHeight / 2;

  // The frame's title is the arena's.
  c->labelArenaName = popup->Title;
  Engine::GameObject* close = UIChild("ButtonClose", panel, {kPanelWidth / 2 - 30, top - 30, -2});
  AddUISprite(close, kUICollection, "buttonClose", 64, 64);
  c->buttonClose = AddTapArea(close, 64, 64);

  // ---- The opponents, centre top ----
  Engine::GameObject* enemiesArea = UIChild("EnemiesArea", panel, {0, 150, -1});
  Engine::GameObject* container = UIChild("ContainerEnemies", enemiesArea->GetTransform(), {0, -50, 0});
  c->containerEnemies = container->GetTransform();
  for (int i = 0; i < kSummaryEnemySlots; ++i) {
    const std::string name = "Enemy " + std::to_string(i);
    Engine::GameObject* slot = BuildCharacterBadge(name.c_str(), container->GetTransform());
    slot->SetActive(false);
    c->allEnemies.emplace_back(slot);
  }

  // ---- Rewards, resource chance and chest tokens, left ----
  Engine::GameObject* left = UIChild("ContainerRewards", panel, {-kSideX, 40, -1});
  Engine::Transform* l = left->GetTransform();
  AddUISlicedSprite(UIChild("RewardsBox", l, {0, 120, 0.2f}), kSummaryCollection, "SummaryBox", kBoxWidth, 96, 16);
  LabelAt("RewardsTitle", l, {0, 152, -0.2f}, 22, kBoxWidth - 20, 24)->SetText("ID_REWARDS");
  c->containerItemIcons = UIChild("ContainerItemIcons", l, {0, 112, -0.5f})->GetTransform();

  Engine::GameObject* chance = UIChild("ContainerResourceChance", l, {0, 30, 0});
  AddUISlicedSprite(chance, kSummaryCollection, "SummaryBox", kBoxWidth, 62, 16);
  AddUISprite(UIChild("Frame", chance->GetTransform(), {-70, 0, -0.2f}), kIcons, "frameResource", 48, 48);
  c->spriteResource =
      AddUISprite(UIChild("Resource", chance->GetTransform(), {-70, 0, -0.4f}), kIcons, "iconResourceBeastFur", 40, 40);
  AddUISprite(UIChild("ChanceMark", chance->GetTransform(), {30, 0, -0.3f}), kSummaryCollection, "SummaryChanceMark", 90, 40);
  c->containerResourceChance = chance;

  Engine::GameObject* tokens = UIChild("ContainerChestTokens", l, {0, -77.5f, 0});
  Engine::Transform* k = tokens->GetTransform();
  AddUISlicedSprite(tokens, kSummaryCollection, "SummaryChestTokenBox", kBoxWidth, 110, 18);
  AddUISprite(UIChild("TokenIcon", k, {-62, 30, -0.3f}), kIcons, "iconCurrencyChestTokens", 52, 52);
  c->labelChestTokensReward = LabelAt("Reward", k, {30, 40, -5}, 22, 130, 22);
  c->labelChestTokensBonus = LabelAt("Bonus", k, {30, 17, -5}, 18, 150, 20);
  c->labelChestTokensBonusCurrent = LabelAt("BonusCurrent", k, {0, -32, -5}, 18, kBoxWidth - 16, 22);
  Engine::GameObject* refill = UIChild("ButtonRefill", k, {84, -32, -0.3f});
  c->buttonRefill = AddTapArea(refill, 40, 40);
  c->containerChestTokens = tokens;

  // ---- Refill offers, right ----
  Engine::GameObject* right = UIChild("ContainerRefill", panel, {kSideX, 40, -1});
  AddUISlicedSprite(UIChild("RefillBox", right->GetTransform(), {0, 46, 0.2f}), kSummaryCollection, "SummaryBox",
                    kBoxWidth, 170, 16);
  AddUISprite(UIChild("RefillTitle", right->GetTransform(), {0, 118, -0.2f}), kIcons, "iconCurrencyChestTokens", 34, 34);
  BuildRefillOffer(*c, right->GetTransform(), true);
  BuildRefillOffer(*c, right->GetTransform(), false);

  // The boss's cutscene and his speech, right below the offers.
  Engine::GameObject* cinematic = UIChild("ButtonStoryCinematic", panel, {kSideX - 50, -110, -1});
  AddUISprite(cinematic, kSummaryCollection, "SummaryCutsceneButton", 84, 84);
  c->buttonStoryCinematic = AddTapArea(cinematic, 84, 84);
  Engine::Sprite* film = AddUISprite(UIChild("Icon", cinematic->GetTransform(), {0, 0, -0.3f}), kSummaryCollection,
                                     "SummaryCutsceneIcon", 56, 56);
  c->spriteStoryCinematicIcon = film->GetTransform();
  c->spriteStoryCinematicGrayscale = film->GetGameObject()->AddComponent<SpriteGrayscale>();
  Engine::GameObject* padlock = UIChild("Lock", cinematic->GetTransform(), {24, -24, -0.6f});
  AddUISprite(padlock, kSummaryCollection, "SummaryPadlock", 34, 34);
  c->spriteStoryCinematicLock = padlock;
  Engine::GameObject* speech = UIChild("ButtonBossSpeech", panel, {kSideX + 50, -110, -1});
  AddUISprite(speech, kSummaryCollection, "SummaryBossSpeech", 70, 70);
  c->buttonBossSpeech = AddTapArea(speech, 70, 70);
  speech->SetActive(false);

  // ---- The party and today's fights, centre ----
  c->partyController = AttachPartyFormationRow(panel, {0, -62, -1});
  if (auto* row = c->partyController.Get())
    AddTutorialHighlight(row->GetGameObject(), EnumUITutorialElements::containerFormation, 320, 130);
  c->dailyStoryLimitLabel = LabelAt("DailyStoryLimit", panel, {0, -174, -1}, 20, 300, 24);
  c->dailyStoryLimitLabel->SetText("ID_DAILY_FIGHTS_X");

  // ---- Skips and Fight, along the bottom ----
  const float bottom = -top + 62;
  BuildSkipButton(*c, panel, 1, -250, bottom);
  BuildSkipButton(*c, panel, 2, 250, bottom);
  Engine::GameObject* fight = UIChild("ButtonFight", panel, {0, bottom, -1});
  Engine::Transform* f = fight->GetTransform();
  AddUISprite(UIChild("Glow", f, {0, 0, 0.2f}), kSummaryCollection, "SummaryFightGlow", 280, 120);
  AddUISprite(UIChild("Base", f, {0, 0, 0}), kSummaryCollection, "SummaryFightButton", 240, 92);
  AddUISprite(UIChild("Icon", f, {0, 0, -0.3f}), kSummaryCollection, "SummaryFightIcon", 72, 72);
  c->buttonFight = AddTapArea(fight, 240, 92);
  AddTutorialHighlight(fight, EnumUITutorialElements::buttonSummaryPlay, 240, 92);
}

}  // namespace

void RegisterSummaryEnemiesTemplate() {
  PopupFrameSpec frame = TitledPanel("", kPanelWidth, kPanelHeight);
  // The summary's own close button: its close undoes what the set-up moved.
  frame.closeButton = false;
  RegisterPopupTemplate("VARNPopupSummaryEnemies", frame, FinishSummary);
}

}  // namespace Quenthal

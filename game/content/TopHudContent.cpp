#include "game/content/TopHudContent.h"

#include <string>

#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/UIBackgroundCleanerElement.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/ClanFormContent.h"
#include "game/content/CurrencyFlyInContent.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/UITutorialElementContent.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/clans/ClanButtonManager.h"
#include "screens/clans/ClanManager.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"

namespace Quenthal {

namespace {

using Orvandel::Localization::TextMeshOutline;

// Where the bar's elements hang under the bar; the strips' placements are
// relative to it.
constexpr float kElementsY = 262;
// The currency strip's x (the instant placement's left one), and where each
// counter sits on it.
constexpr float kCurrenciesX = -80;
constexpr float kSkipTokensX = -215;
constexpr float kGoldX = 5;
constexpr float kDiamondsX = 225;
constexpr float kRubiesX = 445;
constexpr float kSharedCurrencyX = -435;
// The instant placement's right x of the strip, the target of its slide.
constexpr float kCurrenciesRightX = -30;
// The settings button, in the counters' row at the right end.
constexpr float kSettingsX = 590;
// The social buttons' shown base x from the left edge, their group's y and
// each row's y in it.
constexpr float kSocialShownX = 100;
constexpr float kSocialY = -60;
constexpr float kChatRowY = -85;
constexpr float kClanRowY = -170;
// Hidden scale of the parts that grow in.
constexpr float kHiddenScale = 0.7f;
// The skip-token counter's resting depth (the depth helpers put it back there).
constexpr float kSkipTokensZ = -5;

constexpr float kCounterWidth = 200;
constexpr float kCounterHeight = 52;
constexpr float kButtonSize = 72;
constexpr float kClanFaceWidth = 240;
constexpr float kClanFaceHeight = 84;
constexpr const char* kClanCollection = "Clans";

void Scale(Engine::Transform* transform, float scale) { transform->SetLocalScale({scale, scale, scale}); }

TextMeshOutline* Label(Engine::GameObject* object, int pixels, float width, float height) {
  TextMeshOutline* label = AddUILabel(object, pixels, width, height);
  label->SetColor(Engine::Color::white());
  label->SetOutlineColor(Engine::Color::FromBytes(20, 12, 40, 255));
  return label;
}

// One counter: a back plate, the currency's icon, the number and, for a
// shop shortcut, a plus sign, a button frame and a tap area.
struct Counter {
  Engine::Transform* container = nullptr;
  Engine::GameObject* button = nullptr;
  Engine::SlicedSprite* back = nullptr;
  Engine::Sprite* icon = nullptr;
  TextMeshOutline* label = nullptr;
  Engine::Sprite* plus = nullptr;
  Engine::GameObject* frame = nullptr;
  Engine::UIHitArea* hitArea = nullptr;
  Engine::UIItem* item = nullptr;
};

Counter BuildCounter(Engine::Transform* strip, const std::string& name, float x, const char* icon, bool shortcut,
                     float z = 0) {
  Counter c;
  c.container = UIChild(("Currency" + name).c_str(), strip, {x, 0, 0})->GetTransform();
  c.button = UIChild(("Button" + name).c_str(), c.container, {0, 0, z});
  Engine::Transform* button = c.button->GetTransform();
  c.back = AddUISlicedSprite(UIChild("Back", button, {0, 0, 0}), kHudCollection, "hudCounterBack", kCounterWidth,
                             kCounterHeight, 22);
  c.icon = AddUISprite(UIChild("Icon", button, {-kCounterWidth / 2 + 8, 2, -0.5f}), kIconsAtlas, icon, 64, 64);
  c.label = Label(UIChild("Amount", button, {shortcut ? 4.0f : 14.0f, 0, -0.5f}), 30, 112, 40);
  if (!shortcut) return c;
  c.plus = AddUISprite(UIChild("PlusSign", button, {kCounterWidth / 2 - 12, 0, -0.5f}), kHudCollection, "hudPlusSign");
  c.frame = UIChild("Frame", button, {0, 0, -0.2f});
  AddUISprite(c.frame, kHudCollection, "hudButtonFrame");
  c.hitArea = c.button->AddComponent<Engine::UIHitArea>();
  c.hitArea->SetSize({kCounterWidth + 10, kCounterHeight + 8, 1});
  c.item = c.button->AddComponent<Engine::UIItem>();
  return c;
}

// A round button of the bar.
Engine::UIItem* BuildRoundButton(Engine::Transform* container, const char* sprite) {
  Engine::GameObject* button = UIChild("Button", container, {0, 0, 0});
  AddUISprite(button, kHudCollection, sprite);
  button->AddComponent<Engine::UIHitArea>()->SetSize({kButtonSize, kButtonSize, 1});
  return button->AddComponent<Engine::UIItem>();
}

// A red badge on a round button's upper right, hidden until it has news.
Engine::GameObject* BuildBadge(Engine::Transform* container) {
  Engine::GameObject* badge = UIChild("Badge", container, {kButtonSize / 2 - 8, kButtonSize / 2 - 8, -1});
  AddUISprite(badge, kHudCollection, "hudBadge");
  badge->SetActive(false);
  return badge;
}

Engine::Transform* SocialContainer(const char* name, Engine::Transform* group, float hiddenX, float y) {
  Engine::Transform* container = UIChild(name, group, {hiddenX, y, 0})->GetTransform();
  Scale(container, kHiddenScale);
  return container;
}

// A thin bar of the clan face that fills from its left end.
Engine::UIProgressBar* FaceBar(Engine::Transform* face, const char* name, Engine::Vector3 at, float width,
                               Engine::Color fill) {
  Engine::GameObject* bar = UIChild(name, face, at);
  AddUISlicedSprite(UIChild("Back", bar->GetTransform(), {width / 2, 0, 0.05f}), kClanCollection, "clanFaceBarBack",
                    width, 10, 4);
  auto* sprite = AddUISlicedSprite(UIChild("Fill", bar->GetTransform(), {0, 0, 0}), kClanCollection,
                                   "clanFaceBarFill", width, 10, 4);
  sprite->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  sprite->SetColor(fill);
  auto* progress = bar->AddComponent<Engine::UIProgressBar>();
  progress->slicedSpriteBar = sprite;
  progress->slicedFullWidth = width;
  return progress;
}

// The hub's clan button in the clan slot: the loading, clan and no-clan
// faces over one tap area; the clan manager picks the face.
ClanButtonManager* BuildClanButton(Engine::GameObject* clanMain) {
  Engine::Transform* m = clanMain->GetTransform();
  auto* button = clanMain->AddComponent<ClanButtonManager>();
  // The face reaches right of the slot, where the round buttons leave room.
  const float faceX = kClanFaceWidth / 2 - kButtonSize / 2;
  button->button = AddTapArea(clanMain, kClanFaceWidth, kClanFaceHeight);
  clanMain->GetComponent<Engine::UIHitArea>()->SetCenter({faceX, 0, 0});

  Engine::GameObject* loading = UIChild("Loading", m, {faceX, 0, 0});
  AddUISprite(UIChild("Plate", loading->GetTransform(), {0, 0, 0.1f}), kClanCollection, "clanFaceNoClan",
              kClanFaceWidth, kClanFaceHeight);
  Label(UIChild("Label", loading->GetTransform(), {0, 0, 0}), 22, kClanFaceWidth - 20, 30)->SetText("ID_LOADING");
  button->Loading = loading;

  Engine::GameObject* noClan = UIChild("NoClan", m, {faceX, 0, 0});
  Engine::Transform* n = noClan->GetTransform();
  AddUISprite(UIChild("Plate", n, {0, 0, 0.1f}), kClanCollection, "clanFaceNoClan", kClanFaceWidth, kClanFaceHeight);
  Label(UIChild("Title", n, {10, 16, 0}), 24, kClanFaceWidth - 70, 30)->SetText("ID_NO_CLAN");
  button->myTeamPowerLabel_NoClan = Label(UIChild("TeamPower", n, {10, -18, 0}), 18, kClanFaceWidth - 70, 24);
  Engine::GameObject* padlock = UIChild("Padlock", n, {-kClanFaceWidth / 2 + 26, 0, -0.1f});
  AddUISprite(padlock, kClanCollection, "clanPadlock", 30, 36);
  button->spriteTutorialPadlock = padlock;
  button->NoClan = noClan;

  Engine::GameObject* clan = UIChild("Clan", m, {faceX, 0, 0});
  Engine::Transform* c = clan->GetTransform();
  AddUISprite(UIChild("Plate", c, {0, 0, 0.1f}), kClanCollection, "clanFace", kClanFaceWidth, kClanFaceHeight);
  Engine::GameObject* shield = UIChild("Level", c, {-kClanFaceWidth / 2 + 26, 10, 0});
  AddUISprite(UIChild("Shield", shield->GetTransform(), {0, 0, 0.05f}), kClanCollection, "clanLevelBadge", 36, 36);
  button->levelLabel = Label(UIChild("LevelLabel", shield->GetTransform(), {0, 0, 0}), 20, 30, 26);
  button->levelProgressBar = FaceBar(c, "LevelBar", {-kClanFaceWidth / 2 + 8, -24, 0}, 40,
                                     Engine::Color::FromBytes(242, 193, 78, 255));
  const float textX = 22;
  button->name = Label(UIChild("Name", c, {textX - 14, 26, 0}), 22, kClanFaceWidth - 100, 26);
  // The clan's badge at the end of its name.
  button->badge = AddClanBadge(*UIChild("Badge", c, {kClanFaceWidth / 2 - 20, 24, -0.05f}), 28);
  button->membersAmountLabel = Label(UIChild("Members", c, {textX - 40, 4, 0}), 16, 80, 20);
  button->onlineAmountLabel = Label(UIChild("Online", c, {textX + 48, 4, 0}), 16, 96, 20);
  button->membersProgressBar = FaceBar(c, "MembersBar", {textX - 84, -12, 0}, 170,
                                       Engine::Color::FromBytes(110, 200, 120, 255));
  button->myTeamPowerLabel = Label(UIChild("TeamPower", c, {textX, -28, 0}), 16, kClanFaceWidth - 70, 20);
  button->Clan = clan;
  button->SetButtonState(ClanButtonState::Loading);
  return button;
}

// The screen's edges as the scene manager measures them, else the bar's own.
Engine::GameObject* ReferencedEdge(Engine::Transform* bar, const char* name, bool left) {
  if (const VARNScenesManager* scenes = VARNScenesManager::Instance()) {
    Engine::GameObject* edge = left ? scenes->LeftAnchor.Get() : scenes->RightAnchor.Get();
    if (edge) return edge;
  }
  return UIChild(name, bar, {left ? -kUIHalfWidth : kUIHalfWidth, 0, 0});
}

}  // namespace

MenuManager* BuildTopHud(Engine::Transform& hubRoot) {
  Engine::GameObject* hud = UIChild("TopHUD", &hubRoot, {0, 0, -2});
  auto* menu = hud->AddComponent<MenuManager>();
  auto* controller = hud->AddComponent<TopHUDController>();
  auto* tweens = hud->AddComponent<TopHUDTweens>();
  menu->TopHUD = controller;
  controller->tweensController = tweens;

  Engine::Transform* top = UIChild("TopContainer", hud->GetTransform(), {0, 0, 0})->GetTransform();
  controller->topContainer = top;
  Engine::GameObject* elements = UIChild("TopHudElements", top, {0, kElementsY, 0});
  tweens->containerTopHudElements = elements->GetTransform();

  // The currency strip and its counters.
  Engine::Transform* strip =
      UIChild("Currencies", elements->GetTransform(), {kCurrenciesX, tweens->sPosContainerCurrencies, 0})
          ->GetTransform();
  tweens->containerCurrencies = strip;
  AddUISprite(UIChild("Strip", strip, {-kCurrenciesX, 4, 1}), kHudCollection, "hudStrip");

  const Counter skip = BuildCounter(strip, "SkipTokens", kSkipTokensX, "iconCurrencySkipTokens", true, kSkipTokensZ);
  const Counter gold = BuildCounter(strip, "Gold", kGoldX, "iconCurrencyGold", true);
  const Counter diamonds = BuildCounter(strip, "Diamonds", kDiamondsX, "iconCurrencyGems", true);
  const Counter rubies = BuildCounter(strip, "Rubies", kRubiesX, "iconCurrencyRubies", true);
  const Counter shared = BuildCounter(strip, "SharedCurrency", kSharedCurrencyX, "iconCurrencyShared", false);
  Scale(gold.container, kHiddenScale);
  Scale(diamonds.container, kHiddenScale);

  tweens->containerCurrencyGold = gold.container;
  tweens->containerCurrencyDiamonds = diamonds.container;
  tweens->containerCurrencySkipTokens = skip.container;
  tweens->containerCurrencyRubies = rubies.container;
  tweens->spriteBackgroundCurrencyRubies = rubies.back;
  tweens->spritePlusSignRubies = rubies.plus;
  tweens->spriteCurrencyIconRubies = rubies.icon;
  tweens->labelCurrencyRubies = rubies.label;
  tweens->containerCurrencySharedCurrency = shared.container;
  tweens->spriteBackgroundCurrencySharedCurrency = shared.back;
  tweens->spriteCurrencyIconSharedCurrency = shared.icon;
  tweens->labelCurrencySharedCurrency = shared.label;
  rubies.container->GetGameObject()->SetActive(false);
  shared.container->GetGameObject()->SetActive(false);

  controller->labelCurrencyGold = gold.label;
  controller->labelCurrencyDiamonds = diamonds.label;
  controller->labelCurrencySkipTokens = skip.label;
  controller->labelCurrencyRubies = rubies.label;
  controller->labelCurrencySharedCurrency = shared.label;
  controller->spritePlusSignGold = gold.plus;
  controller->spritePlusSignDiamonds = diamonds.plus;
  controller->spritePlusSignSkipTokens = skip.plus;
  controller->colliderButtonGold = gold.hitArea;
  controller->colliderButtonDiamonds = diamonds.hitArea;
  controller->colliderButtonSkipTokens = skip.hitArea;
  controller->buttonIndicatorGold = gold.frame;
  controller->buttonIndicatorDiamonds = diamonds.frame;
  controller->buttonIndicatorSkipTokens = skip.frame;
  controller->buttonGold = gold.item;
  controller->buttonDiamonds = diamonds.item;
  controller->buttonRubies = rubies.item;
  controller->buttonSkipTokens = skip.item;

  Engine::GameObject* slideTarget =
      UIChild("CurrencyTweenPos", elements->GetTransform(), {kCurrenciesRightX, tweens->ePosContainerCurrencies, 0});
  tweens->tCurrencyTweenPos = slideTarget->GetTransform();

  // The additional buttons: the settings button.
  Engine::Transform* additional =
      UIChild("AdditionalButtons", elements->GetTransform(), {0, tweens->sPosContainerAdditionalButtons, 0})
          ->GetTransform();
  Scale(additional, kHiddenScale);
  tweens->containerAdditionalButtons = additional;
  const float rowY = tweens->ePosContainerCurrencies - tweens->ePosContainerAdditionalButtons;
  Engine::Transform* settings = UIChild("Settings", additional, {kSettingsX, rowY, 0})->GetTransform();
  controller->buttonSettings = BuildRoundButton(settings, "hudButtonSettings");

  // The anchors at the screen's edges; the social buttons hang on the left one.
  Engine::GameObject* left = UIChild("LeftAnchor", elements->GetTransform(), {-kUIHalfWidth, 0, 0});
  Engine::GameObject* right = UIChild("RightAnchor", elements->GetTransform(), {kUIHalfWidth, 0, 0});
  controller->LeftAnchor = left;
  controller->RightAnchor = right;
  controller->ReferencedLeftAnchor = ReferencedEdge(hud->GetTransform(), "ScreenLeft", true);
  controller->ReferencedRightAnchor = ReferencedEdge(hud->GetTransform(), "ScreenRight", false);

  // The social buttons, down the left edge: the mailbox, then chat and
  // friends side by side, then the clan.
  tweens->ePosContainerSocialButtons = kSocialShownX;
  const float hiddenX = tweens->sPosContainerSocialButtons;
  Engine::Transform* socials = UIChild("SocialButtons", left->GetTransform(), {0, kSocialY, 0})->GetTransform();
  tweens->containerSocialButtons = socials;
  // A full-screen screen over the hub (the story or modes map) switches the
  // background cleaner on: the whole column, the clan's loading plate with
  // it, leaves the screen until the cleaner goes off. Only its children
  // slide, so the group's own place is the one to come back to.
  socials->GetGameObject()->AddComponent<UIBackgroundCleanerElement>();
  Engine::Transform* mailbox = SocialContainer("Mailbox", socials, hiddenX - 100, 0);
  Engine::Transform* chat = SocialContainer("Chat", socials, hiddenX, kChatRowY);
  Engine::Transform* friends = SocialContainer("Friends", socials, hiddenX - 200, kChatRowY);
  Engine::Transform* clan = SocialContainer("Clan", socials, hiddenX - 300, kClanRowY);
  tweens->containerMailboxButton = mailbox;
  tweens->containerChatButton = chat;
  tweens->containerFriendsButton = friends;
  tweens->containerClanButton = clan;
  controller->mailboxButton = BuildRoundButton(mailbox, "hudButtonMailbox");
  controller->mailboxNotyfication = BuildBadge(mailbox);
  controller->chatButton = BuildRoundButton(chat, "hudButtonChat");
  controller->friendsButton = BuildRoundButton(friends, "hudButtonFriends");
  Engine::GameObject* friendsBadge = BuildBadge(friends);
  controller->friendsNotyfication = friendsBadge;
  controller->friendsNotyficationText = Label(UIChild("Count", friendsBadge->GetTransform(), {0, 1, -0.5f}), 20, 24, 24);
  // The social toggle shows and hides the clan's button inside its sliding slot.
  Engine::GameObject* clanMain = UIChild("ClanMain", clan, {0, 0, 0});
  ClanButtonManager* clanButton = BuildClanButton(clanMain);
  // The run's clan manager keeps the hub's button, each arrival's anew.
  if (ClanManager* clans = ClanManager::Instance()) clans->TakeClanButton(clanButton);
  tweens->containerClanMainButton = clanMain->GetTransform();
  AddTutorialHighlight(clanMain, EnumUITutorialElements::buttonClans, kClanFaceWidth, kClanFaceHeight);

  // Gains fly into the counters' icons, in front of the bar.
  CurrencyAnimationManager* flyIn = BuildCurrencyAnimationManager(*top);
  flyIn->GetTransform()->SetLocalPosition({0, 0, -10});
  flyIn->transformCoinTo = gold.icon->GetTransform();
  flyIn->transformDiamondTo = diamonds.icon->GetTransform();
  flyIn->transformRubyTo = rubies.icon->GetTransform();
  flyIn->transformSkipTokensTo = skip.icon->GetTransform();
  controller->currencyAnimationManager = flyIn;
  return menu;
}

}  // namespace Quenthal

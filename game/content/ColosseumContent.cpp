/*
 * Builds the colosseum popup and the tier row its board can list, and links the parts into the
 * controllers that drive them. FinishColosseum makes the screen controller and its tweens, takes
 * the shared mode frame, then hangs the hero and the ranking panel in one container and the fight
 * button on the frame's bottom anchor. Some parts, such as the fight labels, are linked into both
 * controllers. The tweens prepare the screen and the controller's OnCreated runs only after the
 * links are set. Parts are layered by z, the lower value being nearer the viewer.
 */
#include "game/content/ColosseumContent.h"

#include "app/popups/PopupController.h"
#include "combat/fighters/PlayerUIController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/ModeScreenParts.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/modes/colosseum/ColosseumPopupController.h"
#include "screens/modes/colosseum/ColosseumPopupTweens.h"
#include "screens/modes/colosseum/Colosseum_LeaderboardRewardController.h"
#include "screens/modes/worldboss/WorldBoss_RankingEntry.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Screen = ColosseumPopupController;

constexpr const char* kC = kColosseumCollection;
// A centre of 280 and a width of 500 span x 30 to 530 of the container. BuildFightButton reuses
// kPanelX, so moving the panel moves the button too.
constexpr float kPanelX = 280, kPanelWidth = 500;
constexpr float kBoardY = 150;
// The edges follow the board: the top is 150 + 70 = 220, and the bottom lies 30 below the lowest
// pinned place. Changing kBoardY or PinnedLowest carries the backdrop, the title line and the
// bottom line along.
constexpr float kPanelTop = kBoardY + 70, kPanelBottom = kBoardY + Screen::PinnedLowest - 30;
constexpr float kHeroX = -300, kHeroY = -150, kHeroScale = 1.1f;
constexpr float kFightY = 89;

// The row stays inactive while its parts are added and linked, and is switched on last, so it is
// not live with half its handles unset. It is returned without a parent.
GameObject* BuildTierRow() {
  GameObject* root = GameObject::Create("ColosseumTierRow");
  root->SetLayer(kUILayer);
  root->SetActive(false);
  Transform* r = root->GetTransform();
  auto* row = root->AddComponent<Colosseum_LeaderboardRewardController>();
  row->bg = AddUISlicedSprite(UIChild("Background", r, {0, 0, 0.2f}), kC, "barTier", kModeRowWidth, 34, 10);
  auto* name = LabelAt("Name", r, {-150, 0, 0}, 20, 140, 26);
  name->SetText("ID_MODE_RANK_TIER_X");
  row->name = name;
  // Points at one slot's handles in the controller, whose fields are numbered instead of held in
  // an array. The initializers below must keep this order: gold, diamonds and chest share a type,
  // so a swapped pair would still compile and fill the wrong picture.
  struct Fields {
    ::Engine::Handle<::Engine::GameObject>*gold, *diamonds, *chest;
    ::Engine::Handle<Colosseum_LeaderboardRewardController::Label>*goldValue, *diamondsValue, *chestValue;
    ::Engine::Handle<::Engine::Sprite>* chestSprite;
  };
  const Fields slots[] = {
      {&row->gold_reward_1, &row->diamonds_reward_1, &row->chest_reward_1, &row->gold_value_1, &row->diamonds_value_1,
       &row->chest_value_1, &row->chestSprite_1},
      {&row->gold_reward_2, &row->diamonds_reward_2, &row->chest_reward_2, &row->gold_value_2, &row->diamonds_value_2,
       &row->chest_value_2, &row->chestSprite_2},
      {&row->gold_reward_3, &row->diamonds_reward_3, &row->chest_reward_3, &row->gold_value_3, &row->diamonds_value_3,
       &row->chest_value_3, &row->chestSprite_3},
  };
  // The three slots land at x -10, 70 and 150.
  float x = -10;
  for (const Fields& f : slots) {
    GameObject* holder = UIChild("Rewards", r, {x, 0, -0.1f});
    // The scale sits on the holder, so the shared slot is built at its normal size and shrinks
    // with all its parts.
    holder->GetTransform()->SetLocalScale({0.55f, 0.55f, 1});
    const ModeSlotParts parts = BuildModeRewardSlot(holder->GetTransform(), {0, 0, 0}, false);
    *f.gold = parts.gold;
    *f.diamonds = parts.diamonds;
    *f.chest = parts.chest;
    *f.goldValue = parts.goldValue;
    *f.diamondsValue = parts.diamondsValue;
    *f.chestValue = parts.chestValue;
    *f.chestSprite = parts.chestSprite;
    x += 80;
  }
  root->SetActive(true);
  return root;
}

// A switch of the board: its two looks under one tap area.
Engine::UIItem* SwitchButton(const char* name, Transform* parent, Engine::Vector3 at, const char* first,
                             const char* second, ::Engine::Handle<GameObject> (&states)[2]) {
  // The tap area goes on the parent of both looks, so taps arrive through the same item whichever
  // look is active.
  GameObject* button = UIChild(name, parent, at);
  Transform* b = button->GetTransform();
  const char* keys[] = {first, second};
  for (int i = 0; i < 2; ++i) {
    GameObject* look = UIChild(i == 0 ? "State0" : "State1", b, {0, 0, 0});
    AddUISlicedSprite(look, kUICollection, i == 0 ? "buttonSlicedBigBlue" : "buttonSlicedBigYellow", 150, 38, 12);
    LabelAt("Label", look->GetTransform(), {0, 1, -0.1f}, 18, 136, 26)->SetText(keys[i]);
    states[i] = look;
  }
  // Both looks fill the same spot, so one has to be off. The switch starts on the blue one with
  // the first key, for instance ID_RANKINGS_GLOBAL on the global button.
  states[1]->SetActive(false);
  return AddTapArea(button, 150, 38);
}

// Places are relative to the panel's centre: its left edge is -250, and the labels on that side
// start 22 inside it, at -228.
void BuildPanel(Screen& screen, Transform* container) {
  GameObject* panel = UIChild("Panel", container, {kPanelX, 0, 0});
  Transform* p = panel->GetTransform();
  // The backdrop is placed by its centre, hence the mean of the two edges, with their difference
  // as its height.
  AddUISlicedSprite(UIChild("Back", p, {0, (kPanelTop + kPanelBottom) / 2, 0.3f}), kC, "panel", kPanelWidth,
                    kPanelTop - kPanelBottom, 18);
  const float titleY = kPanelTop - 26;
  screen.titleRank = LeftLabel("TitleRank", p, {-kPanelWidth / 2 + 22, titleY, -0.1f}, 24, 150, 30);
  screen.titleRank->SetText("ID_RANKINGS");
  screen.topRankButton = SwitchButton("TopRankButton", p, {10, titleY, -0.2f}, "ID_RANKINGS_AROUND_ME",
                                      "ID_RANKINGS_TOP", screen.topRankButtonStates);
  screen.globalRankButton = SwitchButton("GlobalRankButton", p, {10, titleY - 44, -0.2f}, "ID_RANKINGS_GLOBAL",
                                         "ID_RANKINGS_LOCAL", screen.globalRankButtonStates);
  struct PanelButton {
    const char* name;
    const char* key;
    Engine::Handle<Engine::UIItem>* button;
  };
  // Both buttons are built on the same spot beside the title, so their place and size are given
  // once for the two.
  for (const PanelButton& b : {PanelButton{"ButtonShowLeaderboards", "ID_RANKINGS", &screen.buttonShowLeaderboards},
                               PanelButton{"ButtonShowRewardsInfo", "ID_REWARDS", &screen.buttonShowRewardsInfo}}) {
    GameObject* button = UIChild(b.name, p, {165, titleY, -0.2f});
    AddUISlicedSprite(button, kUICollection, "buttonSlicedBigYellow", 150, 38, 12);
    LabelAt("Label", button->GetTransform(), {0, 1, -0.1f}, 20, 136, 26)->SetText(b.key);
    *b.button = AddTapArea(button, 150, 38);
  }
  // The limits of the pinned row are the controller's own constants, so the layout has no second
  // copy to keep in step.
  const ModeBoard board = BuildModeBoard(p, {0, kBoardY - 20, -0.5f}, Screen::PinnedTop, Screen::PinnedLowest);
  screen.entriesScrollableArea = board.scroll;
  screen.entriesContainer = board.rows;
  screen.me = board.me;
  // No rows are made here: the controller gets template names. The reward row's name is the one
  // RegisterColosseumTemplates registers with BuildTierRow.
  screen.playerRowTemplate = kModeRankingEntryTemplate;
  screen.rewardRowTemplate = kColosseumTierRowTemplate;
  // Half way from the board's origin at 130 to its lowest pinned offset; an offset of -300, say,
  // would give -20. The no-data text and the loading icon both centre on it.
  const float middle = kBoardY - 20 + Screen::PinnedLowest / 2;
  GameObject* noData = UIChild("NoDataLabel", p, {0, middle, -1});
  LabelAt("Label", noData->GetTransform(), {0, 0, 0}, 22, kPanelWidth - 60, 60, true)->SetText("ID_MODE_LEADERBOARD_NO_DATA");
  noData->SetActive(false);
  screen.noDataLabel = noData;
  // If the template gives no object, screen.loading is left as it was and the rest of the panel is
  // still built.
  if (GameObject* icon = Engine::Templates::Instantiate(kLoadingIconTemplate, p)) {
    icon->GetTransform()->SetLocalPosition({0, middle, -2});
    screen.loading = icon;
    icon->SetActive(false);
  }
  // Under the board: the player's rank and the season's end.
  screen.yourRank = LeftLabel("YourRank", p, {-kPanelWidth / 2 + 22, kPanelBottom + 22, -0.1f}, 20, 220, 26);
  // The icon and the time share one parent, so hiding screen.clock hides both.
  GameObject* clock = UIChild("Clock", p, {90, kPanelBottom + 22, -0.1f});
  AddUISprite(UIChild("Icon", clock->GetTransform(), {-16, 0, 0}), kC, "clock", 26, 26);
  screen.timeToEnd = LeftLabel("TimeToEnd", clock->GetTransform(), {0, 0, 0}, 20, 150, 26);
  screen.timeToEnd->SetText("ID_LEAGUE_ENDS_IN", "");
  screen.clock = clock;
}

// The figure is linked only when its template gives an object with a PlayerUIController; the
// damage and health line is built either way.
void BuildHero(Screen& screen, Transform* container) {
  GameObject* slot = UIChild("Hero", container, {kHeroX, kHeroY, -0.3f});
  GameObject* figure = Engine::Templates::Instantiate(PlayerUIController::TemplatePath, slot->GetTransform());
  if (auto* hero = figure ? figure->GetComponent<PlayerUIController>() : nullptr) {
    figure->GetTransform()->SetLocalPosition({0, 0, 0});
    // The tiny z scale presses the figure nearly flat: parts 5 units apart in depth end up 0.05
    // apart, which keeps them near the slot's -0.3 and behind the stats at -0.4.
    figure->GetTransform()->SetLocalScale({kHeroScale, kHeroScale, 0.01f});
    hero->randomLobbyAnimations = false;
    screen.characterController = hero;
  }
  GameObject* stats = UIChild("Stats", container, {kHeroX, kHeroY - 40, -0.4f});
  Transform* s = stats->GetTransform();
  AddUISlicedSprite(UIChild("Back", s, {0, 0, 0.1f}), kC, "panel", 260, 44, 10);
  AddUISprite(UIChild("DamageIcon", s, {-100, 0, 0}), kC, "statDamage", 30, 30);
  screen.statDamage = LeftLabel("StatDamage", s, {-80, 0, 0}, 22, 70, 28);
  AddUISprite(UIChild("HpIcon", s, {20, 0, 0}), kC, "statHp", 30, 30);
  screen.statHp = LeftLabel("StatHp", s, {40, 0, 0}, 22, 80, 28);
}

// The button hangs on the frame's bottom anchor, not in the container, so it does not move with
// the hero and the panel.
void BuildFightButton(Screen& screen, ColosseumPopupTweens& tweens, Transform* anchor) {
  GameObject* button = UIChild("ButtonFight", anchor, {kPanelX, kFightY, 0});
  tweens.buttonFight = button->GetTransform();
  Transform* b = button->GetTransform();
  // From back to front: glow 0.2, outline 0.15, face 0.1, the entry groups -0.1, mask -0.3, mask
  // outline -0.35, sparks -0.5. The mask must stay in front of the groups to cover their text.
  tweens.spriteButtonFightBackground = AddUISlicedSprite(UIChild("Glow", b, {0, 0, 0.2f}), kC, "fightGlow", 330, 110, 30);
  tweens.spriteButtonFightOutline = AddUISlicedSprite(UIChild("Outline", b, {0, 0, 0.15f}), kC, "fightOutline", 586, 172, 40);
  screen.buttonSprite = AddUISlicedSprite(UIChild("Face", b, {0, 0, 0.1f}), kUICollection, "buttonSlicedBigYellow", 300, 90, 24);
  tweens.spriteButtonFightMask = AddUISlicedSprite(UIChild("Mask", b, {0, 0, -0.3f}), kC, "fightMask", 300, 90, 24);
  tweens.spriteButtonFightMaskOutline =
      AddUISlicedSprite(UIChild("MaskOutline", b, {0, 0, -0.35f}), kC, "fightOutline", 330, 120, 40);
  GameObject* free = UIChild("FreeEntryGroup", b, {0, 0, -0.1f});
  auto* fight = LabelAt("LabelFight", free->GetTransform(), {0, 4, 0}, 38, 260, 56);
  fight->SetText("ID_PVP_FIGHT");
  screen.freeEntryLabel = fight;
  tweens.labelFight = fight;
  screen.freeEntryGroup = free;
  // The free and paid groups overlap on the button's face, so the paid one starts hidden.
  GameObject* paid = UIChild("PaidEntryGroup", b, {0, 0, -0.1f});
  auto* fight2 = LabelAt("LabelFight2", paid->GetTransform(), {-40, 4, 0}, 34, 170, 52);
  fight2->SetText("ID_PVP_FIGHT");
  tweens.labelFight2 = fight2;
  tweens.spriteButtonFightDiamond =
      AddUISprite(UIChild("Diamond", paid->GetTransform(), {70, 2, 0}), "Icons", "iconCurrencyGems", 34, 34);
  auto* price = LeftLabel("LabelFight3", paid->GetTransform(), {90, 2, 0}, 28, 70, 40);
  tweens.labelFight3 = price;
  screen.paidEntryLabel = price;
  screen.paidEntryGroup = paid;
  paid->SetActive(false);
  screen.fightButton = AddTapArea(button, 300, 90);
  // A child of the anchor, not of the button, so scaling or moving the button leaves this line in
  // place. It stands at y 89 - 64 = 25.
  auto* entries = LabelAt("AvailableEntries", anchor, {kPanelX, kFightY - 64, -0.1f}, 22, 360, 30);
  screen.availableEntries = entries;
  tweens.labelRemainingFights = entries;
  // The reveal's sparks.
  for (const char* name : {"ExplodeSparksAbove", "WanderingSparksOutsideAbove"}) {
    auto* sparks = UIChild(name, b, {0, 0, -0.5f})->AddComponent<Engine::ParticleSystem>();
    sparks->SetPlayOnAwake(false);
    sparks->SetLoop(false);
    // At 60 a second for 0.4 seconds, a run gives about 24 sparks; the last ones fade some 0.6
    // seconds after it stops.
    sparks->SetDuration(0.4f);
    sparks->SetRateOverTime(60);
    sparks->SetStartSpeed(180);
    sparks->SetStartSize(7);
    sparks->SetStartLifetime(0.6f);
    sparks->SetStartColor(Engine::Color::FromBytes(255, 220, 120));
    // Compared as text, since comparing two char pointers would test addresses.
    if (std::string_view(name) == "ExplodeSparksAbove")
      tweens.psExplodeSparksAbove = sparks;
    else
      tweens.psWanderingSparksOutsideAbove = sparks;
  }
}

// Runs on a popup root that must already carry its PopupController, which is dereferenced below
// without a check.
void FinishColosseum(GameObject& root) {
  // Has to come first: it puts the two controllers on the root, and the next lines use both.
  ScreenPair<Screen, ColosseumPopupTweens>()(root);
  auto* screen = root.GetComponent<Screen>();
  auto* tweens = screen->tweensController.Get();
  // The two popupController fields hold different objects: the tweens get the colosseum screen,
  // the screen gets the general popup.
  tweens->popupController = screen;
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  const ModeScreenFrame frame = BuildModeScreenFrame(root, *popup, kC, tweens->sPosButtonClose);
  screen->enviromentContainer = frame.environment;
  screen->buttonClose = frame.close;
  if (frame.close) tweens->buttonClose = frame.close->GetTransform();
  Transform* r = root.GetTransform();
  // The container starts at the position the tweens keep for it, as the close button's place also
  // comes from them.
  GameObject* container = UIChild("Container", r, {0, tweens->sPosContainer, -1});
  tweens->container = container->GetTransform();
  BuildHero(*screen, container->GetTransform());
  BuildPanel(*screen, container->GetTransform());
  BuildFightButton(*screen, *tweens, frame.bottom);
  tweens->containerScreenMask = frame.mask.mask;
  tweens->psMaskParticles1 = frame.mask.particles1;
  tweens->psMaskParticles2 = frame.mask.particles2;
  // Both calls come after all the linking, so they find the parts in place; the tweens set up the
  // screen before the controller starts.
  tweens->PrepareScreen();
  screen->OnCreated();
}

}  // namespace

// Only hands over the builder functions under their names; the tier row's name must match the one
// BuildPanel gives the screen.
void RegisterColosseumTemplates() {
  Engine::Templates::Register(kColosseumTierRowTemplate, &BuildTierRow);
  RegisterPopupTemplate("VARNPopupColosseum", ModeScreenPopupFrame(), &FinishColosseum);
}

}  // namespace Quenthal

/*
 * Builds the world boss screen in code and registers it, with its tier row, as templates. The
 * finish function gets the screen and its tweens object on the popup's root, then has the shared
 * mode frame, the left side and the fight button built under it. Each builder creates its objects
 * and hands them to those two components: the screen gets what it fills, shows or listens to, the
 * tweens the containers they move. Starting positions are read from the tweens, so layout and
 * animation share one set of numbers. Only when all the parts are linked are the tweens prepared
 * and the screen told that it exists.
 */
#include "game/content/WorldBossContent.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/ModeScreenParts.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/modes/worldboss/WorldBossPopupController.h"
#include "screens/modes/worldboss/WorldBossPopupTweens.h"
#include "screens/modes/worldboss/WorldBoss_DmgRewardController.h"
#include "screens/modes/worldboss/WorldBoss_LeaderboardRewardController.h"
#include "screens/modes/worldboss/WorldBoss_RankingEntry.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Screen = WorldBossPopupController;

constexpr const char* kW = kWorldBossCollection;
// The left side's panels, from the left side's origin.
constexpr float kPanelX = 40, kPanelWidth = 500;
// The height is centred on the y, so the panel runs from 85 - 140 = -55 up to 85 + 140 = 225
// within its container.
constexpr float kBoardPanelY = 85, kBoardPanelHeight = 280;
// The board's origin: its window runs from the pinned row's top to its lowest place below it.
constexpr float kBoardY = 92, kBoardMiddle = kBoardY + (Screen::PinnedTop + Screen::PinnedLowest) / 2;
constexpr float kRewardsY = 110, kRewardsHeight = 150;
// Three rows with gaps of 6 take 3 * 156 + 2 * 6 = 480, which leaves 10 free on either side of the
// 500 wide panel. A wider row or gap has to stay within that.
constexpr float kDamageRowWidth = 156;

// A tier row: its bound and three reward slots.
GameObject* BuildTierRow() {
  // Returns a finished row that stands on its own, with no parent: whoever instantiates the
  // template places it and fills in the texts.
  GameObject* root = GameObject::Create("WorldBossTierRow");
  root->SetLayer(kUILayer);
  // The row stays inactive while its component's fields are still empty and is switched on as the
  // last step, so it is never active half linked.
  root->SetActive(false);
  Transform* r = root->GetTransform();
  auto* row = root->AddComponent<WorldBoss_LeaderboardRewardController>();
  row->bg = AddUISlicedSprite(UIChild("Background", r, {0, 0, 0.2f}), kW, "barTier", kModeRowWidth, 34, 10);
  row->name = LabelAt("Name", r, {-150, 0, 0}, 20, 140, 26);
  row->name->SetText("ID_MODE_RANK_TIER_X");
  // Pointers to the row's own handles, not copies of them: writing through an entry sets the
  // numbered field of the row. This lets one loop fill three sets of differently named fields.
  struct Fields {
    ::Engine::Handle<::Engine::GameObject>*gold, *diamonds, *chest, *resources;
    ::Engine::Handle<WorldBoss_LeaderboardRewardController::Label>*goldValue, *diamondsValue, *chestValue,
        *resourcesValue;
    ::Engine::Handle<::Engine::Sprite>*chestSprite, *resourcesSprite;
  };
  // The order within each entry must follow the struct's declaration. Handles of the same type can
  // be swapped without a compile error, and a reward would then show under the wrong picture or
  // value.
  const Fields slots[] = {
      {&row->gold_reward_1, &row->diamonds_reward_1, &row->chest_reward_1, &row->resources_reward_1,
       &row->gold_value_1, &row->diamonds_value_1, &row->chest_value_1, &row->resources_value_1, &row->chestSprite_1,
       &row->resourcesSprite_1},
      {&row->gold_reward_2, &row->diamonds_reward_2, &row->chest_reward_2, &row->resources_reward_2,
       &row->gold_value_2, &row->diamonds_value_2, &row->chest_value_2, &row->resources_value_2, &row->chestSprite_2,
       &row->resourcesSprite_2},
      {&row->gold_reward_3, &row->diamonds_reward_3, &row->chest_reward_3, &row->resources_reward_3,
       &row->gold_value_3, &row->diamonds_value_3, &row->chest_value_3, &row->resources_value_3, &row->chestSprite_3,
       &row->resourcesSprite_3},
  };
  float x = -10;
  for (const Fields& f : slots) {
    GameObject* holder = UIChild("Rewards", r, {x, 0, -0.1f});
    // The shared slot is built at its normal size and shrunk through its holder, so its pictures
    // and texts keep their proportions. The holder's own position is not scaled: the slots stand
    // at x = -10, 70 and 150 in the row's units.
    holder->GetTransform()->SetLocalScale({0.55f, 0.55f, 1});
    const ModeSlotParts parts = BuildModeRewardSlot(holder->GetTransform(), {0, 0, 0}, true);
    *f.gold = parts.gold;
    *f.diamonds = parts.diamonds;
    *f.chest = parts.chest;
    *f.resources = parts.resources;
    *f.goldValue = parts.goldValue;
    *f.diamondsValue = parts.diamondsValue;
    *f.chestValue = parts.chestValue;
    *f.resourcesValue = parts.resourcesValue;
    *f.chestSprite = parts.chestSprite;
    *f.resourcesSprite = parts.resourcesSprite;
    x += 80;
  }
  root->SetActive(true);
  return root;
}

// A damage reward row: the damage it asks for, its reward, and its claim
// button, collected mark or locked look.
WorldBoss_DmgRewardController* DamageRow(const char* name, Transform* parent, float x) {
  GameObject* object = UIChild(name, parent, {x, 0, -0.2f});
  object->SetActive(false);
  Transform* t = object->GetTransform();
  auto* row = object->AddComponent<WorldBoss_DmgRewardController>();
  AddUISlicedSprite(UIChild("Background", t, {0, 0, 0.1f}), kW, "damageRow", kDamageRowWidth, 132, 12);
  row->name = LabelAt("Name", t, {0, 48, 0}, 18, kDamageRowWidth - 12, 24);
  row->name->SetText("ID_DAMAGE_TO_BE_DONE");
  const ModeSlotParts slot = BuildModeRewardSlot(t, {0, 6, -0.05f}, true);
  row->gold_reward = slot.gold;
  row->gold_value = slot.goldValue;
  row->diamonds_reward = slot.diamonds;
  row->diamonds_value = slot.diamondsValue;
  row->chest_reward = slot.chest;
  row->chestSprite = slot.chestSprite;
  row->chest_value = slot.chestValue;
  row->resources_reward = slot.resources;
  row->resourcesSprite = slot.resourcesSprite;
  row->resources_value = slot.resourcesValue;
  // The claim button, the collected mark and the locked picture share the place at y = -44, so
  // only one should show at a time. The button covers -62 to -26, just inside the background's
  // lower edge at -66.
  GameObject* claim = UIChild("ButtonClaim", t, {0, -44, -0.1f});
  AddUISlicedSprite(claim, kW, "claimButton", 120, 36, 10);
  LabelAt("Label", claim->GetTransform(), {0, 1, -0.1f}, 18, 110, 26)->SetText("ID_CLAIM");
  row->claimButton = AddTapArea(claim, 120, 36);
  claim->SetActive(false);
  GameObject* collected = UIChild("Collected", t, {0, -44, -0.1f});
  AddUISprite(UIChild("Mark", collected->GetTransform(), {-44, 0, 0}), kW, "collected", 28, 28);
  LabelAt("Label", collected->GetTransform(), {14, 0, 0}, 18, 90, 24)->SetText("ID_COLLECTED");
  collected->SetActive(false);
  row->collectedObject = collected;
  // The one look of the three that is left active: a new row appears locked until its controller
  // decides otherwise.
  GameObject* locked = UIChild("Locked", t, {0, -44, -0.1f});
  AddUISprite(locked, kW, "locked", 28, 32);
  row->disabledObject = locked;
  object->SetActive(true);
  return row;
}

void BuildLeftSide(Screen& screen, WorldBossPopupTweens& tweens, Transform* anchor) {
  // The tweens' value is the x here, while the two containers inside take theirs as the y: the
  // whole side moves sideways and its panels move up and down.
  GameObject* left = UIChild("ContainerLeftSide", anchor, {tweens.sPosContainerLeftSide, 0, 0});
  tweens.containerLeftSide = left->GetTransform();
  Transform* l = left->GetTransform();

  GameObject* boards = UIChild("ContainerLeaderboards", l, {0, tweens.sPosContainerLeaderboards, 0});
  tweens.containerLeaderboards = boards->GetTransform();
  Transform* b = boards->GetTransform();
  AddUISlicedSprite(UIChild("Panel", b, {kPanelX, kBoardPanelY, 0.3f}), kW, "panel", kPanelWidth, kBoardPanelHeight, 18);
  // 85 + 140 - 4 = 221, so the title and the buttons are centred 4 below the panel's top edge and
  // the buttons, 40 high, stick out above it.
  const float buttonY = kBoardPanelY + kBoardPanelHeight / 2 - 4;
  LeftLabel("Title", b, {kPanelX - kPanelWidth / 2 + 24, buttonY, -0.1f}, 24, 240, 30)->SetText("ID_WORLD_BOSS");
  // Carries the address of the screen's handle, so the loop can both fill it and tell by it which
  // button it is building.
  struct PanelButton {
    const char* name;
    const char* key;
    Engine::Handle<Engine::UIItem>* button;
  };
  // Both buttons get the same position and size, so they cover each other exactly when both are
  // active.
  for (const PanelButton& p : {PanelButton{"ButtonShowLeaderboards", "ID_RANKINGS", &screen.buttonShowLeaderboards},
                               PanelButton{"ButtonShowRewardsInfo", "ID_REWARDS", &screen.buttonShowRewardsInfo}}) {
    GameObject* button = UIChild(p.name, b, {kPanelX + 150, buttonY, -0.2f});
    auto* back = AddUISlicedSprite(button, kUICollection, "buttonSlicedBigYellow", 170, 40, 12);
    auto* label = LabelAt("Label", button->GetTransform(), {0, 1, -0.1f}, 20, 150, 28);
    label->SetText(p.key);
    *p.button = AddTapArea(button, 170, 40);
    // Only the rewards button also hands over its background and label; the rankings button is
    // reached through its tap area alone.
    if (p.button == &screen.buttonShowRewardsInfo) {
      screen.buttonShowRewardsInfo_background = back;
      screen.buttonShowRewardsInfo_label = label;
    }
  }
  // The same two limits give the middle used for the messages below, so the "no data" text, the
  // next boss text and the loading icon stay centred on the board if the limits change.
  const ModeBoard board = BuildModeBoard(b, {kPanelX, kBoardY, -0.5f}, Screen::PinnedTop, Screen::PinnedLowest);
  screen.entriesScrollableArea = board.scroll;
  screen.entriesContainer = board.rows;
  screen.me = board.me;
  // The screen gets template names, not objects, and these must be the names the rows are
  // registered under.
  screen.rankingEntryTemplate = kModeRankingEntryTemplate;
  screen.rewardEntryTemplate = kWorldBossTierRowTemplate;
  GameObject* noData = UIChild("NoDataLabel", b, {kPanelX, kBoardMiddle, -1});
  LabelAt("Label", noData->GetTransform(), {0, 0, 0}, 22, kPanelWidth - 60, 60, true)->SetText("ID_MODE_LEADERBOARD_NO_DATA");
  noData->SetActive(false);
  screen.noDataLabel = noData;
  screen.nextBossLabel = LabelAt("NextBossLabel", b, {kPanelX, kBoardMiddle, -1}, 24, kPanelWidth - 60, 60, true);
  screen.nextBossLabel->SetText("ID_NEXT_BOSS_FIGHT_IN_X", "");
  screen.nextBossLabel->GetGameObject()->SetActive(false);
  // If the template yields nothing, the screen's loading handle is left unset and the rest of the
  // panel is still built.
  if (GameObject* icon = Engine::Templates::Instantiate(kLoadingIconTemplate, b)) {
    icon->GetTransform()->SetLocalPosition({kPanelX, kBoardMiddle, -2});
    screen.loading = icon;
    icon->SetActive(false);
  }

  // In its place: the entrance shows it there at once while a boss is on.
  GameObject* rewards = UIChild("ContainerRewards", l, {0, tweens.ePosContainerRewards, 0});
  tweens.containerRewards = rewards->GetTransform();
  Transform* w = rewards->GetTransform();
  AddUISlicedSprite(UIChild("Panel", w, {kPanelX, kRewardsY, 0.3f}), kW, "panel", kPanelWidth, kRewardsHeight, 18);
  GameObject* rows = UIChild("DamageRewards", w, {kPanelX, kRewardsY, 0});
  const char* names[] = {"DamageReward1", "DamageReward2", "DamageReward3"};
  // i - 1 centres the rows on the panel: with a step of 156 + 6 = 162 they stand at x = -162, 0
  // and 162. The order of the list is the order from left to right.
  for (int i = 0; i < 3; ++i)
    screen.worldBossDmgRewardControllers.emplace_back(
        DamageRow(names[i], rows->GetTransform(), (kDamageRowWidth + 6) * static_cast<float>(i - 1)));
  // Hidden only after its rows are built and linked; the container has to be activated before any
  // of them can be seen.
  rewards->SetActive(false);
}

void BuildFightButton(Screen& screen, WorldBossPopupTweens& tweens, Transform* anchor) {
  GameObject* container = UIChild("ContainerFightButton", anchor, {400, tweens.sPosButtonFight, 0});
  tweens.containerFightButton = container->GetTransform();
  Transform* c = container->GetTransform();
  GameObject* button = UIChild("ButtonFight", c, {0, 24, 0});
  Transform* b = button->GetTransform();
  // Two backgrounds of the same size lie behind one label. The tap area sits on their parent, so
  // swapping the backgrounds leaves the label and the tap area as they are.
  GameObject* active = UIChild("Active", b, {0, 0, 0.1f});
  AddUISlicedSprite(active, kUICollection, "buttonSlicedBigYellow", 260, 76, 20);
  GameObject* inactive = UIChild("Inactive", b, {0, 0, 0.1f});
  AddUISlicedSprite(inactive, kUICollection, "buttonSlicedBigBW", 260, 76, 20);
  inactive->SetActive(false);
  screen.buttonFight_Active = active;
  screen.buttonFight_Inactive = inactive;
  LabelAt("Label", b, {0, 4, -0.1f}, 34, 220, 50)->SetText("ID_PVP_FIGHT");
  screen.buttonFight = AddTapArea(button, 260, 76);
  AddUISlicedSprite(UIChild("InfoBack", c, {0, -34, 0.1f}), kW, "panel", 300, 34, 10);
  screen.fightBossButtonInfo = LabelAt("FightBossButtonInfo", c, {0, -34, -0.1f}, 20, 290, 28);
  screen.fightBossButtonInfo->SetText("ID_CLAN_REMAINING_TIME_X", "");
}

// Expects a root that already carries the popup's controller, which is used without a null check.
void FinishWorldBoss(GameObject& root) {
  // Has to come first: the screen and its tweens are fetched and used right after it, and the
  // frame below already needs the tweens' position for the close button.
  ScreenPair<Screen, WorldBossPopupTweens>()(root);
  auto* screen = root.GetComponent<Screen>();
  auto* tweens = screen->tweensController.Get();
  tweens->worldBossPopupController = screen;
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  const ModeScreenFrame frame = BuildModeScreenFrame(root, *popup, kW, tweens->sPosButtonClose);
  screen->enviromentContainer = frame.environment;
  screen->buttonClose = frame.close;
  if (frame.close) tweens->buttonClose = frame.close->GetTransform();
  Transform* r = root.GetTransform();
  GameObject* left = UIChild("AnchorLeft", r, {-600, 0, -1});
  BuildLeftSide(*screen, *tweens, left->GetTransform());
  BuildFightButton(*screen, *tweens, frame.bottom);
  tweens->containerScreenMask = frame.mask.mask;
  tweens->psMaskParticles1 = frame.mask.particles1;
  tweens->psMaskParticles2 = frame.mask.particles2;
  // Comes after every container, the close button and the mask are assigned, so the tweens have
  // all their targets; the screen's own start follows last.
  tweens->PrepareScreen();
  screen->OnCreated();
}

}  // namespace

// Has to run before anything asks for the popup or the tier row by name. It only stores the build
// functions under their names; the objects are made when a template is used.
void RegisterWorldBossTemplates() {
  Engine::Templates::Register(kWorldBossTierRowTemplate, &BuildTierRow);
  RegisterPopupTemplate("VARNPopupWorldBoss", ModeScreenPopupFrame(), &FinishWorldBoss);
}

}  // namespace Quenthal

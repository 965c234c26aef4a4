/*
 * Builds the parts of two popups, the tower screen and its hero picker, on top of the frames made
 * by TitledPanel. Registration pairs each template name with a frame and a finishing function,
 * which receives the root object. The finisher links a controller with its tweens object, then
 * creates child objects and stores them in the fields of both, so the controller and the tweens
 * share the same parts. PrepareScreen closes each finisher, after the containers, rest positions
 * and close button have been stored. A smaller z stands nearer the viewer throughout.
 */
#include "game/content/SurvivalTowerContent.h"

#include <string>

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/PartyFormationContent.h"
#include "game/content/SelfAnimatedScreen.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/modes/SurvivalCharacterSelectPopupController.h"
#include "screens/modes/tower/SurvivalTowerPopupController.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;
using Screen = SurvivalTowerPopupController;
using Tweens = SurvivalTowerPopupTweens;

constexpr const char* kT = "ModesTower";
constexpr const char* kIcons = "Icons";
// Wide enough to cover the modes map's close button under it.
constexpr float kPanelWidth = 1220, kPanelHeight = 660;
// The tower's column on the left, the information and rewards on the right.
constexpr float kTowerX = -310, kRightX = 250;
// Where this scale sits matters. The next and bottom floors scale the whole object, so the next
// floor's label shrinks too (30 * 0.8 = 24), while the current floor scales only its art child and
// keeps its label at full size.
constexpr float kFloorScale = 0.8f;

// Makes a centred line of text from a localization key. The box is 8 taller than the text, so the
// default 22 gives a height of 30.
Label* Caption(const char* name, Transform* parent, Engine::Vector3 at, const char* key, int pixels = 22,
               float width = 320) {
  Label* label = LabelAt(name, parent, at, pixels, width, static_cast<float>(pixels) + 8);
  label->SetText(key);
  return label;
}

// A reward slot: its frame, its picture and the amount under it.
Screen::Slot RewardSlot(const char* name, Transform* parent, float y, const char* collection, const char* picture,
                        float scale, Engine::Sprite** art = nullptr) {
  // The slot is made at x 0, so slots given the same parent and y stand on one another when built.
  // The x place within a row is not chosen here; the returned object is what has to be moved.
  GameObject* slot = UIChild(name, parent, {0, y, 0});
  Transform* s = slot->GetTransform();
  // Scaling the slot itself keeps frame, picture and amount in proportion: at 0.68 the 70-unit
  // picture shows about 48 wide.
  s->SetLocalScale({scale, scale, 1});
  AddUISprite(UIChild("Frame", s, {0, 0, 0.1f}), kT, "rewardSlot");
  Engine::Sprite* picturePart = AddUISprite(UIChild("Picture", s, {0, 12, 0}), collection, picture, 70, 70);
  // A caller passes `art` when it needs to keep hold of the picture itself, as the book and chest
  // slots do. With the default null the picture can be reached just through the slot object.
  if (art) *art = picturePart;
  Label* amount = LabelAt("Amount", s, {0, -40, -0.1f}, 24, 84, 28);
  return {slot, amount};
}

// Fills the left column: three stacked floors, then the fight button between the explanation and
// leaderboard buttons. The current floor stands at z 0 and its neighbours at 0.2, so it overlaps
// them and not the other way round.
void BuildTower(Screen& screen, Tweens& tweens, Transform* panel) {
  GameObject* anchor = UIChild("AnchorLeftSide", panel, {kTowerX, 0, -1});
  // The anchor holds the column's place and the container inside it is what the tweens get. Its
  // rest position is therefore a plain 0, and kTowerX can change without touching the motion. The
  // two builders below use the same pair of objects.
  GameObject* left = UIChild("ContainerLeftSide", anchor->GetTransform(), {0, 0, 0});
  tweens.containerLeftSide = left->GetTransform();
  tweens.ePosContainerLeftSide = 0;
  Transform* l = left->GetTransform();

  GameObject* next = UIChild("NextFloor", l, {0, 150, 0.2f});
  next->GetTransform()->SetLocalScale({kFloorScale, kFloorScale, 1});
  AddUISprite(next, kT, "floorNext");
  // Index 1 is the next floor and index 0 the current one, against the order in which they are
  // built here.
  screen.floorLabel[1] = LabelAt("FloorLabel", next->GetTransform(), {0, 10, -0.1f}, 30, 220, 40);
  screen.floorLabel[1]->SetText("ID_SURVIVAL_TOWER_FLOOR_PARAM", "");

  GameObject* current = UIChild("ContainerCurrentFloor", l, {0, 10, 0});
  tweens.containerCurrentFloor = current->GetTransform();
  // The art is a child of its own, pushed back by 0.1, so that the scale misses the label and the
  // label stays in front.
  GameObject* currentArt = UIChild("CurrentFloor", current->GetTransform(), {0, 0, 0.1f});
  currentArt->GetTransform()->SetLocalScale({kFloorScale, kFloorScale, 1});
  AddUISprite(currentArt, kT, "floorCurrent");
  screen.floorLabel[0] = LabelAt("FloorLabel", current->GetTransform(), {0, 24, -0.1f}, 34, 220, 44);
  screen.floorLabel[0]->SetText("ID_SURVIVAL_TOWER_FLOOR_PARAM", "");

  GameObject* bottom = UIChild("BottomFloor", l, {0, -118, 0.2f});
  bottom->GetTransform()->SetLocalScale({kFloorScale, kFloorScale, 1});
  AddUISprite(bottom, kT, "floorBottom");
  screen.bottomFloorContainer = bottom;

  // The fight button with its two looks, the mentor's explanation and the leaderboard beside it.
  GameObject* fight = UIChild("ButtonFight", l, {0, -240, -0.5f});
  Transform* f = fight->GetTransform();
  // Both looks are built in the same spot and handed to the screen, which has to show one and hide
  // the other. The tap area sits on their shared parent, so it does not depend on which look is
  // active.
  GameObject* on = UIChild("Active", f, {0, 0, 0});
  AddUISlicedSprite(on, kUICollection, "buttonSlicedBigYellow", 200, 64, 20);
  LabelAt("Label", on->GetTransform(), {0, 2, -0.1f}, 30, 170, 50)->SetText("ID_PVP_FIGHT");
  GameObject* off = UIChild("Inactive", f, {0, 0, 0});
  AddUISlicedSprite(off, kUICollection, "buttonSlicedBigBW", 200, 64, 20);
  LabelAt("Label", off->GetTransform(), {0, 2, -0.1f}, 30, 170, 50)->SetText("ID_PVP_FIGHT");
  screen.buttonFight_Active = on;
  screen.buttonFight_Inactive = off;
  screen.buttonFight = AddTapArea(fight, 200, 64);

  // The side buttons stand 160 from the middle. The fight button reaches 100 and their 60-wide tap
  // areas begin at 130, which leaves 30 between them so that the taps do not overlap.
  GameObject* info = UIChild("ButtonInfo", l, {-160, -240, -0.5f});
  AddUISprite(info, "League", "leagueInfoButton", 56, 56);
  screen.buttonInfo = AddTapArea(info, 60, 60);
  GameObject* ranking = UIChild("ButtonRanking", l, {160, -240, -0.5f});
  AddUISprite(ranking, "Rankings", "rankingsTopOff", 56, 56);
  screen.buttonRanking = AddTapArea(ranking, 60, 60);
}

// Fills the top of the right column: the bonus line in its frame, then the best floor on the left
// and the ticket count on the right. The captions are fixed here, while the three value labels are
// left without text for the screen to fill.
void BuildUpperSide(Screen& screen, Tweens& tweens, Transform* panel) {
  GameObject* anchor = UIChild("AnchorUpperSide", panel, {kRightX, 195, -1});
  GameObject* upper = UIChild("ContainerUpperSide", anchor->GetTransform(), {0, 0, 0});
  tweens.containerUpperSide = upper->GetTransform();
  tweens.ePosContainerUpperSide = 0;
  Transform* u = upper->GetTransform();
  GameObject* bonus = UIChild("Bonus", u, {-20, 0, 0});
  AddUISprite(UIChild("Frame", bonus->GetTransform(), {0, 0, 0.1f}), kT, "bonusFrame");
  Caption("Caption", bonus->GetTransform(), {0, 16, 0}, "ID_SURVIVAL_TOWER_BONUS", 18, 320);
  screen.currentBonus = LabelAt("CurrentBonus", bonus->GetTransform(), {0, -10, 0}, 26, 320, 32);

  Caption("BestCaption", u, {-100, -62, 0}, "ID_SURVIVAL_TOWER_BEST", 20, 160);
  screen.floorBest = LabelAt("FloorBest", u, {-100, -90, 0}, 28, 160, 32);
  GameObject* tickets = UIChild("Tickets", u, {110, -76, 0});
  AddUISprite(UIChild("Ticket", tickets->GetTransform(), {-50, 0, 0}), kT, "ticket", 64, 45);
  screen.ticketsLabel = LabelAt("TicketsLabel", tickets->GetTransform(), {20, 0, 0}, 28, 90, 32);
}

// Fills the lower right column from top to bottom: first-clear slots, daily reward, then the claim
// area or the countdown. Several parts share a place on purpose and are handed over as separate
// containers, so the screen must choose which to show.
void BuildRewards(Screen& screen, Tweens& tweens, Transform* panel) {
  GameObject* anchor = UIChild("AnchorRewards", panel, {kRightX, -10, -1});
  GameObject* rewards = UIChild("ContainerRewards", anchor->GetTransform(), {0, 0, 0});
  tweens.containerRewards = rewards->GetTransform();
  tweens.ePosContainerRewards = 0;
  Transform* r = rewards->GetTransform();

  Caption("FirstClearCaption", r, {20, 66, 0}, "ID_SURVIVAL_TOWER_FIRST_CLEAR");
  GameObject* first = UIChild("FirstRewards", r, {0, 10, 0});
  Transform* fr = first->GetTransform();
  // RewardSlot writes these two through its last parameter. The screen keeps them beside the slots
  // because the tome and chest pictures can then be changed on their own.
  Engine::Sprite* book = nullptr;
  Engine::Sprite* chest = nullptr;
  // The index is the agreement with the screen: 0 gold, 1 diamonds, 2 tomes, 3 chest. Reordering
  // these lines would put amounts under the wrong pictures.
  screen.rewards[0] = RewardSlot("Gold", fr, 0, kIcons, "iconCurrencyGold", 0.68f);
  screen.rewards[1] = RewardSlot("Diamonds", fr, 0, kIcons, "iconCurrencyGems", 0.68f);
  screen.rewards[2] = RewardSlot("Tomes", fr, 0, kIcons, "bookOfElectricity", 0.68f, &book);
  screen.rewards[3] = RewardSlot("Chest", fr, 0, kIcons, "chestNormal", 0.68f, &chest);
  screen.spriteBook = book;
  screen.spriteChest = chest;

  GameObject* daily = UIChild("DailyReward", r, {0, -125, 0});
  screen.dailyRewardContainer = daily;
  Transform* d = daily->GetTransform();
  Caption("DailyCaption", d, {20, 46, 0}, "ID_SURVIVAL_TOWER_DAILY");
  // Coins and ingots occupy the same place, {22, 14}, so they are alternatives: with both shown,
  // their icons and amounts would cover each other.
  GameObject* coins = UIChild("Coins", d, {22, 14, 0});
  AddUISprite(UIChild("Icon", coins->GetTransform(), {-26, 0, 0}), kIcons, "iconCurrencyGold", 30, 30);
  screen.coinsLabel = LeftLabel("Amount", coins->GetTransform(), {-8, 0, 0}, 22, 80, 26);
  screen.coinsObject = coins;
  GameObject* ingots = UIChild("Ingots", d, {22, 14, 0});
  AddUISprite(UIChild("Icon", ingots->GetTransform(), {-26, 0, 0}), kIcons, "iconCurrencyIngots", 30, 30);
  screen.inglotsLabel = LeftLabel("Amount", ingots->GetTransform(), {-8, 0, 0}, 22, 80, 26);
  screen.inglotsObject = ingots;
  // The two arrays run in step: entry i gives the picture and the object name of daily slot i, so
  // slot 0 is "Lightning" with the electricity book. Change both together, and keep the order the
  // screen expects of dailyRewards.
  const char* books[] = {"bookOfElectricity", "bookOfFire", "bookOfIce", "bookOfToxicity"};
  const char* names[] = {"Lightning", "Fire", "Ice", "Poison"};
  for (size_t i = 0; i < 4; ++i) screen.dailyRewards[i] = RewardSlot(names[i], d, -36, kIcons, books[i], 0.5f);

  GameObject* claim = UIChild("ClaimContainer", r, {20, -230, -0.5f});
  AddUISprite(claim, kT, "claimArea", 220, 66);
  Caption("Label", claim->GetTransform(), {0, 2, -0.1f}, "ID_CLAIM", 28, 180);
  screen.claimContainer = claim;
  screen.buttonClaim = AddTapArea(claim, 220, 66);
  // Stands exactly where the claim area stands, so one of the two has to be hidden at any time.
  GameObject* next = UIChild("NextRewardContainer", r, {20, -230, -0.5f});
  AddUISprite(UIChild("Clock", next->GetTransform(), {-120, 0, 0}), kT, "clock", 40, 40);
  Label* info = LabelAt("DailyRewardInfo", next->GetTransform(), {20, 0, 0}, 22, 240, 28);
  info->SetText("ID_SURVIVAL_TOWER_NEXT_REWARD_IN", "");
  screen.dailyRewardInfo = info;
  screen.nextRewardContainer = next;
}

// Completes the tower screen on a framed root. Linking comes first because it yields the
// controller, tweens and panel that the builders fill.
void FinishTower(GameObject& root) {
  const auto [screen, tweens, popup, panel] = LinkScreenPair(root, &Tweens::popupController);
  GameObject* top = UIChild("AnchorClose", panel, {0, kPanelHeight / 2, 0});
  // The frame may yield no close button; the screen is then built without one and both close
  // fields stay as they were. Otherwise it moves under an anchor on the panel's top edge, at x
  // 1220 / 2 - 30 = 580, and starts at the tweens' own start height.
  if (Engine::UIItem* close = HandMotionToScreen(popup)) {
    close->GetTransform()->SetParent(top->GetTransform(), false);
    close->GetTransform()->SetLocalPosition({kPanelWidth / 2 - 30, tweens->sPosButtonClose, -3});
    screen->buttonClose = close;
    tweens->buttonClose = close->GetTransform();
  }
  BuildTower(*screen, *tweens, panel);
  BuildUpperSide(*screen, *tweens, panel);
  BuildRewards(*screen, *tweens, panel);
  // The mask keeps the x and y that BuildScreenMask gave it, the hidden x among them; only its
  // depth is replaced below. That is why the position is read, altered and written back.
  const ScreenMask mask = BuildScreenMask(panel, Tweens::MaskHiddenX, kT, "screenMask");
  Engine::Vector3 at = mask.mask->GetTransform()->LocalPosition();
  // Over the frame, under the parts that move in over it.
  at.z = -0.5f;
  mask.mask->GetTransform()->SetLocalPosition(at);
  tweens->containerScreenMask = mask.mask->GetTransform();
  tweens->psMaskParticles1 = mask.particles[0];
  tweens->psMaskParticles2 = mask.particles[1];
  // Must stay last: by now each container, rest position and mask part set in this function is in
  // place for the tweens.
  tweens->PrepareScreen();
}

// The hero picker: the floor's bonus line above the hero row and the fight
// button under it; the panel rises in over the darkened hub.
void FinishPicker(GameObject& root) {
  // Has to run before the lookups below, since the picker and its tweens are used without a null
  // check.
  PartyPickerPair<SurvivalCharacterSelectPopupController, SurvivalCharacterSelectPopupTweens>()(root);
  auto* picker = root.GetComponent<SurvivalCharacterSelectPopupController>();
  auto* tweens = picker->tweensController.Get();
  tweens->survivalCharacterSelectPopupController = picker;
  auto* popup = root.GetComponent<PopupController>();
  picker->popupController = popup;
  Engine::Transform* at = root.GetTransform();
  picker->buttonClose = HandMotionToScreen(popup);
  tweens->spriteBackground = popup->Overlay;
  // Without panel content the tweens' container stays unset, and the row, bonus line and button
  // hang from the root instead.
  if (GameObject* panel = popup->Content.Get()) tweens->containerCharacterSelect = panel->GetTransform();
  // The row, the bonus line and the button travel with the panel.
  Engine::Transform* panel = tweens->containerCharacterSelect ? tweens->containerCharacterSelect.Get() : at;
  if (auto* row = picker->partyController.Get()) row->GetTransform()->SetParent(panel, false);
  BuildPickerBonusAndFight(*picker, panel);
  // The panel's height as built becomes the end of its rise, so it is read before PrepareScreen,
  // which may move the panel to its start.
  tweens->ePosCharacterSelect = panel->LocalPosition().y;
  tweens->PrepareScreen();
}

}  // namespace

// Call this before either popup is opened by name. The names are the lookup keys, so a change here
// must be matched wherever the popups are requested.
void RegisterSurvivalTowerPopupTemplates() {
  RegisterPopupTemplate("VARNPopupSurvivalTower", TitledPanel("ID_SURVIVAL_TOWER", kPanelWidth, kPanelHeight),
                        &FinishTower);
  RegisterPopupTemplate("VARNPopupSurvivalCharacterSelect", TitledPanel("ID_CHOOSE_YOUR_HEROES", 900, 560, false),
                        &FinishPicker);
}

}  // namespace Quenthal

/*
 * Builds the clan raids view, with the boss on the left, the damage ranking on the right and a
 * rewards panel that covers both. BuildClanRaidsView adds the controller, and the helpers then
 * create one area each and store its parts in the controller's fields. The ways to enter a fight
 * are children of the boss container, so the boss has to be built before them and hiding it hides
 * them too. Alternative states, such as the waiting board, the entry buttons and the rewards, are
 * all built up front and start hidden, so later changes only switch objects on and off. Ranking
 * rows come from a template that is registered separately.
 */
#include "game/content/ClanRaidsContent.h"

#include "combat/fighters/PlayerUIController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/ClanFormContent.h"
#include "game/content/ClanViewParts.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/clans/ClanBossLBEntryController.h"
#include "screens/clans/ClanViewRaidsController.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;
using View = ClanViewRaidsController;

// A row's 32 plus 3 of spacing makes the 35 that the ranking window counts for each row.
constexpr float kRowWidth = 440, kRowHeight = 32;
constexpr float kBarWidth = 300, kBarHeight = 22;
// The boss stands left, the ranking right.
constexpr float kBossX = -250, kRankingX = 215;
// The rig is drawn flat, like the other menu figures.
constexpr float kFigureDepth = 0.01f;
// The figure fits between the health bar and the fight button.
constexpr float kFigureScale = 0.62f;

// Columns are measured from the centre, with the left edge at -220: the rank is centred at -196
// and the name runs from -168 to 22. The value is centred at 70 and the reward at 150, and the
// currency icon follows at 200.
GameObject* BuildRow() {
  GameObject* root = GameObject::Create("ClanBossLBEntry");
  root->SetLayer(kUILayer);
  Transform* r = root->GetTransform();
  auto* row = root->AddComponent<ClanBossLBEntryController>();
  const float left = -kRowWidth / 2;
  row->background =
      AddUISlicedSprite(UIChild("Background", r, {0, 0, 0.2f}), kClansAtlas, "clanRow", kRowWidth, kRowHeight, 10);
  row->rankLabel = ClanInkLabel(LabelAt("Rank", r, {left + 24, 0, -0.1f}, 18, 44, 26));
  row->nameLabel = ClanInkLabel(LeftLabel("Name", r, {left + 52, 0, -0.1f}, 18, 190, 26));
  row->valueLabel = ClanInkLabel(LabelAt("Value", r, {70, 0, -0.1f}, 18, 100, 26));
  row->rewardLabel = ClanInkLabel(LabelAt("Reward", r, {150, 0, -0.1f}, 18, 80, 26));
  GameObject* diamond = UIChild("DiamondIcon", r, {left + kRowWidth - 20, 0, -0.1f});
  AddUISprite(diamond, kClansAtlas, "clanDiamond", 22, 20);
  row->diamondIcon = diamond;
  // Gold and diamond share one spot, -220 + 440 - 20 = 200. Gold starts hidden, so a new row shows
  // the diamond until it is switched.
  GameObject* gold = UIChild("GoldIcon", r, {left + kRowWidth - 20, 0, -0.1f});
  AddUISprite(gold, kIconsAtlas, "iconCurrencyGold", 22, 22);
  gold->SetActive(false);
  row->goldIcon = gold;
  return root;
}

// A fight button: its face, its caption and its tap.
Engine::UIItem* FightButton(const char* name, Transform* parent, Engine::Vector3 at, const char* face, float width) {
  // Makes the face and the tap area; callers add the caption themselves, reaching the button
  // through the returned item's game object.
  GameObject* button = UIChild(name, parent, at);
  AddUISlicedSprite(UIChild("Background", button->GetTransform(), {0, 0, 0.1f}), kUICollection, face, width, 60, 20);
  return AddTapArea(button, width, 60);
}

// The four ways in, one shown at a time, under the boss and gone with it
// while the clan waits for its next one.
void BuildEntries(View& view, Transform* v) {
  // All four entries use this one position, so two shown at once would overlap. The parent passed
  // in is the boss container, not the view's own transform.
  const Engine::Vector3 at{kBossX, -150, -0.4f};
  GameObject* newMember = UIChild("ButtonNewMember", v, at);
  Transform* n = newMember->GetTransform();
  AddUISlicedSprite(UIChild("Background", n, {0, 0, 0.1f}), kClansAtlas, "clanCover", 240, 56, 14);
  AddUISprite(UIChild("Padlock", n, {-90, 0, -0.05f}), kClansAtlas, "clanPadlock", 26, 32);
  view.timeToFirstEntry = LabelAt("TimeToFirstEntry", n, {14, 0, -0.1f}, 24, 170, 34);
  view.buttonNewMember = newMember;

  // The outer object is the one to show or hide, while the button inside it takes the tap; the
  // view keeps a handle to each.
  GameObject* free = UIChild("ButtonFreeEntry", v, at);
  Engine::UIItem* fightFree = FightButton("ButtonFightFree", free->GetTransform(), {0, 0, 0}, "buttonSlicedBigYellow", 220);
  LabelAt("Label", fightFree->GetGameObject()->GetTransform(), {0, 0, -0.1f}, 28, 200, 40)->SetText("ID_FIGHT");
  view.buttonFightFree = fightFree;
  view.buttonFreeEntry = free;

  GameObject* paid = UIChild("ButtonPaidEntry", v, at);
  Engine::UIItem* fightPaid = FightButton("ButtonFightPaid", paid->GetTransform(), {0, 0, 0}, "buttonSlicedBigBlue", 220);
  Transform* p = fightPaid->GetGameObject()->GetTransform();
  LabelAt("Label", p, {-40, 0, -0.1f}, 26, 120, 40)->SetText("ID_FIGHT");
  view.bossEntryPrice = LabelAt("BossEntryPrice", p, {44, 0, -0.1f}, 24, 70, 36);
  AddUISprite(UIChild("Diamond", p, {90, 0, -0.1f}), kClansAtlas, "clanDiamond", 26, 24);
  view.buttonFightPaid = fightPaid;
  view.buttonPaidEntry = paid;

  // This board has no tap area, and neither has the new-member one: they only show a time to wait.
  GameObject* noPaid = UIChild("ButtonNoPaidEntry", v, at);
  Transform* np = noPaid->GetTransform();
  AddUISlicedSprite(UIChild("Background", np, {0, 0, 0.1f}), kClansAtlas, "clanCover", 300, 56, 14);
  view.timeToNextPaidEntry = LabelAt("TimeToNextPaidEntry", np, {0, 0, -0.1f}, 20, 280, 30);
  view.buttonNoPaidEntry = noPaid;
  // None is chosen here, so no entry is visible until one of them is switched on.
  for (GameObject* part : {newMember, free, paid, noPaid}) part->SetActive(false);

  // These two labels are no part of the four entries, so switching an entry leaves them as they
  // are.
  view.limitPaidEntry = LabelAt("LimitPaidEntry", v, {kBossX, -112, -0.4f}, 20, 300, 28);
  view.timeToNextFreeEntry = LabelAt("TimeToNextFreeEntry", v, {kBossX, -186, -0.4f}, 18, 320, 26);
}

void BuildBoss(View& view, Transform* v) {
  // Placed at the origin, so its children use the same coordinates as children of the view itself.
  GameObject* boss = UIChild("BossContainer", v, {0, 0, 0});
  Transform* b = boss->GetTransform();
  view.bossLevel = LabelAt("BossLevel", b, {kBossX, 172, -0.4f}, 28, 320, 38);
  view.currentBossRemainingTime = LabelAt("CurrentBossRemainingTime", b, {kBossX, 112, -0.4f}, 18, 320, 26);
  AddUISprite(UIChild("Stand", b, {kBossX, -80, 0.1f}), kClansAtlas, "clanBossStand", 240, 56);
  GameObject* slot = UIChild("Boss", b, {kBossX, -90, -0.3f});
  // Depth shrinks to a hundredth: a part 5 units in front of the figure's centre moves only 0.05,
  // from -0.3 to -0.35, and stays behind the labels at -0.4.
  slot->GetTransform()->SetLocalScale({kFigureScale, kFigureScale, kFigureDepth});
  // Both the figure and its controller may be missing; bossCharacter then stays unset and the rest
  // of the view is still built.
  if (GameObject* figure = Engine::Templates::Instantiate(PlayerUIController::TemplatePath, slot->GetTransform())) {
    // The offset is scaled by the slot: 20 * 0.62 = 12.4, which puts the figure at about -78,
    // close to the stand at -80.
    figure->GetTransform()->SetLocalPosition({0, 20, 0});
    if (auto* hero = figure->GetComponent<PlayerUIController>()) {
      hero->randomLobbyAnimations = false;
      view.bossCharacter = hero;
    }
    // Hidden after set-up, so the figure does not appear before it is switched on.
    figure->SetActive(false);
  }
  GameObject* bar = UIChild("BossHPProgressBar", b, {kBossX, 140, -0.4f});
  AddUISlicedSprite(bar, kClansAtlas, "clanFaceBarBack", kBarWidth, kBarHeight, 8);
  // The fill starts at the bar's left end, -150, and is anchored by its left side, so it shrinks
  // towards that end. At half health it would reach from -150 to 0; with a centred anchor it would
  // shrink from both sides.
  GameObject* fill = UIChild("Fill", bar->GetTransform(), {-kBarWidth / 2, 0, -0.05f});
  AddUISlicedSprite(fill, kClansAtlas, "clanFaceBarFill", kBarWidth, kBarHeight, 8)
      ->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  fill->GetComponent<Engine::SlicedSprite>()->SetColor(Color::FromBytes(220, 60, 50, 255));
  // The field gets the coloured fill, not the bar around it, so resizing it leaves the dark back
  // at full width.
  view.bossHPProgressBar = fill;
  view.bossHPValue = LeftLabel("BossHPValue", bar->GetTransform(), {-kBarWidth / 2 + 8, 0, -0.1f}, 16, 200, 20);
  // The percentage is centred at 150 - 44 = 106 and covers 64 to 148, clear of the value label,
  // which runs from -142 to 58.
  Label* percent = LabelAt("BossHPPercent", bar->GetTransform(), {kBarWidth / 2 - 44, 0, -0.1f}, 16, 84, 20);
  view.bossHPPercent = percent;
  view.bossContainer = boss;

  // The counterpart of the boss container and its sibling, so either can be shown while the other
  // is hidden.
  GameObject* waiting = UIChild("WaitingForNextBossContainer", v, {0, 0, 0});
  Transform* w = waiting->GetTransform();
  AddUISprite(UIChild("Portal", w, {kBossX, 10, -0.2f}), kClansAtlas, "clanBossWaiting", 200, 220);
  view.timeToNextBoss = LabelAt("TimeToNextBoss", w, {kBossX, 160, -0.4f}, 26, 360, 36);
  waiting->SetActive(false);
  view.waitingForNextBossContainer = waiting;
}

void BuildRanking(View& view, Transform* v) {
  GameObject* results = UIChild("ResultsContainer", v, {0, 0, 0});
  Transform* r = results->GetTransform();
  AddUISlicedSprite(UIChild("Back", r, {kRankingX, 0, 0.1f}), kClansAtlas, "clanRow", kRowWidth + 30, 370, 20)
      ->SetColor(Color::FromBytes(60, 48, 72, 255));
  Transform* rows = nullptr;
  // Row spacing of 35 times the number of rows that fit, plus 20 spare units.
  const float window = View::kRowsWithoutScrolling * 35.0f + 20;
  // Drawn at scale 1, so the sizes are plain view units: the first row, centred at 160, reaches up
  // to 176, under the backing's upper edge at 185.
  view.resultsScrollableArena = AddClanList(r, "ResultsScrollableArena", "Rows", {kRankingX, 160, -0.3f}, 1, kRowWidth,
                                            kRowHeight, window, rows);
  view.resultsContainer = rows;
  // The path must match the one RegisterClanRaidsTemplates uses, or no rows can be made from it.
  view.BossEntryPrefab = kClanBossEntryTemplate;
  view.rankingEntriesColors = {Color::FromBytes(255, 243, 214, 255), Color::FromBytes(232, 214, 178, 255),
                               Color::FromBytes(160, 230, 150, 255), Color::FromBytes(190, 190, 190, 255)};
  // Belongs to the results container, so it disappears with the ranking, and lies in front of the
  // rows at -0.5 against -0.3.
  GameObject* none = UIChild("NoRankingDataAvailable", r, {kRankingX, 0, -0.5f});
  AddUILabel(none, 22, kRowWidth, 60)->SetText("ID_CLAN_NO_RAID_DAMAGE");
  none->SetActive(false);
  view.noRankingDataAvailable = none;
}

void BuildRewards(View& view, Transform* v) {
  // At -1 the whole panel lies in front of the boss, the entries and the ranking, whose parts go
  // no further forward than about -0.5.
  GameObject* panel = UIChild("RewardsContainer", v, {0, 0, -1});
  Transform* p = panel->GetTransform();
  AddUISprite(UIChild("Plate", p, {0, 0, 0.1f}), kClansAtlas, "clanViewPanel", 960, 400);
  // Taps on the panel stay on it instead of reaching the fight buttons under it.
  AddTapArea(UIChild("Blocker", p, {0, 0, 0.08f}), 960, 400);
  LabelAt("Title", p, {0, 150, -0.1f}, 34, 600, 46)->SetText("ID_RAIDS");
  view.rewardsRank = LabelAt("RewardsRank", p, {0, 80, -0.1f}, 28, 700, 40);
  view.rewardsDamageDealt = LabelAt("RewardsDamageDealt", p, {0, 36, -0.1f}, 26, 700, 38);
  AddUISprite(UIChild("Diamond", p, {-50, -30, -0.1f}), kClansAtlas, "clanDiamond", 60, 53);
  view.rewardsAmountOfDiamonds = LeftLabel("RewardsAmountOfDiamonds", p, {-10, -30, -0.1f}, 44, 240, 56);
  // The button is at -0.1, in front of the blocker at 0.08; behind it, the blocker would take the
  // claim tap.
  Engine::UIItem* claim = FightButton("ButtonClaimPrize", p, {0, -120, -0.1f}, "buttonSlicedBigYellow", 240);
  LabelAt("Label", claim->GetGameObject()->GetTransform(), {0, 0, -0.1f}, 28, 220, 40)->SetText("ID_CLAIM");
  view.buttonClaimPrize = claim;
  panel->SetActive(false);
  view.rewardsContainer = panel;
}

}  // namespace

// Adds the controller first, because each helper writes the parts it makes into it.
ClanViewRaidsController* BuildClanRaidsView(GameObject& container) {
  auto* view = container.AddComponent<ClanViewRaidsController>();
  view->Container = &container;
  Transform* v = container.GetTransform();
  AddUISprite(UIChild("Plate", v, {0, 0, 0.2f}), kClansAtlas, "clanViewPanel", 960, 400);
  BuildBoss(*view, v);
  // Reads bossContainer, which BuildBoss sets, so these two calls cannot be swapped.
  BuildEntries(*view, view->bossContainer->GetTransform());
  BuildRanking(*view, v);
  BuildRewards(*view, v);
  AddClanLoading(v, *view);
  return view;
}

void RegisterClanRaidsTemplates() { Engine::Templates::Register(kClanBossEntryTemplate, &BuildRow); }

}  // namespace Quenthal

// The result screen's set-up: the reward icons, trophies, colosseum score,
// raid figures and the Continue and Play again rules. Its ways out are in
// GameResultPopupControllerExits.cpp.

#include "screens/fight_entry/GameResultPopupController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/constants/UIConstants.h"
#include "balance/types/BonusType.h"
#include "balance/types/EnumGameplayMode.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "combat/fight/GameManager.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/SoundEffects.h"
#include "combat/records/StoryManager.h"
#include "config/EnumNames.h"
#include "config/tuning/ClansTunables.h"
#include "config/tuning/ProgressionTunables.h"
#include "config/tuning/BossesTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "net/social/MatchmakingManagerKVR.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/server/OPLUXRequests.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/modes/CompetitiveGameplayManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"

namespace Quenthal {
namespace {

namespace Tuning = PMBindings::Tuning;
using Location = EnumGameResultLocation;
using FightStep = EnumTutorialFightAndInventoryStep;
using Feature = EnumTutorialFeatureStep;
using Label = GameResultPopupController::Label;

constexpr float kIconScale = 0.4f;
constexpr float kStoryIconsX = 700;
constexpr float kStoryIconsTopY = 80;
constexpr float kIconsY = -390;
constexpr float kIconsZ = 100;
constexpr float kSingleIconX = 250;

// Indexed by the enum's numeric value, so the names must stand in the enum's order. The assert
// below proves the count up to ClanWars, not that order.
constexpr std::array<const char*, 9> kLocationNames = {"Tutorial",    "ArenaBattle",         "QuickMatch",
                                                        "RaidBoss",    "SpecialEvent",        "RealTimePvPFriendly",
                                                        "WorldBoss",   "SurvivalTower",       "ClanWars"};
static_assert(kLocationNames.size() == static_cast<size_t>(Location::ClanWars) + 1, "one name per origin");

void SetShown(const ::Engine::Handle<::Engine::GameObject>& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}
void SetText(const ::Engine::Handle<Label>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetTextDirectly(text);
}

const GMCalculator::LevelRewards* Rewards() { return GMCalculator::LevelRewards::Instance(); }

// The match player whose id carries ours. An empty id would be carried by
// every record and show the opponent's points, so it matches none.
const TarvoskCloud::Matchmaking::UserMatchData* OwnMatchRecord(const TarvoskCloud::Matchmaking::MatchData& match) {
  // The first record that contains our id wins. Null means there is no such record, which the two
  // outcomes in SetupTrophies answer differently: a win writes "0", a defeat leaves the label
  // alone.
  const std::string& own = OPLUX::OPLUXRequests::playerID();
  if (own.empty()) return nullptr;
  for (const auto& player : match.players)
    if (player.id.find(own) != std::string::npos) return &player;
  return nullptr;
}

// Takes the size of the change and puts the sign in front of it: 12 with "+" gives "+12", 8 with
// "-" gives "-8". Zero gets no sign.
std::string SignedPoints(int32_t points, const char* sign) {
  return points == 0 ? std::string("0") : sign + std::to_string(points);
}

// The name of an icon in the set-up's log line.
std::string IconName(const GameResultPopupController& c, const ::Engine::Transform* icon) {
  // Icons are told apart by comparing transforms with the slots filled during set-up, so a slot
  // has to be assigned for its icon to be named; otherwise the log shows "?".
  auto is = [icon](const auto& handle) { return handle && handle->GetTransform() == icon; };
  if (is(c.itemIconResources)) return "resource";
  if (is(c.itemIconGold)) return "gold";
  if (is(c.itemIconDiamonds)) return "diamonds";
  if (is(c.itemIconSkillPoints)) return "skillPoints";
  if (is(c.itemIconBook)) return "book";
  return "?";
}

}  // namespace

const char* GameResultLocationName(EnumGameResultLocation location) {
  // The cast turns a negative value into a very large index, so the single comparison below covers
  // both ends of the range.
  const auto index = static_cast<size_t>(location);
  return index < kLocationNames.size() ? kLocationNames[index] : "Unknown";
}

// ---- Set-up ---------------------------------------------------------------------------------

void GameResultPopupController::Setup(PopupLocation location, bool won, bool cutscene) {
  // Both containers start hidden because only some of the later branches show them, and a repeated
  // set-up must not keep what the previous result displayed.
  SetShown(trophiesResultContainer, false);
  SetShown(colosseumResultContainer, false);
  currentPopupLocation = location;
  isWon = won;
  showCutscene = cutscene;
  if (!popupController) popupController = GetComponent<PopupController>();
  if (auto* popup = popupController.Get()) {
    popup->AfterAddBackButtonAction = Action::Bind(this, &GameResultPopupController::SetupBack);
    // The icons are borrowed from ItemIconManager, so they have to go back when the popup hides.
    // If they were already returned, the parent check in ReturnItemIconsToManager makes this call
    // do nothing.
    popup->SubscribeToOnHideOnce(Action::Bind(this, &GameResultPopupController::ReturnItemIconsToManager));
  }
  if (auto* tweens = tweensController.Get()) tweens->PrepareScreen();
  // A lost fight keeps these three defaults, Continue hidden and Play again shown, because the
  // Continue check runs in the won branch alone.
  storyModeContinueActive = false;
  storyModeContinueEnabled = false;
  storyModePlayAgainActive = true;
  // The return walks usedItemIcons, so it must come before the clear. The slots are emptied
  // afterwards so that the log and RefreshCurrencyIconOnChestOpen cannot act on an icon of an
  // earlier result.
  ReturnItemIconsToManager();
  usedItemIcons.clear();
  itemIconGold.Reset();
  itemIconDiamonds.Reset();
  itemIconSkillPoints.Reset();
  itemIconBook.Reset();
  itemIconResources.Reset();

  // A friendly match shows the colosseum score only when it was played as the competitive game
  // type; otherwise the container stays hidden as set above.
  if (colosseumResultContainer && location == Location::RealTimePvPFriendly &&
      CurrentFight::CurrentGameType == GameType::Competitive) {
    SetShown(colosseumResultContainer, true);
    if (auto* label = labelColosseumResult.Get())
      label->SetText("ID_CLAN_BOSS_SCORE_X", std::to_string(CompetitiveGameplayManager::WIN));
  }

  // Runs for wins and losses alike: whether a resource is shown depends on what the fight
  // recorded, not on the outcome.
  SetupResourceIcon();
  SharedManager* state = SharedManager::Instance();
  const int32_t currentLevel = state ? state->CurrentArenaLevel() : 0;
  if (won) {
    switch (location) {
      case Location::SurvivalTower: {
        SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
        // The tower's rewards are those of a first clear, so a win that did not pay one shows none
        // of them. The test for an empty floor list also keeps `last` from becoming -1.
        if (tower && !tower->floorsData.empty() && tower->lastWinPaidFirstClear) {
          const int32_t last = static_cast<int32_t>(tower->floorsData.size()) - 1;
          // Floors count from 1 and the list from 0, and the result is clamped to the list. With
          // ten floors, floor 1 gives index 0, floor 0 also gives 0, and floor 12 gives 9.
          const int32_t index = std::max(0, std::min(tower->currentFloor() - 1, last));
          const SurvivalTowerManager::floorData& floor = tower->floorsData[static_cast<size_t>(index)];
          // The amount is tested here because SetupBookIcon does not test it, whereas
          // SetupCurrencyIcon drops amounts below 1 by itself.
          if (floor.firstToms >= 1) SetupBookIcon(floor.tomType, floor.firstToms);
          SetupCurrencyIcon(EnumCurrencyType::Diamonds, floor.firstDiamonds);
          SetupCurrencyIcon(EnumCurrencyType::Gold, floor.firstGold);
        }
        break;
      }
      case Location::QuickMatch: {
        // Any of the three conditions makes the gold come from the Quickfight mode instead of
        // RealTimePvP. The last argument of GetGold is narrower: a bot or offline fight that is
        // not an old quick fight uses Quickfight with that flag false.
        const bool oldMode = GameManager::IsRealTimePvPBot() || SharedManager::IsOfflineGameMode ||
                             CurrentFight::IsOldQuickFight;
        if (const auto* rewards = Rewards())
          SetupCurrencyIcon(EnumCurrencyType::Gold,
                            rewards->GetGold(StoryManager::LastPassedLevelMain_ForRewards(),
                                             oldMode ? EnumGameplayMode::Quickfight : EnumGameplayMode::RealTimePvP,
                                             true, false, true, oldMode && CurrentFight::IsOldQuickFight));
        SetupTrophies(true);
        break;
      }
      case Location::ArenaBattle:
        // Story rewards appear only for a win that SharedManager reports as a new best. Replaying
        // a level already passed adds no currency icons here.
        if (state && state->justWinBestArena()) {
          ReportStoryLevel();
          if (const auto* rewards = Rewards()) {
            // RefreshCurrencyIconOnChestOpen reads the same setting to choose between its
            // three-icon and two-icon layouts, so the two places must stay in step.
            if (Tuning::Read(Tuning::Progression::DIAMONDS_ON_ARENA_LEVELS))
              SetupCurrencyIcon(EnumCurrencyType::Diamonds,
                                rewards->GetDiamonds(currentLevel, EnumGameplayMode::ArenaBattle, true));
            SetupCurrencyIcon(EnumCurrencyType::Gold,
                              rewards->GetGold(currentLevel, EnumGameplayMode::ArenaBattle, true, false, false, false));
            SetupCurrencyIcon(EnumCurrencyType::SkillPoints,
                              rewards->GetSkillPoints(currentLevel, EnumGameplayMode::ArenaBattle, true));
          }
        }
        break;
      default:
        break;
    }
    // Reached after a win at any location, not just in the story, so the story button flags are
    // decided for all of them.
    CheckIfContinueStoryModeButtonIsAvailable();
  } else {
    // A lost tower fight still shows gold, the amount the tower gives for the current floor when
    // it was not passed.
    if (location == Location::SurvivalTower)
      if (SurvivalTowerManager* tower = SurvivalTowerManager::Instance())
        SetupCurrencyIcon(EnumCurrencyType::Gold, tower->GetGoldFromCurrentFloorNotPassed());
    if (location == Location::QuickMatch) SetupTrophies(false);
  }

  if (location == Location::RaidBoss) SetupRaid();
  // Shown whatever the outcome. The base is the quick fight gold of the player's story progress,
  // scaled by the setting: 100 gold with a modifier of 1.5 shows 150.
  if (location == Location::WorldBoss)
    if (const auto* rewards = Rewards()) {
      const int32_t gold = rewards->GetGold(StoryManager::LastPassedLevelMain_ForRewards(),
                                            EnumGameplayMode::Quickfight, true, false, false, false);
      SetupCurrencyIcon(EnumCurrencyType::Gold,
                        ::Engine::Mathf::ToInt(static_cast<float>(gold) *
                                               Tuning::Read(Tuning::Bosses::GOLD_MODIFIER_WORLDBOSS)));
    }

  if (auto* tweens = tweensController.Get()) tweens->PrepareChestProgress();
  // Has to follow every icon set-up, because the spacing is worked out from the final number of
  // icons and their final order.
  SetItemIconsPositions();
  LogSetup();
}

void GameResultPopupController::SetupTrophies(bool won) {
  const auto& match = Zuli2Matchmaking::MatchmakingGameConnectionData;
  // Either flag hides the trophy row, after a win and after a defeat.
  const bool offlineOrOld = SharedManager::IsOfflineGameMode || CurrentFight::IsOldQuickFight;
  if (won) {
    const auto* own = match ? OwnMatchRecord(*match) : nullptr;
    // A win always rewrites the label, with "0" when there is no match data or no record of ours,
    // so points from an earlier result cannot remain.
    SetText(labelTrophiesResult, own ? SignedPoints(own->elo_data.win_points, "+") : std::string("0"));
    SetShown(trophiesResultContainer, !(Zuli2Social::MatchmakingManagerKVR::forceBot || offlineOrOld));
    return;
  }
  // Without our record the label keeps what it showed.
  if (const auto* own = match ? OwnMatchRecord(*match) : nullptr)
    SetText(labelTrophiesResult, SignedPoints(own->elo_data.lose_points, "-"));
  SetShown(trophiesResultContainer, !offlineOrOld);
}

void GameResultPopupController::SetupRaid() {
  const GameManager* fight = GameManager::Instance();
  // Without a fight manager the damage counts as 0. The remaining health is a fraction scaled to
  // percent: 0.42 becomes 42.
  bossDmgDone = fight ? fight->lastPercentDamageDone : 0;
  bossHpLeft = CurrentFight::bossRaidHPPercent * 100;
  const int32_t clanXp = Tuning::Read(Tuning::Clans::CLAN_XP_FOR_RAID_BOSS_FIGHT);
  // A setting below 1 means no clan experience to announce, so the whole container is hidden
  // rather than showing "+0". With 25 the label ends in " +25".
  if (clanXp < 1) {
    SetShown(conainerXpFromRaidBoss, false);
    return;
  }
  SetShown(conainerXpFromRaidBoss, true);
  SetText(labelXpFromRaidBoss, VARNPopupManager::Localized("ID_CLAN_XP") + " +" + std::to_string(clanXp));
}

// ---- Reward icons -----------------------------------------------------------------------------

::Engine::Handle<::Engine::Transform> GameResultPopupController::IconParent() const {
  // Falls back to the screen's own transform when no container is set. Set-up and return both ask
  // this method, so an icon's parent can be compared with it to tell whether this screen still
  // holds the icon.
  return containerItemIcons ? containerItemIcons : ::Engine::Handle<::Engine::Transform>(GetTransform());
}

void GameResultPopupController::ReturnItemIconsToManager() {
  ItemIconManager* pool = ItemIconManager::Instance();
  // The list is left as it is; Setup clears it. A second call is harmless, because a returned icon
  // now has the pool as its parent and is skipped by the check below.
  for (const auto& held : usedItemIcons) {
    ::Engine::Transform* icon = held.Get();
    // Another screen may have borrowed it since.
    if (!icon || !pool || icon->Parent() != IconParent().Get()) continue;
    icon->SetParent(pool->GetTransform(), false);
    icon->GetGameObject()->SetActive(false);
  }
}

void GameResultPopupController::SetupCurrencyIcon(EnumCurrencyType currencyType, int32_t value) {
  ItemIconManager* pool = ItemIconManager::Instance();
  if (!pool) return;
  ::Engine::Handle<ItemIconCurrency>* slot = nullptr;
  ItemIconCurrency* icon = nullptr;
  switch (currencyType) {
    // The pool lends one fixed icon per currency, so a single set-up must not ask for the same
    // currency twice: the icon would be listed twice and keep only the second amount. Setup's
    // branches exclude each other by location or outcome, which keeps to this.
    case EnumCurrencyType::Gold: slot = &itemIconGold, icon = pool->goldIcon2.Get(); break;
    case EnumCurrencyType::Diamonds: slot = &itemIconDiamonds, icon = pool->diamondIcon2.Get(); break;
    case EnumCurrencyType::SkillPoints: slot = &itemIconSkillPoints, icon = pool->skillPointsIcon2.Get(); break;
    default: return;
  }
  // Nothing to show (a quick bot fight's gold on a fresh save): no "+0" icon.
  if (!icon || value < 1) return;
  *slot = icon;
  icon->GetTransform()->SetParent(IconParent().Get(), false);
  icon->Setup(currencyType, value, kIconScale, false, false);
  // The order of this list is the order on screen. In the story column diamonds come above gold
  // and gold above skill points, because Setup adds them in that order.
  usedItemIcons.emplace_back(icon->GetTransform());
  icon->GetGameObject()->SetActive(true);
  icon->TweenAlphaOuterGlow();
}

void GameResultPopupController::SetupBookIcon(EnchantmentType bookType, int32_t value) {
  ItemIconManager* pool = ItemIconManager::Instance();
  ItemIconBook* icon = pool ? pool->booksIcon.Get() : nullptr;
  if (!icon) return;
  itemIconBook = icon;
  icon->GetTransform()->SetParent(IconParent().Get(), false);
  icon->Setup(bookType, value, kIconScale, true, false);
  usedItemIcons.emplace_back(icon->GetTransform());
  icon->TweenAlphaOuterGlow();
}

void GameResultPopupController::SetupResourceIcon() {
  const GameManager* fight = GameManager::Instance();
  // None means the fight gave no resource; the slot then stays empty and no icon is borrowed.
  if (!fight || fight->lastItemResourceType == ItemResourceType::None) return;
  ItemIconManager* pool = ItemIconManager::Instance();
  ItemIconResource* icon = pool ? pool->GetFreeResourceIcon(IconParent().Get()) : nullptr;
  if (!icon) return;
  // One piece unless a VIP bonus says otherwise. The bonus replaces the quantity: a bonus of 3
  // shows 3, while a bonus of 0 or less is ignored and leaves 1.
  int32_t quantity = 1;
  if (const VipManager* vip = VipManager::Current()) {
    const auto bonus = vip->bonuses.find(BonusType::ItemResourceMultiplier);
    if (bonus != vip->bonuses.end() && bonus->second > 0) quantity = ::Engine::Mathf::ToInt(bonus->second);
  }
  itemIconResources = icon;
  icon->Setup(fight->lastItemResourceType, quantity, kIconScale, false, false);
  // Always first, whatever was set up before it.
  usedItemIcons.insert(usedItemIcons.begin(), ::Engine::Handle<::Engine::Transform>(icon->GetTransform()));
  icon->GetGameObject()->SetActive(true);
  icon->TweenAlphaOuterGlow();
}

void GameResultPopupController::SetItemIconsPositions() {
  offsetHorizItemIcons = CurrentFight::CurrentGameType == GameType::ArenaBattle ? 95.0f : 120.0f;
  const size_t n = usedItemIcons.size();
  // A lone icon does not use the spacing: it sits at x 0, or at 250 after a raid boss fight.
  if (n == 1) {
    const bool right = currentPopupLocation == Location::ArenaBattle || currentPopupLocation == Location::RaidBoss;
    SetLevelIndicatorPos(0, right ? kSingleIconX : 0.0f);
    return;
  }
  // Centres the row on x 0. Three icons 120 apart land at -120, 0 and 120, and two at -60 and 60.
  // With no icons the body never runs, so n - 1 is not evaluated for 0.
  for (size_t i = 0; i < n; ++i)
    SetLevelIndicatorPos(static_cast<int32_t>(i),
                         (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * offsetHorizItemIcons);
}

void GameResultPopupController::SetLevelIndicatorPos(int32_t index, float finalPosition) {
  // Out-of-range indices and icons that no longer exist are ignored; the remaining icons keep
  // their places, since each position depends on the index alone.
  if (index < 0 || static_cast<size_t>(index) >= usedItemIcons.size()) return;
  ::Engine::Transform* icon = usedItemIcons[static_cast<size_t>(index)].Get();
  if (!icon) return;
  // Story icons stand in a column instead of a row: the index sets the height, starting at y 80
  // and going down one vertical offset per icon, and finalPosition is not used.
  if (currentPopupLocation == Location::ArenaBattle)
    icon->SetLocalPosition(
        {kStoryIconsX, kStoryIconsTopY - offsetVerticalItemIcons * static_cast<float>(index), kIconsZ});
  else
    icon->SetLocalPosition({finalPosition, kIconsY, kIconsZ});
}

void GameResultPopupController::RefreshCurrencyIconOnChestOpen() {
  SharedManager* state = SharedManager::Instance();
  // The same condition under which Setup adds the story's currency icons; in any other case there
  // is nothing to move.
  if (currentPopupLocation != Location::ArenaBattle || !state || !state->justWinBestArena()) return;
  // The icons keep their depth: their row already stands them in front of the panel.
  auto place = [](const ::Engine::Handle<ItemIconCurrency>& icon, float x, float y) {
    if (auto* i = icon.Get()) {
      ::Engine::Transform* t = i->GetTransform();
      // Sets the world position, whereas SetLevelIndicatorPos sets the local one, so these
      // coordinates cannot be swapped with the constants at the top.
      t->SetPosition({x, y, t->Position().z});
    }
  };
  // Each currency has a fixed place: 120 apart with diamonds in the middle, 130 apart without
  // them. A currency whose amount was below 1 has an empty slot, so its place stays vacant and the
  // others do not close up.
  if (Tuning::Read(Tuning::Progression::DIAMONDS_ON_ARENA_LEVELS)) {
    place(itemIconGold, -180, -80);
    place(itemIconDiamonds, -60, -80);
    place(itemIconSkillPoints, 60, -80);
  } else {
    place(itemIconGold, -130, -80);
    place(itemIconSkillPoints, 0, -80);
  }
}

// ---- Continue and Play again ------------------------------------------------------------------

void GameResultPopupController::CheckIfContinueStoryModeButtonIsAvailable() {
  // Relies on Setup having reset the flags: paths that assign nothing leave Continue hidden. The
  // cases are tested in order: a newly unlocked item first, then a finished fight tutorial, then
  // one still in progress.
  TutorialManager* tutorial = TutorialManager::Instance();
  SharedManager* state = SharedManager::Instance();
  const int32_t cal = state ? state->CurrentArenaLevel() : 0;
  const int32_t lpr = StoryManager::LastPassedLevelMain_ForRewards();
  // Without a tutorial manager the fight tutorial counts as finished, so the normal story rules
  // apply.
  const FightStep fights = tutorial ? static_cast<FightStep>(tutorial->currentTutorialFightAndInventoryStep) : FightStep::Finished;
  if (tutorial && tutorial->currentTutorialNewItem == EnumTutorialNewItem::Unlocked) {
    storyModePlayAgainActive = false;
  } else if (fights == FightStep::Finished) {
    // The current level lies behind the player's progress, as with level 5 when 8 is passed, so
    // none of the unlock checks below hold Continue back.
    if (cal < lpr) {
      storyModeContinueActive = storyModeContinueEnabled = true;
    } else if (cal != 1 && lpr > 1) {
      // True when progress stands exactly one past a feature's unlock level: with a setting of 10,
      // at 11 and not at 12. Continue then stays hidden, because storyModeContinueActive is still
      // false from Setup.
      const bool unlockLevel = lpr == Tuning::Read(Tuning::Progression::CLANS_INVITATION_AT_LEVEL) + 1 ||
                               lpr == Tuning::Read(Tuning::Progression::QUICKFIGHT_UNLOCK_AT_LEVEL) + 1 ||
                               lpr == Tuning::Read(Tuning::Progression::SPECIAL_EVENTS_UNLOCK_AT_LEVEL) + 1;
      if (unlockLevel) {
        storyModeContinueEnabled = false;
      } else if (state && state->CheckBossArena()) {
        // Before a boss level Continue is shown, but it is disabled when this result also has a
        // cutscene to show.
        storyModeContinueActive = true;
        storyModeContinueEnabled = !showCutscene;
      } else {
        const TalismansManager* talismans = TalismansManager::Current();
        // TalismanType::Count serves as "none just unlocked". Any other type keeps Continue
        // visible but disabled.
        const bool noTalisman = !talismans || talismans->GetJustUnlockedTalismanType() == TalismanType::Count;
        // Unless the setting turns the check off, Continue is also disabled on the two levels that
        // unlock a character.
        const bool heroesFine = Tuning::Read(Tuning::Progression::DISABLE_UNLOCKABLE_BASIC_HEROES_AUTOMATICALLY) ||
                                (cal != CharactersManager::characterUnlockLevel1 &&
                                 cal != CharactersManager::characterUnlockLevel2);
        storyModeContinueActive = true;
        storyModeContinueEnabled = noTalisman && heroesFine;
      }
    }
  } else {
    // During the fight tutorial Play again is hidden, and Continue is either shown and enabled or
    // hidden, never shown disabled. Each condition below can only take Continue away.
    storyModePlayAgainActive = false;
    bool ok;
    if (Tuning::Read(Tuning::Progression::USE_ONLY_ONE_CHARACTER)) {
      ok = fights != FightStep::FourthFight && fights != FightStep::SixthFight;
    } else {
      const auto heroes = tutorial ? static_cast<EnumTutorialNewCharacters>(tutorial->currentTutorialNewCharacters) : EnumTutorialNewCharacters::Finished;
      // With several characters, choosing the second or third one blocks Continue as well, and so
      // does a saved "ChestOpened" of 2. An absent save entry reads as 0 and does not block.
      ok = fights != FightStep::FourthFight && heroes != EnumTutorialNewCharacters::SecondCharacterChose &&
           heroes != EnumTutorialNewCharacters::ThirdCharacterChose &&
           VARNSaveLoadManager::Instance().GetIntFromCore("ChestOpened", 0) != 2;
    }
    ok = ok && fights != FightStep::SeventhFight && fights != FightStep::Congratulations;
    if (tutorial)
      ok = ok && !tutorial->justWorldBoss && !tutorial->justUnlockedColosseum && !tutorial->justPathOfGods &&
           !tutorial->justTowerOfLegends && tutorial->currentTutorialSkinStep != Feature::Unlocked &&
           tutorial->currentTutorialClans != Feature::Unlocked &&
           tutorial->currentTutorialSpecialEvents != Feature::Unlocked;
    storyModeContinueActive = storyModeContinueEnabled = ok;
  }
  // Comes last because the styling reads storyModeContinueEnabled, which the branches above
  // settle.
  StyleStoryButtons();
}

void GameResultPopupController::StyleStoryButtons() {
  // One flag drives both buttons: Play again takes the same green or grey look as Continue. This
  // changes appearance only and does not hide either button.
  const bool on = storyModeContinueEnabled;
  const char* sprite = on ? "buttonSlicedBigGreen" : "buttonSlicedBigBW";
  const ::Engine::Color label = on ? UIConstants::colorUIButtonGreenLabel : UIConstants::colorUILabelDisabled;
  const ::Engine::Color outline =
      on ? UIConstants::colorUIButtonGreenLabelOutline : UIConstants::colorUILabelOutlineDisabled;
  for (const auto* background : {&spriteButtonContinueStoryModeBg, &spriteButtonPlayAgainBg})
    if (auto* s = background->Get()) s->SetSprite(sprite);
  for (const auto* caption : {&labelButtonContinueStoryMode, &labelButtonPlayAgain})
    if (auto* l = caption->Get()) {
      l->SetColor(label);
      l->SetOutlineColor(outline);
    }
}

void GameResultPopupController::LogSetup() const {
  std::string icons;
  // Names follow the list's order, so a resource comes first. A won story level could read
  // "Result: ArenaBattle won, 3 stars, icons gold skillPoints, continue enabled".
  for (const auto& icon : usedItemIcons) icons += (icons.empty() ? "" : " ") + IconName(*this, icon.Get());
  const GameManager* fight = GameManager::Instance();
  // Hidden takes precedence: the enabled flag counts only while Continue is active.
  const char* continueState =
      !storyModeContinueActive ? "hidden" : (storyModeContinueEnabled ? "enabled" : "disabled");
  ::Orvandel::Log::Info(std::string("Result: ") + GameResultLocationName(currentPopupLocation) +
                        (isWon ? " won, " : " lost, ") + std::to_string(fight ? fight->justAchivedStars : 0) +
                        " stars, icons " + (icons.empty() ? std::string("none") : icons) + ", continue " +
                        continueState);
}

// ---- Life ---------------------------------------------------------------------------------------

void GameResultPopupController::Start() {
  // The sound depends on isWon, so Setup must have run before Start; otherwise the sound would not
  // match the result.
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) {
    audio->PlayMusic(audio->MusicMenu);
    audio->PlayOneShoot(isWon ? SoundEffects::Popup_Win : SoundEffects::Popup_Defeat);
  }
}

void GameResultPopupController::OnEnable() { Bind(true); }
void GameResultPopupController::OnDisable() { Bind(false); }

void GameResultPopupController::OnDestroy() {
  // Does nothing if OnDisable has already unbound the buttons, since the list is then empty.
  Bind(false);
  // The back-key action is held by a manager outside this screen, so it is withdrawn here;
  // otherwise that manager would keep an action belonging to a destroyed screen.
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
}

void GameResultPopupController::Bind(bool on) {
  // Earlier handlers are always removed first, even when binding, so enabling the screen twice
  // does not make one click run its method twice.
  for (auto& [button, handler] : bound_)
    if (auto* b = button.Get()) b->OnClick.Remove(handler);
  bound_.clear();
  if (!on) return;
  using Self = GameResultPopupController;
  const std::pair<::Engine::Handle<::Engine::UIItem>*, void (Self::*)()> wiring[] = {
      {&buttonGoToMainMenu, &Self::InitiateHidePopup},      {&buttonGoToMainMenuDefeat, &Self::HidePopupByClick},
      {&buttonPlayAgain, &Self::RestartGame},               {&buttonPlayAgainPvP, &Self::PlayAgainPvP},
      {&buttonContinueStoryMode, &Self::ContinueStoryMode},
  };
  for (const auto& [button, method] : wiring) {
    ::Engine::UIItem* item = button->Get();
    // Buttons the layout does not provide are skipped, so the same table serves layouts with
    // different sets of buttons.
    if (!item) continue;
    Action handler = Action::Bind(this, method);
    item->OnClick.Add(handler);
    // The handler is kept together with its button because removal needs the very Action that was
    // added.
    bound_.emplace_back(*button, handler);
  }
}

}  // namespace Quenthal

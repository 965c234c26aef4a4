/*
 * Runs the screen shown before an arena fight: opponents, prizes, chest token bonus with its
 * refills, and paid skips of one or ten levels. Setup fills it from the shared level and
 * CurrentFight::ForcedEnemiesJSON, so both must be current before its later steps read them. The
 * fight button leads through GoToArena and GoToArenaStart to the exit tween, HidePopup and the
 * scene change. A skip pays, collects rewards, moves progress and ends in FinishSkip, whose reward
 * popup is handed RefreshAfterSkip to run Setup again. Back-key locks keep a second press out
 * while the screen leaves.
 */
#include "screens/fight_entry/SummaryEnemiesPopupController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/EnumTopHudState.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/UIBackgroundCleanerController.h"
#include "app/widgets/UIBackgroundCleanerElement.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/constants/UIConstants.h"
#include "balance/types/BonusType.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/EnumGameplayMode.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/GameUtils.h"
#include "balance/utils/TutorialProgress.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/Enemies.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ChestsTunables.h"
#include "config/tuning/ProgressionTunables.h"
#include "core/logging/Log.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/chests/ChestManager.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/fight_entry/CharacterBadgeController.h"
#include "screens/fight_entry/UIPartyFormationController.h"
#include "screens/hub/IntroSceneManager.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Step = EnumTutorialFightAndInventoryStep;
using Tw = ::Engine::Tweens;

// This id links the start of the looped label tween, the test for it and its kills. It carries no
// instance number, unlike the id of the cinematic icon's loop.
constexpr const char* kLoopScaleTokenBoost = "LoopScaleTokenBoost";
constexpr const char* kWalletSource = "Match_Win";
constexpr float kToastTime = 2.5f;
constexpr int32_t kFirstTierLevels = 60;

bool FightTutorialFinished() { return TutorialProgress::FightAndInventoryStep() == Step::Finished; }
// True from 60 passed levels on, since the test is "above 59". It decides about the skip buttons,
// the refill button and the handling of the top bar's currencies, so these change together.
bool FirstTierDone() { return StoryManager::LastPassedLevelMain_ForRewards() > kFirstTierLevels - 1; }

void Toast(const char* key) { SharedManager::ShowMessage(VARNPopupManager::Localized(key), kToastTime); }

// An empty handle is skipped, so a template may lack the object. The overload below takes a
// component and switches the whole object it sits on.
void SetShown(const ::Engine::Handle<::Engine::GameObject>& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}
template <class C>
void SetShown(const ::Engine::Handle<C>& component, bool shown) {
  if (auto* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

// Moves an object up or down while its x and z stay, so the columns and depth laid out in the
// template survive.
void SetLocalY(::Engine::GameObject* object, float y) {
  if (!object) return;
  ::Engine::Transform* t = object->GetTransform();
  ::Engine::Vector3 p = t->LocalPosition();
  t->SetLocalPosition({p.x, y, p.z});
}

// For finished text such as "+12" or a price. SetKey below is for localization keys such as
// "ID_PLAY_AGAIN"; mixing the two up would show a raw key or look up a number.
void SetText(const ::Engine::Handle<SummaryEnemiesPopupController::Label>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetTextDirectly(text);
}
void SetKey(const ::Engine::Handle<SummaryEnemiesPopupController::Label>& label, const std::string& key) {
  if (auto* l = label.Get()) l->SetText(key);
}
void Colour(const ::Engine::Handle<SummaryEnemiesPopupController::Label>& label, ::Engine::Color colour,
            ::Engine::Color outline) {
  if (auto* l = label.Get()) {
    l->SetColor(colour);
    l->SetOutlineColor(outline);
  }
}
void Place(const ::Engine::Handle<SummaryEnemiesPopupController::Label>& label, ::Engine::Vector3 at) {
  if (auto* l = label.Get()) l->GetTransform()->SetLocalPosition(at);
}

// The shortest decimal text of a multiplier ("2", "1.5").
std::string Shortest(float value) { return fmt::format("{}", value); }

// Takes the level exactly as given and adds no offset. SetArenaDetails passes the shared level,
// the skips pass currentArenaLevel. Without the reward table the result is 0, which hides the
// prize and credits nothing.
int32_t LevelGold(int32_t level) {
  const auto* rewards = GMCalculator::LevelRewards::Instance();
  return rewards ? rewards->GetGold(level, EnumGameplayMode::ArenaBattle, false, false, false, false) : 0;
}
int32_t LevelDiamonds(int32_t level) {
  const auto* rewards = GMCalculator::LevelRewards::Instance();
  return rewards ? rewards->GetDiamonds(level, EnumGameplayMode::ArenaBattle, false) : 0;
}
int32_t LevelSkillPoints(int32_t level) {
  const auto* rewards = GMCalculator::LevelRewards::Instance();
  return rewards ? rewards->GetSkillPoints(level, EnumGameplayMode::ArenaBattle, false) : 0;
}

// Sums into a shown-in-order amounts list (CurrencyAmounts, ResourceAmounts).
template <class Amounts>
void AddTo(Amounts& map, typename Amounts::value_type::first_type type, int64_t amount) {
  // One entry per type, in the order of first addition: gold 100 and then gold 120 leave a single
  // entry of 220. The search is linear, which suits these short lists. An amount of 0 still
  // creates an entry; FinishSkip passes over it when crediting.
  for (auto& [t, a] : map)
    if (t == type) {
      a += amount;
      return;
    }
  map.emplace_back(type, amount);
}

// The step in "then" is handed to the menu, or runs at once when there is no menu, so a caller
// waiting on it, such as the skip-token shop, still goes on.
void ToggleTopHud(EnumTopHudState state, ::Engine::Delegate<void()> then = {}) {
  if (MenuManager* menu = MenuManager::Instance())
    menu->ToggleTopHUD(state, std::move(then));
  else
    then.InvokeIfSet();
}

// The VIP multiplier of dropped crafting resources; 0 without one.
float ResourceBonus() {
  const VipManager* vip = VipManager::Current();
  if (!vip) return 0;
  const auto found = vip->bonuses.find(BonusType::ItemResourceMultiplier);
  return found != vip->bonuses.end() ? found->second : 0;
}

}  // namespace

// ---- Layout --------------------------------------------------------------------------------

SummaryEnemiesPopupController::EnemiesLayout SummaryEnemiesPopupController::LayoutForEnemies(int32_t count) {
  // Up to four opponents stand in the upper row at y 20, the fifth to eighth in the lower row at y
  // -90. Six give x -120, -40, 40 and 120 above and -40 and 40 below. One row alone is lowered by
  // 50 through the container, and up to three opponents are drawn larger.
  EnemiesLayout layout;
  layout.container = {0, count >= 5 ? 0.0f : -50.0f, 0};
  layout.scale = count <= 3 ? 1.1f : 0.9f;
  static const std::vector<std::vector<float>> upper{{0}, {-50, 50}, {-100, 0, 100}, {-120, -40, 40, 120}};
  static const std::vector<std::vector<float>> lower{{0}, {-40, 40}, {-80, 0, 80}, {-120, -40, 40, 120}};
  // Any other count returns without slots, which also keeps the row lookups below within their
  // tables. The container and scale are still filled, and SetEnemiesPositions then moves no badge.
  if (count < 1 || count > 8) return layout;
  for (float x : upper[static_cast<size_t>(std::min(count, 4) - 1)]) layout.slots.push_back({x, 20, 0});
  if (count > 4)
    for (float x : lower[static_cast<size_t>(count - 5)]) layout.slots.push_back({x, -90, 0});
  return layout;
}

std::array<int32_t, 2> SummaryEnemiesPopupController::ParseSkipCost(const std::string& text) {
  const std::optional<std::vector<int32_t>> prices = VARNUtils::CommaStringToIntList(text);
  // "3,25" gives 3 and 25, and a third number would be ignored. A missing list or a single number
  // falls back to the built-in pair, so the callers can index both prices without a test.
  if (!prices || prices->size() < 2) {
    ::Orvandel::Log::Error("SummaryEnemiesPopupController: the skip prices \"" + text +
                           "\" are not two whole numbers; the built-in 1 and 10 stand.");
    return DefaultSkipCost;
  }
  return {(*prices)[0], (*prices)[1]};
}

// ---- Set-up --------------------------------------------------------------------------------

void SummaryEnemiesPopupController::Setup(PopupLocation popupLocation, int32_t arenaLevel, bool reload) {
  // Cleared at each set-up because InitiateHidePopup reads it to decide whether the level raised
  // below has to be lowered again.
  goToArenaExecuted = false;
  currentPopupLocation = popupLocation;
  currentArenaLevel = arenaLevel;
  SharedManager* state = SharedManager::Instance();

  // Works on the top bar's currencies once the first tier is done. HidePopup tests the same
  // condition, so a change to one must be made to the other.
  if (FirstTierDone())
    if (UIBackgroundCleanerController* cleaner = UIBackgroundCleanerController::instance()) {
      cleaner->CleanupElements();
      for (const auto& handle : cleaner->backgroundCleanerElements) {
        UIBackgroundCleanerElement* element = handle.Get();
        if (!element || element->elementId != UIBackgroundCleanerController::ElementId::TopHudCurrencies) continue;
        element->Show();
        ::Engine::Transform* t = element->GetTransform();
        originalCurrenciesPos = t->LocalPosition();
        t->SetLocalPosition({originalCurrenciesPos.x, originalCurrenciesPos.y, 0});
      }
    }

  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &SummaryEnemiesPopupController::SetupBack);

  if (popupLocation == PopupLocation::GameResult) {
    if (FightTutorialFinished()) {
      if (state) {
        state->SetarenaEntry(true);
        // After a won fight the screen shows the next level, so the shared level goes up by one
        // here and InitiateHidePopup takes it back if the player leaves without fighting. A reload
        // after a skip must not raise it again: the skip has already moved the level where it had
        // to. The opponents are loaded after the raise, for the new level.
        if (!reload) state->SetCurrentArenaLevel(state->CurrentArenaLevel() + 1);
        state->LoadEnemiesToStoryLevel();
      }
    } else {
      // During the fight tutorial the list holds just the tutorial's opponent. If its text is
      // missing or does not parse to an object, the list stays an empty array and PrepareEnemies
      // hides all slots.
      CurrentFight::ForcedEnemiesJSON = ::Engine::JsonValue::MakeArray();
      const TutorialManager* tutorial = TutorialManager::Instance();
      const ::Engine::JsonReadResult opponent =
          ::Engine::JsonReader::Parse(tutorial ? tutorial->GetOpponent(0, false) : std::string());
      if (opponent.ok && opponent.value.IsObject()) CurrentFight::ForcedEnemiesJSON.Append(opponent.value);
    }
  }

  // From here on the steps read the opponents list and the shared level, so they must follow the
  // block above. Run earlier, they would draw the level just finished.
  PrepareEnemies();
  SetArenaDetails();
  SetStoryCinematic();
  if (auto* party = partyController.Get())
    party->Setup(EnumPartySelectionMode::Default, GameType::ArenaBattle, EnumClass::Count);

  // With ads limited the video offer is hidden and the diamond offer moves up to 60 to fill the
  // panel. Otherwise the video offer sits at 78 and the diamond offer below it at 15.
  const bool adLimited = SharedManager::IsAdLimited();
  SetShown(containerRefillVideoAd, !adLimited);
  SetShown(containerRefillDiamonds, true);
  SetLocalY(containerRefillDiamonds.Get(), adLimited ? 60.0f : 15.0f);
  if (!adLimited) SetLocalY(containerRefillVideoAd.Get(), 78);

  // The second number is the whole day's allowance, worked out from the fights done and those
  // left: 12 done and 38 left show 12 and 50.
  if (auto* label = dailyStoryLimitLabel.Get()) {
    const int32_t fights = SharedManager::storyModeDailyFights();
    const std::vector<std::string> parameters{std::to_string(fights),
                                              std::to_string(fights + SharedManager::remainingArenaDailyLimit())};
    label->SetParameters(&parameters);
  }
  // Must come after SetArenaDetails. That step switches the refill button on through
  // SetChestTokensData, and this one switches it off again before the first tier is done.
  PrepareSkipButtons();

  const size_t opponents = CurrentFight::ForcedEnemiesJSON.IsArray() ? CurrentFight::ForcedEnemiesJSON.Size() : 0;
  ::Orvandel::Log::Info(fmt::format("Summary: level {}, {} opponents, gold {}, diamonds {}, skill points {}",
                                    currentArenaLevel, opponents, rewardGold, rewardDiamonds, rewardSkillPoints));
}

void SummaryEnemiesPopupController::PrepareEnemies() {
  // The record at index i goes to slot i. With three records slots 0 to 2 are shown and filled and
  // the others hidden, which also clears badges left from a longer list. Records beyond the last
  // slot are not drawn, and anything but an array counts as no opponents.
  const ::Engine::JsonValue& records = CurrentFight::ForcedEnemiesJSON;
  const size_t n = records.IsArray() ? records.Size() : 0;
  for (size_t i = 0; i < allEnemies.size(); ++i) {
    ::Engine::GameObject* slot = allEnemies[i].Get();
    if (!slot) continue;
    slot->SetActive(i < n);
    if (i >= n) continue;
    if (auto* badge = slot->GetComponent<CharacterBadgeController>())
      badge->Setup(static_cast<int32_t>(i), records[i]);
  }
  SetEnemiesPositions();
}

void SummaryEnemiesPopupController::SetEnemiesPositions() {
  const ::Engine::JsonValue& records = CurrentFight::ForcedEnemiesJSON;
  const int32_t n = records.IsArray() ? static_cast<int32_t>(records.Size()) : 0;
  const EnemiesLayout layout = LayoutForEnemies(n);
  if (::Engine::Transform* container = containerEnemies.Get()) {
    // The container keeps its own depth; the layout decides x and y alone.
    const float z = container->LocalPosition().z;
    container->SetLocalPosition({layout.container.x, layout.container.y, z});
  }
  for (size_t i = 0; i < layout.slots.size() && i < allEnemies.size(); ++i) {
    ::Engine::GameObject* slot = allEnemies[i].Get();
    if (!slot) continue;
    slot->GetTransform()->SetLocalPosition(layout.slots[i]);
    slot->GetTransform()->SetLocalScale({layout.scale, layout.scale, 1});
  }
}

void SummaryEnemiesPopupController::SetArenaDetails() {
  SharedManager* state = SharedManager::Instance();
  // The shared level counts from 1 and currentArenaLevel from 0, hence the added 1 when there is
  // no shared state. With level 25 on show, currentArenaLevel is 24.
  const int32_t level = state ? state->CurrentArenaLevel() : currentArenaLevel + 1;
  if (FightTutorialFinished()) {
    rewardGold = LevelGold(level);
    rewardDiamonds = LevelDiamonds(level);
    rewardSkillPoints = LevelSkillPoints(level);
    if (GMCalculator::Enemies* enemies = GMCalculator::Enemies::Instance())
      if (auto* title = labelArenaName.Get()) title->SetTextDirectly(enemies->GetArenaName(level));
    ItemIconManager* pool = ItemIconManager::Instance();
    // Held and shown are references to this screen's members, so the loop below writes straight
    // into them and one body serves the three currencies.
    struct Reward {
      int32_t amount;
      EnumCurrencyType type;
      ::Engine::Handle<ItemIconCurrency>& held;
      bool& shown;
      ItemIconCurrency* pooled;
    };
    Reward rewards[] = {
        {rewardGold, EnumCurrencyType::Gold, itemIconGold, isRewardGold, pool ? pool->goldIcon.Get() : nullptr},
        {rewardDiamonds, EnumCurrencyType::Diamonds, itemIconDiamonds, isRewardDiamonds,
         pool ? pool->diamondIcon.Get() : nullptr},
        {rewardSkillPoints, EnumCurrencyType::SkillPoints, itemIconSkillPoints, isRewardSkillPoint,
         pool ? pool->skillPointsIcon.Get() : nullptr},
    };
    for (Reward& reward : rewards) {
      // This can be a second run after a skip, with an icon still on screen from the previous
      // level. A prize that is now 0 hides its icon, hands it back to the pool and drops the
      // handle, so SetPrizesPositions leaves no gap for it.
      if (reward.amount < 1) {
        if (ItemIconCurrency* icon = reward.held.Get()) {
          icon->GetGameObject()->SetActive(false);
          if (pool) icon->GetTransform()->SetParent(pool->GetTransform(), false);
        }
        reward.held.Reset();
        reward.shown = false;
        continue;
      }
      ItemIconCurrency* icon = reward.pooled;
      // A prize counts as shown only if the pool has an icon for it. The icon is borrowed, not
      // created: it is moved under this screen until ReturnItemIconsToManager gives it back.
      reward.shown = icon != nullptr;
      if (!icon) continue;
      icon->GetTransform()->SetParent(containerItemIcons.Get(), false);
      icon->Setup(reward.type, reward.amount, 0.5f, false, false);
      icon->GetGameObject()->SetActive(true);
      icon->TweenAlphaOuterGlow();
      reward.held = icon;
    }
  } else {
    // Tutorial fights show no prizes. The title gets the number of the step plus one, so the step
    // with value 0 reads as level 1; steps after SeventhFight leave the title as it was.
    rewardGold = rewardDiamonds = rewardSkillPoints = 0;
    const Step step = TutorialProgress::FightAndInventoryStep();
    if (step <= Step::SeventhFight)
      if (auto* title = labelArenaName.Get())
        title->SetText("ID_TUTORIAL_LEVEL", std::to_string(static_cast<int32_t>(step) + 1));
  }
  // The positions need the shown flags and handles set above, so this follows the reward loop.
  SetPrizesPositions();
  SetResourceChance();
  SetChestTokensData();
}

void SummaryEnemiesPopupController::SetPrizesPositions() {
  std::vector<ItemIconCurrency*> shown;
  if (isRewardGold && itemIconGold) shown.push_back(itemIconGold.Get());
  if (isRewardDiamonds && itemIconDiamonds) shown.push_back(itemIconDiamonds.Get());
  if (isRewardSkillPoint && itemIconSkillPoints) shown.push_back(itemIconSkillPoints.Get());
  const float step = 80.0f;
  // Centres the row on 0 with 80 between icons: one icon at 0, two at -40 and 40, three at -80, 0
  // and 80. The inner choice keeps an empty list from taking 1 from an unsigned 0, which would
  // wrap to a huge number.
  const float first = -step * static_cast<float>(shown.size() - (shown.empty() ? 0 : 1)) / 2;
  for (size_t i = 0; i < shown.size(); ++i)
    shown[i]->GetTransform()->SetLocalPosition({first + step * static_cast<float>(i), 0, 0});
}

void SummaryEnemiesPopupController::SetResourceChance() {
  if (!FightTutorialFinished()) {
    SetShown(containerResourceChance, false);
    return;
  }
  SetShown(containerResourceChance, true);
  const SharedManager* state = SharedManager::Instance();
  const int32_t level = state ? state->CurrentArenaLevel() : currentArenaLevel + 1;
  // Ten levels share a map: levels 1 to 10 give 0, levels 11 to 20 give 1. The remainder starts
  // the maps over after the last one counted. Taking 1 from the level first keeps level 10 with
  // its own map instead of the next.
  const int32_t map = ((level - 1) / 10) % (ArenaMapPopupController::arenaMapsCount - 1);
  ItemResourceType type = ItemResourceType::None;
  // Resource types come in pairs per map, the even value for ordinary levels and the odd one for a
  // boss level: map 2 gives 4, or 5 with a boss. This relies on the order of the ItemResourceType
  // values. Maps past 5 have no pair, so the type stays None and the picture is hidden.
  if (map >= 0 && map <= 5)
    type = static_cast<ItemResourceType>(2 * map + (state && state->CheckBossArena() ? 1 : 0));
  // The icon atlas names the resource pictures as the resource icons do.
  if (auto* sprite = spriteResource.Get()) {
    sprite->GetGameObject()->SetActive(type != ItemResourceType::None);
    if (type != ItemResourceType::None) sprite->SetSprite(ItemIconResource::ResourceSpriteName(type));
  }
}

void SummaryEnemiesPopupController::SetChestTokensData() {
  ChestManager* chests = ChestManager::Instance();
  if (!chests) return;
  // Cleared first because the bonus call below receives the flag and the branch after it reads the
  // outcome. GoToArena later uses the same flag to decide about the mentor's reminder.
  isMaxOnLevel = false;
  const int32_t bonus = chests->TokensFromCurrentArenaLevelBonus(isMaxOnLevel, false, false);
  const int32_t base = chests->TokensFromCurrentArenaLevelBase(false);
  SetText(labelChestTokensReward, "+" + std::to_string(base));
  const std::string bonusText = "+" + std::to_string(bonus) + " " + VARNPopupManager::Localized("ID_BONUS");
  if (isMaxOnLevel) {
    // At full bonus the two remaining labels take the positions meant for a pair. The third label
    // is hidden, so its endless scaling is stopped too; the other branch starts it again when
    // there is room for a refill.
    Place(labelChestTokensBonus, tokensRewardPositionBonus);
    Place(labelChestTokensReward, tokensRewardPositionBase);
    SetShown(labelChestTokensBonusCurrent, false);
    Tw::Kill(kLoopScaleTokenBoost);
    // A full pool needs no refill: the panel closes, even mid-opening.
    if (refillIsActive)
      if (auto* tweens = tweensController.Get()) tweens->HideRefillInfo(true);
    refillIsActive = false;
    SetText(labelChestTokensBonus, bonusText);
  } else {
    const int32_t max = chests->GetMaxBonus(false);
    Place(labelChestTokensBonus, tokensRewardPositionWithRefillBonus);
    Place(labelChestTokensReward, tokensRewardPositionWithRefill);
    SetShown(labelChestTokensBonusCurrent, true);
    refillIsActive = true;
    if (auto* current = labelChestTokensBonusCurrent.Get()) {
      // This method runs again after every refill event and every reload. The test lets a running
      // loop go on; without it each run would lay another endless tween over the same label.
      if (!Tw::IsTweening(kLoopScaleTokenBoost))
        Tw::Scale(current->GetTransform(), ::Engine::Vector3{1.02f, 1.02f, 1.02f}, 0.7f)
            .SetEase(::Engine::Ease::InOutQuad)
            .SetLoops(-1, ::Engine::LoopType::Yoyo)
            .SetUpdate(true)
            .SetId(kLoopScaleTokenBoost);
    }
    SetText(labelChestTokensBonus, bonusText);
    // Shows what a refill can still add: a maximum of 50 with a bonus of 20 gives "+30". The lower
    // bound of 0 prevents a text such as "+-5" when the bonus is above the maximum.
    if (auto* current = labelChestTokensBonusCurrent.Get())
      current->SetText("ID_BONUS_WITH_REFILL", "+" + std::to_string(std::max(0, max - bonus)));
  }
  // Switched on whatever the progress is. During Setup, PrepareSkipButtons follows and decides
  // whether it stays.
  if (auto* refill = buttonRefill.Get()) refill->GetGameObject()->SetActive(true);
  SetLocalY(containerChestTokens.Get(), -77.5f);

  const int32_t price = chests->GetCostRefillInDiamonds();
  const SharedManager* wallet = SharedManager::Instance();
  // The diamond offer needs both a refill left in its limit and enough diamonds; a balance equal
  // to the price is enough. Without a wallet it is drawn as unusable.
  SetOfferLook(false, chests->currentRefillByDiamondsLimit() >= 1 && wallet && wallet->Diamonds() >= price);
  CheckVideoAds();

  const ChestTokensData& data = chests->chestTokensData;
  SetText(labelAdditionalTokensVideoAd, "+" + std::to_string(data.tokensBoostRefilledByAds));
  SetText(labelBoostMultiplierVideoAd, "x" + Shortest(data.tokensBoostMultiplier));
  SetText(labelAdditionalTokensDiamonds, "+" + std::to_string(data.tokensBoostRefilledByDiamonds));
  SetText(labelBoostMultiplierDiamonds, "x" + Shortest(data.tokensBoostMultiplier));
  SetText(labelButtonRefillDiamonds, std::to_string(price));

  const int32_t adsLeft = chests->currentAdsLimit();
  SetText(labelAvailableAdRefills, std::to_string(adsLeft) + "/" + std::to_string(data.adsLimitDaily));
  // The setting can hide the counter while refills remain, but at 0 it is shown regardless, so the
  // player sees why the offer is grey. The diamond counter below follows the same rule.
  SetShown(labelAvailableAdRefills,
           adsLeft == 0 || !PMBindings::Tuning::Read(PMBindings::Tuning::Chests::CHEST_DISABLE_ADS_LIMIT_LABEL));
  const int32_t diamondsLeft = chests->currentRefillByDiamondsLimit();
  SetText(labelAvailableDiamondRefills,
          std::to_string(diamondsLeft) + "/" + std::to_string(data.refillByDiamondsLimit));
  SetShown(labelAvailableDiamondRefills,
           diamondsLeft == 0 ||
               !PMBindings::Tuning::Read(PMBindings::Tuning::Chests::CHEST_DISABLE_DIAMONDS_LIMIT_LABEL));
  // The icons are placed beside their texts, so this comes last, after the label texts and the
  // look of both offers are set.
  if (auto* place = buttonRefillVideoAdPosToTm.Get()) place->SetSpritePosition(false, false);
  if (auto* place = buttonRefillDiamondsPosToTm.Get()) place->SetSpritePosition(false, false);
}

void SummaryEnemiesPopupController::SetOfferLook(bool video, bool usable) {
  (video ? videoRefillUsable : diamondRefillUsable) = usable;
  ::Engine::Sprite* background = (video ? spriteButtonRefillBgVideoAd : spriteButtonRefillBgDiamonds).Get();
  ::Engine::Sprite* icon = (video ? spriteButtonRefillIconVideoAd : spriteButtonRefillIconDiamonds).Get();
  // Flag, background, icon and label colours change together here for either offer, so the stored
  // flag and the look on screen agree. A template without one of the sprites still gets the rest.
  const ::Engine::Handle<Label>& label = video ? labelButtonRefillVideoAd : labelButtonRefillDiamonds;
  if (background) background->SetSprite(usable ? "buttonSlicedBigYellow" : "buttonSlicedBigBW");
  if (icon)
    if (auto* grey = icon->GetGameObject()->GetComponent<SpriteGrayscale>()) grey->SetGrayscaleAmount(usable ? 0 : 1);
  if (usable)
    Colour(label, UIConstants::colorUIButtonYellowLabel, UIConstants::colorUIButtonYellowLabelOutline);
  else
    Colour(label, UIConstants::colorUILabelDisabled, UIConstants::colorUILabelOutlineDisabled);
}

void SummaryEnemiesPopupController::CheckVideoAds() {
  const ChestManager* chests = ChestManager::Instance();
  const int32_t left = chests ? chests->currentAdsLimit() : 0;
  // Two things must hold: ads left in the daily limit and a video ready to play. When only the
  // video is missing, the offer turns grey and is looked at again shortly.
  if (left > 0 && SharedManager::IsVideoAvailable(VIDEO_VARIANTS::MENU)) {
    SetOfferLook(true, true);
    return;
  }
  SetOfferLook(true, false);
  // One re-check at a time; it goes with this screen.
  if (left < 1 || videoRecheckRunning_) return;
  videoRecheckRunning_ = true;
  ::Engine::Handle<SummaryEnemiesPopupController> self(this);
  // The handle is looked up again when the wait ends, as the screen may be gone by then. The flag
  // is cleared before the check so that the check can start the next wait; the other way round,
  // polling would end after one round.
  VARNUtils::WaitForSecondsGlobalReal(this, 1, [self] {
    if (auto* screen = self.Get()) {
      screen->videoRecheckRunning_ = false;
      screen->CheckVideoAds();
    }
  });
}

void SummaryEnemiesPopupController::SetStoryCinematic() {
  const SharedManager* state = SharedManager::Instance();
  // Cutscenes belong to boss levels. On others the button is hidden and currentCutscene keeps its
  // earlier value, which nothing on the screen can then play.
  if (!state || !state->CheckBossArena()) {
    SetShown(buttonStoryCinematic, false);
    cinematicAvailable = false;
    return;
  }
  currentCutscene = state->GetCurrentCutsceneID();
  const int32_t level = state->CurrentArenaLevel();
  // Either of two facts opens the cutscene: a stored flag for it, "CS_3" for cutscene 3, or story
  // progress that has already reached this level with the fight tutorial finished. Otherwise the
  // button is shown grey, locked and disabled.
  cinematicAvailable =
      VARNSaveLoadManager::Instance().GetBoolFromCore("CS_" + std::to_string(currentCutscene), false) ||
      (StoryManager::LastPassedLevelMain() >= level && FightTutorialFinished());
  SetShown(buttonStoryCinematic, true);
  if (auto* grey = spriteStoryCinematicGrayscale.Get()) {
    grey->SetGrayscaleAmount(cinematicAvailable ? 0 : 1);
    grey->SetEnabled(!cinematicAvailable);
  }
  if (auto* button = buttonStoryCinematic.Get()) button->SetEnabled(cinematicAvailable);
  SetShown(spriteStoryCinematicLock, !cinematicAvailable);
  if (cinematicAvailable) BumpCinematicIcon();
}

void SummaryEnemiesPopupController::BumpCinematicIcon() {
  ::Engine::Transform* icon = spriteStoryCinematicIcon.Get();
  if (!icon) return;
  // The instance number keeps two screens from stopping each other's loop, and OnDestroy builds
  // the same text to end it. Killing first means a reload replaces the running loop instead of
  // adding a second one.
  const std::string id = "BumpCinematicIcon" + std::to_string(GetInstanceID());
  Tw::Kill(id);
  // Up and a little smaller, then back, again and again, while the cutscene waits.
  constexpr auto ease = ::Engine::Ease::OutCubic;
  ::Engine::Sequence bump = Tw::NewSequence();
  // One round lasts 2 s: 0.8 s up to y 6 at 0.9 size, then 1.2 s back to y 0 at full size. As a
  // round ends where the next begins, restarting shows no jump.
  bump.Insert(0, Tw::LocalMoveY(icon, 6, 0.8f).SetEase(ease));
  bump.Insert(0, Tw::Scale(icon, ::Engine::Vector3{0.9f, 0.9f, 1}, 0.8f).SetEase(ease));
  bump.Insert(0.8f, Tw::LocalMoveY(icon, 0, 1.2f).SetEase(ease));
  bump.Insert(0.8f, Tw::Scale(icon, ::Engine::Vector3{1, 1, 1}, 1.2f).SetEase(ease));
  bump.SetLoops(-1, ::Engine::LoopType::Restart).SetUpdate(true).SetId(id).SetTarget(this);
}

void SummaryEnemiesPopupController::PrepareSkipButtons() {
  const bool shown = FirstTierDone();
  SetShown(buttonSkip1, shown);
  SetShown(buttonSkip2, shown);
  if (!shown) {
    // The refill information comes with the skips, after the first tier.
    SetShown(buttonRefill, false);
    // Cleared along with the hidden buttons so that no earlier result lingers. The prices are left
    // as they were.
    skip1Usable = skip2Usable = false;
    return;
  }
  // Read again at each set-up. Skip1 and Skip2 charge from skipCost, so the price on the button
  // and the one paid are the same.
  skipCost = ParseSkipCost(PMBindings::Tuning::Read(PMBindings::Tuning::Progression::SKIP_COST));
  SetText(buttonSkip1Label, std::to_string(skipCost[0]));
  SetText(buttonSkip2Label, std::to_string(skipCost[1]));

  // L is the level on screen, P the last one passed and R the last one passed as counted for
  // rewards. With L equal to P the skip moves the story forward; otherwise it replays a level, and
  // titles, colours and sprite follow that difference.
  const int32_t L = currentArenaLevel;
  const int32_t P = StoryManager::LastPassedLevelMain();
  const int32_t R = StoryManager::LastPassedLevelMain_ForRewards();
  const bool frontier = L == P;
  SetKey(buttonSkip1LabelTitle, frontier ? "ID_SKIP_BUTTON_1" : "ID_PLAY_AGAIN");
  SetKey(buttonSkip2LabelTitle, frontier ? "ID_SKIP_BUTTON_2" : "ID_PLAY_AGAIN_X10");
  const ::Engine::Color colour = frontier ? UIConstants::colorUIButtonBlueLabel : UIConstants::colorUIButtonYellowLabel;
  const ::Engine::Color outline =
      frontier ? UIConstants::colorUIButtonBlueLabelOutline : UIConstants::colorUIButtonYellowLabelOutline;
  for (const auto* label : {&buttonSkip1Label, &buttonSkip2Label, &buttonSkip1LabelTitle, &buttonSkip2LabelTitle})
    Colour(*label, colour, outline);

  const SharedManager* wallet = SharedManager::Instance();
  const float tokens = wallet ? wallet->SkipTokens() : 0;
  // The single skip needs L below R, enough tokens and a fight left today. With R at 80, L 79 can
  // be skipped and L 80 cannot.
  skip1Usable = L < R && tokens >= static_cast<float>(skipCost[0]) && !SharedManager::arenaDailyLimitReached();
  // Ten fights must be left. On the newest level all ten steps have to stay below R: from L 70 the
  // last is 79, so R must be at least 80. A replay stays on one level, so L below P and R is
  // enough.
  skip2Usable = SharedManager::remainingArenaDailyLimit() > 9 && tokens >= static_cast<float>(skipCost[1]) &&
                ((frontier && L + 9 < R) || (L < P && L < R));
  const char* usableSprite = frontier ? "buttonSlicedBigBlue" : "buttonSlicedBigYellow";
  // These flags shape the look. Skip1 and Skip2 test tokens, limits and levels again on a press
  // and answer with a toast or the shop.
  SetShown(buttonSkip1Mask, !skip1Usable);
  SetShown(buttonSkip2Mask, !skip2Usable);
  if (auto* sprite = buttonSkip1Sprite.Get()) sprite->SetSprite(skip1Usable ? usableSprite : "buttonSlicedBigBW");
  if (auto* sprite = buttonSkip2Sprite.Get()) sprite->SetSprite(skip2Usable ? usableSprite : "buttonSlicedBigBW");
}

// ---- Buttons -------------------------------------------------------------------------------

void SummaryEnemiesPopupController::OnEnable() { Bind(true); }
void SummaryEnemiesPopupController::OnDisable() { Bind(false); }

// The tweens loop without end, so they are killed by id before their targets go. The back action
// is taken off here as well, in case the screen is destroyed without a regular hide.
void SummaryEnemiesPopupController::OnDestroy() {
  Bind(false);
  Tw::Kill(kLoopScaleTokenBoost);
  Tw::Kill("BumpCinematicIcon" + std::to_string(GetInstanceID()));
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
}

void SummaryEnemiesPopupController::Bind(bool on) {
  if (!on) {
    // Each handler is removed from the very item it was added to, kept as a pair in bound_, so a
    // button field that was changed meanwhile leaves no handler behind.
    for (auto& [button, handler] : bound_)
      if (auto* b = button.Get()) b->OnClick.Remove(handler);
    bound_.clear();
    // Empty until the first binding, when Bind(true) calls this branch before anything was added.
    if (chestTokensChanged_) {
      ChestManager::OnRefillByTime.Remove(chestTokensChanged_);
      ChestManager::OnRefillByAds.Remove(chestTokensChanged_);
      ChestManager::OnRefillByDiamonds.Remove(chestTokensChanged_);
    }
    return;
  }
  // Unbinding first makes a repeated enable harmless: without it a press would run its handler
  // twice, and a skip could be paid twice.
  Bind(false);
  using Self = SummaryEnemiesPopupController;
  const std::pair<::Engine::Handle<::Engine::UIItem>*, void (Self::*)()> wiring[] = {
      {&buttonClose, &Self::InitiateHidePopup},       {&buttonFight, &Self::GoToArena},
      {&buttonBossSpeech, &Self::ReplayBossSpeech},   {&buttonStoryCinematic, &Self::PlayCinematic},
      {&buttonRefillVideoAd, &Self::RefillVideoAd},   {&buttonRefillDiamonds, &Self::RefillDiamonds},
      {&buttonSkip1, &Self::Skip1},                   {&buttonSkip2, &Self::Skip2},
  };
  for (const auto& [button, method] : wiring) {
    ::Engine::UIItem* item = button->Get();
    if (!item) continue;
    Action handler = Action::Bind(this, method);
    item->OnClick.Add(handler);
    bound_.emplace_back(*button, handler);
  }
  // Time, ad and diamond refills share one handler, so the whole token block is redrawn whichever
  // of them happened.
  chestTokensChanged_ = Action::Bind(this, &Self::SetChestTokensData);
  ChestManager::OnRefillByTime.Add(chestTokensChanged_);
  ChestManager::OnRefillByAds.Add(chestTokensChanged_);
  ChestManager::OnRefillByDiamonds.Add(chestTokensChanged_);
}

void SummaryEnemiesPopupController::SetupBack() {
  ::Engine::Handle<SummaryEnemiesPopupController> self(this);
  backAction_ = Action([self] {
    if (auto* screen = self.Get()) screen->InitiateHidePopup();
  });
  // The popup takes it off the stack when it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

void SummaryEnemiesPopupController::InitiateHidePopup() {
  if (VARNBackButtonManager::IsLockedNow()) return;
  // Undoes the raise made by Setup for a game result: shown level 26 goes back to 25 when the
  // player closes. Once a fight has started the level must stay, which goToArenaExecuted records.
  // The tutorial branch of Setup raises nothing, so nothing is taken back there.
  if (currentPopupLocation == PopupLocation::GameResult && FightTutorialFinished() && !goToArenaExecuted)
    if (SharedManager* state = SharedManager::Instance()) state->SetCurrentArenaLevel(state->CurrentArenaLevel() - 1);
  // Held from here until HidePopup releases it. A second press during the exit meets the lock test
  // above and returns, so the level is not lowered twice.
  closeLock_ = VARNBackButtonManager::Hold("popup SummaryEnemies: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot("ShowPopup");
  // The exit's end runs HidePopup.
  if (auto* tweens = tweensController.Get())
    tweens->TweenPopup(ScreenTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

void SummaryEnemiesPopupController::ReturnItemIconsToManager() {
  ItemIconManager* pool = ItemIconManager::Instance();
  for (auto* held : {&itemIconGold, &itemIconDiamonds, &itemIconSkillPoints}) {
    if (ItemIconCurrency* icon = held->Get()) {
      // The icons belong to the pool and are only lent to this screen. They go back under the
      // pool's transform, hidden, and the handles and flags are cleared so a second call does
      // nothing.
      if (pool) icon->GetTransform()->SetParent(pool->GetTransform(), false);
      icon->GetGameObject()->SetActive(false);
    }
    held->Reset();
  }
  isRewardGold = isRewardDiamonds = isRewardSkillPoint = false;
}

void SummaryEnemiesPopupController::HidePopup() {
  Tw::Kill(kLoopScaleTokenBoost);
  // Comes before the popup's own hide, because icons still attached to this screen would share its
  // fate if it is destroyed.
  ReturnItemIconsToManager();
  ItemIconManager* pool = ItemIconManager::Instance();
  if (currentPopupLocation == PopupLocation::SagaMap && pool) pool->DisableAllIcons(nullptr, true);
  if (FirstTierDone()) {
    if (UIBackgroundCleanerController* cleaner = UIBackgroundCleanerController::instance()) {
      cleaner->CleanupElements();
      for (const auto& handle : cleaner->backgroundCleanerElements)
        if (UIBackgroundCleanerElement* element = handle.Get();
            element && element->elementId == UIBackgroundCleanerController::ElementId::TopHudCurrencies)
          element->GetTransform()->SetLocalPosition(originalCurrenciesPos);
      cleaner->Disable();
    }
    if (TopHUDController* hud = TopHUDController::Instance()) {
      hud->EnableDiamondsButton();
      hud->EnableGoldButton();
    }
    if (currentPopupLocation == PopupLocation::SagaMap)
      if (TopHUDTweens* tweens = TopHUDController::InstanceTweens()) {
        tweens->CurrenciesPosChangeInstant(false);
        tweens->InHudFullInstantly();
      }
  }
  if (auto* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, 0.35f, false);
  // The level taken by the close or the fight, given back once.
  closeLock_.Release();
}

void SummaryEnemiesPopupController::GoToArena() {
  if (VARNBackButtonManager::IsLockedNow()) return;
  // The refusals run from the daily limit to the connection, and each returns before anything
  // changes. After a game result the connection is needed even in the tutorial; from elsewhere it
  // is needed once the tutorial is finished.
  if (SharedManager::arenaDailyLimitReached()) return Toast("ID_DAILY_FIGHTS_LIMIT_REACHED");
  if (currentPopupLocation == PopupLocation::GameResult) {
    if (!SharedManager::IsConnectedToInternet()) return SharedManager::ShowNoInternetPopup();
    if (ChestManager* chests = ChestManager::Instance()) chests->ClearJustAddedVariables();
  }
  if (FightTutorialFinished() && !SharedManager::IsConnectedToInternet()) return SharedManager::ShowNoInternetPopup();
  MentorController* mentor = MentorController::Instance();
  // If more than one level is passed and the token bonus is below its maximum, the mentor reminds
  // the player first and is handed GoToArenaStart as the next step. The flag is set before the
  // bubble opens, so a later press goes straight to the fight.
  if (StoryManager::LastPassedLevelMain() > 1 && !isMaxOnLevel && mentor &&
      mentor->currentMentorState == EnumMentorState::Hidden && !isMaxOnLevelMentorReminderShown) {
    isMaxOnLevelMentorReminderShown = true;
    mentor->Show(VARNPopupManager::Localized("ID_LACK_OF_TOKENS"), "ID_LACK_OF_TOKENS", EnumMentorSide::Right,
                 EnumMentorVisibility::Full, EnumSpeechBubblePosition::Up, true, false, {}, 0, false,
                 Action::Bind(this, &SummaryEnemiesPopupController::GoToArenaStart));
    return;
  }
  GoToArenaStart();
}

void SummaryEnemiesPopupController::GoToArenaStart() {
  // Set before the screen leaves, so a close from here on does not lower the level the fight is
  // about to use.
  goToArenaExecuted = true;
  ::Orvandel::Log::Info("Summary: fight");
  closeLock_ = VARNBackButtonManager::Hold("popup SummaryEnemies: to the fight");
  const Step step = TutorialProgress::FightAndInventoryStep();
  // The fight starts once the screen is gone, even when this screen is
  // destroyed with its hide.
  Action start([step] {
    // The tutorial step is captured by value because this runs after the screen's hide and must
    // not reach back into the screen. On the first fight the play button's highlight and the
    // mentor are cleared before the scene goes on.
    if (step == Step::FirstFight) {
      if (const UITutorialElementsManager* elements = UITutorialElementsManager::Instance())
        if (UITutorialElement* play = elements->buttonSummaryPlay.Get()) play->Deactivate();
      if (MentorController* mentor = MentorController::Instance()) mentor->Hide({}, true);
    }
    IntroSceneManager::Continue_Static();
  });
  // The exit's end runs HidePopup, then the start.
  if (auto* tweens = tweensController.Get()) {
    tweens->TweenPopup(ScreenTweens::EnumTweenDirection::Out, start);
  } else {
    // Without a tween controller the same order is kept by hand: hide first, then start.
    HidePopup();
    start();
  }
}

ItemResourceType SummaryEnemiesPopupController::GetResources(int32_t arenaLevel) {
  // Forwards to GiveResourceFromArena rather than a lookup, so the skips call it once for each
  // level they skip. Without the manager there is no drop.
  ItemResourcesManager* resources = ItemResourcesManager::Instance();
  return resources ? resources->GiveResourceFromArena(arenaLevel) : ItemResourceType::None;
}

// ---- Skips -----------------------------------------------------------------------------------

void SummaryEnemiesPopupController::OpenSkipTokensShop() {
  // Shared so the bar's hide can carry it; given back if that step never runs.
  auto lock = std::make_shared<::Engine::LockToken>(VARNBackButtonManager::Hold("popup SummaryEnemies: skip-token shop"));
  ToggleTopHud(EnumTopHudState::Hidden, Action([lock] {
                 VARNPopupManager* popups = VARNPopupManager::Instance();
                 // No request will take the lock over in this case, so it is given back here at
                 // once.
                 if (!popups) return lock->Release();
                 // The request holds the level from here: the shop's entrance end gives
                 // it back, or the request as it is dropped (a shop already open, a
                 // missing template, a cleared queue), so the summary never stays deaf.
                 popups->QueueHolding(std::move(*lock), [popups] {
                   popups->ShowShop(EnumShopLocation::Popup, EnumShopStartingTab::SkipTokens,
                                    EnumShopCause::No_skip_tokens, false, {}, {}, false);
                 });
               }));
}

void SummaryEnemiesPopupController::Skip1() {
  if (VARNBackButtonManager::IsLockedNow()) return;
  SharedManager* wallet = SharedManager::Instance();
  if (!wallet) return;
  // The tests go from the daily limit to the tokens to the level, and the first that fails decides
  // the answer. Payment comes after all of them, so a refused skip costs nothing; too few tokens
  // open the shop instead of a toast.
  if (SharedManager::arenaDailyLimitReached()) return Toast("ID_DAILY_FIGHTS_LIMIT_REACHED");
  if (wallet->SkipTokens() < static_cast<float>(skipCost[0])) return OpenSkipTokensShop();
  const int32_t L = currentArenaLevel;
  if (L >= StoryManager::LastPassedLevelMain_ForRewards()) return Toast("ID_NO_LEVELS_SKIP");

  chestTokensCounter = 0;
  wallet->SetSkipTokens(wallet->SkipTokens() - static_cast<float>(skipCost[0]), "", true);
  CurrencyAmounts currency;
  ResourceAmounts resources;
  if (PMBindings::Tuning::Read(PMBindings::Tuning::Progression::DIAMONDS_ON_ARENA_LEVELS))
    AddTo(currency, EnumCurrencyType::Diamonds, LevelDiamonds(L));
  AddTo(currency, EnumCurrencyType::Gold, LevelGold(L));
  AddTo(currency, EnumCurrencyType::SkillPoints, LevelSkillPoints(L));
  // The level is passed counted from 1, hence L + 1. The drop and the chest tokens below are taken
  // before the shared level moves, while it still names the level being skipped.
  const ItemResourceType drop = GetResources(L + 1);
  if (drop != ItemResourceType::None) {
    const float bonus = ResourceBonus();
    // The multiplier is cut to a whole number, so 2.5 gives 2 pieces; without a VIP bonus the drop
    // is a single piece.
    AddTo(resources, drop, bonus > 0 ? static_cast<int64_t>(bonus) : 1);
  }
  if (ChestManager* chests = ChestManager::Instance()) chestTokensCounter += chests->AddTokensFormArena(false);
  AddTo(currency, EnumCurrencyType::ChestTokens, chestTokensCounter);
  // Worked out once, before progress changes. On the newest level the shared level and the last
  // passed level both go up by one; on a replay they stay, and just the day's fight count rises.
  const bool frontier = L == StoryManager::LastPassedLevelMain();
  if (frontier) wallet->SetCurrentArenaLevel(wallet->CurrentArenaLevel() + 1);
  SharedManager::SetstoryModeDailyFights(SharedManager::storyModeDailyFights() + 1);
  if (frontier) StoryManager::SetLastPassedLevelMain(L + 1);
  FinishSkip(std::move(currency), resources, 1);
}

void SummaryEnemiesPopupController::Skip2() {
  if (VARNBackButtonManager::IsLockedNow()) return;
  SharedManager* wallet = SharedManager::Instance();
  if (!wallet) return;
  // Ten fights are counted at once, so fewer than ten left refuses the skip as a whole instead of
  // doing part of it.
  if (SharedManager::remainingArenaDailyLimit() < 10) return Toast("ID_DAILY_FIGHTS_LIMIT_REACHED");
  if (wallet->SkipTokens() < static_cast<float>(skipCost[1])) return OpenSkipTokensShop();
  const int32_t L = currentArenaLevel;
  const bool frontier = L == StoryManager::LastPassedLevelMain();
  // From L 70 the tenth level is 79, so the reward mark must be 80 or more. The test applies to
  // the newest level, where the skip climbs; a replay stays where it is.
  if (frontier && L + 9 >= StoryManager::LastPassedLevelMain_ForRewards()) return Toast("ID_NO_LEVELS_SKIP");

  chestTokensCounter = 0;
  wallet->SetSkipTokens(wallet->SkipTokens() - static_cast<float>(skipCost[1]), "", true);
  CurrencyAmounts currency;
  ResourceAmounts resources;
  const bool diamonds = PMBindings::Tuning::Read(PMBindings::Tuning::Progression::DIAMONDS_ON_ARENA_LEVELS);
  const float bonus = ResourceBonus();
  ChestManager* chests = ChestManager::Instance();
  int32_t c = L;
  // On the newest level c climbs, so L 70 collects levels 70 to 79 and leaves 80 as last passed.
  // On a replay c stays and the same level pays ten times. Progress moves inside the loop, so each
  // pass takes its drop and tokens with the shared level already at that pass's level.
  for (int pass = 0; pass < 10; ++pass) {
    if (diamonds) AddTo(currency, EnumCurrencyType::Diamonds, LevelDiamonds(c));
    AddTo(currency, EnumCurrencyType::Gold, LevelGold(c));
    AddTo(currency, EnumCurrencyType::SkillPoints, LevelSkillPoints(c));
    const ItemResourceType drop = GetResources(c + 1);
    if (drop != ItemResourceType::None) AddTo(resources, drop, bonus > 0 ? static_cast<int64_t>(bonus) : 1);
    if (chests) chestTokensCounter += chests->AddTokensFormArena(false);
    if (frontier) wallet->SetCurrentArenaLevel(wallet->CurrentArenaLevel() + 1);
    SharedManager::SetstoryModeDailyFights(SharedManager::storyModeDailyFights() + 1);
    if (frontier) {
      StoryManager::SetLastPassedLevelMain(c + 1);
      c = c + 1;
    }
  }
  // The tokens of all passes become one entry, added after the loop because the counter is a
  // running total; adding it in each pass would count earlier passes again.
  AddTo(currency, EnumCurrencyType::ChestTokens, chestTokensCounter);
  FinishSkip(std::move(currency), resources, 10);
}

void SummaryEnemiesPopupController::FinishSkip(CurrencyAmounts currency, const ResourceAmounts& resources,
                                               int32_t times) {
  ::Orvandel::Log::Info("Summary: skip x" + std::to_string(times));
  // Credited here, with the spending: the list popup only shows them.
  SharedManager* wallet = SharedManager::Instance();
  for (const auto& [type, amount] : currency) {
    // Amounts of 0, as from a level without diamonds, are passed over, so no empty wallet entry is
    // written. Chest tokens have no branch here: the skips already went through AddTokensFormArena
    // for them, and their entry serves the list on show.
    if (amount < 1 || !wallet) continue;
    if (type == EnumCurrencyType::Gold)
      wallet->SetGold(wallet->Gold() + static_cast<float>(amount), kWalletSource, true);
    else if (type == EnumCurrencyType::Diamonds)
      wallet->SetDiamonds(wallet->Diamonds() + amount, kWalletSource, true);
    else if (type == EnumCurrencyType::SkillPoints)
      SharedManager::SetskillPoints(static_cast<int32_t>(SharedManager::skillPoints() + amount));
  }
  ToggleTopHud(EnumTopHudState::Hidden);
  if (VARNPopupManager* popups = VARNPopupManager::Instance())
    popups->ShowRewards(currency, resources, Action::Bind(this, &SummaryEnemiesPopupController::RefreshAfterSkip));
}

void SummaryEnemiesPopupController::RefreshAfterSkip() {
  // Runs after the rewards were shown. The bar and the map are refreshed first, then the opponents
  // are rebuilt, because Setup reads that list.
  if (ChestManager* chests = ChestManager::Instance()) chests->ClearJustAddedVariables();
  ToggleTopHud(EnumTopHudState::VisibleCurrenciesOnly);
  if (ArenaMapPopupController* map = ArenaMapPopupController::instance()) map->Setup();
  SharedManager* state = SharedManager::Instance();
  if (!state) return;
  // A boss level gets a list with the tier's boss as its single opponent, other levels the regular
  // enemy list. If no boss can be built, the list stays empty and the slots are hidden.
  if (state->CheckBossArena()) {
    CurrentFight::ForcedEnemiesJSON = ::Engine::JsonValue::MakeArray();
    if (std::optional<::Engine::JsonValue> boss = GameUtils::CreateBossJSON(state->GetCurrentTier()))
      CurrentFight::ForcedEnemiesJSON.Append(*boss);
  } else if (GMCalculator::Enemies* enemies = GMCalculator::Enemies::Instance()) {
    CurrentFight::ForcedEnemiesJSON = enemies->GetEnemyList();
  }
  // Setup expects the level counted from 0, so shared level 26 is passed as 25. The reload flag
  // keeps it from raising the level once more after a game result. Saving comes last, when
  // spending, rewards and progress are all in place.
  Setup(currentPopupLocation, state->CurrentArenaLevel() - 1, true);
  VARNSaveLoadManager::Instance().Save();
}

// ---- Refills, the boss and the cutscene ----------------------------------------------------

void SummaryEnemiesPopupController::RefillVideoAd() {
  // Redraws nothing itself: the token block follows through the refill events that Bind subscribes
  // SetChestTokensData to. The diamond refill works the same way.
  if (ChestManager* chests = ChestManager::Instance()) chests->RefillByAds();
}

void SummaryEnemiesPopupController::RefillDiamonds() {
  if (ChestManager* chests = ChestManager::Instance()) chests->RefillByDiamonds();
}

void SummaryEnemiesPopupController::ReplayBossSpeech() {
  if (MentorController* mentor = MentorController::Instance()) mentor->ShowBoss({}, currentArenaLevel + 1);
}

void SummaryEnemiesPopupController::PlayCinematic() {
  // Does not test cinematicAvailable, because SetStoryCinematic disables the button while the
  // cutscene is locked. That method also sets the number used for the scene name, so cutscene 3
  // loads "Cutscene_3".
  if (VARNBackButtonManager::IsLockedNow()) return;
  if (TopHUDTweens* tweens = TopHUDController::InstanceTweens()) tweens->DisableTopHudElements();
  if (VARNScenesManager* scenes = VARNScenesManager::Instance())
    scenes->LoadLevel("Cutscene_" + std::to_string(currentCutscene), {}, TransitionType::BackgroundIn,
                      TransitionType::BackgroundOut, {}, {}, false, 0.25f, 0.25f, {}, true);
}

// ---- Tutorial prompts --------------------------------------------------------------------------

void SummaryEnemiesPopupController::ShowTutorialPrompts() {
  const Step step = TutorialProgress::FightAndInventoryStep();
  const bool finished = step == Step::Finished;
  MentorController* mentor = MentorController::Instance();
  const UITutorialElementsManager* elements = UITutorialElementsManager::Instance();
  ::Engine::Handle<UITutorialElement> formation = elements ? elements->containerFormation : ::Engine::Handle<UITutorialElement>{};
  // Choosing or arranging heroes makes sense with at least two, so both team prompts for new
  // players depend on this.
  const bool severalHeroes = CharactersManager::GetAvailableClasses(false).size() >= 2;

  if (step == Step::FirstFight) {
    if (mentor) mentor->ShowDimer(true, true, false);
    if (UITutorialElement* play = elements ? elements->buttonSummaryPlay.Get() : nullptr)
      play->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Bottom, EnumIndicatorTweenType::Point, true, false,
                     true, 0);
  }
  // Lights up the party row without a pointing hand. The mentor callbacks below carry their own
  // copy of the handle and switch the highlight off if the row still exists.
  const auto highlightFormation = [&formation] {
    if (UITutorialElement* row = formation.Get())
      row->Activate(EnumIndicatorType::None, EnumIndicatorSide::Right, EnumIndicatorTweenType::None, false, false, true,
                    0);
  };
  if (step == Step::SeventhFight && severalHeroes && mentor) {
    highlightFormation();
    mentor->Show(VARNPopupManager::Localized("ID_TUTORIAL_TEAM_ARRANGEMENT"), "ID_TUTORIAL_TEAM_ARRANGEMENT",
                 EnumMentorSide::Right, EnumMentorVisibility::Partial, EnumSpeechBubblePosition::UpHigh, true, true,
                 Action([formation] {
                   if (UITutorialElement* row = formation.Get()) row->Deactivate();
                 }));
  }

  // The challenge arenas of one class of opponents are where the hero choice matters.
  const GMCalculator::Enemies* enemies = GMCalculator::Enemies::Instance();
  // Looked up once the tutorial is finished, with the level counted from 1. Without a row the type
  // becomes 0, which lies outside 1 to 3 and so brings no hero prompt.
  const auto* row = finished && enemies ? enemies->GetDifficultyDistribution(currentArenaLevel + 1) : nullptr;
  const int32_t gameType = row ? ::Engine::Mathf::ToInt(row->gameType) : 0;
  const bool challenge = finished && gameType >= 1 && gameType <= 3;
  // With the single-hero setting on, the prompt needs several heroes and comes on challenge levels
  // or during the tutorial. The seventh fight is left out because it has its own prompt above and
  // two bubbles would compete. With the setting off, challenge levels alone decide.
  const bool due = PMBindings::PM_RemoteParameters::USE_ONLY_ONE_CHARACTER()
                       ? severalHeroes && (challenge || (!finished && step != Step::SeventhFight))
                       : challenge;
  // The stored flag counts as true until the mentor's callback sets it to false, so the prompt can
  // return on a later opening if the player left before that callback ran.
  if (!due || !mentor || !VARNSaveLoadManager::Instance().GetBoolFromCore("RunTutorialSelectHero", true)) return;
  highlightFormation();
  mentor->Show(VARNPopupManager::Localized("ID_TUTORIAL_TEAM_SELCETION"), "ID_TUTORIAL_TEAM_SELCETION",
               EnumMentorSide::Right, EnumMentorVisibility::Partial, EnumSpeechBubblePosition::UpHigh, true, true,
               Action([formation] {
                 VARNSaveLoadManager::Instance().SetBoolFromCore("RunTutorialSelectHero", false, true);
                 if (UITutorialElement* element = formation.Get()) element->Deactivate();
               }));
}

}  // namespace Quenthal

#include "screens/chests/ChestManager.h"

#include <algorithm>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/skills/SkillsManager.h"
#include "config/CurrentSource.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {

ChestManager::ChestManager() {
  CurrentSource<IChestTokens>::Set(*this);
  SkillsManager::ChestSkillsChanged.Add(Engine::Delegate<void()>::Bind(this, &ChestManager::OnChestSkillsChanged));
}

ChestManager::~ChestManager() {
  CurrentSource<IChestTokens>::Clear(*this);
  SkillsManager::ChestSkillsChanged.Remove(Engine::Delegate<void()>::Bind(this, &ChestManager::OnChestSkillsChanged));
}

// Only the current chest manager works its tokens out again.
void ChestManager::OnChestSkillsChanged() {
  if (IsInstance()) RefreshOnPassiveSkills();
}

void ChestManager::Initialize() {
  // Debt: the chests' saved state and timers come with the chests.
  ::Orvandel::Log::Info("ChestManager: no saved chests to read yet");
}

// ---- a win's tokens ----------------------------------------------------------------------

namespace {

constexpr int32_t kTutorialRefillCost = 10;
constexpr int32_t kTutorialRefillDone = 2;
constexpr float kNoDiamondsToastSeconds = 2.5f;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

int32_t TutorialRefill() { return Save().GetIntFromCore("TutorialRefill", 0); }

}  // namespace

int32_t ChestManager::TokensFromCurrentArenaLevelBase(bool /*justWinBestArena*/) const {
  return std::max(0, tokensFromLevelBase);
}

int32_t ChestManager::TokensFromCurrentArenaLevelBonus(bool& isMaxOnLevel, bool justWinBestArena,
                                                       bool justAdded) const {
  const int32_t base = TokensFromCurrentArenaLevelBase(justWinBestArena);
  // After the win the pool is already reduced: its share is what was taken.
  const int32_t pool = justAdded ? justReducedPool : currentChestTokensBoost;
  isMaxOnLevel = pool >= base;
  return static_cast<int32_t>((chestTokensData.tokensBoostMultiplier - 1) * static_cast<float>(std::min(pool, base)));
}

int32_t ChestManager::GetMaxBonus(bool justWinBestArena) const {
  return static_cast<int32_t>((chestTokensData.tokensBoostMultiplier - 1) *
                              static_cast<float>(TokensFromCurrentArenaLevelBase(justWinBestArena)));
}

void ChestManager::ClearJustAddedVariables() {
  justAddedBase = 0;
  justAddedBonus = 0;
  justReducedPool = 0;
}

// ---- refills ------------------------------------------------------------------------------

int32_t ChestManager::currentAdsLimit() const {
  return Save().GetIntFromCore("CurrentAdsLimit", chestTokensData.adsLimitDaily);
}

void ChestManager::SetcurrentAdsLimit(int32_t value) { Save().SetIntFromCore("CurrentAdsLimit", value); }

int32_t ChestManager::currentRefillByDiamondsLimit() const {
  return Save().GetIntFromCore("CurrentRefillByDiamondsLimit", chestTokensData.refillByDiamondsLimit);
}

void ChestManager::SetcurrentRefillByDiamondsLimit(int32_t value) {
  Save().SetIntFromCore("CurrentRefillByDiamondsLimit", value);
}

int32_t ChestManager::GetCostRefillInDiamonds() const {
  return TutorialRefill() < kTutorialRefillDone ? kTutorialRefillCost : chestTokensData.costRefillInDiamonds;
}

void ChestManager::RefillByAds() {
  if (currentAdsLimit() <= 0 || !SharedManager::IsVideoAvailable(VIDEO_VARIANTS::MENU)) return;
  SharedManager::WatchVideo(::Engine::Delegate<void(bool)>::Bind(this, &ChestManager::OnRefillVideo),
                            VIDEO_VARIANTS::MENU);
}

void ChestManager::OnRefillVideo(bool watched) {
  if (!watched) return;
  currentChestTokensBoost += chestTokensData.tokensBoostRefilledByAds;
  SetcurrentAdsLimit(currentAdsLimit() - 1);
  Save().Save();
  OnRefillByAds.Raise();
  AfterRefill();
}

void ChestManager::RefillByDiamonds() {
  if (currentRefillByDiamondsLimit() <= 0) return;
  SharedManager* state = SharedManager::Instance();
  if (!state) {
    ::Orvandel::Log::Error("ChestManager: there is no game state to pay a token refill from.");
    return;
  }
  const bool tutorial = TutorialRefill() <= 1;
  const int32_t price = tutorial ? kTutorialRefillCost : chestTokensData.costRefillInDiamonds;
  // The tutorial's refill is always affordable.
  if (tutorial && state->Diamonds() < price) state->SetDiamonds(static_cast<int64_t>(price), "TutorialRefill", false);
  if (state->Diamonds() < price) {
    SharedManager::ShowMessage(VARNPopupManager::Localized("ID_NO_DIAMONDS_AVAILABLE_TITLE"), kNoDiamondsToastSeconds);
    return;
  }
  currentChestTokensBoost += chestTokensData.tokensBoostRefilledByDiamonds;
  state->SetDiamonds(static_cast<int64_t>(state->Diamonds() - price), "RefillByDiamonds", false);
  SetcurrentRefillByDiamondsLimit(currentRefillByDiamondsLimit() - 1);
  if (tutorial) Save().SetIntFromCore("TutorialRefill", kTutorialRefillDone);
  OnRefillByDiamonds.Raise();
  Save().Save();
  AfterRefill();
}

void ChestManager::AfterRefill() { SummaryEnemiesPopupController::isMaxOnLevelMentorReminderShown = false; }

}  // namespace Quenthal

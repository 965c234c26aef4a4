/*
 * Moves the player through the steps of a reward cycle and keeps that position in the core save.
 * Setup restores or repairs it, NextStep advances it, and both pass through UpdateStatus, which
 * turns a finished cycle into the next one. The position is static, so readers need no instance,
 * while the two redraw events belong to the instance.
 */
#include "screens/chests/FreeRewardsManager.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "net/server/MultiplayerState.h"

namespace Quenthal::IncentiveRewards {
namespace {

int32_t Today() { return OPLUX::MultiplayerState::day; }

// The comma-separated integers of the text, up to the first that does not read.
std::vector<int32_t> Numbers(const std::string& text) {
  std::vector<int32_t> numbers;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find(',', start), text.size());
    int32_t value = 0;
    const auto [ptr, error] = std::from_chars(text.data() + start, text.data() + end, value);
    // The whole piece must read as a number, so "4x" ends the list. So does the empty piece in
    // "0,0,", which leaves two numbers, too few for Setup.
    if (error != std::errc() || ptr != text.data() + end) break;
    numbers.push_back(value);
    start = end + 1;
  }
  return numbers;
}

}  // namespace

bool FreeRewardsManager::IsWaiting() { return Today() < currentDay; }

std::string FreeRewardsManager::PositionText() {
  return std::to_string(currentCycle) + "," + std::to_string(currentStep) + "," + std::to_string(currentDay);
}

void FreeRewardsManager::SavePosition() { VARNSaveLoadManager::Instance().SetStringFromCore(SaveKey, PositionText()); }

void FreeRewardsManager::Setup() {
  // With nothing stored, the fallback text unlocks the first cycle today, so its first step can be
  // collected at once.
  const std::string stored =
      VARNSaveLoadManager::Instance().GetStringFromCore(SaveKey, "0,0," + std::to_string(Today()));
  const std::vector<int32_t> numbers = Numbers(stored);
  const auto within = [](int32_t value, SavedRange<int32_t> range) { return value >= range.min && value <= range.max; };
  if (numbers.size() >= 3) {
    // No day lies beyond tomorrow (the rollover's), and a waiting cycle
    // is at its first step: anything else could never be collected.
    const bool reachable = int64_t{numbers[2]} <= int64_t{Today()} + 1 && (numbers[2] <= Today() || numbers[1] == 0);
    // With today at 10, "2,0,11" passes as a waiting cycle, while "2,1,11" and "2,0,12" both
    // become cycle 2, step 0, day 10.
    if (within(numbers[0], CycleRange) && within(numbers[1], StepRange) && within(numbers[2], DayRange) &&
        reachable) {
      currentCycle = numbers[0];
      currentStep = numbers[1];
      currentDay = numbers[2];
    } else {
      ::Orvandel::Log::Warning("free rewards: the saved position \"" + stored +
                               "\" is outside its ranges; the cycle starts anew today");
      currentCycle = within(numbers[0], CycleRange) ? numbers[0] : 0;
      currentStep = 0;
      currentDay = Today();
    }
  }
  UpdateStatus();
  ::Orvandel::Log::Info("free rewards: cycle " + std::to_string(currentCycle) + " step " + std::to_string(currentStep) +
                        " day " + std::to_string(currentDay));
}

void FreeRewardsManager::UpdateStatus() {
  // Collecting step 3 of cycle 2 on day 10 arrives here as step 4 and leaves as "3,0,11". All
  // three values are set and saved before Refresh, whose listeners read them.
  if (currentStep > 3) {
    ++currentCycle;
    currentStep = 0;
    currentDay = Today() + 1;
    SavePosition();
    Refresh.Raise();
  }
  RefreshSponsorChest.Raise();
}

void FreeRewardsManager::NextStep() {
  ++currentStep;
  // The rollover runs before the save below, so step 4, which Setup would reject, is not stored.
  UpdateStatus();
  SavePosition();
}

void FreeRewardsManager::DayEnded() {
  UpdateStatus();
  Refresh.Raise();
  RefreshSponsorChest.Raise();
}

void FreeRewardsManager::OnEnable() {
  OPLUX::MultiplayerState::DayEnded.Add(::Engine::Delegate<void()>::Bind(this, &FreeRewardsManager::DayEnded));
}

void FreeRewardsManager::OnDisable() {
  OPLUX::MultiplayerState::DayEnded.Remove(::Engine::Delegate<void()>::Bind(this, &FreeRewardsManager::DayEnded));
}

}  // namespace Quenthal::IncentiveRewards

/*
 * Keeps a queue's week in PlayerPrefs under a key built from its name, so queues with equal names
 * share one stored week, while the countdown lives only in the timer.
 */
#include "state/WeekQueue.h"

#include "engine/device/PlayerPrefs.h"
#include "state/StoredIndex.h"

namespace OPLUX {
namespace {
std::string WeekKey(const std::string& name) { return "oplux_week_" + name; }
}  // namespace

int32_t WeekQueue::Week() const { return ::Engine::PlayerPrefs::GetInt(WeekKey(Name), 0); }

void WeekQueue::SetWeek(int32_t week) {
  if (StoreChangedIndex(WeekKey(Name), week)) WeekEnded.Raise(*this);
}

int32_t WeekQueue::RemainingTime() const { return static_cast<int32_t>(timer.RemainingTime()); }

void WeekQueue::SetRemainingTime(int32_t seconds) { timer.CountDown(static_cast<float>(seconds)); }

}  // namespace OPLUX

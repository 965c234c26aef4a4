/*
 * Keeps a highscore reset's week in the preferences; Index 2 and Name "gold" give the key
 * "oplux_hrt_week_2_gold", so Name must be set before SetWeek.
 */
#include "net/server/HighscoreResetTimer.h"

#include "engine/device/PlayerPrefs.h"
#include "state/StoredIndex.h"

namespace OPLUX {
namespace {
std::string WeekKey(const HighscoreResetTimer& timer) {
  return "oplux_hrt_week_" + std::to_string(timer.Index) + "_" + timer.Name;
}
}  // namespace

int32_t HighscoreResetTimer::Week() const { return ::Engine::PlayerPrefs::GetInt(WeekKey(*this), -1); }

void HighscoreResetTimer::SetWeek(int32_t week) {
  if (StoreChangedIndex(WeekKey(*this), week, -1)) WeekEnded.Raise(*this);
}

}  // namespace OPLUX

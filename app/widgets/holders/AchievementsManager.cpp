/*
 * Looks up each achievement's id and required count in a fixed table, stores progress under that
 * id and reports it as a percent. IncreaseProgress and SetProgress both save first and then go
 * through Report, which stays silent when Percent has no result. ReportProgress bypasses both the
 * table's required count and the store.
 */
#include "app/widgets/holders/AchievementsManager.h"

#include <algorithm>
#include <array>

#include "app/save/VARNSaveLoadManager.h"
#include "sdk/manager/PluginManager.h"

namespace Quenthal {
namespace {

struct Entry {
  const char* id;
  int32_t required;
};

// A row's position is its Achievement_Type value: row 23 is Collector, complete at 14. Rows and
// enumerators must therefore keep the same order. The id is also the key of the saved progress, so
// renaming one would make its stored count read as 0. Rows 4 and 15 differ only by a final s.
constexpr std::array<Entry, 24> kAchievements = {{
    {"GC_ACHI_Zulivant_Beginning", 5},      {"GC_ACHI_Zulivant_Elite", 50},
    {"GC_ACHI_Zulivant_Master", 150},       {"GC_ACHI_Zulivant_Imperishable", 250},
    {"GC_ACHI_Zulivant_FirstStep", 1},      {"GC_ACHI_Zulivant_AintNoRookie", 10},
    {"GC_ACHI_Zulivant_AdvancingForward", 50}, {"GC_ACHI_Zulivant_NewbieHero", 150},
    {"GC_ACHI_Zulivant_Invincible", 250},   {"GC_ACHI_Zulivant_Colossus", 1},
    {"GC_ACHI_Zulivant_4OfAKind", 1},       {"GC_ACHI_Zulivant_OpenedEyes", 1},
    {"GC_ACHI_Zulivant_GettingCold", 1},    {"GC_ACHI_Zulivant_Decay", 1},
    {"GC_ACHI_Zulivant_DeathBringer", 1},   {"GC_ACHI_Zulivant_FirstSteps", 1},
    {"GC_ACHI_Zulivant_Gainer", 1},         {"GC_ACHI_Zulivant_Halfway", 1},
    {"GC_ACHI_Zulivant_AtLast", 1},         {"GC_ACHI_Zulivant_FeelPower", 1},
    {"GC_ACHI_Zulivant_MorePower", 10},     {"GC_ACHI_Zulivant_InfinitePower", 100},
    {"GC_ACHI_Zulivant_Hipster", 1},        {"GC_ACHI_Zulivant_Collector", 14},
}};

const Entry* Find(Achievement_Type achievement) {
  const auto index = static_cast<int32_t>(achievement);
  // An enum with a fixed underlying type can hold any int32_t, such as a cast 24 or -1, and
  // neither may index the table.
  if (index < 0 || index >= static_cast<int32_t>(kAchievements.size())) return nullptr;
  return &kAchievements[static_cast<size_t>(index)];
}

}  // namespace

AchievementsManager& AchievementsManager::Instance() {
  static AchievementsManager instance;
  return instance;
}

std::string AchievementsManager::Id(Achievement_Type achievement) {
  const Entry* entry = Find(achievement);
  // A value of 24 gives the key "24", so its progress can still be stored and read back.
  return entry ? entry->id : std::to_string(static_cast<int32_t>(achievement));
}

int32_t AchievementsManager::GetValueRequired(Achievement_Type achievement) {
  const Entry* entry = Find(achievement);
  return entry ? entry->required : 0;
}

std::optional<float> AchievementsManager::Percent(Achievement_Type achievement, int32_t progress) {
  const int32_t required = GetValueRequired(achievement);
  // Nothing to complete: a percent of nothing would be infinite or NaN.
  if (required <= 0) return std::nullopt;
  // The casts come before the division because integers would truncate: 3 of 5 would give 0
  // instead of 0.6. That 0.6 is reported as 60, while 20 of 14 would be about 143 and is capped at
  // 100.
  const float fraction = static_cast<float>(progress) / static_cast<float>(required);
  return std::min(fraction * 100.0f, 100.0f);
}

int32_t AchievementsManager::GetProgress(Achievement_Type achievement) const {
  // An achievement without a saved entry counts as 0, so the first increase starts from there.
  return VARNSaveLoadManager::Instance().GetInt(Id(achievement), 0);
}

void AchievementsManager::IncreaseProgress(Achievement_Type achievement, int32_t amount) {
  // Wraps as the stored int would rather than overflowing.
  const auto progress = static_cast<int32_t>(static_cast<uint32_t>(GetProgress(achievement)) + static_cast<uint32_t>(amount));
  // The raw count is saved without a cap, so progress can go past the required value while the
  // reported percent stays at 100.
  VARNSaveLoadManager::Instance().SetInt(Id(achievement), progress);
  Report(achievement, progress);
}

void AchievementsManager::SetProgress(Achievement_Type achievement, int32_t value) {
  VARNSaveLoadManager::Instance().SetInt(Id(achievement), value);
  Report(achievement, value);
}

void AchievementsManager::ReportProgress(Achievement_Type achievement, float percent) {
  PM::PluginManager::ReportAchievement(Id(achievement), percent);
}

void AchievementsManager::Report(Achievement_Type achievement, int32_t progress) {
  if (const std::optional<float> percent = Percent(achievement, progress))
    PM::PluginManager::ReportAchievement(Id(achievement), *percent);
}

}  // namespace Quenthal

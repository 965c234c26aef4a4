#pragma once
// Progress of the platform's game-service achievements. Each achievement's
// progress is an int preference entry under its id (device only, not part of
// the cloud save); every change is reported to the platform in percent of
// the achievement's required value, capped at 100. An id outside the table
// has nothing to complete, so it is stored but never reported.
//
// A plain object, created on first use of Instance and kept for the run.
// Main thread.

#include <cstdint>
#include <optional>
#include <string>

namespace Quenthal {

enum class Achievement_Type : int32_t {
  GC_ACHI_Zulivant_Beginning = 0,
  GC_ACHI_Zulivant_Elite = 1,
  GC_ACHI_Zulivant_Master = 2,
  GC_ACHI_Zulivant_Imperishable = 3,
  GC_ACHI_Zulivant_FirstStep = 4,
  GC_ACHI_Zulivant_AintNoRookie = 5,
  GC_ACHI_Zulivant_AdvancingForward = 6,
  GC_ACHI_Zulivant_NewbieHero = 7,
  GC_ACHI_Zulivant_Invincible = 8,
  GC_ACHI_Zulivant_Colossus = 9,
  GC_ACHI_Zulivant_4OfAKind = 10,
  GC_ACHI_Zulivant_OpenedEyes = 11,
  GC_ACHI_Zulivant_GettingCold = 12,
  GC_ACHI_Zulivant_Decay = 13,
  GC_ACHI_Zulivant_DeathBringer = 14,
  GC_ACHI_Zulivant_FirstSteps = 15,
  GC_ACHI_Zulivant_Gainer = 16,
  GC_ACHI_Zulivant_Halfway = 17,
  GC_ACHI_Zulivant_AtLast = 18,
  GC_ACHI_Zulivant_FeelPower = 19,
  GC_ACHI_Zulivant_MorePower = 20,
  GC_ACHI_Zulivant_InfinitePower = 21,
  GC_ACHI_Zulivant_Hipster = 22,
  GC_ACHI_Zulivant_Collector = 23,
};

class AchievementsManager {
 public:
  static AchievementsManager& Instance();

  // The achievement's id: its preference key and its platform id. A value
  // outside the table gives its number.
  static std::string Id(Achievement_Type achievement);
  // The progress at which the achievement is complete; 0 outside the table.
  static int32_t GetValueRequired(Achievement_Type achievement);
  // The percent reported for a progress; none when nothing is required.
  static std::optional<float> Percent(Achievement_Type achievement, int32_t progress);

  void IncreaseProgress(Achievement_Type achievement, int32_t amount);
  void SetProgress(Achievement_Type achievement, int32_t value);
  // Reports the percent as given; the stored progress stays.
  void ReportProgress(Achievement_Type achievement, float percent);
  int32_t GetProgress(Achievement_Type achievement) const;

 private:
  void Report(Achievement_Type achievement, int32_t progress);
};

}  // namespace Quenthal

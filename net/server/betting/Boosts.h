#pragma once
// What a match's boosts change: the experience and coins won (factors, 1 by
// default) and the share of a lost stake that comes back (0 to 1). The
// opponent's bet safety is only kept. Main thread.

#include "engine/core/RunWide.h"

namespace OPLUX::Betting {

class Boosts {
 public:
  // Experience and currency 1, the bet safeties 0.
  static void ResetBoosts();

  static float experienceBoost() { return experienceBoost_; }
  static float currencyBoost() { return currencyBoost_; }
  static float betSafetyBoost() { return betSafetyBoost_; }
  static float opponentBetSafetyBoost() { return opponentBetSafetyBoost_; }
  // 0 or less is kept as 0.
  static void SetExperienceBoost(float value);
  static void SetCurrencyBoost(float value);
  // Kept within 0 to 1.
  static void SetBetSafetyBoost(float value);
  static void SetOpponentBetSafetyBoost(float value);

 private:
  static inline float experienceBoost_ = 0;
  static inline float currencyBoost_ = 0;
  static inline float betSafetyBoost_ = 0;
  static inline float opponentBetSafetyBoost_ = 0;

 public:
  static inline ::Engine::RunWide runWide_{experienceBoost_, currencyBoost_, betSafetyBoost_,
                                           opponentBetSafetyBoost_};
};

}  // namespace OPLUX::Betting

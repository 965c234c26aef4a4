/*
 * Checks that each play counter is kept in the device's preferences under its own name and never
 * reaches the cloud save. One table pairs each key with its default, getter and setter, and one
 * loop runs the same checks on every row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/analytics/ExponeaManager.h"
#include "engine/device/PlayerPrefs.h"
#include "tests/support/CloudSaveFake.h"

namespace {

using Quenthal::ExponeaManager;

class ExponeaPlayCounters : public Quenthal::Testing::CloudSaveFixture {};

TEST_F(ExponeaPlayCounters, LiveOnTheDeviceUnderTheirOwnNamesAndNeverInTheCloud) {
  // The cloud save has to be running, otherwise finding nothing in it would prove nothing.
  StartCore();
  const struct {
    const char* key;
    int32_t byDefault;
    std::function<int32_t()> get;
    std::function<void(int32_t)> set;
  } cases[] = {
      {"wins_total", 0, ExponeaManager::wins_total, ExponeaManager::Setwins_total},
      {"losses_total", 0, ExponeaManager::losses_total, ExponeaManager::Setlosses_total},
      {"matches_total", 0, ExponeaManager::matches_total, ExponeaManager::Setmatches_total},
      {"win_streak", 0, ExponeaManager::win_streak, ExponeaManager::Setwin_streak},
      {"best_win_streak", 0, ExponeaManager::best_win_streak, ExponeaManager::Setbest_win_streak},
      {"loss_streak", 0, ExponeaManager::loss_streak, ExponeaManager::Setloss_streak},
      {"exit_total", 0, ExponeaManager::exit_total, ExponeaManager::Setexit_total},
      // A first story fight reports 0 after its +1.
      {"consecutive_attempts", -1, ExponeaManager::consecutive_attempts, ExponeaManager::Setconsecutive_attempts},
      {"attempts_amount", 0, ExponeaManager::attempts_amount, ExponeaManager::Setattempts_amount},
      {"attempts_amount_free", 0, ExponeaManager::attempts_amount_free, ExponeaManager::Setattempts_amount_free},
      {"attempts_amount_paid", 0, ExponeaManager::attempts_amount_paid, ExponeaManager::Setattempts_amount_paid},
      {"attempts_total", 0, ExponeaManager::attempts_total, ExponeaManager::Setattempts_total},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(k.get(), k.byDefault);
    // Moves each counter off its default, so 0 becomes 4 and the -1 of consecutive_attempts
    // becomes 3.
    k.set(k.byDefault + 4);
    EXPECT_EQ(k.get(), k.byDefault + 4);
    // Reads the preference directly by name. The fallback of -100 matches no expected value, so a
    // counter stored under another key is noticed.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(k.key, -100), k.byDefault + 4);
    EXPECT_FALSE(data->ContainsPropertyKey(k.key));
  }
  // Changing the counters must not ask for a cloud save either.
  EXPECT_TRUE(data->saveRequests.empty());
}

}  // namespace

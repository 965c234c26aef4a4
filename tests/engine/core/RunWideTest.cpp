/*
 * Checks that a reset gives static variables back the values they started with. The statics in
 * Flags are handed to a static RunWide object; the test changes them all, calls Reset and compares
 * each with its initializer.
 */
#include "engine/core/RunWide.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Mode { Single, Arena };

struct Flags {
  static inline bool offline = false;
  static inline bool confirm = true;
  static inline float timeScale = 1.0f;
  static inline int counter = 0;
  static inline Mode mode = Mode::Arena;
  static inline std::string scene = "Main";
  static inline std::vector<std::string> rewards;
  static inline std::map<int, std::string> offers{{1, "welcome"}};
  static inline std::shared_ptr<int> clan;
  // Defined after the statics it lists, so in this translation unit they are initialized before it
  // is built and hold their start values by then.
  static inline ::Engine::RunWide runWide_{offline, confirm, timeScale, counter, mode, scene, rewards, offers, clan};
};

TEST(RunWideState, ResetPutsEveryRecordedStaticBackToItsStartValue) {
  Flags::offline = true;
  Flags::confirm = false;
  Flags::timeScale = 0.25f;
  Flags::counter = 7;
  Flags::mode = Mode::Single;
  Flags::scene = "Fight";
  Flags::rewards = {"gold"};
  // The start entry goes and key 3 comes in, so the reset has to remove one entry and restore
  // another.
  Flags::offers.clear();
  Flags::offers[3] = "vip";
  Flags::clan = std::make_shared<int>(4);

  Engine::RunWideState::Reset();
  EXPECT_FALSE(Flags::offline);
  EXPECT_TRUE(Flags::confirm) << "a start value other than zero";
  EXPECT_EQ(Flags::timeScale, 1.0f);
  EXPECT_EQ(Flags::counter, 0);
  EXPECT_EQ(Flags::mode, Mode::Arena);
  EXPECT_EQ(Flags::scene, "Main");
  EXPECT_TRUE(Flags::rewards.empty());
  EXPECT_EQ(Flags::offers, (std::map<int, std::string>{{1, "welcome"}}));
  EXPECT_EQ(Flags::clan, nullptr);

  // A second reset, and one with nothing changed, leave the start values.
  Engine::RunWideState::Reset();
  EXPECT_EQ(Flags::scene, "Main");
  EXPECT_EQ(Flags::offers.size(), 1u);
}

}  // namespace

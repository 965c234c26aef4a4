#pragma once
// The save a tour of the game's program plays on: built in this process
// through the game's own managers on a data folder of its own, past the
// reward level, with the tutorial switched off and the skill-point reminder
// seen (its mentor would stand over the hub's buttons), then written to the
// folder's preference store and cloud save as the game keeps them. `more`
// adds what one tour needs before the save is written.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "state/SharedManager.h"
#include "tests/support/HubBoot.h"
#include "tests/support/NetWait.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal::Testing {

inline ::testing::AssertionResult BuildTourSave(const std::filesystem::path& folder, int32_t rewardLevel,
                                                const std::function<::testing::AssertionResult()>& more = {}) {
  Engine::TestHost host({.frameTime = 1.0f / 60, .preferencesPath = (folder / "prefs.sqlite").string(),
                         .dataFolder = folder});
  if (!ReachHub(host)) return ::testing::AssertionFailure() << "the hub was not reached";
  ShippedCoreHost core(host);
  if (!core.Started()) return ::testing::AssertionFailure() << "the core did not start";
  SharedManager::IsOfflineGameMode = false;
  SetRewardLevel(rewardLevel);
  SharedManager::SetskillRemainderStep(2);
  Engine::PlayerPrefs::SetInt("is_tutorial_disabled", 1);
  if (more)
    if (::testing::AssertionResult added = more(); !added) {
      SharedManager::IsOfflineGameMode = true;
      return added;
    }
  VARNSaveLoadManager::Instance().Save();
  // The cloud save writes on its own thread: on a busy machine a second of
  // frames may end before the file holds what the tour needs.
  if (!TestSupport::RunUntilNet(host, [] { return !VARNSaveLoadManager::Instance().IsSaving(); }))
    return ::testing::AssertionFailure() << "the save did not finish";
  host.StepSeconds(1.0);
  Engine::PlayerPrefs::Save();
  SharedManager::IsOfflineGameMode = true;
  return ::testing::AssertionSuccess();
}

}  // namespace Quenthal::Testing
